// The heat and moisture program when things do not go as planned, on a real X screen: a save into
// a folder that cannot take the file, a climate-case file with a bad line, a case deleted by a
// slip, "Uusi" over unsaved work, help without its manual; and the printed case report, whose
// picture is looked at.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/realwindow/RealWindow.h"
#include "vaskila/journeys/JourneySteps.h"

namespace {

using realwindow::Program;
using realwindow::Screen;
using vaskila_journey::AnswerFileDialog;
using vaskila_journey::Command;
using vaskila_journey::kMainWindow;
using vaskila_journey::UValue;

class FailurePathsJourney : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error(); }

    static Program Wall(const Program::Prepare& prepare = {}) {
        return Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"}, {}, prepare);
    }
    static void Page(Program& p, const std::string& tab) {
        EXPECT_TRUE(p.SelectTab(kMainWindow, tab, 5000)) << p.Describe();
        p.Settle();
    }
    // The texts of the main window's grid cells, in map order.
    static std::vector<std::string> CaseCells(Program& p) {
        std::vector<std::string> cells;
        const auto window = p.FindWindow(kMainWindow);
        if (!window) return cells;
        for (const auto& item : window->items)
            if (item.kind == "cell") cells.push_back(item.text);
        return cells;
    }
    // The message box whose text holds `part`, answered with `button`.
    static void Answer(Program& p, const std::string& part, const std::string& button,
                       const std::string& shot = {}) {
        vaskila_journey::AnswerBox(p, part, button, shot);
    }
};

