#pragma once
// The field table of each file format of the heat and moisture program: every field its writer
// writes, where it lives (the block or part of the file, and its place there counted from 1) and its
// file rule, what the format may hold: every reader of the format (through the one check of the
// model, ValueRules.h) takes what it takes and the writer writes each field through it. The dialogs
// check what is typed with the field's typed rule (TypedValueRule): the file rule, or a narrower
// range of the dialog where the entry gives one; a stored value outside it is kept while it is not
// changed. A file rule narrower than its format says why; NarrowedFileRules lists them. The generated tests set
// every field of the shipped files at the limits of its rule: inside opens, saves and reopens as the
// same model; just outside is refused naming the field.
//
// Usage:
//   for (const FieldSpec& field : vaskila::kProjectFields) ... OutsideTexts(field.rule) ...
//   std::vector<NarrowedField> list = vaskila::NarrowedFileRules();

#include "common/FieldRule.h"
#include "vaskila/model/ValueRules.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace vaskila {

// Why a file rule is narrower than its binary format, which holds any double and any 32-bit integer.
namespace why {
inline constexpr const char* kResistance =
    "U-arvo on 1 / (Rse + R + Rsi): pintavastus 0 tai alle jakaa nollalla tai antaa negatiivisen U-arvon; 1e-100 ... "
    "1e100 pitää U-arvon ja energian tulot äärellisinä";
inline constexpr const char* kAngle = "kulma valitsee rakenteen asennon (0 vaakasuora ... 90 pystysuora); muuta asentoa ei lasketa";
inline constexpr const char* kArea =
    "energia neliömetriä kohden jaetaan pinta-alalla: 0 jakaa nollalla, ja negatiivinen ala kääntää energioiden etumerkin, "
    "jolloin kokonaisenergiaan (vain positiiviset) tulisivat väärät tarkasteluhetket; enintään 1e100 pitää energian, "
    "hinnan ja massan tulot äärellisinä";
inline constexpr const char* kThickness =
    "kerroksen vastus on d / lambda ja lämpötilaprofiili jaetaan paksuuksilla; 0 tai alle ei anna kerrosta; enintään "
    "1e100 pitää vastusten, hinnan ja massan tulot äärellisinä";
inline constexpr const char* kConductivity =
    "kerroksen vastus on d / lambda: lambda 0 tai alle jakaa nollalla; enintään 1e100 pitää U-arvon tulot äärellisinä";
inline constexpr const char* kPermeability =
    "höyrynvastus on d / delta: delta 0 tai alle jakaa nollalla; enintään 1e100 pitää höyrynvastuksen tulot äärellisinä";
// The text file's numbers end at 1e36 of the format itself; only the lower ends are narrowed there.
inline constexpr const char* kThicknessInText =
    "kerroksen vastus on d / lambda ja lämpötilaprofiili jaetaan paksuuksilla; 0 tai alle ei anna kerrosta";
inline constexpr const char* kConductivityInText = "kerroksen vastus on d / lambda: lambda 0 tai alle jakaa nollalla";
inline constexpr const char* kPermeabilityInText = "höyrynvastus on d / delta: delta 0 tai alle jakaa nollalla";
inline constexpr const char* kMoney =
    "hinta ja massa ovat pinta-ala × paksuus × hinta tai tiheys kerroksittain summattuna; itseisarvo enintään 1e100 pitää "
    "ne äärellisinä";
inline constexpr const char* kStyle = "piirtotyylejä on 17; muulla ei voi piirtää poikkileikkausta";
inline constexpr const char* kNumber = "tiedoston 16-bittinen kerrosnumero";
inline constexpr const char* kSwitch = "kytkin: 0 tai 1 (muuta arvoa ohjelma ei tunne)";
inline constexpr const char* kShare =
    "osuus on kerroksen alasta: ((100 - s) × lambda + s × lambda_b) / 100; yli 100 % antaa kerrokselle negatiivisen osan "
    "ja voi jakaa nollalla, 0 ohittaa kylmäsillan";
inline constexpr const char* kBridgeConductivity =
    "kylmäsillan vastus on d / lambda_b: 0 ohittaa kylmäsillan, alle 0 jakaa nollalla; 1e-100 ... 1e100 pitää vastuksen "
    "ja sen tulot äärellisinä";
inline constexpr const char* kPointCount =
    "kerroksen vastus on 1 / (n × chi + 1 / R): 0 ohittaa pistemäiset kylmäsillat, negatiivinen voi jakaa nollalla";
inline constexpr const char* kPointBridges =
    "kerroksen vastus on 1 / (n × chi + 1 / R): 0 ohittaa pistemäiset kylmäsillat, negatiivinen voi jakaa nollalla; chi "
    "1e-100 ... 1e100 pitää vastuksen äärellisenä";
inline constexpr const char* kUnits = "yksikkö valitsee muunnoksen; muuta yksikköä ei ole";
inline constexpr const char* kArrangement =
    "huomiointitapa valitsee, miten ylärajan kaistat muodostetaan (1, 2 tai 3); muuta tapaa ei lasketa";
inline constexpr const char* kDeltaU =
    "korjattu lämmönvastus on 1 / (1 / RT + DeltaU): negatiivinen DeltaU voi viedä nimittäjän nollan tuntumaan, jolloin "
    "vastus ei ole äärellinen; enintään 1e100 pitää energian tulot äärellisinä";
inline constexpr const char* kWeights =
    "painotettu vastus on (wa × RTa + wy × RTy) / (wa + wy): molemmat 0 jakaa nollalla ja negatiivinen paino voi tehdä "
    "jakajasta nollan; enintään 1e100 pitää tulot äärellisinä";
inline constexpr const char* kTemperature = "kyllästystaulukko kattaa -50 ... 100 °C; sen ulkopuolella kosteutta ei voi laskea";
inline constexpr const char* kHumidity =
    "ilman höyrypitoisuus on suhteellinen kosteus × kyllästyspitoisuus / 100: alle 0 % antaisi negatiivisen "
    "höyrypitoisuuden, jota ilmassa ei ole; rakenteen höyryprofiili interpoloidaan puolelta toiselle, ja sen "
    "pyöristys kasvaa suuremman puolen höyrypitoisuuden mukana: enintään 1e9 % pitää sen tulosten näytettyjen "
    "numeroiden alapuolella joka solmussa (ei negatiivista höyrypitoisuutta) 200 kerroksella ja 100 °C:ssa";
inline constexpr const char* kDuration =
    "kondenssin kertymä on kondenssinopeus × kesto: negatiivinen kesto kääntäisi kertymän kuivumiseksi (energiassa kesto 0 "
    "tai alle jää pois); enintään 1e100 pitää energian tulot äärellisinä";
inline constexpr const char* kSetLine = "rivi, jonka kesto on negatiivinen, nimeää tarkasteluhetkien joukon eikä ole tarkasteluhetki";
inline constexpr const char* kNameLength =
    "muu ohjelma ja poikkileikkaus lukevat nimestä enintään 255 merkkiä; nimi on yksi rivi, koska ruudukot ja tulosteiden "
    "taulukot näyttävät nimen arvojensa rivillä (tulosteessa rivinvaihto siirtäisi arvot toisen nimen kohdalle)";
inline constexpr const char* kSetNameBlock =
    "rakenteen ja projektin lukijat ohittavat lohkon 202 sen koon mukaan, joka on enintään 1 000 000 tavua";
inline constexpr const char* kExplanation =
    "selite on yksi rivi: tulosteet näyttävät sen DeltaU:n arvon rivillä (rivinvaihto siirtäisi arvon toiselle riville)";
inline constexpr const char* kTemperatureInText =
    "lukija ottaa lämpötilan rajattuna -50 ... 100 °C:seen, jonka kyllästystaulukko kattaa";
inline constexpr const char* kHumidityInText =
    "lukija ottaa kosteuden 0 tai alle 1 %:na ja yli 100 % 100 %:na, kuten tiedosto on aina luettu";
inline constexpr const char* kPriceInMarkka =
    "tiedosto kirjoittaa hinnan markkoina: sen luvun enintään 1e36 markkaa on 1.68e35 euroa";
inline constexpr const char* kSemicolon = "rivi on ';'-eroteltu: kenttä ei voi sisältää puolipistettä eikä rivinvaihtoa";
inline constexpr const char* kSetNameInLine =
    "rivi on ';'-eroteltu: kenttä ei voi sisältää puolipistettä eikä rivinvaihtoa; rivillä on enintään 254 merkkiä";
}  // namespace why

