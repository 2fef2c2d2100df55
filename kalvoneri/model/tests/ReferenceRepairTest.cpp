// Re-pointing components, ventilation rows and appliances after a space, a temperature group or a
// radiation group was deleted or a space inserted, with rows of a deleted space kept or deleted.

#include "kalvoneri/model/ReferenceRepair.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Repair : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Each temperature group is a header row (first value -1) followed by one 744-hour period,
        // giving groups 0 to 3, with "base" as group 0.
        for (const char* n : {"base", "T1", "T2", "T3"}) {
            const char* t[] = {n};
            const double d[] = {-1.0, 1.0, -1.0};
            data.periods.AddRow(t, d, nullptr);
            const double p[] = {744.0, 21.0, -5.0};
            data.periods.AddRow(t, p, nullptr);
        }
        for (const char* n : {"R0", "R1", "R2"}) {
            const char* t[] = {n};
            // Radiation groups are header rows only, indices 0 to 2.
            const double d[] = {-1.0, 1.0, -1, -1, -1, -1, -1, -1, -1, -1};
            data.radiation.AddRow(t, d, nullptr);
        }
        // Three spaces, all of kind 1, indices 0 to 2.
        for (const char* n : {"S0", "S1", "S2"}) {
            const char* t[] = {n};
            const int kind = 1;
            data.spaces.AddRow(t, nullptr, &kind);
        }
    }
    // name, space, temperature group, second space, radiation group, orientation
    void Component(const char* n, int space, int tg, int second = -1, int rg = 0, int orient = 0) {
        const char* t[] = {n, "", "", "", ""};
        // The first integer is 4 for a row with a radiation group or orientation and 1 otherwise;
        // the rest follow the column order named above.
        const int i[] = {rg > 0 || orient > 0 ? 4 : 1, space, tg, second, rg, orient};
        data.components.AddRow(t, nullptr, i);
    }
    void Ventilation(const char* n, int kind, int space, int tg, int type) {
        const char* t[] = {n, "?"};
        const int i[] = {kind, space, tg, type};
        data.ventilation.AddRow(t, nullptr, i);
    }
    void Appliance(const char* n, int space) {
        const char* t[] = {n, "", "", ""};
        const int i[] = {space, 0, 0};
        data.appliances.AddRow(t, nullptr, i);
    }
    // Row of the named entry in a table, -1 when it was deleted.
    static int Find(const ZELvektori& table, const char* n) {
        for (int r = 0; r < table.count; ++r)
            if (std::string(table.GetText(r, 0)) == n) return r;
        return -1;
    }
    int Int(const ZELvektori& table, const char* n, int column) {
        const int r = Find(table, n);
        EXPECT_GE(r, 0) << n;
        return table.GetInt(r, column);
    }

    KaikkiData data;
    // 1 keeps the rows of a deleted space with their space cleared; 0 deletes them.
    const int keep = GetParam();
};

}  // namespace

TEST_P(Repair, DeletedTemperatureGroup) {
    Component("on3", 0, 3);
    Component("on2", 0, 2);
    Component("on1", 0, 1);
    Component("none", 0, -1);
    Ventilation("v2", 1, 0, 2, -1);
    Ventilation("v3", 2, 0, 3, 0);
    // Deleting group 2 moves references above it down by one (3 → 2), sets those on it to group 0
    // and leaves lower ones and -1 alone; no component is deleted in either mode.
    data.periods.DeleteGroup(2);
    EXPECT_EQ(Rakosash_RepairReferences(data, keep), kReferenceCleared);
    EXPECT_EQ(Ilmastointish_RepairReferences(data, keep), kReferenceCleared);
    EXPECT_EQ(data.components.count, 4);
    EXPECT_EQ(Int(data.components, "on3", rakosa::kTemperatureGroup), 2);
    EXPECT_EQ(Int(data.components, "on2", rakosa::kTemperatureGroup), 0);
    EXPECT_EQ(Int(data.components, "on1", rakosa::kTemperatureGroup), 1);
    EXPECT_EQ(Int(data.components, "none", rakosa::kTemperatureGroup), -1);
    EXPECT_EQ(Int(data.ventilation, "v2", iv::kTemperatureGroup), 0);
    EXPECT_EQ(Int(data.ventilation, "v3", iv::kTemperatureGroup), 2);
    // Nothing more to repair once the references are in line.
    data.periods.deletedGroup = -1;
    // Group 9 never existed; deleting group 1 sets it to 0 along with the row on group 1, while 2
    // becomes 1.
    Component("dangling", 0, 9);  // beyond the groups left: cleared when a group is deleted
    data.periods.DeleteGroup(1);
    EXPECT_EQ(Rakosash_RepairReferences(data, keep), kReferenceCleared);
    EXPECT_EQ(Int(data.components, "dangling", rakosa::kTemperatureGroup), 0);
    EXPECT_EQ(Int(data.components, "on1", rakosa::kTemperatureGroup), 0);
    EXPECT_EQ(Int(data.components, "on3", rakosa::kTemperatureGroup), 1);
}

