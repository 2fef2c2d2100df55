#pragma once
// The scratch folder of every test in the suite: a private temporary folder that removes itself,
// with helpers to write and read fixture files as bytes. Included from the repository root by the
// tests of every folder; a folder's tests derive their own helpers (a program folder, fixtures)
// from it.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <unistd.h>

namespace suite_test {

// Serial number of the folders made by one test program, so that every folder is new.
inline std::atomic<int> scratchSerial{0};

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& prefix = "suite") {
        dir_ = std::filesystem::temp_directory_path() /
               (prefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(scratchSerial++));
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        std::filesystem::create_directories(dir_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        // A test may have left a folder it made read-only; give the owner its rights back first.
        for (auto it = std::filesystem::recursive_directory_iterator(dir_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec) && !it->is_symlink(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }
    // Full path of a file in the folder, as the text the programs hold.
    std::string File(const std::string& name) const { return (dir_ / name).string(); }

    // Writes the bytes as they are (making folders on the way) and returns the file's path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path p = dir_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace suite_test

// The name the tests of platform/core and common know it by.
using TempFolder = suite_test::ScratchFolder;
