#include "kalvoneri/model/ValueRules.h"

#include "kalvoneri/model/GroupedTable.h"
#include "kalvoneri/model/IvVektori.h"
#include "kalvoneri/model/RakOsaVektori.h"
#include "kalvoneri/model/SateilyVektori.h"
#include "kalvoneri/model/SlaiteVektori.h"
#include "kalvoneri/model/TarkHetVektori.h"
#include "kalvoneri/model/TilaVektori.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace {

using Check = std::pair<int, const ValueRule*>;  // a double column and its rule

std::string FirstProblem(const ZELalkio& row, std::initializer_list<Check> checks) {
    for (const auto& [column, rule] : checks)
        if (std::string why = StoredProblem(*rule, row.Double(column)); !why.empty()) return why;
    return {};
}

// An integer column by its rule.
std::string IntProblem(const ZELalkio& row, int column, const ValueRule& rule) {
    return StoredProblem(rule, row.Int(column));
}

std::string SpaceReferenceProblem(const ZELalkio& row, int column, const RowReferences& references) {
    return IntProblem(row, column, ReferenceRule(-1, references.spaces - 1, "tila"));
}

// Group k of a table with `groups` groups (0 when there is none).
std::string GroupReferenceProblem(int group, int groups, const char* what) {
    return StoredProblem(ReferenceRule(0, std::max(groups, 1) - 1, what), group);
}

}  // namespace

double ApplianceFullUse(int useCode) {
    switch (useCode) {
        case slaite::kPercent: return 100.0;
        case slaite::kHoursPerDay: return valuerule::kHoursOfDay;
        case slaite::kHoursPerWeek: return valuerule::kHoursOfWeek;
        case slaite::kHoursPerMonth: return valuerule::kHoursOfMonth;
        default: return 0.0;
    }
}

ValueRule ApplianceUseRule(int useCode) {
    switch (useCode) {
        case slaite::kHoursPerDay: return {.maximum = ApplianceFullUse(useCode), .decimals = valuerule::kRowDecimals, .what = "käyttö", .unit = "h/vrk"};
        case slaite::kHoursPerWeek: return {.maximum = ApplianceFullUse(useCode), .decimals = valuerule::kRowDecimals, .what = "käyttö", .unit = "h/viikko"};
        case slaite::kHoursPerMonth: return {.maximum = ApplianceFullUse(useCode), .decimals = valuerule::kRowDecimals, .what = "käyttö", .unit = "h/kk"};
        default: return {.maximum = ApplianceFullUse(slaite::kPercent), .decimals = valuerule::kRowDecimals, .what = "käyttö", .unit = "% ajasta"};
    }
}

ValueRule HeatLoadRule(int heatLoadUnit) {
    return heatLoadUnit == 1 ? valuerule::kHeatLoadPower : valuerule::kHeatLoadShare;
}

ValueRule RadiationRule(double factor) {
    return {.maximum = valuerule::kRadiationMaximum, .decimals = valuerule::kRowDecimals, .fileFactor = factor,
            .what = "säteily", .unit = factor == 1.0 ? "MJ/m2" : "kWh/m2"};
}

ValueRule ReferenceRule(int first, int last, const char* what) {
    return {.minimum = static_cast<double>(first), .maximum = static_cast<double>(last), .decimals = 0, .whole = true, .what = what};
}

const ValueRule* ParameterRule(int key) {
    static const std::pair<int, const ValueRule*> kRules[] = {
        {202, &valuerule::kDwellings},         {204, &valuerule::kCertificateArea},         {205, &valuerule::kPersons},
        {241, &valuerule::kDesignOutdoor},     {242, &valuerule::kRoomHeatingEfficiency},   {243, &valuerule::kSupplyHeatingEfficiency},
        {244, &valuerule::kWaterHeatingEfficiency}, {245, &valuerule::kDesignIndoor},       {246, &valuerule::kDesignExhaust},
        {247, &valuerule::kDesignCirculation}, {248, &valuerule::kDesignWaterFlow},         {251, &valuerule::kDesignCoolingEfficiency},
        {252, &valuerule::kDesignCoolingRatio}};
    for (const auto& [k, rule] : kRules)
        if (k == key) return rule;
    if (key > 300 && key < 350 && key % 10 != 0) return &valuerule::kSaving;
    return nullptr;
}

std::string RowNumberText(double value) {
    const double size = std::fabs(value);
    if (size > valuerule::kRowFixedMaximum || (size < valuerule::kRowFixedMinimum && value != 0.0)) return platform::FormatExp(value);
    return platform::FormatFixed(value, valuerule::kRowDecimals);
}

