#include "common/ProgramProfile.h"
#include "common/TextRoutines.h"
#include "common/ValueRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using Texts = std::vector<std::string>;

struct NumberCase {
    Program program;
    const char* text;
    double minimum, maximum;
    int result;
    double value;
    const char* rewritten;
};

TEST(ParseBoundedNumber, FollowsEachProgramsRules) {
    const double kAny = -999.0;  // value not checked
    const NumberCase cases[] = {
        {Program::Kalvoneri, "12,5", 0, 100, 0, 12.5, "12.5"},
        {Program::Kalvoneri, "1,2,3", 0, 100, -1, kAny, "1.2,3"},
        {Program::Kalvoneri, "12,5,6", 0, 0, -1, kAny, "12.5,6"},
        {Program::Kalvoneri, "150", 0, 100, -2, kAny, "150"},
        {Program::Kalvoneri, "150", 0, 0, 0, 150, "150"},
        {Program::Kalvoneri, "5", 10, 0, 0, 5, "5"},  // minimum above maximum: no range test
        {Program::Kalvoneri, "100", 0, 100, 0, 100, "100"},
        {Program::Kalvoneri, "-60", -50, 100, -2, kAny, "-60"},
        {Program::Kalvoneri, "", 0, 0, -1, kAny, ""},
        {Program::Kalvoneri, " ", 0, 0, -1, kAny, " "},
        {Program::Kalvoneri, " 7", 0, 0, 0, 7, " 7"},
        {Program::Kalvoneri, "7 ", 0, 0, -1, kAny, "7 "},
        {Program::Kalvoneri, "7\nrest", 0, 0, 0, 7, "7"},
        {Program::Kalvoneri, "1e400", 0, 0, -2, kAny, "1e400"},
        {Program::Kalvoneri, "1e400x", 0, 0, -1, kAny, "1e400x"},
        {Program::Kalvoneri, "nan", 0, 0, -1, kAny, "nan"},
        {Program::Kalvoneri, "inf", 0, 0, -1, kAny, "inf"},
        {Program::Kalvoneri, "0x10", 0, 0, -1, kAny, "0x10"},
        {Program::Kalvoneri, "2.5e3", 0, 0, 0, 2500, "2.5e3"},
        {Program::Sivuri, "150", 1, 0, 0, 150, "150"},
        {Program::Hirvela, "150", 0, 0, -2, kAny, "150"},
        {Program::Hirvela, "0", 0, 0, 0, 0, "0"},
        {Program::Hirvela, "7 ", 0, 10, -1, kAny, "7 "},
        {Program::Hirvela, "5", 10, 0, -2, kAny, "5"},
        {Program::Vaskila, "150", 0, 0, -2, kAny, "150"},
        {Program::Vaskila, "7 ", 0, 10, 0, 7, "7"},
        {Program::Vaskila, "1 000", 0, 10000, 0, 1, "1"},
        {Program::Vaskila, " 7", 0, 10, 0, 7, " 7"},
        {Program::Vaskila, "  7", 0, 10, -1, kAny, " "},
        {Program::Vaskila, "12,5 m", 0, 100, 0, 12.5, "12.5"},
    };
    for (const auto& c : cases) {
        ProgramScope scope(c.program);
        std::string text = c.text;
        double v = -999.0;
        const int r = ParseBoundedNumber(text, &v, c.minimum, c.maximum);
        SCOPED_TRACE(std::string(c.text) + " in program " + std::to_string(int(c.program)));
        EXPECT_EQ(r, c.result);
        if (c.value != kAny) {
            EXPECT_EQ(v, c.value);
        }
        if (r != 0) {
            EXPECT_EQ(v, -999.0) << "value written on failure";
        }
        EXPECT_EQ(text, c.rewritten);
    }
}

// A typed number is the whole text in every program: what a blank or a line break cuts in a
// file's field is no number typed, and the refusal names it as no number.
TEST(ParseTypedNumber, TakesOnlyTheWholeTextInEveryProgram) {
    const struct {
        const char* text;
        int result;
        double value;
    } cases[] = {{"2 1", -1, 0}, {"1 98", -1, 0}, {"-5 x", -1, 0}, {"12,5 m", -1, 0}, {"7 ", -1, 0},
                 {" 7", 0, 7},   {"12,5", 0, 12.5}, {"150", -2, 0},  {"1e400", -2, 0},
                 // A pasted line break inside is no number; a copied cell's line end is no part of it.
                 {"-1\n000", -1, 0}, {"47\r\n99", -1, 0}, {"5\r\n", 0, 5}, {"5\n", 0, 5}};
    for (Program program : {Program::Kalvoneri, Program::Vaskila, Program::Hirvela, Program::Sivuri}) {
        ProgramScope scope(program);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " in program " + std::to_string(int(program)));
            double v = -999.0;
            EXPECT_EQ(ParseTypedNumber(c.text, &v, 0, 100), c.result);
            EXPECT_EQ(v, c.result == 0 ? c.value : -999.0);
        }
    }
    ProgramScope scope(Program::Vaskila);
    EXPECT_EQ(RefusedNumberText("Sis\xE4l\xE4mp\xF6tila:", "2 1", ValueRule{.minimum = -50, .maximum = 100, .unit = "\xB0" "C"}),
              "Sis\xE4l\xE4mp\xF6tila: \"2 1\" ei ole luku.\nSallitut arvot: -50 ... 100 \xB0" "C.");
}

