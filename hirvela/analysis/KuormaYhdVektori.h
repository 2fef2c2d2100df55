#pragma once
// Load combinations: per combination a header row followed by one factor row per load case.
// Header: name "KY%d"; number (0-based); kind (1 stress check, 2 deflection check, 3 no check); 0;
// 0 or minus the combination's own allowed deflection in mm. Factor row: the combination's name
// and number; 0; load case (0-based); factor. A case without a factor row has factor 0.

#include "common/ZELsarakevektori.h"

class KuormaYhdVektori : public ZELsarakevektori {
public:
    enum { kNumber, kKind, kCase };  // integer columns

    KuormaYhdVektori(int capacity, int growth);
    int InsertPosition(const ZELalkio& row) override;

    // Removes the rows of a combination (-1 all); only its factor rows when factorRowsOnly.
    // Without the flag the remaining combinations are renumbered "KY1", "KY2", ...
    void DeleteCombination(int combination, int factorRowsOnly);
    int FindHeader(int combination) const;  // -1 any combination
    double Factor(int combination, int loadCase) const;
    int CountCombinations() const;
    // Index among all headers of the n-th header matching kind (1..3; 11: 1 or 2; 12: any), or -1.
    int IndexOfType(int kind, int n) const;
    // Adds a header or factor row (name "KY%d" from the number). The row's index.
    int AddHeader(int combination, int kind, double ownLimit);
    int AddFactor(int combination, int loadCase, double factor);
};
