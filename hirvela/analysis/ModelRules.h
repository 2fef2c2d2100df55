#pragma once
// The rules the timber program's dialogs keep about the model as a whole, in one place: the
// structure, load, load-case and combination dialogs check what the user enters with them, and
// the project reader and the load-case files beside the program check what a file brings with the
// same functions, so a file cannot bring in a model the dialogs would not let the user make.
//
// Each check walks a table in its stored order (a reader passes the file's rows in file order) and
// answers the first row that breaks a rule, in words.
//
// Usage:
//   if (RuleBreak b = CombinationSetProblem(loads.combinations, loads.cases.count)) show(b.text);
//   switch (PlaceConflict(member, RakenneVektori::kSupport, x, -1)) { ... }

#include "common/ZELsarakevektori.h"

#include <cstddef>
#include <string>
#include <vector>

namespace namerule {
// The longest name of a member, support, hinge or load that the windows take.
inline constexpr std::size_t kName = 59;
// The longest load-case name.
inline constexpr std::size_t kCaseName = 80;
// The longest text a row line's text column carries (a file may hold longer names than the windows give).
inline constexpr std::size_t kRowText = 256;
}  // namespace namerule

// What a name or text is told when it holds a letter the file's code page does not have (the
// platform turns such a typed letter into a byte no character of Windows-1252 is).
inline constexpr const char* kNotInCodePageWords =
    "tekstissä on merkki, jota tiedoston merkistö (Windows-1252) ei sisällä; kirjoita se toisin.";

// Why a name cannot be stored, in words ("nimi on liian pitkä (81 merkkiä); enintään 80 merkkiä."),
// or "" when it can: the project file splits rows at ';' and lines at line breaks, and a line
// "[ ==== " starts a section there. maxLength 0: no limit.
std::string NameProblem(const std::string& name, std::size_t maxLength);

// The support codes the structure dialog offers, in its list's order (pinned, sliding in X, sliding
// in Y, rigid), and the code of a hinge.
inline constexpr int kSupportCodes[4] = {6111000, 6011000, 6101000, 6111111};
inline constexpr int kRigidSupportCode = 6111111;
inline constexpr int kHingeRowCode = 6111110;

// Two supports or two hinges closer than this are one place, and a support and a hinge this close
// but not at one point are too close to each other (mm).
inline constexpr double kNearRows = 10.0;

// How a support or hinge of `kind` at x (mm) stands to the member's other rows (row `except`
// left out; only the first `rows` rows when rows >= 0, as a reader checks each row against those
// before it): positions are compared as the project file keeps them.
enum class Place { Free, Taken, TooClose };
Place PlaceConflict(const ZELsarakevektori& structure, int kind, double x, int except, int rows = -1);
// The row of `kind` within 10 mm of x, other than `except`; -1 when none.
int RowNear(const ZELsarakevektori& structure, int kind, double x, int except);

// The shortest line or surface load, mm: the load dialog and every reader refuse a shorter one.
inline constexpr double kMinLoadLength = 1.0;

// Reads one row line of a table of section `section` of a project or a load-case file (0: a
// library row) into `table`, each value as the line gives it: "" when read, else what is wrong in
// words, led by `what` and naming the field ("kuorman rivi \"a;0;1;x\": kuorman suunta \"x\" ei ole
// luku", "...: aikaluokka on 0.5; siinä pitää olla kokonaisluku"). The rest of each field's rule
// is the table's check: a value with more decimals than a save writes is refused there, by name.
std::string ReadRowLine(ZELsarakevektori& table, const std::string& line, const char* what, int section);
// The rows of `from` into `to` (emptied first), each as a save writes it and a read gives it back:
// once the rules have taken a table, what the program holds is what its save will hold.
void CopyRowsAsSaved(const ZELsarakevektori& from, ZELsarakevektori& to);

// The first rule a table breaks: its row (0-based; -1 the table as a whole) and what, in words.
struct RuleBreak {
    int row = -1;
    std::string text;
    explicit operator bool() const { return !text.empty(); }
};

// A fixed buckling length in use (length mode 2) is one the settings dialog takes, never the unset
// 0: "" when it is, else what is wrong. axis 0 y, 1 z.
std::string FixedLengthProblem(int axis, int lengthMode, double fixedLength);

// The member's name as a project file may hold it (one line of any text).
RuleBreak MemberNameProblem(const std::string& name);
// The checks below are what the engines need, and every reader and every save applies them; the
// rules the dialogs keep besides (DialogRuleBreaks) are checked on the edits that touch them.
// Supports and hinges: a known kind and code, a name, every position on the member.
RuleBreak StructureProblem(const ZELsarakevektori& structure, double length);
// Load cases: at least one, each named (at most 80 characters) with a known duration class
// (0-based; durationClasses <= 0: the material table is missing and any class is kept).
RuleBreak CaseTableProblem(const ZELsarakevektori& cases, int durationClasses);
// The combination set: headers numbered 0, 1, ... with a known kind, every factor row after its own
// header naming a case that exists (once), factors and own limits by their rules, an own
// displacement limit only on a displacement combination.
RuleBreak CombinationSetProblem(const ZELsarakevektori& combinations, int caseCount);
// A load: a case that exists, a known type, direction and placement, a value the file keeps, every
// position on the member, a line or surface load at least 1 mm long.
RuleBreak LoadProblem(const ZELsarakevektori& loads, int row, double length, int caseCount);

// The rules the dialogs keep about the model as a whole that the engines do not need. A stored
// project may break them (written by hand or by another program): it opens, computes what it can,
// and is told what the dialogs would not have allowed and what is therefore not checked; an edit
// may not add a break of its own.
enum class DialogRule {
    RowsTooClose,              // two supports, two hinges, or a support and a hinge under 10 mm apart
    RigidInside,               // a rigid support inside the member
    PointPlacement,            // a point load placed per a projection
    CaseNameTwice,             // two load cases of one name
    NoStressCombination,
    NoDisplacementCombination,
};
struct DialogBreak {
    DialogRule rule;
    int section;               // the project file's section that holds it
    int row;                   // its row there (0-based; -1 the section as a whole)
    std::string text;          // what it is, in words
    std::string means;         // what it means for the design
};
// Every break of the dialogs' rules in the tables, in file order of sections.
std::vector<DialogBreak> DialogRuleBreaks(const ZELsarakevektori& structure, double length, const ZELsarakevektori& cases,
                                          const ZELsarakevektori& combinations, const ZELsarakevektori& loads);
// The words of the notice that tells them ("" when there are none).
std::string DialogBreaksNotice(const std::vector<DialogBreak>& breaks);
