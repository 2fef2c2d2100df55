#include "vaskila/ui/TQuickReport2.h"

#include "platform/core/Numbers.h"
#include "platform/graphics/Bitmap.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/ui/Tulossivu.h"

#include <string>
#include <vector>

namespace {

// Picture content of the sheet: the cross-section alone, at the structure's angle.
constexpr int kSheetPicture = 102;
// The width of the chart box in pixels of the form.
constexpr int kChartWidth = 393;

}  // namespace

TQuickReport2::TQuickReport2() : chart_(std::make_shared<platform::Chart>()) {
    report.title = "Vaskila";
    AddProjectItems();

    // Layers and the picture.
    AddBox(24, 120, 377, 236);
    AddLabel("QRLabel6", 32, 124, 170, 17, "Kerrokset").font.bold = true;
    AddLabel("QRLabel12", 200, 124, 193, 17, "").alignment = platform::TextAlign::Right;
    AddMemo("QRMkerros1", 32, 146, 202, 206);
    AddMemo("QRMkerros2", 234, 146, 133, 206).alignment = platform::TextAlign::Right;
    AddBox(400, 120, 301, 236);
    AddPicture("QRImage1", 412, 124, 285, 226);

    // Energy of the climate cases.
    AddBox(24, 363, 405, 606);
    AddLabel("QRLabel13", 32, 367, 389, 17, " ").font.bold = true;
    MakeEnergyChart(*chart_);
    chart_->foot.visible = false;
    chart_->frameVisible = false;
    platform::ChartSeries& bars = *chart_->Series(0);
    bars.barBrushStyle = platform::BrushStyle::DiagCross;
    bars.marks.background = platform::colors::kYellow;
    AddChartBox("QRChart1", 30, 388, kChartWidth, 577).chart = chart_;

    // Main figures.
    AddBox(436, 363, 265, 258);
    AddLabel("QRLabel8", 444, 367, 249, 17, "Rakenteen p\xE4\xE4tiedot").font.bold = true;
    AddMemo("QRMemo1", 444, 389, 125, 226);
    AddMemo("QRMemo2", 569, 389, 128, 226);

    // Additional information.
    AddBox(436, 627, 265, 342);
    AddLabel("QRLabel7", 444, 631, 249, 17, "Lis\xE4tiedot").font.bold = true;
    AddMemo("QRMlisatiedot", 444, 651, 249, 314).wordWrap = true;
}

void TQuickReport2::ApplyTexts() {
    ApplySection(201, 9,
                 {{1, "QRLabel1"},
                  {2, "QRLabel2"},
                  {3, "QRLabel3"},
                  {4, "QRLabel4"},
                  {5, "QRLabel5"},
                  {6, "QRLabel6"},
                  {7, "QRLabel8"},
                  {8, "QRLabel7"}});
}

void TQuickReport2::Fill(KAIKKI_data* data) {
    if (!TakeData(data)) return;
    ApplyTexts();
    FillShared(221, 211, kSheetPicture);
    if (structure_) {
        const TKerrosVektori& s = *structure_;
        Item("QRLabel12").caption = Text2(212, s.insideFlag != 0 ? 1 : 2);
        std::vector<std::string>& names = Item("QRMkerros1").lines;
        std::vector<std::string>& thicknesses = Item("QRMkerros2").lines;
        names.clear();
        thicknesses.clear();
        if (s.count > 0) {
            names.push_back(Text2(213, 1));
            thicknesses.push_back(Text2(213, 2));
            std::string name;
            for (int i = 0; i < s.count; ++i) {
                name.clear();
                s.GetLayer(i, &name, nullptr, nullptr);
                names.push_back(ReportColumnText(name, 20));
                thicknesses.push_back(FormatForColumn(s.LayerThickness(i), 2));
            }
        }
    }
    FillChart();
}

void TQuickReport2::FillChart() {
    if (!data_ || !cases_ || !structure_ || chart_->SeriesCount() == 0) return;
    // The bars of the results page's energy chart: the last case first, so the first stands at
    // the top; a case without a duration has no bar.
    FillEnergyChart(chart_.get(), *data_);
    // Long case names are cut to the chart box as the page prints it (96-dpi pixels of the form).
    platform::Bitmap measure(1, 1);
    FitEnergyChartNames(*chart_, measure.GetCanvas(), kChartWidth);
    platform::ChartSeries& bars = *chart_->Series(0);
    double total = 0.0;
    for (const platform::ChartPoint& p : bars.Points())
        if (p.y > 0.0) total += p.y;
    if (cases_->count > 0)
        Item("QRLabel13").caption = Text2(214, 1) + " " + FormatForColumn(total, 3) + " kWh)";
    bars.color = platform::colors::kRed;
    bars.marks.background = platform::colors::kYellow;
}
