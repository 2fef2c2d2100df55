/*
 * Evaluates one line of script arithmetic, comparison, logic, string joining and built-in
 * functions, and keeps the variables it may name. SetText or EvalNumber stores the text; Evaluate
 * calls Tokenize, which cleans the text, cuts it into typed tokens with bracket depths and links
 * them as a list over the tokens_ vector. Evaluate then reduces the depths from the deepest to the
 * outermost with ReduceLevel, which applies operator passes in precedence order and hands freed
 * numbers and function results out to the next level. What is left is read as a value, "name =
 * number" or "name = string". ApplyFunction keeps the first reason it drops a token in dropped_
 * until TakeDropped collects it. Variables live in four parallel containers that must stay the
 * same length and order.
 */
#include "sivuri/script/ZEL_Kaava.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Used both for the PII constant and for turning degrees into radians in ApplyFunction.
constexpr double kPi = 3.141592653589793;
// Each of these characters is always a token of its own; ',' is missing because Tokenize has
// already turned it into '.'.
constexpr std::string_view kOperatorChars = "+-/*^)(}{][;=<>&|";

// Pairs a function name with the code that ApplyFunction's switch acts on (101 to 120).
struct FunctionName {
    std::string_view name;
    int code;
};

// The names are matched exactly in these forms only ("Sin" is no function).
constexpr FunctionName kFunctions[] = {
    {"SIN", 101},       {"sin", 101},       {"COS", 102},   {"cos", 102},   {"TAN", 103},
    {"tan", 103},       {"ASIN", 104},      {"asin", 104},  {"ACOS", 105},  {"acos", 105},
    {"ATAN", 106},      {"atan", 106},      {"SQRT", 107},  {"sqrt", 107},  {"MAX", 108},
    {"max", 108},       {"MIN", 109},       {"min", 109},   {"LOG", 110},   {"log", 110},
    {"LOG10", 111},     {"log10", 111},     {"IF", 112},    {"if", 112},    {"JOS", 112},
    {"jos", 112},       {"FLOOR", 113},     {"floor", 113}, {"ROUNDDOWN", 113},
    {"rounddown", 113}, {"CEIL", 114},      {"ceil", 114},  {"ROUNDUPP", 114},
    {"roundupp", 114},  {"EXP", 115},       {"exp", 115},   {"POW", 116},   {"pow", 116},
    {"SUM", 117},       {"sum", 117},       {"MEAN", 118},  {"mean", 118},  {"ABS", 119},
    {"abs", 119},       {"FABS", 119},      {"fabs", 119},  {"FTOS", 120},  {"ftos", 120},
    {"DTOS", 120},      {"dtos", 120},
};

// A linear search; a name before a bracket that is not in the table gets kName, the same type as
// an unknown variable.
int FunctionCode(std::string_view name) {
    for (const FunctionName& f : kFunctions)
        if (f.name == name) return f.code;
    return ZEL_Kaava::kName;
}

bool IsOperatorChar(char c) { return kOperatorChars.find(c) != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Tokenize uses this on the next token to decide whether a name is read as a function.
bool IsOpeningChar(char c) { return c == '(' || c == '{' || c == '['; }

// Called only for characters of kOperatorChars, so the default case can only be ';'.
int OperatorType(char c) {
    switch (c) {
    case '+': return ZEL_Kaava::kPlus;
    case '-': return ZEL_Kaava::kMinus;
    case '*': return ZEL_Kaava::kTimes;
    case '/': return ZEL_Kaava::kDivide;
    case '^': return ZEL_Kaava::kPower;
    case '=': return ZEL_Kaava::kEqual;
    case '<': return ZEL_Kaava::kLess;
    case '>': return ZEL_Kaava::kGreater;
    case '|': return ZEL_Kaava::kOr;
    case '&': return ZEL_Kaava::kAnd;
    case '(': case '{': case '[': return ZEL_Kaava::kOpen;
    case ')': case '}': case ']': return ZEL_Kaava::kClose;
    default: return ZEL_Kaava::kSeparator;  // ';'
    }
}

// printf's "%.*f" (fixed) or "%.*e" (scientific) without the locale.
std::string FormatWith(double value, std::chars_format format, int precision) {
    char buffer[400];  // 309 integer digits of the largest double, a point and 20 decimals
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    // A failed conversion yields "0" rather than a cut-off text.
    if (result.ec != std::errc()) return "0";
    return std::string(buffer, result.ptr);
}

// The text in double quotes (built by appending: GCC 12 warns falsely on "\"" + s + "\"").
std::string Quoted(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    out.append(text);
    out.push_back('"');
    return out;
}

}  // namespace

