// A project file holds only what its field rules take: every value a dialog edits, set just outside
// what the file keeps of it in a saved project, refuses the file with its section, row and what is
// allowed (or, where the format reads the value as another, opens and tells so), and the open
// project stays as it was.

#include "EngineTestModel.h"
#include "TestFiles.h"
#include "kalvoneri/model/ModelCheck.h"
#include "kalvoneri/model/ProjectFields.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/model/fuzz/ProjectProperty.h"

#include <gtest/gtest.h>

#include <cfloat>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <random>
#include <string>
#include <vector>

namespace {

// The first row of a table whose integer column holds the value.
int RuleRowWith(const ZELvektori& table, int column, int value) {
    for (int r = 0; r < table.count; ++r)
        if (table.GetInt(r, column) == value) return r;
    return -1;
}

void SetRuleDouble(ZELvektori& table, int row, int column, double value) {
    ASSERT_GE(row, 0);
    table.SetRowField(row, column, nullptr, &value, nullptr);
}

// A project file of `model` as another program could write it, with values the save refuses: the
// lines of `valid` (the save of a model of the same rows that keeps every rule) with the row
// sections, the calculation settings and the parameters written from `model` as the save writes
// them. Written into the scratch folder as `name`; answers its path.
std::string WriteUnchecked(const ScratchFolder& f, KaikkiData& model, const std::string& valid, const std::string& name) {
    std::map<int, std::vector<std::string>> sections;
    const std::pair<int, ZELvektori*> tables[] = {{102, &model.spaces},     {201, &model.periods},     {302, &model.radiation},
                                                  {401, &model.components}, {502, &model.ventilation}, {602, &model.appliances}};
    for (const auto& [section, table] : tables)
        for (int r = 0; r < table->count; ++r) sections[section].push_back(KaikkiData::RowLine(*table, r));
    const double settings[] = {model.energyPrice, model.heatingEfficiency, model.periods.a0, model.periods.tau0};
    for (int line = 1; line <= 4; ++line) sections[701].push_back(SettingRule(line).Written(settings[line - 1]));
    for (int i = 0; i < model.parameters.count; ++i)
        sections[705].push_back(std::to_string(model.parameters.keys[static_cast<std::size_t>(i)]) + ";" +
                                ParameterNumberText(model.parameters.values[static_cast<std::size_t>(i)]));
    std::istringstream in(ScratchFolder::Read(valid));
    std::string out;
    bool replaced = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[ ==== ", 0) == 0) {
            out += line + "\n";
            const auto it = sections.find(std::stoi(line.substr(7)));
            replaced = it != sections.end();
            if (replaced)
                for (const std::string& row : it->second) out += row + "\n";
            continue;
        }
        if (!replaced) out += line + "\n";
    }
    return f.Write(name, out);
}

// A model with a row of every kind the dialogs edit: spaces, walls and a window, natural and
// mechanical ventilation, hot water, appliances, periods and radiation.
void BuildRuleModel(KaikkiData& data) {
    testmodel::AddWeather(data);
    testmodel::AddSpace(data, "Asunto");
}

struct Case {
    const char* name;
    int section;
    ValueRule rule;
    std::function<void(KaikkiData&, double)> set;  // stores the value in the model
    // A value below the range that is a mark of the file instead (a negative period length is a
    // group's header, a negative supply set point no supply-air heating) is not tried.
    bool below = true;
    // A value outside the range that the reader reads as another value and tells (a hot-water
    // share outside 0-100 % as 0) opens instead of being refused.
    bool readAs = false;
};

