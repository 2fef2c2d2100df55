#pragma once
// The rule of every number the user enters in the energy program's dialogs, kept once: each dialog
// builds its fields from these rules, and every way into a project (the project reader and its
// older sections, the imports of temperature and radiation groups) checks every value by the same
// rule, so that a project cannot hold what the user could not type. A rule knows how the project
// file keeps the number (rows and settings with 3 decimals, parameters with 5), so what a dialog
// takes saves and opens again as itself.
//
// Usage:
//   NumberField area = EditField(Edit3, AlaL, valuerule::kComponentArea);   // a dialog's field
//   std::string why = ComponentRowProblem(row, references);   // "" or what is wrong, in Finnish

#include "common/FieldRule.h"
#include "common/TextRoutines.h"
#include "common/ValueRule.h"
#include "common/ZELvektori.h"

#include <cfloat>

#include <string>

class GroupedTable;

namespace valuerule {

// Decimals the project file keeps: row values and the calculation settings (section 701) with 3,
// the parameters (section 705) with 5. A row value is written as the row writer writes it: with its
// decimals up to kRowFixedMaximum, in exponent form with 7 significant digits above it (and below
// kRowFixedMinimum but 0); the row reader takes back any number up to kRowMaximum either way.
inline constexpr int kRowDecimals = 3;
inline constexpr int kSettingDecimals = 3;
inline constexpr int kParameterDecimals = 5;
inline constexpr double kRowFixedMaximum = kRowFileFixedMaximum;
inline constexpr double kRowMaximum = kFieldDoubleLimit;
// A setting line (section 701) is read as any number; a parameter line (section 705) up to the
// magnitude the pair reader takes.
inline constexpr double kSettingMaximum = DBL_MAX;
inline constexpr double kParameterMaximum = kFieldDoubleLimit;
// What the two keep as the very numbers read: a setting's "%.3f" up to 1e12, a parameter's "%.5f"
// up to 1e10 (FixedTextMaximum); a file holding more is refused naming the value.
inline constexpr double kSettingKept = FixedTextMaximum(kSettingDecimals);
inline constexpr double kParameterKept = FixedTextMaximum(kParameterDecimals);
// Below this a row value other than 0 is written in exponent form too.
inline constexpr double kRowFixedMinimum = 1e-7;
// The smallest number above 0: a divisor's file rule takes every positive number the file keeps.
inline constexpr double kAboveZero = DBL_MIN;

// Spaces (the space dialog).
inline constexpr ValueRule kBuildingVolume{.minimum = 0.1, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "rakennuksen tilavuus", .unit = "m3"};
inline constexpr ValueRule kHeatedVolume{.minimum = 0.1, .maximum = kRowFixedMaximum, .decimals = kRowDecimals, .what = "lämmitetty ilmatilavuus", .unit = "m3"};
inline constexpr ValueRule kGrossArea{.minimum = 0.1, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "bruttoala", .unit = "m2"};
inline constexpr ValueRule kPersonsHeat{.minimum = 0.0, .maximum = 1000.0, .decimals = kRowDecimals, .what = "henkilöiden lämpö", .unit = "kWh/m2 vuodessa"};
inline constexpr ValueRule kHeatCapacity{.minimum = 0.0, .maximum = kRowFixedMaximum, .decimals = kRowDecimals, .what = "lämpökapasiteetti", .unit = "Wh/m2 K"};
// 0 is "not given": no leakage of its own (older files have no such column, and their natural
// ventilation stands for the infiltration).
inline constexpr ValueRule kLeakageN50{.minimum = 0.1, .maximum = 20.0, .decimals = kRowDecimals, .zeroNotGiven = true, .what = "ilmanvuotoluku n50", .unit = "1/h"};
inline constexpr ValueRule kHeatingEfficiency{.minimum = 0.1, .maximum = 100.0, .decimals = kRowDecimals, .what = "lämmitysjärjestelmän hyötysuhde"};
inline constexpr ValueRule kHeatingPrice{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "lämmitysenergian hinta"};
inline constexpr ValueRule kHeatingGeneration{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "lämmityksen tuoton häviöt", .unit = "kWh vuodessa"};
inline constexpr ValueRule kHeatingOther{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "lämmityksen muut häviöt", .unit = "kWh/m2 vuodessa"};
inline constexpr ValueRule kHeatingStorage{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "lämmityksen varaajan häviöt", .unit = "kW"};
inline constexpr ValueRule kWaterGeneration{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "käyttöveden tuoton häviöt", .unit = "kWh vuodessa"};
inline constexpr ValueRule kWaterCirculation{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "käyttöveden kierron häviöt", .unit = "kWh/m2 vuodessa"};
inline constexpr ValueRule kWaterStorage{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "käyttöveden varaajan häviöt", .unit = "kW"};
inline constexpr ValueRule kHeatingLossShare{.minimum = 0.0, .maximum = 100.0, .decimals = kRowDecimals, .what = "lämmityksen häviöistä lämmöksi", .unit = "%"};
inline constexpr ValueRule kWaterLossShare{.minimum = 0.0, .maximum = 100.0, .decimals = kRowDecimals, .what = "käyttöveden häviöistä lämmöksi", .unit = "%"};
// Stored negative when the space has no cooling; the range is that of the value shown.
inline constexpr ValueRule kCoolingEfficiency{.minimum = 0.01, .maximum = 1.0, .decimals = kRowDecimals, .what = "jäähdytyksen hyötysuhde"};
inline constexpr ValueRule kCoolingSetPoint{.minimum = 1.0, .maximum = 30.0, .decimals = kRowDecimals, .what = "jäähdytyksen asetusarvo", .unit = "°C"};
inline constexpr ValueRule kCoolingCop{.minimum = 0.1, .maximum = 10.0, .decimals = kRowDecimals, .what = "jäähdytyksen kylmäkerroin"};

// Building components (the component dialog); the solar values of windows only.
inline constexpr ValueRule kComponentU{.minimum = 0.001, .maximum = 1000.0, .decimals = kRowDecimals, .what = "U-arvo", .unit = "W/m2 K"};
inline constexpr ValueRule kComponentArea{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "pinta-ala", .unit = "m2"};
inline constexpr ValueRule kComponentPieces{.minimum = 0.0, .maximum = 1000.0, .decimals = kRowDecimals, .what = "määrä", .unit = "kpl"};
inline constexpr ValueRule kWindowG{.minimum = 0.0, .maximum = 1.0, .decimals = kRowDecimals, .what = "g-arvo"};
inline constexpr ValueRule kWindowFrame{.minimum = 0.0, .maximum = 1.0, .decimals = kRowDecimals, .what = "karmikerroin"};
inline constexpr ValueRule kHorizonAngle{.minimum = 0.0, .maximum = 45.0, .decimals = kRowDecimals, .what = "horisontin kulma", .unit = "°"};
inline constexpr ValueRule kOverhangAngle{.minimum = 0.0, .maximum = 60.0, .decimals = kRowDecimals, .what = "ylävarjostuksen kulma", .unit = "°"};
inline constexpr ValueRule kSideFinAngle{.minimum = 0.0, .maximum = 60.0, .decimals = kRowDecimals, .what = "sivuvarjostuksen kulma", .unit = "°"};
inline constexpr ValueRule kCurtainFactor{.minimum = 0.0, .maximum = 1.0, .decimals = kRowDecimals, .what = "verhokerroin"};

// Ventilation and domestic hot water (the ventilation dialog).
inline constexpr ValueRule kAirChangeRate{.minimum = 0.0, .maximum = 100.0, .decimals = kRowDecimals, .what = "ilmanvaihtuvuus", .unit = "1/h"};
inline constexpr ValueRule kAirFlow{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "mitoitusilmavirta", .unit = "m3/h"};
inline constexpr ValueRule kHoursPerDay{.minimum = 0.0, .maximum = 24.0, .decimals = kRowDecimals, .what = "käyntiaika", .unit = "h/vrk"};
inline constexpr ValueRule kDaysPerWeek{.minimum = 0.0, .maximum = 7.0, .decimals = kRowDecimals, .what = "käyntiaika", .unit = "vrk/viikko"};
inline constexpr ValueRule kRunFactor{.minimum = 0.0, .maximum = 10.0, .decimals = kRowDecimals, .what = "käyntiajan kerroin"};
inline constexpr ValueRule kSpecificPower{.minimum = 0.0, .maximum = 10000.0, .decimals = kRowDecimals, .what = "laitteiston sähköteho", .unit = "W"};
inline constexpr ValueRule kRecoveryEfficiency{.minimum = 0.0, .maximum = 100.0, .decimals = kRowDecimals, .what = "lämmöntalteenoton hyötysuhde", .unit = "%"};
inline constexpr ValueRule kWasteAirTemperature{.minimum = -20.0, .maximum = 20.0, .decimals = kRowDecimals, .what = "jäteilman lämpötila", .unit = "°C"};
inline constexpr ValueRule kHeatPumpCop{.minimum = 2.0, .maximum = 20.0, .decimals = kRowDecimals, .what = "lämpöpumpun lämpökerroin"};
inline constexpr ValueRule kSupplySetPoint{.minimum = 0.0, .maximum = 30.0, .decimals = kRowDecimals, .what = "tuloilman asetusarvo", .unit = "°C"};
inline constexpr ValueRule kFlowRatio{.minimum = 0.0, .maximum = 1.0, .decimals = kRowDecimals, .what = "tulo- ja poistoilmavirtojen suhde"};
inline constexpr ValueRule kWaterConsumption{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "käyttöveden kulutus"};
inline constexpr ValueRule kHotWaterTemperature{.minimum = 0.0, .maximum = 200.0, .decimals = kRowDecimals, .what = "lämpimän veden lämpötila", .unit = "°C"};
inline constexpr ValueRule kColdWaterTemperature{.minimum = -200.0, .maximum = 200.0, .decimals = kRowDecimals, .what = "kylmän veden lämpötila", .unit = "°C"};
inline constexpr ValueRule kWaterHeatLoadShare{.minimum = 0.0, .maximum = 100.0, .decimals = kRowDecimals, .what = "häviöistä lämmöksi", .unit = "%"};

// Appliances (the appliance dialog). The use's maximum depends on its basis (ApplianceUseRule),
// the heat load's on whether it is a share.
inline constexpr ValueRule kAppliancePower{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "kulutus tai teho"};
inline constexpr ValueRule kApplianceCount{.minimum = 0.0, .maximum = 1000.0, .decimals = kRowDecimals, .what = "määrä", .unit = "kpl"};
inline constexpr ValueRule kHeatLoadShare{.minimum = 0.0, .maximum = 100.0, .decimals = kRowDecimals, .what = "lämpökuorma", .unit = "%"};
inline constexpr ValueRule kHeatLoadPower{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "lämpökuorma"};

// The heat-recovery months of a mechanical supply-and-exhaust or exhaust row, six to a number: the
// digit 6, then one digit a month, 1 on and 0 off (what the ventilation dialog writes). 0 is "not
// given" (an older row): every month on.
inline constexpr FlagsRule kRecoveryMonths{.length = 6, .digits = "01", .what = "lämmöntalteenoton kuukaudet"};

// The hours of a day, a week and a month as the engine and the appliance and period dialogs count them.
inline constexpr double kHoursOfDay = 24.0;
inline constexpr double kHoursOfWeek = 168.0;
inline constexpr double kHoursOfMonth = 744.0;

// Periods of a temperature group and the rows of a radiation group, as the row files (the project,
// the weather files, the databases) keep them: any number the row line writes and reads back.
// A period lasts 0 hours or more; a negative length marks the group's header row instead.
inline constexpr ValueRule kPeriodLength{.minimum = 0.0, .maximum = kRowMaximum, .decimals = kRowDecimals, .what = "jakson pituus", .unit = "h", .rowForm = true};
inline constexpr ValueRule kIndoorTemperature{.minimum = -kRowMaximum, .maximum = kRowMaximum, .decimals = kRowDecimals, .what = "sisälämpötila", .unit = "°C", .rowForm = true};
inline constexpr ValueRule kOutdoorTemperature{.minimum = -kRowMaximum, .maximum = kRowMaximum, .decimals = kRowDecimals, .what = "ulkolämpötila", .unit = "°C", .rowForm = true};
// Radiation on a surface in MJ/m2, as the files keep it whatever unit the program shows.
inline constexpr ValueRule kRadiation{.minimum = -kRowMaximum, .maximum = kRowMaximum, .decimals = kRowDecimals, .what = "säteily", .unit = "MJ/m2", .rowForm = true};
// What the period dialog takes from the keyboard; a stored value outside it is shown and kept
// while its field is not changed. The radiation dialog's: RadiationRule.
inline constexpr ValueRule kTypedPeriodLength{.minimum = 0.0, .maximum = 1000000.0, .decimals = kRowDecimals, .what = "jakson pituus", .unit = "h"};
inline constexpr ValueRule kTypedIndoorTemperature{.minimum = -50.0, .maximum = 100.0, .decimals = kRowDecimals, .what = "sisälämpötila", .unit = "°C"};
inline constexpr ValueRule kTypedOutdoorTemperature{.minimum = -50.0, .maximum = 100.0, .decimals = kRowDecimals, .what = "ulkolämpötila", .unit = "°C"};

// The calculation settings.
inline constexpr ValueRule kGainA0{.minimum = 0.0, .maximum = 100.0, .decimals = kSettingDecimals, .what = "lämpökuormien hyödyntämisen a0"};
inline constexpr ValueRule kGainTau0{.minimum = 0.0, .maximum = 100.0, .decimals = kSettingDecimals, .what = "lämpökuormien hyödyntämisen tau0", .unit = "h"};
// The heating efficiency the calculation settings give to new spaces: the space's own rule.
inline constexpr ValueRule kNewSpaceHeatingEfficiency{.minimum = kHeatingEfficiency.minimum, .maximum = kHeatingEfficiency.maximum,
                                                      .decimals = kSettingDecimals, .what = "uusien tilojen lämmityksen hyötysuhde"};
inline constexpr ValueRule kEnergyPrice{.minimum = 0.0, .maximum = 1000000.0, .decimals = kSettingDecimals, .what = "sähköenergian hinta"};

// The design-power settings (parameters 241-248, 251, 252). The indoor temperature must also be at
// least a degree above the outdoor one.
inline constexpr ValueRule kDesignOutdoor{.minimum = -50.0, .maximum = 50.0, .decimals = kParameterDecimals, .what = "mitoittava ulkolämpötila", .unit = "°C"};
inline constexpr ValueRule kRoomHeatingEfficiency{.minimum = 0.01, .maximum = 1.0, .decimals = kParameterDecimals, .what = "tilojen lämmityksen hyötysuhde"};
inline constexpr ValueRule kSupplyHeatingEfficiency{.minimum = 0.01, .maximum = 1.0, .decimals = kParameterDecimals, .what = "tuloilman lämmityksen hyötysuhde"};
inline constexpr ValueRule kWaterHeatingEfficiency{.minimum = 0.01, .maximum = 1.0, .decimals = kParameterDecimals, .what = "käyttöveden lämmityksen hyötysuhde"};
inline constexpr ValueRule kDesignIndoor{.minimum = -49.0, .maximum = 50.0, .decimals = kParameterDecimals, .what = "mitoittava sisälämpötila", .unit = "°C"};
inline constexpr ValueRule kDesignExhaust{.minimum = 0.0, .maximum = 21.0, .decimals = kParameterDecimals, .what = "poistoilman lämpötila", .unit = "°C"};
// The circulation's specific power is shown in W and kept in kW per gross floor square metre, the
// design flow shown in dm3/s and kept in m3/s.
inline constexpr ValueRule kDesignCirculation{.minimum = 0.0, .maximum = 10.0, .decimals = kParameterDecimals, .fileFactor = 0.001,
                                              .what = "kiertojohdon häviöt", .unit = "W/brm2", .fileUnit = "kW/brm2"};
inline constexpr ValueRule kDesignWaterFlow{.minimum = 0.0, .maximum = 10000.0, .decimals = kParameterDecimals, .fileFactor = 0.001,
                                            .what = "käyttöveden mitoitusvirtaama", .unit = "dm3/s", .fileUnit = "m3/s"};
inline constexpr ValueRule kDesignCoolingEfficiency{.minimum = 0.1, .maximum = 100.0, .decimals = kParameterDecimals, .what = "jäähdytyksen hyötysuhde"};
inline constexpr ValueRule kDesignCoolingRatio{.minimum = 0.1, .maximum = 100.0, .decimals = kParameterDecimals, .what = "jäähdytyksen suhde"};

// The integers of section 703: four that a project carries for no calculation (32-bit in the
// format), then whether input pictures are stored in the input file's folder (1) or as file
// references (0), and whether printouts are black and white (1) or not (0).
inline constexpr ValueRule kCarriedInteger{.minimum = -2147483648.0, .maximum = 2147483647.0, .decimals = 0, .whole = true, .what = "projektin kokonaislukuasetus"};
inline constexpr ChoiceRule kPictureStorage{.first = 0, .last = 1, .what = "kuvien tallennus"};
inline constexpr ChoiceRule kBlackWhitePrint{.first = 0, .last = 1, .what = "mustavalkoinen tulostus"};

// The calculation model (section 3, line 1) and the weather zone I-IV (line 2).
inline constexpr ChoiceRule kCalculationModel{.first = 0, .last = 1, .what = "laskentamalli"};
inline constexpr ChoiceRule kClimateZone{.first = 1, .last = 4, .what = "säävyöhyke"};

// The certificate's choices: the building type (parameter 201, the list's 1 ... 11), for whom it is
// issued (203: new or existing building; 206: the four cases of the other building types), and its
// check boxes (211-214, 221-223, 231-234), each 0 or 1. Parameter 200, the space whose class is
// shown, is a reference: 0 the whole building, k the k-th heated space (ChosenSpaceRule).
inline constexpr ChoiceRule kBuildingType{.first = 1, .last = 11, .what = "rakennustyyppi"};
inline constexpr ChoiceRule kIssuedFor{.first = 0, .last = 1, .what = "energiatodistus annetaan"};
inline constexpr ChoiceRule kIssuedForOther{.first = 0, .last = 3, .what = "energiatodistus annetaan (muut rakennustyypit)"};
inline constexpr ReferenceRule kChosenSpace{.first = 1, .zeroNone = true, .what = "laskettava tila", .rows = "lämmitettyjä tiloja"};
inline constexpr int kChosenSpaceKey = 200;
inline constexpr ChoiceRule kCertificateFlags[] = {
    {.last = 1, .what = "huoneistokohtainen vedenmittaus ja laskutus"},
    {.last = 1, .what = "sisältää käyttöveden lämmityksen"},
    {.last = 1, .what = "lämpimän käyttöveden kiertojohto"},
    {.last = 1, .what = "kiertojohtoon liitetyt märkätilojen lämmityslaitteet"},
    {.last = 1, .what = "painovoimainen ilmanvaihto"},
    {.last = 1, .what = "koneellinen poistoilmanvaihto"},
    {.last = 1, .what = "koneellinen tulo- ja poistoilmanvaihto"},
    {.last = 1, .what = "ulkoilmaventiilit"},
    {.last = 1, .what = "tuloilman suodatus"},
    {.last = 1, .what = "lämmöntalteenotto"},
    {.last = 1, .what = "jäähdytys"}};
inline constexpr int kCertificateFlagKeys[] = {211, 212, 213, 214, 221, 222, 223, 231, 232, 233, 234};

// The certificate's figures (parameters 202, 204 and 205).
// The dialog takes the counts as whole numbers; the file keeps a stored count with its decimals.
inline constexpr ValueRule kDwellings{.minimum = 1.0, .maximum = 6.0, .decimals = kParameterDecimals, .what = "asuntojen lukumäärä"};
inline constexpr ValueRule kTypedDwellings{.minimum = 1.0, .maximum = 6.0, .decimals = kParameterDecimals, .whole = true, .what = "asuntojen lukumäärä"};
inline constexpr ValueRule kCertificateArea{.minimum = 0.0, .maximum = 1000000.0, .decimals = kParameterDecimals, .what = "lämmitetty nettoala", .unit = "m2"};
inline constexpr ValueRule kPersons{.minimum = 0.0, .maximum = 1000000.0, .decimals = kParameterDecimals, .whole = true, .what = "henkilömäärä"};
// The savings of the certificate's measures (parameters 301-309, 311-319, ... 341-349; 310, 320,
// 330 and 340 belong to no measure and are stored as 0).
inline constexpr ValueRule kSaving{.minimum = 0.0, .maximum = 1000000.0, .decimals = kParameterDecimals, .what = "toimenpiteen säästö"};
// The certificate's consumption data (parameters 261-266 and 271-277): the project carries them, and
// the certificate's export writes the year and the consumption; no calculation reads them, so the
// file keeps any number of its decimals.
inline constexpr ValueRule kConsumptionYear{.minimum = -kParameterKept, .maximum = kParameterKept, .decimals = kParameterDecimals, .what = "kulutustietojen vuosi"};
inline constexpr ValueRule kNormalDegreeDays{.minimum = -kParameterKept, .maximum = kParameterKept, .decimals = kParameterDecimals, .what = "normaalivuoden lämmitystarveluku"};
inline constexpr ValueRule kYearDegreeDays{.minimum = -kParameterKept, .maximum = kParameterKept, .decimals = kParameterDecimals, .what = "tarkasteluvuoden lämmitystarveluku"};
inline constexpr ValueRule kLocationFactor{.minimum = -kParameterKept, .maximum = kParameterKept, .decimals = kParameterDecimals, .what = "paikkakuntakohtainen korjauskerroin"};
inline constexpr ValueRule kGenerationEfficiency{.minimum = -kParameterKept, .maximum = kParameterKept, .decimals = kParameterDecimals, .what = "lämmöntuottojärjestelmän hyötysuhde"};
inline constexpr ValueRule kConsumptionGrossArea{.minimum = -kParameterKept, .maximum = kParameterKept, .decimals = kParameterDecimals, .what = "rakennuksen bruttoala", .unit = "m2"};
inline constexpr ValueRule kConsumption{.minimum = -kParameterKept, .maximum = kParameterKept, .decimals = kParameterDecimals, .what = "toteutunut kulutus"};
// A parameter key the program gives no meaning: kept and written again, as any number the file
// keeps as itself.
inline constexpr ValueRule kOtherParameter{.minimum = -kParameterKept, .maximum = kParameterKept, .decimals = kParameterDecimals, .what = "muu parametri"};

// What the project file may hold of a number where its dialog takes less (the dialog's rule above
// is then its typed rule): what the format carries (a setting or a parameter with its decimals, a
// row's number as the row writer writes it: InRow), narrowed only where the engine cannot compute
// with the value (the field table says why). A stored value outside the dialog's range opens, is
// shown and is kept while the user does not change it.
constexpr ValueRule InFile(const ValueRule& typed, double minimum, double maximum) {
    ValueRule rule = typed;
    rule.minimum = minimum;
    rule.maximum = maximum;
    rule.zeroNotGiven = false;
    rule.whole = false;
    return rule;
}
constexpr ValueRule InRow(const ValueRule& typed, double minimum, double maximum) {
    ValueRule rule = InFile(typed, minimum, maximum);
    rule.rowForm = true;
    return rule;
}
namespace file {
// Radiation brought in from a radiation database ("*.sun"): none below 0, in MJ/m2 as the file keeps it.
inline constexpr ValueRule kDatabaseRadiation = InRow(valuerule::kRadiation, 0.0, kRowMaximum);
inline constexpr ValueRule kBuildingVolume = InRow(valuerule::kBuildingVolume, kAboveZero, kRowMaximum);
inline constexpr ValueRule kHeatedVolume = InRow(valuerule::kHeatedVolume, kAboveZero, kRowMaximum);
inline constexpr ValueRule kGrossArea = InRow(valuerule::kGrossArea, kAboveZero, kRowMaximum);
inline constexpr ValueRule kPersonsHeat = InRow(valuerule::kPersonsHeat, 0.0, kRowMaximum);
inline constexpr ValueRule kLeakageN50 = InRow(valuerule::kLeakageN50, 0.0, kRowMaximum);
inline constexpr ValueRule kHeatingEfficiency = InRow(valuerule::kHeatingEfficiency, kAboveZero, kRowMaximum);
inline constexpr ValueRule kHeatingPrice = InRow(valuerule::kHeatingPrice, 0.0, kRowMaximum);
inline constexpr ValueRule kHeatingGeneration = InRow(valuerule::kHeatingGeneration, 0.0, kRowMaximum);
inline constexpr ValueRule kHeatingOther = InRow(valuerule::kHeatingOther, 0.0, kRowMaximum);
inline constexpr ValueRule kHeatingStorage = InRow(valuerule::kHeatingStorage, 0.0, kRowMaximum);
inline constexpr ValueRule kWaterGeneration = InRow(valuerule::kWaterGeneration, 0.0, kRowMaximum);
inline constexpr ValueRule kWaterCirculation = InRow(valuerule::kWaterCirculation, 0.0, kRowMaximum);
inline constexpr ValueRule kWaterStorage = InRow(valuerule::kWaterStorage, 0.0, kRowMaximum);
// Kept without their sign (the efficiency's sign says whether the space is cooled).
inline constexpr ValueRule kCoolingEfficiency = InRow(valuerule::kCoolingEfficiency, kAboveZero, kRowMaximum);
inline constexpr ValueRule kCoolingSetPoint = InRow(valuerule::kCoolingSetPoint, 0.0, kRowMaximum);
inline constexpr ValueRule kCoolingCop = InRow(valuerule::kCoolingCop, kAboveZero, kRowMaximum);
inline constexpr ValueRule kComponentU = InRow(valuerule::kComponentU, 0.0, kRowMaximum);
inline constexpr ValueRule kComponentArea = InRow(valuerule::kComponentArea, 0.0, kRowMaximum);
inline constexpr ValueRule kComponentPieces = InRow(valuerule::kComponentPieces, 0.0, kRowMaximum);
// The shading tables give their end values beyond their angles.
inline constexpr ValueRule kHorizonAngle = InRow(valuerule::kHorizonAngle, -kRowMaximum, kRowMaximum);
inline constexpr ValueRule kOverhangAngle = InRow(valuerule::kOverhangAngle, -kRowMaximum, kRowMaximum);
inline constexpr ValueRule kSideFinAngle = InRow(valuerule::kSideFinAngle, -kRowMaximum, kRowMaximum);
inline constexpr ValueRule kAirChangeRate = InRow(valuerule::kAirChangeRate, 0.0, kRowMaximum);
inline constexpr ValueRule kAirFlow = InRow(valuerule::kAirFlow, 0.0, kRowMaximum);
inline constexpr ValueRule kRunFactor = InRow(valuerule::kRunFactor, 0.0, kRowMaximum);
inline constexpr ValueRule kSpecificPower = InRow(valuerule::kSpecificPower, 0.0, kRowMaximum);
inline constexpr ValueRule kWasteAirTemperature = InRow(valuerule::kWasteAirTemperature, -kRowMaximum, kRowMaximum);
// A pump of 1 or less delivers nothing, which the engine computes as such.
inline constexpr ValueRule kHeatPumpCop = InRow(valuerule::kHeatPumpCop, -kRowMaximum, kRowMaximum);
// Below 0 is the file's mark of no supply-air heating.
inline constexpr ValueRule kSupplySetPoint = InRow(valuerule::kSupplySetPoint, 0.0, kRowMaximum);
inline constexpr ValueRule kFlowRatio = InRow(valuerule::kFlowRatio, 0.0, kRowMaximum);
inline constexpr ValueRule kWaterConsumption = InRow(valuerule::kWaterConsumption, 0.0, kRowMaximum);
inline constexpr ValueRule kHotWaterTemperature = InRow(valuerule::kHotWaterTemperature, -kRowMaximum, kRowMaximum);
inline constexpr ValueRule kColdWaterTemperature = InRow(valuerule::kColdWaterTemperature, -kRowMaximum, kRowMaximum);
inline constexpr ValueRule kAppliancePower = InRow(valuerule::kAppliancePower, 0.0, kRowMaximum);
inline constexpr ValueRule kApplianceCount = InRow(valuerule::kApplianceCount, 0.0, kRowMaximum);
inline constexpr ValueRule kHeatLoadPower = InRow(valuerule::kHeatLoadPower, 0.0, kRowMaximum);
inline constexpr ValueRule kHeatCapacity = InRow(valuerule::kHeatCapacity, 0.0, kRowMaximum);
// Shares and factors of a whole, and the hours of a day and days of a week: the dialogs' own ranges,
// as the row writes them.
inline constexpr ValueRule kHeatingLossShare = InRow(valuerule::kHeatingLossShare, 0.0, 100.0);
inline constexpr ValueRule kWaterLossShare = InRow(valuerule::kWaterLossShare, 0.0, 100.0);
inline constexpr ValueRule kWindowG = InRow(valuerule::kWindowG, 0.0, 1.0);
inline constexpr ValueRule kWindowFrame = InRow(valuerule::kWindowFrame, 0.0, 1.0);
inline constexpr ValueRule kCurtainFactor = InRow(valuerule::kCurtainFactor, 0.0, 1.0);
inline constexpr ValueRule kHoursPerDay = InRow(valuerule::kHoursPerDay, 0.0, kHoursOfDay);
inline constexpr ValueRule kDaysPerWeek = InRow(valuerule::kDaysPerWeek, 0.0, 7.0);
inline constexpr ValueRule kRecoveryEfficiency = InRow(valuerule::kRecoveryEfficiency, 0.0, 100.0);
inline constexpr ValueRule kWaterHeatLoadShare = InRow(valuerule::kWaterHeatLoadShare, 0.0, 100.0);
inline constexpr ValueRule kHeatLoadShare = InRow(valuerule::kHeatLoadShare, 0.0, 100.0);
// The calculation settings (section 701) keep their decimals up to kSettingKept, the design-power
// parameters (section 705) up to kParameterKept.
inline constexpr ValueRule kEnergyPrice = InFile(valuerule::kEnergyPrice, 0.0, kSettingKept);
// New spaces take it into their rows, which keep its decimals up to kRowFixedMaximum.
inline constexpr ValueRule kNewSpaceHeatingEfficiency = InFile(valuerule::kNewSpaceHeatingEfficiency, 0.001, kRowFixedMaximum);
inline constexpr ValueRule kGainA0 = InFile(valuerule::kGainA0, 0.0, kSettingKept);
// A tau0 of 0 or less computes as the limit of a = a0 + tau / tau0.
inline constexpr ValueRule kGainTau0 = InFile(valuerule::kGainTau0, -kSettingKept, kSettingKept);
inline constexpr double kParameterSmallest = 0.00001;
// The indoor one must be at least a degree above the outdoor one: the model's check of the two.
// So the outdoor one ends a degree below the top of a parameter, the indoor one a degree above its
// bottom.
inline constexpr double kDesignTemperatureGap = 1.0;
inline constexpr ValueRule kDesignOutdoor = InFile(valuerule::kDesignOutdoor, -kParameterKept, kParameterKept - kDesignTemperatureGap);
inline constexpr ValueRule kDesignIndoor = InFile(valuerule::kDesignIndoor, -kParameterKept + kDesignTemperatureGap, kParameterKept);
inline constexpr ValueRule kDesignExhaust = InFile(valuerule::kDesignExhaust, -kParameterKept, kParameterKept);
inline constexpr ValueRule kRoomHeatingEfficiency = InFile(valuerule::kRoomHeatingEfficiency, kParameterSmallest, kParameterKept);
inline constexpr ValueRule kSupplyHeatingEfficiency = InFile(valuerule::kSupplyHeatingEfficiency, kParameterSmallest, kParameterKept);
inline constexpr ValueRule kWaterHeatingEfficiency = InFile(valuerule::kWaterHeatingEfficiency, kParameterSmallest, kParameterKept);
// Kept in the file in thousandths of the value shown: kParameterKept in the file is 1e13 shown.
inline constexpr double kThousandthsMaximum = kParameterKept * 1000.0;
inline constexpr ValueRule kDesignCirculation = InFile(valuerule::kDesignCirculation, 0.0, kThousandthsMaximum);
inline constexpr ValueRule kDesignWaterFlow = InFile(valuerule::kDesignWaterFlow, 0.0, kThousandthsMaximum);
inline constexpr ValueRule kDesignCoolingEfficiency = InFile(valuerule::kDesignCoolingEfficiency, kParameterSmallest, kParameterKept);
inline constexpr ValueRule kDesignCoolingRatio = InFile(valuerule::kDesignCoolingRatio, kParameterSmallest, kParameterKept);
// The certificate's heated area and its measures' savings.
inline constexpr ValueRule kCertificateArea = InFile(valuerule::kCertificateArea, 0.0, kParameterKept);
inline constexpr ValueRule kSaving = InFile(valuerule::kSaving, 0.0, kParameterKept);
// The certificate's number of persons: the export writes it rounded, whatever its sign.
inline constexpr ValueRule kPersons = InFile(valuerule::kPersons, -kParameterKept, kParameterKept);
}  // namespace file

inline constexpr double kRadiationMaximum = 1000000.0;

// The codes of the columns chosen from a list (a space's kind, a component's group, a ventilation
// row's kind and system, the hot water's unit, an appliance's use and heat-load basis).
inline constexpr double kSpaceKinds[] = {1, 2};
inline constexpr double kComponentGroups[] = {1, 2, 3, 4, 5};
inline constexpr double kVentilationKinds[] = {1, 2, 3};
inline constexpr double kSystemTypes[] = {0, 1, 2, 3};
inline constexpr double kHotWaterUnits[] = {0, 1, 2, 3, 4, 5};  // m3 a year, month, day, hour; litres a month, day
inline constexpr double kApplianceUseCodes[] = {0, 1, 2, 3, 11, 12};
inline constexpr double kHeatLoadUnits[] = {0, 1};  // share of the power %, kWh/m2 a year
inline constexpr ValueRule kSpaceKind{.choices = kSpaceKinds, .what = "tilan laji"};
inline constexpr ValueRule kComponentGroup{.choices = kComponentGroups, .what = "rakennusosan ryhmä"};
inline constexpr ValueRule kVentilationKind{.choices = kVentilationKinds, .what = "ilmanvaihdon laji"};
inline constexpr ValueRule kSystemType{.choices = kSystemTypes, .what = "järjestelmän tyyppi"};
inline constexpr ValueRule kHotWaterUnit{.choices = kHotWaterUnits, .what = "kulutuksen yksikkö"};
inline constexpr ValueRule kApplianceUseCode{.choices = kApplianceUseCodes, .what = "käytön peruste"};
inline constexpr ValueRule kHeatLoadUnit{.choices = kHeatLoadUnits, .what = "lämpökuorman peruste"};

// The names and texts of the project file. A row's texts lead its ';'-separated line, so they can
// carry neither ';' nor a line break; an empty row text is written as "?". A row line keeps a name
// of any length; the dialogs take typed names of kNameLength characters (a component's 78) and keep
// a longer stored name while it is not changed.
inline constexpr int kNameLength = 59;
inline constexpr TextRule kSpaceName{.what = "tilan nimi"};
inline constexpr TextRule kTypedSpaceName{.maxLength = kNameLength, .what = "tilan nimi"};
// The names of the temperature and radiation groups and their periods: a row line keeps a name of
// any length; the group and period dialogs take kNameLength typed characters; a database file
// hands back the name of its group line to 98 characters (tarkhet::kMaxName), and its lines are
// read whole to kMaxDatabaseLineLength characters.
inline constexpr TextRule kTemperatureGroupName{.what = "lämpötilaryhmän nimi"};
inline constexpr TextRule kPeriodName{.what = "jakson nimi"};
inline constexpr TextRule kRadiationGroupName{.what = "säteilyryhmän nimi"};
inline constexpr TextRule kRadiationPeriodName{.what = "säteilyjakson nimi"};
inline constexpr TextRule kTypedTemperatureGroupName{.maxLength = kNameLength, .what = "lämpötilaryhmän nimi"};
inline constexpr TextRule kTypedPeriodName{.maxLength = kNameLength, .what = "jakson nimi"};
inline constexpr TextRule kTypedRadiationGroupName{.maxLength = kNameLength, .what = "säteilyryhmän nimi"};
inline constexpr TextRule kTypedRadiationPeriodName{.maxLength = kNameLength, .what = "säteilyjakson nimi"};
inline constexpr TextRule kDatabaseTemperatureGroupName{.maxLength = 98, .what = "lämpötilaryhmän nimi"};
inline constexpr TextRule kDatabaseRadiationGroupName{.maxLength = 98, .what = "säteilyryhmän nimi"};
inline constexpr TextRule kComponentName{.what = "rakennusosan nimi"};
inline constexpr TextRule kVentilationName{.what = "ilmanvaihtorivin nimi"};
inline constexpr TextRule kApplianceName{.what = "sähkölaitteen nimi"};
inline constexpr TextRule kTypedComponentName{.maxLength = 78, .what = "rakennusosan nimi"};
inline constexpr TextRule kTypedVentilationName{.maxLength = kNameLength, .what = "ilmanvaihtorivin nimi"};
inline constexpr TextRule kTypedApplianceName{.maxLength = kNameLength, .what = "sähkölaitteen nimi"};
// Picture files and the texts a row carries from its library unread: any length, may be empty.
inline constexpr TextRule kComponentPicture{.mayBeEmpty = true, .what = "rakennusosan kuvatiedosto"};
inline constexpr TextRule kComponentExtra{.mayBeEmpty = true, .what = "rakennusosan lisäteksti"};
inline constexpr TextRule kVentilationExtra{.mayBeEmpty = true, .what = "ilmanvaihtorivin lisäteksti"};
inline constexpr TextRule kAppliancePicture{.mayBeEmpty = true, .what = "sähkölaitteen kuvatiedosto"};
inline constexpr TextRule kApplianceExtra{.mayBeEmpty = true, .what = "sähkölaitteen lisäteksti"};
// The currency is a line of its own (section 702); the settings dialog keeps 19 characters.
inline constexpr TextRule kCurrency{.maxLength = 19, .semicolons = true, .what = "valuutta"};
// The lines of the printout's and the certificate's texts, each a line of the file of its own: any
// length, ';' kept, an empty line kept (as the marker " "); no line may read as a section header.
inline constexpr TextRule kPrintoutText{.mayBeEmpty = true, .semicolons = true, .what = "tulosteen tekstirivi"};
inline constexpr TextRule kCertificateText{.mayBeEmpty = true, .semicolons = true, .what = "energiatodistuksen tekstirivi"};

// The design temperatures (parameters 241 and 245): the indoor one at least this much above the
// outdoor one, K.
inline constexpr int kDesignOutdoorKey = 241;
inline constexpr int kDesignIndoorKey = 245;
inline constexpr double kDesignIndoorAboveOutdoor = file::kDesignTemperatureGap;

}  // namespace valuerule

