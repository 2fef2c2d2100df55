#pragma once
// Line helpers of the generated field tests: a file's lines, the fields of one ';' row line, and a
// line with one field replaced, so that a test sets a field of a shipped file to a value at or just
// outside its rule.
//
// Usage:
//   std::vector<std::string> lines = platform::SplitLines(text);
//   const int row = fieldlines::HeaderAt(lines, "501") + 1;
//   lines[row] = fieldlines::WithField(lines[row], 6, "0");
//   Read(fieldlines::JoinedLines(lines));

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fieldlines {

// The fields of a line: "a;;b" gives "a", "", "b"; an empty line one empty field.
inline std::vector<std::string> Split(std::string_view line, char separator = ';') {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        fields.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

inline std::string Joined(const std::vector<std::string>& fields, char separator = ';') {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? std::string(1, separator) : std::string()) + fields[i];
    return line;
}

// The lines as a file's text, each ended by a line feed.
inline std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The line with its field `column` (counted from 1) replaced by `text`; a line with fewer fields is
// returned as it is.
inline std::string WithField(const std::string& line, int column, const std::string& text, char separator = ';') {
    std::vector<std::string> fields = Split(line, separator);
    if (column < 1 || static_cast<std::size_t>(column) > fields.size()) return line;
    fields[static_cast<std::size_t>(column - 1)] = text;
    return Joined(fields, separator);
}

// The index of a section's header line ("[ ==== 501 ==== ]"), or -1 when the file has none.
inline int HeaderAt(const std::vector<std::string>& lines, std::string_view section) {
    const std::string header = "[ ==== " + std::string(section) + " ==== ]";
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == header) return static_cast<int>(i);
    return -1;
}

// The index of a section's first line after its header, or -1 when the file has no such section.
inline int FirstLine(const std::vector<std::string>& lines, std::string_view section) {
    const int header = HeaderAt(lines, section);
    return header < 0 ? -1 : header + 1;
}

}  // namespace fieldlines
