#pragma once
// Numbers read and written in the C locale ('.' as the decimal point) whatever the locale of the
// process. A number is decimal only: "inf", "nan" and hexadecimal forms are not numbers.
//
// Usage:
//   double v; std::size_t used;
//   if (platform::ParseDoublePrefix(" 12.5e3x", v, used)) ...  // v = 12500, used = 7 (blanks too)
//   if (platform::ParseDouble("2.5", v)) ...                  // whole text must be the number
//   std::string s = platform::FormatFixed(2.5, 3);            // "2.500"   like "%.3f"
//   std::string e = platform::FormatExp(2.5e7);               // "2.500000E+07" like "%E"
//   long n = platform::ParseLeadingInt(" -12abc");            // -12, like atol but never overflows

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class NumberStatus {
    Ok,
    NotANumber,  // no decimal number at the start (after blanks)
    OutOfRange,  // a decimal number too large for a double (e.g. 1e400)
};

// Reads a decimal number at the start of text as strtod would in the C locale: leading blanks
// (space, tab, CR, LF, VT, FF) are skipped, a sign, digits with an optional '.', and an optional
// exponent are accepted. consumed is the number of characters read, blanks included (0 when
// NotANumber). A value too small for a double reads as 0 with its sign.
NumberStatus ReadDouble(std::string_view text, double& value, std::size_t& consumed);

// The same with a true result only for Ok.
bool ParseDoublePrefix(std::string_view text, double& value, std::size_t& consumed);
// True when the whole text (leading blanks allowed, nothing after) is one decimal number.
bool ParseDouble(std::string_view text, double& value);
// True when the whole text (leading blanks allowed, nothing after) is a decimal integer in range.
bool ParseInt(std::string_view text, int& value);

// Reads an integer at the start of text as the C library's atol does: blanks, a sign, digits up to
// the first non-digit; 0 when there are none. A value beyond the range of long is clamped.
long ParseLeadingInt(std::string_view text);

// "%.*f": decimals below 0 count as 0 (at most 100 are written).
std::string FormatFixed(double value, int decimals);
// "%.*E": mantissa with `decimals` decimals, 'E', sign and at least two exponent digits.
std::string FormatExp(double value, int decimals = 6);
// From this magnitude on a double holds fewer digits than a whole number written out shows.
inline constexpr double kPlainNumberLimit = 1e15;
// A number for the eye: "%.*f" below kPlainNumberLimit, beyond it the exponent form with five
// significant digits ("2.0757E+73"), which fits a column and shows no digits the double lacks.
std::string FormatReadable(double value, int decimals);
// "%d".
std::string FormatInt(long long value);
// The shortest text that reads back as the same double ("%g"-like, no locale).
std::string FormatShortest(double value);

}  // namespace platform
