#pragma once
// A small energy model built in code for the engine tests and the benchmark: a base group of the
// twelve months, temperature group 1 (indoor 21 C, the monthly outdoor temperatures of the Finnish
// energy decree's zone I, Helsinki-Vantaa), one radiation group with made-up round radiation
// figures, and heated spaces with walls, windows, ventilation, hot water and appliances.

#include "kalvoneri/model/KaikkiData.h"

#include <string>

namespace testmodel {

inline const double kHours[12] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
inline const double kOutdoor[12] = {-3.97, -4.50, -2.58, 4.50, 10.76, 14.23,
                                    17.30, 16.05, 10.53, 6.20, 0.50, -2.19};

inline void AddTemperatureGroup(TarkHetVektori& t, const char* name, double indoor, const double* outdoor) {
    const char* header[] = {name};
    const double h[] = {-1.0, 1.0, -1.0};
    const int minusOne = -1;
    t.AddRow(header, h, &minusOne);
    for (int m = 0; m < 12; ++m) {
        const std::string month = "kk" + std::to_string(m + 1);
        const char* text[] = {month.c_str()};
        const double d[] = {kHours[m], indoor, outdoor ? outdoor[m] : 0.0};
        t.AddRow(text, d, &minusOne);
    }
}

inline void AddWeather(KaikkiData& data) {
    AddTemperatureGroup(data.periods, "Perus", 0.0, nullptr);
    AddTemperatureGroup(data.periods, "Sisä 21", 21.0, kOutdoor);
    const char* header[] = {"Säteily"};
    const double h[] = {-1.0, 1.0, -1, -1, -1, -1, -1, -1, -1, -1};
    const int minusOne = -1;
    data.radiation.AddRow(header, h, &minusOne);
    for (int m = 0; m < 12; ++m) {
        const char* text[] = {"kk"};
        double d[10] = {kHours[m]};
        for (int o = 1; o <= 9; ++o) d[o] = 10.0 * (m < 6 ? m + 1 : 12 - m) * (o == 2 ? 2.0 : 1.0);
        data.radiation.AddRow(text, d, &minusOne);
    }
}

// A heated space with the default space's values, 10 components (walls, roof, floor and a south
// window), a mechanical ventilation row, a natural one when asked, hot water and appliances.
inline void AddSpace(KaikkiData& data, const std::string& name, int appliances = 2, bool natural = true) {
    const int space = data.spaces.count;
    const char* t[] = {name.c_str()};
    const double d[tila::kDoubles] = {255, 2000, 16, 0, 100, 8, 300, 40, 0.75, 0.07,
                                      0, 15, 0, 70, 50, 0.7, 23, 1, 4, 3};
    const int kind = tila::kHeated;
    data.spaces.AddRow(t, d, &kind);
    for (int c = 0; c < 10; ++c) {
        const bool window = c == 9;
        const char* ct[] = {window ? "Ikkuna" : "Seinä", "", "", "", ""};
        double cd[rakosa::kDoubles] = {window ? 1.0 : 0.2, window ? 2.0 : 12.0, 0, 0, 1.0,
                                       window ? 0.55 : 0.0, window ? 0.75 : 0.0, 0};
        for (int m = 0; m < 12 && window; ++m) cd[rakosa::kCurtainJanuary + m] = 0.75;
        const int ci[] = {window ? rakosa::kWindowGroup : 1 + c % 3, space, 1, -1, 0,
                          window ? sateily::kSouth : 0};
        data.components.AddRow(ct, cd, ci);
    }
    const char* vt[] = {"IV", "?"};
    const double mech[iv::kDoubles] = {0.9, 150, 220, 60, 17, 24, 7, 1, 6111111, 6111111};
    const int mi[] = {iv::kMechanical, space, 1, iv::kSupplyExhaust};
    data.ventilation.AddRow(vt, mech, mi);
    const double nat[iv::kDoubles] = {0.1};
    const int ni[] = {iv::kNatural, space, 1, -1};
    if (natural) data.ventilation.AddRow(vt, nat, ni);
    const double water[iv::kDoubles] = {120, 55, 5, 5, 10};  // 120 l/day
    const int wi[] = {iv::kHotWater, space, 1, -1};
    data.ventilation.AddRow(vt, water, wi);
    for (int a = 0; a < appliances; ++a) {
        const char* at[] = {"Laite", "", "", ""};
        const double ad[slaite::kDoubles] = {100, 50, 1, 80};  // 100 W half of the time, 80 % heat
        const int ai[] = {space, 0, slaite::kPercent};
        data.appliances.AddRow(at, ad, ai);
    }
}

}  // namespace testmodel
