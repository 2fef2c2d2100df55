#pragma once
// The rules of the fields of a file format that are not measured numbers, and the field table that
// states every field a format writes once. A model holds names and texts, codes chosen from a list,
// flags and references to other rows besides its numbers (ValueRule). A field has two rules: its
// file rule, what the format may hold (every reader takes what it takes, and the writer writes
// through it, so that what a program holds it saves and opens again unchanged), and its typed rule,
// what its dialog takes from the keyboard, which may be narrower. A file rule is narrower than its
// format only where an engine cannot compute with a value, and then says why.
//
// Each entry also carries the format's own limit (FormatLimit): what the bytes can carry as the
// file's layout defines them. An entry whose file rule differs from it says why (`narrowed`);
// FormatLimitProblems finds those that do not, and the list of narrowings is printed from that
// difference. A stored value outside its typed rule opens and is named in one notice at open
// (OutsideTypedValues, OutsideTypedNotice).
//
// Usage:
//   inline constexpr TextRule kLayerName{.maxLength = 200, .what = "kerroksen nimi"};
//   inline constexpr ChoiceRule kBuildingType{.first = 1, .last = 11, .what = "rakennustyyppi"};
//   inline constexpr FlagsRule kMonths{.length = 12, .what = "lämmöntalteenoton kuukaudet"};
//   inline constexpr ReferenceRule kGroup{.what = "lämpötilaryhmä", .rows = "lämpötilaryhmiä"};
//   inline constexpr FieldSpec kFields[] = {
//       {"111", 1, &kLayerName, {}, "", format::Text(255, TextCarries::kRowField)},
//       {"705", 200, &kBuildingType, {}, "the engine knows these types", format::Int32()},
//       {"211", 2, &kWidthInFile, &kWidthTyped, "", format::RowNumber(3)},
//       {"101", 4, &kArea, {}, "the engine divides by it", format::Double()}};
//   FieldWriter line;  line.Text(kLayerName, name).Value(kThickness, d);  if (!line.Ok()) fail(line.Problem());
//
//   // The program's test: every entry whose file rule differs from its format says why.
//   EXPECT_THAT(FormatLimitProblems(kFields), IsEmpty());
//   // A table of a struct of its own: one entry at a time.
//   std::string why = FormatLimitProblem(entry.rule, entry.format, entry.narrowed);
//   std::optional<NarrowedField> line = FieldNarrowing("Ohjelma, projekti (.x)", "602/5", e.rule, e.format, e.narrowed);
//
//   // The notice at open: the model's check by file rules also names what the dialogs would refuse.
//   OutsideTypedValues outside;
//   outside.Check(field, row + 1, value);                      // a FieldSpec: its typed rule, if any
//   outside.Check(&kTypedHumidity, "201/5", row + 1, value);   // any table: the typed rule and place
//   if (!outside.Empty()) ShowNotice(outside.Notice(fileName));

#include "common/ValueRule.h"

#include <cfloat>
#include <climits>
#include <cstddef>
#include <optional>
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
    bool tabs = true;              // a TAB is kept; a one-line box of a dialog takes none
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

// What the bytes of a field can carry as the file's layout defines them, before any rule of the
// program narrows it: the widest file rule the field could have. `rule` is that rule itself, in the
// file's unit (a value rule's fileFactor is applied before the two are compared). Build one with
// the functions of namespace `format`.
struct FormatLimit {
    enum class Kind : unsigned char {
        kUnset,      // not given: the narrowing check names the field
        kInt16,      // a 16-bit integer
        kInt32,      // a 32-bit integer
        kDouble,     // a binary double: any finite double, kept as itself
        kRowNumber,  // a row file's number as the row writer writes it (RowFileNumber)
        kFixed,      // a text number with a fixed count of decimals ("%.3f")
        kRange,      // a number the format bounds in another way
        kText,       // a text, up to the size of its block or line
        kCodes,      // a code from the format's own list of codes
        kFlags,      // a row of digits
        kReference,  // the number of a row of another list of the file
    };
    using Rule = std::variant<std::monostate, ValueRule, TextRule, ChoiceRule, FlagsRule, ReferenceRule>;

    Kind kind = Kind::kUnset;
    Rule rule{};
    const char* words = "";        // kRange: how the list of narrowings words it ("tavu 0 ... 255")

    constexpr bool IsSet() const { return kind != Kind::kUnset; }
};

