// The monthly balance of TEnergiaLaskenta::Calculate: identities between the result rows of every
// month, building totals, prices, heat-pump limits and degenerate inputs.

#include "EngineTestModel.h"
#include "kalvoneri/model/TEnergiaLaskenta.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using Row = std::array<double, 15>;

class Balance : public ::testing::Test {
protected:
    void SetUp() override {
        testmodel::AddWeather(data);
        engine.SetData(&data);
    }
    Row Kwh(int code, int space) const {
        Row r{};
        data.resultsKwh.GetRow(code, space, r.data());
        return r;
    }
    Row Euro(int code, int space) const {
        Row r{};
        data.resultsEuro.GetRow(code, space, r.data());
        return r;
    }
    // Every value of both stores is a finite number.
    void ExpectAllFinite() const {
        for (const TulosVektori* store : {&data.resultsKwh, &data.resultsEuro})
            for (int r = 0; r < store->count; ++r)
                for (int v = 0; v < 15; ++v)
                    ASSERT_TRUE(std::isfinite(store->GetDouble(r, v))) << store->GetInt(r, 0) << " " << v;
    }
    KaikkiData data;
    TEnergiaLaskenta engine;
};

constexpr double kTol = 1e-6;

}  // namespace

TEST_F(Balance, RowsOfOneSpaceAgreeInEveryMonth) {
    testmodel::AddSpace(data, "Asunto");
    engine.Calculate();
    ExpectAllFinite();
    const int s = 1;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        double groups = 0;
        for (int j = 1; j <= 5; ++j) groups += Kwh(100 + j, s)[m];
        EXPECT_NEAR(Kwh(100, s)[m], groups, kTol);
        EXPECT_NEAR(Kwh(701, s)[m], Kwh(100, s)[m] + Kwh(191, s)[m] + Kwh(192, s)[m], kTol);
        EXPECT_NEAR(Kwh(710, s)[m], Kwh(711, s)[m] + Kwh(712, s)[m] + Kwh(713, s)[m] + Kwh(714, s)[m] +
                                        Kwh(715, s)[m], kTol);
        EXPECT_NEAR(Kwh(702, s)[m], std::max(Kwh(701, s)[m] - Kwh(716, s)[m], 0.0), kTol);
        const double gamma = Kwh(721, s)[m], eta = Kwh(724, s)[m];
        EXPECT_NEAR(gamma, Kwh(710, s)[m] / Kwh(702, s)[m], kTol);
        const double a = 1.0 + Kwh(723, s)[m] / 15.0;
        EXPECT_NEAR(eta, (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1)), kTol);
        EXPECT_NEAR(Kwh(725, s)[m], eta * Kwh(710, s)[m], kTol);
        EXPECT_NEAR(Kwh(731, s)[m], std::max(Kwh(701, s)[m] - Kwh(725, s)[m], 0.0), kTol);
        EXPECT_NEAR(Kwh(732, s)[m], Kwh(731, s)[m] + Kwh(400, s)[m], kTol);  // no heat pumps
        EXPECT_NEAR(Kwh(700, s)[m], Kwh(300, s)[m] + Kwh(500, s)[m], kTol);
        EXPECT_NEAR(Kwh(733, s)[m], Kwh(732, s)[m] + Kwh(700, s)[m] + Kwh(197, s)[m], kTol);
        EXPECT_NEAR(Kwh(734, s)[m], Kwh(733, s)[m] + Kwh(600, s)[m] + Kwh(728, s)[m], kTol);
        EXPECT_NEAR(Kwh(741, s)[m], Kwh(733, s)[m] / 0.75, kTol);
        EXPECT_NEAR(Kwh(744, s)[m], Kwh(741, s)[m] + Kwh(742, s)[m] + Kwh(743, s)[m], kTol);
        EXPECT_NEAR(Kwh(743, s)[m], Kwh(728, s)[m] / 3.0, kTol);
        EXPECT_NEAR(Kwh(728, s)[m], Kwh(726, s)[m] / 0.7, kTol);
        EXPECT_NEAR(Kwh(752, s)[m], Kwh(726, s)[m] * 1000 / testmodel::kHours[m - 1] * 2 / 0.7, kTol);
        EXPECT_GE(Kwh(727, s)[m], 21.0 - kTol);
    }
    // Years: sums of the months where the year is not a term of its own.
    for (int code : {191, 700, 725, 726, 728, 731, 732}) {
        double sum = 0;
        for (int m = 1; m <= 12; ++m) sum += Kwh(code, s)[m];
        EXPECT_NEAR(Kwh(code, s)[0], sum, kTol) << code;
    }
    EXPECT_NEAR(Kwh(401, s)[0], 2000.0, kTol);
    EXPECT_NEAR(Kwh(402, s)[1], 100 * 16 * 0.15, kTol);
    EXPECT_NEAR(Kwh(711, s)[0], 800.0, kTol);
    EXPECT_EQ(Kwh(721, s)[0], 0.0);
    EXPECT_EQ(Kwh(724, s)[14], 2.0);
    // July: large gains still have a utilisation above zero, so the heating need is not the whole loss.
    EXPECT_GT(Kwh(721, s)[7], 1.0);
    EXPECT_GT(Kwh(724, s)[7], 0.0);
    EXPECT_LT(Kwh(731, s)[7], Kwh(701, s)[7]);

    // Prices: heating energy at the space's price, appliances and cooling at the electricity price.
    EXPECT_NEAR(Euro(733, s)[0], Kwh(733, s)[0] * 0.07, kTol);
    EXPECT_NEAR(Euro(600, s)[3], Kwh(600, s)[3] * 0.07, kTol);
    EXPECT_NEAR(Euro(744, s)[0], Euro(741, s)[0] + Euro(742, s)[0] + Euro(743, s)[0], kTol);
    EXPECT_NEAR(Euro(724, s)[7], Kwh(724, s)[7], 0.0);  // ratios are not priced
    EXPECT_EQ(data.resultsEuro.Find(751, s), -1);
    // The design power row holds the record of DesignPower.
    DesignPowerRecord rec;
    EXPECT_NEAR(Kwh(751, s)[0], engine.DesignPower(0, &rec), kTol);
    EXPECT_NEAR(Kwh(751, s)[11], 0.9, 0.0);
}

