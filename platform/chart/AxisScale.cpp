// Round axis scales.

#include "platform/chart/AxisScale.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

double NiceStep(double span, int maxTicks) {
    const double raw = span / std::max(1, maxTicks);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw * (1.0 - 1e-9)) return m * power;
    return 10.0 * power;
}

void Sanitise(double& low, double& high) {
    if (!std::isfinite(low)) low = 0.0;
    if (!std::isfinite(high)) high = 0.0;
    if (low > high) std::swap(low, high);
    if (high - low < 1e-12 * std::max(1.0, std::fabs(high))) {
        const double pad = low == 0.0 ? 1.0 : std::fabs(low) * 0.1;
        low -= pad;
        high += pad;
    }
}

}  // namespace

AxisScale NiceScale(double low, double high, int maxTicks) {
    Sanitise(low, high);
    const double step = NiceStep(high - low, maxTicks);
    AxisScale s;
    s.step = step;
    s.minimum = std::floor(low / step + 1e-9) * step;
    s.maximum = std::ceil(high / step - 1e-9) * step;
    if (s.maximum <= s.minimum) s.maximum = s.minimum + step;
    return s;
}

AxisScale FixedScale(double low, double high, int maxTicks) {
    Sanitise(low, high);
    AxisScale s;
    s.minimum = low;
    s.maximum = high;
    s.step = NiceStep(high - low, maxTicks);
    return s;
}

}  // namespace platform
