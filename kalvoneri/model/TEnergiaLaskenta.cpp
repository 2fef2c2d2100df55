#include "kalvoneri/model/TEnergiaLaskenta.h"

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

const std::vector<int>& TEnergiaLaskenta::RowsOf(Table table, int space) const {
    const ZELvektori* t = table == Table::kComponents    ? static_cast<const ZELvektori*>(components_)
                          : table == Table::kVentilation ? static_cast<const ZELvektori*>(ventilation_)
                                                         : static_cast<const ZELvektori*>(appliances_);
    if (index_ != nullptr) {
        const auto& lists = table == Table::kComponents    ? index_->components
                            : table == Table::kVentilation ? index_->ventilation
                                                           : index_->appliances;
        if (space >= 0 && space < static_cast<int>(lists.size())) return lists[space];
    }
    const int column = table == Table::kComponents    ? static_cast<int>(rakosa::kSpace)
                       : table == Table::kVentilation ? static_cast<int>(iv::kSpace)
                                                      : static_cast<int>(slaite::kSpace);
    scratch_.clear();
    for (int r = 0; r < t->count; ++r)
        if (t->GetInt(r, column) == space) scratch_.push_back(r);
    return scratch_;
}

void TEnergiaLaskenta::BuildGroupCache(GroupCache& cache) const {
    const int groups = periods_->GroupCount();
    cache.hours.assign(groups, {});
    cache.degreeHours.assign(groups, {});
    cache.indoor.assign(groups, {});
    cache.outdoor.assign(groups, {});
    for (int k = 0; k < groups; ++k)
        for (int m = 0; m <= 12; ++m) {
            cache.hours[k][m] = periods_->TotalHours(k, m);
            cache.degreeHours[k][m] = periods_->DegreeHours(k, m);
            cache.indoor[k][m] = periods_->IndoorTemperature(k, m);
            cache.outdoor[k][m] = periods_->OutdoorTemperature(k, m);
        }
    const int radiationGroups = radiation_->GroupCount();
    cache.radiation.assign(radiationGroups, {});
    for (int k = 0; k < radiationGroups; ++k)
        for (int o = 0; o <= sateily::kOrientations; ++o)
            for (int m = 0; m <= 12; ++m) cache.radiation[k][o][m] = radiation_->SumOrientation(k, o, m);
}

// The cached figure when Calculate runs and the group and month are within the cache, else the
// table's own answer.
double TEnergiaLaskenta::Hours(int set, int m) const {
    if (groups_ && set >= 0 && set < static_cast<int>(groups_->hours.size()) && m <= 12)
        return groups_->hours[set][m < 0 ? 0 : m];
    return periods_->TotalHours(set, m);
}

double TEnergiaLaskenta::DegreeHours(int set, int m) const {
    if (groups_ && set >= 0 && set < static_cast<int>(groups_->degreeHours.size()) && m <= 12)
        return groups_->degreeHours[set][m < 0 ? 0 : m];
    return periods_->DegreeHours(set, m);
}

double TEnergiaLaskenta::Indoor(int set, int m) const {
    if (groups_ && set >= 0 && set < static_cast<int>(groups_->indoor.size()) && m >= 0 && m <= 12)
        return groups_->indoor[set][m];
    return periods_->IndoorTemperature(set, m);
}

double TEnergiaLaskenta::Outdoor(int set, int m) const {
    if (groups_ && set >= 0 && set < static_cast<int>(groups_->outdoor.size()) && m >= 0 && m <= 12)
        return groups_->outdoor[set][m];
    return periods_->OutdoorTemperature(set, m);
}

double TEnergiaLaskenta::Radiation(int group, int orientation, int m) const {
    if (groups_ && group >= 0 && group < static_cast<int>(groups_->radiation.size()) && orientation >= 0 &&
        orientation <= sateily::kOrientations && m <= 12)
        return groups_->radiation[group][orientation][m < 0 ? 0 : m];
    return radiation_->SumOrientation(group, orientation, m);
}

double TEnergiaLaskenta::Parameter(int key) const { return data_ ? data_->parameters.GetDouble(key) : 0.0; }

double TEnergiaLaskenta::SpaceArea(int space) const { return spaces_->GetDouble(space, tila::kGrossArea); }

// ---- Transmission ----

double TEnergiaLaskenta::StructureLossCoefficient(int row) const {
    if (!IsBound()) return 0.0;
    const ZELalkio* r = components_->Row(row);
    if (r == nullptr) return 0.0;
    return r->Double(rakosa::kU) * r->Double(rakosa::kArea) * r->Double(rakosa::kPieces);
}

