/*
 * Fills the results page's controls from the project data: the case combo, the grid of node
 * results with its caption, and the energy bar chart. FillNodeRows computes the current case's
 * profile and writes one row per node. It returns the highest relative humidity, which ShowResults
 * puts in the caption. FillEnergyChart adds the bars and picks their number format from the
 * largest one. DrawEnergyChart shortens the bar names only on a copy of the chart, so the caller's
 * chart keeps the full names. The int functions always return 0 and keep no state between calls.
 */
#include "vaskila/ui/Tulossivu.h"

#include "common/KieliSanasto.h"
#include "platform/chart/Chart.h"
#include "platform/core/Numbers.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/StringGrid.h"
#include "vaskila/model/CaseProfile.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/QuantityText.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/model/TransmissionEnergy.h"
#include "vaskila/ui/ResultTexts.h"
#include "vaskila/ui/GridWidths.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using vaskila_ui::MainText;
using vaskila_ui::ResultHumidityUnit;
using vaskila_ui::WidenToFit;

// The grid of one calculated case: header row, one row per node.
double FillNodeRows(platform::StringGrid& grid, KAIKKI_data& data) {
    const TKerrosVektori& s = *data.structure;
    const TLjaKvektori& cases = *data.cases;
    const int n = s.count;
    const int nodes = s.NodeCount();
    const int unit = ResultHumidityUnit(s);
    const int c = cases.currentCase;
    CaseProfile profile;
    CalculateCaseProfile(s, cases, c, unit != 1, profile);
    const std::vector<double>& temperatures = profile.temperatures;
    const std::vector<VapourPair>& pairs = profile.pairs;
    const std::vector<double>& rates = profile.rates;
    // Zero-filled so that values GetCase leaves unset read as 0; column 5 is each node's rate
    // times the case's duration.
    double values[TLjaKvektori::kValueCount] = {};
    cases.GetCase(c, nullptr, values);
    const double hours = values[TLjaKvektori::kDuration];

    // Header row, an end row at 1, rows 2..n+2 numbered 1..n+1, and the other end row at n+3; for
    // n = 2 that is 6 rows.
    grid.SetRowCount(n + 4);
    grid.SetCells(0, 1, MainText(data, 411, s.insideFlag != 0 ? 6 : 7));
    for (int k = 1; k <= n + 1; ++k) grid.SetCells(0, k + 1, std::to_string(k));
    grid.SetCells(0, n + 3, MainText(data, 411, s.insideFlag != 0 ? 7 : 6));

    // Unit 1 shows two decimals; the other units show whole numbers.
    const int decimals = unit == 1 ? 2 : 0;
    double highest = -1.0;
    // Declared outside the loop: a node with zero saturation shows the previous node's RH, or 0
    // for the first node.
    double rh = 0.0;
    for (int k = 0; k < nodes; ++k) {
        const int row = k + 1;
        const VapourPair& p = pairs[k];
        grid.SetCells(1, row, platform::FormatFixed(temperatures[k], 2));
        const std::string saturation =
            unit == 3 ? std::string("100.0") : platform::FormatFixed(p.saturation, decimals);
        grid.SetCells(2, row, saturation);
        if (unit != 3) {
            grid.SetCells(3, row, platform::FormatFixed(p.actual, decimals));
        } else if (p.saturation != 0.0) {
            grid.SetCells(3, row,
                          platform::FormatFixed(TLjaKvektori::RelativeHumidity(p.saturation, p.actual), 1));
        } else {
            grid.SetCells(3, row, saturation);
        }
        if (p.saturation != 0.0) rh = p.actual * 100.0 / p.saturation;
        // Capped, so actual 12 over saturation 10 gives 100.0, not 120.0.
        if (rh > 100.0) rh = 100.0;
        grid.SetCells(4, row, platform::FormatFixed(rh, 1));
        if (rh > highest) highest = rh;
        grid.SetCells(5, row, FormatQuantity(rates[k] * hours, 2, kExactWholeDigits));
    }
    // Stays -1 when there are no nodes, which ShowResults shows as "? %".
    return highest;
}

}  // namespace

