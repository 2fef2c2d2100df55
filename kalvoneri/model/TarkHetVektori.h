#pragma once
// Temperature groups of an energy model. The rows form groups: a header row (duration below 0)
// followed by its period rows up to the next header. Group 0 is the base group, whose periods (the
// months, with their hours) define the periods of every group; groups 1 and up give the indoor
// and outdoor temperatures that components and ventilation rows refer to by group number. The
// table also carries the gain-utilisation parameters a0 and tau0 of the monthly balance.
//
// Usage:
//   TarkHetVektori periods(20, 20);
//   double kwh = u * area * periods.DegreeHours(1, 1) / 1000.0;   // January of group 1
//   periods.insertGroup = 2;  periods.AddRow(...);  periods.insertGroup = -1;   // into group 2
//   periods.DeleteGroup(1);   // deletedGroup = 1, later groups move down

#include "kalvoneri/model/GroupedTable.h"

#include <string>

namespace tarkhet {
enum Double { kDuration = 0, kIndoor = 1, kOutdoor = 2 };
constexpr int kTexts = 1, kInts = 1, kDoubles = 3;
constexpr int kMaxName = 98;  // characters of a group name handed back by the readers
}  // namespace tarkhet

class TarkHetVektori : public GroupedTable {
public:
    TarkHetVektori(int capacity, int growth);

    int GroupHeaderIndex(int k) const { return HeaderRow(k); }  // row of header k, -1 when none

    // Hours of period p of group k, or of all its periods when p <= 0 (group 0 allowed).
    double TotalHours(int k, int p) const;
    // Temperatures (degrees C) of period p of group k; 0.0 for group 0 and for a missing period.
    double IndoorTemperature(int k, int p) const;
    double OutdoorTemperature(int k, int p) const;
    // Sum of (indoor - outdoor) x hours over the periods with indoor above outdoor, K h; period p,
    // or all periods when p <= 0; 0.0 for group 0.
    double DegreeHours(int k, int p) const;
    // The degree hours of one period row, K h.
    static double RowDegreeHours(const ZELalkio& row);

    // Gives the periods of group k the names and hours of the base periods; a short group is
    // completed with copies of the base periods that follow its last one.
    void AlignGroupToBase(int k);
    // Appends a copy of the base group under the name (the base group's own name when the name is
    // shorter than 2 characters).
    void CopyBaseGroup(const char* groupName);
    // Copies the name and the three doubles of a row; nothing for a bad row.
    void GetPeriod(int row, std::string* periodName, double* values) const {
        CopyRow(row, periodName, values, tarkhet::kDoubles);
    }

    double a0 = 1.0;        // gain-utilisation parameter a0
    double tau0 = 15.0;     // gain-utilisation time constant tau0, h
};
