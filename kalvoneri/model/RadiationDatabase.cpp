#include "kalvoneri/model/RadiationDatabase.h"

#include "common/TextRoutines.h"
#include "kalvoneri/model/TemperatureDatabase.h"
#include "platform/core/TextFile.h"

#include <array>
#include <vector>

int ReadRadiationDatabase(SateilyVektori& table, const char* path, const char* groupName,
                          int intValue, std::string* nameOut, int maxPeriods) {
    const int periodLimit = maxPeriods > 0 ? maxPeriods : kMaxDatabaseLines;
    const int value = intValue >= 0 ? intValue : -1;
    if (path == nullptr) return -1;
    platform::LineReader reader;
    if (!reader.Open(path)) return -1;
    const std::string group = groupName != nullptr ? groupName : "";
    if (table.FindGroup(group.c_str()) >= 0) return 0;

    static const std::vector<int> fullTypes = {11, kFieldText, kFieldDouble, kFieldDouble,
                                               kFieldDouble, kFieldDouble, kFieldDouble, kFieldDouble,
                                               kFieldDouble, kFieldDouble, kFieldDouble, kFieldDouble};
    static const std::vector<int> shortTypes = {7, kFieldText, kFieldDouble, kFieldDouble,
                                                kFieldDouble, kFieldDouble, kFieldDouble, kFieldDouble};
    // Every line is parsed before anything is added, so that a damaged file changes nothing.
    struct Staged {
        std::string name;
        std::array<double, sateily::kDoubles> doubles;
    };
    reader.SetMaxLine(kMaxDatabaseLineLength);
    std::vector<Staged> staged;
    std::string fileGroupName;
    bool haveGroupName = false;
    int linesTaken = 0, periods = 0;
    std::string line;
    while (linesTaken < kMaxDatabaseLines && periods < periodLimit) {
        if (!reader.Next(line)) break;
        if (!line.empty() && line[0] == '[' && !reader.Next(line)) break;
        ++linesTaken;
        if (line.empty()) continue;  // an empty line carries no period
        std::vector<std::string> texts(1);
        std::vector<double> doubles(sateily::kDoubles, 0.0);
        if (SplitTypedFields(';', line, fullTypes, &texts, &doubles, nullptr, 0) < 0) {
            doubles.assign(sateily::kDoubles, 0.0);
            const int result = SplitTypedFields(';', line, shortTypes, &texts, &doubles, nullptr, 0);
            if (result < 0) return result;
        }
        Staged row{texts[0], {}};
        for (int i = 0; i < sateily::kDoubles; ++i) row.doubles[i] = doubles[i];
        if (row.doubles[0] >= 0.0) {
            staged.push_back(row);
            ++periods;
        } else {
            fileGroupName = row.name.substr(0, 98);
            haveGroupName = true;
        }
    }

    if (group.size() >= 2 && linesTaken > 0) {
        const char* t[] = {group.c_str()};
        const double d[] = {-1.0, 1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
        table.AddRow(t, d, &value);
    }
    for (const Staged& row : staged) {
        const char* t[] = {row.name.c_str()};
        table.AddRow(t, row.doubles.data(), &value);
    }
    table.fileName = path;
    if (haveGroupName && nameOut != nullptr) *nameOut = fileGroupName;
    return 0;
}
