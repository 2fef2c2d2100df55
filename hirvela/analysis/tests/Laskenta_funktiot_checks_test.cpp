// Design checks: torsion modulus, buckling and lateral-torsional buckling factors against hand
// calculations, the checks at the result points, a C24 joist against hand values with the shipped
// table, the row layout of several spans, and members that cannot be checked.

#include "hirvela/analysis/tests/ResultTestModel.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kZero = 0.0;

class Checks : public ResultModel {
  protected:
    // The two values of the first row with the check code (and span), or NaN when there is none.
    static std::pair<double, double> Row(const ZELsarakevektori& t, int code, int span = 0) {
        for (int r = 0; r < t.count; ++r)
            if (t.GetInt(r, 0) == code && t.GetInt(r, 1) == span)
                return {t.GetDouble(r, 0), t.GetDouble(r, 1)};
        return {std::nan(""), std::nan("")};
    }
    static std::vector<int> Codes(const ZELsarakevektori& t) {
        std::vector<int> codes;
        for (int r = 0; r < t.count; ++r) codes.push_back(t.GetInt(r, 0));
        return codes;
    }
    int Check(ZELsarakevektori& t) { return CheckStresses(*doc, 0, t); }
};

// Buckling factor of ENV 1995-1-1 (design code 3), computed here from its formula.
double EnvKc(double lambda, double fc, double E, double beta) {
    const double rel = lambda / kPi * std::sqrt(fc / E);
    if (rel <= 0.5) return 1.0;
    const double k = 0.5 * (1.0 + beta * (rel - 0.5) + rel * rel);
    return 1.0 / (k + std::sqrt(k * k - rel * rel));
}

// kcrit of EN 1995-1-1 6.3.3 for a rectangular softwood beam: sigma_m,crit = 0.78 b^2 E0.05 / (h lef).
double EnKcrit(double b, double h, double lef, double fm, double E) {
    const double critical = 0.78 * b * b * E / (h * lef);
    const double rel = std::sqrt(fm / critical);
    if (rel <= 0.75) return 1.0;
    if (rel <= 1.4) return 1.56 - 0.75 * rel;
    return 1.0 / (rel * rel);
}

TEST(InverseTorsionModulus, ClassicalTableOfAlpha) {
    struct Case {
        double b, h, alpha;
    };
    const Case cases[] = {
        {50, 50, 0.208},  {60, 50, 0.208},  {50, 75, 0.231},  {50, 100, 0.246}, {100, 50, 0.246},
        {50, 101, 0.246}, {50, 200, 0.282}, {10, 100, 0.313}, {10, 200, 0.313},
    };
    for (const Case& c : cases) {
        const double dims[2] = {c.b, c.h};
        const double l = std::max(c.b, c.h), s = std::min(c.b, c.h);
        EXPECT_DOUBLE_EQ(InverseTorsionModulus(dims, 1), 1.0 / (c.alpha * l * s * s)) << c.b << " x " << c.h;
    }
    const double circle[2] = {100, 0};
    EXPECT_DOUBLE_EQ(InverseTorsionModulus(circle, 2), 2.0 / (kPi * 50.0 * 50.0 * 50.0));
    const double none[2] = {0, 100};
    EXPECT_EQ(InverseTorsionModulus(none, 1), 0.0);
}

