// A member shortened in the structure dialog never leaves a project that saves and does not open:
// a beam of 6000 mm, rigid at 0, pinned at 6000, with a hinge at 2995 and a line load over
// 3009.5 ... 6000, on a real X screen. Shortened to 3000 with the end support moved, the support
// would stand 5 mm from the hinge: refused with the reason, and the dialog stays. Shortened to
// 3010, the line load would be 0.5 mm long: it goes, and the user is told so by its name together
// with the surface loads cut at the new end; the project saved then opens again without a word.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;
namespace fs = std::filesystem;

// The example made the beam above: 6000 mm, its first support rigid, a hinge and the line load.
void WriteBeam(const fs::path& folder, const std::string& name) {
    std::string text = ReadAll(folder / "esimerkit/Valipohjan_palkki.puu");
    ASSERT_FALSE(text.empty());
    for (std::size_t at = text.find("4000.00"); at != std::string::npos; at = text.find("4000.00", at))
        text.replace(at, 7, "6000.00");
    auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    ASSERT_NO_FATAL_FAILURE(replace(" ;1;6111000;0.000\n", " ;1;6111111;0.000\n"));
    ASSERT_NO_FATAL_FAILURE(replace(" ;1;6111000;6000.000\n", " ;1;6111000;6000.000\n ;2;6111110;2995.000\n"));
    ASSERT_NO_FATAL_FAILURE(replace("[ ==== 501 ==== ]\n", "[ ==== 501 ==== ]\nReuna;0;2;2;1;-1.00000;-1.00000;3009.500;6000.000\n"));
    std::ofstream(folder / name, std::ios::binary) << text;
}

// Opens the member in the structure dialog, types the length and answers "OK" and then the
// question about the end support with "Kyllä".
std::string ShortenTo(Program& p, const std::string& dialog, const std::string& length) {
    const std::string shown = dialog.empty() ? OpenMemberDialog(p) : dialog;
    EXPECT_TRUE(TypeInto(p, shown, "Pituus L [mm]:", length)) << p.Describe();
    EXPECT_TRUE(p.Click(shown, "button", "OK")) << p.Describe();
    EXPECT_TRUE(p.WaitWindow("HUOMIO")) << p.Describe();
    EXPECT_TRUE(p.Find("HUOMIO", "label", "~loppupään tukea siirretään")) << p.Describe();
    // What the program says next may come in a box of the same title: wait for the question to go.
    EXPECT_TRUE(p.Click("HUOMIO", "button", "Kyllä")) << p.Describe();
    EXPECT_TRUE(platform::WaitUntil([&p] { return !p.Find("HUOMIO", "label", "~loppupään tukea siirretään"); }, 10000, 100))
        << p.Describe();
    return shown;
}

TEST(ShorterMemberJourney, AShorterMemberIsRefusedNextToItsHingeAndToldWhatItCut) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();
    ASSERT_NO_FATAL_FAILURE(WriteBeam(folder, "nivel.puu"));
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / "nivel.puu").string()));
    ASSERT_TRUE(hirvela.WaitWindow("nivel.puu")) << hirvela.Describe();

    // 3000: the moved support would stand 5 mm from the hinge.
    const std::string dialog = ShortenTo(hirvela, "", "3000");
    ASSERT_FALSE(dialog.empty());
    ASSERT_TRUE(hirvela.WaitWindow("VIRHE")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("VIRHE", "label", "~nivel kohdassa 2995 mm ja tuki kohdassa 3000 mm ovat alle 10 mm")) << hirvela.Describe();
    hirvela.Shot("shorter-member-next-to-hinge");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "VIRHE", "OK"));
    ASSERT_TRUE(hirvela.FindWindow(dialog)) << hirvela.Describe();  // the dialog stays for another length

    // 3010: the support stands 15 mm from the hinge; the line load would be 0.5 mm long and goes.
    ASSERT_NO_FATAL_FAILURE(ShortenTo(hirvela, dialog, "3010"));
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("HUOMIO", "label", "~Sauvan pituus on nyt 3010 mm")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("HUOMIO", "label", "~viivakuorma \"Reuna\" (Omapaino, 3009.5 ... 6000 mm) poistettiin"))
        << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("HUOMIO", "label", "~katkaistiin kohtaan 3010 mm")) << hirvela.Describe();
    hirvela.Shot("shorter-member-loads-told");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "OK"));
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.WaitFor(kMain, "node", "Pituus = 3010 mm")) << hirvela.Describe();
    hirvela.Shot("shorter-member-structure");

    // Saved and opened again without a word.
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Tallenna nimellä..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / "lyhyt.puu").string()));
    ASSERT_TRUE(hirvela.WaitWindow("lyhyt.puu")) << hirvela.Describe();
    const std::string saved = ReadAll(folder / "lyhyt.puu");
    EXPECT_NE(saved.find("[ ==== 211 ==== ]\n ;1;6111111;0.000\n ;1;6111000;3010.000\n ;2;6111110;2995.000\n"),
              std::string::npos)
        << saved;
    EXPECT_EQ(saved.find("Reuna"), std::string::npos) << saved;
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Uusi malli"));
    if (hirvela.WaitWindow("HUOMIO", 1500)) {
        ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Kyllä"));
    }
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / "lyhyt.puu").string()));
    EXPECT_FALSE(hirvela.WaitWindow("TIEDOSTOVIRHE", 1500)) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindow("lyhyt.puu")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Rakenne"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "node", "Pituus = 3010 mm")) << hirvela.Describe();
    hirvela.Shot("shorter-member-opened-again");
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

}  // namespace
