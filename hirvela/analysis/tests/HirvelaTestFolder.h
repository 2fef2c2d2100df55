#pragma once
// A temporary program folder for document tests: the program path points into it, and the
// shipped installation data (or files a test writes) sit beside that path.

#include "platform/core/StringList.h"

#include <unistd.h>

#include <filesystem>
#include <string>

class TestFolder {
public:
    explicit TestFolder(const std::string& name) {
        folder_ = std::filesystem::temp_directory_path() / ("hirvela_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    std::string ProgramPath() const { return (folder_ / "hirvela").string(); }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // Copies a shipped data file (data/hirvela) into the folder.
    void CopyShipped(const std::string& name) const {
        std::filesystem::copy_file(std::filesystem::path(SUITE_SOURCE_DIR) / "data" / "hirvela" / name,
                                   folder_ / name, std::filesystem::copy_options::overwrite_existing);
    }
    void Write(const std::string& name, const std::string& text) const {
        platform::StringList lines;
        lines.SetText(text);
        lines.SaveToFile(Path(name));
    }

private:
    std::filesystem::path folder_;
};
