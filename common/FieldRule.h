#pragma once
// The rules of the fields of a file format that are not measured numbers, and the field table that
// states every field a format writes once. A model holds names and texts, codes chosen from a list,
// flags and references to other rows besides its numbers (ValueRule). A field has two rules: its
// file rule, what the format may hold (every reader takes what it takes, and the writer writes
// through it, so that what a program holds it saves and opens again unchanged), and its typed rule,
// what its dialog takes from the keyboard, which may be narrower. A file rule is narrower than its
// format only where an engine cannot compute with a value, and then says why.
//
// Usage:
//   inline constexpr TextRule kLayerName{.maxLength = 200, .what = "kerroksen nimi"};
//   inline constexpr ChoiceRule kBuildingType{.first = 1, .last = 11, .what = "rakennustyyppi"};
//   inline constexpr FlagsRule kMonths{.length = 12, .what = "lämmöntalteenoton kuukaudet"};
//   inline constexpr ReferenceRule kGroup{.what = "lämpötilaryhmä", .rows = "lämpötilaryhmiä"};
//   inline constexpr FieldSpec kFields[] = {{"111", 1, &kLayerName}, {"705", 200, &kBuildingType},
//       {"211", 2, &kWidthInFile, &kWidthTyped}, {"101", 4, &kArea, {}, "the engine divides by it"}};
//   FieldWriter line;  line.Text(kLayerName, name).Value(kThickness, d);  if (!line.Ok()) fail(line.Problem());

#include "common/ValueRule.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A name or a text. A ';'-separated row line cannot carry ';' or a line break, and a line that
// begins as a section header would start a new section; a name must be given unless it may be empty.
// No text holds a byte that is no character of Windows-1252 (what a typed letter the code page lacks
// becomes, platform::kNotInCodePage), so that such a letter is refused naming the field.
struct TextRule {
    int maxLength = 0;             // characters the file and the dialog keep; 0: no limit of its own
    bool mayBeEmpty = false;       // "" (or only spaces) is a valid value
    bool multiLine = false;        // line breaks are kept (the file stores them as further lines)
    bool semicolons = false;       // ';' is kept (a field that is a line of its own, or a binary file)
    bool headerLines = false;      // a line that looks like a section header is kept (a binary file)
    const char* what = "";         // the field's name in messages ("kerroksen nimi")

    bool Accepts(std::string_view text) const;
    // What is allowed: "enintään 200 merkkiä, ei puolipistettä eikä rivinvaihtoa, ei tyhjä".
    std::string Allowed() const;
    // "" when the rule takes the text, else what is wrong with it and what is allowed:
    // "kerroksen nimi on 300 merkkiä pitkä; sallittu on enintään 200 merkkiä, ...".
    std::string Problem(std::string_view text) const;
};

// A code chosen from a list: a whole number first ... last (the positions of the dialog's list).
struct ChoiceRule {
    int first = 0;
    int last = 0;
    bool zeroNotGiven = false;     // 0 is taken besides the list: "not chosen"
    const char* what = "";

    bool Accepts(double code) const;
    std::string Allowed() const;   // "kokonaisluku 1 ... 11"
    std::string Problem(double code) const;
};

// A row of flags written as digits, one per item (months, switches): each digit one of `digits`.
struct FlagsRule {
    int length = 0;                // digits the row has; 0: 1 ... maxLength digits
    int maxLength = 0;
    const char* digits = "01";
    const char* what = "";

    bool Accepts(std::string_view flags) const;
    std::string Allowed() const;   // "12 numeroa, kukin 0 tai 1"
    std::string Problem(std::string_view flags) const;
};

// A reference to a row of another list of the model (a space's temperature group, a load's case):
// a whole number first ... the count of rows that list has.
struct ReferenceRule {
    int first = 1;                 // the number of the first row (0 or 1)
    bool zeroNone = false;         // 0 refers to nothing and is taken (only when first is 1)
    const char* what = "";         // "lämpötilaryhmä"
    const char* rows = "";         // the list referred to, in messages: "lämpötilaryhmiä"

    bool Accepts(double reference, int rowCount) const;
    std::string Allowed(int rowCount) const;   // "1 ... 3 (lämpötilaryhmiä on 3)"
    std::string Problem(double reference, int rowCount) const;
};

