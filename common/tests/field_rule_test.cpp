// The rules of texts, choices, flags and references, the writer that writes through them, the texts
// just outside a rule that a generated refusal test sets, and the edit property.
#include "common/EditProperty.h"
#include "common/FieldRule.h"
#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr TextRule kRowName{.maxLength = 10, .what = "nimi"};
constexpr TextRule kNote{.maxLength = 20, .mayBeEmpty = true, .multiLine = true, .what = "huomautus"};
constexpr ChoiceRule kType{.first = 1, .last = 11, .what = "rakennustyyppi"};
constexpr FlagsRule kMonths{.length = 4, .what = "kuukaudet"};
constexpr ReferenceRule kGroup{.what = "lämpötilaryhmä", .rows = "ryhmiä"};
constexpr ValueRule kUValue{.minimum = 0.001, .maximum = 1000, .decimals = 3, .what = "U-arvo", .unit = "W/m2 K"};
constexpr ValueRule kSurfaceLoad{.minimum = -1000, .maximum = 1000, .decimals = 5, .fileFactor = 0.001, .what = "kuorma"};

TEST(FieldRuleTest, EachRuleTakesWhatItsFileCarriesAndNamesWhatItRefuses) {
    const struct {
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
        if (auto* t = std::get_if<const TextRule*>(&c.rule)) taken = (*t)->Accepts(c.text), problem = (*t)->Problem(c.text);
        if (auto* r = std::get_if<const ChoiceRule*>(&c.rule))
            taken = (*r)->Accepts(std::stod(c.text)), problem = (*r)->Problem(std::stod(c.text));
        if (auto* f = std::get_if<const FlagsRule*>(&c.rule)) taken = (*f)->Accepts(c.text), problem = (*f)->Problem(c.text);
        if (auto* g = std::get_if<const ReferenceRule*>(&c.rule))
            taken = (*g)->Accepts(std::stod(c.text), 3), problem = (*g)->Problem(std::stod(c.text), 3);
        EXPECT_EQ(taken, c.taken) << c.text;
        EXPECT_EQ(problem.empty(), c.taken) << c.text;
        if (!c.taken) {
            EXPECT_EQ(problem.rfind(FieldName(c.rule), 0), 0u) << problem;
        }
    }
    EXPECT_EQ(kRowName.Problem(std::string(300, 'x')), "nimi on 300 merkkiä pitkä; sallittu on enintään 10 merkkiä, "
                                                    "ei puolipistettä eikä rivinvaihtoa, ei tyhjä");
    EXPECT_EQ(kType.Problem(12), "rakennustyyppi on 12; sallittu on kokonaisluku 1 ... 11");
    EXPECT_EQ(kMonths.Problem("0120"), "kuukaudet on \"0120\"; sallittu on 4 numeroa, kukin 0 tai 1");
    EXPECT_EQ(kGroup.Problem(4, 3), "lämpötilaryhmä on 4; sallittu on 1 ... 3 (ryhmiä on 3)");
}

TEST(FieldRuleTest, ANumberWithMoreDecimalsThanTheFileWritesIsNotKept) {
    EXPECT_FALSE(kUValue.Accepts(0.25000000005));
    EXPECT_TRUE(kUValue.Accepts(0.25));
    // A power-of-ten factor moves the decimal point: every two-decimal load in kN/m2 comes back
    // from its five-decimal N/mm2 text as the same double.
    for (int cents = -100000; cents <= 100000; cents += 7) {
        const double typed = cents / 100.0;
        ASSERT_TRUE(kSurfaceLoad.Accepts(typed)) << typed;
        double back = 0;
        ASSERT_TRUE(kSurfaceLoad.FromFile(kSurfaceLoad.Written(typed), back));
        ASSERT_EQ(back, typed);
    }
    EXPECT_FALSE(kSurfaceLoad.Accepts(-0.125));
}

