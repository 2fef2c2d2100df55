#pragma once
// A whole text file held in memory as lines divided into numbered sections by header lines
// "[ ==== n ==== ]". Lines of a section are addressed 1-based after its header (line 0 is the
// header); section 0 or below addresses absolute 1-based lines of the file. Where a section number
// repeats, the last header counts. A file may be stored scrambled (ZELkryptaus): it is unscrambled
// on loading and, where the program writes that form, scrambled again on saving.
// Behaviour per program (comment rule, sorted AddSection, scrambled form) comes from the running
// program's profile (ProgramProfile.h) when the object is made.
//
// Usage:
//   CSVTiedosto f;
//   if (f.Load("C:\\x\\project.ene") != 0) { /* cannot be read */ }
//   int n = f.LineCount(101);
//   for (int i = 1; i <= n; ++i) { std::string s = f.Line(101, i); ... }
//   f.AppendLine(5, "x"); f.ReplaceLine(101, 1, "y"); f.DeleteSection(7, 1);
//   f.Save(nullptr);   // to the name it was loaded from
//
// Texts are Windows-1252. Paths may use '\' or '/'.

#include "common/ProgramProfile.h"
#include "platform/core/StringList.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CSVTiedosto {
  public:
    static constexpr std::string_view kHeaderPrefix = "[ ==== ";
    static constexpr std::string_view kHeaderSuffix = " ==== ]";
    static constexpr const char* kNoText = "NO TEXT";

    // Takes comment stripping, comment rule, scrambled form and section order from the current
    // program profile.
    CSVTiedosto();
    ~CSVTiedosto();

    // Load and LoadText refuse a file with a NUL byte in a line (no text file: the line would end
    // there without a word); `refused` then says where.
    static constexpr int kNulLine = -2;

    // Reads the whole file into the lines; the file name becomes the path. A scrambled file is
    // unscrambled and marked scrambled (in a program with a scrambled form); then comments are
    // stripped when stripComments is on; then the sections are indexed. Returns 0, -1 when the
    // file cannot be read, or kNulLine (the object is then left as it was but for `refused`). [file]
    int Load(const char* path);
    // Writes the lines to the path (which becomes the file name) or to the file name when path is
    // null; nothing is written when the name has at most one character (result 0). Scrambled when
    // the object loaded a scrambled file and the program writes that form. Returns 0, or -1 when the
    // file cannot be written. [file]
    int Save(const char* path);
    int Load(const std::string& path) { return Load(path.c_str()); }
    int Save(const std::string& path) { return Save(path.c_str()); }
    // As Load, from the text of the file `path` already read whole (DataFile.h), so that the file
    // checked whole is the file taken. Returns 0 or kNulLine.
    int LoadText(std::string_view text, const std::string& path);
    // Where a text holds a NUL byte, in the words every reader of text files uses: "rivillä <line>
    // on NUL-merkki (merkki <at + 1>)", the line 1-based and `at` the byte's 0-based place in it.
    static std::string NulLineText(int line, std::size_t at);
    // The reason given for a file that is no text: "Tiedosto ei ole tekstitiedosto: <where>."
    static std::string NotTextReason(const std::string& where);
    void StripComments();
    int IndexSections();  // 0

    // The line at (section, line), copied into *out when given; "NO TEXT" (out untouched) when
    // there is no such line. Not bounded by the section's line count: line 0 is the header, and a
    // number past the section reaches the lines after it. The pointer is valid until lines change.
    const char* Line(int section, int line, std::string* out = nullptr) const;
    // Inserts text as the last line of the section, making the section first when it is missing.
    // Costs the lines after the section, not the whole file: a file is built line by line in
    // linear time.
    int AppendLine(int section, const char* text);  // 0
    int AppendLine(int section, const std::string& text) { return AppendLine(section, text.c_str()); }
    int HasSection(int section) const;  // 1 or 0
    int LineCount(int section) const;   // content lines of the last such header; 0
    int Clear();                        // empties lines and index; 0
    // Adds the header line (at the end, or in Vaskila before the first greater section): 0, or -1
    // when the section exists.
    int AddSection(int number);
    // Index of the line after the section's last content line; -1 when the section is missing.
    int SectionEnd(int section) const;
    // Replaces the line at (section, line) (position as in Line): its index, or -1. The index is
    // not rebuilt.
    int ReplaceLine(int section, int line, const char* text);
    int ReplaceLine(int section, int line, const std::string& text) {
        return ReplaceLine(section, line, text.c_str());
    }
    // Deletes the section's content lines, and its header when withHeader is 1.
    void DeleteSection(int section, int withHeader);

    // Replaces all lines by a copy of the list; file name empty; index rebuilt.
    void SetLines(const platform::StringList& list);
    // Replaces the list's content by a copy of all lines. Returns 0.
    int GetLines(platform::StringList& list) const;

    // The header line of a section number: "[ ==== n ==== ]".
    static std::string HeaderLine(int number);
    // True when the line begins with kHeaderPrefix.
    static bool IsHeader(std::string_view line);

    platform::StringList lines;
    std::string fileName;
    int stripComments = 0;  // set before Load
    int scrambled = 0;      // set by Load of a scrambled file; never reset
    // Why the last Load or LoadText took nothing of a file that it read (NulLineText); "" else.
    std::string refused;

    // Behaviour of the running program, taken at construction (tests may change them).
    CommentRule commentRule = CommentRule::FirstSlashes;
    bool sortedSections = false;
    ScrambleForm scrambleForm = ScrambleForm::Keyed;
    bool writesScrambled = true;

  private:
    // Takes the lines of a file read (Load, LoadText), `path` as its name: unscrambled, comments
    // stripped, sections indexed. 0, or kNulLine with nothing taken.
    int Take(platform::StringList loaded, const std::string& path);
    struct Header {
        int lineIndex;
        int number;
        int lineCount;
    };
    // Index of the last header with the number, or -1.
    int FindHeader(int section) const;
    int PositionOf(int section, int line) const;
    // Whether the entry still names the header line at its place (the lines are public).
    bool HeaderHolds(std::size_t h) const;
    // Whether the entry after h, when there is one, holds.
    bool NextHeaderHolds(int h) const;
    // Rebuilds the index when the lines changed behind it.
    void KeepIndexCurrent();

    std::vector<Header> headers_;
    int indexedCount_ = 0;  // the line count the index was kept for
    bool stale_ = false;    // a header line was replaced or made by ReplaceLine
};
