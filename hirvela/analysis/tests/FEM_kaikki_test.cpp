// The frame solver end to end: calculation-model texts in, reactions, member forces and
// deflections out, checked against closed-form beam theory. The models use E = G = 1 and
// I = It = A = 1, as the timber program solves; the formulas below use the same values.

#include "hirvela/analysis/FEM_kaikki.h"
#include "hirvela/analysis/tests/FemTestModels.h"

#include "common/ProgramProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double kRel = 1e-6;

void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, kRel * std::fabs(expected)) << what;
}

class FemSolve : public ::testing::Test {
protected:
    void Read(const platform::StringList& text) { fem.ReadInput(nullptr, &text, 1); }
    int Solve(const platform::StringList& text) {
        fem.ReadInput(nullptr, &text, 1);
        fem.Solve();
        return fem.status;
    }
    // N, Vy, Vz, T, My, Mz of a member at the relative position r.
    std::vector<double> ForcesAt(int member, int loadCase, double r) {
        ZELsarakevektori table(20, 20);
        table.SetLayout(0, 0, 7);
        const double row[7] = {r, 0, 0, 0, 0, 0, 0};
        table.AddRow(nullptr, row, nullptr);
        double f[12];
        fem.MemberForces(member, loadCase, f, &table);
        std::vector<double> out;
        for (int i = 1; i < 7; ++i) out.push_back(table.GetDouble(0, i));
        return out;
    }
    // Local displacements x, y, z of a member at r.
    std::vector<double> DeflectionAt(int member, int loadCase, double r) {
        ZELsarakevektori table(20, 20);
        table.SetLayout(0, 0, 4);
        const double row[4] = {r, 0, 0, 0};
        table.AddRow(nullptr, row, nullptr);
        double u[12];
        fem.MemberDisplacements(member, loadCase, u, &table);
        return {table.GetDouble(0, 1), table.GetDouble(0, 2), table.GetDouble(0, 3)};
    }
    std::vector<double> Reactions(int support, int loadCase) {
        double six[6];
        fem.SupportReactions(support, loadCase, six);
        return {six, six + 6};
    }
    // Debug helper: the sum of the applied loads (forces, and moments about the origin) against
    // the sum of the reactions, printed; returns the largest residual relative to the loads.
    double Equilibrium(int loadCase) {
        double applied[6] = {}, reacted[6] = {};
        auto addAt = [](double* sum, const double* p, const double* f) {
            for (int i = 0; i < 3; ++i) sum[i] += f[i];
            sum[3] += p[1] * f[2] - p[2] * f[1] + f[3];
            sum[4] += p[2] * f[0] - p[0] * f[2] + f[4];
            sum[5] += p[0] * f[1] - p[1] * f[0] + f[5];
        };
        auto nodePoint = [this](int node, double* p) {
            const int r = fem.nodes.Find(node);
            for (int i = 0; i < 3; ++i) p[i] = fem.nodes.GetDouble(r, i);
        };
        for (int r = 0; r < fem.loads.count; ++r) {
            if (fem.loads.GetInt(r, FEM_KuormaVektori::kCase) != loadCase) continue;
            const int target = fem.loads.GetInt(r, FEM_KuormaVektori::kTarget);
            double p[3];
            if (fem.loads.GetInt(r, FEM_KuormaVektori::kKind) == 1) {
                double f[6] = {};
                f[fem.loads.GetInt(r, FEM_KuormaVektori::kDirection) - 1] =
                    fem.loads.GetDouble(r, FEM_KuormaVektori::kQ1);
                nodePoint(target, p);
                addAt(applied, p, f);
                continue;
            }
            // Element loads by their statically equivalent end loads, in global axes.
            const int e = fem.FindElement(target);
            double s[3], t[3], L, R[9] = {};
            fem.MemberEnds(e, s, t, &L);
            fem.numerics.DirectionCosines(R, s, t, 0.0);
            double F[12] = {};
            fem.loads.RowEndForces(r, F, R, L);
            fem.numerics.Transform(F, R, 1, 12);
            addAt(applied, s, F);
            addAt(applied, t, F + 6);
        }
        for (int s = 0; s < fem.supports.count; ++s) {
            double p[3], six[6];
            nodePoint(fem.supports.GetInt(s, FEM_TuetVektori::kNode), p);
            fem.SupportReactions(fem.supports.GetInt(s, 0), loadCase, six);
            addAt(reacted, p, six);
        }
        double scale = 0.0, worst = 0.0;
        for (double v : applied) scale = std::max(scale, std::fabs(v));
        for (int i = 0; i < 6; ++i) worst = std::max(worst, std::fabs(applied[i] + reacted[i]));
        const double relative = scale > 0 ? worst / scale : worst;
        std::printf("equilibrium case %d: applied %g %g %g | %g %g %g, reactions %g %g %g | %g %g %g,"
                    " relative residual %.3g\n",
                    loadCase, applied[0], applied[1], applied[2], applied[3], applied[4], applied[5],
                    reacted[0], reacted[1], reacted[2], reacted[3], reacted[4], reacted[5], relative);
        return relative;
    }

