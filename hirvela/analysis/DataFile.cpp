#include "hirvela/analysis/DataFile.h"

#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"

#include <algorithm>

namespace {
// Far above any table the program is installed with.
constexpr std::size_t kMaxDataFileBytes = 16u * 1024u * 1024u;
}  // namespace

std::string LoadWholeDataFile(const std::string& path, CSVTiedosto& file) {
    file.Clear();
    file.stripComments = 0;
    file.scrambleForm = ScrambleForm::None;
    file.writesScrambled = false;
    if (std::string reason = platform::ReadFailureReason(path); !reason.empty()) return reason;
    std::string text;
    if (platform::ReadFileBounded(platform::NativePath(path), kMaxDataFileBytes, text) != 0)
        return "Tiedostoa ei voi lukea, tai se on liian suuri.";
    // Text files hold no control characters other than tabs and line ends.
    const bool binary = std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 32 && c != '\t' && c != '\r' && c != '\n';
    });
    if (binary) return "Tiedosto ei ole tekstitiedosto: siinä on binääritietoa.";
    // Every row of a whole file ends in a line end; a file cut short ends inside its last row.
    if (text.empty()) return "Tiedosto on tyhjä.";
    if (text.back() != '\n' && text.back() != '\r') {
        const std::size_t start = text.find_last_of("\r\n");
        const std::string last = text.substr(start == std::string::npos ? 0 : start + 1, 60);
        return "Tiedosto päättyy kesken rivin \"" + last + "\".";
    }
    file.SetLines(platform::StringList(platform::SplitLines(text)));
    file.fileName = path;
    return "";
}

std::string MissingSection(const CSVTiedosto& file, std::span<const int> sections) {
    for (int s : sections)
        if (file.LineCount(s) == 0)
            return "Tiedostosta puuttuu osa [ ==== " + std::to_string(s) + " ==== ], tai se on tyhjä; tiedosto voi päättyä kesken.";
    return "";
}
