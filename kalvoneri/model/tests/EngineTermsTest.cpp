// Terms of the energy engine checked against hand calculations and the gain utilisation factor
// against the formula of EN ISO 13790 / EN 832.

#include "EngineTestModel.h"
#include "kalvoneri/model/GainUtilisation.h"
#include "kalvoneri/model/TEnergiaLaskenta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(GainUtilisation, MatchesTheStandardsFormula) {
    // eta = (1 - g^a) / (1 - g^(a+1)), a / (a + 1) at g = 1: the reference values of the standard's
    // formula, computed here rather than copied from the code.
    auto reference = [](double g, double a) {
        return g == 1.0 ? a / (a + 1.0) : (1.0 - std::pow(g, a)) / (1.0 - std::pow(g, a + 1.0));
    };
    const struct {
        double g, a, expected;
    } cases[] = {{0.5, 2, 0.857143}, {1, 2, 0.666667}, {2, 2, 0.428571}, {20, 2, 0.0499}};
    for (const auto& c : cases) {
        EXPECT_NEAR(GainUtilisation(c.g, c.a, 10.0), reference(c.g, c.a), 1e-12) << c.g;
        EXPECT_NEAR(GainUtilisation(c.g, c.a, 10.0), c.expected, 5e-5) << c.g;
    }
    // Large ratios keep their small utilisation (it used to be forced to 0), without overflow.
    EXPECT_NEAR(GainUtilisation(150.0, 3.0, 10.0), reference(150.0, 3.0), 1e-15);
    EXPECT_NEAR(GainUtilisation(15.0, 2.5, 10.0), reference(15.0, 2.5), 1e-15);
    EXPECT_GT(GainUtilisation(1e6, 400.0, 10.0), 0.0);
    EXPECT_NEAR(GainUtilisation(1e6, 400.0, 10.0), 1e-6, 1e-9);
    // No time constant: every gain counts; an infinite a is the limit 1 or 1/gamma.
    EXPECT_EQ(GainUtilisation(3.0, 2.0, 0.0), 1.0);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(GainUtilisation(0.5, inf, 5.0), 1.0);
    EXPECT_NEAR(GainUtilisation(4.0, inf, 5.0), 0.25, 1e-15);
    EXPECT_EQ(GainUtilisation(1.0, -1.0, 5.0), 1.0);  // a damaged a: still a number in 0..1
    EXPECT_TRUE(std::isfinite(GainUtilisation(2.0, -1.0, 5.0)));
}

class Terms : public ::testing::Test {
protected:
    void SetUp() override {
        testmodel::AddWeather(data);
        const char* t[] = {"Tila"};
        double d[tila::kDoubles] = {200, 0, 0, 0, 100};  // 200 m3, 100 m2
        const int kind = 1;
        data.spaces.AddRow(t, d, &kind);
        engine.SetData(&data);
    }
    int Component(double u, double area, double pieces, int set, int orientation = 0) {
        const char* t[] = {"c", "", "", "", ""};
        double d[rakosa::kDoubles] = {u, area, 0, 0, pieces, 0.5, 0.8};
        for (int m = 0; m < 12; ++m) d[rakosa::kCurtainJanuary + m] = 1.0;
        const int i[] = {orientation ? 4 : 1, 0, set, -1, 0, orientation};
        return data.components.AddRow(t, d, i);
    }
    int Ventilation(int kind, int type, std::vector<double> d, int set = 1) {
        d.resize(iv::kDoubles);
        const char* t[] = {"v", "?"};
        const int i[] = {kind, 0, set, type};
        return data.ventilation.AddRow(t, d.data(), i);
    }
    int Appliance(int useCode, int heatUnit, double power, double use, double count, double heat) {
        const char* t[] = {"a", "", "", ""};
        const double d[] = {power, use, count, heat};
        const int i[] = {0, heatUnit, useCode};
        return data.appliances.AddRow(t, d, i);
    }
    KaikkiData data;
    TEnergiaLaskenta engine;
};

TEST_F(Terms, UnboundEngineGivesNothing) {
    TEnergiaLaskenta fresh;
    EXPECT_FALSE(fresh.IsBound());
    EXPECT_EQ(fresh.TransmissionLoss(0, 0, 1), 0.0);
    EXPECT_EQ(fresh.ShadingFactor(10, 10, 10, 2, 1), 1.0);
    fresh.SetData(nullptr);
    EXPECT_FALSE(fresh.IsBound());
    EXPECT_TRUE(engine.IsBound());
}

