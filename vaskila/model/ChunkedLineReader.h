#pragma once
// Reads an 8-bit text file in pieces the way the program's line-based readers expect: a piece ends
// after its line end or when it has reached its maximum length, and the rest of a longer line comes
// back as the next piece. Line ends LF, CRLF and CR are all returned as one '\n', so files written
// on any system read alike.
//
// Usage:
//   ChunkedLineReader reader;
//   if (!reader.Open(path)) return -1;
//   std::string piece;
//   while (reader.Next(piece, 255)) { ... }   // piece holds at most 255 characters, '\n' included

#include <cstdio>
#include <string>
#include <string_view>

class ChunkedLineReader {
public:
    ChunkedLineReader() = default;
    ~ChunkedLineReader();
    ChunkedLineReader(const ChunkedLineReader&) = delete;
    ChunkedLineReader& operator=(const ChunkedLineReader&) = delete;

    // Opens the file (a Windows-1252 path; '\' or '/' separators). false when it cannot be opened
    // or is not a regular file.
    bool Open(std::string_view path);
    void Close();
    // The next piece of at most maxChars characters (at least 1), its line end included as '\n'
    // when it was reached. false at the end of the file when nothing was read.
    bool Next(std::string& piece, std::size_t maxChars);
    // The file's line (from 1) that the last piece came from, so that a reader can name it.
    int LineNumber() const { return line_; }
    // Reads to the end of the file and counts the lines still to come that hold more than blanks
    // (the rest of a line already begun is not counted): what a reader with a line limit left out.
    int CountRemainingLines();

private:
    std::FILE* file_ = nullptr;
    int line_ = 0;
    bool lineEnded_ = true;  // the last piece ended its line: the next piece starts a new one
};
