/*
 * Builds the project file's field table once and answers questions from it. Build lists every
 * field as a section, a column, line or key, a file rule, an optional dialog (typed) rule, a
 * predicate saying which rows use it, a reference list and flags. ProjectFieldTable then adds each
 * field's narrowing reason and its format limit. The other functions only read that table: they
 * look up fields, map a dialog rule back to its file rule, list narrowed rules and format-limit
 * problems together with the weather formats, and check one row's texts, numbers and codes before
 * it is saved.
 */
#include "kalvoneri/model/ProjectFields.h"

#include "kalvoneri/model/IvVektori.h"
#include "kalvoneri/model/ModelCheck.h"
#include "kalvoneri/model/RakOsaVektori.h"
#include "kalvoneri/model/SateilyVektori.h"
#include "kalvoneri/model/SlaiteVektori.h"
#include "kalvoneri/model/TarkHetVektori.h"
#include "kalvoneri/model/TilaVektori.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/model/WeatherFields.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using List = ProjectField::List;
using Ref = ReferenceRule;

// The place of a row's number and code on its line: the texts lead, the numbers follow, the codes end it.
constexpr int Number(int texts, int column) { return texts + column; }
// Row lines keep texts first, then doubles, then integer codes, so a column is an offset into that
// order. For example, a row of 1 text and 20 numbers puts Number(1, 3) at 4 and Code(1, 20, 0) at
// 21.
constexpr int Code(int texts, int numbers, int column) { return texts + numbers + column; }

// References as the model's check counts them.
constexpr Ref kSpaceOfRow{.first = -1, .what = "tila", .rows = "vaihtoehtoja"};    // -1: no space
// `first` is the value the reference's numbering starts at. RowFieldsProblem gives a space's group
// reference one row fewer than the groups there are, because the base group is not among its
// choices.
constexpr Ref kSpaceGroup{.first = 1, .what = "lämpötilaryhmä", .rows = "lämpötilaryhmiä"};  // after the base group
// Rows other than spaces may name any group, counted from 0.
constexpr Ref kRowGroup{.first = 0, .what = "lämpötilaryhmä", .rows = "lämpötilaryhmiä"};
constexpr Ref kWindowRadiation{.first = 0, .what = "säteilyryhmä", .rows = "säteilyryhmiä"};
constexpr Ref kOrientation{.first = 0, .what = "ilmansuunta", .rows = "ilmansuuntia"};

// Limits the solar and shading fields of section 401 to window components. Other components still
// keep those columns, which RowFieldsProblem checks only against the row writer's format.
bool Window(const ZELalkio& r) { return r.Int(rakosa::kGroup) == rakosa::kWindowGroup; }
// A window with orientation 0 has no direction, so its radiation group is not used and is not
// checked as a reference.
bool OrientedWindow(const ZELalkio& r) { return Window(r) && r.Int(rakosa::kOrientation) > 0; }
bool NotHotWater(const ZELalkio& r) { return r.Int(iv::kKind) != iv::kHotWater; }
bool Natural(const ZELalkio& r) { return r.Int(iv::kKind) == iv::kNatural; }
bool Mechanical(const ZELalkio& r) { return r.Int(iv::kKind) == iv::kMechanical; }
bool HotWater(const ZELalkio& r) { return r.Int(iv::kKind) == iv::kHotWater; }
bool Recovery(const ZELalkio& r) { return Mechanical(r) && r.Int(iv::kSystemType) == iv::kSupplyExhaust; }
// Heat-recovery months count for exhaust-only systems as well as supply-exhaust ones, unlike the
// recovery efficiency.
bool RecoveryMonths(const ZELalkio& r) {
    return Mechanical(r) && (r.Int(iv::kSystemType) == iv::kSupplyExhaust || r.Int(iv::kSystemType) == iv::kExhaustOnly);
}
bool HeatPump(const ZELalkio& r) {
    return Mechanical(r) && (r.Int(iv::kSystemType) == iv::kHeatPumpHotWater || r.Int(iv::kSystemType) == iv::kHeatPumpHeating);
}
// A negative supply set point means the supply air is not heated. Such rows skip the set point and
// flow ratio rules, and exhaust-only systems skip them too.
bool SupplyHeating(const ZELalkio& r) {
    return Mechanical(r) && r.Int(iv::kSystemType) != iv::kExhaustOnly && r.Double(iv::kSupplySetPoint) >= 0.0;
}
// A coefficient of 0 or less counts as no coefficient, so its rule only applies when it is
// positive.
bool CoolingCopGiven(const ZELalkio& r) { return r.Double(tila::kCoolingCop) > 0.0; }
// One instance per use code lets several fields share the use column, each with the rule of its
// own basis.
template <int kCode>
bool UseCode(const ZELalkio& r) { return r.Int(slaite::kUseCode) == kCode; }
template <int kUnit>
bool HeatLoadUnit(const ZELalkio& r) { return r.Int(slaite::kHeatLoadUnit) == kUnit; }
// Both yearly bases take one rule, because their energy comes from the power column.
bool YearlyUse(const ZELalkio& r) {
    return r.Int(slaite::kUseCode) == slaite::kAnnual || r.Int(slaite::kUseCode) == slaite::kAnnualPerArea;
}
// A group's header row is told apart from a period by the length in its first number column, so
// the two kinds of row in sections 201 and 302 get different name rules.
bool Period(const ZELalkio& r) { return !IsGroupHeaderLength(r.Double(0)); }
bool Header(const ZELalkio& r) { return !Period(r); }

