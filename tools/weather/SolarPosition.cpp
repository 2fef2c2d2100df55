#include "tools/weather/SolarPosition.h"

#include <cmath>
#include <numbers>

namespace weather {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// Fractional year (radians) used by Spencer's series.
double YearAngle(double dayOfYear) { return 2.0 * std::numbers::pi * (dayOfYear - 1.0) / 365.0; }

}  // namespace

double SolarDeclination(double dayOfYear) {
    const double g = YearAngle(dayOfYear);
    const double rad = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) -
                       0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) -
                       0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    return rad / kDeg;
}

double EquationOfTime(double dayOfYear) {
    const double g = YearAngle(dayOfYear);
    return 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                     0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
}

SunPosition SunAt(int dayOfYear, double clockHours, double utcOffset, double latitude,
                  double longitude) {
    SunPosition s;
    const double day = dayOfYear + clockHours / 24.0;
    s.declination = SolarDeclination(day);
    // True solar time: clock time corrected by the place's distance from the zone's meridian
    // (4 minutes per degree) and by the equation of time.
    const double solarMinutes =
        clockHours * 60.0 + EquationOfTime(day) + 4.0 * (longitude - 15.0 * utcOffset);
    s.hourAngle = solarMinutes / 4.0 - 180.0;

    const double phi = latitude * kDeg;
    const double delta = s.declination * kDeg;
    const double omega = s.hourAngle * kDeg;
    double sinAlt = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(omega);
    sinAlt = std::fmax(-1.0, std::fmin(1.0, sinAlt));
    s.altitude = std::asin(sinAlt) / kDeg;

    // Azimuth from south, positive towards west, then turned to the north-based convention.
    const double y = std::sin(omega) * std::cos(delta);
    const double x = std::sin(phi) * std::cos(delta) * std::cos(omega) - std::cos(phi) * std::sin(delta);
    s.azimuth = std::atan2(y, x) / kDeg + 180.0;
    return s;
}

int DayOfYear(int month, int day) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return 0;
    int n = day;
    for (int m = 0; m < month - 1; ++m) n += kDays[m];
    return n;
}

}  // namespace weather
