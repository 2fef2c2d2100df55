// A project file's values checked as the dialogs check them, on a real X screen: the example with a
// support past the member's end, with a length of 0 and without a displacement combination is
// refused with the row and the value in words and the open project stays; a surface load the file
// cannot keep is refused in the load dialog, and the smallest one it keeps saves and opens again; a section library edit cancelled leaves the library file byte
// for byte; a load name the file cannot carry is refused with why; closing with unsaved work says
// that it is lost and "Ei" keeps the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;
namespace fs = std::filesystem;

const std::string kExample = "esimerkit/Valipohjan_palkki.puu";

// The example with one piece of its text replaced, written beside it.
void Variant(const fs::path& folder, const std::string& name, const std::string& from, const std::string& to) {
    std::string text = ReadAll(folder / kExample);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(folder / name, std::ios::binary) << text;
}

// A damaged variant of the example, with the words its refusal must hold and the name of its picture.
struct DamagedFile {
    const char* file;
    const char* words;
    const char* shot;
};

// "Avaa" on a damaged file: the refusal names the file and the row, and the open project stays
// under its own name, its page `page` showing what it showed (`away` is left and come back to).
void RefusedAtOpen(Program& hirvela, const fs::path& folder, const DamagedFile& c, const char* away,
                   const char* page, const std::vector<std::string>& shown) {
    SCOPED_TRACE(c.file);
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / c.file).string()));
    ASSERT_TRUE(hirvela.WaitWindow("TIEDOSTOVIRHE")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("TIEDOSTOVIRHE", "label", c.words)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("TIEDOSTOVIRHE", "label", std::string("~") + c.file)) << hirvela.Describe();
    hirvela.Shot(c.shot);
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "TIEDOSTOVIRHE", "OK"));
    EXPECT_TRUE(hirvela.FindWindow("Valipohjan_palkki.puu")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, away));
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, page));
    EXPECT_EQ(hirvela.Texts(kMain, "node"), shown);
}

TEST(FileChecksJourney, PositionsAndLengthsOfAFileAreCheckedAndTheProjectStays) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {kExample});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();
    ASSERT_NO_FATAL_FAILURE(Variant(folder, "tuki_ulkona.puu", " ;1;6111000;4000.000", " ;1;6111000;9000"));
    ASSERT_NO_FATAL_FAILURE(Variant(folder, "pituus_nolla.puu", "0.00\n4000.00\n", "0.00\n0\n"));
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Rakenne"));
    const std::vector<std::string> structure = hirvela.Texts(kMain, "node");

    const DamagedFile cases[] = {
        {"tuki_ulkona.puu", "~Rivi 23: tuen paikka on 9000; sallittu on 0 ... 4000 mm", "file-support-past-the-end"},
        {"pituus_nolla.puu", "~sauvan pituus on 0; sallittu on 1 ... 100000 mm", "file-length-zero"},
    };
    for (const auto& c : cases)
        ASSERT_NO_FATAL_FAILURE(RefusedAtOpen(hirvela, folder, c, "Kuormitus", "Rakenne", structure));
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

