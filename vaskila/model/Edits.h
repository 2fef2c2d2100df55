#pragma once
// The edits the heat and moisture program's windows make to a project and to the material
// library, as model operations: each takes the model from one state the whole-model check passes
// (ValueRules.h) to another, or is refused with its reason and changes nothing. The layer dialog,
// the case dialog, the surface-resistance and calculation-settings dialogs, the library editor and the rows dragged in the
// main window's grids call these and nothing else to change the model.
//
// Usage:
//   EditOutcome done = vaskila::StoreCase(*data.cases, index, name, values);   // index -1: a new case
//   if (!done.applied) ShowRefusal(done.message);

#include "common/EditProperty.h"

#include <array>
#include <string>

class TKerrosVektori;
class TLjaKvektori;
class ZELalkio;

namespace vaskila {

// A layer of the structure, or a material of the library (`library`), replaced by `row` (the
// table's layout; a layer keeps its bridge part).
EditOutcome StoreLayer(TKerrosVektori& table, int index, const ZELalkio& row, bool library);
// A new layer or material at `position` (0 ... count), with its bridge part when one is given.
EditOutcome InsertLayer(TKerrosVektori& table, int position, const ZELalkio& row, const ZELalkio* bridge, bool library);
// Gives a layer the bridge part `bridge`, or takes its bridge part away (nullptr).
EditOutcome StoreBridge(TKerrosVektori& structure, int index, const ZELalkio* bridge);
EditOutcome DeleteLayer(TKerrosVektori& table, int index);
// Moves a layer (or material) to index `to`, or puts a copy of it there (`copy`, a structure only).
EditOutcome MoveLayer(TKerrosVektori& table, int from, int to, bool copy);

// A climate case replaced (index 0 ...) or added at the pending position (index -1); values in °C,
// % and hours.
EditOutcome StoreCase(TLjaKvektori& cases, int index, const std::string& name, const double values[5]);
// The last case is never deleted.
EditOutcome DeleteCase(TLjaKvektori& cases, int index);
EditOutcome MoveCase(TLjaKvektori& cases, int from, int to, bool copy);

// What the surface-resistance dialog stores.
struct SurfaceSettings {
    double rse = 0.04;
    double rsi = 0.13;
    double angle = 90.0;
    double area = 1.0;
    double deltaU = 0.0;
    std::string explanation = "?";
    int insideFlag = 1;
};
EditOutcome StoreSurfaceSettings(TKerrosVektori& structure, const SurfaceSettings& settings);

// What the calculation-settings dialog stores: the weights of the lower and upper limit of the
// total resistance (not both 0) and the arrangement of the thermal bridges (1, 2 or 3).
struct CalculationSettings {
    double weightLower = 1.0;
    double weightUpper = 0.0;
    int arrangement = 1;
};
EditOutcome StoreCalculationSettings(TKerrosVektori& structure, const CalculationSettings& settings);

// What the project-texts page stores: the five project texts (a text stored empty stays empty).
EditOutcome StoreProjectTexts(ZELalkio& projectTexts, const std::array<std::string, 5>& texts);
// The name of the climate-case set, as the main window's set-name field stores it.
EditOutcome StoreSetName(TLjaKvektori& cases, const std::string& name);

}  // namespace vaskila
