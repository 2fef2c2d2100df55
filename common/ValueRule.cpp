#include "common/ValueRule.h"

#include "common/TextRoutines.h"
#include "platform/core/Numbers.h"
#include "platform/core/RefusedNumber.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The file's number of a value: +0 for -0, so that no file says "-0.000".
double FileNumber(const ValueRule& rule, double value) {
    const double x = value * rule.fileFactor;
    return x == 0.0 ? 0.0 : x;
}

}  // namespace

std::string RuleNumber(double value) {
    if (!(std::fabs(value) < 1e15)) return platform::FormatShortest(value);
    if (value == std::floor(value)) return platform::FormatInt(static_cast<long long>(value));
    // Decimals written out ("0.00001", not "1e-05"), as many as the value needs up to ten, and no
    // more than twelve digits in all, so that a converted value does not show the noise of its last
    // bits ("277777777.778", not "277777777.777777791").
    // The digits before the point, counted, not taken from a logarithm that rounds 999999999999.999 up.
    const auto integral = static_cast<long long>(std::fabs(value));
    const int whole = integral == 0 ? 0 : static_cast<int>(std::to_string(integral).size());
    const auto fixed = [&](int digits) {
        std::string text = platform::FormatFixed(value, std::clamp(digits - whole, 0, 10));
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
        return text;
    };
    std::string text = fixed(12);
    // A value of up to fifteen digits, as a file holds one, is shown whole: 999999999999.999 does
    // not read as the limit 1000000000000 that it is under.
    const auto reads = [value](const std::string& t) {
        double back = 0.0;
        return platform::ParseDouble(t, back) && back == value;
    };
    if (!reads(text))
        if (std::string whole15 = fixed(15); reads(whole15)) text = whole15;
    return text == "0" || text == "-0" ? platform::FormatShortest(value) : text;
}

std::string RowFileNumber(double value, int decimals) {
    const double a = std::fabs(value);
    if (a > kRowFileFixedMaximum || (a < 1e-7 && value != 0.0)) return platform::FormatExp(value);
    return platform::FormatFixed(value, decimals < 0 ? 6 : decimals);
}

bool EndsAtFixedTextMaximum(const ValueRule& rule) {
    if (rule.rowForm || rule.whole || rule.decimals < 0 || !rule.choices.empty()) return false;
    const double end = std::max(std::fabs(rule.minimum), std::fabs(rule.maximum)) * std::fabs(rule.fileFactor);
    const double limit = FixedTextMaximum(rule.decimals);
    return std::fabs(end - limit) <= 1e-9 * limit;
}

std::string ValueRule::Written(double value) const {
    const double x = FileNumber(*this, value);
    if (rowForm) return RowFileNumber(x, decimals);
    if (whole) return platform::FormatFixed(x, 0);
    if (decimals == kExact) return platform::FormatShortest(x);
    return platform::FormatFixed(x, decimals);
}

namespace {

// The power of ten that the factor is (-3 for 0.001), or false when it is none.
bool PowerOfTen(double factor, int& power) {
    if (!(factor > 0.0)) return false;
    const double p = std::log10(factor);
    if (std::fabs(p - std::round(p)) > 1e-12) return false;
    power = static_cast<int>(std::lround(p));
    return true;
}

// A plain decimal text ("-0.00012") with its decimal point moved `places` to the right ("-0.12" for
// 3, left for a negative count); "" when the text is not a plain decimal number.
std::string ShiftDecimalPoint(std::string_view text, int places) {
    std::string sign;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        if (text[0] == '-') sign = "-";
        text.remove_prefix(1);
    }
    std::string digits;
    int point = -1;
    for (char c : text) {
        if (c == '.' && point < 0) point = static_cast<int>(digits.size());
        else if (c >= '0' && c <= '9') digits += c;
        else return "";
    }
    if (digits.empty()) return "";
    if (point < 0) point = static_cast<int>(digits.size());
    point += places;
    if (point <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    if (point > static_cast<int>(digits.size())) digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    return sign + digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point)) + "0";
}

}  // namespace

