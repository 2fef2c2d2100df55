// The energy program's figures in real windows: a wall's U value doubled in its dialog raises the
// heating energy that the results window shows, and "Tulosta" writes through the report program a
// PDF whose January and year figures are the window's; the house template's printout, read page
// by page, holds no heading alone and no source references, and the print box says which script
// line was left out.

#include "Journey.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kalvoneri_journey;

// The lines of a text with every run of blanks read as one blank.
std::vector<std::string> CollapsedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string collapsed;
        for (std::string w; words >> w;) collapsed += (collapsed.empty() ? "" : " ") + w;
        lines.push_back(collapsed);
    }
    return lines;
}

// What a command writes on its standard output.
std::string Output(const std::string& command) {
    std::string out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// The text of each page of a PDF (poppler's pdfinfo and pdftotext).
std::vector<std::string> PageTexts(const std::string& pdf) {
    const std::string info = Output("pdfinfo '" + pdf + "'");
    const std::size_t at = info.find("Pages:");
    const int pages = at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
    std::vector<std::string> texts;
    for (int page = 1; page <= pages; ++page)
        texts.push_back(Output("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -"));
    return texts;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

TEST(ResultsJourney, DoubledWallUValueRaisesTheHeatingAndThePrintoutShowsTheWindowsFigures) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Ulkoseinä")) << p.Describe();
    const std::string before = ResultText(p);
    const double january = FirstFigure(Figures(before, "Tammikuu"));
    const double year = FirstFigure(Figures(before, "Vuosi"));
    ASSERT_GT(january, 0.0) << before;
    ASSERT_GT(year, january) << before;

    // The wall's U value typed twice as large.
    ShowTree(p, true);
    ASSERT_TRUE(p.Click(kMain, "node", "Ulkoseinä"));
    ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
    ASSERT_TRUE(p.WaitWindow("Rakenneosan muuttaminen")) << p.Describe();
    TypeInto(p, "Rakenneosan muuttaminen", "0.181", "0.362");
    p.Shot("wall-u-doubled", "Rakenneosan muuttaminen");
    ASSERT_TRUE(p.Click("Rakenneosan muuttaminen", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("Rakenneosan muuttaminen")) << p.Describe();

    const std::string after = ResultText(p);
    const std::string januaryFigures = Figures(after, "Tammikuu");
    const std::string yearFigures = Figures(after, "Vuosi");
    EXPECT_GT(FirstFigure(januaryFigures), january) << after;
    EXPECT_GT(FirstFigure(yearFigures), year) << after;
    p.Shot("results-after-wall");

    // The printout of the view, through the report program beside the program.
    const std::string pdf = p.Folder() + "/previewer/tulokset.pdf";
    ASSERT_FALSE(std::filesystem::exists(pdf));
    ASSERT_TRUE(p.Click(kMain, "button", "Tulosta"));
    // The print step ends when the report program has ended and the energy program has shown what
    // it had to say about it.
    ASSERT_TRUE(p.WaitStartedProgramsEnded()) << "the report program did not end\n" << p.Describe();
    const std::string printed = realwindow::PdfText(pdf);
    ASSERT_FALSE(printed.empty()) << "no printout at " << pdf << "\n" << p.Describe();
    const std::vector<std::string> lines = CollapsedLines(printed);
    EXPECT_TRUE(HasLine(lines, "Tammikuu " + januaryFigures)) << "window: " << januaryFigures << "\nprintout:\n" << printed;
    EXPECT_TRUE(HasLine(lines, "Vuosi " + yearFigures)) << "window: " << yearFigures << "\nprintout:\n" << printed;
    // The report program asks the desktop to show the PDF and never waits for a person itself:
    // where no viewer is installed, the energy program tells what the report program said, naming
    // the file, and that is all.
    if (p.FindWindow("Tulostus")) {
        EXPECT_TRUE(p.Find("Tulostus", "label", "~Tulostusohjelma ilmoitti")) << p.Describe();
        EXPECT_TRUE(p.Find("Tulostus", "label", "~tulokset.pdf")) << p.Describe();
        EXPECT_FALSE(p.Find("Tulostus", "label", "~tila ")) << p.Describe();
        ASSERT_TRUE(p.Click("Tulostus", "button", "OK"));
        ASSERT_TRUE(p.WaitWindowGone("Tulostus"));
    }
    // The print leaves no other message and the window as it was.
    p.Settle();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    EXPECT_EQ(ResultText(p), after);
    ExpectMainWindowTakesInput(p);
}

TEST(ResultsJourney, TheHouseTemplatesPrintoutReadsPageByPageAndTheBoxNamesTheLineLeftOut) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    // A line the report program cannot run, at the end of the script of this view.
    Program p = StartOn(kHouse, [](const std::string& folder) {
        std::ofstream(folder + "/previewer/printout2.dat", std::ios::binary | std::ios::app) << "PDFTextOutt(0;1;\"x\")\r\n";
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string pdf = p.Folder() + "/previewer/tulokset.pdf";
    ASSERT_TRUE(p.Click(kMain, "button", "Tulosta"));
    ASSERT_TRUE(p.WaitWindow("Tulostus", 30000)) << p.Describe();
    EXPECT_TRUE(p.Find("Tulostus", "label", "~Tuloste tehtiin. Siitä jäi pois 1 tulostuspohjan rivi"))
        << p.Describe() << p.Output();
    // The report program's line in Finnish.
    EXPECT_TRUE(p.Find("Tulostus", "label", "~printout.dat, ryhmä 400, rivi 13: Tuntematon funktio; rivi: PDFTextOutt(")) << p.Describe();
    EXPECT_FALSE(p.Find("Tulostus", "label", "~QIODevice")) << p.Describe();
    EXPECT_FALSE(p.Find("Tulostus", "label", "~tila ")) << p.Describe();
    p.Shot("printout-box");
    ASSERT_TRUE(p.Click("Tulostus", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("Tulostus"));

    // Page by page: every page holds more than the running head, the page number and one heading.
    const std::vector<std::string> pages = PageTexts(pdf);
    ASSERT_GE(pages.size(), 2u) << "no printout at " << pdf;
    std::string all;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        int body = 0;
        for (const std::string& line : CollapsedLines(pages[i]))
            if (!line.empty() && line.find("Kokonaisenergiankulutus - ") == std::string::npos &&
                line.find("Sivu ") != 0 && line.find_first_not_of("0123456789.") != std::string::npos)
                ++body;
        EXPECT_GT(body, 1) << pages[i];
        all += pages[i];
    }
    // What the customer reads: a plain description with decimal commas, no source references.
    for (const char* source : {"E_luku", "vaskila/model", "anssilaukkarinen", "10.512", "Rse 0.04"})
        EXPECT_EQ(all.find(source), std::string::npos) << source;
    EXPECT_NE(all.find("10,5 kWh/(m2 a)"), std::string::npos) << all;
    EXPECT_NE(all.find("Ei lisätietoja."), std::string::npos) << all;
    Output("pdftoppm -r 60 -png '" + pdf + "' '" + p.ShotFolder() + "/printout-page'");
    ExpectMainWindowTakesInput(p);
}

// A printout the report program refuses to write (a file that is no PDF under its name) is told in
// Finnish: the report program's reasons, the file that was kept and the lines left without a
// document, with no English line among them.
TEST(ResultsJourney, APrintoutRefusedIsToldInFinnish) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse, [](const std::string& folder) {
        std::ofstream(folder + "/previewer/tulokset.pdf", std::ios::binary) << "ei PDF\n";
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Tulosta"));
    ASSERT_TRUE(p.WaitWindow("Tulostus", 30000)) << p.Describe();
    EXPECT_TRUE(p.Find("Tulostus", "label", "~Tulostetta ei tehty")) << p.Describe() << p.Output();
    EXPECT_TRUE(p.Find("Tulostus", "label", "~ei ole PDF-asiakirja (se ei ala merkeillä %PDF-); se säilyi ennallaan"))
        << p.Describe();
    EXPECT_TRUE(p.Find("Tulostus", "label", "~Piirretty, kun yhtään asiakirjaa ei ollut auki")) << p.Describe();
    for (const char* english : {"~is no PDF document", "~Drawn while", "~group ", "~line: ", "~nothing was written"})
        EXPECT_FALSE(p.Find("Tulostus", "label", english)) << english << "\n" << p.Describe();
    p.Shot("printout-refused-box");
    ASSERT_TRUE(p.Click("Tulostus", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("Tulostus"));
    std::ifstream kept(p.Folder() + "/previewer/tulokset.pdf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "ei PDF\n");
    ExpectMainWindowTakesInput(p);
}

// A space named with the report script's comment mark and quotes, typed in the space dialog, is
// printed whole.
TEST(ResultsJourney, ASpaceNameWithSlashesAndQuotesIsPrintedWhole) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string name = "Sali \"B\" // kerros A";
    ShowTree(p, true);
    ASSERT_TRUE(p.DoubleClick(kMain, "node", "Asuinkerros")) << p.Describe();
    ASSERT_EQ(ModalTitle(p), "Lämmitetty tila") << p.Describe();
    TypeInto(p, "Lämmitetty tila", "Asuinkerros", name);
    ASSERT_TRUE(p.Click("Lämmitetty tila", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("Lämmitetty tila")) << p.Describe();
    ASSERT_TRUE(p.WaitFor(kMain, "node", name, 5000)) << p.Describe();

    const std::string pdf = p.Folder() + "/previewer/tulokset.pdf";
    ASSERT_TRUE(p.Click(kMain, "button", "Tulosta"));
    ASSERT_TRUE(p.WaitStartedProgramsEnded()) << "the report program did not end\n" << p.Describe();
    const std::string printed = realwindow::PdfText(pdf);
    ASSERT_FALSE(printed.empty()) << "no printout at " << pdf << "\n" << p.Describe();
    EXPECT_TRUE(HasLine(CollapsedLines(printed), "Tila: " + name)) << printed;
    Output("pdftoppm -r 60 -f 1 -l 1 -png '" + pdf + "' '" + p.ShotFolder() + "/printout-name'");
    if (p.FindWindow("Tulostus")) {
        EXPECT_FALSE(p.Find("Tulostus", "label", "~jäi pois")) << p.Describe();
        ASSERT_TRUE(p.Click("Tulostus", "button", "OK"));
        ASSERT_TRUE(p.WaitWindowGone("Tulostus"));
    }
}

// A view that has no result in the certificate model shows the total energy's chart in its place:
// "Tulosta" says why it prints nothing, rather than printing that chart under the view's name.
TEST(ResultsJourney, AViewWithoutAResultInTheModelIsNotPrinted) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "combo", "Kokonaisenergiankulutus")) << p.Describe();
    ASSERT_TRUE(p.WaitFor("", "item", "Sisälämpötila", 3000)) << p.Describe();
    ASSERT_TRUE(p.Click("", "item", "Sisälämpötila"));
    ASSERT_TRUE(p.WaitFor(kMain, "combo", "Sisälämpötila", 3000)) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Tulosta"));
    ASSERT_TRUE(p.WaitFor("", "label", "~on käytettävissä vain energiaselvityksen laskentamallissa", 10000)) << p.Describe();
    p.Shot("view-without-result-not-printed");
    ASSERT_TRUE(p.Click("", "button", "OK"));
    EXPECT_FALSE(std::filesystem::exists(p.Folder() + "/previewer/tulokset.pdf"));
    ExpectMainWindowTakesInput(p);
}

}  // namespace
