#include "kalvoneri/model/RadiationDatabase.h"

#include "common/TextRoutines.h"
#include "kalvoneri/model/DatabaseLines.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/model/WeatherFields.h"

#include <vector>

int ReadRadiationDatabase(SateilyVektori& table, const char* path, const char* groupName,
                          int intValue, std::string* nameOut, int maxPeriods, std::string* refused,
                          std::vector<std::string>* notRead) {
    static const std::vector<int> fullTypes = {11, kFieldText, kFieldDouble, kFieldDouble,
                                               kFieldDouble, kFieldDouble, kFieldDouble, kFieldDouble,
                                               kFieldDouble, kFieldDouble, kFieldDouble, kFieldDouble};
    static const std::vector<int> shortTypes = {7, kFieldText, kFieldDouble, kFieldDouble,
                                                kFieldDouble, kFieldDouble, kFieldDouble, kFieldDouble};
    // A line is read in the full form when it fits it; in the short form only when it has nothing
    // past its seventh field, so that a full line with a damaged number is not taken short, with its
    // last four orientations lost.
    auto parse = [](const std::string& line, DatabaseLine& row) {
        std::vector<std::string> texts(1);
        std::vector<double> doubles(sateily::kDoubles, 0.0);
        row.fields = fullTypes[0];
        const int full = SplitTypedFields(';', line, fullTypes, &texts, &doubles, nullptr, 0);
        if (full < 0) {
            std::size_t afterSeventh = std::string::npos, from = 0;
            for (int f = 0; f < shortTypes[0]; ++f) {
                afterSeventh = line.find(';', from);
                if (afterSeventh == std::string::npos) break;
                from = afterSeventh + 1;
            }
            if (afterSeventh != std::string::npos && line.find_first_not_of(';', afterSeventh) != std::string::npos)
                return full;
            doubles.assign(sateily::kDoubles, 0.0);
            const int result = SplitTypedFields(';', line, shortTypes, &texts, &doubles, nullptr, 0);
            if (result < 0) return result;
            row.fields = shortTypes[0];
        }
        row.name = texts[0];
        row.doubles.assign(doubles.begin(), doubles.begin() + sateily::kDoubles);
        return 0;
    };
    const double header[] = {-1.0, 1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
    return ReadDatabaseFile(table, path, groupName, intValue, nameOut, maxPeriods,
                            [&](const char* g) { return table.FindGroup(g); }, parse, {fullTypes, shortTypes}, RadiationDatabaseFields(), header,
                            [](const ZELalkio& row) {
                                // A project's rows keep any radiation; what a database brings is
                                // weather, and a window's solar gain cannot be negative.
                                std::string why = RadiationRowProblem(row);
                                return why.empty() ? WeatherFieldsProblem(RadiationDatabaseFields(), row) : why;
                            },
                            refused, notRead);
}
