// Saturation values, vapour profiles and the Glaser condensation of the structure.
//
// Vapour content in g/m3, vapour pressure in Pa, relative humidity in %, vapour resistance of a
// layer in m2 h Pa/g, condensation rates in g/(m2 h). The gas constant of water vapour is taken as
// 461.4 J/(kg K) and the absolute temperature as T + 273.
#include "vaskila/model/TKerrosVektori.h"

#include "common/TextRoutines.h"
#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"
#include "vaskila/model/LayerColumns.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWaterVapourGasConstant = 461.4;  // J/(kg K)
// A saturation table's file is a few kilobytes: one far larger is not read.
constexpr std::size_t kMaxSaturationFileBytes = 1024u * 1024u;

}  // namespace

int TKerrosVektori::ReadSaturationTable(const std::string& path) {
    saturation_.clear();
    std::string text;
    if (platform::ReadFileBounded(platform::NativePath(path), kMaxSaturationFileBytes, text) != 0) return -1;
    return ReadSaturationText(text);
}

int TKerrosVektori::ReadSaturationText(std::string_view text) {
    std::vector<double> table(kSaturationEntries, 0.0);
    saturation_.clear();
    const std::vector<std::string> lines = platform::SplitLines(text);
    for (int i = 0; i < kSaturationEntries; ++i) {
        if (i >= static_cast<int>(lines.size())) return -(301 + i);
        std::string line = lines[static_cast<std::size_t>(i)];
        double value = 0.0;
        if (ParseBoundedNumber(line, &value, 0.0, 5000.0) != 0) return -(101 + i);
        table[static_cast<std::size_t>(i)] = value;
    }
    saturation_ = std::move(table);
    return 0;
}

double TKerrosVektori::SaturationContent(double temperature) const {
    const double x = temperature + 50.0;  // position in the table, entries per °C
    if (!saturation_.empty() && x >= 0.0 && x < kSaturationEntries) {
        const int k = static_cast<int>(std::floor(x));
        double v = saturation_[k];
        if (k < kSaturationEntries - 1) v += (saturation_[k + 1] - saturation_[k]) * (x - k);
        return v;
    }
    // EN ISO 13788 saturation pressure over water (T >= 0 °C) and over ice (T < 0 °C), in Pa.
    // At or below -265.5 °C the ice branch has no meaning (its denominator vanishes there, and the
    // absolute temperature soon after): no vapour.
    if (temperature <= -265.5) return 0.0;
    const double p = temperature >= 0.0
                         ? 610.5 * std::exp(17.269 * temperature / (237.3 + temperature))
                         : 610.5 * std::exp(21.875 * temperature / (265.5 + temperature));
    return p / (kWaterVapourGasConstant * (temperature + 273.0)) * 1000.0;
}

double TKerrosVektori::PressureFromContent(double content, double temperature) {
    return content * kWaterVapourGasConstant * (temperature + 273.0) * 0.001;
}

double TKerrosVektori::ContentFromPressure(double pressure, double temperature) {
    const double d = (temperature + 273.0) * kWaterVapourGasConstant;
    return d != 0.0 ? pressure * 1000.0 / d : 0.0;
}

double TKerrosVektori::ConvertHumidity(int fromUnit, int toUnit, double value,
                                       double temperature) const {
    const double c = SaturationContent(temperature);
    const double e = PressureFromContent(c, temperature);
    double rh;  // %
    switch (fromUnit) {
        case 1: rh = value; break;
        case 2: rh = c != 0.0 ? value * 100.0 / c : 0.0; break;
        case 3: rh = e != 0.0 ? value * 100.0 / e : 0.0; break;
        default: rh = 0.0; break;
    }
    switch (toUnit) {
        case 1: return rh;
        case 2: return rh * c * 0.01;
        case 3: return rh * e * 0.01;
        default: return 0.0;
    }
}

double TKerrosVektori::VapourContentProfile(std::span<VapourPair> profile,
                                            std::span<const double> temperatures, double t1,
                                            double t2, double rh1, double rh2) const {
    return VapourProfile(profile, temperatures, t1, t2, rh1, rh2, false);
}

double TKerrosVektori::VapourPressureProfile(std::span<VapourPair> profile,
                                             std::span<const double> temperatures, double t1,
                                             double t2, double rh1, double rh2) const {
    return VapourProfile(profile, temperatures, t1, t2, rh1, rh2, true);
}

namespace {

// The vapour of the air on one side at a relative humidity in percent. Air holds at most its
// saturation: a humidity above 100 % (a project may store one) is taken as saturated air, and
// 100 % or more gives exactly the saturation value, so that the air itself is never a node above
// saturation where the condensation calculation would book the whole vapour flow.
double AirVapour(double rh, double saturation) {
    return rh >= 100.0 ? saturation : rh * saturation * 0.01;
}

}  // namespace

