#include "kalvoneri/model/VarjostusVektori.h"

using namespace varjostus;

VarjostusVektori::VarjostusVektori(int capacity, int growth) : ZELvektori(capacity, growth) {
    SetLayout(kTexts, kInts, kDoubles);
}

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
    if (RowCountOfTable(table) != 12 || month < 1 || month > 12) return 1.0;
    if (orientation < 1 || orientation > 9) return 1.0;
    return rows_[FirstRowOfTable(table) + month - 1]->Double(orientation);
}

double VarjostusVektori::HorizonFactor(double gamma, int orientation, int month) const {
    const double f0 = MonthFactor(kHorizon0, orientation, month);
    const double f15 = MonthFactor(kHorizon15, orientation, month);
    const double f45 = MonthFactor(kHorizon45, orientation, month);
    if (gamma >= 45.0) return f45;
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
    if (angle <= low.Double(0)) return low.Double(orientation);
    if (angle >= high.Double(0)) return high.Double(orientation);
    for (int r = first; r + 1 < first + n; ++r) {
        const double k0 = rows_[r]->Double(0), k1 = rows_[r + 1]->Double(0);
        if (k0 <= angle && angle < k1) {
            const double f0 = rows_[r]->Double(orientation), f1 = rows_[r + 1]->Double(orientation);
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
