// The shared rule of a number, the whole-file reader of data files and the reader property.
#include "common/DataFile.h"
#include "common/ReaderProperty.h"
#include "common/ValueRule.h"

#include "platform/core/Numbers.h"
#include "platform/core/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kCodes[] = {1, 2, 5};
// A U value kept with 3 decimals; a load shown in kN/m2 and kept in N/mm2 with 5 decimals; a list
// of limits that may be left unset; codes of a list; a count; a double kept as itself.
constexpr ValueRule kU{.minimum = 0.001, .maximum = 1000, .decimals = 3, .what = "U-arvo", .unit = "W/m2 K"};
constexpr ValueRule kLoad{.minimum = -1000, .maximum = 1000, .decimals = 5, .fileFactor = 0.001, .unit = "kN/m2"};
constexpr ValueRule kLimit{.minimum = 50, .maximum = 500, .decimals = 2, .step = 50, .zeroNotGiven = true};
constexpr ValueRule kCode{.decimals = 0, .whole = true, .choices = kCodes};
constexpr ValueRule kCount{.minimum = 1, .maximum = 3, .decimals = 0, .whole = true};
constexpr ValueRule kExactRule{.minimum = 0.0001, .maximum = 1e6};

TEST(ValueRuleTest, TakesAValueOnlyWhenTheFileKeepsItAsItself) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const ValueRule& rule;
        double value;
        bool taken;
    } cases[] = {
        {kU, 0.001, true},      {kU, 1000, true},      {kU, 0.25, true},      {kU, 0.0004, false},
        {kU, 0.2504, false},    {kU, 1000.001, false}, {kU, nan, false},      {kU, inf, false},
        {kLoad, -0.12, true},   {kLoad, 0.01, true},   {kLoad, -0.125, false}, {kLoad, -0.004, false},
        {kLoad, 999.99, true},  {kLimit, 0, true},     {kLimit, 100, true},   {kLimit, 75, false},
        {kLimit, 25, false},    {kCode, 2, true},      {kCode, 3, false},     {kCount, 2, true},
        {kCount, 1.5, false},   {kCount, 4, false},    {kExactRule, 0.123456789, true},
        {kExactRule, 0, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.rule.Accepts(c.value), c.taken) << c.value;
}

// A file's text is judged as the text, not as the double it reads as: a decimal past what the file
// keeps is refused even where the double would come back from a save as itself.
TEST(ValueRuleTest, TakesAFilesTextOnlyWhenItHasNoMoreDecimalsThanTheFileKeeps) {
    constexpr ValueRule kFactor{.minimum = -1e12, .maximum = 1e12, .decimals = 3, .what = "kerroin"};
    constexpr ValueRule kRowNumber{.minimum = -1e30, .maximum = 1e30, .decimals = 3, .what = "luku", .rowForm = true};
    const struct {
        const ValueRule& rule;
        const char* text;
        const char* problem;  // "" when taken
    } cases[] = {
        {kFactor, "1.200", ""},
        {kFactor, "1.2", ""},
        {kFactor, "1.2000", ""},  // the same number: its zeros are no decimals
        {kFactor, "999999999999.999", ""},
        {kFactor, "-999999999999.999", ""},
        {kFactor, "-0.000", ""},
        {kFactor, "1e3", ""},
        {kFactor, "1.2004", "kerroin on 1.2004; sallittu on -1000000000000 ... 1000000000000, enintään 3 desimaalia"},
        {kFactor, "999999999999.9996", "kerroin on 999999999999.9996; sallittu on -1000000000000 ... 1000000000000, enintään 3 desimaalia"},
        {kFactor, "1.2000000000000001", "kerroin on 1.2000000000000001; sallittu on"},
        {kFactor, "x", "kerroin \"x\" ei ole luku"},
        {kCount, "3", ""},
        {kCount, "3.0000000000000001", "on 3.0000000000000001; sallittu on kokonaisluku 1 ... 3"},
        // A row file's number past 1e7 is kept in exponent form, seven digits.
        {kRowNumber, "25000000.000", ""},
        {kRowNumber, "2.500000E+07", ""},
        {kRowNumber, "25000000.0000000001", "luku on 25000000.0000000001;"},
        // The text is shown in the field's unit.
        {kLoad, "-0.00012", ""},
        {kLoad, "-0.000120000000000000001", "on -0.120000000000000001; sallittu on -1000 ... 1000 kN/m2, enintään 2 desimaalia"},
        // A rule of the exact double keeps every text that reads.
        {kExactRule, "0.1000000000000000055511151231257827", ""},
    };
    for (const auto& c : cases) {
        const std::string problem = c.rule.TextProblem(c.text);
        EXPECT_EQ(c.rule.KeepsText(c.text), problem.empty()) << c.text;
        if (*c.problem == '\0') EXPECT_EQ(problem, "") << c.text;
        else EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << ": " << problem;
    }
}

