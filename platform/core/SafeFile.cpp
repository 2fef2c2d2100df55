#include "platform/core/SafeFile.h"

#include "platform/core/Paths.h"
#include "platform/core/StringList.h"
#include "platform/core/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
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

void SyncFolderOf(const std::filesystem::path& path) {  // [file]
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    // Some file systems cannot sync a folder; the rename itself has then already happened.
    (void)::fsync(dir);
    ::close(dir);
}

// Why the last failed write of this thread failed (an AtomicFile of any caller, or
// WriteFileAtomically), as a system error number.
thread_local int lastWriteError = 0;

struct WriteFault {
    bool set = false;
    int osError = 0;
    long long afterBytes = -1;
};

// The injected fault; read from SUITE_WRITE_FAULT once, on the first write of the process.
WriteFault& Fault() {
    static WriteFault fault = [] {
        WriteFault f;
        const char* env = std::getenv("SUITE_WRITE_FAULT");
        if (env == nullptr || *env == '\0') return f;
        const std::string text(env);
        const std::string name = text.substr(0, text.find(':'));
        if (name == "ENOSPC") f.osError = ENOSPC;
        else if (name == "EROFS") f.osError = EROFS;
        else if (name == "EACCES") f.osError = EACCES;
        else return f;
        f.set = true;
        if (const std::size_t colon = text.find(':'); colon != std::string::npos)
            f.afterBytes = std::atoll(text.c_str() + colon + 1);
        else
            f.afterBytes = f.osError == ENOSPC ? 0 : -1;
        return f;
    }();
    return fault;
}

// Whether the file a save would replace is one the user may not write, by the effective ids as
// the system judges a write: the folder's right would let the rename replace it all the same.
// Only a regular file is asked about; a folder, a device or nothing under the name keeps the
// reason the write itself meets. [file]
bool ReadOnlyTarget(const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (Fault().set && Fault().osError == kReadOnlyFile) return true;
    // EPERM: a file made immutable. EROFS (a read-only disk) is the disk's reason, met by the write.
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

}  // namespace

namespace testing {
void InjectWriteFault(int osError, long long afterBytes) { Fault() = WriteFault{true, osError, afterBytes}; }
void ClearWriteFault() { Fault() = WriteFault{}; }
}  // namespace testing

namespace {
constexpr std::string_view kTemporaryPrefix = ".~sf";
constexpr std::string_view kTemporarySuffix = ".tmp";
}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path, int attempt) {
    // Beside the target, so that the rename stays on one file system; its own short name, so that
    // a target whose name is as long as the file system takes still has room for one.
    const std::string name = std::string(kTemporaryPrefix) + std::to_string(static_cast<long>(::getpid())) + "-" +
                             std::to_string(attempt) + std::string(kTemporarySuffix);
    return path.parent_path() / name;
}

