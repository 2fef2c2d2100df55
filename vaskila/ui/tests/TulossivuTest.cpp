// The results page functions on controls of a test form: the case list, the picture contents, the
// node grid with the highest relative humidity, and the energy chart.
#include "vaskila/ui/Tulossivu.h"

#include "UiTestSupport.h"
#include "vaskila/model/ValueRules.h"
#include "platform/chart/Chart.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/graphics/RecordingCanvas.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/StringGrid.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using vuitest::Id;
using vuitest::TestData;

class ResultsPage : public ::testing::Test {
  protected:
    ResultsPage() : grid(&form), text(&form), cases(&form), contents(&form) {
        grid.SetColCount(6);
        grid.SetRowCount(2);
        grid.SetFixedRows(1);
        MakeEnergyChart(chart);
    }
    std::vector<std::string> Row(int row) const {
        std::vector<std::string> cells;
        for (int col = 0; col < 6; ++col) cells.push_back(grid.Cells(col, row));
        return cells;
    }

    platform::Form form;
    platform::StringGrid grid;
    platform::StaticText text;
    platform::ComboBox cases;
    platform::ComboBox contents;
    platform::Chart chart;
};

TEST_F(ResultsPage, WorkedGlaserCaseInVapourPressures) {
    TestData t({{{411, 10}, "Energian kulutus"}});
    t.WorkedExample();
    t.Structure().resultHumidityUnit = 2;
    InitResultsPage(&form, &contents, &grid, t.data);
    ShowResults(&grid, t.data, &text);
    ASSERT_EQ(grid.RowCount(), 2 + 4);
    EXPECT_EQ(Row(1)[0], Id(411, 6));  // outside first
    EXPECT_EQ(Row(5)[0], Id(411, 7));
    EXPECT_EQ(Row(3), (std::vector<std::string>{"2", "-9.12", "280", "1101", "100.0", "6101.18"}));
    const std::string caption = text.Caption();
    EXPECT_EQ(caption, " " + Id(411, 8) + " 100.0 %" + Id(411, 9));

    FillEnergyChart(&chart, t.data);
    EXPECT_NEAR(t.Structure().UValue(), 0.250192, 5e-7);
    ASSERT_EQ(chart.foot.lines.size(), 1u);
    EXPECT_EQ(chart.foot.lines[0], "Energian kulutus 10.808 kWh");
    ASSERT_EQ(chart.Series(0)->Count(), 1);
    EXPECT_EQ(chart.Series(0)->PointAt(0).label, "Talvi");
    EXPECT_EQ(chart.Series(0)->PointColor(0), platform::colors::kRed);
}

TEST_F(ResultsPage, UnitsFormatTheVapourColumns) {
    TestData t;
    t.WorkedExample();
    t.Structure().resultHumidityUnit = 3;
    ShowResults(&grid, t.data, &text);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(grid.Cells(2, row), "100.0") << row;
    EXPECT_EQ(grid.Cells(3, 1), "80.0");  // the outdoor air
    EXPECT_EQ(grid.Cells(3, 5), "50.0");
    t.Structure().resultHumidityUnit = 1;
    ShowResults(&grid, t.data, &text);
    EXPECT_EQ(grid.Cells(3, 5), "8.64");  // 50 % of 17.29 g/m3 at +20 °C
    EXPECT_EQ(grid.Cells(4, 5), "50.0");
}

// A humidity at the file's upper limit on the outdoor side, of a wall of two layers in the cold, of
// five at 0 °C and of 200 on the hot side: every node's vapour value stays right in all three units
// (none negative), and the relative humidity column is capped.
TEST_F(ResultsPage, HumidityAtTheFileLimitKeepsEveryNodeRight) {
    struct Wall {
        int layers;
        double outdoor;  // °C
    };
    for (const Wall& wall : {Wall{2, -10.0}, Wall{5, 0.0}, Wall{200, 20.0}, Wall{200, 100.0}}) {
        SCOPED_TRACE(std::to_string(wall.layers) + " layers at " + std::to_string(wall.outdoor) + " °C");
        TestData t;
        for (int i = 0; i < wall.layers; ++i) {
            if (i % 3 == 0) t.AddLayer(20.0, 0.12, 1e-4);
            else if (i % 3 == 1) t.AddLayer(150.0, 0.04, 7.2e-4);
            else t.AddLayer(0.2, 0.2, 1e-9);
        }
        t.AddCase("Kuuma", wall.outdoor, 21.0, vaskila::kLargestHumidity, 40.0, 744.0);
        for (int unit : {1, 2, 3}) {
            SCOPED_TRACE(unit);
            t.Structure().resultHumidityUnit = unit;
            ShowResults(&grid, t.data, &text);
            ASSERT_EQ(grid.RowCount(), wall.layers + 4);
            for (int row = 1; row < grid.RowCount(); ++row) {
                EXPECT_NE(grid.Cells(3, row).front(), '-') << row << " " << grid.Cells(3, row);
                EXPECT_LE(std::stod(grid.Cells(4, row)), 100.0) << row;
            }
        }
    }
}

