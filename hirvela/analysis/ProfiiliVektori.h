#pragma once
// The cross-section library: named rectangular and circular sections, one of them active (the
// one the design uses). Row: name ("50*100"); shape (1 rectangle, 2 circle); width b or diameter
// D, mm; height h (depth in the member's plane), mm (circle 0); eight reserved values. Rows by
// shape, rectangles by width then height, circles by diameter. Library files "*.pl1" are row
// lines read and written with ReadFile and WriteFile.

#include "common/ZELsarakevektori.h"

#include <optional>
#include <string>
#include <vector>

class ProfiiliVektori : public ZELsarakevektori {
public:
    enum { kRectangle = 1, kCircle = 2 };
    static constexpr const char* kFallbackRow = "50*100;1;50;100;0;0;0;0;0;0;0;0";

    ProfiiliVektori(int capacity, int growth);
    int InsertPosition(const ZELalkio& row) override;

    bool HasActiveRow() const { return activeRow >= 0 && activeRow < count; }

    // What is wrong with a row line of a library, in words, by the library's file rules (a name that
    // reads back, a known shape, dimensions above 0 as a row's number carries them, twelve fields);
    // "" when it is a row.
    static std::string CheckRowLine(const std::string& line);
    // True for a line of a library file that holds no row: a "//" comment or a blank line.
    static bool IsNoteLine(const std::string& line);
    // Reads a library file's lines (line ends removed), each row line checked. "" when read;
    // otherwise the whole message for the user (the file, and what is wrong: missing, empty, too
    // large, the line that is no row) and `lines` is as it was. A file without rows is refused
    // unless allowEmpty.
    static std::string ReadLibraryLines(const std::string& path, std::vector<std::string>& lines, bool allowEmpty);
    // Reads a library file into the table (emptied first), its name and date kept: "" or the
    // message, with the table then as it was. A library read also gives its open notice
    // (OpenNotice) in `notice` when one is asked for.
    static std::string ReadLibraryFile(const std::string& path, ProfiiliVektori& table, std::string* notice = nullptr);

    // The one notice for the library file `path` of the lines `lines` whose rows hold values the
    // library editor would not take from the keyboard (a longer name, a larger width), each named
    // by its line in the file: "" when none.
    static std::string OpenNotice(const std::string& path, const std::vector<std::string>& lines);

    // Where a project finds its section in its library, as the project file keeps it: the library,
    // the row and the section's name. While the section could not be taken from the library (the
    // library missing, or edited since), the project's own copy of the section stands in (library
    // "?") and the project's stored place is kept, so that a later save still names it and the
    // section is found there again once the library holds it.
    struct Link {
        std::string path;
        std::string row;
        std::string name;
    };
    std::optional<Link> unreadLink;
    Link StoredLink() const;

    // The row that holds the section `name`, a section's row being found by its name. `same` is
    // the section's row as last known (null when not known), `hint` the row where it was (-1 when
    // none). The only row of the name is the section, whatever its sizes; among several rows of the
    // name, `hint` when it holds `same` exactly, else the first row that does, else `hint` when it
    // has the name. -1 when no row has the name or the rows of the name leave the choice open.
    int RowOfSection(const std::string& name, const ZELalkio* same, int hint) const;
    // True when two rows hold the same section: shape, dimensions and the reserved values.
    static bool SameSection(const ZELalkio& a, const ZELalkio& b);
    // A row's section in words for a message: "48 x 223 mm", "D 120 mm", with its reserved values
    // when any is not 0.
    static std::string SectionInWords(const ZELalkio& row);

    int activeRow = -1;
};