// The appliance dialog's rules of the use by its basis, and what the row keeps of each: the same
// range as the row writer writes it; a yearly basis takes its energy from the power column, and the
// row keeps its use as any other number.
const ValueRule kUsePercent = ApplianceUseRule(slaite::kPercent);
const ValueRule kUseDay = ApplianceUseRule(slaite::kHoursPerDay);
const ValueRule kUseWeek = ApplianceUseRule(slaite::kHoursPerWeek);
const ValueRule kUseMonth = ApplianceUseRule(slaite::kHoursPerMonth);
const ValueRule kUseYearly = ApplianceUseRule(slaite::kAnnual);
// The file rules keep the dialog's maximum for each basis but accept down to 0.
const ValueRule kFileUsePercent = valuerule::InRow(kUsePercent, 0.0, kUsePercent.maximum);
const ValueRule kFileUseDay = valuerule::InRow(kUseDay, 0.0, kUseDay.maximum);
const ValueRule kFileUseWeek = valuerule::InRow(kUseWeek, 0.0, kUseWeek.maximum);
const ValueRule kFileUseMonth = valuerule::InRow(kUseMonth, 0.0, kUseMonth.maximum);
// A yearly use is kept as any number the row writer can write, of either sign.
const ValueRule kFileUseYearly = valuerule::InRow(kUseYearly, -valuerule::kRowMaximum, valuerule::kRowMaximum);
// What the radiation dialog takes, in the kWh/m2 the program shows.
const ValueRule kTypedRadiation = RadiationRule(3.6);

// A number field's place (a row's number, a line or a key) with its file rule and, where its
// dialog takes less, the dialog's typed rule.
struct NumberRules {
    // A row's number column, a settings line or a parameter key, depending on the section.
    int column;
    const ValueRule* rule;
    // Null where the dialog takes the same as the file, or where no dialog edits the value (the
    // hot-water unit, the dwellings' own entry).
    const ValueRule* typed = nullptr;
};

