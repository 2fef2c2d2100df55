// What the user types into an editable list is the number used, and a project that names no
// cross-section opens without taking the section of the project open before, on a real X screen.
//   - Typing 100 into "Pituus L [mm]" (whose list holds 1000) keeps 100: the member is 100 mm.
//   - A project file without its section is opened whole and told (error number 801); the design
//     page shows no section chosen and says so, whatever project was open before it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;
namespace fs = std::filesystem;

// Answers every "HUOMIO" box that shows up after a change: "Kyllä" to a question, "OK" to a
// notice; the notices' texts are gathered.
std::string AnswerNotices(Program& p) {
    auto texts = [&p] {
        std::string shown;
        if (const auto w = p.FindWindow("HUOMIO"))
            for (const realwindow::Item& i : w->items)
                if (i.kind == "label") shown += i.text + "\n";
        return shown;
    };
    std::string told;
    while (p.WaitWindow("HUOMIO", 2000)) {
        const std::string shown = texts();
        told += shown;
        const bool question = p.Find("HUOMIO", "button", "Kyllä").has_value();
        EXPECT_TRUE(p.Click("HUOMIO", "button", question ? "Kyllä" : "OK")) << p.Describe();
        // The next box may have the same title: wait until this one has gone.
        EXPECT_TRUE(platform::WaitUntil([&] { return !p.FindWindow("HUOMIO") || texts() != shown; }, 10000, 100))
            << p.Describe();
    }
    return told;
}

TEST(TypedListTextJourney, TheLengthTypedIsTheLengthUsed) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const std::string dialog = OpenMemberDialog(hirvela);
    ASSERT_EQ(dialog, "Palkin/pilarin tietojen muuttaminen");

    // The list holds 500, 1000, ...: the start of an item typed stays as typed.
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Pituus L [mm]:", "100")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.WaitFor(dialog, "combo", "100", 2000)) << "the list completed the typed text\n"
                                                                << hirvela.Describe();
    hirvela.Shot("typed-length-100");
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK")) << hirvela.Describe();
    const std::string told = AnswerNotices(hirvela);
    EXPECT_NE(told.find("Sauvan pituus on nyt 100 mm"), std::string::npos) << told;
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.WaitFor(kMain, "node", "Pituus = 100 mm")) << hirvela.Describe();
    hirvela.Shot("typed-length-member");
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

TEST(ProjectWithoutSectionJourney, OpensToldAndWithNoSectionOfTheProjectBefore) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();

    // The example's design page first: its section 48*223 is in use.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "combo", "48*223")) << hirvela.Describe();

    // The example without its section 801, under another name.
    std::string text = ReadAll(folder / "esimerkit/Valipohjan_palkki.puu");
    const std::size_t from = text.find("[ ==== 801 ==== ]"), to = text.find("[ ==== 999 ==== ]");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    text.erase(from, to - from);
    std::ofstream(folder / "ilman.puu", std::ios::binary) << text;

    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / "ilman.puu").string()));
    ASSERT_TRUE(hirvela.WaitWindow("TIEDOSTOVIRHE")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("TIEDOSTOVIRHE", "label", "~(virhenumero = 801, tietomäärä ei täsmää)")) << hirvela.Describe();
    hirvela.Shot("no-section-told");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "TIEDOSTOVIRHE", "OK"));
    // Opened: the title names it, and the design page has no section until one is chosen.
    ASSERT_TRUE(hirvela.WaitWindow("ilman.puu")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "label", "~Kokonaiskäyttöaste = ? % (Poikkileikkaus puuttuu")) << hirvela.Describe();
    EXPECT_FALSE(hirvela.Find(kMain, "combo", "48*223")) << hirvela.Describe();
    hirvela.Shot("no-section-design");
    ASSERT_TRUE(Choose(hirvela, kMain, "Poikkileikkaus:", "48*223")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.WaitFor(kMain, "label", "~Kokonaiskäyttöaste = ")) << hirvela.Describe();
    EXPECT_FALSE(hirvela.Find(kMain, "label", "~Kokonaiskäyttöaste = ? %")) << hirvela.Describe();
    hirvela.Shot("no-section-chosen");
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

}  // namespace
