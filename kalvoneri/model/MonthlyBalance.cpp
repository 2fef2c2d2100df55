// TEnergiaLaskenta::Calculate: the monthly energy balance of every heated space and of the whole
// building, written as coded result rows (year, January..December, spare, decimals) into the
// container's kWh and euro stores.
//
// The stores are laid out first, in key order (code, then space number), so that every row is
// appended to its sorted store, and a recalculation of an unchanged model reuses the rows it wrote
// last time. Each space is then worked out in a buffer of its own, step by step as the balance
// goes (losses, systems, gains, utilisation, cooling, heating, purchased energy, design powers),
// where the later steps read the earlier rows. The spaces go in blocks of a few dozen: when a
// block is done, its rows are written code by code, so that rows lying side by side in the stores
// are written together, and added into the building totals. The calculation's own memory is the
// block, whatever the size of the building.

#include "kalvoneri/model/EngineTerms.h"
#include "kalvoneri/model/GainUtilisation.h"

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

// Position of each code in kCodes (-1 for a number that is no code).
constexpr int kLastCode = 752;
constexpr std::array<int, kLastCode + 1> kIndexOfCode = [] {
    std::array<int, kLastCode + 1> index{};
    for (int& i : index) i = -1;
    for (int i = 0; i < kCodeCount; ++i) index[kCodes[i]] = i;
    return index;
}();
constexpr std::size_t IndexOf(int code) { return static_cast<std::size_t>(kIndexOfCode[code]); }

// Codes whose values do not add up over spaces (ratios, coefficients, time constants, factors and
// temperatures): their total row is the -999 row. The design powers have totals of their own.
constexpr bool Unsummed(int code) { return code == 721 || code == 722 || code == 723 || code == 724 || code == 727; }
constexpr bool DesignRow(int code) { return code == 751 || code == 752; }

// Shares of the other heating-system losses by month; they add up to 1.
constexpr double kHeatingLossShare[13] = {0, 0.15, 0.15, 0.10, 0.10, 0.05, 0, 0, 0, 0.05, 0.10, 0.15, 0.15};

double SumOfMonths(const Values& v) {
    double s = 0.0;
    for (int m = 1; m <= 12; ++m) s += v[m];
    return s;
}

// Which codes have rows in a store: with heated spaces every code (the euro store has no design
// power rows); without, only the rows that have no sum.
bool InKwhStore(int code, int heated) { return heated > 0 || Unsummed(code) || DesignRow(code); }
bool InEuroStore(int code, int heated) { return !DesignRow(code) && (heated > 0 || Unsummed(code)); }

// Lays the store out for rows (code, 0..heated) of every code it holds, in key order, and answers
// for each code the row index of its total (space 0), -1 for a code it does not hold. A store
// that already holds as many rows (an unchanged model calculated again) keeps them: Write gives
// each row its key again, so the store ends up with exactly these rows in key order either way.
std::array<int, kCodeCount> LayOut(TulosVektori& store, int heated, bool (*holds)(int, int)) {
    std::array<int, kCodeCount> first{};
    int rows = 0;
    for (int i = 0; i < kCodeCount; ++i) {
        first[i] = holds(kCodes[i], heated) ? rows : -1;
        if (first[i] >= 0) rows += heated + 1;
    }
    if (store.count == rows) return first;
    store.Clear();
    const double zeros[tulos::kValues] = {};
    for (int i = 0; i < kCodeCount; ++i)
        for (int n = 0; first[i] >= 0 && n <= heated; ++n) {
            const int key[tulos::kKeys] = {kCodes[i], n, 0, 0, 0};
            store.PutRow(zeros, key);
        }
    return first;
}

// Writes the row (code, space) with its values at the given index of a store laid out by LayOut.
// Nothing that has no finite value reaches a store.
void Write(TulosVektori& store, int row, int code, int space, const Values& values) {
    ZELalkio& r = *store.Row(row);
    if (r.integers.size() != tulos::kKeys) r.integers.resize(tulos::kKeys);
    if (r.doubles.size() != tulos::kValues) r.doubles.resize(tulos::kValues);
    int* key = r.integers.data();
    key[0] = code;
    key[1] = space;
    key[2] = key[3] = key[4] = 0;
    double* out = r.doubles.data();
    // x * 0 is 0 for every finite x and NaN otherwise, so one sum tells whether all are finite.
    double probe = 0.0;
    for (int v = 0; v < tulos::kValues; ++v) {
        out[v] = values[v];
        probe += values[v] * 0.0;
    }
    if (probe != 0.0)
        for (int v = 0; v < tulos::kValues; ++v)
            if (!std::isfinite(out[v])) out[v] = 0.0;
}

}  // namespace

