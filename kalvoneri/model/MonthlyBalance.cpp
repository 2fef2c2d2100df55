// TEnergiaLaskenta::Calculate: the monthly energy balance of every heated space and of the whole
// building, written as coded result rows (year, January..December, spare, decimals) into the
// container's kWh and euro stores.
//
// A space's rows are computed into a buffer of its own, where the later steps read the earlier
// ones; when every space is done, the buffers and the building totals are written to the stores in
// key order (code, then space number), so that every row is appended to its sorted store.

#include "common/ZELlukuvektori.h"
#include "kalvoneri/model/GainUtilisation.h"
#include "kalvoneri/model/TEnergiaLaskenta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Values = std::array<double, tulos::kValues>;

// Every result code, ascending.
constexpr int kCodes[] = {100, 101, 102, 103, 104, 105, 191, 192, 193, 194, 195, 196, 197, 200, 300,
                          400, 401, 402, 403, 500, 501, 502, 503, 600, 700, 701, 702, 710, 711, 712,
                          713, 714, 715, 716, 721, 722, 723, 724, 725, 726, 727, 728, 731, 732, 733,
                          734, 741, 742, 743, 744, 751, 752};
constexpr int kCodeCount = static_cast<int>(sizeof(kCodes) / sizeof(kCodes[0]));
// Codes whose values do not add up over spaces: ratios, coefficients, time constants, factors
// and temperatures. They get no total of their own but the -999 row.
constexpr int kUnsummed[] = {721, 722, 723, 724, 727};

// Shares of the other heating-system losses by month; they add up to 1.
constexpr double kHeatingLossShare[13] = {0, 0.15, 0.15, 0.10, 0.10, 0.05, 0, 0, 0, 0.05, 0.10, 0.15, 0.15};

// Position of each code in kCodes (-1 for a number that is no code).
constexpr int kLastCode = 752;
constexpr std::array<int, kLastCode + 1> kIndexOfCode = [] {
    std::array<int, kLastCode + 1> index{};
    for (int& i : index) i = -1;
    for (int i = 0; i < kCodeCount; ++i) index[kCodes[i]] = i;
    return index;
}();

// Slot of a code of kCodes (the callers pass no other number).
std::size_t IndexOf(int code) {
    const int i = code >= 0 && code <= kLastCode ? kIndexOfCode[code] : -1;
    return i >= 0 ? static_cast<std::size_t>(i) : 0;
}

struct SpaceRows {
    std::array<Values, kCodeCount> kwh{};
    std::array<Values, kCodeCount> euro{};
    std::array<bool, kCodeCount> hasEuro{};
    Values& K(int code) { return kwh[IndexOf(code)]; }
    Values& E(int code) {
        const std::size_t i = IndexOf(code);
        hasEuro[i] = true;
        return euro[i];
    }
};

double SumOfMonths(const Values& v) {
    double s = 0.0;
    for (int m = 1; m <= 12; ++m) s += v[m];
    return s;
}

// The rows of one store in key order, ready to be written.
struct StoreRow {
    int code, space;
    const Values* values;
};

// Replaces the store's rows by the given ones. When the store already holds exactly these keys
// (a recalculation of an unchanged model), the values are replaced in place; otherwise the store
// is emptied and the rows appended, each at the end of its sorted store.
void Rewrite(TulosVektori& store, const std::vector<StoreRow>& rows) {
    bool sameKeys = store.count == static_cast<int>(rows.size());
    for (int r = 0; sameKeys && r < store.count; ++r)
        sameKeys = store.GetInt(r, 0) == rows[r].code && store.GetInt(r, 1) == rows[r].space;
    if (!sameKeys) store.Clear();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Values clean = *rows[r].values;
        // Nothing that has no finite value reaches a store.
        for (double& v : clean)
            if (!std::isfinite(v)) v = 0.0;
        const int key[tulos::kKeys] = {rows[r].code, rows[r].space, 0, 0, 0};
        if (sameKeys) store.SetRow(static_cast<int>(r), nullptr, clean.data(), key);
        else store.PutRow(clean.data(), key);
    }
}

}  // namespace

