// Value formats and axis scales.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/chart/AxisScale.h"
#include "platform/chart/FormatFloat.h"

namespace platform {
namespace {

TEST(FormatFloat, PicturesThePrograms) {
    const struct {
        const char* picture;
        double value;
        const char* expected;
    } cases[] = {
        {"0", 1234.5, "1235"},
        {"0", -0.4, "0"},  // no sign on a value shown as zero
        {"0.00", 3.14159, "3.14"},
        {"0.00", -2.005, "-2.01"},  // half away from zero, as written in decimal
        {"#,##0.00#", 1234.5, "1 234.50"},  // grouped with a blank, never a comma
        {"#,##0.00#", 0.1234, "0.123"},
        {"#,##0.00#", 1234567.8915, "1 234 567.892"},
        {"# ##0.###", 12345.5, "12 345.5"},
        {"# ##0.###", 345.0, "345"},
        {"# ##0.###", 0.0, "0"},
        {"0 kWh", 12.4, "12 kWh"},
        {"0 euro", 1999.5, "2000 euro"},
        {"0.00", 0.0, "0.00"},
        {"0.000", 0.0004, "0.000"},
        {"0.0", 9.96, "10.0"},
        {"0", 999.5, "1000"},
        {"#.##", 0.5, ".5"},
        {"0;(0)", -12.0, "(12)"},
        {"0;(0);zero", 0.0, "zero"},
        {"\"T=\"0.0", 21.25, "T=21.3"},
        {"", 0.1, "0.1"},
        {"kWh", 5.0, "kWh"},
        {"0.000E+00", -1.875e42, "-1.875E+42"},
        {"0E+00", 2.4e-30, "2E-30"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFloat(c.picture, c.value), c.expected) << c.picture << " " << c.value;
    }
    EXPECT_EQ(FormatFloat("0", std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatFloat("0", -std::numeric_limits<double>::infinity()), "-INF");
    // Past the digits a double holds, the exponent form, the picture's text kept.
    EXPECT_EQ(FormatFloat("0", 1e300), "1.0000E+300");
    EXPECT_EQ(FormatFloat("# ##0.### kWh", -2.0756856e73), "-2.0757E+73 kWh");
    EXPECT_EQ(FormatFloat("# ##0.###", 999999999999999.0), "999 999 999 999 999");
}

TEST(AxisScale, RoundStepsHoldTheData) {
    const struct {
        double low, high;
        int ticks;
        double min, max, step;
    } cases[] = {
        {0, 3120.5, 7, 0, 3500, 500}, {-12.3, 47.0, 6, -20, 50, 10},
        {0.0, 0.0, 5, -1, 1, 0.5},     // empty range around zero
        {5.0, 5.0, 5, 4.4, 5.6, 0.2},  // 10 % around a value, on whole steps
        {10, 0, 5, 0, 10, 2},          // reversed limits
    };
    for (const auto& c : cases) {
        const AxisScale s = NiceScale(c.low, c.high, c.ticks);
        EXPECT_NEAR(s.minimum, c.min, 1e-9) << c.low << ".." << c.high;
        EXPECT_NEAR(s.maximum, c.max, 1e-9) << c.low << ".." << c.high;
        EXPECT_NEAR(s.step, c.step, 1e-9) << c.low << ".." << c.high;
    }
    const AxisScale odd = NiceScale(std::nan(""), 1e308, 5);
    EXPECT_TRUE(std::isfinite(odd.step));
    const AxisScale fixed = FixedScale(0, 7, 4);
    EXPECT_EQ(fixed.maximum, 7);
    EXPECT_EQ(fixed.step, 2);
}

}  // namespace
}  // namespace platform