TEST_F(Terms, TransmissionOfAWallByHand) {
    // U 0.25 W/(m2 K), 100 m2, 21 C inside and -9 C outside for 744 h: 0.25 x 100 x 30 x 744 Wh.
    TarkHetVektori& p = data.periods;
    p.SetRowField(p.PeriodRow(1, 1), tarkhet::kOutdoor, nullptr, std::vector<double>{-9.0}.data(), nullptr);
    const int wall = Component(0.25, 50.0, 2.0, 1);
    Component(0.25, 100.0, 1.0, 0);  // no temperature group: no transmission loss
    EXPECT_NEAR(engine.StructureTransmissionLoss(wall, 1), 558.0, 1e-9);
    EXPECT_NEAR(engine.TransmissionLoss(0, 0, 1), 558.0, 1e-9);
    EXPECT_NEAR(engine.TransmissionLoss(0, 1, 1), 558.0, 1e-9);
    EXPECT_EQ(engine.TransmissionLoss(0, 2, 1), 0.0);
    EXPECT_NEAR(engine.TransmissionLoss(0, 0, 0), 25.0 * p.DegreeHours(1, 0) / 1000.0, 1e-9);
    // ... but both walls count in the design transmission power: 50 W/K x (21 + 32) K.
    DesignPowerRecord rec;
    engine.DesignPower(0, &rec);
    EXPECT_NEAR(rec.values[1], 50.0 * 53.0, 1e-9);
}

TEST_F(Terms, HotWaterByHand) {
    // 180 l/day heated from 5 to 55 C: 0.0075 m3/h x 1000 kg/m3 x 4200 J/(kg K) x 50 K / 3600 x 8760 h.
    Ventilation(iv::kHotWater, -1, {180.0, 55.0, 5.0, 5.0, 40.0});
    EXPECT_NEAR(engine.HotWaterEnergy(0, 0, 1), 3832.5, 1e-9);
    EXPECT_NEAR(engine.HotWaterEnergy(0, 0, 2), 0.4 * 3832.5, 1e-9);
    EXPECT_NEAR(engine.HotWaterEnergy(0, 0, 3), 65.7, 1e-9);
    EXPECT_NEAR(engine.HotWaterEnergy(0, 1, 1), 3832.5 * 744.0 / 8760.0, 1e-9);
    // Cold water above the hot-water temperature needs no heating; a share over 100 % counts as 0.
    Ventilation(iv::kHotWater, -1, {180.0, 5.0, 55.0, 5.0, 140.0});
    EXPECT_NEAR(engine.HotWaterEnergy(0, 0, 1), 3832.5, 1e-9);
    EXPECT_NEAR(engine.HotWaterEnergy(0, 0, 2), 0.4 * 3832.5, 1e-9);
}

