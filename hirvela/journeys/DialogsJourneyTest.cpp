// Every form dialog of the timber program opened from its command on the shipped example, closed
// once with "OK" and once with "Peruuta" (the load cases and combinations and the section library
// editor, which store their changes as they are made and have no "Peruuta", by the close box), and
// the main window used after each.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;

struct Command {
    const char* name;
    const char* page;                    // the tab the command is on
    std::function<bool(Program&)> open;  // opens the dialog
    std::vector<const char*> closes;     // "OK", "Peruuta", or "" for the close box
};

bool ClickNode(Program& p, const std::string& text) { return p.Click(kMain, "node", text); }

TEST(DialogsJourney, EveryFormDialogClosesBothWaysAndTheMainWindowGoesOn) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();

    auto settings = [](int nth) {
        return [nth](Program& p) { return p.Click(kMain, "button", "Asetukset...", nth); };
    };
    const std::vector<Command> commands = {
        {"structure", "Rakenne",
         [](Program& p) { return ClickNode(p, "~Palkki") && p.Click(kMain, "button", "Muuta aktiivista"); },
         {"OK", "Peruuta"}},
        {"project texts", "Rakenne", [](Program& p) { return p.Click(kMain, "button", "Projektitiedot..."); },
         {"OK", "Peruuta"}},
        {"load", "Kuormitus",
         [](Program& p) { return ClickNode(p, "~: Omapaino") && p.Click(kMain, "button", "Muuta aktiivista"); },
         {"OK", "Peruuta"}},
        {"load cases and combinations", "Kuormitus",
         [](Program& p) { return p.Click(kMain, "button", "Kuormitustapaukset ja -yhdistelmät..."); },
         {"OK", ""}},
        {"stress settings", "Mitoitus", settings(0), {"OK", "Peruuta"}},
        {"buckling settings", "Mitoitus", settings(1), {"OK", "Peruuta"}},
        // The example's joist is held by the floor: its lateral buckling check is switched on first.
        {"lateral buckling settings", "Mitoitus",
         [](Program& p) {
             const auto check = p.Find(kMain, "button", "Kiepahdustarkastelu");
             if (check && !check->Has("checked")) p.Click(kMain, "button", "Kiepahdustarkastelu");
             p.Settle();
             return p.Click(kMain, "button", "Asetukset...", 2);
         },
         {"OK", "Peruuta"}},
        {"deflection settings", "Mitoitus", settings(3), {"OK", "Peruuta"}},
        {"section library", "Mitoitus",
         [](Program& p) {
             return p.Click(kMain, "menu", "Tietokannat") && p.WaitFor("", "menuitem", "Poikkileikkaukset...") &&
                    p.Click("", "menuitem", "Poikkileikkaukset...");
         },
         {"OK", ""}},
        {"printout font", "Tulostiedosto",
         [](Program& p) { return p.Click(kMain, "button", "Tulostuksen kirjasinlaji/fontti..."); },
         {"OK", "Peruuta"}},  // Qt's own dialog, its cancel button read as the programs' own
    };
    for (const Command& c : commands) {
        for (const char* close : c.closes) {
            SCOPED_TRACE(std::string(c.name) + ", " + (*close ? close : "close box"));
            ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, c.page));
            ASSERT_TRUE(c.open(hirvela)) << hirvela.Describe();
            const std::string dialog = WaitDialog(hirvela);
            ASSERT_FALSE(dialog.empty()) << "no dialog\n" << hirvela.Describe();
            const std::string shot = std::string("dialog-") + c.name + (*close ? "" : "-closebox");
            if (std::string(close).rfind("Peru", 0) != 0) hirvela.Shot(shot);
            if (*close) {
                ASSERT_TRUE(hirvela.WaitFor(dialog, "button", close)) << hirvela.Describe();
                ASSERT_TRUE(hirvela.Click(dialog, "button", close)) << hirvela.Describe();
            } else {
                ASSERT_TRUE(hirvela.CloseBox(dialog));
            }
            ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << hirvela.Describe();
            // No box follows on the example: the closing changed nothing that would be refused.
            hirvela.Settle();
            ASSERT_EQ(WaitDialog(hirvela, 500), "") << hirvela.Describe();
            ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, c.page == std::string("Kuormitus") ? "Rakenne" : "Kuormitus"));
        }
    }
    hirvela.Shot("dialogs-after");
    EXPECT_TRUE(hirvela.Running());
}

}  // namespace