// A null text leaves text_ empty.
ZEL_Kaava::ZEL_Kaava(const char* text) {
    if (text) text_ = text;
}

// A null text keeps the previous text, so the next Evaluate reads that one again.
void ZEL_Kaava::SetText(const char* text) {
    if (text) text_ = text;
}

// Copies exactly size() bytes, so the view need not be null-terminated.
void ZEL_Kaava::SetText(std::string_view text) { text_.assign(text.data(), text.size()); }

// Reads the longest number at the start of s and ignores the rest: "1.5e" gives 1.5 (an exponent
// counts only with a digit), "12abc" gives 12, and a text with no digit before or after the point
// gives 0.0.
double ZEL_Kaava::ReadNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negative = false;
    // The sign is read here because std::from_chars takes no leading '+'.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    // Decides the direction of an out-of-range result when there is no exponent: a nonzero integer
    // digit means the number is too large.
    bool digits = false, integerDigitNonZero = false;
    while (i < s.size() && IsDigit(s[i])) {
        if (s[i] != '0') integerDigitNonZero = true;
        digits = true;
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            digits = true;
            ++i;
        }
    }
    if (!digits) return 0.0;
    bool exponentNegative = false, hasExponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool sign = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            sign = s[j] == '-';
            ++j;
        }
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
            hasExponent = true;
            exponentNegative = sign;
        }
    }
    double value = 0.0;
    const auto result = std::from_chars(s.data() + start, s.data() + i, value,
                                        std::chars_format::general);
    // Out of range becomes infinity or zero: "1e400" gives infinity, "1e-400" gives 0.0, and
    // "-1e400" gives minus infinity after the sign below.
    if (result.ec == std::errc::result_out_of_range) {
        const bool large = hasExponent ? !exponentNegative : integerDigitNonZero;
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

// Twelve digits after the point in scientific form: 1.5 gives "1.500000000000e+00".
std::string ZEL_Kaava::FormatNumber(double value) {
    return FormatWith(value, std::chars_format::scientific, 12);
}

// A negative precision becomes 0, and one above kMaxFormatDigits is capped.
std::string ZEL_Kaava::FormatFixed(double value, int precision) {
    return FormatWith(value, std::chars_format::fixed, std::clamp(precision, 0, kMaxFormatDigits));
}

std::string ZEL_Kaava::FormatScientific(double value, int precision) {
    return FormatWith(value, std::chars_format::scientific,
                      std::clamp(precision, 0, kMaxFormatDigits));
}

// The index found is the position of the variable in all four parallel containers.
int ZEL_Kaava::FindVariable(std::string_view name) const {
    const auto found = variableIndex_.find(name);
    return found == variableIndex_.end() ? -1 : found->second;
}

// Points into variableValues_; a later SetVariable of the same name changes the text it points to,
// and ClearVariables ends its life.
const std::string* ZEL_Kaava::VariableValue(std::string_view name) const {
    const int i = FindVariable(name);
    return i < 0 ? nullptr : &variableValues_[i];
}

namespace {
// The number a variable's value text stands for: a string counts as 1.0.
double ValueOfText(std::string_view value) {
    // A value beginning with a quote is a string and counts as true; any other text goes through
    // ReadNumber, so a text that is no number counts as 0.0.
    if (!value.empty() && value[0] == '"') return 1.0;
    return ZEL_Kaava::ReadNumber(value);
}
}  // namespace

// Adds a new variable only: it returns 0 when the name exists already or the value is not finite
// (as "1e400"), and 1 when it adds it.
int ZEL_Kaava::DefineVariable(std::string_view name, std::string_view value) {
    const double number = ValueOfText(value);
    if (!std::isfinite(number)) return 0;
    if (FindVariable(name) >= 0) return 0;
    // The index entry takes the current size, which is the position the three emplacements below
    // give the variable.
    variableIndex_.emplace(name, static_cast<int>(variableNames_.size()));
    variableNames_.emplace_back(name);
    variableValues_.emplace_back(value);
    variableNumbers_.push_back(number);
    return 1;
}

// Like DefineVariable, but an existing variable gets the new text and number in place; returns 0
// only for a value that is not finite.
int ZEL_Kaava::SetVariable(std::string_view name, std::string_view value) {
    const double number = ValueOfText(value);
    if (!std::isfinite(number)) return 0;
    const int i = FindVariable(name);
    if (i >= 0) {
        variableValues_[i].assign(value.data(), value.size());
        variableNumbers_[i] = number;
    } else {
        variableIndex_.emplace(name, static_cast<int>(variableNames_.size()));
        variableNames_.emplace_back(name);
        variableValues_.emplace_back(value);
        variableNumbers_.push_back(number);
    }
    return 1;
}

// Returns the stored reason and empties it, so each reason is handed out once and the next one can
// be recorded.
std::optional<Said> ZEL_Kaava::TakeDropped() { return std::exchange(dropped_, std::nullopt); }

void ZEL_Kaava::ClearVariables() {
    variableIndex_.clear();
    variableNames_.clear();
    variableValues_.clear();
    variableNumbers_.clear();
}

// The order of the tests decides the type: a lone operator character, then a leading digit
// (number), a leading quote (string), a name before a bracket (function code or kName), the PII
// constant, and last a variable lookup. A name before a bracket is therefore never looked up as a
// variable. A variable holding a string takes the variable's quoted text, so joins and IF see its
// content.
void ZEL_Kaava::TypeToken(Token& token, bool beforeBracket) const {
    const char c = token.text[0];
    token.value = 0.0;
    if (token.text.size() == 1 && IsOperatorChar(c)) {
        token.type = OperatorType(c);
    } else if (IsDigit(c)) {
        token.type = kNumber;
        token.value = ReadNumber(token.text);
    } else if (c == '"') {
        token.type = kString;
        token.value = 1.0;
    } else if (beforeBracket) {
        token.type = FunctionCode(token.text);
    } else if (token.text == "PII" || token.text == "pii") {
        token.type = kNumber;
        token.value = kPi;
    } else {
        const int v = FindVariable(token.text);
        if (v < 0) {
            token.type = kName;
        } else if (!variableValues_[v].empty() && variableValues_[v][0] == '"') {
            token.type = kString;
            token.text = variableValues_[v];
            token.value = 1.0;
        } else {
            token.type = kNumber;
            token.value = variableNumbers_[v];
        }
    }
}

void ZEL_Kaava::Tokenize() {
    // Outside quotes blanks go, a decimal comma is a point and ':' divides.
    cleaned_.clear();
    bool quoted = false;
    for (char c : text_) {
        // The quote itself toggles the state and is kept; everything inside quotes is copied
        // unchanged.
        if (c == '"') quoted = !quoted;
        if (!quoted && c != '"') {
            // Dropping blanks joins words, so "a b" becomes the single name "ab".
            if (c == ' ' || c == '\t') continue;
            // "1,5" reads as 1.5; arguments are therefore separated by ';', never by ','.
            if (c == ',') c = '.';
            // A ':' becomes '/', which is why "::" starts a comment below as "//" does.
            if (c == ':') c = '/';
        }
        cleaned_.push_back(c);
    }

    tokens_.clear();
    const std::string& s = cleaned_;
    const std::size_t n = s.size();
    // Room for every token at once (each operator character is one, with a token between two):
    // a long line is not copied over and over as the list grows.
    std::size_t operators = 0;
    for (char c : s) operators += IsOperatorChar(c) ? 1 : 0;
    tokens_.reserve(2 * operators + 1);
    std::size_t i = 0;
    while (i < n) {
        const char c = s[i];
        std::size_t j = i + 1;
        if (IsOperatorChar(c)) {
            // one character
        } else if (IsDigit(c)) {
            // A number token takes digits, points, 'E' or 'e', and a sign right after an exponent
            // letter: "2e-3*4" yields "2e-3", "*" and "4". A text such as "1.2.3" stays one token
            // and ReadNumber reads 1.2 from it.
            while (j < n) {
                const char d = s[j];
                if (IsDigit(d) || d == '.' || d == 'E' || d == 'e') {
                    ++j;
                } else if ((d == '+' || d == '-') && (s[j - 1] == 'E' || s[j - 1] == 'e')) {
                    ++j;
                } else {
                    break;
                }
            }
        } else if (c == '"') {
            // A quote with no closing quote makes a string that runs to the end of the text.
            const std::size_t close = s.find('"', i + 1);
            j = close == std::string::npos ? n : close + 1;
        } else {
            while (j < n && !IsOperatorChar(s[j])) ++j;
        }
        Token t;
        t.text.assign(s, i, j - i);
        tokens_.push_back(std::move(t));
        i = j;
    }

    for (std::size_t k = 0; k < tokens_.size(); ++k) {
        // A token before '(', '{' or '[' is typed as a function.
        const bool beforeBracket = k + 1 < tokens_.size() && IsOpeningChar(tokens_[k + 1].text[0]);
        TypeToken(tokens_[k], beforeBracket);
    }

    // An opening bracket gets the depth inside it, a closing bracket the same depth as its
    // partner, and a function name the depth of its own bracket, so that it is reduced with its
    // arguments. "2*(3+SIN(0))" gives depths 0,0,1,1,1,2,2,2,2,1. An extra closing bracket makes
    // later depths negative, and Evaluate leaves those tokens out of every level.
    int depth = 0;
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
        Token& t = tokens_[k];
        if (t.type == kOpen) {
            ++depth;
            t.depth = depth;
            if (k > 0 && tokens_[k - 1].type >= kFirstFunction) tokens_[k - 1].depth = depth;
        } else if (t.type == kClose) {
            t.depth = depth;
            --depth;
        } else {
            t.depth = depth;
        }
    }

    // "//" (or "::") begins a comment that runs to the end.
    for (std::size_t k = 0; k + 1 < tokens_.size(); ++k) {
        // A string holding "//" is one kString token, so it never starts a comment.
        if (tokens_[k].type == kDivide && tokens_[k + 1].type == kDivide) {
            tokens_.resize(k);
            break;
        }
    }

    // The vector is never shrunk after this point; DeleteToken only unlinks, so token indices stay
    // valid and their order stays the list order.
    const int n2 = static_cast<int>(tokens_.size());
    for (int k = 0; k < n2; ++k) {
        tokens_[k].prev = k - 1;
        tokens_[k].next = k + 1 < n2 ? k + 1 : -1;
        tokens_[k].alive = true;
    }
    head_ = n2 > 0 ? 0 : -1;
    count_ = n2;
}