double TEnergiaLaskenta::StructureTransmissionLoss(int row, int m) const {
    if (!IsBound()) return 0.0;
    const int set = components_->GetInt(row, rakosa::kTemperatureGroup);
    if (set <= 0) return 0.0;
    return StructureLossCoefficient(row) * DegreeHours(set, m) / 1000.0;
}

double TEnergiaLaskenta::TransmissionLoss(int space, int group, int m) const {
    if (!IsBound()) return 0.0;
    double sum = 0.0;
    for (int r : RowsOf(Table::kComponents, space)) {
        const ZELalkio& row = *components_->Row(r);
        if (row.Int(rakosa::kTemperatureGroup) <= 0) continue;
        if (group != 0 && row.Int(rakosa::kGroup) != group) continue;
        sum += StructureTransmissionLoss(r, m);
    }
    return sum;
}

// ---- Ventilation ----

double TEnergiaLaskenta::RecoveryEfficiency(int row, int m, bool typeZeroOnly) const {
    const int type = ventilation_->SystemType(row);
    if (typeZeroOnly && type > 0) return 0.0;
    double eta = ventilation_->GetDouble(row, iv::kRecoveryEfficiency) / 100.0;
    if (type == iv::kSupplyExhaust && m >= 1 && m <= 12 && !ventilation_->HeatRecoveryOn(row, m)) eta = 0.0;
    return eta;
}

double TEnergiaLaskenta::VentilationLossCoefficient(int row, int m) const {
    if (!IsBound()) return 0.0;
    const ZELalkio* r = ventilation_->Row(row);
    if (r == nullptr) return 0.0;
    const double rhoC = Parameter(111);
    switch (r->Int(iv::kKind)) {
        case iv::kNatural: {
            const int space = r->Int(iv::kSpace);
            const double volume = space >= 0 ? spaces_->GetDouble(space, tila::kVolume) : 0.0;
            return r->Double(iv::kAirChangeRate) * volume * rhoC;
        }
        case iv::kMechanical: {
            const double usage = ventilation_->UsagePercent(row) / 100.0;
            const double eta = RecoveryEfficiency(row, m, true);
            return (1.0 - eta) * r->Double(iv::kAirFlow) * usage * rhoC;
        }
        default:
            return 0.0;
    }
}

double TEnergiaLaskenta::VentilationRowLoss(int row, int m) const {
    if (!IsBound()) return 0.0;
    const int set = ventilation_->GetInt(row, iv::kTemperatureGroup);
    if (set <= 0) return 0.0;
    if (m >= 1) return VentilationLossCoefficient(row, m) * DegreeHours(set, m) / 1000.0;
    double year = 0.0;
    for (int month = 1; month <= 12; ++month) year += VentilationRowLoss(row, month);
    return year;
}

double TEnergiaLaskenta::VentilationLoss(int space, int m) const {
    if (!IsBound()) return 0.0;
    double sum = 0.0;
    for (int r : RowsOf(Table::kVentilation, space)) {
        const ZELalkio& row = *ventilation_->Row(r);
        const int kind = row.Int(iv::kKind);
        if (kind != iv::kNatural && kind != iv::kMechanical) continue;
        if (row.Int(iv::kTemperatureGroup) <= 0) continue;
        sum += VentilationRowLoss(r, m);
    }
    return sum;
}

// ---- Supply-air after-heating ----

double TEnergiaLaskenta::SupplyAirHeatingOfMonth(int row, int m) const {
    if (!IsBound()) return 0.0;
    const ZELalkio* r = ventilation_->Row(row);
    if (r == nullptr || r->Int(iv::kKind) != iv::kMechanical) return 0.0;
    const int set = r->Int(iv::kTemperatureGroup);
    const int type = ventilation_->SystemType(row);
    const double tOut = Outdoor(set, m);
    const double tIn = Indoor(set, m);
    const double hours = Hours(set, m);
    const double ratio = r->Double(iv::kFlowRatio);
    const double flow = r->Double(iv::kAirFlow);
    const double usage = ventilation_->UsagePercent(row) / 100.0;
    double eta = RecoveryEfficiency(row, m, false);
    double supply = flow;
    if (ratio > 0.0) {
        eta /= ratio;
        supply = ratio * flow;
    }
    const double setPoint = r->Double(iv::kSupplySetPoint);
    if (setPoint <= 0.0 || type == iv::kExhaustOnly) return 0.0;
    const double energy =
        (setPoint - tOut - (tIn - tOut) * eta) * Parameter(111) * supply * usage * hours / 1000.0;
    return energy > 0.0 ? energy : 0.0;
}

