#pragma once
// The faults every program's table of file commands is tried against. Each program's table test
// runs every command that writes a file under each write fault and every command that reads one
// under each read fault, then checks what the user is told and what is left on disk.
//
// Usage:
//   for (WriteFault fault : kWriteFaults) {
//       WriteFaultScope scope(fault, folder, "projekti.puu", "earlier bytes");  // "" = no earlier file
//       run the command with scope.Path() as the file it writes ...
//       EXPECT_NE(message.find(ExpectedWriteReason(fault)), npos);
//       EXPECT_TRUE(scope.EarlierFileUnchanged());
//       EXPECT_TRUE(TemporaryFilesIn(folder).empty());
//   }
//   for (ReadFault fault : kReadFaults) {
//       const std::string path = MakeReadFault(fault, folder, "projekti.puu", goodBytes);
//       run the command on path ...; EXPECT_NE(message.find(path), npos); the project unchanged
//   }
// A table row names the places in the code it covers as "<source>:<function>" string literals,
// which scripts/check-file-commands.sh looks for.

#include "platform/core/SafeFile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace suite_test {

enum class WriteFault { FolderIsFile, ReadOnly, DiskFull, ReadOnlyFile };
enum class ReadFault { Missing, Empty, Cut, Binary, Folder };

inline constexpr WriteFault kWriteFaults[] = {WriteFault::FolderIsFile, WriteFault::ReadOnly, WriteFault::DiskFull,
                                              WriteFault::ReadOnlyFile};
inline constexpr ReadFault kReadFaults[] = {ReadFault::Missing, ReadFault::Empty, ReadFault::Cut, ReadFault::Binary,
                                            ReadFault::Folder};

inline const char* Name(WriteFault f) {
    switch (f) {
        case WriteFault::FolderIsFile: return "folder is a file";
        case WriteFault::ReadOnly: return "read-only disk";
        case WriteFault::DiskFull: return "full disk";
        case WriteFault::ReadOnlyFile: return "read-only file";
    }
    return "?";
}

inline const char* Name(ReadFault f) {
    switch (f) {
        case ReadFault::Missing: return "missing";
        case ReadFault::Empty: return "empty";
        case ReadFault::Cut: return "cut";
        case ReadFault::Binary: return "binary";
        case ReadFault::Folder: return "folder";
    }
    return "?";
}

// Words the message of each write fault must hold (Windows-1252, as the messages are).
inline const char* ExpectedWriteReason(WriteFault f) {
    switch (f) {
        case WriteFault::FolderIsFile: return "on tiedosto, ei kansio";
        case WriteFault::ReadOnly: return "vain luettavissa";
        case WriteFault::DiskFull: return "Levy on t\xe4ynn\xe4";
        case WriteFault::ReadOnlyFile: return "vain luku -tiedosto";
    }
    return "?";
}

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Whether the fault is one of the file already under the name, so that a try without an earlier
// file has nothing to try.
inline bool NeedsEarlierFile(WriteFault f) { return f == WriteFault::ReadOnlyFile; }

// Sets up one write fault for a file `fileName` in `folder`. With `earlier` non-empty a file of that
// name holds those bytes first (not for FolderIsFile, whose target lies under a file). The read-only
// disk is injected at the creation of the file, the full disk after a short write of 64 bytes, so
// a writer that ignores a short count is caught. The read-only file is the earlier file made 0444
// and taken by the writer as one the user may not write, as the tests run as root, who may. The
// fault is cleared when the scope ends.
class WriteFaultScope {
  public:
    WriteFaultScope(WriteFault fault, const std::filesystem::path& folder, const std::string& fileName,
                    const std::string& earlier = std::string())
        : earlier_(earlier) {
        switch (fault) {
            case WriteFault::FolderIsFile:
                WriteBytes(folder / "kansio", "not a folder");
                path_ = folder / "kansio" / fileName;
                earlier_.clear();
                break;
            case WriteFault::ReadOnly:
                path_ = folder / fileName;
                platform::testing::InjectWriteFault(EROFS, -1);
                break;
            case WriteFault::DiskFull:
                path_ = folder / fileName;
                platform::testing::InjectWriteFault(ENOSPC, 64);
                break;
            case WriteFault::ReadOnlyFile:
                path_ = folder / fileName;
                platform::testing::InjectWriteFault(platform::kReadOnlyFile);
                break;
        }
        if (!earlier_.empty()) WriteBytes(path_, earlier_);
        std::error_code ec;
        if (fault == WriteFault::ReadOnlyFile)
            std::filesystem::permissions(path_,
                                         std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read,
                                         ec);
    }
    ~WriteFaultScope() { platform::testing::ClearWriteFault(); }
    WriteFaultScope(const WriteFaultScope&) = delete;
    WriteFaultScope& operator=(const WriteFaultScope&) = delete;

    // The file the command is to write, as a native path text.
    std::string Path() const { return path_.string(); }
    // True when the earlier file is there byte for byte, or when there was none and none is there.
    bool EarlierFileUnchanged() const {
        std::error_code ec;
        if (earlier_.empty()) return !std::filesystem::exists(path_, ec);
        return ReadBytes(path_) == earlier_;
    }

  private:
    std::filesystem::path path_;
    std::string earlier_;
};

// Makes the file of a read fault from a good file's bytes: Missing makes nothing, Cut keeps the
// first half, Binary is every byte value in turn (NULs included), Folder is a folder of that name.
inline std::string MakeReadFault(ReadFault fault, const std::filesystem::path& folder, const std::string& fileName,
                                 const std::string& goodBytes) {
    const std::filesystem::path p = folder / fileName;
    std::error_code ec;
    std::filesystem::remove_all(p, ec);
    switch (fault) {
        case ReadFault::Missing: break;
        case ReadFault::Empty: WriteBytes(p, ""); break;
        case ReadFault::Cut: WriteBytes(p, goodBytes.substr(0, goodBytes.size() / 2)); break;
        case ReadFault::Binary: {
            std::string bytes;
            for (int i = 0; i < 1024; ++i) bytes += static_cast<char>((i * 37) & 0xff);
            WriteBytes(p, bytes);
            break;
        }
        case ReadFault::Folder: std::filesystem::create_directories(p, ec); break;
    }
    return p.string();
}

// Temporary files of the safe writer left in `folder` (none may be, after any command).
inline std::vector<std::string> TemporaryFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (platform::IsTemporaryFileName(it->path().filename().string())) found.push_back(it->path().string());
    return found;
}

}  // namespace suite_test