TEST_F(Checks, BucklingFactorAgainstHandValues) {
    Open();
    const double f[9] = {14, 10, 0, 0, 0, 8000, 0, 14, 0};
    const double dims[2] = {50, 100};
    const double i = 100.0 / std::sqrt(12.0), lambda = 3000.0 / i;
    EXPECT_NEAR(BucklingFactor(*doc, 2, 1, f, dims, 1, 0, 3000), 103.92, 0.005);
    EXPECT_NEAR(BucklingFactor(*doc, 3, 1, f, dims, 1, 0, 3000), 1.1695, 5e-5);
    // Code 3, solid timber (C24): beta 0.2; glulam (GL24h): 0.1.
    EXPECT_EQ(BucklingFactor(*doc, 4, 1, f, dims, 1, 0, 3000), 0.2);
    EXPECT_NEAR(BucklingFactor(*doc, 1, 1, f, dims, 1, 0, 3000), EnvKc(lambda, 10, 8000, 0.2), 1e-12);
    EXPECT_NEAR(BucklingFactor(*doc, 1, 1, f, dims, 1, 0, 3000), 0.5901, 5e-5);
    doc->materials.material[2] = kGL24h;
    EXPECT_EQ(BucklingFactor(*doc, 4, 1, f, dims, 1, 0, 3000), 0.1);
    EXPECT_NEAR(BucklingFactor(*doc, 1, 1, f, dims, 1, 0, 3000), EnvKc(lambda, 10, 8000, 0.1), 1e-12);
    EXPECT_NEAR(BucklingFactor(*doc, 1, 1, f, dims, 1, 0, 3000), 0.6429, 5e-5);
    // Out of the plane the width governs; a circle has i = D / 4.
    EXPECT_NEAR(BucklingFactor(*doc, 2, 2, f, dims, 1, 0, 3000), 3000.0 / (50.0 / std::sqrt(12.0)), 1e-9);
    const double circle[2] = {100, 0};
    EXPECT_NEAR(BucklingFactor(*doc, 2, 1, f, circle, 2, 0, 3000), 120.0, 1e-9);
    // No reduction up to a relative slenderness of 0.5.
    const double stiff[9] = {14, 10, 0, 0, 0, 4.0 * 10.0 * lambda * lambda / (kPi * kPi), 0, 14, 0};
    EXPECT_NEAR(BucklingFactor(*doc, 1, 1, stiff, dims, 1, 0, 3000), 1.0, 1e-12);

    // Codes 2 and 1: the eccentric bar, with the Ayrton-Perry root from the hand values.
    doc->designCode = 2;
    EXPECT_NEAR(BucklingFactor(*doc, 1, 1, f, dims, 1, 0, 3000), 0.4980, 5e-5);
    EXPECT_EQ(BucklingFactor(*doc, 3, 1, f, dims, 1, 0, 3000), 0.0);
    doc->designCode = 1;
    EXPECT_NEAR(BucklingFactor(*doc, 1, 1, f, dims, 1, 0, 3000), 0.3025, 5e-5);

    // Without a buckling length: factor 1, slenderness 0.
    doc->settings.yLengthMode = 2;
    doc->settings.yFixedLength = 0;
    EXPECT_EQ(BucklingFactor(*doc, 1, 1, f, dims, 1, 0, 3000), 1.0);
    EXPECT_EQ(BucklingFactor(*doc, 2, 1, f, dims, 1, 0, 3000), 0.0);
    doc->settings.yFixedLength = 3000;  // the fixed length, whatever the span
    EXPECT_NEAR(BucklingFactor(*doc, 2, 1, f, dims, 1, 0, 500), lambda, 1e-9);
}

TEST_F(Checks, LateralBucklingFactorAgainstHandValues) {
    Open();
    const double dims[2] = {50, 200};
    const double f[9] = {14, 0, 0, 0, 0, 8000, 0, 14, 0};
    // Code 3: relative slenderness with m_rel 1.15.
    EXPECT_NEAR(LateralBucklingFactor(*doc, 2, 1, f, dims, 1, 0, 3000), 0.7453, 5e-5);
    EXPECT_EQ(LateralBucklingFactor(*doc, 1, 1, f, dims, 1, 0, 3000), 1.0);
    // With m_rel = 1 / sqrt(0.78) the slenderness is that of sigma_m,crit of EN 1995-1-1 6.3.3:
    // the three ranges of kcrit against a C24 joist 48 x 198 (fm,k 24, E0.05 7400).
    doc->settings.mRel = 1.0 / std::sqrt(0.78);
    const double joist[2] = {48, 198};
    const double c24[9] = {24, 0, 0, 0, 0, 7400, 0, 24, 0};
    for (double lef : {1000.0, 4000.0, 8000.0}) {
        EXPECT_NEAR(LateralBucklingFactor(*doc, 1, 1, c24, joist, 1, 0, lef), EnKcrit(48, 198, lef, 24, 7400),
                    1e-12)
            << lef;
    }
    EXPECT_LT(EnKcrit(48, 198, 1000, 24, 7400), 1.0 + 1e-15);
    EXPECT_LT(EnKcrit(48, 198, 8000, 24, 7400), 0.51);

    // Codes 1 and 2: Kk from k_k1.
    doc->designCode = 2;
    EXPECT_NEAR(LateralBucklingFactor(*doc, 2, 1, f, dims, 1, 0, 3000), 1.1619, 5e-5);
    EXPECT_NEAR(LateralBucklingFactor(*doc, 1, 1, f, dims, 1, 0, 3000), 0.6886, 5e-5);
    // Bending about y turns the section: depth b, width h.
    EXPECT_NEAR(LateralBucklingFactor(*doc, 2, 2, f, dims, 1, 0, 3000), 0.075 * std::sqrt(50.0 * 3000) / 200,
                1e-12);

    // The range limits: lambda exactly 0.75 and 1.4 (t Lk = 100 x 100, w = 100).
    const double square[2] = {100, 100};
    doc->settings.lateralLength = 100;
    struct Limit {
        int code;
        double factor, kcrit;
    };
    const Limit limits[] = {
        {2, 0.75, 1.56 - 0.75 * 0.75}, {3, 0.75, 1.0}, {2, 1.4, 1.0 / 1.96}, {3, 1.4, 0.51}};
    const double equal[9] = {10, 0, 0, 0, 0, 10, 0, 10, 0};
    for (const Limit& l : limits) {
        doc->designCode = l.code;
        doc->settings.kk1 = doc->settings.mRel = l.factor;
        EXPECT_NEAR(LateralBucklingFactor(*doc, 1, 1, equal, square, 1, 0, 3000), l.kcrit, 1e-12)
            << "code " << l.code << " lambda " << l.factor;
    }
    doc->settings.lateralLength = 0;
    EXPECT_EQ(LateralBucklingFactor(*doc, 1, 1, equal, square, 1, 0, 0), 1.0);  // no length
}

