#include "vaskila/model/CaseProfile.h"

#include "vaskila/model/TLjaKvektori.h"

// Computes one case in a fixed order: boundary conditions, node temperatures, vapour contents or
// pressures from those temperatures, then condensation rates from both.
void CalculateCaseProfile(const TKerrosVektori& s, const TLjaKvektori& cases, int index,
                          bool pressures, CaseProfile& out) {
    const int n = s.NodeCount();
    // Zeroed before the layer check, so a structure without layers still returns arrays of
    // NodeCount() zeros.
    out.t1 = out.t2 = out.rh1 = out.rh2 = 0.0;
    out.temperatures.assign(n, 0.0);
    out.pairs.assign(n, VapourPair{});
    out.rates.assign(n, 0.0);
    if (s.count <= 0) return;
    cases.GetBoundaryConditions(index, s.insideFlag, out.t1, out.t2, out.rh1, out.rh2);
    s.TemperatureProfile(out.temperatures, out.t1, out.t2);
    if (pressures) {
        s.VapourPressureProfile(out.pairs, out.temperatures, out.t1, out.t2, out.rh1, out.rh2);
    } else {
        s.VapourContentProfile(out.pairs, out.temperatures, out.t1, out.t2, out.rh1, out.rh2);
    }
    s.Condensation(out.pairs, out.temperatures, out.rates, 0, pressures ? 1 : 0);
}
