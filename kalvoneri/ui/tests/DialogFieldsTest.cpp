// The pieces every dialog shares: the group-name rule and the manual opener.

#include "kalvoneri/ui/DialogFields.h"
#include "platform/core/TextFile.h"
#include "UiFixture.h"

using kalvoneri_test::UiTest;

TEST(GroupNameRule, RefusesWhatTheDatabaseLinesCannotCarry) {
    const std::pair<const char*, bool> cases[] = {
        {"Lahti", true},        {"Lahti [2]", true},     {"", false},           {"Lahti;2", false},
        {"Lahti\n2", false},    {"Lahti\r", false},      {"[Lahti]", false},    {"[ ==== 3 ==== ]", false},
        {"x\n[ ==== 3 ==== ]", false},
    };
    for (const auto& [name, storable] : cases) EXPECT_EQ(IsStorableGroupName(name), storable) << name;
}

// A refused number says what is wrong with the text and the range allowed, in full numbers.
TEST(RefusedNumber, SaysWhatIsWrongAndWhatIsAllowed) {
    const struct {
        const char* typed;
        double minimum, maximum;
        const char* text;
    } cases[] = {
        {"-110", 0, 1000000, "Pinta-ala [m2]: \"-110\" ei ole sallittu arvo.\nSallitut arvot: 0 ... 1000000."},
        {"abc", 0.00001, 1000, "Pinta-ala [m2]: \"abc\" ei ole luku.\nSallitut arvot: 0.00001 ... 1000."},
        {"", -50, 100, "Pinta-ala [m2]: arvo puuttuu.\nSallitut arvot: -50 ... 100."},
        {"1e400", 0.1, 20, "Pinta-ala [m2]: \"1e400\" ei ole sallittu arvo.\nSallitut arvot: 0.1 ... 20."},
    };
    for (const auto& c : cases) EXPECT_EQ(RefusedNumberText("Pinta-ala [m2]:", c.typed, c.minimum, c.maximum), c.text);
}

TEST_F(UiTest, TheManualOpensAsAPdfThroughTheShellOrAsHelpAtItsContext) {
    ASSERT_TRUE(OpenManual(data, 231));
    ASSERT_EQ(services.shell.opened.size(), 1u);
    EXPECT_EQ(services.shell.opened[0], kalvoneri_test::kInstall + "/" + Text(3101, 1));
    EXPECT_TRUE(services.help.requests.empty());

    // An old help-file name opens the PDF of the same name at the window's context number.
    const std::string lang = Scratch() + "/lang001.dat";
    ASSERT_TRUE(platform::WriteTextFile(lang, "[ ==== 3101 ==== ]\nKalvoneri.HLP\n"));
    ASSERT_EQ(data.vocabulary.LoadMain(lang), 0);
    EXPECT_TRUE(OpenManual(data, 231));
    ASSERT_EQ(services.help.requests.size(), 1u);
    EXPECT_EQ(services.help.requests[0].kind, platform::HelpRequest::Context);
    EXPECT_EQ(services.help.requests[0].context, 231);
    EXPECT_EQ(services.help.requests[0].manual, kalvoneri_test::kInstall + "/Kalvoneri.pdf");
    EXPECT_EQ(services.shell.opened.size(), 1u);
}
