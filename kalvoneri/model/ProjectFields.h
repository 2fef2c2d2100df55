#pragma once
// The field table of the energy program's project file: every field with a rule that its writer
// writes, where it lives, its file rule (what every reader and the model's check take) and, where
// its dialog takes less, the dialog's typed rule. The generated refusal test sets each field of the
// shipped templates just outside its file rule and requires a refusal that names it (or, for a
// value the format reads as another, that reading told); the writer's number forms are
// checked against it.
//
// Usage:
//   for (const ProjectField& f : ProjectFieldTable())
//       if (f.Applies(row)) for (const OutsideText& t : OutsideTexts(f.rule, rows)) ...

#include "common/FieldRule.h"
#include "common/ZELvektori.h"

#include <span>
#include <string>
#include <vector>

struct ProjectField {
    // What a reference field points at, to count the rows it may refer to.
    enum class List { kNone, kSpaces, kTemperatureGroups, kRadiationGroups, kHeatedSpaces, kOrientations };

    int section;              // 3, a row section (102 ... 602), 701, 702, 703, 705 or a text section
    int column;               // a row's field on its line (texts, then numbers, then codes); a line of 3,
                              // 701, 702 and 703; the key of 705; 0 for every line of a text section
                              // (704, 709 ... 727)
    FieldRuleRef rule;
    FieldRuleRef typed{};     // the dialog's typed rule where it is narrower than the file rule; unset: the file rule
    bool (*applies)(const ZELalkio& row) = nullptr;  // the rows that hold the field; nullptr: every row
    List list = List::kNone;
    bool monthFlags = false;  // written as the digit 6 and the flags (the heat-recovery months)
    bool markBelow = false;   // a value below the range is a mark of the file (no supply-air heating, no
                              // cooling coefficient of its own, a group's header row)
    bool magnitude = false;   // the rule is the value's without its sign (a cooling figure's sign says
                              // whether the space is cooled)
    // `rule` is the file rule: what every reader of the format takes. `narrowed` says why it is
    // narrower than the format itself ("" when it is the format's own), and `format` is what the
    // format's bytes carry at the field's place. A dialog checks what is typed with `typed` when
    // set, else with `rule`.
    const char* narrowed = "";
    FormatLimit format{};

    bool Applies(const ZELalkio& row) const { return applies == nullptr || applies(row); }
    // The rule its dialog checks typed text with.
    FieldRuleRef Typed() const { return HasRule(typed) ? typed : rule; }
};

// Every field with a rule of the project file, section by section in write order.
std::span<const ProjectField> ProjectFieldTable();

// The field at a place of a section that holds one field a place (a line of 701, a key of 705),
// nullptr when the table has none there.
const ProjectField* FieldAt(int section, int column);

// The file rule of the number fields a dialog types by `typed` (one of the table's typed rules),
// nullptr when no field is typed by it: its file then takes no more. A dialog keeps a stored value
// the file rule takes while the user does not change it.
const ValueRule* FileRuleTypedBy(const ValueRule& typed);

// Every field of the project file and the weather formats whose file rule differs from its format,
// with what it allows and why, one line per field, for the generated list of narrowed file rules.
std::vector<NarrowedField> KalvoneriNarrowedFileRules();

// Why a file rule of the project file or the weather formats takes less than its format (the
// engine cannot compute with the rest, or the value is a mark or a code of the model), "" for a rule
// that is its format's own.
const char* FileRuleNarrowing(const FieldRuleRef& rule);

// What is wrong with the table entries of the project file and the weather formats as their
// formats' limits see them ("102/7 rakennuksen tilavuus: ... without a reason"), empty when each
// entry's file rule is its format's own or says why it takes less.
std::vector<std::string> KalvoneriFormatLimitProblems();

// The place of a field of the project file as messages and the list of narrowings name it:
// "102/7", "702" for a line section's only line, "704" for every line of a text section.
std::string ProjectFieldPlace(const ProjectField& field);

// The first text of a row of a row section (102 ... 602) that breaks its rule, "" when none.
std::string RowTextsProblem(int section, const ZELalkio& row);

// The names of the texts of a row section's line ("tilan nimi"), for a row whose fields do not
// match its layout: a ';' or a line break in a text moves the fields after it.
std::string RowTextNames(int section);

// The rows and groups a reference may point at, as the model's check counts them.
struct RowReferences;
// The first field of a row of a row section (102, 201, 401, 502, 602) that breaks its rule, in
// the table's order: "" when none, else what is wrong and what is allowed.
std::string RowFieldsProblem(int section, const ZELalkio& row, const RowReferences& references);
