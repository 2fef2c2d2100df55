#pragma once
// The rule of every value of the heat and moisture program: the layers and their thermal-bridge
// parts, the structure's settings, the climate cases, the calculation settings, the display units
// and the calculation mode. Each rule is the file rule of its fields (FieldTables.h): every way a
// value comes in from a file (the project reader and the older-version readers, the material
// library and its text form, the climate-case text file) checks the whole model with the one check
// below, and the dialogs take a typed value by the same rule. The project file keeps doubles as
// they are.
//
// Usage:
//   if (!vaskila::kLayerThickness.Accepts(d)) refuse(vaskila::kLayerThickness.Problem(d));
//   std::string why = vaskila::ProjectProblem(*data.structure, *data.cases);   // "" when whole
//   std::string why = vaskila::LibraryProblem(*data.library);

#include "common/FieldRule.h"
#include "common/TextRoutines.h"
#include "common/ValueRule.h"
#include "vaskila/model/BinaryIO.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

class TKerrosVektori;
class TLjaKvektori;
class ZELalkio;

namespace vaskila {

inline constexpr double kSwitch[] = {0, 1};
inline constexpr double kArrangements[] = {1, 2, 3};
inline constexpr double kConductivityUnits[] = {1, 2};

// The drawing styles of a layer; a bridge part drawn without a style of its own has 0.
inline constexpr int kLayerStyles = 17;

// ---- A layer, and a material of the library (block 111) ----
// The largest size of a thickness, a conductivity, a permeability, a price, a density, an area, a
// duration and DeltaU that the binary files take. The engine multiplies them: cost and mass are
// area x thickness x price or density summed over the layers, the energy of a case is duration x
// area x U x temperature difference (U includes DeltaU) summed over the cases, a layer's resistances
// are d / lambda and d / delta. With every factor at most 1e100 these stay finite doubles.
inline constexpr double kLargestFactor = 1e100;
// A layer's thickness, conductivity and permeability: the resistances d / lambda and d / delta need
// all three above 0; the layer dialog takes what building materials have.
inline constexpr ValueRule kLayerThickness{.minimum = 0.001, .maximum = kLargestFactor, .what = "paksuus", .unit = "mm"};
inline constexpr ValueRule kLayerConductivity{
    .minimum = 1e-20, .maximum = kLargestFactor, .what = "lämmönjohtavuus", .unit = "W/mK"};
inline constexpr ValueRule kLayerPermeability{
    .minimum = 1e-20, .maximum = kLargestFactor, .what = "vesihöyrynläpäisevyys", .unit = "g/mhPa"};
inline constexpr ValueRule kLayerThicknessTyped{.minimum = 0.001, .maximum = 10000, .what = "paksuus", .unit = "mm"};
inline constexpr ValueRule kLayerConductivityTyped{
    .minimum = 1e-20, .maximum = 10000, .what = "lämmönjohtavuus", .unit = "W/mK"};
inline constexpr ValueRule kLayerPermeabilityTyped{
    .minimum = 1e-20, .maximum = 1e20, .what = "vesihöyrynläpäisevyys", .unit = "g/mhPa"};
// Price and density: any sign the engine can sum; the layer dialog takes what a material costs and weighs.
inline constexpr ValueRule kPrice{
    .minimum = -kLargestFactor, .maximum = kLargestFactor, .what = "hinta", .unit = "euroa/m3"};
inline constexpr ValueRule kDensity{
    .minimum = -kLargestFactor, .maximum = kLargestFactor, .what = "tiheys", .unit = "kg/m3"};
inline constexpr ValueRule kPriceTyped{.minimum = 0, .maximum = 1e6, .what = "hinta", .unit = "euroa/m3"};
inline constexpr ValueRule kDensityTyped{.minimum = 0, .maximum = 30000, .what = "tiheys", .unit = "kg/m3"};
// The library files keep prices in markka: markka per euro.
inline constexpr double kMarkkaPerEuro = 5.94573;
// The text files read a number of at most kFieldDoubleLimit (1e36). The material text file writes
// the price in markka, so a price there is at most that many markka.
inline constexpr ValueRule kPriceInText{.minimum = -kFieldDoubleLimit / kMarkkaPerEuro,
                                        .maximum = kFieldDoubleLimit / kMarkkaPerEuro,
                                        .what = "hinta",
                                        .unit = "euroa/m3"};
inline constexpr ValueRule kDensityInText{
    .minimum = -kFieldDoubleLimit, .maximum = kFieldDoubleLimit, .what = "tiheys", .unit = "kg/m3"};
// The text file's numbers end at 1e36: its thickness, conductivity and permeability too.
constexpr ValueRule InText(ValueRule rule) {
    rule.maximum = kFieldDoubleLimit;
    return rule;
}
inline constexpr ValueRule kLayerThicknessInText = InText(kLayerThickness);
inline constexpr ValueRule kLayerConductivityInText = InText(kLayerConductivity);
inline constexpr ValueRule kLayerPermeabilityInText = InText(kLayerPermeability);
inline constexpr ValueRule kLayerStyle{
    .minimum = 1, .maximum = kLayerStyles, .decimals = 0, .whole = true, .what = "piirtotyyli"};
// The count column of a plain layer is read by nothing: the project file keeps any 32-bit number
// there. The older files keep the layer's 16-bit number in it.
inline constexpr ValueRule kLayerCount{.minimum = std::numeric_limits<std::int32_t>::min(),
                                       .maximum = std::numeric_limits<std::int32_t>::max(),
                                       .decimals = 0,
                                       .whole = true,
                                       .what = "kerroksen numero"};
inline constexpr ValueRule kLayerNumber{
    .minimum = 0, .maximum = 32767, .decimals = 0, .whole = true, .what = "kerroksen numero"};
inline constexpr ValueRule kIncluded{.decimals = 0, .whole = true, .choices = kSwitch, .what = "mukana laskennassa"};

// ---- A layer's thermal-bridge part: a share of the layer, point bridges, or both ----
// The point conductance and the bridge material's conductivity from 1e-100 to 1e100 keep the
// layer's resistance d / lambda_b and 1 / (n chi + 1 / R) finite; the share a part of the layer.
inline constexpr ValueRule kPointConductance{.minimum = 1e-100, .maximum = kLargestFactor, .zeroNotGiven = true,
                                             .what = "pistemäisen kylmäsillan lisäkonduktanssi", .unit = "W/K"};
inline constexpr ValueRule kPointConductanceTyped{.minimum = 1e-20, .maximum = 1e6, .zeroNotGiven = true,
                                                  .what = "pistemäisen kylmäsillan lisäkonduktanssi", .unit = "W/K"};
inline constexpr ValueRule kBridgeConductivity{.minimum = 1e-100, .maximum = kLargestFactor, .zeroNotGiven = true,
                                               .what = "kylmäsillan lämmönjohtavuus", .unit = "W/mK"};
inline constexpr ValueRule kBridgeConductivityTyped{.minimum = 1e-20, .maximum = 1e10, .zeroNotGiven = true,
                                                    .what = "kylmäsillan lämmönjohtavuus", .unit = "W/mK"};
inline constexpr ValueRule kBridgeShare{.minimum = std::numeric_limits<double>::min(),
                                        .maximum = 100,
                                        .zeroNotGiven = true,
                                        .what = "kylmäsillan osuus",
                                        .unit = "%"};
inline constexpr ValueRule kBridgeShareTyped{
    .minimum = 0.001, .maximum = 99.9, .zeroNotGiven = true, .what = "kylmäsillan osuus", .unit = "%"};
inline constexpr ValueRule kBridgeStyle{
    .minimum = 0, .maximum = kLayerStyles, .decimals = 0, .whole = true, .what = "kylmäsillan piirtotyyli"};
// Any count the file's 32-bit field holds: n x chi stays finite with chi at most 1e100.
inline constexpr ValueRule kPointCount{.minimum = 1, .maximum = std::numeric_limits<std::int32_t>::max(), .decimals = 0,
                                       .whole = true, .zeroNotGiven = true, .what = "pistemäisiä kylmäsiltoja",
                                       .unit = "kpl/m2"};
inline constexpr ValueRule kPointCountTyped{.minimum = 1, .maximum = 100, .decimals = 0, .whole = true,
                                            .zeroNotGiven = true, .what = "pistemäisiä kylmäsiltoja", .unit = "kpl/m2"};
inline constexpr ValueRule kBridgeFlag{.decimals = 0, .whole = true, .choices = kSwitch, .what = "kylmäsillan merkintä"};
// Whether a layer record of block 111 is followed by its bridge part: 1 or 0.
inline constexpr ValueRule kHasBridge{.decimals = 0, .whole = true, .choices = kSwitch, .what = "kylmäsiltaosan merkintä"};

// ---- Names and texts ----
// A name is one line. The binary project and library files keep a text whole, whatever characters
// of the code page it holds (';' and a line that looks like a section header too), so the names of
// layers, bridges, cases and materials take them. Layer and bridge names may be empty in a project
// file (the dialog asks for one); materials are named.
inline constexpr int kNameLimit = 255;
inline constexpr TextRule kLayerName{.maxLength = kNameLimit, .mayBeEmpty = true, .semicolons = true, .headerLines = true, .what = "kerroksen nimi"};
inline constexpr TextRule kBridgeName{
    .maxLength = kNameLimit, .mayBeEmpty = true, .semicolons = true, .headerLines = true, .what = "kylmäsillan nimi"};
inline constexpr TextRule kMaterialName{.maxLength = kNameLimit, .semicolons = true, .headerLines = true, .what = "materiaalin nimi"};
inline constexpr TextRule kInfoFileName{
    .maxLength = kNameLimit, .mayBeEmpty = true, .semicolons = true, .headerLines = true, .what = "ohjetiedoston nimi"};
inline constexpr TextRule kHelpText{.maxLength = kNameLimit, .mayBeEmpty = true, .semicolons = true, .headerLines = true, .what = "ohjeteksti"};
inline constexpr TextRule kCaseName{
    .maxLength = kNameLimit, .mayBeEmpty = true, .semicolons = true, .headerLines = true, .what = "tarkasteluhetken nimi"};
// The same texts as fields of a ';'-separated line (the material and climate-case text files):
// such a line cannot carry ';' or a line break, so only their writers and readers use these. Those
// files have no sections, so a text that looks like a section header is taken there too (the case
// file passes over a line that begins with '[' before it reads the line's fields).
constexpr TextRule InLine(TextRule rule) {
    rule.semicolons = false;
    rule.multiLine = false;
    return rule;
}
inline constexpr TextRule kMaterialNameInLine = InLine(kMaterialName);
inline constexpr TextRule kInfoFileNameInLine = InLine(kInfoFileName);
inline constexpr TextRule kHelpTextInLine = InLine(kHelpText);
inline constexpr TextRule kCaseNameInLine = InLine(kCaseName);
// The set name and the project texts live only in the binary project file, which keeps them whole.
// Their lengths are the frame's: the readers of the other blocks pass over a block by its size, at
// most kMaxSkippedBlock bytes. The set name fills block 202 alone (its length, text and zero byte);
// the five project texts share block 301, each its part (the free text's line ends may take two
// bytes each).
inline constexpr TextRule kSetName{.maxLength = kMaxSkippedBlock - 5, .mayBeEmpty = true, .multiLine = true,
                                   .semicolons = true, .headerLines = true, .what = "tarkasteluhetkien nimi"};
// Each of the five texts may fill block 301 alone (the count, and each text's length and zero
// byte besides); together they share it, which ProjectTextsProblem checks.
inline constexpr int kProjectTextLimit = kMaxSkippedBlock - 4 - 5 * 5;
inline constexpr TextRule kProjectTextRules[5] = {
    {.maxLength = kProjectTextLimit, .mayBeEmpty = true, .multiLine = true, .semicolons = true, .headerLines = true, .what = "lisätieto 1"},
    {.maxLength = kProjectTextLimit, .mayBeEmpty = true, .multiLine = true, .semicolons = true, .headerLines = true, .what = "lisätieto 2"},
    {.maxLength = kProjectTextLimit, .mayBeEmpty = true, .multiLine = true, .semicolons = true, .headerLines = true, .what = "lisätieto 3"},
    {.maxLength = kProjectTextLimit, .mayBeEmpty = true, .multiLine = true, .semicolons = true, .headerLines = true, .what = "lisätieto 4"},
    {.maxLength = kProjectTextLimit, .mayBeEmpty = true, .multiLine = true, .semicolons = true, .headerLines = true,
     .what = "muut lisätiedot"}};
// What the main window's set-name field and texts page take typed: one line where the field is one
// line (a line break typed or pasted there becomes a blank). A longer text, or one of several
// lines, that a file gave is shown whole and kept while it is not changed.
constexpr TextRule Typed(TextRule rule, int maxLength, bool multiLine = false) {
    rule.maxLength = maxLength;
    rule.multiLine = multiLine;
    return rule;
}
inline constexpr TextRule kSetNameTyped = Typed(kSetName, 200);
inline constexpr TextRule kProjectTextTypedRules[5] = {
    Typed(kProjectTextRules[0], 50), Typed(kProjectTextRules[1], 50), Typed(kProjectTextRules[2], 50),
    Typed(kProjectTextRules[3], 20), Typed(kProjectTextRules[4], 100000, true)};
// The explanation fills block 501 beside its five integers, three doubles, length and zero byte,
// less one character, so that a text one too long is named by the field's rule rather than by the
// block's size.
inline constexpr int kDeltaUExplanationLimit = kMaxSkippedBlock - 50;
inline constexpr TextRule kDeltaUExplanation{.maxLength = kDeltaUExplanationLimit, .mayBeEmpty = true, .semicolons = true,
                                             .headerLines = true, .what = "DeltaU:n selite"};
// What a one-line box of a dialog takes typed: no TAB (the box would move the focus on at one). A
// file keeps a TAB in a name or the explanation, and the notice at open names it.
constexpr TextRule OneLineBox(TextRule rule) {
    rule.tabs = false;
    return rule;
}
inline constexpr TextRule kLayerNameTyped = OneLineBox(kLayerName);
inline constexpr TextRule kBridgeNameTyped = OneLineBox(kBridgeName);
inline constexpr TextRule kCaseNameTyped = OneLineBox(kCaseName);
inline constexpr TextRule kDeltaUExplanationTyped = OneLineBox(kDeltaUExplanation);
// The set name as the naming line of the climate-case text file, a ';' line of its own of at most
// 254 characters: a name is held to what a name on such a line may be, as a case's name is.
inline constexpr TextRule kSetNameInLine = Typed(InLine(kSetName), kNameLimit);
// The free text's length as its rule counts it: a line end (CR LF, LF or CR) is one character,
// however the file or the page separates the lines, so that what a reader takes the page never cuts.
std::size_t FreeTextLength(std::string_view text);

// ---- The structure (block 101) ----
// U is at most 1 / (Rse + Rsi) + DeltaU: with both at least 1e-100 the energy stays finite.
inline constexpr ValueRule kSurfaceResistance{
    .minimum = 1e-100, .maximum = kLargestFactor, .what = "pintavastus", .unit = "m2K/W"};
inline constexpr ValueRule kSurfaceResistanceTyped{
    .minimum = 1e-10, .maximum = 1000, .what = "pintavastus", .unit = "m2K/W"};
inline constexpr ValueRule kAngle{.minimum = 0, .maximum = 90, .what = "rakenteen kulma", .unit = "astetta"};
// The energy per square metre is divided by the area, and a negative area turns every energy's sign.
inline constexpr ValueRule kArea{.minimum = std::numeric_limits<double>::min(),
                                 .maximum = kLargestFactor,
                                 .what = "pinta-ala",
                                 .unit = "m2"};
inline constexpr ValueRule kAreaTyped{.minimum = 0.1, .maximum = 1e6, .what = "pinta-ala", .unit = "m2"};
// The calculation reads any value but 0 as "the first side is the outside", so the file keeps
// any 32-bit number there; the dialog's two buttons give 1 and 0.
inline constexpr ValueRule kInsideFlag{.minimum = std::numeric_limits<std::int32_t>::min(),
                                       .maximum = std::numeric_limits<std::int32_t>::max(),
                                       .decimals = 0,
                                       .whole = true,
                                       .what = "sisätilan puoli"};
inline constexpr ValueRule kInsideFlagTyped{.decimals = 0, .whole = true, .choices = kSwitch, .what = "sisätilan puoli"};

// ---- Calculation settings and display units (block 501) and the mode (block 601) ----
inline constexpr ValueRule kConductivityUnit{
    .decimals = 0, .whole = true, .choices = kConductivityUnits, .what = "lämmönjohtavuuden yksikkö"};
inline constexpr ValueRule kPermeabilityUnit{
    .minimum = 1, .maximum = 6, .decimals = 0, .whole = true, .what = "vesihöyrynläpäisevyyden yksikkö"};
inline constexpr ValueRule kArrangement{
    .decimals = 0, .whole = true, .choices = kArrangements, .what = "kylmäsiltojen huomiointitapa"};
inline constexpr ValueRule kHumidityUnit{
    .minimum = 1, .maximum = 3, .decimals = 0, .whole = true, .what = "kosteuden yksikkö"};
inline constexpr ValueRule kDurationUnit{.minimum = 1, .maximum = 3, .decimals = 0, .whole = true, .what = "keston yksikkö"};
inline constexpr ValueRule kDeltaU{.minimum = 0, .maximum = kLargestFactor, .what = "DeltaU", .unit = "W/m2K"};
inline constexpr ValueRule kDeltaUTyped{.minimum = 0, .maximum = 100, .what = "DeltaU", .unit = "W/m2K"};
// Both weights 0 is refused besides the range (WeightsProblem).
inline constexpr ValueRule kWeight{.minimum = 0, .maximum = kLargestFactor, .what = "likiarvon painotuskerroin"};
inline constexpr ValueRule kWeightTyped{.minimum = 0, .maximum = 100, .what = "likiarvon painotuskerroin"};
inline constexpr ValueRule kCalculationMode{.decimals = 0, .whole = true, .choices = kSwitch, .what = "laskentatapa"};

// ---- A climate case (block 201, the climate-case text file, the older files' periods) ----
inline constexpr ValueRule kTemperature{.minimum = -50, .maximum = 100, .what = "lämpötila", .unit = "°C"};
// Held as a relative humidity whatever unit the user types it in. The engine takes any that gives
// air a vapour content (not below 0); air holds at most its saturation, so the calculation takes
// one above 100 % as saturated air (the stored value is kept). The vapour profile is interpolated from
// one side to the other: its rounding grows with the larger side's vapour value, and at most
// kLargestHumidity keeps it below the results' shown digits at every node (no negative content),
// for 200 layers at 100 °C. The case dialog takes above 0 ... 100 %.
inline constexpr double kLargestHumidity = 1e9;
inline constexpr ValueRule kRelativeHumidity{
    .minimum = 0, .maximum = kLargestHumidity, .what = "suhteellinen kosteus", .unit = "%"};
inline constexpr ValueRule kRelativeHumidityTyped{
    .minimum = 0.0001, .maximum = 100, .what = "suhteellinen kosteus", .unit = "%"};
// The climate-case text file's reader makes a humidity of 0 or less 1 % and one above 100 % 100 %:
// what it keeps is above 0 and at most 100 %.
inline constexpr ValueRule kRelativeHumidityInText{
    .minimum = std::numeric_limits<double>::min(), .maximum = 100, .what = "suhteellinen kosteus", .unit = "%"};
inline constexpr ValueRule kDuration{.minimum = 0, .maximum = kLargestFactor, .what = "kesto", .unit = "h"};
inline constexpr ValueRule kDurationTyped{.minimum = 0, .maximum = 1e9, .what = "kesto", .unit = "h"};
// A case line of the climate-case text file reads hours up to 1e36; negative hours name the set.
inline constexpr ValueRule kDurationInText{.minimum = 0, .maximum = kFieldDoubleLimit, .what = "kesto", .unit = "h"};

// The same rule under the name of one field ("ulkopinnan pintavastus" for kSurfaceResistance).
constexpr ValueRule Named(ValueRule rule, const char* what) {
    rule.what = what;
    return rule;
}

// The fields that share a rule under names of their own.
inline constexpr ValueRule kOutsideSurfaceResistance = Named(kSurfaceResistance, "ulkopinnan pintavastus");
inline constexpr ValueRule kInsideSurfaceResistance = Named(kSurfaceResistance, "sisäpinnan pintavastus");
inline constexpr ValueRule kBridgePrice = Named(kPrice, "kylmäsillan hinta");
inline constexpr ValueRule kBridgeDensity = Named(kDensity, "kylmäsillan tiheys");
inline constexpr ValueRule kBridgePriceTyped = Named(kPriceTyped, "kylmäsillan hinta");
inline constexpr ValueRule kBridgeDensityTyped = Named(kDensityTyped, "kylmäsillan tiheys");
inline constexpr ValueRule kOutdoorTemperature = Named(kTemperature, "ulkolämpötila");
inline constexpr ValueRule kIndoorTemperature = Named(kTemperature, "sisälämpötila");
inline constexpr ValueRule kOutdoorHumidity = Named(kRelativeHumidity, "ulkoilman suhteellinen kosteus");
inline constexpr ValueRule kIndoorHumidity = Named(kRelativeHumidity, "sisäilman suhteellinen kosteus");
inline constexpr ValueRule kOutdoorHumidityTyped = Named(kRelativeHumidityTyped, "ulkoilman suhteellinen kosteus");
inline constexpr ValueRule kIndoorHumidityTyped = Named(kRelativeHumidityTyped, "sisäilman suhteellinen kosteus");
inline constexpr ValueRule kOutdoorHumidityInText = Named(kRelativeHumidityInText, "ulkoilman suhteellinen kosteus");
inline constexpr ValueRule kIndoorHumidityInText = Named(kRelativeHumidityInText, "sisäilman suhteellinen kosteus");
inline constexpr ValueRule kWeightLower = Named(kWeight, "alalikiarvon painotuskerroin");
inline constexpr ValueRule kWeightUpper = Named(kWeight, "ylälikiarvon painotuskerroin");
inline constexpr ValueRule kOutsideSurfaceResistanceTyped = Named(kSurfaceResistanceTyped, "ulkopinnan pintavastus");
inline constexpr ValueRule kInsideSurfaceResistanceTyped = Named(kSurfaceResistanceTyped, "sisäpinnan pintavastus");
inline constexpr ValueRule kWeightLowerTyped = Named(kWeightTyped, "alalikiarvon painotuskerroin");
inline constexpr ValueRule kWeightUpperTyped = Named(kWeightTyped, "ylälikiarvon painotuskerroin");

// The rule of a dialog field that must be given: 0 does not stand for "not given" there.
constexpr ValueRule Given(ValueRule rule) {
    rule.zeroNotGiven = false;
    return rule;
}

// "" when the two weights may be used together (not both 0), else why not.
std::string WeightsProblem(double lower, double upper);
// "" when every value of a layer row (or a library material) and of its bridge part keeps its rule,
// else the first one that does not ("lämmönjohtavuus on 0; sallittu on ...").
std::string LayerProblem(const ZELalkio& layer);
std::string BridgeProblem(const ZELalkio& bridge);
// "" when a climate case keeps every rule (its values in °C, % and h).
std::string CaseProblem(const double values[5]);

// The parts of the file a model was read from, as a refusal names them: the blocks of the project
// file, or those of an older project file, whose block 100 holds the surface resistances, the
// layers and the climate periods and block 200 the thermal bridges.
struct FileParts {
    const char* structure;  // the surface resistances
    const char* layers;
    const char* bridges;  // null: a bridge part is named at its layer's place
    const char* cases;
    // An older file: a layer is named by the number the file gives it ("kerros 3"; the file's
    // dropped layers leave gaps), a case as the file's period ("jakso 2").
    bool older;
};
inline constexpr FileParts kProjectFileParts{"Lohko 101 (rakenne)", "Lohko 111 (kerrokset)", nullptr,
                                             "Lohko 201 (tarkasteluhetket)", false};
inline constexpr FileParts kOlderFileParts{"Lohko 100 (pintavastukset)", "Lohko 100 (kerrokset)",
                                           "Lohko 200 (kylmäsillat)", "Lohko 100 (ilmastojaksot)", true};

// The one check of the model, with the place of the first value that breaks its rule: the block of
// the file, the row from 1 and its name, the value and what is allowed.
//   "Lohko 111 (kerrokset), rivi 3 \"Kipsilevy\": lämmönjohtavuus on 0; sallittu on 1e-20 ... 10000 W/mK"
std::string StructureProblem(const TKerrosVektori& structure, const FileParts& parts = kProjectFileParts);
std::string CasesProblem(const TLjaKvektori& cases, const FileParts& parts = kProjectFileParts);
std::string SettingsProblem(const TKerrosVektori& structure, const TLjaKvektori& cases);
std::string ProjectProblem(const TKerrosVektori& structure, const TLjaKvektori& cases);
// The five project texts of block 301: each by its rule, and all of them within the block's size.
std::string ProjectTextsProblem(const ZELalkio& texts);
// The bytes of block 301 as the project file writes it: the count, and each text with its length
// and zero byte (an empty text is its length 0 alone).
std::size_t ProjectTextsBlockSize(const ZELalkio& texts);
// A material of the library: its name and texts, then its values.
std::string MaterialProblem(const ZELalkio& material);
// "" when the material's texts and numbers fit a line of the material text file, else the first that does not,
// with the material's number and name: "Materiaali 3 \"Villa; kova\": materiaalin nimi ...".
std::string MaterialLineProblem(const TKerrosVektori& library, int index);
// How messages name a material of the library: "Materiaali 5 \"Villa\"" (the name left out when it
// breaks its rule: it may be thousands of characters long).
std::string MaterialPlace(const ZELalkio& row, int index);
// Every material of a library: "Materiaali 5 \"Villa\": lämmönjohtavuus on 0; ...".
std::string LibraryProblem(const TKerrosVektori& library);

}  // namespace vaskila