double TKerrosVektori::VapourProfile(std::span<VapourPair> profile,
                                     std::span<const double> temperatures, double t1, double t2,
                                     double rh1, double rh2, bool pressures) const {
    const std::size_t n = static_cast<std::size_t>(NodeCount());
    if (count <= 0 || profile.size() < n) return 0.0;
    if (temperatures.size() < n) {
        scratchTemperatures_.resize(n);
        TemperatureProfile(scratchTemperatures_, t1, t2);
        temperatures = scratchTemperatures_;
    }
    // Saturation at each node. The two faces of a layer that adds no resistance (one that is not
    // included) have the same temperature and share one evaluation.
    double c = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const double t = temperatures[k];
        if (k == 0 || !(t == temperatures[k - 1])) c = SaturationContent(t);
        profile[k].saturation = pressures ? PressureFromContent(c, t) : c;
    }
    const double first = AirVapour(rh1, profile[0].saturation);
    const double last = AirVapour(rh2, profile[n - 1].saturation);
    profile[0].actual = first;
    profile[1].actual = first;
    // The sum adds the steps in the order of TotalVapourResistance.
    const std::vector<double>& z = scratchSteps_;
    double zTotal = LayerSteps(true);
    if (zTotal <= 0.0) zTotal = 1e-9;
    const double step = (last - first) / zTotal;  // per unit of vapour resistance
    for (int j = 0; j < count; ++j) profile[j + 2].actual = profile[j + 1].actual + step * z[j];
    profile[n - 1].actual = last;

    double highest = 0.0;  // %
    for (std::size_t k = 0; k < n; ++k)
        if (profile[k].saturation > 0.0)
            highest = std::max(highest, profile[k].actual * 100.0 / profile[k].saturation);
    return highest;
}

const std::vector<double>& TKerrosVektori::VapourResistancePrefix() const {
    std::vector<double>& prefix = scratchPrefix_;
    prefix.resize(static_cast<std::size_t>(count) + 1);
    prefix[0] = 0.0;
    for (int j = 0; j < count; ++j) {
        const ZELalkio& row = *rows_[j];
        prefix[j + 1] = prefix[j] + (layer::Included(row) ? layer::VapourResistance(row) : 0.0);
    }
    return prefix;
}

double TKerrosVektori::Condensation(std::span<const VapourPair> profile,
                                    std::span<const double> temperatures, std::span<double> rates,
                                    int accumulate, int pressures) const {
    const int n = NodeCount();
    const std::size_t nodes = static_cast<std::size_t>(n);
    if (count <= 0 || profile.size() < nodes || temperatures.size() < nodes ||
        rates.size() < nodes)
        return 0.0;
    if (accumulate == 0) std::fill(rates.begin(), rates.begin() + n, 0.0);

    // Candidates: nodes where the straight-line vapour value exceeds saturation.
    std::vector<int>& list = scratchCandidates_;
    list.clear();
    for (int k = 0; k < n; ++k)
        if (profile[k].saturation < profile[k].actual) list.push_back(k);

    if (!list.empty()) {
        const std::vector<double>& prefix = VapourResistancePrefix();
        // Vapour resistance of the included layers between nodes a < c (layers a - 1 .. c - 2).
        auto between = [&prefix, this](int a, int c) {
            const int lo = std::max(a - 1, 0);
            const int hi = std::min(c - 1, count);
            return hi > lo ? prefix[hi] - prefix[lo] : 0.0;
        };
        auto pressureAt = [&](double v, int node) {
            return pressures ? v : PressureFromContent(v, temperatures[node]);
        };
        const bool fromLast = profile[n - 1].actual >= profile[0].actual;
        // Net flow into candidate idx of the list: what arrives from the side the vapour comes
        // from minus what leaves towards the other side, g/(m2 h).
        auto net = [&](std::size_t idx, double zGuard) {
            const int c = list[idx];
            const int a = idx > 0 ? list[idx - 1] : 0;
            const int b = idx + 1 < list.size() ? list[idx + 1] : n - 1;
            double z1 = between(a, c);
            double z2 = between(c, b);
            if (z1 <= 0.0) z1 = zGuard;
            if (z2 <= 0.0) z2 = zGuard;
            const double va = pressureAt(std::min(profile[a].actual, profile[a].saturation), a);
            const double vc = pressureAt(profile[c].saturation, c);
            const double vb = pressureAt(std::min(profile[b].actual, profile[b].saturation), b);
            const double g1 = std::fabs(vc - va) / z1;
            const double g2 = std::fabs(vb - vc) / z2;
            return fromLast ? g2 - g1 : g1 - g2;
        };
        // Elimination: walk from the side the vapour comes from and drop every candidate that would
        // lose more than it receives, re-examining the same place after each removal.
        std::size_t m = 0;
        while (m < list.size()) {
            const std::size_t w = fromLast ? list.size() - 1 - m : m;
            if (net(w, 1e-9) < 0.0)
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(w));
            else
                ++m;
        }
        // Amounts at the remaining condensation planes.
        for (std::size_t idx = 0; idx < list.size(); ++idx) rates[list[idx]] += net(idx, 13.89);
    }
    for (int k = 0; k < n; ++k)
        if (rates[k] < 0.0) rates[k] = 0.0;
    return 0.0;
}
