#include "hirvela/analysis/FEM_SolmuVektori.h"

#include "hirvela/analysis/FemTableOrder.h"

#include <climits>

FEM_SolmuVektori::FEM_SolmuVektori() : ZELsarakevektori(20, 20) { SetLayout(0, 1, 3); }

int FEM_SolmuVektori::InsertPosition(const ZELalkio& row) { return PositionAfterKey(*this, row, 0); }

int FEM_SolmuVektori::Find(int node) const { return FindByKey(*this, 0, node); }

int FEM_SolmuVektori::AddCopy(int node) {
    const int from = Find(node);
    if (from < 0 || count == 0) return -1;
    const int last = GetInt(count - 1, 0);
    if (last >= INT_MAX - 1) return -1;
    const int number = last + 1 > generatedBase ? last + 1 : generatedBase + 1;
    const double xyz[3] = {GetDouble(from, 0), GetDouble(from, 1), GetDouble(from, 2)};
    if (AddRow(nullptr, xyz, &number) < 0) return -1;
    return number;
}

void FEM_SolmuVektori::RemoveGenerated() {
    for (int r = count - 1; r >= 0; --r)
        if (GetInt(r, 0) > generatedBase) DeleteRow(r);
}
