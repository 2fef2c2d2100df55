#include "hirvela/analysis/RakenneVektori.h"

#include <algorithm>
#include <cmath>
#include <numbers>

RakenneVektori::RakenneVektori(int capacity, int growth) : ZELsarakevektori(capacity, growth) {
    SetLayout(1, 2, 1);
}

int RakenneVektori::InsertPosition(const ZELalkio& row) {
    // Rows are kept in order, so the place after every row of a smaller or equal key is found by
    // halving.
    const int kind = row.Int(0);
    const double x = row.Double(0);
    int lo = 0, hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const int k = GetInt(mid, 0);
        if (k > kind || (k == kind && GetDouble(mid, 0) > x)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

void RakenneVektori::Reset() {
    Clear();
    angle = 0.0;
    length = 6000.0;
    ridge = -1.0;
    name = "Palkki";
    const char* blank[] = {" "};
    const int pinned[] = {kSupport, 6111000};
    for (double x : {0.0, 6000.0}) AddRow(blank, &x, pinned);
    selectedRow = -1;
    filling = 0;
}

int RakenneVektori::FindAt(int kind, double position, double tolerance) const {
    for (int r = 0; r < count; ++r)
        if (GetInt(r, 0) == kind && std::fabs(GetDouble(r, 0) - position) <= tolerance) return r;
    return -1;
}

void RakenneVektori::DeleteBeyond(double position) {
    for (int r = count - 1; r >= 0; --r)
        if (GetDouble(r, 0) > position) DeleteRow(r);
}

int RakenneVektori::CountKind(int kind) const {
    int n = 0;
    for (int r = 0; r < count; ++r)
        if (GetInt(r, 0) == kind) ++n;
    return n;
}

int RakenneVektori::FirstOfKind(int kind) const {
    for (int r = 0; r < count; ++r)
        if (GetInt(r, 0) == kind) return r;
    return -1;
}

void RakenneVektori::Extents(double* box) const {
    const double a = angle * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    box[0] = box[1] = 0.0;
    box[2] = length * c;
    box[3] = length * s;
    auto widen = [box](double x, double y) {
        box[0] = std::min(box[0], x);
        box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x);
        box[3] = std::max(box[3], y);
    };
    widen(0.0, 0.0);
    for (int r = 0; r < count; ++r) widen(GetDouble(r, 0) * c, GetDouble(r, 0) * s);
}
