#pragma once
// The profile of one climate case through the structure, as the results grid, the result picture
// and the text report show it: the node temperatures, the vapour pairs (contents or pressures)
// and the Glaser condensation rates.
//
// Usage:
//   CaseProfile p;
//   CalculateCaseProfile(structure, cases, cases.currentCase, unit != 1, p);
//   p.temperatures[k], p.pairs[k].saturation, p.rates[k] * hours   // node k

#include "vaskila/model/TKerrosVektori.h"

#include <vector>

class TLjaKvektori;

struct CaseProfile {
    // Air temperatures (°C) and relative humidities (%) of the first and the last side.
    double t1 = 0.0;
    double t2 = 0.0;
    double rh1 = 0.0;
    double rh2 = 0.0;
    std::vector<double> temperatures;  // one per node
    std::vector<VapourPair> pairs;     // pressures (Pa) or contents (g/m3)
    std::vector<double> rates;         // g/(m2 h)
};

// Fills `out` for case `index` with pressures or contents. Every array has NodeCount() entries, 0
// for a structure without layers; a case that does not exist counts as 0 °C and 0 % on both sides.
void CalculateCaseProfile(const TKerrosVektori& structure, const TLjaKvektori& cases, int index,
                          bool pressures, CaseProfile& out);
