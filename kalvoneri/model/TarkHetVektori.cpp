#include "kalvoneri/model/TarkHetVektori.h"

#include <cstring>

using namespace tarkhet;

TarkHetVektori::TarkHetVektori(int capacity, int growth) : ZELvektori(capacity, growth) {
    SetLayout(kTexts, kInts, kDoubles);
}

int TarkHetVektori::InsertPosition(const ZELalkio& newRow) {
    if (newRow.Double(kDuration) < 0.0) return count;
    if (insertGroup >= 0) {
        const int next = GroupHeaderIndex(insertGroup + 1);
        if (next >= 0) return next;
    }
    return count;
}

int TarkHetVektori::Clear() {
    RecordTable::Clear();
    spareMarker = -1;
    insertGroup = -1;
    return 0;
}

int TarkHetVektori::GroupHeaderIndex(int k) const {
    if (k < 0) return -1;
    int seen = 0;
    for (int r = 0; r < count; ++r) {
        if (rows_[r]->Double(kDuration) < 0.0) {
            if (seen == k) return r;
            ++seen;
        }
    }
    return -1;
}

int TarkHetVektori::PeriodCount(int k) const {
    const int header = GroupHeaderIndex(k);
    if (header < 0) return 0;
    int n = 0;
    for (int r = header + 1; r < count && rows_[r]->Double(kDuration) >= 0.0; ++r) ++n;
    return n;
}

int TarkHetVektori::GroupCount() const {
    int n = 0;
    for (int r = 0; r < count; ++r)
        if (rows_[r]->Double(kDuration) < 0.0) ++n;
    return n;
}

int TarkHetVektori::PeriodRow(int k, int p) const {
    const int header = GroupHeaderIndex(k);
    if (header < 0 || p < 1) return -1;
    const int row = header + p;
    // A period number past the group's end must not reach the next group's rows.
    if (row >= count || rows_[row]->Double(kDuration) < 0.0) return -1;
    for (int r = header + 1; r < row; ++r)
        if (rows_[r]->Double(kDuration) < 0.0) return -1;
    return row;
}

double TarkHetVektori::TotalHours(int k, int p) const {
    if (k < 0) return 0.0;
    if (p > 0) {
        const int row = PeriodRow(k, p);
        return row < 0 ? 0.0 : rows_[row]->Double(kDuration);
    }
    const int header = GroupHeaderIndex(k);
    if (header < 0) return 0.0;
    double hours = 0.0;
    for (int r = header + 1; r < count && rows_[r]->Double(kDuration) >= 0.0; ++r)
        hours += rows_[r]->Double(kDuration);
    return hours;
}

double TarkHetVektori::IndoorTemperature(int k, int p) const {
    if (k <= 0) return 0.0;
    const int row = PeriodRow(k, p);
    return row < 0 ? 0.0 : rows_[row]->Double(kIndoor);
}

double TarkHetVektori::OutdoorTemperature(int k, int p) const {
    if (k <= 0) return 0.0;
    const int row = PeriodRow(k, p);
    return row < 0 ? 0.0 : rows_[row]->Double(kOutdoor);
}

double TarkHetVektori::DegreeHours(int k, int p) const {
    if (k <= 0) return 0.0;
    auto of = [](const ZELalkio& row) {
        const double dt = row.Double(kIndoor) - row.Double(kOutdoor);
        return dt > 0.0 ? dt * row.Double(kDuration) : 0.0;
    };
    if (p > 0) {
        const int row = PeriodRow(k, p);
        return row < 0 ? 0.0 : of(*rows_[row]);
    }
    const int header = GroupHeaderIndex(k);
    if (header < 0) return 0.0;
    double sum = 0.0;
    for (int r = header + 1; r < count && rows_[r]->Double(kDuration) >= 0.0; ++r) sum += of(*rows_[r]);
    return sum;
}

void TarkHetVektori::DeleteGroup(int k) {
    const int header = GroupHeaderIndex(k);
    if (header < 0) return;
    const int periods = PeriodCount(k);
    DeleteRow(header);
    for (int i = 0; i < periods && header < count && rows_[header]->Double(kDuration) >= 0.0; ++i)
        DeleteRow(header);
    deletedGroup = k;
}

void TarkHetVektori::AlignGroupToBase(int k) {
    if (k <= 0 || GroupHeaderIndex(k) < 0) return;
    const int basePeriods = PeriodCount(0);
    const int own = PeriodCount(k);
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

void TarkHetVektori::GetPeriod(int row, std::string* periodName, double* values) const {
    if (row < 0 || row >= count) return;
    const ZELalkio& r = *rows_[row];
    if (periodName != nullptr && r.Text(0) != nullptr) *periodName = r.Text(0);
    if (values != nullptr)
        for (int i = 0; i < kDoubles; ++i) values[i] = r.Double(i);
}

int TarkHetVektori::FindGroupByName(const char* groupName) const {
    if (groupName == nullptr) return -1;
    int found = -1, group = -1;
    for (int r = 0; r < count; ++r) {
        if (rows_[r]->Double(kDuration) >= 0.0) continue;
        ++group;
        const char* text = rows_[r]->Text(0);
        if (text != nullptr && std::strcmp(text, groupName) == 0) found = group;
    }
    return found;
}
