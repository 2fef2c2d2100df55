#include "hirvela/analysis/KuormaYhdVektori.h"

#include <string>

KuormaYhdVektori::KuormaYhdVektori(int capacity, int growth) : ZELsarakevektori(capacity, growth) {
    SetLayout(1, 3, 1);
}

int KuormaYhdVektori::InsertPosition(const ZELalkio& row) {
    const int number = row.Int(kNumber);
    const bool header = row.Int(kKind) > 0;
    for (int r = 0; r < count; ++r) {
        const int n = GetInt(r, kNumber);
        const bool isHeader = GetInt(r, kKind) > 0;
        if (header) {
            if (n > number) return r;
        } else if ((!isHeader && n == number && GetInt(r, kCase) > row.Int(kCase)) ||
                   (isHeader && n > number)) {
            return r;
        }
    }
    return count;
}

void KuormaYhdVektori::DeleteCombination(int combination, int factorRowsOnly) {
    for (int r = count - 1; r >= 0; --r) {
        if (combination != -1 && GetInt(r, kNumber) != combination) continue;
        if (factorRowsOnly != 0 && GetInt(r, kKind) > 0) continue;
        DeleteRow(r);
    }
    if (factorRowsOnly != 0) return;
    int k = 0;
    for (int r = 0; r < count; ++r) {
        if (GetInt(r, kKind) > 0) ++k;
        if (k == 0) continue;
        const std::string name = "KY" + std::to_string(k);
        const int number = k - 1;
        SetRowField(r, 0, name.c_str(), nullptr, &number);
    }
}

int KuormaYhdVektori::FindHeader(int combination) const {
    for (int r = 0; r < count; ++r)
        if (GetInt(r, kKind) > 0 && (combination == -1 || GetInt(r, kNumber) == combination)) return r;
    return -1;
}

double KuormaYhdVektori::Factor(int combination, int loadCase) const {
    for (int r = 0; r < count; ++r)
        if (GetInt(r, kKind) == 0 && GetInt(r, kNumber) == combination && GetInt(r, kCase) == loadCase)
            return GetDouble(r, 0);
    return 0.0;
}

int KuormaYhdVektori::CountCombinations() const {
    int n = 0;
    for (int r = 0; r < count; ++r)
        if (GetInt(r, kKind) > 0) ++n;
    return n;
}

int KuormaYhdVektori::IndexOfType(int kind, int n) const {
    int index = -1, matched = -1;
    for (int r = 0; r < count; ++r) {
        const int k = GetInt(r, kKind);
        if (k <= 0) continue;
        ++index;
        const bool match = kind == 12 || (kind == 11 && (k == 1 || k == 2)) || k == kind;
        if (match && ++matched == n) return index;
    }
    return -1;
}

int KuormaYhdVektori::AddHeader(int combination, int kind, double ownLimit) {
    const std::string name = "KY" + std::to_string(combination + 1);
    const char* texts[] = {name.c_str()};
    const int ints[] = {combination, kind, 0};
    return AddRow(texts, &ownLimit, ints);
}

int KuormaYhdVektori::AddFactor(int combination, int loadCase, double factor) {
    const std::string name = "KY" + std::to_string(combination + 1);
    const char* texts[] = {name.c_str()};
    const int ints[] = {combination, 0, loadCase};
    return AddRow(texts, &factor, ints);
}
