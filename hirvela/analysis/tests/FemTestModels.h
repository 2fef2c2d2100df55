#pragma once
// Calculation-model texts for the solver tests, built from section bodies.

#include "common/CSVTiedosto.h"
#include "platform/core/StringList.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Sections in the given order, each a header followed by its row lines ('\n'-separated).
inline platform::StringList ModelText(const std::vector<std::pair<int, std::string>>& sections) {
    std::string text;
    for (const auto& [number, body] : sections) {
        text += CSVTiedosto::HeaderLine(number) + "\n";
        if (!body.empty()) text += body + "\n";
    }
    platform::StringList list;
    list.SetText(text);
    return list;
}

// Unit material and section (E = G = 1; Iz = Iy = It = A = 1), as the timber program writes them.
inline const char* kUnitMaterial = "1;1;1;1;1;1;1;1;1;1;1;1";
inline const char* kUnitSection = "2;1;1;1.0;1.0;1;0;0;0;0;0;0";

// A simply supported timber beam of 6000 mm, 50 x 200 mm (E 11000 N/mm2, G 690 N/mm2, torsion
// constant 7.0e6 mm4), in `elements` equal members along X; supports at both ends hold X, Y, Z
// and the torsion. Ten load cases: case k a uniform -0.1 k N/mm (global Y) on every member and
// a node load of -1000 N (global Y) at the node at 600 k mm (k = 1..9) or at mid-span (k = 10).
// `elements` must divide 6000 mm so that those points are nodes (10, 50, 100, 1000, ...).
inline platform::StringList TimberBeamTenCases(int elements) {
    const double length = 6000.0, step = length / elements;
    // Numbers as the calculation-model writer formats them.
    auto number = [](const char* format, double v) {
        char b[48];
        std::snprintf(b, sizeof b, format, v);
        return std::string(b);
    };
    std::string nodes, members, loads;
    for (int i = 0; i <= elements; ++i)
        nodes += std::to_string(i + 1) + ";" + number("%.3f", step * i) + ";0;0\n";
    for (int i = 1; i <= elements; ++i)
        members += std::to_string(i) + ";" + std::to_string(i) + ";" + std::to_string(i + 1) +
                   ";1;1;6111111;6111111;0;0;0\n";
    int load = 1;
    for (int k = 1; k <= 10; ++k) {
        for (int e = 1; e <= elements; ++e)
            loads += std::to_string(load++) + ";" + std::to_string(k) + ";2;2;" + std::to_string(e) +
                     ";2;" + number("%.5f", -0.1 * k) + ";0;0;-1\n";
        const double at = k < 10 ? 600.0 * k : 3000.0;
        const int node = static_cast<int>(std::lround(at / step)) + 1;
        loads += std::to_string(load++) + ";" + std::to_string(k) + ";1;1;" + std::to_string(node) +
                 ";2;-1000;0;0;0\n";
    }
    nodes.pop_back();
    members.pop_back();
    loads.pop_back();
    const double iz = 50.0 * 200.0 * 200.0 * 200.0 / 12.0, iy = 200.0 * 50.0 * 50.0 * 50.0 / 12.0;
    return ModelText({{101, nodes},
                      {201, members},
                      {301, "1;1;6111100\n2;" + std::to_string(elements + 1) + ";6111100"},
                      {401, loads},
                      {501, "1;1;11000;690;1;1;1;1;1;1;1;1"},
                      {601, "2;1;" + number("%.6f", iz) + ";" + number("%.6f", iy) +
                                ";7000000;10000;0;0;0;0;0;0"}});
}
