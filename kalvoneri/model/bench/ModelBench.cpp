// Speed of the model tables and the result store at the size of a large building: 200 heated
// spaces, each with 10 components, 2 ventilation rows and 5 appliances, and 60 result rows per
// space written and read back. The engine keeps a space's rows until the whole building is done
// and then writes every store in key order (code, then space), so each new row lands at the end;
// rows written space by space land in the middle and shift the rows after them.

#include "kalvoneri/model/KaikkiData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kSpaces = 200;
constexpr int kCodesPerSpace = 60;

// Each space comes with 10 components, 2 ventilation rows and 5 appliances.
constexpr int kRowsPerSpace = 1 + 10 + 2 + 5;

void FillModel(KaikkiData& data, int spaces = kSpaces) {
    for (int s = 0; s < spaces; ++s) {
        const char* name[] = {"Tila"};
        double d[tila::kDoubles] = {255, 2000, 16, 0, 100, 8, 300, 40, 0.75, 0.07, 0, 15, 0, 70, 50,
                                    -0.7, 23, 1, 4, 3};
        const int kind = 1;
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
}

void BM_FillModel(benchmark::State& state) {
    for (auto _ : state) {
        KaikkiData data;
        FillModel(data);
        benchmark::DoNotOptimize(data.components.count);
    }
    state.SetItemsProcessed(state.iterations() * kSpaces * kRowsPerSpace);
}
BENCHMARK(BM_FillModel)->Unit(benchmark::kMicrosecond);

void Write(TulosVektori& store, int code, int space) {
    double values[tulos::kValues] = {1.0, 2.0, 3.0};
    values[0] = code + space;
    const int key[tulos::kKeys] = {code, space, 0, 0, 0};
    store.PutRow(values, key);
}

// In key order, as the engine writes.
void WriteResults(TulosVektori& store) {
    for (int c = 0; c < kCodesPerSpace; ++c)
        for (int space = 1; space <= kSpaces; ++space) Write(store, 100 + c * 10, space);
}

// Per-row cost of writing every row of the building into an emptied store, in key order.
void BM_ResultStoreWrite(benchmark::State& state) {
    TulosVektori store(100, 100);
    for (auto _ : state) {
        store.Clear();
        WriteResults(store);
        benchmark::DoNotOptimize(store.count);
    }
    state.SetItemsProcessed(state.iterations() * kSpaces * kCodesPerSpace);
}
BENCHMARK(BM_ResultStoreWrite)->Unit(benchmark::kMicrosecond);

// The same rows written space by space: each new row is inserted inside the sorted rows.
void BM_ResultStoreWriteBySpace(benchmark::State& state) {
    TulosVektori store(100, 100);
    for (auto _ : state) {
        store.Clear();
        for (int space = 1; space <= kSpaces; ++space)
            for (int c = 0; c < kCodesPerSpace; ++c) Write(store, 100 + c * 10, space);
        benchmark::DoNotOptimize(store.count);
    }
    state.SetItemsProcessed(state.iterations() * kSpaces * kCodesPerSpace);
}
BENCHMARK(BM_ResultStoreWriteBySpace)->Unit(benchmark::kMicrosecond);

// Per-row cost of replacing rows that exist (the totals and rescaled rows of the engine).
void BM_ResultStoreRewrite(benchmark::State& state) {
    TulosVektori store(100, 100);
    WriteResults(store);
    for (auto _ : state) {
        WriteResults(store);
        benchmark::DoNotOptimize(store.count);
    }
    state.SetItemsProcessed(state.iterations() * kSpaces * kCodesPerSpace);
}
BENCHMARK(BM_ResultStoreRewrite)->Unit(benchmark::kMicrosecond);

// Per-row cost of reading every row back.
void BM_ResultStoreRead(benchmark::State& state) {
    TulosVektori store(100, 100);
    WriteResults(store);
    double out[tulos::kValues];
    for (auto _ : state) {
        double sum = 0.0;
        for (int space = 1; space <= kSpaces; ++space)
            for (int c = 0; c < kCodesPerSpace; ++c) {
                store.GetRow(100 + c * 10, space, out);
                sum += out[0];
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kSpaces * kCodesPerSpace);
}
BENCHMARK(BM_ResultStoreRead)->Unit(benchmark::kMicrosecond);

// The project file of the large building: saving it (through a temporary file) and loading it.
std::string ProjectPath() {
    return (std::filesystem::temp_directory_path() / ("kalvoneri_bench_" + std::to_string(::getpid()) + ".ene")).string();
}

void BM_SaveProject(benchmark::State& state) {
    KaikkiData data;
    FillModel(data);
    const std::string path = ProjectPath();
    for (auto _ : state) benchmark::DoNotOptimize(data.SaveProject(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_LoadProject(benchmark::State& state) {
    const std::string path = ProjectPath();
    {
        KaikkiData data;
        FillModel(data);
        data.SaveProject(path);
    }
    KaikkiData data;
    for (auto _ : state) benchmark::DoNotOptimize(data.LoadProject(path, nullptr));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);

// What a project of many rows costs from opening it to the window answering again, per row: open
// (read, check every row and reference, take it), the model's check, and save (the text built and
// written). Each step is linear in the rows when the time per row stays flat from about 1 000 to
// 100 000 rows.
void BM_OpenCheckSave(benchmark::State& state) {
    const int spaces = static_cast<int>(state.range(0));
    const std::string path = ProjectPath();
    {
        KaikkiData data;
        // The start files in the source tree serve as the program folder (read only).
        data.NewModel(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/Kalvoneri");
        FillModel(data, spaces);
        if (data.SaveProject(path) != 0) {
            state.SkipWithError(("the project was not written: " + data.savingRefused).c_str());
            return;
        }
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

// Renumbering after a space was inserted at the front: every reference of every row moves up.
void BM_RenumberAfterInsertAtFront(benchmark::State& state) {
    KaikkiData data;
    FillModel(data);
    data.spaces.insertedRow = 0;
    for (auto _ : state) data.RenumberReferences(1);
    benchmark::DoNotOptimize(data.components.GetInt(0, rakosa::kSpace));
}
BENCHMARK(BM_RenumberAfterInsertAtFront)->Unit(benchmark::kMillisecond);

}  // namespace