    ProgramScope scope{Program::Hirvela};
    FEM_kaikki fem;
};

// Simply supported beam, L = 6000 mm, supports pinned (X, Y, Z and torsion held).
platform::StringList SimpleBeam(const std::string& loads) {
    return ModelText({{101, "1;0;0;0\n2;6000;0;0"},
                      {201, "1;1;2;1;1;6111111;6111111;0;0;0"},
                      {301, "1;1;6111100\n2;2;6111100"},
                      {401, loads},
                      {501, kUnitMaterial},
                      {601, kUnitSection}});
}

// Uniform load q = 1 N/mm downwards: reactions qL/2 = 3000 N, mid-span moment qL^2/8,
// mid-span deflection 5 q L^4 / (384 EI).
TEST_F(FemSolve, SimplySupportedBeamUnderUniformLoad) {
    ASSERT_EQ(Solve(SimpleBeam("1;1;2;2;1;2;-1;-1;0;-1")), 1);
    const double q = 1, L = 6000;
    ExpectClose(Reactions(1, 1)[1], q * L / 2, "left reaction");
    ExpectClose(Reactions(2, 1)[1], q * L / 2, "right reaction");
    ExpectClose(ForcesAt(1, 1, 0.5)[5], q * L * L / 8, "mid-span moment");
    ExpectClose(DeflectionAt(1, 1, 0.5)[1], -5 * q * std::pow(L, 4) / 384, "mid-span deflection");
    EXPECT_LT(Equilibrium(1), 1e-9);
}

// Point load P = 1000 N at a = 2000 mm (b = 4000): reactions Pb/L and Pa/L, moment Pab/L and
// deflection P a^2 b^2 / (3 EI L) under the load.
TEST_F(FemSolve, SimplySupportedBeamUnderPointLoad) {
    ASSERT_EQ(Solve(SimpleBeam("1;1;2;1;1;2;-1000;0;2000;0")), 1);
    const double P = 1000, L = 6000, a = 2000, b = 4000;
    ExpectClose(Reactions(1, 1)[1], P * b / L, "left reaction");
    ExpectClose(Reactions(2, 1)[1], P * a / L, "right reaction");
    ExpectClose(ForcesAt(1, 1, a / L)[5], P * a * b / L, "moment under the load");
    ExpectClose(DeflectionAt(1, 1, a / L)[1], -P * a * a * b * b / (3 * L), "deflection under the load");
    EXPECT_LT(Equilibrium(1), 1e-9);
}

// The timber beam of ten load cases in 50 members (E 11000, 50 x 200 mm), against the closed
// forms added up case by case: uniform w = 0.1 k N/mm gives the reactions wL/2 and the mid-span
// deflection 5 w L^4 / (384 EI); P = 1000 N at a gives P (L - a) / L and P a / L and, at mid-span,
// P c (3 L^2 - 4 c^2) / (48 EI) with c the shorter distance from a support.
TEST_F(FemSolve, TimberBeamTenCasesBySuperposition) {
    ASSERT_EQ(Solve(TimberBeamTenCases(50)), 1);
    const double L = 6000, P = 1000, EI = 11000 * (50.0 * 200 * 200 * 200 / 12);
    for (int k = 1; k <= 10; ++k) {
        const double w = 0.1 * k, a = k < 10 ? 600.0 * k : 3000.0, c = std::min(a, L - a);
        const double left = w * L / 2 + P * (L - a) / L, right = w * L / 2 + P * a / L;
        const double mid = -(5 * w * std::pow(L, 4) / (384 * EI) + P * c * (3 * L * L - 4 * c * c) / (48 * EI));
        double u[12];
        fem.MemberDisplacements(25, k, u, nullptr);  // member 25 ends at mid-span
        const double got[3] = {Reactions(1, k)[1], Reactions(2, k)[1], u[7]};
        const double want[3] = {left, right, mid};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-10 * std::fabs(want[i])) << "case " << k << " value " << i;
    }
}

