#include "common/NameRules.h"

#include "common/CSVTiedosto.h"

namespace {

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool HasHeaderLine(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (CSVTiedosto::IsHeader(line)) return true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool IsStorableName(std::string_view name) {
    return !name.empty() && name.find(';') == std::string_view::npos && !HasLineBreak(name) &&
           !HasHeaderLine(name);
}

bool IsStorableText(std::string_view text, bool multiLine) {
    return (multiLine || !HasLineBreak(text)) && !HasHeaderLine(text);
}
