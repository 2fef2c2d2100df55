#pragma once
// Nodes of the frame model, ordered by node number: number; X, Y, Z in mm. Nodes numbered above
// the generated-number base are copies made by the solver for member-end releases.
//
// Usage:
//   FEM_SolmuVektori nodes;
//   nodes.AddFromLine("1;0;0;0");
//   int row = nodes.Find(1);                  // -1 when missing
//   int copy = nodes.AddCopy(1);              // 1000001 for the first generated node
//   nodes.RemoveGenerated();

#include "common/ZELsarakevektori.h"

class FEM_SolmuVektori : public ZELsarakevektori {
public:
    static constexpr int kGeneratedBase = 1000000;

    FEM_SolmuVektori();
    int InsertPosition(const ZELalkio& row) override;

    int Find(int node) const;
    // Adds a node at the given node's co-ordinates under the number after the last row's (at least
    // base + 1). The new number, or -1 when the node does not exist or no number is left.
    int AddCopy(int node);
    void RemoveGenerated();

    int generatedBase = kGeneratedBase;
};
