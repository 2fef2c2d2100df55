// Saturation values, vapour profiles and the Glaser condensation, pinned by EN ISO 13788 values
// and by condensation rates worked by hand from the layers' vapour resistances.
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/tests/TestSupport.h"

#include "common/ProgramProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using vtest::AddLayer;

namespace {

// EN ISO 13788 saturation vapour pressure in Pa, written out here independently of the engine.
double IsoSaturationPressure(double t) {
    return t >= 0 ? 610.5 * std::exp(17.269 * t / (237.3 + t))
                  : 610.5 * std::exp(21.875 * t / (265.5 + t));
}

// A 151-line table of saturation contents (g/m3) from -50 to +100 °C made from the same formula.
std::string IsoTableText(int lines = TKerrosVektori::kSaturationEntries) {
    std::string text;
    char line[64];
    for (int k = 0; k < lines; ++k) {
        const double t = k - 50.0;
        std::snprintf(line, sizeof line, "%.6f\n",
                      IsoSaturationPressure(t) / (461.4 * (t + 273.0)) * 1000.0);
        text += line;
    }
    return text;
}

}  // namespace

class Saturation : public ::testing::Test {
protected:
    ProgramScope program_{Program::Vaskila};
    vtest::ScratchFolder folder_;
    TKerrosVektori s_{15, 5};
};

// EN ISO 13788 Annex E (values in EN-REFERENCE.md, C6): 610.5 Pa at 0 °C, 2336.95 Pa at 20 °C,
// 871.86 Pa at 5 °C, and the ice branch at -20 °C, 102.74 Pa. Tolerance 0.01 Pa; the table holds
// contents to 6 decimals, 0.05 Pa.
TEST_F(Saturation, FormulaAndTableMatchIso13788) {
    struct Case {
        double t, pressure;
    };
    const Case cases[] = {{0.0, 610.5}, {20.0, 2336.9511}, {5.0, 871.8645}, {-20.0, 102.7399}};
    for (const Case& c : cases) {
        const double p = TKerrosVektori::PressureFromContent(s_.SaturationContent(c.t), c.t);
        EXPECT_NEAR(p, c.pressure, 0.01) << "formula at " << c.t;
    }
    EXPECT_NEAR(s_.SaturationContent(0.0), 610.5 / (461.4 * 273.0) * 1000.0, 1e-12);  // 4.847

    ASSERT_EQ(s_.ReadSaturationTable(folder_.Write("kyllastys.dat", IsoTableText())), 0);
    ASSERT_TRUE(s_.HasSaturationTable());
    for (const Case& c : cases) {
        const double p = TKerrosVektori::PressureFromContent(s_.SaturationContent(c.t), c.t);
        EXPECT_NEAR(p, c.pressure, 0.05) << "table at " << c.t;
    }
    // Between whole degrees the table interpolates linearly: within 0.2 % of the formula.
    const double mid = s_.SaturationContent(20.5);
    EXPECT_NEAR(mid, IsoSaturationPressure(20.5) / (461.4 * 293.5) * 1000.0, 0.002 * mid);
}

TEST_F(Saturation, TableEndsAndBeyondUseTableOrFormula) {
    std::string text = IsoTableText(150) + "999\n";  // a recognisable last entry
    ASSERT_EQ(s_.ReadSaturationTable(folder_.Write("t.dat", text)), 0);
    EXPECT_DOUBLE_EQ(s_.SaturationContent(100.0), 999.0);
    EXPECT_DOUBLE_EQ(s_.SaturationContent(100.5), 999.0);
    const double formula101 = IsoSaturationPressure(101) / (461.4 * 374.0) * 1000.0;
    EXPECT_NEAR(s_.SaturationContent(101.0), formula101, 1e-9);
    const double formulaM50 = IsoSaturationPressure(-50.5) / (461.4 * 222.5) * 1000.0;
    EXPECT_NEAR(s_.SaturationContent(-50.5), formulaM50, 1e-12);
    EXPECT_NEAR(s_.SaturationContent(-50.0),
                IsoSaturationPressure(-50) / (461.4 * 223.0) * 1000.0, 1e-6);
    // Far outside any climate: finite, never negative.
    for (double t : {-300.0, -265.5, -200.0, 150.0, 1000.0}) {
        EXPECT_TRUE(std::isfinite(s_.SaturationContent(t))) << t;
        EXPECT_GE(s_.SaturationContent(t), 0.0) << t;
    }
}

