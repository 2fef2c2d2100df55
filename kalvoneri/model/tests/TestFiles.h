#pragma once
// Scratch files for the model tests: a fresh folder per test, removed afterwards.

#include "common/FieldRule.h"
#include "platform/core/Numbers.h"
#include "platform/core/cp1252.h"
#include "platform/core/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

// The suite's scratch folder, with the names these tests use: Path of a file, the Folder itself.
class ScratchFolder : public suite_test::ScratchFolder {
public:
    ScratchFolder() : suite_test::ScratchFolder("kalvoneri") {}
    std::string Path(const std::string& name) const { return File(name); }
    std::string Folder() const { return Dir().string(); }
};

// A shipped data file (under data/kalvoneri) as the program reads it, line by line: for tests that
// change one line of a shipped file (fieldlines::JoinedLines makes it a file's text again).
inline std::vector<std::string> ShippedLines(const std::string& name) {
    std::istringstream in(platform::Utf8ToCp1252(ScratchFolder::Read(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/" + name)));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A text with its first `from` replaced: the damaged files of users, each built from a whole one.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The texts just outside a field's rule that its format's bytes carry. A number past the format's
// own magnitude is no number of the format: the row reader refuses its line, naming the field and
// what it takes, which the unreadable-row tests cover. At a limit as large as the format's, one decimal more is lost in
// the double (the text reads as the limit itself); one decimal too many near 0 stands for it where
// the range holds 0.
inline std::vector<OutsideText> CarriedOutsideTexts(const FieldRuleRef& rule, const FormatLimit& format, int rowCount = 0) {
    const ValueRule* const* number = std::get_if<const ValueRule*>(&rule);
    const ValueRule* limit = std::get_if<ValueRule>(&format.rule);
    std::vector<OutsideText> texts = OutsideTexts(rule, rowCount);
    if (number != nullptr && (*number)->decimals >= 0 && !(*number)->whole && (*number)->choices.empty() &&
        (*number)->minimum < 0.0 && (*number)->maximum > 0.0)
        texts.push_back({platform::FormatFixed(std::pow(10.0, -((*number)->decimals + 1)), (*number)->decimals + 1), "one decimal too many"});
    std::vector<OutsideText> out;
    for (OutsideText& o : texts) {
        double read = 0.0;
        if (number != nullptr && limit != nullptr) {
            // Past the largest double the text is no number at all.
            if (!platform::ParseDouble(o.text, read) || !(read >= limit->minimum && read <= limit->maximum)) continue;
            double value = 0.0;
            if ((*number)->FromFile(o.text, value) && (*number)->Accepts(value)) continue;
        }
        out.push_back(std::move(o));
    }
    return out;
}
