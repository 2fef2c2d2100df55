// Stored values beyond what the windows take as typed, on a real X screen. A layer price and
// thickness beyond the layer dialog's ranges: the dialog shows them, "Tallenna muutokset" with
// nothing changed keeps them, the project saved and opened again still holds them to the last bit;
// the same price typed over it is refused naming the field and what it takes, and the layer keeps
// its price. A set name and project texts longer than the main window takes typed: kept whole.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/realwindow/RealWindow.h"
#include "vaskila/journeys/JourneySteps.h"

namespace {

using realwindow::Program;
using realwindow::Screen;
using vaskila_journey::AnswerFileDialog;
using vaskila_journey::Command;
using vaskila_journey::FileBytes;
using vaskila_journey::Holds;
using vaskila_journey::kMainWindow;

constexpr double kPrice = 2.5e6;       // euro/m3; the dialog takes 0 ... 1000000 as typed
constexpr double kThickness = 20000.0;  // mm; the dialog takes 0.001 ... 10000 as typed
constexpr const char* kDialog = "Kerroksen muutos";

// A wall of one special board whose price and thickness lie beyond the dialog's ranges.
std::string ExpensiveBoard() {
    vaskila_journey::ProjectBytes out;
    vaskila_journey::WallStart(out);
    out.Block(111, [&] {
        out.I32(1);
        out.Record("Erikoislevy", {kThickness, 0.2, 1e-5, kPrice, 800.0}, {8, 0, 1, 0});
    });
    vaskila_journey::JanuaryCaseAndEnd(out);
    return out.Bytes();
}

class StoredValuesJourney : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error(); }

    // Opens the layer dialog on the board.
    static void OpenLayer(Program& p) {
        const auto cell = p.WaitFor(kMainWindow, "cell", "~Erikoislevy", 3000);
        ASSERT_TRUE(cell) << p.Describe();
        Screen::Get().Click(cell->Centre());
        ASSERT_TRUE(p.Click(kMainWindow, "button", "Muuta kerrosta")) << p.Describe();
        ASSERT_TRUE(p.WaitWindow(kDialog)) << p.Describe();
        p.Settle();
    }
};

}  // namespace

TEST_F(StoredValuesJourney, APriceBeyondTheDialogsRangeIsKeptUnchangedAndRefusedWhenTyped) {
    Program p = Program::Installed("Vaskila", "Vaskila", {"kallis.lam"}, {}, [](const std::string& folder) {
        std::ofstream(folder + "/kallis.lam", std::ios::binary) << ExpensiveBoard();
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CloseOpenNotice(p, "hinta"));
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    const std::string project = p.Folder() + "/kallis.lam";

    // Shown as stored and kept by the dialog's OK.
    OpenLayer(p);
    EXPECT_TRUE(p.Find(kDialog, "cell", "2500000.00")) << p.Describe();
    EXPECT_TRUE(p.Find(kDialog, "cell", "20000.00")) << p.Describe();
    p.Shot("price-beyond-typed-range-shown", kDialog);
    ASSERT_TRUE(p.Click(kDialog, "button", "Tallenna muutokset")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone(kDialog)) << p.Describe();
    p.Settle();
    EXPECT_FALSE(p.FindWindow("Tarkista arvo")) << p.Describe();
    EXPECT_TRUE(p.Find(kMainWindow, "cell", "2500000.00")) << p.Describe();

    // Saved into its own file and opened again: the price to the last bit.
    Command(p, "Tiedosto", {"Tallenna"});
    p.Settle();
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    const std::string saved = FileBytes(project);
    EXPECT_TRUE(Holds(saved, kPrice)) << "the saved project lost the price";
    EXPECT_TRUE(Holds(saved, kThickness)) << "the saved project lost the thickness";
    Command(p, "Tiedosto", {"Avaa..."});
    AnswerFileDialog(p, "Avaa projekti", project);
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CloseOpenNotice(p, "hinta"));
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    EXPECT_TRUE(p.WaitFor(kMainWindow, "cell", "2500000.00", 3000)) << p.Describe();
    EXPECT_TRUE(p.Find(kMainWindow, "cell", "20000.00")) << p.Describe();
    p.Shot("price-beyond-typed-range-reopened", kMainWindow);

    // The same price typed: refused naming the price and what the dialog takes; the dialog stays.
    OpenLayer(p);
    const auto price = p.Find(kDialog, "cell", "2500000.00");
    ASSERT_TRUE(price) << p.Describe();
    Screen::Get().DoubleClick(price->Centre());
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type("2500000");
    Screen::Get().Key("Return");
    p.Settle();
    ASSERT_TRUE(p.Click(kDialog, "button", "Tallenna muutokset")) << p.Describe();
    ASSERT_TRUE(p.WaitWindow("Tarkista arvo")) << p.Describe();
    p.Settle();
    p.Shot("price-typed-beyond-range-refused");
    EXPECT_TRUE(p.Find("Tarkista arvo", "label", "~Hinta")) << p.Describe();
    EXPECT_TRUE(p.Find("Tarkista arvo", "label", "~0 ... 1000000 euroa/m3")) << p.Describe();
    ASSERT_TRUE(p.Click("Tarkista arvo", "button", "OK")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone("Tarkista arvo")) << p.Describe();
    p.Settle();
    EXPECT_TRUE(p.FindWindow(kDialog)) << "the dialog closed on a refused price";
    ASSERT_TRUE(p.CloseBox(kDialog)) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone(kDialog)) << p.Describe();
    p.Settle();
    EXPECT_TRUE(p.Find(kMainWindow, "cell", "2500000.00")) << p.Describe();
    p.End();
}

