/*
 * Keeps an ordered vector of text lines and moves it to and from files. Every index-taking method
 * checks the index against Count first and refuses an out-of-range one without touching the
 * vector. Loading reads the whole file under a byte cap and counts its lines without building
 * them. Only then does it replace the lines through SplitLines, so a refused file leaves the list
 * as it was. Saving joins the lines with LF and hands the text to WriteTextFile.
 */
#include "platform/core/StringList.h"

#include "platform/core/TextFile.h"

namespace platform {
namespace {
// A namespace-scope object, so the reference Get returns for a bad index stays valid after the
// call.
const std::string kEmpty;
}

StringList::StringList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

const std::string& StringList::Get(int index) const {
    if (index < 0 || index >= Count()) return kEmpty;
    return lines_[static_cast<std::size_t>(index)];
}

bool StringList::Put(int index, std::string_view text) {
    if (index < 0 || index >= Count()) return false;
    lines_[static_cast<std::size_t>(index)].assign(text);
    return true;
}

void StringList::Add(std::string_view text) { lines_.emplace_back(text); }

bool StringList::Insert(int index, std::string_view text) {
    if (index < 0 || index > Count()) return false;
    lines_.emplace(lines_.begin() + index, text);
    return true;
}

bool StringList::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    lines_.erase(lines_.begin() + index);
    return true;
}

bool StringList::LoadFromFile(std::string_view path, std::size_t maxBytes, std::size_t maxLines) {
    std::string text;
    if (!ReadTextFile(path, text, maxBytes)) return false;
    // Count the lines first: a file of nothing but line ends would otherwise cost far more memory
    // as separate texts than as bytes.
    if (LineCount(text) > maxLines) return false;
    SetText(text);
    return true;
}

std::size_t StringList::LineCount(std::string_view text) {
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++lineEnds;
    // A last line without its end is a line too.
    const bool unended = !text.empty() && text.back() != '\n' && text.back() != '\r';
    // Matches SplitLines line for line, e.g. "a\r\nb\rc": the CR before LF is skipped, LF and the
    // lone CR count 2, and the unended "c" makes 3.
    return lineEnds + (unended ? 1 : 0);
}

void StringList::SetText(std::string_view text) { lines_ = SplitLines(text); }

bool StringList::SaveToFile(std::string_view path) const { return WriteTextFile(path, Text()); }

// Feeding this text back to SetText gives the same lines only when no line holds CR or LF. E.g.
// {"a", ""} becomes "a\n\n", which splits back to {"a", ""}; an empty list gives "".
std::string StringList::Text() const {
    std::size_t size = 0;
    for (const auto& l : lines_) size += l.size() + 1;
    std::string out;
    out.reserve(size);
    for (const auto& l : lines_) {
        out += l;
        out.push_back('\n');
    }
    return out;
}

}  // namespace platform
