// Copying rows into the row clipboard and pasting them back, and the renumbering of references
// after a space was inserted or a space or group deleted.

#include "EngineTestModel.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Three heated spaces 0-2, each with ten components, a mechanical, a natural and a hot-water row and
// two appliances.
void ThreeSpaces(KaikkiData& data) {
    testmodel::AddWeather(data);
    for (const char* name : {"A", "B", "C"}) testmodel::AddSpace(data, name);
}

// Reads one int field from every row in table order, so a test can compare a whole column, order
// included, against a single expected vector.
std::vector<int> Column(const ZELvektori& table, int column) {
    std::vector<int> out;
    for (int r = 0; r < table.count; ++r) out.push_back(table.GetInt(r, column));
    return out;
}

// Adds a header row, marked by -1 as its first double, followed by one data row, so every group
// made here holds exactly one data row.
void AddRadiationGroup(SateilyVektori& table, const char* name) {
    const char* header[] = {name};
    const double h[] = {-1.0, 1.0, -1, -1, -1, -1, -1, -1, -1, -1};
    const int minusOne = -1;
    table.AddRow(header, h, &minusOne);
    const char* text[] = {"kk"};
    const double d[10] = {744, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    table.AddRow(text, d, &minusOne);
}

}  // namespace

TEST(RowClipboard, AppliancesOfASpacePasteIntoAnotherSpaceOrKeepTheirs) {
    KaikkiData data;
    ThreeSpaces(data);
    // Copies all appliance rows (row -1, any kind) of space 2, which gives the two appliances of
    // space C.
    data.CopyRows(601, -1, -1, 2);
    ASSERT_EQ(data.rowClipboard.LineCount(601), 2);
    // A target space of 5 gives both pasted rows space 5, while a target of -2 keeps their copied
    // space 2; 6 original rows plus 2 plus 2 gives the 10 counted below, and row 6 is the first
    // pasted copy.
    data.PasteRows(601, 5);
    data.PasteRows(601, -2);
    ASSERT_EQ(data.appliances.count, 10);
    EXPECT_EQ(Column(data.appliances, slaite::kSpace), (std::vector<int>{0, 0, 1, 1, 2, 2, 5, 5, 2, 2}));
    EXPECT_EQ(data.appliances.GetDouble(6, slaite::kHeatLoad), 80.0);
}

TEST(RowClipboard, ChoosesRowsByRowKindAndSpace) {
    KaikkiData data;
    ThreeSpaces(data);
    struct Case {
        // A row or kind of -1 matches any, and a space of -2 matches every space.
        int row, kind, space, lines;
    } cases[] = {
        {-1, iv::kHotWater, 1, 1},    // the hot water of space 1
        {-1, -1, 1, 3},               // every ventilation row of space 1
        {4, -1, -2, 1},               // row 4 alone
        {-1, iv::kMechanical, -2, 3}, // every mechanical row
        {-1, -1, 7, 0},               // a space without rows
    };
    for (const Case& c : cases) {
        // Clearing before each copy makes LineCount report only this case's rows.
        data.rowClipboard.Clear();
        data.CopyRows(501, c.row, c.kind, c.space);
        EXPECT_EQ(data.rowClipboard.LineCount(501), c.lines) << c.row << " " << c.kind << " " << c.space;
    }
    data.rowClipboard.Clear();
    data.CopyRows(501, -1, iv::kHotWater, 1);
    data.PasteRows(501, 0);
    // Space 0 already has one hot-water row, so one pasted copy makes two.
    EXPECT_EQ(data.ventilation.CountInSpace(0, iv::kHotWater), 2);
    data.CopyRows(999, -1, -1, 0);  // no such group: nothing copied
    EXPECT_EQ(data.rowClipboard.HasSection(999), 0);
}

