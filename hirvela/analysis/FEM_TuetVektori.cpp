#include "hirvela/analysis/FEM_TuetVektori.h"

#include "common/TextRoutines.h"
#include "hirvela/analysis/FemTableOrder.h"

FEM_TuetVektori::FEM_TuetVektori() : ZELsarakevektori(20, 20) { SetLayout(0, 3, 0); }

int FEM_TuetVektori::InsertPosition(const ZELalkio& row) { return PositionAfterKey(*this, row, 0); }

void FEM_TuetVektori::RestraintFlags(int node, int* flags) const {
    for (int i = 1; i <= 6; ++i) flags[i] = 0;
    for (int r = 0; r < count; ++r) {
        if (GetInt(r, kNode) != node) continue;
        DigitsOfNumber(GetInt(r, kCode), flags);
        return;
    }
}
