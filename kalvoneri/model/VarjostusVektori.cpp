/*
 * Stores shading factor tables as rows tagged by a table number in integer column 0 and a key in
 * double column 0, with orientation factors in double columns 1 to 9. Lookups treat each table as
 * one contiguous run of rows sorted by key, the order InsertPosition produces. Horizon factors
 * blend three monthly tables by angle, while overhang and side fin factors interpolate along the
 * key. Missing or malformed tables give a neutral 1.0.
 */
#include "kalvoneri/model/VarjostusVektori.h"

using namespace varjostus;

VarjostusVektori::VarjostusVektori(int capacity, int growth) : ZELvektori(capacity, growth) {
    SetLayout(varjostus::kTexts, varjostus::kInts, varjostus::kDoubles);
}

// Returns the first row that sorts after the new one, so a row with an equal table and key goes
// after the existing ones.
int VarjostusVektori::InsertPosition(const ZELalkio& newRow) {
    const int table = newRow.Int(0);
    const double key = newRow.Double(0);
    for (int r = 0; r < count; ++r) {
        const int t = rows_[r]->Int(0);
        if (t > table || (t == table && rows_[r]->Double(0) > key)) return r;
    }
    return count;
}

int VarjostusVektori::FirstRowOfTable(int table) const {
    for (int r = 0; r < count; ++r)
        if (rows_[r]->Int(0) == table) return r;
    return -1;
}

int VarjostusVektori::RowCountOfTable(int table) const {
    const int first = FirstRowOfTable(table);
    if (first < 0) return 0;
    int n = 0;
    for (int r = first; r < count && rows_[r]->Int(0) == table; ++r) ++n;
    return n;
}

double VarjostusVektori::MonthFactor(int table, int orientation, int month) const {
    // A monthly table counts only with exactly 12 rows, row month-1 of the run holding that month;
    // any other count or an out-of-range month or orientation yields 1.0.
    if (RowCountOfTable(table) != 12 || month < 1 || month > 12) return 1.0;
    if (orientation < 1 || orientation > 9) return 1.0;
    return rows_[FirstRowOfTable(table) + month - 1]->Double(orientation);
}

void VarjostusVektori::MonthFactors(int table, int orientation, double* factors) const {
    const bool complete = RowCountOfTable(table) == 12 && orientation >= 1 && orientation <= 9;
    const int first = complete ? FirstRowOfTable(table) : 0;
    // Writes indices 1 to 12, so the caller needs room for 13 values; index 0 is left untouched.
    for (int m = 1; m <= 12; ++m) factors[m] = complete ? rows_[first + m - 1]->Double(orientation) : 1.0;
}

double VarjostusVektori::HorizonFactor(double gamma, int orientation, int month) const {
    return Blend(gamma, MonthFactor(kHorizon0, orientation, month), MonthFactor(kHorizon15, orientation, month),
                 MonthFactor(kHorizon45, orientation, month));
}

void VarjostusVektori::HorizonFactors(double gamma, int orientation, double* factors) const {
    double f0[13], f15[13], f45[13];
    MonthFactors(kHorizon0, orientation, f0);
    MonthFactors(kHorizon15, orientation, f15);
    MonthFactors(kHorizon45, orientation, f45);
    for (int m = 1; m <= 12; ++m) factors[m] = Blend(gamma, f0[m], f15[m], f45[m]);
}

// The horizon factor at angle gamma between the tables of 0, 15 and 45 degrees.
double VarjostusVektori::Blend(double gamma, double f0, double f15, double f45) {
    if (gamma >= 45.0) return f45;
    // Linear between the 15 and 45 degree tables: gamma 30 gives f15 + 15*(f45-f15)/30, the
    // midpoint.
    if (gamma >= 15.0) return f15 + (gamma - 15.0) * (f45 - f15) / 30.0;
    if (gamma > 0.0) return f0 + gamma * (f15 - f0) / 15.0;
    return f0;
}

double VarjostusVektori::AngleFactor(int table, double angle, int orientation) const {
    const int first = FirstRowOfTable(table);
    const int n = RowCountOfTable(table);
    if (n == 0 || orientation < 1 || orientation > 9) return 1.0;
    const ZELalkio& low = *rows_[first];
    const ZELalkio& high = *rows_[first + n - 1];
    // Angles outside the table's key range are clamped to the first or last row.
    if (angle <= low.Double(0)) return low.Double(orientation);
    if (angle >= high.Double(0)) return high.Double(orientation);
    for (int r = first; r + 1 < first + n; ++r) {
        const double k0 = rows_[r]->Double(0), k1 = rows_[r + 1]->Double(0);
        if (k0 <= angle && angle < k1) {
            const double f0 = rows_[r]->Double(orientation), f1 = rows_[r + 1]->Double(orientation);
            // Keys 10 and 20 with factors 0.8 and 0.6 at angle 15 give 0.8 + 5*(-0.2)/10 = 0.7.
            return f0 + (angle - k0) * (f1 - f0) / (k1 - k0);
        }
    }
    return 1.0;
}

double VarjostusVektori::OverhangFactor(double alfa, int orientation) const {
    return AngleFactor(kOverhang, alfa, orientation);
}

double VarjostusVektori::SideFinFactor(double beetta, int orientation) const {
    return AngleFactor(kSideFin, beetta, orientation);
}
