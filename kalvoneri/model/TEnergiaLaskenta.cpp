#include "kalvoneri/model/EngineTerms.h"
#include "kalvoneri/model/ValueRules.h"

#include <algorithm>
#include <cmath>

void TEnergiaLaskenta::SetData(KaikkiData* data) {
    if (data == nullptr) return;
    data_ = data;
    components_ = &data->components;
    periods_ = &data->periods;
    ventilation_ = &data->ventilation;
    spaces_ = &data->spaces;
    radiation_ = &data->radiation;
    appliances_ = &data->appliances;
}

bool TEnergiaLaskenta::IsBound() const {
    return data_ && components_ && periods_ && ventilation_ && spaces_ && radiation_ && appliances_;
}

void TEnergiaLaskenta::RowList::Build(const ZELvektori& table, int column, int spaces) {
    // A counting sort by space keeps each space's rows in table order.
    start.assign(static_cast<std::size_t>(spaces) + 1, 0);
    for (int r = 0; r < table.count; ++r) {
        const int space = table.GetInt(r, column);
        if (space >= 0 && space < spaces) ++start[static_cast<std::size_t>(space) + 1];
    }
    for (int s = 0; s < spaces; ++s) start[s + 1] += start[s];
    rows.assign(static_cast<std::size_t>(start[spaces]), 0);
    std::vector<int> next(start.begin(), start.end() - 1);
    for (int r = 0; r < table.count; ++r) {
        const int space = table.GetInt(r, column);
        if (space >= 0 && space < spaces) rows[next[space]++] = r;
    }
}

std::size_t TEnergiaLaskenta::RowList::Largest() const {
    int largest = 0;
    for (std::size_t s = 0; s + 1 < start.size(); ++s) largest = std::max(largest, start[s + 1] - start[s]);
    return static_cast<std::size_t>(largest);
}

TEnergiaLaskenta::RowRange TEnergiaLaskenta::RowsOf(Table table, int space) const {
    if (index_ != nullptr) {
        const RowList& list = table == Table::kComponents    ? index_->components
                              : table == Table::kVentilation ? index_->ventilation
                                                             : index_->appliances;
        if (space >= 0 && space + 1 < static_cast<int>(list.start.size()))
            return {list.rows.data() + list.start[space], list.rows.data() + list.start[space + 1]};
    }
    const ZELvektori* t = table == Table::kComponents    ? static_cast<const ZELvektori*>(components_)
                          : table == Table::kVentilation ? static_cast<const ZELvektori*>(ventilation_)
                                                         : static_cast<const ZELvektori*>(appliances_);
    const int column = table == Table::kComponents    ? static_cast<int>(rakosa::kSpace)
                       : table == Table::kVentilation ? static_cast<int>(iv::kSpace)
                                                      : static_cast<int>(slaite::kSpace);
    scratch_.clear();
    for (int r = 0; r < t->count; ++r)
        if (t->GetInt(r, column) == space) scratch_.push_back(r);
    return {scratch_.data(), scratch_.data() + scratch_.size()};
}

void TEnergiaLaskenta::BuildGroupCache(GroupCache& cache) const {
    // One walk per group: the figures the table's own queries give for m = 0 and months 1-12.
    const int groups = periods_->GroupCount();
    cache.hours.assign(groups, {});
    cache.degreeHours.assign(groups, {});
    cache.indoor.assign(groups, {});
    cache.outdoor.assign(groups, {});
    for (int k = 0; k < groups; ++k) {
        int first = 0;
        const int periods = periods_->PeriodRows(k, &first);
        for (int p = 1; p <= periods; ++p) {
            const ZELalkio& row = *periods_->Row(first + p - 1);
            const double hours = row.Double(tarkhet::kDuration);
            const double degreeHours = k > 0 ? TarkHetVektori::RowDegreeHours(row) : 0.0;
            cache.hours[k][0] += hours;
            cache.degreeHours[k][0] += degreeHours;
            if (p > 12) continue;
            cache.hours[k][p] = hours;
            cache.degreeHours[k][p] = degreeHours;
            if (k > 0) {
                cache.indoor[k][p] = row.Double(tarkhet::kIndoor);
                cache.outdoor[k][p] = row.Double(tarkhet::kOutdoor);
            }
        }
    }
    const int radiationGroups = radiation_->GroupCount();
    cache.radiation.assign(radiationGroups, {});
    for (int k = 0; k < radiationGroups; ++k) {
        int first = 0;
        const int periods = radiation_->PeriodRows(k, &first);
        for (int p = 1; p <= periods; ++p) {
            const std::vector<double>& row = radiation_->Row(first + p - 1)->doubles;
            const int columns = std::min(static_cast<int>(row.size()) - 1, sateily::kOrientations);
            for (int o = 1; o <= columns; ++o) {
                const double mj = row[o];
                cache.radiation[k][o][0] += mj;
                if (p <= 12) cache.radiation[k][o][p] = mj;
            }
        }
    }
}