// What the bytes of the formats carry: the binary files' doubles and integers as such, a counted
// text up to its block (or, in the older files and the library, its 16-bit length); the text files'
// numbers as far as their reader takes them, a field of a ';' line.
namespace carries {
inline constexpr FormatLimit kDouble = format::Double();
inline constexpr FormatLimit kInt32 = format::Int32();
inline constexpr FormatLimit kInt16 = format::Int16();
inline constexpr FormatLimit kBlockText = format::Text(kMaxSkippedBlock - 5, TextCarries::kBinary);
inline constexpr FormatLimit kProjectText = format::Text(kProjectTextLimit, TextCarries::kBinary);
inline constexpr FormatLimit kExplanationText = format::Text(kDeltaUExplanationLimit, TextCarries::kBinary);
inline constexpr FormatLimit kShortText = format::Text(32766, TextCarries::kBinary);
inline constexpr FormatLimit kLineNumber = format::Range(-kFieldDoubleLimit, kFieldDoubleLimit, ValueRule::kExact, false,
                                                         "luku, itseisarvo enintään 1e36");
inline constexpr FormatLimit kLineInteger = format::Range(-kFieldIntLimit, kFieldIntLimit, 0, true,
                                                          "kokonaisluku, itseisarvo enintään 2.14e9");
// A field of a ';' line: no ';' and no line break; the text files have no sections, so a field
// that looks like a section header is carried too.
inline constexpr FormatLimit kLineText{FormatLimit::Kind::kText,
                                       TextRule{.mayBeEmpty = true, .semicolons = false, .headerLines = true}};
}  // namespace carries