// What the project file keeps of a value its dialog types by `typed`: the field table's file rule.
ValueRule FileRule(const ValueRule& typed) {
    const ValueRule* file = FileRuleTypedBy(typed);
    return file != nullptr ? *file : typed;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    auto space = [&](int column, const ValueRule& rule) {
        cases.push_back({rule.what, 102, FileRule(rule), [column](KaikkiData& d, double v) { SetRuleDouble(d.spaces, 0, column, v); }});
    };
    space(tila::kBuildingVolume, valuerule::kBuildingVolume);
    space(tila::kVolume, valuerule::kHeatedVolume);
    space(tila::kGrossArea, valuerule::kGrossArea);
    space(tila::kPersonsHeat, valuerule::kPersonsHeat);
    space(tila::kHeatCapacity, valuerule::kHeatCapacity);
    space(tila::kLeakageN50, valuerule::kLeakageN50);
    space(tila::kHeatingEfficiency, valuerule::kHeatingEfficiency);
    space(tila::kHeatingPrice, valuerule::kHeatingPrice);
    space(tila::kHeatingGeneration, valuerule::kHeatingGeneration);
    space(tila::kHeatingOther, valuerule::kHeatingOther);
    space(tila::kHeatingStorage, valuerule::kHeatingStorage);
    space(tila::kWaterGeneration, valuerule::kWaterGeneration);
    space(tila::kWaterCirculation, valuerule::kWaterCirculation);
    space(tila::kWaterStorage, valuerule::kWaterStorage);
    space(tila::kHeatingLossShare, valuerule::kHeatingLossShare);
    space(tila::kWaterLossShare, valuerule::kWaterLossShare);
    // Both are kept without their sign, which says whether the space is cooled.
    space(tila::kCoolingEfficiency, valuerule::kCoolingEfficiency);
    cases.back().below = false;
    space(tila::kCoolingSetPoint, valuerule::kCoolingSetPoint);
    cases.back().below = false;
    space(tila::kCoolingCop, valuerule::kCoolingCop);
    cases.back().below = false;  // 0 or less is no coefficient of its own

    auto component = [&](bool window, int column, const ValueRule& rule) {
        cases.push_back({rule.what, 401, FileRule(rule), [window, column](KaikkiData& d, double v) {
                             const int r = RuleRowWith(d.components, rakosa::kGroup, window ? rakosa::kWindowGroup : 2);
                             SetRuleDouble(d.components, r, column, v);
                         }});
    };
    component(false, rakosa::kU, valuerule::kComponentU);
    component(false, rakosa::kArea, valuerule::kComponentArea);
    component(false, rakosa::kPieces, valuerule::kComponentPieces);
    component(true, rakosa::kG, valuerule::kWindowG);
    component(true, rakosa::kFrameFactor, valuerule::kWindowFrame);
    component(true, rakosa::kHorizonAngle, valuerule::kHorizonAngle);
    component(true, rakosa::kOverhangAngle, valuerule::kOverhangAngle);
    component(true, rakosa::kSideFinAngle, valuerule::kSideFinAngle);
    component(true, rakosa::kCurtainJanuary + 6, valuerule::kCurtainFactor);

    auto ventilation = [&](int kind, int column, const ValueRule& rule, int device = iv::kSupplyExhaust) {
        cases.push_back({rule.what, 502, FileRule(rule), [kind, column, device](KaikkiData& d, double v) {
                             const int r = RuleRowWith(d.ventilation, iv::kKind, kind);
                             const int type = kind == iv::kMechanical ? device : -1;
                             d.ventilation.SetRowField(r, iv::kSystemType, nullptr, nullptr, &type);
                             // A heat pump's columns in place of the recovery months.
                             if (device == iv::kHeatPumpHotWater || device == iv::kHeatPumpHeating) {
                                 SetRuleDouble(d.ventilation, r, iv::kWasteAirTemperature, 0.0);
                                 SetRuleDouble(d.ventilation, r, iv::kHeatPumpCop, 3.0);
                             }
                             SetRuleDouble(d.ventilation, r, column, v);
                         }});
    };
    ventilation(iv::kNatural, iv::kAirChangeRate, valuerule::kAirChangeRate);
    ventilation(iv::kMechanical, iv::kAirFlow, valuerule::kAirFlow);
    ventilation(iv::kMechanical, iv::kHoursPerDay, valuerule::kHoursPerDay);
    ventilation(iv::kMechanical, iv::kDaysPerWeek, valuerule::kDaysPerWeek);
    ventilation(iv::kMechanical, iv::kRunFactor, valuerule::kRunFactor);
    ventilation(iv::kMechanical, iv::kSpecificPower, valuerule::kSpecificPower);
    ventilation(iv::kMechanical, iv::kRecoveryEfficiency, valuerule::kRecoveryEfficiency);
    ventilation(iv::kMechanical, iv::kSupplySetPoint, valuerule::kSupplySetPoint);
    cases.back().below = false;
    ventilation(iv::kMechanical, iv::kFlowRatio, valuerule::kFlowRatio);
    ventilation(iv::kMechanical, iv::kWasteAirTemperature, valuerule::kWasteAirTemperature, iv::kHeatPumpHeating);
    ventilation(iv::kMechanical, iv::kHeatPumpCop, valuerule::kHeatPumpCop, iv::kHeatPumpHotWater);
    ventilation(iv::kHotWater, iv::kConsumption, valuerule::kWaterConsumption);
    ventilation(iv::kHotWater, iv::kHotTemperature, valuerule::kHotWaterTemperature);
    ventilation(iv::kHotWater, iv::kColdTemperature, valuerule::kColdWaterTemperature);
    ventilation(iv::kHotWater, iv::kHeatLoadShare, valuerule::kWaterHeatLoadShare);
    cases.back().readAs = true;

    auto appliance = [&](int column, const ValueRule& rule) {
        cases.push_back({rule.what, 602, FileRule(rule), [column](KaikkiData& d, double v) { SetRuleDouble(d.appliances, 0, column, v); }});
    };
    appliance(slaite::kPower, valuerule::kAppliancePower);
    appliance(slaite::kUse, ApplianceUseRule(slaite::kPercent));
    appliance(slaite::kCount, valuerule::kApplianceCount);
    appliance(slaite::kHeatLoad, valuerule::kHeatLoadShare);
    for (int code : {slaite::kHoursPerDay, slaite::kHoursPerWeek, slaite::kHoursPerMonth})
        cases.push_back({"appliance use by the hour", 602, ApplianceUseRule(code), [code](KaikkiData& d, double v) {
                             d.appliances.SetRowField(0, slaite::kUseCode, nullptr, nullptr, &code);
                             SetRuleDouble(d.appliances, 0, slaite::kUse, v);
                         }});
    cases.push_back({"heat load in watts", 602, valuerule::file::kHeatLoadPower, [](KaikkiData& d, double v) {
                         const int unit = 1;
                         d.appliances.SetRowField(0, slaite::kHeatLoadUnit, nullptr, nullptr, &unit);
                         SetRuleDouble(d.appliances, 0, slaite::kHeatLoad, v);
                     }});

    // Row 14 is the first period of group 1, row 1 the first radiation row.
    for (auto [column, rule] : {std::pair{tarkhet::kDuration, &valuerule::kPeriodLength}, std::pair{tarkhet::kIndoor, &valuerule::kIndoorTemperature},
                                std::pair{tarkhet::kOutdoor, &valuerule::kOutdoorTemperature}})
        cases.push_back({rule->what, 201, *rule, [column](KaikkiData& d, double v) { SetRuleDouble(d.periods, 14, column, v); },
                         column != tarkhet::kDuration});
    cases.push_back({"radiation", 302, valuerule::kRadiation, [](KaikkiData& d, double v) { SetRuleDouble(d.radiation, 1, 5, v); }});

    cases.push_back({valuerule::kEnergyPrice.what, 701, valuerule::file::kEnergyPrice, [](KaikkiData& d, double v) { d.energyPrice = v; }});
    cases.push_back({valuerule::kGainA0.what, 701, valuerule::file::kGainA0, [](KaikkiData& d, double v) { d.periods.a0 = v; }});
    cases.push_back({valuerule::kGainTau0.what, 701, valuerule::file::kGainTau0, [](KaikkiData& d, double v) { d.periods.tau0 = v; }});
    for (int key : {202, 204, 205, 241, 242, 243, 244, 245, 246, 247, 248, 251, 252, 261, 262, 263, 264, 265, 266, 271, 276, 277,
                    301, 310, 349})
        cases.push_back({ParameterRule(key)->what, 705, *std::get<const ValueRule*>(FieldAt(705, key)->rule),
                         [key](KaikkiData& d, double v) { d.parameters.Set(key, v); }});
    return cases;
}

