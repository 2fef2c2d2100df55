// What a person types is what the program gets, on a real X screen: an editable list box completes
// nothing from its items and still lets an item be chosen from its list; a letter that the
// programs' code page lacks reaches the program as the code page's marker, never as a '?' or
// another letter, so that the program's rule can refuse it; a tab typed into a memo stays in the
// text; and a file name that the programs' texts cannot carry is refused in the file dialog, which
// stays open for another name, as is such a file named on the command line.

#include <gtest/gtest.h>

#include <string>

#include "platform/realwindow/RealWindow.h"

namespace {

using realwindow::Program;
using realwindow::Screen;

class TypedTextJourney : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error(); }
    static Program Demo() {
        return Program::Start(std::string(SUITE_BUILD_DIR) + "/realwindow-demo/Testiohjelma", "Testiohjelma", {},
                              "platform");
    }
};

TEST_F(TypedTextJourney, AnEditableListBoxKeepsWhatIsTypedAndStillChoosesItsItems) {
    Program demo = Demo();
    ASSERT_TRUE(demo.WaitWindow("Testiohjelma")) << demo.Output();
    // The items are 1000, 500 and 2400: typed starts of them stay as they are.
    for (const char* typed : {"100", "50", "24"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(demo.Click("Testiohjelma", "combo", "~"));
        Screen::Get().Key("ctrl+a");
        Screen::Get().Type(typed);
        EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", std::string("Pituus: ") + typed, 3000)) << demo.Describe();
        EXPECT_TRUE(demo.Find("Testiohjelma", "combo", typed)) << demo.Describe();
        // Leaving the box takes it as typed.
        Screen::Get().Key("Tab");
        demo.Settle();
        EXPECT_TRUE(demo.Find("Testiohjelma", "combo", typed)) << demo.Describe();
        EXPECT_TRUE(demo.Find("Testiohjelma", "label", std::string("Pituus: ") + typed)) << demo.Describe();
    }
    demo.Shot("typed-combo", "Testiohjelma");
    // The list opens by its arrow and an item chosen from it is taken.
    const auto combo = demo.Find("Testiohjelma", "combo", "24");
    ASSERT_TRUE(combo);
    Screen::Get().Click(QPoint(combo->rect.right() - 6, combo->rect.center().y()));
    ASSERT_TRUE(demo.WaitFor("", "item", "2400", 3000)) << demo.Describe();
    demo.Shot("typed-combo-list");
    ASSERT_TRUE(demo.Click("", "item", "2400"));
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Pituus: 2400", 3000)) << demo.Describe();
    EXPECT_TRUE(demo.Find("Testiohjelma", "combo", "2400"));
}

TEST_F(TypedTextJourney, LettersOutsideTheCodePageArriveMarkedAndATypedTabStays) {
    Program demo = Demo();
    ASSERT_TRUE(demo.WaitWindow("Testiohjelma")) << demo.Output();
    ASSERT_TRUE(demo.Click("Testiohjelma", "edit", "~"));
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type("Łd Ωmega");
    // The edit shows what was typed; the program holds each letter it cannot keep as 0x81.
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "edit", "Łd Ωmega", 3000)) << demo.Describe();
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Tavut: 81 64 20 81 6D 65 67 61", 3000)) << demo.Describe();
    // Letters of the code page arrive as themselves.
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type("ä€");
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Tavut: E4 80", 3000)) << demo.Describe();
    demo.Shot("typed-marked", "Testiohjelma");
    // A tab typed into the memo is in its text.
    ASSERT_TRUE(demo.Click("Testiohjelma", "text", "~"));
    Screen::Get().Type("a");
    Screen::Get().Key("Tab");
    Screen::Get().Type("b");
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Tavut: 61 09 62", 3000)) << demo.Describe();
}

TEST_F(TypedTextJourney, AFileNameTheProgramsCannotCarryIsRefusedAndTheDialogStaysOpen) {
    Program demo = Demo();
    ASSERT_TRUE(demo.WaitWindow("Testiohjelma")) << demo.Output();
    ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Tallenna..."));
    ASSERT_TRUE(demo.WaitWindow("Tallenna nimellä"));
    Screen::Get().Type("Łata");
    Screen::Get().Key("Return");
    // The box names the file as far as it can be shown and says why; the dialog is still there.
    ASSERT_TRUE(demo.WaitFor("", "label", "~?ata.lam", 5000)) << demo.Describe();
    EXPECT_TRUE(demo.Find("", "label", "~merkkejä, joita ohjelma ei voi käsitellä"))
        << demo.Describe();
    demo.Shot("uncarried-name");
    Screen::Get().Key("Return");
    demo.Settle();
    EXPECT_TRUE(demo.FindWindow("Tallenna nimellä")) << "the dialog closed: " << demo.Describe();
    EXPECT_FALSE(demo.Find("Testiohjelma", "label", "~Tallennettu"));
    // Another name is taken.
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type("lata");
    Screen::Get().Key("Return");
    ASSERT_TRUE(demo.WaitWindowGone("Tallenna nimellä"));
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Tallennettu: " + demo.Folder() + "/lata.lam", 3000))
        << demo.Describe();
}

TEST_F(TypedTextJourney, AnArgumentTheProgramsCannotCarryIsNamedAtStart) {
    Program demo = Program::Start(std::string(SUITE_BUILD_DIR) + "/realwindow-demo/Testiohjelma", "Testiohjelma",
                                  {"Łata.lam"}, "platform");
    ASSERT_TRUE(demo.WaitWindow("Käynnistys")) << demo.Output();
    EXPECT_TRUE(demo.Find("Käynnistys", "label", "~Tiedostoa ei voi avata:")) << demo.Describe();
    EXPECT_TRUE(demo.Find("Käynnistys", "label", "~?ata.lam")) << demo.Describe();
    demo.Shot("uncarried-argument");
    Screen::Get().Key("Return");
    // The program goes on as without the argument.
    EXPECT_TRUE(demo.WaitWindow("Testiohjelma")) << demo.Describe();
}

}  // namespace
