// Thermal resistance, U value, temperature profile, cost and mass of the structure.
//
// Resistances are in m2K/W, thicknesses in mm in the rows (metres in the formulas), conductivities
// in W/(m K). A bridge part counts with its area share only when the share and its conductivity are
// both positive, and with point bridges only when chi and their count are both positive.
#include "vaskila/model/TKerrosVektori.h"

#include "vaskila/model/LayerColumns.h"

#include <algorithm>
#include <cmath>

namespace {

// Resistance used for a layer that conducts nothing (conductivity not positive): large enough to
// stop the heat flow, finite so that sums and means stay numbers.
constexpr double kNoConduction = 1e9;

double PlainResistance(double thicknessM, double lambda) {
    return lambda > 0.0 ? thicknessM / lambda : kNoConduction;
}

// Adds the point bridges of a bridge part in parallel to a layer resistance.
double WithPointBridges(double resistance, const ZELalkio& bridge) {
    const double chi = layer::Value(bridge, TKerrosVektori::kPointConductance);  // W/K
    const int n = layer::Flag(bridge, TKerrosVektori::kPointCount);                // 1/m2
    if (chi <= 0.0 || n <= 0 || resistance <= 0.0) return resistance;
    return 1.0 / (n * chi + 1.0 / resistance);
}

// Share in % of an area bridge, 0 when the part has no effective area bridge.
double EffectiveShare(const ZELalkio& bridge) {
    const double share = layer::Value(bridge, TKerrosVektori::kBridgeShare);
    const double lambda = layer::Value(bridge, TKerrosVektori::kBridgeConductivity);
    return share > 0.0 && lambda > 0.0 ? share : 0.0;
}

bool Contains(std::span<const int> list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

}  // namespace

int TKerrosVektori::HasIncludedLayers() const {
    for (int i = 0; i < count; ++i)
        if (layer::Included(*rows_[i])) return 1;
    return 0;
}

double TKerrosVektori::TotalVapourResistance() const {
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        if (layer::Included(*rows_[i])) sum += layer::VapourResistance(*rows_[i]);
    return sum;
}

double TKerrosVektori::ThermalResistance() const {
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        if (layer::Included(*rows_[i])) sum += layer::ThermalResistance(*rows_[i]);
    return sum + rse + rsi;
}

double TKerrosVektori::LowerLimitLayer(const ZELalkio& row) const {
    const double d = layer::Value(row, kThickness) * 0.001;
    const double lambda = layer::Value(row, kConductivity);
    if (!row.linked) return PlainResistance(d, lambda);
    const ZELalkio& bridge = *row.linked;
    const double share = EffectiveShare(bridge);
    const double lambdaB = share > 0.0 ? layer::Value(bridge, kBridgeConductivity) : 0.0;
    const double mean = ((100.0 - share) * lambda + share * lambdaB) * 0.01;
    return WithPointBridges(PlainResistance(d, mean), bridge);
}

double TKerrosVektori::LowerLimitResistance() const {
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        if (layer::Included(*rows_[i])) sum += LowerLimitLayer(*rows_[i]);
    return sum + rse + rsi;
}

double TKerrosVektori::PathResistance(std::span<const int> bridgedLayers) const {
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const ZELalkio& row = *rows_[i];
        if (!layer::Included(row)) continue;
        const double d = layer::Value(row, kThickness) * 0.001;
        const double lambda = layer::Value(row, kConductivity);
        if (!row.linked) {
            sum += PlainResistance(d, lambda);
            continue;
        }
        const ZELalkio& bridge = *row.linked;
        if (EffectiveShare(bridge) > 0.0 && Contains(bridgedLayers, i))
            sum += d / layer::Value(bridge, kBridgeConductivity);
        else
            sum += WithPointBridges(PlainResistance(d, lambda), bridge);
    }
    return sum + rse + rsi;
}