double TEnergiaLaskenta::Parameter(int key) const { return data_ ? data_->parameters.GetDouble(key) : 0.0; }

double TEnergiaLaskenta::SpaceArea(int space) const { return spaces_->GetDouble(space, tila::kGrossArea); }

namespace {

// A term whose year is the sum of its months 1-12: month m, or that sum for m <= 0.
template <class MonthTerm>
double MonthOrYearSum(int m, MonthTerm month) {
    if (m >= 1) return month(m);
    double year = 0.0;
    for (int i = 1; i <= 12; ++i) year += month(i);
    return year;
}

}  // namespace

// ---- Rows read once ----

template <class Term>
double TEnergiaLaskenta::SumOfVentilation(int space, Term term) const {
    double sum = 0.0;
    for (int r : RowsOf(Table::kVentilation, space)) sum += term(ReadVentilation(r));
    return sum;
}

TEnergiaLaskenta::ComponentRow TEnergiaLaskenta::ReadComponent(const ZELalkio& r) const {
    ComponentRow c;
    c.group = r.Int(rakosa::kGroup);
    c.set = r.Int(rakosa::kTemperatureGroup);
    c.radiationGroup = r.Int(rakosa::kRadiationGroup);
    c.orientation = r.Int(rakosa::kOrientation);
    c.area = r.Double(rakosa::kArea);
    c.pieces = r.Double(rakosa::kPieces);
    c.coefficient = LossCoefficient(r);
    if (c.orientation > 0) {
        c.g = r.Double(rakosa::kG);
        c.frame = r.Double(rakosa::kFrameFactor);
        c.horizonAngle = r.Double(rakosa::kHorizonAngle);
        const VarjostusVektori& s = data_->shadingTables;
        c.overhangFactor = s.OverhangFactor(r.Double(rakosa::kOverhangAngle), c.orientation);
        c.sideFinFactor = s.SideFinFactor(r.Double(rakosa::kSideFinAngle), c.orientation);
        s.HorizonFactors(c.horizonAngle, c.orientation, c.horizonFactor);
        for (int m = 1; m <= 12; ++m) c.curtain[m] = r.Double(rakosa::kCurtainJanuary + m - 1);
    }
    return c;
}

TEnergiaLaskenta::VentilationRow TEnergiaLaskenta::ReadVentilation(int row) const {
    VentilationRow v;
    const ZELalkio* r = ventilation_->Row(row);
    if (r == nullptr) return v;
    v.kind = r->Int(iv::kKind);
    v.set = r->Int(iv::kTemperatureGroup);
    v.type = ventilation_->SystemType(row);
    const int space = r->Int(iv::kSpace);
    v.volume = space >= 0 ? spaces_->GetDouble(space, tila::kVolume) : 0.0;
    v.airChangeRate = r->Double(iv::kAirChangeRate);
    v.ratio = r->Double(iv::kFlowRatio);
    v.flow = r->Double(iv::kAirFlow);
    v.usage = ventilation_->UsagePercent(row) / 100.0;
    v.efficiency = r->Double(iv::kRecoveryEfficiency) / 100.0;
    v.setPoint = r->Double(iv::kSupplySetPoint);
    v.wasteAir = r->Double(iv::kWasteAirTemperature);
    v.cop = r->Double(iv::kHeatPumpCop);
    if (v.kind == iv::kMechanical && v.type == iv::kSupplyExhaust)
        ventilation_->HeatRecoveryMonths(row, v.recoveryOn);
    if (v.kind == iv::kHotWater) {
        v.waterFlow = ventilation_->HotWaterCubicMetresPerHour(row);
        v.waterRise = std::max(r->Double(iv::kHotTemperature) - r->Double(iv::kColdTemperature), 0.0);
        v.waterShare = r->Double(iv::kHeatLoadShare);
        if (v.waterShare < 0.0 || v.waterShare > 100.0) v.waterShare = 0.0;
    }
    return v;
}

