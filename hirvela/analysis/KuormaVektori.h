#pragma once
// The loads of the member, with the load-case table and the combination table they refer to.
// Load row: name (" " when none); load case (0-based row of the case table); type (1 point,
// 2 line, 3 surface); direction (1..6 force X, Y, Z, moment X, Y, Z in global axes, -1..-6 in the
// member's axes); placement (1 along the member, 2 per projection on X, 3 on Y); Q1, Q2 (N, N/mm,
// N/mm2 or N mm...; 5 decimals); x1, x2 (positions along the member, mm). Rows by case, then type.
// Case row: name; duration class (0-based line of the material table's duration list).
//
// Usage:
//   KuormaVektori loads(20, 20);
//   loads.SetDefaults(2);                       // cases and combinations of design code 2
//   int d = loads.DurationClass(2, 0, -1);      // 1-based duration class of combination KY1

#include "common/ZELsarakevektori.h"
#include "hirvela/analysis/KuormaYhdVektori.h"

#include <string>
#include <vector>

class KuormaVektori : public ZELsarakevektori {
public:
    enum { kCase, kType, kDirection, kPlacement };  // integer columns
    enum { kQ1, kQ2, kX1, kX2 };                    // double columns
    enum { kPoint = 1, kLine = 2, kSurface = 3 };

    KuormaVektori(int capacity, int growth);
    int InsertPosition(const ZELalkio& row) override;
    // Stored unit per unit the load dialog shows: kN, kNm, kN/m, kNm/m, kN/m2, kNm/m2 to N and mm.
    static double InputFactor(int type, bool moment);

    // Removes all loads; selected row -1, filling flag 0. The case and combination tables stay.
    int Clear();
    // The built-in load cases and combinations of a design code (1..3; others: both empty).
    void SetDefaults(int designCode);
    int Count(int loadCase, int type) const;  // -1 matches any
    int Find(int loadCase, int type) const;   // type -1 any
    // Largest absolute intensity of the loads of the type and case (-1 any) whose direction is in
    // the group (1 forces, 2 moments); range receives (smallest, largest), both from 0.
    double IntensityRange(int loadCase, int type, int group, double* range) const;
    // What a shorter member did to one load, for telling the user: the load as it was, and for a
    // cut one its new end value, exactly and as the file keeps it.
    struct Trimmed {
        enum What { Beyond, TooShort, NothingLeft, Cut } what = Cut;
        std::string name;
        int loadCase = 0, type = 0, direction = 0;
        double x1 = 0.0, x2 = 0.0, q2 = 0.0, cutQ2 = 0.0, keptQ2 = 0.0;
    };
    // Adapts the loads to a member shortened to `length`: a load beyond it goes, one that crosses
    // it is cut there (its end value the linear value there, as the file keeps it), and one left
    // shorter than 1 mm or with nothing to carry goes. Returns what it did, load by load.
    std::vector<Trimmed> TrimToLength(double length);
    void DeleteLoadCase(int loadCase);
    int HasFullLengthLoads(double oldLength) const;
    void ExtendFullLengthLoads(double oldLength, double newLength);
    // 1-based duration class of a combination, or of the case when the combination is not one.
    int DurationClass(int designCode, int combination, int loadCase) const;
    int HasXLoads() const;
    int HasXZPlaneLoads() const;

    ZELsarakevektori cases{20, 20};
    KuormaYhdVektori combinations{20, 20};
    int selectedRow = -1;
    int visibleCase = -1;
    int filling = 0;
    int showPoint = 1, showLine = 1, showSurface = 1;
};
