// The heat and moisture program as a person first meets it: started as `make run` starts it, a
// form dialog opened and cancelled, then the main window still takes clicks.

#include <gtest/gtest.h>

#include "platform/realwindow/RealWindow.h"
#include "vaskila/journeys/JourneySteps.h"

namespace {

using realwindow::Program;
using realwindow::Screen;
using vaskila_journey::Command;
using vaskila_journey::kMainWindow;

TEST(FirstDialogJourney, SurfaceResistancesCancelledThenTheMainWindowReacts) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program vaskila = Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"});
    ASSERT_TRUE(vaskila.WaitWindow("Vaskila")) << vaskila.Output();
    ASSERT_TRUE(vaskila.Click("Vaskila", "button", "Pintavastukset")) << vaskila.Describe();
    ASSERT_TRUE(vaskila.WaitWindow("Pintavastuksien")) << vaskila.Describe();
    vaskila.Shot("first-dialog-pintavastukset");
    ASSERT_TRUE(vaskila.Click("Pintavastuksien", "button", "Peruuta")) << vaskila.Describe();
    ASSERT_TRUE(vaskila.WaitWindowGone("Pintavastuksien"));

    EXPECT_TRUE(vaskila.SelectTab("Vaskila", "Tulokset"))
        << "the main window took no click after the dialog\n"
        << vaskila.Describe();
    EXPECT_TRUE(vaskila.MenuOpens("Vaskila", "Tiedosto", "first-dialog-after"));
    EXPECT_TRUE(vaskila.Running());
}

// The start of a list item typed into an editable list stays as typed: the weight "0.3" of the
// calculation settings is not completed to the item "0.33" that begins so.
TEST(FirstDialogJourney, TheStartOfAListItemTypedIsKept) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program vaskila = Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"});
    ASSERT_TRUE(vaskila.WaitWindow(kMainWindow)) << vaskila.Output();
    vaskila.Settle();
    ASSERT_NO_FATAL_FAILURE(Command(vaskila, "Asetukset", {"Laskenta-asetukset..."}));
    ASSERT_TRUE(vaskila.WaitWindow("Laskenta-asetukset")) << vaskila.Describe();
    vaskila.Settle();
    const auto combo = vaskila.WaitFor("Laskenta-asetukset", "combo", "~", 3000);
    ASSERT_TRUE(combo) << vaskila.Describe();
    // Into the list's text, left of its arrow.
    Screen::Get().Click(combo->rect.topLeft() + QPoint(12, combo->rect.height() / 2));
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type("0.3");
    vaskila.Settle();
    vaskila.Shot("list-start-typed", "Laskenta-asetukset");
    EXPECT_TRUE(vaskila.Find("Laskenta-asetukset", "combo", "0.3")) << vaskila.Describe();
    EXPECT_FALSE(vaskila.Find("Laskenta-asetukset", "combo", "0.33")) << vaskila.Describe();
    ASSERT_TRUE(vaskila.Click("Laskenta-asetukset", "button", "Peruuta")) << vaskila.Describe();
    EXPECT_TRUE(vaskila.WaitWindowGone("Laskenta-asetukset")) << vaskila.Describe();
    EXPECT_TRUE(vaskila.Running());
}

}  // namespace
