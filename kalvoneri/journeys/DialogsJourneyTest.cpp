// The energy program's dialogs in real windows: both templates through the chooser, and every form
// dialog opened from the trees, the tool bar and the menus, closed once with OK and once with
// Peruuta (the close box where a dialog has no Peruuta), with the main window used after each.

#include "Journey.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace kalvoneri_journey;

// A dialog as the user reaches it: its title and the steps that open it from the main window.
struct Dialog {
    const char* name;  // of its pictures
    const char* title;
    std::function<void(Program&)> open;
};

// Selects a node of a tree and presses "Muuta".
std::function<void(Program&)> Change(bool modelTree, const std::string& node) {
    return [modelTree, node](Program& p) {
        ShowTree(p, modelTree);
        ASSERT_TRUE(p.Click(kMain, "node", node)) << p.Describe();
        ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
    };
}

// Opens the dialog, checks its title, closes it with `button` (or its close box when the dialog has
// no such button) and uses the main window.
void OpenAndClose(Program& p, const Dialog& d, const std::string& button, bool picture) {
    SCOPED_TRACE(std::string(d.name) + ", " + button);
    d.open(p);
    const std::string title = ModalTitle(p);
    ASSERT_EQ(title, d.title) << p.Describe();
    if (picture) p.Shot(std::string("dialog-") + d.name);
    if (p.Find(title, "button", button)) ASSERT_TRUE(p.Click(title, "button", button));
    else ASSERT_TRUE(p.CloseBox(title));
    ASSERT_TRUE(p.WaitWindowGone(title)) << "the dialog stayed open\n" << p.Describe();
    ASSERT_TRUE(p.Running()) << p.Output();
    ExpectMainWindowTakesInput(p);
}

void EveryDialogTwice(Program& p, const std::vector<Dialog>& dialogs) {
    for (const Dialog& d : dialogs) {
        OpenAndClose(p, d, "OK", true);
        OpenAndClose(p, d, "Peruuta", false);
    }
}

