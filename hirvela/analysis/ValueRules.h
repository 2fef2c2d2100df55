#pragma once
// The range and rule of every single value that the timber program's dialogs edit and its project
// file stores, in one place: a dialog reads its field with the value's rule, the project writer
// writes the value with the rule's decimals, and the project reader checks the file's value with
// the same rule, so a file cannot bring in what the user could not enter, and what the program
// holds it can save and open again.
//
// Usage:
//   if (!valuerule::kBucklingFactor.Accepts(v)) refuse();
//   "sallittu on " + valuerule::kBucklingFactor.Allowed()        // "0.01 ... 10000, enintään 2 desimaalia"
//   for (const ProjectValue& p : ProjectValues()) ...            // every value line of a project

#include "common/FieldRule.h"
#include "common/TextRoutines.h"
#include "common/ValueRule.h"

#include <span>
#include <string>

class HIRVELA_data;
class MateriaaliTiedot;

namespace valuerule {
// The calculation: design code, the points of a result curve, the switches of the design page.
inline constexpr ValueRule kDesignCode{.minimum = 1, .maximum = 3, .decimals = 0, .whole = true};
inline constexpr ValueRule kCurvePoints{.minimum = 10, .maximum = 200, .decimals = 0, .whole = true};
inline constexpr ValueRule kSwitch{.minimum = 0, .maximum = 1, .decimals = 0, .whole = true};
// The member as the structure dialog takes it.
inline constexpr ValueRule kLoadWidth{.minimum = 10, .maximum = 10000, .decimals = 2, .unit = "mm"};
inline constexpr ValueRule kAngle{.minimum = 0, .maximum = 90, .decimals = 2, .unit = "astetta"};
inline constexpr ValueRule kLength{.minimum = 100, .maximum = 100000, .decimals = 3, .unit = "mm"};
// The member as a project file may hold it, wider than the dialog: a load width of 0 hides the
// dialog's field and counts a surface load as 1000 mm wide, and a member may be shorter than the
// shortest one the dialog takes.
inline constexpr ValueRule kFileLoadWidth{.minimum = 0, .maximum = 100000, .decimals = 2, .unit = "mm"};
inline constexpr ValueRule kFileLength{.minimum = 1, .maximum = 100000, .decimals = 3, .unit = "mm"};
// The design settings dialog. The relative displacement limits and the eccentricities are chosen
// from lists of L/50, L/100, ...; the absolute limits, the fixed buckling lengths and Lk may be
// left unset (0).
// A factor or a limit is kept with two decimals, so the smallest one the file keeps is 0.01: a
// smaller one would be written as 0.00 and switch its check off.
inline constexpr ValueRule kCantileverFactor{.minimum = 0.01, .maximum = 10000, .decimals = 2};
inline constexpr ValueRule kRelativeLimit{.minimum = 50, .maximum = 500, .decimals = 2, .step = 50, .zeroNotGiven = true};
inline constexpr ValueRule kAbsoluteLimit{.minimum = 0.01, .maximum = 10000, .decimals = 2, .zeroNotGiven = true, .unit = "mm"};
inline constexpr ValueRule kLengthMode{.minimum = 1, .maximum = 2, .decimals = 0, .whole = true};
inline constexpr ValueRule kBucklingFactor{.minimum = 0.01, .maximum = 10000, .decimals = 2};
inline constexpr ValueRule kFixedLength{.minimum = 100, .maximum = 100000, .decimals = 2, .zeroNotGiven = true, .unit = "mm"};
inline constexpr ValueRule kEccentricity{.minimum = 50, .maximum = 400, .decimals = 2, .step = 50};
inline constexpr ValueRule kLateralLength{.minimum = 1, .maximum = 100000, .decimals = 2, .zeroNotGiven = true, .unit = "mm"};
inline constexpr ValueRule kKk1{.minimum = 0.01, .maximum = 1.0, .decimals = 3};
inline constexpr ValueRule kMRel{.minimum = 0.1, .maximum = 10, .decimals = 3};
inline constexpr ValueRule kStressFactor{.minimum = 0.1, .maximum = 10, .decimals = 3};
// Rows of the project: a case's factor in a combination, and a combination's own allowed
// displacement (mm, 0 none; the file keeps it negated, and the model holds the file's number).
inline constexpr ValueRule kCombinationFactor{.minimum = -1000, .maximum = 1000, .decimals = 3,
                                              .what = "yhdistelmän kerroin"};
inline constexpr ValueRule kOwnLimit{.minimum = 0.001, .maximum = 1000, .decimals = 3, .fileFactor = -1, .zeroNotGiven = true,
                                     .what = "yhdistelmän oma sallittu siirtymä", .unit = "mm"};
// What a row's "%.3f" number keeps as the very number read (FixedTextMaximum): the file rules of
// the row numbers below end there, though the row reader takes up to kFieldDoubleLimit.
inline constexpr double kRowNumberKept = FixedTextMaximum(3);
// The same as a project file may hold them: any factor or limit a row's number keeps (the engine
// combines and divides them in doubles, whose range is far wider).
inline constexpr ValueRule kFileCombinationFactor{.minimum = -kRowNumberKept, .maximum = kRowNumberKept, .decimals = 3,
                                                  .what = "yhdistelmän kerroin"};
inline constexpr ValueRule kFileOwnLimit{.minimum = 0.001, .maximum = kRowNumberKept, .decimals = 3, .fileFactor = -1,
                                         .zeroNotGiven = true, .what = "yhdistelmän oma sallittu siirtymä", .unit = "mm"};
// A position of a support, a hinge or a load along the member, mm; the member's length bounds it.
inline constexpr ValueRule kPosition{.minimum = 0, .maximum = 100000, .decimals = 3, .what = "paikka", .unit = "mm"};
// A section as the library editor takes it (the library file keeps 3 decimals), mm.
inline constexpr ValueRule kSectionWidth{.minimum = 1, .maximum = 10000, .decimals = 3, .what = "leveys B", .unit = "mm"};
inline constexpr ValueRule kSectionHeight{.minimum = 1, .maximum = 10000, .decimals = 3, .what = "korkeus H", .unit = "mm"};
inline constexpr ValueRule kSectionDiameter{.minimum = 1, .maximum = 10000, .decimals = 3, .what = "halkaisija D", .unit = "mm"};
// The same as a library file or a project's copy of its section may hold them: any size above 0
// that a row's number keeps.
inline constexpr ValueRule kFileSectionWidth{.minimum = 0.001, .maximum = kRowNumberKept, .decimals = 3, .what = "leveys B",
                                             .unit = "mm"};
inline constexpr ValueRule kFileSectionHeight{.minimum = 0.001, .maximum = kRowNumberKept, .decimals = 3, .what = "korkeus H",
                                              .unit = "mm"};
inline constexpr ValueRule kFileSectionDiameter{.minimum = 0.001, .maximum = kRowNumberKept, .decimals = 3,
                                                .what = "halkaisija D", .unit = "mm"};
}  // namespace valuerule

