#include "common/RecordTable.h"

#include "common/TextRoutines.h"

#include <algorithm>

RecordTable::RecordTable(int capacity_, int growth_) : capacity(capacity_), growth(growth_) {}

RecordTable::~RecordTable() = default;

int RecordTable::InsertPosition(const ZELalkio& /*newRow*/) { return count; }

int RecordTable::FirstIntAbove(int column, int key) const {
    // Rows are added in key order most often: the end first.
    if (count == 0 || rows_[static_cast<std::size_t>(count - 1)]->Int(column) <= key) return count;
    int lo = 0, hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (rows_[static_cast<std::size_t>(mid)]->Int(column) > key) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

int RecordTable::AddRow(const char* const* texts, const double* doubles, const int* integers) {
    if (capacity <= 0) return -1;
    return AddBuiltRow(
        std::make_unique<ZELalkio>(textCount, doubleCount, intCount, texts, doubles, integers));
}

int RecordTable::AddBuiltRow(std::unique_ptr<ZELalkio> row) {
    if (capacity <= 0 || !row) return -1;
    // Grow one step when the count passes capacity - 2, so at most capacity - 1 rows are held.
    if (count > capacity - 2) capacity += std::max(growth, 1);
    int p = InsertPosition(*row);
    // An ordering hook that answers outside 0..count would lose or misplace the row.
    p = std::clamp(p, 0, count);
    rows_.insert(rows_.begin() + p, std::move(row));
    ++count;
    return p;
}

std::vector<ZELalkio> RecordTable::RowCopies() const {
    std::vector<ZELalkio> copies;
    copies.reserve(rows_.size());
    for (const auto& row : rows_) copies.push_back(*row);
    return copies;
}

void RecordTable::RestoreRows(const std::vector<ZELalkio>& copies) {
    rows_.clear();
    for (const ZELalkio& row : copies) rows_.push_back(std::make_unique<ZELalkio>(row));
    count = static_cast<int>(rows_.size());
    capacity = std::max(capacity, count + 1);
}

const char* RecordTable::GetText(int row, int column) const {
    const ZELalkio* r = Row(row);
    return r ? r->Text(column) : nullptr;
}

int RecordTable::GetField(int row, int column, std::string* text, double* value, int* integer) const {
    const ZELalkio* r = Row(row);
    if (!r) return -2;
    if (column < 0) return -1;
    if (text && column < r->TextCount()) {
        if (const char* t = r->Text(column)) *text = t;
        return 0;
    }
    if (value && column < r->DoubleCount()) {
        *value = r->Double(column);
        return 0;
    }
    if (integer && column < r->IntCount()) {
        *integer = r->Int(column);
        return 0;
    }
    return -1;
}

void RecordTable::SetRowField(int row, int column, const char* text, const double* value,
                              const int* integer) {
    if (ZELalkio* r = Row(row)) r->SetField(column, text, value, integer);
}

void RecordTable::SetRow(int row, const char* const* texts, const double* doubles, const int* integers) {
    if (ZELalkio* r = Row(row)) r->SetAll(texts, doubles, integers);
}

int RecordTable::DeleteRow(int row) {
    if (row < 0 || row >= count) return -1;
    rows_.erase(rows_.begin() + row);
    --count;
    return 0;
}

int RecordTable::MoveRow(int from, int to) {
    if (to == count) to = count - 1;
    if (from < 0 || from >= count || to < 0 || to >= count || from == to) return -1;
    std::unique_ptr<ZELalkio> moved = std::move(rows_[from]);
    rows_.erase(rows_.begin() + from);
    rows_.insert(rows_.begin() + to, std::move(moved));
    return 0;
}

int RecordTable::Clear() {
    rows_.clear();
    count = 0;
    return 0;
}

void RecordTable::SetCounts(int texts, int integers, int doubles) {
    textCount = std::max(texts, 0);
    intCount = std::max(integers, 0);
    doubleCount = std::max(doubles, 0);
}

std::unique_ptr<ZELalkio> RecordTable::RowFromFields(const std::vector<std::string>& texts,
                                                     const std::vector<double>& doubles,
                                                     const std::vector<int>& integers) const {
    auto row = std::make_unique<ZELalkio>(textCount, doubleCount, intCount);
    for (int i = 0; i < textCount; ++i)
        row->SetText(
            i, static_cast<std::size_t>(i) < texts.size() ? texts[static_cast<std::size_t>(i)].c_str() : "?");
    for (int i = 0; i < doubleCount && static_cast<std::size_t>(i) < doubles.size(); ++i)
        row->SetDouble(i, doubles[static_cast<std::size_t>(i)]);
    for (int i = 0; i < intCount && static_cast<std::size_t>(i) < integers.size(); ++i)
        row->SetInt(i, integers[static_cast<std::size_t>(i)]);
    return row;
}

void RecordTable::AssignLineTypes(const int* list, const int (&order)[3]) {
    lineTypes.clear();
    if (!list) {
        lineTypes.push_back(textCount + doubleCount + intCount);
        for (int kind : order) {
            const int n = kind == kFieldText ? textCount : kind == kFieldDouble ? doubleCount : intCount;
            lineTypes.insert(lineTypes.end(), static_cast<std::size_t>(std::max(n, 0)), kind);
        }
        lineTypes.push_back(0);
        return;
    }
    if (list[0] <= 0) return;
    lineTypes.assign(list, list + list[0] + 1);
}

void RecordTable::AssignLineTypes(const std::vector<int>& list) {
    if (list.empty() || list[0] <= 0) {
        lineTypes.clear();
        return;
    }
    const std::size_t n = std::min(list.size(), static_cast<std::size_t>(list[0]) + 1);
    lineTypes.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
}
