/*
 * Checks edits of the structure, the material library, the climate cases and the project settings
 * against the value rules, returning Applied or Refused with the reason. The store and insert
 * functions run every check before changing anything, so a refusal there leaves the tables as they
 * were. Row indices arrive 0-based, and NoRow names them 1-based in messages. Row data reaches the
 * tables as raw arrays: up to three text pointers from Texts and the row's double and integer
 * arrays.
 */
#include "vaskila/model/Edits.h"

#include "common/ZELalkio.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/model/ValueRules.h"

#include <string>

namespace vaskila {

namespace {

// The texts of a row as the table's row operations take them (absent texts stay absent).
struct Texts {
    // Text k is passed only when the row has it, so a row with fewer than three texts gives null
    // for the rest.
    explicit Texts(const ZELalkio& row) {
        for (int k = 0; k < 3; ++k) ptr[k] = k < row.TextCount() ? row.Text(k) : nullptr;
    }
    const char* ptr[3] = {nullptr, nullptr, nullptr};
};

// Library rows are checked by the material rules alone; a layer row must first pass the name rule,
// an absent name counting as empty.
std::string RowProblem(const ZELalkio& row, bool library) {
    if (library) return MaterialProblem(row);
    const char* name = row.Text(TKerrosVektori::kName);
    if (std::string why = kLayerName.Problem(name ? name : ""); !why.empty()) return why;
    return LayerProblem(row);
}

std::string BridgeRowProblem(const ZELalkio& bridge) {
    const char* name = bridge.Text(TKerrosVektori::kName);
    if (std::string why = kBridgeName.Problem(name ? name : ""); !why.empty()) return why;
    return BridgeProblem(bridge);
}

// Example: index 4 gives "riviä 5", and -1 gives "riviä 0".
std::string NoRow(int index) { return "riviä " + std::to_string(index + 1) + " ei ole"; }

}  // namespace

// The index must name an existing row; a valid row then overwrites that row's texts and values in
// place.
EditOutcome StoreLayer(TKerrosVektori& table, int index, const ZELalkio& row, bool library) {
    if (index < 0 || index >= table.count) return EditOutcome::Refused(NoRow(index));
    if (std::string why = RowProblem(row, library); !why.empty()) return EditOutcome::Refused(why);
    const Texts t(row);
    table.SetRow(index, t.ptr, row.doubles.data(), row.integers.data());
    return EditOutcome::Applied();
}

EditOutcome InsertLayer(TKerrosVektori& table, int position, const ZELalkio& row, const ZELalkio* bridge, bool library) {
    // The material library and a structure have separate row limits, and the full-table check
    // comes before the position check.
    const int limit = library ? TKerrosVektori::kMaxMaterials : TKerrosVektori::kMaxLayers;
    if (table.count >= limit)
        return EditOutcome::Refused(std::string(library ? "Materiaalikirjastossa" : "Rakenteessa") + " on jo " +
                                    std::to_string(limit) + (library ? " materiaalia" : " kerrosta"));
    // A position equal to count is allowed and appends the row.
    if (position < 0 || position > table.count) return EditOutcome::Refused(NoRow(position));
    if (std::string why = RowProblem(row, library); !why.empty()) return EditOutcome::Refused(why);
    // The bridge is checked before the row is added, so a bad bridge refuses the whole insert with
    // nothing stored.
    if (bridge) {
        if (std::string why = BridgeRowProblem(*bridge); !why.empty()) return EditOutcome::Refused("kylmäsilta: " + why);
    }
    const Texts t(row);
    table.SetInsertPosition(position);
    const int added = table.AddRow(t.ptr, row.doubles.data(), row.integers.data());
    // The bridge is attached only when AddRow returned a row index.
    if (bridge && added >= 0) {
        const Texts b(*bridge);
        table.SetBridge(added, b.ptr, bridge->doubles.data(), bridge->integers.data());
    }
    return EditOutcome::Applied();
}

EditOutcome StoreBridge(TKerrosVektori& structure, int index, const ZELalkio* bridge) {
    if (index < 0 || index >= structure.count) return EditOutcome::Refused(NoRow(index));
    // A null bridge means removing the row's bridge, which needs no validation.
    if (!bridge) {
        structure.DeleteBridge(index);
        return EditOutcome::Applied();
    }
    if (std::string why = BridgeRowProblem(*bridge); !why.empty()) return EditOutcome::Refused("kylmäsilta: " + why);
    const Texts b(*bridge);
    structure.SetBridge(index, b.ptr, bridge->doubles.data(), bridge->integers.data());
    return EditOutcome::Applied();
}

EditOutcome DeleteLayer(TKerrosVektori& table, int index) {
    if (table.DeleteRow(index) != 0) return EditOutcome::Refused(NoRow(index));
    return EditOutcome::Applied();
}

EditOutcome MoveLayer(TKerrosVektori& table, int from, int to, bool copy) {
    if (copy) {
        // A copy adds a row, so it is refused once the structure already holds kMaxLayers rows; a
        // move keeps the count and has no such check.
        if (table.count >= TKerrosVektori::kMaxLayers)
            return EditOutcome::Refused("Rakenteessa on jo " + std::to_string(TKerrosVektori::kMaxLayers) + " kerrosta");
        if (table.CopyLayer(from, to) != 0) return EditOutcome::Refused(NoRow(from));
        return EditOutcome::Applied();
    }
    if (table.MoveLayer(from, to) != 0) return EditOutcome::Refused(NoRow(from));
    return EditOutcome::Applied();
}

EditOutcome StoreCase(TLjaKvektori& cases, int index, const std::string& name, const double values[5]) {
    // Index -1 means a new case appended at the end; other indices must name an existing case, and
    // only the append checks the case limit.
    if (index >= cases.count || index < -1) return EditOutcome::Refused(NoRow(index));
    if (index < 0 && cases.count >= TLjaKvektori::kMaxCases)
        return EditOutcome::Refused("Tarkasteluhetkiä on jo " + std::to_string(TLjaKvektori::kMaxCases));
    // The name rule is checked first, so a bad name is reported even when the values are also
    // wrong.
    std::string why = kCaseName.Problem(name);
    if (why.empty()) why = CaseProblem(values);
    if (!why.empty()) return EditOutcome::Refused(why);
    const char* texts[] = {name.c_str()};
    if (index < 0) cases.AddRow(texts, values, nullptr);
    else cases.SetRow(index, texts, values, nullptr);
    return EditOutcome::Applied();
}

EditOutcome DeleteCase(TLjaKvektori& cases, int index) {
    if (index < 0 || index >= cases.count) return EditOutcome::Refused(NoRow(index));
    // At least one case always remains, since the current case must name a real one.
    if (cases.count == 1) return EditOutcome::Refused("viimeistä tarkasteluhetkeä ei poisteta");
    cases.DeleteRow(index);
    // Example: with three cases and case 2 current, deleting any case leaves two and moves the
    // current case to 1.
    if (cases.currentCase >= cases.count) cases.currentCase = cases.count - 1;
    return EditOutcome::Applied();
}

EditOutcome MoveCase(TLjaKvektori& cases, int from, int to, bool copy) {
    if (copy) {
        if (cases.count >= TLjaKvektori::kMaxCases)
            return EditOutcome::Refused("Tarkasteluhetkiä on jo " + std::to_string(TLjaKvektori::kMaxCases));
        if (cases.CopyCase(from, to) != 0) return EditOutcome::Refused(NoRow(from));
        return EditOutcome::Applied();
    }
    if (cases.MoveCase(from, to) != 0) return EditOutcome::Refused(NoRow(from));
    return EditOutcome::Applied();
}

EditOutcome StoreSurfaceSettings(TKerrosVektori& s, const SurfaceSettings& v) {
    std::string why = kOutsideSurfaceResistance.Problem(v.rse);
    // Every check runs, but only the first non-empty reason is kept, in the order rse, rsi, angle,
    // area, deltaU, explanation, insideFlag; no field is assigned unless all pass.
    for (const std::string& next : {kInsideSurfaceResistance.Problem(v.rsi), kAngle.Problem(v.angle), kArea.Problem(v.area),
                                    kDeltaU.Problem(v.deltaU), kDeltaUExplanation.Problem(v.explanation),
                                    kInsideFlag.Problem(v.insideFlag)})
        if (why.empty()) why = next;
    if (!why.empty()) return EditOutcome::Refused(why);
    s.rse = v.rse;
    s.rsi = v.rsi;
    s.angle = v.angle;
    s.area = v.area;
    s.deltaU = v.deltaU;
    s.deltaUExplanation = v.explanation;
    s.insideFlag = v.insideFlag;
    return EditOutcome::Applied();
}

EditOutcome StoreCalculationSettings(TKerrosVektori& s, const CalculationSettings& v) {
    std::string why = kWeightLower.Problem(v.weightLower);
    // The pair check runs after both weights are checked alone, so a single bad weight is reported
    // before a bad pair.
    for (const std::string& next : {kWeightUpper.Problem(v.weightUpper), WeightsProblem(v.weightLower, v.weightUpper),
                                    kArrangement.Problem(v.arrangement)})
        if (why.empty()) why = next;
    if (!why.empty()) return EditOutcome::Refused(why);
    s.weightLower = v.weightLower;
    s.weightUpper = v.weightUpper;
    s.bridgeArrangement = v.arrangement;
    return EditOutcome::Applied();
}

EditOutcome StoreProjectTexts(ZELalkio& projectTexts, const std::array<std::string, 5>& texts) {
    // The texts go into a copy that is validated whole, so a refusal leaves the stored project
    // texts unchanged.
    ZELalkio stored(projectTexts);
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) stored.SetText(i, texts[static_cast<std::size_t>(i)].c_str());
    if (std::string why = ProjectTextsProblem(stored); !why.empty()) return EditOutcome::Refused(why);
    projectTexts = stored;
    return EditOutcome::Applied();
}

EditOutcome StoreSetName(TLjaKvektori& cases, const std::string& name) {
    if (std::string why = kSetName.Problem(name); !why.empty()) return EditOutcome::Refused(why);
    cases.setName = name;
    return EditOutcome::Applied();
}

}  // namespace vaskila
