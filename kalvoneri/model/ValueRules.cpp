#include "kalvoneri/model/ValueRules.h"

#include "kalvoneri/model/IvVektori.h"
#include "kalvoneri/model/RakOsaVektori.h"
#include "kalvoneri/model/SateilyVektori.h"
#include "kalvoneri/model/SlaiteVektori.h"
#include "kalvoneri/model/TarkHetVektori.h"
#include "kalvoneri/model/TilaVektori.h"
#include "platform/core/Numbers.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using Check = std::pair<int, const ValueRule*>;  // a double column and its rule

std::string FirstProblem(const ZELalkio& row, std::initializer_list<Check> checks) {
    for (const auto& [column, rule] : checks)
        if (std::string why = RuleProblem(*rule, row.Double(column)); !why.empty()) return why;
    return {};
}

}  // namespace

std::string RuleNumber(double value) {
    if (!(std::fabs(value) < 1e15)) return platform::FormatShortest(value);
    if (value == std::floor(value)) return platform::FormatInt(static_cast<long long>(value));
    // Decimals written out ("0.00001", not "1e-05"), as many as the value needs up to ten.
    std::string text = platform::FormatFixed(value, 10);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "0" || text == "-0" ? platform::FormatShortest(value) : text;
}

ValueRule ApplianceUseRule(int useCode) {
    switch (useCode) {
        case slaite::kHoursPerDay: return {0.0, 24.0, "käyttö [h/vrk]"};
        case slaite::kHoursPerWeek: return {0.0, 168.0, "käyttö [h/viikko]"};
        case slaite::kHoursPerMonth: return {0.0, 744.0, "käyttö [h/kk]"};
        default: return {0.0, 100.0, "käyttö [% ajasta]"};
    }
}

