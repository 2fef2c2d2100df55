// Member, loads, load cases and combinations of the timber program.

#include "hirvela/analysis/KuormaVektori.h"
#include "hirvela/analysis/RakenneVektori.h"

#include <gtest/gtest.h>

namespace {

TEST(RakenneVektori, ResetAndRowOrder) {
    RakenneVektori member(20, 20);
    member.Reset();
    ASSERT_EQ(member.count, 2);
    EXPECT_EQ(member.GetDouble(1, 0), 6000.0);
    EXPECT_EQ(member.GetInt(0, 1), 6111000);
    EXPECT_STREQ(member.GetText(0, 0), " ");
    EXPECT_EQ(member.length, 6000.0);

    const char* hinge[] = {"nivel"};
    const int hingeInts[] = {RakenneVektori::kHinge, 6111110};
    const double early = -100.0;
    member.AddRow(hinge, &early, hingeInts);  // before every support, still after all of them
    EXPECT_EQ(member.GetInt(2, 0), RakenneVektori::kHinge);
    const char* second[] = {"toinen"};
    const int supportInts[] = {RakenneVektori::kSupport, 6111111};
    const double zero = 0.0;
    member.AddRow(second, &zero, supportInts);  // same position: after the existing support
    EXPECT_STREQ(member.GetText(1, 0), "toinen");
    EXPECT_EQ(member.FindAt(RakenneVektori::kSupport, 5999.95, 0.1), 2);
    EXPECT_EQ(member.CountKind(RakenneVektori::kSupport), 3);
    member.DeleteBeyond(3000);
    EXPECT_EQ(member.count, 3);
}

class Loads : public ::testing::Test {
protected:
    void Add(int loadCase, int type, double q1, double q2, double x1, double x2) {
        const char* name[] = {" "};
        const int ints[] = {loadCase, type, -2, 1};
        const double d[] = {q1, q2, x1, x2};
        loads.AddRow(name, d, ints);
    }
    KuormaVektori loads{20, 20};
};

TEST_F(Loads, DefaultsAndDurationClasses) {
    loads.SetDefaults(3);
    EXPECT_EQ(loads.cases.count, 6);
    EXPECT_EQ(loads.combinations.CountCombinations(), 2);
    int factorRows = 0;
    for (int r = 0; r < loads.combinations.count; ++r)
        if (loads.combinations.GetInt(r, 0) == 0 && loads.combinations.GetInt(r, 1) == 0) ++factorRows;
    EXPECT_EQ(factorRows, 6);
    // A storage load reaches the stress check: gamma_Q 1.5 x psi0 1.0 in KY1, 1.0 in KY2.
    EXPECT_EQ(loads.combinations.Factor(0, 1), 1.5);
    EXPECT_EQ(loads.combinations.Factor(1, 1), 1.0);
    EXPECT_EQ(loads.combinations.Factor(0, 5), 0.75);

    loads.SetDefaults(1);
    EXPECT_EQ(loads.DurationClass(1, 0, -1), 1);  // no loads at all
    Add(3, KuormaVektori::kLine, 1, 1, 0, 6000);  // wind only
    EXPECT_EQ(loads.DurationClass(1, 0, -1), 3);
    EXPECT_EQ(loads.DurationClass(1, -1, 1), 2);  // not a combination: the case's own class
    loads.SetDefaults(4);
    EXPECT_EQ(loads.cases.count, 0);
}

TEST_F(Loads, TrimmingToAShorterMember) {
    Add(0, KuormaVektori::kLine, 1, 2, 0, 6000);
    Add(0, KuormaVektori::kPoint, 5, 0, 3000, 0);
    Add(0, KuormaVektori::kLine, 1, 1, 3000, 5000);
    loads.TrimToLength(3000);
    ASSERT_EQ(loads.count, 2);
    EXPECT_EQ(loads.GetInt(0, KuormaVektori::kType), KuormaVektori::kPoint);
    EXPECT_DOUBLE_EQ(loads.GetDouble(1, KuormaVektori::kQ2), 1.5);
    EXPECT_DOUBLE_EQ(loads.GetDouble(1, KuormaVektori::kX2), 3000);
    EXPECT_EQ(loads.HasFullLengthLoads(3000), 1);
    loads.ExtendFullLengthLoads(3000, 4000);
    EXPECT_DOUBLE_EQ(loads.GetDouble(1, KuormaVektori::kX2), 4000);

    // The new end value is held as the file keeps it (5 decimals), and a load left with nothing
    // goes.
    loads.Clear();
    Add(0, KuormaVektori::kLine, 0.00001, 0.00004, 0, 3000);
    Add(0, KuormaVektori::kLine, 0, 0.00002, 0, 6000);
    loads.TrimToLength(1000);
    ASSERT_EQ(loads.count, 1);
    EXPECT_EQ(loads.GetDouble(0, KuormaVektori::kQ2), 0.00002);
}

TEST_F(Loads, DeletingACaseRenumbersLoadsAndFactors) {
    loads.SetDefaults(2);
    for (int c = 0; c < 4; ++c) Add(c, KuormaVektori::kPoint, c + 1.0, 0, 100, 0);
    loads.DeleteLoadCase(1);
    ASSERT_EQ(loads.count, 3);
    EXPECT_EQ(loads.GetInt(1, KuormaVektori::kCase), 1);
    EXPECT_EQ(loads.GetDouble(1, KuormaVektori::kQ1), 3.0);
    EXPECT_EQ(loads.combinations.Factor(0, 1), 1.6);  // old case 2 ("Lumikuorma") of KY1
    EXPECT_EQ(loads.combinations.Factor(0, 2), 0.8);
    EXPECT_EQ(loads.combinations.Factor(0, 3), 0.0);
    EXPECT_EQ(loads.combinations.CountCombinations(), 4);
    EXPECT_EQ(loads.combinations.GetInt(loads.combinations.FindHeader(3), 0), 3);
}

TEST(KuormaYhdVektori, DeletingACombinationRenames) {
    KuormaYhdVektori combos(20, 20);
    const int kinds[3] = {1, 3, 2};
    for (int k = 0; k < 3; ++k) {
        combos.AddHeader(k, kinds[k], 0.0);
        combos.AddFactor(k, 1, 1.5);
        combos.AddFactor(k, 0, 1.0);
    }
    EXPECT_EQ(combos.GetInt(1, KuormaYhdVektori::kCase), 0);  // factor rows ordered by case
    EXPECT_EQ(combos.IndexOfType(11, 1), 2);
    EXPECT_EQ(combos.IndexOfType(3, 0), 1);
    EXPECT_EQ(combos.IndexOfType(3, 1), -1);
    combos.DeleteCombination(1, 0);
    ASSERT_EQ(combos.count, 6);
    for (int r = 3; r < 6; ++r) {
        EXPECT_STREQ(combos.GetText(r, 0), "KY2");
        EXPECT_EQ(combos.GetInt(r, KuormaYhdVektori::kNumber), 1);
    }
    combos.DeleteCombination(0, 1);  // factor rows only
    EXPECT_EQ(combos.count, 4);
    EXPECT_EQ(combos.FindHeader(0), 0);
}

}  // namespace

