#include "kalvoneri/model/ValueRules.h"

#include "kalvoneri/model/GroupedTable.h"
#include "kalvoneri/model/IvVektori.h"
#include "kalvoneri/model/ProjectFields.h"
#include "kalvoneri/model/RakOsaVektori.h"
#include "kalvoneri/model/SateilyVektori.h"
#include "kalvoneri/model/SlaiteVektori.h"
#include "kalvoneri/model/TarkHetVektori.h"
#include "kalvoneri/model/TilaVektori.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <variant>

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
        case slaite::kAnnual:
        case slaite::kAnnualPerArea:
            return {.minimum = -valuerule::kRowFixedMaximum, .maximum = valuerule::kRowFixedMaximum, .decimals = valuerule::kRowDecimals,
                    .what = "käyttö", .rowForm = true};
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

const ValueRule* ParameterRule(int key) {
    if (key == 101 || key == 110 || key == 111 || key == valuerule::kChosenSpaceKey || ParameterChoice(key) != nullptr) return nullptr;
    // The dialog's rule of a parameter of the project's field table.
    if (const ProjectField* field = FieldAt(705, key)) return std::get<const ValueRule*>(field->Typed());
    return &valuerule::kOtherParameter;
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

std::string TemperatureGroupsProblem(int groups, int radiationGroups) {
    // No group at all is a program without its weather data, which it tells at start; the weather
    // brings both kinds of group, so radiation groups alone are a project the file could not hold.
    if (groups == 0 && radiationGroups > 0)
        return "projektissa on säteilyryhmiä mutta ei lämpötilaryhmiä, eikä projektitiedosto voi tallentaa niitä ilman "
               "lämpötilaryhmiä; lataa ensin säätiedot valikosta \"Säätiedot\"";
    if (groups != 1) return {};
    return "projektissa ei ole lämpötilaryhmää perusryhmän lisäksi; lämpötilaryhmiä on oltava vähintään yksi";
}

std::string StoredProblem(const ValueRule& rule, double stored) { return StoredRule(rule).Problem(stored); }

ValueRule StoredRule(const ValueRule& rule) {
    if (rule.fileFactor == 1.0) return rule;
    // A value the file keeps in another unit than the one shown (thousandths) is checked as the file
    // holds it, against the rule's ends in the file's unit, and named so: turned into the unit shown
    // by the factor, a value at an end would move past it by its last bits. The ends carry the
    // fifteen digits a limit has, not the noise of the multiplication.
    auto fileEnd = [&rule](double end) {
        const double x = end * rule.fileFactor;
        double rounded = x;
        return std::isfinite(x) && platform::ParseDouble(platform::FormatExp(x, 14), rounded) ? rounded : x;
    };
    ValueRule inFile = rule;
    inFile.minimum = std::min(fileEnd(rule.minimum), fileEnd(rule.maximum));
    inFile.maximum = std::max(fileEnd(rule.minimum), fileEnd(rule.maximum));
    inFile.step = std::fabs(rule.step * rule.fileFactor);
    inFile.fileFactor = 1.0;
    inFile.unit = rule.fileUnit;
    inFile.fileUnit = "";
    return inFile;
}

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

// The rows of the project's tables by the field table: every field by its rule, in its order.
std::string SpaceRowProblem(const ZELalkio& row, const RowReferences& references) { return RowFieldsProblem(102, row, references); }
std::string ComponentRowProblem(const ZELalkio& row, const RowReferences& references) { return RowFieldsProblem(401, row, references); }
std::string VentilationRowProblem(const ZELalkio& row, const RowReferences& references) { return RowFieldsProblem(502, row, references); }
std::string ApplianceRowProblem(const ZELalkio& row, const RowReferences& references) { return RowFieldsProblem(602, row, references); }
std::string PeriodRowProblem(const ZELalkio& row) { return RowFieldsProblem(201, row, {}); }

// A value refused is named as the files keep it, in MJ/m2, whatever unit the program shows, so that
// the user finds it in the file as written.
std::string RadiationRowProblem(const ZELalkio& row) { return RowFieldsProblem(302, row, {}); }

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
        if (std::string why = valuerule::kHeaderLength.Problem(length); !why.empty()) {
            row = r;
            return why;
        }
        if (std::string why = groupEnds(r - 1); !why.empty()) return why;
        header = r;
        periods = 0;
    }
    return groupEnds(table.count - 1);
}