void TEnergiaLaskenta::Calculate() {
    if (!IsBound()) return;
    TulosVektori& kwhStore = data_->resultsKwh;
    TulosVektori& euroStore = data_->resultsEuro;

    const double priceE = data_->energyPrice;
    const double p251 = Parameter(251), p252 = Parameter(252), rhoC = Parameter(111);
    const int heated = spaces_->CountOfKind(tila::kHeated);
    ZELlukuvektori codeList(30, 30);
    std::array<bool, kCodeCount> listed{};
    // Enters a code into the code list the first time it is written.
    auto list = [&](int code) {
        if (listed[IndexOf(code)]) return;
        listed[IndexOf(code)] = true;
        codeList.Add(code);
    };

    // The rows of every space, found once; the index lives only for this call.
    SpaceRowIndex index;
    index.components.resize(static_cast<std::size_t>(heated));
    index.ventilation.resize(static_cast<std::size_t>(heated));
    index.appliances.resize(static_cast<std::size_t>(heated));
    auto collect = [heated](const ZELvektori& table, int column, std::vector<std::vector<int>>& lists) {
        for (int r = 0; r < table.count; ++r) {
            const int space = table.GetInt(r, column);
            if (space >= 0 && space < heated) lists[static_cast<std::size_t>(space)].push_back(r);
        }
    };
    collect(*components_, rakosa::kSpace, index.components);
    collect(*ventilation_, iv::kSpace, index.ventilation);
    collect(*appliances_, slaite::kSpace, index.appliances);
    GroupCache groups;
    BuildGroupCache(groups);
    struct Scope {
        const SpaceRowIndex*& index;
        const GroupCache*& groups;
        ~Scope() {
            index = nullptr;
            groups = nullptr;
        }
    } scope{index_, groups_};
    index_ = &index;
    groups_ = &groups;

    double hours[13];  // h_m of the base group; hours[0] the whole base group
    for (int m = 0; m <= 12; ++m) hours[m] = Hours(0, m);
    auto share = [&](int m) { return hours[0] > 0.0 ? hours[m] / hours[0] : 0.0; };
    std::vector<SpaceRows> spaces(static_cast<std::size_t>(heated));


    for (int n = 1; n <= heated; ++n) {
        const int s = n - 1;  // heated spaces are the first rows
        SpaceRows& R = spaces[static_cast<std::size_t>(s)];
        auto col = [&](int c) { return spaces_->GetDouble(s, c); };
        const double V = col(tila::kVolume), A = col(tila::kGrossArea);
        const double etaH = col(tila::kHeatingEfficiency), priceH = col(tila::kHeatingPrice);
        double etaC = col(tila::kCoolingEfficiency);
        const bool cooling = etaC >= 0.0;
        if (etaC == 0.0) etaC = 0.01;
        const double tC = std::fabs(col(tila::kCoolingSetPoint));
        const int set = spaces_->TemperatureGroup(s);
        double copC = col(tila::kCoolingCop);
        if (copC <= 0.0) copC = 3.0;
        double dh[13] = {}, tIn[13] = {}, tOut[13] = {};
        for (int m = 1; m <= 12; ++m) {
            dh[m] = DegreeHours(set, m);
            tIn[m] = Indoor(set, m);
            tOut[m] = Outdoor(set, m);
        }

        // A row whose year and months come from a term taken for the year and each month.
        auto term = [&](int code, auto f) {
            Values& v = R.K(code);
            for (int m = 0; m <= 12; ++m) v[m] = f(m);
            list(code);
            return std::ref(v);
        };
        // A row of monthly values whose year is their sum.
        auto months = [&](int code, auto f) {
            Values& v = R.K(code);
            for (int m = 1; m <= 12; ++m) v[m] = f(m);
            v[0] = SumOfMonths(v);
            list(code);
            return std::ref(v);
        };
        // A row combined value by value from earlier rows (all fifteen values).
        auto combine = [&](int code, auto f) {
            Values& v = R.K(code);
            for (int i = 0; i < tulos::kValues; ++i) v[i] = f(i);
            list(code);
            return std::ref(v);
        };
        // A row of ratios: months only, year 0, two decimals, in both stores.
        auto ratio = [&](int code, auto f) {
            Values& v = R.K(code);
            v.fill(0.0);
            for (int m = 1; m <= 12; ++m) v[m] = f(m);
            v[tulos::kDecimals] = 2.0;
            R.E(code) = v;
        };
        // A row of the need left after a heat pump (its heat in row hpCode, its electricity in
        // elCode): a pump that delivers more than the need in a month is scaled down to it.
        auto afterHeatPump = [&](int code, int hpCode, int elCode, auto need) {
            Values& hp = R.K(hpCode);
            Values& el = R.K(elCode);
            bool scaled = false;
            months(code, [&](int m) {
                const double needed = need(m);
                const double d = needed - hp[m];
                if (d >= 0.0) return d;
                if (hp[m] > 0.0) {
                    const double f = needed / hp[m];
                    hp[m] *= f;
                    el[m] *= f;
                    scaled = true;
                }
                return 0.0;
            });
            if (scaled) {
                hp[0] = SumOfMonths(hp);
                el[0] = SumOfMonths(el);
            }
        };

        for (int j = 0; j <= 5; ++j) term(100 + j, [&](int m) { return TransmissionLoss(s, j, m); });
        const double n50 = col(tila::kLeakageN50);
        months(191, [&](int m) { return rhoC * V * n50 * 0.04 * dh[m] / 1000.0; });
        term(192, [&](int m) { return VentilationLoss(s, m); });
        months(193, [&](int m) { return ExhaustHeatPumpEnergy(s, m, 2); });
        months(194, [&](int m) { return ExhaustHeatPumpEnergy(s, m, 3); });
        months(195, [&](int m) { return ExhaustHeatPumpEnergy(s, m, 0); });
        months(196, [&](int m) { return ExhaustHeatPumpEnergy(s, m, 1); });
        const Values& r191 = R.K(191);
        const Values& r192 = R.K(192);
        term(200, [&](int m) { return r191[m] + r192[m]; });
        term(300, [&](int m) { return HotWaterEnergy(s, m, 1); });

        const double g1 = col(tila::kHeatingGeneration), g2 = col(tila::kHeatingOther), g3 = col(tila::kHeatingStorage);
        term(401, [&](int m) { return m == 0 ? g1 : g1 * share(m); });
        term(402, [&](int m) { return m == 0 ? A * g2 : A * g2 * kHeatingLossShare[m]; });
        term(403, [&](int m) { return g3 * hours[m]; });
        term(400, [&](int m) { return R.K(401)[m] + R.K(402)[m] + R.K(403)[m]; });
        const double w1 = col(tila::kWaterGeneration), w2 = col(tila::kWaterCirculation), w3 = col(tila::kWaterStorage);
        term(501, [&](int m) { return m == 0 ? w1 : w1 * share(m); });
        term(502, [&](int m) { return m == 0 ? A * w2 : A * w2 * share(m); });
        term(503, [&](int m) { return w3 * hours[m]; });
        term(500, [&](int m) { return R.K(501)[m] + R.K(502)[m] + R.K(503)[m]; });

        Values& r600 = term(600, [&](int m) { return ApplianceEnergyOfSpace(s, m, 1); });
        for (int i = 0; i < tulos::kValues; ++i) R.E(600)[i] = r600[i] * priceE;

        // Hot water after its heat pump.
        afterHeatPump(700, 193, 195, [&](int m) { return R.K(300)[m] + R.K(500)[m]; });

        const Values& r100 = R.K(100);
        const Values& r200 = R.K(200);
        combine(701, [&](int i) { return r100[i] + r200[i]; });
        const double qp = col(tila::kPersonsHeat);
        term(711, [&](int m) { return m == 0 ? A * qp : A * qp * share(m); });
        const double sH = col(tila::kHeatingLossShare), sW = col(tila::kWaterLossShare);
        term(712, [&](int m) { return sH / 100.0 * R.K(400)[m]; });
        term(713, [&](int m) { return sW / 100.0 * R.K(500)[m] + HotWaterEnergy(s, m, 2); });
        term(714, [&](int m) { return ApplianceEnergyOfSpace(s, m, 2); });
        term(715, [&](int m) { return SolarGain(s, m); });
        term(716, [&](int m) { return SupplyAirHeating(s, m); });
        combine(710, [&](int i) { return R.K(711)[i] + R.K(712)[i] + R.K(713)[i] + R.K(714)[i] + R.K(715)[i]; });
        combine(702, [&](int i) { return std::max(R.K(701)[i] - R.K(716)[i], 0.0); });

        const Values& gains = R.K(710);
        const Values& loss = R.K(702);
        ratio(721, [&](int m) { return loss[m] > 0.0 ? gains[m] / loss[m] : 1.0; });
        ratio(722, [&](int m) { return dh[m] > 0.0 ? loss[m] * 1000.0 / dh[m] : 0.0; });
        const double heatCapacity = A * col(tila::kHeatCapacity);  // Wh/K
        ratio(723, [&](int m) { return R.K(722)[m] > 0.0 ? heatCapacity / R.K(722)[m] : 0.0; });
        const double a0 = periods_->a0, tau0 = periods_->tau0;
        ratio(724, [&](int m) {
            const double tau = R.K(723)[m];
            // tau0 of 0 or less: the limit of a = a0 + tau / tau0 as tau0 goes to 0.
            const double a = tau0 > 0.0 ? a0 + tau / tau0 : std::numeric_limits<double>::infinity();
            return GainUtilisation(R.K(721)[m], a, tau);
        });
        const Values& eta = R.K(724);
        months(725, [&](int m) { return eta[m] * gains[m]; });

        months(726, [&](int m) {
            if (!cooling) return 0.0;
            double need = (1.0 - eta[m]) * gains[m];
            const double excess = tC - tIn[m];
            if (excess >= 0.0) {
                const double diff = tIn[m] - tOut[m];
                if (diff != 0.0) need -= std::pow(excess, 1.1) * loss[m] / diff;
                else if (loss[m] > 0.0) need = 0.0;  // the limit of a loss coefficient growing without bound
            }
            return need > 0.0 ? need : 0.0;
        });
        const Values& coolingNeed = R.K(726);
        ratio(727, [&](int m) {
            const double diff = tIn[m] - tOut[m];
            if (diff == 0.0 || loss[m] == 0.0) return tIn[m];
            double x = ((1.0 - eta[m]) * gains[m] - coolingNeed[m]) * diff / loss[m];
            if (x >= 0.0) x = std::pow(x, 1.0 / 1.1);
            return tIn[m] + x;
        });
        months(728, [&](int m) { return cooling ? coolingNeed[m] / etaC : 0.0; });
        months(731, [&](int m) { return std::max(R.K(701)[m] - R.K(725)[m], 0.0); });

        // Space heating after its heat pump.
        afterHeatPump(732, 194, 196, [&](int m) { return R.K(731)[m] + R.K(400)[m]; });
        term(197, [&](int m) { return R.K(195)[m] + R.K(196)[m]; });
        combine(733, [&](int i) { return R.K(732)[i] + R.K(700)[i] + R.K(197)[i]; });
        combine(734, [&](int i) { return R.K(733)[i] + R.K(600)[i] + R.K(728)[i]; });

        // Purchased energy. An efficiency of 0 or less has nothing to divide by: it counts as 0.
        auto per = [](double energy, double efficiency) { return efficiency > 0.0 ? energy / efficiency : 0.0; };
        const Values& heating = R.K(733);
        const Values& cool = R.K(728);
        combine(741, [&](int i) { return per(heating[i], etaH); });
        combine(742, [&](int i) { return r600[i]; });
        combine(743, [&](int i) { return cool[i] / copC; });
        combine(744, [&](int i) { return per(heating[i], etaH) + r600[i] + cool[i] / copC; });
        for (int i = 0; i < tulos::kValues; ++i) {
            R.E(741)[i] = R.K(741)[i] * priceH;
            R.E(742)[i] = R.K(742)[i] * priceE;
            R.E(743)[i] = R.K(743)[i] * priceE;
            R.E(744)[i] = per(heating[i], etaH) * priceH + r600[i] * priceE + cool[i] * priceE / copC;
        }

        DesignPowerRecord design;
        DesignPower(s, &design);
        Values& r751 = R.K(751);
        r751.fill(0.0);
        std::copy(design.values, design.values + 12, r751.begin());
        Values& r752 = R.K(752);
        r752.fill(0.0);
        for (int m = 1; m <= 12; ++m)
            r752[m] = hours[m] > 0.0 && p251 > 0.0 ? coolingNeed[m] * 1000.0 / hours[m] * p252 / p251 : 0.0;
        r752[0] = std::max(0.0, *std::max_element(r752.begin() + 1, r752.begin() + 13));

        // Every other summed row is priced as heating energy (heat-pump electricity included).
        for (int k = 0; k < codeList.count; ++k) {
            const int code = static_cast<int>(codeList.values[k]);
            if (code >= 741 || code == 600) continue;
            for (int i = 0; i < tulos::kValues; ++i) R.E(code)[i] = R.K(code)[i] * priceH;
        }
    }

    // Building totals (space number 0).
    SpaceRows total;
    Values& t751 = total.K(751);
    Values& t752 = total.K(752);
    for (const SpaceRows& R : spaces) {
        const Values& d = R.kwh[IndexOf(751)];
        for (int i = 0; i <= 8; ++i) t751[i] += d[i];
        const Values& c = R.kwh[IndexOf(752)];
        for (int m = 1; m <= 12; ++m) t752[m] += c[m];
    }
    if (!spaces.empty())
        for (int i = 9; i < tulos::kValues; ++i) t751[i] = spaces.front().kwh[IndexOf(751)][i];
    t752[0] = std::max(0.0, *std::max_element(t752.begin() + 1, t752.begin() + 13));
    std::vector<bool> summed(kCodeCount, false);
    for (int k = 0; k < codeList.count; ++k) {
        const std::size_t i = IndexOf(static_cast<int>(codeList.values[k]));
        summed[i] = true;
        for (const SpaceRows& R : spaces)
            for (int v = 0; v < tulos::kValues; ++v) {
                total.kwh[i][v] += R.kwh[i][v];
                total.euro[i][v] += R.euro[i][v];
            }
        total.hasEuro[i] = true;
    }
    Values noTotal{};
    std::fill(noTotal.begin(), noTotal.begin() + 13, tulos::kNoTotal);
    for (int code : kUnsummed) {
        total.K(code) = noTotal;
        total.E(code) = noTotal;
        summed[IndexOf(code)] = true;
    }
    summed[IndexOf(751)] = summed[IndexOf(752)] = true;

    // Both stores in key order: each code's total, then its spaces.
    std::vector<StoreRow> kwhRows, euroRows;
    for (int i = 0; i < kCodeCount; ++i) {
        if (!summed[i]) continue;
        const int code = kCodes[i];
        kwhRows.push_back({code, 0, &total.kwh[i]});
        for (int n = 1; n <= heated; ++n) kwhRows.push_back({code, n, &spaces[n - 1].kwh[i]});
        if (!total.hasEuro[i]) continue;
        euroRows.push_back({code, 0, &total.euro[i]});
        for (int n = 1; n <= heated; ++n)
            if (spaces[n - 1].hasEuro[i]) euroRows.push_back({code, n, &spaces[n - 1].euro[i]});
    }
    Rewrite(kwhStore, kwhRows);
    Rewrite(euroStore, euroRows);
}
