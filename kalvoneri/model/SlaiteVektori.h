#pragma once
// Electrical appliances of an energy model (and, as a second table, the appliance library): power
// and use, count, and the share of their energy that becomes a heat load of the space. New rows
// are appended.
//
// Usage:
//   SlaiteVektori appliances(10, 10);
//   int n = appliances.CountInSpace(0);

#include "common/ZELvektori.h"

namespace slaite {
enum Text { kName = 0, kPicture = 1 };
enum Int { kSpace = 0, kHeatLoadUnit = 1, kUseCode = 2 };
enum Double { kPower = 0, kUse = 1, kCount = 2, kHeatLoad = 3 };
// Use codes: share of time %, hours per day, week or month; annual kWh; annual kWh per m2.
enum UseCode { kPercent = 0, kHoursPerDay = 1, kHoursPerWeek = 2, kHoursPerMonth = 3, kAnnual = 11,
               kAnnualPerArea = 12 };
constexpr int kTexts = 4, kInts = 3, kDoubles = 4;
}  // namespace slaite

class SlaiteVektori : public ZELvektori {
public:
    SlaiteVektori(int capacity, int growth);

    int InsertPosition(const ZELalkio& newRow) override;  // always the end
    int Clear();  // rows and the spare marker; 0

    int CountInSpace(int space) const;
    // Picture paths under the folder held in `name` become relative ("\rest").
    void MakePathsRelative();

    int spareMarker = -1;
    int lastStoredRow = -1;
};
