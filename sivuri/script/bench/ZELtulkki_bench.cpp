// Cost of one executed script row: 10,000 rows per iteration, run as five runs of about 2,000
// rows each (a run stops at 3,000 rows), with the trace on as in the program. And the cost of one
// long line, a sum or nested brackets of 16 kB to 1 MB: it should grow with the line's length.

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

// The script as "printout.dat" in a folder of its own, loaded; the folder goes with it.
struct LoadedScript {
    explicit LoadedScript(const std::string& script)
        : dir(std::filesystem::temp_directory_path() / ("sivuri-bench-" + std::to_string(::getpid()))),
          interpreter(platform::PathText(dir / "Previewer")) {
        std::filesystem::create_directories(dir);
        const std::string main = platform::PathText(dir / "printout.dat");
        platform::WriteTextFile(main, script);
        interpreter.LoadMainFile(main.c_str());
    }
    ~LoadedScript() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    ZELtulkki interpreter;
};

void RunScript(benchmark::State& state, const char* script) {
    LoadedScript loaded(script);
    ZELtulkki& t = loaded.interpreter;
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
}

void BM_SimpleRows(benchmark::State& state) { RunScript(state, kSimple); }
void BM_FormulaRows(benchmark::State& state) { RunScript(state, kFormulas); }
void BM_CommandRows(benchmark::State& state) { RunScript(state, kCommands); }

// One assignment whose right-hand side is state.range(0) bytes long: a sum of ones, or ones in
// brackets nested as deep as the line allows.
void LongLine(benchmark::State& state, bool nested) {
    const std::size_t length = static_cast<std::size_t>(state.range(0));
    std::string expression;
    if (nested) {
        const std::size_t depth = (length - 1) / 2;
        expression = std::string(depth, '(') + "1" + std::string(depth, ')');
    } else {
        expression = "1";
        while (expression.size() + 2 <= length) expression += "+1";
    }
    const std::string script = "[ ==== 101 ==== ]\ndouble x = 0\n[ ==== 201 ==== ]\nx = " + expression + "\n";
    LoadedScript loaded(script);
    const int record[3] = {1, 1, 1};
    for (auto _ : state) loaded.interpreter.Run(201, record);
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(length));
}

// Loading a script of state.range(0) declarations and running one row that reads the last: both
// should grow with the count, not with its square.
void BM_Declarations(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string script = "[ ==== 101 ==== ]\n";
    for (int i = 0; i < count; ++i) script += "double v" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    script += "[ ==== 201 ==== ]\nx = v" + std::to_string(count - 1) + " + 1\n";
    const int record[3] = {1, 1, 1};
    for (auto _ : state) {
        LoadedScript loaded(script);
        loaded.interpreter.Run(201, record);
    }
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * count);
}

void BM_LongSum(benchmark::State& state) { LongLine(state, false); }
void BM_DeepBrackets(benchmark::State& state) { LongLine(state, true); }

BENCHMARK(BM_SimpleRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Declarations)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongSum)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepBrackets)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
