#pragma once
// Scratch files for the model tests: a fresh folder per test, removed afterwards.

#include "platform/core/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

// The suite's scratch folder, with the names these tests use: Path of a file, the Folder itself.
class ScratchFolder : public suite_test::ScratchFolder {
public:
    ScratchFolder() : suite_test::ScratchFolder("kalvoneri") {}
    std::string Path(const std::string& name) const { return File(name); }
    std::string Folder() const { return Dir().string(); }
};
