// The timber program as a person first meets it: started as `make run` starts it, the design
// settings opened from the design page and cancelled, then the main window still takes clicks.

#include <gtest/gtest.h>

#include "platform/realwindow/RealWindow.h"

namespace {

using realwindow::Program;
using realwindow::Screen;

TEST(FirstDialogJourney, DesignSettingsCancelledThenTheMainWindowReacts) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    ASSERT_TRUE(hirvela.WaitWindow("HIRVELA")) << hirvela.Output();
    ASSERT_TRUE(hirvela.Click("HIRVELA", "tab", "Mitoitus"));
    ASSERT_TRUE(hirvela.WaitFor("HIRVELA", "button", "Asetukset...")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click("HIRVELA", "button", "Asetukset..."));
    hirvela.Settle();
    const auto windows = hirvela.Windows();
    ASSERT_EQ(windows.size(), 2u) << "no settings dialog\n" << hirvela.Describe();
    const std::string dialog = windows[0].Title().find("HIRVELA") == 0 ? windows[1].Title() : windows[0].Title();
    hirvela.Shot("first-dialog-asetukset");
    ASSERT_TRUE(hirvela.Click(dialog, "button", "Peruuta")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog));

    EXPECT_TRUE(hirvela.SelectTab("HIRVELA", "Kuormitus"))
        << "the main window took no click after the dialog\n"
        << hirvela.Describe();
    EXPECT_TRUE(hirvela.MenuOpens("HIRVELA", "Tiedosto", "first-dialog-after"));
    EXPECT_TRUE(hirvela.Running());
}

}  // namespace