TEST(RowClipboard, ASpaceWithItsRowsSurvivesANewModel) {
    ScratchFolder f;
    KaikkiData data;
    ThreeSpaces(data);
    data.components.Row(11)->SetText(rakosa::kPicture, "");  // an empty text copies as "?"
    data.rowClipboard.Clear();
    data.CopyRows(101, -1, -1, 1);
    // The clipboard holds one section per group side by side, so space, components, ventilation
    // and appliances of space 1 are all kept together.
    for (int group : {401, 501, 601}) data.CopyRows(group, -1, -1, 1);
    EXPECT_EQ(data.rowClipboard.LineCount(101), 1);
    EXPECT_EQ(data.rowClipboard.LineCount(401), 10);

    // NewModel empties the model's tables, but the clipboard keeps what was copied, so the pastes
    // below rebuild space B's rows inside the lone default space 0.
    data.NewModel(f.Path("Kalvoneri"));  // no start files: the default space only
    ASSERT_EQ(data.components.count, 0);
    for (int group : {401, 501, 601}) data.PasteRows(group, 0);
    EXPECT_EQ(data.components.CountInSpace(0, -1), 10);
    EXPECT_EQ(data.ventilation.CountInSpace(0, -1), 3);
    EXPECT_EQ(data.appliances.CountInSpace(0), 2);
    // The pasted rows keep their copied texts, so the first component is the wall.
    EXPECT_STREQ(data.components.GetText(0, rakosa::kName), "Seinä");
    data.PasteRows(101, 0);  // spaces are pasted by the model tree
    EXPECT_EQ(data.spaces.count, 1);
}

TEST(RenumberReferences, SpaceInsertedAtOne) {
    KaikkiData data;
    ThreeSpaces(data);
    data.components.Row(0)->SetInt(rakosa::kSecondSpace, 2);
    // Marks space 1 as newly inserted, so every space reference of 1 or above moves up by one and
    // references to 0, or -1 for none, stay as they are.
    data.spaces.insertedRow = 1;
    data.RenumberReferences(1);
    const std::vector<int> spaces = Column(data.components, rakosa::kSpace);
    EXPECT_EQ(spaces[0], 0);
    // Component 0's second space 2 becomes 3, while component 1's -1 (no second space) is left
    // alone.
    EXPECT_EQ(data.components.GetInt(0, rakosa::kSecondSpace), 3);
    EXPECT_EQ(data.components.GetInt(1, rakosa::kSecondSpace), -1);
    // Four slots, because after the shift the largest space index is 3.
    int seen[4] = {};
    for (int s : spaces) ++seen[s];
    EXPECT_EQ(seen[0], 10);
    EXPECT_EQ(seen[1], 0);
    EXPECT_EQ(seen[2], 10);
    EXPECT_EQ(seen[3], 10);
    // Each space's three ventilation rows shift the same way: 0,1,2 become 0,2,3.
    EXPECT_EQ(Column(data.ventilation, iv::kSpace), (std::vector<int>{0, 2, 3, 0, 2, 3, 0, 2, 3}));
    EXPECT_EQ(Column(data.appliances, slaite::kSpace), (std::vector<int>{0, 0, 2, 2, 3, 3}));
    // Temperature and radiation references are not touched.
    for (int r = 0; r < data.components.count; ++r) {
        EXPECT_EQ(data.components.GetInt(r, rakosa::kTemperatureGroup), 1);
        EXPECT_EQ(data.components.GetInt(r, rakosa::kRadiationGroup), 0);
    }
}

