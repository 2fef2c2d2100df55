// The heat and moisture program at the limits of its files, on a real X screen: a wall at the most
// layers a project file keeps is saved and opened again, and adding beyond it is refused with a
// word; a library save that failed leaves its edits marked unsaved, so the next opening asks
// before Escape drops them.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/realwindow/RealWindow.h"
#include "vaskila/journeys/JourneySteps.h"

namespace {

using realwindow::Program;
using realwindow::Screen;
using vaskila_journey::AnswerBox;
using vaskila_journey::AnswerFileDialog;
using vaskila_journey::Command;
using vaskila_journey::kMainWindow;
using vaskila_journey::UValue;

constexpr int kLayerLimit = 200;

// A project file of `layers` layers of 10 mm board and one January case, as the program writes
// one: magic, the structure's settings and layers, the case, the end block.
std::string ProjectFile(int layers) {
    vaskila_journey::ProjectBytes out;
    auto i32 = [&out](std::int32_t v) { out.I32(v); };
    auto f64 = [&out](double v) { out.F64(v); };
    auto text = [&out](const std::string& t) { out.Text(t); };
    auto block = [&out](std::int32_t id, const std::function<void()>& payload) { out.Block(id, payload); };
    vaskila_journey::WallStart(out);
    block(111, [&] {
        i32(layers);
        for (int k = 0; k < layers; ++k) {
            text("Levy " + std::to_string(k + 1));
            for (double v : {10.0, 0.5, 1e-4, 0.0, 500.0}) f64(v);
            for (std::int32_t v : {5, 0, 1, 0}) i32(v);  // style, count, included, no bridge
        }
    });
    vaskila_journey::JanuaryCaseAndEnd(out);
    return out.Bytes();
}

class FileLimitsJourney : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error(); }

    // "Uusi", then the saved project opened again with "Avaa...", without an error.
    static void OpenAfterNew(Program& p, const std::string& saved) {
        Command(p, "Tiedosto", {"Uusi"});
        ASSERT_TRUE(p.WaitFor(kMainWindow, "label", "U-arvo = ? W/m2K", 5000)) << p.Describe();
        Command(p, "Tiedosto", {"Avaa..."});
        AnswerFileDialog(p, "Avaa projekti", saved);
        p.Settle();
        EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    }

};