TEST(DialogsJourney, BothTemplatesAndEveryFormDialogWithOkAndPeruuta) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    EXPECT_TRUE(p.Find(kMain, "combo", "Energiatodistus"));
    p.Shot("template-house");

    // The detached house: the certificate model.
    EveryDialogTwice(
        p, {
               {"space", "Lämmitetty tila",
                [](Program& q) {
                    ShowTree(q, true);
                    ASSERT_TRUE(q.DoubleClick(kMain, "node", "Asuinkerros")) << q.Describe();
                }},
               {"component", "Rakenneosan muuttaminen", Change(true, "Ulkoseinä")},
               {"ventilation", "Ilmanvaihto", Change(true, "Koneellinen tulo- ja poistoilmanvaihto")},
               {"hot-water", "Lämmin käyttövesi", Change(true, "Lämmin käyttövesi")},
               {"appliance", "Sähkölaitteen määrittely", Change(true, "Valaistus, pientalo (6 W/m2 x 0,1)")},
               {"temperature-group", "Lämpötilaryhmä", Change(false, "1: Lämmitetty tila, vyöhyke III")},
               {"radiation-group", "Säteilyryhmä", Change(false, "1: Säteily, vyöhyke III (TRY2020 Jyväskylä)")},
               {"settings", "Laskenta-asetukset", [](Program& q) { Command(q, "Asetukset", "Laskenta-asetukset..."); }},
               {"printout-texts", "Tulosteen tekstit",
                [](Program& q) { Command(q, "Tiedosto", "Projektin päätiedot..."); }},
               {"certificate", "Energiatodistus", [](Program& q) { ASSERT_TRUE(q.Click(kMain, "button", "RET")); }},
           });

    // A period, from its temperature group's dialog; the group's dialog is then closed with OK.
    for (const char* button : {"OK", "Peruuta"}) {
        SCOPED_TRACE(std::string("period, ") + button);
        Change(false, "1: Lämmitetty tila, vyöhyke III")(p);
        ASSERT_EQ(ModalTitle(p), "Lämpötilaryhmä");
        ASSERT_TRUE(p.Click("Lämpötilaryhmä", "button", "Muuta jaksoa..."));
        ASSERT_TRUE(p.WaitWindow("Tarkastelujakso")) << p.Describe();
        if (std::string(button) == "OK") p.Shot("dialog-period");
        ASSERT_TRUE(p.Click("Tarkastelujakso", "button", button));
        ASSERT_TRUE(p.WaitWindowGone("Tarkastelujakso"));
        ASSERT_TRUE(p.Click("Lämpötilaryhmä", "button", "OK"));
        ASSERT_TRUE(p.WaitWindowGone("Lämpötilaryhmä"));
        ExpectMainWindowTakesInput(p);
    }

    // The chooser again from the menu: cancelled, nothing changes; then the block of flats, a
    // study-model template, whose design conditions the "W" button opens.
    Command(p, "Tiedosto", "Avaa mallipohja...");
    ASSERT_TRUE(p.WaitWindow("Mallipohjat"));
    ASSERT_TRUE(p.Click("Mallipohjat", "button", "Peruuta"));
    ASSERT_TRUE(p.WaitWindowGone("Mallipohjat"));
    ShowTree(p, true);
    EXPECT_TRUE(p.Find(kMain, "node", "Asuinkerros")) << p.Describe();
    ExpectMainWindowTakesInput(p);
    Command(p, "Tiedosto", "Avaa mallipohja...");
    ASSERT_TRUE(p.WaitWindow("Mallipohjat"));
    ASSERT_TRUE(p.Click("Mallipohjat", "item", kFlats));
    ASSERT_TRUE(p.Click("Mallipohjat", "button", "Avaa"));
    ASSERT_TRUE(p.WaitWindowGone("Mallipohjat"));
    ASSERT_TRUE(p.WaitFor(kMain, "combo", "Energiaselvitys")) << p.Describe();
    EXPECT_TRUE(p.Find(kMain, "node", "~Lämmitetyt tilat (3 kpl)")) << p.Describe();
    EXPECT_TRUE(p.Find(kMain, "button", "RET")->Has("disabled"));
    p.Shot("template-flats");
    EveryDialogTwice(p, {{"design-conditions", "Tehonlaskennan asetukset",
                          [](Program& q) { ASSERT_TRUE(q.Click(kMain, "button", "W")); }}});
    EXPECT_TRUE(p.Running()) << p.Output();
}

// A number typed into an editable list is kept as typed, also when a list item begins with it: the
// design indoor temperature 2 stays 2 although 21 is an item, and the dialog opened again shows it.
TEST(DialogsJourney, AnEditableListKeepsANumberThatBeginsAnItem) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kFlats);
    ASSERT_TRUE(p.WaitFor(kMain, "combo", "Energiaselvitys")) << p.Describe();
    const std::string dialog = "Tehonlaskennan asetukset";
    ASSERT_TRUE(p.Click(kMain, "button", "W")) << p.Describe();
    ASSERT_EQ(ModalTitle(p), dialog) << p.Describe();
    ASSERT_TRUE(p.Click(dialog, "combo", "21.00")) << p.Describe();
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type("2");
    p.Settle();
    EXPECT_TRUE(p.Find(dialog, "combo", "2")) << "the list completed what was typed\n" << p.Describe();
    p.Shot("list-keeps-typed");
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();

    ASSERT_TRUE(p.Click(kMain, "button", "W")) << p.Describe();
    ASSERT_EQ(ModalTitle(p), dialog) << p.Describe();
    EXPECT_TRUE(p.Find(dialog, "combo", "2.00")) << p.Describe();
    EXPECT_FALSE(p.Find(dialog, "combo", "21.00")) << p.Describe();
    ASSERT_TRUE(p.Click(dialog, "button", "Peruuta"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
    ExpectMainWindowTakesInput(p);
}

}  // namespace
