// Thermal resistance, U value, temperature profile, cost, mass and transmission energy, pinned by
// hand calculations and a published worked example.
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/model/TransmissionEnergy.h"
#include "vaskila/model/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using vtest::AddBridge;
using vtest::AddLayer;

// EN ISO 6946 homogeneous wall: R_T = Rsi + sum(d / lambda) + Rse, U = 1 / R_T, worked by hand.
// Conductivities: render 0.87 and gypsum plasterboard 0.21 and reinforced concrete 2.3 W/(m K)
// (EN ISO 10456 design values as collected in EN-REFERENCE.md, section C5), EPS 0.037 W/(m K).
TEST(HeatReference, HomogeneousWallMatchesIso6946HandCalculation) {
    TKerrosVektori s(15, 5);
    AddLayer(s, "Rappaus", 20, 0.87);
    AddLayer(s, "Betoni", 150, 2.3);
    AddLayer(s, "EPS", 100, 0.037);
    AddLayer(s, "Kipsilevy", 13, 0.21);
    const double byHand = 0.04 + 0.020 / 0.87 + 0.150 / 2.3 + 0.100 / 0.037 + 0.013 / 0.21 + 0.13;
    EXPECT_NEAR(byHand, 3.022814, 1e-6);  // the sum written out: 0.17 + 2.852814
    EXPECT_NEAR(s.ThermalResistance(), byHand, 1e-9);
    EXPECT_NEAR(s.LowerLimitResistance(), byHand, 1e-9);
    EXPECT_NEAR(s.UpperLimitResistance(), byHand, 1e-9);
    EXPECT_NEAR(s.UValue(), 0.330818, 1e-6);

    // Temperatures for -20 °C outside (first side) and +20 °C inside: q = 40 / R_T W/m2, every
    // face drops by its own resistance times q.
    std::vector<double> t(s.NodeCount(), -999.0);
    s.TemperatureProfile(t, -20.0, 20.0);
    const double q = 40.0 / byHand;
    EXPECT_DOUBLE_EQ(t[0], -20.0);
    EXPECT_NEAR(t[1], -20.0 + 0.04 * q, 1e-9);
    EXPECT_NEAR(t[4], -20.0 + (0.04 + 0.020 / 0.87 + 0.150 / 2.3 + 0.100 / 0.037) * q, 1e-9);
    EXPECT_NEAR(t[5], 20.0 - 0.13 * q, 1e-9);
    EXPECT_DOUBLE_EQ(t[6], 20.0);

    // Inside first: the first surface takes Rsi.
    s.insideFlag = 0;
    s.TemperatureProfile(t, 20.0, -20.0);
    EXPECT_NEAR(t[1], 20.0 - 0.13 * q, 1e-9);
}

// Scottish Building Standards, Technical Handbook, Annex 6.B "Worked examples of U-value
// calculations using the combined method", timber framed wall: fractional areas 0.905 (insulation
// path) and 0.095 (stud path), path totals R1 = 3.971 and R2 = 1.715 m2K/W, upper limit 3.530,
// lower limit 3.418, U = 0.288 W/m2K (the mean of the two limits). The bridged layer is the 140 mm
// stud zone: studs 0.13 W/(m K) and insulation 0.042 W/(m K), which is what R1 - R2 = 2.256 and
// the lower limit fix; the other layers are lumped into one of R1 - 0.140 / 0.042 - 0.17 m2K/W.
// Tolerance: the example's own rounding, 0.001 m2K/W and 0.0005 W/(m2 K).
TEST(HeatReference, TimberFrameWallMatchesCombinedMethodExample) {
    TKerrosVektori s(15, 5);
    const double rest = 3.971 - 0.140 / 0.042 - 0.04 - 0.13;  // m2K/W of the unbridged layers
    AddLayer(s, "Muut kerrokset", rest * 1000.0, 1.0);
    const int studs = AddLayer(s, "Villa ja runko", 140, 0.042);
    AddBridge(s, studs, 9.5, 0.13);

    const int studPath[] = {studs};
    EXPECT_NEAR(s.PathResistance({}), 3.971, 0.001);
    EXPECT_NEAR(s.PathResistance(studPath), 1.715, 0.001);
    EXPECT_NEAR(s.UpperLimitResistance(), 3.530, 0.001);
    EXPECT_NEAR(s.LowerLimitResistance(), 3.418, 0.001);

    s.weightLower = 1.0;
    s.weightUpper = 1.0;
    EXPECT_NEAR(s.CorrectedThermalResistance(), (3.530 + 3.418) / 2.0, 0.001);
    EXPECT_NEAR(s.UValue(), 0.288, 0.0005);

    // Default weights: the lower limit alone. A U correction adds to the U value.
    s.weightUpper = 0.0;
    EXPECT_NEAR(s.UValue(), 1.0 / 3.418, 0.0001);
    s.deltaU = 0.01;
    EXPECT_NEAR(s.UValue(), 1.0 / 3.418 + 0.01, 0.0001);
}

