// The whole monthly balance of the engine against a small building worked out here, month by
// month, with the monthly method of EN 832: one heated space with one wall, one window, mechanical
// ventilation with heat recovery (off in summer), persons and one appliance, in the climate of
// zone I (Helsinki-Vantaa: the decree's monthly outdoor temperatures and the radiation on a south
// wall). Nothing here calls the engine's terms: the reference uses only the standard's formulas
//   Q_L = (H_T + H_V) (theta_i - theta_e) t,  H_T = sum U A,  H_V = rho_a c_a q (1 - eta_v),
//   Q_G = Q_i + Q_s,  Q_i = Phi_i t,  Q_s = I_s A g F_F F_C,
//   gamma = Q_G / Q_L,  tau = C / H,  a = a0 + tau / tau0,  eta = (1 - gamma^a) / (1 - gamma^(a+1)),
//   Q_h = Q_L - eta Q_G,
// so a fault in a term, in the order of the steps or in the sums shows here as a different number.
// Without hot water, system losses, heat pumps, after-heating or cooling, the space's heating
// energy is its heating need.

#include "EngineTestModel.h"
#include "kalvoneri/model/TEnergiaLaskenta.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// Radiation on a south wall in zone I, kWh/m2 per month (the decree's table, as published by two
// independent open calculators).
constexpr double kSouthRadiation[12] = {12.9, 41.4, 89.5, 107.3, 116.0, 101.6,
                                        115.5, 100.4, 100.5, 37.0, 16.8, 11.8};

// The building.
constexpr double kArea = 120.0;          // gross floor area, m2
constexpr double kVolume = 300.0;        // heated air volume, m3
constexpr double kHeatCapacity = 40.0;   // Wh/(m2 K)
constexpr double kPersons = 8.0;         // heat from persons, kWh/(m2 a)
constexpr double kIndoor = 21.0;         // degrees C
constexpr double kWallU = 0.17, kWallArea = 100.0;
constexpr double kWindowU = 1.0, kWindowArea = 2.0, kWindowPieces = 5.0;
constexpr double kG = 0.5, kFrame = 0.75, kCurtain = 0.75;
constexpr double kAirFlow = 150.0;      // m3/h, running all the time
constexpr double kRecovery = 0.55;      // heat-recovery efficiency, off in June to August
constexpr double kAppliancePower = 200.0, kApplianceUse = 0.6;  // W, share of time on
constexpr double kHeatingEfficiency = 0.8;

void BuildModel(KaikkiData& data) {
    testmodel::AddTemperatureGroup(data.periods, "Perus", 0.0, nullptr);
    testmodel::AddTemperatureGroup(data.periods, "Sisä 21", kIndoor, testmodel::kOutdoor);
    const int minusOne = -1;
    const char* header[] = {"Vyöhyke I"};
    const double h[10] = {-1.0, 1.0, -1, -1, -1, -1, -1, -1, -1, -1};
    data.radiation.AddRow(header, h, &minusOne);
    for (int m = 0; m < 12; ++m) {
        const char* text[] = {"kk"};
        double d[10] = {testmodel::kHours[m]};
        d[sateily::kSouth] = kSouthRadiation[m] * 3.6;  // stored in MJ/m2
        data.radiation.AddRow(text, d, &minusOne);
    }

    const char* name[] = {"Talo"};
    const double space[tila::kDoubles] = {kVolume, 0, 0, 0, kArea, kPersons, 300, kHeatCapacity,
                                          kHeatingEfficiency, 0.1, 0, 0, 0, 0, 0, -0.7, 23, 1, 0, 3};
    const int heated = tila::kHeated;
    data.spaces.AddRow(name, space, &heated);

    const char* wall[] = {"Seinä", "", "", "", ""};
    const double wd[rakosa::kDoubles] = {kWallU, kWallArea, 0, 0, 1.0};
    const int wi[] = {2, 0, 1, -1, 0, 0};
    data.components.AddRow(wall, wd, wi);
    const char* window[] = {"Ikkuna", "", "", "", ""};
    double gd[rakosa::kDoubles] = {kWindowU, kWindowArea, 0, 0, kWindowPieces, kG, kFrame, 0};
    for (int m = 0; m < 12; ++m) gd[rakosa::kCurtainJanuary + m] = kCurtain;
    const int gi[] = {rakosa::kWindowGroup, 0, 1, -1, 0, sateily::kSouth};
    data.components.AddRow(window, gd, gi);

    const char* vt[] = {"Koneellinen", "?"};
    // Supply/exhaust 0.9, exhaust flow, fan power, recovery %, no after-heating coil, 24 h, 7 d,
    // r = 1, recovery on in January to May and September to December.
    const double vd[iv::kDoubles] = {0.9, kAirFlow, 220, kRecovery * 100, -1, 24, 7, 1, 6111110, 6001111};
    const int vi[] = {iv::kMechanical, 0, 1, iv::kSupplyExhaust};
    data.ventilation.AddRow(vt, vd, vi);

    const char* at[] = {"Laitteet", "", "", ""};
    const double ad[slaite::kDoubles] = {kAppliancePower, kApplianceUse * 100, 1, 100};  // all to heat
    const int ai[] = {0, 0, slaite::kPercent};
    data.appliances.AddRow(at, ad, ai);
}

