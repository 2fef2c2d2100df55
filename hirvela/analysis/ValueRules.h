#pragma once
// The range and rule of every single value that the timber program's dialogs edit and its project
// file stores, in one place: a dialog reads its field with the value's rule, the project writer
// writes the value with the rule's decimals, and the project reader checks the file's value with
// the same rule, so a file cannot bring in what the user could not enter, and what the program
// holds it can save and open again.
//
// Usage:
//   if (!valuerule::kBucklingFactor.Accepts(v)) refuse();
//   "sen pitää olla " + valuerule::kBucklingFactor.Allowed()      // "0.01...10000"
//   for (const ProjectValue& p : ProjectValues()) ...            // every value line of a project

#include <span>
#include <string>

class HIRVELA_data;
class MateriaaliTiedot;

struct ValueRule {
    double minimum = 0.0;
    double maximum = 0.0;
    int decimals = 2;          // as the project file writes the value; whole values are written as integers
    bool whole = false;        // a switch, a mode, a code or a choice: an integer
    double step = 0.0;         // > 0: a choice of a list, a multiple of the step
    bool zeroAllowed = false;  // 0 is taken as well: not checked, the spans used, not given

    // Whether the value may be stored: within the range as the file keeps it (rounded to its
    // decimals, so that a value that would be written as 0.00 is not taken), whole or on the step.
    bool Accepts(double value) const;
    // The value as the project file keeps it.
    double Rounded(double value) const;
    // The value as the project file writes it ("%.2f", "%d", ...).
    std::string Written(double value) const;
    // What is allowed, for a message: "0.01...10000", "kokonaisluku 1...3",
    // "0 tai 50...500 50:n välein".
    std::string Allowed() const;
};

namespace valuerule {
// The calculation: design code, the points of a result curve, the switches of the design page.
inline constexpr ValueRule kDesignCode{1, 3, 0, true};
inline constexpr ValueRule kCurvePoints{10, 200, 0, true};
inline constexpr ValueRule kSwitch{0, 1, 0, true};
// The member (structure dialog).
inline constexpr ValueRule kLoadWidth{10, 10000, 2};
inline constexpr ValueRule kAngle{0, 90, 2};
inline constexpr ValueRule kLength{100, 100000, 3};
// The design settings dialog. The relative displacement limits and the eccentricities are chosen
// from lists of L/50, L/100, ...; the absolute limits, the fixed buckling lengths and Lk may be
// left unset (0).
// A factor or a limit is kept with two decimals, so the smallest one the file keeps is 0.01: a
// smaller one would be written as 0.00 and switch its check off.
inline constexpr ValueRule kCantileverFactor{0.01, 10000, 2};
inline constexpr ValueRule kRelativeLimit{50, 500, 2, false, 50, true};
inline constexpr ValueRule kAbsoluteLimit{0.01, 10000, 2, false, 0, true};
inline constexpr ValueRule kLengthMode{1, 2, 0, true};
inline constexpr ValueRule kBucklingFactor{0.01, 10000, 2};
inline constexpr ValueRule kFixedLength{100, 100000, 2, false, 0, true};
inline constexpr ValueRule kEccentricity{50, 400, 2, false, 50};
inline constexpr ValueRule kLateralLength{1, 100000, 2, false, 0, true};
inline constexpr ValueRule kKk1{0.01, 1.0, 3};
inline constexpr ValueRule kMRel{0.1, 10, 3};
inline constexpr ValueRule kStressFactor{0.1, 10, 3};
// Rows of the project: a load's value in the units the load dialog shows (kN, kN/m, kN/m2 ...;
// KuormaVektori::InputFactor), a case's factor in a combination, and a combination's own allowed
// displacement (mm, 0 none).
inline constexpr ValueRule kLoadValue{-1000000, 1000000, 6};
inline constexpr ValueRule kCombinationFactor{-1000, 1000, 3};
inline constexpr ValueRule kOwnLimit{0.001, 1000, 3, false, 0, true};
}  // namespace valuerule

// One value line of a project file: its section and line there, its rule, its name in messages,
// and where it lives in the document. The material and service-class choices (section 701) take
// their range from the material table of their design code: `choiceSection` is the table's section
// that lists them (11 service classes, 21 materials), `rule` is then null.
struct ProjectValue {
    int section;
    int line;
    const ValueRule* rule;
    const char* what;
    const char* unit;
    int choiceSection;
    int code;
    double (*get)(const HIRVELA_data&);
    void (*set)(HIRVELA_data&, double);
};

// Every value line of the sections 101, 201 (its numbers), 601 to 609 and 701, in file order.
std::span<const ProjectValue> ProjectValues();
// The rule of a value line with the material tables in use (the choices of section 701).
ValueRule RuleOf(const ProjectValue& value, const MateriaaliTiedot& materials);