// The rows and groups a reference column may point at, counted in the model (or the file) that is
// checked.
struct RowReferences {
    int spaces = 0;             // rows of the space table
    int temperatureGroups = 0;  // temperature groups, the base group 0 included
    int radiationGroups = 0;
};

// The use of an appliance that means all the time for its basis: 100 % of the time, or the hours of
// a day, a week or a month (24, 168, 744); 0 for a yearly basis, whose use is not a share of time.
double ApplianceFullUse(int useCode);
// The rule of an appliance's use for its basis (share of time, hours per day, week or month).
ValueRule ApplianceUseRule(int useCode);
// The rule of an appliance's heat load for its basis (0: % of its power, 1: kWh/m2 a year).
ValueRule HeatLoadRule(int heatLoadUnit);
// The radiation dialog's typed rule of a radiation value in the unit it shows (factor 3.6: kWh/m2
// of MJ/m2); the files keep valuerule::kRadiation.
ValueRule RadiationRule(double factor);
// The rule of a parameter's number (the design-power settings, the certificate's figures, its
// consumption data and savings, any key the program gives no meaning); nullptr for the keys
// chosen from a list (ParameterChoice), the chosen space (200) and the physical constants 101,
// 110 and 111, which the program sets itself.
const ValueRule* ParameterRule(int key);
// A row value as the project file and the row clipboard write it: kRowDecimals decimals, in
// exponent form above kRowFixedMaximum and below kRowFixedMinimum (but 0).
std::string RowNumberText(double value);
// A parameter value (section 705) as the project file writes it: kParameterDecimals decimals.
std::string ParameterNumberText(double value);

