// Files read by their layout, in real windows: a temperature import with a group-name line among its
// months is refused naming that line and leaves the group as it was, one longer than the base group
// is told what was left out; a start without the main language file says what is missing and what
// that means, in words of its own; a project with an unreadable appliance row opens without it.

#include "Journey.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace kalvoneri_journey;

constexpr const char* kImportDialog = "Lämpötilatietojen hakeminen tiedostosta";

// Opens temperature group 1 in its dialog and imports the file `name` of the program's folder.
void ImportIntoGroup1(Program& p, const std::string& name) {
    ShowTree(p, false);
    ASSERT_TRUE(p.Click(kMain, "node", "1: Lämmitetty tila, vyöhyke III")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
    ASSERT_EQ(ModalTitle(p), kGroupDialog) << p.Describe();
    ASSERT_TRUE(p.Click(kGroupDialog, "button", "~Hae tiedostosta")) << p.Describe();
    ChooseFile(p, kImportDialog, p.Folder() + "/" + name);
}

TEST(ImportsAndStartFilesJourney, ATemperatureImportWithANameLineAmongItsMonthsIsRefusedNamingTheLine) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    // Twelve months as the group dialog writes them, May's length made negative: a second name line.
    std::string file = "Talo;-1.0;-1.0;-1.0;-1.0;-1.0\r\n";
    for (int m = 1; m <= 12; ++m)
        file += (m == 5 ? std::string("Toukokuu") : "kk" + std::to_string(m)) + ";" + std::to_string(m) + ".000;21.000;90.0;50.0;" +
                (m == 5 ? "-744.000" : "744.000") + "\r\n";
    Program p = StartOn(kHouse, [&file](const std::string& folder) {
        std::ofstream(folder + "/siirretty.csv", std::ios::binary) << file;
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string results = ResultText(p);

    ImportIntoGroup1(p, "siirretty.csv");

    // The refusal names the file, the line and what it holds.
    Acknowledge(p, "rivi 6", "Toukokuu;5.000;21.000;90.0;50.0;-744.000", "import-name-line");
    ASSERT_TRUE(p.FindWindow(kGroupDialog)) << p.Describe();
    EXPECT_TRUE(p.Find(kGroupDialog, "edit", "Lämmitetty tila, vyöhyke III")) << "the group was renamed\n" << p.Describe();
    ASSERT_TRUE(p.Click(kGroupDialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(kGroupDialog)) << p.Describe();
    EXPECT_EQ(ResultText(p), results);
    ExpectMainWindowTakesInput(p);
}

TEST(ImportsAndStartFilesJourney, AStartWithoutTheLanguageFileSaysWhatIsMissingAndWhatThatMeans) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = Program::Installed("Kalvoneri", "Kalvoneri", {}, {}, [](const std::string& folder) {
        std::filesystem::remove(folder + "/lang001.dat");
    });
    // Every file the missing one would name is listed by what it is, and the windows' lack of texts
    // is told.
    Acknowledge(p, "lang001.dat", "ikkunat lasketaan varjostamattomina", "start-without-language");
    p.Settle();
    EXPECT_TRUE(p.Windows().size() > 0) << "the program did not stay open\n" << p.Output();
}

// A temperature import of more periods than the base group, with other durations: the group takes
// the base group's twelve periods, and a notice names the lines left out and the durations the
// base group's replaced.
TEST(ImportsAndStartFilesJourney, ALongerTemperatureImportNamesWhatWasLeftAndTheDurationsTaken) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    std::string file = "Pitka;-1.0;-1.0;-1.0;-1.0;-1.0\r\n";
    for (int m = 1; m <= 14; ++m)
        file += "kk" + std::to_string(m) + ";-" + std::to_string(m) + ".000;21.000;90.0;50.0;" + (m == 1 ? "800.000" : "744.000") + "\r\n";
    Program p = StartOn(kHouse, [&file](const std::string& folder) {
        std::ofstream(folder + "/pitka.csv", std::ios::binary) << file;
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();

    ImportIntoGroup1(p, "pitka.csv");
    Acknowledge(p, "on enemmän jaksoja kuin perusryhmässä (12)", "rivi 15 (\"kk14;", "import-longer-than-base");
    ASSERT_TRUE(p.FindWindow(kGroupDialog)) << p.Describe();
    ASSERT_TRUE(p.Click(kGroupDialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(kGroupDialog)) << p.Describe();
    ExpectMainWindowTakesInput(p);
}

// A project with an appliance row that cannot be read opens without it, and the message names the
// row's section, line, why and what it held.
TEST(ImportsAndStartFilesJourney, AProjectWithAnUnreadableApplianceRowOpensWithoutIt) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse, [](const std::string& folder) {
        std::string text = HouseTemplate(folder);
        const std::size_t appliances = text.find("[ ==== 602 ==== ]");
        if (appliances != std::string::npos) text.insert(text.find('\n', appliances) + 1, "Uuni;?;?;?;2x00;50;1;80;0;0;0\n");
        std::ofstream(folder + "/laite.ene", std::ios::binary) << text;
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", p.Folder() + "/laite.ene");
    Acknowledge(p, "jäi lukematta virheellisiä rivejä", "rivi 1: rivillä on luku, jota ei voi lukea", "unreadable-appliance-row");
    p.Settle();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    EXPECT_NE(Figures(ResultText(p), "Vuosi"), "") << "the project was not computed\n" << p.Describe();
    ExpectMainWindowTakesInput(p);
}

}  // namespace