double TKerrosVektori::UpperLimitResistance() const {
    // Bridged layers: included, with a bridge part whose share is positive.
    std::vector<int>& list = scratchPath_;
    list.clear();
    for (int i = 0; i < count; ++i) {
        const ZELalkio& row = *rows_[i];
        if (layer::Included(row) && row.linked && layer::Value(*row.linked, kBridgeShare) > 0.0)
            list.push_back(i);
    }
    auto share = [this](int i) { return layer::Value(*rows_[i]->linked, kBridgeShare); };
    // The layer with the smallest share still in the list (the first one on equal shares).
    auto smallest = [&list, &share]() {
        std::size_t best = 0;
        for (std::size_t k = 1; k < list.size(); ++k)
            if (share(list[k]) < share(list[best])) best = k;
        return best;
    };
    // Conductance of one strip: width (%) over the path's resistance; a path without resistance
    // counts as a very small one so that the mean stays a number.
    auto conductance = [this](double width, std::span<const int> path) {
        double r = PathResistance(path);
        if (r <= 0.0) r = 1e-9;
        return width / r;
    };

    double s = 0.0;  // width taken so far, %
    double g = 0.0;  // sum of width / path resistance
    const int bridged = static_cast<int>(list.size());
    if (bridgeArrangement == 1) {
        double prev = 0.0;
        for (int k = 0; k < bridged; ++k) {
            const std::size_t chosen = smallest();
            const double sc = share(list[chosen]);
            const double w = sc - prev;
            s += w;
            g += conductance(w, list);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(chosen));
            prev = sc;
        }
    } else if (bridgeArrangement == 2) {
        for (int layer : list) {
            const double sc = share(layer);
            s += sc;
            g += conductance(sc, std::span<const int>(&layer, 1));
        }
    } else if (bridgeArrangement == 3) {
        double largest = 0.0;
        for (int layer : list) largest = std::max(largest, share(layer));
        double prev = 0.0;
        for (int k = 1; k <= bridged; ++k) {
            const std::size_t chosen = smallest();
            const int layer = list[chosen];
            const double sc = share(layer);
            double w;
            if (k < bridged) {
                const double o = sc * largest * 0.01 - prev;
                s += o;
                g += conductance(o, list);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(chosen));
                prev = sc * largest * 0.01;
                w = sc - o;
            } else {
                w = sc - prev;
            }
            s += w;
            g += conductance(w, std::span<const int>(&layer, 1));
        }
    }
    if (s < 100.0) {
        const double w = 100.0 - s;
        s += w;
        g += conductance(w, {});
    }
    if (g <= 0.0) g = 1e-9;
    return s / g;
}

double TKerrosVektori::CorrectedThermalResistance() const {
    const double lower = LowerLimitResistance();
    double rt;
    const double weights = weightLower + weightUpper;
    if (weights == 0.0 || !std::isfinite(weights)) {
        // No usable weights (both 0 from a vocabulary without defaults): the lower limit alone,
        // as with the default weights.
        rt = lower;
    } else {
        // The upper limit is only worked out when it carries weight.
        const double upper = weightUpper != 0.0 ? UpperLimitResistance() : 0.0;
        rt = (weightLower * lower + weightUpper * upper) / weights;
    }
    if (rt == 0.0 || std::isnan(rt)) rt = 1e-9;
    double x = 1.0 / rt + deltaU;
    if (x == 0.0 || std::isnan(x)) x = 1e-9;
    return 1.0 / x;
}

double TKerrosVektori::UValue() const {
    const double r = CorrectedThermalResistance();
    return r > 0.0 ? 1.0 / r : 10000.0;
}

