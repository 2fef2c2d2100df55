// The results window: how values print, what each kind of view writes, the space combo, the unit
// and chart buttons, the clipboard copies and closing.

#include "ResultsFixture.h"

#include "platform/core/TextFile.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

using kalvoneri_test::ResultsTest;

namespace {

class ResultsWindow : public ResultsTest {};

constexpr int kAppliances = 600;  // a result code without columns of its own

TEST_F(ResultsWindow, MonthAndYearValuesPrintWithTheirUnitsAndDecimals) {
    const struct {
        int unit;
        double month;
        double year;
        double decimals;
        const char* january;
        const char* yearLine;
    } cases[] = {
        {0, 1234.6, 5000.0, 0, "\tTammikuu\t1235 kWh", " \tVuosi\t5000 kWh"},
        {1, 86.42, 100.0, 0, "\tTammikuu\t86.42 euro", " \tVuosi\t100.00 euro"},
        {0, 21.3, 30.0, 1, "\tTammikuu\t21.3", " \tVuosi\t30.0"},
        {0, 0.0, 0.0, 0, "\tTammikuu\t0 kWh", " \tVuosi\t--"},
        {0, -999.0, 10.0, 0, "\tTammikuu\t--", " \tVuosi\t10 kWh"},
        // A model of absurd sizes: no column of meaningless digits, the exponent form instead.
        {0, 2.0756856e73, 2.4908227e74, 0, "\tTammikuu\t2.0757E+73 kWh", " \tVuosi\t2.4908E+74 kWh"},
        {1, 999999999999999.0, 1e15, 0, "\tTammikuu\t999999999999999.00 euro", " \tVuosi\t1.0000E+15 euro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.january);
        data.resultsKwh.Clear();
        data.resultsEuro.Clear();
        PutResult(c.unit == 1 ? data.resultsEuro : data.resultsKwh, kAppliances, 1, c.year, Every(c.month), c.decimals);
        if (c.unit == 1) form->SBTNmk.Click();
        else form->SBTNkwh.Click();
        SelectView(kAppliances);
        form->RefreshResults();
        EXPECT_EQ(form->unit, c.unit);
        EXPECT_TRUE(HasLine(c.january)) << form->RichEdit1.Text();
        EXPECT_TRUE(HasLine(c.yearLine)) << form->RichEdit1.Text();
    }
}

TEST_F(ResultsWindow, ValuePerFloorAreaIsTheYearOverTheHeatedArea) {
    const double hundred = 100.0;
    data.spaces.SetRowField(0, tila::kGrossArea, nullptr, &hundred, nullptr);
    AddHeatedSpace("Toinen", 50.0);
    PutResult(data.resultsKwh, kAppliances, 0, 16000.0, Every(1000.0));
    PutResult(data.resultsEuro, kAppliances, 0, 1000.0, Every(80.0));
    SelectView(kAppliances);
    form->CBmitkatilat.UserSelect(0);
    ASSERT_EQ(form->spaceIndex, 0);
    EXPECT_TRUE(HasLine("\tBruttoalaa kohden:\t107 kWh/brm2")) << form->RichEdit1.Text();
    form->SBTNmk.Click();
    EXPECT_TRUE(HasLine("\tBruttoalaa kohden:\t6.67 euro/brm2"));

    // Without floor area there is no per-area line and no division.
    const double none = 0.0;
    for (int r = 0; r < 2; ++r) data.spaces.SetRowField(r, tila::kGrossArea, nullptr, &none, nullptr);
    form->RefreshResults();
    EXPECT_FALSE(TextHas("Bruttoalaa kohden"));
}

TEST_F(ResultsWindow, IndoorTemperatureShowsMonthsWithoutYearAndEverySpaceInTheStudyModel) {
    data.calculationModel = 1;
    AddHeatedSpace("Toinen", 50.0);
    AddHeatedSpace("Kolmas", 40.0);
    for (int s = 1; s <= 3; ++s) PutResult(data.resultsKwh, 727, s, 20.0 + s, Every(20.0 + s), 2);
    SelectView(727);
    form->CBmitkatilat.UserSelect(0);
    EXPECT_TRUE(HasLine("\tTammikuu\t21.00"));
    EXPECT_TRUE(HasLine("\tJoulukuu\t23.00"));
    EXPECT_FALSE(TextHas("\tVuosi"));
    // The three spaces one after the other, under the chart of the total consumption.
    std::vector<std::size_t> at;
    const std::vector<std::string> lines = Lines();
    for (const std::string& name : {std::string(data.spaces.GetText(0, 0)), std::string("Toinen"), std::string("Kolmas")}) {
        const auto it = std::find(lines.begin(), lines.end(), "\t" + name);
        ASSERT_NE(it, lines.end()) << name;
        at.push_back(static_cast<std::size_t>(it - lines.begin()));
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    ASSERT_GE(form->Chart1.title.lines.size(), 1u);
    EXPECT_EQ(form->Chart1.title.lines[0], ViewName(734));
    // One space's temperatures: still no year's sum, in energy units or per area.
    form->CBmitkatilat.UserSelect(2);
    EXPECT_TRUE(HasLine("\tTammikuu\t22.00")) << form->RichEdit1.Text();
    EXPECT_FALSE(TextHas("Vuosi"));
    EXPECT_FALSE(TextHas("Bruttoalaa kohden"));
}

TEST_F(ResultsWindow, CertificateModelShowsOnlyTheNoticeForStudyViews) {
    data.calculationModel = 0;
    SelectView(727);
    std::vector<std::string> expected;
    for (int i = 1; i <= data.vocabulary.LineCount2(218); ++i) expected.push_back("\t" + std::string(data.vocabulary.Text2(218, i)));
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(form->Chart1.title.lines[0], ViewName(734));
}

// The view names of the parts of a composed report, in the order they are written.
TEST_F(ResultsWindow, ComposedReportsWriteTheirPartsInOrder) {
    data.calculationModel = 1;
    PutResult(data.resultsKwh, 197, 1, 5.0, Every(1.0));  // written only with a year value
    // The heading of a code: its view's, or for the parts that no view shows their own.
    const KieliSanasto& v = data.vocabulary;
    std::vector<std::string> headings = {"\tYHTEENVETO"};
    for (int i = 0; i < form->CBmitatark.Items().Count(); ++i)
        headings.push_back("\t" + form->CBmitatark.Items().Get(i));
    for (int i = 1; i <= v.LineCount2(220); ++i) headings.push_back("\t" + std::string(v.Text2(220, i)));
    const auto heading = [&](int code) {
        for (int i = 1; i <= v.LineCount2(219); ++i)
            if (v.Text2(219, i) == std::to_string(code)) return std::string(v.Text2(220, i));
        return ViewName(code);
    };
    const auto names = [&](std::initializer_list<int> codes) {
        std::vector<std::string> out;
        for (int c : codes) out.push_back("\t" + heading(c));
        return out;
    };
    const auto shown = [&] {
        std::vector<std::string> out;
        for (const std::string& l : Lines())
            if (std::find(headings.begin(), headings.end(), l) != headings.end()) out.push_back(l);
        return out;
    };
    const std::vector<std::string> summary = names({100, 197, 200, 700, 600, 710, 716, 725, 731, 732, 733, 728, 734});
    std::vector<std::string> details = names({734, 744, 1053, 727, 1052, 1054});

    SelectView(13);
    std::vector<std::string> expected = names({13});
    expected.insert(expected.end(), details.begin(), details.end());
    EXPECT_EQ(shown(), expected);

    SelectView(12);
    expected = names({12});
    expected.insert(expected.end(), details.begin(), details.end());
    expected.push_back("\tYHTEENVETO");
    expected.insert(expected.end(), summary.begin(), summary.end());
    EXPECT_EQ(shown(), expected);

    SelectView(11);
    expected = names({11});
    expected.insert(expected.end(), summary.begin(), summary.end());
    EXPECT_EQ(shown(), expected);
    // Hot water and room heating from the heating system are explained by their own lines, not
    // by the summary's.
    EXPECT_TRUE(TextHas(v.Text2(221, 3)));
    EXPECT_TRUE(TextHas(v.Text2(221, 4)));
    EXPECT_FALSE(TextHas(v.Text2(216, 1)));
}

TEST_F(ResultsWindow, FansDesignPowersAndCoolingPower) {
    data.calculationModel = 1;
    AddFan("Poisto", 0, 1800.0, 400.0, 1);
    AddFan("Tulo ja poisto", 0, 3600.0, 3000.0, 0);
    SelectView(1052);
    const std::vector<std::string> lines = Lines();
    const auto line = [&](const std::string& start) {
        for (const std::string& l : lines)
            if (l.rfind(start, 0) == 0) return l;
        return std::string();
    };
    EXPECT_EQ(line("\tPoisto "), "\tPoisto                   \t0.500 m3/s\t0.400 kW\tSFP=0.800 kW/(m3/s) < 1.0 kW/(m3/s)");
    EXPECT_EQ(line("\tTulo ja poisto"),
              "\tTulo ja poisto           \t1.000 m3/s\t3.000 kW\tSFP=3.000 kW/(m3/s) > 2.5 kW/(m3/s)!");
    // Every listed row is summed; a supply-and-exhaust row sets the limit of the total.
    EXPECT_EQ(line("\tYhteensä"), "\tYhteensä                 \t1.500 m3/s\t3.400 kW\tSFP=2.267 kW/(m3/s) < 2.5 kW/(m3/s)");

    double p[tulos::kValues] = {9000, 3000, 1000, 2000, 500, 5500, 2500, 0, 0, 0.9, 0.8, 0.7};
    const int key[tulos::kKeys] = {751, 1, 0, 0, 0};
    data.resultsKwh.PutRow(p, key);
    PutResult(data.resultsKwh, 752, 1, 4200.0, Every(1500.0));
    data.parameters.Set(252, 1.5);
    SelectView(1053);
    EXPECT_TRUE(HasLine("\tHuonelämmityksen tehontarve:\t5500 W\t(=3000 + 1000 + 2000 - 500)"));
    EXPECT_TRUE(HasLine("\tKokonaistehon tarve:\t9000 W\t(=5500/0.90 + 500/0.80 + 2500/0.70)"));
    SelectView(1054);
    EXPECT_TRUE(HasLine("\tHeinäkuu\t1500 W"));
    EXPECT_TRUE(HasLine("\tMaksimiarvo:\t4200 W"));
    EXPECT_TRUE(HasLine("\tkertoimella 1.50 (maksimiarvon ja keskiarvon suhde)"));
}

TEST_F(ResultsWindow, SpaceComboFollowsTheHeatedSpaces) {
    // One heated space: shown as itself, nothing to choose.
    form->RefreshResults();
    EXPECT_EQ(form->CBmitkatilat.Items().Count(), 2);
    EXPECT_EQ(form->CBmitkatilat.ItemIndex(), 1);
    EXPECT_EQ(form->spaceIndex, 1);
    EXPECT_FALSE(form->CBmitkatilat.Enabled());

    AddHeatedSpace("Toinen", 50.0);
    form->RefreshResults();
    EXPECT_TRUE(form->CBmitkatilat.Enabled());
    form->CBmitkatilat.UserSelect(2);
    EXPECT_EQ(form->spaceIndex, 2);
    // The chosen space is gone: back to the first space.
    data.spaces.DeleteRow(1);
    form->RefreshResults();
    EXPECT_EQ(form->spaceIndex, 1);

    // No heated space at all: only the entry of all spaces, and nothing breaks.
    data.spaces.RecordTable::Clear();
    SelectView(1051);
    EXPECT_EQ(form->CBmitkatilat.Items().Count(), 1);
    EXPECT_EQ(form->spaceIndex, 0);
    SelectView(kAppliances);
    EXPECT_FALSE(TextHas("Bruttoalaa kohden"));
}

TEST_F(ResultsWindow, ButtonsAndLayout) {
    form->Panel1.SetAlign(platform::Dock::None);  // a width of our own instead of the window's
    form->Panel1.SetWidth(413);
    form->Panel1Resize();
    EXPECT_EQ(form->CBmitatark.Width(), 200);
    EXPECT_EQ(form->CBmitkatilat.Width(), 200);
    EXPECT_EQ(form->CBmitkatilat.Left(), 208);

    PutResult(data.resultsKwh, kAppliances, 1, 120.0, Every(10.0));
    PutResult(data.resultsEuro, kAppliances, 1, 12.0, Every(1.0));
    SelectView(kAppliances);
    form->SBTNmk.Click();
    EXPECT_EQ(form->unit, 1);
    EXPECT_TRUE(HasLine("\tTammikuu\t1.00 euro"));
    EXPECT_EQ(form->Chart1.bottomAxis.title, "euro");
    form->SBTNkwh.Click();
    EXPECT_TRUE(HasLine("\tTammikuu\t10 kWh"));
    EXPECT_EQ(form->Chart1.Series(1)->PointAt(0).y, 10.0);
    EXPECT_TRUE(form->Chart1.bottomAxis.automatic);
    // A view of no energy in any month is drawn from zero up, not around it.
    PutResult(data.resultsKwh, kAppliances, 1, 0.0, Every(0.0));
    form->RefreshResults();
    EXPECT_FALSE(form->Chart1.bottomAxis.automatic);
    EXPECT_EQ(form->Chart1.bottomAxis.minimum, 0.0);
    EXPECT_GT(form->Chart1.bottomAxis.maximum, 0.0);
    PutResult(data.resultsKwh, kAppliances, 1, 120.0, Every(10.0));
    form->RefreshResults();

    // Without the monthly breakdown only the header and the year remain.
    form->SBkktulos.Click();
    EXPECT_EQ(form->monthly, 0);
    EXPECT_FALSE(TextHas("Tammikuu"));
    EXPECT_TRUE(HasLine(" \t120 kWh"));

    form->SpeedButton2.Click();
    EXPECT_EQ(form->chartShown, 0);
    EXPECT_FALSE(form->Panel6.Visible());
    EXPECT_FALSE(form->Splitter1.Visible());
    form->SpeedButton2.Click();
    EXPECT_TRUE(form->Panel6.Visible());
}

TEST_F(ResultsWindow, CopiesTextAsRichTextAndTheChartAsAPicture) {
    PutResult(data.resultsKwh, kAppliances, 1, 120.0, Every(10.0));
    form->RefreshResults();
    form->Leikkaatekstitulosleikepydlle1.Click();
    EXPECT_EQ(services.clipboard.text, form->RichEdit1.Text());
    EXPECT_EQ(services.clipboard.rtf.rfind("{\\rtf", 0), 0u);
    EXPECT_NE(services.clipboard.rtf.find("Tammikuu"), std::string::npos);
    form->Leikkaakuvaleikepydlle1.Click();
    EXPECT_EQ(services.clipboard.image.width, TEnerKulForm::kChartWidth);
    EXPECT_EQ(services.clipboard.image.height, TEnerKulForm::kChartHeight);
    EXPECT_NE(services.clipboard.svg.find("<svg"), std::string::npos);
}

TEST_F(ResultsWindow, CloseBoxMinimisesUntilTheMainWindowCloses) {
    form->Close();
    EXPECT_EQ(form->State(), platform::WindowState::Minimized);
    EXPECT_TRUE(form->Visible());
    form->closing = 1;
    form->Close();
    EXPECT_FALSE(form->Visible());
    platform::App().ProcessMessages();
    form = nullptr;  // freed
}

TEST_F(ResultsWindow, EmptyStoresAndHugeValuesPrintWithoutTrouble) {
    data.calculationModel = 1;
    for (int code : {734, 12, 1051, 1052, 1053, 1054, 727}) {
        SelectView(code);
        EXPECT_GT(Lines().size(), 2u) << code;
    }
    PutResult(data.resultsKwh, 734, 1, 1e12, Every(1e12));
    SelectView(734);
    EXPECT_TRUE(TextHas("1000000000000 kWh"));
}

// Values at the largest the model gives, in every column of a view and in a composed report: no
// value runs into the next one, in either unit.
TEST_F(ResultsWindow, ColumnsOfLargeValuesNeverTouch) {
    data.calculationModel = 1;
    for (int code : {100, 101, 102, 103, 104, 105, 197, 200, 700, 600, 710, 725, 733, 728, 734}) {
        PutResult(data.resultsKwh, code, 1, 99070323.0, Every(11070323.0));
        PutResult(data.resultsEuro, code, 1, 9907032.3, Every(1107032.37));
    }
    // The narrowest room between the end of a text and the value its tab leads to, in pixels.
    const auto narrowestGap = [&] {
        QTextDocument* doc = form->RichEdit1.Document();
        double narrowest = 1e9;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            doc->documentLayout()->blockBoundingRect(b);  // lays the block out
            const QString text = b.text();
            for (int p = 1; p < text.size(); ++p) {
                if (text[p] != '\t' || text[p - 1] == '\t' || text[p - 1] == ' ') continue;
                const QTextLine line = b.layout()->lineForTextPosition(p);
                if (!line.isValid() || line.textStart() + line.textLength() <= p + 1) continue;  // wrapped
                narrowest = std::min(narrowest, line.cursorToX(p + 1) - line.cursorToX(p));
            }
        }
        return narrowest;
    };
    for (int unit : {0, 1}) {
        if (unit == 1) form->SBTNmk.Click();
        else form->SBTNkwh.Click();
        for (int code : {100, 11}) {
            SCOPED_TRACE(std::to_string(unit) + " " + std::to_string(code));
            SelectView(code);
            form->RefreshResults();
            EXPECT_TRUE(TextHas(unit == 1 ? "1107032.37 " : "11070323 kWh"));
            EXPECT_GE(narrowestGap(), TEnerKulForm::kColumnGap * 96.0 / 72.0 - 1.0);
        }
    }
}

// A second vocabulary with more views than the window holds, letters as codes and more column
// codes than it shows: the extra views and columns are left out.
TEST_F(ResultsWindow, OversizedViewListsAreCut) {
    KaikkiData other;
    std::string text = "[ ==== 214 ==== ]\n";
    std::string codes = "[ ==== 215 ==== ]\n";
    for (int i = 1; i <= 60; ++i) {
        text += "View " + std::to_string(i) + "\n";
        codes += i == 2 ? "abc\n" : "600\n";
    }
    std::string columns = "[ ==== 1600 ==== ]\n";
    for (int i = 0; i < 8; ++i) columns += "600\n";
    const std::string path = Scratch() + "/lang101.dat";
    ASSERT_TRUE(platform::WriteTextFile(path, text + codes + columns + "[ ==== 154 ==== ]\nJan\n"));
    data.vocabulary.LoadSecond(path);
    form->FormShow();
    EXPECT_EQ(form->CBmitatark.Items().Count(), TEnerKulForm::kMaxViews);
    EXPECT_EQ(form->viewCodes[1], 0);
    form->CBmitatark.UserSelect(0);
    PutResult(data.resultsKwh, 600, 1, 1.0, Every(7.0));
    form->RefreshResults();
    const std::string january = Lines().size() > 5 ? Lines()[5] : std::string();
    EXPECT_EQ(std::count(january.begin(), january.end(), '\t'), 1 + TEnerKulForm::kMaxColumns) << january;
}

}  // namespace
