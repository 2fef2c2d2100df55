// How fast the certificate dialog fills itself and finds the class (well under one frame, 16 ms),
// and how long the export takes for a building of 200 heated spaces of 10 components each, the
// whole building chosen. Runs on Qt's offscreen platform with the vocabularies and the exchange
// file of the source tree; the certificate program's start is only recorded.

#include "kalvoneri/ui/TProjektiTiedotFRM.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

const std::string kData = std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri";

// A program folder of its own in the temporary folder, with the exchange file and a program file.
std::string MakeProgramFolder() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kalvoneri_certificate_bench";
    std::filesystem::create_directories(dir / "energiatodistus");
    std::filesystem::copy_file(kData + "/energiatodistus/tulokset.dat", dir / "energiatodistus" / "tulokset.dat",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::path program = dir / "energiatodistus" / "Energiatodistus";
    if (!std::filesystem::exists(program)) std::filesystem::copy_file(kData + "/lang001.dat", program);
    return (dir / "Kalvoneri").string();
}

// 200 heated spaces of 100 m2 with 10 components each (walls, roofs, floors, doors, windows),
// and the year results of the building.
void BuildModel(KaikkiData& data) {
    data.NewModel(kData + "/Kalvoneri");
    for (int s = 1; s < 200; ++s) {
        double d[tila::kDoubles] = {};
        for (int i = 0; i < tila::kDoubles; ++i) d[i] = data.spaces.GetDouble(0, i);
        const std::string name = "Asunto " + std::to_string(s + 1);
        const char* t[] = {name.c_str()};
        const int kind[] = {tila::kHeated};
        data.spaces.AddRow(t, d, kind);
    }
    for (int s = 0; s < 200; ++s)
        for (int c = 0; c < 10; ++c) {
            const std::string name = "Osa " + std::to_string(s) + "/" + std::to_string(c);
            const char* t[rakosa::kTexts] = {name.c_str(), "", "", "", ""};
            double d[rakosa::kDoubles] = {};
            d[rakosa::kU] = 0.2 + 0.1 * c;
            d[rakosa::kArea] = 10.0;
            d[rakosa::kPieces] = 1.0;
            d[rakosa::kG] = c == 9 ? 0.45 : 0.0;
            d[rakosa::kFrameFactor] = 0.75;
            const int i[rakosa::kInts] = {1 + c % 4, s, 1, -1, 0, 0};
            data.components.AddRow(t, d, i);
        }
    for (int code : {733, 600, 728, 734}) {
        double v[tulos::kValues] = {code * 2000.0};
        const int key[tulos::kKeys] = {code, 0, 0, 0, 0};
        data.resultsKwh.PutRow(v, key);
    }
    data.parameters.Set(200, 0);
    data.parameters.Set(203, 1);
}

void ShowAndClassify(benchmark::State& state) {
    KaikkiData data;
    BuildModel(data);
    TProjektiTiedotFRM dialog(nullptr, &data);
    for (auto _ : state) dialog.FormShow();
    state.counters["class"] = dialog.EnergyClass();
}
BENCHMARK(ShowAndClassify)->Unit(benchmark::kMillisecond);

void ExportOf200Spaces(benchmark::State& state) {
    KaikkiData data;
    BuildModel(data);
    data.programPath = MakeProgramFolder();
    auto shell = std::make_unique<platform::RecordingShell>();
    platform::RecordingShell* started = shell.get();
    auto previousShell = platform::Services().Install(std::move(shell));
    auto previousMessages = platform::Services().Install(std::make_unique<platform::ScriptedMessages>());
    TProjektiTiedotFRM dialog(nullptr, &data);
    dialog.FormShow();
    for (auto _ : state) dialog.BitBtn1Click();
    if (started->started.size() != static_cast<std::size_t>(state.iterations())) state.SkipWithError("not started");
    platform::Services().Install(std::move(previousMessages));
    platform::Services().Install(std::move(previousShell));
}
BENCHMARK(ExportOf200Spaces)->Unit(benchmark::kMillisecond);

}  // namespace
