#pragma once
// How the heat and moisture program writes a quantity wherever it may reach the widened ends of
// its file rules: in the windows, the dialogs and the text report alike.

#include <string>

// Below this a value's whole digits are all exact in a double; the places that showed every value
// in fixed-point form keep that form up to it, so that no value a user types or reads changes.
inline constexpr double kExactWholeDigits = 1e15;

// A value with `decimals` decimals, or in exponent form once it is `largestFixed` or more (the key
// figures take a million: a layer of next to no conductivity gives a resistance of twenty digits,
// which no one can read) or too small to show a digit, so that every value fits its field, cell or
// column.
std::string FormatQuantity(double value, int decimals, double largestFixed = 1e6);