std::string ParameterNumberText(double value) { return platform::FormatFixed(value, valuerule::kParameterDecimals); }

const ChoiceRule* ParameterChoice(int key) {
    if (key == 201) return &valuerule::kBuildingType;
    if (key == 203) return &valuerule::kIssuedFor;
    if (key == 206) return &valuerule::kIssuedForOther;
    for (std::size_t i = 0; i < std::size(valuerule::kCertificateFlagKeys); ++i)
        if (valuerule::kCertificateFlagKeys[i] == key) return &valuerule::kCertificateFlags[i];
    return nullptr;
}

std::string RecoveryMonthsProblem(double flags) {
    if (flags == 0.0) return {};
    const ValueRule whole{.minimum = iv::kNoMonthOn, .maximum = iv::kEveryMonthOn, .decimals = 0, .whole = true,
                          .what = valuerule::kRecoveryMonths.what};
    const std::string allowed = "; sallittu on 6 ja " + valuerule::kRecoveryMonths.Allowed() + " (tai 0)";
    if (!whole.Accepts(flags)) return std::string(valuerule::kRecoveryMonths.what) + " on " + RuleNumber(flags) + allowed;
    const std::string digits = platform::FormatInt(static_cast<int>(flags)).substr(1);
    if (!valuerule::kRecoveryMonths.Accepts(digits))
        return std::string(valuerule::kRecoveryMonths.what) + " on " + RuleNumber(flags) + allowed;
    return {};
}

std::string TemperatureGroupsProblem(int groups) {
    // No group at all is a program without its weather data, which it tells at start.
    if (groups != 1) return {};
    return "projektissa ei ole lämpötilaryhmää perusryhmän lisäksi; lämpötilaryhmiä on oltava vähintään yksi";
}

std::string StoredProblem(const ValueRule& rule, double stored) { return rule.Problem(stored / rule.fileFactor); }

bool FieldTakes(const ValueRule& rule, double shown) {
    if (rule.FieldDecimals() == ValueRule::kExact && rule.decimals != ValueRule::kExact)
        return std::isfinite(shown) && shown >= rule.minimum && shown <= rule.maximum;
    return rule.Accepts(shown);
}

double StoredValue(const ValueRule& rule, double shown) {
    double stored = shown * rule.fileFactor;
    if (rule.decimals != ValueRule::kExact && !platform::ParseDouble(rule.Written(shown), stored)) return shown * rule.fileFactor;
    return stored;
}

double LowestDesignIndoor(double outdoor) { return outdoor + valuerule::kDesignIndoorAboveOutdoor; }

std::string DesignTemperaturesProblem(double outdoor, double indoor) {
    if (indoor >= LowestDesignIndoor(outdoor)) return {};
    return std::string(valuerule::kDesignIndoor.what) + " on " + platform::FormatFixed(indoor, 1) +
           "; sallittu on vähintään " + RuleNumber(valuerule::kDesignIndoorAboveOutdoor) +
           " astetta yli ulkolämpötilan (" + platform::FormatFixed(outdoor, 1) + ")";
}

std::string SpaceRowProblem(const ZELalkio& row, const RowReferences& references) {
    std::string why = IntProblem(row, 0, valuerule::kSpaceKind);
    if (why.empty())
        why = FirstProblem(
        row, {{tila::kBuildingVolume, &valuerule::kBuildingVolume},       {tila::kVolume, &valuerule::kHeatedVolume},
              {tila::kGrossArea, &valuerule::kGrossArea},                 {tila::kPersonsHeat, &valuerule::kPersonsHeat},
              {tila::kHeatCapacity, &valuerule::kHeatCapacity},           {tila::kLeakageN50, &valuerule::kLeakageN50},
              {tila::kHeatingEfficiency, &valuerule::kHeatingEfficiency}, {tila::kHeatingPrice, &valuerule::kHeatingPrice},
              {tila::kHeatingGeneration, &valuerule::kHeatingGeneration}, {tila::kHeatingOther, &valuerule::kHeatingOther},
              {tila::kHeatingStorage, &valuerule::kHeatingStorage},       {tila::kWaterGeneration, &valuerule::kWaterGeneration},
              {tila::kWaterCirculation, &valuerule::kWaterCirculation},   {tila::kWaterStorage, &valuerule::kWaterStorage},
              {tila::kHeatingLossShare, &valuerule::kHeatingLossShare},   {tila::kWaterLossShare, &valuerule::kWaterLossShare}});
    // The space dialog lists the temperature groups after the base group.
    if (why.empty())
        why = StoredProblem(ReferenceRule(1, std::max(references.temperatureGroups - 1, 1), "lämpötilaryhmä"),
                            row.Double(tila::kTemperatureGroup));
    if (!why.empty()) return why;
    // The sign of the cooling efficiency says whether the space is cooled, and the set point is
    // used without its sign; a coefficient of 0 or less is no coefficient: 3 is used and shown.
    why = StoredProblem(valuerule::kCoolingEfficiency, std::fabs(row.Double(tila::kCoolingEfficiency)));
    if (why.empty()) why = StoredProblem(valuerule::kCoolingSetPoint, std::fabs(row.Double(tila::kCoolingSetPoint)));
    if (why.empty() && row.Double(tila::kCoolingCop) > 0.0) why = StoredProblem(valuerule::kCoolingCop, row.Double(tila::kCoolingCop));
    return why;
}

