#pragma once
// Result store of the monthly energy calculation: one row per (result code, space number) with the
// year value, the twelve monthly values, a spare value and the number of decimals to show. Space
// number n >= 1 is the n-th heated space, 0 the building total; -999 marks a value without a total.
// Rows stay sorted by code, then space number, and are found by binary search, so a building of
// any number of spaces keeps every row and reads stay fast.
//
// Usage:
//   TulosVektori store(100, 100);
//   double v[15] = {}; int key[5] = {733, 1, 0, 0, 0};
//   store.PutRow(v, key);
//   double out[15]; if (store.GetRow(733, 0, out) < 0) { /* out is all zeros */ }

#include "common/ZELvektori.h"

namespace tulos {
constexpr int kValues = 15;  // year, January..December, spare, decimals
constexpr int kKeys = 5;     // code, space number, three zeros
constexpr int kYear = 0;
constexpr int kDecimals = 14;
constexpr double kNoTotal = -999.0;
}  // namespace tulos

class TulosVektori : public ZELvektori {
public:
    TulosVektori(int capacity, int growth);

    // Place of a new row: after every row whose (code, space) is not greater.
    int InsertPosition(const ZELalkio& newRow) override;

    // Replaces the row of (key[0], key[1]) or adds it at its sorted place.
    void PutRow(const double* values, const int* key);
    // Fills out (15 values) with the row of (code, space), zeros when there is none. Returns the
    // row index or -1.
    int GetRow(int code, int space, double* out) const;
    // Row index of (code, space), -1 when none.
    int Find(int code, int space) const;

private:
    // First row whose key is not less than (code, space).
    int LowerBound(int code, int space) const;
};