// Table order matters. FieldAt returns the first entry at a place, RowTextNames names rules in
// this order, and the row checks report the first problem found in it.
std::vector<ProjectField> Build() {
    namespace v = valuerule;
    // Each brace list fills ProjectField in member order: section, column, file rule, typed rule,
    // applies predicate and list. The narrowed reason and the format are filled in later by
    // ProjectFieldTable.
    std::vector<ProjectField> t;
    t.push_back({3, 1, &v::kCalculationModel});

    // The texts of the rows: they lead each row line.
    t.push_back({102, 0, &v::kSpaceName, &v::kTypedSpaceName});
    // Column 0 of section 201 is listed twice. Header and Period pick which name rule applies to
    // each row, so exactly one of the pair checks any given row.
    t.push_back({201, 0, &v::kTemperatureGroupName, &v::kTypedTemperatureGroupName, Header});
    t.push_back({201, 0, &v::kPeriodName, &v::kTypedPeriodName, Period});
    t.push_back({302, 0, &v::kRadiationGroupName, &v::kTypedRadiationGroupName, Header});
    t.push_back({302, 0, &v::kRadiationPeriodName, &v::kTypedRadiationPeriodName, Period});
    t.push_back({401, 0, &v::kComponentName, &v::kTypedComponentName});
    // No typed rule: only the file rule applies to the picture text.
    t.push_back({401, 1, &v::kComponentPicture});
    // Every text column after the name and the picture shares one extra-text rule.
    for (int column = 2; column < rakosa::kTexts; ++column) t.push_back({401, column, &v::kComponentExtra});
    t.push_back({502, 0, &v::kVentilationName, &v::kTypedVentilationName});
    t.push_back({502, 1, &v::kVentilationExtra});
    t.push_back({602, 0, &v::kApplianceName, &v::kTypedApplianceName});
    t.push_back({602, 1, &v::kAppliancePicture});
    for (int column = 2; column < slaite::kTexts; ++column) t.push_back({602, column, &v::kApplianceExtra});

    // Added after the row texts, so RowTextNames and RowTextsProblem meet the texts first.
    t.push_back({3, 2, &v::kClimateZone});

    // Spaces: one text, twenty numbers, the kind.
    auto space = [&](int column, const ValueRule& rule, const ValueRule* typed, bool (*applies)(const ZELalkio&) = nullptr) {
        t.push_back({102, Number(tila::kTexts, column), &rule, typed, applies});
    };
    // The space kind is the first code after the numbers.
    t.push_back({102, Code(tila::kTexts, tila::kDoubles, 0), &v::kSpaceKind});
    for (auto [column, rule, typed] : {NumberRules{tila::kBuildingVolume, &v::file::kBuildingVolume, &v::kBuildingVolume},
                                       {tila::kVolume, &v::file::kHeatedVolume, &v::kHeatedVolume},
                                       {tila::kGrossArea, &v::file::kGrossArea, &v::kGrossArea},
                                       {tila::kPersonsHeat, &v::file::kPersonsHeat, &v::kPersonsHeat},
                                       {tila::kHeatCapacity, &v::file::kHeatCapacity, &v::kHeatCapacity},
                                       {tila::kLeakageN50, &v::file::kLeakageN50, &v::kLeakageN50},
                                       {tila::kHeatingEfficiency, &v::file::kHeatingEfficiency, &v::kHeatingEfficiency},
                                       {tila::kHeatingPrice, &v::file::kHeatingPrice, &v::kHeatingPrice},
                                       {tila::kHeatingGeneration, &v::file::kHeatingGeneration, &v::kHeatingGeneration},
                                       {tila::kHeatingOther, &v::file::kHeatingOther, &v::kHeatingOther},
                                       {tila::kHeatingStorage, &v::file::kHeatingStorage, &v::kHeatingStorage},
                                       {tila::kWaterGeneration, &v::file::kWaterGeneration, &v::kWaterGeneration},
                                       {tila::kWaterCirculation, &v::file::kWaterCirculation, &v::kWaterCirculation},
                                       {tila::kWaterStorage, &v::file::kWaterStorage, &v::kWaterStorage},
                                       {tila::kHeatingLossShare, &v::file::kHeatingLossShare, &v::kHeatingLossShare},
                                       {tila::kWaterLossShare, &v::file::kWaterLossShare, &v::kWaterLossShare}})
        space(column, *rule, typed);
    // The space dialog lists the temperature groups after the base group.
    t.push_back({102, Number(tila::kTexts, tila::kTemperatureGroup), &kSpaceGroup, {}, nullptr, List::kTemperatureGroups});
    // The sign of the cooling efficiency says whether the space is cooled, and the set point is used
    // without its sign; a coefficient of 0 or less is no coefficient: 3 is used and shown.
    space(tila::kCoolingEfficiency, v::file::kCoolingEfficiency, &v::kCoolingEfficiency);
    // The sign of the cooling efficiency says whether the space is cooled, so CheckRowField and
    // RowFieldsProblem take the absolute value before checking. For example, -2.5 is checked as
    // 2.5.
    t.back().magnitude = true;
    // The set point is likewise checked without its sign.
    space(tila::kCoolingSetPoint, v::file::kCoolingSetPoint, &v::kCoolingSetPoint);
    t.back().magnitude = true;
    // markBelow makes RowFieldsProblem skip the writer-format check when the predicate fails. A
    // coefficient of 0 or less is therefore left alone as "no coefficient".
    space(tila::kCoolingCop, v::file::kCoolingCop, &v::kCoolingCop, CoolingCopGiven);
    // The mark is set on the entry just pushed, so it must directly follow that push.
    t.back().markBelow = true;

    // Temperature periods and radiation rows (a group's header row has none of them), each with
    // the typed rule of its dialog. A negative length marks a group's header row instead.
    for (auto [column, rule, typed] : {NumberRules{tarkhet::kDuration, &v::kPeriodLength, &v::kTypedPeriodLength},
                                       {tarkhet::kIndoor, &v::kIndoorTemperature, &v::kTypedIndoorTemperature},
                                       {tarkhet::kOutdoor, &v::kOutdoorTemperature, &v::kTypedOutdoorTemperature}}) {
        // Only periods carry these numbers; a group's header row holds other content here.
        t.push_back({201, Number(tarkhet::kTexts, column), rule, typed, Period});
        // Only the length is marked: on a header row it holds the negative length mark. The indoor
        // and outdoor columns of a header row are still checked against the writer's format.
        t.back().markBelow = column == tarkhet::kDuration;
    }
    // A radiation period's length follows the temperature period's rules, including the header
    // mark.
    t.push_back({302, Number(sateily::kTexts, sateily::kDuration), &v::kPeriodLength, &v::kTypedPeriodLength, Period});
    t.back().markBelow = true;
    // One radiation column per orientation, numbered from 1.
    for (int k = 1; k <= sateily::kOrientations; ++k)
        t.push_back({302, Number(sateily::kTexts, k), &v::kRadiation, &kTypedRadiation, Period});

    // Building components; the solar values of windows only.
    t.push_back({401, Code(rakosa::kTexts, rakosa::kDoubles, rakosa::kGroup), &v::kComponentGroup});
    // The second space shares the first one's rule, including -1 for no space. AddOnce later lists
    // the pair once per place.
    t.push_back({401, Code(rakosa::kTexts, rakosa::kDoubles, rakosa::kSpace), &kSpaceOfRow, {}, nullptr, List::kSpaces});
    t.push_back({401, Code(rakosa::kTexts, rakosa::kDoubles, rakosa::kSecondSpace), &kSpaceOfRow, {}, nullptr, List::kSpaces});
    t.push_back({401, Code(rakosa::kTexts, rakosa::kDoubles, rakosa::kTemperatureGroup), &kRowGroup, {}, nullptr, List::kTemperatureGroups});
    for (auto [column, rule, typed] : {NumberRules{rakosa::kU, &v::file::kComponentU, &v::kComponentU},
                                       {rakosa::kArea, &v::file::kComponentArea, &v::kComponentArea},
                                       {rakosa::kPieces, &v::file::kComponentPieces, &v::kComponentPieces}})
        t.push_back({401, Number(rakosa::kTexts, column), rule, typed});
    // Orientations exist for windows only.
    t.push_back({401, Code(rakosa::kTexts, rakosa::kDoubles, rakosa::kOrientation), &kOrientation, {}, Window, List::kOrientations});
    // Checked against the radiation groups only for a window that faces an orientation.
    t.push_back({401, Code(rakosa::kTexts, rakosa::kDoubles, rakosa::kRadiationGroup), &kWindowRadiation, {}, OrientedWindow, List::kRadiationGroups});
    for (auto [column, rule, typed] : {NumberRules{rakosa::kG, &v::file::kWindowG, &v::kWindowG},
                                       {rakosa::kFrameFactor, &v::file::kWindowFrame, &v::kWindowFrame},
                                       {rakosa::kHorizonAngle, &v::file::kHorizonAngle, &v::kHorizonAngle},
                                       {rakosa::kOverhangAngle, &v::file::kOverhangAngle, &v::kOverhangAngle},
                                       {rakosa::kSideFinAngle, &v::file::kSideFinAngle, &v::kSideFinAngle}})
        t.push_back({401, Number(rakosa::kTexts, column), rule, typed, Window});
    // Twelve curtain factors in consecutive columns, January first, all under one rule and for
    // windows only.
    for (int m = 0; m < 12; ++m)
        t.push_back({401, Number(rakosa::kTexts, rakosa::kCurtainJanuary + m), &v::file::kCurtainFactor, &v::kCurtainFactor, Window});

    // Ventilation and hot water, by kind and system.
    auto vent = [&](int column, const ValueRule& rule, const ValueRule* typed, bool (*applies)(const ZELalkio&)) {
        t.push_back({502, Number(iv::kTexts, column), &rule, typed, applies});
    };
    t.push_back({502, Code(iv::kTexts, iv::kDoubles, iv::kKind), &v::kVentilationKind});
    t.push_back({502, Code(iv::kTexts, iv::kDoubles, iv::kSpace), &kSpaceOfRow, {}, nullptr, List::kSpaces});
    t.push_back({502, Code(iv::kTexts, iv::kDoubles, iv::kTemperatureGroup), &kRowGroup, {}, NotHotWater, List::kTemperatureGroups});
    vent(iv::kAirChangeRate, v::file::kAirChangeRate, &v::kAirChangeRate, Natural);
    // The system type matters only for mechanical ventilation; the other predicates read it only
    // after checking Mechanical.
    t.push_back({502, Code(iv::kTexts, iv::kDoubles, iv::kSystemType), &v::kSystemType, {}, Mechanical});
    for (auto [column, rule, typed] : {NumberRules{iv::kAirFlow, &v::file::kAirFlow, &v::kAirFlow}, {iv::kHoursPerDay, &v::file::kHoursPerDay, &v::kHoursPerDay},
                                       {iv::kDaysPerWeek, &v::file::kDaysPerWeek, &v::kDaysPerWeek}, {iv::kRunFactor, &v::file::kRunFactor, &v::kRunFactor},
                                       {iv::kSpecificPower, &v::file::kSpecificPower, &v::kSpecificPower}})
        vent(column, *rule, typed, Mechanical);
    vent(iv::kRecoveryEfficiency, v::file::kRecoveryEfficiency, &v::kRecoveryEfficiency, Recovery);
    // Each of the two month columns holds six months as the digits of one number. monthFlags makes
    // CheckRowField skip them, gives them a digit-flags format and sends them to
    // RecoveryMonthsProblem.
    for (int column : {iv::kFlagsJanJun, iv::kFlagsJulDec}) {
        ProjectField months{502, Number(iv::kTexts, column), &v::kRecoveryMonths, {}, RecoveryMonths};
        months.monthFlags = true;
        t.push_back(months);
    }
    vent(iv::kWasteAirTemperature, v::file::kWasteAirTemperature, &v::kWasteAirTemperature, HeatPump);
    vent(iv::kHeatPumpCop, v::file::kHeatPumpCop, &v::kHeatPumpCop, HeatPump);
    vent(iv::kSupplySetPoint, v::file::kSupplySetPoint, &v::kSupplySetPoint, SupplyHeating);
    // A negative set point means no supply heating, so on rows where SupplyHeating fails it is not
    // checked as a number.
    t.back().markBelow = true;
    vent(iv::kFlowRatio, v::file::kFlowRatio, &v::kFlowRatio, SupplyHeating);
    // The consumption unit has no typed rule, so the dialog check leaves it out.
    for (auto [column, rule, typed] : {NumberRules{iv::kConsumption, &v::file::kWaterConsumption, &v::kWaterConsumption},
                                       {iv::kConsumptionUnit, &v::kHotWaterUnit},
                                       {iv::kHotTemperature, &v::file::kHotWaterTemperature, &v::kHotWaterTemperature},
                                       {iv::kColdTemperature, &v::file::kColdWaterTemperature, &v::kColdWaterTemperature},
                                       {iv::kHeatLoadShare, &v::file::kWaterHeatLoadShare, &v::kWaterHeatLoadShare}})
        vent(column, *rule, typed, HotWater);

    // Appliances: the use by its basis, the heat load by its unit.
    t.push_back({602, Code(slaite::kTexts, slaite::kDoubles, slaite::kSpace), &kSpaceOfRow, {}, nullptr, List::kSpaces});
    t.push_back({602, Code(slaite::kTexts, slaite::kDoubles, slaite::kUseCode), &v::kApplianceUseCode});
    t.push_back({602, Code(slaite::kTexts, slaite::kDoubles, slaite::kHeatLoadUnit), &v::kHeatLoadUnit});
    t.push_back({602, Number(slaite::kTexts, slaite::kPower), &v::file::kAppliancePower, &v::kAppliancePower});
    // The five use entries share one column and are chosen by use code. FieldAt for this place
    // returns the percent entry, which comes first.
    t.push_back({602, Number(slaite::kTexts, slaite::kUse), &kFileUsePercent, &kUsePercent, UseCode<slaite::kPercent>});
    t.push_back({602, Number(slaite::kTexts, slaite::kUse), &kFileUseDay, &kUseDay, UseCode<slaite::kHoursPerDay>});
    t.push_back({602, Number(slaite::kTexts, slaite::kUse), &kFileUseWeek, &kUseWeek, UseCode<slaite::kHoursPerWeek>});
    t.push_back({602, Number(slaite::kTexts, slaite::kUse), &kFileUseMonth, &kUseMonth, UseCode<slaite::kHoursPerMonth>});
    t.push_back({602, Number(slaite::kTexts, slaite::kUse), &kFileUseYearly, &kUseYearly, YearlyUse});
    t.push_back({602, Number(slaite::kTexts, slaite::kCount), &v::file::kApplianceCount, &v::kApplianceCount});
    // The heat load column is a share when its unit is 0 and a yearly power when its unit is 1.
    t.push_back({602, Number(slaite::kTexts, slaite::kHeatLoad), &v::file::kHeatLoadShare, &v::kHeatLoadShare, HeatLoadUnit<0>});
    t.push_back({602, Number(slaite::kTexts, slaite::kHeatLoad), &v::file::kHeatLoadPower, &v::kHeatLoadPower, HeatLoadUnit<1>});

    // The calculation settings, then the parameters that dialogs edit.
    for (auto [line, rule, typed] : {NumberRules{1, &v::file::kEnergyPrice, &v::kEnergyPrice},
                                     {2, &v::file::kNewSpaceHeatingEfficiency, &v::kNewSpaceHeatingEfficiency},
                                     {3, &v::file::kGainA0, &v::kGainA0}, {4, &v::file::kGainTau0, &v::kGainTau0}})
        t.push_back({701, line, rule, typed});
    t.push_back({702, 1, &v::kCurrency});
    for (int line = 1; line <= 4; ++line) t.push_back({703, line, &v::kCarriedInteger});
    t.push_back({703, 5, &v::kPictureStorage});
    t.push_back({703, 6, &v::kBlackWhitePrint});
    // The chosen space is the parameter stored under a key of its own and refers to the heated
    // spaces.
    t.push_back({705, v::kChosenSpaceKey, &v::kChosenSpace, {}, nullptr, List::kHeatedSpaces});
    // The parameters' numbers by key; a key listed nowhere is one the program gives no meaning.
    const NumberRules parameters[] = {
        {202, &v::kDwellings, &v::kTypedDwellings}, {204, &v::file::kCertificateArea, &v::kCertificateArea}, {205, &v::file::kPersons, &v::kPersons},
        {241, &v::file::kDesignOutdoor, &v::kDesignOutdoor}, {242, &v::file::kRoomHeatingEfficiency, &v::kRoomHeatingEfficiency},
        {243, &v::file::kSupplyHeatingEfficiency, &v::kSupplyHeatingEfficiency},
        {244, &v::file::kWaterHeatingEfficiency, &v::kWaterHeatingEfficiency}, {245, &v::file::kDesignIndoor, &v::kDesignIndoor},
        {246, &v::file::kDesignExhaust, &v::kDesignExhaust}, {247, &v::file::kDesignCirculation, &v::kDesignCirculation},
        {248, &v::file::kDesignWaterFlow, &v::kDesignWaterFlow},
        {251, &v::file::kDesignCoolingEfficiency, &v::kDesignCoolingEfficiency},
        {252, &v::file::kDesignCoolingRatio, &v::kDesignCoolingRatio}, {261, &v::kConsumptionYear}, {262, &v::kNormalDegreeDays},
        {263, &v::kYearDegreeDays}, {264, &v::kLocationFactor}, {265, &v::kGenerationEfficiency}, {266, &v::kConsumptionGrossArea}};
    // Each key from 200 to 349 gets at most one entry. A choice rule wins first, then keys 271 to
    // 277 take the consumption rule, then keys above 300 take the saving rule. Any other key is
    // looked up in `parameters`. For example, 205 gets the persons' rules, 301 gets the saving
    // rule, and 300 or 280 get nothing unless they have a choice.
    for (int key = 200; key < 350; ++key) {
        if (const ChoiceRule* choice = ParameterChoice(key)) {
            t.push_back({705, key, choice});
        } else if (key >= 271 && key <= 277) {
            t.push_back({705, key, &v::kConsumption});
        } else if (key > 300) {
            t.push_back({705, key, &v::file::kSaving, &v::kSaving});
        } else {
            for (const NumberRules& p : parameters)
                if (p.column == key) t.push_back({705, key, p.rule, p.typed});
        }
    }
    // The printout's texts and the certificate's, every line of their sections.
    for (int section : {709, 710}) t.push_back({section, 0, &v::kPrintoutText});
    // Every line of these sections shares one certificate text rule.
    for (int section : {704, 711, 712, 713, 714, 715, 716, 721, 722, 723, 724, 725, 726, 727})
        t.push_back({section, 0, &v::kCertificateText});
    return t;
}

