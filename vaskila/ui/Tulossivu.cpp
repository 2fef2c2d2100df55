#include "vaskila/ui/Tulossivu.h"

#include "common/KieliSanasto.h"
#include "platform/chart/Chart.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/StringGrid.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/model/TransmissionEnergy.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* Text(const KAIKKI_data& data, int section, int line) {
    return data.vocabulary ? data.vocabulary->Text(section, line) : KieliSanasto::kNoText;
}

std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Widens a grid column (never narrows it) so that a text shows whole in the grid's font: the
// column widths of the page were chosen for a narrower system font than ours.
void WidenToFit(platform::StringGrid& grid, int col, const std::string& text) {
    static platform::Bitmap measure(1, 1);
    platform::Canvas& c = measure.GetCanvas();
    const platform::FontSpec spec = grid.Font();
    platform::Font font;
    font.family = spec.name;
    font.size = static_cast<int>(spec.sizePt + 0.5);
    font.bold = spec.bold;
    c.SetFont(font);
    const int needed = c.TextWidth(text) + 10;
    if (needed > grid.ColWidths(col)) grid.SetColWidths(col, needed);
}

int HumidityUnit(const TKerrosVektori& s) {
    return s.resultHumidityUnit == 2 || s.resultHumidityUnit == 3 ? s.resultHumidityUnit : 1;
}

// The grid of one calculated case: header row, one row per node.
double FillNodeRows(platform::StringGrid& grid, KAIKKI_data& data) {
    const TKerrosVektori& s = *data.structure;
    const TLjaKvektori& cases = *data.cases;
    const int n = s.count;
    const int nodes = s.NodeCount();
    const int unit = HumidityUnit(s);
    std::vector<double> temperatures(nodes, 0.0);
    std::vector<VapourPair> pairs(nodes);
    std::vector<double> rates(nodes, 0.0);
    const int c = cases.currentCase;
    double t1 = 0.0, t2 = 0.0, rh1 = 0.0, rh2 = 0.0;
    cases.GetBoundaryConditions(c, s.insideFlag, t1, t2, rh1, rh2);
    s.TemperatureProfile(temperatures, t1, t2);
    if (unit == 1) {
        s.VapourContentProfile(pairs, temperatures, t1, t2, rh1, rh2);
        s.Condensation(pairs, temperatures, rates, 0, 0);
    } else {
        s.VapourPressureProfile(pairs, temperatures, t1, t2, rh1, rh2);
        s.Condensation(pairs, temperatures, rates, 0, 1);
    }
    double values[TLjaKvektori::kValueCount] = {};
    cases.GetCase(c, nullptr, values);
    const double hours = values[TLjaKvektori::kDuration];

    grid.SetRowCount(n + 4);
    grid.SetCells(0, 1, Text(data, 411, s.insideFlag == 1 ? 6 : 7));
    for (int k = 1; k <= n + 1; ++k) grid.SetCells(0, k + 1, std::to_string(k));
    grid.SetCells(0, n + 3, Text(data, 411, s.insideFlag == 1 ? 7 : 6));

    const char* format = unit == 1 ? "%.2f" : "%.0f";
    double highest = -1.0;
    double rh = 0.0;
    for (int k = 0; k < nodes; ++k) {
        const int row = k + 1;
        const VapourPair& p = pairs[k];
        grid.SetCells(1, row, Format("%.2f", temperatures[k]));
        const std::string saturation = unit == 3 ? std::string("100.0") : Format(format, p.saturation);
        grid.SetCells(2, row, saturation);
        if (unit != 3) {
            grid.SetCells(3, row, Format(format, p.actual));
        } else if (p.saturation != 0.0) {
            grid.SetCells(3, row, Format("%.1f", TLjaKvektori::RelativeHumidity(p.saturation, p.actual)));
        } else {
            grid.SetCells(3, row, saturation);
        }
        if (p.saturation != 0.0) rh = p.actual * 100.0 / p.saturation;
        if (rh > 100.0) rh = 100.0;
        grid.SetCells(4, row, Format("%.1f", rh));
        if (rh > highest) highest = rh;
        grid.SetCells(5, row, Format("%.2f", rates[k] * hours));
    }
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
        for (int line = 4; line <= 10; ++line) items.emplace_back(Text(data, 401, line));
        contents->Items().Assign(items);
        contents->SetItemIndex(0);
    }
    if (grid) {
        grid->SetHint(Text(data, 411, 11));
        const int widths[] = {40, 60, 60, 60, 60, 80};
        for (int col = 0; col < 6; ++col) grid->SetColWidths(col, widths[col]);
        for (int col = 0; col < 5; ++col) grid->SetCells(col, 0, Text(data, 411, col + 1));
        grid->SetCells(5, 0, Text(data, 411, 12));
        for (int col = 0; col < 6; ++col) WidenToFit(*grid, col, grid->Cells(col, 0));
        WidenToFit(*grid, 0, Text(data, 411, 6));
        WidenToFit(*grid, 0, Text(data, 411, 7));
    }
    return 0;
}

int SetResultGridUnitHeaders(platform::StringGrid* grid, KAIKKI_data& data) {
    if (!grid || !data.vocabulary || !data.structure) return 0;
    const int unit = data.structure->resultHumidityUnit;
    if (unit < 1 || unit > 3) return 0;
    grid->SetCells(2, 0, Text(data, 3001, 2 * unit - 1));
    grid->SetCells(3, 0, Text(data, 3001, 2 * unit));
    WidenToFit(*grid, 2, grid->Cells(2, 0));
    WidenToFit(*grid, 3, grid->Cells(3, 0));
    return 0;
}

int ShowResults(platform::StringGrid* grid, KAIKKI_data& data, platform::StaticText* text) {
    double highest = -1.0;
    if (grid && data.structure && data.cases) {
        const TKerrosVektori& s = *data.structure;
        if (s.count > 0 && s.HasIncludedLayers()) {
            highest = FillNodeRows(*grid, data);
        } else {
            grid->SetRowCount(2);
            grid->SetCells(0, 1, "?");
            for (int col = 1; col <= 5; ++col) grid->SetCells(col, 1, " ");
        }
    }
    if (text) {
        // The caption is built whole: no text of the vocabulary is cut.
        std::string caption = " ";
        caption += Text(data, 411, 8);
        caption += highest >= 0.0 ? Format(" %.1f %%", highest) : std::string(" ? %");
        if (highest >= 100.0) caption += Text(data, 411, 9);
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
    const double u = s.HasIncludedLayers() ? s.UValue() : 0.0;
    double total = 0.0;
    for (int k = cases.count - 1; k >= 0; --k) {
        double e = 0.0;
        if (!CaseTransmissionEnergy(s, cases, k, u, e)) continue;
        const char* name = cases.Row(k)->Text(TLjaKvektori::kName);
        series->Add(e, name ? name : "", platform::colors::kRed);
        if (e > 0.0) total += e;
    }
    if (cases.count > 0) {
        chart->foot.lines = {std::string(Text(data, 411, 10)) + Format(" %.3f kWh", total)};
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