// The ".lam" project file. Block 401 (key figures) is written for other readers and never read.
inline constexpr FieldSpec kProjectFields[] = {
    {"101", 2, &kOutsideSurfaceResistance, &kOutsideSurfaceResistanceTyped, why::kResistance, carries::kDouble},
    {"101", 3, &kInsideSurfaceResistance, &kInsideSurfaceResistanceTyped, why::kResistance, carries::kDouble},
    {"101", 4, &kAngle, {}, why::kAngle, carries::kDouble},
    {"101", 5, &kArea, &kAreaTyped, why::kArea, carries::kDouble},
    {"101", 6, &kInsideFlag, &kInsideFlagTyped, "", carries::kInt32},
    // A layer record, its has-bridge field and the bridge part that follows it.
    {"111", 1, &kLayerName, &kLayerNameTyped, why::kNameLength, carries::kBlockText},
    {"111", 2, &kLayerThickness, &kLayerThicknessTyped, why::kThickness, carries::kDouble},
    {"111", 3, &kLayerConductivity, &kLayerConductivityTyped, why::kConductivity, carries::kDouble},
    {"111", 4, &kLayerPermeability, &kLayerPermeabilityTyped, why::kPermeability, carries::kDouble},
    {"111", 5, &kPrice, &kPriceTyped, why::kMoney, carries::kDouble},
    {"111", 6, &kDensity, &kDensityTyped, why::kMoney, carries::kDouble},
    {"111", 7, &kLayerStyle, {}, why::kStyle, carries::kInt32},
    {"111", 8, &kLayerCount, {}, "", carries::kInt32},
    {"111", 9, &kIncluded, {}, why::kSwitch, carries::kInt32},
    {"111", 10, &kHasBridge, {}, why::kSwitch, carries::kInt32},
    {"111", 11, &kBridgeName, &kBridgeNameTyped, why::kNameLength, carries::kBlockText},
    {"111", 12, &kPointConductance, &kPointConductanceTyped, why::kPointBridges, carries::kDouble},
    {"111", 13, &kBridgeConductivity, &kBridgeConductivityTyped, why::kBridgeConductivity, carries::kDouble},
    {"111", 14, &kBridgeShare, &kBridgeShareTyped, why::kShare, carries::kDouble},
    {"111", 15, &kBridgePrice, &kBridgePriceTyped, why::kMoney, carries::kDouble},
    {"111", 16, &kBridgeDensity, &kBridgeDensityTyped, why::kMoney, carries::kDouble},
    {"111", 17, &kBridgeStyle, {}, why::kStyle, carries::kInt32},
    {"111", 18, &kPointCount, &kPointCountTyped, why::kPointCount, carries::kInt32},
    {"111", 19, &kBridgeFlag, {}, why::kSwitch, carries::kInt32},
    {"201", 1, &kCaseName, &kCaseNameTyped, why::kNameLength, carries::kBlockText},
    {"201", 2, &kOutdoorTemperature, {}, why::kTemperature, carries::kDouble},
    {"201", 3, &kIndoorTemperature, {}, why::kTemperature, carries::kDouble},
    {"201", 4, &kOutdoorHumidity, &kOutdoorHumidityTyped, why::kHumidity, carries::kDouble},
    {"201", 5, &kIndoorHumidity, &kIndoorHumidityTyped, why::kHumidity, carries::kDouble},
    {"201", 6, &kDuration, &kDurationTyped, why::kDuration, carries::kDouble},
    {"202", 1, &kSetName, &kSetNameTyped, "", carries::kBlockText},
    {"301", 1, &kProjectTextRules[0], &kProjectTextTypedRules[0], "", carries::kProjectText},
    {"301", 2, &kProjectTextRules[1], &kProjectTextTypedRules[1], "", carries::kProjectText},
    {"301", 3, &kProjectTextRules[2], &kProjectTextTypedRules[2], "", carries::kProjectText},
    {"301", 4, &kProjectTextRules[3], &kProjectTextTypedRules[3], "", carries::kProjectText},
    {"301", 5, &kProjectTextRules[4], &kProjectTextTypedRules[4], "", carries::kProjectText},
    {"501", 1, &kConductivityUnit, {}, why::kUnits, carries::kInt32},
    {"501", 2, &kPermeabilityUnit, {}, why::kUnits, carries::kInt32},
    {"501", 3, &kArrangement, {}, why::kArrangement, carries::kInt32},
    {"501", 4, &kHumidityUnit, {}, why::kUnits, carries::kInt32},
    {"501", 5, &kDurationUnit, {}, why::kUnits, carries::kInt32},
    {"501", 6, &kDeltaU, &kDeltaUTyped, why::kDeltaU, carries::kDouble},
    {"501", 7, &kWeightLower, &kWeightLowerTyped, why::kWeights, carries::kDouble},
    {"501", 8, &kWeightUpper, &kWeightUpperTyped, why::kWeights, carries::kDouble},
    {"501", 9, &kDeltaUExplanation, &kDeltaUExplanationTyped, why::kExplanation, carries::kExplanationText},
    {"601", 1, &kCalculationMode, {}, why::kSwitch, carries::kInt32}};