// What the bytes of a field's place carry, as the project file defines them: a line of sections 3
// and 703 is a "%d" integer; a line of 701 a "%.3f" number read as any number; the currency a line
// of at most the 19 characters the model keeps; a parameter of 705 a "%.5f" number read back up to
// the pair reader's magnitude; a line of a text section any line; on a row line, a text any text
// without ';' or a line break, a number as the row writer writes it and reads it back, and a code
// an integer.
FormatLimit FormatOf(const ProjectField& field) {
    // Every row text shares this format. Its zero length is how the row texts of the file are
    // described.
    constexpr FormatLimit kRowText = format::Text(0, TextCarries::kRowField);
    // Row numbers are limited to what the row writer's decimals and maximum keep.
    constexpr FormatLimit kRowNumber = format::RowNumber(valuerule::kRowDecimals, valuerule::kRowMaximum);
    // The single-line sections are decided by section alone, before any row layout.
    switch (field.section) {
        case 3:
        // Section 3 and section 703 lines are both "%d" integers.
        case 703: return format::Int32();
        case 701: return format::Fixed(valuerule::kSettingDecimals);
        case 702: return format::Text(valuerule::kCurrency.maxLength, TextCarries::kLine);
        // Parameters are read back only up to the pair reader's magnitude.
        case 705: return format::Fixed(valuerule::kParameterDecimals, valuerule::kParameterMaximum);
        default: break;
    }
    // Reached only for sections from 704 that are not 705, which the switch handled. These are the
    // printout and certificate text sections.
    if (field.section >= 704) return format::Text(0, TextCarries::kLine);
    // The heat-recovery months are the digits of a row's number.
    if (field.monthFlags) return format::Flags(0, 0, "0123456789");
    // The row sections' text and number counts, used to sort a column into its kind.
    struct Layout {
        int section, texts, doubles;
    };
    constexpr Layout kLayouts[] = {{102, tila::kTexts, tila::kDoubles},       {201, tarkhet::kTexts, tarkhet::kDoubles},
                                   {302, sateily::kTexts, sateily::kDoubles}, {401, rakosa::kTexts, rakosa::kDoubles},
                                   {502, iv::kTexts, iv::kDoubles},           {602, slaite::kTexts, slaite::kDoubles}};
    // For a row of 1 text and 20 numbers, column 0 is text, columns 1 to 20 are row numbers, and
    // from 21 on they are integer codes.
    for (const Layout& l : kLayouts)
        if (l.section == field.section)
            return field.column < l.texts ? kRowText : field.column < l.texts + l.doubles ? kRowNumber : format::Int32();
    // A section with no layout and no case above gets an empty limit.
    return {};
}

}  // namespace

