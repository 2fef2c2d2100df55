#include "common/DataFile.h"

#include "platform/core/Paths.h"
#include "platform/core/StringList.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"

#include <algorithm>

namespace {
// Far above any table the programs are installed with.
constexpr std::size_t kMaxDataFileBytes = 16u * 1024u * 1024u;
}  // namespace

std::string DataTextProblem(std::string_view text) {
    if (text.empty()) return "Tiedosto on tyhjä.";
    // Text files hold no control characters other than tabs and line ends.
    const auto control = std::find_if(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 32 && c != '\t' && c != '\r' && c != '\n';
    });
    if (control != text.end() && *control == '\0') {
        // Named by its line, as every reader of text files names it.
        const auto at = static_cast<std::size_t>(control - text.begin());
        const std::size_t end = at == 0 ? std::string_view::npos : text.find_last_of("\r\n", at - 1);
        const std::size_t lineStart = end == std::string_view::npos ? 0 : end + 1;
        const auto line = static_cast<int>(platform::StringList::LineCount(text.substr(0, lineStart))) + 1;
        return CSVTiedosto::NotTextReason(CSVTiedosto::NulLineText(line, at - lineStart));
    }
    if (control != text.end()) return CSVTiedosto::NotTextReason("siinä on binääritietoa");
    // Every row of a whole file ends in a line end; a file cut short ends inside its last row.
    if (text.back() != '\n' && text.back() != '\r') {
        const std::size_t start = text.find_last_of("\r\n");
        const std::string last(text.substr(start == std::string_view::npos ? 0 : start + 1, 60));
        return "Tiedosto päättyy kesken rivin \"" + last + "\".";
    }
    return "";
}

std::string ReadWholeDataText(const std::string& path, std::string& text) {
    text.clear();
    if (std::string reason = platform::ReadFailureReason(path); !reason.empty()) return reason;
    if (platform::ReadFileBounded(platform::NativePath(path), kMaxDataFileBytes, text) != 0) {
        text.clear();
        return "Tiedostoa ei voi lukea, tai se on liian suuri.";
    }
    if (std::string problem = DataTextProblem(text); !problem.empty()) {
        text.clear();
        return problem;
    }
    return "";
}

std::string LoadWholeDataFile(const std::string& path, CSVTiedosto& file) {
    file.Clear();
    file.stripComments = 0;
    file.scrambleForm = ScrambleForm::None;
    file.writesScrambled = false;
    std::string text;
    if (std::string problem = ReadWholeDataText(path, text); !problem.empty()) return problem;
    file.SetLines(platform::StringList(platform::SplitLines(text)));
    file.fileName = path;
    return "";
}

std::string MissingSection(const CSVTiedosto& file, std::span<const int> sections) {
    for (int s : sections)
        if (file.LineCount(s) == 0) return MissingSectionText(s);
    return "";
}

std::string MissingSectionText(int section) {
    return "Tiedostosta puuttuu osa [ ==== " + std::to_string(section) +
           " ==== ], tai se on tyhjä; tiedosto voi päättyä kesken.";
}