// The rows of one heated space in kWh, computed step by step; later steps read earlier rows.
struct TEnergiaLaskenta::SpaceBalance {
    SpaceBalance(const TEnergiaLaskenta& engine) : e(engine) {
        rhoC = e.Parameter(111);
        waterHeat = e.Parameter(101);
        p251 = e.Parameter(251);
        p252 = e.Parameter(252);
        for (int m = 0; m <= 12; ++m) hours[m] = e.Hours(0, m);
        design = e.ReadDesignParameters();
        // Room for the rows of the largest space, taken once.
        components.reserve(e.index_->components.Largest());
        ventilation.reserve(e.index_->ventilation.Largest());
        appliances.reserve(e.index_->appliances.Largest());
    }

    // The rows of one space, with what pricing them needs.
    struct Rows {
        std::array<Values, kCodeCount> kwh;
        double priceH, etaH, copC;
    };

    Values& K(int code) { return rows->kwh[IndexOf(code)]; }
    // A row of monthly values whose year is their sum.
    template <class F>
    void Months(int code, F f) {
        Values& v = K(code);
        for (int m = 1; m <= 12; ++m) v[m] = f(m);
        v[0] = SumOfMonths(v);
    }
    // A row whose year and months come from a term taken for the year and each month.
    template <class F>
    void YearAndMonths(int code, F f) {
        Values& v = K(code);
        for (int m = 0; m <= 12; ++m) v[m] = f(m);
    }
    // A row combined value by value from earlier rows (all fifteen values).
    template <class F>
    void Combine(int code, F f) {
        Values& v = K(code);
        for (int i = 0; i < tulos::kValues; ++i) v[i] = f(i);
    }
    // A row of ratios: months only, year 0, two decimals.
    template <class F>
    void Ratio(int code, F f) {
        Values& v = K(code);
        v.fill(0.0);
        for (int m = 1; m <= 12; ++m) v[m] = f(m);
        v[tulos::kDecimals] = 2.0;
    }
    double Share(int m) const { return hours[0] > 0.0 ? hours[m] / hours[0] : 0.0; }

    void Run(int space, Rows& out) {
        rows = &out;
        for (Values& row : rows->kwh) row.fill(0.0);
        ReadSpace(space);
        Transmission();
        LeakageAndVentilation();
        HeatPumps();
        HotWaterAndSystemLosses();
        Gains();
        Utilisation();
        Cooling();
        Heating();
        Purchased();
        DesignPowers();
        rows->priceH = priceH;
        rows->etaH = etaH;
        rows->copC = copC;
    }

    // The space's own figures and its rows in the other tables.
    void ReadSpace(int space) {
        s = space;
        auto col = [&](int c) { return e.spaces_->GetDouble(s, c); };
        V = col(tila::kVolume);
        A = col(tila::kGrossArea);
        n50 = col(tila::kLeakageN50);
        etaH = col(tila::kHeatingEfficiency);
        priceH = col(tila::kHeatingPrice);
        etaC = col(tila::kCoolingEfficiency);
        cooling = etaC >= 0.0;
        if (etaC == 0.0) etaC = 0.01;
        tC = std::fabs(col(tila::kCoolingSetPoint));
        copC = col(tila::kCoolingCop);
        if (copC <= 0.0) copC = 3.0;
        set = e.spaces_->TemperatureGroup(s);
        for (int m = 0; m <= 12; ++m) {
            dh[m] = e.DegreeHours(set, m);
            tIn[m] = e.Indoor(set, m);
            tOut[m] = e.Outdoor(set, m);
        }
        components.clear();
        for (int r : e.RowsOf(Table::kComponents, s)) components.push_back(e.ReadComponent(*e.components_->Row(r)));
        ventilation.clear();
        for (int r : e.RowsOf(Table::kVentilation, s)) ventilation.push_back(e.ReadVentilation(r));
        appliances.clear();
        for (int r : e.RowsOf(Table::kAppliances, s)) appliances.push_back(e.ReadAppliance(*e.appliances_->Row(r)));
    }

