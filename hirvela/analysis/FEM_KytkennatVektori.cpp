#include "hirvela/analysis/FEM_KytkennatVektori.h"

#include "common/TextRoutines.h"
#include "hirvela/analysis/FemTableOrder.h"

#include <climits>

FEM_KytkennatVektori::FEM_KytkennatVektori() : ZELsarakevektori(20, 20) { SetLayout(0, 4, 0); }

int FEM_KytkennatVektori::InsertPosition(const ZELalkio& row) {
    return PositionAfterKey(*this, row, 0);
}

int FEM_KytkennatVektori::AddGenerated(int dependent, int independent, int code) {
    int number = generatedBase + 1;
    if (count > 0) {
        const int last = GetInt(count - 1, kNumber);
        if (last >= INT_MAX - 1) return -1;
        if (last + 1 > number) number = last + 1;
    }
    const int values[4] = {number, dependent, independent, code};
    return AddRow(nullptr, nullptr, values) < 0 ? -1 : number;
}

void FEM_KytkennatVektori::RemoveGenerated() {
    for (int r = count - 1; r >= 0; --r)
        if (GetInt(r, kNumber) > generatedBase) DeleteRow(r);
}

bool FEM_KytkennatVektori::IsDependent(int node) const {
    for (int r = 0; r < count; ++r)
        if (GetInt(r, kDependent) == node) return true;
    return false;
}

int FEM_KytkennatVektori::Partner(int independent, int row, int* flags) const {
    if (row < 0 || row >= count || GetInt(row, kIndependent) != independent) return -1;
    if (flags != nullptr) DigitsOfNumber(GetInt(row, kCode), flags);
    return GetInt(row, kDependent);
}
