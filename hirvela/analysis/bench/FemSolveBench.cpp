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

void BM_SolveFiftyElementsTenCases(benchmark::State& state) {
    ProgramScope scope(Program::Hirvela);
    const platform::StringList text = FiftyElementMember();
    FEM_kaikki fem;
    fem.ReadInput(nullptr, &text, 1);
    for (auto _ : state) {
        fem.Solve();
        if (fem.status != 1) state.SkipWithError("not solved");
        benchmark::DoNotOptimize(fem.Vector(9));
    }
    state.counters["equations"] = fem.n;
    state.counters["bandwidth"] = fem.w;
}
BENCHMARK(BM_SolveFiftyElementsTenCases)->Unit(benchmark::kMicrosecond);

void BM_ReadAndSolve(benchmark::State& state) {
    ProgramScope scope(Program::Hirvela);
    const platform::StringList text = FiftyElementMember();
    FEM_kaikki fem;
    for (auto _ : state) {
        fem.ReadInput(nullptr, &text, 1);
        fem.Solve();
        benchmark::DoNotOptimize(fem.Vector(9));
    }
}
BENCHMARK(BM_ReadAndSolve)->Unit(benchmark::kMicrosecond);

// The 6000 mm timber beam in 50 members with ten load cases (uniform load on every member and a
// node load each): the calculation-model text read and solved, as on every entry to the design
// page; and the solution alone.
void BM_TimberBeamReadAndSolve(benchmark::State& state) {
    ProgramScope scope(Program::Hirvela);
    const platform::StringList text = TimberBeamTenCases(50);
    FEM_kaikki fem;
    for (auto _ : state) {
        fem.ReadInput(nullptr, &text, 1);
        fem.Solve();
        if (fem.status != 1) state.SkipWithError("not solved");
        benchmark::DoNotOptimize(fem.Vector(9));
    }
}
BENCHMARK(BM_TimberBeamReadAndSolve)->Unit(benchmark::kMicrosecond);

void BM_TimberBeamSolve(benchmark::State& state) {
    ProgramScope scope(Program::Hirvela);
    const platform::StringList text = TimberBeamTenCases(50);
    FEM_kaikki fem;
    fem.ReadInput(nullptr, &text, 1);
    for (auto _ : state) {
        fem.Solve();
        benchmark::DoNotOptimize(fem.Vector(9));
    }
}
BENCHMARK(BM_TimberBeamSolve)->Unit(benchmark::kMicrosecond);

}  // namespace
