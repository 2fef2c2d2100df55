#pragma once
// The field table of each file format of the heat and moisture program: every field its writer
// writes, where it lives (the block or part of the file, and its place there counted from 1) and its
// rule. The dialogs, every reader of the format (through the one check of the model, ValueRules.h)
// and the writer hold each field to the rule named here; the generated refusal test sets every
// field of the shipped files just outside its rule and requires a refusal that names it.
//
// Usage:
//   for (const FieldSpec& field : vaskila::kProjectFields) ... OutsideTexts(field.rule) ...

#include "common/FieldRule.h"
#include "vaskila/model/ValueRules.h"

namespace vaskila {

// The ".lam" project file. Block 401 (key figures) is written for other readers and never read.
inline constexpr FieldSpec kProjectFields[] = {
    {"101", 2, &kOutsideSurfaceResistance}, {"101", 3, &kInsideSurfaceResistance}, {"101", 4, &kAngle},
    {"101", 5, &kArea}, {"101", 6, &kInsideFlag},
    // A layer record, its has-bridge field and the bridge part that follows it.
    {"111", 1, &kLayerName}, {"111", 2, &kLayerThickness}, {"111", 3, &kLayerConductivity},
    {"111", 4, &kLayerPermeability}, {"111", 5, &kPrice}, {"111", 6, &kDensity}, {"111", 7, &kLayerStyle},
    {"111", 8, &kLayerNumber}, {"111", 9, &kIncluded}, {"111", 10, &kHasBridge}, {"111", 11, &kBridgeName},
    {"111", 12, &kPointConductance}, {"111", 13, &kBridgeConductivity}, {"111", 14, &kBridgeShare},
    {"111", 15, &kBridgePrice}, {"111", 16, &kBridgeDensity}, {"111", 17, &kBridgeStyle},
    {"111", 18, &kPointCount}, {"111", 19, &kBridgeFlag},
    {"201", 1, &kCaseName}, {"201", 2, &kOutdoorTemperature}, {"201", 3, &kIndoorTemperature},
    {"201", 4, &kOutdoorHumidity}, {"201", 5, &kIndoorHumidity}, {"201", 6, &kDuration},
    {"202", 1, &kSetName},
    {"301", 1, &kProjectTextRules[0]}, {"301", 2, &kProjectTextRules[1]}, {"301", 3, &kProjectTextRules[2]},
    {"301", 4, &kProjectTextRules[3]}, {"301", 5, &kProjectTextRules[4]},
    {"501", 1, &kConductivityUnit}, {"501", 2, &kPermeabilityUnit}, {"501", 3, &kArrangement},
    {"501", 4, &kHumidityUnit}, {"501", 5, &kDurationUnit}, {"501", 6, &kDeltaU}, {"501", 7, &kWeightLower},
    {"501", 8, &kWeightUpper}, {"501", 9, &kDeltaUExplanation},
    {"601", 1, &kCalculationMode}};

// The older project files (11001, 11011; read only): block 100 holds the climate periods, the
// surface resistances and the layers, block 200 the bridges. A record whose thickness, number,
// conductivity or permeability (a bridge's first value, number, style, conductivity or share) is
// not positive is dropped as the older program did, not refused.
inline constexpr FieldSpec kLegacyFields[] = {
    {"100", 1, &kOutdoorTemperature}, {"100", 2, &kIndoorTemperature}, {"100", 3, &kOutdoorHumidity},
    {"100", 4, &kIndoorHumidity}, {"100", 5, &kOutsideSurfaceResistance}, {"100", 6, &kInsideSurfaceResistance},
    {"100", 7, &kLayerNumber}, {"100", 8, &kLayerStyle}, {"100", 9, &kLayerThickness},
    {"100", 10, &kLayerConductivity}, {"100", 11, &kLayerPermeability}, {"100", 12, &kPrice},
    {"100", 13, &kDensity}, {"100", 14, &kLayerName},
    {"200", 1, &kBridgeStyle}, {"200", 2, &kBridgeConductivity}, {"200", 3, &kBridgeShare},
    {"200", 4, &kBridgePrice}, {"200", 5, &kBridgeDensity}, {"200", 6, &kBridgeName}};

// The ".mab" material library: a material record of block 101 (price in markka in the file).
inline constexpr FieldSpec kLibraryFields[] = {
    {"101", 1, &kMaterialName}, {"101", 2, &kInfoFileName}, {"101", 3, &kHelpText},
    {"101", 4, &kLayerConductivity}, {"101", 5, &kLayerPermeability}, {"101", 6, &kLayerThickness},
    {"101", 7, &kLayerStyle}, {"101", 8, &kPrice}, {"101", 9, &kDensity}};

// The material text file: one ';' line per material, its fields in this order.
inline constexpr FieldSpec kLibraryTextFields[] = {
    {"rivi", 1, &kMaterialNameInLine}, {"rivi", 2, &kInfoFileNameInLine}, {"rivi", 3, &kHelpTextInLine},
    {"rivi", 4, &kLayerThickness}, {"rivi", 5, &kLayerConductivity}, {"rivi", 6, &kLayerPermeability},
    {"rivi", 7, &kPrice}, {"rivi", 8, &kDensity}, {"rivi", 9, &kLayerStyle}};

// The climate-case text file: a case line, or a line of negative hours that names the set. The
// reader clamps the temperatures to -50 ... 100 °C and the humidities to 1 ... 100 %.
inline constexpr FieldSpec kCaseFileFields[] = {
    {"rivi", 1, &kCaseNameInLine}, {"rivi", 2, &kOutdoorTemperature}, {"rivi", 3, &kIndoorTemperature},
    {"rivi", 4, &kOutdoorHumidity}, {"rivi", 5, &kIndoorHumidity}, {"rivi", 6, &kDuration},
    {"joukon nimi", 1, &kSetName}};

}  // namespace vaskila
