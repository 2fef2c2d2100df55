// The rules of texts, choices, flags and references, the writer that writes through them, the texts
// just outside a rule that a generated refusal test sets, and the edit property.
#include "common/EditProperty.h"
#include "common/FieldRule.h"
#include "common/tests/FieldLines.h"
#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <limits>

namespace {

// Names of at most 10 characters. Empty or blank text is refused, as are a semicolon and a line
// break: " ", "a;b" and "a\nb" all fail below.
constexpr TextRule kRowName{.maxLength = 10, .what = "nimi"};
// Empty text and line breaks are allowed here, but a semicolon is still refused, so "a;b" fails
// while "rivi\nrivi" passes.
constexpr TextRule kNote{.maxLength = 20, .mayBeEmpty = true, .multiLine = true, .what = "huomautus"};
// Whole numbers 1 to 11 inclusive. "11" is taken; "12", "0" and the fraction "1.5" are refused.
constexpr ChoiceRule kType{.first = 1, .last = 11, .what = "rakennustyyppi"};
// Exactly four characters, each '0' or '1' by default. "0120" fails on its digit and "01101" fails
// on its length.
constexpr FlagsRule kMonths{.length = 4, .what = "kuukaudet"};
// Points at a row by number. The allowed range is 1 up to a row count given at each call, so with
// 3 rows "3" is taken and "4" and "0" are not.
constexpr ReferenceRule kGroup{.what = "lämpötilaryhmä", .rows = "ryhmiä"};
// Written with three decimals, so 0.25 becomes "0.250", and a value with more decimals than that
// is refused.
constexpr ValueRule kUValue{.minimum = 0.001, .maximum = 1000, .decimals = 3, .what = "U-arvo", .unit = "W/m2 K"};
// The file holds the typed value times 0.001 with five decimals. -1000 is written as "-1.00000",
// and the refused -0.125 would need -0.000125, six decimals.
constexpr ValueRule kSurfaceLoad{.minimum = -1000, .maximum = 1000, .decimals = 5, .fileFactor = 0.001, .what = "kuorma"};

// Every refusal is checked for both its verdict and its message. Accepts and Problem must agree,
// and the message must open with the field's name.
TEST(FieldRuleTest, EachRuleTakesWhatItsFileCarriesAndNamesWhatItRefuses) {
    const struct {
        // A variant of pointers to the rule kinds. Each get_if below matches exactly one
        // alternative.
        FieldRuleRef rule;
        std::string text;
        bool taken;
    } cases[] = {
        {&kRowName, "Kipsilevy", true},       {&kRowName, "Kipsilevy 13", false}, {&kRowName, "a;b", false},
        {&kRowName, "a\nb", false},           {&kRowName, " ", false},            {&kNote, "", true},
        {&kNote, "rivi\nrivi", true},      {&kNote, "a;b", false},          {&kType, "11", true},
        {&kType, "12", false},             {&kType, "0", false},            {&kType, "1.5", false},
        {&kMonths, "0110", true},          {&kMonths, "0120", false},       {&kMonths, "01101", false},
        {&kGroup, "3", true},              {&kGroup, "4", false},           {&kGroup, "0", false},
    };
    for (const auto& c : cases) {
        bool taken = false;
        std::string problem;
        // Choice and reference rules take numbers, so their texts go through std::stod. The
        // reference rule is checked against 3 rows.
        if (auto* t = std::get_if<const TextRule*>(&c.rule)) taken = (*t)->Accepts(c.text), problem = (*t)->Problem(c.text);
        if (auto* r = std::get_if<const ChoiceRule*>(&c.rule))
            taken = (*r)->Accepts(std::stod(c.text)), problem = (*r)->Problem(std::stod(c.text));
        if (auto* f = std::get_if<const FlagsRule*>(&c.rule)) taken = (*f)->Accepts(c.text), problem = (*f)->Problem(c.text);
        if (auto* g = std::get_if<const ReferenceRule*>(&c.rule))
            taken = (*g)->Accepts(std::stod(c.text), 3), problem = (*g)->Problem(std::stod(c.text), 3);
        EXPECT_EQ(taken, c.taken) << c.text;
        // Problem returns an empty string exactly when Accepts is true, so an empty message means
        // the text was taken.
        EXPECT_EQ(problem.empty(), c.taken) << c.text;
        if (!c.taken) {
            // rfind with position 0 only looks at the start, so this tests that the message begins
            // with the field's name.
            EXPECT_EQ(problem.rfind(FieldName(c.rule), 0), 0u) << problem;
        }
    }
    // The message states the actual length (300) and then the whole allowed form, rather than only
    // the first rule broken.
    EXPECT_EQ(kRowName.Problem(std::string(300, 'x')), "nimi on 300 merkkiä pitkä; sallittu on enintään 10 merkkiä, "
                                                    "ei puolipistettä eikä rivinvaihtoa, ei tyhjä");
    EXPECT_EQ(kType.Problem(12), "rakennustyyppi on 12; sallittu on kokonaisluku 1 ... 11");
    EXPECT_EQ(kMonths.Problem("0120"), "kuukaudet on \"0120\"; sallittu on 4 numeroa, kukin 0 tai 1");
    // A reference refusal also gives the row count it was checked against, here 3.
    EXPECT_EQ(kGroup.Problem(4, 3), "lämpötilaryhmä on 4; sallittu on 1 ... 3 (ryhmiä on 3)");
}

TEST(FieldRuleTest, ANumberWithMoreDecimalsThanTheFileWritesIsNotKept) {
    // 0.25000000005 would be written "0.250" and read back as a different number, so it is refused
    // rather than rounded.
    EXPECT_FALSE(kUValue.Accepts(0.25000000005));
    EXPECT_TRUE(kUValue.Accepts(0.25));
    // A power-of-ten factor moves the decimal point: every two-decimal load in kN/m2 comes back
    // from its five-decimal N/mm2 text as the same double.
    for (int cents = -100000; cents <= 100000; cents += 7) {
        const double typed = cents / 100.0;
        ASSERT_TRUE(kSurfaceLoad.Accepts(typed)) << typed;
        double back = 0;
        // Written produces the file text (typed × 0.001, five decimals) and FromFile reads it
        // back. ASSERT_EQ compares the doubles exactly.
        ASSERT_TRUE(kSurfaceLoad.FromFile(kSurfaceLoad.Written(typed), back));
        ASSERT_EQ(back, typed);
    }
    // -0.125 has only three decimals, but in the file's unit it becomes -0.000125, beyond five
    // decimals.
    EXPECT_FALSE(kSurfaceLoad.Accepts(-0.125));
}

TEST(FieldRuleTest, TheWriterWritesOnlyWhatItsRulesTake) {
    FieldWriter row;
    // Each call returns the writer, so fields chain. Each one is checked against its rule and
    // appended with a ';' separator.
    row.Text(kRowName, "Villa").Value(kUValue, 0.25).Choice(kType, 3).Flags(kMonths, "1001").Reference(kGroup, 2, 3);
    EXPECT_TRUE(row.Ok());
    EXPECT_EQ(row.Line(), "Villa;0.250;3;1001;2");
    FieldWriter bad;
    // 0.0004 is below the minimum of 0.001. The writer stops at this first refusal, so the later
    // "a;b" is neither written nor reported.
    bad.Text(kRowName, "Villa").Value(kUValue, 0.0004).Text(kRowName, "a;b");
    // Problem reports the first refusal's message, not the later bad text's.
    EXPECT_EQ(bad.Problem(), kUValue.Problem(0.0004));
    EXPECT_EQ(bad.Line(), "Villa");
}

TEST(FieldRuleTest, TextsJustOutsideARuleAreAllRefusedByIt) {
    // kGroup is left out here because its check needs a row count. It is tested separately after
    // the loop.
    const FieldRuleRef rules[] = {&kRowName, &kNote, &kType, &kMonths, &kUValue, &kSurfaceLoad};
    for (const FieldRuleRef& rule : rules) {
        // The second argument, 3, matches the row count passed to kGroup.Accepts further down.
        const auto outside = OutsideTexts(rule, 3);
        ASSERT_FALSE(outside.empty()) << FieldName(rule);
        for (const OutsideText& o : outside) {
            // The flag starts true, so a rule kind that no branch handles fails the expectation
            // instead of passing quietly.
            bool taken = true;
            if (auto* t = std::get_if<const TextRule*>(&rule)) taken = (*t)->Accepts(o.text);
            if (auto* c = std::get_if<const ChoiceRule*>(&rule)) taken = (*c)->Accepts(std::stod(o.text));
            if (auto* f = std::get_if<const FlagsRule*>(&rule)) taken = (*f)->Accepts(o.text);
            if (auto* v = std::get_if<const ValueRule*>(&rule)) {
                double value = 0;
                // Outside texts of a number must still parse. Their refusal has to come from the
                // range or decimals check, not from a failed read.
                ASSERT_TRUE((*v)->FromFile(o.text, value)) << o.text;
                taken = (*v)->Accepts(value);
            }
            EXPECT_FALSE(taken) << FieldName(rule) << ": " << o.fault << " \"" << o.text << "\"";
        }
    }
    // With 3 rows, the first outside text is one past the last row.
    EXPECT_EQ(OutsideTexts(&kGroup, 3).front().text, "4");
    for (const OutsideText& o : OutsideTexts(&kGroup, 3))
        EXPECT_FALSE(kGroup.Accepts(std::stod(o.text), 3)) << o.fault << " \"" << o.text << "\"";
}

// A rule's inside texts are the other side of its outside texts: each one is taken and written back
// as itself, so that a file holding it opens and saves unchanged.
TEST(FieldRuleTest, TextsAtTheLimitsOfARuleAreAllTakenAndWrittenAsThemselves) {
    // Semicolons and headerLines are allowed here, so "a;b" and "[ ==== 2 ==== ]" become inside
    // texts. kRowName refuses the latter.
    constexpr TextRule kBinaryName{.maxLength = 255, .mayBeEmpty = true, .semicolons = true, .headerLines = true, .what = "nimi"};
    const FieldRuleRef rules[] = {&kRowName, &kNote, &kType, &kMonths, &kUValue, &kSurfaceLoad, &kGroup, &kBinaryName};
    for (const FieldRuleRef& rule : rules) {
        const auto inside = InsideTexts(rule, 3);
        ASSERT_FALSE(inside.empty()) << FieldName(rule);
        // Each text gets a fresh writer, so the written line is that one field with no separator.
        // It must equal the text exactly.
        for (const std::string& text : inside) {
            FieldWriter row;
            if (auto* t = std::get_if<const TextRule*>(&rule)) row.Text(**t, text);
            if (auto* c = std::get_if<const ChoiceRule*>(&rule)) row.Choice(**c, std::stod(text));
            if (auto* f = std::get_if<const FlagsRule*>(&rule)) row.Flags(**f, text);
            if (auto* g = std::get_if<const ReferenceRule*>(&rule)) row.Reference(**g, std::stod(text), 3);
            if (auto* v = std::get_if<const ValueRule*>(&rule)) {
                double value = 0;
                ASSERT_TRUE((*v)->FromFile(text, value)) << text;
                row.Value(**v, value);
            }
            EXPECT_TRUE(row.Ok()) << FieldName(rule) << " \"" << text << "\": " << row.Problem();
            EXPECT_EQ(row.Line(), text) << FieldName(rule);
        }
    }
    // Called without a row count. The first inside text of a length rule is the longest allowed,
    // 10 characters here.
    const auto longest = InsideTexts(&kRowName);
    EXPECT_EQ(longest.front().size(), 10u);
    // A tab counts as an ordinary character, even though semicolons and line breaks are refused.
    EXPECT_NE(std::find(longest.begin(), longest.end(), "a\tb"), longest.end());
    const auto binary = InsideTexts(&kBinaryName);
    EXPECT_NE(std::find(binary.begin(), binary.end(), "a;b"), binary.end());
    EXPECT_NE(std::find(binary.begin(), binary.end(), "[ ==== 2 ==== ]"), binary.end());
}

// The first two inside texts of a number are the ends of its range: the end itself, or the value
// nearest it that the file keeps.
TEST(FieldRuleTest, TheInsideTextsOfANumberStartWithBothEndsOfItsRange) {
    // Each case pairs a rule with the texts expected at its low and high ends.
    const struct {
        ValueRule rule;
        const char* low;
        const char* high;
    } cases[] = {
        {{.minimum = 0.0005, .maximum = 1.9996, .decimals = 3}, "0.001", "1.999"},
        {{.minimum = 0.5, .maximum = 10.5, .decimals = 0, .whole = true}, "1", "10"},
        {{.minimum = 10, .maximum = 500, .decimals = 0, .step = 50}, "50", "500"},
        {{.minimum = -DBL_MAX, .maximum = DBL_MAX, .decimals = 3, .rowForm = true}, "-1.797693E+308", "1.797693E+308"},
        {{.minimum = std::numeric_limits<double>::min(), .maximum = 100}, "2.2250738585072014e-308", "100"},
        {{.minimum = -1000, .maximum = 1000, .decimals = 5, .fileFactor = 0.001}, "-1.00000", "1.00000"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> inside = InsideTexts(&c.rule);
        ASSERT_GE(inside.size(), 2u) << c.low;
        EXPECT_EQ(inside[0], c.low);
        EXPECT_EQ(inside[1], c.high);
    }
}

// What the generated tests demand of a reader: every inside text opens, whatever a refusal says, and
// every outside text is refused naming the field.
TEST(FieldRuleTest, AReaderRefusingOneEndOfARangeOrTakingAnOutsideTextIsNamed) {
    // Builds readers with chosen faults. A reader returns an empty string when a text opens and a
    // refusal message when it does not.
    auto reader = [](bool refuseTop, bool clamp, bool nameless) {
        return [=](const std::string& text) -> std::string {
            double value = 0;
            if (!kUValue.FromFile(text, value)) return "U-arvo ei ole luku";
            // Refuses exactly the maximum, 1000, even though the rule allows it.
            if (refuseTop && value == kUValue.maximum) return kUValue.Problem(2000);  // quotes the rule
            // Opens every parsed number, including those outside the range.
            if (clamp) return "";
            // Refuses out-of-range values, but with a message that does not start with the field's
            // name.
            if (!kUValue.Accepts(value)) return nameless ? "virheellinen arvo" : kUValue.Problem(value);
            return "";
        };
    };
    // A reader that follows kUValue draws no complaint from either check.
    EXPECT_TRUE(fieldlines::InsideTextsRefused(&kUValue, 0, reader(false, false, false)).empty());
    EXPECT_TRUE(fieldlines::OutsideTextsTaken(&kUValue, 0, reader(false, false, false)).empty());
    const auto refused = fieldlines::InsideTextsRefused(&kUValue, 0, reader(true, false, false));
    ASSERT_EQ(refused.size(), 1u);
    // The maximum's inside text is written with the rule's three decimals, "1000.000".
    EXPECT_NE(refused[0].find("\"1000.000\" did not open"), std::string::npos) << refused[0];
    // A reader that opens everything is reported once for each outside text.
    EXPECT_EQ(fieldlines::OutsideTextsTaken(&kUValue, 0, reader(false, true, false)).size(), OutsideTexts(&kUValue).size());
    const auto nameless = fieldlines::OutsideTextsTaken(&kUValue, 0, reader(false, false, true));
    ASSERT_FALSE(nameless.empty());
    EXPECT_NE(nameless[0].find("refused without naming the field"), std::string::npos) << nameless[0];
    // With a fourth argument that returns false for every text, the reader that otherwise draws no
    // complaint yields exactly one.
    EXPECT_EQ(fieldlines::InsideTextsRefused(&kUValue, 0, reader(false, false, false), [](const std::string&) { return false; }).size(), 1u);
}

// A letter the code page lacks reaches a rule as the one byte the platform puts in its place; it is
// refused naming the field, never kept as a '?' or a blank.
TEST(FieldRuleTest, ATextWithACharacterTheCodePageLacksIsRefusedNamingTheField) {
    // Length, emptiness, line breaks, semicolons and header lines are all allowed. The only thing
    // left to refuse here is what the code page cannot hold.
    constexpr TextRule kAny{.mayBeEmpty = true, .multiLine = true, .semicolons = true, .headerLines = true, .what = "tapauksen nimi"};
    // platform::kNotInCodePage appears twice in the text, yet it must be refused, with a single
    // message.
    const std::string typed = std::string(1, platform::kNotInCodePage) + "d " + platform::kNotInCodePage + "mega";
    EXPECT_FALSE(kAny.Accepts(typed));
    EXPECT_EQ(kAny.Problem(typed),
              "tapauksen nimi sisältää merkin, jota tiedoston merkistö (Windows-1252) ei sisällä; kirjoita se toisin");
    // The length-3 constructor keeps the embedded NUL, which a C string would cut off. It is
    // refused.
    EXPECT_FALSE(kAny.Accepts(std::string("a\0b", 3)));
    // High bytes the code page holds are kept, as are the tab, the header-like text and the
    // semicolon that kAny allows.
    EXPECT_TRUE(kAny.Accepts("\xC5ke \x80 \x9Cuvre\t[ ==== 2 ==== ];x"));
    // kRowName has no headerLines, so the same header-like text is refused.
    EXPECT_FALSE(kRowName.Accepts("[ ==== 2 ==== ]"));
}

TEST(FieldRuleTest, AFieldTakesItsTypedRuleInADialog) {
    // The dialog's range is narrower than the file's, 10..10000 against 0..100000.
    static constexpr ValueRule kWidthTyped{.minimum = 10, .maximum = 10000, .decimals = 0, .what = "leveys", .unit = "mm"};
    static constexpr ValueRule kWidthFile{.minimum = 0, .maximum = 100000, .decimals = 0, .what = "leveys", .unit = "mm"};
    // Each entry holds the record id, the field number, the file rule and an optional typed rule.
    constexpr FieldSpec fields[] = {{"501", 8, &kWidthFile, &kWidthTyped}, {"101", 4, &kUValue}};
    // TypedRule returns the typed rule when one is given.
    EXPECT_EQ(std::get<const ValueRule*>(TypedRule(fields[0])), &kWidthTyped);
    // Without a typed rule, it falls back to the file rule.
    EXPECT_EQ(std::get<const ValueRule*>(TypedRule(fields[1])), &kUValue);
    EXPECT_FALSE(HasRule(fields[1].typed));
}

// Rules as the programs' tables have them, against the formats their bytes are.
constexpr double kTiny = std::numeric_limits<double>::min();
// Covers the whole double range, so its fit to the double format is kSame.
constexpr ValueRule kAnyDouble{.minimum = -DBL_MAX, .maximum = DBL_MAX, .what = "kerroin"};
constexpr ValueRule kAngle{.minimum = 0, .maximum = 90, .what = "kulma", .unit = "astetta"};
// The row form writes up to 1e7 with three decimals and above that in exponent form, as the checks
// on row numbers further down show.
constexpr ValueRule kAnyRowNumber{.minimum = -DBL_MAX, .maximum = DBL_MAX, .decimals = 3, .what = "tilavuus", .rowForm = true};
// Same decimals but capped at 1e7, which narrows it against the row format.
constexpr ValueRule kRowCappedAt1e7{.minimum = -1e7, .maximum = 1e7, .decimals = 3, .what = "tilavuus"};
constexpr ValueRule kRowFixedUncapped{.minimum = -DBL_MAX, .maximum = DBL_MAX, .decimals = 3, .what = "tilavuus"};
constexpr ValueRule kAnyInt32{.minimum = INT_MIN, .maximum = INT_MAX, .decimals = 0, .what = "luku"};
constexpr ValueRule kAnyInt32AsDouble{.minimum = INT_MIN, .maximum = INT_MAX, .what = "luku"};
// The ends are divided by 1000, so with a file factor of 1000 they reach exactly ±DBL_MAX in the
// file's unit.
constexpr ValueRule kLoadInKilo{.minimum = -DBL_MAX / 1000, .maximum = DBL_MAX / 1000, .decimals = 5, .fileFactor = 1000, .what = "kuorma"};
constexpr TextRule kName255{.maxLength = 255, .mayBeEmpty = true, .what = "nimi"};
constexpr TextRule kName300{.maxLength = 300, .mayBeEmpty = true, .what = "nimi"};
constexpr TextRule kName255Given{.maxLength = 255, .what = "nimi"};
constexpr TextRule kName255Semicolons{.maxLength = 255, .mayBeEmpty = true, .semicolons = true, .what = "nimi"};
constexpr ChoiceRule kTypes{.first = 1, .last = 11, .what = "rakennustyyppi"};
constexpr FlagsRule kFourFlags{.length = 4, .what = "kuukaudet"};
// Allows the digit '2', which a "01" flag format cannot carry.
constexpr FlagsRule kFourDigits{.length = 4, .digits = "012", .what = "kuukaudet"};

// FitToFormat compares what a rule takes with what the format's bytes carry. kNarrower means the
// rule takes less, kWider means it takes more, and kOtherKind and kUnset cover a kind mismatch and
// a missing format.
TEST(FormatLimitTest, EachRuleStandsToItsFormatAsItsBytesAllow) {
    const struct {
        FieldRuleRef rule;
        FormatLimit format;
        FormatFit fit;
    } cases[] = {
        {&kAnyDouble, format::Double(), FormatFit::kSame},
        {&kAngle, format::Double(), FormatFit::kNarrower},
        {&kUValue, format::Double(), FormatFit::kNarrower},  // three decimals of a binary double
        {&kAnyDouble, format::Fixed(3), FormatFit::kWider},  // a text of three decimals drops the rest
        // A row file writes "%E" above 1e7: a cap at 1e7 is a narrowing, and fixed decimals above it
        // keep what the exponent form drops.
        {&kAnyRowNumber, format::RowNumber(3), FormatFit::kSame},
        {&kRowCappedAt1e7, format::RowNumber(3), FormatFit::kNarrower},
        {&kRowFixedUncapped, format::RowNumber(3), FormatFit::kWider},
        {&kAnyRowNumber, format::RowNumber(2), FormatFit::kWider},
        {&kAnyInt32, format::Int32(), FormatFit::kSame},
        {&kAnyInt32AsDouble, format::Int32(), FormatFit::kWider},  // fractions an integer cannot carry
        {&kAnyInt32, format::Int16(), FormatFit::kWider},
        {&kLoadInKilo, format::Fixed(5), FormatFit::kSame},  // compared in the file's unit
        {&kTypes, format::Int32(), FormatFit::kNarrower},
        {&kTypes, format::Codes(1, 11), FormatFit::kSame},
        {&kTypes, format::Codes(1, 9), FormatFit::kWider},
        {&kName255, format::Text(255, TextCarries::kRowField), FormatFit::kSame},
        {&kName300, format::Text(255, TextCarries::kRowField), FormatFit::kWider},
        {&kName255Semicolons, format::Text(255, TextCarries::kRowField), FormatFit::kWider},
        {&kName255Given, format::Text(255, TextCarries::kRowField), FormatFit::kNarrower},
        {&kName255, format::Text(0, TextCarries::kLine), FormatFit::kNarrower},
        {&kFourFlags, format::Flags(4, 0, "01"), FormatFit::kSame},
        {&kFourDigits, format::Flags(4, 0, "01"), FormatFit::kWider},
        {&kGroup, format::RowOf(1), FormatFit::kSame},
        {&kGroup, format::Int32(), FormatFit::kNarrower},
        {&kName255, format::Double(), FormatFit::kOtherKind},
        {&kAngle, FormatLimit{}, FormatFit::kUnset},
    };
    // Each failure prints the field and the format's description.
    for (const auto& c : cases)
        EXPECT_EQ(FitToFormat(c.rule, c.format), c.fit) << FieldName(c.rule) << " / " << FormatWords(c.format);
}

// Each entry is checked in order. The 401/8 and 102/4 entries are consistent and add nothing,
// leaving four problems.
TEST(FormatLimitTest, AnEntryDifferingFromItsFormatWithoutAReasonOrWithAStaleOneIsNamed) {
    static constexpr ValueRule kHorizon{.minimum = 0, .maximum = 90, .decimals = 3, .what = "horisontin kulma", .rowForm = true};
    const FieldSpec table[] = {
        {"401", 7, &kHorizon, {}, "", format::RowNumber(3)},                      // narrowed by hand
        {"401", 8, &kHorizon, {}, "varjostus lasketaan 0 ... 90 asteelle", format::RowNumber(3)},
        {"102", 3, &kAnyRowNumber, {}, "tilavuudella jaetaan", format::RowNumber(3)},  // stale
        {"102", 4, &kAnyRowNumber, {}, "", format::RowNumber(3)},
        {"102", 5, &kRowFixedUncapped, {}, "", format::RowNumber(3)},            // wider than the bytes
        {"102", 6, &kAnyRowNumber},                                               // no limit given
    };
    // Returns one message per faulty entry, in table order. Each message starts with "record/field
    // name".
    const std::vector<std::string> problems = FormatLimitProblems(table);
    ASSERT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0].rfind("401/7 horisontin kulma: takes 0 ... 90", 0), 0u) << problems[0];
    EXPECT_NE(problems[0].find("without a reason"), std::string::npos) << problems[0];
    // A reason given where the rule equals the format counts as a fault.
    EXPECT_NE(problems[1].find("102/3 tilavuus: its rule is the format's own"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("102/5 tilavuus: takes"), std::string::npos) << problems[2];
    EXPECT_NE(problems[2].find("more than its format carries"), std::string::npos) << problems[2];
    // An entry with no format limit is reported in a fixed wording.
    EXPECT_EQ(problems[3], "102/6 tilavuus: its format's limit is not given");
    // The struct of a program's own table checks one entry at a time.
    EXPECT_EQ(FormatLimitProblem(&kHorizon, format::RowNumber(3), "syy"), "");
}

// Only narrowed entries are listed. 102/4 matches its format and is dropped, and 602/5 appears
// twice because its rule depends on the row.
TEST(FormatLimitTest, TheListHasOneLinePerFieldThatDiffersInWordsAReaderTakesIn) {
    // The use of an appliance at one place: its rule depends on the row's basis.
    static constexpr ValueRule kDay{.minimum = 0, .maximum = 24, .decimals = 3, .what = "käyttö", .unit = "h", .rowForm = true};
    static constexpr ValueRule kWeek{.minimum = 0, .maximum = 168, .decimals = 3, .what = "käyttö", .unit = "h", .rowForm = true};
    // kTiny as the lower end means "above zero", so the listing never shows its e-308 value.
    static constexpr ValueRule kArea{.minimum = kTiny, .maximum = 1e100, .what = "pinta-ala", .unit = "m2"};
    const FieldSpec table[] = {
        {"602", 5, &kDay, {}, "vuorokaudessa on 24 tuntia", format::RowNumber(3)},
        {"602", 5, &kWeek, {}, "viikossa on 168 tuntia", format::RowNumber(3)},
        {"101", 5, &kArea, {}, "pinta-alalla jaetaan", format::Double()},
        {"102", 4, &kAnyRowNumber, {}, "", format::RowNumber(3)},
    };
    // The first argument is the section title, repeated as a "##" heading in the text.
    const std::vector<NarrowedField> list = NarrowedFields("Esimerkki (.x)", table);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].allowed, "0 ... 24 h, enintään 3 desimaalia");
    EXPECT_EQ(list[1].allowed, "0 ... 168 h, enintään 3 desimaalia");
    EXPECT_EQ(list[2].allowed, "yli 0, enintään 1e+100 m2");
    const std::string text = NarrowedFieldsText(list);
    EXPECT_NE(text.find("## Esimerkki (.x)"), std::string::npos) << text;
    // Each field becomes one table row: id, name, format in words, allowed range and reason.
    EXPECT_NE(text.find("| 101/5 | pinta-ala | mikä tahansa luku (liukuluku) | yli 0, enintään 1e+100 m2 | pinta-alalla jaetaan |"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("e-308"), std::string::npos) << text;
}

