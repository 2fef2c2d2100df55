// What a project of many rows costs from opening it to the window answering again, per row: open
// (read, check every row and reference, take it), the model's check, and save (the text built and
// written). Each step is linear in the rows when the time per row stays flat from about 1 000 to
// 100 000 rows. A space comes with 10 components, 2 ventilation rows and 5 appliances: 18 rows.

#include "kalvoneri/model/KaikkiData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kRowsPerSpace = 18;

std::string WriteProject(int spaces) {
    KaikkiData data;
    // The start files in the source tree serve as the program folder (read only).
    data.NewModel(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/Kalvoneri");
    for (int s = 0; s < spaces; ++s) {
        const char* name[] = {"Tila"};
        double d[tila::kDoubles] = {255, 2000, 16, 0, 100, 8, 300, 40, 0.75, 0.07, 0, 15, 0, 70, 50, -0.7, 23, 1, 4, 3};
        const int kind = tila::kHeated;
        data.spaces.AddRow(name, d, &kind);
        for (int c = 0; c < 10; ++c) {
            const char* t[] = {"Seinä", "", "", "", ""};
            double cd[rakosa::kDoubles] = {0.25, 10.0, 0, 0, 1.0};
            const int ci[] = {1 + c % 5, s, 1, -1, 0, c % 5 == 3 ? 2 : 0};
            data.components.AddRow(t, cd, ci);
        }
        for (int v = 0; v < 2; ++v) {
            const char* t[] = {"IV", "?"};
            double vd[iv::kDoubles] = {0.9, 100, 220, 50, 15, 24, 7, 1, 6111111, 6111111};
            const int vi[] = {v + 1, s, 1, 0};
            data.ventilation.AddRow(t, vd, vi);
        }
        for (int a = 0; a < 5; ++a) {
            const char* t[] = {"Laite", "", "", ""};
            double ad[slaite::kDoubles] = {100, 50, 1, 80};
            const int ai[] = {s, 0, 0};
            data.appliances.AddRow(t, ad, ai);
        }
    }
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("kalvoneri_bench_" + std::to_string(::getpid()) + "_" + std::to_string(spaces) + ".ene"))
                                 .string();
    if (data.SaveProject(path) != 0) return {};
    return path;
}

void BM_OpenCheckSave(benchmark::State& state) {
    const int spaces = static_cast<int>(state.range(0));
    const std::string path = WriteProject(spaces);
    if (path.empty()) {
        state.SkipWithError("the project was not written");
        return;
    }
    KaikkiData data;
    for (auto _ : state) {
        if (data.LoadProject(path, nullptr) != 1) {
            state.SkipWithError(data.NotReadReason().c_str());
            break;
        }
        benchmark::DoNotOptimize(data.ModelProblem());
        if (data.SaveProject(path) != 0) {
            state.SkipWithError(data.savingRefused.c_str());
            break;
        }
    }
    std::filesystem::remove(path);
    const int rows = spaces * kRowsPerSpace;
    state.counters["rows"] = rows;
    state.counters["time_per_row"] =
        benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// About 1 000, 3 000, 10 000, 30 000 and 100 000 rows.
BENCHMARK(BM_OpenCheckSave)->Arg(56)->Arg(167)->Arg(556)->Arg(1667)->Arg(5556)->Unit(benchmark::kMillisecond);

}  // namespace
