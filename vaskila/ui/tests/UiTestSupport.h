#pragma once
// Helpers of the results page tests: a data root with a vocabulary whose every text names its own
// (section, line) as "section/line" unless told otherwise, and short ways to add layers and cases.

#include "vaskila/model/KAIKKI_data.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>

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

inline std::string Id(int section, int line) { return std::to_string(section) + "/" + std::to_string(line); }

// A data root whose vocabulary holds sections 401, 411 and 3001 (main) and 1001 and 3002 (second).
class TestData {
public:
    explicit TestData(const TextOverrides& overrides = {}, bool withResultSections = true)
        : data("/nonexistent/Vaskila") {
        static std::atomic<int> serial{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("vaskila_ui_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::create_directories(folder_);
        if (withResultSections) {
            WriteLanguageFile(folder_ / "lang001.dat", {401, 411, 3001}, 12, overrides);
            WriteLanguageFile(folder_ / "lang101.dat", {1001, 3002}, 3, overrides);
        } else {
            WriteLanguageFile(folder_ / "lang001.dat", {401, 3001}, 12, overrides);
            WriteLanguageFile(folder_ / "lang101.dat", {1001}, 3, overrides);
        }
        data.vocabulary->LoadMain((folder_ / "lang001.dat").string());
        data.vocabulary->LoadSecond((folder_ / "lang101.dat").string());
    }
    ~TestData() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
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
    std::filesystem::path folder_;
};

}  // namespace vuitest