// Does nothing for an index out of range or a token already removed; moves head_ when the first
// token goes and keeps count_ equal to the tokens still linked.
void ZEL_Kaava::DeleteToken(int index) {
    if (index < 0 || index >= static_cast<int>(tokens_.size()) || !tokens_[index].alive) return;
    Token& t = tokens_[index];
    if (t.prev >= 0) tokens_[t.prev].next = t.next;
    else head_ = t.next;
    if (t.next >= 0) tokens_[t.next].prev = t.prev;
    t.alive = false;
    --count_;
}

// Accepts -1, so the results of Prev and Next can be tested directly.
bool ZEL_Kaava::IsNumber(int index) const {
    return index >= 0 && index < static_cast<int>(tokens_.size()) && tokens_[index].alive &&
           tokens_[index].type == kNumber;
}

void ZEL_Kaava::MakeNumber(Token& t, double value) {
    t.type = kNumber;
    t.value = value;
}

// -1 gives -1, so chains such as Next(Next(i)) need no checks between the steps.
int ZEL_Kaava::Next(int i) const { return i < 0 ? -1 : tokens_[i].next; }
int ZEL_Kaava::Prev(int i) const { return i < 0 ? -1 : tokens_[i].prev; }

// The left number takes the result and the operator and the right number go. Because each pass
// walks left to right, "2^3^2" gives (2^3)^2 = 64.
bool ZEL_Kaava::ApplyPower(int i) {
    const int l = Prev(i), r = Next(i);
    if (!IsNumber(l) || !IsNumber(r)) return false;
    MakeNumber(tokens_[l], std::pow(tokens_[l].value, tokens_[r].value));
    DeleteToken(r);
    DeleteToken(i);
    return true;
}

