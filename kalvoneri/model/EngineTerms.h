#pragma once
// The terms of one row in one month and the group figures of a calculation, inline: the monthly
// loops of the balance (MonthlyBalance.cpp) and the engine's term functions (TEnergiaLaskenta.cpp)
// run the same formulas, without a call for every row and month.

#include "kalvoneri/model/TEnergiaLaskenta.h"

// The cached figure when Calculate runs and the group and month are within the cache, else the
// table's own answer.
inline double TEnergiaLaskenta::Hours(int set, int m) const {
    if (groups_ && set >= 0 && set < static_cast<int>(groups_->hours.size()) && m <= 12)
        return groups_->hours[set][m < 0 ? 0 : m];
    return periods_->TotalHours(set, m);
}

inline double TEnergiaLaskenta::DegreeHours(int set, int m) const {
    if (groups_ && set >= 0 && set < static_cast<int>(groups_->degreeHours.size()) && m <= 12)
        return groups_->degreeHours[set][m < 0 ? 0 : m];
    return periods_->DegreeHours(set, m);
}

inline double TEnergiaLaskenta::Indoor(int set, int m) const {
    if (groups_ && set >= 0 && set < static_cast<int>(groups_->indoor.size()) && m >= 0 && m <= 12)
        return groups_->indoor[set][m];
    return periods_->IndoorTemperature(set, m);
}

inline double TEnergiaLaskenta::Outdoor(int set, int m) const {
    if (groups_ && set >= 0 && set < static_cast<int>(groups_->outdoor.size()) && m >= 0 && m <= 12)
        return groups_->outdoor[set][m];
    return periods_->OutdoorTemperature(set, m);
}

inline double TEnergiaLaskenta::Radiation(int group, int orientation, int m) const {
    if (groups_ && group >= 0 && group < static_cast<int>(groups_->radiation.size()) && orientation >= 0 &&
        orientation <= sateily::kOrientations && m <= 12)
        return groups_->radiation[group][orientation][m < 0 ? 0 : m];
    return radiation_->SumOrientation(group, orientation, m);
}

inline double TEnergiaLaskenta::RecoveryEfficiency(const VentilationRow& v, int m, bool typeZeroOnly) {
    if (typeZeroOnly && v.type > 0) return 0.0;
    if (v.type == iv::kSupplyExhaust && m >= 1 && m <= 12 && !v.recoveryOn[m]) return 0.0;
    return v.efficiency;
}

inline double TEnergiaLaskenta::VentilationCoefficient(const VentilationRow& v, int m, double rhoC) const {
    switch (v.kind) {
        case iv::kNatural: return v.airChangeRate * v.volume * rhoC;
        case iv::kMechanical: return (1.0 - RecoveryEfficiency(v, m, true)) * v.flow * v.usage * rhoC;
        default: return 0.0;
    }
}

inline double TEnergiaLaskenta::TransmissionOfMonth(const ComponentRow& c, int m) const {
    if (c.set <= 0) return 0.0;
    return c.coefficient * DegreeHours(c.set, m) / 1000.0;
}

inline double TEnergiaLaskenta::ApplianceOfMonth(const ApplianceRow& a, int m, int mode) const {
    return a.count * a.use * (mode == 2 ? a.heatPower : a.power) * Hours(0, m) / 1000.0;
}

inline double TEnergiaLaskenta::HotWaterOfMonth(const VentilationRow& v, int m, int type, double waterHeat) const {
    if (v.kind != iv::kHotWater) return 0.0;
    const double hours = Hours(0, m);
    if (type == 3) return v.waterFlow * hours;
    if (type != 1 && type != 2) return 0.0;
    double power = v.waterFlow * 1000.0 * waterHeat * v.waterRise / 3600.0;  // W
    if (type == 2) power *= v.waterShare / 100.0;
    return power * hours / 1000.0;
}
