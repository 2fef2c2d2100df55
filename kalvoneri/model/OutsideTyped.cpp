#include "kalvoneri/model/OutsideTyped.h"

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/ProjectFields.h"

#include <cmath>
#include <string>
#include <variant>

namespace {

// A stored number in the unit its typed rule shows (radiation is kept in MJ/m2 and typed in kWh/m2).
double Shown(const FieldRuleRef& typed, double stored) {
    const ValueRule* const* number = std::get_if<const ValueRule*>(&typed);
    return number != nullptr && (*number)->fileFactor != 0.0 ? stored / (*number)->fileFactor : stored;
}

// One field of a row section at row `place` (numbered from 1) of the table.
void CheckRowField(const ProjectField& field, const ZELalkio& row, int place, OutsideTypedValues& outside) {
    if (!field.Applies(row) || field.monthFlags) return;
    const std::string at = ProjectFieldPlace(field);
    const int texts = row.TextCount(), numbers = row.DoubleCount();
    if (field.column < texts) {
        const char* text = row.Text(field.column);
        outside.Check(field.typed, at, place, text != nullptr ? text : "");
        return;
    }
    double value = field.column < texts + numbers ? row.Double(field.column - texts) : row.Int(field.column - texts - numbers);
    if (field.magnitude) value = std::fabs(value);
    outside.Check(field.typed, at, place, Shown(field.typed, value));
}

const ZELvektori* TableOf(const KaikkiData& model, int section) {
    switch (section) {
        case 102: return &model.spaces;
        case 201: return &model.periods;
        case 302: return &model.radiation;
        case 401: return &model.components;
        case 502: return &model.ventilation;
        case 602: return &model.appliances;
        default: return nullptr;
    }
}

}  // namespace

OutsideTypedValues ProjectOutsideTyped(const KaikkiData& model) {
    OutsideTypedValues outside;
    const double settings[] = {model.energyPrice, model.heatingEfficiency, model.periods.a0, model.periods.tau0};
    for (const ProjectField& field : ProjectFieldTable()) {
        if (!HasRule(field.typed)) continue;
        if (const ZELvektori* table = TableOf(model, field.section)) {
            for (int r = 0; r < table->count; ++r) CheckRowField(field, *table->Row(r), r + 1, outside);
        } else if (field.section == 701 && field.column >= 1 && field.column <= 4) {
            outside.Check(field.typed, ProjectFieldPlace(field), 0, settings[field.column - 1]);
        } else if (field.section == 705) {
            double value = 0.0;
            if (model.parameters.Find(field.column, &value) != 0)
                outside.Check(field.typed, ProjectFieldPlace(field), 0, Shown(field.typed, value));
        }
    }
    return outside;
}

namespace {

// The fields of `section` at `count` rows of a table from `first`, each value named by what the
// user knows of its row in the file it came from ("jakso 2 (Helmikuu)") rather than by the project
// file's place.
OutsideTypedValues RowsOutsideTyped(int section, const ZELvektori& table, int first, int count, const char* rowWord) {
    OutsideTypedValues found;
    for (const ProjectField& field : ProjectFieldTable()) {
        if (field.section != section || !HasRule(field.typed)) continue;
        for (int k = 0; k < count; ++k)
            if (const ZELalkio* row = table.Row(first + k)) CheckRowField(field, *row, k + 1, found);
    }
    OutsideTypedValues outside;
    for (OutsideTypedValue value : found.Values()) {
        const char* name = table.GetText(first + value.row - 1, 0);
        value.place = std::string(rowWord) + " " + std::to_string(value.row) +
                      (name != nullptr && *name != '\0' ? " (" + std::string(name) + ")" : std::string());
        value.row = 0;
        outside.Add(std::move(value));
    }
    return outside;
}

}  // namespace

OutsideTypedValues GroupOutsideTyped(int section, const ZELvektori& table, int first, int count, const char* rowWord) {
    return RowsOutsideTyped(section, table, first, count, rowWord);
}

OutsideTypedValues LibraryOutsideTyped(const ZELvektori& library) { return RowsOutsideTyped(602, library, 0, library.count, "rivi"); }