TEST(FormatLimitTest, ARowNumberIsKeptAsTheRowWriterWritesIt) {
    // 25000000 is above 1e7, so it is written in exponent form with six decimals.
    EXPECT_EQ(kAnyRowNumber.Written(25000000), "2.500000E+07");
    EXPECT_EQ(kAnyRowNumber.Written(2.5), "2.500");
    // 5e-8 is written in exponent form too, where three fixed decimals would give zero.
    EXPECT_EQ(kAnyRowNumber.Written(5e-8), "5.000000E-08");
    EXPECT_TRUE(kAnyRowNumber.Accepts(25000000));
    EXPECT_TRUE(kAnyRowNumber.Accepts(5e-8));
    EXPECT_TRUE(kAnyRowNumber.Accepts(1.5e300));
    // 12345678.5 has nine significant digits, and the exponent form would write 1.234568E+07.
    EXPECT_FALSE(kAnyRowNumber.Accepts(12345678.5));  // the exponent form keeps 7 digits
    // At three fixed decimals 0.0005 loses its digit, so it is not kept.
    EXPECT_FALSE(kAnyRowNumber.Accepts(0.0005));      // below 1e-7 only the exponent form is exact
    double back = 0;
    ASSERT_TRUE(kAnyRowNumber.FromFile("2.500000E+07", back));
    EXPECT_EQ(back, 25000000);
    // Describes the fixed part and the seven-digit limit above 10000000.
    EXPECT_EQ(kAnyRowNumber.Allowed(), "mikä tahansa luku, enintään 3 desimaalia (yli 10000000: 7 merkitsevää numeroa)");
}

