// How fast the combined model tree is rebuilt: 200 heated spaces, each with 10 components, 2
// ventilation rows and 5 appliances (about 4,600 nodes); and one copy and paste of a space with its
// rows, the renumbering of the later spaces' rows and the refill. The fill of a template's tree must
// stay well under one frame (16 ms). Runs on Qt's offscreen platform; no file is read.

#include "kalvoneri/ui/AllInOnePuu.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

namespace {

class Host : public platform::Form {
public:
    Host() { HierarkiaPuu.SetAlign(platform::Dock::Client); }
    platform::TreeView HierarkiaPuu{this};
};

void BuildModel(KaikkiData& data, int spaces) {
    data.spaces.RecordTable::Clear();
    data.components.RecordTable::Clear();
    data.ventilation.RecordTable::Clear();
    data.appliances.RecordTable::Clear();
    for (int s = 0; s < spaces; ++s) {
        const std::string name = "Tila " + std::to_string(s);
        const char* st[] = {name.c_str()};
        double sd[tila::kDoubles] = {};
        sd[tila::kVolume] = 100.0;
        sd[tila::kGrossArea] = 40.0;
        const int kind = tila::kHeated;
        data.spaces.AddRow(st, sd, &kind);
        for (int c = 0; c < 10; ++c) {
            const std::string cname = "Osa " + std::to_string(c);
            const char* ct[rakosa::kTexts] = {cname.c_str(), "?", "?", "?", "?"};
            double cd[rakosa::kDoubles] = {};
            cd[rakosa::kU] = 0.2;
            cd[rakosa::kArea] = 10.0;
            cd[rakosa::kPieces] = 1.0;
            const int ci[rakosa::kInts] = {1 + c % 5, s, 1, -1, 0, 0};
            data.components.AddRow(ct, cd, ci);
        }
        for (int k : {iv::kMechanical, iv::kHotWater}) {
            const char* vt[iv::kTexts] = {"Rivi", "?"};
            double vd[iv::kDoubles] = {1.0, 0.5};
            const int vi[iv::kInts] = {k, s, 1, 0};
            data.ventilation.AddRow(vt, vd, vi);
        }
        for (int a = 0; a < 5; ++a) {
            const char* at[slaite::kTexts] = {"Laite", "?", "?", "?"};
            const double ad[slaite::kDoubles] = {100.0, 50.0, 1.0, 100.0};
            const int ai[slaite::kInts] = {s, 2, 0};
            data.appliances.AddRow(at, ad, ai);
        }
    }
}

void CombinedTreeFill(benchmark::State& state) {
    KaikkiData data;
    BuildModel(data, static_cast<int>(state.range(0)));
    Host host;
    AllInOnePuu puu;
    for (auto _ : state) puu.FillTree(&host, host.HierarkiaPuu, data);
    state.counters["nodes"] = host.HierarkiaPuu.Count();
}
BENCHMARK(CombinedTreeFill)->Arg(200)->Unit(benchmark::kMillisecond);

// The shipped templates (0: detached house, 1: block of flats), read from the source tree.
void CombinedTreeFillTemplate(benchmark::State& state) {
    const char* names[] = {"omakotitalo.ene", "kerrostalo.ene"};
    KaikkiData data;
    const std::string path = std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/mallit/" + names[state.range(0)];
    if (data.LoadProject(path, nullptr) != 1) {
        state.SkipWithError("template not read");
        return;
    }
    Host host;
    AllInOnePuu puu;
    for (auto _ : state) puu.FillTree(&host, host.HierarkiaPuu, data);
    state.counters["nodes"] = host.HierarkiaPuu.Count();
}
BENCHMARK(CombinedTreeFillTemplate)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void CopyAndPasteSpace(benchmark::State& state) {
    KaikkiData data;
    Host host;
    AllInOnePuu puu;
    for (auto _ : state) {
        state.PauseTiming();
        BuildModel(data, 200);
        puu.FillTree(&host, host.HierarkiaPuu, data);
        host.HierarkiaPuu.SetSelected(host.HierarkiaPuu.Top(0)->Item(100));
        state.ResumeTiming();
        puu.CopyPart(&host, host.HierarkiaPuu, data);
        if (puu.PastePart(&host, host.HierarkiaPuu, data) != 101) state.SkipWithError("not pasted");
    }
    state.counters["spaces"] = data.spaces.count;
}
BENCHMARK(CopyAndPasteSpace)->Unit(benchmark::kMillisecond);

}  // namespace
