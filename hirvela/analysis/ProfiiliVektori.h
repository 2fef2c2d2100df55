#pragma once
// The cross-section library: named rectangular and circular sections, one of them active (the
// one the design uses). Row: name ("50*100"); shape (1 rectangle, 2 circle); width b or diameter
// D, mm; height h (depth in the member's plane), mm (circle 0); eight reserved values. Rows by
// shape, rectangles by width then height, circles by diameter. Library files "*.pl1" are row
// lines read and written with ReadFile and WriteFile.

#include "common/ZELsarakevektori.h"

class ProfiiliVektori : public ZELsarakevektori {
public:
    enum { kRectangle = 1, kCircle = 2 };
    static constexpr const char* kFallbackRow = "50*100;1;50;100;0;0;0;0;0;0;0;0";

    ProfiiliVektori(int capacity, int growth);
    int InsertPosition(const ZELalkio& row) override;

    bool HasActiveRow() const { return activeRow >= 0 && activeRow < count; }

    int activeRow = -1;
};
