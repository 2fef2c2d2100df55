// Rows and bridge parts of the layer table.
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vtest::AddBridge;
using vtest::AddLayer;

namespace {

// Reads each row's name through GetLayer in row order, with the value and integer outputs passed
// as null, so a test can compare the whole order as one vector.
std::vector<std::string> Names(const TKerrosVektori& s) {
    std::vector<std::string> names;
    for (int i = 0; i < s.count; ++i) {
        std::string name;
        s.GetLayer(i, &name, nullptr, nullptr);
        names.push_back(name);
    }
    return names;
}

// Appends A, B and C (10, 20 and 30 mm, conductivity 1.0) as rows 0, 1 and 2, and returns the same
// structure.
TKerrosVektori& ThreeLayers(TKerrosVektori& s) {
    AddLayer(s, "A", 10, 1.0);
    AddLayer(s, "B", 20, 1.0);
    AddLayer(s, "C", 30, 1.0);
    return s;
}

}  // namespace

TEST(LayerTable, MoveLayerKeepsOrderAndBridgeTravelsWithItsLayer) {
    TKerrosVektori s(15, 5);
    ThreeLayers(s);
    // Row 0 (A) gets a bridge part: share 10 %, conductivity 0.13.
    AddBridge(s, 0, 10, 0.13);
    EXPECT_EQ(s.MoveLayer(0, 3), 0);  // to == count: the last place
    EXPECT_EQ(Names(s), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(s.HasBridge(2), 1);
    EXPECT_EQ(s.HasBridge(0), 0);
    // A is now at row 2: moving it to 0 shifts B and C down one place each, which restores A, B,
    // C.
    EXPECT_EQ(s.MoveLayer(2, 0), 0);
    EXPECT_EQ(Names(s), (std::vector<std::string>{"A", "B", "C"}));
    // A move onto its own place returns -1, like a negative source or a target beyond count.
    EXPECT_EQ(s.MoveLayer(1, 1), -1);
    EXPECT_EQ(s.MoveLayer(-1, 0), -1);
    EXPECT_EQ(s.MoveLayer(0, 4), -1);
    EXPECT_EQ(Names(s), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(LayerTable, CopiedLayerOwnsItsOwnBridgePart) {
    TKerrosVektori s(15, 5);
    ThreeLayers(s);
    AddBridge(s, 1, 15, 0.13);
    // The copy goes to row 3. After row 1's bridge part is deleted below, row 3 still reads share
    // 15, so the two rows do not share one part.
    EXPECT_EQ(s.CopyLayer(1, 3), 0);  // position == count appends
    EXPECT_EQ(Names(s), (std::vector<std::string>{"A", "B", "C", "B"}));
    ASSERT_EQ(s.HasBridge(3), 1);
    s.DeleteBridge(1);
    EXPECT_EQ(s.HasBridge(1), 0);
    double values[5] = {};
    s.GetBridge(3, nullptr, values, nullptr);
    EXPECT_DOUBLE_EQ(values[TKerrosVektori::kBridgeShare], 15.0);
    // With four rows the valid sources are 0 to 3 and the valid positions 0 to 4, so source 4 and
    // position 5 are both refused.
    EXPECT_EQ(s.CopyLayer(4, 0), -1);
    EXPECT_EQ(s.CopyLayer(0, 5), -1);
    // A structure that holds all the layers a project keeps takes no copy.
    while (s.count < TKerrosVektori::kMaxLayers) ASSERT_EQ(s.CopyLayer(0, 0), 0);
    EXPECT_EQ(s.CopyLayer(0, 0), -1);
    EXPECT_EQ(s.count, TKerrosVektori::kMaxLayers);
}

TEST(LayerTable, InsertPositionIsUsedOnceAndBadPositionsAreRefused) {
    TKerrosVektori s(15, 5);
    ThreeLayers(s);
    // With three rows, 4 is count + 1 and is refused; position 0 then puts only the next added
    // layer first, and the one after it is appended.
    EXPECT_EQ(s.SetInsertPosition(4), -1);  // count + 1: unchanged
    EXPECT_EQ(s.SetInsertPosition(0), 0);
    AddLayer(s, "Eka", 5, 1.0);
    AddLayer(s, "Vika", 5, 1.0);
    EXPECT_EQ(Names(s), (std::vector<std::string>{"Eka", "A", "B", "C", "Vika"}));
}

TEST(LayerTable, GetAndSetBridgeCopyWholeColumns) {
    TKerrosVektori s(15, 5);
    const int a = AddLayer(s, "Villa", 150, 0.037, 6.5e-4, 1, 60.0, 30.0);
    std::string name = "unchanged";
    double values[5] = {};
    int ints[3] = {};
    // The name stays "unchanged" because GetBridge copies nothing when the layer has no bridge
    // part, and GetLayer copies nothing for a bad index.
    s.GetBridge(a, &name, values, ints);  // no bridge part: nothing copied
    EXPECT_EQ(name, "unchanged");
    s.GetLayer(7, &name, values, ints);  // bad index: nothing copied
    EXPECT_EQ(name, "unchanged");
    s.GetLayer(a, &name, values, ints);
    EXPECT_EQ(name, "Villa");
    EXPECT_DOUBLE_EQ(values[TKerrosVektori::kConductivity], 0.037);
    EXPECT_EQ(ints[TKerrosVektori::kIncluded], 1);

    const double only[] = {0.003, 0.12, 12.0, 300.0, 450.0};
    // The new part takes only the given doubles, so its name is empty and its integers read 0.
    s.SetBridge(a, nullptr, only, nullptr);  // a new part from the doubles alone
    s.GetBridge(a, &name, values, ints);
    EXPECT_EQ(name, "");
    EXPECT_DOUBLE_EQ(values[TKerrosVektori::kBridgeShare], 12.0);
    EXPECT_EQ(ints[TKerrosVektori::kPointCount], 0);
    s.SetBridge(9, nullptr, only, nullptr);  // bad index: nothing
    EXPECT_EQ(s.HasBridge(9), 0);

    // 150 mm is 0.15 m; 0.15 / 0.037 gives about 4.05 m²K/W. Row 5 does not exist, so thickness
    // reads 0.0 and IsIncluded reads -1.
    EXPECT_DOUBLE_EQ(s.LayerThermalResistance(a), 0.15 / 0.037);
    EXPECT_DOUBLE_EQ(s.LayerVapourResistance(a), 0.15 / 6.5e-4);
    EXPECT_DOUBLE_EQ(s.LayerThickness(5), 0.0);
    EXPECT_EQ(s.IsIncluded(5), -1);
}

TEST(LayerTable, ClearRestoresStructureButKeepsDisplayChoices) {
    TKerrosVektori s(15, 5);
    ThreeLayers(s);
    s.rse = 0.13;
    s.angle = 0.0;
    s.insideFlag = 0;
    s.area = 12.0;
    s.deltaU = 0.05;
    s.deltaUExplanation = "Kiinnikkeet";
    s.weightUpper = 1.0;
    s.bridgeArrangement = 3;
    s.conductivityUnit = 2;
    s.permeabilityUnit = 4;
    s.calculationMode = 0;
    s.resultHumidityUnit = 3;
    s.selectedNode = 2;
    s.fileName = "talo.lam";
    // Clear empties the rows and resets the structure's values (rse 0.04, angle 90, area 1.0 and
    // the rest), while the unit choices, calculation mode, result humidity unit and selected node
    // keep their values.
    s.Clear();
    EXPECT_EQ(s.count, 0);
    EXPECT_DOUBLE_EQ(s.rse, 0.04);
    EXPECT_DOUBLE_EQ(s.angle, 90.0);
    EXPECT_EQ(s.insideFlag, 1);
    EXPECT_DOUBLE_EQ(s.area, 1.0);
    EXPECT_DOUBLE_EQ(s.deltaU, 0.0);
    EXPECT_EQ(s.deltaUExplanation, "?");
    EXPECT_DOUBLE_EQ(s.weightUpper, 0.0);
    EXPECT_EQ(s.bridgeArrangement, 1);
    EXPECT_EQ(s.fileName, " ");
    EXPECT_EQ(s.conductivityUnit, 2);
    EXPECT_EQ(s.permeabilityUnit, 4);
    EXPECT_EQ(s.calculationMode, 0);
    EXPECT_EQ(s.resultHumidityUnit, 3);
    EXPECT_EQ(s.selectedNode, 2);
}