// Why a file rule takes less than its format: the engine cannot compute with the rest, or the
// value is a mark or a code of the model. By the rule object, shared by the fields that keep it; a
// rule not listed is the format's own.
const char* FileRuleNarrowing(const FieldRuleRef& rule) {
    namespace v = valuerule;
    // Reasons shared by several rules. They are shown to the user, so they stay in the program's
    // language.
    constexpr const char* kDivisor = "laskenta jakaa sillä: 0 tai alle ei anna äärellistä tulosta";
    constexpr const char* kShare = "osuus kokonaisesta: 0 ... 100 %";
    constexpr const char* kFactor = "osuus kokonaisesta: 0 ... 1";
    constexpr const char* kAmount =
        "laskenta kertoo sillä häviön, kuorman tai kulutuksen: negatiivinen arvo kääntäisi sen suunnan";
    constexpr const char* kName =
        "rivi tunnistetaan nimestään puussa, luetteloissa ja tulosteissa; tyhjä nimi kirjoitettaisiin merkiksi \"?\"";
    constexpr const char* kSpaceRow = "viittaa tilaan, joka on olemassa (-1: ei tilaa); laskenta kohdistaa rivin siihen";
    constexpr const char* kGroupRow = "viittaa lämpötilaryhmään, joka on olemassa; laskenta ottaa lämpötilat siitä";
    constexpr const char* kSwitch = "valinta: ohjelma tuntee vain arvot 0 ja 1";
    // Keyed by the rule object's address, not its value. Fields that share one object share its
    // reason, while two equal rules kept as separate objects may differ.
    const std::pair<const void*, const char*> kReasons[] = {
        {&v::file::kGrossArea, kDivisor}, {&v::file::kHeatedVolume, kDivisor}, {&v::file::kBuildingVolume, kDivisor},
        {&v::file::kHeatingEfficiency, kDivisor}, {&v::file::kCoolingEfficiency, kDivisor},
        {&v::file::kCoolingCop, kDivisor},
        {&v::file::kRoomHeatingEfficiency, kDivisor},
        {&v::file::kSupplyHeatingEfficiency, kDivisor}, {&v::file::kWaterHeatingEfficiency, kDivisor},
        {&v::file::kDesignCoolingEfficiency, kDivisor}, {&v::file::kDesignCoolingRatio, kDivisor},
        {&v::file::kNewSpaceHeatingEfficiency,
         "uudet tilat saavat sen riviinsä, joka pitää 3 desimaalia vain 10000000:aan asti; laskenta jakaa sillä: 0 tai alle ei "
         "anna äärellistä tulosta"},

        {&v::file::kHeatingLossShare, kShare}, {&v::file::kWaterLossShare, kShare}, {&v::file::kRecoveryEfficiency, kShare},
        {&v::file::kWaterHeatLoadShare, "osuus kokonaisesta: 0 ... 100 %; muu arvo luetaan arvoksi 0, ja siitä kerrotaan avattaessa"},
        {&v::file::kHeatLoadShare, kShare},
        {&v::file::kWindowG, kFactor}, {&v::file::kWindowFrame, kFactor}, {&v::file::kCurtainFactor, kFactor},
        {&v::file::kHoursPerDay, "vuorokaudessa on 24 tuntia"}, {&v::file::kDaysPerWeek, "viikossa on 7 vuorokautta"},
        {&v::file::kPersonsHeat, kAmount}, {&v::file::kHeatCapacity, kAmount}, {&v::file::kHeatingPrice, kAmount},
        {&v::file::kHeatingGeneration, kAmount}, {&v::file::kHeatingOther, kAmount}, {&v::file::kHeatingStorage, kAmount},
        {&v::file::kWaterGeneration, kAmount}, {&v::file::kWaterCirculation, kAmount}, {&v::file::kWaterStorage, kAmount},
        {&v::file::kLeakageN50, kAmount}, {&v::file::kComponentU, kAmount}, {&v::file::kComponentArea, kAmount},
        {&v::file::kComponentPieces, kAmount}, {&v::file::kAirChangeRate, kAmount}, {&v::file::kAirFlow, kAmount},
        {&v::file::kRunFactor, kAmount}, {&v::file::kSpecificPower, kAmount}, {&v::file::kFlowRatio, kAmount},
        {&v::file::kWaterConsumption, kAmount}, {&v::file::kAppliancePower, kAmount},
        {&v::file::kApplianceCount, kAmount}, {&v::file::kHeatLoadPower, kAmount},
        {&v::file::kCoolingSetPoint, "asetusarvo luetaan ilman etumerkkiä; etumerkki on jäähdytyksen hyötysuhteessa"},
        {&v::file::kSupplySetPoint, "alle 0 merkitsee, ettei tuloilmaa lämmitetä"},
        {&v::file::kEnergyPrice, kAmount},
        {&v::file::kGainA0, "a = a0 + tau / tau0 ja hyödyntämisaste on a / (a + 1), kun lämpökuormat ja häviöt ovat yhtä suuret: "
                            "a0 alle 0 voi jakaa nollalla"},
        {&v::file::kDesignOutdoor, "mitoittava sisälämpötila on vähintään asteen ulkolämpötilan yläpuolella"},
        {&v::file::kDesignIndoor, "mitoittava sisälämpötila on vähintään asteen ulkolämpötilan yläpuolella"},
        {&v::file::kDesignCirculation, kAmount}, {&v::file::kDesignWaterFlow, kAmount},
        {&v::kDwellings, "energiatodistuksen asuntomääräluokat: 1 ... 6"},
        {&v::file::kCertificateArea, kAmount}, {&v::file::kSaving, kAmount},
        {&v::kPeriodLength, "negatiivinen pituus merkitsee ryhmän otsikkoriviä, ei jaksoa"},
        {&v::file::kDatabaseRadiation, "ikkunan aurinkokuorma lasketaan säteilystä: negatiivinen säteily tekisi siitä negatiivisen"},

        {&kSpaceGroup, "ryhmää, jota ei ole, ei voi laskea; 0 tai alle luetaan ryhmäksi 1 ja muu luku kokonaisosakseen, ja "
                       "siitä kerrotaan avattaessa"},
        {&kSpaceOfRow, kSpaceRow}, {&kRowGroup, kGroupRow},
        {&kWindowRadiation, "viittaa säteilyryhmään, joka on olemassa; laskenta ottaa ikkunan säteilyn siitä"},
        {&kOrientation, "ilmansuunnat ovat säteilyryhmän sarakkeet 1 ... 9 (0: ei suuntaa)"},
        {&v::kChosenSpace, "viittaa lämmitettyyn tilaan, joka on olemassa (0: koko rakennus)"},
        {&kFileUsePercent, "osuus ajasta: 0 ... 100 %"}, {&kFileUseDay, "vuorokaudessa on 24 tuntia"},
        {&kFileUseWeek, "viikossa on 168 tuntia"}, {&kFileUseMonth, "laskennan kuukaudessa on 744 tuntia"},

        {&v::kCalculationModel, "laskenta tuntee vain energiatodistuksen (0) ja energiaselvityksen (1) mallin"},
        {&v::kClimateZone, "säätiedosto valitaan vyöhykkeen numerolla: vyöhykkeitä on I ... IV"},
        {&v::kPictureStorage, kSwitch}, {&v::kBlackWhitePrint, kSwitch},
        {&v::kSpaceKind, "laskenta tuntee vain lämmitetyn (1) ja muun tilan (2)"},
        {&v::kComponentGroup, "laskenta tuntee vain nämä viisi rakennusosien ryhmää"},
        {&v::kVentilationKind, "laskenta tuntee vain painovoimaisen (1) ja koneellisen ilmanvaihdon (2) sekä lämpimän käyttöveden (3)"},
        {&v::kSystemType, "tyyppejä on 0 ... 3; muu luetaan tyypiksi 0, tulo- ja poistoilma, ja siitä kerrotaan avattaessa"},
        {&v::kHotWaterUnit, "yksiköt ovat 0 ... 5; muu luetaan yksiköksi 3, ja siitä kerrotaan avattaessa"},
        {&v::kApplianceUseCode, "laskenta tuntee vain nämä käytön perusteet"},
        {&v::kHeatLoadUnit, "laskenta tuntee vain osuuden tehosta (0) ja vuotuisen kuorman (1)"},
        {&v::kRecoveryMonths, "luku 6000000 ... 6111111 valitsee kuukaudet (0: kaikki), ja muu luetaan kaikiksi kuukausiksi"},
        {&v::kBuildingType, "energiatodistuksen rakennustyypit 1 ... 11"},
        {&v::kIssuedFor, "energiatodistus annetaan uudelle (0) tai olemassa olevalle (1) rakennukselle"},
        {&v::kIssuedForOther, "muiden rakennustyyppien neljä tapausta 0 ... 3"},
        {&v::kCurrency, "valuutta on hintojen yksikkö ikkunoissa ja tulosteissa: tyhjä rivi ei ole yksikkö"},

        {&v::kSpaceName, kName}, {&v::kTemperatureGroupName, kName}, {&v::kPeriodName, kName},
        {&v::kRadiationGroupName, kName}, {&v::kRadiationPeriodName, kName}, {&v::kComponentName, kName},
        {&v::kVentilationName, kName}, {&v::kApplianceName, kName},
        {&v::kDatabaseTemperatureGroupName, kName}, {&v::kDatabaseRadiationGroupName, kName},
    };
    // Every alternative of the rule variant is a pointer, so the address names the rule object
    // whichever kind it is.
    const void* address = std::visit([](auto* r) { return static_cast<const void*>(r); }, rule);
    // A field without a rule has no reason.
    if (address == nullptr) return "";
    // A rule listed nowhere gets an empty reason, which means the format's own limit.
    const char* reason = "";
    // The scan does not stop, so a rule listed twice takes its last reason.
    for (const auto& [r, why] : kReasons)
        if (r == address) reason = why;
    // A certificate flag is matched after the table and gets this reason even if the table names
    // it too.
    for (const ChoiceRule& flag : v::kCertificateFlags)
        if (address == &flag) reason = "energiatodistuksen valintaruutu: 0 tai 1";
    // A setting or a parameter ends where its fixed decimals stop keeping the number read.
    return WithFixedTextReason(rule, reason);
}

