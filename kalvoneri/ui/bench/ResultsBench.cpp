// How fast the results window rewrites its text and chart (RefreshResults) for the summary with
// its details (view 12, in the study model) and the input-data listing (view 1051) of the two
// shipped templates, which should stay well under one frame (16 ms), and for a building of 200
// heated spaces; and the print job's own work up to the start of the report program. Reads the
// laid-out installation of this build when there is one, else the repository's data folder.

#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "kalvoneri/model/tests/EngineTestModel.h"
#include "kalvoneri/ui/TEnerKulForm.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ProgramFolder() {
    const fs::path installed = fs::path(SUITE_INSTALL_ROOT) / "Kalvoneri";
    if (fs::exists(installed / "lang101.dat")) return installed.string();
    return (fs::path(SUITE_SOURCE_DIR) / "data" / "kalvoneri").string();
}

struct Window {
    explicit Window(const char* model, int calculationModel = -1) {
        data.NewModel(ProgramFolder() + "/Kalvoneri");
        if (model != nullptr) data.LoadProject(ProgramFolder() + "/mallit/" + model, nullptr);
        if (calculationModel >= 0) data.calculationModel = calculationModel;
        engine.SetData(&data);
        engine.Calculate();
        form = std::make_unique<TEnerKulForm>(nullptr, &engine, &data);
        form->FormShow();
        form->RefreshResults(&data, &engine);
    }
    void View(int code) { form->ChooseView(code); }
    KaikkiData data;
    TEnergiaLaskenta engine;
    std::unique_ptr<TEnerKulForm> form;
};

void Refresh(benchmark::State& state, const char* model, int calculationModel, int view) {
    Window w(model, calculationModel);
    w.View(view);
    w.form->CBmitkatilat.UserSelect(0);
    for (auto _ : state) w.form->RefreshResults();
    state.counters["lines"] = w.form->RichEdit1.Lines().Count();
}
BENCHMARK_CAPTURE(Refresh, house_12, "omakotitalo.ene", 1, 12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, house_1051, "omakotitalo.ene", -1, 1051)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, flats_12, "kerrostalo.ene", 1, 12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, flats_1051, "kerrostalo.ene", -1, 1051)->Unit(benchmark::kMillisecond);

// A building of 200 heated spaces, each with 10 components, ventilation, hot water and appliances,
// all spaces chosen.
void RefreshLargeBuilding(benchmark::State& state) {
    const int view = static_cast<int>(state.range(0));
    KaikkiData data;
    data.NewModel(ProgramFolder() + "/Kalvoneri");
    data.spaces.RecordTable::Clear();
    for (int s = 0; s < 200; ++s) testmodel::AddSpace(data, "Tila " + std::to_string(s + 1));
    data.calculationModel = 1;
    TEnergiaLaskenta engine;
    engine.SetData(&data);
    engine.Calculate();
    TEnerKulForm form(nullptr, &engine, &data);
    form.FormShow();
    form.RefreshResults(&data, &engine);
    form.ChooseView(view);
    form.CBmitkatilat.UserSelect(0);
    for (auto _ : state) form.RefreshResults();
    state.counters["lines"] = form.RichEdit1.Lines().Count();
}
BENCHMARK(RefreshLargeBuilding)->Arg(12)->Arg(727)->Arg(1051)->Unit(benchmark::kMillisecond);

// The print job into a scratch "previewer" folder with the shipped report scripts; no report
// program lies there, so nothing is started.
void PrintJob(benchmark::State& state) {
    auto clipboard = platform::Services().Install(std::unique_ptr<platform::ClipboardService>(new platform::MemoryClipboard));
    auto clock = platform::Services().Install(std::unique_ptr<platform::ClockService>(new platform::FixedClock));
    const fs::path scratch = fs::temp_directory_path() / ("kalvoneri_print_bench_" + std::to_string(::getpid()));
    fs::create_directories(scratch / "previewer");
    for (const char* script : {"printout1.dat", "printout2.dat"}) {
        const fs::path shipped = fs::path(ProgramFolder()) / "previewer" / script;
        const fs::path source = fs::exists(shipped) ? shipped : fs::path(SUITE_SOURCE_DIR) / "data" / "sivuri" / script;
        fs::copy_file(source, scratch / "previewer" / script, fs::copy_options::overwrite_existing);
    }
    {
        Window w("omakotitalo.ene");
        w.data.programPath = (scratch / "Kalvoneri").string();
        w.View(734);
        for (auto _ : state) w.form->Tulostalaskelmat1Click();
    }
    fs::remove_all(scratch);
    platform::Services().Install(std::move(clipboard));
    platform::Services().Install(std::move(clock));
}
BENCHMARK(PrintJob)->Unit(benchmark::kMillisecond);

}  // namespace
