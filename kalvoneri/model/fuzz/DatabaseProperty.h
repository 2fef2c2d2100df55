#pragma once
// The property of the energy program's weather and database readers, for their fuzz target and
// tests, built on the reader property: whatever a file holds, each reader either refuses it with
// its own answer (a weather file with the message that names what is wrong, a database with its
// error code, and a refused row named by its line) and leaves the model as it was, or takes rows
// that keep the rules of a project's rows; every group taken is written back (a temperature group
// as a temperature database, the radiation and temperature groups in a project) and reads back to
// the same rows.
//
// Usage:
//   if (std::string broken = DatabaseProperty(folder, bytes, place, maxPeriods); !broken.empty()) std::abort();

#include "kalvoneri/model/DatabaseLines.h"
#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/RadiationDatabase.h"
#include "kalvoneri/model/TemperatureDatabase.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/model/fuzz/ProjectProperty.h"

#include <filesystem>
#include <fstream>
#include <string>

inline std::string DatabaseRowsProblem(const KaikkiData& model) {
    for (int r = 0; r < model.periods.count; ++r)
        if (std::string why = PeriodRowProblem(*model.periods.Row(r)); !why.empty())
            return "temperature row " + std::to_string(r) + ": " + why;
    for (int r = 0; r < model.radiation.count; ++r)
        if (std::string why = RadiationRowProblem(*model.radiation.Row(r)); !why.empty())
            return "radiation row " + std::to_string(r) + ": " + why;
    return {};
}

// The rows of a model's temperature and radiation groups, field by field.
inline ModelFields GroupFields(const KaikkiData& model) {
    ModelFields all = ProjectModelFields(model);
    ModelFields groups;
    for (auto& field : all)
        if (field.first.rfind("lämpötilaryhmät", 0) == 0 || field.first.rfind("säteily", 0) == 0) groups.push_back(std::move(field));
    return groups;
}

// The groups of the model read back through a project file: the same rows, field by field.
inline std::string GroupsWrittenBack(KaikkiData& model, const std::filesystem::path& folder) {
    const std::string path = (folder / "groups.ene").string();
    // A project also needs a group besides the base group, and radiation groups need temperature
    // groups beside them: a database alone may not give them, and the save then writes nothing, as
    // the reader would refuse it.
    if (model.SaveProject(path) != 0) {
        if (model.periods.GroupCount() <= 1 && !model.savingRefused.empty()) return {};
        return "the groups could not be written to a project: " + model.savingRefused;
    }
    KaikkiData again;
    again.radiationUnit = model.radiationUnit;
    if (again.LoadProject(path, nullptr) != 1) {
        if (model.periods.GroupCount() == 1) return {};
        return "the project of the groups is refused: " + again.NotReadReason();
    }
    if (std::string differs = FieldsDiffer(GroupFields(model), GroupFields(again)); !differs.empty())
        return "the groups read back differ: " + differs;
    return {};
}

// One database read into `model` by `read` (its answer the reader's code): refused with a code and,
// for a refused row, its line named, leaving the groups as they were; or taken, keeping the rules.
template <typename Read>
std::string DatabaseRead(KaikkiData& model, const char* what, const Read& read) {
    const ModelFields before = GroupFields(model);
    std::string refused;
    const int code = read(&refused);
    if (code != 0) {
        if (code == kDatabaseRowRefused && refused.empty()) return std::string(what) + ": a row refused without its line";
        if (std::string changed = FieldsDiffer(before, GroupFields(model)); !changed.empty())
            return std::string(what) + ": refused, but the groups changed: " + changed;
        return {};
    }
    if (std::string why = DatabaseRowsProblem(model); !why.empty()) return std::string(what) + ": " + why;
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
    model.radiationUnit = 1;  // radiation shown as the files keep it, MJ/m2
    write(folder / "Saatiedot_13.dat", bytes);
    {
        const ModelFields before = GroupFields(model);
        if (std::string message = model.LoadWeatherData(3); !message.empty()) {
            if (std::string changed = FieldsDiffer(before, GroupFields(model)); !changed.empty())
                return "weather file refused, but the groups changed: " + changed;
        } else {
            if (std::string why = DatabaseRowsProblem(model); !why.empty()) return "weather file: " + why;
            if (std::string why = GroupsWrittenBack(model, folder); !why.empty()) return "weather file: " + why;
        }
    }

    const std::filesystem::path file = folder / "input.csv";
    write(file, bytes);
    const std::string path = file.string();
    std::string name;
    for (const char* group : {"Fuzz", ""}) {
        if (std::string why = DatabaseRead(model, "temperature database",
                                           [&](std::string* refused) {
                                               return ReadTemperatureDatabase(model.periods, path.c_str(), group, place, &name,
                                                                              maxPeriods, refused);
                                           });
            !why.empty())
            return why;
        if (std::string why = DatabaseRead(model, "radiation database",
                                           [&](std::string* refused) {
                                               return ReadRadiationDatabase(model.radiation, path.c_str(), group, place, &name,
                                                                            maxPeriods, refused);
                                           });
            !why.empty())
            return why;
    }
    // Every group taken, written back: radiation and temperature groups in a project, and the new
    // temperature group as a temperature database of its own.
    if (std::string why = GroupsWrittenBack(model, folder); !why.empty()) return "database: " + why;
    const int group = model.periods.FindGroupByName("Fuzz");
    if (group < 0) return {};
    const std::string written = (folder / "written.csv").string();
    std::string notWritten;
    if (WriteTemperatureDatabase(model.periods, group, written.c_str(), nullptr, nullptr, &notWritten) != 0)
        return "the group read could not be written: " + notWritten;
    TarkHetVektori again(20, 20);
    std::string refused;
    if (ReadTemperatureDatabase(again, written.c_str(), "Takaisin", -1, nullptr, 0, &refused) != 0)
        return "the written group is refused: " + refused;
    const int periods = model.periods.PeriodCount(group);
    if (again.PeriodCount(0) != periods) return "the written group reads back with another count of periods";
    for (int p = 1; p <= periods; ++p)
        for (int c = 0; c < tarkhet::kDoubles; ++c)
            if (again.GetDouble(again.PeriodRow(0, p), c) != model.periods.GetDouble(model.periods.PeriodRow(group, p), c))
                return "period " + std::to_string(p) + " reads back another value";
    return {};
}