// A division by zero is refused, so the operator stays as a misfit and the whole expression fails:
// "1/0+2" keeps all five tokens.
bool ZEL_Kaava::ApplyProduct(int i) {
    const int type = tokens_[i].type;
    const int l = Prev(i), r = Next(i);
    if (!IsNumber(l) || !IsNumber(r) || (type == kDivide && tokens_[r].value == 0.0)) return false;
    const double a = tokens_[l].value, b = tokens_[r].value;
    MakeNumber(tokens_[l], type == kTimes ? a * b : a / b);
    DeleteToken(r);
    DeleteToken(i);
    return true;
}

// Five cases: a sign at the head ("-3"), the joining of two strings, "x++"/"x--" after a number, a
// sign after a token that is no number ("(-3"), and a plain sum ("2+3" gives 5). Any other
// neighbours are a misfit. The head case comes first because only there is there no left token.
bool ZEL_Kaava::ApplySum(int i) {
    const int type = tokens_[i].type;
    const double sign = type == kPlus ? 1.0 : -1.0;
    const int l = Prev(i), r = Next(i);
    if (i == head_) {
        if (!IsNumber(r)) return false;
        tokens_[r].value *= sign;
        DeleteToken(i);
        return true;
    }
    Token& left = tokens_[l];
    Token& right = tokens_[r];
    if (type == kPlus && left.type == kString && right.type == kString) {
        // Both lose their outer characters (the quotes) and are quoted again as one; appended in
        // place, so that a long chain of joins stays linear.
        if (left.text.size() + right.text.size() > kMaxTextBytes + 4)
            throw std::length_error(Say(Reason::kTextValueTooLong, {std::to_string(kMaxTextBytes >> 20)}).Text());
        // Joining "\"ab\"" and "\"cd\"" gives "\"abcd\""; a left text shorter than two characters
        // is reset to a lone quote, and a short right text adds nothing.
        if (left.text.size() >= 2) left.text.pop_back();
        else left.text.assign(1, '"');
        if (right.text.size() >= 2) left.text.append(right.text, 1, right.text.size() - 2);
        left.text.push_back('"');
        left.value = 1.0;
        DeleteToken(r);
        DeleteToken(i);
    } else if (left.type == kNumber && right.type == type) {
        left.value += sign;  // x++ or x--
        DeleteToken(r);
        DeleteToken(i);
    } else if (left.type != kNumber && right.type == kNumber) {
        right.value *= sign;  // a unary sign
        DeleteToken(i);
    } else if (left.type == kNumber && right.type == kNumber) {
        left.value += sign * right.value;
        DeleteToken(r);
        DeleteToken(i);
    } else {
        return false;
    }
    return true;
}