// Two spans of l = 3000 mm under q = 1 N/mm: reactions 3ql/8, 10ql/8, 3ql/8; support moment -ql^2/8.
TEST_F(FemSolve, TwoSpanContinuousBeam) {
    const auto text = ModelText({{101, "1;0;0;0\n2;3000;0;0\n3;6000;0;0"},
                                 {201, "1;1;2;1;1;6111111;6111111;0;0;0\n2;2;3;1;1;6111111;6111111;0;0;0"},
                                 {301, "1;1;6111100\n2;2;6111100\n3;3;6111100"},
                                 {401, "1;1;2;2;1;2;-1;-1;0;-1\n2;1;2;2;2;2;-1;-1;0;-1"},
                                 {501, kUnitMaterial},
                                 {601, kUnitSection}});
    ASSERT_EQ(Solve(text), 1);
    const double q = 1, l = 3000;
    ExpectClose(Reactions(1, 1)[1], 3 * q * l / 8, "end reaction");
    ExpectClose(Reactions(2, 1)[1], 10 * q * l / 8, "middle reaction");
    ExpectClose(Reactions(3, 1)[1], 3 * q * l / 8, "end reaction");
    ExpectClose(ForcesAt(1, 1, 1.0)[5], -q * l * l / 8, "support moment, span 1");
    ExpectClose(ForcesAt(2, 1, 0.0)[5], -q * l * l / 8, "support moment, span 2");
    EXPECT_LT(Equilibrium(1), 1e-9);
}

// Cantilever of L = 6000 mm fixed at node 1, one load case per tip load, so that every freedom
// carries load: axial P L/(EA); in-plane P L^3/(3EI) with tip rotation P L^2/(2EI); out of plane
// likewise about Y; torsion T L/(G It).
TEST_F(FemSolve, CantileverExercisesEverySixFreedoms) {
    const auto text = ModelText({{101, "1;0;0;0\n2;6000;0;0"},
                                 {201, "1;1;2;1;1;6111111;6111111;0;0;0"},
                                 {301, "1;1;6111111"},
                                 {401, "1;1;1;1;2;1;1000;0;0;0\n2;2;1;1;2;2;-1000;0;0;0\n"
                                       "3;3;1;1;2;3;1000;0;0;0\n4;4;1;1;2;4;1000;0;0;0"},
                                 {501, kUnitMaterial},
                                 {601, kUnitSection}});
    ASSERT_EQ(Solve(text), 1);
    const double P = 1000, L = 6000;
    double u[12];
    fem.MemberDisplacements(1, 1, u, nullptr);
    ExpectClose(u[6], P * L, "axial tip displacement");
    ExpectClose(Reactions(1, 1)[0], -P, "axial reaction");
    fem.MemberDisplacements(1, 2, u, nullptr);
    ExpectClose(u[7], -P * L * L * L / 3, "in-plane tip deflection");
    ExpectClose(u[11], -P * L * L / 2, "in-plane tip rotation");
    ExpectClose(Reactions(1, 2)[1], P, "in-plane reaction");
    ExpectClose(Reactions(1, 2)[5], P * L, "in-plane fixed-end moment");
    fem.MemberDisplacements(1, 3, u, nullptr);
    ExpectClose(u[8], P * L * L * L / 3, "out-of-plane tip deflection");
    ExpectClose(u[10], -P * L * L / 2, "out-of-plane tip rotation");
    ExpectClose(Reactions(1, 3)[4], P * L, "out-of-plane fixed-end moment");
    fem.MemberDisplacements(1, 4, u, nullptr);
    ExpectClose(u[9], P * L, "twist");
    ExpectClose(Reactions(1, 4)[3], -P, "torsion reaction");
    ExpectClose(ForcesAt(1, 4, 0.5)[3], -P, "torque along the member");
    for (int c = 1; c <= 4; ++c) EXPECT_LT(Equilibrium(c), 1e-9);
}

