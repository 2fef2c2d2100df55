#pragma once
// Small helpers for the tests of the heat and moisture engine: a scratch folder that removes
// itself, and short ways to build layers and bridge parts.

#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/TKerrosVektori.h"

#include "platform/core/tests/TestFiles.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vtest {

using ScratchFolder = suite_test::ScratchFolder;

// Adds a layer: thickness mm, conductivity W/(m K), permeability g/(m h Pa); returns its index.
inline int AddLayer(TKerrosVektori& s, const char* name, double thicknessMm, double lambda,
                    double delta = 1e-4, int included = 1, double price = 0.0,
                    double density = 0.0) {
    const char* texts[] = {name, nullptr, nullptr};
    double values[] = {thicknessMm, lambda, delta, price, density};
    int ints[] = {1, 0, included};
    return s.AddRow(texts, values, ints);
}

// Gives a layer a bridge part: share %, conductivity W/(m K), point conductance W/K and count /m2.
inline void AddBridge(TKerrosVektori& s, int layer, double share, double lambda, double chi = 0.0,
                      int points = 0, double price = 0.0, double density = 0.0) {
    const char* texts[] = {"Runko", nullptr, nullptr};
    double values[] = {chi, lambda, share, price, density};
    int ints[] = {2, points, 0};
    s.SetBridge(layer, texts, values, ints);
}

// An older project file (11001 one climate period, 11011 twelve, whose layers also carry price in
// markka and density) as the older program wrote it: block 100 with the periods, the surface
// resistances and the layers, block 200 with the bridges, then the end block.
struct OlderLayer {
    int number;
    int style;
    double thickness, conductivity, permeability, price, density;
    std::string name;
};
struct OlderBridge {
    int layer;
    int style;
    double first, conductivity, share, price, density;
    std::string name;
};
struct OlderFile {
    std::vector<std::array<double, 4>> periods;  // outdoor and indoor °C, outdoor and indoor RH %
    double rse = 0.04, rsi = 0.13;
    std::vector<OlderLayer> layers;
    std::vector<OlderBridge> bridges;
};

inline std::string OlderFileBytes(int magic, const OlderFile& f) {
    const auto name = [](ByteWriter& out, const std::string& text) {
        out.I16(static_cast<std::int16_t>(text.size() + 1));
        out.Raw(text);
        out.Raw(std::string(1, '\0'));
    };
    ByteWriter block;
    for (const auto& period : f.periods)
        for (double v : period) block.F64(v);
    block.F64(f.rse);
    block.F64(f.rsi);
    block.I16(static_cast<std::int16_t>(f.layers.size()));
    for (const OlderLayer& l : f.layers) {
        block.I16(static_cast<std::int16_t>(l.number));
        block.I16(static_cast<std::int16_t>(l.style));
        for (double v : {l.thickness, l.conductivity, l.permeability}) block.F64(v);
        if (magic == 11011) {
            block.F64(l.price);
            block.F64(l.density);
        }
        name(block, l.name);
    }
    ByteWriter bridges;
    bridges.I16(static_cast<std::int16_t>(f.bridges.size()));
    for (const OlderBridge& b : f.bridges) {
        bridges.I16(static_cast<std::int16_t>(b.layer));
        bridges.I16(static_cast<std::int16_t>(b.style));
        for (double v : {b.first, b.conductivity, b.share, b.price, b.density}) bridges.F64(v);
        name(bridges, b.name);
    }
    ByteWriter file;
    file.I32(magic);
    for (const auto& [id, payload] : {std::pair{100, &block}, std::pair{200, &bridges}}) {
        file.I32(id);
        file.I32(static_cast<std::int32_t>(payload->Size()));
        file.Raw(payload->Bytes());
    }
    file.I32(0);
    file.I32(0);
    return file.Bytes();
}

// The older file the tests start from: P periods (1 for 11001, 12 for 11011), three layers of
// which the second (thickness 0) the reader drops, and a bridge of layer number 3.
inline OlderFile ExampleOlderFile(int magic) {
    OlderFile f;
    const int periods = magic == 11011 ? 12 : 1;
    for (int p = 0; p < periods; ++p) f.periods.push_back({-5.0 + p, 21.0, 85.0, 35.0});
    f.rse = 0.05;
    f.rsi = 0.12;
    f.layers = {{1, 4, 20, 0.1, 0.0005, 59.4573, 500, "Lauta"},
                {2, 4, 0, 0.1, 0.0005, 59.4573, 500, "Tyhjä"},
                {3, 4, 150, 0.1, 0.0005, 59.4573, 500, "Villa"}};
    f.bridges = {{3, 2, 1.0, 0.12, 10.0, 0.0, 450.0, "Runko"}};
    return f;
}

}  // namespace vtest
