#pragma once
// Fixture of the structure page and layer dialog tests: a program folder with a language file
// whose every text names its own (section, line) as "section/line", a data root whose program
// lives there, the scripted services, and a main window with the layer grid.

#include "common/ProgramProfile.h"
#include "platform/core/tests/TestFiles.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace vuitest {

inline std::string Fmt(const char* format, double v) {
    char b[64];
    std::snprintf(b, sizeof b, format, v);
    return b;
}

class StructureFixture : public ::testing::Test {
protected:
    StructureFixture() : folder_("vaskila_structure"), data((folder_.Dir() / "Vaskila").string()) {
        WriteLanguageFile(folder_.Dir() / "lang001.dat",
                          {103, 211, 212, 221, 231, 1101, 1102, 1103, 1104, 1105, 1201, 2001, 2003, 2101}, 19, {});
        data.vocabulary->LoadMain((folder_.Dir() / "lang001.dat").string());
        grid.SetColCount(9);
        grid.SetRowCount(2);
    }
    std::filesystem::path Dir() const { return folder_.Dir(); }
    std::string PathOf(const std::string& name) const { return (folder_.Dir() / name).string(); }

    // A layer (or material) with its five values; style 1, included.
    static int AddTo(TKerrosVektori& table, const std::string& name, double mm, double lambda, double delta,
                     double price = 0.0, double density = 0.0, int style = 1, int included = 1,
                     const char* info = nullptr, const char* help = nullptr) {
        const char* texts[] = {name.c_str(), info, help};
        const double values[] = {mm, lambda, delta, price, density};
        const int ints[] = {style, 0, included};
        return table.AddRow(texts, values, ints);
    }
    int AddLayer(const std::string& name, double mm, double lambda, double delta) {
        return AddTo(*data.structure, name, mm, lambda, delta);
    }
    // A bridge part of share %, lambda W/(m K) and, when given, point bridges.
    void Bridge(int layer, double share, double lambda, double chi = 0.0, int points = 0) {
        const char* texts[] = {"Runko", nullptr, nullptr};
        const double values[] = {chi, lambda, share, 0.0, 0.0};
        const int ints[] = {0, points, 0};
        data.structure->SetBridge(layer, texts, values, ints);
    }

    ProgramScope scope{Program::Vaskila};
    platform::TestServices services;
    suite_test::ScratchFolder folder_;
    KAIKKI_data data;
    platform::Form window;
    platform::StringGrid grid{&window};
};

}  // namespace vuitest