struct Month {
    double loss, gains, utilisation, need, electricity;
};

// The building's month m (1-12) by EN 832.
Month Reference(int m) {
    const double t = testmodel::kHours[m - 1];  // h
    const double dT = kIndoor - testmodel::kOutdoor[m - 1];
    const double rhoC = 1200.0 / 3600.0;  // Wh/(m3 K)
    const bool recovery = m < 6 || m > 8;
    const double hT = kWallU * kWallArea + kWindowU * kWindowArea * kWindowPieces;  // W/K
    const double hV = rhoC * kAirFlow * (1.0 - (recovery ? kRecovery : 0.0));
    const double h = hT + hV;
    Month r{};
    r.loss = h * dT * t / 1000.0;  // kWh
    const double persons = kArea * kPersons * 1000.0 / 8760.0;  // W
    const double internal = (persons + kAppliancePower * kApplianceUse) * t / 1000.0;
    const double solar = kSouthRadiation[m - 1] * kWindowArea * kWindowPieces * kG * kFrame * kCurtain;
    r.gains = internal + solar;
    const double gamma = r.gains / r.loss;
    const double tau = kArea * kHeatCapacity / h;  // h
    const double a = 1.0 + tau / 15.0;
    r.utilisation = (1.0 - std::pow(gamma, a)) / (1.0 - std::pow(gamma, a + 1.0));
    r.need = std::max(r.loss - r.utilisation * r.gains, 0.0);
    r.electricity = kAppliancePower * kApplianceUse * t / 1000.0;
    return r;
}

}  // namespace

TEST(En832Reference, MonthlyBalanceOfOneSpace) {
    KaikkiData data;
    BuildModel(data);
    TEnergiaLaskenta engine;
    engine.SetData(&data);
    engine.Calculate();
    auto row = [&](int code) {
        std::array<double, 15> v{};
        data.resultsKwh.GetRow(code, 1, v.data());
        return v;
    };
    // Every figure is a handful of products and one power: the two ways agree to rounding.
    const double tol = 1e-9;
    auto expectClose = [&](double actual, double expected, const char* what, int m) {
        EXPECT_NEAR(actual, expected, tol * std::max(1.0, std::fabs(expected))) << what << " month " << m;
    };
    double yearNeed = 0.0, yearLoss = 0.0, yearGains = 0.0;
    bool summerGainsExceedLoss = false;
    for (int m = 1; m <= 12; ++m) {
        const Month r = Reference(m);
        expectClose(row(702)[m], r.loss, "heat loss", m);
        expectClose(row(710)[m], r.gains, "gains", m);
        expectClose(row(724)[m], r.utilisation, "utilisation", m);
        expectClose(row(731)[m], r.need, "heating need", m);
        expectClose(row(733)[m], r.need, "heating energy", m);
        expectClose(row(741)[m], r.need / kHeatingEfficiency, "purchased heating energy", m);
        expectClose(row(734)[m], r.need + r.electricity, "energy use", m);
        yearNeed += r.need;
        yearLoss += r.loss;
        yearGains += r.gains;
        summerGainsExceedLoss |= r.gains > r.loss;
    }
    expectClose(row(731)[0], yearNeed, "heating need", 0);
    expectClose(row(741)[0], yearNeed / kHeatingEfficiency, "purchased heating energy", 0);
    expectClose(row(710)[0], yearGains, "gains", 0);
    // The year of the loss rows is the sum of their months here (every month has degree hours).
    expectClose(row(702)[0], yearLoss, "heat loss", 0);
    // The case reaches both branches of the utilisation factor and both states of the recovery.
    EXPECT_TRUE(summerGainsExceedLoss);
    EXPECT_GT(yearNeed, 1000.0);
}
