// A full recalculation of a 20-layer structure with thermal bridges under 12 monthly climate cases:
// resistances and limits, U value, and for every case the temperature and vapour profiles and the
// condensation, as the result pages do after every edit. The arrays are made once, outside the
// timed loop, as the pages keep theirs.
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/model/TransmissionEnergy.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BuildStructure(TKerrosVektori& s) {
    for (int i = 0; i < 20; ++i) {
        const char* texts[] = {"Kerros", nullptr, nullptr};
        const double values[] = {10.0 + 5.0 * i, i % 3 == 0 ? 0.037 : 0.13 + 0.01 * i,
                                 i % 4 == 0 ? 0.00072 / 200 : 0.00072 / (1 + i), 50.0, 300.0};
        const int ints[] = {1 + i % 17, 0, i == 7 ? 0 : 1};
        s.AddRow(texts, values, ints);
        if (i % 5 == 1) {
            const double bridge[] = {0.002, 0.13, 5.0 + 2.0 * i, 300.0, 450.0};
            const int bints[] = {2, 3, 0};
            s.SetBridge(i, texts, bridge, bints);
        }
    }
    s.weightLower = 1.0;
    s.weightUpper = 1.0;
    s.bridgeArrangement = 3;
}

void BuildCases(TLjaKvektori& cases) {
    // Monthly mean outdoor temperatures of climate zone I, °C, and outdoor humidities, %.
    const double tOut[] = {-3.97, -4.5, -2.58, 4.5, 10.76, 14.23, 17.3, 16.05, 10.53, 6.2, 0.5, -2.19};
    const double rhOut[] = {90, 88, 80, 70, 65, 68, 70, 75, 82, 87, 91, 91};
    const double hours[] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
    for (int m = 0; m < 12; ++m) {
        const char* name[] = {"Kuukausi"};
        const double values[] = {tOut[m], 21.0, rhOut[m], 45.0, hours[m]};
        cases.AddRow(name, values, nullptr);
    }
}

void BM_FullRecalculation(benchmark::State& state) {
    TKerrosVektori s(15, 5);
    TLjaKvektori cases(15, 5);
    BuildStructure(s);
    BuildCases(cases);
    const int n = s.NodeCount();
    std::vector<double> t(n), rates(n);
    std::vector<VapourPair> profile(n);
    for (auto _ : state) {
        double sum = s.ThermalResistance() + s.LowerLimitResistance() + s.UpperLimitResistance();
        const double u = s.UValue();
        sum += u;
        for (int c = 0; c < cases.count; ++c) {
            double t1 = 0, t2 = 0, rh1 = 0, rh2 = 0;
            cases.GetBoundaryConditions(c, s.insideFlag, t1, t2, rh1, rh2);
            s.TemperatureProfile(t, t1, t2);
            sum += s.VapourPressureProfile(profile, t, t1, t2, rh1, rh2);
            s.Condensation(profile, t, rates, 0, 1);
            double e = 0.0;
            if (CaseTransmissionEnergy(s, cases, c, u, e)) sum += e;
            sum += rates[2];
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FullRecalculation)->Unit(benchmark::kMicrosecond);

// A five-layer brick wall under one climate case, from its layer values to the thermal
// resistance, U value, temperatures, vapour pressures and Glaser condensation: the work of one
// variant in a batch study.
void BM_FiveLayerWallOneCase(benchmark::State& state) {
    TKerrosVektori s(15, 5);
    const double deltaAir = 2.0e-7 * 3600.0;  // g/(m h Pa)
    const struct {
        double d, lambda, mu;
    } layers[] = {{110, 0.667, 10}, {10, 0.41, 10}, {30, 0.0375, 20}, {30, 0.445, 10}, {10, 0.57, 6}};
    for (const auto& l : layers) {
        const char* texts[] = {"Kerros", nullptr, nullptr};
        const double values[] = {l.d, l.lambda, deltaAir / l.mu, 0.0, 0.0};
        const int ints[] = {1, 0, 1};
        s.AddRow(texts, values, ints);
    }
    const int n = s.NodeCount();
    std::vector<double> t(n), rates(n);
    std::vector<VapourPair> profile(n);
    for (auto _ : state) {
        double sum = s.ThermalResistance() + s.UValue();
        s.TemperatureProfile(t, 5.0, 20.0);
        sum += s.VapourPressureProfile(profile, t, 5.0, 20.0, 96.0, 55.0);
        s.Condensation(profile, t, rates, 0, 1);
        sum += rates[2] + rates[3];
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FiveLayerWallOneCase)->Unit(benchmark::kMicrosecond);

}  // namespace
