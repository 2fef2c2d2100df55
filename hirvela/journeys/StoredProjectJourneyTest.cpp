// A stored project opens as it was stored, on a real X screen:
//   - a project with only its stress combination opens, says that deflection is not checked, and
//     the design page computes the stress checks and shows the deflection as not checked;
//   - check switches stored as 2 leave the checks off, and the total says nothing was checked;
//   - a project with a value the dialogs would not take (a buckling-length factor 0) opens and names it;
//   - the program started from another folder edits, in the section library editor, the library
//     that the project reads, and the design page lists the library as edited;
//   - a section library whose row holds a width the editor would not take is told once when the
//     design page takes it, and once when the library editor opens it; the shipped one never.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;
namespace fs = std::filesystem;

constexpr const char* kStoredExample = "esimerkit/Valipohjan_palkki.puu";

// The text of every label of a window.
std::string Labels(Program& p, const std::string& window) {
    std::string shown;
    if (const auto w = p.FindWindow(window))
        for (const realwindow::Item& i : w->items)
            if (i.kind == "label") shown += i.text + "\n";
    return shown;
}

// Opens the project with "Avaa..." and answers the notice it shows: the notice's text ("" when none
// showed).
std::string OpenAndTold(Program& p, const fs::path& project) {
    EXPECT_NO_FATAL_FAILURE(Menu(p, "Tiedosto", "Avaa..."));
    EXPECT_NO_FATAL_FAILURE(FileDialog(p, project.string()));
    if (!p.WaitWindow("HUOMIO")) return "";
    const std::string told = Labels(p, "HUOMIO");
    p.Shot(project.stem().string() + "-told");
    EXPECT_NO_FATAL_FAILURE(Answer(p, "HUOMIO", "OK"));
    return told;
}

TEST(StoredProjectJourney, OnlyAStressCombinationOpensAndSaysDeflectionIsNotChecked) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela");
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();

    // The example without its deflection combination KY2.
    std::string text = ReadAll(folder / kStoredExample), kept;
    ASSERT_FALSE(text.empty());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
        if (line.rfind("KY2;", 0) != 0) kept += line;
        at = end == std::string::npos ? text.size() : end + 1;
    }
    ASSERT_NE(kept, text);
    std::ofstream(folder / "ilman_ky2.puu", std::ios::binary) << kept;

    const std::string told = OpenAndTold(hirvela, folder / "ilman_ky2.puu");
    EXPECT_NE(told.find("ei ole siirtymätarkastelua: taipumaa ei tarkasteta"), std::string::npos) << told;
    EXPECT_FALSE(hirvela.FindWindow("TIEDOSTOVIRHE")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindow("ilman_ky2.puu")) << hirvela.Describe();

    // The stress checks are computed; the deflection, which nothing checked, is no pass.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "label", "Kokonaiskäyttöaste = ? % (Kuormitusyhdistelmissä ei ole siirtymätarkastelua)"))
        << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find(kMain, "node", "~JÄNNITYSTARKASTELUT: (")) << hirvela.Describe();
    EXPECT_FALSE(hirvela.Find(kMain, "node", "JÄNNITYSTARKASTELUT: (? %)")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find(kMain, "node", "SIIRTYMÄTARKASTELUT: (? %)")) << hirvela.Describe();
    hirvela.Shot("no-deflection-combination-design");
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

// Check switches stored as 2 (the file takes up to 100000, the dialogs 0 and 1) leave every check
// off, as 0 does: the boxes are unticked and the total says that nothing was checked.
TEST(StoredProjectJourney, ChecksSwitchedOffByTheFileAreNoPass) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela");
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();
    std::string text = ReadAll(folder / kStoredExample);
    const std::size_t at = text.find("[ ==== 605 ==== ]");
    ASSERT_NE(at, std::string::npos);
    for (std::size_t line = text.find('\n', at) + 1, i = 0; i < 4; ++i) {
        const std::size_t end = text.find_first_of("\r\n", line);
        text.replace(line, end - line, "2");
        line = text.find('\n', line) + 1;
    }
    std::ofstream(folder / "kytkimet_2.puu", std::ios::binary) << text;

    const std::string told = OpenAndTold(hirvela, folder / "kytkimet_2.puu");
    EXPECT_NE(told.find("605/1"), std::string::npos) << told;
    ASSERT_TRUE(hirvela.WaitWindow("kytkimet_2.puu")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "label", "Kokonaiskäyttöaste = ? % (Yhtään tarkastelua ei ole valittu)"))
        << hirvela.Describe();
    EXPECT_FALSE(hirvela.Find(kMain, "node", "~JÄNNITYSTARKASTELUT")) << hirvela.Describe();
    hirvela.Shot("switches-2-design");
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