TEST(RenumberReferences, FiveTemperatureGroupsWithTwoDeleted) {
    KaikkiData data;
    testmodel::AddTemperatureGroup(data.periods, "Perus", 0, nullptr);
    for (const char* name : {"R1", "R2", "R3", "R4"}) testmodel::AddTemperatureGroup(data.periods, name, 21, testmodel::kOutdoor);
    for (int g = 1; g <= 4; ++g) {
        testmodel::AddSpace(data, "T" + std::to_string(g), 0, false);
        const double group = g;
        // A space keeps its temperature group as a double field, while components keep it as an
        // int.
        data.spaces.SetRowField(g - 1, tila::kTemperatureGroup, nullptr, &group, nullptr);
        const int space = g - 1;
        for (int r = 0; r < data.components.count; ++r)
            if (data.components.GetInt(r, rakosa::kSpace) == space)
                data.components.Row(r)->SetInt(rakosa::kTemperatureGroup, g);
    }
    // Deleting group 2 leaves base, R1, R3 and R4, so later group numbers drop by one.
    data.periods.DeleteGroup(2);
    ASSERT_EQ(data.periods.GroupCount(), 4);
    data.RenumberReferences(1);
    // Spaces that pointed at the deleted group fall back to group 1, and components fall back to
    // 0; groups 3 and 4 become 2 and 3 in both.
    const double wantSpace[] = {1, 1, 2, 3};
    const int wantComponent[] = {1, 0, 2, 3};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(data.spaces.GetDouble(s, tila::kTemperatureGroup), wantSpace[s]) << s;
        for (int r = 0; r < data.components.count; ++r) {
            if (data.components.GetInt(r, rakosa::kSpace) == s) {
                EXPECT_EQ(data.components.GetInt(r, rakosa::kTemperatureGroup), wantComponent[s]) << s;
            }
        }
    }
    // Four spaces with ten components each give 40 rows, none of which got a second space.
    EXPECT_EQ(Column(data.components, rakosa::kSecondSpace), std::vector<int>(40, -1));
}

TEST(RenumberReferences, ThreeRadiationGroupsWithTheFirstDeleted) {
    KaikkiData data;
    testmodel::AddSpace(data, "A", 0, false);
    for (const char* name : {"S0", "S1", "S2"}) AddRadiationGroup(data.radiation, name);
    // Windows on groups 0, 1 and 2, facing south, east and west.
    const int groups[] = {0, 1, 2}, orientations[] = {2, 5, 3};
    for (int k = 0; k < 3; ++k) {
        const char* t[] = {"Ikkuna", "?", "?", "?", "?"};
        const double d[rakosa::kDoubles] = {1.0, 2.0};
        // The ints are group, space 0, temperature group 1, no second space, radiation group and
        // orientation, as the checks below confirm.
        const int i[] = {rakosa::kWindowGroup, 0, 1, -1, groups[k], orientations[k]};
        data.components.AddRow(t, d, i);
    }
    data.radiation.DeleteGroup(0);
    data.RenumberReferences(1);
    // The space's own components come first, so the three windows are the last three rows.
    const int first = data.components.count - 3;
    // The window on deleted group 0 is reset to group 0 and orientation 0. Groups 1 and 2 move
    // down to 0 and 1 and keep their orientations 5 and 3.
    const int wantGroup[] = {0, 0, 1}, wantOrientation[] = {0, 5, 3};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(data.components.GetInt(first + k, rakosa::kRadiationGroup), wantGroup[k]) << k;
        EXPECT_EQ(data.components.GetInt(first + k, rakosa::kOrientation), wantOrientation[k]) << k;
        EXPECT_EQ(data.components.GetInt(first + k, rakosa::kSpace), 0);
        EXPECT_EQ(data.components.GetInt(first + k, rakosa::kTemperatureGroup), 1);
    }
}

TEST(RenumberReferences, KeepZeroDeletesTheRowsOfADeletedSpace) {
    for (int keep : {0, 1}) {
        SCOPED_TRACE(keep);
        KaikkiData data;
        ThreeSpaces(data);
        ASSERT_EQ(data.spaces.DeleteSpace(1), tila::kSpaceDeleted);
        // With keep 0 the rows of deleted space 1 are removed and space 2 becomes 1; with keep 1
        // those rows stay with space -1.
        data.RenumberReferences(keep);
        if (keep == 0) {
            EXPECT_EQ(Column(data.appliances, slaite::kSpace), (std::vector<int>{0, 0, 1, 1}));
            EXPECT_EQ(data.components.count, 20);
            EXPECT_EQ(data.ventilation.count, 6);
        } else {
            EXPECT_EQ(Column(data.appliances, slaite::kSpace), (std::vector<int>{0, 0, -1, -1, 1, 1}));
            // The ten components of space B are kept with no space, and space C's three
            // ventilation rows now sit in space 1.
            EXPECT_EQ(data.components.CountInSpace(-1, -1), 10);
            EXPECT_EQ(data.ventilation.CountInSpace(1, -1), 3);
        }
    }
}