TEST_F(Balance, TotalsAreTheSumsOfTheSpaces) {
    testmodel::AddSpace(data, "A", 2);
    testmodel::AddSpace(data, "B", 5);
    data.spaces.SetRowField(1, tila::kHeatingEfficiency, nullptr, std::vector<double>{0.9}.data(), nullptr);
    data.spaces.SetRowField(1, tila::kCoolingEfficiency, nullptr, std::vector<double>{-0.7}.data(), nullptr);
    engine.Calculate();
    ExpectAllFinite();
    for (int r = 0; r < data.resultsKwh.count; ++r) {
        const int code = data.resultsKwh.GetInt(r, 0);
        if (data.resultsKwh.GetInt(r, 1) != 0 || code == 751 || code == 752) continue;
        for (int v = 0; v < 15; ++v) {
            if (code == 721 || code == 722 || code == 723 || code == 724 || code == 727) {
                EXPECT_EQ(Kwh(code, 0)[v], v <= 12 ? -999.0 : 0.0) << code;
                EXPECT_EQ(Euro(code, 0)[v], v <= 12 ? -999.0 : 0.0) << code;
                continue;
            }
            EXPECT_NEAR(Kwh(code, 0)[v], Kwh(code, 1)[v] + Kwh(code, 2)[v], kTol) << code << " " << v;
            EXPECT_NEAR(Euro(code, 0)[v], Euro(code, 1)[v] + Euro(code, 2)[v], kTol) << code << " " << v;
        }
    }
    // Design powers add up; the efficiencies are those of the first space.
    for (int v = 0; v <= 8; ++v) EXPECT_NEAR(Kwh(751, 0)[v], Kwh(751, 1)[v] + Kwh(751, 2)[v], kTol);
    EXPECT_EQ(Kwh(751, 0)[9], Kwh(751, 1)[9]);
    double largest = 0;
    for (int m = 1; m <= 12; ++m) largest = std::max(largest, Kwh(752, 1)[m] + Kwh(752, 2)[m]);
    EXPECT_NEAR(Kwh(752, 0)[0], largest, kTol);
    // Space B has no cooling system.
    for (int code : {726, 728, 743, 752}) EXPECT_EQ(Kwh(code, 2)[0], 0.0) << code;
    EXPECT_GT(Kwh(726, 1)[0], 0.0);
    EXPECT_NEAR(Kwh(741, 2)[0], Kwh(733, 2)[0] / 0.9, kTol);
}