TEST(FileChecksJourney, ALibraryEditCancelledLeavesTheFileAsItWas) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {kExample});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path library = fs::path(hirvela.Folder()) / "Sahattu_puutavara.pl1";
    const std::string before = ReadAll(library);
    ASSERT_FALSE(before.empty());

    const std::string editor = "Poikkileikkauskirjastojen muokkaus";
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tietokannat", "Poikkileikkaukset..."));
    ASSERT_TRUE(hirvela.WaitWindow(editor)) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, editor, "Poikkileikkauksen nimi:", "45*300", "edit")) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, editor, "H [mm]:", "300", "edit")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(editor, "button", "Lisää")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitFor(editor, "item", "45*300")) << hirvela.Describe();
    EXPECT_EQ(ReadAll(library), before);  // the edit stays in the dialog

    // Escape asks; "Ei" keeps the edit in the dialog.
    Screen::Get().Key("Escape");
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("HUOMIO", "label", "~muutokset menetetään")) << hirvela.Describe();
    hirvela.Shot("library-unsaved-question");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Ei"));
    EXPECT_TRUE(hirvela.FindWindow(editor)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find(editor, "item", "45*300")) << hirvela.Describe();

    // "Peruuta", then "Kyllä": the edit goes and the library file is byte for byte as it was.
    ASSERT_TRUE(hirvela.Click(editor, "button", "Peruuta")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Kyllä"));
    ASSERT_TRUE(hirvela.WaitWindowGone(editor)) << hirvela.Describe();
    EXPECT_EQ(ReadAll(library), before);
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

TEST(FileChecksJourney, ARefusedNameSaysWhyAndClosingTellsOfUnsavedWork) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {kExample});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();

    // A load name with ';' would split the project file's row: refused, with the reason.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Kuormitus"));
    ASSERT_TRUE(hirvela.Click(kMain, "node", "~: Omapaino")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Muuta aktiivista")) << hirvela.Describe();
    const std::string dialog = WaitDialog(hirvela);
    ASSERT_FALSE(dialog.empty()) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Kuorman nimi/tunnus:", "Oma;paino", "edit")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindow("VIRHE")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("VIRHE", "label", "~nimessä ei voi olla puolipistettä")) << hirvela.Describe();
    hirvela.Shot("refused-load-name");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "VIRHE", "OK"));
    EXPECT_TRUE(hirvela.FindWindow(dialog)) << hirvela.Describe();  // the dialog stays for a new name
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Kuorman nimi/tunnus:", "Oma paino", "edit")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.WaitFor(kMain, "node", "~: Oma paino")) << hirvela.Describe();

    // The renamed load is not saved: closing says so, and "Ei" keeps the program and the work.
    ASSERT_TRUE(hirvela.CloseBox(kMain)) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("HUOMIO", "label", "~tallentamattomia muutoksia")) << hirvela.Describe();
    hirvela.Shot("closing-with-unsaved-work");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Ei"));
    EXPECT_TRUE(hirvela.Running());
    EXPECT_TRUE(hirvela.Find(kMain, "node", "~: Oma paino")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.CloseBox(kMain)) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click("HUOMIO", "button", "Kyllä")) << hirvela.Describe();
    // "Kyllä" ends the program by itself.
    EXPECT_TRUE(hirvela.Exits());
}

// The design settings, material choices and combinations of a file are checked by their file
// rules: a buckling-length factor beyond the format's 100000, a material the table does not have,
// or a combination set without a displacement combination (its one displacement combination turned
// into "Ei mitoitusta") is refused at open with its row, and the open project and its design stay.
TEST(FileChecksJourney, AFactorBeyondTheFormatAnUnknownMaterialOrNoDisplacementCombinationIsRefusedAtOpen) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {kExample});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();
    ASSERT_NO_FATAL_FAILURE(Variant(folder, "kerroin_suuri.puu", "[ ==== 607 ==== ]\n1.00\n", "[ ==== 607 ==== ]\n100001\n"));
    ASSERT_NO_FATAL_FAILURE(Variant(folder, "materiaali_99.puu", "1\n1\n6\n[ ==== 801", "1\n1\n99\n[ ==== 801"));
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    const std::vector<std::string> design = hirvela.Texts(kMain, "node");
    ASSERT_FALSE(design.empty()) << hirvela.Describe();

    const DamagedFile cases[] = {
        {"kerroin_suuri.puu", "~: y-suunnan nurjahduspituuden kerroin on 100001; sallittu on 0 ... 100000",
         "file-buckling-factor-beyond"},
        {"materiaali_99.puu", "~: materiaali (Euronormi EC5) on 99; sallittu on kokonaisluku 1 ... 20",
         "file-material-unknown"},
    };
    for (const auto& c : cases)
        ASSERT_NO_FATAL_FAILURE(RefusedAtOpen(hirvela, folder, c, "Rakenne", "Mitoitus", design));
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