TEST(ValueRules, AValueJustOutsideItsRangeRefusesTheProjectAndKeepsTheOpenOne) {
    ScratchFolder f;
    KaikkiData open;
    open.NewModel(f.Path("Kalvoneri"));
    BuildRuleModel(open);
    const std::string openPath = f.Path("auki.ene");
    ASSERT_EQ(open.SaveProject(openPath), 0);
    const std::string openSpaces = KaikkiData::RowLine(open.spaces, 0);
    const int openComponents = open.components.count;

    // The model as built is accepted.
    {
        KaikkiData whole;
        whole.NewModel(f.Path("Kalvoneri"));
        BuildRuleModel(whole);
        ASSERT_EQ(whole.SaveProject(f.Path("ehja.ene")), 0);
        ASSERT_EQ(open.LoadProject(f.Path("ehja.ene"), nullptr), 1) << open.refusedValue;
        ASSERT_EQ(open.LoadProject(openPath, nullptr), 1);
    }

    for (const Case& c : Cases()) {
        // A step the file keeps (3 decimals in rows, 5 in parameters), in the unit the dialog shows.
        // (the largest values are written with 7 significant digits).
        const double step = c.section == 705 ? 0.01 : 0.01 / c.rule.fileFactor;
        for (double shown : {c.rule.minimum - std::max(step, std::fabs(c.rule.minimum) * 1e-5),
                             c.rule.maximum + std::max(step, c.rule.maximum * 1e-5)}) {
            if (shown < c.rule.minimum && !c.below) continue;
            // Past the format's own magnitude a number is no number of the file: the reader refuses its
            // line as unreadable (ReaderPropertyTest), not by the field's rule.
            const double stored = shown * c.rule.fileFactor;
            if (!std::isfinite(stored) || std::fabs(stored) > (c.section == 701 ? DBL_MAX : kFieldDoubleLimit)) continue;
            SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(shown));
            KaikkiData bad;
            bad.NewModel(f.Path("Kalvoneri"));
            BuildRuleModel(bad);
            c.set(bad, shown * c.rule.fileFactor);
            // The save refuses such a model; another program's file may hold it.
            EXPECT_EQ(bad.SaveProject(f.Path("vaara.ene")), -1);
            EXPECT_NE(bad.savingRefused.find(c.rule.what), std::string::npos) << bad.savingRefused;
            const std::string badFile = WriteUnchecked(f, bad, f.Path("ehja.ene"), "vaara.ene");

            if (c.readAs) {
                ASSERT_EQ(open.LoadProject(badFile, nullptr), 1) << open.refusedValue;
                ASSERT_EQ(open.valuesReadAs.size(), 1u);
                EXPECT_EQ(open.valuesReadAs[0].rfind("Osion " + std::to_string(c.section) + " rivi ", 0), 0u) << open.valuesReadAs[0];
                EXPECT_NE(open.valuesReadAs[0].find(c.rule.what), std::string::npos) << open.valuesReadAs[0];
                ASSERT_EQ(open.LoadProject(openPath, nullptr), 1);
                continue;
            }
            EXPECT_EQ(open.LoadProject(badFile, nullptr), 0);
            const std::string& why = open.refusedValue;
            EXPECT_EQ(why.rfind("Osion " + std::to_string(c.section) + " rivi ", 0), 0u) << why;
            EXPECT_NE(why.find(c.rule.what), std::string::npos) << why;
            EXPECT_NE(why.find("sallittu on"), std::string::npos) << why;
            EXPECT_EQ(open.projectFile.fileName, openPath);
            EXPECT_EQ(KaikkiData::RowLine(open.spaces, 0), openSpaces);
            EXPECT_EQ(open.components.count, openComponents);
        }
    }
}

