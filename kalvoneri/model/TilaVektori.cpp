#include "kalvoneri/model/TilaVektori.h"

#include <cmath>
#include <cstring>

using namespace tila;

TilaVektori::TilaVektori(int capacity, int growth) : ZELvektori(capacity, growth) {
    SetLayout(tila::kTexts, tila::kInts, tila::kDoubles);
}

int TilaVektori::InsertPosition(const ZELalkio& newRow) {
    return FirstIntAbove(0, newRow.Int(0));
}

int TilaVektori::Clear() {
    RecordTable::Clear();
    spareMarker = -1;
    return 0;
}

int TilaVektori::FindFirstOfKind(int kind) const {
    for (int r = 0; r < count; ++r)
        if (rows_[r]->Int(0) == kind) return r;
    return -1;
}

int TilaVektori::CountOfKind(int kind) const {
    int n = 0;
    for (int r = 0; r < count; ++r)
        if (rows_[r]->Int(0) == kind) ++n;
    return n;
}

int TilaVektori::FindByName(const char* spaceName) const {
    if (spaceName == nullptr) return -1;
    int found = -1;
    for (int r = 0; r < count; ++r) {
        const char* text = rows_[r]->Text(0);
        if (text != nullptr && std::strcmp(text, spaceName) == 0) found = r;
    }
    return found;
}

double TilaVektori::SumOfKind(int kind, int column) const {
    double sum = 0.0;
    for (int r = 0; r < count; ++r)
        if (rows_[r]->Int(0) == kind) sum += rows_[r]->Double(column);
    return sum;
}

namespace {
// Weighted mean of a column over the rows of a kind; with no weight, the last row's value.
double WeightedMean(const TilaVektori& t, int kind, int weightColumn, int valueColumn) {
    double weight = 0.0, sum = 0.0, last = 0.0;
    for (int r = 0; r < t.count; ++r) {
        if (t.GetInt(r, 0) != kind) continue;
        const double w = t.GetDouble(r, weightColumn);
        const double v = t.GetDouble(r, valueColumn);
        weight += w;
        sum += w * v;
        last = v;
    }
    return weight > 0.0 ? sum / weight : last;
}
}  // namespace

double TilaVektori::MeanHeatCapacity(int kind) const {
    return WeightedMean(*this, kind, kGrossArea, kHeatCapacity);
}

double TilaVektori::MeanLeakage(int kind) const { return WeightedMean(*this, kind, kVolume, kLeakageN50); }

int TilaVektori::TemperatureGroup(int row) const {
    const double value = GetDouble(row, tila::kTemperatureGroup);
    // Values beyond any real group count read as group 1 rather than overflowing the integer.
    if (!(value >= 1.0 && value < 1e6)) return 1;
    return static_cast<int>(value);
}

bool TilaVektori::UsesTemperatureSet(int space, int group) const {
    if (space >= 0) return space < count && TemperatureGroup(space) == group;
    for (int r = 0; r < count; ++r)
        if (TemperatureGroup(r) == group) return true;
    return false;
}

int TilaVektori::DeleteSpace(int row) {
    if (row < 0 || row >= count) return -1;
    const int kind = rows_[row]->Int(0);
    if (kind == kHeated && CountOfKind(kHeated) <= 1) return kLastHeatedSpace;
    DeleteRow(row);
    deletedRow = row;
    deletedKind = kind;
    return kSpaceDeleted;
}

void tila::NewSpaceValues(double* d) {
    for (int i = 0; i < kDoubles; ++i) d[i] = 0.0;
    d[kPersonsHeat] = 8.0;
    d[kHeatCapacity] = 40.0;
    d[kHeatingEfficiency] = 1.0;
    d[kHeatingLossShare] = 70.0;
    d[kWaterLossShare] = 50.0;
    d[kCoolingEfficiency] = 0.7;
    d[kCoolingSetPoint] = 23.0;
    d[kTemperatureGroup] = 1.0;
    d[kLeakageN50] = 4.0;
    d[kCoolingCop] = 3.0;
}
