// A stored project opens as it was stored, on a real X screen:
//   - a project with only its stress combination opens, says that deflection is not checked, and
//     the design page computes the stress checks and shows the deflection as not checked;
//   - check switches stored as 2 leave the checks off, and the total says nothing was checked;
//   - a project with a value the dialogs would not take (a buckling-length factor 0) opens and names it;
//   - the program started from another folder edits, in the section library editor, the library
//     that the project reads, and the design page lists the library as edited;
//   - a section library whose row holds a width the editor would not take is told once when the
//     design page takes it, and once when the library editor opens it, naming the row's line in the
//     file; the shipped one never;
//   - a project keeps its section library when a section is added before its own in the library
//     editor (the row it moved to is told at open), and while the library is missing; the saves name
//     the library and the row;
//   - a section corrected with "Muuta" in the library editor is told when an older project of that
//     section opens, naming both and which one is computed; the save holds the library's;
//   - at start the design-code box shows the project's code under the notice about it, and a start
//     file that is refused names what its field allows and leaves no name in the title bar.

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
    // The wide row is the first line of the file and the second section in order of width.
    std::ofstream(library, std::ios::binary) << "Levea 20000;1;20000;100;0;0;0;0;0;0;0;0\n"
                                                "45*95;1;45;95;0;0;0;0;0;0;0;0\n";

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
    EXPECT_NE(told.find("pl1/3, rivi 1: leveys B 20000 mm; ikkunat ottavat 1 ... 10000 mm"), std::string::npos) << told;
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "OK"));
    hirvela.Settle();
    EXPECT_FALSE(hirvela.FindWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_TRUE(Choose(hirvela, kMain, "Poikkileikkaus:", "Levea 20000")) << hirvela.Describe();
    hirvela.Shot("library-notice-section-in-use");

    // The library editor opens the project's library: told once over it; "OK" tells nothing more.
    const std::string editor = "Poikkileikkauskirjastojen muokkaus";
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tietokannat", "Poikkileikkaukset..."));
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_NE(Labels(hirvela, "HUOMIO").find("pl1/3, rivi 1: leveys B 20000 mm"), std::string::npos) << Labels(hirvela, "HUOMIO");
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

// The lines of a saved project's section library part: library, row, section name.
std::string LibraryLink(const fs::path& project) {
    std::string text = ReadAll(project);
    std::erase(text, '\r');
    const std::size_t at = text.find("[ ==== 801 ==== ]\n");
    if (at == std::string::npos) return "";
    std::size_t end = at;
    for (int line = 0; line < 4 && end != std::string::npos; ++line) end = text.find('\n', end + 1);
    return end == std::string::npos ? text.substr(at) : text.substr(at, end + 1 - at);
}

TEST(StoredProjectJourney, AProjectKeepsItsLibraryThroughAnAddedSectionAndAMissingLibrary) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela");
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();
    const fs::path project = folder / "kirjastolla.puu";
    fs::copy_file(folder / kStoredExample, project);
    const std::string linked = "[ ==== 801 ==== ]\nSahattu_puutavara.pl1\n11\n48*223\n";
    ASSERT_EQ(LibraryLink(project), linked);
    EXPECT_EQ(OpenAndTold(hirvela, project), "");
    ASSERT_TRUE(hirvela.WaitWindow("kirjastolla.puu")) << hirvela.Describe();

    // A narrower section added in the library editor: it sorts before the project's section.
    const std::string editor = "Poikkileikkauskirjastojen muokkaus";
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tietokannat", "Poikkileikkaukset..."));
    ASSERT_TRUE(hirvela.WaitWindow(editor)) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, editor, "Poikkileikkauksen nimi:", "40*95", "edit")) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, editor, "B [mm]:", "40", "edit")) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, editor, "H [mm]:", "95", "edit")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(editor, "button", "Lisää")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitFor(editor, "item", "40*95")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(editor, "button", "OK")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindowGone(editor)) << hirvela.Describe();
    ASSERT_NE(ReadAll(folder / "Sahattu_puutavara.pl1").find("40*95;"), std::string::npos);

    // Opened again, the project in the window (its section now at another row) given up: no error,
    // the project's section from its library, the row it moved to named in the notice at open and
    // saved so.
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_TRUE(hirvela.WaitFor("HUOMIO", "label", "~tallentamattomia muutoksia")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Kyllä"));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, project.string()));
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("HUOMIO", "label",
                             "~valitun poikkileikkauksen rivi on tiedostossa 11, mutta poikkileikkaus \"48*223\" on kirjastossa "
                             "Sahattu_puutavara.pl1 rivillä 12"))
        << hirvela.Describe();
    hirvela.Shot("library-row-moved-told");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "OK"));
    hirvela.Settle();
    EXPECT_FALSE(hirvela.FindWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_FALSE(hirvela.FindWindow("VIRHE")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "combo", "48*223")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find(kMain, "button", "~.pl1")) << hirvela.Describe();
    hirvela.Shot("library-row-added-project-opened");
    const fs::path saved = folder / "tallennettu.puu";
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Tallenna nimellä..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, saved.string()));
    ASSERT_TRUE(platform::WaitUntil([&] { return fs::exists(saved); }, 5000, 100));
    EXPECT_EQ(LibraryLink(saved), "[ ==== 801 ==== ]\nSahattu_puutavara.pl1\n12\n48*223\n");

    // The library away: told that the project's own section is used; the save still names it.
    fs::rename(folder / "Sahattu_puutavara.pl1", folder / "Sahattu_puutavara.pl1.pois");
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, project.string()));
    ASSERT_TRUE(hirvela.WaitWindow("VIRHE")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("VIRHE", "label", "~Käytetään projektiin tallennettua poikkileikkausta")) << hirvela.Describe();
    hirvela.Shot("library-missing-told");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "VIRHE", "OK"));
    const fs::path away = folder / "ilman_kirjastoa.puu";
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Tallenna nimellä..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, away.string()));
    ASSERT_TRUE(platform::WaitUntil([&] { return fs::exists(away); }, 5000, 100));
    EXPECT_EQ(LibraryLink(away), linked);
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

