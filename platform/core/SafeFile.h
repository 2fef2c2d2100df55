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
// A file the user may not write (read-only to them) is refused, never replaced through the
// folder's right to make and rename files: a user who made a project read-only keeps it so.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The reason of a write refused because the file under its name is one the user may not write
// (read-only): kept as LastWriteError like a system error number, but no such number, since
// EACCES from the system means the folder that takes no new file.
inline constexpr int kReadOnlyFile = -1;

// The temporary name beside `path` for an attempt: ".~sf<pid>-<n>.tmp" in the same folder, the
// next n when an earlier name is taken, so that two saves never share a temporary file. The name
// is short whatever the target's, so that every name the file system takes can be saved.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path, int attempt = 0);
// Whether a file name (without its folder) is one that TemporaryPathFor gives.
bool IsTemporaryFileName(const std::string& name);

// A file written under a temporary name beside its target and renamed over the target by Commit.
// Destroyed without Commit, it removes its temporary file and leaves the target as it was. [file]
class AtomicFile {
  public:
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. false when the folder does not take a new file, or when the
    // target is a file the user may not write (kReadOnlyFile); nothing is made then.
    bool Open();
    // The open temporary file (-1 before Open or after Commit/Discard).
    int Descriptor() const { return fd_; }
    const std::filesystem::path& TemporaryPath() const { return temporary_; }
    // Appends bytes; false (and the commit will fail) when they could not all be written.
    bool Write(std::string_view data);
    // Syncs the file, gives it the replaced file's permission bits, renames it over the target and
    // syncs the folder. false on any failure (a target made read-only meanwhile too), the temporary
    // file then removed and the target kept.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Discard();
    // Why the file failed (a system error number or kReadOnlyFile), 0 while nothing failed. Every failure is also
    // kept as this thread's LastWriteError, so a caller of a streaming writer can word it.
    int Error() const { return error_; }

  private:
    bool Fail(int osError);
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool failed_ = false;
    int error_ = 0;
    long long written_ = 0;  // bytes of the temporary file, for the injected full disk
};

// Writes `data` to a temporary file beside `path` and renames it into place. On failure the
// temporary file is removed and `path` is left as it was. Returns true when written. [file]
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data);
// Lets a write that meets a file-size limit (ulimit -f) or a closed pipe fail with EFBIG or EPIPE,
// which every writer reports, instead of ending the program by SIGXFSZ or SIGPIPE with its work
// unsaved and its temporary file left behind. Every program calls it first thing in main.
void IgnoreWriteSignals();

// Why the last WriteFileAtomically or AtomicFile of this thread failed, as a system error number (ENOSPC,
// EACCES, ENOTDIR, ...) or kReadOnlyFile, so that a message can say why; 0 after a write that succeeded (each
// WriteFileAtomically and AtomicFile::Open starts again from 0).
int LastWriteError();
// Why a write to `path` failed, in words for the user (Finnish, Windows-1252): from the system
// error number (or kReadOnlyFile: the file and that it is read-only), or, when it is 0, from what
// the path itself shows (a folder under the file's name, a file where a folder should be, a
// missing folder).
std::string WriteFailureReason(const std::string& path, int osError);

// Whether the file system would refuse the file system path `native` for the length of the file's
// own name: more bytes than its folder takes in one name (a letter such as "ä" takes two).
bool NameTooLong(const std::filesystem::path& native);
// Why a name is too long, in words: the bytes of the file's name and what its folder takes, or
// that the path as a whole is too long. WriteFailureReason words ENAMETOOLONG with it.
std::string TooLongNameReason(const std::filesystem::path& native);

// The one wording of a failed write, for every program's message box: the file, the reason in
// words, and that nothing was written. That the earlier file is unchanged is said only when a file
// of that name exists (a failed write never creates or touches one, so it is the earlier file).
//   "Tiedostoa ei voitu kirjoittaa:\n<path>\n\n<reason>\nMitään ei kirjoitettu; aiempi tiedosto on ennallaan."
std::string WriteFailureMessage(const std::string& path, int osError);
// The same for the last failed write of this thread (LastWriteError).
std::string WriteFailureMessage(const std::string& path);

// The most a reader takes of a file; 0 for no limit. A file beyond it is refused for its size.
struct ReadLimits {
    std::uintmax_t bytes = 0;
    std::size_t lines = 0;
};

// What keeps `path` from being read as a file, in words (Finnish, Windows-1252): it is missing,
// its folder is missing, a link on the way goes round in a loop, it is a folder, it cannot be
// opened, it is empty, or it is larger than the reader's `limits`. Empty when the file exists,
// opens, has bytes and fits: then only the reader knows what is wrong with its content.
std::string ReadFailureReason(const std::string& path, const ReadLimits& limits = {});
// Whether the file begins as every PDF document does ("%PDF-"); false when it cannot be read. [file]
bool BeginsAsPdf(const std::string& path);
// The one wording of a file that could not be read: the file and the reason; `contentReason` (what
// the reader found wrong, "Tiedosto päättyy kesken." ...) is used when the file itself opens and
// lies within the reader's `limits`.
//   "Tiedostoa ei voitu lukea:\n<path>\n\n<reason>"
std::string ReadFailureMessage(const std::string& path, const std::string& contentReason = std::string(),
                               const ReadLimits& limits = {});

// Removes the file at `path` (a file that is not there is gone already). false when it stays,
// with the system error number in *osError. A read-only disk or a folder without the right to
// write, injected below, keeps it as a real one would. [file]
bool RemoveFile(const std::string& path, int* osError = nullptr);
// The one wording of a file that could not be removed: the file and the reason in words.
//   "Tiedostoa ei voitu poistaa:\n<path>\n\n<reason>"
std::string RemoveFailureMessage(const std::string& path, int osError);

namespace testing {
// A test seam for the faults a test cannot make on a real disk as root: every AtomicFile of this
// process then fails as the disk would. With afterBytes < 0 the temporary file cannot be created
// (EROFS, EACCES); otherwise the write fails with osError once afterBytes bytes of the file are
// written, after a short write (ENOSPC: a full disk). The environment variable SUITE_WRITE_FAULT
// ("ENOSPC", "EROFS" or "EACCES", with ":<bytes>" for the bytes written before the fault) sets it
// at the first write of a program that a journey starts. A read-only fault (afterBytes < 0) keeps
// RemoveFile from removing too. With kReadOnlyFile (read-only files, which tests running as root
// cannot make) every existing regular file is one the user may not write; a new file is written,
// and RemoveFile removes as the folder allows. Cleared by ClearWriteFault.
void InjectWriteFault(int osError, long long afterBytes = -1);
void ClearWriteFault();
}  // namespace testing

}  // namespace platform