// "Tallenna nimellä" into a folder that is in fact a file: the message names the file and why, and
// the project stays open under its own name.
TEST_F(FailurePathsJourney, SaveAsIntoAFolderThatCannotTakeTheFileSaysWhy) {
    Program p =
        Wall([](const std::string& folder) { std::ofstream(folder + "/muistio.txt") << "muistiinpanoja\n"; });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    const std::string caption = p.FindWindow(kMainWindow)->Title();
    const std::string u = UValue(p);

    Command(p, "Tiedosto", {"Tallenna nimellä..."});
    const std::string target = p.Folder() + "/muistio.txt/seina.lam";
    AnswerFileDialog(p, "Tallenna projekti nimellä", target);
    ASSERT_TRUE(p.WaitWindow("VIRHE")) << p.Describe();
    p.Settle();
    p.Shot("failed-save", "VIRHE");
    EXPECT_TRUE(p.Find("VIRHE", "label", "~" + target)) << p.Describe();
    EXPECT_TRUE(p.Find("VIRHE", "label", "~muistio.txt on tiedosto, ei kansio")) << p.Describe();
    EXPECT_TRUE(p.Find("VIRHE", "label", "~Mitään ei kirjoitettu")) << p.Describe();
    EXPECT_TRUE(p.Find("VIRHE", "label", "~Virhekoodi -1")) << p.Describe();
    ASSERT_TRUE(p.Click("VIRHE", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("VIRHE"));
    EXPECT_EQ(p.FindWindow(kMainWindow)->Title(), caption);
    EXPECT_EQ(UValue(p), u);
    EXPECT_TRUE(std::filesystem::is_regular_file(p.Folder() + "/muistio.txt"));
}

// "Ohje" with the manual gone from the program's folder: the box names the file that is not there,
// and the program goes on.
TEST_F(FailurePathsJourney, HelpWithItsManualMissingNamesTheManual) {
    Program p = Wall([](const std::string& folder) { std::filesystem::remove(folder + "/Vaskila.pdf"); });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    ASSERT_TRUE(p.Click(kMainWindow, "menu", "Ohje")) << p.Describe();
    ASSERT_TRUE(p.WaitFor("", "label", "~Vaskila.pdf", 10000)) << p.Describe();
    p.Settle();
    p.Shot("help-manual-missing");
    EXPECT_TRUE(p.Find("", "label", "~Ohje ei ole käytettävissä.")) << p.Describe();
    EXPECT_TRUE(p.Find("", "label", "~Tiedostoa ei ole.")) << p.Describe();
    ASSERT_TRUE(p.Click("", "button", "OK")) << p.Describe();
    p.Settle();
    EXPECT_FALSE(p.Find("", "label", "~Vaskila.pdf")) << p.Describe();
    EXPECT_TRUE(p.FindWindow(kMainWindow)) << p.Describe();
}

// A climate-case file whose second line has a word for the indoor temperature: the message names
// the line and the field, and the cases stay as they were.
TEST_F(FailurePathsJourney, CaseFileWithABadLineNamesLineAndFieldAndKeepsTheCases) {
    Program p = Wall([](const std::string& folder) {
        std::ofstream(folder + "/pakkaset.csv")
            << "Pakkasviikko;-8;21;85;35;168\nSuojakeli;-9;lämmin;85;35;72\n";
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    Page(p, "Lämpötilat ja kosteudet");
    const std::vector<std::string> before = CaseCells(p);
    ASSERT_TRUE(p.Click(kMainWindow, "button", "Hae tiedostosta")) << p.Describe();
    AnswerFileDialog(p, "Hae tarkasteluhetket tiedostosta", p.Folder() + "/pakkaset.csv");
    ASSERT_TRUE(p.WaitWindow("VIRHE")) << p.Describe();
    p.Settle();
    p.Shot("bad-case-file", "VIRHE");
    EXPECT_TRUE(p.Find("VIRHE", "label", "~pakkaset.csv")) << p.Describe();
    EXPECT_TRUE(p.Find("VIRHE", "label", "~Rivi 2, kenttä 3 (sisälämpötila): arvo ei ole luku."))
        << p.Describe();
    EXPECT_TRUE(p.Find("VIRHE", "label", "~Virhekoodi -2")) << p.Describe();
    ASSERT_TRUE(p.Click("VIRHE", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("VIRHE"));
    p.Settle();
    EXPECT_FALSE(p.Find(kMainWindow, "cell", "Pakkasviikko")) << "a case of the refused file came in";
    EXPECT_EQ(CaseCells(p), before);
}

// A copy of the example whose first layer has a conductivity of 0, which the layer dialog refuses:
// opened over the example, it is refused with its block, row, value and what is allowed, and the
// example stays open as it was.
TEST_F(FailurePathsJourney, ProjectWithALayerOfNoConductivityIsRefusedAndTheOpenOneStays) {
    Program p = Wall([](const std::string& folder) {
        std::ifstream in(folder + "/esimerkit/puurunkoseina.lam", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Magic, block 101 (8 + 44 bytes), block 111's header and count, then the first layer: its
        // name's length and name, its thickness and its conductivity.
        std::int32_t nameLength = 0;
        ASSERT_GT(bytes.size(), 72u);
        std::memcpy(&nameLength, bytes.data() + 68, 4);
        const std::size_t conductivity = 72 + static_cast<std::size_t>(nameLength) + 8;
        ASSERT_LT(conductivity + 8, bytes.size());
        const double zero = 0.0;
        std::memcpy(bytes.data() + conductivity, &zero, 8);
        std::ofstream(folder + "/nollaseina.lam", std::ios::binary) << bytes;
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    vaskila_journey::OpenIsRefused(p, p.Folder() + "/nollaseina.lam", "refused-conductivity",
                                   {"Lohko 111 (kerrokset), rivi 1", "lämmönjohtavuus on 0; sallittu on 1e-20 ... 1e+100 W/mK"});
}

// "Poista" on a climate case asks first: "Ei" keeps the case, "Kyllä" deletes it.
TEST_F(FailurePathsJourney, DeletingACaseAsksFirstAndNoKeepsIt) {
    Program p = Wall();
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    Page(p, "Lämpötilat ja kosteudet");
    // The first case, chosen by a click on its name.
    std::string caseName;
    if (const auto window = p.FindWindow(kMainWindow)) {
        for (const auto& item : window->items)
            if (item.kind == "cell" && item.Row() == 1 && item.Col() == 1) caseName = item.text;
    }
    ASSERT_FALSE(caseName.empty()) << p.Describe();
    ASSERT_TRUE(p.Click(kMainWindow, "cell", caseName));
    p.Settle();

    ASSERT_TRUE(p.Click(kMainWindow, "button", "Poista")) << p.Describe();
    ASSERT_NO_FATAL_FAILURE(
        Answer(p, "Poistetaanko tarkasteluhetki 1 \"" + caseName + "\"?", "Ei", "delete-case-question"));
    EXPECT_TRUE(p.Find(kMainWindow, "cell", caseName)) << "Ei did not keep the case";

    ASSERT_TRUE(p.Click(kMainWindow, "button", "Poista")) << p.Describe();
    ASSERT_NO_FATAL_FAILURE(Answer(p, "Poistetaanko tarkasteluhetki 1", "Kyllä"));
    EXPECT_FALSE(p.Find(kMainWindow, "cell", caseName)) << p.Describe();
    EXPECT_FALSE(p.Find("", "label", "~on poistettu")) << "a second box after the question";
}

// "Uusi" over a text typed on the texts page asks first; "Ei" keeps the text, "Kyllä" begins the
// new project under the new project's name.
TEST_F(FailurePathsJourney, NewOverUnsavedWorkAsksFirst) {
    Program p = Wall();
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    Page(p, "Lisätiedot");
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::TypeProjectText(p, "Kohde", "Paritalo Pajutie 7"));

    Command(p, "Tiedosto", {"Uusi"});
    ASSERT_NO_FATAL_FAILURE(Answer(p, "ei ole tallennettu", "Ei", "unsaved-question"));
    EXPECT_TRUE(p.Find(kMainWindow, "cell", "Paritalo Pajutie 7")) << p.Describe();
    EXPECT_NE(p.FindWindow(kMainWindow)->Title().find("puurunkoseina.lam"), std::string::npos);

    Command(p, "Tiedosto", {"Uusi"});
    ASSERT_NO_FATAL_FAILURE(Answer(p, "ei ole tallennettu", "Kyllä"));
    ASSERT_TRUE(p.WaitFor(kMainWindow, "label", "U-arvo = ? W/m2K", 5000)) << p.Describe();
    EXPECT_FALSE(p.Find(kMainWindow, "cell", "Paritalo Pajutie 7"));
    EXPECT_EQ(p.FindWindow(kMainWindow)->Title(), "Vaskila: nimetön.lam");
    // Nothing typed since: the next "Uusi" asks nothing.
    Command(p, "Tiedosto", {"Uusi"});
    p.Settle();
    EXPECT_FALSE(p.Find("", "label", "~ei ole tallennettu")) << p.Describe();
}

// The printed report of a freezing case, previewed and written as a PDF whose page is kept as a
// picture (the recording-canvas test checks the label boxes; here a person looks).
TEST_F(FailurePathsJourney, PrintedCaseReportPictureKeepsItsLabelsClear) {
    Program p = Wall();
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    const std::string pdf = p.Folder() + "/tapausraportti.pdf";
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CaseReportToPdf(p, "case-report-labels", pdf));
    // The picture is an image on the page: the page is kept as a picture, to be looked at.
    const std::string page = p.ShotFolder() + "/case-report-page";
    const std::string command = "pdftoppm -r 150 -png -singlefile '" + pdf + "' '" + page + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// Both printed reports at the extremes a case allows (-50 and +100 °C, 100 %, a billion hours):
// the condensation column stands in exponent form beside the humidity column, and the energy
// chart's value labels keep apart. Both pages are kept as pictures, to be looked at.
TEST_F(FailurePathsJourney, PrintedReportsAtTheExtremesKeepTheirColumnsAndLabelsApart) {
    Program p = Wall([](const std::string& folder) {
        std::ofstream(folder + "/aarirajat.csv")
            << "Pakkanen;-50;100;100;100;1000000000\nHelle;100;-50;100;100;1000000000\n";
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    Page(p, "Lämpötilat ja kosteudet");
    ASSERT_TRUE(p.Click(kMainWindow, "button", "Hae tiedostosta")) << p.Describe();
    AnswerFileDialog(p, "Hae tarkasteluhetket tiedostosta", p.Folder() + "/aarirajat.csv");
    ASSERT_TRUE(p.WaitFor(kMainWindow, "cell", "Pakkanen", 5000)) << p.Describe();
    p.Settle();

    const std::string casePdf = p.Folder() + "/aarirajat-tapaus.pdf";
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CaseReportToPdf(p, "extreme-case-report", casePdf));
    EXPECT_NE(realwindow::PdfText(casePdf).find("e+"), std::string::npos) << realwindow::PdfText(casePdf);
    const std::string casePage = p.ShotFolder() + "/extreme-case-report-page";
    EXPECT_EQ(std::system(("pdftoppm -r 110 -png -singlefile '" + casePdf + "' '" + casePage + "'").c_str()), 0);

    Command(p, "Tiedosto", {"Tulostus", "Esikatselu..."});
    ASSERT_TRUE(p.WaitWindow("Mitä tulostetaan")) << p.Describe();
    ASSERT_TRUE(p.Click("Mitä tulostetaan", "button", "Energiankulutuslaskelmat")) << p.Describe();
    ASSERT_TRUE(p.Click("Mitä tulostetaan", "button", "OK"));
    ASSERT_TRUE(p.WaitFor("", "button", "Tallenna PDF-tiedostoksi...", 20000)) << p.Describe();
    p.Settle();
    const std::string energyPdf = p.Folder() + "/aarirajat-energia.pdf";
    ASSERT_TRUE(p.Click("", "button", "Tallenna PDF-tiedostoksi..."));
    AnswerFileDialog(p, "Tallenna PDF-tiedostoksi", energyPdf);
    ASSERT_TRUE(p.Click("", "button", "Sulje"));
    p.Settle();
    const std::string energyPage = p.ShotFolder() + "/extreme-energy-report-page";
    EXPECT_EQ(std::system(("pdftoppm -r 110 -png -singlefile '" + energyPdf + "' '" + energyPage + "'").c_str()), 0);
}

}  // namespace