// The rule of a load's value in the unit the load dialog shows it (kN, kNm, kN/m, kNm/m, kN/m2 or
// kNm/m2): the file keeps the value in N and mm with 5 decimals, so a surface load takes 2 decimals
// in kN/m2 and a point load 8 in kN.
const ValueRule& LoadValueRule(int type, bool moment);
// The same as a project file may hold it: any value a row's number carries.
const ValueRule& FileLoadValueRule(int type, bool moment);
// The same position rule bounded by the member's length.
ValueRule PositionRule(double length);

// One value line of a project file: its section and line there, its rule (which holds its name and
// unit for messages), and where it lives in the document. The material and service-class choices
// (section 701) refer to a line of the material table of their design code: `choice` names them,
// `choiceSection` is the table's section that lists them (11 service classes, 21 materials).
struct ProjectValue {
    int section;
    int line;
    ValueRule rule;
    const ReferenceRule* choice;
    int choiceSection;
    int code;
    double (*get)(const HIRVELA_data&);
    void (*set)(HIRVELA_data&, double);
    // The dialog's rule where it takes less than the file (`rule`); null: the same.
    const ValueRule* typed = nullptr;
};

// The value's name in messages.
inline const char* NameOf(const ProjectValue& value) { return value.choice != nullptr ? value.choice->what : value.rule.what; }

// Every value line of the sections 101, 201 (its numbers), 601 to 609 and 701, in file order.
std::span<const ProjectValue> ProjectValues();
// The rule of a value line with the material tables in use (the choices of section 701).
ValueRule RuleOf(const ProjectValue& value, const MateriaaliTiedot& materials);
