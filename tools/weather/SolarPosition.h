// Position of the sun seen from a place on the earth, for the hourly weather data of a test
// reference year. Angles in degrees; azimuths are measured from north, clockwise (east 90,
// south 180, west 270).
#pragma once

namespace weather {

struct SunPosition {
    double declination = 0.0;  // degrees
    double hourAngle = 0.0;    // degrees, negative before solar noon
    double altitude = 0.0;     // degrees above the horizon
    double azimuth = 0.0;      // degrees from north, clockwise
};

// Solar declination (degrees) and the equation of time (minutes) for a fractional day of the
// year (1.0 = midnight starting 1 January), by Spencer's Fourier series (1971), which agrees
// with the astronomical almanac to about 0.05 degrees and 0.5 minutes.
double SolarDeclination(double dayOfYear);
double EquationOfTime(double dayOfYear);

// Sun position for a day of the year (1 to 365), a clock time in hours (0 to 24) of a zone
// that is utcOffset hours ahead of UTC, and a place (latitude north, longitude east, degrees).
SunPosition SunAt(int dayOfYear, double clockHours, double utcOffset, double latitude,
                  double longitude);

// Day of the year (1 to 365) of a month and day in a year without 29 February; 0 when the
// date does not exist.
int DayOfYear(int month, int day);

}  // namespace weather