namespace {

// Sum over all layers of the area-weighted value per m3 times the thickness (per m2 of structure).
double PerSquareMetre(const std::vector<std::unique_ptr<ZELalkio>>& rows, int count, int column,
                      int bridgeColumn) {
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const ZELalkio& row = *rows[i];
        const double d = layer::Value(row, TKerrosVektori::kThickness) * 0.001;
        const double p = layer::Value(row, column);
        if (!row.linked) {
            sum += p * d;
        } else {
            double s = layer::Value(*row.linked, TKerrosVektori::kBridgeShare);
            if (s <= 0.0) s = 0.0;
            sum += ((100.0 - s) * p + s * layer::Value(*row.linked, bridgeColumn)) * 0.01 * d;
        }
    }
    return sum;
}

}  // namespace

double TKerrosVektori::TotalCost() const {
    return PerSquareMetre(rows_, count, kPrice, kBridgePrice) * area;
}

double TKerrosVektori::TotalWeight() const {
    return PerSquareMetre(rows_, count, kDensity, kBridgeDensity) * area;
}

double TKerrosVektori::LayerSteps(bool vapour) const {
    std::vector<double>& steps = scratchSteps_;
    steps.resize(static_cast<std::size_t>(count));
    double sum = 0.0;
    for (int j = 0; j < count; ++j) {
        const ZELalkio& row = *rows_[j];
        steps[j] = !layer::Included(row) ? 0.0
                   : vapour              ? layer::VapourResistance(row)
                                         : layer::ThermalResistance(row);
        sum += steps[j];
    }
    return sum;
}

void TKerrosVektori::TemperatureProfile(std::span<double> t, double t1, double t2) const {
    if (count <= 0 || t.size() < static_cast<std::size_t>(NodeCount())) return;
    const double r1 = insideFlag != 0 ? rse : rsi;
    // The sum adds the steps in the order of ThermalResistance.
    const std::vector<double>& r = scratchSteps_;
    double rt0 = LayerSteps(false) + rse + rsi;
    if (rt0 <= 0.0) rt0 = 1e-9;
    const double q = (t2 - t1) / rt0;  // heat flux, W/m2 (sign: towards the first side)
    t[0] = t1;
    t[1] = t1 + r1 * q;
    for (int j = 0; j < count; ++j) t[j + 2] = t[j + 1] + r[j] * q;
    t[count + 2] = t2;
}

double TKerrosVektori::ConvertConductivity(int fromUnit, int toUnit, double value,
                                           double thicknessM) {
    const double t = thicknessM > 0.0 ? thicknessM : 1.0;
    double c;  // W/(m K)
    if (fromUnit == 1)
        c = value;
    else if (fromUnit == 2)
        c = value != 0.0 ? t / value : 0.0;
    else
        return 0.0;
    if (toUnit == 1) return c;
    if (toUnit == 2) return c != 0.0 ? t / c : 0.0;
    return 0.0;
}

double TKerrosVektori::ConvertPermeability(int fromUnit, int toUnit, double value,
                                           double thicknessM) {
    constexpr double kAir = 0.00072;      // permeability of still air, g/(m h Pa)
    constexpr double kPerSecond = 3.6e6;  // kg/s to g/h
    constexpr double kMmHg = 133.0;       // Pa per mmHg, as the PAM number takes it
    const double t = thicknessM > 0.0 ? thicknessM : 1.0;
    auto over = [](double a, double b) { return b != 0.0 ? a / b : 0.0; };
    double delta;  // g/(m h Pa)
    switch (fromUnit) {
        case 1: delta = value; break;
        case 2: delta = value * kPerSecond; break;
        case 3: delta = over(t, value * kMmHg); break;
        case 4: delta = over(t, value) * kAir; break;
        case 5: delta = over(kAir, value); break;
        case 6: delta = over(kPerSecond * t, value); break;
        default: return 0.0;
    }
    switch (toUnit) {
        case 1: return delta;
        case 2: return delta / kPerSecond;
        case 3: return over(t, delta * kMmHg);
        case 4: return over(t, delta) * kAir;
        case 5: return over(kAir, delta);
        case 6: return over(kPerSecond * t, delta);
        default: return 0.0;
    }
}