double TEnergiaLaskenta::SupplyAirHeatingOfRow(int row, int m) const {
    if (!IsBound() || ventilation_->GetInt(row, iv::kTemperatureGroup) <= 0) return 0.0;
    if (m >= 1) return SupplyAirHeatingOfMonth(row, m);
    double year = 0.0;
    for (int month = 1; month <= 12; ++month) year += SupplyAirHeatingOfMonth(row, month);
    return year;
}

double TEnergiaLaskenta::SupplyAirHeating(int space, int m) const {
    if (!IsBound()) return 0.0;
    double sum = 0.0;
    for (int r : RowsOf(Table::kVentilation, space)) {
        const ZELalkio& row = *ventilation_->Row(r);
        if (row.Int(iv::kKind) == iv::kMechanical && row.Int(iv::kTemperatureGroup) > 0)
            sum += SupplyAirHeatingOfRow(r, m);
    }
    return sum;
}

// ---- Appliances ----

double TEnergiaLaskenta::ApplianceEnergy(int row, int m, int mode) const {
    if (!IsBound()) return 0.0;
    const ZELalkio* r = appliances_->Row(row);
    if (r == nullptr) return 0.0;
    const double hours = Hours(0, m);
    double power = r->Double(slaite::kPower);  // W
    const int space = r->Int(slaite::kSpace);
    const double area = space >= 0 ? SpaceArea(space) : 0.0;
    double use = r->Double(slaite::kUse);
    switch (r->Int(slaite::kUseCode)) {
        case slaite::kPercent: use /= 100.0; break;
        case slaite::kHoursPerDay: use /= 24.0; break;
        case slaite::kHoursPerWeek: use /= 168.0; break;
        case slaite::kHoursPerMonth: use /= 744.0; break;
        case slaite::kAnnual:
            power = power * 1000.0 / 8760.0;
            use = 1.0;
            break;
        case slaite::kAnnualPerArea:
            power = area * power * 1000.0 / 8760.0;
            use = 1.0;
            break;
        default: break;
    }
    if (mode == 2) {
        if (r->Int(slaite::kHeatLoadUnit) != 0) power = area * 1000.0 * r->Double(slaite::kHeatLoad) / 8760.0;
        else power = r->Double(slaite::kHeatLoad) * power / 100.0;
    }
    return r->Double(slaite::kCount) * use * power * hours / 1000.0;
}