TEST(FieldRuleTest, TheWriterWritesOnlyWhatItsRulesTake) {
    FieldWriter row;
    row.Text(kRowName, "Villa").Value(kUValue, 0.25).Choice(kType, 3).Flags(kMonths, "1001").Reference(kGroup, 2, 3);
    EXPECT_TRUE(row.Ok());
    EXPECT_EQ(row.Line(), "Villa;0.250;3;1001;2");
    FieldWriter bad;
    bad.Text(kRowName, "Villa").Value(kUValue, 0.0004).Text(kRowName, "a;b");
    EXPECT_EQ(bad.Problem(), kUValue.Problem(0.0004));
    EXPECT_EQ(bad.Line(), "Villa");
}

TEST(FieldRuleTest, TextsJustOutsideARuleAreAllRefusedByIt) {
    const FieldRuleRef rules[] = {&kRowName, &kNote, &kType, &kMonths, &kUValue, &kSurfaceLoad};
    for (const FieldRuleRef& rule : rules) {
        const auto outside = OutsideTexts(rule, 3);
        ASSERT_FALSE(outside.empty()) << FieldName(rule);
        for (const OutsideText& o : outside) {
            bool taken = true;
            if (auto* t = std::get_if<const TextRule*>(&rule)) taken = (*t)->Accepts(o.text);
            if (auto* c = std::get_if<const ChoiceRule*>(&rule)) taken = (*c)->Accepts(std::stod(o.text));
            if (auto* f = std::get_if<const FlagsRule*>(&rule)) taken = (*f)->Accepts(o.text);
            if (auto* v = std::get_if<const ValueRule*>(&rule)) {
                double value = 0;
                ASSERT_TRUE((*v)->FromFile(o.text, value)) << o.text;
                taken = (*v)->Accepts(value);
            }
            EXPECT_FALSE(taken) << FieldName(rule) << ": " << o.fault << " \"" << o.text << "\"";
        }
    }
    EXPECT_EQ(OutsideTexts(&kGroup, 3).front().text, "4");
    for (const OutsideText& o : OutsideTexts(&kGroup, 3))
        EXPECT_FALSE(kGroup.Accepts(std::stod(o.text), 3)) << o.fault << " \"" << o.text << "\"";
}

