// The edits the windows make (Edits.h), run over seeded random valid projects and libraries with
// inputs drawn in and just outside their rules: each gives a project and a library that pass the
// whole check and save and open again, or is refused with a message and changes nothing.
#include "vaskila/model/Edits.h"
#include "vaskila/model/FieldTables.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/fuzz/ReaderProperties.h"
#include "vaskila/model/tests/TestSupport.h"

#include "common/EditProperty.h"
#include "common/ProgramProfile.h"
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include <memory>
#include <random>
#include <string>

namespace {

using K = TKerrosVektori;

// Both ends are included, so Pick(random, 0, 4) gives one of five values and Pick(random, -1,
// count) can give -1 or count.
int Pick(std::mt19937& random, int first, int last) { return std::uniform_int_distribution<int>(first, last)(random); }

// A value of the rule: mostly one it takes, now and then one just outside it.
double Draw(const ValueRule& rule, std::mt19937& random) {
    // One draw in five tries an outside text first. If the rule has none, or the chosen text does
    // not parse as a number, the draw falls through to an inside sample. A whole rule's outside
    // value is floored, so 2.5 becomes 2.
    if (Pick(random, 0, 4) == 0) {
        const auto outside = OutsideTexts(&rule);
        double v = 0.0;
        if (!outside.empty() && platform::ParseDouble(outside[Pick(random, 0, static_cast<int>(outside.size()) - 1)].text, v))
            return rule.whole ? std::floor(v) : v;
    }
    // An inside draw picks one of the samples RuleSamples gives, each with the same chance.
    const auto samples = RuleSamples(rule, random, 2);
    return samples[Pick(random, 0, static_cast<int>(samples.size()) - 1)];
}

// A whole value of the rule as a row's 32-bit integer holds it: a drawn value beyond 32 bits (just
// above a rule that ends at the largest one) is taken as -1, outside as well.
int DrawInt(const ValueRule& rule, std::mt19937& random) {
    // The range test comes before the cast because casting a double beyond int range is undefined.
    // A NaN fails both comparisons and also becomes -1.
    const double v = Draw(rule, random);
    return v >= INT32_MIN && v <= INT32_MAX ? static_cast<int>(v) : -1;
}

std::string DrawText(const TextRule& rule, std::mt19937& random) {
    // As in Draw, one text in five comes from the rule's outside texts when it has any. Otherwise
    // the text is a plain name such as "Nimi 42".
    if (Pick(random, 0, 4) == 0) {
        const auto outside = OutsideTexts(&rule);
        if (!outside.empty()) return outside[Pick(random, 0, static_cast<int>(outside.size()) - 1)].text;
    }
    return "Nimi " + std::to_string(Pick(random, 1, 999));
}

// The arrays match the ZELalkio(3, 5, 3) layout: three texts, five doubles and three ints. A
// project layer leaves the info file and help text null. A library material always has count 0 and
// included 1, and only its other fields are drawn.
ZELalkio LayerRow(std::mt19937& random, bool library) {
    const std::string name = DrawText(library ? vaskila::kMaterialName : vaskila::kLayerName, random);
    const std::string info = DrawText(vaskila::kInfoFileName, random), help = DrawText(vaskila::kHelpText, random);
    const char* texts[] = {name.c_str(), library ? info.c_str() : nullptr, library ? help.c_str() : nullptr};
    double price = Draw(vaskila::kPrice, random);
    // A library price goes through K::KeptLibraryPrice with the markka rate, since the library
    // file keeps prices in markka.
    if (library) price = K::KeptLibraryPrice(price, K::kMarkkaPerEuro);
    const double values[] = {Draw(vaskila::kLayerThickness, random), Draw(vaskila::kLayerConductivity, random),
                             Draw(vaskila::kLayerPermeability, random), price, Draw(vaskila::kDensity, random)};
    const int ints[] = {DrawInt(vaskila::kLayerStyle, random), library ? 0 : DrawInt(vaskila::kLayerCount, random),
                        library ? 1 : DrawInt(vaskila::kIncluded, random)};
    return ZELalkio(3, 5, 3, texts, values, ints);
}

// A bridge has only a name among its texts. Its five doubles and three ints are drawn from the
// bridge rules in the order of the arrays.
ZELalkio BridgeRow(std::mt19937& random) {
    const std::string name = DrawText(vaskila::kBridgeName, random);
    const char* texts[] = {name.c_str(), nullptr, nullptr};
    const double values[] = {Draw(vaskila::kPointConductance, random), Draw(vaskila::kBridgeConductivity, random),
                             Draw(vaskila::kBridgeShare, random), Draw(vaskila::kBridgePrice, random),
                             Draw(vaskila::kBridgeDensity, random)};
    const int ints[] = {DrawInt(vaskila::kBridgeStyle, random), DrawInt(vaskila::kPointCount, random),
                        DrawInt(vaskila::kBridgeFlag, random)};
    return ZELalkio(3, 5, 3, texts, values, ints);
}

// data_ is replaced by each MakeModel call. The operations reach it only through data_, so they
// always work on the model just made.
class EditProperty_ : public ::testing::Test {
protected:
    ProgramScope program_{Program::Vaskila};
    vtest::ScratchFolder folder_;
    std::unique_ptr<KAIKKI_data> data_;

