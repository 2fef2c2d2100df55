#include "kalvoneri/model/RadiationDatabase.h"

#include "common/TextRoutines.h"
#include "kalvoneri/model/DatabaseLines.h"
#include "kalvoneri/model/ValueRules.h"

#include <vector>

int ReadRadiationDatabase(SateilyVektori& table, const char* path, const char* groupName,
                          int intValue, std::string* nameOut, int maxPeriods, std::string* refused,
                          double radiationFactor) {
    static const std::vector<int> fullTypes = {11, kFieldText, kFieldDouble, kFieldDouble,
                                               kFieldDouble, kFieldDouble, kFieldDouble, kFieldDouble,
                                               kFieldDouble, kFieldDouble, kFieldDouble, kFieldDouble};
    static const std::vector<int> shortTypes = {7, kFieldText, kFieldDouble, kFieldDouble,
                                                kFieldDouble, kFieldDouble, kFieldDouble, kFieldDouble};
    auto parse = [](const std::string& line, DatabaseLine& row) {
        std::vector<std::string> texts(1);
        std::vector<double> doubles(sateily::kDoubles, 0.0);
        if (SplitTypedFields(';', line, fullTypes, &texts, &doubles, nullptr, 0) < 0) {
            doubles.assign(sateily::kDoubles, 0.0);
            const int result = SplitTypedFields(';', line, shortTypes, &texts, &doubles, nullptr, 0);
            if (result < 0) return result;
        }
        row.name = texts[0];
        row.doubles.assign(doubles.begin(), doubles.begin() + sateily::kDoubles);
        return 0;
    };
    const double header[] = {-1.0, 1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
    return ReadDatabaseFile(table, path, groupName, intValue, nameOut, maxPeriods,
                            [&](const char* g) { return table.FindGroup(g); }, parse, header,
                            [radiationFactor](const ZELalkio& row) { return RadiationRowProblem(row, radiationFactor); },
                            refused);
}