// A C24 joist 48 x 198 over 4000 mm under a design load of 2.145 kN/m, medium-term, service
// class 1, shipped values: fm,d = 24 x 0.8 / 1.3, fv,d = 4.0 x 0.8 / 1.3.
TEST_F(Checks, C24JoistAgainstHandValues) {
    Open(48, 198);
    SetMember(4000);
    OneCombination(1, {0, 0, 1.0});  // "Hyötykuorma": medium-term
    Uniform(2, 2.145);
    Solve();
    doc->settings.lateralBucklingChecks = 0;  // held by the floor
    ResultTable rows(2, 2);
    ASSERT_EQ(Check(rows), kChecked);
    const double fm = 24 * 0.8 / 1.3, fv = 4.0 * 0.8 / 1.3;
    const double Md = 2.145 * 4000.0 * 4000.0 / 8.0, W = 48.0 * 198.0 * 198.0 / 6.0;
    EXPECT_NEAR(Md, 4.290e6, 1.0);
    EXPECT_NEAR(Row(rows, 16).first, Md, 1e-6 * Md);
    EXPECT_NEAR(Row(rows, 4).first, 13.68, 0.005);
    EXPECT_NEAR(Row(rows, 4).second, 100.0 * (Md / W) / fm, 1e-6);
    EXPECT_NEAR(Row(rows, 4).second, 92.6, 0.05);
    const double Vd = 2.145 * 4000.0 / 2.0, A = 48.0 * 198.0;
    EXPECT_NEAR(Row(rows, 1).first, 1.5 * Vd / A, 1e-6);
    EXPECT_NEAR(Row(rows, 1).second, 100.0 * 1.5 * Vd / A / fv, 1e-6);
    EXPECT_NEAR(Row(rows, 41).first, fm, 1e-9);  // h >= 150: no size factor for Mz
    EXPECT_NEAR(Row(rows, 42).first, fm * std::pow(150.0 / 48.0, 0.2), 1e-9);
    EXPECT_NEAR(Row(rows, 46).first, fv, 1e-9);
    EXPECT_EQ(Row(rows, 2).second, 0.0);  // no axial force: nothing to check, nothing failed
    EXPECT_EQ(Row(rows, 3).second, 0.0);

    // Unbraced over the span (lef = 4000 mm) the bending check divides by kcrit of EN 1995-1-1.
    doc->settings.lateralBucklingChecks = 1;
    doc->settings.mRel = 1.0 / std::sqrt(0.78);
    ASSERT_EQ(Check(rows), kChecked);
    const double kcrit = EnKcrit(48, 198, 4000, 24, 7400);
    EXPECT_NEAR(Row(rows, 31, 1).second, kcrit, 1e-9);
    EXPECT_NEAR(Row(rows, 4).second, 100.0 * (Md / W) / fm / kcrit, 1e-6);
}