// What a text field's place in its file can carry besides its characters.
enum class TextCarries : unsigned char {
    kRowField,   // a field of a ';'-separated row line: no ';', no line break
    kLine,       // a line of its own: ';' but no line break
    kLines,      // lines of their own: ';' and line breaks
    kBinary,     // a counted text of a binary file: any byte of the code page
};

namespace format {
constexpr FormatLimit Int16() {
    return {FormatLimit::Kind::kInt16, ValueRule{.minimum = -32768, .maximum = 32767, .decimals = 0, .whole = true}};
}
constexpr FormatLimit Int32() {
    return {FormatLimit::Kind::kInt32, ValueRule{.minimum = INT_MIN, .maximum = INT_MAX, .decimals = 0, .whole = true}};
}
constexpr FormatLimit Double() {
    return {FormatLimit::Kind::kDouble, ValueRule{.minimum = -DBL_MAX, .maximum = DBL_MAX}};
}
// A row file's number with the writer's `decimals`: any finite number, "%E" above 1e7, whose
// magnitude the row reader takes up to `magnitude`.
constexpr FormatLimit RowNumber(int decimals, double magnitude = DBL_MAX) {
    return {FormatLimit::Kind::kRowNumber,
            ValueRule{.minimum = -magnitude, .maximum = magnitude, .decimals = decimals, .rowForm = true}};
}
// A text number with `decimals` decimals whose magnitude the reader takes up to `magnitude`.
constexpr FormatLimit Fixed(int decimals, double magnitude = DBL_MAX) {
    return {FormatLimit::Kind::kFixed, ValueRule{.minimum = -magnitude, .maximum = magnitude, .decimals = decimals}};
}
// A number the format bounds otherwise (an unsigned byte, a count that cannot be negative).
constexpr FormatLimit Range(double minimum, double maximum, int decimals, bool whole, const char* words) {
    return {FormatLimit::Kind::kRange,
            ValueRule{.minimum = minimum, .maximum = maximum, .decimals = decimals, .whole = whole}, words};
}
// A text of at most `length` characters (0: the format sets no length).
constexpr FormatLimit Text(int length, TextCarries carries) {
    const bool semicolons = carries != TextCarries::kRowField;
    const bool lines = carries == TextCarries::kLines || carries == TextCarries::kBinary;
    return {FormatLimit::Kind::kText, TextRule{.maxLength = length, .mayBeEmpty = true, .multiLine = lines, .semicolons = semicolons,
                                               .headerLines = carries == TextCarries::kBinary}};
}
// A code from the format's list first ... last (0 besides it: "not chosen").
constexpr FormatLimit Codes(int first, int last, bool zeroNotGiven = false) {
    return {FormatLimit::Kind::kCodes, ChoiceRule{.first = first, .last = last, .zeroNotGiven = zeroNotGiven}};
}
// A row of `length` digits (0: 1 ... maxLength), each one of `digits`.
constexpr FormatLimit Flags(int length, int maxLength, const char* digits) {
    return {FormatLimit::Kind::kFlags, FlagsRule{.length = length, .maxLength = maxLength, .digits = digits}};
}
// A row of another list, numbered from `first` (0 for none when zeroNone).
constexpr FormatLimit RowOf(int first, bool zeroNone = false) {
    return {FormatLimit::Kind::kReference, ReferenceRule{.first = first, .zeroNone = zeroNone}};
}
}  // namespace format