    // A valid project and library: rows drawn until the check takes them.
    void MakeModel(std::mt19937& random) {
        data_ = std::make_unique<KAIKKI_data>("Vaskila");
        KAIKKI_data& d = *data_;
        // Each loop runs until the count reaches n, drawing fresh rows each time, so a row refused
        // for an outside value is simply drawn again. With n = 3, it takes as many tries as three
        // accepted layers need. A bridge comes with a layer half the time.
        for (int n = Pick(random, 1, 6); d.structure->count < n;) {
            const ZELalkio row = LayerRow(random, false);
            const ZELalkio bridge = BridgeRow(random);
            vaskila::InsertLayer(*d.structure, d.structure->count, row, Pick(random, 0, 1) ? &bridge : nullptr, false);
        }
        for (int n = Pick(random, 2, 8); d.library->count < n;)
            vaskila::InsertLayer(*d.library, d.library->count, LayerRow(random, true), nullptr, true);
        for (int n = Pick(random, 1, 5); d.cases->count < n;) {
            const double values[] = {Draw(vaskila::kOutdoorTemperature, random), Draw(vaskila::kIndoorTemperature, random),
                                     Draw(vaskila::kOutdoorHumidity, random), Draw(vaskila::kIndoorHumidity, random),
                                     Draw(vaskila::kDuration, random)};
            vaskila::StoreCase(*d.cases, -1, DrawText(vaskila::kCaseName, random), values);
        }
    }
    // The library is checked only when the project passes, so the first problem found is the one
    // returned.
    std::string Check() const {
        std::string why = data_->ModelProblem();
        if (why.empty()) why = vaskila::LibraryProblem(*data_->library);
        return why;
    }
    // Library fields are appended after the project fields, so one comparison of snapshots covers
    // both models.
    ModelFields Snapshot() const {
        ModelFields fields = vaskila_property::ProjectSnapshot(*data_);
        const ModelFields library = vaskila_property::LibrarySnapshot(*data_->library);
        fields.insert(fields.end(), library.begin(), library.end());
        return fields;
    }
    // The project and the library save and open again, to the same models: the project through
    // the program's own save, under a name that is not ".lam", and its own open.
    std::string Reopen() {
        // A single fresh model receives both the project and the library. The steps run in order:
        // save, open, compare, then write, read, compare. The first failing step returns its own
        // message, and an empty string means all passed.
        KAIKKI_data back("Vaskila");
        const std::string project = folder_.File("muokattu.dat");
        if (data_->SaveProject(project) != 0) return "project not saved: " + data_->ModelProblem();
        if (back.OpenProject(project) != 0) return "project: " + back.readProblem;
        if (vaskila_property::ProjectSnapshot(back) != vaskila_property::ProjectSnapshot(*data_)) return "project differs";
        const std::string path = folder_.File("muokattu.mab");
        if (data_->library->WriteLibrary(path.c_str()) != 0) return "library not written";
        if (back.library->ReadLibrary(path) != 0) return "library: " + back.library->readProblem;
        if (vaskila_property::LibrarySnapshot(*back.library) != vaskila_property::LibrarySnapshot(*data_->library))
            return "library differs";
        return "";
    }
    // With count 3, rows 0 to 2 are in range, while -1 and 3 fall outside.
    int Row(std::mt19937& random, int count) { return Pick(random, -1, count); }  // one past either end now and then
};

}  // namespace

