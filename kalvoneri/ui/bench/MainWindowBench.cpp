// How fast the main window answers a person: its start-up on the shipped detached-house template
// (window built, installation files read, template read, first recalculation and results, the
// window painted offscreen; aim under 300 ms); an accepted change in that template (a full
// recalculation, the results rewritten and the model tree refilled; well under one frame, 16 ms);
// and opening a project of 200 heated spaces through the open command, with its recalculation
// and the refill of the model tree (aim under 100 ms). Reads the laid-out installation of this
// build.

#include "kalvoneri/model/tests/EngineTestModel.h"
#include "kalvoneri/ui/TMainForm.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"
#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kInstall = std::string(SUITE_INSTALL_ROOT) + "/Kalvoneri";

// The window as the program starts it, on the given project argument.
std::unique_ptr<TMainForm> StartWindow(const std::string& argument) {
    platform::App().SetExeName(kInstall + "/Kalvoneri");
    platform::App().SetParams({argument});
    auto form = std::make_unique<TMainForm>(nullptr);
    form->Show();
    return form;
}

void Close(std::unique_ptr<TMainForm>& form) {
    form->OnCloseQuery = nullptr;
    form->Close();
    form.reset();
    platform::App().SetParams({});
}

bool Installed(benchmark::State& state) {
    if (fs::exists(kInstall + "/lang001.dat")) return true;
    state.SkipWithError("no laid-out installation; build the installation target first");
    return false;
}

void StartUp(benchmark::State& state) {
    if (!Installed(state)) return;
    const std::string example = kInstall + "/mallit/omakotitalo.ene";
    for (auto _ : state) {
        auto form = StartWindow(example);
        QImage picture = form->Widget()->grab().toImage();
        benchmark::DoNotOptimize(picture.bits());
        state.PauseTiming();
        Close(form);
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

void AcceptedChange(benchmark::State& state) {
    if (!Installed(state)) return;
    auto form = StartWindow(kInstall + "/mallit/omakotitalo.ene");
    form->SelectGroup(TMainForm::kModelTree);
    for (auto _ : state) {
        // What the window does after a tree operation answers "model changed".
        form->Recalculate();
        form->puu->FillTree(form.get(), form->HierarkiaPuu, *form->data);
    }
    state.counters["nodes"] = form->HierarkiaPuu.Count();
    Close(form);
}
BENCHMARK(AcceptedChange)->Unit(benchmark::kMillisecond);

// A project of 200 heated spaces, each with walls, windows, ventilation, hot water and
// appliances, saved once and opened through the scripted open dialog in every round.
void OpenLargeProject(benchmark::State& state) {
    if (!Installed(state)) return;
    const fs::path scratch = fs::temp_directory_path() / ("kalvoneri_main_bench_" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const std::string path = (scratch / "iso.ene").string();
    {
        KaikkiData data;
        data.NewModel(kInstall + "/Kalvoneri");
        data.spaces.RecordTable::Clear();
        for (int s = 0; s < 200; ++s) testmodel::AddSpace(data, "Tila " + std::to_string(s + 1));
        if (data.SaveProject(path) != 0) {
            state.SkipWithError("the project could not be written");
            fs::remove_all(scratch);
            return;
        }
    }
    auto* dialogs = new platform::ScriptedFileDialogs;
    auto previous = platform::Services().Install(std::unique_ptr<platform::FileDialogService>(dialogs));
    {
        auto form = StartWindow("");
        form->SelectGroup(TMainForm::kModelTree);
        for (auto _ : state) {
            dialogs->QueueOpen(path);
            form->FileOpen();
        }
        state.counters["spaces"] = form->data->spaces.count;
        state.counters["nodes"] = form->HierarkiaPuu.Count();
        Close(form);
    }
    platform::Services().Install(std::move(previous));
    fs::remove_all(scratch);
}
BENCHMARK(OpenLargeProject)->Unit(benchmark::kMillisecond);

}  // namespace