// The project's own copy of its section (line 4 of its section library part).
std::string StoredSection(const fs::path& project) {
    std::string text = ReadAll(project);
    std::erase(text, '\r');
    std::size_t at = text.find("[ ==== 801 ==== ]\n");
    for (int line = 0; line < 4 && at != std::string::npos; ++line) at = text.find('\n', at + 1);
    return at == std::string::npos ? "" : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST(StoredProjectJourney, ASectionCorrectedInTheLibraryIsToldWhenAnOlderProjectOpens) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {kStoredExample});
    ASSERT_TRUE(hirvela.WaitWindow("Valipohjan_palkki.puu")) << hirvela.Output();
    const fs::path folder = hirvela.Folder();
    const fs::path older = folder / "vanha.puu";
    fs::copy_file(folder / kStoredExample, older);
    ASSERT_EQ(StoredSection(older).rfind("48*223;1;48.000;223.000;", 0), 0u) << StoredSection(older);

    // The project's section corrected in the library editor: 48*223 made 300 mm high.
    const std::string editor = "Poikkileikkauskirjastojen muokkaus";
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tietokannat", "Poikkileikkaukset..."));
    ASSERT_TRUE(hirvela.WaitWindow(editor)) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(editor, "item", "48*223")) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, editor, "H [mm]:", "300", "edit")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(editor, "button", "Muuta")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(editor, "button", "OK")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindowGone(editor)) << hirvela.Describe();
    ASSERT_NE(ReadAll(folder / "Sahattu_puutavara.pl1").find("48*223;1;48.000;300.000;"), std::string::npos)
        << ReadAll(folder / "Sahattu_puutavara.pl1");

    // The older project opened: both sections named, and the library's is the one computed.
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    if (hirvela.WaitFor("HUOMIO", "label", "~tallentamattomia muutoksia", 3000)) {
        ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Kyllä"));
    }
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, older.string()));
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Describe();
    const std::string told = Labels(hirvela, "HUOMIO");
    hirvela.Shot("section-changed-told");
    for (const char* words : {"poikkileikkaus \"48*223\" on eri kuin projektiin tallennettu", "kirjastossa 48 x 300 mm",
                              "projektissa 48 x 223 mm", "Lasketaan kirjaston poikkileikkauksella 48 x 300 mm"})
        EXPECT_NE(told.find(words), std::string::npos) << words << "\n" << told;
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "OK"));
    EXPECT_FALSE(hirvela.FindWindow("VIRHE")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindow("vanha.puu")) << hirvela.Describe();

    // Saved, the project holds the section it was computed with.
    const fs::path saved = folder / "korjattu.puu";
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Tallenna nimellä..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, saved.string()));
    ASSERT_TRUE(platform::WaitUntil([&] { return fs::exists(saved); }, 5000, 100));
    EXPECT_EQ(StoredSection(saved).rfind("48*223;1;48.000;300.000;", 0), 0u) << StoredSection(saved);
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

