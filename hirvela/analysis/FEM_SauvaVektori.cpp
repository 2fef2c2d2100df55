#include "hirvela/analysis/FEM_SauvaVektori.h"

#include "hirvela/analysis/FemTableOrder.h"

FEM_SauvaVektori::FEM_SauvaVektori() : ZELsarakevektori(20, 20) { SetLayout(0, 9, 1); }

int FEM_SauvaVektori::InsertPosition(const ZELalkio& row) { return PositionAfterKey(*this, row, 0); }

int FEM_SauvaVektori::Find(int member) const { return FindByKey(*this, kNumber, member); }

void FEM_SauvaVektori::RedirectEnd(int row, int end, int node) {
    ZELalkio* r = Row(row);
    if (r == nullptr || (end != 0 && end != 1)) return;
    const int nodeColumn = end == 0 ? kStart : kEnd;
    r->SetInt(end == 0 ? kInitStart : kInitEnd, r->Int(nodeColumn));
    r->SetInt(nodeColumn, node);
}

void FEM_SauvaVektori::RestoreEnds(int base) {
    for (int i = 0; i < count; ++i) {
        ZELalkio* r = Row(i);
        if (r->Int(kStart) <= base && r->Int(kEnd) <= base) continue;
        if (r->Int(kStart) > base) r->SetInt(kStart, r->Int(kInitStart));
        if (r->Int(kEnd) > base) r->SetInt(kEnd, r->Int(kInitEnd));
        r->SetInt(kInitStart, 0);
        r->SetInt(kInitEnd, 0);
    }
}

int FEM_SauvaVektori::EndRelease(int row, int end, int* code) const {
    if (row < 0 || row >= count || (end != 0 && end != 1)) return 0;
    const int c = GetInt(row, end == 0 ? kStartCode : kEndCode);
    if (c == kRigid) return 0;
    if (code != nullptr) *code = c;
    return 1;
}
