// Float-format pictures.

#include "platform/chart/FormatFloat.h"

#include "platform/core/Numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

bool IsPlace(char c) { return c == '0' || c == '#'; }

// Splits a picture into its ';' sections, quotes respected.
std::vector<std::string_view> Sections(std::string_view picture) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';' && out.size() < 2) {
            out.push_back(picture.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(picture.substr(start));
    return out;
}

// Literal text of a picture part: quotes removed.
std::string Literal(std::string_view part) {
    std::string out;
    char quote = 0;
    for (char c : part) {
        if (quote != 0) {
            if (c == quote)
                quote = 0;
            else
                out.push_back(c);
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The magnitude of `value` as decimal digits "integer.fraction" with `decimals` fraction digits,
// rounded half away from zero after taking the value to 15 significant digits, so that 2.005 and
// 1234.5 round up as a person reading them expects (binary doubles hold neither exactly).
std::string DecimalDigits(double value, int decimals) {
    value = std::fabs(value);
    std::string digits;
    int exponent = 0;
    if (value != 0.0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14e", value);
        const std::string sci(buf);
        const std::size_t e = sci.find('e');
        digits = sci.substr(0, 1) + sci.substr(2, e - 2);  // 15 digits
        exponent = std::atoi(sci.c_str() + e + 1);
    }
    // The digit string stands for 0.d1d2... x 10^(exponent + 1).
    int intDigits = digits.empty() ? 0 : exponent + 1;
    const int keep = intDigits + decimals;
    if (keep < 0) {
        digits.clear();
    } else if (keep < static_cast<int>(digits.size())) {
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
                digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                digits[static_cast<std::size_t>(i)]++;
            } else {
                digits.insert(digits.begin(), '1');
                ++intDigits;
            }
        }
    }
    // Place the digits around the point.
    std::string intPart;
    std::string fraction;
    if (intDigits > 0) {
        intPart = digits.substr(0, std::min<std::size_t>(digits.size(), static_cast<std::size_t>(intDigits)));
        intPart.resize(static_cast<std::size_t>(intDigits), '0');
        if (static_cast<int>(digits.size()) > intDigits)
            fraction = digits.substr(static_cast<std::size_t>(intDigits));
    } else {
        intPart = "0";
        fraction = std::string(static_cast<std::size_t>(-intDigits), '0') + digits;
    }
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    if (intPart.empty()) intPart = "0";
    return decimals > 0 ? intPart + "." + fraction : intPart;
}

std::string General(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

std::string FormatSection(std::string_view section, double value, bool* nonZero = nullptr) {
    // The digit region runs from the first to the last digit place outside quotes.
    std::size_t first = std::string_view::npos;
    std::size_t last = std::string_view::npos;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (IsPlace(c)) {
            if (first == std::string_view::npos) first = i;
            last = i;
        }
    }
    if (first == std::string_view::npos) return Literal(section);
    // A decimal point right after the last digit place belongs to the region.
    const std::string_view region = section.substr(first, last - first + 1);
    const std::string prefix = Literal(section.substr(0, first));
    const std::string suffix = Literal(section.substr(last + 1));

    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
    char group = 0;
    bool inDecimals = false;
    for (std::size_t i = 0; i < region.size(); ++i) {
        const char c = region[i];
        if (c == '.') {
            inDecimals = true;
        } else if (!inDecimals) {
            if (c == '0') ++minInt;
            // Thousands are grouped with a blank whichever of the two the picture names: with the
            // decimal point always '.', a ',' between thousands ("1,000") reads as a decimal comma
            // to a Finnish reader.
            if ((c == ',' || c == ' ') && i > 0 && i + 1 < region.size()) group = ' ';
        } else if (IsPlace(c)) {
            ++maxDec;
            if (c == '0') minDec = maxDec;
        }
    }

    // Past the digits a double holds, the exponent form (the sign is the caller's).
    if (std::fabs(value) >= kPlainNumberLimit) {
        if (nonZero != nullptr) *nonZero = true;
        return prefix + FormatExp(std::fabs(value), 4) + suffix;
    }
    // Digits of the rounded magnitude with maxDec decimals.
    const std::string digits = DecimalDigits(value, maxDec);
    std::string intPart = digits;
    std::string decPart;
    const std::size_t dot = digits.find('.');
    if (dot != std::string::npos) {
        intPart = digits.substr(0, dot);
        decPart = digits.substr(dot + 1);
    }
    while (static_cast<int>(decPart.size()) > minDec && !decPart.empty() && decPart.back() == '0')
        decPart.pop_back();
    if (intPart == "0" && minInt == 0) intPart.clear();
    while (static_cast<int>(intPart.size()) < minInt) intPart.insert(intPart.begin(), '0');
    if (group != 0 && intPart.size() > 3) {
        std::string grouped;
        const std::size_t n = intPart.size();
        for (std::size_t i = 0; i < n; ++i) {
            grouped.push_back(intPart[i]);
            const std::size_t left = n - 1 - i;
            if (left > 0 && left % 3 == 0) grouped.push_back(group);
        }
        intPart = grouped;
    }
    std::string number = intPart;
    if (!decPart.empty()) number += "." + decPart;
    if (nonZero != nullptr) *nonZero = number.find_first_of("123456789") != std::string::npos;
    if (number.empty()) number = "0";
    return prefix + number + suffix;
}

}  // namespace

namespace {

// "0.000E+00": the exponent form, with as many decimals as the picture has after its point.
bool ExponentPicture(std::string_view picture, int& decimals) {
    const std::size_t e = picture.find("E+");
    if (e == std::string_view::npos || picture.find_first_of("\"';") != std::string_view::npos) return false;
    const std::size_t dot = picture.find('.');
    decimals = dot == std::string_view::npos || dot > e ? 0 : static_cast<int>(e - dot - 1);
    return true;
}

}  // namespace

std::string FormatFloat(std::string_view picture, double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (picture.empty()) return General(value);
    if (int decimals = 0; ExponentPicture(picture, decimals)) return FormatExp(value, decimals);
    const std::vector<std::string_view> sections = Sections(picture);
    if (value < 0.0 && sections.size() >= 2 && !sections[1].empty()) return FormatSection(sections[1], value);
    if (value == 0.0 && sections.size() >= 3 && !sections[2].empty())
        return FormatSection(sections[2], value);
    bool nonZero = false;
    std::string out = FormatSection(sections[0], value, &nonZero);
    // A value that rounds to zero shows no sign.
    if (value < 0.0 && nonZero) out.insert(0, "-");
    return out;
}

}  // namespace platform
