// Solar irradiance on a tilted plane from the three measured components, with an isotropic
// sky (diffuse radiation the same from every part of the sky dome) and a ground that reflects
// diffusely. Irradiances in W/m2, angles in degrees.
#pragma once

#include "tools/weather/SolarPosition.h"

namespace weather {

struct Surface {
    double tilt = 90.0;     // degrees from the horizontal (90 = a wall)
    double azimuth = 180.0; // degrees from north, clockwise, of the outward normal
};

// Cosine of the angle between the sun's rays and the surface normal (negative: sun behind).
double IncidenceCosine(const SunPosition& sun, const Surface& surface);

// Global irradiance on the surface (W/m2): beam dni * cos(incidence) when the sun is above the
// horizon and in front of the surface, sky diffuse dhi * (1 + cos tilt) / 2, and ground-reflected
// ghi * reflectance * (1 - cos tilt) / 2.
double TiltedIrradiance(const SunPosition& sun, const Surface& surface, double ghi, double dhi,
                        double dni, double groundReflectance);

}  // namespace weather