TEST_F(Saturation, DamagedTablesAreDropped) {
    struct Case {
        std::string text;
        int result;
    };
    const Case cases[] = {
        {IsoTableText(150), -451},
        {IsoTableText(150) + "kolme\n", -251},
        {IsoTableText(10) + "-1\n" + IsoTableText(140), -111},
        {IsoTableText(10) + "5001\n" + IsoTableText(140), -111},
        {"", -301},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(s_.ReadSaturationTable(folder_.Write("t.dat", IsoTableText())), 0);
        EXPECT_EQ(s_.ReadSaturationTable(folder_.Write("bad.dat", c.text)), c.result);
        EXPECT_FALSE(s_.HasSaturationTable());
    }
    EXPECT_EQ(s_.ReadSaturationTable(folder_.File("puuttuu.dat")), -1);
    // A unit after a blank is allowed, and lines after the 151st are ignored.
    std::string text = "12.5 g/m3\n" + IsoTableText(150) + "roskaa\n";
    EXPECT_EQ(s_.ReadSaturationTable(folder_.Write("ok.dat", text)), 0);
    EXPECT_DOUBLE_EQ(s_.SaturationContent(-50.0), 12.5);
}

TEST(Humidity, ConversionsRoundTrip) {
    TKerrosVektori s(15, 5);
    const double t = 20.0;
    const double c = s.SaturationContent(t);
    EXPECT_NEAR(s.ConvertHumidity(1, 2, 50.0, t), c * 0.5, 1e-12);
    EXPECT_NEAR(s.ConvertHumidity(1, 3, 50.0, t), 2336.9511 * 0.5, 0.01);
    EXPECT_NEAR(s.ConvertHumidity(3, 1, 1168.475, t), 50.0, 0.001);
    EXPECT_NEAR(s.ConvertHumidity(2, 3, c, t), 2336.9511, 0.01);
    EXPECT_DOUBLE_EQ(s.ConvertHumidity(4, 1, 50.0, t), 0.0);
    EXPECT_NEAR(TKerrosVektori::ContentFromPressure(TKerrosVektori::PressureFromContent(7.0, 5.0), 5.0),
                7.0, 1e-12);
}

// Outer board 10 mm (0.13 W/(m K), resistance factor 200), mineral wool 150 mm (0.037, factor 1),
// gypsum board 13 mm (0.21, factor 10); outside -10 °C 90 %, inside 20 °C 50 %; outside first.
class GlaserWall : public ::testing::Test {
protected:
    void SetUp() override {
        AddLayer(s_, "Tuulensuoja", 10, 0.13, 0.00072 / 200);
        AddLayer(s_, "Villa", 150, 0.037, 0.00072 / 1);
        AddLayer(s_, "Kipsilevy", 13, 0.21, 0.00072 / 10);
    }
    TKerrosVektori s_{15, 5};
};

