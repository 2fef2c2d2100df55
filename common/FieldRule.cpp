/*
 * Checks field values against five kinds of rule (number, text, choice, flags, reference) and
 * compares each field's rule with the limit its file format itself imposes. It also gathers values
 * read from a file that a field's typed rule would refuse into one notice, builds test texts just
 * inside and just outside each rule, and writes a line of fields through the rules. Each rule kind
 * pairs Accepts, Allowed and Problem: Problem is empty exactly when Accepts passes, and otherwise
 * names the field, the fault and, in most cases, what Allowed describes. FieldRuleRef holds a
 * pointer to one rule kind, and std::visit or get_if dispatches on it throughout. FieldWriter
 * keeps only the first refusal and appends nothing after it.
 */
#include "common/FieldRule.h"

#include "common/NameRules.h"
#include "platform/core/Numbers.h"
#include "platform/core/cp1252.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {

// An empty text or one of spaces only counts as blank; a tab or line break makes it not blank.
bool IsBlankText(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

bool BreaksLine(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool OutsideCodePage(std::string_view text) { return platform::FirstNotInCodePage(text) != std::string_view::npos; }

bool IsWholeIn(double value, double first, double last) {
    return std::isfinite(value) && value == std::floor(value) && value >= first && value <= last;
}

// A rule whose name is empty is shown under a fixed default word; the pointer must not be null,
// since it is dereferenced.
std::string Named(const char* what) { return *what ? what : "arvo"; }

// Texts of up to 40 bytes are quoted whole; a longer one keeps its first 40 bytes and ends with
// "..." inside the closing quote, so a 45-byte text shows 40 of them.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kShown)) + "...\"";
}

}  // namespace

// ---- Texts ----

bool TextRule::Accepts(std::string_view text) const {
    // A maxLength of zero or less means no length limit; the length counted is in bytes.
    if (maxLength > 0 && text.size() > static_cast<std::size_t>(maxLength)) return false;
    // When empty texts are refused, a text of spaces alone is refused too.
    if (!mayBeEmpty && IsBlankText(text)) return false;
    if (!semicolons && text.find(';') != std::string_view::npos) return false;
    if (!multiLine && BreaksLine(text)) return false;
    if (!tabs && text.find('\t') != std::string_view::npos) return false;
    // The code page check holds whatever the rule's flags say.
    if (OutsideCodePage(text)) return false;
    // With headerLines set, the last check is skipped; Problem's final branch reports that check's
    // refusal as a line that begins like a block header.
    return headerLines || IsStorableText(text, multiLine);
}