    // Codes 100-105: transmission of every component group together and of each group.
    void Transmission() {
        for (int j = 0; j <= 5; ++j) K(100 + j).fill(0.0);
        for (const ComponentRow& c : components) {
            if (c.set <= 0) continue;
            Values& group = K(100 + (c.group >= 1 && c.group <= 5 ? c.group : 0));
            for (int m = 0; m <= 12; ++m) {
                const double loss = e.TransmissionOfMonth(c, m);
                K(100)[m] += loss;
                if (&group != &K(100)) group[m] += loss;
            }
        }
    }

    // Codes 191 (air leakage), 192 (ventilation) and 200, their sum.
    void LeakageAndVentilation() {
        Months(191, [&](int m) { return rhoC * V * n50 * 0.04 * dh[m] / 1000.0; });
        Values& loss = K(192);
        loss.fill(0.0);
        for (const VentilationRow& v : ventilation) {
            if ((v.kind != iv::kNatural && v.kind != iv::kMechanical) || v.set <= 0) continue;
            Values row{};
            for (int m = 1; m <= 12; ++m) row[m] = e.VentilationLossOfMonth(v, m, rhoC);
            row[0] = SumOfMonths(row);
            for (int m = 0; m <= 12; ++m) loss[m] += row[m];
        }
        YearAndMonths(200, [&](int m) { return K(191)[m] + loss[m]; });
    }

    // Codes 193-196: heat and electricity of the exhaust-air heat pumps.
    void HeatPumps() {
        const int modes[] = {2, 3, 0, 1};  // codes 193, 194, 195, 196
        for (int k = 0; k < 4; ++k) {
            Values& v = K(193 + k);
            v.fill(0.0);
            for (const VentilationRow& row : ventilation)
                if (row.kind == iv::kMechanical && row.type >= iv::kHeatPumpHotWater)
                    for (int m = 1; m <= 12; ++m) v[m] += e.HeatPumpOfMonth(row, m, modes[k], rhoC);
            v[0] = SumOfMonths(v);
        }
    }

    // Codes 300 (hot water), 400-403 and 500-503 (losses of the heating and hot-water systems),
    // 600 (appliance electricity) and 700, the hot water left to the heating system.
    void HotWaterAndSystemLosses() {
        YearAndMonths(300, [&](int m) { return HotWater(m, 1); });
        auto col = [&](int c) { return e.spaces_->GetDouble(s, c); };
        const double g1 = col(tila::kHeatingGeneration), g2 = col(tila::kHeatingOther), g3 = col(tila::kHeatingStorage);
        YearAndMonths(401, [&](int m) { return m == 0 ? g1 : g1 * Share(m); });
        YearAndMonths(402, [&](int m) { return m == 0 ? A * g2 : A * g2 * kHeatingLossShare[m]; });
        YearAndMonths(403, [&](int m) { return g3 * hours[m]; });
        YearAndMonths(400, [&](int m) { return K(401)[m] + K(402)[m] + K(403)[m]; });
        const double w1 = col(tila::kWaterGeneration), w2 = col(tila::kWaterCirculation), w3 = col(tila::kWaterStorage);
        YearAndMonths(501, [&](int m) { return m == 0 ? w1 : w1 * Share(m); });
        YearAndMonths(502, [&](int m) { return m == 0 ? A * w2 : A * w2 * Share(m); });
        YearAndMonths(503, [&](int m) { return w3 * hours[m]; });
        YearAndMonths(500, [&](int m) { return K(501)[m] + K(502)[m] + K(503)[m]; });
        YearAndMonths(600, [&](int m) { return Appliances(m, 1); });
        AfterHeatPump(700, 193, 195, [&](int m) { return K(300)[m] + K(500)[m]; });
        Combine(701, [&](int i) { return K(100)[i] + K(200)[i]; });
    }