TEST_F(Terms, MechanicalVentilationRecoveryAndAfterHeating) {
    const double rhoC = 1.0 / 3.0;
    // 360 m3/h all the time, 60 % recovery in January-March only, after-heating to 18 C.
    const int mech = Ventilation(iv::kMechanical, iv::kSupplyExhaust,
                                 {0.9, 360, 220, 60, 18, 24, 7, 1, 6111000, 6111111});
    EXPECT_NEAR(engine.VentilationLossCoefficient(mech, 1), 0.4 * 360 * rhoC, 1e-9);
    EXPECT_NEAR(engine.VentilationLossCoefficient(mech, 4), 360 * rhoC, 1e-9);
    EXPECT_NEAR(engine.VentilationLossCoefficient(mech, 0), 0.4 * 360 * rhoC, 1e-9);  // no flags
    const double dh1 = data.periods.DegreeHours(1, 1);
    EXPECT_NEAR(engine.VentilationRowLoss(mech, 1), 0.4 * 120 * dh1 / 1000.0, 1e-9);
    double year = 0;
    for (int m = 1; m <= 12; ++m) year += engine.VentilationRowLoss(mech, m);
    EXPECT_NEAR(engine.VentilationLoss(0, 0), year, 1e-9);
    // January: supply 324 m3/h heated from -3.97 C by recovery 0.6 / 0.9 of (21 + 3.97) K, then to 18 C.
    const double tOut = testmodel::kOutdoor[0];
    const double expected = (18 - tOut - (21 - tOut) * 0.6 / 0.9) * rhoC * 324 * 744 / 1000.0;
    EXPECT_NEAR(engine.SupplyAirHeatingOfMonth(mech, 1), std::max(expected, 0.0), 1e-9);
    EXPECT_GT(engine.SupplyAirHeating(0, 0), 0.0);

    // Exhaust air only: no recovery and no after-heating. A heat pump: no recovery in the loss, but
    // after-heating.
    const int exhaust = Ventilation(iv::kMechanical, iv::kExhaustOnly, {0.9, 360, 0, 60, 18, 24, 7, 1});
    EXPECT_NEAR(engine.VentilationLossCoefficient(exhaust, 1), 120.0, 1e-9);
    EXPECT_EQ(engine.SupplyAirHeatingOfRow(exhaust, 0), 0.0);
    const int pump = Ventilation(iv::kMechanical, iv::kHeatPumpHotWater, {0.9, 360, 0, 60, 18, 24, 7, 1, 5, 3});
    EXPECT_NEAR(engine.VentilationLossCoefficient(pump, 1), 120.0, 1e-9);
    EXPECT_GT(engine.SupplyAirHeatingOfRow(pump, 1), 0.0);
    // A row without a temperature group is left out of every loss.
    const int none = Ventilation(iv::kNatural, -1, {0.5}, 0);
    EXPECT_EQ(engine.VentilationRowLoss(none, 1), 0.0);
    EXPECT_NEAR(engine.VentilationLossCoefficient(none, 1), 0.5 * 200 * rhoC, 1e-9);
}

TEST_F(Terms, ExhaustHeatPumpsAddUpAndRefuseACopOfOneOrLess) {
    // Heat = COP/(COP-1) x (Tin - Tw) x h x H; electricity = heat / COP. H = 120 W/K.
    const int a = Ventilation(iv::kMechanical, iv::kHeatPumpHotWater, {0.9, 360, 0, 0, -1, 24, 7, 1, 5, 3});
    Ventilation(iv::kMechanical, iv::kHeatPumpHotWater, {0.9, 360, 0, 0, -1, 24, 7, 1, 5, 3});
    const double one = 1.5 * 16 * 744 * 120 / 1000.0;
    EXPECT_NEAR(engine.ExhaustHeatPumpEnergy(0, 1, 2), 2 * one, 1e-9);  // both pumps count
    EXPECT_NEAR(engine.ExhaustHeatPumpEnergy(0, 1, 0), 2 * one / 3, 1e-9);
    EXPECT_EQ(engine.ExhaustHeatPumpEnergy(0, 1, 3), 0.0);
    for (double cop : {1.0, 0.5, 0.0, -2.0}) {
        data.ventilation.SetRowField(a, iv::kHeatPumpCop, nullptr, &cop, nullptr);
        EXPECT_NEAR(engine.ExhaustHeatPumpEnergy(0, 1, 2), one, 1e-9) << cop;
        EXPECT_NEAR(engine.ExhaustHeatPumpEnergy(0, 1, 0), one / 3, 1e-9) << cop;
    }
}

TEST_F(Terms, Appliances) {
    const int annual = Appliance(slaite::kAnnual, 0, 8760, 0, 1, 50);         // 1000 W at all hours
    const int perArea = Appliance(slaite::kAnnualPerArea, 0, 8.76, 0, 1, 0);   // 10 W/m2 x 100 m2
    const int weekly = Appliance(slaite::kHoursPerWeek, 0, 60, 84, 2, 0);      // 2 x 60 W half the time
    const int heatUnit = Appliance(slaite::kHoursPerDay, 1, 500, 12, 2, 4.38); // heat 4.38 kWh/(m2 a)
    EXPECT_NEAR(engine.ApplianceEnergy(annual, 1, 1), 744.0, 1e-9);
    EXPECT_NEAR(engine.ApplianceEnergy(annual, 1, 2), 372.0, 1e-9);
    EXPECT_NEAR(engine.ApplianceEnergy(perArea, 0, 1), 876.0, 1e-9);
    EXPECT_NEAR(engine.ApplianceEnergy(weekly, 0, 1), 2 * 60 * 0.5 * 8760 / 1000.0, 1e-9);
    // The heat load A x 1000 x 4.38 / 8760 = 50 W per appliance, whatever its power, x use x hours.
    EXPECT_NEAR(engine.ApplianceEnergy(heatUnit, 0, 2), 2 * 0.5 * 50 * 8760 / 1000.0, 1e-9);
    EXPECT_EQ(engine.ApplianceEnergy(99, 0, 1), 0.0);
    EXPECT_NEAR(engine.ApplianceEnergyOfSpace(0, 0, 1),
                744.0 * 8760 / 744 + 876.0 + 525.6 + 2 * 500 * 0.5 * 8.76, 1e-9);
}