// The older project files (11001, 11011; read only): block 100 holds the climate periods, the
// surface resistances and the layers, block 200 the bridges. A record whose thickness, number,
// conductivity or permeability (a bridge's first value, number, style, conductivity or share) is
// not positive is dropped as the older program did, not refused, and so is a layer thinner than a
// layer holds (it adds next to nothing to the resistances); the user is told.
inline constexpr FieldSpec kLegacyFields[] = {
    {"100", 1, &kOutdoorTemperature, {}, why::kTemperature, carries::kDouble},
    {"100", 2, &kIndoorTemperature, {}, why::kTemperature, carries::kDouble},
    {"100", 3, &kOutdoorHumidity, {}, why::kHumidity, carries::kDouble},
    {"100", 4, &kIndoorHumidity, {}, why::kHumidity, carries::kDouble},
    {"100", 5, &kOutsideSurfaceResistance, {}, why::kResistance, carries::kDouble},
    {"100", 6, &kInsideSurfaceResistance, {}, why::kResistance, carries::kDouble},
    {"100", 7, &kLayerNumber, {}, why::kNumber, carries::kInt16},
    {"100", 8, &kLayerStyle, {}, why::kStyle, carries::kInt16},
    {"100", 9, &kLayerThickness, {}, why::kThickness, carries::kDouble},
    {"100", 10, &kLayerConductivity, {}, why::kConductivity, carries::kDouble},
    {"100", 11, &kLayerPermeability, {}, why::kPermeability, carries::kDouble},
    {"100", 12, &kPrice, {}, why::kMoney, carries::kDouble},
    {"100", 13, &kDensity, {}, why::kMoney, carries::kDouble},
    {"100", 14, &kLayerName, {}, why::kNameLength, carries::kShortText},
    {"200", 1, &kBridgeStyle, {}, why::kStyle, carries::kInt16},
    {"200", 2, &kBridgeConductivity, {}, why::kBridgeConductivity, carries::kDouble},
    {"200", 3, &kBridgeShare, {}, why::kShare, carries::kDouble},
    {"200", 4, &kBridgePrice, {}, why::kMoney, carries::kDouble},
    {"200", 5, &kBridgeDensity, {}, why::kMoney, carries::kDouble},
    {"200", 6, &kBridgeName, {}, why::kNameLength, carries::kShortText}};

