/*
 * Opens only regular files and reads them either whole under a size cap or one line at a time
 * under per-line and whole-file caps. ReadFileBounded and LineReader both open through
 * OpenRegularFileStream, so a folder, device or fifo is refused before any byte is read.
 * SplitLines cuts an in-memory text at LF, CRLF or CR, as LineReader does on a stream. LineReader
 * keeps its open stream, a running byte count and three flags that each Next clears and sets
 * again, so the flags describe only the last call.
 */
#include "platform/core/TextFile.h"

#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int OpenRegularFile(const std::filesystem::path& path) {
    if (path.empty()) return -1;
    // Non-blocking, so that opening a fifo does not wait for a writer; the file type is then
    // checked on what was opened, not on the name, and blocking reads are restored.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after close, so a caller reading errno sees EINVAL for a file that is not regular
        // (or whose fstat failed), not what close left there.
        errno = EINVAL;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::FILE* OpenRegularFileStream(const std::filesystem::path& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "rb");
    // On success the stream owns the descriptor and fclose closes it; on failure it is closed here
    // so it is not left open.
    if (!f) ::close(fd);
    return f;
}

bool ReadTextFile(std::string_view path, std::string& out, std::size_t maxBytes) {
    if (path.empty()) return false;
    return ReadFileBounded(NativePath(path), maxBytes, out) == 0;
}

int ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes, std::string& out) {
    std::FILE* f = OpenRegularFileStream(path);
    if (!f) return -1;
    std::string text;
    char buffer[65536];
    int result = 0;
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
        if (n > 0) {
            // Checked before appending, so text never grows past maxBytes. With maxBytes 100000,
            // reads of 65536 and 34464 bytes reach exactly 100000 and are accepted; one byte more
            // gives -3.
            if (text.size() + n > maxBytes) {
                result = -3;
                break;
            }
            text.append(buffer, n);
        }
        // A short read means end of file or an error, and ferror tells which. A file of exactly
        // 65536 bytes takes one more read that returns 0.
        if (n < sizeof buffer) {
            if (std::ferror(f)) result = -1;
            break;
        }
    }
    std::fclose(f);
    // out is swapped only on success, so on -1 or -3 it keeps what it held.
    if (result == 0) out.swap(text);
    return result;
}

bool WriteTextFile(std::string_view path, std::string_view text) {
    if (path.empty()) return false;
    return WriteFileAtomically(NativePath(path), text);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            // CRLF is one line end: "a\r\nb" gives "a","b", while "a\n\nb" gives "a","","b".
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        ++i;
    }
    // Trailing text without a line end is one more line. A text ending in a line end adds none,
    // and an empty text gives no lines.
    if (start < n) lines.emplace_back(text.substr(start));
    return lines;
}

LineReader::~LineReader() { Close(); }

bool LineReader::Open(std::string_view path) {
    Close();
    // Reset so that a reused reader counts its byte cap and its failure from the new file.
    bytesRead_ = 0;
    failed_ = false;
    if (!path.empty()) file_ = OpenRegularFileStream(NativePath(path));
    return file_ != nullptr;
}

void LineReader::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

// The next byte, or EOF at the end, on a read error or at the byte cap (then failed_).
int LineReader::Get() {
    // The cap is tested before each byte, so reading a file longer than maxBytes_ stops with
    // failed_ set.
    if (bytesRead_ >= maxBytes_) {
        failed_ = true;
        return EOF;
    }
    const int c = std::getc(file_);
    if (c == EOF) {
        if (std::ferror(file_)) failed_ = true;
        return EOF;
    }
    ++bytesRead_;
    return c;
}

bool LineReader::Next(std::string& line) {
    line.clear();
    lastCut_ = false;
    lastEnded_ = false;
    if (!file_ || failed_) return false;
    int c = Get();
    // End of file before any byte returns false, so a final line end makes no extra empty line.
    if (c == EOF) return false;
    while (c != EOF) {
        if (c == '\n') {
            lastEnded_ = true;
            break;
        }
        if (c == '\r') {
            lastEnded_ = true;
            const int d = Get();
            // A CR followed by another byte pushes that byte back and takes back its count, so the
            // next Get reads and counts it once. EOF is not pushed back.
            if (d != '\n' && d != EOF) {
                std::ungetc(d, file_);
                --bytesRead_;
            }
            break;
        }
        // Bytes past maxLine_ are still read up to the line end but dropped, so the next Next
        // starts at the following line.
        if (line.size() < maxLine_)
            line.push_back(static_cast<char>(c));
        else
            lastCut_ = true;
        c = Get();
    }
    // A line that ran into the cap is not a whole line.
    return !failed_;
}

}  // namespace platform
