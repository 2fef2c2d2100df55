#pragma once
// Node couplings of the frame model, ordered by coupling number: number; dependent node (takes
// over freedoms); independent node; coupling code (6 and six flags, 1 = the freedom is shared with
// the independent node). Couplings above the generated-number base are made by the solver for
// member-end releases.

#include "common/ZELsarakevektori.h"

class FEM_KytkennatVektori : public ZELsarakevektori {
public:
    enum { kNumber, kDependent, kIndependent, kCode };
    static constexpr int kGeneratedBase = 1000000;

    FEM_KytkennatVektori();
    int InsertPosition(const ZELalkio& row) override;

    // Adds a coupling under the number after the last one (at least base + 1): the number, or -1.
    int AddGenerated(int dependent, int independent, int code);
    void RemoveGenerated();
    bool IsDependent(int node) const;
    // The dependent node of the row when the row's independent node is `independent` (its code
    // decoded into flags when given, 10 entries), else -1 with the flags untouched.
    int Partner(int independent, int row, int* flags) const;

    int generatedBase = kGeneratedBase;
};
