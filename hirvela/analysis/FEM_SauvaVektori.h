#pragma once
// Members of the frame model, ordered by member number: number; start node; end node; material
// number; section number; start and end release codes (6 and six 0/1 flags, 6111111 rigid);
// initial start and end nodes (0 unless the end was redirected to a generated node); rotation
// angle about the member axis in degrees.

#include "common/ZELsarakevektori.h"

class FEM_SauvaVektori : public ZELsarakevektori {
public:
    // Integer columns.
    enum { kNumber, kStart, kEnd, kMaterial, kSection, kStartCode, kEndCode, kInitStart, kInitEnd };
    static constexpr int kRigid = 6111111;

    FEM_SauvaVektori();
    int InsertPosition(const ZELalkio& row) override;

    int Find(int member) const;
    // Points an end (0 start, 1 end) at a new node, keeping the present node as the initial one.
    void RedirectEnd(int row, int end, int node);
    // Every end redirected to a node above the base gets its initial node back; initial nodes 0.
    void RestoreEnds(int base);
    // 1 with the code when the end is released (code not 6111111), else 0.
    int EndRelease(int row, int end, int* code) const;
};