// The ".mab" material library: a material record of block 101 (price in markka in the file).
inline constexpr FieldSpec kLibraryFields[] = {
    {"101", 1, &kMaterialName, {}, why::kNameLength, carries::kShortText},
    {"101", 2, &kInfoFileName, {}, why::kNameLength, carries::kShortText},
    {"101", 3, &kHelpText, {}, why::kNameLength, carries::kShortText},
    {"101", 4, &kLayerConductivity, &kLayerConductivityTyped, why::kConductivity, carries::kDouble},
    {"101", 5, &kLayerPermeability, &kLayerPermeabilityTyped, why::kPermeability, carries::kDouble},
    {"101", 6, &kLayerThickness, &kLayerThicknessTyped, why::kThickness, carries::kDouble},
    {"101", 7, &kLayerStyle, {}, why::kStyle, carries::kInt16},
    {"101", 8, &kPrice, &kPriceTyped, why::kMoney, carries::kDouble},
    {"101", 9, &kDensity, &kDensityTyped, why::kMoney, carries::kDouble}};

// The material text file: one ';' line per material, its fields in this order. Its texts cannot
// hold ';' (the library file can: its export refuses such a material, naming it).
inline constexpr FieldSpec kLibraryTextFields[] = {
    {"rivi", 1, &kMaterialNameInLine, {}, why::kNameLength, carries::kLineText},
    {"rivi", 2, &kInfoFileNameInLine, {}, why::kNameLength, carries::kLineText},
    {"rivi", 3, &kHelpTextInLine, {}, why::kNameLength, carries::kLineText},
    {"rivi", 4, &kLayerThicknessInText, {}, why::kThicknessInText, carries::kLineNumber},
    {"rivi", 5, &kLayerConductivityInText, {}, why::kConductivityInText, carries::kLineNumber},
    {"rivi", 6, &kLayerPermeabilityInText, {}, why::kPermeabilityInText, carries::kLineNumber},
    {"rivi", 7, &kPriceInText, {}, why::kPriceInMarkka, carries::kLineNumber},
    {"rivi", 8, &kDensityInText, {}, "", carries::kLineNumber},
    {"rivi", 9, &kLayerStyle, {}, why::kStyle, carries::kLineInteger}};

