// Cost of one executed script row: 10,000 rows per iteration, run as five runs of about 2,000
// rows each (a run stops at 3,000 rows), with the trace on as in the program.

#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"
#include "sivuri/script/ZELtulkki.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Each loop pass executes six rows: the while line, the braces and three statements.
constexpr const char* kSimple =
    "[ ==== 101 ==== ]\nint i = 0\ndouble x = 0\n"
    "[ ==== 201 ==== ]\ni = 0\nwhile(i<333)\n{\nx = x+1\nx = x-1\ni = i+1\n}\n";

constexpr const char* kFormulas =
    "[ ==== 101 ==== ]\nint i = 0\ndouble x = 0\nstring s = \"\"\n"
    "[ ==== 201 ==== ]\ni = 0\nwhile(i<333)\n{\nx = MAX(x*0.5+i;10)/2+SIN(30)^2\n"
    "s = \"Rivi \"+FTOS(i;0)+\": \"+FTOS(x;2)\ni = i+1\n}\n";

constexpr const char* kCommands =
    "[ ==== 101 ==== ]\nint i = 0\n"
    "[ ==== 201 ==== ]\nPDFRemoveCommands()\ni = 0\nwhile(i<333)\n{\n"
    "PDFTextOut(20;30+i*0.1;\"Rivi \"+FTOS(i;0))\nPDFDrawLine(0;i;175;i)\ni = i+1\n}\n";

void RunScript(benchmark::State& state, const char* script) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("sivuri-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string main = platform::PathText(dir / "printout.dat");
    platform::WriteTextFile(main, script);
    ZELtulkki t(platform::PathText(dir / "Previewer"));
    t.LoadMainFile(main.c_str());
    const int record[3] = {1, 1, 1};
    long long rows = 0;
    for (auto _ : state) {
        for (int run = 0; run < 5; ++run) {
            t.Run(201, record);
            rows += t.PassesOfLastRun();
        }
    }
    state.SetItemsProcessed(rows);
    state.counters["rows_per_iteration"] = static_cast<double>(rows) / state.iterations();
    state.counters["ns_per_row"] = benchmark::Counter(
        static_cast<double>(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(dir);
}

void BM_SimpleRows(benchmark::State& state) { RunScript(state, kSimple); }
void BM_FormulaRows(benchmark::State& state) { RunScript(state, kFormulas); }
void BM_CommandRows(benchmark::State& state) { RunScript(state, kCommands); }

BENCHMARK(BM_SimpleRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandRows)->Unit(benchmark::kMillisecond);

}  // namespace
