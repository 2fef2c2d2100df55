#pragma once
// The rules of the fields of a file format that are not measured numbers, and the field table that
// states every field a format writes once. A model holds names and texts, codes chosen from a list,
// flags and references to other rows besides its numbers (ValueRule); each has a rule that its
// dialog, every reader of the format and the writer use, so that what a program holds it saves and
// opens again unchanged, and a file cannot bring what the dialogs could not make.
//
// Usage:
//   inline constexpr TextRule kLayerName{.maxLength = 200, .what = "kerroksen nimi"};
//   inline constexpr ChoiceRule kBuildingType{.first = 1, .last = 11, .what = "rakennustyyppi"};
//   inline constexpr FlagsRule kMonths{.length = 12, .what = "lämmöntalteenoton kuukaudet"};
//   inline constexpr ReferenceRule kGroup{.what = "lämpötilaryhmä", .rows = "lämpötilaryhmiä"};
//   inline constexpr FieldSpec kFields[] = {{"111", 1, &kLayerName}, {"705", 200, &kBuildingType}};
//   FieldWriter line;  line.Text(kLayerName, name).Value(kThickness, d);  if (!line.Ok()) fail(line.Problem());

#include "common/ValueRule.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A name or a text. A ';'-separated row line cannot carry ';' or a line break, and a line that
// begins as a section header would start a new section; a name must be given unless it may be empty.
struct TextRule {
    int maxLength = 0;             // characters the file and the dialog keep; 0: no limit of its own
    bool mayBeEmpty = false;       // "" (or only spaces) is a valid value
    bool multiLine = false;        // line breaks are kept (the file stores them as further lines)
    bool semicolons = false;       // ';' is kept (a field that is a line of its own, or a binary file)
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
    FieldRuleRef rule;
};

// The field's name as messages give it (the rule's `what`).
std::string FieldName(const FieldRuleRef& rule);

// A field's text just outside its rule, as a file would carry it, and what kind of fault it is.
struct OutsideText {
    std::string text;
    const char* fault;             // "below the range", "one decimal too many", "one past the list", ...
};

// Texts just outside a field's rule, each of which its reader must refuse naming the field: numbers
// just below and above the range, with one decimal more than the file keeps, a fraction of a whole
// number, one past the list; a text one character too long, with ';', with a line break, empty; a
// flag digit outside its digits, a row of flags one too long; a reference one past the rows there
// are (`rowCount`, the rows of the list the field refers to in the file being changed).
std::vector<OutsideText> OutsideTexts(const FieldRuleRef& rule, int rowCount = 0);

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