// Results are 1.0 or 0.0. At the head the comparison is made with 0: "=0" gives 1. For "3<=3" the
// '<' finds '=' on its right and compares 3 with the number after it, allowing equality, which
// gives 1.
bool ZEL_Kaava::ApplyComparison(int i) {
    const int type = tokens_[i].type;
    auto compare = [type](double a, double b, bool orEqual) {
        bool r = type == kEqual ? a == b : type == kLess ? a < b : a > b;
        if (orEqual && type != kEqual) r = r || a == b;
        return r ? 1.0 : 0.0;
    };
    const int l = Prev(i), r = Next(i);
    // The head operator itself becomes the result, and its right neighbour goes even when that
    // neighbour is no number, in which case the result is 0.
    if (i == head_) {
        double v = 0.0;
        if (IsNumber(r)) v = compare(0.0, tokens_[r].value, false);
        MakeNumber(tokens_[i], v);
        DeleteToken(r);
        return true;
    }
    if (IsNumber(l) && IsNumber(r)) {
        MakeNumber(tokens_[l], compare(tokens_[l].value, tokens_[r].value, false));
        DeleteToken(r);
        DeleteToken(i);
        return true;
    }
    if (!IsNumber(l) || tokens_[r].type != kEqual) return false;
    // The two-character forms "==", "<=" and ">="; one followed by no number is left as it is.
    const int r2 = Next(r);
    // A doubled form with no number after it stays as it is and does not count as a misfit.
    if (r2 < 0) return false;
    if (IsNumber(r2)) {
        MakeNumber(tokens_[l], compare(tokens_[l].value, tokens_[r2].value, true));
        DeleteToken(r2);
        DeleteToken(r);
        DeleteToken(i);
    }
    return true;
}

// Only exactly 1.0 counts as true, so "2&1" gives 0. At the head "|1" gives 1 and any '&' gives 0.
// Strings, whose value is 1.0, count as operands only in the doubled forms "||" and "&&".
bool ZEL_Kaava::ApplyLogic(int i) {
    const int type = tokens_[i].type;
    auto logic = [type](double a, double b) {
        const bool r = type == kOr ? (a == 1.0 || b == 1.0) : (a == 1.0 && b == 1.0);
        return r ? 1.0 : 0.0;
    };
    const int l = Prev(i), r = Next(i);
    if (i == head_) {
        const double v = type == kOr && IsNumber(r) && tokens_[r].value == 1.0 ? 1.0 : 0.0;
        MakeNumber(tokens_[i], v);
        DeleteToken(r);
        return true;
    }
    if (tokens_[r].type == type) {
        // Doubled: "||", "&&".
        auto operand = [this](int j) { return j >= 0 && (tokens_[j].type == kNumber || tokens_[j].type == kString); };
        const int r2 = Next(r);
        if (r2 < 0 || !operand(l) || !operand(r2)) return false;
        MakeNumber(tokens_[l], logic(tokens_[l].value, tokens_[r2].value));
        DeleteToken(r2);
        DeleteToken(r);
        DeleteToken(i);
        return true;
    }
    if (!IsNumber(l) || !IsNumber(r)) return false;
    MakeNumber(tokens_[l], logic(tokens_[l].value, tokens_[r].value));
    DeleteToken(r);
    DeleteToken(i);
    return true;
}