// The rule of a certificate's choice or check box (parameters 201, 203, 206, 211-234), nullptr for
// the others.
const ChoiceRule* ParameterChoice(int key);

// "" when the stored value (the field's value x fileFactor) is one the rule takes; else what is
// wrong and what is allowed ("bruttoala on 0; sallittu on 0.1 ... 1000000 m2, enintään 3 desimaalia").
std::string StoredProblem(const ValueRule& rule, double stored);
// The rule as the file keeps the value: for a rule whose file keeps another unit than the field's
// (thousandths), its ends and step in the file's unit, named by fileUnit; the rule itself otherwise.
// A refusal and the list of narrowed file rules name such a value in the file's unit.
ValueRule StoredRule(const ValueRule& rule);

// Whether a dialog takes a field's value (in the unit shown) by the rule: a rule whose file keeps
// the value in another unit than a power of ten of the field's (radiation in MJ/m2 shown in
// kWh/m2) takes every value of its range, and holds it as the file keeps it (StoredValue).
bool FieldTakes(const ValueRule& rule, double shown);
// The stored value of a field's value, as the project file keeps it: what a dialog takes saves and
// opens again as itself.
double StoredValue(const ValueRule& rule, double shown);

// "" when the design indoor temperature is at least kDesignIndoorAboveOutdoor above the outdoor
// one, else what is allowed.
std::string DesignTemperaturesProblem(double outdoor, double indoor);
// The lowest design indoor temperature the outdoor one allows, degrees C.
double LowestDesignIndoor(double outdoor);