TEST(ParseBoundedNumber, RewritesACallersBufferInPlace) {
    char buffer[16] = "3,25\n";
    double v = 0;
    EXPECT_EQ(ParseBoundedNumber(buffer, &v, 0, 10), 0);
    EXPECT_EQ(v, 3.25);
    EXPECT_STREQ(buffer, "3.25");
}

struct SplitCase {
    int mode;
    const char* line;
    int result;
    Texts texts;
    std::vector<double> doubles;
    std::vector<int> integers;
};

TEST(SplitTypedFields, SplitsTypesAndReportsTheFirstBadField) {
    const std::vector<int> types = {3, kFieldText, kFieldDouble, kFieldInt};
    const SplitCase cases[] = {
        {0, "a;1.5;7", 0, {"a"}, {1.5}, {7}},
        {0, "a;1,5;7;extra", 0, {"a"}, {1.5}, {7}},
        {0, "a;;7", -1, {"a"}, {0}, {0}},
        {0, "a;x;7", -2, {"a"}, {0}, {0}},
        {0, "a;1.5", -1, {"a"}, {1.5}, {0}},
        {0, "a;1.5\n;7", -1, {"a"}, {1.5}, {0}},  // a line feed ends the field; then one is empty
        {0, "a;2;2.7", 0, {"a"}, {2}, {2}},
        {0, "a;2;-2.7", 0, {"a"}, {2}, {-3}},
        {0, "a;1e37;1", -2, {"a"}, {0}, {0}},
        {0, "a;1;3e9", -2, {"a"}, {1}, {0}},
        {0, "a;nan;1", -2, {"a"}, {0}, {0}},
        {0, "a;1e400;1", -2, {"a"}, {0}, {0}},
        {0, "a;0x10;1", -2, {"a"}, {0}, {0}},
        {0, "", -1, {"-"}, {0}, {0}},  // an empty line has no fields: not a row of empty ones
    };
    for (const auto& c : cases) {
        Texts t = {"-"};
        std::vector<double> d = {0};
        std::vector<int> i = {0};
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitTypedFields(';', c.line, types, &t, &d, &i, c.mode), c.result);
        EXPECT_EQ(t, c.texts);
        EXPECT_EQ(d, c.doubles);
        EXPECT_EQ(i, c.integers);
    }
    // A NUL byte ends the line: one at its start leaves no fields.
    Texts t = {"-"};
    EXPECT_EQ(SplitTypedFields(';', std::string_view("\0a;1;2", 6), types, &t, nullptr, nullptr, 0), -1);
    EXPECT_EQ(t, Texts{"-"});
}

TEST(SplitTypedFields, QuotedFieldsPerMode) {
    const std::vector<int> types = {2, kFieldText, kFieldText};
    const struct {
        int mode;
        const char* line;
        Texts texts;
    } cases[] = {
        {1, "\"a;b\";c", {"a;b", "c"}},
        {1, "  \"a;b\"  ;c", {"  \"a", "b\"  "}},  // a quote must open the field
        {0, "\"a;b\";c", {"\"a", "b\""}},
        {2, "\"a;b\" ; c ", {"\"a;b\"", "c"}},
        {2, "\"open;never closed", {"\"open;never closed", "x"}},
    };
    for (const auto& c : cases) {
        Texts t = {"x", "x"};
        const int r = SplitTypedFields(';', c.line, types, &t, nullptr, nullptr, c.mode);
        EXPECT_EQ(t, c.texts) << c.line;
        EXPECT_EQ(r, c.texts[1] == "x" ? -1 : 0) << c.line;
    }
}

TEST(SplitTypedFields, GrowsShortOutputsAndSkipsUnknownKindsAndBoundsTheCount) {
    const std::vector<int> types = {4, kFieldText, 9, kFieldText, kFieldDouble};
    Texts t;
    std::vector<double> d;
    EXPECT_EQ(SplitTypedFields(',', "a,skip,b,2", types, &t, &d, nullptr, 0), 0);
    EXPECT_EQ(t, (Texts{"a", "b"}));
    EXPECT_EQ(d, std::vector<double>{2});
    // A count larger than the list: only the listed kinds are read.
    const std::vector<int> lying = {1000, kFieldText};
    EXPECT_EQ(SplitTypedFields(';', "a;b", lying, &t, nullptr, nullptr, 0), 0);
}