namespace {
// The operators of a level, in the order of their precedence: each row is one pass over the
// level. `first`: an operator of the row may stand first (a sign, a comparison with nothing
// before it).
struct OperatorPass {
    // Rows with fewer than three operators repeat one, so the type test needs no count.
    int types[3];
    bool first;
    // The Apply method of the row; it returns false for a misfit.
    bool (ZEL_Kaava::*apply)(int index);
};
}  // namespace

// Each pass walks the level's operators left to right; an operator combines with the tokens
// beside it in the list, whatever their depth, as the expression reads. An operator that does not
// fit its neighbours (a misfit) leaves the later operator passes of this level undone; the pass
// that meets it scans on.
void ZEL_Kaava::ReduceLevel(int k, const std::vector<int>& level, std::vector<int>& raised) {
    // The rows in precedence order: powers, products, sums, comparisons, logic.
    static constexpr OperatorPass kPasses[] = {
        {{kPower, kPower, kPower}, false, &ZEL_Kaava::ApplyPower},
        {{kTimes, kDivide, kDivide}, false, &ZEL_Kaava::ApplyProduct},
        {{kPlus, kMinus, kMinus}, true, &ZEL_Kaava::ApplySum},  // also the joining of strings
        {{kEqual, kLess, kGreater}, true, &ZEL_Kaava::ApplyComparison},
        {{kOr, kAnd, kAnd}, true, &ZEL_Kaava::ApplyLogic},
    };
    for (const OperatorPass& pass : kPasses) {
        bool misfit = false;
        for (int i : level) {
            const Token& t = tokens_[i];
            // Still there, of this depth, not the last token, and not the first unless it may be.
            if (!t.alive || t.depth != k || t.next < 0 || (!pass.first && i == head_)) continue;
            if (t.type != pass.types[0] && t.type != pass.types[1] && t.type != pass.types[2]) continue;
            // A misfit does not stop this pass, so later operators of the same kind are still
            // tried.
            if (!(this->*pass.apply)(i)) misfit = true;
        }
        if (misfit) break;
    }

    // Then always: a single bracketed number is freed; functions are applied.
    for (int i : level) {
        Token& t = tokens_[i];
        if (!t.alive || t.depth != k) continue;
        // "(5)" becomes 5 one level out; a bracket holding anything but one number, a string
        // included, stays.
        if (t.type == kOpen) {
            const int a = Next(i), b = Next(a);
            if (b >= 0 && IsNumber(a) && tokens_[a].depth == k && tokens_[b].type == kClose &&
                tokens_[b].depth == k) {
                tokens_[a].depth = k - 1;
                raised.push_back(a);
                DeleteToken(b);
                DeleteToken(i);
            }
        } else if (t.type >= kFirstFunction && t.type <= kLastFunction) {
            // The function result moves one level out, so it is listed in raised for the next
            // level.
            ApplyFunction(i, k);
            raised.push_back(i);
        }
    }
}