// One field of a file format and its rule.
using FieldRuleRef =
    std::variant<const ValueRule*, const TextRule*, const ChoiceRule*, const FlagsRule*, const ReferenceRule*>;

struct FieldSpec {
    const char* section = "";      // where the field lives: a block, a section or key of the format
    int column = 0;                // its place on the row (or the key's number), as the format counts it
    FieldRuleRef rule;             // the file rule: what the format may hold; every reader takes what it takes
    FieldRuleRef typed{};          // the dialog's typed rule where it is narrower; unset: the file rule
    const char* narrowed = "";     // why the file rule is narrower than the format ("": the format's own)
};

// False for an unset rule (a FieldSpec without a typed rule of its own).
bool HasRule(const FieldRuleRef& rule);
// The rule a dialog checks the field with: its typed rule, or its file rule when it has none.
FieldRuleRef TypedRule(const FieldSpec& field);

// The field's name as messages give it (the rule's `what`).
std::string FieldName(const FieldRuleRef& rule);
// What the rule allows, as messages give it ("0.001 ... 1000 W/m2 K, enintään 3 desimaalia";
// a reference as "1 ... rivien määrä").
std::string FieldAllowed(const FieldRuleRef& rule);

// A field whose file rule is narrower than its format, and why: one line of the list that the
// programs print of them (docs/narrowed-file-rules.md).
struct NarrowedField {
    std::string format;            // "Vaskila, projekti (.lam)"
    std::string place;             // "111/2": the field's section and place
    std::string field;             // its name
    std::string allowed;           // what its file rule takes
    std::string reason;            // why it is narrower than the format
};
// Every field of a table that carries a narrowing reason.
std::vector<NarrowedField> NarrowedFields(std::string_view format, std::span<const FieldSpec> fields);
// The list as a Markdown table, format by format.
std::string NarrowedFieldsText(std::span<const NarrowedField> fields);

// A field's text just outside its rule, as a file would carry it, and what kind of fault it is.
struct OutsideText {
    std::string text;
    const char* fault;             // "below the range", "one decimal too many", "one past the list", ...
};

// Texts just outside a field's rule, each of which its reader must refuse naming the field: numbers
// just below and above the range, with one decimal more than the file keeps, a fraction of a whole
// number, one past the list; a text one character too long, with ';', with a line break, empty, with
// a byte the code page lacks; a choice one before and one past the list and a fraction; a flag digit
// outside its digits, a row of flags one too long and one too short; a reference one before the
// first row, -1, a fraction, and one past the rows there are (`rowCount`, the rows of the list the
// field refers to in the file being changed).
std::vector<OutsideText> OutsideTexts(const FieldRuleRef& rule, int rowCount = 0);

// Texts at the limits of a field's rule, each of which its reader must take and its writer write back
// as the same text: both ends of a range, the smallest step inside each, 0 where it means "not
// given", every choice; a text of the most characters it keeps, with ';', a line break or a
// header-like line where they are kept, empty where allowed; the first and last choice; every flag
// digit; the first and last row referred to (none when `rowCount` is 0).
std::vector<std::string> InsideTexts(const FieldRuleRef& rule, int rowCount = 0);

// Writes the fields of one row line through their rules: a field is written only when its rule
// takes it, so that no writer can put out what its readers refuse. The first field refused is kept
// as the problem and nothing more is added.
//   FieldWriter row;  row.Text(kName, name).Value(kU, u);  if (!row.Ok()) return row.Problem();
class FieldWriter {
public:
    explicit FieldWriter(char separator = ';') : separator_(separator) {}

    FieldWriter& Value(const ValueRule& rule, double value);
    FieldWriter& Text(const TextRule& rule, std::string_view text);
    FieldWriter& Choice(const ChoiceRule& rule, double code);
    FieldWriter& Flags(const FlagsRule& rule, std::string_view flags);
    FieldWriter& Reference(const ReferenceRule& rule, double reference, int rowCount);

    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }
    // The fields written so far, separated (no line end).
    const std::string& Line() const { return line_; }

private:
    void Put(std::string_view text);
    bool Refuse(std::string problem);

    char separator_;
    bool first_ = true;
    std::string line_;
    std::string problem_;
};

// A field's written text, or "" with `problem` set when its rule refuses the value.
std::string WrittenThroughRule(const ValueRule& rule, double value, std::string& problem);