// The example's section made 300 mm high in the library beside the program before it starts.
void CorrectedLibrary(const std::string& folder) {
    const fs::path library = fs::path(folder) / "Sahattu_puutavara.pl1";
    std::string text = ReadAll(library);
    const std::string row = "48*223;1;48;223;";
    const std::size_t at = text.find(row);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, row.size(), "48*223;1;48;300;");
    std::ofstream(library, std::ios::binary) << text;
}

// A project named at start: the window shows the project's design code while the notice about it
// is up, not the new project's.
TEST(StoredProjectJourney, AtStartTheDesignCodeBoxShowsTheProjectUnderItsNotice) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {kStoredExample}, {},
                                         [](const std::string& folder) { CorrectedLibrary(folder); });
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Output();
    const std::string told = Labels(hirvela, "HUOMIO");
    EXPECT_NE(told.find("kirjastossa 48 x 300 mm"), std::string::npos) << told;
    EXPECT_NE(told.find("projektissa 48 x 223 mm"), std::string::npos) << told;
    EXPECT_TRUE(hirvela.Find(kMain, "combo", "Euronormi EC5 (ENV 1995-1-1)")) << hirvela.Describe();
    hirvela.Shot("start-notice-design-code");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "OK"));
    EXPECT_TRUE(hirvela.FindWindow("Valipohjan_palkki.puu")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

// A start file that is refused: the refusal says what the field allows, and the title bar names no
// file over the new project.
TEST(StoredProjectJourney, ARefusedStartFileNamesWhatIsAllowedAndLeavesNoNameInTheTitle) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"rikki.puu"}, {}, [](const std::string& folder) {
        std::string text = ReadAll(fs::path(folder) / kStoredExample);
        const std::size_t at = text.find("Omapaino;0;3;");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 13, "Omapaino;0;4;");
        std::ofstream(fs::path(folder) / "rikki.puu", std::ios::binary) << text;
    });
    ASSERT_TRUE(hirvela.WaitWindow("TIEDOSTOVIRHE")) << hirvela.Output();
    EXPECT_TRUE(hirvela.Find("TIEDOSTOVIRHE", "label",
                             "~kuorman tyyppi 4 on tuntematon; tyyppi on 1 (pistekuorma), 2 (viivakuorma) tai 3 (pintakuorma)"))
        << hirvela.Describe();
    hirvela.Shot("start-file-refused");
    EXPECT_EQ(hirvela.SystemTitle(kMain), kMain);
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "TIEDOSTOVIRHE", "OK"));
    hirvela.Settle();
    EXPECT_EQ(hirvela.SystemTitle(kMain), kMain);
    EXPECT_FALSE(hirvela.FindWindow("rikki.puu")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find(kMain, "combo", "RakMk B10 rajatilamitoitus (2001)")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

}  // namespace
