// What a project of many support rows costs from opening it to the window answering again, per
// row: open (read and check every row, and the text the window keeps as the saved state), the
// model's check, save, and the text built again for the closing question. Each step is linear in
// the rows when the time per row stays flat from 1 000 to 100 000 rows.

#include "hirvela/analysis/HIRVELA_data.h"

#include "common/ProgramProfile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Supports evenly along a member of 100 m, the longest the file takes (the format takes any count of
// rows).
std::string WriteProject(int supports) {
    HIRVELA_data doc(std::string(SUITE_SOURCE_DIR) + "/data/hirvela/hirvela");
    doc.structure.Clear();
    doc.structure.length = 100000.0;
    const char* name[] = {" "};
    const int pinned[] = {RakenneVektori::kSupport, 6111000};
    for (int i = 0; i < supports; ++i) {
        const double x = static_cast<double>(100000000LL * i / (supports - 1)) / 1000.0;  // 3 decimals
        doc.structure.AddRow(name, &x, pinned);
    }
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("hirvela_bench_" + std::to_string(::getpid()) + "_" + std::to_string(supports) + ".puu"))
                                 .string();
    if (doc.Save(path.c_str()) != 0) return doc.saveProblem.empty() ? std::string("?") : "?" + doc.saveProblem;
    return path;
}

void BM_OpenCheckSaveClose(benchmark::State& state) {
    ProgramScope scope(Program::Hirvela);
    const int rows = static_cast<int>(state.range(0));
    const std::string path = WriteProject(rows);
    if (path.empty() || path[0] == '?') {
        state.SkipWithError(("the project was not written: " + path).c_str());
        return;
    }
    HIRVELA_data doc(std::string(SUITE_SOURCE_DIR) + "/data/hirvela/hirvela");
    for (auto _ : state) {
        std::string message;
        if (!HIRVELA_data::Opened(doc.Load(path.c_str(), &message))) {
            state.SkipWithError(message.c_str());
            break;
        }
        const std::string saved = doc.ProjectFileText();  // the state the window keeps at open
        benchmark::DoNotOptimize(doc.ModelProblem());
        if (doc.Save(path.c_str()) != 0) {
            state.SkipWithError("not saved");
            break;
        }
        benchmark::DoNotOptimize(doc.ProjectFileText() == saved);  // the closing question
    }
    std::filesystem::remove(path);
    state.counters["rows"] = rows;
    state.counters["time_per_row"] =
        benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenCheckSaveClose)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
