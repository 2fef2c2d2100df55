#include "hirvela/analysis/ProfiiliVektori.h"

ProfiiliVektori::ProfiiliVektori(int capacity, int growth) : ZELsarakevektori(capacity, growth) {
    SetLayout(1, 1, 10);
}

int ProfiiliVektori::InsertPosition(const ZELalkio& row) {
    const int shape = row.Int(0);
    const double a = row.Double(0), b = shape == kRectangle ? row.Double(1) : 0.0;
    for (int r = 0; r < count; ++r) {
        const int s = GetInt(r, 0);
        if (s != shape) {
            if (s > shape) return r;
            continue;
        }
        const double ra = GetDouble(r, 0), rb = shape == kRectangle ? GetDouble(r, 1) : 0.0;
        if (ra > a || (ra == a && rb > b)) return r;
    }
    return count;
}
