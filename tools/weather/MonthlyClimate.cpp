#include "tools/weather/MonthlyClimate.h"

#include "tools/weather/SolarPosition.h"
#include "tools/weather/SurfaceIrradiance.h"

namespace weather {

double OrientationAzimuth(int orientation) {
    switch (orientation) {
        case kSouth: return 180.0;
        case kWest: return 270.0;
        case kNorth: return 0.0;
        case kEast: return 90.0;
        case kNorthEast: return 45.0;
        case kSouthEast: return 135.0;
        case kSouthWest: return 225.0;
        case kNorthWest: return 315.0;
        default: return 0.0;
    }
}

int Aggregate(const std::vector<HourRecord>& hours, const Station& station, MonthlyClimate& out) {
    MonthlyClimate c;
    std::array<double, 12> tempSum{};
    for (const HourRecord& h : hours) {
        if (h.month < 1 || h.month > 12) continue;
        const int m = h.month - 1;
        c.hours[m] += 1.0;
        tempSum[m] += h.temperature;
        const SunPosition sun = SunAt(DayOfYear(h.month, h.day), h.hour + kStampToMidHour, kUtcOffset,
                                      station.latitude, station.longitude);
        c.radiation[m][kHorizontal] += h.ghi * kWhToMJ;
        for (int o = kSouth; o < kOrientations; ++o) {
            const Surface wall{90.0, OrientationAzimuth(o)};
            c.radiation[m][o] += TiltedIrradiance(sun, wall, h.ghi, h.dhi, h.dni, kGroundReflectance) * kWhToMJ;
        }
    }
    for (int m = 0; m < 12; ++m) {
        if (c.hours[m] <= 0.0) return -1;
        c.meanTemperature[m] = tempSum[m] / c.hours[m];
    }
    out = c;
    return 0;
}

}  // namespace weather
