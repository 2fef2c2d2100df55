// Values the dialogs would refuse, in real windows: a project whose wall has an area of -110 m2 is
// not opened, the box names the section, the row, the value and what is allowed, and the open project
// stays; the component dialog refuses the same value saying what is wrong and what is allowed, and a
// U value of 0.0004 that the project file could not keep; a radiation file with a value out of range
// is refused naming its line; an outdoor temperature beyond what the period dialog takes, brought by a
// project, is named in the notice after the open, kept through the dialogs, a save and a reopen, and
// refused when it is typed. A U value beyond what the component dialog takes but inside what the file
// keeps opens with one notice that names it, stays through the dialog's OK and a save, and is refused
// when typed anew; a mechanical ventilation row of system type
// 9 opens as type 0 and the user is told.

#include "Journey.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace kalvoneri_journey;

// Types `text` over `current` in `dialog` and presses OK: the refusal box names the field (`part`,
// `also`), the dialog stays, and it is cancelled.
void TypedValueRefused(Program& p, const std::string& dialog, const std::string& current, const std::string& text,
                       const std::string& part, const std::string& also, const std::string& shot) {
    TypeInto(p, dialog, current, text);
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    Acknowledge(p, part, also, shot);
    ASSERT_TRUE(p.FindWindow(dialog)) << "the dialog closed\n" << p.Describe();
    ASSERT_TRUE(p.Click(dialog, "button", "Peruuta"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
}

const char* const kWallDialog = "Rakenneosan muuttaminen";

// Opens the component dialog on the house's outer wall from the model tree.
void OpenWall(Program& p) {
    ShowTree(p, true);
    ASSERT_TRUE(p.Click(kMain, "node", "Ulkoseinä")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
    ASSERT_EQ(ModalTitle(p), kWallDialog) << p.Describe();
}

TEST(ValueRulesJourney, AProjectWithANegativeWallAreaIsRefusedAsTheDialogRefusesIt) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse, [](const std::string& folder) {
        std::string text = HouseTemplate(folder);
        const std::size_t wall = text.find(";?;?;?;?;0.181;110.000;");
        if (wall != std::string::npos) text.replace(text.find("110.000", wall), 7, "-110.000");
        std::ofstream(folder + "/negatiivinen.ene", std::ios::binary) << text;
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string results = ResultText(p);
    ASSERT_NE(Figures(results, "Vuosi"), "");

    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", p.Folder() + "/negatiivinen.ene");
    Acknowledge(p, "Osion 401 rivi", "pinta-ala on -110; sallittu on 0 ... 1e+36 m2", "refused-project");
    p.Settle();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    EXPECT_EQ(ResultText(p), results) << "the open project changed";

    // The component dialog says the same of the same value.
    OpenWall(p);
    TypedValueRefused(p, kWallDialog, "110.000", "-110", "\"-110\" ei ole sallittu arvo.",
                      "Sallitut arvot: 0 ... 1000000 m2, enintään 3 desimaalia.", "refused-area");
    EXPECT_EQ(ResultText(p), results);
    ExpectMainWindowTakesInput(p);
}

TEST(ValueRulesJourney, AUValueTheFileCannotKeepIsRefusedInTheDialog) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string results = ResultText(p);

    OpenWall(p);
    TypedValueRefused(p, kWallDialog, "0.181", "0.0004", "\"0.0004\" ei ole sallittu arvo.",
                      "Sallitut arvot: 0.001 ... 1000 W/m2 K, enintään 3 desimaalia.", "refused-u-value");
    EXPECT_EQ(ResultText(p), results);
    ExpectMainWindowTakesInput(p);
}

TEST(ValueRulesJourney, AStoredUValueBeyondTheDialogIsKeptUntilTypedAnew) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse, [](const std::string& folder) {
        std::string text = HouseTemplate(folder);
        const std::size_t wall = text.find(";?;?;?;?;0.181;110.000;");
        if (wall != std::string::npos) text.replace(text.find("0.181", wall), 5, "1500.000");
        std::ofstream(folder + "/suuri-u.ene", std::ios::binary) << text;
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", p.Folder() + "/suuri-u.ene");
    // One notice names the value the file brought, where it is and what the dialog takes.
    Acknowledge(p, "401/5, rivi 2: U-arvo 1500 W/m2 K; ikkunat ottavat 0.001 ... 1000 W/m2 K",
                "on arvo, jota ikkunat eivät ottaisi näppäimistöltä", "stored-u-notice");
    ASSERT_TRUE(p.WaitWindow("suuri-u.ene")) << "the project did not open\n" << p.Describe();
    EXPECT_EQ(ModalTitle(p, 1000), "") << "a second box after the notice\n" << p.Describe();
    const std::string results = ResultText(p);

    // The dialog shows the stored value and OK keeps it.
    OpenWall(p);
    ASSERT_TRUE(p.Find(kWallDialog, "edit", "1500.000")) << p.Describe();
    p.Shot("stored-u-shown");
    ASSERT_TRUE(p.Click(kWallDialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(kWallDialog)) << "OK refused the stored value\n" << p.Describe();
    EXPECT_EQ(ResultText(p), results);

    // Saved, and opened again after a new model: the value is there as it was.
    std::string saved;
    SaveAsAndReopen(p, "pidetty.ene", saved, "U-arvo 1500 W/m2 K");
    EXPECT_NE(saved.find(";?;?;?;?;1500.000;110.000;"), std::string::npos) << "the saved wall lost its U value";
    EXPECT_EQ(ResultText(p), results);

    // Typed anew, the same value is refused naming the field and what may be typed.
    OpenWall(p);
    ASSERT_TRUE(p.Find(kWallDialog, "edit", "1500.000")) << p.Describe();
    TypedValueRefused(p, kWallDialog, "1500.000", "1500", "U-arvo [W/(m2 K)]: \"1500\" ei ole sallittu arvo.",
                      "Sallitut arvot: 0.001 ... 1000 W/m2 K", "stored-u-typed-anew");
    EXPECT_EQ(ResultText(p), results);
    ExpectMainWindowTakesInput(p);
}

TEST(ValueRulesJourney, AVentilationRowOfSystemTypeNineOpensAsTypeZeroAndSaysSo) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    const std::string row = "Koneellinen tulo- ja poistoilmanvaihto;?;";
    Program p = StartOn(kHouse, [&row](const std::string& folder) {
        std::string text = HouseTemplate(folder);
        const std::size_t at = text.find(row);
        const std::size_t end = at == std::string::npos ? at : text.find_first_of("\r\n", at);
        if (end != std::string::npos && text[end - 1] == '0') text[end - 1] = '9';
        std::ofstream(folder + "/tyyppi9.ene", std::ios::binary) << text;
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string results = ResultText(p);

    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", p.Folder() + "/tyyppi9.ene");
    Acknowledge(p, "Osion 502 rivi 1 (Koneellinen tulo- ja poistoilmanvaihto): järjestelmän tyyppi 9 luettiin arvoksi 0",
                "tulo- ja poistoilma", "system-type-read-as-0");
    ASSERT_TRUE(p.WaitWindow("tyyppi9.ene")) << "the project did not open\n" << p.Describe();
    EXPECT_EQ(ResultText(p), results) << "type 0 computes as the template's own row";

    ShowTree(p, true);
    ASSERT_TRUE(p.Click(kMain, "node", "Koneellinen tulo- ja poistoilmanvaihto")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
    ASSERT_EQ(ModalTitle(p), "Ilmanvaihto") << p.Describe();
    p.Shot("system-type-0-dialog");
    ASSERT_TRUE(p.Click("Ilmanvaihto", "button", "Peruuta"));
    ASSERT_TRUE(p.WaitWindowGone("Ilmanvaihto")) << p.Describe();
    ExpectMainWindowTakesInput(p);
}

TEST(ValueRulesJourney, ARadiationFileWithAValueOutOfRangeIsRefusedWithItsLine) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse, [](const std::string& folder) {
        std::ofstream(folder + "/suuri.sun", std::ios::binary)
            << "Suuri;-1;0;0;0;0;0\nTammikuu;744;10;20;30;40;50\nHelmikuu;672;1000000001;1e9;1e9;1e9;1e9\n";
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string results = ResultText(p);

    ShowTree(p, false);
    ASSERT_TRUE(p.Click(kMain, "node", "1: Säteily, vyöhyke III (TRY2020 Jyväskylä)")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
    const std::string dialog = "Säteilyryhmä";
    ASSERT_EQ(ModalTitle(p), dialog) << p.Describe();
    ASSERT_TRUE(p.Click(dialog, "button", "Hae tiedostosta...")) << p.Describe();
    ChooseFile(p, "Säteilytietojen hakeminen tiedostosta", p.Folder() + "/suuri.sun");
    Acknowledge(p, "rivi 3 (Helmikuu): säteily on 1000000001;", "sallittu on -1e+36 ... 1e+36 MJ/m2", "refused-radiation-import");
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
    EXPECT_EQ(ResultText(p), results) << "the refused file changed the results";
    ExpectMainWindowTakesInput(p);
}

TEST(ValueRulesJourney, AnOutdoorTemperatureBeyondTheDialogIsKeptUntilTyped) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse, [](const std::string& folder) {
        std::string text = HouseTemplate(folder);
        // February of the house's own temperature group (the base group comes first).
        const std::size_t group = text.find("yke III;-1.000;1.000;-1.000");
        const std::size_t february = group == std::string::npos ? group : text.find("672.000;21.000;-7.421", group);
        if (february != std::string::npos) text.replace(february, 21, "672.000;21.000;-60.000");
        std::ofstream(folder + "/kylma.ene", std::ios::binary) << text;
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", p.Folder() + "/kylma.ene");
    Acknowledge(p, "ulkolämpötila -60 °C; ikkunat ottavat -50 ... 100 °C", "201/3, rivi ", "outdoor-notice");
    ASSERT_TRUE(p.WaitWindow("kylma.ene")) << "the project was not opened\n" << p.Describe();
    const std::string results = ResultText(p);
    const std::string period = "Tarkastelujakso";

    // The group dialog and the period dialog show the value; OK on both leaves it as it was.
    auto openPeriod = [&] {
        ShowTree(p, false);
        ASSERT_TRUE(p.Click(kMain, "node", "1: Lämmitetty tila, vyöhyke III")) << p.Describe();
        ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
        ASSERT_EQ(ModalTitle(p), kGroupDialog) << p.Describe();
        ASSERT_TRUE(p.Click(kGroupDialog, "cell", "-60.00")) << p.Describe();
        ASSERT_TRUE(p.Click(kGroupDialog, "button", "~Muuta jaksoa")) << p.Describe();
        ASSERT_TRUE(p.WaitWindow(period)) << p.Describe();
    };
    openPeriod();
    ASSERT_TRUE(p.Find(period, "edit", "-60.00")) << p.Describe();
    p.Shot("period-beyond-typed-range");
    ASSERT_TRUE(p.Click(period, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(period)) << "the unchanged value was refused\n" << p.Describe();
    ASSERT_TRUE(p.Click(kGroupDialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(kGroupDialog)) << p.Describe();
    EXPECT_EQ(ResultText(p), results);

    // Saved and opened again: the same value and results.
    std::string written;
    SaveAsAndReopen(p, "kylma2.ene", written, "ulkolämpötila -60 °C");
    EXPECT_NE(written.find("672.000;21.000;-60.000;"), std::string::npos);
    EXPECT_EQ(ResultText(p), results);

    // Typed anew, the same value is refused naming the field, and the dialog stays.
    openPeriod();
    TypedValueRefused(p, period, "-60.00", "-60", "Ulkolämpötila [°C]: \"-60\" ei ole sallittu arvo.",
                      "Sallitut arvot: -50 ... 100 °C", "refused-typed-outdoor");
    ASSERT_TRUE(p.Click(kGroupDialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(kGroupDialog)) << p.Describe();
    EXPECT_EQ(ResultText(p), results);
    ExpectMainWindowTakesInput(p);
}

}  // namespace