namespace {

// A set name and project texts longer than the main window takes as typed, as another program may
// write them: a 300-character set name, an 80-character building, a code with a tab and a free
// text of 120 000 characters in lines ended by LF.
struct LongTexts {
    std::string setName, building, code, free;
    LongTexts() {
        while (setName.size() < 300) setName += "Mittaussarja " + std::to_string(setName.size()) + " ";
        setName.resize(300);
        while (building.size() < 80) building += "Pajutie 7 ";
        building.resize(80);
        code = "VS-2026\tpitk\xC3\xA4 tunnus";  // the file holds it in its own code page, below
        while (free.size() + 61 <= 120000) free += "Havainto " + std::string(50, 'h') + "\n";
        free.resize(120000, 'z');
    }
};

std::string Cp1252(std::string utf8) {
    for (std::size_t at = 0; (at = utf8.find("\xC3\xA4", at)) != std::string::npos;) utf8.replace(at, 2, "\xE4");
    return utf8;
}

std::string LongTextProject(const LongTexts& t) {
    vaskila_journey::ProjectBytes out;
    vaskila_journey::WallStart(out);
    out.Block(111, [&] {
        out.I32(1);
        out.Record("Villa", {100.0, 0.04, 7.2e-4, 0.0, 0.0}, {1, 0, 1, 0});
    });
    vaskila_journey::JanuaryCase(out);
    out.Block(202, [&] { out.Text(t.setName); });
    out.Block(301, [&] {
        out.I32(5);
        for (const std::string& text : {t.building, std::string(" "), std::string(" "), Cp1252(t.code), t.free}) out.Text(text);
    });
    out.End();
    return out.Bytes();
}

}  // namespace

