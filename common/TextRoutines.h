#pragma once
// Free routines that turn user input and file lines into numbers and typed fields, and shorten
// or strip texts for display. Texts are 8-bit (Windows-1252). Failures are negative results.
// Number parsing follows the running program's profile (ProgramProfile.h).
//
// Usage:
//   std::string s = "12,5";  double v;
//   if (ParseBoundedNumber(s, &v, 0, 100) == 0) ...        // v = 12.5, s is now "12.5"
//   std::vector<int> types = {3, 1, 2, 3};                  // n, then 1 text, 2 double, 3 integer
//   std::vector<std::string> t; std::vector<double> d; std::vector<int> i;
//   int r = SplitTypedFields(';', "a;1.5;7", types, &t, &d, &i, 0);   // 0, t[0]="a", d[0]=1.5, i[0]=7
//   ShortenPathForDisplay(path, 20);   StripEnclosing(text, '"');
//   int digits[10]; DigitsOfNumber(6101010, digits);         // digits[0]=6, digits[1..6]=1,0,1,0,1,0
//
// Results: 0 success, -1 an empty or non-numeric text or field, -2 a number out of range (or, in
// SplitTypedFields, a number field that does not parse).

#include <string>
#include <string_view>
#include <vector>

// Range of double fields and of integer fields in SplitTypedFields.
constexpr double kFieldDoubleLimit = 1e36;
constexpr double kFieldIntLimit = 2.14e9;

// Field kinds of a line-type list [n, kind1 ... kindn]; other kinds are skipped.
enum FieldKind { kFieldText = 1, kFieldDouble = 2, kFieldInt = 3 };

// Parses text as one number in the inclusive range minimum..maximum. Rewrites the text: its first
// ',' becomes '.', it ends at its first line feed (and, in Vaskila, at the first blank after its
// first character). Returns 0 (value stored), -1 (not a number; inf, nan and hexadecimal are not
// numbers) or -2 (out of range, also a number too large for a double). The range is tested only when
// minimum < maximum, except in Vaskila and Hirvela, which always test minimum <= value <= maximum.
// value may be null (only the test is made).
int ParseBoundedNumber(std::string& text, double* value, double minimum, double maximum);
// The same on a NUL-terminated buffer, rewritten in place.
int ParseBoundedNumber(char* text, double* value, double minimum, double maximum);
// A number as a user typed it into a field: as ParseBoundedNumber, but the whole text must be the
// number in every program ("2 1" and "-5 x" are no numbers), so that a dialog never takes a part
// of what was typed.
int ParseTypedNumber(std::string text, double* value, double minimum, double maximum);

// Splits a line into typed fields. types = [n, kind1 ... kindn]; n is bounded by the list's length.
// Texts, doubles and integers go into consecutive slots of their own output, in field order; an
// output is grown when it is too short and may be null when no field of its kind is listed.
// Slots of fields not reached keep their values. Mode 0 plain, 1 quoted fields with the quotes
// removed, 2 quoted fields and trimmed texts (quotes kept). The line is not changed.
// Returns 0, -1 (an empty or missing field) or -2 (a number field that does not parse or is out of
// range); the splitting stops at the first failure.
int SplitTypedFields(char separator, std::string_view line, const std::vector<int>& types,
                     std::vector<std::string>* texts, std::vector<double>* doubles,
                     std::vector<int>* integers, int mode);

// Shortens a path for a caption or a list, in place, and returns it. Mode -1: the part after the
// last separator. Mode n > 0: when longer than n, the first 3 characters, "..." and the last
// separator with what follows. Vaskila also has mode -2: as -1 without the extension. Both '\'
// and '/' count as separators. The result is at most 255 characters.
std::string& ShortenPathForDisplay(std::string& text, int mode);

// Decodes a digit code whose first digit is the count c (at most 9) of the digits that follow:
// list[1..c] receive them (a non-digit or a missing digit gives 0); list[0] receives c. The list
// needs room for 10 entries.
void DigitList(const std::string& text, int* list);
void DigitsOfNumber(int number, int* list);

// Removes one leading and then one trailing occurrence of the character, in place.
std::string& StripEnclosing(std::string& text, char character);

// Removes blanks and control characters at both ends, in place.
std::string& TrimText(std::string& text);

// The programs' files keep an empty text as one blank, since their readers take an empty field as
// missing. A field shows that marker as an empty text, so that what the user types there is stored
// as typed; any other text shows as it is.
inline constexpr const char* kEmptyTextMarker = " ";
inline std::string ShownText(const std::string& stored) { return stored == kEmptyTextMarker ? std::string() : stored; }
