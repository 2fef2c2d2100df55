// Speed of the monthly engine on a large building: 200 heated spaces, each with 10 components,
// 2 ventilation-table rows (mechanical ventilation and hot water) and 5 appliances, over the twelve
// months of one temperature group and one radiation group.

#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "kalvoneri/model/tests/EngineTestModel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Calculate(benchmark::State& state) {
    KaikkiData data;
    testmodel::AddWeather(data);
    for (int s = 0; s < state.range(0); ++s)
        testmodel::AddSpace(data, "Tila " + std::to_string(s + 1), 5, false);
    TEnergiaLaskenta engine;
    engine.SetData(&data);
    for (auto _ : state) {
        engine.Calculate();
        benchmark::DoNotOptimize(data.resultsKwh.count);
    }
    state.counters["rows"] = data.resultsKwh.count;
}
BENCHMARK(BM_Calculate)->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
