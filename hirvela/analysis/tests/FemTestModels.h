#pragma once
// Calculation-model texts for the solver tests, built from section bodies.

#include "common/CSVTiedosto.h"
#include "platform/core/StringList.h"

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
