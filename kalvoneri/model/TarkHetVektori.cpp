/*
 * Reads and rebuilds the temperature-group table on top of GroupedTable's lookups (PeriodRow,
 * PeriodRows, PeriodCount, HeaderRow). Temperature and degree-hour readers give 0.0 for group 0 or
 * a missing period row. AlignGroupToBase and CopyBaseGroup take their rows from base group 0 and
 * add new rows with AddRow, choosing where those rows land through the shared insertGroup field.
 */
#include "kalvoneri/model/TarkHetVektori.h"

#include <cstring>

using namespace tarkhet;

TarkHetVektori::TarkHetVektori(int capacity, int growth) : GroupedTable(capacity, growth) {
    SetLayout(tarkhet::kTexts, tarkhet::kInts, tarkhet::kDoubles);
}

double TarkHetVektori::TotalHours(int k, int p) const {
    return k < 0 ? 0.0 : PeriodValue(k, p, kDuration);
}

double TarkHetVektori::IndoorTemperature(int k, int p) const {
    // Group 0 only defines the periods and their hours, so it has no temperatures of its own.
    if (k <= 0) return 0.0;
    const int row = PeriodRow(k, p);
    return row < 0 ? 0.0 : rows_[row]->Double(kIndoor);
}

double TarkHetVektori::OutdoorTemperature(int k, int p) const {
    if (k <= 0) return 0.0;
    const int row = PeriodRow(k, p);
    return row < 0 ? 0.0 : rows_[row]->Double(kOutdoor);
}

double TarkHetVektori::RowDegreeHours(const ZELalkio& row) {
    const double dt = row.Double(kIndoor) - row.Double(kOutdoor);
    // Example: indoor 21, outdoor -4 and 744 h give 25 x 744 = 18600 K h; a period whose outdoor
    // temperature is at or above the indoor one adds 0.
    return dt > 0.0 ? dt * row.Double(kDuration) : 0.0;
}

double TarkHetVektori::DegreeHours(int k, int p) const {
    if (k <= 0) return 0.0;
    if (p > 0) {
        const int row = PeriodRow(k, p);
        return row < 0 ? 0.0 : RowDegreeHours(*rows_[row]);
    }
    // With p of 0 or less, every period row of group k is summed, starting at row first.
    int first = 0;
    const int n = PeriodRows(k, &first);
    double sum = 0.0;
    for (int r = first; r < first + n; ++r) sum += RowDegreeHours(*rows_[r]);
    return sum;
}

void TarkHetVektori::AlignGroupToBase(int k) {
    if (k <= 0 || GroupHeaderIndex(k) < 0) return;
    const int basePeriods = PeriodCount(0);
    const int own = PeriodCount(k);
    // Example: 10 own periods and 12 base periods; the first 10 are renamed and given the base
    // hours, then base periods 11 and 12 are appended.
    const int n = own < basePeriods ? own : basePeriods;
    for (int i = 1; i <= n; ++i) {
        const ZELalkio& base = *rows_[PeriodRow(0, i)];
        ZELalkio& row = *rows_[PeriodRow(k, i)];
        row.SetText(0, base.Text(0));
        row.SetDouble(kDuration, base.Double(kDuration));
    }
    if (own >= basePeriods) return;
    // Complete the group with the base periods after its last one, in order.
    const int ints[] = {rows_[GroupHeaderIndex(k)]->Int(0)};
    // Setting insertGroup to k sends the added rows into group k; it is set back to -1 afterwards.
    insertGroup = k;
    for (int i = n + 1; i <= basePeriods; ++i) {
        const ZELalkio base = *rows_[PeriodRow(0, i)];
        const char* texts[] = {base.Text(0)};
        AddRow(texts, base.doubles.data(), ints);
    }
    insertGroup = -1;
}

void TarkHetVektori::CopyBaseGroup(const char* groupName) {
    const int header = GroupHeaderIndex(0);
    if (header < 0) return;
    const int periods = PeriodCount(0);
    // Copies first: the row texts must outlive the adds.
    const ZELalkio base = *rows_[header];
    const std::string headerName =
        groupName != nullptr && std::strlen(groupName) >= 2 ? groupName
                                                            : (base.Text(0) ? base.Text(0) : "");
    // Every copied row, header included, gets -1 as its int value.
    const int minusOne[] = {-1};
    // Every new row goes to the end of the table, whatever group is being filled.
    const int saved = insertGroup;
    insertGroup = -1;
    const char* headerTexts[] = {headerName.c_str()};
    AddRow(headerTexts, base.doubles.data(), minusOne);
    for (int i = 1; i <= periods; ++i) {
        const ZELalkio period = *rows_[header + i];
        const char* texts[] = {period.Text(0)};
        AddRow(texts, period.doubles.data(), minusOne);
    }
    insertGroup = saved;
}

