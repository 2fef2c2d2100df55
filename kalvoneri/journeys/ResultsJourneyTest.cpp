// The energy program's figures in real windows: a wall's U value doubled in its dialog raises the
// heating energy that the results window shows, and "Tulosta" writes through the report program a
// PDF whose January and year figures are the window's.

#include "Journey.h"

#include <filesystem>
#include <sstream>
#include <string>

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
    std::string printed;
    for (int waited = 0; waited < 30000 && printed.find("Vuosi") == std::string::npos; waited += 250) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        if (std::filesystem::exists(pdf)) printed = realwindow::PdfText(pdf);
    }
    ASSERT_FALSE(printed.empty()) << "no printout at " << pdf << "\n" << p.Describe();
    const std::vector<std::string> lines = CollapsedLines(printed);
    EXPECT_TRUE(HasLine(lines, "Tammikuu " + januaryFigures)) << "window: " << januaryFigures << "\nprintout:\n" << printed;
    EXPECT_TRUE(HasLine(lines, "Vuosi " + yearFigures)) << "window: " << yearFigures << "\nprintout:\n" << printed;
    // The report program asks the desktop to show the PDF and never waits for a person itself:
    // where no viewer is installed, the energy program tells what the report program said, naming
    // the file, and that is all.
    if (p.WaitWindow("Tulostus", 10000)) {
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

}  // namespace
