// What the main window costs a person: starting on the shipped installation until the window has
// painted; entering the design page of the shipped example (the calculation model written and
// solved, the checks run and their tree filled); opening a project of 1000 loads through the open
// command, with its structure page; and assembling the example's printout.
#include "hirvela/ui/Paaikkuna.h"

#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"
#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(SUITE_INSTALL_ROOT) / "Hirvela";
const std::string kProgram = (kFolder / "Hirvela").string();
const std::string kExample = (kFolder / "esimerkit" / "Valipohjan_palkki.puu").string();

// The window at 1280 x 800 on the given command-line arguments, shown.
std::unique_ptr<TpaaikkunaFRM> OpenWindow(std::vector<std::string> params) {
    platform::App().SetExeName(kProgram);
    platform::App().SetParams(std::move(params));
    auto w = std::make_unique<TpaaikkunaFRM>(nullptr);
    w->SetWindowState(platform::WindowState::Normal);
    w->SetClientSize(1280, 800);
    w->Show();
    w->FormShow();
    platform::App().SetParams({});
    return w;
}

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto w = OpenWindow({});
        benchmark::DoNotOptimize(w->Widget()->grab().toImage());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_EnterDesignPageOfExample(benchmark::State& state) {
    if (!fs::exists(kExample)) {
        state.SkipWithError("the example project is not installed");
        return;
    }
    auto w = OpenWindow({kExample});
    w->PageControl1.UserSelectPage(&w->MitoitusTAB);
    if (w->PLlistaCB_mitoitus.Text() != "48*223") state.SkipWithError("the example did not open on its section");
    // Entering the page again from itself does all that entering does: write, solve, check, fill.
    for (auto _ : state) w->PageControl1Change();
}
BENCHMARK(BM_EnterDesignPageOfExample)->Unit(benchmark::kMillisecond);

void BM_OpenProjectOf1000Loads(benchmark::State& state) {
    const std::string path = (fs::temp_directory_path() / "hirvela_bench_1000.puu").string();
    {
        HIRVELA_data doc(kProgram);
        doc.designCode = 3;
        doc.LoadCaseDefaults(3);
        for (int i = 0; i < 1000; ++i) {
            const char* texts[] = {"Kuorma"};
            const int type = 1 + i % 3;
            const int ints[] = {i % 6, type, 2, 1};
            const double x = 5.0 * i;
            const double values[] = {-100.0 - i, type == 1 ? 0.0 : -100.0 - i, x, type == 1 ? 0.0 : 6000.0};
            doc.loads.AddRow(texts, values, ints);
        }
        if (doc.Save(path.c_str()) != 0) {
            state.SkipWithError("cannot write the project");
            return;
        }
    }
    auto* files = new platform::ScriptedFileDialogs(platform::AbortUnscripted);
    auto old = platform::Services().Install(std::unique_ptr<platform::FileDialogService>(files));
    auto w = OpenWindow({});
    for (auto _ : state) {
        files->QueueOpen(path);
        w->Avaa1Click();
        benchmark::DoNotOptimize(w->PaintBox1.Widget()->grab().toImage());
    }
    if (w->Data->loads.count != 1000) state.SkipWithError("the project was not read");
    w.reset();
    platform::Services().Install(std::move(old));
    fs::remove(path);
}
BENCHMARK(BM_OpenProjectOf1000Loads)->Unit(benchmark::kMillisecond);

// The printout page of the example: its printout assembled (project texts, structure, loads,
// reactions by combination and load case, the design with every check) into the page shown at
// 1280 x 800, as each print switch or font change does.
void BM_BuildPrintoutOfExample(benchmark::State& state) {
    if (!fs::exists(kExample)) {
        state.SkipWithError("the example project is not installed");
        return;
    }
    auto w = OpenWindow({kExample});
    if (w->Data->loads.count == 0) state.SkipWithError("the example project did not open");
    w->PageControl1.UserSelectPage(&w->PrintTAB);
    for (auto _ : state) w->BuildPrintout();
    state.counters["lines"] = w->TulosRichEditAll.Lines().Count();
}
BENCHMARK(BM_BuildPrintoutOfExample)->Unit(benchmark::kMillisecond);

}  // namespace
