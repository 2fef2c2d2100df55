#include "platform/core/SafeFile.h"

#include "platform/core/Paths.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// How many taken temporary names a save steps over before it gives up.
constexpr int kMaxAttempts = 100;

// The file a save replaces: a symbolic link at the target is followed, so the user's linked file
// is updated rather than the link turned into a file of its own.
std::filesystem::path ResolvedTarget(const std::filesystem::path& target) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(target, ec)) return target;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ec);
    return ec ? target : resolved;
}

void SyncFolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    // Some file systems cannot sync a folder; the rename itself has then already happened.
    (void)::fsync(dir);
    ::close(dir);
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path, int attempt) {
    std::filesystem::path tmp = path;
    tmp += ".tmp" + std::to_string(static_cast<long>(::getpid()));
    if (attempt > 0) tmp += "-" + std::to_string(attempt);
    return tmp;
}

AtomicFile::AtomicFile(const std::filesystem::path& target) : target_(ResolvedTarget(target)) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open() {
    Discard();
    failed_ = false;
    if (target_.empty() || !target_.has_filename()) return false;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const std::filesystem::path candidate = TemporaryPathFor(target_, attempt);
        // Exclusive and without following links: whatever already lies at the name (a stale
        // temporary file, a planted link) is never written through or truncated.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            temporary_ = candidate;
            return true;
        }
        if (errno != EEXIST && errno != ELOOP) return false;
    }
    return false;
}

bool AtomicFile::Write(std::string_view data) {
    if (fd_ < 0) return false;
    while (!data.empty()) {
        const ssize_t n = ::write(fd_, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            failed_ = true;
            return false;
        }
        if (n == 0) {
            failed_ = true;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool AtomicFile::Commit() {
    if (fd_ < 0 || failed_) {
        Discard();
        return false;
    }
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::fchmod(fd_, old.st_mode & 07777) != 0) {
            Discard();
            return false;
        }
    }
    // The bytes reach the disk before the name does, so a crash leaves the old file or the new
    // one whole, never an empty file under the real name.
    if (::fsync(fd_) != 0) {
        Discard();
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    SyncFolderOf(target_);
    return true;
}

void AtomicFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

namespace {
thread_local int lastWriteError = 0;
}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data) {
    lastWriteError = 0;
    AtomicFile file(path);
    // The step that fails leaves its reason in errno; nothing after it in the chain runs.
    errno = 0;
    if (file.Open() && file.Write(data) && file.Commit()) return true;
    lastWriteError = errno != 0 ? errno : EIO;
    return false;
}

int LastWriteError() { return lastWriteError; }

namespace {

// The nearest folder on the way to `path` that is in fact a file: the usual cause of ENOTDIR.
std::string FileInPlaceOfFolder(const std::filesystem::path& path) {
    std::error_code ec;
    for (std::filesystem::path p = path.parent_path(); !p.empty() && p != p.parent_path(); p = p.parent_path()) {
        if (std::filesystem::exists(p, ec)) return std::filesystem::is_directory(p, ec) ? std::string() : PathText(p);
    }
    return std::string();
}

}  // namespace

std::string WriteFailureReason(const std::string& path, int osError) {
    namespace fs = std::filesystem;
    const fs::path native = NativePath(path);
    std::error_code ec;
    if (osError == 0) {
        // No error number: what the path itself shows.
        if (fs::is_directory(native, ec))
            osError = EISDIR;
        else if (!FileInPlaceOfFolder(native).empty())
            osError = ENOTDIR;
        else if (!fs::exists(native.parent_path(), ec))
            osError = ENOENT;
    }
    switch (osError) {
        case ENOSPC:
        case EDQUOT:
            return "Levy on täynnä: tiedostolle ei ole tilaa.";
        case EACCES:
        case EPERM:
            return "Kansioon ei voi kirjoittaa: sinulla ei ole siihen kirjoitusoikeutta.";
        case EROFS:
            return "Kansioon ei voi kirjoittaa: levy on vain luettavissa.";
        case ENOTDIR: {
            const std::string file = FileInPlaceOfFolder(native);
            if (!file.empty()) return "Kansiota ei ole: " + file + " on tiedosto, ei kansio.";
            return "Kansiota ei ole.";
        }
        case ENOENT:
            return "Kansiota ei ole: " + PathText(native.parent_path());
        case EISDIR:
            return "Samalla nimellä on jo kansio.";
        case ENAMETOOLONG:
            return "Tiedoston nimi tai polku on liian pitkä.";
        case EIO:
            return "Levylle kirjoittaminen epäonnistui (laitteen virhe).";
        case 0:
            return "Tiedostoa ei voitu kirjoittaa.";
        default:
            return "Tiedostoa ei voitu kirjoittaa (järjestelmän virhe " + std::to_string(osError) + ").";
    }
}

}  // namespace platform