// By hand: the only condensation plane is the inner face of the outer board (node 2). Vapour
// arrives from inside through the wool and the gypsum board and leaves through the outer board:
// g = (p_in - p_sat(T2)) / (Z_wool + Z_gypsum) - (p_sat(T2) - p_out) / Z_board, g/(m2 h).
TEST_F(GlaserWall, RateAtInterfaceIsFlowInMinusFlowOut) {
    const double rTotal = 0.04 + 0.010 / 0.13 + 0.150 / 0.037 + 0.013 / 0.21 + 0.13;
    const double t2 = -10.0 + (0.04 + 0.010 / 0.13) * 30.0 / rTotal;  // °C at node 2
    const double zBoard = 0.010 / (0.00072 / 200);
    const double zIn = 0.150 / 0.00072 + 0.013 / (0.00072 / 10);
    const double pOut = 0.9 * IsoSaturationPressure(-10.0);
    const double pIn = 0.5 * IsoSaturationPressure(20.0);
    const double pSat = IsoSaturationPressure(t2);
    const double byHand = (pIn - pSat) / zIn - (pSat - pOut) / zBoard;
    ASSERT_GT(byHand, 0.0);

    const int n = s_.NodeCount();
    std::vector<double> t(n);
    std::vector<VapourPair> pressures(n), contents(n);
    std::vector<double> g(n, 5.0), gc(n);
    s_.TemperatureProfile(t, -10.0, 20.0);
    EXPECT_NEAR(t[2], t2, 1e-12);
    const double highest = s_.VapourPressureProfile(pressures, t, -10.0, 20.0, 90.0, 50.0);
    EXPECT_GT(highest, 100.0);
    s_.Condensation(pressures, t, g, 0, 1);
    for (int k = 0; k < n; ++k) {
        if (k == 2) {
            EXPECT_NEAR(g[k], byHand, 1e-6 * byHand);
        } else {
            EXPECT_EQ(g[k], 0.0) << k;
        }
    }
    // The content profile interpolates contents, so its humidities differ, but the rates are the
    // same: the values at the condensation plane and its neighbours become pressures there.
    EXPECT_GT(s_.VapourContentProfile(contents, {}, -10.0, 20.0, 90.0, 50.0), 100.0);
    s_.Condensation(contents, t, gc, 0, 0);
    EXPECT_NEAR(gc[2], byHand, 1e-6 * byHand);
    // Accumulating adds another case on top.
    s_.Condensation(pressures, t, g, 1, 1);
    EXPECT_NEAR(g[2], 2.0 * byHand, 1e-6 * byHand);
}

// Summer, vapour driven inwards: outside 30 °C 100 %, inside 10 °C 60 %, one vapour-tight layer.
// The cooled first surface (node 1) is the only candidate; no layer lies between it and the outside
// air, so the amount pass takes 13.89 m2 h Pa/g for that resistance:
// g = (p_sat(30) - p_sat(T1)) / 13.89 - (p_sat(T1) - p_in) / Z_layer.
TEST(Glaser, CandidateAtFirstSurfaceUsesFixedResistance) {
    TKerrosVektori s(15, 5);
    AddLayer(s, "Levy", 100, 0.04, 0.00072 / 50);
    const double t1 = 30.0 - 0.04 * 20.0 / (0.17 + 2.5);
    const double pSat1 = IsoSaturationPressure(t1);
    const double byHand = (IsoSaturationPressure(30.0) - pSat1) / 13.89 -
                          (pSat1 - 0.6 * IsoSaturationPressure(10.0)) / (0.1 / (0.00072 / 50));
    std::vector<double> t(s.NodeCount()), g(s.NodeCount());
    std::vector<VapourPair> p(s.NodeCount());
    s.TemperatureProfile(t, 30.0, 10.0);
    s.VapourPressureProfile(p, t, 30.0, 10.0, 100.0, 60.0);
    s.Condensation(p, t, g, 0, 1);
    EXPECT_NEAR(g[1], byHand, 1e-6 * byHand);
    EXPECT_EQ(g[2], 0.0);
}

TEST(Glaser, NoCandidateLeavesZeroAndClearsNegatives) {
    TKerrosVektori s(15, 5);
    AddLayer(s, "Betoni", 200, 1.7, 0.00072 / 100);
    std::vector<double> t(s.NodeCount());
    std::vector<VapourPair> p(s.NodeCount());
    s.TemperatureProfile(t, 0.0, 20.0);
    s.VapourPressureProfile(p, t, 0.0, 20.0, 50.0, 30.0);
    std::vector<double> g = {1.5, -2.0, 0.0, 3.0};
    s.Condensation(p, t, g, 1, 1);
    EXPECT_EQ(g, (std::vector<double>{1.5, 0.0, 0.0, 3.0}));
    s.Condensation(p, t, g, 0, 1);
    EXPECT_EQ(g, std::vector<double>(4, 0.0));
}

