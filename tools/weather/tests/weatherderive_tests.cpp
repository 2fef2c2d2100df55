// Tests of the weather derivation: the sun's position and the tilted-surface model against values
// worked by hand, the reader against damaged lines, the monthly sums on a synthetic year, the
// written file forms, and the Vantaa derivation against the decree's zone I.

#include "tools/weather/DecreeZoneOne.h"
#include "tools/weather/MonthlyClimate.h"
#include "tools/weather/SolarPosition.h"
#include "tools/weather/SurfaceIrradiance.h"
#include "tools/weather/TryYear.h"
#include "tools/weather/WeatherFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

using namespace weather;

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

int FieldCount(const std::string& line) {
    int n = 1;
    for (char c : line) n += c == ';';
    return n;
}

}  // namespace

// Almanac values: declination -23.0 deg on 1 January, +23.44 deg at the June solstice, -23.44 deg
// at the December solstice; equation of time about +16.4 min early in November and -14.2 min
// in mid-February.
TEST(SolarPosition, DeclinationAndEquationOfTimeMatchTheAlmanac) {
    EXPECT_NEAR(SolarDeclination(1.0), -23.0, 0.1);
    EXPECT_NEAR(SolarDeclination(172.5), 23.44, 0.1);
    EXPECT_NEAR(SolarDeclination(355.5), -23.44, 0.1);
    EXPECT_NEAR(EquationOfTime(307.5), 16.4, 0.5);
    EXPECT_NEAR(EquationOfTime(42.5), -14.2, 0.5);
}

// At true solar noon the sun stands due south at altitude 90 - latitude + declination. On the
// zone's own meridian (30 E for UTC+2) solar noon comes at 12:00 minus the equation of time.
TEST(SolarPosition, SolarNoonStandsSouthAtTheTextbookAltitude) {
    for (double lat : {60.0, 67.37}) {
        const int day = 172;
        const double noon = 12.0 - EquationOfTime(day + 0.5) / 60.0;
        const SunPosition s = SunAt(day, noon, 2.0, lat, 30.0);
        EXPECT_NEAR(s.hourAngle, 0.0, 0.01);
        EXPECT_NEAR(s.altitude, 90.0 - lat + s.declination, 0.01);
        EXPECT_NEAR(s.azimuth, 180.0, 0.05);
    }
}

// A second method: rotate the sun's direction vector (equatorial frame) into the local horizon
// frame and compare altitude and azimuth for a morning and an afternoon hour at Vantaa.
TEST(SolarPosition, AgreesWithVectorRotation) {
    for (double clock : {7.5, 15.25}) {
        const SunPosition s = SunAt(100, clock, 2.0, 60.32, 24.96);
        const double d = s.declination * kDeg, w = s.hourAngle * kDeg, p = 60.32 * kDeg;
        // Equatorial: x towards the meridian's equator point, y west, z to the pole.
        const double ex = std::cos(d) * std::cos(w), ey = std::cos(d) * std::sin(w), ez = std::sin(d);
        // Horizon frame: up, south, west.
        const double up = ex * std::cos(p) + ez * std::sin(p);
        const double south = ex * std::sin(p) - ez * std::cos(p);
        const double west = ey;
        EXPECT_NEAR(s.altitude, std::asin(up) / kDeg, 1e-9);
        double az = std::atan2(-west, -south) / kDeg;  // from north, clockwise
        if (az < 0) az += 360.0;
        EXPECT_NEAR(s.azimuth, az, 1e-9);
    }
    EXPECT_LT(SunAt(100, 7.5, 2.0, 60.32, 24.96).azimuth, 180.0);   // morning: east of south
    EXPECT_GT(SunAt(100, 15.25, 2.0, 60.32, 24.96).azimuth, 180.0); // afternoon: west of south
}