    // Codes 711-716: gains and after-heating; 710, the gains; 702, the loss left to room heating.
    void Gains() {
        const double qp = e.spaces_->GetDouble(s, tila::kPersonsHeat);
        YearAndMonths(711, [&](int m) { return m == 0 ? A * qp : A * qp * Share(m); });
        const double sH = e.spaces_->GetDouble(s, tila::kHeatingLossShare);
        const double sW = e.spaces_->GetDouble(s, tila::kWaterLossShare);
        YearAndMonths(712, [&](int m) { return sH / 100.0 * K(400)[m]; });
        YearAndMonths(713, [&](int m) { return sW / 100.0 * K(500)[m] + HotWater(m, 2); });
        YearAndMonths(714, [&](int m) { return Appliances(m, 2); });
        Values& solar = K(715);
        solar.fill(0.0);
        for (const ComponentRow& c : components) {
            if (c.radiationGroup < 0 || c.orientation <= 0) continue;
            Values row{};
            for (int m = 1; m <= 12; ++m) row[m] = e.SolarGainOfMonth(c, m);
            row[0] = SumOfMonths(row);
            for (int m = 0; m <= 12; ++m) solar[m] += row[m];
        }
        Values& supply = K(716);
        supply.fill(0.0);
        for (const VentilationRow& v : ventilation) {
            if (v.kind != iv::kMechanical || v.set <= 0) continue;
            Values row{};
            for (int m = 1; m <= 12; ++m) row[m] = e.SupplyAirOfMonth(v, m, rhoC);
            row[0] = SumOfMonths(row);
            for (int m = 0; m <= 12; ++m) supply[m] += row[m];
        }
        Combine(710, [&](int i) { return K(711)[i] + K(712)[i] + K(713)[i] + K(714)[i] + K(715)[i]; });
        Combine(702, [&](int i) { return std::max(K(701)[i] - K(716)[i], 0.0); });
    }

    // Codes 721-725: gain-to-loss ratio, heat-loss coefficient, time constant, utilisation factor
    // and the utilised gains.
    void Utilisation() {
        const Values& gains = K(710);
        const Values& loss = K(702);
        Ratio(721, [&](int m) { return loss[m] > 0.0 ? gains[m] / loss[m] : 1.0; });
        Ratio(722, [&](int m) { return dh[m] > 0.0 ? loss[m] * 1000.0 / dh[m] : 0.0; });
        const double heatCapacity = A * e.spaces_->GetDouble(s, tila::kHeatCapacity);  // Wh/K
        Ratio(723, [&](int m) { return K(722)[m] > 0.0 ? heatCapacity / K(722)[m] : 0.0; });
        const double a0 = e.periods_->a0, tau0 = e.periods_->tau0;
        Ratio(724, [&](int m) {
            const double tau = K(723)[m];
            // tau0 of 0 or less: the limit of a = a0 + tau / tau0 as tau0 goes to 0.
            const double a = tau0 > 0.0 ? a0 + tau / tau0 : std::numeric_limits<double>::infinity();
            return GainUtilisation(K(721)[m], a, tau);
        });
        Months(725, [&](int m) { return K(724)[m] * gains[m]; });
    }

    // Codes 726-728: cooling need, mean indoor temperature and cooling energy.
    void Cooling() {
        const Values& gains = K(710);
        const Values& loss = K(702);
        const Values& eta = K(724);
        // The indoor temperature is mostly the same all year: its power is taken once.
        double lastExcess = std::numeric_limits<double>::quiet_NaN(), lastPower = 0.0;
        auto power = [&](double excess) {
            if (!(excess == lastExcess)) {
                lastExcess = excess;
                lastPower = std::pow(excess, 1.1);
            }
            return lastPower;
        };
        Months(726, [&](int m) {
            if (!cooling) return 0.0;
            double need = (1.0 - eta[m]) * gains[m];
            const double excess = tC - tIn[m];
            if (excess >= 0.0) {
                const double diff = tIn[m] - tOut[m];
                if (diff != 0.0) need -= power(excess) * loss[m] / diff;
                else if (loss[m] > 0.0) need = 0.0;  // the limit of a loss coefficient growing without bound
            }
            return need > 0.0 ? need : 0.0;
        });
        const Values& coolingNeed = K(726);
        Ratio(727, [&](int m) {
            const double diff = tIn[m] - tOut[m];
            if (diff == 0.0 || loss[m] == 0.0) return tIn[m];
            double x = ((1.0 - eta[m]) * gains[m] - coolingNeed[m]) * diff / loss[m];
            if (x >= 0.0) x = std::pow(x, 1.0 / 1.1);
            return tIn[m] + x;
        });
        Months(728, [&](int m) { return cooling ? coolingNeed[m] / etaC : 0.0; });
    }