TEST(ValueRules, MarksAndFormsTheDialogsAllowAreRead) {
    ScratchFolder f;
    KaikkiData saved;
    saved.NewModel(f.Path("Kalvoneri"));
    BuildRuleModel(saved);
    // A space without cooling keeps its efficiency negative; a coefficient of 0 is no coefficient;
    // a mechanical row without supply-air heating keeps the set point's mark.
    SetRuleDouble(saved.spaces, 0, tila::kCoolingEfficiency, -0.7);
    SetRuleDouble(saved.spaces, 0, tila::kCoolingCop, 0.0);
    const int mechanical = RuleRowWith(saved.ventilation, iv::kKind, iv::kMechanical);
    SetRuleDouble(saved.ventilation, mechanical, iv::kSupplySetPoint, -15.0);
    // Window values on a wall are not the wall's.
    SetRuleDouble(saved.components, RuleRowWith(saved.components, rakosa::kGroup, 2), rakosa::kG, -3.0);
    ASSERT_EQ(saved.SaveProject(f.Path("merkit.ene")), 0);
    KaikkiData loaded;
    EXPECT_EQ(loaded.LoadProject(f.Path("merkit.ene"), nullptr), 1) << loaded.refusedValue;
    EXPECT_TRUE(loaded.refusedValue.empty());
}

TEST(ValueRules, TheDesignIndoorTemperatureIsAboveTheOutdoorOne) {
    ScratchFolder f;
    KaikkiData saved;
    saved.NewModel(f.Path("Kalvoneri"));
    BuildRuleModel(saved);
    ASSERT_EQ(saved.SaveProject(f.Path("uusi.ene")), 0) << saved.savingRefused;
    saved.parameters.Set(241, -20.0);
    saved.parameters.Set(245, -19.5);
    EXPECT_EQ(saved.SaveProject(f.Path("mitoitus.ene")), -1);
    const std::string file = WriteUnchecked(f, saved, f.Path("uusi.ene"), "mitoitus.ene");
    KaikkiData loaded;
    EXPECT_EQ(loaded.LoadProject(file, nullptr), 0);
    EXPECT_NE(loaded.refusedValue.find("vähintään 1 astetta yli ulkolämpötilan"), std::string::npos) << loaded.refusedValue;
}