// Two bridged layers, A (100 mm, 0.04, bridge 0.1 at 10 %) and B (50 mm, 0.05, bridge 0.2 at
// 20 %), Rse + Rsi = 0.17. Path resistances by hand: none 3.67, A 2.17, B 2.92, both 1.42.
// The strips of each arrangement: 1 -> 10 both, 10 B, 80 none; 2 -> 10 A, 20 B, 70 none;
// 3 -> 2 both, 8 A, 18 B, 72 none.
TEST(HeatUpperLimit, ArrangementsTakeTheirStrips) {
    struct Case {
        int arrangement;
        double expected;
    };
    const Case cases[] = {
        {1, 100.0 / (10 / 1.42 + 10 / 2.92 + 80 / 3.67)},
        {2, 100.0 / (10 / 2.17 + 20 / 2.92 + 70 / 3.67)},
        {3, 100.0 / (2 / 1.42 + 8 / 2.17 + 18 / 2.92 + 72 / 3.67)},
    };
    for (const Case& c : cases) {
        TKerrosVektori s(15, 5);
        const int a = AddLayer(s, "A", 100, 0.04);
        const int b = AddLayer(s, "B", 50, 0.05);
        AddBridge(s, a, 10, 0.1);
        AddBridge(s, b, 20, 0.2);
        s.bridgeArrangement = c.arrangement;
        EXPECT_NEAR(s.UpperLimitResistance(), c.expected, 1e-9) << "arrangement " << c.arrangement;
    }
}

TEST(HeatUpperLimit, SharesAboveHundredAndEqualShares) {
    TKerrosVektori s(15, 5);
    const int a = AddLayer(s, "A", 100, 0.04);
    const int b = AddLayer(s, "B", 50, 0.05);
    AddBridge(s, a, 60, 0.1);
    AddBridge(s, b, 70, 0.2);
    s.bridgeArrangement = 2;  // 60 + 70 > 100: no rest strip, S = 130
    EXPECT_NEAR(s.UpperLimitResistance(), 130.0 / (60 / 2.17 + 70 / 2.92), 1e-9);

    AddBridge(s, a, 20, 0.1);  // replaces the part: equal shares under arrangement 1
    AddBridge(s, b, 20, 0.2);
    s.bridgeArrangement = 1;  // 20 both, 0 B, 80 none
    EXPECT_NEAR(s.UpperLimitResistance(), 100.0 / (20 / 1.42 + 80 / 3.67), 1e-9);
}

// A bridge part with no area share but point bridges: both limits take R = 1 / (n chi + 1 / R),
// and the layer makes no strip of its own.
TEST(HeatLimits, PointBridgesOnlyCountInBothLimits) {
    TKerrosVektori s(15, 5);
    const int a = AddLayer(s, "Villa", 100, 0.04);
    AddBridge(s, a, 0.0, 0.13, 0.002, 4);  // four point bridges of 0.002 W/K per m2
    const double layer = 1.0 / (4 * 0.002 + 0.04 / 0.1);
    EXPECT_NEAR(s.LowerLimitResistance(), 0.17 + layer, 1e-12);
    EXPECT_NEAR(s.UpperLimitResistance(), 0.17 + layer, 1e-12);
    EXPECT_NEAR(s.ThermalResistance(), 0.17 + 2.5, 1e-12);  // the plain sum ignores bridges
}