// Joins the limits that apply, separated by commas; the semicolon and line-break bans share one
// phrase when both apply, and a fixed phrase for any text is returned when no limit applies.
std::string TextRule::Allowed() const {
    std::string text;
    // The separator goes only between parts, never before the first.
    auto add = [&](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    if (maxLength > 0) add("enintään " + std::to_string(maxLength) + " merkkiä");
    if (!semicolons && !multiLine) add("ei puolipistettä eikä rivinvaihtoa");
    else if (!semicolons) add("ei puolipistettä");
    else if (!multiLine) add("ei rivinvaihtoa");
    if (!tabs) add("ei sarkainta");
    if (!mayBeEmpty) add("ei tyhjä");
    return text.empty() ? "mikä tahansa teksti" : text;
}

// Repeats Accepts' checks in the same order, so the first failing one names the fault; a 50-byte
// text under a maxLength of 40 is reported as 50 long.
std::string TextRule::Problem(std::string_view text) const {
    if (Accepts(text)) return "";
    std::string fault;
    if (maxLength > 0 && text.size() > static_cast<std::size_t>(maxLength))
        fault = " on " + std::to_string(text.size()) + " merkkiä pitkä";
    else if (!mayBeEmpty && IsBlankText(text)) fault = " on tyhjä";
    else if (!semicolons && text.find(';') != std::string_view::npos) fault = " " + Quoted(text) + " sisältää puolipisteen";
    else if (!multiLine && BreaksLine(text)) fault = " sisältää rivinvaihdon";
    else if (!tabs && text.find('\t') != std::string_view::npos) fault = " sisältää sarkaimen";
    else if (OutsideCodePage(text))
        return Named(what) + " sisältää merkin, jota tiedoston merkistö (Windows-1252) ei sisällä; kirjoita se toisin";
    else
        return Named(what) + " " + Quoted(text) + " sisältää rivin, joka alkaa kuin lohkon otsikko (\"[ ==== \"); " +
               "sellaista riviä ei voi tallentaa";
    // The code-page and header-line faults returned above skip Allowed, since it lists neither of
    // those limits.
    return Named(what) + fault + "; sallittu on " + Allowed();
}

// ---- Choices ----

bool ChoiceRule::Accepts(double code) const {
    // Zero passes as "not given" even when it lies outside first ... last.
    if (zeroNotGiven && code == 0.0) return true;
    return IsWholeIn(code, first, last);
}

std::string ChoiceRule::Allowed() const {
    return std::string(zeroNotGiven ? "0 tai " : "") + "kokonaisluku " + std::to_string(first) + " ... " +
           std::to_string(last);
}

std::string ChoiceRule::Problem(double code) const {
    if (Accepts(code)) return "";
    return Named(what) + " on " + RuleNumber(code) + "; sallittu on " + Allowed();
}

// ---- Flags ----

bool FlagsRule::Accepts(std::string_view flags) const {
    // Empty flags are always refused, whatever length and maxLength say.
    if (flags.empty()) return false;
    // A positive length demands exactly that many flags; maxLength caps the count only when length
    // is zero.
    if (length > 0 && flags.size() != static_cast<std::size_t>(length)) return false;
    if (length == 0 && maxLength > 0 && flags.size() > static_cast<std::size_t>(maxLength)) return false;
    // The '\0' test is needed because strchr finds the string's terminator when asked for '\0',
    // which would otherwise accept it.
    for (char c : flags)
        if (c == '\0' || std::strchr(digits, c) == nullptr) return false;
    return true;
}

// Lists each digit with commas, using a separate joining word before the last; for digits "012"
// that is 0, 1, then the word, then 2, because d[1] is '\0' only at the last digit.
std::string FlagsRule::Allowed() const {
    std::string each;
    for (const char* d = digits; *d; ++d) {
        if (d != digits) each += d[1] == '\0' ? " tai " : ", ";
        each += *d;
    }
    // The count phrase is the exact length, 1 up to maxLength, or an unbounded phrase when neither
    // is set.
    const std::string count = length > 0      ? std::to_string(length) + " numeroa"
                              : maxLength > 0 ? "1 ... " + std::to_string(maxLength) + " numeroa"
                                              : "numeroita";
    return count + ", kukin " + each;
}

std::string FlagsRule::Problem(std::string_view flags) const {
    if (Accepts(flags)) return "";
    return Named(what) + " on " + Quoted(flags) + "; sallittu on " + Allowed();
}

// ---- References ----

bool ReferenceRule::Accepts(double reference, int rowCount) const {
    // Zero passes as "none" only when zeroNone is set.
    if (zeroNone && reference == 0.0) return true;
    // Valid rows run from first to first + rowCount - 1, so first 1 with 5 rows takes 1 ... 5;
    // with no rows the range is empty and only a permitted zero passes.
    return IsWholeIn(reference, first, first + rowCount - 1);
}

// With no rows the range part is left out, leaving only the zero option or a "none" phrase; the
// row count is always appended in parentheses.
std::string ReferenceRule::Allowed(int rowCount) const {
    std::string text = zeroNone ? "0 tai " : "";
    if (rowCount <= 0) text += zeroNone ? "" : "ei mikään";
    else text += std::to_string(first) + " ... " + std::to_string(first + rowCount - 1);
    return text + " (" + (*rows ? rows : "rivejä") + " on " + std::to_string(rowCount) + ")";
}

std::string ReferenceRule::Problem(double reference, int rowCount) const {
    if (Accepts(reference, rowCount)) return "";
    return Named(what) + " on " + RuleNumber(reference) + "; sallittu on " + Allowed(rowCount);
}

// ---- The field table ----

bool HasRule(const FieldRuleRef& rule) {
    // True when the pointer held in the variant, of whichever kind, is not null.
    return std::visit([](const auto* r) { return r != nullptr; }, rule);
}

// A field's typed rule, when it has one, comes before its plain rule.
FieldRuleRef TypedRule(const FieldSpec& field) { return HasRule(field.typed) ? field.typed : field.rule; }

std::string FieldName(const FieldRuleRef& rule) {
    return std::visit([](const auto* r) { return r ? Named(r->what) : std::string("arvo"); }, rule);
}

// The visitors dereference the pointer, so they run only after HasRule; a reference rule has no
// row count here and is described from first up to a count placeholder.
std::string FieldAllowed(const FieldRuleRef& rule) {
    struct Visitor {
        std::string operator()(const ValueRule* r) const { return r->Allowed(); }
        std::string operator()(const TextRule* r) const { return r->Allowed(); }
        std::string operator()(const ChoiceRule* r) const { return r->Allowed(); }
        std::string operator()(const FlagsRule* r) const { return r->Allowed(); }
        std::string operator()(const ReferenceRule* r) const {
            return std::string(r->zeroNone ? "0 tai " : "") + std::to_string(r->first) + " ... " +
                   (*r->rows ? r->rows : "rivejä") + " (määrä)";
        }
    };
    return HasRule(rule) ? std::visit(Visitor{}, rule) : std::string();
}

// ---- The format's own limit ----

namespace {

// Bits of a comparison: narrower means the rule takes less than the format carries, wider means it
// takes something the format cannot carry; both may be set together.
constexpr int kNarrower = 1;
constexpr int kWider = 2;

// How the set of values `low` ... `high` stands to the format's `minimum` ... `maximum`; ends that
// differ only by the rounding of a unit's factor are the same.
int CompareRange(double low, double high, double minimum, double maximum, double rounding = 0.0) {
    // a counts as below b only when the gap exceeds rounding times the larger magnitude; with
    // rounding 0 this is plain a < b, and with 4 * DBL_EPSILON 1000 against 1000 * (1 +
    // DBL_EPSILON) is not below.
    auto below = [rounding](double a, double b) { return a < b && !(b - a <= rounding * std::max(std::fabs(a), std::fabs(b))); };
    int out = 0;
    // A format end beyond the rule's end means the rule takes less; a rule end beyond the format's
    // means it takes more.
    if (below(minimum, low) || below(high, maximum)) out |= kNarrower;
    if (below(low, minimum) || below(maximum, high)) out |= kWider;
    return out;
}

// A number's rule against a number format, both in the file's unit.
int CompareNumbers(const ValueRule& r, const ValueRule& f) {
    // Rule values are moved into the file's unit by fileFactor, so a maximum of 5 with a factor of
    // 1000 is compared as 5000; a factor of 1 skips the multiplication.
    const double factor = r.fileFactor;
    auto inFile = [factor](double v) { return factor == 1.0 ? v : v * factor; };
    int out = 0;
    // A list of choices is always narrower than a format's range; a choice outside the format, or
    // a fractional one for a whole format, makes it wider as well.
    if (!r.choices.empty()) {
        out |= kNarrower;
        for (double c : r.choices) {
            const double x = inFile(c);
            if (!(x >= f.minimum && x <= f.maximum) || ((f.whole || f.decimals == 0) && x != std::floor(x))) out |= kWider;
        }
        return out;
    }
    double low = inFile(r.minimum), high = inFile(r.maximum);
    // A negative factor reverses the ends, so they are put back in order.
    if (low > high) std::swap(low, high);
    // The tolerance applies only when a factor was multiplied in, absorbing its rounding.
    out |= CompareRange(low, high, f.minimum, f.maximum, factor == 1.0 ? 0.0 : 4 * DBL_EPSILON);
    // A zero the rule takes as "not given" must fit inside the format's range, or the rule is
    // wider.
    if (r.zeroNotGiven && !(0.0 >= f.minimum && 0.0 <= f.maximum)) out |= kWider;
    // A step keeps the rule to a grid of values, which always takes less than the format.
    if (r.step > 0.0) out |= kNarrower;
    // A number with no decimals is whole, whatever its flag says.
    const bool ruleWhole = r.whole || r.decimals == 0;
    const bool formatWhole = f.whole || f.decimals == 0;
    if (ruleWhole && !formatWhole) out |= kNarrower;
    if (!ruleWhole && formatWhole) out |= kWider;
    if (!ruleWhole && !formatWhole) {
        // A format with exact decimals keeps any precision, so a fixed count in the rule narrows
        // it; otherwise a rule with exact decimals or more decimals than the format is wider, so 3
        // against 2 is wider and 1 against 2 is narrower.
        if (f.decimals == ValueRule::kExact) {
            if (r.decimals != ValueRule::kExact) out |= kNarrower;
        } else if (r.decimals == ValueRule::kExact || r.decimals > f.decimals) {
            out |= kWider;
        } else if (r.decimals < f.decimals) {
            out |= kNarrower;
        }
    }
    if (r.rowForm != f.rowForm) {
        // A fixed-decimal rule for a row file's number drops what is written below 1e-7 and keeps
        // decimals that the exponent form above 1e7 drops.
        out |= kNarrower;
        // It is wider too when the rule uses the row form and the format does not, or when its
        // range's largest magnitude passes kRowFileFixedMaximum.
        if (r.rowForm || std::max(std::fabs(low), std::fabs(high)) > kRowFileFixedMaximum) out |= kWider;
    }
    return out;
}

// A flag the rule allows but the format does not makes the rule wider; the reverse makes it
// narrower.
int CompareFlag(bool rule, bool format) { return rule == format ? 0 : rule ? kWider : kNarrower; }

int CompareTexts(const TextRule& r, const TextRule& f) {
    // A length of zero or less means unlimited and maps to LLONG_MAX, so it compares above any
    // finite limit.
    auto length = [](int n) { return n > 0 ? static_cast<long long>(n) : LLONG_MAX; };
    int out = CompareRange(0, static_cast<double>(length(r.maxLength)), 0, static_cast<double>(length(f.maxLength)));
    out |= CompareFlag(r.mayBeEmpty, f.mayBeEmpty) | CompareFlag(r.multiLine, f.multiLine) |
           CompareFlag(r.semicolons, f.semicolons) | CompareFlag(r.headerLines, f.headerLines);
    return out;
}

int CompareFlagRows(const FlagsRule& r, const FlagsRule& f) {
    int out = 0;
    const std::string_view rd(r.digits), fd(f.digits);
    // Each rule digit missing from the format widens the rule and each format digit missing from
    // the rule narrows it; rule "012" against format "01" is wider because of '2'.
    for (char c : rd) out |= fd.find(c) == std::string_view::npos ? kWider : 0;
    for (char c : fd) out |= rd.find(c) == std::string_view::npos ? kNarrower : 0;
    // A fixed length gives the range length ... length; otherwise 1 up to maxLength, or INT_MAX
    // when that is unset.
    auto shortest = [](const FlagsRule& x) { return x.length > 0 ? x.length : 1; };
    auto longest = [](const FlagsRule& x) { return x.length > 0 ? x.length : x.maxLength > 0 ? x.maxLength : INT_MAX; };
    return out | CompareRange(shortest(r), longest(r), shortest(f), longest(f));
}

// A rule's extra zero widens it only when the format neither takes zero as special nor has it in
// range; a format's zero narrows the rule only when the rule's range lacks it.
int CompareCodes(double first, double last, bool zero, double minimum, double maximum, bool formatZero) {
    int out = CompareRange(first, last, minimum, maximum);
    if (zero && !formatZero && !(0.0 >= minimum && 0.0 <= maximum)) out |= kWider;
    if (!zero && formatZero && !(0.0 >= first && 0.0 <= last)) out |= kNarrower;
    return out;
}

// kNarrower / kWider bits, or -1 for rules of different kinds.
int Compare(const FieldRuleRef& rule, const FormatLimit::Rule& format) {
    // The format holds a rule by value and the field's rule is a pointer, so each pairing of kinds
    // is matched by hand; pairings not listed give -1.
    if (const auto* f = std::get_if<ValueRule>(&format)) {
        if (const auto* r = std::get_if<const ValueRule*>(&rule)) return CompareNumbers(**r, *f);
        if (const auto* r = std::get_if<const ChoiceRule*>(&rule)) {
            // A code kept in a number with decimals takes only its whole numbers.
            return CompareCodes((*r)->first, (*r)->last, (*r)->zeroNotGiven, f->minimum, f->maximum, false) |
                   (f->whole || f->decimals == 0 ? 0 : kNarrower);
        }
        // A row number the format keeps as any integer: the rows there are narrow it.
        if (std::holds_alternative<const ReferenceRule*>(rule)) return kNarrower;
        return -1;
    }
    if (const auto* f = std::get_if<ChoiceRule>(&format)) {
        if (const auto* r = std::get_if<const ChoiceRule*>(&rule))
            return CompareCodes((*r)->first, (*r)->last, (*r)->zeroNotGiven, f->first, f->last, f->zeroNotGiven);
        if (const auto* r = std::get_if<const ValueRule*>(&rule)) {
            // A list of codes as a number rule: the codes it lists, or its whole range.
            const ValueRule& v = **r;
            // A number rule's zero-as-not-given widens it unless the codes also take zero that
            // way.
            int out = v.zeroNotGiven && !f->zeroNotGiven ? kWider : 0;
            if (v.choices.empty()) {
                // A range admitting fractions holds values no code can carry.
                if (!(v.whole || v.decimals == 0)) out |= kWider;
                return out | CompareCodes(v.minimum, v.maximum, false, f->first, f->last, false);
            }
            std::size_t inside = 0;
            for (double c : v.choices) {
                // Counts the choices that are whole codes in range; a zero the format takes as
                // "not given" is neither counted nor wider, and duplicate choices each count.
                if (c == std::floor(c) && c >= f->first && c <= f->last) ++inside;
                else if (!(c == 0.0 && f->zeroNotGiven)) out |= kWider;
            }
            // Fewer counted choices than codes in first ... last means some codes are never taken;
            // the format 1 ... 5 with choices {1, 2, 3} counts 3 against 5.
            if (inside < static_cast<std::size_t>(f->last - f->first + 1)) out |= kNarrower;
            return out;
        }
        return -1;
    }
    if (const auto* f = std::get_if<TextRule>(&format)) {
        if (const auto* r = std::get_if<const TextRule*>(&rule)) return CompareTexts(**r, *f);
        return -1;
    }
    if (const auto* f = std::get_if<FlagsRule>(&format)) {
        if (const auto* r = std::get_if<const FlagsRule*>(&rule)) return CompareFlagRows(**r, *f);
        return -1;
    }
    if (const auto* f = std::get_if<ReferenceRule>(&format)) {
        if (const auto* r = std::get_if<const ReferenceRule*>(&rule))
            return CompareRange((*r)->first, 0, f->first, 0) | CompareFlag((*r)->zeroNone, f->zeroNone);
        return -1;
    }
    return -1;
}

// The name is picked by the variant's active index, so this array's order must follow the order of
// FieldRuleRef's alternatives.
std::string FieldKind(const FieldRuleRef& rule) {
    static constexpr const char* kKinds[] = {"number", "text", "choice", "flags", "reference"};
    return kKinds[rule.index()];
}

}  // namespace

// An unset format is checked before comparing; when both bits are set, wider wins, so bits 3 give
// kWider.
FormatFit FitToFormat(const FieldRuleRef& rule, const FormatLimit& format) {
    if (!format.IsSet()) return FormatFit::kUnset;
    const int bits = Compare(rule, format.rule);
    if (bits < 0) return FormatFit::kOtherKind;
    if (bits & kWider) return FormatFit::kWider;
    return bits & kNarrower ? FormatFit::kNarrower : FormatFit::kSame;
}

// number is null unless the format holds a ValueRule, and only the number kinds read it.
std::string FormatWords(const FormatLimit& format) {
    using Kind = FormatLimit::Kind;
    const auto* number = std::get_if<ValueRule>(&format.rule);
    switch (format.kind) {
        case Kind::kUnset: return "";
        case Kind::kInt16: return "16-bittinen kokonaisluku (-32768 ... 32767)";
        case Kind::kInt32: return "32-bittinen kokonaisluku";
        case Kind::kDouble: return "mikä tahansa luku (liukuluku)";
        // A maximum below DBL_MAX is shown as a bound on the absolute value; otherwise any number
        // is allowed.
        case Kind::kRowNumber:
            return (number->maximum < DBL_MAX ? "luku, itseisarvo enintään " + RuleNumber(number->maximum) : std::string("mikä tahansa luku")) +
                   ", " + std::to_string(number->decimals) + " desimaalia (yli " + RuleNumber(kRowFileFixedMaximum) +
                   ": 7 merkitsevää numeroa)";
        case Kind::kFixed:
            return "luku " + std::to_string(number->decimals) + " desimaalilla" +
                   (number->maximum < DBL_MAX ? ", itseisarvo enintään " + RuleNumber(number->maximum) : std::string());
        // The format's own words take precedence over the rule's description when they are
        // non-empty.
        case Kind::kRange: return *format.words ? format.words : number->Allowed();
        case Kind::kText: return "teksti: " + std::get<TextRule>(format.rule).Allowed();
        case Kind::kCodes: return "koodi: " + std::get<ChoiceRule>(format.rule).Allowed();
        case Kind::kFlags: return std::get<FlagsRule>(format.rule).Allowed();
        case Kind::kReference: {
            const ReferenceRule& r = std::get<ReferenceRule>(format.rule);
            return std::string("rivin numero ") + std::to_string(r.first) + " alkaen" + (r.zeroNone ? ", 0: ei mikään" : "");
        }
    }
    return "";
}

// A field is in order when it matches its format with no reason given, or is narrower with a
// reason; wider, other-kind and unset limits always give a problem. An empty result means no
// problem.
std::string FormatLimitProblem(const FieldRuleRef& rule, const FormatLimit& format, const char* narrowed) {
    // A null or empty narrowed counts as no reason.
    const bool reason = narrowed != nullptr && *narrowed != '\0';
    const std::string name = FieldName(rule);
    switch (FitToFormat(rule, format)) {
        case FormatFit::kSame:
            return reason ? name + ": its rule is the format's own (" + FormatWords(format) + "), but it gives a reason: " + narrowed
                          : std::string();
        case FormatFit::kNarrower:
            return reason ? std::string() : name + ": takes " + FieldAllowed(rule) + ", narrower than its format (" +
                                                FormatWords(format) + "), without a reason";
        case FormatFit::kWider:
            return name + ": takes " + FieldAllowed(rule) + ", more than its format carries (" + FormatWords(format) + ")";
        case FormatFit::kOtherKind:
            return name + ": a " + FieldKind(rule) + " rule for a format that carries " + FormatWords(format);
        case FormatFit::kUnset: return name + ": its format's limit is not given";
    }
    return {};
}

// Builds the place as the section, a slash, and the column, so section HEAD with column 3 gives
// "HEAD/3".
std::string FieldPlace(std::string_view section, int column) { return std::string(section) + "/" + std::to_string(column); }

// One line per field with a problem, in field order, each prefixed by the field's place.
std::vector<std::string> FormatLimitProblems(std::span<const FieldSpec> fields) {
    std::vector<std::string> out;
    for (const FieldSpec& f : fields)
        if (std::string why = FormatLimitProblem(f.rule, f.format, f.narrowed); !why.empty())
            out.push_back(FieldPlace(f.section, f.column) + " " + why);
    return out;
}

// Every fit other than same yields a row, including wider and other-kind ones; an unset limit
// yields one only when a reason is given.
std::optional<NarrowedField> FieldNarrowing(std::string_view format, std::string place, const FieldRuleRef& rule,
                                            const FormatLimit& limit, const char* narrowed) {
    const std::string reason = narrowed != nullptr ? narrowed : "";
    const FormatFit fit = FitToFormat(rule, limit);
    if (fit == FormatFit::kSame || (fit == FormatFit::kUnset && reason.empty())) return std::nullopt;
    return NarrowedField{std::string(format), std::move(place), FieldName(rule), FieldAllowed(rule), reason, FormatWords(limit)};
}

std::vector<NarrowedField> NarrowedFields(std::string_view format, std::span<const FieldSpec> fields) {
    std::vector<NarrowedField> out;
    for (const FieldSpec& f : fields)
        if (auto line = FieldNarrowing(format, FieldPlace(f.section, f.column), f.rule, f.format, f.narrowed)) out.push_back(*line);
    return out;
}

// Starts a new heading and table header whenever the format differs from the previous row's, so
// rows of one format share a table only when they are adjacent.
std::string NarrowedFieldsText(std::span<const NarrowedField> fields) {
    // A '|' in a cell would split it; the list is read as text, so it becomes '/'.
    auto cell = [](std::string text, const char* none) {
        // An empty cell shows the given placeholder, so a missing limit or reason is visible in
        // the table.
        if (text.empty()) return std::string(none);
        std::replace(text.begin(), text.end(), '|', '/');
        return text;
    };
    std::string text;
    std::string format;
    for (const NarrowedField& f : fields) {
        // The text.empty() test forces the first heading even when the first format is an empty
        // string.
        if (f.format != format || text.empty()) {
            format = f.format;
            text += (text.empty() ? "" : "\n") + std::string("## ") + format + "\n\n";
            text += "| kenttä | nimi | tiedostomuoto sallii | tiedostosta otetaan | miksi suppeampi kuin tiedostomuoto |\n";
            text += "| --- | --- | --- | --- | --- |\n";
        }
        text += "| " + cell(f.place, "") + " | " + cell(f.field, "") + " | " + cell(f.carries, "(ei annettu)") + " | " +
                cell(f.allowed, "") + " | " + cell(f.reason, "(syy puuttuu)") + " |\n";
    }
    return text;
}

// Adds a fixed reason to number rules that end at the fixed-text maximum, leaving every other
// rule's reason unchanged.
const char* WithFixedTextReason(const FieldRuleRef& rule, const char* reason) {
    const ValueRule* const* number = std::get_if<const ValueRule*>(&rule);
    if (number == nullptr || *number == nullptr || !EndsAtFixedTextMaximum(**number)) return reason;
    // With no reason of its own, the fixed reason is returned as is.
    if (reason == nullptr || *reason == '\0') return kWhyFixedTextMaximum;
    // A reason already holding the fixed one is returned unchanged, so it is never added twice.
    if (std::string_view(reason).find(kWhyFixedTextMaximum) != std::string_view::npos) return reason;
    // A joined reason must outlive this call; std::map nodes do not move on insert, so each
    // pointer handed out stays valid while the map lives.
    static std::map<std::string, std::string> both;
    std::string& text = both[reason];
    // Each distinct reason is joined once and reused on later calls.
    if (text.empty()) text = std::string(reason) + "; " + kWhyFixedTextMaximum;
    return text.c_str();
}

// ---- The notice at open ----

namespace {

// A stored value as the notice names it. A very large one converted to the field's unit carries
// the noise of its last bits ("-1.0000000000000000001e+33" for -1e36 N in kN): fifteen significant
// digits are all that the stored number tells.
std::string NoticeNumber(double value) {
    // Magnitudes under 1e15, NaN (for which the comparison is false) and infinities go straight to
    // RuleNumber.
    if (!(std::fabs(value) >= 1e15) || !std::isfinite(value)) return RuleNumber(value);
    double rounded = value;
    // Writing in exponent form with 14 decimals and reading it back rounds to fifteen significant
    // digits; if the parse fails the value is shown unrounded.
    if (!platform::ParseDouble(platform::FormatExp(value, 14), rounded)) return RuleNumber(value);
    return platform::FormatShortest(rounded);
}

}  // namespace

// Records a number read from a file that the typed rule refuses; fields with no typed rule are
// skipped.
void OutsideTypedValues::Check(const FieldRuleRef& typed, std::string place, int row, double value, int rowCount) {
    if (!HasRule(typed)) return;
    struct Visitor {
        double v;
        int rows;
        bool operator()(const ValueRule* r) const { return r->Accepts(v); }
        // Text and flags rules judge texts, so a number checked against them always passes.
        bool operator()(const TextRule*) const { return true; }
        bool operator()(const ChoiceRule* r) const { return r->Accepts(v); }
        bool operator()(const FlagsRule*) const { return true; }
        // A reference is judged against the file's actual row count.
        bool operator()(const ReferenceRule* r) const { return r->Accepts(v, rows); }
    };
    if (std::visit(Visitor{value, rowCount}, typed)) return;
    std::string stored = NoticeNumber(value);
    // The unit is appended only when a number rule has a non-empty unit.
    if (const auto* r = std::get_if<const ValueRule*>(&typed); r && *(*r)->unit) stored += std::string(" ") + (*r)->unit;
    const auto* reference = std::get_if<const ReferenceRule*>(&typed);
    // A reference's allowed part is built from the real row count rather than FieldAllowed's
    // placeholder.
    values_.push_back({std::move(place), row, FieldName(typed), stored,
                       reference ? (*reference)->Allowed(rowCount) : FieldAllowed(typed)});
}

// Only text and flags rules can refuse a text; any other typed rule lets it pass.
void OutsideTypedValues::Check(const FieldRuleRef& typed, std::string place, int row, std::string_view text) {
    if (!HasRule(typed)) return;
    bool taken = true;
    if (const auto* t = std::get_if<const TextRule*>(&typed)) taken = (*t)->Accepts(text);
    if (const auto* f = std::get_if<const FlagsRule*>(&typed)) taken = (*f)->Accepts(text);
    if (!taken) values_.push_back({std::move(place), row, FieldName(typed), Quoted(text), FieldAllowed(typed)});
}

// Overloads that build the place from the field's section and column before checking.
void OutsideTypedValues::Check(const FieldSpec& field, int row, double value, int rowCount) {
    Check(field.typed, FieldPlace(field.section, field.column), row, value, rowCount);
}

void OutsideTypedValues::Check(const FieldSpec& field, int row, std::string_view text) {
    Check(field.typed, FieldPlace(field.section, field.column), row, text);
}

std::string OutsideTypedValues::Notice(std::string_view file, std::size_t maxLines) const {
    return OutsideTypedNotice(values_, file, maxLines);
}

// No values give an empty notice; the heading names the file when one is given and uses the
// singular form for exactly one value.
std::string OutsideTypedNotice(std::span<const OutsideTypedValue> values, std::string_view file, std::size_t maxLines) {
    if (values.empty()) return {};
    std::string text = file.empty() ? std::string("Tiedostossa") : "Tiedostossa \"" + std::string(file) + "\"";
    // A number is kept as the same number, not as the same text: the writer writes it in the file's
    // own form ("25000000.000" as "2.500000E+07", "1.5" as "1.500").
    text += values.size() == 1 ? " on arvo, jota ikkunat eivät ottaisi näppäimistöltä. Se on avattu ja tallennetaan "
                                 "samana arvona, kunnes muutat sitä (luvun tallennus kirjoittaa tiedoston omassa muodossa):"
                               : " on arvoja, joita ikkunat eivät ottaisi näppäimistöltä. Ne on avattu ja tallennetaan "
                                 "samoina arvoina, kunnes muutat niitä (luvut tallennus kirjoittaa tiedoston omassa muodossa):";
    // Every value fits, or all but the last line go to values and that one counts the rest.
    const std::size_t cap = std::max<std::size_t>(maxLines, 2);
    // With maxLines 5 and 8 values, 4 are listed and the fifth line counts the other 4; 5 values
    // are all listed; maxLines below 2 is raised to 2.
    const std::size_t shown = values.size() <= cap ? values.size() : cap - 1;
    for (std::size_t i = 0; i < shown; ++i) {
        const OutsideTypedValue& v = values[i];
        // The row part is left out when row is zero or less.
        text += "\n- " + v.place + (v.row > 0 ? ", rivi " + std::to_string(v.row) : std::string()) + ": " + v.field + " " +
                v.stored + "; ikkunat ottavat " + v.allowed;
    }
    if (shown < values.size()) text += "\n- ja " + std::to_string(values.size() - shown) + " muuta";
    return text;
}

namespace {

// Texts that a number rule must refuse, each paired with a label for why.
std::vector<OutsideText> OutsideNumbers(const ValueRule& rule) {
    std::vector<OutsideText> out;
    const int fieldDecimals = rule.FieldDecimals();
    // Converts a field value to the file's unit and lowers the decimals by the factor's power of
    // ten, never below 0: 2 decimals with a factor of 1000 give 0, and with a factor of 0.001 give
    // 5.
    auto written = [&](double fieldValue, int fieldDigits) {
        // The text the file would carry for a field value, with `fieldDigits` decimals in the field's
        // unit (one more than a rule takes, when the test needs a too-precise value).
        const double fileValue = fieldValue * rule.fileFactor;
        int digits = fieldDigits;
        if (digits != ValueRule::kExact && rule.fileFactor > 0.0)
            digits = std::max(0, fieldDigits - static_cast<int>(std::lround(std::log10(rule.fileFactor))));
        return digits == ValueRule::kExact ? platform::FormatShortest(fileValue) : platform::FormatFixed(fileValue, digits);
    };
    // A list of choices is tested with one past its largest choice, so {1, 4, 2} gives 5 with a
    // factor of 1.
    if (!rule.choices.empty()) {
        double past = rule.choices[0];
        for (double c : rule.choices) past = std::max(past, c);
        out.push_back({written(past + 1, 0), "one past the list"});
        return out;
    }
    // One step of the field's last decimal, or 0 when its decimals are exact.
    const double unit = fieldDecimals == ValueRule::kExact ? 0.0 : std::pow(10.0, -fieldDecimals);
    // One unit past an end, or a thousandth of it where a unit is lost in the end's own size.
    auto past = [unit](double end, double direction) {
        const double v = end + direction * unit;
        // Falls back to a step of the larger of 1e-6 and a thousandth of the end when the unit is
        // 0 or is lost: for an end of 1e20 and a unit of 0.01 the sum equals the end, so the step
        // becomes 1e17.
        return unit > 0.0 && v != end ? v : end + direction * std::max(1e-6, std::fabs(end) * 1e-3);
    };
    const double below = past(rule.minimum, -1.0);
    const double above = past(rule.maximum, 1.0);
    const int digits = fieldDecimals == ValueRule::kExact ? ValueRule::kExact : fieldDecimals;
    // Past the largest double a file's text reads as infinite, which no rule takes.
    auto outside = [&](double v) {
        return std::isfinite(v * rule.fileFactor) ? written(v, digits) : std::string(v < 0 ? "-1.8E+308" : "1.8E+308");
    };
    // A value below a minimum that lands on zero is skipped when the rule takes zero as not given,
    // as with a whole minimum of 1.
    if (!(rule.zeroNotGiven && below == 0.0)) out.push_back({outside(below), "below the range"});
    out.push_back({outside(above), "above the range"});
    if (rule.whole || fieldDecimals == 0) {
        // Half past the minimum, written with one decimal, only when the range has room above the
        // minimum.
        if (rule.maximum > rule.minimum) out.push_back({written(rule.minimum + 0.5, 1), "not whole"});
    } else if (fieldDecimals != ValueRule::kExact) {
        // The minimum plus one unit of the next decimal, so 2 decimals and a minimum of 0 give
        // 0.001, written with 3 decimals; it is kept only while still below the maximum.
        const double precise = rule.minimum + std::pow(10.0, -(fieldDecimals + 1));
        if (precise < rule.maximum) out.push_back({written(precise, fieldDecimals + 1), "one decimal too many"});
    }
    return out;
}

}  // namespace

// Texts that a rule of each kind must refuse, each with a label; a reference uses the row count
// given.
std::vector<OutsideText> OutsideTexts(const FieldRuleRef& rule, int rowCount) {
    struct Visitor {
        int rows;
        std::vector<OutsideText> operator()(const ValueRule* r) const { return OutsideNumbers(*r); }
        std::vector<OutsideText> operator()(const TextRule* r) const {
            std::vector<OutsideText> out;
            // One byte past the maximum length, made of 'x'.
            if (r->maxLength > 0) out.push_back({std::string(static_cast<std::size_t>(r->maxLength) + 1, 'x'), "one character too long"});
            if (!r->semicolons) out.push_back({"a;b", "a semicolon"});
            if (!r->multiLine) out.push_back({"a\nb", "a line break"});
            if (!r->mayBeEmpty) out.push_back({"", "empty"});
            // Added for every text rule, because Accepts checks the code page whatever the flags
            // say.
            out.push_back({std::string("a") + platform::kNotInCodePage + "b", "a byte the code page lacks"});
            return out;
        }
        std::vector<OutsideText> operator()(const ChoiceRule* r) const {
            std::vector<OutsideText> out{{std::to_string(r->last + 1), "one past the list"}};
            // One before the first code is skipped when it is a zero the rule takes as not given.
            if (!(r->zeroNotGiven && r->first - 1 == 0)) out.push_back({std::to_string(r->first - 1), "one before the list"});
            out.push_back({std::to_string(r->first) + ".5", "not whole"});
            return out;
        }
        std::vector<OutsideText> operator()(const FlagsRule* r) const {
            // The digit search starts at '2' and steps past any digit in the set, stopping at '9',
            // so digits "0123" give '4'.
            const std::size_t n = r->length > 0 ? static_cast<std::size_t>(r->length) : 1;
            std::string bad(n, r->digits[0]);
            char outside = '2';
            while (std::strchr(r->digits, outside) != nullptr && outside < '9') ++outside;
            bad[0] = outside;
            std::vector<OutsideText> out{{bad, "a digit outside its flags"}};
            // A too-long text exists only when a length or maxLength is set; it is one flag past
            // that bound.
            const std::size_t tooLong = r->length > 0 ? n + 1 : static_cast<std::size_t>(r->maxLength) + 1;
            if (r->length > 0 || r->maxLength > 0) out.push_back({std::string(tooLong, r->digits[0]), "one flag too many"});
            if (r->length > 1) out.push_back({std::string(n - 1, r->digits[0]), "one flag too few"});
            // A single flag followed by ".5" tests that a number-like text is refused.
            if (r->length == 1) out.push_back({std::string(1, r->digits[0]) + ".5", "not a digit"});
            return out;
        }
        std::vector<OutsideText> operator()(const ReferenceRule* r) const {
            // first + rows is one past the last row.
            std::vector<OutsideText> out{{std::to_string(r->first + rows), "a row that is not there"}};
            // One before the first row is skipped when it is a zero taken as "none"; -1 is added
            // only when it is not already that value.
            if (!(r->zeroNone && r->first - 1 == 0)) out.push_back({std::to_string(r->first - 1), "one before the first row"});
            if (r->first > 0) out.push_back({"-1", "negative"});
            if (rows > 0) out.push_back({std::to_string(r->first) + ".5", "not whole"});
            return out;
        }
    };
    return std::visit(Visitor{rowCount}, rule);
}

namespace {

// The value nearest an end of a rule's range that the rule takes: the end itself, or the first
// value the file keeps on the way towards the other end (an end between two decimals the file
// writes, or one that the exponent form of a row file rounds).
std::optional<double> RangeEnd(const ValueRule& rule, double end, double toward) {
    // Tries, in order, the end, the end as the file keeps it, the grid point toward the other end
    // and one grid step further, then four nextafter steps; the first accepted value inside
    // minimum ... maximum wins. A minimum of 0.004 with 2 decimals rounds up to the candidate
    // 0.01.
    std::vector<double> candidates{end, rule.Kept(end)};
    const bool up = toward > end;
    const int decimals = rule.FieldDecimals();
    const double grid = rule.step > 0.0 ? rule.step : decimals != ValueRule::kExact ? std::pow(10.0, -decimals) : 0.0;
    // A huge end over a small grid would overflow the quotient, so that case falls to the
    // nextafter steps.
    if (grid > 0.0 && std::isfinite(end / grid)) {
        const double q = end / grid;
        candidates.push_back(rule.Kept((up ? std::ceil(q) : std::floor(q)) * grid));
        candidates.push_back(rule.Kept((up ? std::ceil(q) + 1 : std::floor(q) - 1) * grid));
    }
    double next = end;
    for (int i = 0; i < 4; ++i) candidates.push_back(rule.Kept(next = std::nextafter(next, toward)));
    for (double v : candidates)
        if (rule.Accepts(v) && v >= rule.minimum && v <= rule.maximum) return v;
    return std::nullopt;
}

// Texts a number rule must accept: both range ends first, then the rule's samples; duplicates are
// dropped by their written text, keeping the first.
std::vector<std::string> InsideNumbers(const ValueRule& rule) {
    // A fixed seed makes the generator's sequence the same on every run.
    std::mt19937 none(0);
    std::vector<std::string> out;
    std::vector<double> values;
    // Both ends of the range come first: a reader refusing either fails.
    if (rule.choices.empty() && rule.minimum <= rule.maximum) {
        for (auto end : {RangeEnd(rule, rule.minimum, rule.maximum), RangeEnd(rule, rule.maximum, rule.minimum)})
            if (end) values.push_back(*end);
    }
    const std::vector<double> samples = RuleSamples(rule, none, 0);
    values.insert(values.end(), samples.begin(), samples.end());
    for (double v : values) {
        std::string text = rule.Written(v);
        if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(std::move(text));
    }
    return out;
}

}  // namespace

std::vector<std::string> InsideTexts(const FieldRuleRef& rule, int rowCount) {
    struct Visitor {
        int rows;
        std::vector<std::string> operator()(const ValueRule* r) const { return InsideNumbers(*r); }
        std::vector<std::string> operator()(const TextRule* r) const {
            std::vector<std::string> out;
            // The text is filled to the maximum length, or 300 bytes when the length is unlimited.
            const std::size_t longest = r->maxLength > 0 ? static_cast<std::size_t>(r->maxLength) : 300;
            // The longest text, with the code page's letters beyond ASCII in it.
            std::string text = "\xC4\xD6\xE5 ";
            while (text.size() < longest) text += static_cast<char>('a' + text.size() % 26);
            // Cuts the text back when the maximum is shorter than the prefix.
            text.resize(longest);
            out.push_back(text);
            // A tab inside a text is one of its characters: a reader that turns it into a blank
            // changes the text.
            if (r->Accepts("a\tb")) out.push_back("a\tb");
            if (r->semicolons) out.push_back("a;b");
            if (r->multiLine) out.push_back("a\nb");
            // Header-like lines are tried only when the rule takes them, as part of a longer text
            // or as the whole text.
            if (r->multiLine && r->headerLines) out.push_back("a\n[ ==== 2 ==== ]");
            if (!r->multiLine && r->headerLines) out.push_back("[ ==== 2 ==== ]");
            if (r->mayBeEmpty) out.push_back("");
            out.push_back("x");
            return out;
        }
        std::vector<std::string> operator()(const ChoiceRule* r) const {
            std::vector<std::string> out{std::to_string(r->first), std::to_string(r->last)};
            if (r->zeroNotGiven) out.push_back("0");
            return out;
        }
        std::vector<std::string> operator()(const FlagsRule* r) const {
            std::vector<std::string> out;
            // Each allowed digit is repeated to the exact length, to maxLength, or once when
            // neither is set.
            const std::size_t n = r->length > 0 ? static_cast<std::size_t>(r->length)
                                  : r->maxLength > 0 ? static_cast<std::size_t>(r->maxLength)
                                                     : 1;
            for (const char* d = r->digits; *d; ++d) out.push_back(std::string(n, *d));
            // Without a fixed length, a single flag also tests the shortest allowed count.
            if (r->length == 0) out.push_back(std::string(1, r->digits[0]));
            return out;
        }
        std::vector<std::string> operator()(const ReferenceRule* r) const {
            std::vector<std::string> out;
            // Row numbers are offered only when rows exist; a second one, the last row, only when
            // there are at least two.
            if (r->zeroNone) out.push_back("0");
            if (rows > 0) out.push_back(std::to_string(r->first));
            if (rows > 1) out.push_back(std::to_string(r->first + rows - 1));
            return out;
        }
    };
    return std::visit(Visitor{rowCount}, rule);
}

// ---- Writing through the rules ----

std::string WrittenThroughRule(const ValueRule& rule, double value, std::string& problem) {
    // On refusal, the returned text is empty and problem holds why, so callers tell the cases
    // apart by the problem.
    problem = rule.Problem(value);
    return problem.empty() ? rule.Written(value) : std::string();
}

// The separator goes before every field except the first.
void FieldWriter::Put(std::string_view text) {
    if (!first_) line_ += separator_;
    line_ += text;
    first_ = false;
}

// Once a problem is stored, every later call refuses without replacing it, so problem_ keeps the
// first failure and no more fields are put; false comes back only while none is stored and the new
// problem is empty.
bool FieldWriter::Refuse(std::string problem) {
    if (!problem_.empty()) return true;
    if (problem.empty()) return false;
    problem_ = std::move(problem);
    return true;
}

FieldWriter& FieldWriter::Value(const ValueRule& rule, double value) {
    if (!Refuse(rule.Problem(value))) Put(rule.Written(value));
    return *this;
}

FieldWriter& FieldWriter::Text(const TextRule& rule, std::string_view text) {
    if (!Refuse(rule.Problem(text))) Put(text);
    return *this;
}

FieldWriter& FieldWriter::Choice(const ChoiceRule& rule, double code) {
    // Accepts has already ensured a whole number, so the cast to an integer loses nothing.
    if (!Refuse(rule.Problem(code))) Put(platform::FormatInt(static_cast<long long>(code)));
    return *this;
}

FieldWriter& FieldWriter::Flags(const FlagsRule& rule, std::string_view flags) {
    if (!Refuse(rule.Problem(flags))) Put(flags);
    return *this;
}

FieldWriter& FieldWriter::Reference(const ReferenceRule& rule, double reference, int rowCount) {
    // Accepts has already ensured a whole row number within the rows or a permitted zero, so the
    // cast is exact.
    if (!Refuse(rule.Problem(reference, rowCount))) Put(platform::FormatInt(static_cast<long long>(reference)));
    return *this;
}