namespace {

// The exact decimal number of a text of the form numbers are read in (blanks, a sign, digits with
// one point, an exponent): its significant digits and the power of ten of the last one
// ("-120.50" is negative, "1205", -1). Zero has no digits and no sign.
struct DecimalText {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
    bool operator==(const DecimalText&) const = default;
};

bool ReadDecimalText(std::string_view text, DecimalText& out) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    std::size_t i = 0;
    while (i < text.size() && blank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;
    long long decimals = 0;
    bool point = false, any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            any = true;
            if (digits.empty() && c == '0') {
                if (point) ++decimals;
                continue;
            }
            digits += c;
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any) return false;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
        if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j)
                if (exponent < 1000000000LL) exponent = exponent * 10 + (text[j] - '0');
            i = j;
            if (expNegative) exponent = -exponent;
        }
    }
    while (i < text.size() && blank(text[i])) ++i;
    if (i != text.size()) return false;
    // Trailing zeros are no digits of their own: "1.2000" is the number 1.2.
    long long trailing = 0;
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++trailing;
    }
    out.negative = negative && !digits.empty();
    out.exponent = digits.empty() ? 0 : exponent - decimals + trailing;
    out.digits = std::move(digits);
    return true;
}

// The number in plain decimals ("-120.5", "0.0004"), or with an exponent when that would be long.
std::string DecimalWords(const DecimalText& d) {
    if (d.digits.empty()) return "0";
    const std::string sign = d.negative ? "-" : "";
    const long long n = static_cast<long long>(d.digits.size());
    if (d.exponent >= 0 && n + d.exponent <= 40) return sign + d.digits + std::string(static_cast<std::size_t>(d.exponent), '0');
    if (d.exponent < 0 && -d.exponent < n) {
        const auto at = static_cast<std::size_t>(n + d.exponent);
        return sign + d.digits.substr(0, at) + "." + d.digits.substr(at);
    }
    if (d.exponent < 0 && -d.exponent - n <= 40)
        return sign + "0." + std::string(static_cast<std::size_t>(-d.exponent - n), '0') + d.digits;
    return sign + d.digits.substr(0, 1) + (n > 1 ? "." + d.digits.substr(1) : "") + "e" + std::to_string(d.exponent + n - 1);
}

}  // namespace

bool ValueRule::KeepsText(std::string_view text) const {
    if (decimals == kExact && !whole) return true;
    double value = 0.0;
    DecimalText inFile, written;
    if (!FromFile(text, value) || !std::isfinite(value)) return false;
    // A form the decimal reading does not know is judged by its double alone.
    if (!ReadDecimalText(text, inFile)) return KeepsAsItself(value);
    return ReadDecimalText(Written(value), written) && inFile == written;
}

std::string ValueRule::TextProblem(std::string_view text) const {
    const std::string name = *what ? what : "arvo";
    double value = 0.0;
    if (!FromFile(text, value)) return name + " \"" + std::string(text.substr(0, 30)) + "\" ei ole luku (" + Allowed() + ")";
    if (!Accepts(value)) return Problem(value);
    if (KeepsText(text)) return "";
    // The number as the file gives it, in the field's unit.
    std::string shown = RuleNumber(value);
    int power = 0;
    if (DecimalText d; ReadDecimalText(text, d) && (fileFactor == 1.0 || PowerOfTen(fileFactor, power))) {
        if (!d.digits.empty()) d.exponent -= power;
        shown = DecimalWords(d);
    }
    return name + " on " + shown + "; sallittu on " + Allowed();
}

bool ValueRule::FromFile(std::string_view text, double& value) const {
    int power = 0;
    if (fileFactor == 1.0 || !PowerOfTen(fileFactor, power)) {
        double read = 0.0;
        if (!platform::ParseDouble(text, read)) return false;
        value = fileFactor == 1.0 ? read : read / fileFactor;
        return true;
    }
    const std::string shifted = ShiftDecimalPoint(text, -power);
    double read = 0.0;
    if (!shifted.empty()) {
        if (!platform::ParseDouble(shifted, read)) return false;
        value = read;
        return true;
    }
    if (!platform::ParseDouble(text, read)) return false;
    value = read / fileFactor;
    return true;
}

