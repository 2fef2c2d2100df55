// Speed of the monthly engine on a large building: 200 heated spaces, each with 10 components,
// 2 ventilation-table rows (mechanical ventilation and hot water) and 5 appliances, over the twelve
// months of one temperature group and one radiation group.

#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "kalvoneri/model/tests/EngineTestModel.h"

#include <benchmark/benchmark.h>

namespace {

// A recalculation of an unchanged model (every change in the program ends in one), and, with
// `fresh`, a calculation into empty result stores.
void Run(benchmark::State& state, bool fresh) {
    KaikkiData data;
    testmodel::AddWeather(data);
    for (int s = 0; s < state.range(0); ++s)
        testmodel::AddSpace(data, "Tila " + std::to_string(s + 1), 5, false);
    TEnergiaLaskenta engine;
    engine.SetData(&data);
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            data.resultsKwh.Clear();
            data.resultsEuro.Clear();
            state.ResumeTiming();
        }
        engine.Calculate();
        benchmark::DoNotOptimize(data.resultsKwh.count);
    }
    state.counters["rows"] = data.resultsKwh.count;
}
void BM_Calculate(benchmark::State& state) { Run(state, false); }
void BM_CalculateIntoEmptyStores(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_Calculate)->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateIntoEmptyStores)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