bool IsTemporaryFileName(const std::string& name) {
    if (name.size() <= kTemporaryPrefix.size() + kTemporarySuffix.size() || !name.starts_with(kTemporaryPrefix) ||
        !name.ends_with(kTemporarySuffix))
        return false;
    const std::string_view middle = std::string_view(name).substr(
        kTemporaryPrefix.size(), name.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
    return std::all_of(middle.begin(), middle.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

AtomicFile::AtomicFile(const std::filesystem::path& target) : target_(ResolvedTarget(target)) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open() {
    Discard();
    // A new write begins: an earlier failure of this thread is no longer its reason.
    lastWriteError = 0;
    failed_ = false;
    error_ = 0;
    written_ = 0;
    if (target_.empty() || !target_.has_filename()) return Fail(ENOENT);
    // Asked before anything is made, so that a refused save leaves no temporary file behind.
    if (ReadOnlyTarget(target_)) return Fail(kReadOnlyFile);
    if (Fault().set && Fault().afterBytes < 0 && Fault().osError != kReadOnlyFile) return Fail(Fault().osError);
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
        if (errno != EEXIST && errno != ELOOP) return Fail(errno);
    }
    return Fail(EEXIST);
}

bool AtomicFile::Write(std::string_view data) {
    if (fd_ < 0) return Fail(error_ != 0 ? error_ : EBADF);
    while (!data.empty()) {
        std::size_t size = data.size();
        if (Fault().set && Fault().afterBytes >= 0) {
            const long long room = Fault().afterBytes - written_;
            if (room <= 0) return Fail(Fault().osError);
            size = std::min<std::size_t>(size, static_cast<std::size_t>(room));
        }
        const ssize_t n = ::write(fd_, data.data(), size);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing is a full device as far as this file is concerned.
        if (n <= 0) return Fail(n < 0 ? errno : ENOSPC);
        written_ += n;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool AtomicFile::Commit() {
    if (fd_ < 0 || failed_) {
        const int error = error_ != 0 ? error_ : EBADF;
        Discard();
        return Fail(error);
    }
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::fchmod(fd_, old.st_mode & 07777) != 0) {
            const int error = errno;
            Discard();
            return Fail(error);
        }
    }
    // The bytes reach the disk before the name does, so a crash leaves the old file or the new
    // one whole, never an empty file under the real name.
    if (::fsync(fd_) != 0) {
        const int error = errno;
        Discard();
        return Fail(error);
    }
    // Asked again: the file may have been made read-only while this one was written.
    if (ReadOnlyTarget(target_)) {
        Discard();
        return Fail(kReadOnlyFile);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return Fail(error);
    }
    temporary_.clear();
    SyncFolderOf(target_);
    return true;
}

bool AtomicFile::Fail(int osError) {
    failed_ = true;
    error_ = osError != 0 ? osError : EIO;
    lastWriteError = error_;
    return false;
}

void AtomicFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data) {
    lastWriteError = 0;
    AtomicFile file(path);
    // The step that fails keeps its reason in LastWriteError; nothing after it in the chain runs.
    return file.Open() && file.Write(data) && file.Commit();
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

// The most bytes that the file system of `native`'s folder (or the nearest one that exists on the
// way) takes in one name.
long LongestNameFor(const std::filesystem::path& native) {
    std::error_code ec;
    std::filesystem::path folder = native.parent_path();
    while (!folder.empty() && !std::filesystem::is_directory(folder, ec) && folder != folder.parent_path())
        folder = folder.parent_path();
    if (folder.empty()) folder = ".";
    const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return most > 0 ? most : NAME_MAX;
}

// A symbolic link on the way to the file that leads back to itself, directly or through others.
constexpr const char* kLinkLoop = "Symbolinen linkki kiertää kehää: nimi ei johda mihinkään tiedostoon.";

}  // namespace

std::string TooLongNameReason(const std::filesystem::path& native) {
    const long most = LongestNameFor(native);
    const std::size_t name = native.filename().native().size();
    if (name > static_cast<std::size_t>(most))
        return "Tiedoston nimi on liian pitkä: siinä on " + std::to_string(name) + " tavua, ja levy ottaa enintään " +
               std::to_string(most) + " (ä, ö ja muut erikoismerkit vievät kaksi tavua).";
    return "Tiedoston nimi tai polku on liian pitkä.";
}

void IgnoreWriteSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

std::string WriteFailureReason(const std::string& path, int osError) {
    namespace fs = std::filesystem;
    const fs::path native = NativePath(path);
    std::error_code ec;
    if (osError == 0) {
        // No error number: what the path itself shows.
        if (fs::is_directory(native, ec))
            osError = EISDIR;
        else if (fs::exists(native, ec) && !fs::is_regular_file(native, ec))
            return "Nimellä on jokin muu kuin tavallinen tiedosto (laite tai putki).";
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
            // A folder that is there and still makes no file (a system folder such as /proc/self).
            if (fs::is_directory(native.parent_path(), ec))
                return "Kansioon ei voi tehdä uusia tiedostoja: " + PathText(native.parent_path());
            return "Kansiota ei ole: " + PathText(native.parent_path());
        case EFBIG:
            return "Tiedosto olisi suurempi kuin järjestelmä sallii tälle ohjelmalle (tiedostokoon raja).";
        case EISDIR:
            return "Samalla nimellä on jo kansio.";
        case ENAMETOOLONG:
            return TooLongNameReason(native);
        case ELOOP:
            return kLinkLoop;
        case kReadOnlyFile:
            return "Tiedosto on vain luku -tiedosto, eikä sinulla ole oikeutta kirjoittaa sen päälle: " + path;
        case EIO:
            return "Levylle kirjoittaminen epäonnistui (laitteen virhe).";
        case 0:
            return "Tiedostoa ei voitu kirjoittaa.";
        default:
            return "Tiedostoa ei voitu kirjoittaa (järjestelmän virhe " + std::to_string(osError) + ").";
    }
}

bool NameTooLong(const std::filesystem::path& native) {
    return native.filename().native().size() > static_cast<std::size_t>(LongestNameFor(native));
}

std::string WriteFailureMessage(const std::string& path, int osError) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const bool earlier = fs::is_regular_file(NativePath(path), ec);
    return "Tiedostoa ei voitu kirjoittaa:\n" + path + "\n\n" + WriteFailureReason(path, osError) +
           (earlier ? "\nMitään ei kirjoitettu; aiempi tiedosto on ennallaan." : "\nMitään ei kirjoitettu.");
}

std::string WriteFailureMessage(const std::string& path) { return WriteFailureMessage(path, LastWriteError()); }

bool RemoveFile(const std::string& path, int* osError) {
    int error = 0;
    const WriteFault& fault = Fault();
    std::error_code ec;
    if (fault.set && fault.afterBytes < 0 && fault.osError != kReadOnlyFile) {
        if (std::filesystem::exists(std::filesystem::symlink_status(NativePath(path), ec))) error = fault.osError;
    } else if (::unlink(NativePath(path).c_str()) != 0 && errno != ENOENT) {
        error = errno;
    }
    if (osError) *osError = error;
    return error == 0;
}