// The checks at the points, on the test table (design values f1 20, f2 10, f4 8, f5 = f9 = 1 for
// material A; f5 1.5, f9 1.2 for B), a 50 x 100 rectangle simply supported over 6000 mm.
TEST_F(Checks, ShearAndTorsion) {
    OpenOnTestTable(3, 50, 100);
    OneCombination(1, {1.0});
    Point(0, 2000.0, 3000.0);
    Solve();
    doc->settings.lateralBucklingChecks = 0;
    ResultTable rows(2, 2);
    ASSERT_EQ(Check(rows), kChecked);
    EXPECT_NEAR(Row(rows, 1).first, 0.3, 1e-9);  // 1.5 x 1000 N / 5000 mm2
    EXPECT_NEAR(Row(rows, 1).second, 30.0, 1e-7);

    // A torque of 2e5 N mm at mid-span, 1e5 to each support; 1/Wt = 1 / (0.246 x 100 x 50^2).
    doc->loads.Clear();
    AddLoad(0, 1, 4, 2e5, 0, 3000, 0);
    doc->materials.material[2] = 2;
    Solve();
    ASSERT_EQ(Check(rows), kChecked);
    const double tau = 1e5 / (0.246 * 100 * 50 * 50);
    EXPECT_NEAR(Row(rows, 8).first, tau, 1e-9);
    EXPECT_NEAR(Row(rows, 8).second, 100.0 * tau / 1.2, 1e-7);  // the smaller of f5 and f9
}

TEST_F(Checks, TensionAndBendingWithTension) {
    OpenOnTestTable(3, 50, 100);
    SetMember(6000, 6111000, 6011000);  // the end slides along the member
    OneCombination(1, {1.0});
    AddLoad(0, 1, 1, 5000, 0, 6000, 0);  // pulls the member: N = -5000
    Solve();
    doc->settings.lateralBucklingChecks = 0;
    ResultTable rows(2, 2);
    ASSERT_EQ(Check(rows), kChecked);
    EXPECT_NEAR(Row(rows, 2).first, 1.0, 1e-9);  // 5000 N / 5000 mm2
    EXPECT_NEAR(Row(rows, 2).second, 12.5, 1e-7);
    EXPECT_EQ(Row(rows, 3).second, 0.0);  // tension is no compression
    EXPECT_EQ(Row(rows, 3).first, 0.0);

    Point(0, 2000.0, 3000.0);  // Mz = 3e6 N mm: 36 MPa, 1.8 of f1
    Solve();
    ASSERT_EQ(Check(rows), kChecked);
    EXPECT_NEAR(Row(rows, 4).second, 180.0, 1e-6);
    EXPECT_NEAR(Row(rows, 5).first, 0.125 + 1.8, 1e-9);
    EXPECT_NEAR(Row(rows, 5).second, 192.5, 1e-6);
}

TEST_F(Checks, CompressionWithAndWithoutBuckling) {
    OpenOnTestTable(3, 50, 100);
    SetMember(6000, 6111000, 6011000);
    OneCombination(1, {1.0});
    AddLoad(0, 1, 1, -5000, 0, 6000, 0);  // N = +5000: 1 MPa, 0.1 of f2
    Point(0, 2000.0, 3000.0);             // 1.8 of f1
    Solve();
    doc->settings.lateralBucklingChecks = 0;
    doc->settings.bucklingChecks = 0;
    ResultTable rows(2, 2);
    ASSERT_EQ(Check(rows), kChecked);
    EXPECT_NEAR(Row(rows, 3).first, 1.0, 1e-9);
    EXPECT_NEAR(Row(rows, 3).second, 10.0, 1e-7);
    EXPECT_NEAR(Row(rows, 6).first, 0.1 * 0.1 + 1.8, 1e-9);  // the squared term while kc is 1
    EXPECT_TRUE(std::isnan(Row(rows, 21, 1).first));         // no slenderness rows

    doc->settings.bucklingChecks = 1;  // y buckling over the span of 6000 mm
    ASSERT_EQ(Check(rows), kChecked);
    const double kc = EnvKc(6000.0 / (100.0 / std::sqrt(12.0)), 10, 8000, 0.1);
    EXPECT_NEAR(Row(rows, 22, 1).second, kc, 1e-12);
    EXPECT_EQ(Row(rows, 22, 1).first, 1.0);  // z buckling is off
    EXPECT_NEAR(Row(rows, 3).second, 100.0 * 0.1 / kc, 1e-7);
    EXPECT_NEAR(Row(rows, 6).first, 0.1 / kc + 1.8, 1e-9);
}

