// The design settings never leave a project that saves and does not open: on the shipped example,
// whose fixed buckling lengths are unset (shown "0.0"), the y axis is switched to a fixed length and
// the shown "0.0" typed back. The settings refuse it with the reason, the dialog stays for another
// length, and "Peruuta" leaves the settings as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;
namespace fs = std::filesystem;

TEST(SettingsRefusedJourney, AFixedBucklingLengthOfZeroIsRefusedWithTheReason) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Asetukset...", 1)) << hirvela.Describe();
    const std::string dialog = WaitDialog(hirvela);
    ASSERT_EQ(dialog, "Mitoitusasetukset") << hirvela.Describe();

    // The y axis's fixed length, its field given the unset length's own text again.
    ASSERT_TRUE(hirvela.Click(dialog, "button", "Ohjelma käyttää alla olevaa nurjahduspituutta:", 0)) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Nurjahduspituus Lc [mm]:", "0.0")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindow("VIRHE")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("VIRHE", "label", "~mallia ei voisi enää avata tallennettuna")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("VIRHE", "label", "~y-suunnan nurjahduspituus Lc on 0, vaikka sitä käytetään")) << hirvela.Describe();
    hirvela.Shot("settings-zero-buckling-length-refused");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "VIRHE", "OK"));
    ASSERT_TRUE(hirvela.FindWindow(dialog)) << hirvela.Describe();  // the dialog stays for another length

    ASSERT_TRUE(hirvela.Click(dialog, "button", "Peruuta")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << hirvela.Describe();

    // Nothing was stored: the project saved now has the settings it was opened with.
    const fs::path folder = hirvela.Folder();
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Tallenna nimellä..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / "asetukset.puu").string()));
    ASSERT_TRUE(hirvela.WaitWindow("asetukset.puu")) << hirvela.Describe();
    const std::string saved = ReadAll(folder / "asetukset.puu");
    EXPECT_NE(saved.find("[ ==== 606 ==== ]\n1\n0\n1\n1\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[ ==== 607 ==== ]\n1.00\n1.00\n0.00\n0.00\n"), std::string::npos) << saved;
    hirvela.Shot("settings-refused-saved");
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

}  // namespace