TEST(SolarPosition, DayOfYearRejectsDatesOutsideTheCalendar) {
    EXPECT_EQ(DayOfYear(1, 1), 1);
    EXPECT_EQ(DayOfYear(3, 1), 60);
    EXPECT_EQ(DayOfYear(12, 31), 365);
    EXPECT_EQ(DayOfYear(2, 29), 0);
    EXPECT_EQ(DayOfYear(13, 1), 0);
    EXPECT_EQ(DayOfYear(4, 0), 0);
}

// Clear beam DNI 800 W/m2 with the sun at altitude 30 deg, DHI 100 W/m2, so GHI = 800 sin 30 + 100 = 500.
// A south wall with the sun due south: 800 cos 30 + 100/2 + 0.2 * 500/2 = 692.82 + 50 + 50.
TEST(SurfaceIrradiance, VerticalWallsUnderAClearBeam) {
    SunPosition sun;
    sun.altitude = 30.0;
    const double ghi = 500.0, dhi = 100.0, dni = 800.0;
    struct Case {
        double sunAzimuth, wallAzimuth, expected;
    } cases[] = {
        {180.0, 180.0, 800.0 * std::cos(30 * kDeg) + 50.0 + 50.0},
        {135.0, 180.0, 800.0 * std::cos(30 * kDeg) * std::cos(45 * kDeg) + 100.0},
        {180.0, 90.0, 100.0},  // beam grazing the east wall
        {180.0, 0.0, 100.0},   // sun behind the north wall
    };
    for (const Case& c : cases) {
        sun.azimuth = c.sunAzimuth;
        EXPECT_NEAR(TiltedIrradiance(sun, Surface{90.0, c.wallAzimuth}, ghi, dhi, dni, 0.2), c.expected, 1e-9)
            << c.sunAzimuth << " " << c.wallAzimuth;
    }
    // The horizontal plane gets back the global irradiance; a sun below the horizon gives no beam.
    sun.azimuth = 180.0;
    EXPECT_NEAR(TiltedIrradiance(sun, Surface{0.0, 180.0}, ghi, dhi, dni, 0.2), ghi, 1e-9);
    sun.altitude = -1.0;
    EXPECT_NEAR(TiltedIrradiance(sun, Surface{90.0, 180.0}, ghi, dhi, dni, 0.2), 100.0, 1e-9);
}

TEST(TryYear, ParsesALineAndRefusesDamagedOnes) {
    HourRecord r;
    ASSERT_EQ(ParseTryLine("4000;2002;6;16;12;15.50;60.0;3.0;180.0;700.0;150.0;650.0", r), kTryOk);
    EXPECT_EQ(r.month, 6);
    EXPECT_EQ(r.day, 16);
    EXPECT_EQ(r.hour, 12);
    EXPECT_DOUBLE_EQ(r.temperature, 15.5);
    EXPECT_DOUBLE_EQ(r.dni, 650.0);
    ASSERT_EQ(ParseTryLine("1;2002;1;1;0;-6.15;82.3;4.50;4.3;-0.5;0.0;0.0", r), kTryOk);
    EXPECT_DOUBLE_EQ(r.ghi, 0.0);  // night offset clipped

    const char* bad[] = {
        "1;2002;1;1;0;-6.15;82.3;4.50;4.3;0.0;0.0",        // a field missing
        "1;2002;1;1;0;-6.15;82.3;4.50;4.3;0.0;0.0;",       // an empty last field
        "1;2002;1;1;0;x;82.3;4.50;4.3;0.0;0.0;0.0",        // letters
        "1;2002;1;1;0;nan;82.3;4.50;4.3;0.0;0.0;0.0",      // not a finite number
        "1;2002;1;1;0;1e999;82.3;4.50;4.3;0.0;0.0;0.0",    // overflow
        "1;2002;1;1;0;-6.15 ;82.3;4.50;4.3;0.0;0.0;0.0",   // trailing blank
    };
    for (const char* line : bad) EXPECT_EQ(ParseTryLine(line, r), kTryBadLine) << line;
    EXPECT_EQ(ParseTryLine("1;2002;2;30;0;0;0;0;0;0;0;0", r), kTryBadDate);
    EXPECT_EQ(ParseTryLine("1;2002;1;1;24;0;0;0;0;0;0;0", r), kTryBadDate);
    EXPECT_EQ(ParseTryLine("1;2002;1;1.5;0;0;0;0;0;0;0;0", r), kTryBadDate);
    // Out of int's range: refused before any conversion.
    EXPECT_EQ(ParseTryLine("1;2002;1e300;1;0;0;0;0;0;0;0;0", r), kTryBadDate);
    EXPECT_EQ(ParseTryLine("1;2002;1;-1e300;0;0;0;0;0;0;0;0", r), kTryBadDate);
    EXPECT_EQ(ParseTryLine("1;2002;1;1;3e9;0;0;0;0;0;0;0", r), kTryBadDate);
    EXPECT_EQ(ParseTryLine(std::string(5000, '1'), r), kTryBadLine);
}

