#include "platform/core/Numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where a number of text starts: after the leading blanks and one sign, which sets `negative`.
std::size_t SkipBlanksAndSign(std::string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

}  // namespace

NumberStatus ReadDouble(std::string_view text, double& value, std::size_t& consumed) {
    consumed = 0;
    const std::size_t n = text.size();
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    // Mantissa: digits with an optional point; at least one digit. Letters ("inf", "nan", "0x")
    // never get here as a number: "0x10" reads as 0 followed by other characters.
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    // Decimal exponent of the first significant digit (100 -> 2, 0.01 -> -2), which tells an
    // overflow from an underflow when the conversion reports the value out of range.
    long long leadExponent = 0;
    long long intSignificant = 0;  // integer digits from the first significant one on
    long long fracZeros = 0;       // zeros after the point before the first significant digit
    bool seenSignificant = false;
    bool seenPoint = false;
    while (i < n) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++digits;
            if (c != '0') seenSignificant = true;
            if (!seenPoint && seenSignificant) ++intSignificant;
            if (seenPoint && !seenSignificant) ++fracZeros;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        ++i;
    }
    leadExponent = intSignificant > 0 ? intSignificant - 1 : -(fracZeros + 1);
    if (digits == 0) return NumberStatus::NotANumber;
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < n && IsDigit(text[j])) {
            while (j < n && IsDigit(text[j])) {
                if (exponent < 1000000000LL) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }
    consumed = i;
    // from_chars reads no leading '+'; give it the text from the mantissa on.
    const std::string_view number = text.substr(mantissaStart, i - mantissaStart);
    double v = 0.0;
    const auto res =
        std::from_chars(number.data(), number.data() + number.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        if (seenSignificant && leadExponent + exponent > 0) {
            return NumberStatus::OutOfRange;
        }
        v = 0.0;  // too small: reads as zero, as strtod does
    } else if (res.ec != std::errc() || res.ptr != number.data() + number.size()) {
        consumed = 0;
        return NumberStatus::NotANumber;
    }
    if (!std::isfinite(v)) return NumberStatus::OutOfRange;
    value = negative ? -v : v;
    return NumberStatus::Ok;
}

bool ParseDoublePrefix(std::string_view text, double& value, std::size_t& consumed) {
    return ReadDouble(text, value, consumed) == NumberStatus::Ok;
}

bool ParseDouble(std::string_view text, double& value) {
    double v = 0.0;
    std::size_t used = 0;
    if (!ParseDoublePrefix(text, v, used) || used != text.size()) return false;
    value = v;
    return true;
}

bool ParseInt(std::string_view text, int& value) {
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    if (i >= text.size() || !IsDigit(text[i])) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return false;
        v = v * 10 + (text[i] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

long ParseLeadingInt(std::string_view text) {
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    // Accumulate as a negative number so LONG_MIN fits; clamp instead of overflowing.
    long v = 0;
    bool clamped = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const int d = text[i] - '0';
        if (!clamped && v < (LONG_MIN + d) / 10) clamped = true;
        if (!clamped) v = v * 10 - d;
    }
    if (clamped) return negative ? LONG_MIN : LONG_MAX;
    if (!negative) return v == LONG_MIN ? LONG_MAX : -v;
    return v;
}

std::string FormatFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 100) decimals = 100;
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[512];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return std::string();
    return std::string(buffer, res.ptr);
}

std::string FormatReadable(double value, int decimals) {
    if (std::isfinite(value) && std::fabs(value) >= kPlainNumberLimit) return FormatExp(value, 4);
    return FormatFixed(value, decimals);
}

std::string FormatExp(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 100) decimals = 100;
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    char buffer[256];
    const auto res =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
    if (res.ec != std::errc()) return std::string();
    std::string out(buffer, res.ptr);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

std::string FormatInt(long long value) {
    char buffer[32];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, res.ptr);
}

std::string FormatShortest(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (res.ec != std::errc()) return std::string();
    return std::string(buffer, res.ptr);
}

}  // namespace platform
