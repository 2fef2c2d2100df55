// Escape in the energy program's dialogs on a real X screen: the temperature- and radiation-group
// dialogs, which have no "Peruuta", close on Escape as by their close box, the tree stays as it was
// and the main window takes input again; a dialog with "Peruuta" ends by it.

#include "Journey.h"

#include <string>
#include <vector>

namespace {

using namespace kalvoneri_journey;

TEST(EscapeJourney, GroupDialogsAndTheirPeriodCloseOnEscape) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    ShowTree(p, false);
    const std::vector<std::string> tree = p.Texts(kMain, "node");
    const std::string before = ResultText(p);

    struct Case {
        const char* node;
        const char* title;
    };
    const Case cases[] = {{"1: Lämmitetty tila, vyöhyke III", "Lämpötilaryhmä"},
                          {"1: Säteily, vyöhyke III (TRY2020 Jyväskylä)", "Säteilyryhmä"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ShowTree(p, false);
        ASSERT_TRUE(p.Click(kMain, "node", c.node)) << p.Describe();
        ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
        ASSERT_EQ(ModalTitle(p), c.title) << p.Describe();
        p.Settle();
        Screen::Get().Key("Escape");
        ASSERT_TRUE(p.WaitWindowGone(c.title)) << "Escape left the dialog open\n" << p.Describe();
        ASSERT_TRUE(p.Running()) << p.Output();
        EXPECT_EQ(p.Texts(kMain, "node"), tree);
        ExpectMainWindowTakesInput(p);
    }

    // The period dialog over the group's dialog ends by its "Peruuta" on Escape, the group's
    // dialog stays open and then closes on Escape too.
    ShowTree(p, false);
    ASSERT_TRUE(p.Click(kMain, "node", "1: Lämmitetty tila, vyöhyke III")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
    ASSERT_EQ(ModalTitle(p), "Lämpötilaryhmä");
    ASSERT_TRUE(p.Click("Lämpötilaryhmä", "button", "Muuta jaksoa..."));
    ASSERT_TRUE(p.WaitWindow("Tarkastelujakso")) << p.Describe();
    p.Settle();
    Screen::Get().Key("Escape");
    ASSERT_TRUE(p.WaitWindowGone("Tarkastelujakso")) << p.Describe();
    ASSERT_TRUE(p.FindWindow("Lämpötilaryhmä")) << "Escape in the period closed the group's dialog too";
    p.Shot("escape-after-period", "Lämpötilaryhmä");
    Screen::Get().Key("Escape");
    ASSERT_TRUE(p.WaitWindowGone("Lämpötilaryhmä")) << p.Describe();
    EXPECT_EQ(p.Texts(kMain, "node"), tree);
    EXPECT_EQ(ResultText(p), before) << "a dialog ended by Escape changed the results";
    ExpectMainWindowTakesInput(p);
}

}  // namespace
