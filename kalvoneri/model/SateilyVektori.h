#pragma once
// Radiation groups of an energy model: a header row (duration below 0) followed by its period rows,
// each with the period's hours and the solar radiation during the period on surfaces of nine
// orientations, MJ/m2. Windows refer to a group by its 0-based number and to an orientation by its
// column 1-9.
//
// Usage:
//   SateilyVektori radiation(20, 20);
//   double mj = radiation.SumOrientation(0, sateily::kSouth, 1);   // January, south, MJ/m2
//   double year = radiation.SumOrientation(0, sateily::kSouth, 0); // all periods

#include "kalvoneri/model/GroupedTable.h"

#include <string>

namespace sateily {
// Orientation columns (doubles 1-9).
enum Orientation { kHorizontal = 1, kSouth = 2, kWest = 3, kNorth = 4, kEast = 5, kNorthEast = 6,
                   kSouthEast = 7, kSouthWest = 8, kNorthWest = 9 };
constexpr int kOrientations = 9;
constexpr int kTexts = 1, kInts = 1, kDoubles = 10;
constexpr int kDuration = 0;
}  // namespace sateily

class SateilyVektori : public GroupedTable {
public:
    SateilyVektori(int capacity, int growth);

    int GroupHeaderRow(int k) const { return HeaderRow(k); }     // -1 when none
    int GroupRowCount(int k) const { return PeriodCount(k); }    // period rows after header k
    int FindGroup(const char* groupName) const { return FindGroupByName(groupName); }
    // Copies a row's name and its ten doubles; nothing for a bad row.
    void GetRow(int row, std::string* rowName, double* values) const {
        CopyRow(row, rowName, values, sateily::kDoubles);
    }
    // Radiation of the orientation in period `month` of group k, or over all its periods when
    // month <= 0, MJ/m2; 0.0 for a missing group or period or an orientation outside 1-9.
    double SumOrientation(int k, int orientation, int month) const;

    int orientationCount = sateily::kOrientations;
    std::string orientationNames[sateily::kOrientations];
    std::string defaultGroupName = "Nimetön";
};
