// Reader of an hourly test reference year of the Finnish Meteorological Institute (TRY2020):
// a ';'-separated text file with the columns STEP;YEAR;MON;DAY;HOUR;TEMP;RH;WS;WDIR;GHI;DHI;DNI
// (degrees C, %, m/s, degrees, W/m2), 8760 data rows. Comment lines begin with '#'.
#pragma once

#include <string>
#include <vector>

namespace weather {

struct HourRecord {
    int month = 0;          // 1 to 12
    int day = 0;            // 1 to 31
    int hour = 0;           // 0 to 23, the clock hour that ends the measuring interval
    double temperature = 0; // degrees C
    double ghi = 0;         // global horizontal irradiance, W/m2
    double dhi = 0;         // diffuse horizontal irradiance, W/m2
    double dni = 0;         // direct normal irradiance, W/m2
};

enum TryResult {
    kTryOk = 0,
    kTryCannotOpen = -1,
    kTryBadLine = -2,     // a data line with too few fields or a field that is not a number
    kTryBadDate = -3,     // a month, day or hour outside the calendar
    kTryWrongCount = -4,  // not exactly 8760 data rows
};

// Reads a whole year. On failure the records are left empty and lineNumber (when given) holds
// the 1-based number of the offending line (0 for a count or open failure).
int ReadTryYear(const std::string& path, std::vector<HourRecord>& records, int* lineNumber = nullptr);

// Parses one data line; used by ReadTryYear and by the tests.
int ParseTryLine(const std::string& line, HourRecord& out);

}  // namespace weather