TEST(TryYear, ReadsOnlyAWholeYear) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto path = (dir / "weatherderive_short.csv").string();
    {
        std::ofstream f(path);
        f << "#Ilmatieteen laitos\nSTEP;YEAR;MON;DAY;HOUR;TEMP;RH;WS;WDIR;GHI;DHI;DNI\n";
        f << "1;2002;1;1;0;-6.15;82.3;4.50;4.3;0.0;0.0;0.0\n";
    }
    std::vector<HourRecord> rows;
    int line = -1;
    EXPECT_EQ(ReadTryYear(path, rows, &line), kTryWrongCount);
    EXPECT_TRUE(rows.empty());
    {
        std::ofstream f(path);
        f << "1;2002;1;1;0;-6.15;82.3;4.50;4.3;0.0;0.0;0.0\r\n1;2002;1;1;1;bad;0;0;0;0;0;0\r\n";
    }
    EXPECT_EQ(ReadTryYear(path, rows, &line), kTryBadLine);
    EXPECT_EQ(line, 2);
    {
        std::ofstream f(path);
        f << std::string(100000, '7');  // no line break at all
    }
    EXPECT_EQ(ReadTryYear(path, rows, &line), kTryBadLine);
    std::filesystem::remove(path);
    EXPECT_EQ(ReadTryYear(path, rows), kTryCannotOpen);
    EXPECT_EQ(ReadTryYear("/dev/zero", rows), kTryCannotOpen);
}

// A synthetic year of overcast hours (no beam): every wall sees half the sky and half the ground.
TEST(MonthlyClimate, SumsASyntheticYearByMonth) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<HourRecord> year;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kDays[m - 1]; ++d)
            for (int h = 0; h < 24; ++h) year.push_back({m, d, h, static_cast<double>(m), 100.0, 100.0, 0.0});
    MonthlyClimate c;
    ASSERT_EQ(Aggregate(year, Station{"test", 60.0, 25.0}, c), 0);
    for (int m = 0; m < 12; ++m) {
        EXPECT_DOUBLE_EQ(c.hours[m], 24.0 * kDays[m]);
        EXPECT_NEAR(c.meanTemperature[m], m + 1.0, 1e-12);
        EXPECT_NEAR(c.radiation[m][kHorizontal], 100.0 * c.hours[m] * 0.0036, 1e-9);
        for (int o = kSouth; o < kOrientations; ++o)
            EXPECT_NEAR(c.radiation[m][o], (50.0 + 0.2 * 100.0 * 0.5) * c.hours[m] * 0.0036, 1e-9);
    }
    year.erase(year.begin(), year.begin() + 24 * 31);  // January gone
    EXPECT_EQ(Aggregate(year, Station{"test", 60.0, 25.0}, c), -1);
}