TEST_F(EditProperty_, EveryEditOfTheWindowsKeepsTheProjectAndTheLibraryWhole) {
    // d is a reference to data_ itself, so each lambda reads the model that the latest makeModel
    // built, not one captured earlier.
    auto& d = data_;
    EditProperty property{
        .makeModel = [&](std::mt19937& random) { MakeModel(random); },
        .check = [&] { return Check(); },
        .snapshot = [&] { return Snapshot(); },
        .reopen = [&] { return Reopen(); },
        .operations = {
            {"kerros", [&](std::mt19937& r) { return vaskila::StoreLayer(*d->structure, Row(r, d->structure->count), LayerRow(r, false), false); }},
            {"uusi kerros", [&](std::mt19937& r) {
                 // The bridge lives in the lambda until the call returns, so the pointer passed to
                 // InsertLayer stays valid during the insert.
                 const ZELalkio bridge = BridgeRow(r);
                 return vaskila::InsertLayer(*d->structure, Row(r, d->structure->count), LayerRow(r, false),
                                             Pick(r, 0, 1) ? &bridge : nullptr, false);
             }},
            {"kylmäsilta", [&](std::mt19937& r) {
                 const ZELalkio bridge = BridgeRow(r);
                 // A bridge is given three times in four. Otherwise null is passed.
                 return vaskila::StoreBridge(*d->structure, Row(r, d->structure->count), Pick(r, 0, 3) ? &bridge : nullptr);
             }},
            {"poista kerros", [&](std::mt19937& r) { return vaskila::DeleteLayer(*d->structure, Row(r, d->structure->count)); }},
            {"siirrä kerros", [&](std::mt19937& r) {
                 // Both ends are drawn with Row, so either end may lie outside. The last argument
                 // is true half the time.
                 return vaskila::MoveLayer(*d->structure, Row(r, d->structure->count), Row(r, d->structure->count), Pick(r, 0, 1) == 1);
             }},
            {"tarkasteluhetki", [&](std::mt19937& r) {
                 const double values[] = {Draw(vaskila::kOutdoorTemperature, r), Draw(vaskila::kIndoorTemperature, r),
                                          Draw(vaskila::kOutdoorHumidity, r), Draw(vaskila::kIndoorHumidity, r),
                                          Draw(vaskila::kDuration, r)};
                 return vaskila::StoreCase(*d->cases, Row(r, d->cases->count), DrawText(vaskila::kCaseName, r), values);
             }},
            {"poista tarkasteluhetki", [&](std::mt19937& r) { return vaskila::DeleteCase(*d->cases, Row(r, d->cases->count)); }},
            {"siirrä tarkasteluhetki", [&](std::mt19937& r) {
                 return vaskila::MoveCase(*d->cases, Row(r, d->cases->count), Row(r, d->cases->count), Pick(r, 0, 1) == 1);
             }},
            {"pintavastukset", [&](std::mt19937& r) {
                 const vaskila::SurfaceSettings settings{
                     .rse = Draw(vaskila::kOutsideSurfaceResistance, r), .rsi = Draw(vaskila::kInsideSurfaceResistance, r),
                     .angle = Draw(vaskila::kAngle, r), .area = Draw(vaskila::kArea, r), .deltaU = Draw(vaskila::kDeltaU, r),
                     .explanation = DrawText(vaskila::kDeltaUExplanation, r), .insideFlag = DrawInt(vaskila::kInsideFlag, r)};
                 return vaskila::StoreSurfaceSettings(*d->structure, settings);
             }},
            {"laskenta-asetukset", [&](std::mt19937& r) {
                 const vaskila::CalculationSettings settings{.weightLower = Draw(vaskila::kWeightLower, r),
                                                             .weightUpper = Pick(r, 0, 3) ? Draw(vaskila::kWeightUpper, r) : 0.0,
                                                             .arrangement = static_cast<int>(Draw(vaskila::kArrangement, r))};
                 return vaskila::StoreCalculationSettings(*d->structure, settings);
             }},
            {"lisätiedot", [&](std::mt19937& r) {
                 std::array<std::string, 5> texts;
                 // Each of the five texts is drawn from the rule at the same index in
                 // kProjectTextRules.
                 for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = DrawText(vaskila::kProjectTextRules[i], r);
                 return vaskila::StoreProjectTexts(*d->projectTexts, texts);
             }},
            {"tarkasteluhetkien nimi", [&](std::mt19937& r) { return vaskila::StoreSetName(*d->cases, DrawText(vaskila::kSetName, r)); }},
            {"materiaali", [&](std::mt19937& r) { return vaskila::StoreLayer(*d->library, Row(r, d->library->count), LayerRow(r, true), true); }},
            {"uusi materiaali", [&](std::mt19937& r) {
                 return vaskila::InsertLayer(*d->library, Row(r, d->library->count), LayerRow(r, true), nullptr, true);
             }},
            {"poista materiaali", [&](std::mt19937& r) { return vaskila::DeleteLayer(*d->library, Row(r, d->library->count)); }},
            {"siirrä materiaali", [&](std::mt19937& r) {
                 // Library moves always pass false as the last argument, unlike the layer and case
                 // moves, which draw it.
                 return vaskila::MoveLayer(*d->library, Row(r, d->library->count), Row(r, d->library->count), false);
             }},
        }};
    // ProveEditProperty receives the four hooks and the operation list. An empty string from it
    // means no broken edit was reported.
    EXPECT_EQ(ProveEditProperty(property, 71, 40, 25), "");
}