ValueRule RadiationRule(double factor) {
    return {0.0, valuerule::kRadiationMaximum, factor == 1.0 ? "säteily [MJ/m2]" : "säteily [kWh/m2]", factor};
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

std::string RuleProblem(const ValueRule& rule, double stored) {
    const double shown = stored / rule.factor;
    if (shown >= rule.minimum && shown <= rule.maximum) return {};
    return std::string(rule.what) + " on " + (std::isfinite(shown) ? RuleNumber(shown) : std::string("ei luku")) +
           "; sallittu on " + RuleNumber(rule.minimum) + " ... " + RuleNumber(rule.maximum);
}

std::string SpaceRowProblem(const ZELalkio& row) {
    std::string why = FirstProblem(
        row, {{tila::kBuildingVolume, &valuerule::kBuildingVolume},       {tila::kVolume, &valuerule::kHeatedVolume},
              {tila::kGrossArea, &valuerule::kGrossArea},                 {tila::kPersonsHeat, &valuerule::kPersonsHeat},
              {tila::kHeatCapacity, &valuerule::kHeatCapacity},           {tila::kLeakageN50, &valuerule::kLeakageN50},
              {tila::kHeatingEfficiency, &valuerule::kHeatingEfficiency}, {tila::kHeatingPrice, &valuerule::kHeatingPrice},
              {tila::kHeatingGeneration, &valuerule::kHeatingGeneration}, {tila::kHeatingOther, &valuerule::kHeatingOther},
              {tila::kHeatingStorage, &valuerule::kHeatingStorage},       {tila::kWaterGeneration, &valuerule::kWaterGeneration},
              {tila::kWaterCirculation, &valuerule::kWaterCirculation},   {tila::kWaterStorage, &valuerule::kWaterStorage},
              {tila::kHeatingLossShare, &valuerule::kHeatingLossShare},   {tila::kWaterLossShare, &valuerule::kWaterLossShare}});
    if (!why.empty()) return why;
    // The sign of the cooling efficiency says whether the space is cooled, and the set point is
    // used without its sign; a coefficient of 0 or less is no coefficient: 3 is used and shown.
    why = RuleProblem(valuerule::kCoolingEfficiency, std::fabs(row.Double(tila::kCoolingEfficiency)));
    if (why.empty()) why = RuleProblem(valuerule::kCoolingSetPoint, std::fabs(row.Double(tila::kCoolingSetPoint)));
    if (why.empty() && row.Double(tila::kCoolingCop) > 0.0) why = RuleProblem(valuerule::kCoolingCop, row.Double(tila::kCoolingCop));
    return why;
}

std::string ComponentRowProblem(const ZELalkio& row) {
    std::string why = FirstProblem(
        row, {{rakosa::kU, &valuerule::kComponentU}, {rakosa::kArea, &valuerule::kComponentArea}, {rakosa::kPieces, &valuerule::kComponentPieces}});
    if (!why.empty() || row.Int(rakosa::kGroup) != rakosa::kWindowGroup) return why;
    why = FirstProblem(row, {{rakosa::kG, &valuerule::kWindowG},
                             {rakosa::kFrameFactor, &valuerule::kWindowFrame},
                             {rakosa::kHorizonAngle, &valuerule::kHorizonAngle},
                             {rakosa::kOverhangAngle, &valuerule::kOverhangAngle},
                             {rakosa::kSideFinAngle, &valuerule::kSideFinAngle}});
    for (int m = 0; m < 12 && why.empty(); ++m) why = RuleProblem(valuerule::kCurtainFactor, row.Double(rakosa::kCurtainJanuary + m));
    return why;
}

std::string VentilationRowProblem(const ZELalkio& row) {
    switch (row.Int(iv::kKind)) {
        case iv::kNatural: return FirstProblem(row, {{iv::kAirChangeRate, &valuerule::kAirChangeRate}});
        case iv::kMechanical: {
            std::string why = FirstProblem(row, {{iv::kAirFlow, &valuerule::kAirFlow},
                                                 {iv::kHoursPerDay, &valuerule::kHoursPerDay},
                                                 {iv::kDaysPerWeek, &valuerule::kDaysPerWeek},
                                                 {iv::kRunFactor, &valuerule::kRunFactor},
                                                 {iv::kSpecificPower, &valuerule::kSpecificPower}});
            // A system type the dialog does not know it shows, and checks, as supply and exhaust.
            int device = row.Int(iv::kSystemType);
            if (device < iv::kSupplyExhaust || device > iv::kHeatPumpHeating) device = iv::kSupplyExhaust;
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
        case iv::kHotWater:
            return FirstProblem(row, {{iv::kConsumption, &valuerule::kWaterConsumption},
                                      {iv::kHotTemperature, &valuerule::kHotWaterTemperature},
                                      {iv::kColdTemperature, &valuerule::kColdWaterTemperature},
                                      {iv::kHeatLoadShare, &valuerule::kWaterHeatLoadShare}});
        default: return {};
    }
}

std::string ApplianceRowProblem(const ZELalkio& row) {
    std::string why = FirstProblem(row, {{slaite::kPower, &valuerule::kAppliancePower}});
    const int code = row.Int(slaite::kUseCode);
    if (why.empty() && code != slaite::kAnnual && code != slaite::kAnnualPerArea)
        why = RuleProblem(ApplianceUseRule(code), row.Double(slaite::kUse));
    if (why.empty())
        why = FirstProblem(row, {{slaite::kCount, &valuerule::kApplianceCount},
                                 {slaite::kHeatLoad, row.Int(slaite::kHeatLoadUnit) == 1 ? &valuerule::kHeatLoadPower : &valuerule::kHeatLoadShare}});
    return why;
}

std::string PeriodRowProblem(const ZELalkio& row) {
    if (row.Double(tarkhet::kDuration) < 0.0) return {};  // a group's header
    return FirstProblem(row, {{tarkhet::kDuration, &valuerule::kPeriodLength},
                              {tarkhet::kIndoor, &valuerule::kIndoorTemperature},
                              {tarkhet::kOutdoor, &valuerule::kOutdoorTemperature}});
}

std::string RadiationRowProblem(const ZELalkio& row, double factor) {
    if (row.Double(sateily::kDuration) < 0.0) return {};  // a group's header
    const ValueRule rule = RadiationRule(factor);
    for (int k = 1; k <= sateily::kOrientations; ++k)
        if (std::string why = RuleProblem(rule, row.Double(k)); !why.empty()) return why;
    return {};
}