TEST_P(Repair, DeletedSpace) {
    Component("a1", 1, 1);
    Component("b1", 1, 1);
    Component("c2", 2, 1, -1, 2, 3);  // a window on radiation group 2
    Component("d0", 0, 1, 1);         // its second space is the deleted one
    Ventilation("mech1", 2, 1, 1, 2);
    Ventilation("mech2", 2, 2, 1, 2);
    Appliance("app1", 1);
    Appliance("app2", 2);
    Appliance("loose", -1);
    // Space 1 and radiation group 0 deleted together: the rows after a deleted one are still
    // repaired, their radiation references included.
    ASSERT_EQ(data.spaces.DeleteSpace(1), tila::kSpaceDeleted);
    EXPECT_EQ(data.spaces.deletedKind, 1);
    data.radiation.DeleteGroup(0);

    EXPECT_EQ(Rakosash_RepairReferences(data, keep), kReferenceCleared);
    EXPECT_EQ(Ilmastointish_RepairReferences(data, keep), kReferenceCleared);
    EXPECT_EQ(Slaitesh_RepairReferences(data, keep), kReferenceCleared);

    // The space moves from 2 to 1 and the radiation group from 2 to 1, while the orientation
    // stays.
    EXPECT_EQ(Int(data.components, "c2", rakosa::kSpace), 1);
    EXPECT_EQ(Int(data.components, "c2", rakosa::kRadiationGroup), 1);
    EXPECT_EQ(Int(data.components, "c2", rakosa::kOrientation), 3);
    // Only the second space pointed at the deleted space, so the row stays in both modes with that
    // reference cleared to -1.
    EXPECT_EQ(Int(data.components, "d0", rakosa::kSpace), 0);
    EXPECT_EQ(Int(data.components, "d0", rakosa::kSecondSpace), -1);
    // The space moves down, but the system type column is not a space reference and keeps its
    // value.
    EXPECT_EQ(Int(data.ventilation, "mech2", iv::kSpace), 1);
    EXPECT_EQ(Int(data.ventilation, "mech2", iv::kSystemType), 2);
    EXPECT_EQ(Int(data.appliances, "app2", slaite::kSpace), 1);
    // A row without a space stays without one.
    EXPECT_EQ(Int(data.appliances, "loose", slaite::kSpace), -1);
    data.ResetDeletionMarkers();
    EXPECT_EQ(Rakosash_RepairReferences(data, keep), 0);  // nothing left to repair
    // Rows whose own space was deleted are kept with space -1 when keep is 1, and are removed
    // otherwise.
    if (keep == 1) {
        EXPECT_EQ(Int(data.components, "a1", rakosa::kSpace), -1);
        EXPECT_EQ(Int(data.components, "b1", rakosa::kSpace), -1);
        EXPECT_EQ(Int(data.ventilation, "mech1", iv::kSpace), -1);
        EXPECT_EQ(Int(data.ventilation, "mech1", iv::kSystemType), 2);
        EXPECT_EQ(Int(data.appliances, "app1", slaite::kSpace), -1);
    } else {
        EXPECT_EQ(Find(data.components, "a1"), -1);
        EXPECT_EQ(Find(data.components, "b1"), -1);
        EXPECT_EQ(Find(data.ventilation, "mech1"), -1);
        EXPECT_EQ(Find(data.appliances, "app1"), -1);
    }
}

TEST_P(Repair, DeletedRadiationGroup) {
    Component("w2", 0, 1, -1, 2, 5);
    Component("w0", 0, 1, -1, 0, 2);
    Component("w1", 0, 1, -1, 1, 9);
    // With group 0 gone, the old groups 1 and 2 become 0 and 1; the row on the deleted group drops
    // to group 0 with orientation 0, while the others keep their orientation.
    data.radiation.DeleteGroup(0);
    EXPECT_EQ(Rakosash_RepairReferences(data, keep), kReferenceCleared);
    EXPECT_EQ(Int(data.components, "w2", rakosa::kRadiationGroup), 1);
    EXPECT_EQ(Int(data.components, "w2", rakosa::kOrientation), 5);
    EXPECT_EQ(Int(data.components, "w0", rakosa::kRadiationGroup), 0);
    EXPECT_EQ(Int(data.components, "w0", rakosa::kOrientation), 0);  // no solar gain
    EXPECT_EQ(Int(data.components, "w1", rakosa::kRadiationGroup), 0);
    EXPECT_EQ(Int(data.components, "w1", rakosa::kOrientation), 9);
    // Deleting a radiation group never removes component rows.
    EXPECT_EQ(data.components.count, 3);
    // The ventilation repair has no radiation step.
    EXPECT_EQ(Ilmastointish_RepairReferences(data, keep), 0);
}

