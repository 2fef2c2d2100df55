// What the results page costs after every edit: the result picture of the report (all three panels)
// into an 800 x 500 bitmap, the node grid with the energy chart's points, and the chart drawn at
// 600 x 400; and what the two printed reports cost to fill, draw and write as PDF. The structure has 20 layers in every style, four of them bridged, under 12 monthly
// climate cases.
#include "vaskila/ui/ResultPicture.h"
#include "vaskila/ui/Tulossivu.h"
#include "vaskila/ui/TQuickReport1.h"
#include "vaskila/ui/TQuickReport2.h"

#include "platform/chart/Chart.h"
#include "platform/graphics/Bitmap.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/StringGrid.h"
#include "vaskila/model/KAIKKI_data.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

std::unique_ptr<KAIKKI_data> MakeData() {
    auto data = std::make_unique<KAIKKI_data>("/nonexistent/Vaskila");
    TKerrosVektori& s = *data->structure;
    for (int i = 0; i < 20; ++i) {
        const char* texts[] = {"Kerros", nullptr, nullptr};
        const double values[] = {10.0 + 5.0 * i, i % 3 == 0 ? 0.037 : 0.13 + 0.01 * i,
                                 i % 4 == 0 ? 0.00072 / 200 : 0.00072 / (1 + i), 50.0, 300.0};
        const int ints[] = {1 + i % 17, 0, 1};
        s.AddRow(texts, values, ints);
        if (i % 5 == 1) {
            const double bridge[] = {0.002, 0.13, 5.0 + 2.0 * i, 300.0, 450.0};
            const int bints[] = {2, 3, 0};
            s.SetBridge(i, texts, bridge, bints);
        }
    }
    s.resultHumidityUnit = 3;
    s.selectedNode = 5;
    // Monthly mean outdoor temperatures of climate zone I, °C, and outdoor humidities, %.
    const double tOut[] = {-3.97, -4.5, -2.58, 4.5, 10.76, 14.23, 17.3, 16.05, 10.53, 6.2, 0.5, -2.19};
    const double rhOut[] = {87, 83, 86, 73, 63, 72, 69, 76, 78, 89, 93, 87};
    const double hours[] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
    for (int m = 0; m < 12; ++m) {
        const char* name[] = {"Kuukausi"};
        const double values[] = {tOut[m], 21.0, rhOut[m], 45.0, hours[m]};
        data->cases->AddRow(name, values, nullptr);
    }
    data->cases->currentCase = 0;
    return data;
}

void BM_ResultPictureReport(benchmark::State& state) {
    auto data = MakeData();
    platform::Bitmap bmp(800, 500, 24);
    for (auto _ : state) {
        DrawResultPicture(bmp.GetCanvas(), *data, 101, 0, 0, 799, 499, 1);
        benchmark::DoNotOptimize(bmp.Pixel(400, 250));  // reading a pixel finishes the drawing
    }
}
BENCHMARK(BM_ResultPictureReport)->Unit(benchmark::kMillisecond);

void BM_ShowResultsAndEnergyChart(benchmark::State& state) {
    auto data = MakeData();
    platform::Form form;
    platform::StringGrid grid(&form);
    grid.SetColCount(6);
    grid.SetFixedRows(1);
    platform::StaticText text(&form);
    platform::Chart chart;
    MakeEnergyChart(chart);
    for (auto _ : state) {
        ShowResults(&grid, *data, &text);
        FillEnergyChart(&chart, *data);
    }
}
BENCHMARK(BM_ShowResultsAndEnergyChart)->Unit(benchmark::kMicrosecond);

void BM_EnergyChartDraw(benchmark::State& state) {
    auto data = MakeData();
    platform::Chart chart;
    MakeEnergyChart(chart);
    FillEnergyChart(&chart, *data);
    platform::Bitmap bmp(600, 400, 24);
    for (auto _ : state) {
        chart.Draw(bmp.GetCanvas(), {0, 0, 600, 400});
        benchmark::DoNotOptimize(bmp.Pixel(300, 200));
    }
}
BENCHMARK(BM_EnergyChartDraw)->Unit(benchmark::kMillisecond);

// The printed reports: filled with their picture and the page drawn as a 96-dpi image, and the
// case report written as a PDF file.
template <class R>
void BM_ReportFillAndDraw(benchmark::State& state) {
    auto data = MakeData();
    for (auto _ : state) {
        R report;
        report.Fill(data.get());
        benchmark::DoNotOptimize(platform::ReportPageImages(report.report, 96));
    }
}
BENCHMARK(BM_ReportFillAndDraw<TQuickReport1>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportFillAndDraw<TQuickReport2>)->Unit(benchmark::kMillisecond);

void BM_ReportPdf(benchmark::State& state) {
    auto data = MakeData();
    TQuickReport1 report;
    report.Fill(data.get());
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "vaskila_report_bench.pdf";
    for (auto _ : state) benchmark::DoNotOptimize(platform::SaveReportPdf(report.report, file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace
