#include "common/ZELlukuparivektori.h"
#include "common/ZELlukuvektori.h"

#include <gtest/gtest.h>

namespace {

std::vector<double> Used(const ZELlukuvektori& v) {
    return std::vector<double>(v.values.begin(), v.values.begin() + v.count);
}

TEST(ZELlukuvektori, KeepsItsOrderWithoutDuplicates) {
    const struct {
        int order;
        std::vector<double> added;
        std::vector<int> positions;
        std::vector<double> held;
    } cases[] = {
        {1, {3, 1, 2, 2}, {0, 0, 1, -1}, {1, 2, 3}},
        {2, {1, 3, 2, 3}, {0, 0, 1, -1}, {3, 2, 1}},
        {0, {2, 2, 1}, {0, 1, 2}, {2, 2, 1}},
        {7, {1}, {-1}, {}},
    };
    for (const auto& c : cases) {
        ZELlukuvektori v(20, 20);
        v.order = c.order;
        std::vector<int> got;
        for (double x : c.added) got.push_back(v.Add(x));
        EXPECT_EQ(got, c.positions) << "order " << c.order;
        EXPECT_EQ(Used(v), c.held) << "order " << c.order;
    }
}

TEST(ZELlukuvektori, GrowsAndClears) {
    ZELlukuvektori v(3, 2);
    v.Add(1);
    v.Add(2);
    EXPECT_EQ(v.capacity, 3);
    v.Add(3);  // the third value grows the vector first
    EXPECT_EQ(v.capacity, 5);
    EXPECT_EQ(v.values.size(), 5u);
    EXPECT_EQ(v.Clear(), 0);
    EXPECT_EQ(v.count, 0);
    EXPECT_EQ(v.values[0], 0.0);
    EXPECT_EQ(v.Add(9), 0);
    ZELlukuvektori none(0, 2);
    EXPECT_EQ(none.Add(1), -1);
    EXPECT_EQ(none.Clear(), 0);
}

TEST(ZELlukuparivektori, KeepsKeysSortedAndUnique) {
    ZELlukuparivektori p(20, 20);
    EXPECT_EQ(p.Add(241, -32.0), 0);
    EXPECT_EQ(p.Add(206, 0.0), 0);
    EXPECT_EQ(p.Add(242, 1.5), 2);
    EXPECT_EQ(p.Add(206, 9.0), -1);
    EXPECT_EQ(std::vector<int>(p.keys.begin(), p.keys.begin() + p.count), (std::vector<int>{206, 241, 242}));
    EXPECT_EQ(p.GetDouble(206), 0.0);

    double v = -1;
    EXPECT_EQ(p.Find(242, &v), 1);
    EXPECT_EQ(v, 1.5);
    EXPECT_EQ(p.Find(999, &v), 0);
    EXPECT_EQ(v, 0.0);
    p.Set(999, 5.0);
    EXPECT_EQ(p.count, 3);
    p.Set(241, 2.5);
    EXPECT_EQ(p.GetRounded(241), 3);
    p.Set(241, -2.5);
    EXPECT_EQ(p.GetRounded(241), -2);
    p.Set(241, 1e300);
    EXPECT_EQ(p.GetRounded(241), INT_MAX);
    EXPECT_EQ(p.GetRounded(1), 0);
    EXPECT_EQ(p.Clear(), 0);
    EXPECT_EQ(p.count, 0);
    EXPECT_EQ(p.GetDouble(206), 0.0);
}

TEST(ZELlukuparivektori, PairLines) {
    ZELlukuparivektori p(20, 20);
    EXPECT_EQ(p.AddFromLine("705;1,5"), 1);
    EXPECT_EQ(p.GetDouble(705), 1.5);
    EXPECT_EQ(p.AddFromLine("705;7"), 1);  // an existing key drops the line
    EXPECT_EQ(p.GetDouble(705), 1.5);
    EXPECT_EQ(p.AddFromLine("abc;1"), -2);
    EXPECT_EQ(p.AddFromLine(";1"), -1);
    EXPECT_EQ(p.AddFromLine("5;1e400"), -2);
    p.Add(206, 0.75);
    std::string line = "untouched";
    EXPECT_EQ(p.FormatPair(0, &line), 0);
    EXPECT_EQ(line, "206;0.75000");
    p.FormatPair(5, &line);
    EXPECT_EQ(line, "206;0.75000");
}

}  // namespace
