#pragma once
// Supports of the frame model, ordered by support number: number; node; restraint code (6 and six
// flags for X, Y, Z, RX, RY, RZ; 1 = held).

#include "common/ZELsarakevektori.h"

class FEM_TuetVektori : public ZELsarakevektori {
public:
    enum { kNumber, kNode, kCode };

    FEM_TuetVektori();
    int InsertPosition(const ZELalkio& row) override;

    // Flags of the first support at the node: flags[0] the digit count, flags[1..6] X..RZ (all 0
    // when the node has no support). flags needs 10 entries.
    void RestraintFlags(int node, int* flags) const;
};