std::string ComponentRowProblem(const ZELalkio& row, const RowReferences& references) {
    std::string why = IntProblem(row, rakosa::kGroup, valuerule::kComponentGroup);
    if (why.empty()) why = SpaceReferenceProblem(row, rakosa::kSpace, references);
    if (why.empty()) why = SpaceReferenceProblem(row, rakosa::kSecondSpace, references);
    if (why.empty())
        why = GroupReferenceProblem(row.Int(rakosa::kTemperatureGroup), references.temperatureGroups, "lämpötilaryhmä");
    if (why.empty())
        why = FirstProblem(row, {{rakosa::kU, &valuerule::kComponentU}, {rakosa::kArea, &valuerule::kComponentArea},
                                 {rakosa::kPieces, &valuerule::kComponentPieces}});
    if (!why.empty() || row.Int(rakosa::kGroup) != rakosa::kWindowGroup) return why;
    // A window's orientation 0 is none; the dialog then stores no radiation group either.
    const int orientation = row.Int(rakosa::kOrientation);
    why = IntProblem(row, rakosa::kOrientation, ReferenceRule(0, sateily::kOrientations, "ilmansuunta"));
    if (why.empty() && orientation > 0)
        why = GroupReferenceProblem(row.Int(rakosa::kRadiationGroup), references.radiationGroups, "säteilyryhmä");
    if (why.empty())
        why = FirstProblem(row, {{rakosa::kG, &valuerule::kWindowG},
                                 {rakosa::kFrameFactor, &valuerule::kWindowFrame},
                                 {rakosa::kHorizonAngle, &valuerule::kHorizonAngle},
                                 {rakosa::kOverhangAngle, &valuerule::kOverhangAngle},
                                 {rakosa::kSideFinAngle, &valuerule::kSideFinAngle}});
    for (int m = 0; m < 12 && why.empty(); ++m) why = StoredProblem(valuerule::kCurtainFactor, row.Double(rakosa::kCurtainJanuary + m));
    return why;
}

std::string VentilationRowProblem(const ZELalkio& row, const RowReferences& references) {
    std::string why = IntProblem(row, iv::kKind, valuerule::kVentilationKind);
    if (why.empty()) why = SpaceReferenceProblem(row, iv::kSpace, references);
    if (why.empty() && row.Int(iv::kKind) != iv::kHotWater)
        why = GroupReferenceProblem(row.Int(iv::kTemperatureGroup), references.temperatureGroups, "lämpötilaryhmä");
    if (!why.empty()) return why;
    switch (row.Int(iv::kKind)) {
        case iv::kNatural: return FirstProblem(row, {{iv::kAirChangeRate, &valuerule::kAirChangeRate}});
        case iv::kMechanical: {
            why = IntProblem(row, iv::kSystemType, valuerule::kSystemType);
            if (why.empty())
                why = FirstProblem(row, {{iv::kAirFlow, &valuerule::kAirFlow},
                                         {iv::kHoursPerDay, &valuerule::kHoursPerDay},
                                         {iv::kDaysPerWeek, &valuerule::kDaysPerWeek},
                                         {iv::kRunFactor, &valuerule::kRunFactor},
                                         {iv::kSpecificPower, &valuerule::kSpecificPower}});
            const int device = row.Int(iv::kSystemType);
            // The heat pumps keep their own figures in the months' columns.
            for (int column : {iv::kFlagsJanJun, iv::kFlagsJulDec})
                if (why.empty() && (device == iv::kSupplyExhaust || device == iv::kExhaustOnly))
                    why = RecoveryMonthsProblem(row.Double(column));
            if (why.empty() && device == iv::kSupplyExhaust)
                why = FirstProblem(row, {{iv::kRecoveryEfficiency, &valuerule::kRecoveryEfficiency}});
            if (why.empty() && (device == iv::kHeatPumpHotWater || device == iv::kHeatPumpHeating))
                why = FirstProblem(row, {{iv::kWasteAirTemperature, &valuerule::kWasteAirTemperature},
                                         {iv::kHeatPumpCop, &valuerule::kHeatPumpCop}});
            // A supply set point below 0 is the mark of no supply-air heating; its ratio is then
            // the dialog's own.
            if (why.empty() && device != iv::kExhaustOnly && row.Double(iv::kSupplySetPoint) >= 0.0)
                why = FirstProblem(row, {{iv::kSupplySetPoint, &valuerule::kSupplySetPoint}, {iv::kFlowRatio, &valuerule::kFlowRatio}});
            return why;
        }
        default:
            return FirstProblem(row, {{iv::kConsumption, &valuerule::kWaterConsumption},
                                      {iv::kConsumptionUnit, &valuerule::kHotWaterUnit},
                                      {iv::kHotTemperature, &valuerule::kHotWaterTemperature},
                                      {iv::kColdTemperature, &valuerule::kColdWaterTemperature},
                                      {iv::kHeatLoadShare, &valuerule::kWaterHeatLoadShare}});
    }
}

