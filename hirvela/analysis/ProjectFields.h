#pragma once
// The field tables of the timber program's files: every field that the project file "*.puu", a
// section library "*.pl1" and a load-case file "KTjaKY%d.dat" hold, each with its one rule. The
// dialogs read a field with its rule, the readers check it with the same rule (the table-wide
// checks of ModelRules.h take the rule from here), and the writer writes every row through the
// rules, so that a field without a rule cannot be written and what a program holds it saves and
// opens again unchanged.
//
// A field is named by its section ("211", "pl1" for a library row) and its place: the line of a
// value section, the 1-based field of a row line. Where the row decides which rule a column has
// (a combination's header or factor row, a load's type, a section's shape), RowFieldRule answers.
//
// Usage:
//   for (const FieldSpec& f : ProjectFields()) ...                 // every field of a project
//   FieldRuleRef rule = RowFieldRule(501, loads, row, 6);          // the value rule of that load
//   std::string why;  std::string line = WriteRowLine(501, loads, row, counts, why);

#include "common/FieldRule.h"
#include "common/TextRoutines.h"
#include "common/ZELsarakevektori.h"
#include "hirvela/analysis/ModelRules.h"
#include "hirvela/analysis/ValueRules.h"

#include <span>
#include <string>
#include <vector>

namespace fieldrule {
// The project texts (section 102): whole lines, the fourth of several lines.
inline constexpr TextRule kCalculator{.mayBeEmpty = true, .semicolons = true, .what = "laskija"};
inline constexpr TextRule kContact{.mayBeEmpty = true, .semicolons = true, .what = "yhteystiedot"};
inline constexpr TextRule kSite{.mayBeEmpty = true, .semicolons = true, .what = "kohde"};
inline constexpr TextRule kNotes{.mayBeEmpty = true, .multiLine = true, .semicolons = true, .what = "muut tiedot"};
// Names: a blank name (" ") is what the program gives a row the user did not name.
// The member's name is a line of its own: any text of one line; the dialog takes 59 characters.
inline constexpr TextRule kMemberName{.mayBeEmpty = true, .semicolons = true, .what = "sauvan nimi"};
inline constexpr TextRule kTypedMemberName{.maxLength = static_cast<int>(namerule::kName), .mayBeEmpty = true,
                                           .semicolons = true, .what = "sauvan nimi"};
// A row's name as a file holds it: up to the 256 characters of a row's text column; the dialogs
// take the shorter names of their typed rules.
inline constexpr TextRule kRowName{.maxLength = static_cast<int>(namerule::kRowText), .mayBeEmpty = true,
                                   .what = "tuen tai nivelen nimi"};
inline constexpr TextRule kTypedRowName{.maxLength = static_cast<int>(namerule::kName), .mayBeEmpty = true,
                                        .what = "tuen tai nivelen nimi"};
inline constexpr TextRule kCaseName{.maxLength = static_cast<int>(namerule::kRowText), .what = "kuormitustapauksen nimi"};
inline constexpr TextRule kTypedCaseName{.maxLength = static_cast<int>(namerule::kCaseName), .what = "kuormitustapauksen nimi"};
inline constexpr TextRule kCombinationName{.maxLength = static_cast<int>(namerule::kRowText), .what = "yhdistelmän nimi"};
inline constexpr TextRule kLoadName{.maxLength = static_cast<int>(namerule::kRowText), .mayBeEmpty = true,
                                    .what = "kuorman nimi"};
inline constexpr TextRule kTypedLoadName{.maxLength = static_cast<int>(namerule::kName), .mayBeEmpty = true,
                                         .what = "kuorman nimi"};
inline constexpr TextRule kSectionName{.maxLength = static_cast<int>(namerule::kRowText), .what = "poikkileikkauksen nimi"};
inline constexpr TextRule kTypedSectionName{.maxLength = 79, .what = "poikkileikkauksen nimi"};
// Supports and hinges.
inline constexpr ChoiceRule kRowKind{.first = 1, .last = 2, .what = "rivin laji"};
inline constexpr double kRowCodes[] = {kSupportCodes[0], kSupportCodes[1], kSupportCodes[2], kSupportCodes[3], kHingeRowCode};
inline constexpr ValueRule kRowCode{.decimals = 0, .whole = true, .choices = kRowCodes, .what = "tuen tai nivelen koodi"};
// Load cases: the duration class is a line of the material table's list (stored from 0).
inline constexpr ReferenceRule kDurationClass{.first = 0, .what = "aikaluokka", .rows = "aikaluokkia"};
// Combinations: headers numbered 0, 1, ... with their kind, factor rows naming a case.
inline constexpr ValueRule kCombinationNumber{.minimum = 0, .maximum = 2147483647, .decimals = 0, .whole = true,
                                              .what = "yhdistelmän numero"};
inline constexpr ChoiceRule kCombinationKind{.first = 0, .last = 3, .what = "yhdistelmän tarkastelutapa"};
inline constexpr ReferenceRule kCase{.first = 0, .what = "kuormitustapaus", .rows = "kuormitustapauksia"};
// Loads.
inline constexpr ChoiceRule kLoadType{.first = 1, .last = 3, .what = "kuorman tyyppi"};
inline constexpr double kDirections[] = {-6, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5, 6};
inline constexpr ValueRule kLoadDirection{.decimals = 0, .whole = true, .choices = kDirections, .what = "kuorman suunta"};
inline constexpr ChoiceRule kPlacement{.first = 1, .last = 3, .what = "kuorman sijoittelu"};
inline constexpr ValueRule kLoadStart{.minimum = 0, .maximum = 100000, .decimals = 3, .what = "kuorman alkupiste", .unit = "mm"};
inline constexpr ValueRule kLoadEnd{.minimum = 0, .maximum = 100000, .decimals = 3, .what = "kuorman loppupiste", .unit = "mm"};
// The section of a project: which row of the library, found again by its name; a library or row
// that cannot be found is no fault, the project's own copy of the row (line 4) stands in.
inline constexpr TextRule kLibraryPath{.mayBeEmpty = true, .semicolons = true, .what = "poikkileikkauskirjasto"};
inline constexpr TextRule kActiveRow{.mayBeEmpty = true, .semicolons = true, .what = "valitun poikkileikkauksen rivi"};
inline constexpr TextRule kActiveName{.mayBeEmpty = true, .semicolons = true, .what = "valitun poikkileikkauksen nimi"};
// A library row: its shape, then its dimensions and eight values kept for later use.
inline constexpr ChoiceRule kSectionShape{.first = 1, .last = 2, .what = "poikkileikkauksen muoto"};
inline constexpr ValueRule kSectionReserved{.minimum = -valuerule::kRowNumberKept, .maximum = valuerule::kRowNumberKept, .decimals = 3,
                                            .what = "poikkileikkauksen varattu arvo"};
}  // namespace fieldrule