TEST_F(Terms, SolarGainWithShading) {
    const int blind = Component(1.0, 2.0, 3.0, 1, 0);
    const int window = Component(1.0, 2.0, 3.0, 1, sateily::kSouth);  // group 4: after the other
    // g 0.5 x frame 0.8 x curtain 1 x 6 m2 x south radiation of June (120 MJ/m2) / 3.6.
    EXPECT_NEAR(engine.SolarGainOfComponent(window, 6), 0.4 * 6 * 120 / 3.6, 1e-9);
    EXPECT_EQ(engine.SolarGainOfComponent(blind, 6), 0.0);
    // An overhang table halves the south radiation at 40 degrees.
    for (const char* line : {"0;1;1;1;1;1;1;1;1;1;21", "40;1;0.5;1;1;1;1;1;1;1;21"})
        data.shadingTables.AddFromLine(line);
    double angle = 40.0;
    data.components.SetRowField(window, rakosa::kOverhangAngle, nullptr, &angle, nullptr);
    EXPECT_NEAR(engine.ShadingFactor(40, 0, 0, sateily::kSouth, 6), 0.5, 1e-12);
    EXPECT_NEAR(engine.SolarGain(0, 6), 0.5 * 0.4 * 6 * 120 / 3.6, 1e-9);
    double year = 0;
    for (int m = 1; m <= 12; ++m) year += engine.SolarGain(0, m);
    EXPECT_NEAR(engine.SolarGain(0, 0), year, 1e-9);
}

TEST_F(Terms, DesignPowerByHandAndWithEqualTemperatures) {
    const double rhoC = 1.0 / 3.0;
    Component(0.5, 10.0, 2.0, 1);                                                     // 10 W/K
    Ventilation(iv::kNatural, -1, {0.5});                                             // 0.5 1/h
    Ventilation(iv::kMechanical, 0, {0.9, 300, 0, 0, 18, 24, 7, 1});                  // after-heating
    data.spaces.SetRowField(0, tila::kLeakageN50, nullptr, std::vector<double>{4.0}.data(), nullptr);
    data.parameters.Set(248, 0.05);  // hot-water design flow, m3/s
    DesignPowerRecord rec;
    const double total = engine.DesignPower(0, &rec);
    const double dT = 53.0, etaD = (21.0 - 5.0) / dT;
    EXPECT_NEAR(rec.values[1], 10 * dT, 1e-9);
    EXPECT_NEAR(rec.values[2], rhoC * 200 * 4 * 0.04 * dT, 1e-9);
    EXPECT_NEAR(rec.values[3], rhoC * 200 * 0.5 * dT + rhoC * 300 * dT * (1 - etaD), 1e-9);
    EXPECT_NEAR(rec.values[4], (18 + 32 - dT * etaD / 0.9) * rhoC * 300 * 0.9, 1e-9);
    EXPECT_NEAR(rec.values[6], 1000.0 * 4200 * 0.05 * 50 + 1000.0 * 0.002 * 100, 1e-6);
    EXPECT_NEAR(rec.values[5], rec.values[1] + rec.values[2] + rec.values[3] - rec.values[4], 1e-9);
    EXPECT_NEAR(total, (rec.values[5] + rec.values[4] + rec.values[6]) / 0.9, 1e-6);
    EXPECT_EQ(rec.values[9], 0.9);

    // Design indoor equal to outdoor and zero efficiencies: finite values, no division by zero.
    data.parameters.Set(241, 21.0);
    data.parameters.Set(242, 0.0);
    const double flat = engine.DesignPower(0, &rec);
    EXPECT_TRUE(std::isfinite(flat));
    for (double v : rec.values) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(rec.values[1], 0.0);
}
