// Escape in the timber program's dialogs on a real X screen: the structure and load dialogs and the
// section library editor end by their "Peruuta", the load cases and combinations (no "Peruuta")
// close as by their close box; the member and its loads stay as they were and the main window
// takes input after each.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;

TEST(EscapeJourney, EveryKindOfDialogClosesOnEscapeAndChangesNothing) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();

    struct Dialog {
        const char* name;
        const char* page;
        std::function<bool(Program&)> open;
    };
    const Dialog dialogs[] = {
        {"structure", "Rakenne",
         [](Program& p) {
             return p.Click(kMain, "node", "~Palkki") && p.Click(kMain, "button", "Muuta aktiivista");
         }},
        {"load", "Kuormitus",
         [](Program& p) {
             return p.Click(kMain, "node", "~: Omapaino") && p.Click(kMain, "button", "Muuta aktiivista");
         }},
        {"load cases and combinations", "Kuormitus",
         [](Program& p) { return p.Click(kMain, "button", "Kuormitustapaukset ja -yhdistelmät..."); }},
        {"section library", "Mitoitus",
         [](Program& p) {
             return p.Click(kMain, "menu", "Tietokannat") &&
                    p.WaitFor("", "menuitem", "Poikkileikkaukset...") &&
                    p.Click("", "menuitem", "Poikkileikkaukset...");
         }},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, d.page));
        const std::vector<std::string> before = hirvela.Texts(kMain, "node");
        ASSERT_TRUE(d.open(hirvela)) << hirvela.Describe();
        const std::string dialog = WaitDialog(hirvela);
        ASSERT_FALSE(dialog.empty()) << "no dialog\n" << hirvela.Describe();
        hirvela.Settle();
        Screen::Get().Key("Escape");
        ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << "Escape left the dialog open\n" << hirvela.Describe();
        hirvela.Settle();
        ASSERT_EQ(WaitDialog(hirvela, 500), "") << hirvela.Describe();
        EXPECT_EQ(hirvela.Texts(kMain, "node"), before);
        ASSERT_NO_FATAL_FAILURE(
            UseMainWindow(hirvela, d.page == std::string("Rakenne") ? "Kuormitus" : "Rakenne"));
    }
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

}  // namespace