double ValueRule::Kept(double value) const {
    if (decimals == kExact && !whole) return value;
    double read = 0.0;
    if (!std::isfinite(value) || !FromFile(Written(value), read)) return value;
    return read;
}

bool ValueRule::KeepsAsItself(double value) const {
    const double x = FileNumber(*this, value);
    if (!std::isfinite(x)) return false;
    if (decimals == kExact && !whole) return true;
    double read = 0.0;
    if (!platform::ParseDouble(Written(value), read)) return false;
    // The file's number must come back as itself. A value held in the file's unit and checked in the
    // field's unit has been divided and multiplied by the factor, which may move it by its last bits;
    // a decimal the file drops moves it far more (0.25000000005 written as 0.250).
    return std::fabs(read - x) <= 4 * DBL_EPSILON * std::fabs(x);
}

int ValueRule::FieldDecimals() const {
    if (whole) return 0;
    // A negative factor only turns the sign (a limit the file keeps negated).
    if (decimals == kExact || fileFactor == 0.0 || !std::isfinite(fileFactor)) return kExact;
    const double power = std::log10(std::fabs(fileFactor));
    if (std::fabs(power - std::round(power)) > 1e-9) return kExact;
    return std::max(0, decimals + static_cast<int>(std::lround(power)));
}

bool ValueRule::Accepts(double value) const {
    if (!std::isfinite(value)) return false;
    if (zeroNotGiven && value == 0.0) return true;
    if (!choices.empty()) return std::find(choices.begin(), choices.end(), value) != choices.end();
    if (whole && value != std::floor(value)) return false;
    if (!(value >= minimum && value <= maximum)) return false;
    if (step > 0.0) {
        const double q = value / step;
        if (std::fabs(q - std::round(q)) > 1e-9 * std::max(1.0, std::fabs(q))) return false;
    }
    return KeepsAsItself(value);
}

namespace {

// The ends of a double's own range read as words: the smallest double above 0 is "above 0", the
// largest is no end at all.
bool NoUpperEnd(double maximum) { return maximum >= DBL_MAX; }
bool NoLowerEnd(double minimum) { return minimum <= -DBL_MAX; }
bool JustAboveZero(double minimum) { return minimum > 0.0 && minimum <= 1e-300; }
bool JustBelowZero(double maximum) { return maximum < 0.0 && maximum >= -1e-300; }

// "0.001 ... 1000", "yli 0, enintään 100", "vähintään 0", "mikä tahansa luku" (with the unit).
std::string RangeText(double minimum, double maximum, bool zeroToo, const std::string& unitText) {
    const bool aboveZero = JustAboveZero(minimum) && !zeroToo;
    const std::string low = JustAboveZero(minimum) ? "0" : NoLowerEnd(minimum) ? "" : RuleNumber(minimum);
    const std::string high = NoUpperEnd(maximum) || JustBelowZero(maximum) ? "" : RuleNumber(maximum);
    const std::string lowWords = aboveZero ? "yli 0" : low.empty() ? "" : "vähintään " + low;
    const std::string highWords = JustBelowZero(maximum) ? "alle 0" : high.empty() ? "" : "enintään " + high;
    if (lowWords.empty() && highWords.empty()) return "mikä tahansa luku" + unitText;
    if (lowWords.empty() || highWords.empty()) return lowWords + highWords + unitText;
    if (!aboveZero && !JustBelowZero(maximum)) return low + " ... " + high + unitText;
    return lowWords + ", " + highWords + unitText;
}

}  // namespace

