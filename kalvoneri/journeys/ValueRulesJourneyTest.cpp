// Values the dialogs would refuse, in real windows: a project whose wall has an area of -110 m2 is
// not opened, the box names the section, the row, the value and what is allowed, and the open project
// stays; the component dialog refuses the same value saying what is wrong and what is allowed, and a
// U value of 0.0004 that the project file could not keep; a radiation file with a value out of range
// is refused naming its line.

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
    Acknowledge(p, "Osion 401 rivi", "pinta-ala on -110; sallittu on 0 ... 1000000 m2", "refused-project");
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
