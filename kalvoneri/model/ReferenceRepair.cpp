#include "kalvoneri/model/ReferenceRepair.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// A group reference after group `deleted` was removed, `groups` being the count left. Returns true
// when the reference was cleared (to `cleared`).
bool RepairGroup(int& g, int deleted, int groups, int cleared) {
    if (g == deleted) {
        g = cleared;
        return true;
    }
    if (g > deleted) --g;
    if (g >= groups) {
        g = cleared;
        return true;
    }
    return false;
}

// A row reference after row `deleted` was removed (when >= 0) or a row inserted at `inserted`
// (when >= 0). Returns true when the reference pointed at the deleted row and was cleared to -1.
bool RepairRow(int& r, int deleted, int inserted) {
    if (deleted >= 0) {
        if (r == deleted) {
            r = -1;
            return true;
        }
        if (r > deleted) --r;
    }
    if (inserted >= 0 && r >= inserted) ++r;
    return false;
}

struct Markers {
    int temperatureGroup, radiationGroup, space, insertedSpace;
};

Markers MarkersOf(const KaikkiData& data) {
    return {data.periods.deletedGroup, data.radiation.deletedGroup, data.spaces.deletedRow,
            data.spaces.insertedRow};
}

// Shared walk of a table: the optional temperature-group column, the space columns (the first of
// them decides whether the row belonged to the deleted space) and, for components, the radiation
// group with its orientation. A row whose group reference changed to its cleared value is named in
// `offGroup` as "<kind> \"<name>\"" when given.
int Repair(ZELvektori& table, const KaikkiData& data, int keep, int temperatureColumn,
           std::initializer_list<int> spaceColumns, int radiationColumn, int orientationColumn,
           const char* kind = "", std::vector<std::string>* offGroup = nullptr) {
    const Markers m = MarkersOf(data);
    const int temperatureGroups = data.periods.GroupCount();
    const int radiationGroups = data.radiation.GroupCount();
    int result = 0;
    for (int r = 0; r < table.count;) {
        ZELalkio& row = *table.Row(r);
        bool lostGroup = false;
        if (m.temperatureGroup >= 0 && temperatureColumn >= 0) {
            int g = row.Int(temperatureColumn);
            const int before = g;
            if (RepairGroup(g, m.temperatureGroup, temperatureGroups, 0) && g != before) {
                result = kReferenceCleared;
                lostGroup = true;
            }
            row.SetInt(temperatureColumn, g);
        }
        if (m.space >= 0 || m.insertedSpace >= 0) {
            bool belonged = false, changed = false;
            std::vector<std::pair<int, int>> updates;
            for (int column : spaceColumns) {
                int s = row.Int(column);
                const int before = s;
                const bool cleared = RepairRow(s, m.space, m.insertedSpace);
                if (cleared && column == *spaceColumns.begin()) belonged = true;
                if (cleared) result = kReferenceCleared;
                if (s != before) changed = true;
                updates.emplace_back(column, s);
            }
            if (changed && belonged && keep == 0) {
                table.DeleteRow(r);  // the row that takes its place is judged by itself
                continue;
            }
            for (auto [column, s] : updates) row.SetInt(column, s);
        }
        if (m.radiationGroup >= 0 && radiationColumn >= 0) {
            int g = row.Int(radiationColumn);
            const int before = g;
            if (RepairGroup(g, m.radiationGroup, radiationGroups, 0)) {
                // A row without an orientation on group 0 took no radiation from the group.
                if (g != before || row.Int(orientationColumn) != 0) {
                    result = kReferenceCleared;
                    lostGroup = true;
                }
                row.SetInt(orientationColumn, 0);
            }
            row.SetInt(radiationColumn, g);
        }
        if (lostGroup && offGroup != nullptr) {
            const char* name = row.Text(0);
            offGroup->push_back(std::string(kind) + " \"" + (name != nullptr ? name : "") + "\"");
        }
        ++r;
    }
    return result;
}

int RepairComponents(KaikkiData& data, int keep, std::vector<std::string>* offGroup) {
    return Repair(data.components, data, keep, rakosa::kTemperatureGroup, {rakosa::kSpace, rakosa::kSecondSpace},
                  rakosa::kRadiationGroup, rakosa::kOrientation, "rakenneosa", offGroup);
}

int RepairVentilation(KaikkiData& data, int keep, std::vector<std::string>* offGroup) {
    return Repair(data.ventilation, data, keep, iv::kTemperatureGroup, {iv::kSpace}, -1, -1, "ilmanvaihto", offGroup);
}

// The spaces' temperature groups (the integer part of a double column, 1 and up): a space on the
// deleted group, or past the groups left, goes to group 1; the names of those spaces are answered.
std::vector<std::string> RepairSpaceGroups(TilaVektori& spaces, int deleted, int groups) {
    std::vector<std::string> moved;
    if (deleted < 0) return moved;
    for (int r = 0; r < spaces.count; ++r) {
        double g = std::trunc(spaces.GetDouble(r, tila::kTemperatureGroup));
        bool cleared = false, applied = true;
        if (!(std::fabs(g) < 1e9) || g == deleted)  // no group has such a number
            cleared = true;
        else if (g > deleted)
            g -= 1;
        else
            applied = false;
        if (cleared || g >= groups) {
            g = 1;
            cleared = applied = true;
        }
        if (applied) spaces.SetRowField(r, tila::kTemperatureGroup, nullptr, &g, nullptr);
        if (cleared) {
            const char* name = spaces.GetText(r, 0);
            moved.emplace_back(name != nullptr ? name : "");
        }
    }
    return moved;
}

}  // namespace

RepairAnswers RepairEveryReference(KaikkiData& data, int keep) {
    RepairAnswers done;
    done.spacesOnGroupOne = RepairSpaceGroups(data.spaces, data.periods.deletedGroup, data.periods.GroupCount());
    done.components = RepairComponents(data, keep, &done.rowsOffGroup);
    done.ventilation = RepairVentilation(data, keep, &done.rowsOffGroup);
    done.appliances = Slaitesh_RepairReferences(data, keep);
    return done;
}

int Rakosash_RepairReferences(KaikkiData& data, int keep) { return RepairComponents(data, keep, nullptr); }

int Ilmastointish_RepairReferences(KaikkiData& data, int keep) { return RepairVentilation(data, keep, nullptr); }

int Slaitesh_RepairReferences(KaikkiData& data, int keep) {
    return Repair(data.appliances, data, keep, -1, {slaite::kSpace}, -1, -1);
}
