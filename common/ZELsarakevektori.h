#pragma once
// The column-described record table of Vaskila, Hirvela and Sivuri: the same rows and row
// operations as ZELvektori (RecordTable.h), but every column carries a description (limits, a
// label, decimals), and its row line puts the integers before the doubles: texts, integers,
// doubles. Also typed getters, row files (read and write), row formatting and parsing.
//
// Usage:
//   class TKerrosVektori : public ZELsarakevektori {
//    public:
//     TKerrosVektori() : ZELsarakevektori(20, 20) { SetLayout(3, 3, 5); }  // texts, ints, doubles
//   };
//   table.doubleColumns[0].decimals = 5;          // after SetLayout (SetLayout resets them)
//   table.ReadFile("rows.dat", 1);                // 1 empties first; 0, -1 or splitter's code
//   table.WriteFile("rows.dat");                  // 0 or -1
//   std::string line; table.FormatRow(0, &line); // "name;3;1.500"
//   table.AddFromLine("name;3;1.5");              // 1 or splitter's code
//   table.GetText(0, 0); table.GetInt(0, 0); table.GetDouble(0, 0);

#include "common/RecordTable.h"

#include <string>
#include <vector>

class ZELsarakevektori : public RecordTable {
  public:
    struct TextColumn {
        int maxLength = 256;
        std::string label = "?";
    };
    struct IntColumn {
        int minimum = -32000;
        int maximum = 32000;
        std::string label = "?";
    };
    struct DoubleColumn {
        double minimum = -1e6;
        double maximum = 1e6;
        std::string label = "?";
        int decimals = 3;  // below 0: written as "%E"
    };

    ZELsarakevektori(int capacity, int growth);
    ~ZELsarakevektori() override;

    // Column counts in the order texts, integers, doubles; then DescribeColumns and the default
    // line types. Returns 0.
    int SetLayout(int texts, int integers, int doubles);
    // New default descriptions for the current counts (drops the old ones). Returns 0.
    int DescribeColumns();
    // nullptr builds the default list [texts + integers + doubles, 1..., 3..., 2..., 0]; a given
    // list [n, t1 ... tn] is copied; n of 0 or less leaves no list.
    void SetLineTypes(const int* list);
    void SetLineTypes(const std::vector<int>& list);

    // Reads row lines from a file; mode 1 empties the table first. Lines beginning with "//" are
    // skipped; every line read counts toward maxLines. Stores the file name and its date
    // ("d.m.yyyy"). Returns 0, -1 (cannot open) or the splitter's code of the first bad line (the
    // rows before it stay). [file]
    int ReadFile(const char* path, int mode);
    // Writes every row as one line (a given name becomes the file name first). 0, or -1. [file]
    int WriteFile(const char* path = nullptr);
    // Writes the row line into *line (when given); returns the length it needs (each field's
    // length plus 2), 0 for a row that does not exist or when there are no line types.
    int FormatRow(int row, std::string* line) const;
    // Parses one row line (always at ';') and adds it: 1, or the splitter's code.
    int AddFromLine(const char* line);
    int ReadFile(const std::string& path, int mode) { return ReadFile(path.c_str(), mode); }
    int WriteFile(const std::string& path) { return WriteFile(path.c_str()); }
    int AddFromLine(const std::string& line) { return AddFromLine(line.c_str()); }

    std::vector<TextColumn> textColumns;
    std::vector<IntColumn> intColumns;
    std::vector<DoubleColumn> doubleColumns;
    int maxLines = 1000;
    char separator = ';';
    std::string fileName = "?";
    std::string fileDate = "?";  // date of the file last read, "d.m.yyyy"
    int flag = 1;
};
