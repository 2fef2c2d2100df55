// Prints the list of every field whose file rule is narrower than its format, with the reason, for
// the three programs that keep field tables: docs/narrowed-file-rules.md is this output, and a test
// keeps it current (`rulelist > docs/narrowed-file-rules.md` writes it anew).
#include "tools/rulelist/ProgramRules.h"

#include "platform/core/cp1252.h"

#include <cstdio>
#include <string>
#include <vector>

int main() {
    std::vector<NarrowedField> all;
    for (auto* program : {VaskilaRules, HirvelaRules, KalvoneriRules}) {
        std::vector<NarrowedField> fields = program();
        all.insert(all.end(), fields.begin(), fields.end());
    }
    std::string text =
        "# Tiedostosääntöjä, jotka ovat tiedostomuotoa suppeampia\n\n"
        "Jokaisella kentällä on tiedostosääntö (mitä tiedostomuoto saa sisältää; jokainen lukija ottaa sen)\n"
        "ja kirjoitussääntö (mitä dialogi ottaa näppäimistöltä). Tässä ovat ne kentät, joiden tiedostosääntö\n"
        "on suppeampi kuin tiedostomuoto, ja miksi. Luettelo tehdään kenttätaulukoista (tools/rulelist).\n\n";
    text += all.empty() ? std::string("Ei yhtään.\n") : NarrowedFieldsText(all);
    const std::string utf8 = platform::Cp1252ToUtf8(text);
    return std::fwrite(utf8.data(), 1, utf8.size(), stdout) == utf8.size() ? 0 : 1;
}
