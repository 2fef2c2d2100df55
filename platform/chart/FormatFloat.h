#pragma once
// Number formatting by the float-format pictures ("0.00", "#,##0.##", ...) that the charts' value
// formats use.
//
//   "0"          whole number                     1234.5 -> "1235"
//   "0.00"       two decimals                     3.14159 -> "3.14"
//   "#,##0.00#"  thousands grouped, 2-3 decimals  1234.5 -> "1 234.50"
//   "# ##0.###"  thousands with a blank, 0-3 dec. 12345.5 -> "12 345.5"
//   "0 kWh"      literal text around the digits   12.4 -> "12 kWh"
//   "0.000E+00"  exponent form, 3 decimals        1.875e42 -> "1.875E+42"
//
// '0' is a digit always shown, '#' a digit shown when significant, '.' the decimal point (always
// '.', whatever the locale), ',' or a blank between digit places groups thousands with a blank (a
// ',' would read as a decimal comma in Finnish); text before and after the digit places (or quoted
// with " or ') is copied. A second section after ';' is used for negative values (without their
// sign), a third for zero. An empty picture gives the shortest general form. A magnitude of
// kPlainNumberLimit or more is written in exponent form with five significant digits
// ("0 kWh", 2.0757e73 -> "2.0757E+73 kWh").

#include <string>
#include <string_view>

namespace platform {

std::string FormatFloat(std::string_view picture, double value);

}  // namespace platform