int FillCaseCombo(platform::ComboBox* combo, KAIKKI_data& data) {
    if (!combo || !data.cases) return 0;
    TLjaKvektori& cases = *data.cases;
    std::vector<std::string> names;
    names.reserve(cases.count);
    for (int k = 0; k < cases.count; ++k) {
        // Names are shown whole, also those longer than the case dialog takes (imported files).
        const char* name = cases.Row(k)->Text(TLjaKvektori::kName);
        names.emplace_back(name ? name : "");
    }
    combo->Items().Assign(names);
    const int c = cases.currentCase;
    // Case 0 takes the else branch, which selects index 0 anyway. With count 3 and c = 5, index 0
    // is selected and currentCase is reset to 0. With no cases, nothing is selected and
    // currentCase is left as it is.
    if (c > 0 && c < cases.count) {
        combo->SetItemIndex(c);
    } else if (cases.count > 0) {
        combo->SetItemIndex(0);
        cases.currentCase = 0;
    }
    return 0;
}

int InitResultsPage(platform::Form* /*form*/, platform::ComboBox* contents,
                    platform::StringGrid* grid, KAIKKI_data& data) {
    if (contents && data.vocabulary) {
        std::vector<std::string> items;
        for (int line = 4; line <= 10; ++line) items.emplace_back(MainText(data, 401, line));
        contents->Items().Assign(items);
        contents->SetItemIndex(0);
    }
    if (grid) {
        grid->SetHint(MainText(data, 411, 11));
        const int widths[] = {40, 60, 60, 60, 60, 80};
        for (int col = 0; col < 6; ++col) grid->SetColWidths(col, widths[col]);
        for (int col = 0; col < 5; ++col) grid->SetCells(col, 0, MainText(data, 411, col + 1));
        grid->SetCells(5, 0, MainText(data, 411, 12));
        for (int col = 0; col < 6; ++col) WidenToFit(*grid, col, grid->Cells(col, 0));
        // Column 0 must also fit the end-row labels that FillNodeRows puts there.
        WidenToFit(*grid, 0, MainText(data, 411, 6));
        WidenToFit(*grid, 0, MainText(data, 411, 7));
    }
    return 0;
}

int SetResultGridUnitHeaders(platform::StringGrid* grid, KAIKKI_data& data) {
    if (!grid || !data.vocabulary || !data.structure) return 0;
    const int unit = data.structure->resultHumidityUnit;
    if (unit < 1 || unit > 3) return 0;
    grid->SetCells(2, 0, MainText(data, 3001, 2 * unit - 1));
    grid->SetCells(3, 0, MainText(data, 3001, 2 * unit));
    WidenToFit(*grid, 2, grid->Cells(2, 0));
    WidenToFit(*grid, 3, grid->Cells(3, 0));
    return 0;
}

int ShowResults(platform::StringGrid* grid, KAIKKI_data& data, platform::StaticText* text) {
    double highest = -1.0;
    // Without an included layer or a climate case there is nothing to compute: the grid shows no
    // values and the caption says why.
    std::string notComputed;
    if (data.structure && data.cases) {
        if (!data.structure->HasIncludedLayers())
            notComputed = " Tuloksia ei lasketa: yksikään kerros ei ole mukana laskennassa.";
        else if (data.cases->count == 0)
            notComputed = " Tuloksia ei lasketa: projektissa ei ole tarkasteluhetkiä.";
    }
    // Without a structure or cases the grid is left untouched, and highest stays -1.
    if (grid && data.structure && data.cases) {
        if (notComputed.empty()) {
            highest = FillNodeRows(*grid, data);
        } else {
            // A single placeholder row: "?" in the node column and blanks in the rest.
            grid->SetRowCount(2);
            grid->SetCells(0, 1, "?");
            for (int col = 1; col <= 5; ++col) grid->SetCells(col, 1, " ");
        }
    }
    if (text && !notComputed.empty()) {
        text->SetCaption(notComputed);
    } else if (text) {
        // The caption is built whole: no text of the vocabulary is cut.
        std::string caption = " ";
        caption += MainText(data, 411, 8);
        caption += highest >= 0.0 ? " " + platform::FormatFixed(highest, 1) + " %" : std::string(" ? %");
        if (highest >= 100.0) caption += MainText(data, 411, 9);
        text->SetCaption(caption);
    }
    return 0;
}

