#include "kalvoneri/model/SateilyVektori.h"

#include <cstring>

SateilyVektori::SateilyVektori(int capacity, int growth)
    : ZELvektori(capacity, growth),
      orientationNames{"Vaakataso", "Etelä", "Länsi", "Pohjoinen", "Itä", "Koilinen", "Kaakko",
                       "Lounas", "Luode"} {
    SetLayout(sateily::kTexts, sateily::kInts, sateily::kDoubles);
}

int SateilyVektori::InsertPosition(const ZELalkio& newRow) {
    if (newRow.Double(0) < 0.0) return count;
    if (insertGroup >= 0) {
        const int next = GroupHeaderRow(insertGroup + 1);
        if (next >= 0) return next;
    }
    return count;
}

int SateilyVektori::Clear() {
    RecordTable::Clear();
    spareMarker = -1;
    insertGroup = -1;
    return 0;
}

int SateilyVektori::GroupHeaderRow(int k) const {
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

int SateilyVektori::GroupRowCount(int k) const {
    const int header = GroupHeaderRow(k);
    if (header < 0) return 0;
    int n = 0;
    for (int r = header + 1; r < count && rows_[r]->Double(0) >= 0.0; ++r) ++n;
    return n;
}

int SateilyVektori::GroupCount() const {
    int n = 0;
    for (int r = 0; r < count; ++r)
        if (rows_[r]->Double(0) < 0.0) ++n;
    return n;
}

void SateilyVektori::DeleteGroup(int k) {
    const int header = GroupHeaderRow(k);
    if (header < 0) return;
    const int periods = GroupRowCount(k);
    DeleteRow(header);
    for (int i = 0; i < periods && header < count && rows_[header]->Double(0) >= 0.0; ++i)
        DeleteRow(header);
    deletedGroup = k;
}

void SateilyVektori::GetRow(int row, std::string* rowName, double* values) const {
    if (row < 0 || row >= count) return;
    const ZELalkio& r = *rows_[row];
    if (rowName != nullptr && r.Text(0) != nullptr) *rowName = r.Text(0);
    if (values != nullptr)
        for (int i = 0; i < sateily::kDoubles; ++i) values[i] = r.Double(i);
}

int SateilyVektori::FindGroup(const char* groupName) const {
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

double SateilyVektori::SumOrientation(int k, int orientation, int month) const {
    if (orientation <= 0 || orientation > sateily::kOrientations) return 0.0;
    const int header = GroupHeaderRow(k);
    if (header < 0) return 0.0;
    const int periods = GroupRowCount(k);
    if (month > 0) {
        // A month past the group's end must not read the next group's rows.
        if (month > periods) return 0.0;
        return rows_[header + month]->Double(orientation);
    }
    double sum = 0.0;
    for (int p = 1; p <= periods; ++p) sum += rows_[header + p]->Double(orientation);
    return sum;
}
