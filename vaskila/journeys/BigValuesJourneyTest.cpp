// Stored values at the far ends of their file rules, on a real X screen: a layer of 1e100 mm with a
// price of -1e100 and a density of 1e100, and a climate case of 1e100 hours. The layer grid and the
// climate-case grid show each in exponent form, whole in its cell (not as a row of meaningless
// digits, nor cut to "1..."), and the printed report of the case writes them in the same form,
// sign and all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>

#include "platform/realwindow/RealWindow.h"
#include "vaskila/journeys/JourneySteps.h"

namespace {

using realwindow::Program;
using realwindow::Screen;
using vaskila_journey::kMainWindow;

std::string HugeWall() {
    vaskila_journey::ProjectBytes out;
    vaskila_journey::WallStart(out);
    out.Block(111, [&] {
        out.I32(2);
        out.Record("Valtava", {1e100, 0.04, 7.2e-4, -1e100, 1e100}, {1, 0, 1, 0});
        out.Record("Villa", {150.0, 0.04, 7.2e-4, 60.0, 30.0}, {5, 0, 1, 0});
    });
    out.Block(201, [&] {
        out.I32(1);
        out.Record("Ikuinen", {-10.0, 21.0, 90.0, 40.0, 1e100}, {});
    });
    out.End();
    return out.Bytes();
}

class BigValuesJourney : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error(); }

    // The cell of the main window showing `text` exactly, whole: its column leaves room for it.
    static void ShownWhole(Program& p, const std::string& text) {
        const auto cell = p.WaitFor(kMainWindow, "cell", text, 3000);
        ASSERT_TRUE(cell) << text << "\n" << p.Describe();
        EXPECT_GE(cell->rect.width(), realwindow::TextWidth(text) + 6) << text << " is cut in its cell\n" << p.Describe();
    }
};

}  // namespace

TEST_F(BigValuesJourney, HugeStoredValuesShowAndPrintInExponentForm) {
    Program p = Program::Installed("Vaskila", "Vaskila", {"valtava.lam"}, {}, [](const std::string& folder) {
        std::ofstream(folder + "/valtava.lam", std::ios::binary) << HugeWall();
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CloseOpenNotice(p, "paksuus"));
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();

    // The layer grid: thickness, price and density of the huge layer; the ordinary layer as before.
    ShownWhole(p, "1.00e+100");
    ShownWhole(p, "-1.00e+100");
    ShownWhole(p, "150.00");
    p.Shot("huge-values-layer-grid", kMainWindow);

    // The climate-case grid: the duration.
    ASSERT_TRUE(p.SelectTab(kMainWindow, "Lämpötilat ja kosteudet", 5000)) << p.Describe();
    p.Settle();
    ASSERT_TRUE(p.WaitFor(kMainWindow, "cell", "Ikuinen", 3000)) << p.Describe();
    ShownWhole(p, "1.00e+100");
    p.Shot("huge-values-case-grid", kMainWindow);

    // The printed report of the case: the same values in the report's exponent form, and no fixed
    // form of twenty digits or more anywhere on the page.
    const std::string pdf = p.Folder() + "/valtava.pdf";
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CaseReportToPdf(p, "huge-values-case-report", pdf));
    const std::string text = realwindow::PdfText(pdf);
    EXPECT_NE(text.find("1.000e+100"), std::string::npos) << text;
    EXPECT_NE(text.find("-1.000e+100"), std::string::npos) << text;
    EXPECT_NE(text.find("Ikuinen (1.000e+100 h)"), std::string::npos) << text;
    std::size_t digits = 0, longest = 0;
    for (char c : text) longest = std::max(longest, digits = std::isdigit(static_cast<unsigned char>(c)) ? digits + 1 : 0);
    EXPECT_LT(longest, 20u) << text;
    p.End();
}
