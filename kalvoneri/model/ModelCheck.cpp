/*
 * Runs the shared model check: the tables are tested in section order (spaces, periods,
 * temperature groups, radiation, components, ventilation, appliances) and the first broken rule
 * wins, with later tables left unchecked. Row rules get a `RowReferences` built once from the
 * space row count and group counts, so references are judged against what the file holds. The free
 * functions check single settings, setup lines and parameters by rules looked up in the field
 * table.
 */
#include "kalvoneri/model/ModelCheck.h"

#include "kalvoneri/model/ProjectFields.h"

#include "kalvoneri/model/ValueRules.h"

#include <algorithm>
#include <functional>
#include <variant>

namespace {

// Returns the first row, by 0-based index, whose check gives text; a default `TableProblem`
// (section 0, row -1, why "") when every row passes or the table is empty.
TableProblem EveryRow(int section, const ZELvektori& table, const std::function<std::string(const ZELalkio&)>& problemOf) {
    for (int r = 0; r < table.count; ++r)
        if (std::string why = problemOf(*table.Row(r)); !why.empty()) return {section, r, why};
    return {};
}

TableProblem GroupsOf(int section, const GroupedTable& table, const std::function<std::string(const ZELalkio&)>& problemOf) {
    // Row rules come first, so the group structure is checked only on rows that each keep their
    // rules.
    if (TableProblem p = EveryRow(section, table, problemOf); !p.why.empty()) return p;
    int row = -1;
    if (std::string why = GroupStructureProblem(table, row); !why.empty()) return {section, row, why};
    return {};
}

}  // namespace

TableProblem FindTableProblem(const ModelTables& t) {
    // With `temperatureGroups` at -1 the count comes from `periods`, e.g. 3 period groups allow
    // references to 3 groups.
    const RowReferences references{t.spaceRows, t.temperatureGroups >= 0 ? t.temperatureGroups : t.periods.GroupCount(),
                                   t.radiation.GroupCount()};
    TableProblem p = EveryRow(102, t.spaces, [&](const ZELalkio& row) { return SpaceRowProblem(row, references); });
    if (p.why.empty()) p = GroupsOf(201, t.periods, PeriodRowProblem);
    // Computed every time but kept only when nothing earlier failed, reported with row -1 as it
    // concerns no single row.
    if (std::string why = TemperatureGroupsProblem(t.periods.GroupCount(), t.radiation.GroupCount()); p.why.empty() && !why.empty()) p = {201, -1, why};
    if (p.why.empty()) p = GroupsOf(302, t.radiation, RadiationRowProblem);
    if (p.why.empty()) p = EveryRow(401, t.components, [&](const ZELalkio& row) { return ComponentRowProblem(row, references); });
    if (p.why.empty()) p = EveryRow(502, t.ventilation, [&](const ZELalkio& row) { return VentilationRowProblem(row, references); });
    if (p.why.empty()) p = EveryRow(602, t.appliances, [&](const ZELalkio& row) { return ApplianceRowProblem(row, references); });
    return p;
}

const ValueRule& SettingRule(int line) {
    return *std::get<const ValueRule*>(FieldAt(701, std::clamp(line, 1, 4))->Typed());
}

std::string SettingProblem(int line, double value) {
    // An unknown line has no rule, so it counts as valid.
    if (line < 1 || line > 4) return {};
    return StoredProblem(*std::get<const ValueRule*>(FieldAt(701, line)->rule), value);
}

std::string ModelSetupProblem(int line, double value) {
    if (line == 1) return valuerule::kCalculationModel.Problem(value);
    if (line == 2) return valuerule::kClimateZone.Problem(value);
    return {};
}

std::string ParameterProblem(int key, double value, int heatedSpaces) {
    // A project of one heated space (or none) shows that space whatever the file holds.
    if (key == valuerule::kChosenSpaceKey) return valuerule::kChosenSpace.Problem(value, std::max(heatedSpaces, 1));
    // A choice list, when the key has one, decides before any numeric rule.
    if (const ChoiceRule* choice = ParameterChoice(key)) return choice->Problem(value);
    const ValueRule* rule = ParameterRule(key);
    // A key with neither a choice nor a rule is never refused.
    if (rule == nullptr) return {};
    // A key the field table lists is checked by its file rule; any other keeps the rule of a
    // parameter the program gives no meaning.
    const ProjectField* field = FieldAt(705, key);
    return StoredProblem(field != nullptr ? *std::get<const ValueRule*>(field->rule) : *rule, value);
}