double TEnergiaLaskenta::ApplianceEnergyOfSpace(int space, int m, int mode) const {
    if (!IsBound()) return 0.0;
    double sum = 0.0;
    for (int r : RowsOf(Table::kAppliances, space)) sum += ApplianceEnergy(r, m, mode);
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

double TEnergiaLaskenta::SolarGainOfComponent(int row, int m) const {
    if (!IsBound()) return 0.0;
    const ZELalkio* r = components_->Row(row);
    if (r == nullptr) return 0.0;
    const int orientation = r->Int(rakosa::kOrientation);
    if (orientation <= 0) return 0.0;
    if (m <= 0) {
        double year = 0.0;
        for (int month = 1; month <= 12; ++month) year += SolarGainOfComponent(row, month);
        return year;
    }
    if (m > 12) return 0.0;
    const double shading = ShadingFactor(r->Double(rakosa::kOverhangAngle), r->Double(rakosa::kSideFinAngle),
                                         r->Double(rakosa::kHorizonAngle), orientation, m);
    // Stored radiation is MJ/m2; / 3.6 gives kWh/m2.
    return r->Double(rakosa::kFrameFactor) * r->Double(rakosa::kG) * r->Double(rakosa::kCurtainJanuary + m - 1) *
           shading * r->Double(rakosa::kArea) * r->Double(rakosa::kPieces) *
           Radiation(r->Int(rakosa::kRadiationGroup), orientation, m) / 3.6;
}

double TEnergiaLaskenta::SolarGain(int space, int m) const {
    if (!IsBound()) return 0.0;
    double sum = 0.0;
    for (int r : RowsOf(Table::kComponents, space)) {
        const ZELalkio& row = *components_->Row(r);
        if (row.Int(rakosa::kRadiationGroup) >= 0 && row.Int(rakosa::kOrientation) > 0)
            sum += SolarGainOfComponent(r, m);
    }
    return sum;
}

// ---- Domestic hot water ----

double TEnergiaLaskenta::HotWaterEnergyOfRow(int row, int m, int type) const {
    if (!IsBound()) return 0.0;
    const ZELalkio* r = ventilation_->Row(row);
    if (r == nullptr || r->Int(iv::kKind) != iv::kHotWater) return 0.0;
    const double hours = Hours(0, m);
    const double volume = ventilation_->HotWaterCubicMetresPerHour(row);  // m3/h
    if (type == 3) return volume * hours;
    if (type != 1 && type != 2) return 0.0;
    const double rise = std::max(r->Double(iv::kHotTemperature) - r->Double(iv::kColdTemperature), 0.0);
    double power = volume * 1000.0 * Parameter(101) * rise / 3600.0;  // W
    if (type == 2) {
        double share = r->Double(iv::kHeatLoadShare);
        if (share < 0.0 || share > 100.0) share = 0.0;
        power *= share / 100.0;
    }
    return power * hours / 1000.0;
}

double TEnergiaLaskenta::HotWaterEnergy(int space, int m, int type) const {
    if (!IsBound()) return 0.0;
    double sum = 0.0;
    for (int r : RowsOf(Table::kVentilation, space))
        if (ventilation_->GetInt(r, iv::kKind) == iv::kHotWater) sum += HotWaterEnergyOfRow(r, m, type);
    return sum;
}

// ---- Exhaust-air heat pumps ----

double TEnergiaLaskenta::ExhaustHeatPumpEnergy(int space, int m, int mode) const {
    if (!IsBound() || mode < 0 || mode > 3) return 0.0;
    if (m <= 0) {
        double year = 0.0;
        for (int month = 1; month <= 12; ++month) year += ExhaustHeatPumpEnergy(space, month, mode);
        return year;
    }
    const int wanted = mode <= 1 ? mode + 2 : mode;
    double sum = 0.0;
    for (int r : RowsOf(Table::kVentilation, space)) {
        const ZELalkio& row = *ventilation_->Row(r);
        if (row.Int(iv::kKind) != iv::kMechanical || ventilation_->SystemType(r) != wanted) continue;
        const int set = row.Int(iv::kTemperatureGroup);
        if (set <= 0) continue;
        const double cop = row.Double(iv::kHeatPumpCop);
        // COP / (COP - 1) has no finite value at 1 and no meaning below: such a pump delivers nothing.
        if (!(cop > 1.0)) continue;
        const double h = VentilationLossCoefficient(r, m);
        const double tIn = Indoor(set, m);
        const double hours = Hours(0, m);
        double heat = cop / (cop - 1.0) * (tIn - row.Double(iv::kWasteAirTemperature)) * hours * h / 1000.0;
        if (mode <= 1) heat /= cop;
        sum += heat;
    }
    return sum;
}

// ---- Design heating power ----

double TEnergiaLaskenta::DesignPower(int space, DesignPowerRecord* record) const {
    DesignPowerRecord local;
    DesignPowerRecord& rec = record != nullptr ? *record : local;
    rec = DesignPowerRecord{};
    if (!IsBound()) return 0.0;
    const double rhoC = Parameter(111);
    const double tOut = Parameter(241);
    const double tIn = Parameter(245);
    const double dT = tIn - tOut;
    // dT x eta_d, the temperature drop that heat recovery takes from the exhaust air (K); written
    // without eta_d itself so that equal design temperatures divide nothing.
    const double recovered = tIn - Parameter(246);
    const double volume = spaces_->GetDouble(space, tila::kVolume);

    double transmission = 0.0;
    for (int r : RowsOf(Table::kComponents, space)) transmission += StructureLossCoefficient(r);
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
                const double p = (setPoint - tOut - recovered / ratio) * rhoC * flow * ratio;
                if (p > 0.0) supplyAir += p;
            }
        }
    }
    const double hotWater = 1000.0 * Parameter(101) * Parameter(248) * 50.0 +
                            1000.0 * Parameter(247) * SpaceArea(space);
    const double room = transmission + leakage + ventilation - supplyAir;
    // An efficiency of 0 or less has no power to divide: that part counts as 0.
    auto per = [](double power, double efficiency) { return efficiency > 0.0 ? power / efficiency : 0.0; };
    const double e242 = Parameter(242), e243 = Parameter(243), e244 = Parameter(244);
    const double total = per(room, e242) + per(supplyAir, e243) + per(hotWater, e244);
    const double values[12] = {total, transmission, leakage, ventilation, supplyAir, room, hotWater,
                               0.0, 0.0, e242, e243, e244};
    std::copy(values, values + 12, rec.values);
    return total;
}
