#pragma once
// Ventilation and domestic hot water of an energy model: natural ventilation (kind 1), mechanical
// ventilation (kind 2, with its system type: supply and exhaust, exhaust only, or an exhaust-air
// heat pump for hot water or for space heating) and domestic hot water (kind 3). Rows stay ordered
// by kind.
//
// Usage:
//   IvVektori ventilation(10, 10);
//   double m3s = ventilation.MechanicalAirFlow(0);        // m3/s of space 0
//   double m3a = ventilation.AnnualHotWaterVolume(-1);    // m3 per year, every space

#include "common/ZELvektori.h"

namespace iv {
enum Int { kKind = 0, kSpace = 1, kTemperatureGroup = 2, kSystemType = 3 };
enum Kind { kNatural = 1, kMechanical = 2, kHotWater = 3 };
enum SystemType { kSupplyExhaust = 0, kExhaustOnly = 1, kHeatPumpHotWater = 2, kHeatPumpHeating = 3 };
// Natural ventilation.
enum NaturalDouble { kAirChangeRate = 0 };
// Mechanical ventilation.
enum MechanicalDouble { kFlowRatio = 0, kAirFlow = 1, kSpecificPower = 2, kRecoveryEfficiency = 3,
                        kSupplySetPoint = 4, kHoursPerDay = 5, kDaysPerWeek = 6, kRunFactor = 7,
                        kFlagsJanJun = 8, kFlagsJulDec = 9, kWasteAirTemperature = 8, kHeatPumpCop = 9 };
// Domestic hot water.
enum HotWaterDouble { kConsumption = 0, kHotTemperature = 1, kColdTemperature = 2, kConsumptionUnit = 3,
                      kHeatLoadShare = 4 };
constexpr int kTexts = 2, kInts = 4, kDoubles = 10;
// The months of heat recovery, six to a number: the count 6, then a digit per month (1 on, 0 off).
// Any other number means every month on.
constexpr double kNoMonthOn = 6000000.0;
constexpr double kEveryMonthOn = 6111111.0;
constexpr bool IsMonthFlags(double flags) { return flags >= kNoMonthOn && flags <= kEveryMonthOn; }
}  // namespace iv

class IvVektori : public ZELvektori {
public:
    IvVektori(int capacity, int growth);

    // A new row goes after the last row of its kind.
    int InsertPosition(const ZELalkio& newRow) override;
    int Clear();  // rows and the spare marker; 0

    // Rows of the space of the kind (any kind when kind < 0).
    int CountInSpace(int space, int kind) const;
    // Running time as a share of the year: hours/24 x days/7 x r x 100, %; 0.0 for a bad row.
    double UsagePercent(int row) const;
    // Sum of the mechanical air flows of the space (every space when space < 0), m3/s.
    double MechanicalAirFlow(int space) const;
    // Hot-water consumption of the space (every space when space < 0), m3 per year.
    double AnnualHotWaterVolume(int space) const;
    // Smallest and largest heat-recovery efficiency (%) over the mechanical rows; both 0 when there
    // is none. Returns the smallest.
    double HeatRecoveryRange(int space, double* smallest, double* largest) const;
    // Ventilation rows (kinds 1 and 2) of the space get the temperature group.
    void SetTemperatureSetOfSpace(int space, int group);
    bool UsesTemperatureSet(int space, int group) const;

    // System type of a row; values outside 0-3 read as 0.
    int SystemType(int row) const;
    // Whether heat recovery is on in month 1-12 by the row's month flags (types 0 and 1).
    bool HeatRecoveryOn(int row, int month) const;
    // HeatRecoveryOn of months 1-12 into on[1..12].
    void HeatRecoveryMonths(int row, bool* on) const;
    // Hot-water consumption of a row converted to m3 per hour by its unit code.
    double HotWaterCubicMetresPerHour(int row) const;

    int spareMarker = -1;
    int lastStoredRow = -1;
};