std::string ValueRule::Allowed() const {
    const std::string unitText = *unit ? std::string(" ") + unit : std::string();
    if (!choices.empty()) {
        std::string text;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (i > 0) text += i + 1 == choices.size() ? " tai " : ", ";
            text += RuleNumber(choices[i]);
        }
        return text + unitText;
    }
    const int fieldDecimals = FieldDecimals();
    const bool integer = fieldDecimals == 0 && step <= 0.0;
    // 0 besides a range that starts just above it is a range from 0.
    const bool zeroJoins = zeroNotGiven && JustAboveZero(minimum);
    std::string text = zeroNotGiven && !zeroJoins ? "0 tai " : "";
    // A switch of 0 and 1 needs no word of being whole.
    if (integer && !(minimum == 0.0 && maximum == 1.0)) text += "kokonaisluku ";
    text += RangeText(minimum, maximum, zeroJoins, unitText);
    if (step > 0.0) text += ", " + RuleNumber(step) + ":n välein";
    else if (fieldDecimals > 0)
        text += ", enintään " + std::to_string(fieldDecimals) + (fieldDecimals == 1 ? " desimaali" : " desimaalia");
    // Beyond 1e7 a row file keeps 7 significant digits, not the decimals.
    if (rowForm && std::max(std::fabs(minimum), std::fabs(maximum)) * std::fabs(fileFactor) > kRowFileFixedMaximum)
        text += " (yli " + RuleNumber(kRowFileFixedMaximum / std::fabs(fileFactor)) + ": 7 merkitsevää numeroa)";
    return text;
}

std::string ValueRule::Problem(double value) const {
    if (Accepts(value)) return "";
    // A value refused just past a limit is shown with the digits that tell it from the limit.
    std::string shown = RuleNumber(value);
    if (shown == RuleNumber(minimum) || shown == RuleNumber(maximum)) shown = platform::FormatShortest(value);
    return std::string(*what ? what : "arvo") + " on " + shown + "; sallittu on " + Allowed();
}

std::vector<double> RuleSamples(const ValueRule& rule, std::mt19937& random, int randomCount) {
    std::vector<double> candidates{rule.minimum, rule.maximum};
    if (rule.zeroNotGiven) candidates.push_back(0.0);
    candidates.insert(candidates.end(), rule.choices.begin(), rule.choices.end());
    // The smallest step the rule can tell apart, just inside each limit.
    const int fieldDecimals = rule.FieldDecimals();
    double smallest = rule.step > 0.0               ? rule.step
                      : fieldDecimals != ValueRule::kExact ? std::pow(10.0, -fieldDecimals)
                                                     : 0.0;
    if (smallest > 0.0) {
        candidates.push_back(rule.Kept(rule.minimum + smallest));
        candidates.push_back(rule.Kept(rule.maximum - smallest));
    } else {
        candidates.push_back(std::nextafter(rule.minimum, rule.maximum));
        candidates.push_back(std::nextafter(rule.maximum, rule.minimum));
    }
    if (rule.choices.empty() && rule.maximum >= rule.minimum) {
        std::uniform_real_distribution<double> within(rule.minimum, rule.maximum);
        for (int i = 0; i < randomCount; ++i) {
            double v = within(random);
            if (rule.step > 0.0) v = std::round(v / rule.step) * rule.step;
            else if (fieldDecimals == 0) v = std::round(v);
            candidates.push_back(rule.Kept(v));
        }
    }
    std::vector<double> samples;
    for (double v : candidates)
        if (rule.Accepts(v) && std::find(samples.begin(), samples.end(), v) == samples.end()) samples.push_back(v);
    return samples;
}

std::string RefusedNumberText(const std::string& label, const std::string& typed, double minimum, double maximum) {
    return RefusedNumberText(label, typed, ValueRule{.minimum = minimum, .maximum = maximum});
}

std::string RefusedNumberText(const std::string& label, const std::string& typed, const ValueRule& rule) {
    std::string name = label;
    while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
    return platform::RefusedNumberMessage(name, typed, ParseTypedNumber(typed, nullptr, 0.0, 0.0) != -1,
                                          rule.Allowed());
}