int FillEnergyChart(platform::Chart* chart, KAIKKI_data& data) {
    if (!chart || !data.cases || !data.structure) return 0;
    platform::ChartSeries* series = chart->Series(0);
    if (!series) return 0;
    series->Clear();
    const TKerrosVektori& s = *data.structure;
    const TLjaKvektori& cases = *data.cases;
    // With no included layer the U value passed on is 0.
    const double u = s.HasIncludedLayers() ? s.UValue() : 0.0;
    double total = 0.0;
    double largest = 0.0;
    // Walks from the last case backwards, so the bars are added last case first. A case whose
    // energy cannot be computed gets no bar.
    for (int k = cases.count - 1; k >= 0; --k) {
        double e = 0.0;
        if (!CaseTransmissionEnergy(s, cases, k, u, e)) continue;
        const char* name = cases.Row(k)->Text(TLjaKvektori::kName);
        series->Add(e, name ? name : "", platform::colors::kRed);
        // The total counts only positive energies, while largest is taken by magnitude.
        if (e > 0.0) total += e;
        largest = std::max(largest, std::fabs(e));
    }
    // Three decimals, or as many as the largest bar needs for three significant digits, so that a
    // very small energy is neither labelled 0 nor drawn on an axis of repeated zeros.
    int decimals = 3;
    // For largest = 0.0042, log10 is about -2.38, floor gives -3, and 2 + 3 = 5 decimals, so the
    // mark reads 0.00420. For 0.5 the formula gives 3. The result is clamped to 3..12.
    if (largest > 0.0 && largest < 1.0) decimals = std::clamp(2 - static_cast<int>(std::floor(std::log10(largest))), 3, 12);
    // For example, 3 decimals give "#,##0.###".
    const std::string format = "#,##0." + std::string(static_cast<std::size_t>(decimals), '#');
    series->valueFormat = format;
    chart->bottomAxis.valueFormat = format;
    // With no cases the foot keeps what MakeEnergyChart or an earlier fill left in it.
    if (cases.count > 0) {
        chart->foot.lines = {std::string(MainText(data, 411, 10)) + " " + platform::FormatFixed(total, decimals) +
                             " kWh"};
    }
    return 0;
}

void MakeEnergyChart(platform::Chart& chart) {
    chart.ClearSeries();
    platform::ChartSeries& series = chart.AddSeries(platform::SeriesKind::HorizBar);
    series.marks.visible = true;
    series.marks.style = platform::MarksStyle::Value;
    series.color = platform::colors::kRed;
    series.barWidthPercent = 95;
    chart.legendVisible = false;
    chart.title.visible = false;
    chart.title.lines.clear();
    chart.foot.visible = true;
    chart.foot.lines = {"Energian kulutus ? kWh"};
}

void FitEnergyChartNames(platform::Chart& chart, platform::Canvas& canvas, int width) {
    platform::ChartSeries* series = chart.Series(0);
    if (!series || width <= 0) return;
    // The chart gives its names at most two fifths of what is left inside its margins; a little
    // is kept in hand for the rounding of a printed page.
    const int room = (width * 19 / 20 - 12) * 2 / 5;
    canvas.SaveState();
    canvas.SetFont(chart.leftAxis.labelFont);
    const std::vector<platform::ChartPoint> points = series->Points();
    bool cut = false;
    std::vector<std::string> names;
    for (const platform::ChartPoint& p : points) {
        std::string name = p.label;
        if (canvas.TextWidth(name) > room) {
            cut = true;
            while (!name.empty() && canvas.TextWidth(name + "\x85") > room) name.pop_back();
            while (!name.empty() && name.back() == ' ') name.pop_back();
            name += "\x85";
        }
        names.push_back(name);
    }
    canvas.RestoreState();
    // When no name was cut, the series is left exactly as it was.
    if (!cut) return;
    // The series is rebuilt with each point's value and colour, and only the names change.
    series->Clear();
    for (std::size_t i = 0; i < points.size(); ++i) series->Add(points[i].y, names[i], points[i].color);
}

void DrawEnergyChart(const platform::Chart& chart, platform::Canvas& canvas, const platform::Rect& box) {
    // A copy, so that cutting the names does not touch the caller's chart.
    platform::Chart shown = chart;
    FitEnergyChartNames(shown, canvas, box.right - box.left);
    shown.Draw(canvas, box);
}