TEnergiaLaskenta::ApplianceRow TEnergiaLaskenta::ReadAppliance(const ZELalkio& r) const {
    ApplianceRow a;
    a.power = r.Double(slaite::kPower);  // W
    const int space = r.Int(slaite::kSpace);
    const double area = space >= 0 ? SpaceArea(space) : 0.0;
    a.use = r.Double(slaite::kUse);
    switch (r.Int(slaite::kUseCode)) {
        case slaite::kPercent:
        case slaite::kHoursPerDay:
        case slaite::kHoursPerWeek:
        case slaite::kHoursPerMonth: a.use /= ApplianceFullUse(r.Int(slaite::kUseCode)); break;
        case slaite::kAnnual:
            a.power = a.power * 1000.0 / 8760.0;
            a.use = 1.0;
            break;
        case slaite::kAnnualPerArea:
            a.power = area * a.power * 1000.0 / 8760.0;
            a.use = 1.0;
            break;
        default: break;
    }
    if (r.Int(slaite::kHeatLoadUnit) != 0) a.heatPower = area * 1000.0 * r.Double(slaite::kHeatLoad) / 8760.0;
    else a.heatPower = r.Double(slaite::kHeatLoad) * a.power / 100.0;
    a.count = r.Double(slaite::kCount);
    return a;
}

// ---- Transmission ----

double TEnergiaLaskenta::LossCoefficient(const ZELalkio& r) {
    return r.Double(rakosa::kU) * r.Double(rakosa::kArea) * r.Double(rakosa::kPieces);
}

double TEnergiaLaskenta::StructureLossCoefficient(int row) const {
    if (!IsBound()) return 0.0;
    const ZELalkio* r = components_->Row(row);
    return r == nullptr ? 0.0 : LossCoefficient(*r);
}

double TEnergiaLaskenta::StructureTransmissionLoss(int row, int m) const {
    if (!IsBound()) return 0.0;
    const ZELalkio* r = components_->Row(row);
    return r == nullptr ? 0.0 : TransmissionOfMonth(ReadComponent(*r), m);
}

double TEnergiaLaskenta::TransmissionLoss(int space, int group, int m) const {
    if (!IsBound()) return 0.0;
    double sum = 0.0;
    for (int r : RowsOf(Table::kComponents, space)) {
        const ComponentRow c = ReadComponent(*components_->Row(r));
        if (c.set <= 0) continue;
        if (group != 0 && c.group != group) continue;
        sum += TransmissionOfMonth(c, m);
    }
    return sum;
}

// ---- Ventilation ----

double TEnergiaLaskenta::VentilationLossOfMonth(const VentilationRow& v, int m, double rhoC) const {
    if (v.set <= 0) return 0.0;
    return MonthOrYearSum(m, [&](int i) { return VentilationCoefficient(v, i, rhoC) * DegreeHours(v.set, i) / 1000.0; });
}

double TEnergiaLaskenta::VentilationLossCoefficient(int row, int m) const {
    if (!IsBound() || ventilation_->Row(row) == nullptr) return 0.0;
    return VentilationCoefficient(ReadVentilation(row), m, Parameter(111));
}

double TEnergiaLaskenta::VentilationRowLoss(int row, int m) const {
    if (!IsBound()) return 0.0;
    return VentilationLossOfMonth(ReadVentilation(row), m, Parameter(111));
}

double TEnergiaLaskenta::VentilationLoss(int space, int m) const {
    if (!IsBound()) return 0.0;
    const double rhoC = Parameter(111);
    return SumOfVentilation(space, [&](const VentilationRow& v) {
        const bool air = v.kind == iv::kNatural || v.kind == iv::kMechanical;
        return air && v.set > 0 ? VentilationLossOfMonth(v, m, rhoC) : 0.0;
    });
}

// ---- Supply-air after-heating ----

double TEnergiaLaskenta::SupplyAirOfMonth(const VentilationRow& v, int m, double rhoC) const {
    if (v.kind != iv::kMechanical) return 0.0;
    const double tOut = Outdoor(v.set, m);
    const double tIn = Indoor(v.set, m);
    const double hours = Hours(v.set, m);
    double eta = RecoveryEfficiency(v, m, false);
    double supply = v.flow;
    if (v.ratio > 0.0) {
        eta /= v.ratio;
        supply = v.ratio * v.flow;
    }
    if (v.setPoint <= 0.0 || v.type == iv::kExhaustOnly) return 0.0;
    const double energy = (v.setPoint - tOut - (tIn - tOut) * eta) * rhoC * supply * v.usage * hours / 1000.0;
    return energy > 0.0 ? energy : 0.0;
}

