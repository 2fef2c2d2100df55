#pragma once
// The model operations the energy program's windows call to change a project, each ending with a
// model that keeps the model's own check (or refused with the reason, the model as it was): the
// edit property runs them over random valid models.
//
// Usage:
//   EditOutcome done = SetParameters(data, {{201, 3}, {203, 1}});   // the certificate's choices
//   if (!done.applied) ShowMessage(done.message);

#include "common/EditProperty.h"
#include "kalvoneri/model/KaikkiData.h"

#include <utility>
#include <vector>

// Sets parameters of section 705 that a dialog edits, all or none: refused, naming the first value
// its rule refuses (the chosen space counted against the heated spaces).
EditOutcome SetParameters(KaikkiData& data, const std::vector<std::pair<int, double>>& values);

// What the repairs after a deletion did: 101 or more when rows of a table were kept without their
// space or group (as the reference repairs answer), by table.
struct RepairAnswers {
    int components = 0, ventilation = 0, appliances = 0;
};

// After space `spaces.deletedRow` was deleted (TilaVektori::DeleteSpace): the references to it and
// to the spaces after it repaired (its rows kept without a space with keep 1, deleted with keep
// 0), the markers reset, and a certificate's chosen space that is gone made the whole building
// (then `told` says so).
RepairAnswers FinishSpaceDeletion(KaikkiData& data, int keep, std::string* told = nullptr);
// Deletes space `row` and repairs the references to it and to the spaces after it: the rows of the
// space are kept without a space (keep 1) or deleted (keep 0). Refused for the last heated space and
// for a row that is not there. A certificate's chosen space that is gone becomes the whole building.
EditOutcome DeleteSpace(KaikkiData& data, int row, int keep, RepairAnswers* answers = nullptr);
// After a temperature or radiation group was deleted (the tables' markers set): the references of
// components and ventilation rows repaired, the markers reset.
RepairAnswers RepairAfterGroupDeletion(KaikkiData& data);
// Deletes temperature group g (1 and up; the base group 0 stays) and repairs the references to it.
// Refused for the last group besides the base group: a project keeps one.
EditOutcome DeleteTemperatureGroup(KaikkiData& data, int g);
// Deletes radiation group b (0 and up) and repairs the windows that used it.
EditOutcome DeleteRadiationGroup(KaikkiData& data, int b);