TEST(VapourProfile, ExcludedLayersCarryTheFirstValue) {
    TKerrosVektori s(15, 5);
    AddLayer(s, "A", 100, 0.04, 1e-4, 0);
    AddLayer(s, "B", 100, 0.04, 1e-4, 0);
    std::vector<VapourPair> p(s.NodeCount());
    s.VapourContentProfile(p, {}, 0.0, 20.0, 80.0, 40.0);
    const double first = 0.8 * s.SaturationContent(0.0);
    for (int k = 0; k <= 3; ++k) EXPECT_DOUBLE_EQ(p[k].actual, first) << k;
    EXPECT_DOUBLE_EQ(p[4].actual, 0.4 * s.SaturationContent(20.0));

    TKerrosVektori empty(15, 5);
    std::vector<VapourPair> untouched(3, VapourPair{7.0, 7.0});
    EXPECT_EQ(empty.VapourPressureProfile(untouched, {}, 0.0, 20.0, 80.0, 40.0), 0.0);
    EXPECT_EQ(untouched[1].actual, 7.0);
}

// Air holds at most its saturation: a stored humidity above 100 % is taken as saturated air, so the
// results equal those at 100 % and no condensate is booked to the air itself (it once received the
// whole vapour flow through the wall, the same amount at 100.001 % as at 200 %). By hand (no table):
// saturated air at -5 °C is 610.5 exp(21.875 (-5) / 260.5) = 401.18 Pa, at 20 °C 2336.95 Pa.
TEST(VapourProfile, AirAboveSaturationIsTakenAsSaturated) {
    TKerrosVektori s(15, 5);
    AddLayer(s, "Levy", 12, 0.13, 0.00072 / 40);
    AddLayer(s, "Villa", 100, 0.04, 0.00072);
    const int n = s.NodeCount();
    std::vector<double> t(n);
    s.TemperatureProfile(t, -5.0, 20.0);
    struct Case {
        double rh1, rh2;
    };
    for (const bool pressures : {true, false}) {
        std::vector<VapourPair> p(n), atHundred(n);
        std::vector<double> g(n), gHundred(n);
        auto run = [&](const Case& c, std::vector<VapourPair>& profile, std::vector<double>& rates) {
            if (pressures) {
                s.VapourPressureProfile(profile, t, -5.0, 20.0, c.rh1, c.rh2);
            } else {
                s.VapourContentProfile(profile, t, -5.0, 20.0, c.rh1, c.rh2);
            }
            s.Condensation(profile, t, rates, 0, pressures ? 1 : 0);
        };
        run({100.0, 40.0}, atHundred, gHundred);
        EXPECT_EQ(atHundred[0].actual, atHundred[0].saturation);
        if (pressures) {
            EXPECT_NEAR(atHundred[0].actual, 401.18, 0.01);
        }
        for (const Case& c : {Case{100.001, 40.0}, Case{101.0, 40.0}, Case{200.0, 40.0}, Case{1e9, 40.0}}) {
            run(c, p, g);
            for (int k = 0; k < n; ++k) {
                EXPECT_EQ(p[k].actual, atHundred[k].actual) << c.rh1 << " node " << k;
                EXPECT_EQ(g[k], gHundred[k]) << c.rh1 << " node " << k;
            }
            EXPECT_EQ(g[0], 0.0) << c.rh1;
        }
        run({80.0, 150.0}, p, g);
        EXPECT_EQ(p[n - 1].actual, p[n - 1].saturation);
        if (pressures) {
            EXPECT_NEAR(p[n - 1].actual, 2336.95, 0.01);
        }
        EXPECT_EQ(g[n - 1], 0.0);
    }
}