double TEnergiaLaskenta::SupplyAirHeatingOfMonth(int row, int m) const {
    if (!IsBound() || ventilation_->Row(row) == nullptr) return 0.0;
    return SupplyAirOfMonth(ReadVentilation(row), m, Parameter(111));
}

double TEnergiaLaskenta::SupplyAirHeatingOfRow(int row, int m) const {
    if (!IsBound()) return 0.0;
    const VentilationRow v = ReadVentilation(row);
    if (v.set <= 0) return 0.0;
    const double rhoC = Parameter(111);
    return MonthOrYearSum(m, [&](int i) { return SupplyAirOfMonth(v, i, rhoC); });
}

double TEnergiaLaskenta::SupplyAirHeating(int space, int m) const {
    if (!IsBound()) return 0.0;
    const double rhoC = Parameter(111);
    return SumOfVentilation(space, [&](const VentilationRow& v) {
        if (v.kind != iv::kMechanical || v.set <= 0) return 0.0;
        return MonthOrYearSum(m, [&](int i) { return SupplyAirOfMonth(v, i, rhoC); });
    });
}

// ---- Appliances ----

double TEnergiaLaskenta::ApplianceEnergy(int row, int m, int mode) const {
    if (!IsBound()) return 0.0;
    const ZELalkio* r = appliances_->Row(row);
    return r == nullptr ? 0.0 : ApplianceOfMonth(ReadAppliance(*r), m, mode);
}

double TEnergiaLaskenta::ApplianceEnergyOfSpace(int space, int m, int mode) const {
    if (!IsBound()) return 0.0;
    double sum = 0.0;
    for (int r : RowsOf(Table::kAppliances, space)) sum += ApplianceOfMonth(ReadAppliance(*appliances_->Row(r)), m, mode);
    return sum;
}

// ---- Solar gains ----

double TEnergiaLaskenta::ShadingFactor(double overhang, double sideFin, double horizon, int orientation,
                                       int m) const {
    if (!IsBound()) return 1.0;
    const VarjostusVektori& s = data_->shadingTables;
    return s.HorizonFactor(horizon, orientation, m) * s.OverhangFactor(overhang, orientation) *
           s.SideFinFactor(sideFin, orientation);
}

double TEnergiaLaskenta::SolarGainOfMonth(const ComponentRow& c, int m) const {
    if (c.orientation <= 0) return 0.0;
    return MonthOrYearSum(m, [&](int i) {
        if (i > 12) return 0.0;
        const double shading = c.horizonFactor[i] * c.overhangFactor * c.sideFinFactor;
        // Stored radiation is MJ/m2; / 3.6 gives kWh/m2.
        return c.frame * c.g * c.curtain[i] * shading * c.area * c.pieces *
               Radiation(c.radiationGroup, c.orientation, i) / 3.6;
    });
}

double TEnergiaLaskenta::SolarGainOfComponent(int row, int m) const {
    if (!IsBound()) return 0.0;
    const ZELalkio* r = components_->Row(row);
    return r == nullptr ? 0.0 : SolarGainOfMonth(ReadComponent(*r), m);
}

double TEnergiaLaskenta::SolarGain(int space, int m) const {
    if (!IsBound()) return 0.0;
    double sum = 0.0;
    for (int r : RowsOf(Table::kComponents, space)) {
        const ComponentRow c = ReadComponent(*components_->Row(r));
        if (c.radiationGroup >= 0 && c.orientation > 0) sum += SolarGainOfMonth(c, m);
    }
    return sum;
}

// ---- Domestic hot water ----

double TEnergiaLaskenta::HotWaterEnergyOfRow(int row, int m, int type) const {
    if (!IsBound() || ventilation_->Row(row) == nullptr) return 0.0;
    return HotWaterOfMonth(ReadVentilation(row), m, type, Parameter(101));
}

double TEnergiaLaskenta::HotWaterEnergy(int space, int m, int type) const {
    if (!IsBound()) return 0.0;
    const double waterHeat = Parameter(101);
    return SumOfVentilation(space, [&](const VentilationRow& v) { return HotWaterOfMonth(v, m, type, waterHeat); });
}

// ---- Exhaust-air heat pumps ----