// A row already without the group's radiation (a wall on group 0 with no orientation) loses
// nothing when group 0 goes: no reference is cleared, and the repair names only the rows that
// lost one.
TEST_P(Repair, DeletedRadiationGroupNamesOnlyTheRowsThatLostIt) {
    Component("wall", 0, 1, -1, 0, 0);
    Component("window", 0, 1, -1, 1, 3);
    // Only the window pointed at group 1, so it alone is named, with the label "rakenneosa" before
    // the quoted row name.
    data.radiation.DeleteGroup(1);
    RepairAnswers done = RepairEveryReference(data, keep);
    EXPECT_EQ(done.components, kReferenceCleared);
    EXPECT_EQ(done.rowsOffGroup, std::vector<std::string>{"rakenneosa \"window\""});
    data.ResetDeletionMarkers();
    // After the first repair both rows are on group 0 with orientation 0, so deleting group 0
    // clears nothing and names no row.
    data.radiation.DeleteGroup(0);
    done = RepairEveryReference(data, keep);
    EXPECT_EQ(done.components, 0);
    EXPECT_TRUE(done.rowsOffGroup.empty());
    EXPECT_EQ(Int(data.components, "wall", rakosa::kOrientation), 0);
}

TEST_P(Repair, InsertedSpaceMovesLaterReferencesUp) {
    Component("c0", 0, 1, 1);
    Component("c1", 1, 1, -1);
    Ventilation("hp", 2, 1, 1, 3);
    Appliance("app0", 0);
    Appliance("loose", -1);
    // Inserting at row 1 moves every reference of 1 or more up by one, while 0 and -1 stay; the
    // repairs answer 0 because nothing was cleared.
    data.spaces.insertedRow = 1;
    EXPECT_EQ(Rakosash_RepairReferences(data, keep), 0);
    EXPECT_EQ(Ilmastointish_RepairReferences(data, keep), 0);
    EXPECT_EQ(Slaitesh_RepairReferences(data, keep), 0);
    EXPECT_EQ(Int(data.components, "c0", rakosa::kSpace), 0);
    EXPECT_EQ(Int(data.components, "c0", rakosa::kSecondSpace), 2);
    EXPECT_EQ(Int(data.components, "c1", rakosa::kSpace), 2);
    EXPECT_EQ(Int(data.components, "c1", rakosa::kSecondSpace), -1);
    EXPECT_EQ(Int(data.ventilation, "hp", iv::kSpace), 2);
    EXPECT_EQ(Int(data.ventilation, "hp", iv::kSystemType), 3);
    EXPECT_EQ(Int(data.appliances, "app0", slaite::kSpace), 0);
    EXPECT_EQ(Int(data.appliances, "loose", slaite::kSpace), -1);
}

TEST_P(Repair, LastHeatedSpaceIsNeverDeleted) {
    EXPECT_EQ(data.spaces.DeleteSpace(0), tila::kSpaceDeleted);
    EXPECT_EQ(data.spaces.DeleteSpace(0), tila::kSpaceDeleted);
    // All three spaces are kind 1, so after two deletions the last one is refused; index 4 is out
    // of range and gives -1.
    EXPECT_EQ(data.spaces.DeleteSpace(0), tila::kLastHeatedSpace);
    EXPECT_EQ(data.spaces.DeleteSpace(4), -1);
    EXPECT_EQ(data.spaces.count, 1);
}

TEST_P(Repair, NoMarkerChangesNothing) {
    // Without a deletion or insertion marker, even references past the existing spaces and groups
    // are left as they are.
    Component("c", 5, 7, 9, 8, 4);
    EXPECT_EQ(Rakosash_RepairReferences(data, keep), 0);
    EXPECT_EQ(Int(data.components, "c", rakosa::kSpace), 5);
    EXPECT_EQ(Int(data.components, "c", rakosa::kRadiationGroup), 8);
}

// The parameter values give test names: 1 → "keep", 0 → "deleteRows".
INSTANTIATE_TEST_SUITE_P(KeepOnAndOff, Repair, ::testing::Values(1, 0),
                         [](const auto& info) { return info.param ? "keep" : "deleteRows"; });
