// Numerics of the frame solver: member axes, member stiffness in global axes, the band solver and
// the end-value curves.

#include "hirvela/analysis/FEM_ratkaisija.h"

#include "common/ZELsarakevektori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct AxesCase {
    const char* what;
    double end[3];
    double angle;
    double x[3], y[3], z[3];
};

TEST(FEM_ratkaisija, LocalAxesOfHorizontalVerticalAndTurnedMembers) {
    const AxesCase cases[] = {
        {"along +X", {1000, 0, 0}, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"vertical", {0, 1000, 0}, 0, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {"along +X turned 90", {1000, 0, 0}, 90, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    };
    FEM_ratkaisija num;
    const double start[3] = {0, 0, 0};
    for (const AxesCase& c : cases) {
        double R[9] = {};
        num.DirectionCosines(R, start, c.end, c.angle);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(R[i], c.x[i], 1e-12) << c.what;
            EXPECT_NEAR(R[3 + i], c.y[i], 1e-12) << c.what;
            EXPECT_NEAR(R[6 + i], c.z[i], 1e-12) << c.what;
        }
    }
}

TEST(FEM_ratkaisija, StiffnessIsZeroWithoutModulusOrLength) {
    FEM_ratkaisija num;
    double k[FEM_ratkaisija::kPacked];
    num.ElementStiffness(k, 1, 1, 1, 1, 0.0, 1, 1000);
    for (double v : k) EXPECT_EQ(v, 0.0);
    num.ElementStiffness(k, 1, 1, 1, 1, 1.0, 1, 0.0);
    for (double v : k) EXPECT_EQ(v, 0.0);
}

// The packed global stiffness must equal T-transposed k T computed densely, for an inclined and
// turned member (every block of R non-trivial).
TEST(FEM_ratkaisija, GlobalStiffnessEqualsDenseTransformation) {
    FEM_ratkaisija num;
    double k[FEM_ratkaisija::kPacked];
    num.ElementStiffness(k, 3.0, 2.0, 1.5, 100.0, 10.0, 4.0, 1500.0);
    double dense[12][12];
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) dense[i][j] = k[FEM_ratkaisija::Packed(i + 1, j + 1)];
    double R[9];
    const double s[3] = {10, 20, 30}, e[3] = {800, 900, -400};
    num.DirectionCosines(R, s, e, 25.0);
    num.GlobalStiffness(k, R);
    auto T = [&R](int a, int b) { return a / 3 == b / 3 ? R[3 * (a % 3) + b % 3] : 0.0; };
    for (int i = 0; i < 12; ++i)
        for (int j = i; j < 12; ++j) {
            double sum = 0.0;
            for (int a = 0; a < 12; ++a)
                for (int b = 0; b < 12; ++b) sum += T(a, i) * dense[a][b] * T(b, j);
            EXPECT_NEAR(k[FEM_ratkaisija::Packed(i + 1, j + 1)], sum, 1e-9 * (std::fabs(sum) + 1.0));
        }
}

// Band solve of a symmetric system with bandwidth 2 and two right-hand sides (one null).
TEST(FEM_ratkaisija, BandSolverSolvesSeveralVectors) {
    // 4 x 4 tridiagonal [4 -1; -1 4 -1; ...] with the solution 1, 2, 3, 4.
    double band[8] = {4, -1, 4, -1, 4, -1, 4, 0};
    double b[4] = {4 * 1 - 2, -1 + 8 - 3, -2 + 12 - 4, -3 + 16};
    double* vecs[2] = {b, nullptr};
    FEM_ratkaisija num;
    ASSERT_EQ(num.Factorize(band, 4, 2), 1);
    EXPECT_EQ(num.ForwardReduce(band, vecs, 4, 2, 2), 1);
    EXPECT_EQ(num.BackSubstitute(band, vecs, 4, 2, 2), 1);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], i + 1.0, 1e-12);
}

TEST(FEM_ratkaisija, VanishingPivotsAreReported) {
    FEM_ratkaisija num;
    double zeroFirst[4] = {0, 1, 2, 0};
    EXPECT_EQ(num.Factorize(zeroFirst, 2, 2), -1);
    EXPECT_EQ(zeroFirst[1], 1.0);  // nothing changed
    // A singular pair whose second pivot is round-off, not an exact zero: a mechanism.
    const double c = 1.0 / 3.0;
    double singular[4] = {c, -c, c, 0};
    EXPECT_EQ(num.Factorize(singular, 2, 2), -1);
    double tiny[2] = {1e-120, 0};
    double v[1] = {1};
    double* vecs[1] = {v};
    EXPECT_EQ(num.BackSubstitute(tiny, vecs, 1, 1, 1), -31);
}

TEST(FEM_ratkaisija, CurvesFromEndValues) {
    ZELsarakevektori table(20, 20);
    table.SetLayout(0, 0, 4);
    for (double r : {0.0, 0.5, 1.000005, 1.5}) {
        const double row[4] = {r, 7, 7, 7};
        table.AddRow(nullptr, row, nullptr);
    }
    FEM_ratkaisija num;
    double s[12] = {};
    s[1] = 1.0;  // start node moves 1 along y
    num.DeflectionCurve(s, &table, 1000.0);
    EXPECT_NEAR(table.GetDouble(1, 2), 0.5, 1e-12);
    EXPECT_NEAR(table.GetDouble(1, 1), 0.0, 1e-12);
    EXPECT_NEAR(table.GetDouble(1, 3), 0.0, 1e-12);
    EXPECT_NE(table.GetDouble(2, 1), 7.0);  // just past the end: still computed
    EXPECT_EQ(table.GetDouble(3, 1), 7.0);  // outside the member: untouched

    ZELsarakevektori forces(20, 20);
    forces.SetLayout(0, 0, 7);
    const double row[7] = {0.5, 0, 0, 0, 0, 0, 0};
    forces.AddRow(nullptr, row, nullptr);
    const double f[12] = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0};
    num.ForceCurve(f, &forces, 100.0);
    const double expected[7] = {0.5, 1, 2, 3, 4, 3 * 50.0 + 5, 2 * 50.0 - 6};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(forces.GetDouble(0, i), expected[i]);
}

}  // namespace
