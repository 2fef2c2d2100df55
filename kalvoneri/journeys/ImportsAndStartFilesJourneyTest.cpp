// Files read by their layout, in real windows: a temperature import with a group-name line among its
// months is refused naming that line and leaves the group as it was; a start without the main
// language file says what is missing and what that means, in words of its own.

#include "Journey.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace kalvoneri_journey;

constexpr const char* kImportDialog = "Lämpötilatietojen hakeminen tiedostosta";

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

    ShowTree(p, false);
    ASSERT_TRUE(p.Click(kMain, "node", "1: Lämmitetty tila, vyöhyke III")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
    ASSERT_EQ(ModalTitle(p), kGroupDialog) << p.Describe();
    ASSERT_TRUE(p.Click(kGroupDialog, "button", "~Hae tiedostosta")) << p.Describe();
    ChooseFile(p, kImportDialog, p.Folder() + "/siirretty.csv");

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

}  // namespace