// Code 2: the compression divides by ks of the eccentric bar and adds in full to the bending.
// Hand values: i = 28.868 mm, lambda = 207.85, eta = 0.18277, B = 1.26502, ks = 0.16636.
TEST_F(Checks, CompressionAndBendingUnderCode2) {
    OpenOnTestTable(2, 50, 100);
    SetMember(6000, 6111000, 6011000);
    OneCombination(1, {1.0});
    AddLoad(0, 1, 1, -5000, 0, 6000, 0);  // N = +5000: 1 MPa, 0.1 of f2
    Point(0, 2000.0, 3000.0);             // 1.8 of f1
    Solve();
    doc->settings.lateralBucklingChecks = 0;
    ResultTable rows(2, 2);
    ASSERT_EQ(Check(rows), kChecked);
    EXPECT_NEAR(Row(rows, 22, 1).second, 0.16636, 5e-6);
    EXPECT_TRUE(std::isnan(Row(rows, 23, 1).first));  // no relative slenderness under code 2
    EXPECT_NEAR(Row(rows, 3).second, 100.0 * 0.1 / 0.16636, 0.005);
    EXPECT_NEAR(Row(rows, 6).first, 1.8 + 0.1 / 0.16636, 5e-5);
    EXPECT_NEAR(Row(rows, 7).first, 207.85, 0.005);
}

TEST_F(Checks, BendingAboutBothAxes) {
    OpenOnTestTable(3, 50, 100);
    OneCombination(1, {1.0});
    Point(0, 2000.0, 3000.0);            // Mz = 3e6: 36 MPa, 1.8 of f1
    AddLoad(0, 1, 3, 1000, 0, 3000, 0);  // My = 1.5e6 on Wy = 41667: 36 MPa, 1.8 of f8
    Solve();
    doc->settings.lateralBucklingChecks = 0;
    ResultTable rows(2, 2);
    ASSERT_EQ(Check(rows), kChecked);
    EXPECT_NEAR(Row(rows, 4).first, 72.0, 1e-6);
    EXPECT_NEAR(Row(rows, 4).second, 100.0 * (1.8 + 0.7 * 1.8), 1e-6);  // km = 0.7
    // A circle of D 100 takes both in full.
    SetCircle(100);
    ASSERT_EQ(Check(rows), kChecked);
    const double W = kPi * 50.0 * 50.0 * 50.0 / 4.0;
    EXPECT_NEAR(Row(rows, 4).second, 100.0 * (3e6 / W / 20 + 1.5e6 / W / 20), 1e-6);
}

TEST_F(Checks, RowsOfEverySpanThenTheGoverningValues) {
    Open(50, 200);
    AddSupport(3000);
    Uniform(0, 1.0);
    Solve();
    ResultTable rows(2, 2);
    ASSERT_EQ(Check(rows), kChecked);
    const std::vector<int> expected = {31, 21, 22, 23, 31, 21, 22, 23, 1,  8,  2,  3,  4,  5,  6,
                                       11, 12, 13, 14, 15, 16, 41, 42, 43, 44, 45, 46, 47, 48, 49};
    EXPECT_EQ(Codes(rows), expected);
    EXPECT_EQ(rows.GetInt(4, 1), 2);  // second span
    EXPECT_NEAR(Row(rows, 21, 2).second, 3000.0 / (200.0 / std::sqrt(12.0)), 1e-9);
    EXPECT_EQ(Row(rows, 21, 2).first, 0.0);  // z buckling is off by default
    // The internal support: ql^2/8 of the two-span beam (times 1.2 in "KY1") governs the moment.
    EXPECT_NEAR(Row(rows, 16).first, 1.2 * 3000.0 * 3000.0 / 8.0, 1e-3);
}