std::string ApplianceRowProblem(const ZELalkio& row, const RowReferences& references) {
    std::string why = SpaceReferenceProblem(row, slaite::kSpace, references);
    if (why.empty()) why = IntProblem(row, slaite::kUseCode, valuerule::kApplianceUseCode);
    if (why.empty()) why = IntProblem(row, slaite::kHeatLoadUnit, valuerule::kHeatLoadUnit);
    if (why.empty()) why = FirstProblem(row, {{slaite::kPower, &valuerule::kAppliancePower}});
    const int code = row.Int(slaite::kUseCode);
    if (why.empty() && code != slaite::kAnnual && code != slaite::kAnnualPerArea)
        why = StoredProblem(ApplianceUseRule(code), row.Double(slaite::kUse));
    if (why.empty()) why = FirstProblem(row, {{slaite::kCount, &valuerule::kApplianceCount}});
    if (why.empty()) why = StoredProblem(HeatLoadRule(row.Int(slaite::kHeatLoadUnit)), row.Double(slaite::kHeatLoad));
    return why;
}

std::string PeriodRowProblem(const ZELalkio& row) {
    if (row.Double(tarkhet::kDuration) == kGroupHeaderLength) return {};
    return FirstProblem(row, {{tarkhet::kDuration, &valuerule::kPeriodLength},
                              {tarkhet::kIndoor, &valuerule::kIndoorTemperature},
                              {tarkhet::kOutdoor, &valuerule::kOutdoorTemperature}});
}

std::string RadiationRowProblem(const ZELalkio& row, double factor) {
    if (row.Double(sateily::kDuration) == kGroupHeaderLength) return {};
    if (std::string why = FirstProblem(row, {{sateily::kDuration, &valuerule::kPeriodLength}}); !why.empty()) return why;
    const ValueRule rule = RadiationRule(factor);
    for (int k = 1; k <= sateily::kOrientations; ++k)
        if (std::string why = StoredProblem(rule, row.Double(k)); !why.empty()) return why;
    return {};
}

std::string GroupStructureProblem(const GroupedTable& table, int& row) {
    row = -1;
    if (table.count == 0) return {};
    int basePeriods = -1, periods = 0, header = -1;
    auto groupEnds = [&](int at) -> std::string {
        if (header < 0) return {};
        if (basePeriods < 0) basePeriods = periods;
        if (periods == basePeriods) return {};
        row = at;
        return "ryhmässä on " + std::to_string(periods) + " jaksoa; sallittu on perusryhmän " +
               std::to_string(basePeriods) + " jaksoa";
    };
    for (int r = 0; r < table.count; ++r) {
        const double length = table.GetDouble(r, 0);
        if (length >= 0.0) {
            if (header < 0) {
                row = r;
                return "ensimmäinen rivi ei ole ryhmän otsikko";
            }
            ++periods;
            continue;
        }
        if (length != kGroupHeaderLength) {
            row = r;
            return StoredProblem(valuerule::kPeriodLength, length);
        }
        if (std::string why = groupEnds(r - 1); !why.empty()) return why;
        header = r;
        periods = 0;
    }
    return groupEnds(table.count - 1);
}
