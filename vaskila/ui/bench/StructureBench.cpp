// What the structure page and the layer dialog cost: both grids filled for 200 layers, the
// cross-section of 200 layers on a 1280 x 800 picture, the layer dialog built and shown over a
// 1000-material library, and one stored layer with the page refreshed for a 20-layer structure.
#include "vaskila/ui/Raksivu.h"
#include "vaskila/ui/TLisaaKerrosDLG.h"

#include "platform/graphics/Bitmap.h"
#include "platform/services/ModalService.h"
#include "platform/services/Services.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"
#include "vaskila/model/KAIKKI_data.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Appends count rows whose figures cycle with i, so neighbouring rows differ. For example, i = 0
// gives "Kerros 1" with 10.0, 0.04 and first int 1, while i = 50 gives 10.0 again (50 % 50 = 0)
// and 0.06 (0.04 + 0.001 * 20).
void AddLayers(TKerrosVektori& table, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string name = "Kerros " + std::to_string(i + 1);
        const char* texts[] = {name.c_str(), nullptr, nullptr};
        const double values[] = {10.0 + i % 50, 0.04 + 0.001 * (i % 30), 1e-4 + 1e-6 * i, 50.0, 300.0};
        const int ints[] = {1 + i % 17, 0, 1};
        table.AddRow(texts, values, ints);
    }
}

// Builds project data around a program path that names no folder, so the benchmarks time the
// structure on its own.
std::unique_ptr<KAIKKI_data> Structure(int layers) {
    auto data = std::make_unique<KAIKKI_data>("/nonexistent/Vaskila");
    AddLayers(*data->structure, layers);
    data->structure->permeabilityUnit = 4;
    return data;
}

void BM_FillBothGrids200(benchmark::State& state) {
    auto data = Structure(200);
    platform::Form form;
    platform::StringGrid layers(&form);
    platform::StringGrid sheet(&form);
    // The layer grid is initialised once, outside the timed loop; each iteration only refills both
    // grids from the same 200 layers.
    InitKerrosGrid(&form, layers, *data);
    for (auto _ : state) {
        FillKerrosGrid(layers, *data);
        FillStructureDataGrid(sheet, *data);
    }
}
BENCHMARK(BM_FillBothGrids200)->Unit(benchmark::kMillisecond);

void BM_DrawStructure200(benchmark::State& state) {
    auto data = Structure(200);
    data->structure->angle = 30.0;
    platform::Bitmap picture(1280, 800, 24);
    // The same 24-bit bitmap is redrawn on every pass at the 30-degree angle set above.
    for (auto _ : state) DrawStructure(picture.GetCanvas(), 1280, 800, *data);
}
BENCHMARK(BM_DrawStructure200)->Unit(benchmark::kMillisecond);

void BM_ShowLayerDialogOverLibrary1000(benchmark::State& state) {
    auto data = Structure(20);
    AddLayers(*data->library, 1000);
    platform::Form owner;
    // Each pass builds, shows and destroys a dialog over 20 layers and a 1000-row library.
    // Draining the message queue puts the paint work inside the timing.
    for (auto _ : state) {
        TLisaaKerrosDLG d(&owner, 3, data.get());
        d.Show();
        platform::App().ProcessMessages();
    }
}
BENCHMARK(BM_ShowLayerDialogOverLibrary1000)->Unit(benchmark::kMillisecond);

// A modal runner that presses the layer dialog's store button at once, as a user would.
class StoreAtOnce : public platform::ModalService {
public:
    // Clicks store only when the target is the layer dialog. If the click leaves no modal result
    // (0), the form is closed so Run returns instead of waiting.
    int Run(platform::ModalTarget& form) override {
        if (auto* d = dynamic_cast<TLisaaKerrosDLG*>(&form)) d->LisaaOrMuuta.Click();
        if (form.CurrentModalResult() == 0) form.CloseModal();
        return form.CurrentModalResult();
    }
};

void BM_StoreLayerAndRefresh20(benchmark::State& state) {
    auto data = Structure(20);
    platform::Form owner;
    platform::StringGrid layers(&owner);
    platform::StringGrid sheet(&owner);
    platform::Bitmap picture(800, 500, 24);
    InitKerrosGrid(&owner, layers, *data);
    // StoreAtOnce replaces the modal runner for the whole loop; the earlier runner is kept so it
    // can be put back afterwards.
    auto previous = platform::Services().Install(std::unique_ptr<platform::ModalService>(new StoreAtOnce));
    for (auto _ : state) {
        // The row is set again on each pass, so every iteration edits the same layer.
        layers.SetRow(5);
        EditKerros(&owner, layers, *data);
        FillStructureDataGrid(sheet, *data);
        DrawStructure(picture.GetCanvas(), 800, 500, *data);
        platform::App().ProcessMessages();
    }
    // Restores the earlier modal runner so later benchmarks do not click through their dialogs.
    platform::Services().Install(std::move(previous));
}
BENCHMARK(BM_StoreLayerAndRefresh20)->Unit(benchmark::kMillisecond);

}  // namespace
