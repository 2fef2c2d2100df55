#include "kalvoneri/model/TemperatureDatabase.h"

#include "common/TextRoutines.h"
#include "platform/core/Numbers.h"
#include "platform/core/TextFile.h"

#include <cstring>
#include <vector>

namespace {

struct StagedRow {
    std::string name;
    double doubles[tarkhet::kDoubles];
};

}  // namespace

int ReadTemperatureDatabase(TarkHetVektori& table, const char* path, const char* groupName,
                            int intValue, std::string* nameOut, int maxPeriods) {
    const int periodLimit = maxPeriods > 0 ? maxPeriods : kMaxDatabaseLines;
    const int value = intValue >= 0 ? intValue : -1;
    if (path == nullptr) return -1;
    platform::LineReader reader;
    if (!reader.Open(path)) return -1;
    const std::string group = groupName != nullptr ? groupName : "";
    if (table.FindGroupByName(group.c_str()) >= 0) return 0;

    // The lines are parsed first and added only when every one of them parsed, so that a damaged
    // file leaves the table as it was.
    static const std::vector<int> types = {6, kFieldText, kFieldDouble, kFieldDouble, kFieldDouble,
                                           kFieldDouble, kFieldDouble};
    reader.SetMaxLine(kMaxDatabaseLineLength);
    std::vector<StagedRow> staged;
    std::string fileGroupName;
    bool haveGroupName = false;
    int linesTaken = 0;
    int periods = 0;
    std::string line;
    std::vector<std::string> texts(1);
    std::vector<double> doubles(5);
    while (linesTaken < kMaxDatabaseLines && periods < periodLimit) {
        if (!reader.Next(line)) break;
        if (!line.empty() && line[0] == '[' && !reader.Next(line)) break;
        ++linesTaken;
        // An empty line would split into nothing and repeat the previous row: it carries no period.
        if (line.empty()) continue;
        const int result = SplitTypedFields(';', line, types, &texts, &doubles, nullptr, 0);
        if (result < 0) return result;
        // File order: outdoor, indoor, two humidities, duration.
        StagedRow row{texts[0], {doubles[4], doubles[1], doubles[0]}};
        if (row.doubles[tarkhet::kDuration] >= 0.0) {
            staged.push_back(row);
            ++periods;
        } else {
            fileGroupName = row.name.substr(0, tarkhet::kMaxName);
            haveGroupName = true;
        }
    }

    if (group.size() >= 2 && linesTaken > 0) {
        const char* t[] = {group.c_str()};
        const double d[] = {-1.0, 1.0, -1.0};
        table.AddRow(t, d, &value);
    }
    for (const StagedRow& row : staged) {
        const char* t[] = {row.name.c_str()};
        table.AddRow(t, row.doubles, &value);
    }
    table.fileName = path;
    if (haveGroupName && nameOut != nullptr) *nameOut = fileGroupName;
    return 0;
}

int WriteTemperatureDatabase(const TarkHetVektori& table, int k, const char* path) {
    const int header = table.GroupHeaderIndex(k);
    if (header < 0) return -2;
    if (path == nullptr) return -1;
    auto name = [&](int row) {
        const char* t = table.GetText(row, 0);
        return std::string(t != nullptr ? t : "?");
    };
    std::string text = name(header) + ";-1.0;-1.0;-1.0;-1.0;-1.0\n";
    const int periods = table.PeriodCount(k);
    for (int p = 1; p <= periods; ++p) {
        const int row = header + p;
        text += name(row) + ";" + platform::FormatFixed(table.GetDouble(row, tarkhet::kOutdoor), 3) +
                ";" + platform::FormatFixed(table.GetDouble(row, tarkhet::kIndoor), 3) +
                ";90.0;50.0;" + platform::FormatFixed(table.GetDouble(row, tarkhet::kDuration), 3) +
                "\n";
    }
    return platform::WriteTextFile(path, text) ? 0 : -1;
}
