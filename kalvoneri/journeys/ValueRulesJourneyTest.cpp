// Values the dialogs would refuse, in real windows: a project whose wall has an area of -110 m2 is
// not opened, the box names the section, the row, the value and what is allowed, and the open project
// stays; the component dialog refuses the same value saying what is wrong and what is allowed, and a
// U value of 0.0004 that the project file could not keep; a radiation file with a value out of range
// is refused naming its line. A U value beyond what the dialog takes but inside what the file keeps
// opens, stays through the dialog's OK and a save, and is refused when typed anew; a mechanical
// ventilation row of system type 9 opens as type 0 and the user is told.

#include "Journey.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace kalvoneri_journey;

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
    Acknowledge(p, "Osion 401 rivi", "pinta-ala on -110; sallittu on 0 ... 10000000 m2", "refused-project");
    p.Settle();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    EXPECT_EQ(ResultText(p), results) << "the open project changed";

    // The component dialog says the same of the same value.
    ShowTree(p, true);
    ASSERT_TRUE(p.Click(kMain, "node", "Ulkoseinä")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
    const std::string dialog = "Rakenneosan muuttaminen";
    ASSERT_EQ(ModalTitle(p), dialog) << p.Describe();
    TypeInto(p, dialog, "110.000", "-110");
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    Acknowledge(p, "\"-110\" ei ole sallittu arvo.", "Sallitut arvot: 0 ... 1000000 m2, enintään 3 desimaalia.", "refused-area");
    ASSERT_TRUE(p.FindWindow(dialog)) << "the dialog closed\n" << p.Describe();
    ASSERT_TRUE(p.Click(dialog, "button", "Peruuta"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
    EXPECT_EQ(ResultText(p), results);
    ExpectMainWindowTakesInput(p);
}

TEST(ValueRulesJourney, AUValueTheFileCannotKeepIsRefusedInTheDialog) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string results = ResultText(p);

    ShowTree(p, true);
    ASSERT_TRUE(p.Click(kMain, "node", "Ulkoseinä")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
    const std::string dialog = "Rakenneosan muuttaminen";
    ASSERT_EQ(ModalTitle(p), dialog) << p.Describe();
    TypeInto(p, dialog, "0.181", "0.0004");
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    Acknowledge(p, "\"0.0004\" ei ole sallittu arvo.", "Sallitut arvot: 0.001 ... 1000 W/m2 K, enintään 3 desimaalia.",
                "refused-u-value");
    ASSERT_TRUE(p.FindWindow(dialog)) << "the dialog closed\n" << p.Describe();
    ASSERT_TRUE(p.Click(dialog, "button", "Peruuta"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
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
    ASSERT_TRUE(p.WaitWindow("suuri-u.ene")) << "the project did not open\n" << p.Describe();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    const std::string results = ResultText(p);

    // The dialog shows the stored value and OK keeps it.
    const std::string dialog = "Rakenneosan muuttaminen";
    auto openWall = [&] {
        ShowTree(p, true);
        ASSERT_TRUE(p.Click(kMain, "node", "Ulkoseinä")) << p.Describe();
        ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
        ASSERT_EQ(ModalTitle(p), dialog) << p.Describe();
    };
    openWall();
    ASSERT_TRUE(p.Find(dialog, "edit", "1500.000")) << p.Describe();
    p.Shot("stored-u-shown");
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << "OK refused the stored value\n" << p.Describe();
    EXPECT_EQ(ResultText(p), results);

    // Saved, and opened again after a new model: the value is there as it was.
    const std::string saved = p.Folder() + "/pidetty.ene";
    Command(p, "Tiedosto", "Tallenna nimellä...");
    ChooseFile(p, "Projektin tallentaminen", saved);
    ASSERT_TRUE(p.WaitWindow("pidetty.ene")) << p.Describe();
    {
        std::ifstream in(saved, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(";?;?;?;?;1500.000;110.000;"), std::string::npos) << "the saved wall lost its U value";
    }
    Command(p, "Tiedosto", "Aloita uusi");
    ASSERT_TRUE(p.WaitWindowGone("pidetty.ene")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", saved);
    ASSERT_TRUE(p.WaitWindow("pidetty.ene")) << p.Describe();
    EXPECT_EQ(ResultText(p), results);

    // Typed anew, the same value is refused naming the field and what may be typed.
    openWall();
    ASSERT_TRUE(p.Find(dialog, "edit", "1500.000")) << p.Describe();
    TypeInto(p, dialog, "1500.000", "1500");
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    Acknowledge(p, "U-arvo [W/(m2 K)]: \"1500\" ei ole sallittu arvo.", "Sallitut arvot: 0.001 ... 1000 W/m2 K",
                "stored-u-typed-anew");
    ASSERT_TRUE(p.FindWindow(dialog)) << "the dialog closed\n" << p.Describe();
    ASSERT_TRUE(p.Click(dialog, "button", "Peruuta"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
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
            << "Suuri;-1;0;0;0;0;0\nTammikuu;744;10;20;30;40;50\nHelmikuu;672;1e9;1e9;1e9;1e9;1e9\n";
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
    Acknowledge(p, "rivi 3 (Helmikuu): säteily on 1000000000 MJ/m2", "sallittu on 0 ... 3600000 MJ/m2", "refused-radiation-import");
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
    EXPECT_EQ(ResultText(p), results) << "the refused file changed the results";
    ExpectMainWindowTakesInput(p);
}

}  // namespace
