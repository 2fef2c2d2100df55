#pragma once
// The rule of one number that a user enters in a dialog and a file keeps, for every program of the
// suite. A value has several ways into a program (its dialog, the project reader and its older
// versions, an import, a data file beside the program) and one way out, the writer; every way in
// checks the value with its one rule, and the rule knows how the writer keeps the number, so that a
// value is taken only when the file keeps it as itself: what a program holds it saves and opens
// again unchanged.
//
// A rule works in the field's unit (what the dialog shows). The file keeps the number multiplied by
// `fileFactor` with `decimals` decimals (kExact: a binary file keeps the double itself); a row file's
// number (`rowForm`) is written as the row writer writes it, in exponent form above 1e7.
//
// Usage:
//   inline constexpr ValueRule kU{.minimum = 0.001, .maximum = 1000, .decimals = 3,
//                                 .what = "U-arvo", .unit = "W/m2 K"};
//   if (!kU.Accepts(v)) refuse(kU.Problem(v));   // "U-arvo on 0.0004; sallittu on 0.001 ... 1000 W/m2 K, enintään 3 desimaalia"
//   out << kU.Written(v);                          // "0.250"
//   for (double v : RuleSamples(kU, rng, 5)) ...   // limits, smallest step above the minimum, random

#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ValueRule {
    static constexpr int kExact = -1;  // `decimals` of a file that keeps the double itself

    double minimum = 0.0;      // the range, in the field's unit
    double maximum = 0.0;
    int decimals = kExact;     // decimals of the file's number (in the file's unit); whole values have 0
    double fileFactor = 1.0;   // the file's number = the field's value x fileFactor
    bool whole = false;        // a count, a switch, a code: an integer
    double step = 0.0;         // > 0: a multiple of the step (a list of L/50, L/100, ...)
    bool zeroNotGiven = false; // 0 is taken besides the range: "not given", "not checked"
    std::span<const double> choices{};  // not empty: one of these codes and nothing else
    const char* what = "";     // the value's name in messages ("U-arvo")
    const char* unit = "";     // the field's unit in messages ("W/m2 K"), "" for none
    bool rowForm = false;      // written as a row file writes its numbers (RowFileNumber): `decimals`
                               // decimals from 1e-7 to 1e7, "%E" with 7 significant digits beyond
    const char* fileUnit = ""; // the unit of the file's number where `fileFactor` makes it another
                               // than the field's ("kW/brm2" for a field in W/brm2), "" for none

    // Whether the value may be held: finite, in the range (or 0 when that means "not given"), whole,
    // on its step or one of its choices, and kept by the file as itself.
    bool Accepts(double value) const;
    // The file's text of the value ("0.250", "12", the shortest exact form for kExact).
    std::string Written(double value) const;
    // The value as the file gives it back, in the field's unit (FromFile of its Written text).
    double Kept(double value) const;
    // Whether the file gives the value back as itself (but for the last bits of the factor's
    // multiplication): a value with more decimals than the file writes is not kept.
    bool KeepsAsItself(double value) const;
    // Whether a file's text of a number is the very number the file writes for what it reads as: a
    // text with more decimals than the file keeps is not, even where its double comes back from the
    // writer as itself (999999999999.9996 with 3 decimals reads as the double of "1000000000000.000").
    // A rule of the exact double (kExact) keeps every text that reads.
    bool KeepsText(std::string_view text) const;
    // "" when the rule takes the number of a file's text (it reads, the rule accepts its value and
    // the file keeps the text), else what is wrong, with the number shown as the text gives it:
    // "yhdistelmän kerroin on 999999999999.9996; sallittu on ..., enintään 3 desimaalia".
    std::string TextProblem(std::string_view text) const;
    // Reads the file's text of the value into the field's unit: false when it is no number. A factor
    // that is a power of ten moves the decimal point in the text before it is read, so that a value
    // with the field's decimals comes back as the very double that its typed text reads as.
    bool FromFile(std::string_view text, double& value) const;
    // The decimals a field can take in its own unit, or kExact when the file does not limit them
    // (a binary file, or a factor that is no power of ten).
    int FieldDecimals() const;
    // What is allowed, in the field's unit: "0.001 ... 1000 W/m2 K, enintään 3 desimaalia",
    // "kokonaisluku 1 ... 3", "0 tai 50 ... 500, 50:n välein", "1, 2 tai 5"; the ends of a double's
    // own range in words: "yli 0, enintään 100 %", "vähintään 0", "mikä tahansa luku".
    std::string Allowed() const;
    // "" when the rule accepts the value, else what is wrong and what is allowed:
    // "U-arvo on 0.0004; sallittu on 0.001 ... 1000 W/m2 K, enintään 3 desimaalia".
    std::string Problem(double value) const;
};

// A number of a row file's line as the row writer writes it: "%E" (7 significant digits) above 1e7
// and below 1e-7 (but 0), else `decimals` decimals (6 when negative).
std::string RowFileNumber(double value, int decimals);
// The magnitude above which a row file writes a number in exponent form.
inline constexpr double kRowFileFixedMaximum = 1e7;

// The largest magnitude that a number written with `decimals` fixed decimals ("%.5f") carries as
// the number it was read from. The text gives every digit of the double, and a double keeps 15
// significant digits: beyond this a save would write another number than the file held (9e35 read
// and written as 899999999999999934876806823842676736.00000).
constexpr double FixedTextMaximum(int decimals) {
    double maximum = 1.0;
    for (int digits = 15 - decimals; digits > 0; --digits) maximum *= 10.0;
    return maximum;
}
// Why a file rule ends at FixedTextMaximum, for the list of narrowed file rules.
inline constexpr const char* kWhyFixedTextMaximum =
    "tiedosto kirjoittaa luvun kiintein desimaalein kaikkine numeroineen, ja liukuluku pitää niistä 15 merkitsevää: "
    "suurempi luku tallentuisi toisena lukuna (9e35 muotoon 899999999999999934876806823842676736.00000)";
// Whether a rule of a fixed-decimals number (not a row file's, which turns to "%E") ends at
// FixedTextMaximum in the file's unit.
bool EndsAtFixedTextMaximum(const ValueRule& rule);

// A number of a range or a value as a message shows it: whole numbers in full ("1000000"), others
// as short as they read back ("0.00001"), "nan" and "inf" as such.
std::string RuleNumber(double value);

// Values a round-trip test draws from a rule, every one of them accepted: both limits, the smallest
// step above the minimum and below the maximum, 0 when it means "not given", every choice, and
// `randomCount` random values of the range as the file keeps them.
std::vector<double> RuleSamples(const ValueRule& rule, std::mt19937& random, int randomCount);

// What a dialog says of a number field it refuses: the field's label, what was typed and why it is
// refused, and what is allowed:
//   "Pinta-ala [m2]: \"-110\" ei ole sallittu arvo.\nSallitut arvot: 0 ... 1000000."
// `minimum` and `maximum` are in the field's unit.
std::string RefusedNumberText(const std::string& label, const std::string& typed, double minimum, double maximum);
// The same, with what the rule allows after "Sallitut arvot: ".
std::string RefusedNumberText(const std::string& label, const std::string& typed, const ValueRule& rule);
