#pragma once
// The energy-class scale of the certificate dialog: twelve limits L0..L11 (L0 the upper limit of
// class A; L(2k-1), L(2k) the lower and upper limit of class k + 1 for B to F; L11 the lower limit
// of G), read from the printout vocabulary, and the class of an ET number on them.
//
// Usage:
//   std::array<double, 12> limits = ...;
//   ReadClassLimits(vocabulary, group, limits);        // second file 401/group, fixed scale
//   ApplyAreaBand(vocabulary, group, 130.0, limits);   // second file 410 + group, by area
//   int c = ClassOfEt(151.0, limits);                   // 1..7 = A..G

#include "common/KieliSanasto.h"

#include <array>

using ClassLimits = std::array<double, 12>;

// Second-file line 401/group, ';'-separated, into the limits up to its first field that is not a
// number (a missing line changes nothing). Groups outside the section's lines read nothing.
void ReadClassLimits(const KieliSanasto& vocabulary, int group, ClassLimits& limits);

// Where second-file section 410 + group holds area bands (upper bound of the gross area in m2, 0
// for none; then a and k of classes A to F), sets the limits of the band that holds the area:
// upper limit = a - k x area, truncated to a whole number; each lower limit one above the upper
// limit before it. A band line that does not hold its 13 numbers is skipped. False when no band
// applied (the limits are unchanged).
bool ApplyAreaBand(const KieliSanasto& vocabulary, int group, double area, ClassLimits& limits);

// Class 1..7 (A..G) of an ET number: the first class whose upper limit it does not exceed, G
// above the limit of F.
int ClassOfEt(double et, const ClassLimits& limits);

// "A".."G" of a class 1..7; " " otherwise.
const char* ClassLetter(int energyClass);
