// Speed and memory of the monthly engine: one heated space of 200 m2, and buildings of 1, 20, 200
// and 2000 heated spaces, each space with 10 components, 2 ventilation-table rows (mechanical
// ventilation and hot water) and 5 appliances, over the twelve months of one temperature group
// and one radiation group. The cost per space should stay flat as the building grows.
//
// Memory is counted by replacing the global allocation functions of this program: the counters
// give, per space, the heap that the two result stores hold after a calculation ("stores_B") and
// the most heap that one calculation into empty stores takes on top of the model ("peak_B").

#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "kalvoneri/model/tests/EngineTestModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace heap {
std::size_t live = 0, peak = 0;
}  // namespace heap

void* operator new(std::size_t size) {
    void* p = std::malloc(size > 0 ? size : 1);
    if (p == nullptr) throw std::bad_alloc();
    heap::live += malloc_usable_size(p);
    if (heap::live > heap::peak) heap::peak = heap::live;
    return p;
}
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    heap::live -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

void SetSpaceArea(KaikkiData& data, int space, double area) {
    data.spaces.SetRowField(space, tila::kGrossArea, nullptr, &area, nullptr);
}

// A recalculation of an unchanged model, as every change in the program ends in one.
void BM_CalculateOneSpace200m2(benchmark::State& state) {
    KaikkiData data;
    testmodel::AddWeather(data);
    testmodel::AddSpace(data, "Omakotitalo", 5, false);
    SetSpaceArea(data, 0, 200.0);
    TEnergiaLaskenta engine;
    engine.SetData(&data);
    for (auto _ : state) {
        engine.Calculate();
        benchmark::DoNotOptimize(data.resultsKwh.count);
    }
}
BENCHMARK(BM_CalculateOneSpace200m2)->Unit(benchmark::kMicrosecond);

// A building of state.range(0) spaces. With `fresh`, every calculation goes into empty stores.
void Run(benchmark::State& state, bool fresh) {
    const int spaces = static_cast<int>(state.range(0));
    KaikkiData data;
    testmodel::AddWeather(data);
    for (int s = 0; s < spaces; ++s) testmodel::AddSpace(data, "Tila " + std::to_string(s + 1), 5, false);
    TEnergiaLaskenta engine;
    engine.SetData(&data);

    // Memory of one calculation into empty stores, measured once outside the timing.
    data.resultsKwh.Clear();
    data.resultsEuro.Clear();
    const std::size_t before = heap::live;
    heap::peak = before;
    engine.Calculate();
    const double peak = static_cast<double>(heap::peak - before);
    const double stores = static_cast<double>(heap::live - before);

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
    state.counters["per_space"] =
        benchmark::Counter(spaces, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["stores_B"] = stores / spaces;
    state.counters["peak_B"] = peak / spaces;
}
void BM_Calculate(benchmark::State& state) { Run(state, false); }
void BM_CalculateIntoEmptyStores(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_Calculate)->Arg(1)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateIntoEmptyStores)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