    // Codes 731-734 and 197: heating need, room heat after its heat pump, heat-pump electricity,
    // heating energy and total energy use.
    void Heating() {
        Months(731, [&](int m) { return std::max(K(701)[m] - K(725)[m], 0.0); });
        AfterHeatPump(732, 194, 196, [&](int m) { return K(731)[m] + K(400)[m]; });
        YearAndMonths(197, [&](int m) { return K(195)[m] + K(196)[m]; });
        Combine(733, [&](int i) { return K(732)[i] + K(700)[i] + K(197)[i]; });
        Combine(734, [&](int i) { return K(733)[i] + K(600)[i] + K(728)[i]; });
    }

    // Codes 741-744: purchased energy. An efficiency of 0 or less has nothing to divide by: it
    // counts as 0.
    static double Per(double energy, double efficiency) { return efficiency > 0.0 ? energy / efficiency : 0.0; }
    void Purchased() {
        const Values& heating = K(733);
        const Values& cool = K(728);
        const Values& electricity = K(600);
        Combine(741, [&](int i) { return Per(heating[i], etaH); });
        Combine(742, [&](int i) { return electricity[i]; });
        Combine(743, [&](int i) { return cool[i] / copC; });
        Combine(744, [&](int i) { return Per(heating[i], etaH) + electricity[i] + cool[i] / copC; });
    }

    // Codes 751 (design heating powers, W) and 752 (cooling design power, W).
    void DesignPowers() {
        DesignPowerRecord powers;
        e.DesignPowerOf(s, design, powers);
        Values& r751 = K(751);
        r751.fill(0.0);
        std::copy(powers.values, powers.values + 12, r751.begin());
        Values& r752 = K(752);
        r752.fill(0.0);
        for (int m = 1; m <= 12; ++m)
            r752[m] = hours[m] > 0.0 && p251 > 0.0 ? K(726)[m] * 1000.0 / hours[m] * p252 / p251 : 0.0;
        r752[0] = std::max(0.0, *std::max_element(r752.begin() + 1, r752.begin() + 13));
    }

    // The euro row of a code: heating energy at the space's price (heat-pump electricity
    // included), appliances and cooling at the electricity price; ratios as they are.
    static Values Euro(const Rows& r, int code, double priceE) {
        const Values& k = r.kwh[IndexOf(code)];
        if (Unsummed(code)) return k;
        Values out{};
        if (code == 744) {
            const Values& heating = r.kwh[IndexOf(733)];
            const Values& electricity = r.kwh[IndexOf(600)];
            const Values& cool = r.kwh[IndexOf(728)];
            for (int i = 0; i < tulos::kValues; ++i)
                out[i] = Per(heating[i], r.etaH) * r.priceH + electricity[i] * priceE + cool[i] * priceE / r.copC;
            return out;
        }
        const double price = code == 600 || code == 742 || code == 743 ? priceE : r.priceH;
        for (int i = 0; i < tulos::kValues; ++i) out[i] = k[i] * price;
        return out;
    }