// A rule's inside texts are the other side of its outside texts: each one is taken and written back
// as itself, so that a file holding it opens and saves unchanged.
TEST(FieldRuleTest, TextsAtTheLimitsOfARuleAreAllTakenAndWrittenAsThemselves) {
    constexpr TextRule kBinaryName{.maxLength = 255, .mayBeEmpty = true, .semicolons = true, .headerLines = true, .what = "nimi"};
    const FieldRuleRef rules[] = {&kRowName, &kNote, &kType, &kMonths, &kUValue, &kSurfaceLoad, &kGroup, &kBinaryName};
    for (const FieldRuleRef& rule : rules) {
        const auto inside = InsideTexts(rule, 3);
        ASSERT_FALSE(inside.empty()) << FieldName(rule);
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
    const auto longest = InsideTexts(&kRowName);
    EXPECT_EQ(longest.front().size(), 10u);
    const auto binary = InsideTexts(&kBinaryName);
    EXPECT_NE(std::find(binary.begin(), binary.end(), "a;b"), binary.end());
    EXPECT_NE(std::find(binary.begin(), binary.end(), "[ ==== 2 ==== ]"), binary.end());
}

// A letter the code page lacks reaches a rule as the one byte the platform puts in its place; it is
// refused naming the field, never kept as a '?' or a blank.
TEST(FieldRuleTest, ATextWithACharacterTheCodePageLacksIsRefusedNamingTheField) {
    constexpr TextRule kAny{.mayBeEmpty = true, .multiLine = true, .semicolons = true, .headerLines = true, .what = "tapauksen nimi"};
    const std::string typed = std::string(1, platform::kNotInCodePage) + "d " + platform::kNotInCodePage + "mega";
    EXPECT_FALSE(kAny.Accepts(typed));
    EXPECT_EQ(kAny.Problem(typed),
              "tapauksen nimi sisältää merkin, jota tiedoston merkistö (Windows-1252) ei sisällä; kirjoita se toisin");
    EXPECT_FALSE(kAny.Accepts(std::string("a\0b", 3)));
    EXPECT_TRUE(kAny.Accepts("\xC5ke \x80 \x9Cuvre\t[ ==== 2 ==== ];x"));
    EXPECT_FALSE(kRowName.Accepts("[ ==== 2 ==== ]"));
}

TEST(FieldRuleTest, AFieldTakesItsTypedRuleInADialogAndListsWhereItsFileRuleIsNarrowed) {
    static constexpr ValueRule kWidthTyped{.minimum = 10, .maximum = 10000, .decimals = 0, .what = "leveys", .unit = "mm"};
    static constexpr ValueRule kWidthFile{.minimum = 0, .maximum = 100000, .decimals = 0, .what = "leveys", .unit = "mm"};
    constexpr FieldSpec fields[] = {{"501", 8, &kWidthFile, &kWidthTyped},
                                    {"101", 4, &kUValue, {}, "laskenta jakaa U-arvolla"},
                                    {"102", 1, &kRowName}};
    EXPECT_EQ(std::get<const ValueRule*>(TypedRule(fields[0])), &kWidthTyped);
    EXPECT_EQ(std::get<const ValueRule*>(TypedRule(fields[1])), &kUValue);
    EXPECT_FALSE(HasRule(fields[2].typed));
    const auto narrowed = NarrowedFields("Esimerkki (.x)", fields);
    ASSERT_EQ(narrowed.size(), 1u);
    EXPECT_EQ(narrowed[0].place, "101/4");
    EXPECT_EQ(narrowed[0].field, "U-arvo");
    EXPECT_EQ(narrowed[0].allowed, kUValue.Allowed());
    const std::string text = NarrowedFieldsText(narrowed);
    EXPECT_NE(text.find("## Esimerkki (.x)"), std::string::npos) << text;
    EXPECT_NE(text.find("| 101/4 | U-arvo | 0.001 ... 1000 W/m2 K, enintään 3 desimaalia | laskenta jakaa U-arvolla |"),
              std::string::npos)
        << text;
}

// A toy model of names whose operations a window would call: adding checks the name, renaming
// forgets to.
struct Names {
    std::vector<std::string> rows;
    EditProperty Property(bool renameChecks) {
        EditProperty p;
        p.makeModel = [this](std::mt19937& r) { rows.assign(1 + r() % 3, "Tila"); };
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
        auto draw = [](std::mt19937& r) { return r() % 2 ? std::string("Sauna") : std::string(11, 'x'); };
        p.operations = {{"add", [this, draw](std::mt19937& r) {
                             const std::string name = draw(r);
                             if (std::string why = kRowName.Problem(name); !why.empty()) return EditOutcome::Refused(why);
                             rows.push_back(name);
                             return EditOutcome::Applied();
                         }},
                        {"rename", [this, draw, renameChecks](std::mt19937& r) {
                             const std::string name = draw(r);
                             if (renameChecks && !kRowName.Accepts(name)) return EditOutcome::Refused(kRowName.Problem(name));
                             rows.front() = name;
                             return EditOutcome::Applied();
                         }}};
        return p;
    }
};

TEST(EditPropertyTest, HoldsWhenEveryOperationChecksAndNamesTheOneThatDoesNot) {
    Names names;
    EXPECT_EQ(ProveEditProperty(names.Property(true), 1, 20, 10), "");
    const std::string broken = ProveEditProperty(names.Property(false), 1, 20, 10);
    EXPECT_NE(broken.find("(rename): leaves a model that breaks a rule: nimi on 11 merkkiä pitkä"), std::string::npos)
        << broken;
}

}  // namespace
