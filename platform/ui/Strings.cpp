#include "platform/ui/Strings.h"

namespace platform {

int Strings::IndexOf(const std::string& text) const {
    const int n = Count();
    for (int i = 0; i < n; ++i)
        if (Get(i) == text) return i;
    return -1;
}

std::string Strings::Text() const {
    std::string out;
    for (const std::string& line : ToVector()) out += line + "\n";
    return out;
}

void Strings::SetText(const std::string& text) { Assign(SplitLines(text)); }

std::vector<std::string> Strings::ToVector() const {
    std::vector<std::string> out;
    const int n = Count();
    out.reserve(static_cast<size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) out.push_back(Get(i));
    return out;
}

void Strings::Assign(const std::vector<std::string>& texts) {
    Clear();
    for (const std::string& t : texts) Add(t);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    bool pending = false;  // a line has started
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            pending = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
            pending = true;
        }
    }
    if (pending) lines.push_back(current);
    return lines;
}

}  // namespace platform