// Texts a file gave longer than the main window takes typed are shown whole, kept by a save that
// did not change them and opened again the same; a text typed anew on the page keeps the page's
// limit, and the user is told when a longer one is cut.
TEST_F(StoredValuesJourney, LongerStoredTextsAreKeptWholeAndTypedOnesKeepThePagesLimit) {
    const LongTexts t;
    Program p = Program::Installed("Vaskila", "Vaskila", {"tekstit.lam"}, {}, [&](const std::string& folder) {
        std::ofstream(folder + "/tekstit.lam", std::ios::binary) << LongTextProject(t);
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CloseOpenNotice(p, "tarkasteluhetkien nimi"));
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    const std::string project = p.Folder() + "/tekstit.lam";

    auto shownWhole = [&](const char* shot) {
        ASSERT_TRUE(p.SelectTab(kMainWindow, "Lämpötilat ja kosteudet", 5000)) << p.Describe();
        p.Settle();
        EXPECT_TRUE(p.Find(kMainWindow, "edit", t.setName)) << p.Describe();
        p.Shot(std::string(shot) + "-set-name", kMainWindow);
        ASSERT_TRUE(p.SelectTab(kMainWindow, "Lisätiedot", 5000)) << p.Describe();
        p.Settle();
        EXPECT_TRUE(p.Find(kMainWindow, "cell", t.building)) << p.Describe();
        EXPECT_TRUE(p.Find(kMainWindow, "cell", "~VS-2026")) << p.Describe();
        EXPECT_TRUE(p.Find(kMainWindow, "text", "~Havainto hhhh")) << p.Describe();
        p.Shot(std::string(shot) + "-texts", kMainWindow);
    };
    shownWhole("long-texts-opened");

    // Saved unchanged into its own file: every text as the file gave it, the free text's LF too.
    Command(p, "Tiedosto", {"Tallenna"});
    p.Settle();
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    EXPECT_FALSE(p.FindWindow("Liian pitkä teksti")) << p.Describe();
    const std::string saved = FileBytes(project);
    for (const std::string& text : {t.setName, t.building, Cp1252(t.code), t.free})
        EXPECT_NE(saved.find(text + '\0'), std::string::npos) << "the saved project lost " << text.substr(0, 40);
    Command(p, "Tiedosto", {"Avaa..."});
    AnswerFileDialog(p, "Avaa projekti", project);
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CloseOpenNotice(p, "tarkasteluhetkien nimi"));
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    shownWhole("long-texts-reopened");
    // Printed: each text in its box, smaller where it is longer than the box.
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CaseReportToPdf(p, "long-texts-case-report", p.Folder() + "/tekstit.pdf"));

    // A set name one character longer than its block carries: the file is refused, naming the
    // block, its size and the limit, and the project in the window stays.
    LongTexts over = t;
    over.setName.assign(999996, 's');
    std::ofstream(p.Folder() + "/liian-pitka.lam", std::ios::binary) << LongTextProject(over);
    vaskila_journey::OpenIsRefused(p, p.Folder() + "/liian-pitka.lam", "set-name-beyond-its-block",
                                   {"Lohko 202 (tarkasteluhetkien nimi)", "1000001 tavua", "enintään 1000000 tavua"});
    EXPECT_TRUE(p.Find(kMainWindow, "cell", t.building)) << p.Describe();

    // A designer typed anew, longer than the page takes: cut to 50 characters, and said so.
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::TypeProjectText(p, "Suunnittelija", std::string(60, 'd')));
    ASSERT_TRUE(p.WaitWindow("Liian pitkä teksti")) << p.Describe();
    p.Settle();
    p.Shot("typed-project-text-cut", "Liian pitkä teksti");
    EXPECT_TRUE(p.Find("Liian pitkä teksti", "label", "~Suunnittelija: enintään 50 merkkiä.")) << p.Describe();
    ASSERT_TRUE(p.Click("Liian pitkä teksti", "button", "OK")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone("Liian pitkä teksti")) << p.Describe();
    p.Settle();
    EXPECT_TRUE(p.Find(kMainWindow, "cell", std::string(50, 'd'))) << p.Describe();
    EXPECT_TRUE(p.Find(kMainWindow, "cell", t.building)) << p.Describe();
    p.End();
}

