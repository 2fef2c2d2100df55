// Monthly climate of one place as the energy program stores it: the hours and the mean outdoor
// temperature of each month, and the solar radiation of each month on the horizontal and on
// vertical walls facing the eight compass directions.
#pragma once

#include "tools/weather/TryYear.h"

#include <array>
#include <string>
#include <vector>

namespace weather {

// The nine orientations in the energy program's column order.
enum Orientation { kHorizontal = 0, kSouth, kWest, kNorth, kEast, kNorthEast, kSouthEast, kSouthWest, kNorthWest };
constexpr int kOrientations = 9;

// Outward-normal azimuth (degrees from north) of each vertical orientation; the horizontal has none.
double OrientationAzimuth(int orientation);

struct Station {
    std::string name;     // e.g. "Jyväskylä" (UTF-8)
    double latitude = 0;  // degrees north
    double longitude = 0; // degrees east
};

struct MonthlyClimate {
    std::array<double, 12> hours{};                          // h
    std::array<double, 12> meanTemperature{};                // degrees C
    std::array<std::array<double, kOrientations>, 12> radiation{};  // MJ/m2 per month
};

// Hour stamps of the test reference years are Finnish standard time (UTC+2), and each value is
// the mean of the hour that ends at the stamp. The sun is therefore placed at the middle of that
// hour: the closure GHI = DHI + DNI sin(altitude) of the TRY2020 files is met best (rms 0.005)
// with this offset, against 0.04 for the stamp itself.
constexpr double kUtcOffset = 2.0;
constexpr double kStampToMidHour = -0.5;

// Ground reflectance (albedo) used for the ground-reflected part on walls.
constexpr double kGroundReflectance = 0.2;

// Sums a year of hourly records into months. The horizontal takes the measured GHI; a wall takes
// the tilted-plane model with an isotropic sky. Returns 0, or -1 when a month has no hours.
int Aggregate(const std::vector<HourRecord>& hours, const Station& station, MonthlyClimate& out);

// Converts W h/m2 to MJ/m2, and kWh/m2 to MJ/m2.
constexpr double kWhToMJ = 3600.0 / 1.0e6;
constexpr double kKWhToMJ = 3.6;

}  // namespace weather