TEST_F(ResultsPage, UnitChangeRewritesOnlyTheVapourHeaders) {
    TestData t;
    InitResultsPage(&form, &contents, &grid, t.data);
    EXPECT_EQ(grid.Hint(), Id(411, 11));
    EXPECT_EQ(grid.ColWidths(5), 80);
    const std::vector<std::string> before = Row(0);
    EXPECT_EQ(before, (std::vector<std::string>{Id(411, 1), Id(411, 2), Id(411, 3), Id(411, 4),
                                                Id(411, 5), Id(411, 12)}));
    ASSERT_EQ(contents.Items().Count(), 7);
    EXPECT_EQ(contents.Items()[6], Id(401, 10));
    EXPECT_EQ(contents.ItemIndex(), 0);
    for (int unit : {1, 2, 3}) {
        t.Structure().resultHumidityUnit = unit;
        SetResultGridUnitHeaders(&grid, t.data);
        std::vector<std::string> expected = before;
        expected[2] = Id(3001, 2 * unit - 1);
        expected[3] = Id(3001, 2 * unit);
        EXPECT_EQ(Row(0), expected) << unit;
    }
    t.Structure().resultHumidityUnit = 7;  // no such unit: nothing changes
    SetResultGridUnitHeaders(&grid, t.data);
    EXPECT_EQ(grid.Cells(2, 0), Id(3001, 5));
}

TEST_F(ResultsPage, AllLayersExcludedShowsTheQuestionRow) {
    TestData t;
    t.AddLayer(100.0, 0.04, 7e-4, 3, 0);
    t.AddCase("Talvi", -10.0, 20.0, 80.0, 50.0, 100.0);
    ShowResults(&grid, t.data, &text);
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"?", " ", " ", " ", " ", " "}));
    EXPECT_EQ(text.Caption(), " Tuloksia ei lasketa: yksikään kerros ei ole mukana laskennassa.");
    FillEnergyChart(&chart, t.data);
    ASSERT_EQ(chart.Series(0)->Count(), 1);
    EXPECT_EQ(chart.Series(0)->PointAt(0).y, 0.0);
    EXPECT_EQ(chart.foot.lines[0], Id(411, 10) + " 0.000 kWh");
}

TEST_F(ResultsPage, EnergyBarsLastCaseFirstOnlyPositiveInTheTotal) {
    TestData t;
    t.AddLayer(100.0, 0.04, 7e-4);
    t.AddCase("A", -10.0, 20.0, 80.0, 50.0, 100.0);
    t.AddCase("B", 25.0, 20.0, 80.0, 50.0, 100.0);  // warmer outside: a negative bar
    t.AddCase("C", 0.0, 20.0, 80.0, 50.0, 100.0);
    t.AddCase("D", 0.0, 20.0, 80.0, 50.0, 0.0);  // no hours: no bar
    FillEnergyChart(&chart, t.data);
    const platform::ChartSeries& s = *chart.Series(0);
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ(s.PointAt(0).label, "C");
    EXPECT_EQ(s.PointAt(1).label, "B");
    EXPECT_EQ(s.PointAt(2).label, "A");
    EXPECT_LT(s.PointAt(1).y, 0.0);
    const double total = s.PointAt(0).y + s.PointAt(2).y;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%s %.3f kWh", Id(411, 10).c_str(), total);
    EXPECT_EQ(chart.foot.lines[0], expected);
    // A second fill replaces the points.
    FillEnergyChart(&chart, t.data);
    EXPECT_EQ(chart.Series(0)->Count(), 3);
}

// The chart as the window draws it: a case name wider than the chart gives its names is cut at its
// end with "…" and starts inside the chart, where only its tail showed before; a short name and
// the chart's own points stay as they are.
TEST_F(ResultsPage, EnergyChartDrawsALongCaseNameCutAtItsEnd) {
    TestData t;
    t.AddLayer(100.0, 0.04, 7e-4);
    const std::string longName = "Pitk\xE4n tapauksen nimi, joka ei mahdu kaavion reunaan vaan jatkuu ja jatkuu";
    t.AddCase(longName, -10.0, 20.0, 80.0, 50.0, 100.0);
    t.AddCase("Talvi", -10.0, 20.0, 80.0, 50.0, 100.0);
    FillEnergyChart(&chart, t.data);
    platform::RecordingCanvas canvas({500, 300});
    DrawEnergyChart(chart, canvas, {0, 0, 500, 300});
    std::vector<std::string> names;
    for (const platform::CanvasRecord& r : canvas.RecordsOf(platform::RecordKind::Text)) {
        if (r.text == "Talvi") names.push_back(r.text);
        if (r.text.size() > 10 && longName.rfind(r.text.substr(0, r.text.size() - 1), 0) == 0) {
            names.push_back(r.text);
            EXPECT_EQ(r.text.back(), '\x85');
            EXPECT_GE(r.ToDevice(r.points[0]).x, 0.0);
        }
    }
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(chart.Series(0)->PointAt(1).label, longName);

    // The chart as the window paints it, kept as a picture to be looked at.
    QImage image(500, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        platform::PainterCanvas window(painter);
        DrawEnergyChart(chart, window, {0, 0, 500, 300});
    }
    const std::filesystem::path pictures = std::filesystem::path(SUITE_INSTALL_ROOT).parent_path() / "pictures";
    std::filesystem::create_directories(pictures);
    EXPECT_TRUE(image.save(QString::fromStdString((pictures / "vaskila-energiakaavio-pitka-nimi.png").string())));
}