// "" when the heat-recovery months of a row are what the ventilation dialog writes (or 0, not
// given), else what is wrong.
std::string RecoveryMonthsProblem(double flags);
// The first rule a calculation model's temperature groups break: every project has a group of its
// own besides the base group (the dialogs never delete the last one, and without one no building
// loss is computed). "" when they keep it, and for a table without groups (a program that has no
// weather data, which is told when it starts). Radiation groups without temperature groups break it
// too: the file holds radiation groups only beside temperature groups.
std::string TemperatureGroupsProblem(int groups, int radiationGroups);

// The first value of a model row that its dialog would refuse, "" when there is none: every number
// by its rule, every code by its list and every reference by the rows and groups it may point at.
// Radiation values are checked as the files keep them, in MJ/m2; a group's header row (a negative
// period length) has nothing else to check.
std::string SpaceRowProblem(const ZELalkio& row, const RowReferences& references);
std::string ComponentRowProblem(const ZELalkio& row, const RowReferences& references);
std::string VentilationRowProblem(const ZELalkio& row, const RowReferences& references);
std::string ApplianceRowProblem(const ZELalkio& row, const RowReferences& references);
std::string PeriodRowProblem(const ZELalkio& row);
std::string RadiationRowProblem(const ZELalkio& row);

// The length the dialogs and the writers give a group's header row in the temperature and radiation
// tables; the files mark a header by any negative length.
inline constexpr double kGroupHeaderLength = -1.0;
inline bool IsGroupHeaderLength(double length) { return length < 0.0; }
namespace valuerule {
// A header's negative length as the row line keeps it: -0.0004 would be written "-0.000" and read
// back as a period of 0 hours.
inline constexpr ValueRule kHeaderLength{.minimum = -kRowMaximum, .maximum = -kAboveZero, .decimals = kRowDecimals,
                                         .what = "ryhmän otsikkorivin pituus", .unit = "h", .rowForm = true};
}  // namespace valuerule

// The groups of a temperature or radiation table as the dialogs build them: the first row is a
// header, every header is marked by a negative length the file keeps, and every group has as many
// periods as the first one (the base periods). "" when so, else what is wrong; `row` is then the 0-based row
// where it shows.
std::string GroupStructureProblem(const GroupedTable& table, int& row);