class HIRVELA_data;

// One text line of a project file (the project texts, the member's name, the section in use): its
// place, its rules and where it lives in the document, so that whatever compares two documents
// reads every text the table has, as ProjectValues() gives every number.
struct ProjectText {
    int section;
    int line;
    const TextRule* rule;
    const TextRule* typed;  // the dialog's rule where it takes less than the file; null: the same
    std::string (*get)(const HIRVELA_data&);
};
// Every text line of the sections 102, 201 and 801, in file order (801's line 4, the library row,
// has the fields of LibraryFields).
std::span<const ProjectText> ProjectTexts();

// Every field of a project file: the value lines (101, 201, 601 ... 609, 701, by line), the texts
// (102, 201 line 4), the row lines (211, 301, 401, 501, by field) and section 801; a library row
// in section 801's line 4 has the fields of LibraryFields.
std::span<const FieldSpec> ProjectFields();
// Every field of a library row ("pl1").
std::span<const FieldSpec> LibraryFields();
// Every field of a load-case file: its cases (301) and combinations (401), as a project has them.
std::span<const FieldSpec> LoadCaseFields();
// Every field of the three formats whose file rule is narrower than the format, with the reason.
std::vector<NarrowedField> HirvelaNarrowedFileRules();

// The rule of field `column` (1-based) of row `row` of the table of a row section (211, 301, 401,
// 501, or 0 for a library row): where the row decides, its own (a combination's header keeps its
// own limit, a factor row its factor; a load's value is in its type's unit).
FieldRuleRef RowFieldRule(int section, const ZELsarakevektori& table, int row, int column);

// Notes in `outside` every stored value of a row table (211, 301, 401, 501, or 0 for the rows of a
// section library) that its file rule took but its dialog would not, at its field's place ("501/6",
// "pl1/3") and row (from 1): the rows' part of the one notice at open.
void CheckTypedRows(OutsideTypedValues& outside, int section, const ZELsarakevektori& table);

// How many rows the lists a row refers to have: the load cases and the duration classes of the
// material table (0: the table is missing, and any class is kept).
struct RowCounts {
    int cases = 0;
    int durationClasses = 0;
};
// The row line of a row, every field written through its rule: "" with `problem` set when a rule
// refuses a field (named by the section and row; a library row, section 0, by its row alone).
std::string WriteRowLine(int section, const ZELsarakevektori& table, int row, const RowCounts& counts,
                         std::string& problem);
