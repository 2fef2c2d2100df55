#pragma once
// A temporary program folder for document tests: the program path points into it, and the
// shipped installation data (or files a test writes) sit beside that path.

#include "platform/core/StringList.h"
#include "platform/core/tests/TestFiles.h"

#include <filesystem>
#include <string>

class TestFolder : public suite_test::ScratchFolder {
public:
    explicit TestFolder(const std::string& name) : suite_test::ScratchFolder("hirvela_" + name) {}

    std::string ProgramPath() const { return (Dir() / "hirvela").string(); }
    std::string Path(const std::string& name) const { return File(name); }
    // Copies a shipped data file (data/hirvela) into the folder.
    void CopyShipped(const std::string& name) const {
        std::filesystem::copy_file(std::filesystem::path(SUITE_SOURCE_DIR) / "data" / "hirvela" / name,
                                   Dir() / name, std::filesystem::copy_options::overwrite_existing);
    }
    void Write(const std::string& name, const std::string& text) const {
        platform::StringList lines;
        lines.SetText(text);
        lines.SaveToFile(Path(name));
    }
};