// An inclined beam with one pinned end only can turn about that end: no solution, a coded message.
TEST_F(FemSolve, MechanismIsReportedNotSolved) {
    const auto text = ModelText({{101, "1;0;0;0\n2;5196.152;3000;0"},
                                 {201, "1;1;2;1;1;6111111;6111111;0;0;0"},
                                 {301, "1;1;6111100"},
                                 {401, "1;1;2;2;1;2;-1;-1;0;-1"},
                                 {501, kUnitMaterial},
                                 {601, kUnitSection}});
    EXPECT_LT(Solve(text), 0);
    EXPECT_STREQ(fem.messages.Line(1001, 1), "Gaussin eliminoinnissa virhe (-1)");
    double f[12];
    fem.MemberForces(1, 1, f, nullptr);
    for (double v : f) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Reactions(1, 1)[1], 0.0);
}

// A hinge at the end of member 1 gives one generated node with a rotation of its own: 19 equations.
TEST_F(FemSolve, HingeBecomesGeneratedNode) {
    const auto text = ModelText({{101, "1;0;0;0\n2;3000;0;0\n3;6000;0;0"},
                                 {201, "1;1;2;1;1;6111111;6111110;0;0;0\n2;2;3;1;1;6111111;6111111;0;0;0"},
                                 {301, "1;1;6111100\n2;2;6111100\n3;3;6111100"},
                                 {401, "1;2;2;2;1;2;-1;-1;0;-1\n2;5;2;2;2;2;-1;-1;0;-1"},
                                 {501, kUnitMaterial},
                                 {601, kUnitSection}});
    ASSERT_EQ(Solve(text), 1);
    EXPECT_EQ(fem.n, 19);
    EXPECT_GE(fem.nodes.Find(1000001), 0);
    // Span 1 is simply supported through the hinge: no moment at its end, qL/2 at its start.
    EXPECT_NEAR(ForcesAt(1, 2, 1.0)[5], 0.0, 1e-3);
    ExpectClose(Reactions(1, 2)[1], 1500, "span 1 reaction");
    // Load cases 2 and 5 answer; case 3 gives zeros.
    double u[12];
    fem.MemberDisplacements(2, 3, u, nullptr);
    for (double v : u) EXPECT_EQ(v, 0.0);
    EXPECT_LT(Equilibrium(2), 1e-9);
    EXPECT_LT(Equilibrium(5), 1e-9);
    // A second solve starts from the input again.
    fem.Solve();
    EXPECT_EQ(fem.status, 1);
    EXPECT_EQ(fem.n, 19);
}

// Reactions come out in the held freedoms only.
TEST_F(FemSolve, ReactionsOnlyInHeldFreedoms) {
    ASSERT_EQ(Solve(SimpleBeam("1;1;2;2;1;2;-1;-1;0;-1")), 1);
    const auto r = Reactions(1, 1);
    EXPECT_EQ(r[4], 0.0);
    EXPECT_EQ(r[5], 0.0);
    EXPECT_EQ(Reactions(7, 1)[1], 0.0);  // no such support
}

struct BadInput {
    const char* what;
    int section;       // section that holds the message
    const char* text;  // the message
    int code;          // the result: the code of the last failing check
    platform::StringList model;
};

platform::StringList Replace(int section, const std::string& body) {
    std::vector<std::pair<int, std::string>> s = {{101, "1;0;0;0\n2;6000;0;0"},
                                                  {201, "1;1;2;1;1;6111111;6111111;0;0;0"},
                                                  {301, "1;1;6111100\n2;2;6111100"},
                                                  {401, "1;1;2;2;1;2;-1;-1;0;-1"},
                                                  {501, kUnitMaterial},
                                                  {601, kUnitSection}};
    std::vector<std::pair<int, std::string>> out;
    for (auto& p : s) {
        if (p.first != section) out.push_back(p);
        else if (!body.empty()) out.push_back({section, body});
    }
    return ModelText(out);
}