TEST(StoredProjectJourney, AStoredValueTheDialogsWouldNotTakeIsToldAtOpen) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela");
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();

    // The example with a buckling-length factor 0, which the settings dialog does not take.
    std::string text = ReadAll(folder / kStoredExample);
    const std::size_t at = text.find("[ ==== 607 ==== ]");
    ASSERT_NE(at, std::string::npos);
    const std::size_t line = text.find('\n', at) + 1;
    text.replace(line, text.find('\n', line) - line, "0.00");
    std::ofstream(folder / "kerroin_nolla.puu", std::ios::binary) << text;

    const std::string told = OpenAndTold(hirvela, folder / "kerroin_nolla.puu");
    EXPECT_NE(told.find("607/1"), std::string::npos) << told;
    EXPECT_NE(told.find("y-suunnan nurjahduspituuden kerroin"), std::string::npos) << told;
    ASSERT_TRUE(hirvela.WaitWindow("kerroin_nolla.puu")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

TEST(StoredProjectJourney, ALibraryEditFromAnotherFolderShowsOnTheDesignPage) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    // Started as a person starts it from another folder: the working folder is not the program's.
    const auto elsewhere = [](const std::string& folder) {
        const fs::path script = fs::path(folder) / "muualta.sh";
        std::ofstream(script) << "#!/bin/sh\n"
                                 "here=$(cd \"$(dirname \"$0\")\" && pwd)\n"
                                 "mkdir -p \"$here/../muualla\" && cd \"$here/../muualla\" || exit 126\n"
                                 "exec \"$here/Hirvela\" \"$here/"
                              << kStoredExample << "\"\n";
        fs::permissions(script, fs::perms::owner_all);
    };
    Program hirvela = Program::Installed("Hirvela", "muualta.sh", {}, "hirvela", elsewhere);
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path library = fs::path(hirvela.Folder()) / "Sahattu_puutavara.pl1";
    ASSERT_FALSE(fs::exists(fs::path(hirvela.Folder()) / "../muualla/Sahattu_puutavara.pl1"));
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "combo", "48*223")) << hirvela.Describe();

    // "Poista" on 45*95 and "Lisää" of 45*300, then OK.
    const std::string editor = "Poikkileikkauskirjastojen muokkaus";
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tietokannat", "Poikkileikkaukset..."));
    ASSERT_TRUE(hirvela.WaitWindow(editor)) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(editor, "item", "45*95")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(editor, "button", "Poista")) << hirvela.Describe();
    ASSERT_TRUE(platform::WaitUntil([&] { return !hirvela.Find(editor, "item", "45*95"); }, 5000, 100)) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, editor, "Poikkileikkauksen nimi:", "45*300", "edit")) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, editor, "H [mm]:", "300", "edit")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(editor, "button", "Lisää")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitFor(editor, "item", "45*300")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(editor, "button", "OK")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindowGone(editor)) << hirvela.Describe();

    // The file beside the program changed, and the design page lists what it now holds.
    const std::string edited = ReadAll(library);
    EXPECT_NE(edited.find("45*300;"), std::string::npos);
    EXPECT_EQ(edited.find("45*95;"), std::string::npos);
    EXPECT_FALSE(hirvela.FindWindow("VIRHE")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "combo", "48*223")) << hirvela.Describe();  // the section in use stays
    ASSERT_TRUE(Choose(hirvela, kMain, "Poikkileikkaus:", "45*300")) << hirvela.Describe();
    hirvela.Shot("library-edit-from-another-folder");
    EXPECT_TRUE(hirvela.WaitFor(kMain, "label", "~Kokonaiskäyttöaste = ")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

// How many notice boxes show now.
int Notices(Program& p) {
    int shown = 0;
    for (const realwindow::Window& w : p.Windows()) shown += w.Title() == "HUOMIO" ? 1 : 0;
    return shown;
}

TEST(StoredProjectJourney, ALibraryValueTheEditorWouldNotTakeIsToldOnceAtEachWayIn) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela");
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    // The shipped library beside the program opened without a notice.
    hirvela.Settle();
    EXPECT_FALSE(hirvela.FindWindow("HUOMIO")) << hirvela.Describe();
    const fs::path library = fs::path(hirvela.Folder()) / "leveat.pl1";
    std::ofstream(library, std::ios::binary) << "45*95;1;45;95;0;0;0;0;0;0;0;0\n"
                                                "Levea 20000;1;20000;100;0;0;0;0;0;0;0;0\n";

    // The design page takes the library: one notice, naming the row's width and what the editor takes.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    hirvela.Shot("library-notice-design-page");
    ASSERT_TRUE(hirvela.Click(kMain, "button", "~.pl1")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, library.string()));
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Describe();
    const std::string told = Labels(hirvela, "HUOMIO");
    hirvela.Shot("library-notice-taken");
    EXPECT_EQ(Notices(hirvela), 1);
    EXPECT_NE(told.find("leveat.pl1"), std::string::npos) << told;
    EXPECT_NE(told.find("pl1/3, rivi 2: leveys B 20000 mm; ikkunat ottavat 1 ... 10000 mm"), std::string::npos) << told;
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "OK"));
    hirvela.Settle();
    EXPECT_FALSE(hirvela.FindWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_TRUE(Choose(hirvela, kMain, "Poikkileikkaus:", "Levea 20000")) << hirvela.Describe();
    hirvela.Shot("library-notice-section-in-use");

    // The library editor opens the project's library: told once over it; "OK" tells nothing more.
    const std::string editor = "Poikkileikkauskirjastojen muokkaus";
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tietokannat", "Poikkileikkaukset..."));
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_NE(Labels(hirvela, "HUOMIO").find("leveys B 20000 mm"), std::string::npos) << Labels(hirvela, "HUOMIO");
    hirvela.Shot("library-notice-editor");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "OK"));
    ASSERT_TRUE(hirvela.WaitWindow(editor)) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(editor, "button", "OK")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindowGone(editor)) << hirvela.Describe();
    hirvela.Settle();
    EXPECT_FALSE(hirvela.FindWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_FALSE(hirvela.FindWindow("VIRHE")) << hirvela.Describe();
    // The file keeps the width as it was.
    EXPECT_NE(ReadAll(library).find("Levea 20000;1;20000;100;"), std::string::npos);
    hirvela.Shot("library-notice-after-editor");
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

}  // namespace
