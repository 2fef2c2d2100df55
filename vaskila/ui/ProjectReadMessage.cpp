#include "vaskila/ui/ProjectReadMessage.h"

#include "platform/core/Paths.h"

#include <filesystem>
#include <system_error>

namespace {

bool IsEmptyFile(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(platform::NativePath(path), ec);
    return !ec && size == 0;
}

// What is wrong, by the readers' codes: -1 the file could not be opened, -3 its first number is
// not a project file's, -2 the layer or climate-case blocks end early or are damaged, any other
// the blocks after them (the project texts and settings).
std::string Reason(const std::string& path, int code) {
    switch (code) {
        case -1:
            return "Tiedostoa ei löydy tai sitä ei voi lukea.";
        case -3:
            return IsEmptyFile(path) ? "Tiedosto on tyhjä." : "Tiedosto ei ole Vaskilan projektitiedosto.";
        case -2:
            return "Tiedosto päättyy kesken tai sen kerros- tai laskentatapaustiedot ovat vaurioituneet.";
        default:
            return "Tiedosto päättyy kesken tai sen lisätiedot ja asetukset ovat vaurioituneet.";
    }
}

}  // namespace

std::string ProjectReadMessage(const std::string& path, int code, bool startsNew) {
    std::string text = "Tiedostoa ei voitu avata:\n" + path + "\n\n" + Reason(path, code);
    if (startsNew) text += "\nOhjelma aloittaa uuden projektin.";
    text += "\n\nErrorcode " + std::to_string(code);
    return text;
}