TEST_F(Checks, SlendernessAbove170OnlyUnderTheFinnishCodes) {
    for (int code : {2, 3}) {
        SCOPED_TRACE(code);
        OpenOnTestTable(code, 50, 100);
        OneCombination(1, {1.0});
        Uniform(0, 1.0);
        Solve();
        doc->settings.yLengthMode = 2;
        doc->settings.yFixedLength = 180.0 * 100.0 / std::sqrt(12.0);
        ResultTable rows(2, 2);
        ASSERT_EQ(Check(rows), kChecked);
        if (code == 2) {
            EXPECT_NEAR(Row(rows, 7).first, 180.0, 1e-9);
            EXPECT_NEAR(Row(rows, 7).second, 180.0, 1e-9);
        } else {
            EXPECT_TRUE(std::isnan(Row(rows, 7).first));
        }
    }
}

// A member that cannot be checked gets no rows (not even those of an earlier combination), a
// result code and a message, never a utilisation of 0 %.
TEST_F(Checks, UncheckableMembersAreNeverReportedAsPassing) {
    struct Case {
        const char* name;
        void (*spoil)(HIRVELA_data&);
        int result;
        const char* inMessage;
    };
    const Case cases[] = {
        {"not solved", [](HIRVELA_data& d) { d.solved = 0; }, kNotSolved, "ratkaistu"},
        {"no combinations", [](HIRVELA_data& d) { d.loads.combinations.Clear(); }, kNoCombination,
         "yhdistelm"},
        {"no active section", [](HIRVELA_data& d) { d.profiles.activeRow = -1; }, kNoSection,
         "Poikkileikkaus"},
        {"section of zero width",
         [](HIRVELA_data& d) { d.profiles.SetRowField(0, 0, nullptr, &kZero, nullptr); }, kNoSection,
         "Poikkileikkaus"},
        {"code 1 table not installed", [](HIRVELA_data& d) { d.designCode = 1; }, kNoMaterialTable,
         "Sallitut.dat"},
        {"material beyond the table", [](HIRVELA_data& d) { d.materials.material[2] = 99; },
         kNoMaterialValues, "mitoitusarvo"},
        {"zero partial factor", [](HIRVELA_data& d) { d.materials.gammaM3 = 0; }, kNoMaterialValues,
         "mitoitusarvo"},
        {"eccentricity divisor 0 under code 2",
         [](HIRVELA_data& d) {
             d.designCode = 2;
             d.materials.material[1] = 1;
             d.settings.yEccentricity = 0;
         },
         kBadBucklingSetting, "Nurjahdus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("Rajatila.dat", TestTable());
        Open(50, 100);
        SetMember(3000, 6111000, 6011000);
        AddLoad(0, 1, 1, -5000, 0, 3000, 0);
        Uniform(0, 1.0);
        Solve();
        c.spoil(*doc);
        ResultTable rows(2, 2);
        const int stale[2] = {4, 0};
        const double values[2] = {10, 50};
        rows.AddRow(nullptr, values, stale);
        EXPECT_EQ(Check(rows), c.result);
        EXPECT_EQ(rows.count, 0);
        EXPECT_NE(CheckStressesMessage(*doc, c.result).find(c.inMessage), std::string::npos)
            << CheckStressesMessage(*doc, c.result);
    }
}

TEST_F(Checks, ZeroBucklingLengthAndEmptyCombinationsAreChecked) {
    Open(50, 100);
    SetMember(3000, 6111000, 6011000);
    AddLoad(0, 1, 1, -5000, 0, 3000, 0);
    Solve();
    doc->settings.yLengthMode = 2;
    doc->settings.yFixedLength = 0;
    ResultTable rows(2, 2);
    ASSERT_EQ(Check(rows), kChecked);
    EXPECT_TRUE(std::isnan(Row(rows, 22, 1).first));  // no buckling length: no buckling rows
    EXPECT_GT(Row(rows, 3).second, 0.0);
    for (int r = 0; r < rows.count; ++r) {
        EXPECT_TRUE(std::isfinite(rows.GetDouble(r, 0)));
        EXPECT_TRUE(std::isfinite(rows.GetDouble(r, 1)));
    }
    // A combination of cases without loads is checked: every stress is 0.
    OneCombination(1, {0, 0, 0, 0, 0, 1.0});
    ASSERT_EQ(Check(rows), kChecked);
    for (int code = 1; code <= 6; ++code) EXPECT_EQ(Row(rows, code).second, 0.0) << code;
}

}  // namespace