// The table is built on first call and kept for the program's lifetime, so the span and pointers
// into it stay valid. C++ makes this static initialization happen once even across threads.
std::span<const ProjectField> ProjectFieldTable() {
    // The reason and the format are filled in after Build, because both are derived from the
    // finished entries. FormatOf reads neither of them.
    static const std::vector<ProjectField> kTable = [] {
        std::vector<ProjectField> table = Build();
        for (ProjectField& field : table) {
            field.narrowed = FileRuleNarrowing(field.rule);
            field.format = FormatOf(field);
        }
        return table;
    }();
    return kTable;
}

// Returns the first entry at the place in table order, or null. Where several entries share a
// place (the use column, a period's name), it is the first of them, whatever the row.
const ProjectField* FieldAt(int section, int column) {
    for (const ProjectField& field : ProjectFieldTable())
        if (field.section == section && field.column == column) return &field;
    return nullptr;
}

// Maps a dialog's rule object back to the file rule of the first field that types with it, or null
// if none does.
const ValueRule* FileRuleTypedBy(const ValueRule& typed) {
    for (const ProjectField& field : ProjectFieldTable())
        if (const ValueRule* const* dialog = std::get_if<const ValueRule*>(&field.typed); dialog != nullptr && *dialog == &typed)
            return std::get<const ValueRule*>(field.rule);
    return nullptr;
}

