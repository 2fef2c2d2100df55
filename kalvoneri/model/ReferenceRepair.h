#pragma once
// Keeps the references between the model tables in line after a space, a temperature group or a
// radiation group was deleted, or a space inserted. The deleting or inserting code leaves its
// marker in the table it changed (TilaVektori::deletedRow / insertedRow, TarkHetVektori::
// deletedGroup, SateilyVektori::deletedGroup); these repairs read the markers and re-point the
// spaces' temperature groups, the components, ventilation rows and appliances: references after
// the deleted item move down, those after an inserted space move up, and references to the deleted
// item are cleared (a space whose temperature group went is put on group 1). A row of a deleted
// space is kept without a space (keep = 1) or deleted (keep = 0). The markers are left for the
// caller to reset.
//
// Usage:
//   data.spaces.deletedRow = 1;   // after deleting space 1
//   RepairAnswers done = RepairEveryReference(data, keep);   // every deletion and insertion
//   data.ResetDeletionMarkers();
//
// The table repairs return kReferenceCleared (101) when a row lost its space, temperature group or
// radiation group (or was deleted with its space), else 0.

#include "kalvoneri/model/KaikkiData.h"

constexpr int kReferenceCleared = 101;

#include <string>
#include <vector>

// What one repair of every reference did: 101 when rows of a table lost their space or group (or
// were deleted with their space), by table, the spaces that lost their temperature group and were
// put on group 1, by name, and the components and ventilation rows that lost their temperature or
// radiation group ("rakenneosa \"Ikkuna\""). A reference already at its cleared value (a wall on
// radiation group 0 without an orientation) loses nothing and is not counted.
struct RepairAnswers {
    int components = 0, ventilation = 0, appliances = 0;
    std::vector<std::string> spacesOnGroupOne;
    std::vector<std::string> rowsOffGroup;
};

// The one repair that every deletion and insertion runs: the spaces' temperature groups, then
// components, ventilation rows and appliances.
RepairAnswers RepairEveryReference(KaikkiData& data, int keep);

int Rakosash_RepairReferences(KaikkiData& data, int keep);
int Ilmastointish_RepairReferences(KaikkiData& data, int keep);
int Slaitesh_RepairReferences(KaikkiData& data, int keep);
