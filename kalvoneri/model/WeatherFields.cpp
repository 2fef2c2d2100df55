#include "kalvoneri/model/WeatherFields.h"

#include "kalvoneri/model/SateilyVektori.h"
#include "kalvoneri/model/TarkHetVektori.h"
#include "kalvoneri/model/ValueRules.h"

#include <vector>

namespace {

using Line = WeatherField::Line;
constexpr const ValueRule* kNotKept = nullptr;

// Radiation as the files keep it, MJ/m2.
const ValueRule& FileRadiation() {
    static const ValueRule kRule = RadiationRule(1.0);
    return kRule;
}

std::vector<WeatherField> TemperatureDatabase() {
    namespace v = valuerule;
    std::vector<WeatherField> t{{Line::kGroup, 1, &v::kTemperatureGroupName}};
    // The name line's numbers only mark it: a negative duration.
    for (int column = 2; column <= 6; ++column) t.push_back({Line::kGroup, column, kNotKept, -1, "-1.0"});
    t.push_back({Line::kPeriod, 1, &v::kPeriodName});
    t.push_back({Line::kPeriod, 2, &v::kOutdoorTemperature, tarkhet::kOutdoor});
    t.push_back({Line::kPeriod, 3, &v::kIndoorTemperature, tarkhet::kIndoor});
    // The humidities belong to the climate-case files that share the layout.
    t.push_back({Line::kPeriod, 4, kNotKept, -1, "90.0"});
    t.push_back({Line::kPeriod, 5, kNotKept, -1, "50.0"});
    t.push_back({Line::kPeriod, 6, &v::kPeriodLength, tarkhet::kDuration});
    return t;
}

std::vector<WeatherField> RadiationDatabase() {
    std::vector<WeatherField> t{{Line::kGroup, 1, &valuerule::kRadiationGroupName}};
    for (int column = 2; column <= 2 + sateily::kOrientations; ++column) t.push_back({Line::kGroup, column, kNotKept});
    t.push_back({Line::kPeriod, 1, &valuerule::kRadiationPeriodName});
    t.push_back({Line::kPeriod, 2, &valuerule::kPeriodLength, sateily::kDuration});
    for (int k = 1; k <= sateily::kOrientations; ++k) t.push_back({Line::kPeriod, 2 + k, &FileRadiation(), k});
    return t;
}

// A row line: the name, the doubles in the table's order, the integer.
std::vector<WeatherField> WeatherFile(int section) {
    const int doubles = section == 201 ? tarkhet::kDoubles : sateily::kDoubles;
    const bool temperatures = section == 201;
    std::vector<WeatherField> t{
        {Line::kGroup, 1, temperatures ? &valuerule::kTemperatureGroupName : &valuerule::kRadiationGroupName}};
    for (int column = 2; column <= doubles + 2; ++column) t.push_back({Line::kGroup, column, kNotKept});
    t.push_back({Line::kPeriod, 1, temperatures ? &valuerule::kPeriodName : &valuerule::kRadiationPeriodName});
    if (section == 201) {
        t.push_back({Line::kPeriod, 2, &valuerule::kPeriodLength, tarkhet::kDuration});
        t.push_back({Line::kPeriod, 3, &valuerule::kIndoorTemperature, tarkhet::kIndoor});
        t.push_back({Line::kPeriod, 4, &valuerule::kOutdoorTemperature, tarkhet::kOutdoor});
    } else {
        t.push_back({Line::kPeriod, 2, &valuerule::kPeriodLength, sateily::kDuration});
        for (int k = 1; k <= sateily::kOrientations; ++k) t.push_back({Line::kPeriod, 2 + k, &FileRadiation(), k});
    }
    t.push_back({Line::kPeriod, doubles + 2, kNotKept});
    return t;
}

}  // namespace

bool WeatherField::Kept() const {
    const ValueRule* const* number = std::get_if<const ValueRule*>(&rule);
    return number == nullptr || *number != nullptr;
}

std::span<const WeatherField> TemperatureDatabaseFields() {
    static const std::vector<WeatherField> kTable = TemperatureDatabase();
    return kTable;
}

std::span<const WeatherField> RadiationDatabaseFields() {
    static const std::vector<WeatherField> kTable = RadiationDatabase();
    return kTable;
}

std::span<const WeatherField> WeatherFileFields(int section) {
    static const std::vector<WeatherField> kTemperatures = WeatherFile(201);
    static const std::vector<WeatherField> kRadiation = WeatherFile(302);
    return section == 201 ? kTemperatures : kRadiation;
}

std::string LineNameProblem(std::span<const WeatherField> fields, WeatherField::Line line, std::string_view name) {
    for (const WeatherField& field : fields)
        if (const TextRule* const* text = std::get_if<const TextRule*>(&field.rule); text != nullptr && field.line == line)
            return (*text)->Problem(name);
    return {};
}

std::string WeatherRowProblem(int section, const ZELalkio& row) {
    const Line line = row.Double(0) == kGroupHeaderLength ? Line::kGroup : Line::kPeriod;
    for (const WeatherField& field : WeatherFileFields(section)) {
        if (field.line != line || !field.Kept()) continue;
        std::string why;
        if (const TextRule* const* text = std::get_if<const TextRule*>(&field.rule)) {
            const char* name = row.Text(0);
            why = (*text)->Problem(name != nullptr ? name : "");
        } else if (const ValueRule* const* number = std::get_if<const ValueRule*>(&field.rule)) {
            why = StoredProblem(**number, row.Double(field.value));
        }
        if (!why.empty()) return why;
    }
    return {};
}
