// Zone I (Helsinki-Vantaa) of the Finnish energy decree's weather data: monthly mean outdoor
// temperature and monthly solar radiation on the horizontal and on vertical walls of eight
// orientations. Source: Ympäristöministeriön asetus rakennuksen energiatehokkuudesta 1010/2017,
// appendix, säävyöhyke I (the 2012 calculation guide D3 has the same table), as transcribed by two
// public sources that agree for every value: Sweco-fivanl/erite-energia EriteLib/Constants.cs
// (Tu_Vyohyke_I, SateilyPysty) and anssilaukkarinen/E_luku input/Auringon_sateily.xlsx.
#pragma once

#include "tools/weather/MonthlyClimate.h"

namespace weather {

// Mean outdoor temperature, degrees C, January to December.
constexpr std::array<double, 12> kDecreeZoneOneTemperature = {
    -3.97, -4.50, -2.58, 4.50, 10.76, 14.23, 17.30, 16.05, 10.53, 6.20, 0.50, -2.19};

// Radiation, kWh/m2 per month, in the program's orientation order: horizontal, S, W, N, E, NE, SE, SW, NW.
constexpr std::array<std::array<double, kOrientations>, 12> kDecreeZoneOneRadiationKWh = {{
    {6.2, 12.9, 3.8, 6.2, 3.8, 4.7, 9.5, 9.5, 4.7},
    {22.4, 41.4, 15.6, 17.3, 15.6, 13.8, 31.0, 30.9, 14.0},
    {64.3, 89.5, 43.7, 40.3, 48.5, 38.1, 75.1, 69.4, 36.9},
    {119.9, 107.3, 80.6, 43.9, 79.9, 56.3, 101.1, 101.6, 56.8},
    {165.5, 116.0, 104.5, 57.8, 112.8, 82.1, 123.3, 117.5, 76.3},
    {168.6, 101.6, 111.2, 70.6, 109.6, 87.9, 109.9, 110.9, 89.1},
    {180.9, 115.5, 122.7, 66.3, 118.8, 91.1, 123.1, 128.6, 91.2},
    {126.7, 100.4, 78.8, 50.0, 91.8, 66.4, 106.0, 92.8, 61.1},
    {82.0, 100.5, 59.3, 32.9, 56.5, 37.5, 83.9, 87.3, 38.1},
    {26.2, 37.0, 18.8, 17.9, 17.5, 15.6, 28.3, 30.0, 15.7},
    {8.1, 16.8, 5.1, 7.2, 5.1, 5.5, 12.3, 12.3, 5.6},
    {4.4, 11.8, 2.9, 4.2, 2.6, 3.2, 8.4, 8.8, 3.2},
}};

// The decree's zone I as a monthly climate (radiation converted to MJ/m2).
MonthlyClimate DecreeZoneOne();

}  // namespace weather
