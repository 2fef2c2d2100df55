// The printout page of the main window on the shipped example: assembling its printout
// (project texts, structure, loads, reactions by combination and load case, and the design with
// every check) into the page shown at 1280 x 800, as each print switch or font change does.
#include "hirvela/ui/Paaikkuna.h"

#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

void BM_BuildPrintoutOfExample(benchmark::State& state) {
    const fs::path folder = fs::path(SUITE_INSTALL_ROOT) / "Hirvela";
    const fs::path example = folder / "esimerkit" / "Valipohjan_palkki.puu";
    if (!fs::exists(example)) {
        state.SkipWithError("the example project is not installed");
        return;
    }
    platform::App().SetExeName((folder / "Hirvela").string());
    platform::App().SetParams({example.string()});
    TpaaikkunaFRM form(nullptr);
    form.SetWindowState(platform::WindowState::Normal);
    form.SetClientSize(1280, 800);
    form.Show();
    form.FormShow();
    platform::App().SetParams({});
    if (form.Data->loads.count == 0) state.SkipWithError("the example project did not open");
    form.PageControl1.UserSelectPage(&form.PrintTAB);
    for (auto _ : state) form.BuildPrintout();
    state.counters["lines"] = form.TulosRichEditAll.Lines().Count();
}
BENCHMARK(BM_BuildPrintoutOfExample)->Unit(benchmark::kMillisecond);

}  // namespace
