#pragma once
// Line helpers of the generated field tests: a file's lines, the fields of one ';' row line, and a
// line with one field replaced, so that a test sets a field of a shipped file to a value at or just
// outside its rule; and what those tests demand of a reader for each field.
//
// Usage:
//   std::vector<std::string> lines = platform::SplitLines(text);
//   const int row = fieldlines::HeaderAt(lines, "501") + 1;
//   lines[row] = fieldlines::WithField(lines[row], 6, "0");
//   Read(fieldlines::JoinedLines(lines));
//
//   auto open = [&](const std::string& text) { return OpenSavedAndReopened(WithField(...text...)); };  // "" or why not
//   EXPECT_THAT(fieldlines::InsideTextsRefused(field.rule, rows, open), IsEmpty());
//   EXPECT_THAT(fieldlines::OutsideTextsTaken(field.rule, rows, open), IsEmpty());

#include "common/FieldRule.h"

#include <cstddef>
#include <functional>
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

// Puts a text into one field of a shipped file and reads it: "" when the reader took it (and, where
// the caller checks it, the model saved and opened again the same), else the reader's message.
using OpenField = std::function<std::string(const std::string& text)>;

// Every text at the limits of a field's rule (InsideTexts) must open: one line for each that did not,
// whatever its message says (a refusal that quotes the field's rule is still a refusal), so that a
// reader refusing one end of a range fails. `tries` leaves out texts the field's place cannot carry
// (a line break in a row line); a field none of whose texts is tried is named too.
inline std::vector<std::string> InsideTextsRefused(const FieldRuleRef& rule, int rowCount, const OpenField& open,
                                                   const std::function<bool(const std::string&)>& tries = {}) {
    std::vector<std::string> refused;
    int tried = 0;
    for (const std::string& text : InsideTexts(rule, rowCount)) {
        if (tries && !tries(text)) continue;
        ++tried;
        if (std::string why = open(text); !why.empty())
            refused.push_back(FieldName(rule) + " \"" + text.substr(0, 40) + "\" did not open: " + why);
    }
    if (tried == 0) refused.push_back(FieldName(rule) + ": no text at the limits of its rule was tried");
    return refused;
}

// Every text just outside a field's rule (OutsideTexts) must be refused with a message that names the
// field: one line for each that opened or was refused without its name.
inline std::vector<std::string> OutsideTextsTaken(const FieldRuleRef& rule, int rowCount, const OpenField& open) {
    std::vector<std::string> taken;
    const std::string name = FieldName(rule);
    for (const OutsideText& outside : OutsideTexts(rule, rowCount)) {
        const std::string why = open(outside.text);
        if (why.empty()) taken.push_back(name + " \"" + outside.text.substr(0, 40) + "\" (" + outside.fault + ") opened");
        else if (why.find(name) == std::string::npos)
            taken.push_back(name + " \"" + outside.text.substr(0, 40) + "\" (" + outside.fault + ") refused without naming the field: " + why);
    }
    return taken;
}

}  // namespace fieldlines
