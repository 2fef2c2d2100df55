/*
 * Reads a C stream character by character, cutting pieces at a line end or the requested length
 * and folding CR and CRLF into '\n'; line_ advances only when the previous piece ended its line.
 */
#include "vaskila/model/ChunkedLineReader.h"

#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"

ChunkedLineReader::~ChunkedLineReader() { Close(); }

bool ChunkedLineReader::Open(std::string_view path) {
    Close();
    if (path.empty()) return false;
    file_ = platform::OpenRegularFileStream(platform::NativePath(path));
    line_ = 0;
    lineEnded_ = true;
    return file_ != nullptr;
}

void ChunkedLineReader::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool ChunkedLineReader::Next(std::string& piece, std::size_t maxChars) {
    piece.clear();
    if (!file_) return false;
    // A limit of 0 would return an empty piece, which reads as end of file, so it is raised to 1.
    if (maxChars == 0) maxChars = 1;
    while (piece.size() < maxChars) {
        const int c = std::fgetc(file_);
        if (c == EOF) break;
        // A CR eats a following LF; any other character is pushed back for the next piece.
        if (c == '\r') {
            const int next = std::fgetc(file_);
            if (next != '\n' && next != EOF) std::ungetc(next, file_);
            piece.push_back('\n');
            break;
        }
        piece.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    if (piece.empty()) return false;
    // Example: a 300-character line read with maxChars 255 gives 255 characters, then 45 and '\n',
    // both as the same line.
    if (lineEnded_) ++line_;
    lineEnded_ = piece.back() == '\n';
    return true;
}

int ChunkedLineReader::CountRemainingLines() {
    int lines = 0;
    int counted = line_;  // a line that has been counted, or begun by the reader
    std::string piece;
    while (Next(piece, 4096)) {
        // Pieces of an already counted line are skipped; a line counts once, at its first piece
        // with more than blanks and its end.
        if (line_ == counted) continue;
        if (piece.find_first_not_of(" \t\n") != std::string::npos) {
            ++lines;
            counted = line_;
        }
    }
    return lines;
}
