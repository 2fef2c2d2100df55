#include "tools/weather/WeatherFile.h"

#include <cstdio>

namespace weather {
namespace {

std::string Fixed3(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

const char kSectionMark[] = "[ ==== ";

}  // namespace

std::string U8(const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); }

std::string MonthName(int month) {
    static const char8_t* const kNames[12] = {u8"Tammikuu", u8"Helmikuu", u8"Maaliskuu", u8"Huhtikuu",
                                              u8"Toukokuu", u8"Kesäkuu",  u8"Heinäkuu",  u8"Elokuu",
                                              u8"Syyskuu",  u8"Lokakuu",  u8"Marraskuu", u8"Joulukuu"};
    if (month < 1 || month > 12) return "?";
    return U8(kNames[month - 1]);
}

std::string FormatWeatherFile(const MonthlyClimate& climate, const WeatherFileLayout& layout) {
    std::string out;
    for (const std::string& note : layout.notes) {
        out += (note.rfind(kSectionMark, 0) == 0 ? " " : "") + note + "\n";
    }
    // Temperature table rows: name; duration; indoor; outdoor; integer value.
    out += "[ ==== 201 ==== ]\n";
    for (const std::string& group : {layout.baseGroupName, layout.groupName}) {
        out += group + ";-1.000;1.000;-1.000;-1\n";
        for (int m = 0; m < 12; ++m) {
            out += MonthName(m + 1) + ";" + Fixed3(climate.hours[m]) + ";" + Fixed3(layout.indoorTemperature) + ";" +
                   Fixed3(climate.meanTemperature[m]) + ";-1\n";
        }
    }
    // Radiation table rows: name; duration; nine radiations (MJ/m2); integer value.
    out += "[ ==== 302 ==== ]\n";
    out += layout.radiationGroupName + ";-1.000;1.000";
    for (int o = 1; o < kOrientations; ++o) out += ";-1.000";
    out += ";-1\n";
    for (int m = 0; m < 12; ++m) {
        out += MonthName(m + 1) + ";" + Fixed3(climate.hours[m]);
        for (int o = 0; o < kOrientations; ++o) out += ";" + Fixed3(climate.radiation[m][o]);
        out += ";-1\n";
    }
    return out;
}

std::string FormatTemperatureBase(const MonthlyClimate& climate, const std::string& note,
                                  const std::string& groupName, double indoorTemperature) {
    std::string out = "[TARKASTELUHETKI] " + note + "\n";
    out += groupName + ";-1.0;-1.0;-1.0;-1.0;-1.0\n";
    for (int m = 0; m < 12; ++m) {
        out += MonthName(m + 1) + ";" + Fixed3(climate.meanTemperature[m]) + ";" + Fixed3(indoorTemperature) +
               ";0.0;0.0;" + Fixed3(climate.hours[m]) + "\n";
    }
    return out;
}

}  // namespace weather
