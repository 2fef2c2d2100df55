// What the user types is what the heat and moisture program keeps, on a real X screen: a letter
// that the project file's code page cannot carry is refused naming the field instead of becoming
// "?", a number with more after a blank is refused rather than cut, and an editable list keeps a number typed as the start of one of its items.

#include <gtest/gtest.h>

#include <string>

#include "platform/realwindow/RealWindow.h"
#include "vaskila/journeys/JourneySteps.h"

namespace {

using realwindow::Program;
using realwindow::Screen;
using vaskila_journey::Command;
using vaskila_journey::kMainWindow;

class TypedTextJourney : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error(); }

    static Program Wall() {
        return Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"}, {});
    }
};

// A case named "Łd Ωmega" in the case dialog: the dialog names the field and the letters the file
// cannot carry, stays open, and no case of a garbled name is added.
TEST_F(TypedTextJourney, ALetterTheFileCannotCarryIsRefusedNamingTheField) {
    Program p = Wall();
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::OpenNewCaseDialog(p));
    const std::string dialog = vaskila_journey::kNewCaseDialog;
    const char* values[] = {"Łd Ωmega", "-20", "21", "90", "40", "240"};
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(p.Click(dialog, "edit", "~", k)) << p.Describe();
        Screen::Get().Key("ctrl+a");
        Screen::Get().Type(values[k]);
    }
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    ASSERT_TRUE(p.WaitFor("", "label", "~Windows-1252", 10000)) << p.Describe();
    p.Settle();
    p.Shot("case-name-outside-code-page");
    EXPECT_TRUE(p.Find("", "label", "~tarkasteluhetken nimi")) << p.Describe();
    // The message box's own OK, not the dialog's beneath it.
    const std::string message = "Tarkista arvo";
    ASSERT_TRUE(p.WaitWindow(message)) << p.Describe();
    ASSERT_TRUE(p.Click(message, "button", "OK")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone(message)) << p.Describe();
    p.Settle();
    EXPECT_TRUE(p.FindWindow(dialog)) << "the dialog closed on a refused name";
    ASSERT_TRUE(p.Click(dialog, "button", "Peruuta")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
    EXPECT_FALSE(p.Find(kMainWindow, "cell", "~mega")) << p.Describe();
}

// An indoor temperature typed "2 1" in the case dialog: the dialog names the field and says the
// text is no number, stays open, and no case is added with a part of the number.
TEST_F(TypedTextJourney, ANumberWithABlankInsideIsRefusedNamingTheField) {
    Program p = Wall();
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::OpenNewCaseDialog(p));
    const std::string dialog = vaskila_journey::kNewCaseDialog;
    const char* values[] = {"Testi", "-20", "2 1", "90", "40", "240"};
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(p.Click(dialog, "edit", "~", k)) << p.Describe();
        Screen::Get().Key("ctrl+a");
        Screen::Get().Type(values[k]);
    }
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    ASSERT_TRUE(p.WaitFor("", "label", "~\"2 1\" ei ole luku", 10000)) << p.Describe();
    p.Settle();
    p.Shot("indoor-temperature-with-a-blank-refused");
    EXPECT_TRUE(p.Find("", "label", "~Sisälämpötila")) << p.Describe();
    EXPECT_TRUE(p.Find("", "label", "~Sallitut arvot: -50 ... 100")) << p.Describe();
    const std::string message = "Tarkista arvo";
    ASSERT_TRUE(p.WaitWindow(message)) << p.Describe();
    ASSERT_TRUE(p.Click(message, "button", "OK")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone(message)) << p.Describe();
    p.Settle();
    EXPECT_TRUE(p.FindWindow(dialog)) << "the dialog closed on a refused number";
    ASSERT_TRUE(p.Click(dialog, "button", "Peruuta")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
    EXPECT_FALSE(p.Find(kMainWindow, "cell", "Testi")) << p.Describe();
}

// The lower weight typed as "0.3" where "0.33" is an item of the list: the list keeps "0.3", and
// the dialog opened again shows the weight that was typed.
TEST_F(TypedTextJourney, AnEditableListKeepsTheStartOfAnItemAsTyped) {
    Program p = Wall();
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    const std::string dialog = "Laskenta-asetukset";
    Command(p, "Asetukset", {"Laskenta-asetukset..."});
    ASSERT_TRUE(p.WaitWindow(dialog)) << p.Describe();
    p.Settle();
    ASSERT_TRUE(p.Click(dialog, "combo", "~", 0)) << p.Describe();
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type("0.3");
    p.Settle();
    p.Shot("weight-typed-as-start-of-item", dialog);
    EXPECT_TRUE(p.Find(dialog, "combo", "0.3")) << p.Describe();
    ASSERT_TRUE(p.Click(dialog, "button", "OK")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();

    Command(p, "Asetukset", {"Laskenta-asetukset..."});
    ASSERT_TRUE(p.WaitWindow(dialog)) << p.Describe();
    p.Settle();
    EXPECT_TRUE(p.Find(dialog, "combo", "0.300")) << p.Describe();
    ASSERT_TRUE(p.Click(dialog, "button", "Peruuta")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
}

}  // namespace
