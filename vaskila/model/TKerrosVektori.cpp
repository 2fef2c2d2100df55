// Rows, bridge parts, settings and per-layer values of the layer table. The calculations are in
// TKerrosVektoriHeat.cpp and TKerrosVektoriMoisture.cpp.
#include "vaskila/model/TKerrosVektori.h"

#include "vaskila/model/LayerColumns.h"

#include <memory>
#include <utility>

// Sets the column layout before any row exists, so every row the base table builds later has
// kTextColumns texts, kIntColumns integers and kDoubleColumns doubles.
TKerrosVektori::TKerrosVektori(int capacity, int growth) : ZELsarakevektori(capacity, growth) {
    SetLayout(kTextColumns, kIntColumns, kDoubleColumns);
    fileName.assign(1, ' ');  // one blank (assign: GCC 12 warns falsely on = " " at -O3)
}

TKerrosVektori::~TKerrosVektori() = default;

// Rows go through the base class first; the settings then take the same values as their field
// initialisers, so a cleared table matches a new one except for the fields not reset here.
int TKerrosVektori::Clear() {
    RecordTable::Clear();
    rse = 0.04;
    rsi = 0.13;
    fileName.assign(1, ' ');  // one blank (assign: GCC 12 warns falsely on = " " at -O3)
    pendingInsert = -1;
    angle = 90.0;
    insideFlag = 1;
    area = 1.0;
    lastInsertionPlace = 2;
    deltaUExplanation.assign(1, '?');
    deltaU = 0.0;
    weightLower = 1.0;
    weightUpper = 0.0;
    bridgeArrangement = 1;
    return 0;
}

double TKerrosVektori::TotalThickness() const {
    double sum = 0.0;
    // Counts every row whatever its kIncluded flag: rows of 150 mm and 50 mm give 200 mm even if
    // one is left out.
    for (int i = 0; i < count; ++i) sum += rows_[i]->Double(kThickness);
    return sum;
}

int TKerrosVektori::SetInsertPosition(int position) {
    // A position outside 0..count leaves any earlier pending position in place, so the return
    // value is the place the next added row will really take.
    if (position >= 0 && position <= count) pendingInsert = position;
    return pendingInsert;
}

// The base table calls this for each added row; clearing pendingInsert before returning makes a
// set position apply to one row only.
int TKerrosVektori::InsertPosition(const ZELalkio&) {
    const int p = pendingInsert;
    pendingInsert = -1;
    // A position left pending while rows were deleted may lie past the end by now.
    if (p >= 0 && p <= count) return p;
    return count;
}

int TKerrosVektori::CopyLayer(int index, int position) {
    const ZELalkio* row = Row(index);
    // Stopping at kMaxLayers here keeps a copied layer within the limit the project writer and
    // readers enforce.
    if (!row || position < 0 || position > count || count >= kMaxLayers) return -1;
    auto copy = std::make_unique<ZELalkio>(*row);  // deep: the bridge part is copied too
    // Setting pendingInsert directly makes the InsertPosition call inside AddBuiltRow place the
    // copy at `position` rather than at the end.
    pendingInsert = position;
    AddBuiltRow(std::move(copy));
    return 0;
}

int TKerrosVektori::MoveLayer(int from, int to) {
    return MoveRow(from, to);
}

namespace {

// Each null output is skipped, so a caller may ask for any subset; a missing name text becomes an
// empty string.
void CopyRow(const ZELalkio& row, std::string* name, double* values, int* ints) {
    if (name) {
        const char* text = row.Text(TKerrosVektori::kName);
        *name = text ? text : "";
    }
    if (values)
        for (int k = 0; k < TKerrosVektori::kDoubleColumns; ++k) values[k] = row.Double(k);
    if (ints)
        for (int k = 0; k < TKerrosVektori::kIntColumns; ++k) ints[k] = row.Int(k);
}

}  // namespace

int TKerrosVektori::GetLayer(int index, std::string* name, double* values, int* ints) const {
    // A bad index still returns 0 and leaves the outputs untouched, so callers cannot tell it from
    // success by the return value.
    if (const ZELalkio* row = Row(index)) CopyRow(*row, name, values, ints);
    return 0;
}

int TKerrosVektori::GetBridge(int index, std::string* name, double* values, int* ints) const {
    const ZELalkio* row = Row(index);
    if (row && row->linked) CopyRow(*row->linked, name, values, ints);
    return 0;
}

int TKerrosVektori::HasBridge(int index) const {
    const ZELalkio* row = Row(index);
    return row && row->linked ? 1 : 0;
}

int TKerrosVektori::DeleteBridge(int index) {
    if (ZELalkio* row = Row(index)) row->linked.reset();
    return 0;
}

int TKerrosVektori::SetBridge(int index, const char* const* texts, const double* values,
                              const int* ints) {
    ZELalkio* row = Row(index);
    if (!row) return 0;
    // An existing part is overwritten in place; otherwise a new row is built with this table's own
    // column counts.
    if (row->linked)
        row->linked->SetAll(texts, values, ints);
    else
        row->linked = std::make_unique<ZELalkio>(textCount, doubleCount, intCount, texts, values, ints);
    return 0;
}

double TKerrosVektori::LayerThickness(int index) const { return GetDouble(index, kThickness); }
double TKerrosVektori::LayerConductivity(int index) const { return GetDouble(index, kConductivity); }
double TKerrosVektori::LayerPermeability(int index) const { return GetDouble(index, kPermeability); }
double TKerrosVektori::LayerPrice(int index) const { return GetDouble(index, kPrice); }
double TKerrosVektori::LayerDensity(int index) const { return GetDouble(index, kDensity); }

int TKerrosVektori::IsIncluded(int index) const {
    const ZELalkio* row = Row(index);
    // Returning -1 lets callers tell a missing row from a layer that is simply not included (0).
    return row ? row->Int(kIncluded) : -1;
}

// A row that does not exist reads as a layer without conductivity or permeability: 1e9.
double TKerrosVektori::LayerThermalResistance(int index) const {
    const ZELalkio* row = Row(index);
    return row ? layer::ThermalResistance(*row) : 1e9;
}

double TKerrosVektori::LayerVapourResistance(int index) const {
    const ZELalkio* row = Row(index);
    return row ? layer::VapourResistance(*row) : 1e9;
}