std::string RemoveFailureMessage(const std::string& path, int osError) {
    std::string reason;
    switch (osError) {
        case EACCES:
        case EPERM:
            reason = "Kansiosta ei voi poistaa: sinulla ei ole siihen kirjoitusoikeutta.";
            break;
        case EROFS:
            reason = "Kansiosta ei voi poistaa: levy on vain luettavissa.";
            break;
        case EISDIR:
            reason = "Nimellä on kansio, ei tiedosto.";
            break;
        case EBUSY:
            reason = "Tiedosto on toisen ohjelman käytössä.";
            break;
        default:
            reason = WriteFailureReason(path, osError);
    }
    return "Tiedostoa ei voitu poistaa:\n" + path + "\n\n" + reason;
}

namespace {

// A count in groups of three digits, as a Finnish reader writes it ("2 000 000").
std::string Grouped(std::uintmax_t n) {
    std::string digits = std::to_string(n);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ' ');
    return digits;
}

// A size in whole megabytes, or kilobytes below one megabyte; rounded up or down.
std::string SizeWords(std::uintmax_t bytes, bool up) {
    const std::uintmax_t unit = bytes >= 1024 * 1024 ? 1024 * 1024 : 1024;
    const std::uintmax_t whole = up ? (bytes + unit - 1) / unit : bytes / unit;
    return Grouped(whole) + (unit == 1024 ? " kt" : " Mt");
}

// Why a file that opens is more than the reader takes: its bytes, or its lines; empty when it fits.
std::string BeyondLimits(const std::filesystem::path& native, const ReadLimits& limits) {
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(native, ec);
    if (ec) return {};
    if (limits.bytes > 0 && bytes > limits.bytes)
        return "Tiedosto on liian suuri (" + SizeWords(bytes, true) + "): ohjelma lukee tällaisesta tiedostosta enintään " +
               SizeWords(limits.bytes, false) + ".";
    if (limits.lines == 0 || bytes <= limits.lines) return {};  // fewer bytes than lines allowed
    std::string text;
    if (ReadFileBounded(native, limits.bytes > 0 ? limits.bytes : bytes, text) != 0) return {};
    const std::size_t lines = StringList::LineCount(text);
    if (lines <= limits.lines) return {};
    return "Tiedostossa on liian monta riviä (" + Grouped(lines) + "): ohjelma lukee enintään " +
           Grouped(limits.lines) + ".";
}

}  // namespace

std::string ReadFailureReason(const std::string& path, const ReadLimits& limits) {
    namespace fs = std::filesystem;
    if (path.empty()) return "Tiedoston nimi puuttuu.";
    const fs::path native = NativePath(path);
    std::error_code ec;
    const fs::file_status status = fs::status(native, ec);
    // A name that leads nowhere for another reason than a missing file is not called missing.
    if (ec && ec.value() == ELOOP) return kLinkLoop;
    if (ec && ec.value() == ENAMETOOLONG) return TooLongNameReason(native);
    if (!fs::exists(status)) {
        const std::string file = FileInPlaceOfFolder(native);
        if (!file.empty()) return "Tiedostoa ei ole: " + file + " on tiedosto, ei kansio.";
        if (!native.parent_path().empty() && !fs::exists(native.parent_path(), ec))
            return "Kansiota ei ole: " + PathText(native.parent_path());
        return "Tiedostoa ei ole.";
    }
    if (fs::is_directory(status)) return "Nimellä on kansio, ei tiedosto.";
    if (!fs::is_regular_file(status)) return "Se ei ole tavallinen tiedosto.";
    const int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) return "Tiedostoa ei voi lukea: sinulla ei ole siihen lukuoikeutta.";
        return "Tiedostoa ei voi avata (järjestelmän virhe " + std::to_string(errno) + ").";
    }
    ::close(fd);
    if (fs::file_size(native, ec) == 0 && !ec) return "Tiedosto on tyhjä.";
    return BeyondLimits(native, limits);
}

bool BeginsAsPdf(const std::string& path) {
    std::FILE* file = OpenRegularFileStream(NativePath(path));
    if (file == nullptr) return false;
    char head[5] = {};
    const std::size_t read = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    return read == sizeof head && std::memcmp(head, "%PDF-", sizeof head) == 0;
}

std::string ReadFailureMessage(const std::string& path, const std::string& contentReason, const ReadLimits& limits) {
    std::string reason = ReadFailureReason(path, limits);
    if (reason.empty()) reason = contentReason.empty() ? "Tiedosto on vaurioitunut tai väärää muotoa." : contentReason;
    return "Tiedostoa ei voitu lukea:\n" + path + "\n\n" + reason;
}

}  // namespace platform
