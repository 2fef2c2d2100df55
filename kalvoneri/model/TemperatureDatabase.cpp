#include "kalvoneri/model/TemperatureDatabase.h"

#include "common/TextRoutines.h"
#include "kalvoneri/model/ValueRules.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"

#include <cstdio>
#include <cerrno>
#include <filesystem>

#include <unistd.h>

#include <vector>

int ReadTemperatureDatabase(TarkHetVektori& table, const char* path, const char* groupName,
                            int intValue, std::string* nameOut, int maxPeriods, std::string* refused) {
    static const std::vector<int> types = {6, kFieldText, kFieldDouble, kFieldDouble, kFieldDouble,
                                           kFieldDouble, kFieldDouble};
    std::vector<std::string> texts(1);
    std::vector<double> doubles(5);
    auto parse = [&](const std::string& line, DatabaseLine& row) {
        const int result = SplitTypedFields(';', line, types, &texts, &doubles, nullptr, 0);
        if (result < 0) return result;
        // File order: outdoor, indoor, two humidities, duration.
        row.name = texts[0];
        row.doubles = {doubles[4], doubles[1], doubles[0]};
        row.fields = types[0];
        return 0;
    };
    const double header[] = {-1.0, 1.0, -1.0};
    return ReadDatabaseFile(table, path, groupName, intValue, nameOut, maxPeriods,
                            [&](const char* g) { return table.FindGroupByName(g); }, parse, {types}, header,
                            PeriodRowProblem, refused);
}

int WriteTemperatureDatabase(const TarkHetVektori& table, int k, const char* path, const char* groupName,
                             int* osError) {
    const int header = table.GroupHeaderIndex(k);
    if (header < 0) return -2;
    if (path == nullptr) return -1;
    auto name = [&](int row) {
        const char* t = table.GetText(row, 0);
        return std::string(t != nullptr ? t : "?");
    };
    // Lines end in CR LF: the files are exchanged with spreadsheet and Windows tools that expect it.
    std::string text = (groupName != nullptr ? std::string(groupName) : name(header)) + ";-1.0;-1.0;-1.0;-1.0;-1.0\r\n";
    const int periods = table.PeriodCount(k);
    for (int p = 1; p <= periods; ++p) {
        const int row = header + p;
        text += name(row) + ";" + platform::FormatFixed(table.GetDouble(row, tarkhet::kOutdoor), 3) +
                ";" + platform::FormatFixed(table.GetDouble(row, tarkhet::kIndoor), 3) +
                ";90.0;50.0;" + platform::FormatFixed(table.GetDouble(row, tarkhet::kDuration), 3) +
                "\r\n";
    }
    // A file the user may not write keeps its content: the atomic rename below would replace it
    // regardless. Asked of the system without opening the file, so nothing is written to it.
    const std::filesystem::path target = platform::NativePath(path);
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
        if (osError != nullptr) *osError = errno;
        return -1;
    }
    if (platform::WriteFileAtomically(target, text)) return 0;
    if (osError != nullptr) *osError = platform::LastWriteError();
    return -1;
}
