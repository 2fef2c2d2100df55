#pragma once
// The range of every number the user enters in the energy program's dialogs, kept once: each dialog
// builds its fields from these rules, and the project reader checks every value a file sets by the
// same rule, so that a project file cannot hold what the user could not type.
//
// Usage:
//   NumberField area = EditField(Edit3, AlaL, valuerule::kComponentArea);   // a dialog's field
//   std::string why = ComponentRowProblem(row);   // "" or what is wrong with the row, in Finnish

#include "common/ZELvektori.h"

#include <string>

struct ValueRule {
    double minimum;    // range of the value as the dialog shows it
    double maximum;
    const char* what;  // the value's name and unit in a message
    double factor = 1.0;  // stored value = shown value x factor
};

namespace valuerule {

// Spaces (the space dialog).
inline constexpr ValueRule kBuildingVolume{0.1, 1000000.0, "rakennuksen tilavuus [m3]"};
inline constexpr ValueRule kHeatedVolume{0.1, 1000000000.0, "lämmitetty ilmatilavuus [m3]"};
inline constexpr ValueRule kGrossArea{0.1, 1000000.0, "bruttoala [m2]"};
inline constexpr ValueRule kPersonsHeat{0.0, 1000.0, "henkilöiden lämpö [kWh/m2 vuodessa]"};
inline constexpr ValueRule kHeatCapacity{0.0, 1000000000.0, "lämpökapasiteetti [Wh/m2 K]"};
inline constexpr ValueRule kLeakageN50{0.1, 20.0, "ilmanvuotoluku n50 [1/h]"};
inline constexpr ValueRule kHeatingEfficiency{0.1, 100.0, "lämmitysjärjestelmän hyötysuhde"};
inline constexpr ValueRule kHeatingPrice{0.0, 1000000.0, "lämmitysenergian hinta"};
inline constexpr ValueRule kHeatingGeneration{0.0, 1000000.0, "lämmityksen tuoton häviöt [kWh vuodessa]"};
inline constexpr ValueRule kHeatingOther{0.0, 1000000.0, "lämmityksen muut häviöt [kWh/m2 vuodessa]"};
inline constexpr ValueRule kHeatingStorage{0.0, 1000000.0, "lämmityksen varaajan häviöt [kW]"};
inline constexpr ValueRule kWaterGeneration{0.0, 1000000.0, "käyttöveden tuoton häviöt [kWh vuodessa]"};
inline constexpr ValueRule kWaterCirculation{0.0, 1000000.0, "käyttöveden kierron häviöt [kWh/m2 vuodessa]"};
inline constexpr ValueRule kWaterStorage{0.0, 1000000.0, "käyttöveden varaajan häviöt [kW]"};
inline constexpr ValueRule kHeatingLossShare{0.0, 100.0, "lämmityksen häviöistä lämmöksi [%]"};
inline constexpr ValueRule kWaterLossShare{0.0, 100.0, "käyttöveden häviöistä lämmöksi [%]"};
// Stored negative when the space has no cooling; the range is that of the value shown.
inline constexpr ValueRule kCoolingEfficiency{0.01, 1.0, "jäähdytyksen hyötysuhde"};
inline constexpr ValueRule kCoolingSetPoint{1.0, 30.0, "jäähdytyksen asetusarvo [°C]"};
inline constexpr ValueRule kCoolingCop{0.1, 10.0, "jäähdytyksen kylmäkerroin"};

// Building components (the component dialog); the solar values of windows only.
inline constexpr ValueRule kComponentU{0.00001, 1000.0, "U-arvo [W/m2 K]"};
inline constexpr ValueRule kComponentArea{0.0, 1000000.0, "pinta-ala [m2]"};
inline constexpr ValueRule kComponentPieces{0.0, 1000.0, "määrä [kpl]"};
inline constexpr ValueRule kWindowG{0.0, 1.0, "g-arvo"};
inline constexpr ValueRule kWindowFrame{0.0, 1.0, "karmikerroin"};
inline constexpr ValueRule kHorizonAngle{0.0, 45.0, "horisontin kulma [°]"};
inline constexpr ValueRule kOverhangAngle{0.0, 60.0, "ylävarjostuksen kulma [°]"};
inline constexpr ValueRule kSideFinAngle{0.0, 60.0, "sivuvarjostuksen kulma [°]"};
inline constexpr ValueRule kCurtainFactor{0.0, 1.0, "verhokerroin"};

// Ventilation and domestic hot water (the ventilation dialog).
inline constexpr ValueRule kAirChangeRate{0.0, 100.0, "ilmanvaihtuvuus [1/h]"};
inline constexpr ValueRule kAirFlow{0.0, 1000000.0, "ilmavirta [m3/s]"};
inline constexpr ValueRule kHoursPerDay{0.0, 24.0, "käyntiaika [h/vrk]"};
inline constexpr ValueRule kDaysPerWeek{0.0, 7.0, "käyntiaika [vrk/viikko]"};
inline constexpr ValueRule kRunFactor{0.0, 10.0, "käyntiajan kerroin"};
inline constexpr ValueRule kSpecificPower{0.0, 10000.0, "ominaissähköteho [kW/(m3/s)]"};
inline constexpr ValueRule kRecoveryEfficiency{0.0, 100.0, "lämmöntalteenoton hyötysuhde [%]"};
inline constexpr ValueRule kWasteAirTemperature{-20.0, 20.0, "jäteilman lämpötila [°C]"};
inline constexpr ValueRule kHeatPumpCop{2.0, 20.0, "lämpöpumpun lämpökerroin"};
inline constexpr ValueRule kSupplySetPoint{0.0, 30.0, "tuloilman asetusarvo [°C]"};
inline constexpr ValueRule kFlowRatio{0.0, 1.0, "tulo- ja poistoilmavirtojen suhde"};
inline constexpr ValueRule kWaterConsumption{0.0, 1000000.0, "käyttöveden kulutus"};
inline constexpr ValueRule kHotWaterTemperature{0.0, 200.0, "lämpimän veden lämpötila [°C]"};
inline constexpr ValueRule kColdWaterTemperature{-200.0, 200.0, "kylmän veden lämpötila [°C]"};
inline constexpr ValueRule kWaterHeatLoadShare{0.0, 100.0, "häviöistä lämmöksi [%]"};

// Appliances (the appliance dialog). The use's maximum depends on its basis (ApplianceUseRule),
// the heat load's on whether it is a share.
inline constexpr ValueRule kAppliancePower{0.0, 1000000.0, "kulutus tai teho"};
inline constexpr ValueRule kApplianceCount{0.0, 1000.0, "määrä [kpl]"};
inline constexpr ValueRule kHeatLoadShare{0.0, 100.0, "lämpökuorma [%]"};
inline constexpr ValueRule kHeatLoadPower{0.0, 1000000.0, "lämpökuorma"};

// Periods of a temperature group (the period dialog) and the rows of a radiation group (the
// radiation dialog, in the unit it shows: RadiationRule).
inline constexpr ValueRule kPeriodLength{0.0, 1000000.0, "jakson pituus [h]"};
inline constexpr ValueRule kIndoorTemperature{-50.0, 100.0, "sisälämpötila [°C]"};
inline constexpr ValueRule kOutdoorTemperature{-50.0, 100.0, "ulkolämpötila [°C]"};

// The calculation settings.
inline constexpr ValueRule kGainA0{0.0, 100.0, "lämpökuormien hyödyntämisen a0"};
inline constexpr ValueRule kGainTau0{0.0, 100.0, "lämpökuormien hyödyntämisen tau0 [h]"};
inline constexpr ValueRule kEnergyPrice{0.0, 1000000.0, "sähköenergian hinta"};

// The design-power settings (parameters 241-248, 251, 252). The indoor temperature must also be at
// least a degree above the outdoor one.
inline constexpr ValueRule kDesignOutdoor{-50.0, 50.0, "mitoittava ulkolämpötila [°C]"};
inline constexpr ValueRule kRoomHeatingEfficiency{0.01, 1.0, "tilojen lämmityksen hyötysuhde"};
inline constexpr ValueRule kSupplyHeatingEfficiency{0.01, 1.0, "tuloilman lämmityksen hyötysuhde"};
inline constexpr ValueRule kWaterHeatingEfficiency{0.01, 1.0, "käyttöveden lämmityksen hyötysuhde"};
inline constexpr ValueRule kDesignIndoor{-49.0, 50.0, "mitoittava sisälämpötila [°C]"};
inline constexpr ValueRule kDesignExhaust{0.0, 21.0, "poistoilman lämpötila [°C]"};
inline constexpr ValueRule kDesignCirculation{0.0, 10.0, "kiertojohdon häviöt", 0.001};
inline constexpr ValueRule kDesignWaterFlow{0.0, 10000.0, "käyttöveden mitoitusvirtaama", 0.001};
inline constexpr ValueRule kDesignCoolingEfficiency{0.1, 100.0, "jäähdytyksen hyötysuhde"};
inline constexpr ValueRule kDesignCoolingRatio{0.1, 100.0, "jäähdytyksen suhde"};

// The certificate's figures (parameters 202, 204 and 205).
inline constexpr ValueRule kDwellings{1.0, 6.0, "asuntojen lukumäärä"};
inline constexpr ValueRule kCertificateArea{0.0, 1000000.0, "lämmitetty nettoala [m2]"};
inline constexpr ValueRule kPersons{0.0, 1000000.0, "henkilömäärä"};
// The savings of the certificate's measures (parameters 301-309, 311-319, ... 341-349).
inline constexpr ValueRule kSaving{0.0, 1000000.0, "toimenpiteen säästö"};

inline constexpr double kRadiationMaximum = 1000000.0;

}  // namespace valuerule

