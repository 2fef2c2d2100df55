// What the main window costs a person: starting on the shipped installation until the window has
// painted, opening a large project with the refresh of every page, and the refresh after one layer
// edit with both pictures painted at 1280 x 800.
#include "vaskila/ui/Tuusilampoform.h"

#include "platform/ui/Application.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The executable path inside the suite's installation root, which the window takes as programPath.
const std::string kProgram = (fs::path(SUITE_INSTALL_ROOT) / "Vaskila" / "Vaskila").string();

// Layers in every style, every fourth with a bridge part, and daily or monthly cases.
void Fill(KAIKKI_data& data, int layers, int cases) {
    // For layer i, the style cycles 1..17 and the three numbers cycle with periods 7, 9 and 5. For
    // example, i = 8 gives 11, 0.12, 4e-4 and style 9.
    for (int i = 0; i < layers; ++i) {
        const std::string name = "Kerros " + std::to_string(i + 1);
        const char* texts[] = {name.c_str(), nullptr, nullptr};
        const double values[] = {10.0 + i % 7, 0.04 + 0.01 * (i % 9), 1e-4 * (1 + i % 5), 0.0, 100.0};
        const int ints[] = {1 + i % 17, 0, 1};
        data.structure->AddRow(texts, values, ints);
        // Layers 0, 4, 8 and so on get a bridge part, which is 50 of 200 layers or 5 of 20.
        if (i % 4 == 0) {
            const char* bridge[] = {"Runko", nullptr, nullptr};
            const double part[] = {0.0, 0.13, 8.0, 0.0, 0.0};
            const int pints[] = {0, 0, 0};
            data.structure->SetBridge(i, bridge, part, pints);
        }
    }
    // Only the cases are cleared; the layers are added after whatever the structure already holds.
    data.cases->Clear();
    for (int d = 0; d < cases; ++d) {
        const std::string name = "Jakso " + std::to_string(d + 1);
        const char* texts[] = {name.c_str()};
        const double values[] = {-10.0 + d * 0.07, 21.0, 85.0 - d * 0.05, 40.0, 24.0};
        data.cases->AddRow(texts, values, nullptr);
    }
    data.cases->currentCase = 0;
}

// Qt's grab renders the whole window into a pixmap, and converting it to an image completes the
// paint.
void Paint(Tuusilampoform& w) { benchmark::DoNotOptimize(w.Widget()->grab().toImage()); }

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        // With no start file, each iteration creates, shows, paints and destroys a full window.
        Tuusilampoform w(nullptr, kProgram, "");
        w.SetWindowState(platform::WindowState::Normal);
        w.Show();
        Paint(w);
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_OpenLargeProject(benchmark::State& state) {
    const std::string path = (fs::temp_directory_path() / "vaskila_bench_large.lam").string();
    {
        KAIKKI_data data(kProgram);
        data.Initialize();
        Fill(data, 200, 366);
        // A nonzero result from SaveProject means the project was not written, and the benchmark
        // then reports an error.
        if (data.SaveProject(path) != 0) state.SkipWithError("cannot write the project");
    }
    Tuusilampoform w(nullptr, kProgram, "");
    w.SetWindowState(platform::WindowState::Normal);
    w.Show();
    // The same file is reopened on every iteration, each open followed by the refresh of every
    // page.
    for (auto _ : state) w.OpenRecentProject(path);
    fs::remove(path);
}
BENCHMARK(BM_OpenLargeProject)->Unit(benchmark::kMillisecond);

void BM_RefreshAfterLayerEdit(benchmark::State& state) {
    Tuusilampoform w(nullptr, kProgram, "");
    w.SetWindowState(platform::WindowState::Normal);
    // The client size is set before Show so that both pictures are painted at 1280 x 800.
    w.SetClientSize(1280, 800);
    w.Show();
    Fill(w.Data(), 20, 12);
    int n = 0;
    for (auto _ : state) {
        // The value alternates between 50 and 51 (n = 0 gives 50, n = 1 gives 51), so every
        // iteration is a real change.
        const double mm = 50.0 + (n++ % 2);
        w.Data().structure->SetRowField(3, 0, nullptr, &mm, nullptr);
        // The structure is refreshed first and the results after it, matching the refresh that
        // follows a layer change.
        w.RefreshStructure();
        w.RefreshResults();
        Paint(w);
    }
}
BENCHMARK(BM_RefreshAfterLayerEdit)->Unit(benchmark::kMillisecond);

}  // namespace