TEST(FormatLimitTest, TheEndsOfADoublesOwnRangeReadAsWords) {
    const struct {
        ValueRule rule;
        const char* allowed;
    } cases[] = {
        {{.minimum = kTiny, .maximum = 100, .unit = "%"}, "yli 0, enintään 100 %"},
        {{.minimum = kTiny, .maximum = 100, .zeroNotGiven = true, .unit = "%"}, "0 ... 100 %"},
        {{.minimum = kTiny, .maximum = DBL_MAX}, "yli 0"},
        {{.minimum = 0, .maximum = DBL_MAX}, "vähintään 0"},
        {{.minimum = -DBL_MAX, .maximum = 5}, "enintään 5"},
        {{.minimum = -DBL_MAX, .maximum = -kTiny}, "alle 0"},
        {{.minimum = -DBL_MAX, .maximum = DBL_MAX}, "mikä tahansa luku"},
        {{.minimum = 0.001, .maximum = 1000, .decimals = 3}, "0.001 ... 1000, enintään 3 desimaalia"},
    };
    // Allowed builds its words from the ends: kTiny reads as above 0, ±DBL_MAX means no limit on
    // that side, and the decimals are added when they are set.
    for (const auto& c : cases) EXPECT_EQ(c.rule.Allowed(), c.allowed);
}