// A structure that lets almost no heat through: its bars and axis still show their values.
TEST_F(ResultsPage, TinyEnergiesAreLabelledWithTheirValue) {
    TestData t;
    t.AddLayer(10000.0, 0.001, 7e-4);  // U about 0.0001 W/m2K
    t.AddCase("A", -10.0, 20.0, 80.0, 50.0, 100.0);
    FillEnergyChart(&chart, t.data);
    const platform::ChartSeries& s = *chart.Series(0);
    ASSERT_EQ(s.Count(), 1);
    ASSERT_GT(s.PointAt(0).y, 0.0);
    ASSERT_LT(s.PointAt(0).y, 0.0005);
    const std::string label = s.FormatValue(s.PointAt(0).y);
    EXPECT_EQ(label.rfind("0.000", 0), 0u) << label;
    EXPECT_NE(label, "0.000") << label;
    EXPECT_NE(label.find_first_of("123456789"), std::string::npos) << label;
    EXPECT_EQ(chart.bottomAxis.valueFormat, s.valueFormat);
    EXPECT_EQ(chart.foot.lines[0].find(" 0.000 "), std::string::npos) << chart.foot.lines[0];
}

TEST_F(ResultsPage, CaseListSelectsTheCurrentCaseOrTheFirst) {
    TestData t;
    const std::string longName(300, 'x');
    t.AddCase("Tammikuu", -4.0, 21.0, 87.0, 44.0, 744.0);
    t.AddCase(longName, -4.0, 21.0, 87.0, 44.0, 744.0);
    t.Cases().currentCase = 1;
    FillCaseCombo(&cases, t.data);
    ASSERT_EQ(cases.Items().Count(), 2);
    EXPECT_EQ(cases.Items()[1], longName);  // shown whole
    EXPECT_EQ(cases.ItemIndex(), 1);
    for (int bad : {-1, 2, 99}) {
        t.Cases().currentCase = bad;
        FillCaseCombo(&cases, t.data);
        EXPECT_EQ(cases.ItemIndex(), 0) << bad;
        EXPECT_EQ(t.Cases().currentCase, 0) << bad;
    }
    t.data.cases->Clear();
    t.Cases().currentCase = 5;
    FillCaseCombo(&cases, t.data);
    EXPECT_EQ(cases.Items().Count(), 0);
    EXPECT_EQ(t.Cases().currentCase, 5);
}

TEST_F(ResultsPage, DamagedProjectsShowWithoutCrashing) {
    // No cases, a case out of range, no result texts in the vocabulary, zero conductivities.
    TestData t({}, false);
    t.AddLayer(0.0, 0.0, 0.0, 99999);
    t.AddLayer(-50.0, 0.0, 0.0, -5);
    t.Structure().area = 0.0;
    InitResultsPage(&form, &contents, &grid, t.data);
    EXPECT_EQ(grid.Cells(0, 0), "NO TEXT");
    // Without a case there is no profile to show: no rows of a case that does not exist.
    ShowResults(&grid, t.data, &text);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(text.Caption(), " Tuloksia ei lasketa: projektissa ei ole tarkasteluhetkiä.");
    FillEnergyChart(&chart, t.data);
    EXPECT_EQ(chart.Series(0)->Count(), 0);
    EXPECT_EQ(chart.foot.lines[0], "Energian kulutus ? kWh");  // no case: the foot stays
    t.AddCase(std::string(300, 'n'), 20.0, 20.0, 50.0, 50.0, 10.0);
    t.Cases().currentCase = 7;
    ShowResults(&grid, t.data, &text);
    EXPECT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(text.Caption().rfind(" NO TEXT", 0), 0u);
    FillEnergyChart(&chart, t.data);
    EXPECT_EQ(chart.foot.lines[0], "NO TEXT 0.000 kWh");
    // Missing controls are passed over.
    EXPECT_EQ(ShowResults(nullptr, t.data, nullptr), 0);
    EXPECT_EQ(FillEnergyChart(nullptr, t.data), 0);
    EXPECT_EQ(FillCaseCombo(nullptr, t.data), 0);
}

}  // namespace
