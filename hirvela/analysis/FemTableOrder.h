#pragma once
// Insert positions that keep the frame tables ordered by their key columns: a new row goes after
// every row whose key is not greater than its own (binary search; the tables are always sorted).

#include "common/RecordTable.h"

// First row whose integer column `column` is greater than the new row's.
inline int PositionAfterKey(const RecordTable& table, const ZELalkio& row, int column) {
    const int key = row.Int(column);
    // Texts list their rows in order, so a new row mostly goes last.
    if (table.count == 0 || table.GetInt(table.count - 1, column) <= key) return table.count;
    int lo = 0, hi = table.count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (table.GetInt(mid, column) > key) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

// The same with two integer keys compared in order.
inline int PositionAfterKeys(const RecordTable& table, const ZELalkio& row, int first, int second) {
    const int a = row.Int(first), b = row.Int(second);
    if (table.count == 0) return 0;
    const int la = table.GetInt(table.count - 1, first), lb = table.GetInt(table.count - 1, second);
    if (la < a || (la == a && lb <= b)) return table.count;
    int lo = 0, hi = table.count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const int ma = table.GetInt(mid, first), mb = table.GetInt(mid, second);
        if (ma > a || (ma == a && mb > b)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

// First row whose integer column `column` equals key (the table sorted by that column), or -1.
inline int FindByKey(const RecordTable& table, int column, int key) {
    int lo = 0, hi = table.count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (table.GetInt(mid, column) < key) lo = mid + 1;
        else hi = mid;
    }
    return lo < table.count && table.GetInt(lo, column) == key ? lo : -1;
}
