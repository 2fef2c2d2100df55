#include "tools/weather/DecreeZoneOne.h"

namespace weather {

MonthlyClimate DecreeZoneOne() {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    MonthlyClimate c;
    for (int m = 0; m < 12; ++m) {
        c.hours[m] = 24.0 * kDays[m];
        c.meanTemperature[m] = kDecreeZoneOneTemperature[m];
        for (int o = 0; o < kOrientations; ++o) c.radiation[m][o] = kDecreeZoneOneRadiationKWh[m][o] * kKWhToMJ;
    }
    return c;
}

}  // namespace weather