    // A row of the need left after a heat pump (its heat in row hpCode, its electricity in
    // elCode): a pump that delivers more than the need in a month is scaled down to it.
    template <class Need>
    void AfterHeatPump(int code, int hpCode, int elCode, Need need) {
        Values& hp = K(hpCode);
        Values& el = K(elCode);
        bool scaled = false;
        Months(code, [&](int m) {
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
    }

    // Sums over the space's rows of one term; the year is the term's own year.
    double HotWater(int m, int type) const {
        double sum = 0.0;
        for (const VentilationRow& v : ventilation)
            if (v.kind == iv::kHotWater) sum += e.HotWaterOfMonth(v, m, type, waterHeat);
        return sum;
    }
    double Appliances(int m, int mode) const {
        double sum = 0.0;
        for (const ApplianceRow& a : appliances) sum += e.ApplianceOfMonth(a, m, mode);
        return sum;
    }

    const TEnergiaLaskenta& e;
    double rhoC = 0.0, waterHeat = 0.0, p251 = 0.0, p252 = 0.0;
    DesignParameters design;
    double hours[13] = {};  // h_m of the base group; hours[0] the whole base group
    int s = 0, set = 1;
    double V = 0.0, A = 0.0, n50 = 0.0, etaH = 0.0, priceH = 0.0, etaC = 0.0, tC = 0.0, copC = 0.0;
    bool cooling = false;
    double dh[13] = {}, tIn[13] = {}, tOut[13] = {};
    std::vector<ComponentRow> components;
    std::vector<VentilationRow> ventilation;
    std::vector<ApplianceRow> appliances;
    Rows* rows = nullptr;
};

void TEnergiaLaskenta::Calculate() {
    if (!IsBound()) return;
    const int heated = spaces_->CountOfKind(tila::kHeated);
    const double priceE = data_->energyPrice;

    // The rows of every space and the figures of every group, found once; they live only for
    // this call.
    SpaceRowIndex index;
    index.components.Build(*components_, rakosa::kSpace, heated);
    index.ventilation.Build(*ventilation_, iv::kSpace, heated);
    index.appliances.Build(*appliances_, slaite::kSpace, heated);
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

    TulosVektori& kwhStore = data_->resultsKwh;
    TulosVektori& euroStore = data_->resultsEuro;
    const std::array<int, kCodeCount> kwhRow = LayOut(kwhStore, heated, InKwhStore);
    const std::array<int, kCodeCount> euroRow = LayOut(euroStore, heated, InEuroStore);

    // The heated spaces (the first rows of the space table) in blocks: a block's spaces are worked
    // out one by one, then written code by code, so that the rows (code, first..last space of the
    // block), which lie side by side in the stores, are written together.
    std::array<Values, kCodeCount> kwhTotal{}, euroTotal{};
    SpaceBalance balance(*this);
    constexpr int kBlock = 32;
    std::vector<SpaceBalance::Rows> block(static_cast<std::size_t>(std::min(heated, kBlock)));
    for (int first = 1; first <= heated; first += kBlock) {
        const int spaces = std::min(kBlock, heated - first + 1);
        for (int j = 0; j < spaces; ++j) balance.Run(first + j - 1, block[j]);
        for (int i = 0; i < kCodeCount; ++i) {
            const int code = kCodes[i];
            for (int j = 0; j < spaces; ++j) {
                const int n = first + j;
                const Values& kwh = block[j].kwh[i];
                Write(kwhStore, kwhRow[i] + n, code, n, kwh);
                if (DesignRow(code)) continue;
                const Values euro = SpaceBalance::Euro(block[j], code, priceE);
                Write(euroStore, euroRow[i] + n, code, n, euro);
                for (int v = 0; v < tulos::kValues; ++v) {
                    kwhTotal[i][v] += kwh[v];
                    euroTotal[i][v] += euro[v];
                }
            }
        }
        // Design powers add up in values 0-8 and in the months of the cooling power; the
        // efficiencies are those of the first space.
        for (int j = 0; j < spaces; ++j) {
            const Values& design = block[j].kwh[IndexOf(751)];
            Values& designTotal = kwhTotal[IndexOf(751)];
            for (int v = 0; v <= 8; ++v) designTotal[v] += design[v];
            if (first + j == 1)
                for (int v = 9; v < tulos::kValues; ++v) designTotal[v] = design[v];
            for (int m = 1; m <= 12; ++m) kwhTotal[IndexOf(752)][m] += block[j].kwh[IndexOf(752)][m];
        }
    }

    // Building totals (space number 0).
    Values& cooling = kwhTotal[IndexOf(752)];
    cooling[0] = std::max(0.0, *std::max_element(cooling.begin() + 1, cooling.begin() + 13));
    Values noTotal{};
    std::fill(noTotal.begin(), noTotal.begin() + 13, tulos::kNoTotal);
    for (int i = 0; i < kCodeCount; ++i) {
        const bool unsummed = Unsummed(kCodes[i]);
        if (kwhRow[i] >= 0) Write(kwhStore, kwhRow[i], kCodes[i], 0, unsummed ? noTotal : kwhTotal[i]);
        if (euroRow[i] >= 0) Write(euroStore, euroRow[i], kCodes[i], 0, unsummed ? noTotal : euroTotal[i]);
    }
}
