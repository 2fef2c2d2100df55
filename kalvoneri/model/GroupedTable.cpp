#include "kalvoneri/model/GroupedTable.h"

#include <cstring>

int GroupedTable::InsertPosition(const ZELalkio& newRow) {
    if (newRow.Double(0) < 0.0) return count;
    if (insertGroup >= 0) {
        const int next = HeaderRow(insertGroup + 1);
        if (next >= 0) return next;
    }
    return count;
}

int GroupedTable::Clear() {
    RecordTable::Clear();
    spareMarker = -1;
    insertGroup = -1;
    return 0;
}

int GroupedTable::HeaderRow(int k) const {
    if (k < 0) return -1;
    int seen = 0;
    for (int r = 0; r < count; ++r) {
        if (rows_[r]->Double(0) < 0.0) {
            if (seen == k) return r;
            ++seen;
        }
    }
    return -1;
}

int GroupedTable::PeriodRows(int k, int* first) const {
    const int header = HeaderRow(k);
    if (header < 0) return 0;
    int n = 0;
    for (int r = header + 1; r < count && rows_[r]->Double(0) >= 0.0; ++r) ++n;
    if (first != nullptr) *first = header + 1;
    return n;
}

int GroupedTable::PeriodCount(int k) const { return PeriodRows(k, nullptr); }

int GroupedTable::GroupCount() const {
    int n = 0;
    for (int r = 0; r < count; ++r)
        if (rows_[r]->Double(0) < 0.0) ++n;
    return n;
}

int GroupedTable::PeriodRow(int k, int p) const {
    int first = 0;
    const int n = PeriodRows(k, &first);
    // A period number past the group's end must not reach the next group's rows.
    if (p < 1 || p > n) return -1;
    return first + p - 1;
}

double GroupedTable::PeriodValue(int k, int p, int column) const {
    if (p > 0) {
        const int row = PeriodRow(k, p);
        return row < 0 ? 0.0 : rows_[row]->Double(column);
    }
    int first = 0;
    const int n = PeriodRows(k, &first);
    double sum = 0.0;
    for (int r = first; r < first + n; ++r) sum += rows_[r]->Double(column);
    return sum;
}

void GroupedTable::DeleteGroup(int k) {
    const int header = HeaderRow(k);
    if (header < 0) return;
    const int periods = PeriodCount(k);
    DeleteRow(header);
    for (int i = 0; i < periods && header < count && rows_[header]->Double(0) >= 0.0; ++i)
        DeleteRow(header);
    deletedGroup = k;
}

void GroupedTable::CopyRow(int row, std::string* rowName, double* values, int doubles) const {
    if (row < 0 || row >= count) return;
    const ZELalkio& r = *rows_[row];
    if (rowName != nullptr && r.Text(0) != nullptr) *rowName = r.Text(0);
    if (values != nullptr)
        for (int i = 0; i < doubles; ++i) values[i] = r.Double(i);
}

int GroupedTable::FindGroupByName(const char* groupName) const {
    if (groupName == nullptr) return -1;
    int found = -1, group = -1;
    for (int r = 0; r < count; ++r) {
        if (rows_[r]->Double(0) >= 0.0) continue;
        ++group;
        const char* text = rows_[r]->Text(0);
        if (text != nullptr && std::strcmp(text, groupName) == 0) found = group;
    }
    return found;
}