// The library the program starts with holds a board 20 m thick, which the layer dialog would not
// take as typed: the program tells it once as it opens, naming the library, the record and what
// the dialog takes; a project opened afterwards on the same library says nothing more of it.
TEST_F(StoredValuesJourney, ALibraryValueBeyondTheDialogIsToldOnceAtOpen) {
    using vaskila_journey::Material;
    Program p = Program::Installed("Vaskila", "Vaskila", {}, {}, [](const std::string& folder) {
        std::ofstream(folder + "/lamda_n/materials.mab", std::ios::binary)
            << vaskila_journey::LibraryBytes({Material{"Kipsilevy", 0.25, 6.3e-5, 13.0, 5, 0.0, 800.0},
                                              Material{"Paksu levy", 0.25, 6.3e-5, kThickness, 5, 0.0, 800.0}});
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    ASSERT_TRUE(p.WaitFor("", "label", "~ikkunat eivät ottaisi", 10000)) << p.Describe();
    EXPECT_TRUE(p.FindWindow("materials.mab")) << "the notice does not name the library";
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CloseOpenNotice(
        p, "101/6, rivi 2: paksuus 20000 mm; ikkunat ottavat 0.001 ... 10000 mm", "library-beyond-typed-told-at-open"));
    p.Settle();
    EXPECT_FALSE(p.Find("", "label", "~ikkunat eivät ottaisi")) << "told more than once" << p.Describe();
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();

    // The example opened: the library is read again for its mode and not told of again.
    Command(p, "Tiedosto", {"Avaa..."});
    AnswerFileDialog(p, "Avaa projekti", p.Folder() + "/esimerkit/puurunkoseina.lam");
    EXPECT_TRUE(p.WaitFor(kMainWindow, "label", "~U-arvo = ", 5000)) << p.Describe();
    p.Settle();
    EXPECT_FALSE(p.Find("", "label", "~ikkunat eivät ottaisi")) << "told again at a project's open" << p.Describe();
    p.Shot("library-beyond-typed-project-opened", kMainWindow);

    // The layer dialog offers the library as it was read.
    ASSERT_TRUE(p.Click(kMainWindow, "button", "Lisää kerros")) << p.Describe();
    ASSERT_TRUE(p.WaitWindow("Kerrosten lisäys")) << p.Describe();
    EXPECT_TRUE(p.WaitFor("Kerrosten lisäys", "combo", "~", 3000)) << p.Describe();
    p.Settle();
    p.Shot("library-beyond-typed-layer-dialog", "Kerrosten lisäys");
    ASSERT_TRUE(p.CloseBox("Kerrosten lisäys")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone("Kerrosten lisäys")) << p.Describe();
    p.End();
}

// A climate-case file with an outdoor humidity of 150 % and a case of two billion hours: the
// humidity is taken as 100 %, as the file is always read, and the long case is kept as it is; one
// box after the import tells both, the second by its field and line and what the dialog takes.
TEST_F(StoredValuesJourney, AClimateCaseImportTellsAHumidityOf150AndAValueBeyondTheDialog) {
    Program p = Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"}, {}, [](const std::string& folder) {
        std::ofstream(folder + "/kostea.csv", std::ios::binary) << "Kostea syksy;5;21;150;45;720\n"
                                                                   "Vuosisata;5;21;80;40;2e9\n";
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    EXPECT_FALSE(p.Find("", "label", "~ikkunat eivät ottaisi")) << "the shipped example brought a notice" << p.Describe();
    ASSERT_TRUE(p.SelectTab(kMainWindow, "Lämpötilat ja kosteudet", 5000)) << p.Describe();
    p.Settle();
    ASSERT_TRUE(p.Click(kMainWindow, "button", "Hae tiedostosta")) << p.Describe();
    // The box after the import carries the file dialog's title: the name is typed here, and the
    // box waited for.
    ASSERT_TRUE(p.WaitWindow("Hae tarkasteluhetket tiedostosta")) << p.Describe();
    const auto edit = p.WaitFor("Hae tarkasteluhetket tiedostosta", "edit", "~", 3000);
    ASSERT_TRUE(edit) << p.Describe();
    Screen::Get().Click(edit->Centre());
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type(p.Folder() + "/kostea.csv");
    Screen::Get().Key("Return");
    ASSERT_TRUE(p.WaitFor("", "label", "~ikkunat eivät ottaisi", 10000)) << p.Describe();
    p.Settle();
    p.Shot("case-import-humidity-150-told");
    EXPECT_TRUE(p.Find("", "label", "~Rivi 1 \"Kostea syksy\": ulkoilman RH 150 % otettiin arvona 100 %")) << p.Describe();
    EXPECT_TRUE(p.Find("", "label", "~kenttä 6, rivi 2: kesto 2000000000 h; ikkunat ottavat 0 ... 1000000000 h"))
        << p.Describe();
    ASSERT_TRUE(p.Click("", "button", "OK")) << p.Describe();
    p.Settle();
    EXPECT_FALSE(p.Find("", "label", "~ikkunat eivät ottaisi")) << p.Describe();
    EXPECT_TRUE(p.WaitFor(kMainWindow, "cell", "Kostea syksy", 3000)) << p.Describe();
    EXPECT_TRUE(p.Find(kMainWindow, "cell", "100.00")) << p.Describe();
    p.Shot("case-import-humidity-150-cases", kMainWindow);
    p.End();
}
