#include "hirvela/analysis/FEM_MateriaaliVektori.h"

#include "hirvela/analysis/FemTableOrder.h"

FEM_MateriaaliVektori::FEM_MateriaaliVektori() : ZELsarakevektori(20, 20) { SetLayout(0, 2, 10); }

int FEM_MateriaaliVektori::InsertPosition(const ZELalkio& row) {
    return PositionAfterKeys(*this, row, 0, 1);
}

void FEM_MateriaaliVektori::DeleteKind(int kind) {
    for (int r = count - 1; r >= 0; --r)
        if (GetInt(r, 0) == kind) DeleteRow(r);
}

int FEM_MateriaaliVektori::CountKind(int kind) const {
    int n = 0;
    for (int r = 0; r < count; ++r)
        if (GetInt(r, 0) == kind) ++n;
    return n;
}

int FEM_MateriaaliVektori::Find(int kind, int number) const {
    for (int r = 0; r < count; ++r)
        if (GetInt(r, 0) == kind && GetInt(r, 1) == number) return r;
    return -1;
}
