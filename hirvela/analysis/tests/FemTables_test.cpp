// Frame tables and the reader of the calculation-model text.

#include "hirvela/analysis/FEM_kaikki.h"
#include "hirvela/analysis/tests/FemTestModels.h"

#include "common/ProgramProfile.h"

#include <gtest/gtest.h>

namespace {

class FemTables : public ::testing::Test {
protected:
    ProgramScope scope{Program::Hirvela};
    FEM_kaikki fem;
};

TEST_F(FemTables, ReaderOrdersRowsAndKeepsKinds) {
    const auto text = ModelText({
        {101, "3;2000;0;0\n1;0;0;0\nx\n2;abc;0;0\n2;1000;0;0"},
        {201, "1;1;2;1;1;6111111;6111111;0;0;0"},
        {501, "1;1;1;1;1;1;1;1;1;1;1;1\n2;7;5;4;3;2;0;0;0;0;0;0"},
        {999, ""},
    });
    ASSERT_EQ(fem.ReadInput(nullptr, &text, 1), 0);
    ASSERT_EQ(fem.nodes.count, 3);  // the one-character line and the bad X are dropped
    EXPECT_EQ(fem.nodes.GetInt(0, 0), 1);
    EXPECT_EQ(fem.nodes.GetInt(2, 0), 3);
    EXPECT_EQ(fem.nodes.GetDouble(1, 0), 1000.0);
    EXPECT_EQ(fem.materials.CountKind(2), 1);  // a 501 line beginning with 2 is a section
    EXPECT_EQ(fem.materials.Find(2, 7), 1);
}

TEST_F(FemTables, OverlongLinesAndUnreadableFilesChangeNothing) {
    const auto text = ModelText({{101, "1;0;0;0\n2;1000;0;0" + std::string(300, '0') + ";0;0"}});
    fem.ReadInput(nullptr, &text, 1);
    EXPECT_EQ(fem.nodes.count, 1);  // a row line beyond 255 characters is outside the format
    EXPECT_EQ(fem.ReadInput("/nonexistent/model.txt", nullptr, 1), -1);
    EXPECT_EQ(fem.nodes.count, 1);

    const std::string path = ::testing::TempDir() + "fem_model.txt";
    ASSERT_TRUE(ModelText({{101, "1;0;0;0\n2;5;0;0"}}).SaveToFile(path));
    EXPECT_EQ(fem.ReadInput(path.c_str(), nullptr, 1), 0);
    EXPECT_EQ(fem.nodes.count, 2);
    EXPECT_EQ(fem.input.LineCount(101), 2);
}

TEST_F(FemTables, ModeZeroReplacesOnlyPresentSections) {
    const auto full = ModelText({
        {101, "1;0;0;0\n2;1000;0;0"},
        {201, "1;1;2;1;1;6111111;6111111;0;0;0"},
        {301, "1;1;6111111"},
        {401, "1;1;1;1;2;2;-1;0;0;0"},
        {501, kUnitMaterial},
        {601, kUnitSection},
    });
    fem.ReadInput(nullptr, &full, 1);
    const auto part = ModelText({{101, "5;0;0;0\n6;0;1000;0\n7;0;2000;0"}, {301, "4;5;6111000"}});
    fem.ReadInput(nullptr, &part, 0);
    EXPECT_EQ(fem.nodes.count, 3);
    EXPECT_EQ(fem.supports.GetInt(0, 0), 4);
    EXPECT_EQ(fem.members.count, 1);
    EXPECT_EQ(fem.loads.count, 1);
    EXPECT_EQ(fem.materials.count, 2);
    fem.ReadInput(nullptr, &part, 1);
    EXPECT_EQ(fem.members.count, 0);
    EXPECT_EQ(fem.materials.count, 0);
}

TEST_F(FemTables, GeneratedNodesAndRedirectedEnds) {
    for (int i = 1; i <= 5; ++i) {
        const double xyz[3] = {i * 100.0, 0, 0};
        fem.nodes.AddRow(nullptr, xyz, &i);
    }
    EXPECT_EQ(fem.nodes.AddCopy(3), 1000001);
    EXPECT_EQ(fem.nodes.AddCopy(3), 1000002);
    EXPECT_EQ(fem.nodes.GetDouble(fem.nodes.Find(1000002), 0), 300.0);
    EXPECT_EQ(fem.nodes.AddCopy(42), -1);
    fem.nodes.RemoveGenerated();
    EXPECT_EQ(fem.nodes.count, 5);

    fem.members.AddFromLine("3;3;4;1;1;6111111;6111110;0;0;0");
    fem.members.RedirectEnd(0, 1, 1000001);
    EXPECT_EQ(fem.members.GetInt(0, FEM_SauvaVektori::kEnd), 1000001);
    EXPECT_EQ(fem.members.GetInt(0, FEM_SauvaVektori::kInitEnd), 4);
    fem.members.RestoreEnds(1000000);
    EXPECT_EQ(fem.members.GetInt(0, FEM_SauvaVektori::kEnd), 4);
    EXPECT_EQ(fem.members.GetInt(0, FEM_SauvaVektori::kInitEnd), 0);
    int code = 0;
    EXPECT_EQ(fem.members.EndRelease(0, 1, &code), 1);
    EXPECT_EQ(code, 6111110);
    EXPECT_EQ(fem.members.EndRelease(0, 0, &code), 0);
    EXPECT_EQ(fem.members.EndRelease(0, 2, &code), 0);
}

TEST_F(FemTables, RestraintFlagsAndCouplingPartners) {
    fem.supports.AddFromLine("1;7;6111000");
    int flags[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    fem.supports.RestraintFlags(7, flags);
    const int expected[7] = {6, 1, 1, 1, 0, 0, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(flags[i], expected[i]);
    fem.supports.RestraintFlags(8, flags);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(flags[i], 0);

    fem.couplings.AddFromLine("1;10;20;6111110");
    int untouched[10] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(fem.couplings.Partner(30, 0, untouched), -1);
    EXPECT_EQ(untouched[1], 9);
    EXPECT_EQ(fem.couplings.Partner(20, 0, untouched), 10);
    EXPECT_EQ(untouched[6], 0);
    EXPECT_TRUE(fem.couplings.IsDependent(10));
    EXPECT_EQ(fem.couplings.AddGenerated(11, 20, 6111110), 1000001);
}

}  // namespace
