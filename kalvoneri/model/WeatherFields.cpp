#include "kalvoneri/model/WeatherFields.h"

#include "kalvoneri/model/ProjectFields.h"
#include "kalvoneri/model/SateilyVektori.h"
#include "kalvoneri/model/TarkHetVektori.h"
#include "kalvoneri/model/ValueRules.h"

#include <variant>
#include <vector>

namespace {

using Line = WeatherField::Line;
constexpr const ValueRule* kNotKept = nullptr;

// The radiation dialog's typed rule as the files keep the value, MJ/m2.
const ValueRule& TypedFileRadiation() {
    static const ValueRule kRule = RadiationRule(1.0);
    return kRule;
}

// A period line's number: its file rule, the period or radiation dialog's typed rule and the row's double.
WeatherField Number(int column, const ValueRule& rule, const ValueRule& typed, int value) {
    return {Line::kPeriod, column, &rule, &typed, value};
}

std::vector<WeatherField> TemperatureDatabase() {
    namespace v = valuerule;
    std::vector<WeatherField> t{{Line::kGroup, 1, &v::kDatabaseTemperatureGroupName, &v::kTypedTemperatureGroupName}};
    // The name line's numbers only mark it: a negative duration.
    for (int column = 2; column <= 6; ++column) t.push_back({Line::kGroup, column, kNotKept, {}, -1, "-1.0"});
    t.push_back({Line::kPeriod, 1, &v::kPeriodName, &v::kTypedPeriodName});
    t.push_back(Number(2, v::kOutdoorTemperature, v::kTypedOutdoorTemperature, tarkhet::kOutdoor));
    t.push_back(Number(3, v::kIndoorTemperature, v::kTypedIndoorTemperature, tarkhet::kIndoor));
    // The humidities belong to the climate-case files that share the layout.
    t.push_back({Line::kPeriod, 4, kNotKept, {}, -1, "90.0"});
    t.push_back({Line::kPeriod, 5, kNotKept, {}, -1, "50.0"});
    t.push_back(Number(6, v::kPeriodLength, v::kTypedPeriodLength, tarkhet::kDuration));
    return t;
}

std::vector<WeatherField> RadiationDatabase() {
    namespace v = valuerule;
    std::vector<WeatherField> t{{Line::kGroup, 1, &v::kDatabaseRadiationGroupName, &v::kTypedRadiationGroupName}};
    for (int column = 2; column <= 2 + sateily::kOrientations; ++column) t.push_back({Line::kGroup, column, kNotKept});
    t.push_back({Line::kPeriod, 1, &v::kRadiationPeriodName, &v::kTypedRadiationPeriodName});
    t.push_back(Number(2, v::kPeriodLength, v::kTypedPeriodLength, sateily::kDuration));
    for (int k = 1; k <= sateily::kOrientations; ++k) t.push_back(Number(2 + k, v::file::kDatabaseRadiation, TypedFileRadiation(), k));
    return t;
}

// A row line: the name, the doubles in the table's order, the integer.
std::vector<WeatherField> WeatherFile(int section) {
    namespace v = valuerule;
    const int doubles = section == 201 ? tarkhet::kDoubles : sateily::kDoubles;
    const bool temperatures = section == 201;
    std::vector<WeatherField> t{{Line::kGroup, 1, temperatures ? &v::kTemperatureGroupName : &v::kRadiationGroupName,
                                 temperatures ? &v::kTypedTemperatureGroupName : &v::kTypedRadiationGroupName}};
    for (int column = 2; column <= doubles + 2; ++column) t.push_back({Line::kGroup, column, kNotKept});
    t.push_back({Line::kPeriod, 1, temperatures ? &v::kPeriodName : &v::kRadiationPeriodName,
                 temperatures ? &v::kTypedPeriodName : &v::kTypedRadiationPeriodName});
    if (section == 201) {
        t.push_back(Number(2, v::kPeriodLength, v::kTypedPeriodLength, tarkhet::kDuration));
        t.push_back(Number(3, v::kIndoorTemperature, v::kTypedIndoorTemperature, tarkhet::kIndoor));
        t.push_back(Number(4, v::kOutdoorTemperature, v::kTypedOutdoorTemperature, tarkhet::kOutdoor));
    } else {
        t.push_back(Number(2, v::kPeriodLength, v::kTypedPeriodLength, sateily::kDuration));
        for (int k = 1; k <= sateily::kOrientations; ++k) t.push_back(Number(2 + k, v::kRadiation, TypedFileRadiation(), k));
    }
    t.push_back({Line::kPeriod, doubles + 2, kNotKept});
    return t;
}

// The table with each field's format and, where its file rule takes less, why.
std::vector<WeatherField> WithFormats(std::vector<WeatherField> fields, bool database) {
    for (WeatherField& field : fields) {
        if (!field.Kept()) continue;
        if (std::holds_alternative<const TextRule*>(field.rule))
            field.format = format::Text(database && field.line == Line::kGroup ? tarkhet::kMaxName : 0, TextCarries::kRowField);
        else
            field.format = format::RowNumber(valuerule::kRowDecimals, valuerule::kRowMaximum);
        field.narrowed = FileRuleNarrowing(field.rule);
    }
    return fields;
}

}  // namespace

bool WeatherField::Kept() const {
    const ValueRule* const* number = std::get_if<const ValueRule*>(&rule);
    return number == nullptr || *number != nullptr;
}

std::span<const WeatherField> TemperatureDatabaseFields() {
    static const std::vector<WeatherField> kTable = WithFormats(TemperatureDatabase(), true);
    return kTable;
}

std::span<const WeatherField> RadiationDatabaseFields() {
    static const std::vector<WeatherField> kTable = WithFormats(RadiationDatabase(), true);
    return kTable;
}

std::span<const WeatherField> WeatherFileFields(int section) {
    static const std::vector<WeatherField> kTemperatures = WithFormats(WeatherFile(201), false);
    static const std::vector<WeatherField> kRadiation = WithFormats(WeatherFile(302), false);
    return section == 201 ? kTemperatures : kRadiation;
}

std::string LineNameProblem(std::span<const WeatherField> fields, WeatherField::Line line, std::string_view name) {
    for (const WeatherField& field : fields)
        if (const TextRule* const* text = std::get_if<const TextRule*>(&field.rule); text != nullptr && field.line == line)
            return (*text)->Problem(name);
    return {};
}

std::string WeatherRowProblem(int section, const ZELalkio& row) { return WeatherFieldsProblem(WeatherFileFields(section), row); }

std::string WeatherFieldsProblem(std::span<const WeatherField> fields, const ZELalkio& row) {
    const Line line = IsGroupHeaderLength(row.Double(0)) ? Line::kGroup : Line::kPeriod;
    // A header's length is any negative number the row line keeps as one.
    if (line == Line::kGroup)
        if (std::string why = valuerule::kHeaderLength.Problem(row.Double(0)); !why.empty()) return why;
    for (const WeatherField& field : fields) {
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