namespace {

TEST(RakenneVektori, ExtentsCoverMemberAndRows) {
    RakenneVektori member(20, 20);
    member.Reset();
    member.angle = 90;
    const char* name[] = {" "};
    const int ints[] = {RakenneVektori::kSupport, 6111000};
    const double beyond = 7000;
    member.AddRow(name, &beyond, ints);
    double box[4];
    member.Extents(box);
    EXPECT_NEAR(box[0], 0.0, 1e-9);
    EXPECT_NEAR(box[2], 0.0, 1e-9);
    EXPECT_NEAR(box[3], 7000.0, 1e-9);
    EXPECT_EQ(member.FirstOfKind(RakenneVektori::kHinge), -1);
}

TEST(KuormaVektori, IntensityRangeAndLoadQueries) {
    KuormaVektori loads(20, 20);
    EXPECT_EQ(loads.IntensityRange(-1, KuormaVektori::kLine, 1, nullptr), 0.0);
    loads.AddFromLine(" ;0;2;-2;1;-1.5;3.0;0;6000");
    loads.AddFromLine(" ;1;2;6;1;-9;0;0;6000");     // a moment: other group
    loads.AddFromLine(" ;1;1;3;1;-20;0;3000;0");    // out of the plane
    double range[2];
    EXPECT_EQ(loads.IntensityRange(-1, KuormaVektori::kLine, 1, range), 3.0);
    EXPECT_EQ(range[0], -1.5);
    EXPECT_EQ(range[1], 3.0);
    EXPECT_EQ(loads.IntensityRange(1, KuormaVektori::kLine, 2, range), 9.0);
    EXPECT_EQ(loads.Count(1, -1), 2);
    EXPECT_EQ(loads.Count(-1, KuormaVektori::kLine), 2);
    EXPECT_EQ(loads.Find(1, KuormaVektori::kPoint), 1);  // ordered by case, then type
    EXPECT_EQ(loads.HasXLoads(), 0);
    EXPECT_EQ(loads.HasXZPlaneLoads(), 1);
}

}  // namespace
