#include "vaskila/model/ValueRules.h"

#include <cstring>

#include "common/ZELalkio.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"

#include <initializer_list>
#include <utility>

namespace vaskila {

namespace {

using Checked = std::pair<const ValueRule&, double>;

// The first value of the list that breaks its rule, "" when none does.
std::string FirstProblem(std::initializer_list<Checked> values) {
    for (const auto& [rule, value] : values)
        if (std::string why = rule.Problem(value); !why.empty()) return why;
    return "";
}

// "Lohko 111 (kerrokset), rivi 3 \"Kipsilevy\": " before what is wrong.
std::string Place(const char* block, int row, const char* name, const char* rowWord = "rivi") {
    std::string text = block;
    if (row > 0) text += std::string(", ") + rowWord + " " + std::to_string(row);
    if (name) text += std::string(" \"") + name + "\"";
    return text + ": ";
}

// The first text of the list that breaks its rule, "" when none does.
using CheckedText = std::pair<const TextRule&, const char*>;
std::string FirstTextProblem(std::initializer_list<CheckedText> texts) {
    for (const auto& [rule, text] : texts)
        if (std::string why = rule.Problem(text ? text : ""); !why.empty()) return why;
    return "";
}

}  // namespace

std::string WeightsProblem(double lower, double upper) {
    if (std::string why = FirstProblem({{kWeightLower, lower},
                                        {kWeightUpper, upper}});
        !why.empty())
        return why;
    if (lower == 0.0 && upper == 0.0) return "likiarvojen painotuskertoimet ovat molemmat 0; toisen on oltava yli 0";
    return "";
}

std::string LayerProblem(const ZELalkio& layer) {
    using K = TKerrosVektori;
    return FirstProblem({{kLayerThickness, layer.Double(K::kThickness)},
                         {kLayerConductivity, layer.Double(K::kConductivity)},
                         {kLayerPermeability, layer.Double(K::kPermeability)},
                         {kPrice, layer.Double(K::kPrice)},
                         {kDensity, layer.Double(K::kDensity)},
                         {kLayerStyle, static_cast<double>(layer.Int(K::kStyle))},
                         {kLayerCount, static_cast<double>(layer.Int(K::kCount))},
                         {kIncluded, static_cast<double>(layer.Int(K::kIncluded))}});
}

// A share counts only with a positive conductivity, and point bridges only with a positive count
// and conductance: a part with one of a pair at 0 has that pair ignored, and a part without either
// contributes nothing. Files of the earlier program hold such parts (a wind barrier with point
// bridges only and the conductivity of its studs), and they open and compute as they are.
std::string BridgeProblem(const ZELalkio& bridge) {
    using K = TKerrosVektori;
    return FirstProblem({{kPointConductance, bridge.Double(K::kPointConductance)},
                         {kBridgeConductivity, bridge.Double(K::kBridgeConductivity)},
                         {kBridgeShare, bridge.Double(K::kBridgeShare)},
                         {kBridgePrice, bridge.Double(K::kBridgePrice)},
                         {kBridgeDensity, bridge.Double(K::kBridgeDensity)},
                         {kBridgeStyle, static_cast<double>(bridge.Int(K::kBridgeStyle))},
                         {kPointCount, static_cast<double>(bridge.Int(K::kPointCount))},
                         {kBridgeFlag, static_cast<double>(bridge.Int(2))}});
}

std::string CaseProblem(const double values[5]) {
    using C = TLjaKvektori;
    return FirstProblem({{kOutdoorTemperature, values[C::kOutdoorTemperature]},
                         {kIndoorTemperature, values[C::kIndoorTemperature]},
                         {kOutdoorHumidity, values[C::kOutdoorHumidity]},
                         {kIndoorHumidity, values[C::kIndoorHumidity]},
                         {kDuration, values[C::kDuration]}});
}

std::string StructureProblem(const TKerrosVektori& s, const FileParts& parts) {
    if (std::string why = FirstProblem({{kOutsideSurfaceResistance, s.rse},
                                        {kInsideSurfaceResistance, s.rsi},
                                        {kAngle, s.angle},
                                        {kArea, s.area},
                                        {kInsideFlag, static_cast<double>(s.insideFlag)}});
        !why.empty())
        return Place(parts.structure, 0, nullptr) + why;
    if (s.count > TKerrosVektori::kMaxLayers)
        return Place(parts.layers, 0, nullptr) + std::to_string(s.count) + " kerrosta; enintään " +
               std::to_string(TKerrosVektori::kMaxLayers);
    for (int i = 0; i < s.count; ++i) {
        const ZELalkio& row = *s.Row(i);
        // An older file's layer by the number it has there, its rows counted from 1 otherwise.
        const int number = parts.older ? row.Int(TKerrosVektori::kCount) : s.FileRow(i);
        const char* rowWord = parts.older ? "kerros" : "rivi";
        // A name that breaks its rule is not repeated in the place: it may be thousands of characters.
        // A bridge part is named at its layer's place, or in its own block of an older file.
        const std::string bridgePlace =
            parts.bridges ? std::string(parts.bridges) + ", kerroksen " + std::to_string(number) + " kylmäsilta" : "";
        if (std::string why = FirstTextProblem({{kLayerName, row.Text(TKerrosVektori::kName)}}); !why.empty())
            return Place(parts.layers, number, nullptr, rowWord) + why;
        if (std::string why = row.linked ? FirstTextProblem({{kBridgeName, row.linked->Text(TKerrosVektori::kName)}}) : "";
            !why.empty())
            return (parts.bridges ? Place(bridgePlace.c_str(), 0, nullptr) : Place(parts.layers, number, nullptr, rowWord)) + why;
        if (std::string why = LayerProblem(row); !why.empty())
            return Place(parts.layers, number, row.Text(TKerrosVektori::kName), rowWord) + why;
        if (!row.linked) continue;
        if (std::string why = BridgeProblem(*row.linked); !why.empty()) {
            if (!parts.bridges) return Place(parts.layers, number, row.Text(TKerrosVektori::kName), rowWord) + "kylmäsilta: " + why;
            return Place(bridgePlace.c_str(), 0, row.linked->Text(TKerrosVektori::kName)) + why;
        }
    }
    return "";
}

std::string CasesProblem(const TLjaKvektori& cases, const FileParts& parts) {
    if (cases.count > TLjaKvektori::kMaxCases)
        return Place(parts.cases, 0, nullptr) + std::to_string(cases.count) + " tarkasteluhetkeä; enintään " +
               std::to_string(TLjaKvektori::kMaxCases);
    const char* rowWord = parts.older ? "jakso" : "rivi";
    for (int i = 0; i < cases.count; ++i) {
        const ZELalkio& row = *cases.Row(i);
        if (std::string why = kCaseName.Problem(row.Text(TLjaKvektori::kName) ? row.Text(TLjaKvektori::kName) : "");
            !why.empty())
            return Place(parts.cases, i + 1, nullptr, rowWord) + why;
        if (std::string why = CaseProblem(row.doubles.data()); !why.empty())
            return Place(parts.cases, i + 1, parts.older ? nullptr : row.Text(TLjaKvektori::kName), rowWord) + why;
    }
    if (std::string why = kSetName.Problem(cases.setName); !why.empty())
        return Place(parts.older ? parts.cases : "Lohko 202 (tarkasteluhetkien nimi)", 0, nullptr) + why;
    return "";
}

std::string SettingsProblem(const TKerrosVektori& s, const TLjaKvektori& cases) {
    std::string why = FirstProblem({{kConductivityUnit, static_cast<double>(s.conductivityUnit)},
                                    {kPermeabilityUnit, static_cast<double>(s.permeabilityUnit)},
                                    {kArrangement, static_cast<double>(s.bridgeArrangement)},
                                    {kHumidityUnit, static_cast<double>(cases.humidityUnit)},
                                    {kDurationUnit, static_cast<double>(cases.durationUnit)},
                                    {kDeltaU, s.deltaU}});
    if (why.empty()) why = WeightsProblem(s.weightLower, s.weightUpper);
    if (why.empty()) why = kDeltaUExplanation.Problem(s.deltaUExplanation);
    if (!why.empty()) return Place("Lohko 501 (laskenta-asetukset)", 0, nullptr) + why;
    if (std::string mode = kCalculationMode.Problem(s.calculationMode); !mode.empty())
        return Place("Lohko 601 (laskentatapa)", 0, nullptr) + mode;
    return "";
}

std::size_t FreeTextLength(std::string_view text) {
    std::size_t length = text.size();
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\r' && text[i + 1] == '\n') --length;
    return length;
}

std::string ProjectTextsProblem(const ZELalkio& texts) {
    constexpr int kFreeText = 4;
    for (int i = 0; i < 5; ++i) {
        const char* stored = texts.Text(i);
        std::string text = stored ? stored : "";
        // The free text is held to its length with each line end as one character: a CR LF is
        // measured as the LF it stands for.
        if (i == kFreeText && FreeTextLength(text) != text.size()) {
            std::string measured;
            for (std::size_t k = 0; k < text.size(); ++k)
                if (!(text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n')) measured += text[k];
            text = std::move(measured);
        }
        if (std::string why = kProjectTextRules[i].Problem(text); !why.empty())
            return Place("Lohko 301 (lisätiedot)", 0, nullptr) + why;
    }
    if (const std::size_t size = ProjectTextsBlockSize(texts); size > static_cast<std::size_t>(kMaxSkippedBlock))
        return Place("Lohko 301 (lisätiedot)", 0, nullptr) + "tekstit vievät yhteensä " + std::to_string(size) +
               " tavua; sallittu on enintään " + std::to_string(kMaxSkippedBlock) +
               " tavua (lohkon koko, jonka jokainen projektin lukija voi ohittaa)";
    return "";
}

std::size_t ProjectTextsBlockSize(const ZELalkio& texts) {
    std::size_t size = 4;
    for (int i = 0; i < 5; ++i) {
        const char* text = texts.Text(i);
        const std::size_t length = text ? std::strlen(text) : 0;
        size += length == 0 ? 4 : 4 + length + 1;
    }
    return size;
}

std::string ProjectProblem(const TKerrosVektori& structure, const TLjaKvektori& cases) {
    std::string why = StructureProblem(structure);
    if (why.empty()) why = CasesProblem(cases);
    if (why.empty()) why = SettingsProblem(structure, cases);
    return why;
}

std::string MaterialProblem(const ZELalkio& row) {
    using K = TKerrosVektori;
    if (std::string why = FirstTextProblem({{kMaterialName, row.Text(K::kName)},
                                            {kInfoFileName, row.Text(K::kInfoFile)},
                                            {kHelpText, row.Text(K::kHelpText)}});
        !why.empty())
        return why;
    return LayerProblem(row);
}

std::string MaterialPlace(const ZELalkio& row, int index) {
    const char* name = row.Text(TKerrosVektori::kName);
    const bool shown = name && kMaterialName.Accepts(name);
    return "Materiaali " + std::to_string(index + 1) + (shown ? std::string(" \"") + name + "\"" : "");
}

std::string LibraryProblem(const TKerrosVektori& library) {
    if (library.count > TKerrosVektori::kMaxMaterials)
        return std::to_string(library.count) + " materiaalia; enintään " + std::to_string(TKerrosVektori::kMaxMaterials);
    for (int i = 0; i < library.count; ++i) {
        const ZELalkio& row = *library.Row(i);
        if (std::string why = MaterialProblem(row); !why.empty()) return MaterialPlace(row, i) + ": " + why;
    }
    return "";
}

std::string MaterialLineProblem(const TKerrosVektori& library, int index) {
    using K = TKerrosVektori;
    const ZELalkio& row = *library.Row(index);
    std::string why = FirstTextProblem(
        {{kMaterialNameInLine, row.Text(K::kName)}, {kInfoFileNameInLine, row.Text(K::kInfoFile)}, {kHelpTextInLine, row.Text(K::kHelpText)}});
    // The library file keeps numbers of any size the engine takes; the text file's numbers end at
    // 1e36, the price counted in markka.
    if (why.empty()) {
        why = FirstProblem({{kLayerThicknessInText, row.Double(K::kThickness)},
                            {kLayerConductivityInText, row.Double(K::kConductivity)},
                            {kLayerPermeabilityInText, row.Double(K::kPermeability)},
                            {kPriceInText, row.Double(K::kPrice)},
                            {kDensityInText, row.Double(K::kDensity)}});
    }
    return why.empty() ? why : MaterialPlace(row, index) + ": " + why;
}

}  // namespace vaskila
