#pragma once
// A record table whose rows form groups: a header row (its double 0 below 0) followed by its period
// rows (double 0 at least 0) up to the next header. Group k is the k-th header counted from 0. The
// temperature groups and the radiation groups of an energy model are such tables; this class holds
// what they share: finding groups and periods, the insertion group, deleting a group and finding a
// group by name.
//
// Usage (through TarkHetVektori or SateilyVektori):
//   int header = table.HeaderRow(1);            // -1 when there is no group 1
//   int first = 0, n = table.PeriodRows(1, &first);   // periods are rows first .. first + n - 1
//   table.insertGroup = 2;  table.AddRow(...);  table.insertGroup = -1;   // into group 2
//   table.DeleteGroup(1);   // deletedGroup = 1, later groups move down

#include "common/ZELvektori.h"

#include <string>

class GroupedTable : public ZELvektori {
public:
    GroupedTable(int capacity, int growth) : ZELvektori(capacity, growth) {}

    // A header goes to the end; a period row to the end of insertGroup when that is set (before
    // the next group's header), else to the end.
    int InsertPosition(const ZELalkio& newRow) override;
    // Removes every row and resets the spare marker and the insertion group (deletedGroup stays).
    int Clear();

    bool IsHeader(int row) const { return row >= 0 && row < count && rows_[row]->Double(0) < 0.0; }
    int HeaderRow(int k) const;    // row of header k, -1 when none
    int PeriodCount(int k) const;  // period rows after header k, 0 when none
    int GroupCount() const;
    // The number of period rows of group k and, through first, the row of its first period; one
    // walk of the table. 0 (first untouched) when there is no group k.
    int PeriodRows(int k, int* first) const;
    // Row of period p (1-based) of group k, -1 when the group has no such period.
    int PeriodRow(int k, int p) const;

    // The value of a double column in period p (1-based) of group k, or its sum over all the
    // group's periods when p <= 0; 0.0 for a missing group or period.
    double PeriodValue(int k, int p, int column) const;

    // Removes header k and its periods and sets deletedGroup = k; nothing when there is no group k.
    void DeleteGroup(int k);
    // Copies a row's name and its first `doubles` doubles; nothing for a bad row.
    void CopyRow(int row, std::string* rowName, double* values, int doubles) const;
    // Last group whose header name equals the text, -1 when none.
    int FindGroupByName(const char* groupName) const;

    int spareMarker = -1;
    int insertGroup = -1;   // while >= 0, new period rows go to the end of this group
    int deletedGroup = -1;  // group removed last by DeleteGroup; the main window resets it
};