// One layer short of the limit: "Lisää kerros" adds the last one from the kLibrary, a further one
// is refused with the limit named, and the wall of 200 layers is saved and opened again whole.
TEST_F(FileLimitsJourney, WallAtTheLayerLimitIsSavedAndOpensAgain) {
    Program p = Program::Installed("Vaskila", "Vaskila", {"raja.lam"}, {}, [](const std::string& folder) {
        std::ofstream(folder + "/raja.lam", std::ios::binary) << ProjectFile(kLayerLimit - 1);
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    const std::string before = UValue(p);
    ASSERT_NE(before, "");

    ASSERT_TRUE(p.Click(kMainWindow, "button", "Lisää kerros")) << p.Describe();
    ASSERT_TRUE(p.WaitWindow("Kerrosten lisäys")) << p.Describe();
    p.Settle();
    const auto combo = p.WaitFor("Kerrosten lisäys", "combo", "~", 3000);
    ASSERT_TRUE(combo) << p.Describe();
    ASSERT_TRUE(p.Click("Kerrosten lisäys", "combo", combo->text)) << p.Describe();
    p.Settle();
    Screen::Get().Type("Vaneri 6");
    Screen::Get().Key("Return");
    p.Settle();
    ASSERT_TRUE(p.Click("Kerrosten lisäys", "button", "Lisää kerros")) << p.Describe();
    ASSERT_TRUE(p.WaitWindow("Anna uuden kerroksen paikka")) << p.Describe();
    ASSERT_TRUE(p.Click("Anna uuden kerroksen paikka", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("Kerrosten lisäys")) << p.Describe();
    p.Settle();
    const std::string full = UValue(p);
    EXPECT_NE(full, before) << "the 200th layer did not change the U value";

    // One more: refused before any dialog opens, and the wall stays as it is.
    ASSERT_TRUE(p.Click(kMainWindow, "button", "Lisää kerros")) << p.Describe();
    ASSERT_NO_FATAL_FAILURE(AnswerBox(p, "Rakenteessa on jo 200 kerrosta", "OK", "layer-limit"));
    EXPECT_FALSE(p.FindWindow("Kerrosten lisäys")) << p.Describe();
    EXPECT_EQ(UValue(p), full);

    const std::string saved = p.Folder() + "/raja200.lam";
    Command(p, "Tiedosto", {"Tallenna nimellä..."});
    AnswerFileDialog(p, "Tallenna projekti nimellä", saved);
    p.Settle();
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    ASSERT_TRUE(std::filesystem::is_regular_file(saved));

    // A new project, then the saved wall opened again: the same U value, no error.
    ASSERT_NO_FATAL_FAILURE(OpenAfterNew(p, saved));
    EXPECT_EQ(UValue(p), full);
    EXPECT_NE(p.FindWindow(kMainWindow)->Title().find("raja200.lam"), std::string::npos);
    p.Shot("layer-limit-reopened", kMainWindow);
}

// Started under a file-size limit (as a shell's `ulimit -f` or a batch system sets it) smaller than
// the wall of 200 layers, "Tallenna" fails as on a full disk: the box names the file and the limit,
// the earlier file stays whole without a temporary file beside it, and the program goes on with the
// wall open, its title unchanged.
TEST_F(FileLimitsJourney, ASaveUnderAFileSizeLimitSaysWhyAndTheProgramGoesOn) {
    const std::string wall = ProjectFile(kLayerLimit);
    ASSERT_GT(wall.size(), 12u * 1024);
    const realwindow::FileSizeLimited limited("Vaskila", 12 * 1024, [&wall](const std::string& folder) {
        std::ofstream(folder + "/raja.lam", std::ios::binary) << wall;
    });
    Program p = Program::Installed("Vaskila", limited.exe, {"raja.lam"}, {}, limited.prepare);
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    const std::string caption = p.FindWindow(kMainWindow)->Title();
    const std::string u = UValue(p);

    Command(p, "Tiedosto", {"Tallenna"});
    ASSERT_TRUE(p.WaitWindow("VIRHE")) << p.Describe();
    p.Settle();
    p.Shot("save-past-file-size-limit", "VIRHE");
    EXPECT_TRUE(p.Find("VIRHE", "label", "~Tiedostoa ei voitu kirjoittaa: raja.lam")) << p.Describe();
    EXPECT_TRUE(p.Find("VIRHE", "label", "~(tiedostokoon raja)")) << p.Describe();
    EXPECT_TRUE(p.Find("VIRHE", "label", "~aiempi tiedosto on ennallaan")) << p.Describe();
    ASSERT_TRUE(p.Click("VIRHE", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("VIRHE"));
    EXPECT_EQ(p.FindWindow(kMainWindow)->Title(), caption);
    EXPECT_EQ(UValue(p), u);
    EXPECT_EQ(vaskila_journey::FileBytes(p.Folder() + "/raja.lam"), wall);
    for (const auto& entry : std::filesystem::directory_iterator(p.Folder()))
        EXPECT_EQ(entry.path().filename().string().rfind(".~sf", 0), std::string::npos) << entry.path();
}

// A layer name with ';' as a stored project holds it (Windows-1252 in the file).
const std::string kRadon =
    "Radonsuojakalvo \x96 ei mukana laskennassa, koska kalvo asennetaan vasta k\xE4ytt\xF6\xF6noton j\xE4lkeen; "
    "tarkista liitokset";

// A wall whose first layer and whose case are named with ';', and a bridge named so too.
std::string SemicolonProject() {
    vaskila_journey::ProjectBytes out;
    vaskila_journey::WallStart(out);
    out.Block(111, [&] {
        out.I32(2);
        out.Record(kRadon, {0.2, 0.2, 1e-7, 0.0, 900.0}, {5, 0, 0, 0});  // style, count, not included, no bridge
        out.Record("Villa", {150.0, 0.037, 7.2e-4, 0.0, 30.0}, {5, 0, 1, 0});
    });
    out.Block(201, [&] {
        out.I32(1);
        out.Record("Tammikuu; Vantaa", {-10.0, 21.0, 90.0, 40.0, 744.0}, {});
    });
    out.End();
    return out.Bytes();
}

// A stored project whose names hold ';' opens, shows the name whole, and saves and opens again
// with the same names and U value.
TEST_F(FileLimitsJourney, NamesWithSemicolonsOpenAndSaveWhole) {
    Program p = Program::Installed("Vaskila", "Vaskila", {"radon.lam"}, {}, [](const std::string& folder) {
        std::ofstream(folder + "/radon.lam", std::ios::binary) << SemicolonProject();
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    EXPECT_TRUE(p.Find(kMainWindow, "cell", "~vasta käyttöönoton jälkeen; tarkista liitokset")) << p.Describe();
    const std::string u = UValue(p);
    ASSERT_NE(u, "");
    p.Shot("semicolon-names-opened", kMainWindow);

    const std::string saved = p.Folder() + "/radon2.lam";
    Command(p, "Tiedosto", {"Tallenna nimellä..."});
    AnswerFileDialog(p, "Tallenna projekti nimellä", saved);
    p.Settle();
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    std::ifstream in(saved, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(bytes.find(kRadon), std::string::npos);
    EXPECT_NE(bytes.find("Tammikuu; Vantaa"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(OpenAfterNew(p, saved));
    EXPECT_EQ(UValue(p), u);
    EXPECT_TRUE(p.Find(kMainWindow, "cell", "~tarkista liitokset")) << p.Describe();
}

// The report of the case for the wall of 200 layers, through the preview into a PDF: every layer
// and every node is printed, the rows the first page cannot hold on further pages, and the first
// page says where they go on. Each page is kept as a picture, to be looked at.
TEST_F(FileLimitsJourney, CaseReportOfTheWallAtTheLayerLimitPrintsEveryRow) {
    Program p = Program::Installed("Vaskila", "Vaskila", {"raja.lam"}, {}, [](const std::string& folder) {
        std::ofstream(folder + "/raja.lam", std::ios::binary) << ProjectFile(kLayerLimit);
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    const std::string pdf = p.Folder() + "/raja-tapaus.pdf";
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CaseReportToPdf(p, "layer-limit-case-report", pdf));
    const std::string text = realwindow::PdfText(pdf);
    for (int k = 1; k <= kLayerLimit; ++k) {
        const std::string name = "Levy " + std::to_string(k);
        std::size_t at = 0;
        bool found = false;
        // "Levy 1" alone, not as the start of "Levy 10".
        while (!found && (at = text.find(name, at)) != std::string::npos) {
            at += name.size();
            found = at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]));
        }
        EXPECT_TRUE(found) << name;
    }
    EXPECT_NE(text.find("Jatkuu sivulla 2"), std::string::npos) << text;
    EXPECT_NE(text.find("Sivu 2/"), std::string::npos) << text;
    // The last node, the air on the inside, is printed.
    EXPECT_NE(text.find("sisä"), std::string::npos) << text;
    const std::string pages = p.ShotFolder() + "/layer-limit-case-report-page";
    EXPECT_EQ(std::system(("pdftoppm -r 90 -png '" + pdf + "' '" + pages + "'").c_str()), 0);
}

const std::string kLibrary = "Materiaalikirjasto";

// Tietokannat > Materiaalikirjasto..., waited for until it has settled.
void OpenLibrary(Program& p) {
    Command(p, "Tietokannat", {"Materiaalikirjasto..."});
    ASSERT_TRUE(p.WaitWindow(kLibrary)) << p.Describe();
    p.Settle();
}

// "Poista" on the first material: the list and the layer page both show the material that
// followed it, never the deleted one; closing without saving leaves the library file as it was.
TEST_F(FileLimitsJourney, DeletedMaterialLeavesTheListAndThePageShowingTheSame) {
    Program p = Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"});
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    ASSERT_NO_FATAL_FAILURE(OpenLibrary(p));
    ASSERT_TRUE(p.Find(kLibrary, "combo", "Betoni 2400 kg/m3")) << p.Describe();
    ASSERT_TRUE(p.Click(kLibrary, "button", "Poista")) << p.Describe();
    p.Settle();
    p.Shot("library-after-delete", kLibrary);
    EXPECT_TRUE(p.Find(kLibrary, "combo", "Betoni 2200 kg/m3")) << p.Describe();
    EXPECT_TRUE(p.Find(kLibrary, "cell", "Betoni 2200 kg/m3")) << p.Describe();
    EXPECT_FALSE(p.Find(kLibrary, "cell", "Betoni 2400 kg/m3")) << p.Describe();
    Screen::Get().Key("Escape");
    ASSERT_NO_FATAL_FAILURE(AnswerBox(p, "Materiaalikirjaston muutoksia ei ole tallennettu", "Kyllä"));
    ASSERT_TRUE(p.WaitWindowGone(kLibrary)) << p.Describe();
}

// The library's folder gone before "Tallenna ja palaa": the error names it and the dialog closes,
// but the edits stay marked unsaved. Escape on the next opening asks; "Ei" keeps the dialog and
// "Kyllä" closes it.
TEST_F(FileLimitsJourney, FailedLibrarySaveStillAsksAtEscapeOnTheNextOpening) {
    Program p = Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"});
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    ASSERT_NO_FATAL_FAILURE(OpenLibrary(p));
    ASSERT_TRUE(p.Click(kLibrary, "button", "Poista")) << p.Describe();
    p.Settle();

    std::filesystem::remove_all(p.Folder() + "/lamda_n");
    ASSERT_TRUE(p.Click(kLibrary, "button", "Tallenna ja palaa")) << p.Describe();
    ASSERT_TRUE(p.WaitWindow("VIRHE")) << p.Describe();
    p.Settle();
    p.Shot("library-save-failed", "VIRHE");
    EXPECT_TRUE(p.Find("VIRHE", "label", "~Kansiota ei ole")) << p.Describe();
    ASSERT_TRUE(p.Click("VIRHE", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("VIRHE"));
    ASSERT_TRUE(p.WaitWindowGone(kLibrary)) << p.Describe();

    ASSERT_NO_FATAL_FAILURE(OpenLibrary(p));
    Screen::Get().Key("Escape");
    ASSERT_NO_FATAL_FAILURE(AnswerBox(p, "Materiaalikirjaston muutoksia ei ole tallennettu", "Ei",
                                      "library-unsaved-question"));
    ASSERT_TRUE(p.FindWindow(kLibrary)) << "Ei closed the library dialog\n" << p.Describe();
    Screen::Get().Key("Escape");
    ASSERT_NO_FATAL_FAILURE(AnswerBox(p, "Materiaalikirjaston muutoksia ei ole tallennettu", "Kyllä"));
    ASSERT_TRUE(p.WaitWindowGone(kLibrary)) << p.Describe();
    EXPECT_TRUE(p.SelectTab(kMainWindow, "Tulokset", 5000)) << p.Describe();
}

}  // namespace