// Relative humidities of 0 and 100 %, temperatures at the table's ends and beyond, excluded and
// zero-thickness layers: every value of every profile stays a number.
TEST(MoistureBadInput, ProfilesAndRatesStayFinite) {
    ProgramScope program(Program::Vaskila);
    vtest::ScratchFolder folder;
    struct Case {
        double t1, t2, rh1, rh2;
    };
    const Case cases[] = {{-50, 100, 0, 100}, {100, -50, 100, 0},  {-80, 130, 100, 100},
                          {-20, 21, 0, 0},    {21, 21, 100, 100},   {-300, 20, 50, 50}};
    for (bool withTable : {false, true}) {
        TKerrosVektori s(15, 5);
        if (withTable) {
            ASSERT_EQ(s.ReadSaturationTable(folder.Write("t.dat", IsoTableText())), 0);
        }
        AddLayer(s, "Nolla", 0, 0.04, 1e-4);
        AddLayer(s, "Villa", 100, 0.0, 0.0);
        AddLayer(s, "Pois", 100, 0.04, 1e-4, 0);
        AddLayer(s, "Levy", 10, 0.13, 1e-6);
        const int n = s.NodeCount();
        for (const Case& c : cases) {
            std::vector<double> t(n), g(n);
            std::vector<VapourPair> p(n);
            s.TemperatureProfile(t, c.t1, c.t2);
            for (int pressures = 0; pressures <= 1; ++pressures) {
                const double rh =
                    pressures ? s.VapourPressureProfile(p, t, c.t1, c.t2, c.rh1, c.rh2)
                              : s.VapourContentProfile(p, t, c.t1, c.t2, c.rh1, c.rh2);
                s.Condensation(p, t, g, 0, pressures);
                EXPECT_TRUE(std::isfinite(rh));
                for (int k = 0; k < n; ++k) {
                    EXPECT_TRUE(std::isfinite(t[k]) && std::isfinite(p[k].saturation) &&
                                std::isfinite(p[k].actual) && std::isfinite(g[k]))
                        << "node " << k << " case " << c.t1 << "/" << c.t2;
                    EXPECT_GE(g[k], 0.0);
                }
            }
        }
    }
}

// A brick wall with an EPS layer, listed outside to inside: brick 110 mm (0.667 W/(m K), resistance
// factor 10), lightweight mortar 10 mm (0.41, 10), EPS 30 mm (0.0375, 20), hollow-brick partition
// 30 mm (0.445, 10), gypsum plaster 10 mm (0.57, 6); outside 5 °C 96 %, inside 20 °C 55 %, for a
// 30-day month, saturation from the formula. The values come from an independent calculator
// (delta of air 2.0e-7 g/(m s Pa), pressures interpolated through the layers): U, R_T and the
// condensation at the brick-mortar and mortar-EPS faces.
TEST(GlaserReference, FiveLayerBrickWall) {
    TKerrosVektori s(15, 5);
    const double deltaAir = 2.0e-7 * 3600.0;  // g/(m h Pa)
    AddLayer(s, "Tiili", 110, 0.667, deltaAir / 10);
    AddLayer(s, "Kevytlaasti", 10, 0.41, deltaAir / 10);
    AddLayer(s, "EPS", 30, 0.0375, deltaAir / 20);
    AddLayer(s, "Reikätiili", 30, 0.445, deltaAir / 10);
    AddLayer(s, "Kipsilaasti", 10, 0.57, deltaAir / 6);
    EXPECT_NEAR(s.UValue(), 0.8036857832948842, 1e-9 * 0.8036857832948842);
    EXPECT_NEAR(s.ThermalResistance(), 1.2442673751180258, 1e-9 * 1.2442673751180258);

    const int n = s.NodeCount();
    std::vector<double> t(n), g(n);
    std::vector<VapourPair> p(n);
    s.TemperatureProfile(t, 5.0, 20.0);
    s.VapourPressureProfile(p, t, 5.0, 20.0, 96.0, 55.0);
    s.Condensation(p, t, g, 0, 1);
    const double hours = 30 * 24;
    double month = 0.0;
    for (int k = 0; k < n; ++k) {
        const bool plane = k == 2 || k == 3;  // faces after the brick and after the mortar
        EXPECT_EQ(g[k] > 0.0, plane) << k;
        month += g[k] * hours;
    }
    // The reference gives the month's amount to six decimals: half a unit of the last one.
    EXPECT_NEAR(month, 31.397530, 0.5e-6);
}
