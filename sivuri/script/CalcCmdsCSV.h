#pragma once
// One command file of a report script: a sectioned text ("groups") loaded with "//" comments
// stripped and the scrambled form read, with the parameters of its group 1 and its place in the
// interpreter's file table.
//
// Group roles: 1 parameters ("name;value"), 100 includes ("path;include name"; parameter "308"
// moves them), 101 declarations ("int n = 1", "double x = 2.5", "string s = \"a\""; parameter
// "305" moves them), 201 the entry group of the main file, any other group code or data.
//
// Usage:
//   CalcCmdsCSV f;
//   f.Load("/x/printout.dat", "MAIN");
//   int includes = f.GetParamInt(308);   // 100 unless group 1 says otherwise

#include "common/CSVTiedosto.h"
#include "sivuri/script/MuuttujaVektori.h"

#include <string>
#include <vector>

class CalcCmdsCSV : public CSVTiedosto {
public:
    // The longest include name kept.
    static constexpr std::size_t kMaxIncludeName = 99;
    enum { kIncludeParameter = 308, kDeclarationParameter = 305 };

    CalcCmdsCSV();

    // Loads the file, rebuilds the parameters and keeps the include name. The result of the load:
    // 0, or -1 when the file cannot be read.
    int Load(const char* path, const char* includeName);
    // The parameter named by the number's decimal text, rounded down; 0 when there is none.
    int GetParamInt(int number) const;

    // Lines of a UTF-8 file with characters that Windows-1252 lacks (Greek letters,
    // comparison signs, the middle dot): they read as '?', and the interpreter names each line so that the printout is not taken as it was written.
    struct LostLine {
        int group;
        int row;
        std::string line;  // as loaded, with '?' in place of each such character
    };
    std::vector<LostLine> lostCharacters;
    // The file held NUL bytes: it is no text (a picture or a program under a script's name).
    bool binary = false;

    MuuttujaVektori parameters{20, 20};
    int parentIndex = -1;
    int ownIndex = -1;
    std::string includeName = "?";
};