TEST_F(FemSolve, BadInputGivesCodedMessages) {
    const BadInput cases[] = {
        {"no members (the load's member is missing too)", 200, "Sauvoja liian vähän (<1)", -404,
         Replace(201, "")},
        {"no loads", 400, "Kuormia liian vähän (<1)", -407, Replace(401, "")},
        {"no supports", 300, "Tuentoja liian vähän", -306, Replace(301, "")},
        {"no material", 500, "Materiaaleja ei ole määritelty", -501, Replace(501, "")},
        {"no section", 600, "Sauvojen profiileja ei ole määritelty", -601, Replace(601, "")},
        {"zero length", 200, "Sauvan pituus = 0", -206, Replace(101, "1;0;0;0\n2;0;0;0")},
        {"unknown end node (no length either)", 200, "Sauvan loppusolmun numero virheellinen", -206,
         Replace(201, "1;1;9;1;1;6111111;6111111;0;0;0")},
        {"unknown support node", 300, "Tuen solmunumero virheellinen", -302,
         Replace(301, "1;1;6111100\n2;9;6111100")},
        {"restraint digit 2", 300, "Tuen tuentamerkintä virheellinen", -305,
         Replace(301, "1;1;6121100\n2;2;6111100")},
        {"restraint too short", 300, "Tuen tuentamerkintä virheellinen", -305,
         Replace(301, "1;1;611110\n2;2;6111100")},
        {"release code", 200, "Sauvan vapautusmerkintä virheellinen", -205,
         Replace(201, "1;1;2;1;1;7111111;6111111;0;0;0")},
        {"load beyond the end", 400, "Kuorman paikka sauvan ulkopuolella", -408,
         Replace(401, "1;1;2;1;1;2;-1;0;6000.5;0")},
        {"line load beyond the end", 400, "Kuorman paikka sauvan ulkopuolella", -408,
         Replace(401, "1;1;2;2;1;2;-1;-1;0;7000")},
        {"unknown load node", 400, "Kuorman solmunumero väärin", -403, Replace(401, "1;1;1;1;9;2;-1;0;0;0")},
        {"element direction 7", 400, "Elementtikuorman suunta väärin (oltava (+-)1-6)", -406,
         Replace(401, "1;1;2;1;1;7;-1;0;100;0")},
        {"node direction -2", 400, "Solmukuorman suunta väärin (oltava 1-6)", -405,
         Replace(401, "1;1;1;1;1;-2;-1;0;0;0")},
        {"load type 4", 400, "Tuntematon kuormatyyppi (ei piste,viiva tai trapetsi)", -402,
         Replace(401, "1;1;2;4;1;2;-1;0;0;0")},
        {"one node: the checks after it run too", 300, "Tuen solmunumero virheellinen", -302,
         Replace(101, "1;0;0;0")},
        {"node number above the generated range", 100, "Solmunumero liian suuri (> 1000000)", -103,
         Replace(101, "1;0;0;0\n2;6000;0;0\n2000000;0;0;0")},
    };
    for (const BadInput& c : cases) {
        fem.ReadInput(nullptr, &c.model, 1);
        EXPECT_EQ(fem.CheckInput(), c.code) << c.what;
        bool found = false;
        for (int i = 1; i <= fem.messages.LineCount(c.section); ++i)
            found = found || std::string(fem.messages.Line(c.section, i)) == c.text;
        EXPECT_TRUE(found) << c.what;
        fem.Solve();
        EXPECT_EQ(fem.status, c.code) << c.what;
        double f[12];
        fem.MemberForces(1, 1, f, nullptr);
        for (double v : f) EXPECT_EQ(v, 0.0) << c.what;
    }
}

TEST_F(FemSolve, CheckMessagesCountAndOrder) {
    // Two nodes numbered 3: two messages; one node: the member checks follow.
    Read(ModelText({{101, "3;0;0;0\n3;1;0;0\n4;2;0;0"}}));
    fem.CheckInput();
    EXPECT_EQ(fem.messages.LineCount(100), 2);
    EXPECT_STREQ(fem.messages.Line(100, 1), "Päällekkäisiä solmunumeroita");
    Read(Replace(101, "1;0;0;0"));
    fem.CheckInput();
    EXPECT_STREQ(fem.messages.Line(100, 1), "Solmuja liian vähän (< 2)");
    EXPECT_STREQ(fem.messages.Line(200, 1), "Sauvan loppusolmun numero virheellinen");
    // A node load in direction -2 is reported once, not also as an element-load direction.
    Read(Replace(401, "1;1;1;1;1;-2;-1;0;0;0"));
    fem.CheckInput();
    EXPECT_EQ(fem.messages.LineCount(400), 1);
    // Two supports with the same number are reported however many nodes there are.
    Read(Replace(301, "1;1;6111100\n1;2;6111100"));
    EXPECT_EQ(fem.CheckInput(), -301);
}