// A text section's column 0 means all its lines, so the place is just the section, for example
// "709". The currency is "702" although its column is 1. Everything else is the section with its
// column, line or key, for example 705 and 205.
std::string ProjectFieldPlace(const ProjectField& field) {
    if (field.section >= 701 && field.section != 705 && field.column == 0) return std::to_string(field.section);
    if (field.section == 702) return "702";
    return FieldPlace(std::to_string(field.section), field.column);
}

namespace {

// The weather formats: the temperature and radiation databases and a zone's weather file.
struct WeatherFormat {
    const char* name;
    std::span<const WeatherField> fields;
};
// Built on each call. The names head the lines of the narrowed list and the problems.
std::vector<WeatherFormat> WeatherFormats() {
    return {{"Kalvoneri, lämpötilatietokanta (.kau, .csv)", TemperatureDatabaseFields()},
            {"Kalvoneri, säteilytietokanta (.sun)", RadiationDatabaseFields()},
            {"Kalvoneri, säätiedosto (Saatiedot, osa 201)", WeatherFileFields(201)},
            {"Kalvoneri, säätiedosto (Saatiedot, osa 302)", WeatherFileFields(302)}};
}

// For example, column 2 of a group line gives "ryhmärivi/2".
std::string WeatherPlace(const WeatherField& field) {
    return std::string(field.line == WeatherField::Line::kGroup ? "ryhmärivi" : "jaksorivi") + "/" + std::to_string(field.column);
}

// A line of the list once: rows of different kinds may keep the same rule at one place (a
// component's curtain factor, a space reference); rules that differ are each a line of their own.
void AddOnce(std::vector<NarrowedField>& list, std::optional<NarrowedField> line) {
    if (!line) return;
    for (const NarrowedField& f : list)
        if (f.format == line->format && f.place == line->place && f.field == line->field && f.allowed == line->allowed) return;
    list.push_back(std::move(*line));
}

}  // namespace

