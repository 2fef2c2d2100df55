#pragma once
// The model operations the energy program's windows call to change a project. Each ends with the
// model's whole check: an edit that would leave a model the project reader refuses is refused with
// the reason and the model is put back as it was. The edit property runs them over random valid
// models.
//
// Usage:
//   EditOutcome done = SetParameters(data, {{201, 3}, {203, 1}});   // the certificate's choices
//   if (!done.applied) ShowMessage(done.message);

#include "common/EditProperty.h"
#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/ReferenceRepair.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Sets parameters of section 705 that a dialog edits, all or none: refused, naming the first value
// its rule refuses (the chosen space counted against the heated spaces).
EditOutcome SetParameters(KaikkiData& data, const std::vector<std::pair<int, double>>& values);

// After space `spaces.deletedRow` was deleted (TilaVektori::DeleteSpace): the references to it and
// to the spaces after it repaired (its rows kept without a space with keep 1, deleted with keep
// 0), the markers reset, and a certificate's chosen space that is gone made the whole building
// (then `told` says so).
RepairAnswers FinishSpaceDeletion(KaikkiData& data, int keep, std::string* told = nullptr);
// Deletes space `row` and repairs the references to it and to the spaces after it: the rows of the
// space are kept without a space (keep 1) or deleted (keep 0). Refused for the last heated space and
// for a row that is not there. A certificate's chosen space that is gone becomes the whole building.
EditOutcome DeleteSpace(KaikkiData& data, int row, int keep, RepairAnswers* answers = nullptr);
// Deletes temperature group g (1 and up; the base group 0 stays) and repairs every reference to the
// groups: spaces on it go to group 1 (told by name), components and ventilation rows on it to none.
// Refused for the last group besides the base group: a project keeps one.
EditOutcome DeleteTemperatureGroup(KaikkiData& data, int g, RepairAnswers* answers = nullptr);
// Deletes radiation group b (0 and up) and repairs the windows that used it.
EditOutcome DeleteRadiationGroup(KaikkiData& data, int b, RepairAnswers* answers = nullptr);
// The message a window shows after a temperature group deletion moved spaces to group 1, naming
// them and the group they are on now; "" when no space moved.
std::string SpacesMovedMessage(const KaikkiData& data, const RepairAnswers& answers);
// The message after a radiation group was deleted: the components that lost their reference to it,
// by name, or that none used it.
std::string RadiationGroupDeletedMessage(const RepairAnswers& answers);

// A row as a dialog builds it, in the table's layout (texts, doubles, integers).
struct RowValues {
    std::vector<std::string> texts;
    std::vector<double> doubles;
    std::vector<int> ints;
};
// Stores a space (row -1: a new one, after the last space of its kind; the rows of the spaces after
// it move up with them). A stored space keeps its kind. With `rowsFollowGroup` the components and ventilation rows of a changed
// space take its new temperature group. `stored` gets the space's row.
EditOutcome StoreSpace(KaikkiData& data, int row, const RowValues& values, bool rowsFollowGroup = false, int* stored = nullptr);
// Stores a component (row -1: a new one). Rows stay ordered by component group: a row whose group
// changed moves behind the rows of its new group. The table's lastStoredRow is the row stored.
EditOutcome StoreComponent(KaikkiData& data, int row, const RowValues& values);
// Stores a ventilation or hot-water row (kept ordered by kind, as the component rows by group), or
// an appliance (row -1: a new one); lastStoredRow is set.
EditOutcome StoreVentilationRow(KaikkiData& data, int row, const RowValues& values);
EditOutcome StoreAppliance(KaikkiData& data, int row, const RowValues& values);
// Deletes one component, ventilation row or appliance (no reference points at these rows).
enum class RowTable { kComponents, kVentilation, kAppliances };
EditOutcome DeleteRow(KaikkiData& data, RowTable table, int row);
// Pastes the row clipboard: a copied space is added under the first free name "<name> (<copyWord>
// n)" with the rows after it re-pointed, and the copied rows are added to that space (else to
// `space`, -1: without a space). `pastedSpace` gets the space the rows went to.
EditOutcome PasteCopiedRows(KaikkiData& data, int space, const std::string& copyWord, int* pastedSpace = nullptr);

// The calculation settings dialog: gain utilisation a0 and tau0, energy price and its currency.
EditOutcome SetCalculationSettings(KaikkiData& data, double a0, double tau0, double price, const std::string& currency);
// A new temperature group as a copy of the base group under `name`; `group` gets its number.
EditOutcome AddTemperatureGroup(KaikkiData& data, const std::string& name, int* group = nullptr);
// Stores a row of the temperature table (a period: name and its three values; a group header: its
// name and values) or one value column of several period rows.
EditOutcome SetPeriodRow(KaikkiData& data, int row, const std::string& name, const double* values);
EditOutcome SetPeriodValues(KaikkiData& data, const std::vector<int>& rows, int column, const std::vector<double>& values);
// Stores the values of a row of the radiation table (a month of a group, or a group header), and
// its name when one is given.
EditOutcome SetRadiationRow(KaikkiData& data, int row, const double* values, const std::string* name = nullptr);

// A new radiation group under `name`: a header and one row without radiation for each period of the
// base temperature group, with its name and hours; `group` gets its 0-based index.
EditOutcome AddRadiationGroup(KaikkiData& data, const std::string& name, int* group = nullptr);

// Runs `edit` (which changes the model and answers what it did) and ends with the model's check:
// when the edit leaves a rule broken on a model that kept every rule, the model is put back as it was
// (its tables, settings, parameters and project texts) and the edit refused with the rule. For
// window edits that are not one of the operations above (an import into a group, the project's
// main data, the calculation model).
EditOutcome CheckedEdit(KaikkiData& data, const std::function<EditOutcome()>& edit);
