#pragma once
// Spaces of an energy model: heated spaces (kind 1, the only ones the engine calculates) and other
// spaces (kind 2), each with its volumes and areas, heating, hot-water and cooling systems and its
// temperature group. Rows stay ordered by kind, so the heated spaces are the first
// CountOfKind(1) rows. Components, ventilation rows and appliances refer to a space by its row.
//
// Usage:
//   TilaVektori spaces(20, 20);
//   double area = spaces.SumOfKind(1, tila::kGrossArea);     // m2 of all heated spaces
//   int group = spaces.TemperatureGroup(0);

#include "common/ZELvektori.h"

namespace tila {
enum Kind { kHeated = 1, kOther = 2 };
enum Double {
    kVolume = 0,              // heated air volume, m3
    kHeatingGeneration = 1,   // generation losses of heating, kWh/a
    kHeatingOther = 2,        // other losses of heating, kWh/(m2 a)
    kHeatingStorage = 3,      // storage losses of heating, kW
    kGrossArea = 4,           // gross floor area, m2
    kPersonsHeat = 5,         // heat from persons, kWh/(m2 a)
    kBuildingVolume = 6,      // m3
    kHeatCapacity = 7,        // Wh/(m2 K)
    kHeatingEfficiency = 8,
    kHeatingPrice = 9,        // currency per kWh
    kWaterGeneration = 10,    // kWh/a
    kWaterCirculation = 11,   // kWh/(m2 a)
    kWaterStorage = 12,       // kW
    kHeatingLossShare = 13,   // %
    kWaterLossShare = 14,     // %
    kCoolingEfficiency = 15,  // negative: no cooling system
    kCoolingSetPoint = 16,    // degrees C (absolute value used)
    kTemperatureGroup = 17,
    kLeakageN50 = 18,         // 1/h
    kCoolingCop = 19,
};
constexpr int kTexts = 1, kInts = 1, kDoubles = 20;
// The values of a new space by column (the space dialog's defaults); the rest are 0.
void NewSpaceValues(double* d);
// Answers of DeleteSpace.
constexpr int kSpaceDeleted = 111;
constexpr int kLastHeatedSpace = -3;
}  // namespace tila

class TilaVektori : public ZELvektori {
public:
    TilaVektori(int capacity, int growth);

    // A new row goes after the last row of its kind.
    int InsertPosition(const ZELalkio& newRow) override;
    int Clear();  // rows and the spare marker; 0

    int FindFirstOfKind(int kind) const;  // -1 when none
    int CountOfKind(int kind) const;
    int FindByName(const char* spaceName) const;  // last row of that exact name, -1 when none
    double SumOfKind(int kind, int column) const;
    // Area-weighted heat capacity, Wh/(m2 K), and volume-weighted n50, 1/h, over the kind.
    double MeanHeatCapacity(int kind) const;
    double MeanLeakage(int kind) const;
    // Temperature group of a space: the integer part of its column, 0 or less reading as 1.
    int TemperatureGroup(int row) const;
    // Whether the space (any space when space < 0) uses the temperature group.
    bool UsesTemperatureSet(int space, int group) const;
    // Deletes a space and leaves deletedRow and deletedKind for the reference repairs: 111, -3 when
    // it is the last heated space (never deleted), -1 for a row that does not exist.
    int DeleteSpace(int row);

    int spareMarker = -1;
    int deletedRow = -1;    // row of the space deleted last
    int deletedKind = -1;   // its kind
    int insertedRow = -1;   // row of a space just inserted
    int lastStoredRow = -1;
};
