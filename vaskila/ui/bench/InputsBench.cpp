// What the climate-case page and the small dialogs cost: the grid filled with a full year of
// daily cases, a 366-line case file imported, and each dialog built and shown.
#include "vaskila/ui/Ljaksivu.h"
#include "vaskila/ui/TAsetuksetFRM.h"
#include "vaskila/ui/TKerrosPaikka.h"
#include "vaskila/ui/TPintavastuksetFRM.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"
#include "vaskila/model/KAIKKI_data.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Builds a data root holding 366 daily climate cases, one per day of a leap year, so the page is
// measured at a full year's size.
std::unique_ptr<KAIKKI_data> DailyCases() {
    auto data = std::make_unique<KAIKKI_data>("/nonexistent/Vaskila");
    for (int d = 0; d < 366; ++d) {
        const std::string name = "Paiva " + std::to_string(d + 1);
        const char* texts[] = {name.c_str()};
        // The five values are outdoor temperature, indoor temperature, outdoor humidity, indoor
        // humidity and duration. Outdoor temperature rises 0.07 a day and outdoor humidity falls
        // 0.05 a day, so day 1 gives -10.0 and 85.0 and day 366 gives 15.55 and 66.75.
        const double values[] = {-10.0 + d * 0.07, 21.0, 85.0 - d * 0.05, 40.0, 24.0};
        // Cases take no integer fields, so nullptr is passed for them.
        data->cases->AddRow(texts, values, nullptr);
    }
    data->cases->currentCase = 0;
    // Fixed so that every iteration formats the humidity column in the same unit.
    data->cases->humidityUnit = 2;
    return data;
}

void BM_FillLjaKGrid366(benchmark::State& state) {
    auto data = DailyCases();
    platform::Form form;
    platform::StringGrid grid(&form);
    // The same seven-column grid is refilled on every iteration, so the measure includes
    // overwriting the previous fill.
    grid.SetColCount(7);
    for (auto _ : state) FillLjaKGrid(&form, grid, *data);
}
BENCHMARK(BM_FillLjaKGrid366)->Unit(benchmark::kMillisecond);

void BM_LoadLjaKCases366(benchmark::State& state) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "vaskila_bench_cases.csv";
    {
        // Binary mode keeps the written "\r\n" line endings unchanged on every platform.
        std::ofstream out(path, std::ios::binary);
        // Each line holds a name and the same five semicolon-separated values a case takes, in the
        // same order as DailyCases gives them.
        for (int d = 0; d < 366; ++d) out << "Paiva " << d + 1 << ";-5.5;21;85;40;24\r\n";
    }
    auto data = DailyCases();
    platform::Form form;
    platform::StringGrid grid(&form);
    grid.SetColCount(7);
    // The import's return value is kept so that the call cannot be optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(LoadLjaKCasesFromFile(&form, grid, *data, path.string()));
    // The temporary file is removed only after all iterations have read it.
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadLjaKCases366)->Unit(benchmark::kMillisecond);

template <class MakeAndShow>
void ShowDialog(benchmark::State& state, MakeAndShow makeAndShow) {
    auto data = DailyCases();
    platform::Form owner;
    // The dialog is built, shown and destroyed inside each iteration, so construction and teardown
    // are both timed.
    for (auto _ : state) {
        makeAndShow(owner, *data);
        // Lets the events queued by Show, such as painting, run within the timed iteration.
        platform::App().ProcessMessages();
    }
}

void BM_ShowClimateCaseDialog(benchmark::State& state) {
    ShowDialog(state, [](platform::Form& owner, KAIKKI_data& data) {
        TKosteusjalampo d(&owner, 0, &data);
        d.Show();
    });
}
BENCHMARK(BM_ShowClimateCaseDialog)->Unit(benchmark::kMillisecond);

void BM_ShowSurfaceResistanceDialog(benchmark::State& state) {
    ShowDialog(state, [](platform::Form& owner, KAIKKI_data& data) {
        TPintavastuksetFRM d(&owner, 1, &data);
        d.Show();
    });
}
BENCHMARK(BM_ShowSurfaceResistanceDialog)->Unit(benchmark::kMillisecond);

void BM_ShowSettingsDialog(benchmark::State& state) {
    ShowDialog(state, [](platform::Form& owner, KAIKKI_data& data) {
        // Built anew in each iteration, so anything the dialog writes into them does not carry
        // into the next run.
        double weights[2] = {1.0, 0.0};
        int arrangement = 3;
        TAsetuksetFRM d(&owner, arrangement, weights, &data);
        d.Show();
    });
}
BENCHMARK(BM_ShowSettingsDialog)->Unit(benchmark::kMillisecond);

void BM_ShowLayerPositionDialog(benchmark::State& state) {
    ShowDialog(state, [](platform::Form& owner, KAIKKI_data& data) {
        int position = 1;
        TKerrosPaikka d(&owner, &position, 3, &data);
        d.Show();
    });
}
BENCHMARK(BM_ShowLayerPositionDialog)->Unit(benchmark::kMillisecond);

}  // namespace