double TEnergiaLaskenta::HeatPumpOfMonth(const VentilationRow& v, int m, int mode, double rhoC) const {
    const int wanted = mode <= 1 ? mode + 2 : mode;
    if (v.kind != iv::kMechanical || v.type != wanted || v.set <= 0) return 0.0;
    // COP / (COP - 1) has no finite value at 1 and no meaning below: such a pump delivers nothing.
    if (!(v.cop > 1.0)) return 0.0;
    const double h = VentilationCoefficient(v, m, rhoC);
    double heat = v.cop / (v.cop - 1.0) * (Indoor(v.set, m) - v.wasteAir) * Hours(0, m) * h / 1000.0;
    if (mode <= 1) heat /= v.cop;
    return heat;
}

double TEnergiaLaskenta::ExhaustHeatPumpEnergy(int space, int m, int mode) const {
    if (!IsBound() || mode < 0 || mode > 3) return 0.0;
    const double rhoC = Parameter(111);
    return MonthOrYearSum(m, [&](int i) {
        return SumOfVentilation(space, [&](const VentilationRow& v) { return HeatPumpOfMonth(v, i, mode, rhoC); });
    });
}

// ---- Design heating power ----

TEnergiaLaskenta::DesignParameters TEnergiaLaskenta::ReadDesignParameters() const {
    DesignParameters p;
    p.rhoC = Parameter(111);
    p.tOut = Parameter(241);
    p.tIn = Parameter(245);
    p.wasteAir = Parameter(246);
    p.waterHeat = Parameter(101);
    p.waterFlow = Parameter(248);
    p.pipePower = Parameter(247);
    p.e242 = Parameter(242);
    p.e243 = Parameter(243);
    p.e244 = Parameter(244);
    return p;
}

double TEnergiaLaskenta::DesignPower(int space, DesignPowerRecord* record) const {
    DesignPowerRecord local;
    DesignPowerRecord& rec = record != nullptr ? *record : local;
    rec = DesignPowerRecord{};
    if (!IsBound()) return 0.0;
    return DesignPowerOf(space, ReadDesignParameters(), rec);
}

double TEnergiaLaskenta::DesignPowerOf(int space, const DesignParameters& p, DesignPowerRecord& rec) const {
    const double rhoC = p.rhoC;
    const double tOut = p.tOut;
    const double tIn = p.tIn;
    const double dT = tIn - tOut;
    // dT x eta_d, the temperature drop that heat recovery takes from the exhaust air (K); written
    // without eta_d itself so that equal design temperatures divide nothing.
    const double recovered = tIn - p.wasteAir;
    const double volume = spaces_->GetDouble(space, tila::kVolume);

    double transmission = 0.0;
    for (int r : RowsOf(Table::kComponents, space)) transmission += LossCoefficient(*components_->Row(r));
    transmission *= dT;
    const double leakage = rhoC * volume * spaces_->GetDouble(space, tila::kLeakageN50) * 0.04 * dT;

    double ventilation = 0.0, supplyAir = 0.0;
    for (int r : RowsOf(Table::kVentilation, space)) {
        const ZELalkio& row = *ventilation_->Row(r);
        if (row.Int(iv::kKind) == iv::kNatural) {
            ventilation += rhoC * volume * row.Double(iv::kAirChangeRate) * dT;
        } else if (row.Int(iv::kKind) == iv::kMechanical) {
            const double flow = row.Double(iv::kAirFlow);
            ventilation += rhoC * flow * (dT - recovered);
            const double setPoint = row.Double(iv::kSupplySetPoint), ratio = row.Double(iv::kFlowRatio);
            if (setPoint > 0.0 && ratio > 0.0) {
                const double power = (setPoint - tOut - recovered / ratio) * rhoC * flow * ratio;
                if (power > 0.0) supplyAir += power;
            }
        }
    }
    const double hotWater = 1000.0 * p.waterHeat * p.waterFlow * 50.0 + 1000.0 * p.pipePower * SpaceArea(space);
    const double room = transmission + leakage + ventilation - supplyAir;
    // An efficiency of 0 or less has no power to divide: that part counts as 0.
    auto per = [](double power, double efficiency) { return efficiency > 0.0 ? power / efficiency : 0.0; };
    const double total = per(room, p.e242) + per(supplyAir, p.e243) + per(hotWater, p.e244);
    const double values[12] = {total, transmission, leakage, ventilation, supplyAir, room, hotWater,
                               0.0, 0.0, p.e242, p.e243, p.e244};
    std::copy(values, values + 12, rec.values);
    return total;
}
