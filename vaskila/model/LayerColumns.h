#pragma once
// Inline reads of a layer row's columns for the heat and moisture calculations. The calculations
// read every layer several times per climate case; these reads stay in the loops instead of
// going through the record table's checked getters for each value. A column the row does not
// have reads as 0, as the table's getters answer.

#include "common/ZELalkio.h"
#include "vaskila/model/TKerrosVektori.h"

#include <cstddef>

namespace layer {

inline double Value(const ZELalkio& row, int column) {
    return static_cast<std::size_t>(column) < row.doubles.size()
               ? row.doubles[static_cast<std::size_t>(column)]
               : 0.0;
}

inline int Flag(const ZELalkio& row, int column) {
    return static_cast<std::size_t>(column) < row.integers.size()
               ? row.integers[static_cast<std::size_t>(column)]
               : 0;
}

inline bool Included(const ZELalkio& row) { return Flag(row, TKerrosVektori::kIncluded) == 1; }

// d / lambda in m2K/W, 1e9 for a layer that conducts nothing; flag and bridge part ignored.
inline double ThermalResistance(const ZELalkio& row) {
    const double lambda = Value(row, TKerrosVektori::kConductivity);
    return lambda > 0.0 ? Value(row, TKerrosVektori::kThickness) * 0.001 / lambda : 1e9;
}

// d / delta in m2 h Pa/g, 1e9 for a layer that lets no vapour through.
inline double VapourResistance(const ZELalkio& row) {
    const double delta = Value(row, TKerrosVektori::kPermeability);
    return delta > 0.0 ? Value(row, TKerrosVektori::kThickness) * 0.001 / delta : 1e9;
}

}  // namespace layer
