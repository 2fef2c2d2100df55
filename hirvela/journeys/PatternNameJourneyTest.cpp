// The save dialogs open with a pattern in their name box ("*.puu", "*.rtf"). Enter on it, as a
// person who wants the offered name presses it, writes no file of that name and tells of no saved
// file: the dialog stays open, and the name typed then is the one written.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;
namespace fs = std::filesystem;

// Files anywhere in the program's folder whose name holds a wildcard.
std::vector<std::string> PatternNamedFiles(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.find_first_of("*?") != std::string::npos) found.push_back(e.path().string());
    }
    return found;
}

TEST(PatternNameJourney, EnterOnThePresetPatternSavesNothingAndTheDialogStaysOpen) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();

    struct Command {
        const char* name;
        std::function<void(Program&)> open;
        const char* typed;  // the name given after the pattern
        bool asksForEditor; // a written file is followed by the question of opening it
    };
    const Command commands[] = {
        {"Tallenna nimellä", [](Program& p) { ASSERT_NO_FATAL_FAILURE(Menu(p, "Tiedosto", "Tallenna nimellä...")); },
         "palkki.puu", false},
        {"Tallenna tiedostoon",
         [](Program& p) {
             ASSERT_NO_FATAL_FAILURE(UseMainWindow(p, "Tulostiedosto"));
             ASSERT_TRUE(p.Click(kMain, "button", "Tallenna tiedostoon...")) << p.Describe();
         },
         "tuloste.rtf", true},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.open(hirvela));
        const std::string dialog = WaitDialog(hirvela);
        ASSERT_FALSE(dialog.empty()) << "no file dialog\n" << hirvela.Describe();
        hirvela.Settle();
        Screen::Get().Key("Return");
        hirvela.Settle();
        // Neither a file nor a word of success: no question of opening it, no error either.
        EXPECT_FALSE(hirvela.WaitWindow("HUOMIO", 1500)) << hirvela.Describe();
        EXPECT_FALSE(hirvela.FindWindow("VIRHE")) << hirvela.Describe();
        EXPECT_TRUE(hirvela.FindWindow(dialog)) << "the dialog ended on its pattern\n" << hirvela.Describe();
        EXPECT_EQ(PatternNamedFiles(folder), std::vector<std::string>{});
        hirvela.Shot(std::string("pattern-name-") + (c.asksForEditor ? "printout" : "project"));

        // A real name is still taken, in the same dialog.
        const fs::path target = folder / c.typed;
        ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, target.string()));
        if (c.asksForEditor) {
            ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Ei"));
        }
        EXPECT_TRUE(fs::is_regular_file(target)) << hirvela.Describe();
    }
    EXPECT_EQ(PatternNamedFiles(folder), std::vector<std::string>{});
    EXPECT_TRUE(hirvela.Running());
}

}  // namespace
