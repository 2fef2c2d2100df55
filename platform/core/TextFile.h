#pragma once
// Whole-file and line-by-line access to 8-bit text files with any of the three line ends.
//
// Usage:
//   std::string text;
//   if (platform::ReadTextFile(path, text)) ...            // whole file, bounded in size
//   platform::LineReader reader;
//   if (reader.Open(path)) while (reader.Next(line)) ...   // LF, CRLF or CR; no line end returned
//   platform::WriteTextFile(path, text);
//   auto lines = platform::SplitLines(text);
//
// Paths are Windows-1252 texts whose separators may be '\' or '/' (see Paths.h).

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens a regular file for reading; -1 when it cannot be opened or is anything else (a folder, a
// device such as /dev/zero, a fifo), which no reader of ours takes. Never waits on a fifo. [file]
int OpenRegularFile(const std::filesystem::path& path);
// The same as a stdio stream opened "rb"; nullptr on failure. [file]
std::FILE* OpenRegularFileStream(const std::filesystem::path& path);

// Reads the whole file into out. false when the file cannot be opened or read, or is larger than
// maxBytes (out is then left as it was). [file]
bool ReadTextFile(std::string_view path, std::string& out, std::size_t maxBytes = 256u * 1024u * 1024u);

// The same for a file-system path, telling why it failed: 0 read, -1 cannot be opened or read (or
// not a regular file), -3 larger than maxBytes (out is left as it was on failure). [file]
int ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes, std::string& out);

// Writes text to the file, replacing it through a temporary file (SafeFile.h), so a failed save
// leaves the old file whole. false when the file cannot be written. [file]
bool WriteTextFile(std::string_view path, std::string_view text);

// Splits a text into lines at LF, CRLF or CR; a final line end makes no extra empty line.
std::vector<std::string> SplitLines(std::string_view text);

// Reads a file line by line without loading it whole. A line longer than the reader's maximum is
// cut there and the rest of that line is skipped, so one endless line cannot exhaust memory; after
// kDefaultMaxBytes (or SetMaxBytes) reading stops and Failed() tells so. [file]
class LineReader {
  public:
    static constexpr std::size_t kDefaultMaxLine = 1u << 20;            // characters
    static constexpr std::size_t kDefaultMaxBytes = 256u * 1024u * 1024u;  // of the whole file

    LineReader() = default;
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool Open(std::string_view path);
    bool IsOpen() const { return file_ != nullptr; }
    // The next line without its line end; false at the end of the file.
    bool Next(std::string& line);
    void Close();
    void SetMaxLine(std::size_t maxLine) { maxLine_ = maxLine > 0 ? maxLine : 1; }
    void SetMaxBytes(std::size_t maxBytes) { maxBytes_ = maxBytes; }
    // Whether reading stopped at the byte cap or on a read error rather than at the end.
    bool Failed() const { return failed_; }
    // Whether the last line returned by Next was cut at the maximum.
    bool LastLineCut() const { return lastCut_; }
    // Whether the last line returned by Next ended in a line end; a last line without one is where
    // a file that was cut in the middle of writing stops.
    bool LastLineEnded() const { return lastEnded_; }

  private:
    std::FILE* file_ = nullptr;
    std::size_t maxLine_ = kDefaultMaxLine;
    std::size_t maxBytes_ = kDefaultMaxBytes;
    std::size_t bytesRead_ = 0;
    bool lastCut_ = false;
    bool lastEnded_ = false;
    bool failed_ = false;
    int Get();
};

}  // namespace platform