struct FieldSpec {
    const char* section = "";      // where the field lives: a block, a section or key of the format
    int column = 0;                // its place on the row (or the key's number), as the format counts it
    FieldRuleRef rule;             // the file rule: what the format may hold; every reader takes what it takes
    FieldRuleRef typed{};          // the dialog's typed rule where it is narrower; unset: the file rule
    const char* narrowed = "";     // why the file rule differs from the format ("": the format's own)
    FormatLimit format{};          // what the format itself carries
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

// How a file rule stands to its format's limit.
enum class FormatFit : unsigned char {
    kSame,       // the rule takes what the format carries
    kNarrower,   // the rule takes less: it needs a reason
    kWider,      // the rule takes what the format cannot carry (a writer could not write it back)
    kOtherKind,  // a text rule for a number's bytes, or the like
    kUnset,      // the format's limit is not given
};
FormatFit FitToFormat(const FieldRuleRef& rule, const FormatLimit& format);

// What the format carries, as the list of narrowings says it ("32-bittinen kokonaisluku").
std::string FormatWords(const FormatLimit& format);

// The reason of a file rule that ends where its fixed decimals stop keeping the number read
// (EndsAtFixedTextMaximum): `reason` followed by kWhyFixedTextMaximum, or that alone when `reason`
// is empty; `reason` itself for any other rule. The text lives as long as the program.
const char* WithFixedTextReason(const FieldRuleRef& rule, const char* reason);

// "" when an entry is sound: its file rule is its format's own and it gives no reason, or narrower
// and it says why. Else what is wrong, in English for the tests: a narrowing without a reason, a
// reason whose rule is the format's own (stale), a rule wider than the format, a rule of another
// kind, a format limit not given.
std::string FormatLimitProblem(const FieldRuleRef& rule, const FormatLimit& format, const char* narrowed);
// Every entry of a table that FormatLimitProblem finds fault with, "111/2 paksuus: ..." each.
std::vector<std::string> FormatLimitProblems(std::span<const FieldSpec> fields);

// A field whose file rule differs from its format, and why: one line of the list that the
// programs print of them (docs/narrowed-file-rules.md).
struct NarrowedField {
    std::string format;            // "Vaskila, projekti (.lam)"
    std::string place;             // "111/2": the field's section and place
    std::string field;             // its name
    std::string allowed;           // what its file rule takes
    std::string reason;            // why it is narrower than the format
    std::string carries;           // what the format itself carries ("" when not given)
};
// The line of one entry when its file rule differs from its format's limit (or, while the limit is
// not given, when it gives a reason); nothing for a rule that is the format's own.
std::optional<NarrowedField> FieldNarrowing(std::string_view format, std::string place, const FieldRuleRef& rule,
                                            const FormatLimit& limit, const char* narrowed);
// Every field of a table whose file rule differs from its format: one line per entry.
std::vector<NarrowedField> NarrowedFields(std::string_view format, std::span<const FieldSpec> fields);
// The list as a Markdown table, format by format.
std::string NarrowedFieldsText(std::span<const NarrowedField> fields);
// A field's place as the list and the notices name it: "111/2".
std::string FieldPlace(std::string_view section, int column);

// ---- The notice at open ----

// A stored value that the file rule took but the dialogs would not: what the notice at open names.
struct OutsideTypedValue {
    std::string place;             // "201/5"
    int row = 0;                   // the row, from 1; 0 for a field that is no row's
    std::string field;             // "sisäilman suhteellinen kosteus"
    std::string stored;            // the value as stored, in the field's unit ("150 %", "\"Nimi\"")
    std::string allowed;           // what the dialogs take ("0 ... 100 %")
};

// Collects the stored values outside their typed rules while a model is checked by its file rules.
class OutsideTypedValues {
public:
    // A number, code or reference (rowCount: the rows a reference may point at). Nothing is noted
    // when the typed rule takes the value or there is none.
    void Check(const FieldRuleRef& typed, std::string place, int row, double value, int rowCount = 0);
    // A text or a row of flags.
    void Check(const FieldRuleRef& typed, std::string place, int row, std::string_view text);
    // A field of a table: its typed rule, where it has one of its own, at its place.
    void Check(const FieldSpec& field, int row, double value, int rowCount = 0);
    void Check(const FieldSpec& field, int row, std::string_view text);
    void Add(OutsideTypedValue value) { values_.push_back(std::move(value)); }
    // Adds to what the last value noted says of it (how the program uses it), after its stored value.
    void NoteLast(std::string_view note) {
        if (!values_.empty()) values_.back().stored += note;
    }

    bool Empty() const { return values_.empty(); }
    const std::vector<OutsideTypedValue>& Values() const { return values_; }
    void Clear() { values_.clear(); }
    // The notice (OutsideTypedNotice) of the values collected.
    std::string Notice(std::string_view file = {}, std::size_t maxLines = 12) const;

private:
    std::vector<OutsideTypedValue> values_;
};

// The one notice at open, in Finnish: that the file holds values the dialogs would not take, that
// they are kept as they are while not changed, and one line per value (place, row, field, value,
// what the dialogs take), at most `maxLines` of them and then "ja N muuta". "" when none. `file`
// names the file when given.
std::string OutsideTypedNotice(std::span<const OutsideTypedValue> values, std::string_view file = {},
                               std::size_t maxLines = 12);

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
// as the same text: both ends of a range (first: the lower end, then the upper, each the value
// nearest the end that the file keeps), the smallest step inside each, 0 where it means "not
// given", every choice; a text of the most characters it keeps, with a tab inside, with ';', a line
// break or a header-like line where they are kept, empty where allowed; the first and last choice; every flag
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
