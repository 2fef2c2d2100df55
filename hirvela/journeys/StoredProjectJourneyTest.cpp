// A stored project opens as it was stored, on a real X screen:
//   - a project with only its stress combination opens, says that deflection is not checked, and
//     the design page computes the stress checks;
//   - the program started from another folder edits, in the section library editor, the library
//     that the project reads, and the design page lists the library as edited.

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

    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / "ilman_ky2.puu").string()));
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Describe();
    const std::string told = Labels(hirvela, "HUOMIO");
    EXPECT_NE(told.find("ei ole siirtymätarkastelua: taipumaa ei tarkasteta"), std::string::npos) << told;
    hirvela.Shot("no-deflection-combination-told");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "OK"));
    EXPECT_FALSE(hirvela.FindWindow("TIEDOSTOVIRHE")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindow("ilman_ky2.puu")) << hirvela.Describe();

    // The stress checks are computed.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "label", "~Kokonaiskäyttöaste = ")) << hirvela.Describe();
    EXPECT_FALSE(hirvela.Find(kMain, "label", "~Kokonaiskäyttöaste = ? %")) << hirvela.Describe();
    hirvela.Shot("no-deflection-combination-design");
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

}  // namespace