TEST(ValueRuleTest, WritesAndGivesBackTheFilesNumber) {
    EXPECT_EQ(kU.Written(0.25), "0.250");
    EXPECT_EQ(kU.Written(-0.0), "0.000");
    EXPECT_EQ(kLoad.Written(-0.12), "-0.00012");
    EXPECT_NEAR(kLoad.Kept(-0.125), -0.13, 1e-12);
    EXPECT_EQ(kCount.Written(3), "3");
    EXPECT_EQ(kExactRule.Written(0.1), "0.1");
    EXPECT_EQ(kLoad.FieldDecimals(), 2);
}

TEST(ValueRuleTest, WordsWhatIsAllowedInTheFieldsUnit) {
    EXPECT_EQ(kU.Allowed(), "0.001 ... 1000 W/m2 K, enintään 3 desimaalia");
    EXPECT_EQ(kLoad.Allowed(), "-1000 ... 1000 kN/m2, enintään 2 desimaalia");
    EXPECT_EQ(kLimit.Allowed(), "0 tai 50 ... 500, 50:n välein");
    EXPECT_EQ(kCode.Allowed(), "1, 2 tai 5");
    EXPECT_EQ(kCount.Allowed(), "kokonaisluku 1 ... 3");
    EXPECT_EQ(kU.Problem(0.0004), "U-arvo on 0.0004; sallittu on 0.001 ... 1000 W/m2 K, enintään 3 desimaalia");
    EXPECT_EQ(kU.Problem(0.5), "");
    EXPECT_EQ(RuleNumber(1e9 / 3.6), "277777777.778");
    // A value a file holds, up to fifteen digits, is shown whole; whole numbers keep their zeros.
    EXPECT_EQ(RuleNumber(999999999999.999), "999999999999.999");
    EXPECT_EQ(RuleNumber(1e12), "1000000000000");
    EXPECT_EQ(RuleNumber(9999999999.99999), "9999999999.99999");
    // A value refused just past a limit does not read as the limit.
    constexpr ValueRule kLarge{.minimum = 0, .maximum = 1e10, .what = "ala", .unit = "m2"};
    EXPECT_EQ(kLarge.Problem(10000000000.00001).rfind("ala on 10000000000.00001; sallittu on 0 ... 10000000000", 0), 0u)
        << kLarge.Problem(10000000000.00001);
    EXPECT_EQ(RuleNumber(0.00001), "0.00001");
    EXPECT_EQ(RefusedNumberText("U-arvo [W/m2 K]:", "0.0004", kU),
              "U-arvo [W/m2 K]: \"0.0004\" ei ole sallittu arvo.\n"
              "Sallitut arvot: 0.001 ... 1000 W/m2 K, enintään 3 desimaalia.");
    EXPECT_EQ(RefusedNumberText("Ala:", "abc", 0, 10), "Ala: \"abc\" ei ole luku.\nSallitut arvot: 0 ... 10.");
    EXPECT_EQ(RefusedNumberText("Ala:", "  ", 0, 10), "Ala: arvo puuttuu.\nSallitut arvot: 0 ... 10.");
}

TEST(ValueRuleTest, SamplesAreAcceptedAndReachTheLimits) {
    std::mt19937 random(7);
    for (const ValueRule* rule : {&kU, &kLoad, &kLimit, &kCode, &kCount, &kExactRule}) {
        const std::vector<double> samples = RuleSamples(*rule, random, 20);
        ASSERT_FALSE(samples.empty());
        for (double v : samples) EXPECT_TRUE(rule->Accepts(v)) << v;
    }
    const std::vector<double> u = RuleSamples(kU, random, 0);
    EXPECT_NE(std::find(u.begin(), u.end(), 0.002), u.end());     // the smallest step above the minimum
    EXPECT_NE(std::find(u.begin(), u.end(), 999.999), u.end());
    const std::vector<double> limits = RuleSamples(kLimit, random, 0);
    EXPECT_NE(std::find(limits.begin(), limits.end(), 0.0), limits.end());
}