// The climate-case text file: a case line, or a line of negative hours that names the set. The
// reader clamps the temperatures to -50 ... 100 °C and the humidities to 1 ... 100 %.
inline constexpr FieldSpec kCaseFileFields[] = {
    {"rivi", 1, &kCaseNameInLine, {}, why::kNameLength, carries::kLineText},
    {"rivi", 2, &kOutdoorTemperature, {}, why::kTemperatureInText, carries::kLineNumber},
    {"rivi", 3, &kIndoorTemperature, {}, why::kTemperatureInText, carries::kLineNumber},
    {"rivi", 4, &kOutdoorHumidityInText, {}, why::kHumidityInText, carries::kLineNumber},
    {"rivi", 5, &kIndoorHumidityInText, {}, why::kHumidityInText, carries::kLineNumber},
    {"rivi", 6, &kDurationInText, {}, why::kSetLine, carries::kLineNumber},
    {"joukon nimi", 1, &kSetNameInLine, {}, why::kSetNameInLine, carries::kLineText}};

// The rule a dialog checks a typed value with: the typed rule of the project or library field whose
// file rule this is (the rule itself or a copy of it), or the file rule where no field narrows it.
//   if (!ReadRuleNumber(text, vaskila::TypedValueRule(vaskila::kPrice), price)) refuse(...);
inline const ValueRule& TypedValueRule(const ValueRule& fileRule) {
    auto same = [&](const ValueRule& r) {
        return &r == &fileRule ||
               (r.minimum == fileRule.minimum && r.maximum == fileRule.maximum && r.decimals == fileRule.decimals &&
                r.whole == fileRule.whole && r.zeroNotGiven == fileRule.zeroNotGiven &&
                std::string_view(r.what) == fileRule.what && std::string_view(r.unit) == fileRule.unit);
    };
    for (std::span<const FieldSpec> table : {std::span<const FieldSpec>(kProjectFields), std::span<const FieldSpec>(kLibraryFields)}) {
        for (const FieldSpec& field : table) {
            const auto* rule = std::get_if<const ValueRule*>(&field.rule);
            if (rule == nullptr || *rule == nullptr || !same(**rule)) continue;
            const FieldRuleRef typed = TypedRule(field);
            if (const auto* narrower = std::get_if<const ValueRule*>(&typed); narrower && *narrower) return **narrower;
        }
    }
    return fileRule;
}

// Every field of the program's formats whose file rule is narrower than its format, with why.
inline std::vector<NarrowedField> NarrowedFileRules() {
    std::vector<NarrowedField> list;
    const std::pair<const char*, std::span<const FieldSpec>> formats[] = {
        {"Vaskila, projekti (.lam)", kProjectFields},
        {"Vaskila, vanha projekti (11001, 11011)", kLegacyFields},
        {"Vaskila, materiaalikirjasto (.mab)", kLibraryFields},
        {"Vaskila, materiaalien tekstitiedosto", kLibraryTextFields},
        {"Vaskila, tarkasteluhetkien tekstitiedosto", kCaseFileFields}};
    for (const auto& [format, fields] : formats) {
        const std::vector<NarrowedField> part = NarrowedFields(format, fields);
        list.insert(list.end(), part.begin(), part.end());
    }
    return list;
}

}  // namespace vaskila
