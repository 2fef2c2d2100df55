// How fast the temperature and radiation tree is rebuilt: 20 temperature groups of 12 periods
// and 10 radiation groups (about 2,000 nodes), and one period change with its refill. Both should
// stay well under one frame (16 ms). Runs on Qt's offscreen platform; no file is read.

#include "kalvoneri/ui/TKosteusjalampo.h"
#include "kalvoneri/ui/Tarkhetsh.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

class Host : public platform::Form {
public:
    Host() { HierarkiaPuu.SetAlign(platform::Dock::Client); }
    platform::TreeView HierarkiaPuu{this};
};

// A model of 20 temperature groups and 10 radiation groups of 12 months.
void BuildModel(KaikkiData& data) {
    static const char* months[] = {"Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu", "Toukokuu", "Kesäkuu",
                                   "Heinäkuu", "Elokuu",   "Syyskuu",   "Lokakuu",  "Marraskuu", "Joulukuu"};
    const int none = -1;
    for (int g = 0; g <= 20; ++g) {
        const std::string name = "Ryhmä " + std::to_string(g);
        const char* t[] = {name.c_str()};
        const double header[] = {-1.0, -1.0, -1.0};
        data.periods.AddRow(t, header, &none);
        for (int m = 0; m < 12; ++m) {
            const char* pt[] = {months[m]};
            const double values[] = {730.0, 21.0, -5.0 + m};
            data.periods.AddRow(pt, values, &none);
        }
    }
    for (int g = 0; g < 10; ++g) {
        const std::string name = "Säteily " + std::to_string(g);
        const char* t[] = {name.c_str()};
        double values[10] = {-1.0};
        data.radiation.AddRow(t, values, &none);
        for (int m = 0; m < 12; ++m) {
            const char* pt[] = {months[m]};
            values[0] = 730.0;
            for (int c = 1; c <= 9; ++c) values[c] = 10.0 * m + c;
            data.radiation.AddRow(pt, values, &none);
        }
    }
}

void FillTree(benchmark::State& state) {
    KaikkiData data;
    BuildModel(data);
    Host host;
    for (auto _ : state) Tarkhetsh_FillTree(&host, host.HierarkiaPuu, data);
    state.counters["nodes"] = host.HierarkiaPuu.Count();
}
BENCHMARK(FillTree)->Unit(benchmark::kMillisecond);

void ChangePeriodAndRefill(benchmark::State& state) {
    KaikkiData data;
    BuildModel(data);
    Host host;
    // The period dialog answers at once, as a user pressing OK on a changed outdoor temperature.
    auto modal = std::make_unique<platform::ScriptedModal>();
    modal->Script<TKosteusjalampo>([](TKosteusjalampo& d) {
        d.Edit2.SetText(d.Edit2.Text() == "-10.00" ? "-11" : "-10");
        d.okBTN.Click();
    });
    auto previous = platform::Services().Install(std::move(modal));
    Tarkhetsh_FillTree(&host, host.HierarkiaPuu, data);
    for (auto _ : state) {
        // Group 15, June: the selection is lost with every refill, as in the program.
        host.HierarkiaPuu.SetSelected(host.HierarkiaPuu.Top(0)->Item(14)->Item(5));
        if (Tarkhetsh_ChangeItem(&host, host.HierarkiaPuu, data) != 102) state.SkipWithError("not changed");
        QApplication::processEvents();
    }
    platform::Services().Install(std::move(previous));
}
BENCHMARK(ChangePeriodAndRefill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
