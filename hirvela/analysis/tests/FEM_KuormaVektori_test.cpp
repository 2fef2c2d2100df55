// Loads of the frame solver: equivalent nodal loads against fixed-end formulas, load cases, and
// the load terms of the force curve.

#include "hirvela/analysis/FEM_KuormaVektori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

const double kAlongX[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST(FEM_KuormaVektori, UniformLocalLoadGivesFixedEndForces) {
    FEM_KuormaVektori loads;
    ASSERT_EQ(loads.AddFromLine("1;1;2;2;1;-2;2;2;0;-1"), 1);  // q = 2 N/mm along local y
    const double L = 3000;
    double F[12];
    loads.FixedEndForces(1, 1, F, kAlongX, L);
    EXPECT_NEAR(F[1], 2 * L / 2, 1e-9);
    EXPECT_NEAR(F[7], 2 * L / 2, 1e-9);
    EXPECT_NEAR(F[5], 2 * L * L / 12, 1e-6);
    EXPECT_NEAR(F[11], -2 * L * L / 12, 1e-6);
}

// Fixed-end forces of a triangular load 0..q over the span: 3qL/20, 7qL/20, qL^2/30, qL^2/20.
TEST(FEM_KuormaVektori, TriangularLoadGivesFixedEndForces) {
    double F[12] = {};
    const double q = 1.5, L = 2000;
    FEM_KuormaVektori::LineLoadEndForces(2, 0.0, q, 0.0, L, L, F);
    EXPECT_NEAR(F[1], 3 * q * L / 20, 1e-9);
    EXPECT_NEAR(F[7], 7 * q * L / 20, 1e-9);
    EXPECT_NEAR(F[5], q * L * L / 30, 1e-6);
    EXPECT_NEAR(F[11], -q * L * L / 20, 1e-6);
}

TEST(FEM_KuormaVektori, PointLoadEndForcesAndPositions) {
    const double P = 10, L = 600, a = 200, b = L - a;
    double F[12] = {};
    FEM_KuormaVektori::PointLoadEndForces(2, P, a, L, F);
    EXPECT_NEAR(F[1], P * (b / L) * (b / L) * (1 + 2 * a / L), 1e-12);
    EXPECT_NEAR(F[5], P * a * b * b / (L * L), 1e-9);
    EXPECT_NEAR(F[7], P * (a / L) * (a / L) * (1 + 2 * b / L), 1e-12);
    EXPECT_NEAR(F[11], -P * a * a * b / (L * L), 1e-9);
    double M[12] = {};
    FEM_KuormaVektori::PointLoadEndForces(6, P, a, L, M);
    EXPECT_NEAR(M[1], -6 * P * a * b / (L * L * L), 1e-12);
    EXPECT_NEAR(M[7], 6 * P * a * b / (L * L * L), 1e-12);

    double atEnd[12] = {}, beyond[12] = {};
    FEM_KuormaVektori::PointLoadEndForces(2, P, L, L, atEnd);
    EXPECT_NEAR(atEnd[7], P, 1e-12);
    EXPECT_NEAR(atEnd[1], 0.0, 1e-12);
    FEM_KuormaVektori::PointLoadEndForces(2, P, L + 1, L, beyond);
    for (double v : beyond) EXPECT_EQ(v, 0.0);

    // A negative position is the start; a negative end runs to the member's end.
    FEM_KuormaVektori loads;
    loads.AddFromLine("1;1;2;1;1;-2;10;0;-5;0");
    loads.AddFromLine("2;2;2;2;1;-2;1;1;100;-1");
    double G[12];
    loads.FixedEndForces(1, 1, G, kAlongX, L);
    EXPECT_NEAR(G[1], P, 1e-12);
    loads.FixedEndForces(1, 2, G, kAlongX, L);
    EXPECT_NEAR(G[1] + G[7], L - 100, 1e-9);
}

// A vertical load on a member at 30 degrees splits into an axial part q sin 30 and a transverse
// part q cos 30.
TEST(FEM_KuormaVektori, GlobalLoadSplitsOnInclinedMember) {
    FEM_ratkaisija num;
    const double s[3] = {0, 0, 0}, e[3] = {std::cos(std::numbers::pi / 6) * 1000, std::sin(std::numbers::pi / 6) * 1000, 0};
    double R[9];
    num.DirectionCosines(R, s, e, 0);
    FEM_KuormaVektori loads;
    loads.AddFromLine("1;1;2;2;1;2;1;1;0;-1");
    double F[12];
    loads.FixedEndForces(1, 1, F, R, 1000);
    EXPECT_NEAR(F[0] + F[6], 0.5 * 1000, 1e-9);
    EXPECT_NEAR(F[1] + F[7], std::sqrt(3.0) / 2 * 1000, 1e-9);
}

TEST(FEM_KuormaVektori, LoadCasesAndNodeLoads) {
    FEM_KuormaVektori loads;
    loads.AddFromLine("1;3;1;1;1;2;5;0;0;0");
    loads.AddFromLine("2;1;1;1;1;2;7;0;0;0");
    loads.AddFromLine("3;1;1;1;1;-2;100;0;0;0");  // negative direction: not a node load
    loads.AddFromLine("4;2;1;2;1;2;100;0;0;0");   // type 2: not a node load
    EXPECT_EQ(loads.CountLoadCases(1), 3);
    ASSERT_EQ(loads.loadCases.count, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loads.loadCases.values[i], i + 1.0);
    double six[6];
    loads.NodalLoads(1, 1, six);
    EXPECT_EQ(six[1], 7.0);
    loads.NodalLoads(1, 2, six);
    EXPECT_EQ(six[1], 0.0);
    loads.Clear();
    EXPECT_EQ(loads.loadCases.count, 0);
}

TEST(FEM_KuormaVektori, PointLoadForceTermsOnlyBeyondTheLoad) {
    ZELsarakevektori table(20, 20);
    table.SetLayout(0, 0, 7);
    for (double r : {0.25, 0.5, 0.75}) {
        const double row[7] = {r, 0, 0, 0, 0, 0, 0};
        table.AddRow(nullptr, row, nullptr);
    }
    FEM_KuormaVektori loads;
    loads.AddFromLine("1;1;2;1;1;-2;10;0;500;0");
    loads.AddForceCurves(1, 1, kAlongX, 1000, &table);
    EXPECT_EQ(table.GetDouble(0, 2), 0.0);
    EXPECT_EQ(table.GetDouble(1, 2), 0.0);  // exactly at the load: no term
    EXPECT_EQ(table.GetDouble(2, 2), 10.0);
    EXPECT_NEAR(table.GetDouble(2, 6), 10.0 * 250, 1e-9);
}

}  // namespace
