#pragma once
// The record table of Kalvoneri's model tables and result stores: an owning, growable list of
// ZELalkio rows of one layout, a sort hook for subclasses, and a one-line text form of a row
// (the row line): all texts, then all doubles, then all integers, separated by ';'.
//
// Usage:
//   class TilaVektori : public ZELvektori {
//    public:
//     TilaVektori() : ZELvektori(20, 20) { SetLayout(2, 3, 4); }   // texts, integers, doubles
//     int InsertPosition(const ZELalkio& row) override;            // optional ordering
//   };
//   int r = table.ReadFile("C:\\x\\rows.dat", 1);   // 0, -1 no file, or SplitTypedFields' code
//   int idx = table.AddFromLine("name;1.5;7");
//   std::string line; table.FormatRow(idx, &line, 3);   // "name;1.500;7"
//   (row operations: see RecordTable.h)
//
// A text holding ';' is written unchanged and reads back as two fields (the format escapes
// nothing).

#include "common/RecordTable.h"

#include <string>
#include <string_view>

class ZELvektori : public RecordTable {
  public:
    // The most lines ReadFile takes from one file.
    static constexpr int kMaxFileLines = 1000;

    ZELvektori(int capacity, int growth);
    ~ZELvektori() override;

    // Column counts in the order texts, integers, doubles (rows keep texts, doubles, integers).
    // Also rebuilds the default line types. Returns 0.
    int SetLayout(int texts, int integers, int doubles);
    // nullptr rebuilds the default list [texts + doubles + integers, 1..., 2..., 3..., 0]; a given
    // list [n, t1 ... tn] is copied (n + 1 entries); n of 0 or less leaves no list.
    void SetLineTypes(const int* list);
    void SetLineTypes(const std::vector<int>& list);

    // Reads row lines from a file (at most kMaxFileLines; a line beginning with '[' is replaced by
    // the next one, once). With clearFirst non-zero the table is emptied first, also when the file
    // then fails to open. Returns 0, -1 (cannot open) or the SplitTypedFields code of the first
    // line that does not split (the rows before it stay). [file]
    virtual int ReadFile(const char* path, int clearFirst);
    // The same on a file's text already read (and checked) by the caller; `path` becomes the file
    // name. Not virtual: the tables that read their files in their own way do not read rows so.
    int ReadText(std::string_view text, const std::string& path, int clearFirst);
    // Parses one row line and adds it: its index, -1 as AddRow, or SplitTypedFields' code.
    virtual int AddFromLine(const char* line);
    // Writes the row line into *line (when given) and returns the length it needs (the written
    // fields plus 2 each); 0 when the row does not exist. Doubles: "%.*f" with precision, or "%E"
    // for magnitudes above 1e7 or non-zero below 1e-7.
    virtual int FormatRow(int row, std::string* line, int precision);
    // Conveniences for std::string arguments; they call the members above.
    int ReadFile(const std::string& path, int clearFirst) { return ReadFile(path.c_str(), clearFirst); }
    int AddFromLine(const std::string& line) { return AddFromLine(line.c_str()); }

    std::string fileName = "?";  // set by ReadFile to the path it read
    std::string name = "?";      // free for subclasses and users

  private:
    // Parses one line of a row file and adds its row; 0 or the SplitTypedFields code.
    int AddFileLine(std::string& line);
};
