// Whole solve of a member of 50 elements with 10 load cases: releases, numbering, assembly, band
// factorisation and the solution of every case.

#include "hirvela/analysis/FEM_kaikki.h"
#include "hirvela/analysis/tests/FemTestModels.h"

#include "common/ProgramProfile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

platform::StringList FiftyElementMember() {
    std::string t = "[ ==== 101 ==== ]\n";
    for (int i = 0; i <= 50; ++i) t += std::to_string(i + 1) + ";" + std::to_string(120 * i) + ";0;0\n";
    t += "[ ==== 201 ==== ]\n";
    for (int i = 1; i <= 50; ++i)
        t += std::to_string(i) + ";" + std::to_string(i) + ";" + std::to_string(i + 1) +
             (i == 25 ? ";1;1;6111111;6111110;0;0;0\n" : ";1;1;6111111;6111111;0;0;0\n");
    t += "[ ==== 301 ==== ]\n1;1;6111111\n2;26;6111000\n3;51;6111000\n";
    t += "[ ==== 401 ==== ]\n";
    int number = 1;
    for (int c = 1; c <= 10; ++c) {
        for (int e = 1; e <= 50; ++e)
            t += std::to_string(number++) + ";" + std::to_string(c) + ";2;3;" + std::to_string(e) +
                 ";2;-" + std::to_string(c) + ";-" + std::to_string(c + 1) + ";0;-1\n";
        t += std::to_string(number++) + ";" + std::to_string(c) + ";2;1;" + std::to_string(5 * c) +
             ";-2;-1000;0;60;0\n";
    }
    t += "[ ==== 501 ==== ]\n1;1;1;1;1;1;1;1;1;1;1;1\n";
    t += "[ ==== 601 ==== ]\n2;1;1;1.0;1.0;1;0;0;0;0;0;0\n[ ==== 999 ==== ]\n";
    platform::StringList list;
    list.SetText(t);
    return list;
}

// The solution of every load case alone (the text read once), or the text read and solved in
// each round, as on every entry to the design page.
void SolveModel(benchmark::State& state, const platform::StringList& text, bool readEachTime) {
    ProgramScope scope(Program::Hirvela);
    FEM_kaikki fem;
    fem.ReadInput(nullptr, &text, 1);
    for (auto _ : state) {
        if (readEachTime) fem.ReadInput(nullptr, &text, 1);
        fem.Solve();
        if (fem.status != 1) state.SkipWithError("not solved");
        benchmark::DoNotOptimize(fem.Vector(9));
    }
    state.counters["equations"] = fem.n;
    state.counters["bandwidth"] = fem.w;
}

// The member above, and the 6000 mm timber beam in 50 members with ten load cases (a uniform
// load on every member and a node load each).
BENCHMARK_CAPTURE(SolveModel, FiftyElementsTenCases, FiftyElementMember(), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveModel, ReadAndSolveFiftyElements, FiftyElementMember(), true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveModel, TimberBeamTenCases, TimberBeamTenCases(50), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveModel, ReadAndSolveTimberBeam, TimberBeamTenCases(50), true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
