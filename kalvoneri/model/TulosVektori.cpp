#include "kalvoneri/model/TulosVektori.h"

#include <algorithm>

TulosVektori::TulosVektori(int capacity, int growth) : ZELvektori(capacity, growth) {
    SetLayout(0, tulos::kKeys, tulos::kValues);
}

namespace {
inline bool KeyLess(const ZELalkio& row, int code, int space) {
    const int c = row.Int(0);
    return c < code || (c == code && row.Int(1) < space);
}
}  // namespace

int TulosVektori::LowerBound(int code, int space) const {
    int lo = 0, hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (KeyLess(*rows_[mid], code, space)) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

int TulosVektori::InsertPosition(const ZELalkio& newRow) {
    const int code = newRow.Int(0), space = newRow.Int(1);
    // Appending in key order is the common case: check the end first.
    if (count == 0 || KeyLess(*rows_[count - 1], code, space)) return count;
    int lo = 0, hi = count;  // first row whose key is greater
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const ZELalkio& row = *rows_[mid];
        const bool greater = row.Int(0) > code || (row.Int(0) == code && row.Int(1) > space);
        if (greater) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

int TulosVektori::Find(int code, int space) const {
    const int at = LowerBound(code, space);
    if (at < count && rows_[at]->Int(0) == code && rows_[at]->Int(1) == space) return at;
    return -1;
}

void TulosVektori::PutRow(const double* values, const int* key) {
    if (values == nullptr || key == nullptr) return;
    // A key beyond the last row is new: no search needed.
    if (count == 0 || KeyLess(*rows_[count - 1], key[0], key[1])) {
        AddRow(nullptr, values, key);
        return;
    }
    const int at = Find(key[0], key[1]);
    if (at >= 0) {
        rows_[at]->SetAll(nullptr, values, key);
        return;
    }
    AddRow(nullptr, values, key);
}

int TulosVektori::GetRow(int code, int space, double* out) const {
    if (out == nullptr) return Find(code, space);
    std::fill(out, out + tulos::kValues, 0.0);
    const int at = Find(code, space);
    if (at >= 0) {
        const std::vector<double>& d = rows_[at]->doubles;
        std::copy_n(d.begin(), std::min<std::size_t>(d.size(), tulos::kValues), out);
    }
    return at;
}
