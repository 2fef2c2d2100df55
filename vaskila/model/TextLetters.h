#pragma once
// The letters of a text file another program wrote for the heat and moisture program's imports
// (climate cases, materials): a file saved as UTF-8, as spreadsheet programs often do, is read as
// the letters it holds, never shown as its bytes ("KesÃ¤kuu"); any other file is Windows-1252 as
// the program's own. Every import decides it here alike.
//
// Usage:
//   Utf8Letters scan;  scan.Add(text);                      // or piece by piece
//   const bool utf8 = scan.Found();
//   std::string line = ProgramLetters(rawLine, utf8);

#include <string>
#include <string_view>

// The byte-order mark that some programs put at the start of a UTF-8 file.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Tells whether a text given in pieces (split anywhere) is well-formed UTF-8 that holds letters
// beyond ASCII: only then is it read as UTF-8. A leading byte-order mark is counted as ASCII.
class Utf8Letters {
  public:
    void Add(std::string_view piece);
    bool Found() const { return valid_ && beyondAscii_ && carry_.empty(); }

  private:
    std::string carry_;  // a sequence that the last piece began and did not end
    bool started_ = false;
    bool valid_ = true;
    bool beyondAscii_ = false;
};

// Whether the file is read as UTF-8 (Utf8Letters over all of it); false when it cannot be read.
bool FileHoldsUtf8Letters(const std::string& path);

// Drops a byte-order mark from the start of the text.
void DropUtf8Mark(std::string_view& text);
void DropUtf8Mark(std::string& text);

// A line of an imported file in the program's Windows-1252 letters. A letter the code page lacks
// becomes the byte that the text rules refuse, so the import names the line and its field.
std::string ProgramLetters(std::string_view line, bool utf8);
