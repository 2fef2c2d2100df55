#include "platform/core/Numbers.h"

#include <climits>
#include <clocale>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using platform::NumberStatus;

TEST(Numbers, ReadsDecimalPrefixLikeStrtodButNothingElse) {
    struct Case {
        const char* text;
        NumberStatus status;
        double value;
        std::size_t consumed;
    };
    const Case cases[] = {
        {"12.5", NumberStatus::Ok, 12.5, 4},
        {"  -7e2x", NumberStatus::Ok, -700.0, 6},
        {"+3", NumberStatus::Ok, 3.0, 2},
        {"1.", NumberStatus::Ok, 1.0, 2},
        {".5", NumberStatus::Ok, 0.5, 2},
        {"1e", NumberStatus::Ok, 1.0, 1},  // an exponent without digits is not read
        {"1e+", NumberStatus::Ok, 1.0, 1},
        {"0x10", NumberStatus::Ok, 0.0, 1},    // hexadecimal: only the 0 is a number
        {"1e-400", NumberStatus::Ok, 0.0, 6},  // too small: zero, as strtod gives
        {"1e400", NumberStatus::OutOfRange, 0.0, 5},
        {"-0.000e99999999999999", NumberStatus::Ok, 0.0, 21},
        {"inf", NumberStatus::NotANumber, 0.0, 0},
        {"-infinity", NumberStatus::NotANumber, 0.0, 0},
        {"nan", NumberStatus::NotANumber, 0.0, 0},
        {".", NumberStatus::NotANumber, 0.0, 0},
        {"", NumberStatus::NotANumber, 0.0, 0},
        {"-", NumberStatus::NotANumber, 0.0, 0},
    };
    for (const auto& c : cases) {
        double v = -1.0;
        std::size_t used = 99;
        const NumberStatus s = platform::ReadDouble(c.text, v, used);
        EXPECT_EQ(s, c.status) << c.text;
        EXPECT_EQ(used, c.consumed) << c.text;
        if (s == NumberStatus::Ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST(Numbers, WholeTextParsersRejectLeftovers) {
    double v = 0;
    EXPECT_TRUE(platform::ParseDouble(" 2.5", v));
    EXPECT_EQ(v, 2.5);
    EXPECT_FALSE(platform::ParseDouble("2.5 ", v));
    EXPECT_FALSE(platform::ParseDouble("1e400", v));
    int i = 0;
    EXPECT_TRUE(platform::ParseInt("-2147483648", i));
    EXPECT_EQ(i, INT_MIN);
    EXPECT_FALSE(platform::ParseInt("2147483648", i));
    EXPECT_FALSE(platform::ParseInt("12a", i));
}

TEST(Numbers, LeadingIntReadsLikeAtolAndClamps) {
    EXPECT_EQ(platform::ParseLeadingInt(" -12abc"), -12);
    EXPECT_EQ(platform::ParseLeadingInt("101 ==== ]"), 101);
    EXPECT_EQ(platform::ParseLeadingInt("abc"), 0);
    EXPECT_EQ(platform::ParseLeadingInt("99999999999999999999999"), LONG_MAX);
    EXPECT_EQ(platform::ParseLeadingInt("-99999999999999999999999"), LONG_MIN);
}

TEST(Numbers, FormatsLikePrintfInTheCLocale) {
    EXPECT_EQ(platform::FormatFixed(0.0, 3), "0.000");
    EXPECT_EQ(platform::FormatFixed(2.5, 3), "2.500");
    EXPECT_EQ(platform::FormatFixed(-0.75, 5), "-0.75000");
    EXPECT_EQ(platform::FormatFixed(2.5, -1), "2");  // "%.0f" rounds half to even
    EXPECT_EQ(platform::FormatExp(2.5e7), "2.500000E+07");
    EXPECT_EQ(platform::FormatExp(1e-9), "1.000000E-09");
    EXPECT_EQ(platform::FormatExp(-1.5e300, 2), "-1.50E+300");
    EXPECT_EQ(platform::FormatInt(-42), "-42");
    EXPECT_EQ(platform::FormatShortest(0.1), "0.1");
}

TEST(Numbers, IgnoreTheProcessLocale) {
    // A locale with a decimal comma, when the machine has one; the C library's own routines would
    // then read "2.5" as 2.
    const char* names[] = {"fi_FI.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "fi_FI", "de_DE"};
    const char* set = nullptr;
    for (const char* n : names)
        if ((set = std::setlocale(LC_NUMERIC, n)) != nullptr) break;
    double v = 0;
    EXPECT_TRUE(platform::ParseDouble("2.5", v));
    EXPECT_EQ(v, 2.5);
    EXPECT_EQ(platform::FormatFixed(2.5, 1), "2.5");
    EXPECT_EQ(platform::FormatExp(2.5, 1), "2.5E+00");
    std::setlocale(LC_NUMERIC, "C");
    if (!set) GTEST_SKIP() << "no locale with a decimal comma installed";
}

}  // namespace
