// The inner step of the design page's section search: combine the member forces of one stress
// combination and check them, for a member of three spans with six load cases and eight
// combinations (design code 3, C24, the shipped table). The search repeats it for every section
// of the library and every stress combination.

#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/Laskenta_funktiot.h"
#include "hirvela/analysis/Laskentamallisivu.h"

#include "common/ProgramProfile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<HIRVELA_data> ThreeSpanMember() {
    // The installation data in the source tree serves as the program folder (read only).
    auto doc = std::make_unique<HIRVELA_data>(std::string(SUITE_SOURCE_DIR) + "/data/hirvela/hirvela");
    doc->designCode = 3;
    doc->LoadCaseDefaults(3);
    doc->materials.material[2] = 6;  // C24
    for (double x : {2000.0, 4000.0}) {
        const char* name[] = {" "};
        const int ints[] = {RakenneVektori::kSupport, 6111000};
        doc->structure.AddRow(name, &x, ints);
    }
    // Six cases: uniform, partial linear, point loads in and out of the plane, axial.
    auto load = [&](int c, int type, int direction, double q1, double q2, double x1, double x2) {
        const char* name[] = {" "};
        const int ints[] = {c, type, direction, 1};
        const double d[] = {q1, q2, x1, x2};
        doc->loads.AddRow(name, d, ints);
    };
    load(0, 2, 2, -0.5, -0.5, 0, 6000);
    load(1, 2, 2, -1.0, -2.0, 500, 3500);
    load(2, 1, 2, -2000, 0, 1000, 0);
    load(2, 1, 2, -2000, 0, 5000, 0);
    load(3, 2, 2, -1.5, -1.5, 0, 6000);
    load(4, 1, 3, 300, 0, 3000, 0);
    load(5, 1, 1, -4000, 0, 6000, 0);
    KuormaYhdVektori& c = doc->loads.combinations;
    c.Clear();
    for (int k = 0; k < 8; ++k) {
        c.AddHeader(k, 1, 0.0);
        for (int i = 0; i < 6; ++i) c.AddFactor(k, i, i == 0 ? 1.15 : (i == k % 6 ? 1.5 : 1.05));
    }
    platform::StringList input, messages;
    WriteCalculationModel(*doc, input);
    SolveCalculationModel(*doc, input, messages);
    return doc;
}

// One combine-and-check: 3 frame members, about 45 result points, 6 cases.
void BM_CombineAndCheckOneCombination(benchmark::State& state) {
    ProgramScope scope(Program::Hirvela);
    auto doc = ThreeSpanMember();
    if (doc->solved != 1) state.SkipWithError("not solved");
    ZELsarakevektori rows(20, 20);
    rows.SetLayout(0, 2, 2);
    int combination = 0;
    for (auto _ : state) {
        if (CheckStresses(*doc, combination, rows) != kChecked) state.SkipWithError("not checked");
        benchmark::DoNotOptimize(rows.count);
        combination = (combination + 1) % 8;
    }
}
BENCHMARK(BM_CombineAndCheckOneCombination)->Unit(benchmark::kMicrosecond);

// A section search: 200 sections, every one checked for all 8 combinations.
void BM_SectionSearch200Sections(benchmark::State& state) {
    ProgramScope scope(Program::Hirvela);
    auto doc = ThreeSpanMember();
    if (doc->solved != 1) state.SkipWithError("not solved");
    doc->profiles.Clear();
    for (int i = 0; i < 200; ++i) {
        const int b = 40 + 5 * (i % 20), h = 95 + 15 * (i / 20);
        doc->profiles.AddFromLine("p;1;" + std::to_string(b) + ";" + std::to_string(h) + ";0;0;0;0;0;0;0;0");
    }
    ZELsarakevektori rows(20, 20);
    rows.SetLayout(0, 2, 2);
    for (auto _ : state) {
        for (int s = 0; s < doc->profiles.count; ++s) {
            doc->profiles.activeRow = s;
            for (int k = 0; k < 8; ++k)
                if (CheckStresses(*doc, k, rows) != kChecked) state.SkipWithError("not checked");
        }
        benchmark::DoNotOptimize(rows.count);
    }
}
BENCHMARK(BM_SectionSearch200Sections)->Unit(benchmark::kMillisecond);

}  // namespace