// Collects the numbers and strings from the function's bracket, up to kMaxArguments (any beyond
// are dropped), then removes every token up to and including the closing bracket. Nested brackets
// were reduced at deeper levels first, so only values, separators and unapplied operators remain.
// The name token becomes the result one level out: "MAX(1;2)" gives 2.
void ZEL_Kaava::ApplyFunction(int index, int k) {
    struct Argument {
        double value;
        bool isString;
        std::string text;
    };
    Argument args[kMaxArguments];
    int n = 0;
    // The arguments run to the function's own closing bracket; numbers and strings count.
    int j = tokens_[index].next;
    // Stopping at the closing bracket keeps a later call at the same depth whole, as MIN in
    // "MAX(1)+MIN(2)".
    while (j >= 0 && tokens_[j].depth == k) {
        const Token& t = tokens_[j];
        const int after = t.next;
        const bool close = t.type == kClose;
        // Only the first reason is kept until TakeDropped; the separator, the brackets, and
        // numbers and strings are not reported.
        if (!dropped_) {
            if (t.type == kNumber && !std::isfinite(t.value))
                dropped_ = Say(Reason::kNotFinite);
            else if (t.type == kName)
                dropped_ = Say(Reason::kUnknownName, {t.text});
            else if (t.type == kDivide && IsNumber(after) && tokens_[after].value == 0.0)
                dropped_ = Say(Reason::kDivisionByZero);
            else if (t.type != kNumber && t.type != kString && t.type != kSeparator && t.type != kOpen && !close)
                dropped_ = Say(Reason::kOperatorNotApplied);
        }
        if ((t.type == kNumber || t.type == kString) && n < kMaxArguments) {
            args[n].value = t.value;
            args[n].isString = t.type == kString;
            if (args[n].isString) args[n].text = t.text;
            ++n;
        }
        DeleteToken(j);
        j = after;
        if (close) break;
    }

    Token& result = tokens_[index];
    const int code = result.type;
    result.depth = k - 1;
    result.type = kNumber;
    result.value = 0.0;
    // With degrees set the trigonometric functions take degrees and the inverse ones return
    // degrees: SIN(90) gives 1.
    const double toRadians = degrees ? kPi / 180.0 : 1.0;
    const double a = n > 0 ? args[0].value : 0.0;
    double v = 0.0;
    switch (code) {
    case 101: if (n >= 1) v = std::sin(a * toRadians); break;
    case 102: if (n >= 1) v = std::cos(a * toRadians); break;
    case 103: if (n >= 1) v = std::tan(a * toRadians); break;
    case 104: if (n >= 1) v = std::asin(a) / toRadians; break;
    case 105: if (n >= 1) v = std::acos(a) / toRadians; break;
    case 106: if (n >= 1) v = std::atan(a) / toRadians; break;
    case 107: if (n >= 1) v = std::sqrt(a); break;
    case 108:
        if (n >= 1) {
            v = a;
            for (int i = 1; i < n; ++i) v = std::max(v, args[i].value);
        }
        break;
    case 109:
        if (n >= 1) {
            v = a;
            for (int i = 1; i < n; ++i) v = std::min(v, args[i].value);
        }
        break;
    // LOG and LOG10 of a number that is not positive give 0.
    case 110: if (n >= 1 && a > 0.0) v = std::log(a); break;
    case 111: if (n >= 1 && a > 0.0) v = std::log10(a); break;
    case 112:
        // The condition must be exactly 1.0 to choose the second argument: IF(1;2;3) gives 2 and
        // IF(5;2;3) gives 3. When any argument is a string the result is a string, and a chosen
        // number then becomes "\"?\"". With one argument its value passes through; any other count
        // gives 0.
        if (n == 3) {
            const Argument& chosen = a == 1.0 ? args[1] : args[2];
            if (args[0].isString || args[1].isString || args[2].isString) {
                result.type = kString;
                result.text = chosen.isString ? chosen.text : std::string("\"?\"");
                v = 1.0;
            } else {
                v = chosen.value;
            }
        } else if (n == 1) {
            v = a;
            if (args[0].isString) {
                result.type = kString;
                result.text = args[0].text;
            }
        }
        break;
    case 113: if (n >= 1) v = std::floor(a); break;
    case 114: if (n >= 1) v = std::ceil(a); break;
    case 115: if (n >= 1) v = std::exp(a); break;
    // POW needs two arguments, otherwise it gives 0.
    case 116: if (n >= 2) v = std::pow(a, args[1].value); break;
    case 117:
    case 118:
        if (n >= 1) {
            for (int i = 0; i < n; ++i) v += args[i].value;
            // Strings count as 1.0 in SUM and MEAN, and MEAN divides by the count of all collected
            // arguments.
            if (code == 118) v /= n;
        }
        break;
    case 119: if (n >= 1) v = std::fabs(a); break;
    // The sign of the second argument chooses fixed or scientific form, and its magnitude,
    // truncated, is the precision: FTOS(3.14159;2) gives "\"3.14\"" and FTOS(1234;-2) gives
    // "\"1.23e+03\"".
    case 120:
        if (n >= 2) {
            const double b = args[1].value;
            const double digits = std::fabs(b);
            // The precision is bounded so that a script cannot ask for an endless text.
            const int p = digits < kMaxFormatDigits ? static_cast<int>(digits) : kMaxFormatDigits;
            const std::chars_format format =
                b >= 0.0 ? std::chars_format::fixed : std::chars_format::scientific;
            result.type = kString;
            result.text = Quoted(FormatWith(a, format, p));
            v = 1.0;
        }
        break;
    default: break;
    }
    // For a string result this is 1.0, so a string still counts as true in conditions.
    result.value = v;
}

