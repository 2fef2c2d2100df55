// The heat and moisture program as a person first meets it: started as `make run` starts it, a
// form dialog opened and cancelled, then the main window still takes clicks.

#include <gtest/gtest.h>

#include "platform/realwindow/RealWindow.h"
#include "vaskila/journeys/JourneySteps.h"

namespace {

using realwindow::Program;
using realwindow::Screen;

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

// The start of a library material typed into the layer dialog's editable list stays as typed: the
// list does not complete it to the first material that begins so.
TEST(FirstDialogJourney, TheStartOfAListItemTypedIsKept) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program vaskila = Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"});
    ASSERT_TRUE(vaskila.WaitWindow("Vaskila")) << vaskila.Output();
    vaskila.Settle();
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::ClickNewLayerLibraryList(vaskila));
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type("Kipsilevy 7");
    vaskila.Settle();
    vaskila.Shot("list-start-typed", "Kerrosten lisäys");
    EXPECT_TRUE(vaskila.Find("Kerrosten lisäys", "combo", "Kipsilevy 7")) << vaskila.Describe();
    EXPECT_FALSE(vaskila.Find("Kerrosten lisäys", "combo", "Kipsilevy 700 kg/m3")) << vaskila.Describe();
    Screen::Get().Key("Escape");
    vaskila.Settle();
    if (vaskila.FindWindow("Kerrosten lisäys")) Screen::Get().Key("Escape");
    EXPECT_TRUE(vaskila.WaitWindowGone("Kerrosten lisäys")) << vaskila.Describe();
    EXPECT_TRUE(vaskila.Running());
}

}  // namespace
