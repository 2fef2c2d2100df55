#pragma once
// Keeps the references between the model tables in line after a space, a temperature group or a
// radiation group was deleted, or a space inserted. The deleting or inserting code leaves its
// marker in the table it changed (TilaVektori::deletedRow / insertedRow, TarkHetVektori::
// deletedGroup, SateilyVektori::deletedGroup); these repairs read the markers and re-point the
// components, ventilation rows and appliances: references after the deleted item move down, those
// after an inserted space move up, and references to the deleted item are cleared. A row of a
// deleted space is kept without a space (keep = 1) or deleted (keep = 0). The markers are left
// for the caller to reset.
//
// Usage:
//   data.spaces.deletedRow = 1;   // after deleting space 1
//   int a = Rakosash_RepairReferences(data, keep);
//   int b = Ilmastointish_RepairReferences(data, keep);
//   int c = Slaitesh_RepairReferences(data, keep);
//   data.spaces.deletedRow = data.spaces.deletedKind = -1;
//
// Each returns kReferenceCleared (101) when a row lost its space, temperature group or radiation
// group (or was deleted with its space), else 0.

#include "kalvoneri/model/KaikkiData.h"

constexpr int kReferenceCleared = 101;

int Rakosash_RepairReferences(KaikkiData& data, int keep);
int Ilmastointish_RepairReferences(KaikkiData& data, int keep);
int Slaitesh_RepairReferences(KaikkiData& data, int keep);