TEST(HeatLimits, EmptyOrExcludedStructureGivesSurfaceResistances) {
    TKerrosVektori s(15, 5);
    std::vector<double> t(3, 7.0);
    EXPECT_EQ(s.HasIncludedLayers(), 0);
    EXPECT_DOUBLE_EQ(s.ThermalResistance(), 0.17);
    EXPECT_DOUBLE_EQ(s.LowerLimitResistance(), 0.17);
    EXPECT_DOUBLE_EQ(s.UpperLimitResistance(), 0.17);
    s.TemperatureProfile(t, -10.0, 20.0);
    EXPECT_EQ(t, std::vector<double>(3, 7.0));  // no rows: untouched

    AddLayer(s, "Pois", 100, 0.04, 1e-4, 0);
    EXPECT_EQ(s.HasIncludedLayers(), 0);
    EXPECT_DOUBLE_EQ(s.LowerLimitResistance(), 0.17);
    t.assign(s.NodeCount(), 7.0);
    s.TemperatureProfile(t, -10.0, 20.0);
    EXPECT_DOUBLE_EQ(t[2], t[1]);  // the excluded layer adds no step
    EXPECT_NEAR(t[1], -10.0 + 0.04 * 30.0 / 0.17, 1e-9);
}

// Bad input must never divide by zero or give a NaN: zero and negative thicknesses, conductivities
// of 0, bridge shares of 0 and 100 %, weights that are both 0.
TEST(HeatBadInput, ResultsStayFinite) {
    struct Case {
        const char* what;
        double thickness, lambda, share, lambdaB, weightLower, weightUpper;
    };
    const Case cases[] = {
        {"zero thickness", 0, 0.04, 10, 0.13, 1, 1},
        {"negative thickness", -50, 0.04, 10, 0.13, 1, 1},
        {"zero conductivity", 100, 0.0, 10, 0.13, 1, 1},
        {"zero conductivity, bridge without conductivity", 100, 0.0, 10, 0.0, 1, 1},
        {"share 0", 100, 0.04, 0, 0.13, 1, 1},
        {"share 100", 100, 0.04, 100, 0.13, 1, 1},
        {"weights both 0", 100, 0.04, 10, 0.13, 0, 0},
    };
    for (const Case& c : cases) {
        for (int arrangement = 1; arrangement <= 3; ++arrangement) {
            TKerrosVektori s(15, 5);
            AddLayer(s, "Levy", 10, 0.13);
            const int k = AddLayer(s, "Testi", c.thickness, c.lambda);
            AddBridge(s, k, c.share, c.lambdaB, 0.01, 2);
            s.weightLower = c.weightLower;
            s.weightUpper = c.weightUpper;
            s.bridgeArrangement = arrangement;
            std::vector<double> t(s.NodeCount());
            s.TemperatureProfile(t, -20.0, 20.0);
            const double values[] = {s.ThermalResistance(), s.LowerLimitResistance(),
                                     s.UpperLimitResistance(), s.CorrectedThermalResistance(),
                                     s.UValue(), s.TotalCost(), s.TotalWeight()};
            for (double v : values) EXPECT_TRUE(std::isfinite(v)) << c.what;
            for (double v : t) EXPECT_TRUE(std::isfinite(v)) << c.what;
        }
    }
}

TEST(HeatLimits, FullShareMakesBothLimitsTheBridgeMaterial) {
    TKerrosVektori s(15, 5);
    const int a = AddLayer(s, "Villa", 100, 0.04);
    AddBridge(s, a, 100, 0.13);
    EXPECT_NEAR(s.LowerLimitResistance(), 0.17 + 0.1 / 0.13, 1e-12);
    EXPECT_NEAR(s.UpperLimitResistance(), 0.17 + 0.1 / 0.13, 1e-12);
}

TEST(HeatLimits, BothWeightsZeroFallBackToLowerLimit) {
    TKerrosVektori s(15, 5);
    const int a = AddLayer(s, "Villa", 100, 0.04);
    AddBridge(s, a, 10, 0.13);
    s.weightLower = 0.0;
    s.weightUpper = 0.0;
    EXPECT_DOUBLE_EQ(s.CorrectedThermalResistance(), s.LowerLimitResistance());
}