// Records stored values that the typed rule, or the file rule when there is none, would refuse, so
// the user can be told on opening.
TEST(OpenNoticeTest, NamesEachStoredValueOutsideItsTypedRuleAndNothingElse) {
    static constexpr ValueRule kHumidityFile{.minimum = 0, .maximum = 1e90, .what = "sisäilman suhteellinen kosteus", .unit = "%"};
    static constexpr ValueRule kHumidityTyped{.minimum = 0, .maximum = 100, .what = "sisäilman suhteellinen kosteus", .unit = "%"};
    static constexpr TextRule kMemberTyped{.maxLength = 5, .mayBeEmpty = true, .what = "sauvan nimi"};
    const FieldSpec humidity{"201", 5, &kHumidityFile, &kHumidityTyped, "", format::Double()};
    const FieldSpec angle{"101", 4, &kAngle, {}, "", format::Double()};
    OutsideTypedValues outside;
    // 150 fits the file rule up to 1e90 but not the typed maximum of 100, so it is recorded with
    // row 2.
    outside.Check(humidity, 2, 150.0);
    outside.Check(humidity, 3, 100.0);                  // what the dialog takes
    outside.Check(angle, 1, 95.0);                      // no typed rule of its own: the file's check refuses it
    // This overload takes a rule, an id text and a row. Row 0 leaves out the ", rivi" part of the
    // line, as the notice shows.
    outside.Check(&kMemberTyped, "201/4", 0, std::string_view("Pitkä palkki"));
    outside.Check(&kTypes, "705/200", 0, 0.0);
    // Three of the five checks are recorded. The values 100 and 95 are not.
    ASSERT_EQ(outside.Values().size(), 3u);
    EXPECT_EQ(outside.Notice("talo.lam"),
              "Tiedostossa \"talo.lam\" on arvoja, joita ikkunat eivät ottaisi näppäimistöltä. Ne on avattu ja tallennetaan "
              "samoina arvoina, kunnes muutat niitä (luvut tallennus kirjoittaa tiedoston omassa muodossa):\n"
              "- 201/5, rivi 2: sisäilman suhteellinen kosteus 150 %; ikkunat ottavat 0 ... 100 %\n"
              "- 201/4: sauvan nimi \"Pitkä palkki\"; ikkunat ottavat enintään 5 merkkiä, ei puolipistettä eikä rivinvaihtoa\n"
              "- 705/200: rakennustyyppi 0; ikkunat ottavat kokonaisluku 1 ... 11");
    // With nothing recorded, the notice is empty, so no message needs to be shown.
    EXPECT_EQ(OutsideTypedValues().Notice("talo.lam"), "");

    // A huge stored value converted to the field's unit is named without its last bits' noise.
    OutsideTypedValues huge;
    // -1e36 × 0.001 is not exactly -1e33 in binary. The stored text is rounded so the noise in the
    // last bits does not show.
    huge.Check(humidity, 1, -1e36 * 0.001);
    ASSERT_EQ(huge.Values().size(), 1u);
    EXPECT_EQ(huge.Values()[0].stored, "-1e+33 %");
}

