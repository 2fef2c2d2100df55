#pragma once
// Writes that never leave a half-written file under the real name: the bytes go to a temporary
// file beside the target, which is flushed to disk and renamed into place only when complete.
// This is the one place in the suite that replaces a file; every save goes through it.
//
// Usage:
//   if (!platform::WriteFileAtomically(platform::NativePath(path), bytes)) ...  // old file kept
//   platform::AtomicFile file(target);      // a writer that streams its file ...
//   if (file.Open()) { write to file.Descriptor() or file.Write(...) }
//   file.Commit();                          // ... renames it when it is finished
//
// The temporary file is created exclusively (never through a file or link already lying at its
// name), the file and its folder are synced around the rename, and a replaced file keeps its
// permission bits. A target that is a symbolic link is resolved, so the linked file is replaced.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The temporary name beside `path` for an attempt: "name.tmp<pid>", then "name.tmp<pid>-<n>" when
// an earlier name is taken, so that two saves of one file never share a temporary file.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path, int attempt = 0);

// A file written under a temporary name beside its target and renamed over the target by Commit.
// Destroyed without Commit, it removes its temporary file and leaves the target as it was.
class AtomicFile {
  public:
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. false when the folder does not take a new file.
    bool Open();
    // The open temporary file (-1 before Open or after Commit/Discard).
    int Descriptor() const { return fd_; }
    const std::filesystem::path& TemporaryPath() const { return temporary_; }
    // Appends bytes; false (and the commit will fail) when they could not all be written.
    bool Write(std::string_view data);
    // Syncs the file, gives it the replaced file's permission bits, renames it over the target and
    // syncs the folder. false on any failure, the temporary file then removed and the target kept.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Discard();

  private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool failed_ = false;
};

// Writes `data` to a temporary file beside `path` and renames it into place. On failure the
// temporary file is removed and `path` is left as it was. Returns true when written.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data);
// Why the last WriteFileAtomically of this thread failed, as a system error number (ENOSPC,
// EACCES, ENOTDIR, ...), so that a message can say why; 0 after a write that succeeded.
int LastWriteError();
// Why a write to `path` failed, in words for the user (Finnish, Windows-1252): from the system
// error number, or, when it is 0, from what the path itself shows (a folder under the file's name,
// a file where a folder should be, a missing folder).
std::string WriteFailureReason(const std::string& path, int osError);

}  // namespace platform
