#pragma once
// Scratch files for the model tests: a fresh folder per test, removed afterwards.

#include "platform/core/cp1252.h"
#include "platform/core/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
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