TEST(DataFileTest, TakesOnlyAWholeTextFile) {
    TempFolder dir;
    const struct {
        const char* bytes;
        const char* problem;  // start of the refusal, "" when taken
    } cases[] = {
        {"[ ==== 1 ==== ]\n1;2\n", ""},
        {"[ ==== 1 ==== ]\r\n1;2\r\n", ""},
        {"[ ==== 1 ==== ]\n1;2", "Tiedosto päättyy kesken rivin \"1;2\"."},
        {"", "Tiedosto on tyhjä."},
        {"ab\x01\n", "Tiedosto ei ole tekstitiedosto"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.Write("data.dat", c.bytes);
        std::string text;
        const std::string why = ReadWholeDataText(path, text);
        EXPECT_EQ(why.substr(0, std::string(c.problem).size()), c.problem) << c.bytes;
        EXPECT_EQ(why.empty(), *c.problem == '\0');
        if (!why.empty()) {
            EXPECT_TRUE(text.empty());
        }
    }
    std::string text;
    EXPECT_FALSE(ReadWholeDataText(dir.File("missing.dat"), text).empty());
    CSVTiedosto file;
    ASSERT_EQ(LoadWholeDataFile(dir.Write("sections.dat", "[ ==== 1 ==== ]\na\n[ ==== 2 ==== ]\n"), file), "");
    const int wanted[] = {1, 2};
    EXPECT_NE(MissingSection(file, wanted).find("[ ==== 2 ==== ]"), std::string::npos);
}

// A toy format: one number a line, each by the U value's rule; the model is the numbers.
struct ToyFormat {
    std::vector<double> model;
    bool loose = false;       // a reader that forgets the rule
    bool looseCheck = false;  // and a check that forgets it too
    ReaderProperty Property() {
        return {.read = [this](const std::string& bytes, std::string& why) {
                    model.clear();
                    std::size_t start = 0;
                    while (start < bytes.size()) {
                        const std::size_t end = bytes.find('\n', start);
                        if (end == std::string::npos) return why = "kesken", false;
                        double v = 0;
                        if (!platform::ParseDouble(bytes.substr(start, end - start), v)) return why = "ei luku", false;
                        if (!loose && !kU.Accepts(v)) return why = kU.Problem(v), false;
                        model.push_back(v);
                        start = end + 1;
                    }
                    return true;
                },
                .check = [this] {
                    if (looseCheck) return std::string();
                    for (double v : model)
                        if (std::string why = kU.Problem(v); !why.empty()) return why;
                    return std::string();
                },
                .write = [this](std::string& bytes) {
                    for (double v : model) bytes += kU.Written(v) + "\n";
                    return std::string();
                },
                .fields = [this] {
                    ModelFields fields;
                    for (std::size_t i = 0; i < model.size(); ++i) AddField(fields, "U " + std::to_string(i + 1), model[i]);
                    return fields;
                },
                .results = [this] {
                    ModelFields results;
                    for (double v : model) AddField(results, "1/U", 1.0 / v);
                    return results;
                }};
    }
};

TEST(ReaderPropertyTest, HoldsForAReaderThatChecksEveryRuleAndBreaksForOneThatForgets) {
    ToyFormat checked;
    for (const char* input : {"0.25\n1.5\n", "0.0004\n", "x\n", "0.25", ""})
        EXPECT_EQ(ProveReaderProperty(checked.Property(), input), "") << input;
    ToyFormat loose{.loose = true};
    EXPECT_EQ(ProveReaderProperty(loose.Property(), "0.0004\n").rfind("taken, but breaks a rule", 0), 0u);
    // A reader and check that hold a value the file does not keep: the save rounds it, and the model
    // read back differs in that field.
    ToyFormat rounding{.loose = true, .looseCheck = true};
    EXPECT_EQ(ProveReaderProperty(rounding.Property(), "0.25000000005\n"),
              "the model read back from its save differs: U 1: 0.25000000005 -> 0.25");
    ReaderProperty silent = checked.Property();
    silent.read = [](const std::string&, std::string&) { return false; };
    EXPECT_EQ(ProveReaderProperty(silent, "1\n"), "refused without a message");
}

}  // namespace
