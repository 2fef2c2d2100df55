#pragma once
// Materials (kind 1) and cross-sections (kind 2) of the frame model, ordered by kind, then number:
// kind; number; ten values. Material: E, G in N/mm2. Section: Iz, Iy, It in mm4, A in mm2, an
// angle in degrees added to the member's rotation; the other values are carried only.

#include "common/ZELsarakevektori.h"

class FEM_MateriaaliVektori : public ZELsarakevektori {
public:
    enum { kMaterial = 1, kSection = 2 };

    FEM_MateriaaliVektori();
    int InsertPosition(const ZELalkio& row) override;

    void DeleteKind(int kind);
    int CountKind(int kind) const;
    int Find(int kind, int number) const;
};
