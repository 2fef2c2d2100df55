// Text of the energy program's weather files: the sectioned weather file of a zone (section 201:
// the temperature groups as row lines of the temperature table, section 302: the radiation group
// as row lines of the radiation table) and the default temperature base ("*.kau" database form).
// Texts are produced in UTF-8; the build converts the installed copies to Windows-1252.
#pragma once

#include "tools/weather/MonthlyClimate.h"

#include <string>
#include <vector>

namespace weather {

// UTF-8 text from a u8 literal (the tool is compiled with a Windows-1252 execution charset, so
// plain literals with Finnish letters would not be UTF-8).
std::string U8(const char8_t* text);

// Finnish month name, 1 to 12 (UTF-8).
std::string MonthName(int month);

struct WeatherFileLayout {
    std::vector<std::string> notes;  // free text before the first section: source and licence
    std::string baseGroupName;       // group 0: the months and their hours
    std::string groupName;           // temperature group 1
    std::string radiationGroupName;  // radiation group 0
    double indoorTemperature = 21.0; // degrees C, for every period of both groups
};

// The whole weather file. Notes must not begin with the section-header mark; such a note is
// prefixed with a blank.
std::string FormatWeatherFile(const MonthlyClimate& climate, const WeatherFileLayout& layout);

// The temperature base file: one '[' line with the notes joined (the reader skips it), the group
// line (negative duration) and one line per month: name; outdoor; indoor; two humidities that the
// reader ignores (written 0.0); duration.
std::string FormatTemperatureBase(const MonthlyClimate& climate, const std::string& note,
                                  const std::string& groupName, double indoorTemperature);

}  // namespace weather
