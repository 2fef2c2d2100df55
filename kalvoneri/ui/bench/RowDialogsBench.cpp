// How fast the component and appliance dialogs open and accept on a large project: 200 spaces,
// 20 radiation groups (181 radiation entries), a 500-row structure library and a 500-row
// appliance library. Showing and accepting should stay well under one frame (16 ms).

#include "kalvoneri/ui/TRakosaForm.h"
#include "kalvoneri/ui/TSlaiteDLG.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

namespace {

// Fills the model both dialog benchmarks use: 200 spaces (the first 150 heated, the other 50 of
// kind kOther), 20 radiation rows, 500 rows in each of the structure and appliance libraries, and
// one project component and one appliance.
void BuildProject(KaikkiData& data) {
    // Only the first three values are given. The remaining tila::kDoubles entries start at zero,
    // and the same array serves every space.
    double space[tila::kDoubles] = {255, 2000, 16};
    for (int s = 0; s < 200; ++s) {
        const std::string name = "Tila " + std::to_string(s);
        const char* t[] = {name.c_str()};
        const int kind = s < 150 ? tila::kHeated : tila::kOther;
        data.spaces.AddRow(t, space, &kind);
    }
    const int none = -1;
    for (int g = 0; g < 20; ++g) {
        const std::string name = "Säteily " + std::to_string(g);
        const char* t[] = {name.c_str()};
        double values[10] = {-1.0};
        data.radiation.AddRow(t, values, &none);
    }
    for (int r = 0; r < 500; ++r) {
        const std::string name = "Kirjaston rakenne " + std::to_string(r);
        const char* t[rakosa::kTexts] = {name.c_str(), "?", "?", "?", "?"};
        double d[rakosa::kDoubles] = {0.2, 10.0, 0, 0, 1.0, 0.5, 0.75, 15};
        // The first int cycles through 1 to 5: row 7 gets 1 + 7 % 5 = 3.
        int i[rakosa::kInts] = {1 + r % 5, 0, 1, -1, 0, 0};
        data.structureLibrary.AddRow(t, d, i);
        const char* a[slaite::kTexts] = {name.c_str(), "?", "?", "?"};
        double ad[slaite::kDoubles] = {100, 50, 1, 100};
        int ai[slaite::kInts] = {0, 0, 0};
        data.applianceLibrary.AddRow(a, ad, ai);
    }
    data.structureLibrary.fileName = "/opt/kalvoneri/rakenteet.rak";
    const char* t[rakosa::kTexts] = {"Ikkuna", "?", "?", "?", "?"};
    double d[rakosa::kDoubles] = {1.0, 2.0, 0, 0, 1.0, 0.5, 0.75, 15, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // AddComponent in the tree test lays these ints out as group, space, temperature group, and so
    // on. By that layout, this component sits in space 120.
    int i[rakosa::kInts] = {4, 120, 1, -1, 19, 9};
    data.components.AddRow(t, d, i);
    const char* a[slaite::kTexts] = {"Laite", "?", "?", "?"};
    double ad[slaite::kDoubles] = {100, 50, 1, 100};
    int ai[slaite::kInts] = {120, 0, 0};
    data.appliances.AddRow(a, ad, ai);
}

void ShowAndAcceptComponent(benchmark::State& state) {
    KaikkiData data;
    BuildProject(data);
    auto modal = std::make_unique<platform::ScriptedModal>();
    // Every TRakosaForm shown while this service is installed presses OK at once. Install hands
    // back the replaced service, which is put back after the rounds.
    modal->Script<TRakosaForm>([](TRakosaForm& d) { d.OKnappi.Click(); });
    auto previous = platform::Services().Install(std::move(modal));
    for (auto _ : state) {
        // A fresh dialog is made and accepted in every round. processEvents then runs the events
        // it left pending, inside the timed round.
        platform::Form::New<TRakosaForm>(nullptr, &data, 2, 1, 0, -1)->ShowModal();
        QApplication::processEvents();
    }
    // Checked once after all rounds: the table must report row 0, its only row, as the last one
    // stored.
    if (data.components.lastStoredRow != 0) state.SkipWithError("not stored");
    platform::Services().Install(std::move(previous));
}
BENCHMARK(ShowAndAcceptComponent)->Unit(benchmark::kMillisecond);

void ShowAndAcceptAppliance(benchmark::State& state) {
    KaikkiData data;
    BuildProject(data);
    auto modal = std::make_unique<platform::ScriptedModal>();
    modal->Script<TSlaiteDLG>([](TSlaiteDLG& d) { d.OKnappi.Click(); });
    auto previous = platform::Services().Install(std::move(modal));
    for (auto _ : state) {
        // Reset in every round, so each accept must set it to 1 again or the run is marked failed.
        int request = 0;
        platform::Form::New<TSlaiteDLG>(nullptr, &data, &request, -1)->ShowModal();
        QApplication::processEvents();
        if (request != 1) state.SkipWithError("not stored");
    }
    platform::Services().Install(std::move(previous));
}
BENCHMARK(ShowAndAcceptAppliance)->Unit(benchmark::kMillisecond);

}  // namespace