// Project fields come first, then each weather format's kept fields, all through AddOnce so
// repeats collapse.
std::vector<NarrowedField> KalvoneriNarrowedFileRules() {
    std::vector<NarrowedField> list;
    for (const ProjectField& field : ProjectFieldTable()) {
        std::optional<NarrowedField> line =
            FieldNarrowing("Kalvoneri, projekti (.ene)", ProjectFieldPlace(field), field.rule, field.format, field.narrowed);
        // A value the file keeps in another unit than its dialog's is listed in the file's unit, as
        // its refusal names it.
        if (const ValueRule* const* number = std::get_if<const ValueRule*>(&field.rule); line && number && (*number)->fileFactor != 1.0)
            line->allowed = StoredRule(**number).Allowed();
        AddOnce(list, std::move(line));
    }
    // Weather fields that are not kept give no line.
    for (const WeatherFormat& format : WeatherFormats())
        for (const WeatherField& field : format.fields)
            if (field.Kept()) AddOnce(list, FieldNarrowing(format.name, WeatherPlace(field), field.rule, field.format, field.narrowed));
    return list;
}

// Each problem line starts with the format and the place, so a non-empty result says which field's
// rule exceeds what its format can hold.
std::vector<std::string> KalvoneriFormatLimitProblems() {
    std::vector<std::string> problems;
    for (const ProjectField& field : ProjectFieldTable())
        if (std::string why = FormatLimitProblem(field.rule, field.format, field.narrowed); !why.empty())
            problems.push_back("projekti " + ProjectFieldPlace(field) + " " + why);
    for (const WeatherFormat& format : WeatherFormats())
        for (const WeatherField& field : format.fields)
            if (field.Kept())
                if (std::string why = FormatLimitProblem(field.rule, field.format, field.narrowed); !why.empty())
                    problems.push_back(std::string(format.name) + " " + WeatherPlace(field) + " " + why);
    return problems;
}

// Joins, in table order, the names of the section's text rules with ", ". A name already in the
// string is not added again.
std::string RowTextNames(int section) {
    std::string names;
    for (const ProjectField& field : ProjectFieldTable()) {
        if (field.section != section || !std::holds_alternative<const TextRule*>(field.rule)) continue;
        const std::string name = FieldName(field.rule);
        if (names.find(name) == std::string::npos) names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

// Only text rules that apply to the row and fall within its text count are checked. A null text is
// checked as empty, and the first problem in table order is returned.
std::string RowTextsProblem(int section, const ZELalkio& row) {
    for (const ProjectField& field : ProjectFieldTable()) {
        const TextRule* const* rule = std::get_if<const TextRule*>(&field.rule);
        if (field.section != section || rule == nullptr || !field.Applies(row) || field.column >= row.TextCount()) continue;
        const char* text = row.Text(field.column);
        if (std::string why = (*rule)->Problem(text != nullptr ? text : ""); !why.empty()) return why;
    }
    return {};
}

// Texts come first, then each number and code of the section. The first problem found is returned,
// or an empty string if there is none.
std::string RowFieldsProblem(int section, const ZELalkio& row, const RowReferences& references) {
    if (std::string why = RowTextsProblem(section, row); !why.empty()) return why;
    for (const ProjectField& field : ProjectFieldTable()) {
        if (field.section != section) continue;
        // A column maps to a text, a double or an integer in the same way CheckRowField reads it.
        const int texts = row.TextCount(), numbers = row.DoubleCount();
        if (field.column < texts) continue;
        double value = field.column < texts + numbers ? row.Double(field.column - texts) : row.Int(field.column - texts - numbers);
        // A field the row does not use is still held to the writer's row-number format. This
        // applies only to row numbers, not codes or flags, and not to fields marked by markBelow.
        if (!field.Applies(row)) {
            // A value of a row that does not use it (a shading angle of a wall) is still saved as
            // the row writer writes it: it may hold only what the writer keeps.
            const ValueRule* format = std::get_if<ValueRule>(&field.format.rule);
            // A group's header row holds its mark there, which the group check names.
            if (field.markBelow || field.format.kind != FormatLimit::Kind::kRowNumber || format == nullptr) continue;
            // A place that another kind of row uses for another field is checked by that one.
            const auto table = ProjectFieldTable();
            // If another field at the same place applies to this row, such as another basis of the
            // use column, that field checks the value. This stops the inapplicable entry from
            // reporting it.
            if (std::any_of(table.begin(), table.end(), [&](const ProjectField& other) {
                    return other.section == section && other.column == field.column && other.Applies(row);
                }))
                continue;
            // The writer's format rule is copied, with the field's own name and unit, so the
            // message says which value it is.
            ValueRule written = *format;
            if (const ValueRule* const* own = std::get_if<const ValueRule*>(&field.rule)) {
                written.what = (*own)->what;
                written.unit = (*own)->unit;
            }
            if (std::string why = written.Problem(value); !why.empty()) return why;
            continue;
        }
        // Same sign handling as in CheckRowField: the sign lives in another meaning.
        if (field.magnitude) value = std::fabs(value);
        std::string why;
        // Month flags come first, because their file rule is also a value rule but must be read as
        // digits.
        if (field.monthFlags) {
            why = RecoveryMonthsProblem(value);
        } else if (const ValueRule* const* rule = std::get_if<const ValueRule*>(&field.rule)) {
            // Stored values are checked in the file's own unit.
            why = StoredProblem(**rule, value);
        } else if (const ChoiceRule* const* choice = std::get_if<const ChoiceRule*>(&field.rule)) {
            why = (*choice)->Problem(value);
        } else if (const Ref* const* reference = std::get_if<const Ref*>(&field.rule)) {
            int rows = 0;
            switch (field.list) {
                // One more than the spaces, making room for the -1 of no space.
                case List::kSpaces: rows = references.spaces + 1; break;
                case List::kTemperatureGroups:
                    // A space lists the groups after the base group, so it gets one fewer. For
                    // example, 4 groups give a space 3 choices and other rows 4. With 0 groups,
                    // both get 1.
                    rows = section == 102 ? std::max(references.temperatureGroups - 1, 1) : std::max(references.temperatureGroups, 1);
                    break;
                // At least one radiation group is always counted.
                case List::kRadiationGroups: rows = std::max(references.radiationGroups, 1); break;
                // One more than the orientations, for the 0 of no direction.
                case List::kOrientations: rows = sateily::kOrientations + 1; break;
                // A reference with no list is checked against 0 rows.
                default: break;
            }
            why = (*reference)->Problem(value, rows);
        }
        if (!why.empty()) return why;
    }
    return {};
}
