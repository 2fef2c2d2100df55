#pragma once
// Small helpers for the tests of the heat and moisture engine: a scratch folder that removes
// itself, and short ways to build layers and bridge parts.

#include "vaskila/model/TKerrosVektori.h"

#include "platform/core/tests/TestFiles.h"

#include <string>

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

}  // namespace vtest
