// The result store: sorted keys, replacement, zeros for missing rows, and no row limit.

#include "kalvoneri/model/TulosVektori.h"

#include <gtest/gtest.h>

namespace {

void Put(TulosVektori& s, int code, int space, double year) {
    double v[tulos::kValues] = {year};
    v[5] = year / 2;
    const int key[tulos::kKeys] = {code, space, 0, 0, 0};
    s.PutRow(v, key);
}

}  // namespace

TEST(TulosVektori, KeepsRowsSortedAndReplacesExistingKeys) {
    TulosVektori s(100, 100);
    Put(s, 191, 0, 1);
    Put(s, 100, 1, 2);
    Put(s, 100, 0, 3);
    Put(s, 100, 1, 4);
    ASSERT_EQ(s.count, 3);
    EXPECT_EQ(s.GetInt(0, 0), 100);
    EXPECT_EQ(s.GetInt(0, 1), 0);
    EXPECT_EQ(s.GetInt(1, 1), 1);
    EXPECT_EQ(s.GetInt(2, 0), 191);
    double out[tulos::kValues];
    EXPECT_EQ(s.GetRow(100, 1, out), 1);
    EXPECT_EQ(out[0], 4.0);
    EXPECT_EQ(out[5], 2.0);

    for (double& v : out) v = 77.0;
    EXPECT_EQ(s.GetRow(300, 1, out), -1);
    for (double v : out) EXPECT_EQ(v, 0.0);
}

TEST(TulosVektori, KeepsEveryRowOfALargeBuilding) {
    // 120 heated spaces of 60 codes and their totals: far beyond the old 5000-row limit. Written
    // space by space, as the engine does.
    TulosVektori s(100, 100);
    for (int space = 1; space <= 120; ++space)
        for (int c = 0; c < 60; ++c) Put(s, 100 + c * 10, space, space * 1000 + c);
    for (int c = 0; c < 60; ++c) Put(s, 100 + c * 10, 0, -c);
    ASSERT_EQ(s.count, 121 * 60);
    double out[tulos::kValues];
    for (int space = 0; space <= 120; ++space)
        for (int c = 0; c < 60; ++c) {
            ASSERT_GE(s.GetRow(100 + c * 10, space, out), 0);
            ASSERT_EQ(out[0], space == 0 ? -c : space * 1000 + c);
        }
    for (int r = 1; r < s.count; ++r) {
        const bool ordered = s.GetInt(r - 1, 0) < s.GetInt(r, 0) ||
                             (s.GetInt(r - 1, 0) == s.GetInt(r, 0) && s.GetInt(r - 1, 1) < s.GetInt(r, 1));
        ASSERT_TRUE(ordered) << r;
    }
}