// Returns kValue when one token remains, kNameIsNumber or kNameIsString for "name = value", and
// kFailed otherwise. value and tokenTexts are optional outputs.
int ZEL_Kaava::Evaluate(double* value, std::vector<std::string>* tokenTexts) {
    Tokenize();
    int maxDepth = 0;
    for (const Token& t : tokens_) maxDepth = std::max(maxDepth, t.depth);
    // The tokens of each depth in list order; a level's tokens are those of its depth and those
    // that a deeper level raised to it (freed numbers, function results), merged in list order.
    std::vector<std::vector<int>> levels(static_cast<std::size_t>(maxDepth) + 1);
    // Tokens with a negative depth, after an extra closing bracket, belong to no level.
    for (int i = 0; i < static_cast<int>(tokens_.size()); ++i)
        if (tokens_[i].depth >= 0) levels[tokens_[i].depth].push_back(i);
    std::vector<int> raised, merged;
    for (int d = maxDepth; d >= 0; --d) {
        if (d == 0) {
            // "name = value" at the outermost level: a variable's number before "=" is its name again.
            const int second = head_ >= 0 ? tokens_[head_].next : -1;
            if (count_ > 2 && tokens_[second].type == kEqual && tokens_[head_].type == kNumber)
                tokens_[head_].type = kName;
        }
        std::vector<int>& level = levels[d];
        if (!raised.empty()) {
            merged.clear();
            // Both lists are ascending indices, and index order is list order, so the merge keeps
            // the reading order.
            std::merge(level.begin(), level.end(), raised.begin(), raised.end(), std::back_inserter(merged));
            level.swap(merged);
        }
        raised.clear();
        ReduceLevel(d, level, raised);
        // Frees the level's storage as soon as it is done.
        std::vector<int>().swap(level);
    }

    int code = kFailed;
    double v = 0.0;
    const Token* first = head_ >= 0 ? &tokens_[head_] : nullptr;
    const Token* second = first && first->next >= 0 ? &tokens_[first->next] : nullptr;
    const Token* third = second && second->next >= 0 ? &tokens_[second->next] : nullptr;
    // A single token is the value, a string included (value 1.0); its text reaches the caller
    // through tokenTexts.
    if (count_ == 1) {
        code = kValue;
        v = first->value;
    } else if (count_ == 3 && first->type == kName && second->type == kEqual) {
        if (third->type == kNumber) {
            code = kNameIsNumber;
            v = third->value;
        } else if (third->type == kString) {
            code = kNameIsString;
            v = 1.0;
        }
    }
    // A NaN or infinite result fails: "SQRT(-1)" returns kFailed with 0.
    if (code != kFailed && !std::isfinite(v)) {
        code = kFailed;
        v = 0.0;
    }
    if (value) *value = v;
    if (tokenTexts) {
        // The caller's strings are reused, so evaluating in a loop does not allocate again.
        std::size_t n = 0;
        // Texts are given only for a code above kFailed; otherwise the resize below empties the
        // vector.
        if (code > kFailed) {
            for (int i = head_; i >= 0; i = tokens_[i].next) {
                const Token& t = tokens_[i];
                if (n == tokenTexts->size()) tokenTexts->emplace_back();
                std::string& out = (*tokenTexts)[n++];
                if (t.type == kNumber) {
                    // Room for the longest 12-digit scientific double, as "-1.234567890123e+308".
                    char buffer[32];
                    const auto r = std::to_chars(buffer, buffer + sizeof buffer, t.value,
                                                 std::chars_format::scientific, 12);
                    out.assign(buffer, r.ptr);
                } else if (t.type == kEqual) {
                    out.assign("=");
                } else {
                    out.assign(t.text);
                }
            }
        }
        tokenTexts->resize(n);
    }
    return code;
}

// Replaces the stored text, so the expression object is reused for each evaluation.
double ZEL_Kaava::EvalNumber(std::string_view text, int* code, std::vector<std::string>* tokenTexts) {
    SetText(text);
    double v = 0.0;
    const int c = Evaluate(&v, tokenTexts);
    if (code) *code = c;
    return v;
}

// Returns 0 unless the result is a single value whose rounding fits an int; code still tells the
// caller which case it was.
int ZEL_Kaava::EvalInteger(std::string_view text, int* code, std::vector<std::string>* tokenTexts) {
    int c = kFailed;
    const double v = EvalNumber(text, &c, tokenTexts);
    if (code) *code = c;
    int rounded = 0;
    if (c != kValue || !RoundHalfUp(v, rounded)) return 0;
    return rounded;
}

// Halves round upward: 2.5 gives 3 and -2.5 gives -2. The negated test also rejects NaN, and a
// value such as 2147483647.5 rounds to 2147483648 and is refused by the second test.
bool ZEL_Kaava::RoundHalfUp(double value, int& rounded) {
    if (!(std::fabs(value) < 2147483648.0)) return false;
    const double r = std::floor(value + 0.5);
    if (r > 2147483647.0) return false;
    rounded = static_cast<int>(r);
    return true;
}