// Cost and mass: euro/m3 and kg/m3 times thickness, bridged layers area-weighted, times the area.
TEST(HeatTotals, CostAndWeightWeighBridgeParts) {
    TKerrosVektori s(15, 5);
    AddLayer(s, "Betoni", 100, 2.0, 1e-4, 1, 100.0, 2300.0);
    const int b = AddLayer(s, "Villa", 200, 0.04, 1e-4, 0, 50.0, 30.0);  // excluded still counts
    AddBridge(s, b, 10, 0.13, 0, 0, 300.0, 450.0);
    s.area = 2.0;
    EXPECT_NEAR(s.TotalCost(), (100 * 0.1 + (90 * 50.0 + 10 * 300.0) * 0.01 * 0.2) * 2.0, 1e-9);
    EXPECT_NEAR(s.TotalWeight(), (2300 * 0.1 + (90 * 30.0 + 10 * 450.0) * 0.01 * 0.2) * 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(s.TotalThickness(), 300.0);
}

// E = h x (A x 0.001 x U) x (Tin - Tout) kWh; cases without a positive duration have no value and
// negative energies are not added to the total.
TEST(HeatTotals, TransmissionEnergyOfClimateCases) {
    TKerrosVektori s(15, 5);
    AddLayer(s, "Villa", 200, 0.04);
    s.area = 10.0;
    TLjaKvektori cases(15, 5);
    const char* names[][1] = {{"Tammikuu"}, {"Heinäkuu"}, {"Nolla"}};
    const double jan[] = {-4.0, 21.0, 90.0, 40.0, 744.0};
    const double jul[] = {25.0, 21.0, 70.0, 50.0, 744.0};
    const double none[] = {-4.0, 21.0, 90.0, 40.0, 0.0};
    cases.AddRow(names[0], jan, nullptr);
    cases.AddRow(names[1], jul, nullptr);
    cases.AddRow(names[2], none, nullptr);
    const double u = s.UValue();
    EXPECT_NEAR(u, 1.0 / 5.17, 1e-12);
    double e = 0.0;
    ASSERT_TRUE(CaseTransmissionEnergy(s, cases, 0, u, e));
    EXPECT_NEAR(e, 744.0 * 10.0 * 0.001 * u * 25.0, 1e-9);  // 35.98 kWh
    ASSERT_TRUE(CaseTransmissionEnergy(s, cases, 1, u, e));
    EXPECT_LT(e, 0.0);
    EXPECT_FALSE(CaseTransmissionEnergy(s, cases, 2, u, e));
    EXPECT_FALSE(CaseTransmissionEnergy(s, cases, 3, u, e));
    EXPECT_NEAR(TotalTransmissionEnergy(s, cases, u), 744.0 * 10.0 * 0.001 * u * 25.0, 1e-9);
}

TEST(HeatUnits, ConductivityAndPermeabilityConversions) {
    const double t = 0.1;  // m
    EXPECT_DOUBLE_EQ(TKerrosVektori::ConvertConductivity(2, 2, 2.5, t), 2.5);
    EXPECT_DOUBLE_EQ(TKerrosVektori::ConvertConductivity(1, 2, 0.04, t), 2.5);
    EXPECT_DOUBLE_EQ(TKerrosVektori::ConvertConductivity(2, 1, 2.5, t), 0.04);
    EXPECT_DOUBLE_EQ(TKerrosVektori::ConvertConductivity(1, 2, 0.04, 0.0), 25.0);  // t = 1 m
    EXPECT_DOUBLE_EQ(TKerrosVektori::ConvertConductivity(1, 3, 0.04, t), 0.0);
    EXPECT_DOUBLE_EQ(TKerrosVektori::ConvertConductivity(2, 1, 0.0, t), 0.0);  // no division by 0

    // Gypsum board-like layer: delta = 0.00072 / 10 g/(m h Pa), 13 mm: Sd = 0.13 m, factor 10.
    const double delta = 0.000072;
    const double d = 0.013;
    EXPECT_NEAR(TKerrosVektori::ConvertPermeability(1, 2, delta, d), delta / 3.6e6, 1e-20);
    EXPECT_NEAR(TKerrosVektori::ConvertPermeability(1, 3, delta, d), d / (delta * 133.0), 1e-9);
    EXPECT_NEAR(TKerrosVektori::ConvertPermeability(1, 4, delta, d), 0.13, 1e-12);
    EXPECT_NEAR(TKerrosVektori::ConvertPermeability(1, 5, delta, d), 10.0, 1e-12);
    EXPECT_NEAR(TKerrosVektori::ConvertPermeability(1, 6, delta, d), 3.6e6 * d / delta, 1e-3);
    for (int unit = 1; unit <= 6; ++unit) {
        const double shown = TKerrosVektori::ConvertPermeability(1, unit, delta, d);
        EXPECT_NEAR(TKerrosVektori::ConvertPermeability(unit, 1, shown, d), delta, 1e-15) << unit;
        EXPECT_TRUE(std::isfinite(TKerrosVektori::ConvertPermeability(unit, 1, 0.0, d))) << unit;
        EXPECT_TRUE(std::isfinite(TKerrosVektori::ConvertPermeability(1, unit, 0.0, d))) << unit;
    }
    EXPECT_DOUBLE_EQ(TKerrosVektori::ConvertPermeability(7, 1, delta, d), 0.0);
}