// The rule of an appliance's use for its basis (share of time, hours per day, week or month).
ValueRule ApplianceUseRule(int useCode);
// The rule of a radiation value in the unit the program shows (factor 3.6: kWh/m2 of MJ/m2).
ValueRule RadiationRule(double factor);
// The rule of a parameter that a dialog edits (the design-power settings, the certificate's
// figures), nullptr for the others.
const ValueRule* ParameterRule(int key);

// A number of a range or a value as a message shows it: whole numbers in full ("1000000"), others
// as short as they read back.
std::string RuleNumber(double value);

// "" when the stored value is one the rule takes; else what is wrong and what is allowed
// ("bruttoala on 0; sallittu on 0.1 ... 1000000").
std::string RuleProblem(const ValueRule& rule, double stored);

// The first value of a model row that its dialog would refuse, "" when there is none. Radiation
// values are checked in the unit the program shows (factor as in RadiationRule); a group's header
// row of the periods and radiation has nothing to check.
std::string SpaceRowProblem(const ZELalkio& row);
std::string ComponentRowProblem(const ZELalkio& row);
std::string VentilationRowProblem(const ZELalkio& row);
std::string ApplianceRowProblem(const ZELalkio& row);
std::string PeriodRowProblem(const ZELalkio& row);
std::string RadiationRowProblem(const ZELalkio& row, double factor);
