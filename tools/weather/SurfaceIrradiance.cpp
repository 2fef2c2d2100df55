#include "tools/weather/SurfaceIrradiance.h"

#include <cmath>
#include <numbers>

namespace weather {
namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
}

double IncidenceCosine(const SunPosition& sun, const Surface& surface) {
    const double alt = sun.altitude * kRadiansPerDegree;
    const double tilt = surface.tilt * kRadiansPerDegree;
    return std::sin(alt) * std::cos(tilt) +
           std::cos(alt) * std::sin(tilt) * std::cos((sun.azimuth - surface.azimuth) * kRadiansPerDegree);
}

double TiltedIrradiance(const SunPosition& sun, const Surface& surface, double ghi, double dhi,
                        double dni, double groundReflectance) {
    const double cosTilt = std::cos(surface.tilt * kRadiansPerDegree);
    double beam = 0.0;
    if (sun.altitude > 0.0 && dni > 0.0) {
        const double c = IncidenceCosine(sun, surface);
        if (c > 0.0) beam = dni * c;
    }
    const double sky = dhi * (1.0 + cosTilt) / 2.0;
    const double ground = ghi * groundReflectance * (1.0 - cosTilt) / 2.0;
    return beam + sky + ground;
}

}  // namespace weather