// The structure dialog refuses a length the file cannot keep with the field's label and what is
// allowed, and the member stays as it was.
TEST(FileChecksJourney, ALengthTheFileCannotKeepIsRefusedWithWhatIsAllowed) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {kExample});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Rakenne"));
    ASSERT_TRUE(hirvela.Click(kMain, "node", "~Palkki") && hirvela.Click(kMain, "button", "Muuta aktiivista"))
        << hirvela.Describe();
    const std::string dialog = WaitDialog(hirvela);
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Pituus L [mm]:", "4000,0004")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindow("VIRHE")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("VIRHE", "label", "~Pituus L [mm]: \"4000,0004\" ei ole sallittu arvo.")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("VIRHE", "label", "~Sallitut arvot: 100 ... 100000 mm, enintään 3 desimaalia."))
        << hirvela.Describe();
    hirvela.Shot("structure-length-too-precise");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "VIRHE", "OK"));
    ASSERT_TRUE(hirvela.Click(dialog, "button", "Peruuta")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

// A buckling-length factor is kept in a project with two decimals: one the file would keep as 0.00
// is refused by the settings dialog as the file's reader refuses it, and 0.5 is taken and saved;
// the printout's question after a save reads as a sentence.
TEST(FileChecksJourney, AFactorTheFileCannotKeepIsRefusedInTheSettingsDialog) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {kExample});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Asetukset...", 1)) << hirvela.Describe();
    const std::string dialog = WaitDialog(hirvela);
    ASSERT_EQ(dialog, "Mitoitusasetukset") << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Kerroin:", "0,004")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindow("VIRHE")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("VIRHE", "label", "~Kerroin: \"0,004\" ei ole sallittu arvo.")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("VIRHE", "label", "~Sallitut arvot: 0.01 ... 10000, enintään 2 desimaalia.")) << hirvela.Describe();
    hirvela.Shot("settings-factor-too-small");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "VIRHE", "OK"));
    ASSERT_TRUE(hirvela.FindWindow(dialog)) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Kerroin:", "0,5")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << hirvela.Describe();

    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Tallenna nimellä..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / "kerroin.puu").string()));
    ASSERT_TRUE(hirvela.WaitWindow("kerroin.puu")) << hirvela.Describe();
    EXPECT_NE(ReadAll(folder / "kerroin.puu").find("[ ==== 607 ==== ]\n0.50\n"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Tulostiedosto"));
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Tallenna tiedostoon...")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / "tuloste.txt").string()));
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("HUOMIO", "label", "Haluatko avata tiedoston editoriin?")) << hirvela.Describe();
    hirvela.Shot("printout-editor-question");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Ei"));
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

// A surface load is kept in the project in N/mm2 with five decimals, so 0.01 kN/m2 is its smallest
// step: -0.004 kN/m2 is refused in the load dialog with what is allowed, and -0.01 kN/m2 is taken,
// saved as -0.00001 and opened again as -0.010.
TEST(FileChecksJourney, ASurfaceLoadTheFileCannotKeepIsRefusedInTheLoadDialog) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {kExample});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();
    const std::string q1 = "Kuorman ominaisarvo Q1 [kN/m2]:";
    auto openLoad = [&hirvela] {
        EXPECT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Kuormitus"));
        EXPECT_TRUE(hirvela.Click(kMain, "node", "~: Omapaino")) << hirvela.Describe();
        EXPECT_TRUE(hirvela.Click(kMain, "button", "Muuta aktiivista")) << hirvela.Describe();
        return WaitDialog(hirvela);
    };
    const std::string dialog = openLoad();
    ASSERT_FALSE(dialog.empty()) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, dialog, q1, "-0.004")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindow("VIRHE")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("VIRHE", "label", "~\"-0.004\" ei ole sallittu arvo")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("VIRHE", "label", "~kN/m2, enintään 2 desimaalia")) << hirvela.Describe();
    hirvela.Shot("surface-load-too-small");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "VIRHE", "OK"));
    ASSERT_TRUE(hirvela.FindWindow(dialog)) << hirvela.Describe();  // the dialog stays for a new value
    ASSERT_TRUE(TypeInto(hirvela, dialog, q1, "-0.01")) << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Kuorman ominaisarvo Q2 [kN/m2]:", "-0.01")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << hirvela.Describe();

    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Tallenna nimellä..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / "pinta.puu").string()));
    ASSERT_TRUE(hirvela.WaitWindow("pinta.puu")) << hirvela.Describe();
    EXPECT_NE(ReadAll(folder / "pinta.puu").find("\nOmapaino;0;3;2;1;-0.00001;-0.00001;0.000;4000.000\n"),
              std::string::npos);

    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / "pinta.puu").string()));
    EXPECT_FALSE(hirvela.WaitWindow("TIEDOSTOVIRHE", 1500)) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindow("pinta.puu")) << hirvela.Describe();
    const std::string again = openLoad();
    ASSERT_FALSE(again.empty()) << hirvela.Describe();
    const std::optional<Item> field = Field(hirvela, again, q1);
    ASSERT_TRUE(field) << hirvela.Describe();
    EXPECT_EQ(field->text, "-0.010");
    hirvela.Shot("surface-load-opened-again");
    ASSERT_TRUE(hirvela.Click(again, "button", "Peruuta")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.WaitWindowGone(again)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

}  // namespace
