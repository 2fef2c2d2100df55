#include "kalvoneri/model/IvVektori.h"

#include <cmath>

using namespace iv;

IvVektori::IvVektori(int capacity, int growth) : ZELvektori(capacity, growth) {
    SetLayout(iv::kTexts, iv::kInts, iv::kDoubles);
}

int IvVektori::InsertPosition(const ZELalkio& newRow) {
    return FirstIntAbove(kKind, newRow.Int(kKind));
}

int IvVektori::Clear() {
    RecordTable::Clear();
    spareMarker = -1;
    return 0;
}

int IvVektori::CountInSpace(int space, int kind) const {
    int n = 0;
    for (int r = 0; r < count; ++r)
        if (rows_[r]->Int(kSpace) == space && (kind < 0 || rows_[r]->Int(kKind) == kind)) ++n;
    return n;
}

double IvVektori::UsagePercent(int row) const {
    const ZELalkio* r = Row(row);
    if (r == nullptr) return 0.0;
    return r->Double(kHoursPerDay) / 24.0 * r->Double(kDaysPerWeek) / 7.0 * r->Double(kRunFactor) * 100.0;
}

double IvVektori::MechanicalAirFlow(int space) const {
    double flow = 0.0;
    for (int r = 0; r < count; ++r) {
        const ZELalkio& row = *rows_[r];
        if (row.Int(kKind) == kMechanical && (space < 0 || row.Int(kSpace) == space))
            flow += row.Double(kAirFlow) / 3600.0;
    }
    return flow;
}

double IvVektori::HotWaterCubicMetresPerHour(int row) const {
    const ZELalkio* r = Row(row);
    if (r == nullptr) return 0.0;
    const double v = r->Double(kConsumption);
    // A damaged unit code (huge, negative or NaN) must not reach the integer conversion.
    const double u = r->Double(kConsumptionUnit);
    const int unit = (u >= 0.0 && u < 6.0) ? static_cast<int>(u) : -1;
    switch (unit) {
        case 0: return v / 8760.0;           // m3 per year
        case 1: return v / 744.0;            // m3 per month
        case 2: return v / 24.0;             // m3 per day
        case 3: return v;                    // m3 per hour
        case 4: return v / 744.0 / 1000.0;   // litres per month
        case 5: return v / 24.0 / 1000.0;    // litres per day
        default: return v;
    }
}

double IvVektori::AnnualHotWaterVolume(int space) const {
    double volume = 0.0;
    for (int r = 0; r < count; ++r) {
        const ZELalkio& row = *rows_[r];
        if (row.Int(kKind) == kHotWater && (space < 0 || row.Int(kSpace) == space))
            volume += HotWaterCubicMetresPerHour(r) * 8760.0;
    }
    return volume;
}

double IvVektori::HeatRecoveryRange(int space, double* smallest, double* largest) const {
    double lo = 999.0, hi = 0.0;
    for (int r = 0; r < count; ++r) {
        const ZELalkio& row = *rows_[r];
        if (row.Int(kKind) != kMechanical || (space >= 0 && row.Int(kSpace) != space)) continue;
        const double eta = row.Double(kRecoveryEfficiency);
        if (eta < lo) lo = eta;
        if (eta > hi) hi = eta;
    }
    if (lo > hi) lo = hi;
    if (smallest != nullptr) *smallest = lo;
    if (largest != nullptr) *largest = hi;
    return lo;
}

void IvVektori::SetTemperatureSetOfSpace(int space, int group) {
    for (int r = 0; r < count; ++r) {
        ZELalkio& row = *rows_[r];
        if (row.Int(kSpace) == space && (row.Int(kKind) == kNatural || row.Int(kKind) == kMechanical))
            row.SetInt(iv::kTemperatureGroup, group);
    }
}

bool IvVektori::UsesTemperatureSet(int space, int group) const {
    for (int r = 0; r < count; ++r) {
        const ZELalkio& row = *rows_[r];
        if (row.Int(iv::kTemperatureGroup) == group && (space < 0 || row.Int(kSpace) == space)) return true;
    }
    return false;
}

int IvVektori::SystemType(int row) const {
    const int type = GetInt(row, kSystemType);
    return type >= 0 && type <= 3 ? type : 0;
}

namespace {

// Whether the flag of a position 1-6 of a month-flag value is on. The value is seven digits
// 6d1..d6: the count 6, then one flag per month; anything else means all on.
bool FlagOn(double flags, int position) {
    if (!IsMonthFlags(flags)) flags = kEveryMonthOn;
    // The digits of the integer part, as DigitsOfNumber reads them: the count 6, then d1..d6.
    const int value = static_cast<int>(std::floor(flags));
    int divisor = 1;
    for (int i = position; i < 6; ++i) divisor *= 10;
    // A flag is on or off; a digit above 1 in a damaged file must not scale the recovery.
    return value / divisor % 10 != 0;
}

}  // namespace

bool IvVektori::HeatRecoveryOn(int row, int month) const {
    if (month < 1 || month > 12 || Row(row) == nullptr) return false;
    const double flags = GetDouble(row, month <= 6 ? kFlagsJanJun : kFlagsJulDec);
    return FlagOn(flags, month <= 6 ? month : month - 6);
}

void IvVektori::HeatRecoveryMonths(int row, bool* on) const {
    const ZELalkio* r = Row(row);
    for (int m = 1; m <= 12; ++m)
        on[m] = r != nullptr && FlagOn(r->Double(m <= 6 ? kFlagsJanJun : kFlagsJulDec), m <= 6 ? m : m - 6);
}