// The weather file's row lines have the field counts of the temperature table (1 text, 3 doubles,
// 1 integer) and the radiation table (1 text, 10 doubles, 1 integer); headers are marked by a
// negative duration; no note can pass for a section header.
TEST(WeatherFile, WritesTheTwoSectionsInRowLineForm) {
    WeatherFileLayout layout;
    layout.notes = {"source line", "[ ==== 5 ==== ] would be a header"};
    layout.baseGroupName = "Kuukaudet";
    layout.groupName = "Ryhma";
    layout.radiationGroupName = "Sateily";
    const std::vector<std::string> lines = Lines(FormatWeatherFile(DecreeZoneOne(), layout));
    ASSERT_EQ(lines.size(), 2u + 1u + 26u + 1u + 13u);
    EXPECT_EQ(lines[1], " [ ==== 5 ==== ] would be a header");
    EXPECT_EQ(lines[2], "[ ==== 201 ==== ]");
    EXPECT_EQ(lines[3], "Kuukaudet;-1.000;1.000;-1.000;-1");
    EXPECT_EQ(lines[4], MonthName(1) + ";744.000;21.000;-3.970;-1");
    EXPECT_EQ(lines[16], "Ryhma;-1.000;1.000;-1.000;-1");
    for (int i = 3; i < 29; ++i) EXPECT_EQ(FieldCount(lines[i]), 5) << lines[i];
    EXPECT_EQ(lines[29], "[ ==== 302 ==== ]");
    EXPECT_EQ(lines[30], "Sateily;-1.000;1.000;-1.000;-1.000;-1.000;-1.000;-1.000;-1.000;-1.000;-1.000;-1");
    // January, zone I: horizontal 6.2 kWh/m2 = 22.32 MJ/m2, south 12.9 kWh/m2 = 46.44 MJ/m2.
    EXPECT_EQ(lines[31], MonthName(1) + ";744.000;22.320;46.440;13.680;22.320;13.680;16.920;34.200;34.200;16.920;-1");
    for (int i = 30; i < 43; ++i) EXPECT_EQ(FieldCount(lines[i]), 12) << lines[i];

    const std::vector<std::string> base = Lines(FormatTemperatureBase(DecreeZoneOne(), "note", "Kuukaudet", 21.0));
    ASSERT_EQ(base.size(), 14u);
    EXPECT_EQ(base[0][0], '[');
    EXPECT_EQ(base[1], "Kuukaudet;-1.0;-1.0;-1.0;-1.0;-1.0");
    EXPECT_EQ(base[2], MonthName(1) + ";-3.970;21.000;0.0;0.0;744.000");
}

// The derivation run on the Vantaa test reference year against the decree's zone I. The two rest
// on different historical months (TRY2020 and the decree's TRY2012), so only the year sums are
// compared: the horizontal within 1 % (the measured GHI), each wall within 15 % and the eight
// walls together within 5 %. The isotropic sky gives the north walls the least (about -14 %),
// since it leaves out the brightening of the sky near the sun and the horizon.
TEST(MonthlyClimate, VantaaDerivationComesCloseToTheDecreeZoneOne) {
    const std::filesystem::path path =
        std::filesystem::path(SUITE_SOURCE_DIR) / "data" / "reference" / "try2020" / "Vantaa-TRY2020.csv";
    std::vector<HourRecord> year;
    ASSERT_EQ(ReadTryYear(path.string(), year), kTryOk);
    MonthlyClimate c;
    ASSERT_EQ(Aggregate(year, Station{"Vantaa", 60.32, 24.96}, c), 0);
    const MonthlyClimate d = DecreeZoneOne();
    double walls = 0.0, wallsDecree = 0.0;
    for (int o = 0; o < kOrientations; ++o) {
        double a = 0.0, b = 0.0;
        for (int m = 0; m < 12; ++m) {
            a += c.radiation[m][o];
            b += d.radiation[m][o];
        }
        EXPECT_NEAR(a / b, 1.0, o == kHorizontal ? 0.01 : 0.15) << "orientation " << o;
        if (o != kHorizontal) {
            walls += a;
            wallsDecree += b;
        }
    }
    EXPECT_NEAR(walls / wallsDecree, 1.0, 0.05);
    // Monthly mean temperatures of TRY2020 Vantaa as published with the reference data (D).
    EXPECT_NEAR(c.meanTemperature[0], -3.56, 0.006);
    EXPECT_NEAR(c.meanTemperature[6], 17.44, 0.006);
}