TEST(OpenNoticeTest, ALongListEndsWithHowManyMore) {
    std::vector<OutsideTypedValue> values(15, {"201/5", 1, "kosteus", "150 %", "0 ... 100 %"});
    for (std::size_t i = 0; i < values.size(); ++i) values[i].row = static_cast<int>(i) + 1;
    // The third argument caps the lines. With 15 values and a cap of 5, rows 1..4 are listed and
    // the last line says 15 − 4 = 11 more.
    const std::string notice = OutsideTypedNotice(values, {}, 5);
    // The header is followed by five newline-led lines: four entries and the count.
    EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 5) << notice;
    EXPECT_NE(notice.find("- 201/5, rivi 4: kosteus 150 %"), std::string::npos) << notice;
    EXPECT_EQ(notice.find("rivi 5:"), std::string::npos) << notice;
    EXPECT_TRUE(notice.ends_with("\n- ja 11 muuta")) << notice;
    const std::string five = OutsideTypedNotice(std::span(values).first(5), {}, 5);
    // Exactly five values fit in the cap, so all of them are listed and no count line is added.
    EXPECT_EQ(std::count(five.begin(), five.end(), '\n'), 5) << five;
    EXPECT_EQ(five.find("- ja "), std::string::npos) << five;
}

// A toy model of names whose operations a window would call: adding checks the name, renaming
// forgets to.
struct Names {
    std::vector<std::string> rows;
    EditProperty Property(bool renameChecks) {
        EditProperty p;
        // Starts with 1 to 3 valid rows. "rename" uses rows.front(), which is therefore always
        // present.
        p.makeModel = [this](std::mt19937& r) { rows.assign(1 + r() % 3, "Tila"); };
        // Returns the first rule breach among the rows, or an empty string when all of them pass.
        p.check = [this] {
            for (const auto& n : rows)
                if (std::string why = kRowName.Problem(n); !why.empty()) return why;
            return std::string();
        };
        p.snapshot = [this] {
            ModelFields f;
            for (const auto& n : rows) AddField(f, "nimi", n);
            return f;
        };
        // Half the draws are a valid name and half are 11 characters, one over kRowName's maximum
        // of 10.
        auto draw = [](std::mt19937& r) { return r() % 2 ? std::string("Sauna") : std::string(11, 'x'); };
        p.operations = {{"add", [this, draw](std::mt19937& r) {
                             const std::string name = draw(r);
                             if (std::string why = kRowName.Problem(name); !why.empty()) return EditOutcome::Refused(why);
                             rows.push_back(name);
                             return EditOutcome::Applied();
                         }},
                        {"rename", [this, draw, renameChecks](std::mt19937& r) {
                             const std::string name = draw(r);
                             // When renameChecks is false, an 11-character name is applied and the
                             // model breaks the rule.
                             if (renameChecks && !kRowName.Accepts(name)) return EditOutcome::Refused(kRowName.Problem(name));
                             rows.front() = name;
                             return EditOutcome::Applied();
                         }}};
        return p;
    }
};

TEST(EditPropertyTest, HoldsWhenEveryOperationChecksAndNamesTheOneThatDoesNot) {
    Names names;
    // An empty result means every operation either kept the model valid or refused with a reason.
    EXPECT_EQ(ProveEditProperty(names.Property(true), 1, 20, 10), "");
    const std::string broken = ProveEditProperty(names.Property(false), 1, 20, 10);
    // The report names the faulty operation and the rule message of the name it let through.
    EXPECT_NE(broken.find("(rename): leaves a model that breaks a rule: nimi on 11 merkkiä pitkä"), std::string::npos)
        << broken;
}

}  // namespace