// Plain number fields are read by a shorter road than ParseBoundedNumber; every field, plain or
// not, must give the very same double (bit for bit) or the same failure in every program.
TEST(SplitTypedFields, NumberFieldsReadExactlyAsTheParserReadsThem) {
    const char* fields[] = {
        "0",     "-0",      "+12",   "0.1",   "-0,3",    "33333333.333333", "0.000000000000001",
        "123456789012345",  "1234567890123456", "999999999999999.9", "5.", ".5", "-.5",
        "1.2.3", "1,5,",    "1,5.2", "2140000000",      "2139999999.5",    "-2140000001",
        "12 ",   " 12",     "1e3",   "--1",   "+",       "0.30000000000000004"};
    const std::vector<int> doubleField = {1, kFieldDouble}, intField = {1, kFieldInt};
    for (Program program : {Program::Vaskila, Program::Kalvoneri, Program::Hirvela, Program::Sivuri}) {
        ProgramScope scope(program);
        for (const char* field : fields) {
            SCOPED_TRACE(field);
            std::string text = field;
            double expected = 0.0;
            const int parsed = ParseBoundedNumber(text, &expected, -kFieldDoubleLimit, kFieldDoubleLimit);
            std::vector<double> d;
            EXPECT_EQ(SplitTypedFields(';', field, doubleField, nullptr, &d, nullptr, 0) == 0, parsed == 0);
            if (parsed == 0) {
                ASSERT_EQ(d.size(), 1u);
                EXPECT_EQ(std::memcmp(&d[0], &expected, sizeof expected), 0) << d[0] << " " << expected;
            }
            text = field;
            const int parsedInt = ParseBoundedNumber(text, &expected, -kFieldIntLimit, kFieldIntLimit);
            std::vector<int> i;
            EXPECT_EQ(SplitTypedFields(';', field, intField, nullptr, nullptr, &i, 0) == 0, parsedInt == 0);
            if (parsedInt == 0) {
                EXPECT_EQ(i, std::vector<int>{static_cast<int>(std::floor(expected))});
            }
        }
    }
}

TEST(TextRoutines, ShortenPathForDisplay) {
    const struct {
        Program program;
        const char* path;
        int mode;
        const char* shown;
    } cases[] = {
        {Program::Kalvoneri, "C:\\data\\projects\\house.lam", 20, "C:\\...\\house.lam"},
        {Program::Kalvoneri, "C:\\data\\projects\\house.lam", -1, "house.lam"},
        {Program::Kalvoneri, "C:\\data\\projects\\house.lam", 100, "C:\\data\\projects\\house.lam"},
        {Program::Kalvoneri, "/home/user/projects/house.lam", 12, "/ho.../house.lam"},
        {Program::Kalvoneri, "averylongnamewithoutfolders.lam", 5, "averylongnamewithoutfolders.lam"},
        {Program::Kalvoneri, "C:\\a\\house.lam", -2, "C:\\a\\house.lam"},
        {Program::Vaskila, "C:\\a\\house.lam", -2, "house"},
        {Program::Vaskila, "house.lam", -2, "house.lam"},
        {Program::Vaskila, "C:\\a\\house", 0, "C:\\a\\house"},
    };
    for (const auto& c : cases) {
        ProgramScope scope(c.program);
        std::string s = c.path;
        EXPECT_EQ(ShortenPathForDisplay(s, c.mode), c.shown) << c.path << " " << c.mode;
    }
    std::string longPath(400, 'x');
    EXPECT_EQ(ShortenPathForDisplay(longPath, 0).size(), 255u);
}

TEST(TextRoutines, DigitCodesAndStripEnclosing) {
    int list[10] = {};
    DigitsOfNumber(6101011, list);
    EXPECT_EQ(std::vector<int>(list, list + 7), (std::vector<int>{6, 1, 0, 1, 0, 1, 1}));
    DigitsOfNumber(210, list);
    EXPECT_EQ(list[0], 2);
    EXPECT_EQ(list[1], 1);
    EXPECT_EQ(list[2], 0);
    DigitList("5a1", list);  // missing and non-digit characters read 0
    EXPECT_EQ(std::vector<int>(list, list + 6), (std::vector<int>{5, 0, 1, 0, 0, 0}));
    DigitsOfNumber(-5, list);  // "-5": the sign is no count
    EXPECT_EQ(list[0], 0);

    const struct {
        const char* in;
        const char* out;
    } strip[] = {{"\"a\"", "a"}, {"\"a", "a"}, {"a\"", "a"}, {"\"", ""}, {"\"\"\"", "\""}, {"", ""}};
    for (const auto& c : strip) {
        std::string s = c.in;
        EXPECT_EQ(StripEnclosing(s, '"'), c.out) << c.in;
    }
}

}  // namespace
