#pragma once
// Helpers of the results page tests: a data root with a vocabulary whose every text names its own
// (section, line) as "section/line" unless told otherwise, and short ways to add layers and cases.

#include "vaskila/model/KAIKKI_data.h"

#include "platform/core/tests/TestFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vuitest {

using TextOverrides = std::map<std::pair<int, int>, std::string>;

// Writes a language file of the given sections, `lines` lines each.
inline void WriteLanguageFile(const std::filesystem::path& path, std::initializer_list<int> sections,
                              int lines, const TextOverrides& overrides) {
    std::ofstream out(path, std::ios::binary);
    out << "Test vocabulary\n";
    for (int section : sections) {
        out << "[ ==== " << section << " ==== ]\n";
        for (int line = 1; line <= lines; ++line) {
            auto it = overrides.find({section, line});
            out << (it != overrides.end() ? it->second : std::to_string(section) + "/" + std::to_string(line))
                << "\n";
        }
    }
}

// The sections a language file must hold for the program to take it at start, besides `extra`.
inline std::vector<int> StartSections(std::span<const KieliSanasto::Section> required, std::vector<int> extra = {}) {
    for (const KieliSanasto::Section& s : required)
        if (std::find(extra.begin(), extra.end(), s.number) == extra.end()) extra.push_back(s.number);
    std::sort(extra.begin(), extra.end());
    return extra;
}

// A printout language file the program takes at start: every section it reads, each text its own id.
inline void WriteSecondLanguageFile(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "Test vocabulary\n";
    for (int section : StartSections(KAIKKI_data::kSecondSections)) {
        out << "[ ==== " << section << " ==== ]\n";
        for (int line = 1; line <= 20; ++line) out << section << "/" << line << "\n";
    }
}

// The numbers a language file gives the program at start, as the shipped file gives them: the
// structure's defaults, the calculation mode and the weights of the two modes. "" for other lines.
inline std::string StartValue(int section, int line) {
    static const std::map<std::pair<int, int>, std::string> kValues = {
        {{3003, 1}, "1"}, {{3003, 2}, "0"}, {{3003, 3}, "1"}, {{3003, 4}, "1"}, {{3003, 5}, "1"},
        {{3002, 2}, "kirjasto.mab"}, {{3002, 3}, "kyllastys.dat"},
        {{3200, 1}, "1"}, {{3201, 1}, "lamda_declared"}, {{3202, 1}, "lamda_n"}, {{3201, 2}, "1"}, {{3201, 3}, "1"}, {{3202, 2}, "1"}, {{3202, 3}, "0"}};
    const auto it = kValues.find({section, line});
    return it == kValues.end() ? std::string() : it->second;
}

// The data files a language file of StartValue names: an empty material library, and the
// saturation table as the program's formula gives it.
// A default climate-case file as the program takes it: a set named "Sarja" of a year of cases, the
// first "Talvi", the other eleven "Kuukausi 2" ... "Kuukausi 12".
inline std::string DefaultCasesText() {
    std::string text = "[Testi]\nSarja;0;0;50;50;-1\nTalvi;-10;20;80;50;1440\n";
    for (int month = 2; month <= 12; ++month) text += "Kuukausi " + std::to_string(month) + ";5;20;80;50;720\n";
    return text;
}

inline void WriteStartDataFiles(const std::filesystem::path& folder) {
    TKerrosVektori library(40, 20);
    library.WriteLibrary((folder / "kirjasto.mab").string().c_str());
    std::ofstream out(folder / "kyllastys.dat", std::ios::binary);
    const TKerrosVektori formula(1, 1);
    char line[64];
    for (int t = -50; t <= 100; ++t) {
        std::snprintf(line, sizeof line, "%.17g\n", formula.SaturationContent(t));
        out << line;
    }
}

inline std::string Id(int section, int line) { return std::to_string(section) + "/" + std::to_string(line); }

// A data root whose vocabulary holds sections 401, 411 and 3001 (main) and 1001 and 3002 (second).
class TestData {
public:
    explicit TestData(const TextOverrides& overrides = {}, bool withResultSections = true)
        : data("/nonexistent/Vaskila"), folder_("vaskila_ui") {
        if (withResultSections) {
            WriteLanguageFile(folder_.Dir() / "lang001.dat", {401, 411, 3001}, 12, overrides);
            WriteLanguageFile(folder_.Dir() / "lang101.dat", {1001, 3002}, 3, overrides);
        } else {
            WriteLanguageFile(folder_.Dir() / "lang001.dat", {401, 3001}, 12, overrides);
            WriteLanguageFile(folder_.Dir() / "lang101.dat", {1001}, 3, overrides);
        }
        data.vocabulary->LoadMain((folder_.Dir() / "lang001.dat").string());
        data.vocabulary->LoadSecond((folder_.Dir() / "lang101.dat").string());
    }
    TestData(const TestData&) = delete;
    TestData& operator=(const TestData&) = delete;

    TKerrosVektori& Structure() { return *data.structure; }
    TLjaKvektori& Cases() { return *data.cases; }

    int AddLayer(double thicknessMm, double lambda, double delta, int style = 1, int included = 1) {
        const char* texts[] = {"Kerros", nullptr, nullptr};
        const double values[] = {thicknessMm, lambda, delta, 0.0, 0.0};
        const int ints[] = {style, 0, included};
        return data.structure->AddRow(texts, values, ints);
    }
    int AddCase(const std::string& name, double tOut, double tIn, double rhOut, double rhIn, double hours) {
        const char* texts[] = {name.c_str()};
        const double values[] = {tOut, tIn, rhOut, rhIn, hours};
        const int r = data.cases->AddRow(texts, values, nullptr);
        if (data.cases->currentCase < 0) data.cases->currentCase = 0;
        return r;
    }
    // The worked Glaser example: plywood 10 mm and mineral wool 150 mm, outside first, one case
    // of -10 °C 80 % outside and +20 °C 50 % inside lasting 1440 h.
    void WorkedExample() {
        Structure().rse = 0.04;
        Structure().rsi = 0.13;
        Structure().insideFlag = 1;
        AddLayer(10.0, 0.13, 3.6e-6, 5);
        AddLayer(150.0, 0.04, 7.2e-4, 3);
        AddCase("Talvi", -10.0, 20.0, 80.0, 50.0, 1440.0);
    }

    KAIKKI_data data;

private:
    suite_test::ScratchFolder folder_;
};

}  // namespace vuitest