TEST_F(Balance, NoHeatedSpaceAndUnboundEngine) {
    engine.Calculate();
    EXPECT_EQ(data.resultsKwh.count, 7);
    EXPECT_EQ(data.resultsEuro.count, 5);
    for (double v : Kwh(751, 0)) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Kwh(727, 0)[12], -999.0);
    EXPECT_EQ(Euro(721, 0)[1], -999.0);

    TEnergiaLaskenta unbound;
    unbound.Calculate();
    EXPECT_EQ(data.resultsKwh.count, 7);

    // Recalculations rebuild the stores: rows of a removed space do not stay behind, and an
    // unchanged model gives the same rows again.
    testmodel::AddSpace(data, "A");
    engine.Calculate();
    const Row first = Kwh(733, 1);
    EXPECT_GT(first[0], 0.0);
    const int rows = data.resultsKwh.count;
    engine.Calculate();
    EXPECT_EQ(data.resultsKwh.count, rows);
    EXPECT_EQ(Kwh(733, 1), first);
    data.spaces.Clear();
    engine.Calculate();
    EXPECT_EQ(data.resultsKwh.count, 7);
    EXPECT_EQ(data.resultsKwh.Find(733, 1), -1);
}

TEST_F(Balance, HeatPumpDeliversNoMoreThanTheHotWaterNeed) {
    testmodel::AddSpace(data, "A");
    // A large exhaust-air heat pump for hot water: COP 3, waste air at -10 C.
    const char* t[] = {"LTO-pumppu", "?"};
    const double d[iv::kDoubles] = {0.9, 600, 0, 0, -1, 24, 7, 1, -10, 3};
    const int i[] = {iv::kMechanical, 0, 1, iv::kHeatPumpHotWater};
    data.ventilation.AddRow(t, d, i);
    engine.Calculate();
    ExpectAllFinite();
    for (int m = 1; m <= 12; ++m) {
        const double need = Kwh(300, 1)[m] + Kwh(500, 1)[m];
        EXPECT_EQ(Kwh(700, 1)[m], 0.0) << m;
        EXPECT_NEAR(Kwh(193, 1)[m], need, kTol) << m;
        EXPECT_NEAR(Kwh(195, 1)[m], need / 3.0, kTol) << m;  // scaled with the heat
        EXPECT_NEAR(Kwh(197, 1)[m], Kwh(195, 1)[m] + Kwh(196, 1)[m], kTol);
    }
    double sum = 0;
    for (int m = 1; m <= 12; ++m) sum += Kwh(193, 1)[m];
    EXPECT_NEAR(Kwh(193, 1)[0], sum, kTol);
    EXPECT_NEAR(Euro(197, 1)[0], Kwh(197, 1)[0] * 0.07, kTol);  // priced as heating energy
}

TEST_F(Balance, DegenerateInputsGiveFiniteResults) {
    testmodel::AddSpace(data, "A");
    data.periods.tau0 = 0.0;
    auto set = [&](int column, double v) { data.spaces.SetRowField(0, column, nullptr, &v, nullptr); };
    set(tila::kHeatingEfficiency, 0.0);
    set(tila::kCoolingEfficiency, 0.0);  // reads as 0.01
    set(tila::kCoolingCop, 0.0);         // reads as 3
    // Indoor equal to outdoor in May.
    TarkHetVektori& p = data.periods;
    p.SetRowField(p.PeriodRow(1, 5), tarkhet::kOutdoor, nullptr, std::vector<double>{21.0}.data(), nullptr);
    data.parameters.Set(251, 0.0);
    engine.Calculate();
    ExpectAllFinite();
    EXPECT_EQ(Kwh(741, 1)[0], 0.0);
    EXPECT_NEAR(Kwh(728, 1)[6], Kwh(726, 1)[6] / 0.01, kTol);
    EXPECT_NEAR(Kwh(743, 1)[6], Kwh(728, 1)[6] / 3.0, kTol);
    EXPECT_EQ(Kwh(727, 1)[5], 21.0);
    EXPECT_GE(Kwh(726, 1)[5], 0.0);
    // tau0 of 0: the limit 1 / gamma above a ratio of 1, full utilisation below.
    for (int m = 1; m <= 12; ++m) {
        const double gamma = Kwh(721, 1)[m];
        EXPECT_NEAR(Kwh(724, 1)[m], gamma > 1 ? 1 / gamma : 1.0, 1e-12) << m;
    }
}