// Every row of the six model tables, value for value, exactly.
void ExpectSameTables(KaikkiData& a, KaikkiData& b) {
    const std::pair<ZELvektori*, ZELvektori*> tables[] = {{&a.spaces, &b.spaces},         {&a.periods, &b.periods},
                                                          {&a.radiation, &b.radiation},   {&a.components, &b.components},
                                                          {&a.ventilation, &b.ventilation}, {&a.appliances, &b.appliances}};
    for (const auto& [x, y] : tables) {
        ASSERT_EQ(x->count, y->count);
        for (int r = 0; r < x->count; ++r) {
            const ZELalkio& p = *x->Row(r);
            const ZELalkio& q = *y->Row(r);
            for (int c = 0; c < p.DoubleCount(); ++c) EXPECT_EQ(p.Double(c), q.Double(c)) << "row " << r << ", column " << c;
            for (int c = 0; c < p.IntCount(); ++c) EXPECT_EQ(p.Int(c), q.Int(c)) << "row " << r << ", integer " << c;
            EXPECT_STREQ(p.Text(0), q.Text(0)) << "row " << r;
        }
    }
}

// Drawn from the rule table: every value at its limits, the smallest step inside each limit and
// random values of each range, as a dialog takes them, with the longest space name of Finnish
// letters: the model keeps its own check, saves, opens to the same values and saves the same bytes.
TEST(ValueRules, WhatTheRulesTakeSavesAndOpensAsItself) {
    ScratchFolder f;
    std::mt19937 random(20261215);
    const std::vector<Case> cases = Cases();
    std::vector<std::vector<double>> samples;
    std::size_t rounds = 0;
    for (const Case& c : cases) {
        samples.push_back(RuleSamples(c.rule, random, 4));
        ASSERT_FALSE(samples.back().empty()) << c.name;
        rounds = std::max(rounds, samples.back().size());
    }
    std::string longest;
    while (longest.size() < static_cast<std::size_t>(valuerule::kTypedSpaceName.maxLength)) longest += longest.size() % 3 == 0 ? "Ä" : (longest.size() % 3 == 1 ? "ö" : "å");
    for (std::size_t k = 0; k < rounds; ++k) {
        SCOPED_TRACE("round " + std::to_string(k));
        KaikkiData built;
        built.NewModel(f.Path("Kalvoneri"));
        BuildRuleModel(built);
        built.spaces.Row(0)->SetText(0, longest.c_str());
        for (std::size_t i = 0; i < cases.size(); ++i)
            cases[i].set(built, StoredValue(cases[i].rule, samples[i][k % samples[i].size()]));
        // The settings of sections 3 and 703 vary too: each takes another value every round.
        built.calculationModel = static_cast<int>(k % 2);
        built.climateZone = 1 + static_cast<int>(k % 4);
        const int carried[] = {-2147483647 - 1, 2147483647, 0, -5, 12345};
        built.reservedC = carried[k % 5];
        built.reservedD = carried[(k + 1) % 5];
        built.reservedA = carried[(k + 2) % 5];
        built.reservedB = carried[(k + 3) % 5];
        built.pictureStorage = static_cast<int>(k % 2);
        built.blackWhitePrint = static_cast<int>((k + 1) % 2);
        // The design temperatures are drawn apart; the indoor one stays a degree above the outdoor one.
        if (!DesignTemperaturesProblem(built.parameters.GetDouble(241), built.parameters.GetDouble(245)).empty())
            built.parameters.Set(241, valuerule::file::kDesignOutdoor.minimum);
        ASSERT_EQ(built.ModelProblem(), "");
        ASSERT_EQ(built.SaveProject(f.Path("kierros.ene")), 0);
        KaikkiData opened;
        opened.NewModel(f.Path("Kalvoneri"));
        ASSERT_EQ(opened.LoadProject(f.Path("kierros.ene"), nullptr), 1) << opened.refusedValue;
        EXPECT_EQ(opened.ModelProblem(), "");
        ExpectSameTables(built, opened);
        // Every field the tables name, the settings among them, as the property compares them.
        EXPECT_EQ(FieldsDiffer(ProjectModelFields(built), ProjectModelFields(opened)), "");
        EXPECT_STREQ(opened.spaces.GetText(0, 0), longest.c_str());
        ASSERT_EQ(opened.SaveProject(f.Path("uudelleen.ene")), 0);
        EXPECT_EQ(ScratchFolder::Read(f.Path("kierros.ene")), ScratchFolder::Read(f.Path("uudelleen.ene")));
    }
}

}  // namespace
