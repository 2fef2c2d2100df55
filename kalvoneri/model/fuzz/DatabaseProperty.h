#pragma once
// The property of the energy program's weather and database readers, for their fuzz target and
// tests: whatever a file holds, every period and radiation row a reader takes keeps the rules of a
// project's rows, and a temperature group written out reads back to the same periods.
//
// Usage:
//   if (std::string broken = DatabaseProperty(folder, bytes); !broken.empty()) std::abort();

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/RadiationDatabase.h"
#include "kalvoneri/model/TemperatureDatabase.h"
#include "kalvoneri/model/ValueRules.h"

#include <filesystem>
#include <fstream>
#include <string>

inline std::string DatabaseRowsProblem(const KaikkiData& model) {
    for (int r = 0; r < model.periods.count; ++r)
        if (std::string why = PeriodRowProblem(*model.periods.Row(r)); !why.empty())
            return "temperature row " + std::to_string(r) + ": " + why;
    for (int r = 0; r < model.radiation.count; ++r)
        if (std::string why = RadiationRowProblem(*model.radiation.Row(r), 1.0); !why.empty())
            return "radiation row " + std::to_string(r) + ": " + why;
    return {};
}

// The input read as a zone's weather file, as a temperature database and as a radiation database,
// into a new group and into the insertion group `place` (-1: none) with at most `maxPeriods`.
inline std::string DatabaseProperty(const std::filesystem::path& folder, const std::string& bytes, int place, int maxPeriods) {
    auto write = [](const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    };
    KaikkiData model;
    model.programPath = (folder / "Kalvoneri").string();
    model.calculationModel = 0;
    write(folder / "Saatiedot_13.dat", bytes);
    model.LoadWeatherData(3);
    if (std::string why = DatabaseRowsProblem(model); !why.empty()) return "weather file: " + why;

    const std::filesystem::path file = folder / "input.csv";
    write(file, bytes);
    std::string name;
    ReadTemperatureDatabase(model.periods, file.string().c_str(), "Fuzz", place, &name, maxPeriods);
    ReadTemperatureDatabase(model.periods, file.string().c_str(), "", place, &name, maxPeriods);
    ReadRadiationDatabase(model.radiation, file.string().c_str(), "Fuzz", place, &name, maxPeriods);
    ReadRadiationDatabase(model.radiation, file.string().c_str(), "", place, &name, maxPeriods);
    if (std::string why = DatabaseRowsProblem(model); !why.empty()) return "database: " + why;

    // A group written out reads back to the same periods.
    const int group = model.periods.FindGroupByName("Fuzz");
    if (group < 0) return {};
    const std::string written = (folder / "written.csv").string();
    if (WriteTemperatureDatabase(model.periods, group, written.c_str()) != 0) return {};
    TarkHetVektori again(20, 20);
    if (ReadTemperatureDatabase(again, written.c_str(), "Takaisin", -1, nullptr, 0) != 0) return "the written group is refused";
    const int periods = model.periods.PeriodCount(group);
    if (again.PeriodCount(0) != periods) return "the written group reads back with another count of periods";
    for (int p = 1; p <= periods; ++p)
        for (int c = 0; c < tarkhet::kDoubles; ++c)
            if (again.GetDouble(again.PeriodRow(0, p), c) != model.periods.GetDouble(model.periods.PeriodRow(group, p), c))
                return "period " + std::to_string(p) + " reads back another value";
    return {};
}