// Extreme but parseable numbers end in a coded failure or finite results, never NaN.
TEST_F(FemSolve, ExtremeNumbersGiveNoNaN) {
    const char* materials[] = {"1;1;1e35;1e35;1;1;1;1;1;1;1;1", "1;1;1e-30;1;1;1;1;1;1;1;1;1"};
    const char* nodes[] = {"1;0;0;0\n2;6000;0;0", "1;0;0;0\n2;1e30;0;0", "1;0;0;0\n2;1e-30;0;0"};
    for (const char* mat : materials) {
        for (const char* nd : nodes) {
            auto text = ModelText({{101, nd},
                                   {201, "1;1;2;1;1;6111111;6111111;0;0;0"},
                                   {301, "1;1;6111100\n2;2;6111100"},
                                   {401, "1;1;2;2;1;2;-1e30;-1e30;0;-1"},
                                   {501, mat},
                                   {601, "2;1;1e30;1e-30;1;1e30;0;0;0;0;0;0"}});
            Solve(text);
            double f[12], u[12], r[6];
            fem.MemberForces(1, 1, f, nullptr);
            fem.MemberDisplacements(1, 1, u, nullptr);
            fem.SupportReactions(1, 1, r);
            for (double v : f) EXPECT_TRUE(std::isfinite(v)) << mat << " " << nd;
            for (double v : u) EXPECT_TRUE(std::isfinite(v)) << mat << " " << nd;
            for (double v : r) EXPECT_TRUE(std::isfinite(v)) << mat << " " << nd;
        }
    }
}

}  // namespace

namespace {

// A member of many short elements: n elements over L at the angle a in the X-Y plane.
platform::StringList Chain(int elements, double L, double angleDeg, const char* startCode,
                           const char* endCode, const std::string& loads) {
    const double a = angleDeg * 3.14159265358979323846 / 180.0;
    std::string nodes, members;
    for (int i = 0; i <= elements; ++i) {
        const double x = L * i / elements;
        nodes += std::to_string(i + 1) + ";" + std::to_string(x * std::cos(a)) + ";" +
                 std::to_string(x * std::sin(a)) + ";0\n";
        if (i > 0)
            members += std::to_string(i) + ";" + std::to_string(i) + ";" + std::to_string(i + 1) +
                       ";1;1;6111111;6111111;0;0;0\n";
    }
    std::string supports = std::string("1;1;") + startCode;
    if (endCode != nullptr) supports += "\n2;" + std::to_string(elements + 1) + ";" + endCode;
    nodes.pop_back();
    members.pop_back();
    return ModelText({{101, nodes}, {201, members}, {301, supports}, {401, loads},
                      {501, kUnitMaterial}, {601, kUnitSection}});
}

// Long inclined chains of short elements are the worst conditioned sound models (axial stiffness
// of unit-stiffness elements in millimetres lies some 1e9 above the bending stiffness of the whole
// member): they must not be taken for mechanisms. Round-off in those axial terms leaves
// out-of-balance forces near 1e-7 of the loads here, so equilibrium is checked to 1e-6.
TEST_F(FemSolve, LongInclinedChainsSolve) {
    const double L = 6000, q = 1;
    std::string loads;
    for (int e = 1; e <= 50; ++e) loads += std::to_string(e) + ";1;2;2;" + std::to_string(e) + ";-2;-1;-1;0;-1\n";
    loads.pop_back();
    ASSERT_EQ(Solve(Chain(50, L, 30, "6111100", "6111000", loads)), 1);
    double u[12];
    fem.MemberDisplacements(25, 1, u, nullptr);
    ExpectClose(u[7], -5 * q * std::pow(L, 4) / 384, "mid-span deflection of 50 elements");
    EXPECT_LT(Equilibrium(1), 1e-6);

    // Cantilever of 50 elements at 45 degrees with a transverse tip load: P L^3 / 3.
    ASSERT_EQ(Solve(Chain(50, L, 45, "6111111", nullptr, "1;1;2;1;50;-2;-1;0;120;0")), 1);
    fem.MemberDisplacements(50, 1, u, nullptr);
    ExpectClose(u[7], -std::pow(L, 3) / 3, "tip deflection of 50 elements");
    EXPECT_LT(Equilibrium(1), 1e-6);
}

}  // namespace
