// Sample charts with realistic content.

#include "SampleCharts.h"

#include <cmath>

namespace platform::testing {

namespace {

const char* const kMonths[12] = {"Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu", "Toukokuu",  "Kesäkuu",
                                 "Heinäkuu", "Elokuu",   "Syyskuu",   "Lokakuu",  "Marraskuu", "Joulukuu"};
// Heating energy of a small house per month, kWh (a made-up but plausible year).
const double kEnergy[12] = {3120.5, 2810.0, 2450.2, 1530.8, 720.4,  180.0,
                            60.0,   140.3,  690.7,  1480.1, 2210.9, 2890.6};

}  // namespace

Chart MonthlyEnergyChart() {
    Chart chart;
    chart.title.lines = {"Lämmitysenergian tarve", "Koko rakennus"};
    chart.title.align = TextAlign::Left;
    chart.title.font.bold = true;
    chart.leftAxis.inverted = true;
    chart.leftAxis.title = "Kuukausi";
    chart.bottomAxis.title = "kWh";
    chart.bottomAxis.valueFormat = "# ##0.###";
    chart.legendVisible = true;
    ChartSeries& s = chart.AddSeries(SeriesKind::HorizBar);
    s.title = "Lämmitys";
    s.showInLegend = false;
    s.color = colors::kSilver;
    s.barWidthPercent = 95;
    s.marks.visible = true;
    s.valueFormat = "0 kWh";
    for (int m = 0; m < 12; ++m) s.Add(kEnergy[m], kMonths[m]);
    return chart;
}

Chart MonthlyColumnChart() {
    Chart chart;
    chart.title.lines = {"Kuukausienergia"};
    chart.foot.lines = {"Energian kulutus 18284.500 kWh"};
    chart.foot.font.italic = true;
    chart.foot.font.color = colors::kRed;
    chart.leftAxis.title = "kWh";
    chart.leftAxis.valueFormat = "#,##0";
    ChartSeries& s = chart.AddSeries(SeriesKind::Bar);
    s.title = "Lämmitys";
    s.marks.visible = true;
    s.valueFormat = "0";
    s.barWidthPercent = 70;
    for (int m = 0; m < 12; ++m) {
        const Color c =
            kEnergy[m] > 2000 ? colors::kRed : (kEnergy[m] > 500 ? colors::kYellow : colors::kAqua);
        s.Add(kEnergy[m], std::string(kMonths[m]).substr(0, 3), c);
    }
    return chart;
}

Chart EnergySharePie() {
    Chart chart;
    chart.title.lines = {"Energian kulutus"};
    chart.legendAtTop = false;
    ChartSeries& s = chart.AddSeries(SeriesKind::Pie);
    s.marks.visible = true;
    s.marks.style = MarksStyle::LabelValue;
    s.valueFormat = "0 kWh";
    s.Add(9800, "Johtuminen", colors::kRed);
    s.Add(4200, "Vuotoilma", colors::kYellow);
    s.Add(5600, "Ilmanvaihto", colors::kAqua);
    s.Add(3900, "Käyttövesi", colors::kBlue);
    s.Add(1200, "Laitteet", colors::kLime);
    return chart;
}

Chart ClimateCaseEnergy() {
    Chart chart;
    chart.legendVisible = false;
    chart.title.visible = false;
    chart.foot.visible = false;
    ChartSeries& s = chart.AddSeries(SeriesKind::HorizBar);
    s.barWidthPercent = 95;
    s.barBrushStyle = BrushStyle::DiagCross;
    s.marks.visible = true;
    s.valueFormat = "0.0";
    // Added from the last case to the first, so the first case is drawn at the top.
    s.Add(-12.4, "Kesä", colors::kRed);
    s.Add(96.3, "Syksy", colors::kRed);
    s.Add(310.8, "Talvi", colors::kRed);
    return chart;
}

Chart MomentDiagram() {
    Chart chart;
    chart.title.lines = {"Mz [kNm]"};
    chart.foot.lines = {"KY1: 1.2 x pysyvä + 1.6 x lumi"};
    chart.foot.font.italic = true;
    chart.foot.font.color = colors::kRed;
    chart.legendVisible = false;
    chart.leftAxis.inverted = true;
    chart.leftAxis.valueFormat = "#,##0.00#";
    chart.leftAxis.title = "kNm";
    chart.bottomAxis.title = "mm (paikalliskoordinaatisto x)";
    chart.bottomAxis.valueFormat = "0";
    ChartSeries& curve = chart.AddSeries(SeriesKind::Line);
    curve.color = colors::kRed;
    ChartSeries& axis = chart.AddSeries(SeriesKind::Line);
    axis.color = colors::kBlue;
    axis.lineWidth = 2;
    ChartSeries& marks = chart.AddSeries(SeriesKind::Point);
    marks.color = colors::kRed;
    marks.pointerSize = 3;
    marks.marks.visible = true;
    marks.valueFormat = "#,##0.00#";
    // A 6000 mm simply supported beam under 5 kN/m: M(x) = q x (L - x) / 2.
    const double q = 5.0;  // kN/m
    const double L = 6.0;  // m
    for (int i = 0; i <= 24; ++i) {
        const double x = 250.0 * i;                                  // mm
        const double m = q * (x / 1000.0) * (L - x / 1000.0) / 2.0;  // kNm
        curve.AddXY(x, m);
        curve.AddXY(x, 0.0);
        curve.AddXY(x, m);
        axis.AddXY(x, 0.0);
    }
    marks.AddXY(3000.0, q * L * L / 8.0);
    return chart;
}

}  // namespace platform::testing
