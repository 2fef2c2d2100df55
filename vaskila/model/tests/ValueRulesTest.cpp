// Every way a value comes in from a file is held to the rules of the dialogs: the project file, the
// older project files, the material library and its text form, the climate-case text file. A file
// that breaks a rule is refused with its block or material, row, value and what is allowed, and the
// open project stays; a block must be used up; a limit passed is named; and the readers' property
// holds for the shipped files, damaged copies and a seeded round trip over the rule table.
#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/ValueRules.h"
#include "vaskila/model/fuzz/ReaderProperties.h"
#include "vaskila/model/tests/TestSupport.h"

#include "common/ProgramProfile.h"
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

using vtest::AddBridge;
using vtest::AddLayer;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A wall of four layers (the second with a bridge part) and twelve months.
void FillWall(KAIKKI_data& d) {
    TKerrosVektori& s = *d.structure;
    AddLayer(s, "Rappaus", 20, 0.87, 0.00072 / 15, 1, 20.0, 1800.0);
    const int wool = AddLayer(s, "Mineraalivilla", 150, 0.037, 0.00072, 1, 60.0, 30.0);
    AddBridge(s, wool, 12.0, 0.12, 0.004, 3, 250.0, 450.0);
    AddLayer(s, "Höyrynsulku", 0.2, 0.2, 1e-7);
    AddLayer(s, "Kipsilevy", 13, 0.21, 0.00072 / 10);
    const char* months[] = {"Tammikuu", "Helmikuu",  "Maaliskuu", "Huhtikuu", "Toukokuu", "Kesäkuu",
                            "Heinäkuu", "Elokuu",    "Syyskuu",   "Lokakuu",  "Marraskuu", "Joulukuu"};
    for (int m = 0; m < 12; ++m) {
        const char* name[] = {months[m]};
        const double values[] = {-4.0 + 1.5 * m, 21.0, 85.0, 45.0, 720.0};
        d.cases->AddRow(name, values, nullptr);
    }
    d.cases->setName = "Vantaa";
}

std::string Bytes(const std::string& path) {
    std::string bytes;
    platform::ReadTextFile(path, bytes);
    return bytes;
}

// The offset of a block's payload in a project image (npos when it is not there).
std::size_t BlockPayload(const std::string& image, int id) {
    std::size_t at = 4;
    while (at + 8 <= image.size()) {
        std::int32_t header[2];
        std::memcpy(header, image.data() + at, 8);
        if (header[0] == id) return at + 8;
        if (header[0] == 0) break;
        at += 8 + static_cast<std::size_t>(header[1]);
    }
    return std::string::npos;
}

void PatchI32(std::string& image, std::size_t at, std::int32_t value) { std::memcpy(image.data() + at, &value, 4); }

}  // namespace

class ValueRules : public ::testing::Test {
protected:
    // A project open in the program, and its file image: what a refused file must leave as it was.
    void SetUp() override {
        AddLayer(*open_.structure, "Vanha", 100, 0.1);
        open_.cases->setName = "Ennallaan";
        before_ = open_.ProjectImage();
    }
    // Opens the bytes in the open project: the reader's code; the project must stay when refused.
    int Open(const std::string& bytes) {
        const int r = open_.LoadProject(folder_.Write("auki.lam", bytes));
        if (r != 0) {
            EXPECT_EQ(open_.ProjectImage(), before_);
        }
        return r;
    }
    std::string Saved(const std::function<void(KAIKKI_data&)>& change) {
        KAIKKI_data d("Vaskila");
        FillWall(d);
        change(d);
        return d.ProjectImage();
    }

    ProgramScope program_{Program::Vaskila};
    vtest::ScratchFolder folder_;
    KAIKKI_data open_{"Vaskila"};
    std::string before_;
};

namespace {

// A value the dialogs refuse, put into the wall's file one at a time, and what the refusal says.
struct RefusedValue {
    std::function<void(KAIKKI_data&)> change;
    const char* said;
};

std::vector<RefusedValue> RefusedValues() {
    using K = TKerrosVektori;
    using C = TLjaKvektori;
    auto layer = [](int row, int column, double v) {
        return [=](KAIKKI_data& d) { d.structure->Row(row)->SetDouble(column, v); };
    };
    auto caseValue = [](int row, int column, double v) {
        return [=](KAIKKI_data& d) { d.cases->Row(row)->SetDouble(column, v); };
    };
    auto bridge = [](int column, double v) {
        return [=](KAIKKI_data& d) { d.structure->Row(1)->linked->SetDouble(column, v); };
    };
    return {
        {layer(1, K::kThickness, kNaN), "Lohko 111 (kerrokset), rivi 2 \"Mineraalivilla\": paksuus on nan; sallittu on 0.001 ... 1e+100 mm"},
        {layer(0, K::kConductivity, 0.0), "rivi 1 \"Rappaus\": lämmönjohtavuus on 0; sallittu on 1e-20 ... 1e+100 W/mK"},
        {layer(3, K::kConductivity, -0.04), "rivi 4 \"Kipsilevy\": lämmönjohtavuus on -0.04"},
        {layer(3, K::kThickness, -25), "rivi 4 \"Kipsilevy\": paksuus on -25"},
        {layer(2, K::kPermeability, -1), "rivi 3 \"Höyrynsulku\": vesihöyrynläpäisevyys on -1"},
        {caseValue(0, C::kOutdoorHumidity, 2e9),
         "Lohko 201 (tarkasteluhetket), rivi 1 \"Tammikuu\": ulkoilman suhteellinen kosteus on 2000000000; sallittu on 0 ... 1000000000 %"},
        {caseValue(2, C::kIndoorHumidity, -5), "rivi 3 \"Maaliskuu\": sisäilman suhteellinen kosteus on -5"},
        {caseValue(0, C::kOutdoorTemperature, -300), "ulkolämpötila on -300; sallittu on -50 ... 100 °C"},
        {caseValue(0, C::kIndoorTemperature, 1e308), "sisälämpötila on 1e+308"},
        {caseValue(0, C::kIndoorTemperature, kNaN), "sisälämpötila on nan"},
        {caseValue(11, C::kDuration, -744), "rivi 12 \"Joulukuu\": kesto on -744; sallittu on 0 ... 1e+100 h"},
        {[](KAIKKI_data& d) { d.structure->deltaU = -5; }, "Lohko 501 (laskenta-asetukset): DeltaU on -5; sallittu on 0 ... 1e+100 W/m2K"},
        {[](KAIKKI_data& d) { d.structure->rsi = -0.13; }, "Lohko 101 (rakenne): sisäpinnan pintavastus on -0.13"},
        {bridge(K::kBridgeShare, 150), "rivi 2 \"Mineraalivilla\": kylmäsilta: kylmäsillan osuus on 150; sallittu on 0 ... 100 %"},
        {[](KAIKKI_data& d) { d.structure->Row(0)->SetText(K::kName, std::string(256, 'r').c_str()); },
         "Lohko 111 (kerrokset), rivi 1: kerroksen nimi on 256 merkkiä pitkä"},
        {[](KAIKKI_data& d) { d.structure->Row(1)->linked->SetText(K::kName, "Runko\r\n"); },
         "rivi 2: kylmäsillan nimi sisältää rivinvaihdon"},
        {[](KAIKKI_data& d) { d.cases->Row(4)->SetText(C::kName, std::string(256, 'k').c_str()); },
         "Lohko 201 (tarkasteluhetket), rivi 5: tarkasteluhetken nimi on 256 merkkiä pitkä; sallittu on enintään 255"},
        {[](KAIKKI_data& d) { d.cases->setName = "Sarja\x81"; },
         "Lohko 202 (tarkasteluhetkien nimi): tarkasteluhetkien nimi sisältää merkin"},
        {[](KAIKKI_data& d) { d.structure->deltaUExplanation = "a\nb"; }, "DeltaU:n selite sisältää rivinvaihdon"},
        {[](KAIKKI_data& d) { d.structure->conductivityUnit = 99; }, "lämmönjohtavuuden yksikkö on 99; sallittu on 1 tai 2"},
        {[](KAIKKI_data& d) { d.cases->humidityUnit = 0; }, "kosteuden yksikkö on 0; sallittu on kokonaisluku 1 ... 3"},
        {[](KAIKKI_data& d) { d.structure->weightLower = d.structure->weightUpper = 0; }, "molemmat 0"},
        {[](KAIKKI_data& d) { d.structure->calculationMode = 5; }, "Lohko 601 (laskentatapa): laskentatapa on 5"},
        {[](KAIKKI_data& d) { d.structure->Row(0)->SetInt(K::kStyle, 40); }, "piirtotyyli on 40"},
    };
}

}  // namespace

TEST_F(ValueRules, AValueTheDialogsRefuseRefusesTheFileWithItsBlockRowAndRule) {
    for (const auto& c : RefusedValues()) {
        EXPECT_EQ(Open(Saved(c.change)), TKerrosVektori::kRefusedByRule) << c.said;
        EXPECT_NE(open_.readProblem.find(c.said), std::string::npos) << open_.readProblem;
    }
    // The file the dialogs could have made opens.
    EXPECT_EQ(Open(Saved([](KAIKKI_data&) {})), 0) << open_.readProblem;
}

// A bridge part holds a share with its conductivity and point bridges with their count; the
// calculation ignores a pair of which one is 0. Files of the earlier program hold such parts (a
// wind barrier with point bridges only, its studs' conductivity left in): they open and give the
// U value of the same wall without the ignored values.
TEST_F(ValueRules, ABridgePartWithAPairTheCalculationIgnoresOpensAndComputesAsWithout) {
    using K = TKerrosVektori;
    struct Part {
        double share, lambda, chi;
        int points;
        double keptShare, keptLambda, keptChi;
        int keptPoints;
    };
    const Part parts[] = {{0, 0.12, 0.004, 3, 0, 0, 0.004, 3},   // point bridges only
                          {12, 0, 0.004, 3, 0, 0, 0.004, 3},     // a share without its conductivity
                          {12, 0.12, 0.004, 0, 12, 0.12, 0, 0},  // a conductance without a count
                          {12, 0.12, 0, 3, 12, 0.12, 0, 0},      // a count without a conductance
                          {0, 0.12, 0, 3, 0, 0, 0, 0}};          // nothing that counts
    for (const Part& p : parts) {
        auto wall = [](double share, double lambda, double chi, int points) {
            return [=](KAIKKI_data& d) {
                ZELalkio& bridge = *d.structure->Row(1)->linked;
                bridge.SetDouble(K::kBridgeShare, share);
                bridge.SetDouble(K::kBridgeConductivity, lambda);
                bridge.SetDouble(K::kPointConductance, chi);
                bridge.SetInt(K::kPointCount, points);
            };
        };
        ASSERT_EQ(Open(Saved(wall(p.keptShare, p.keptLambda, p.keptChi, p.keptPoints))), 0) << open_.readProblem;
        const double without = open_.structure->UValue();
        ASSERT_EQ(Open(Saved(wall(p.share, p.lambda, p.chi, p.points))), 0) << open_.readProblem;
        EXPECT_EQ(open_.structure->UValue(), without) << p.share << " " << p.lambda << " " << p.chi << " " << p.points;
        EXPECT_EQ(open_.structure->Row(1)->linked->Double(K::kBridgeConductivity), p.lambda);
    }
}

// The field after a layer record says whether its bridge part follows: 1 or 0, nothing else.
TEST_F(ValueRules, ABridgeFlagOtherThanOneOrZeroIsRefusedNamed) {
    const std::string whole = Saved([](KAIKKI_data&) {});
    for (const char* next : {"Mineraalivilla", "Runko"}) {
        std::string image = whole;
        PatchI32(image, image.find(next) - 8, 2);
        EXPECT_EQ(Open(image), TKerrosVektori::kRefusedByRule) << next;
        EXPECT_EQ(open_.readProblem.rfind("Lohko 111 (kerrokset), rivi ", 0), 0u) << open_.readProblem;
        EXPECT_NE(open_.readProblem.find("kylmäsiltaosan merkintä on 2; sallittu on 0 tai 1"), std::string::npos)
            << open_.readProblem;
    }
}

TEST_F(ValueRules, ABlockMustBeUsedUpAndALimitPassedIsNamed) {
    const std::string whole = Saved([](KAIKKI_data&) {});
    std::string image = whole;
    PatchI32(image, BlockPayload(image, 111), 3);  // 3 for 4 layers: the gypsum board would be lost
    EXPECT_EQ(Open(image), -2);
    EXPECT_NE(open_.readProblem.find("Lohko 111: lohkon lopussa on"), std::string::npos) << open_.readProblem;
    image = whole;
    PatchI32(image, BlockPayload(image, 201), 11);  // 11 for 12 cases: December would be lost
    EXPECT_EQ(Open(image), -2);
    EXPECT_NE(open_.readProblem.find("Lohko 201: lohkon lopussa on"), std::string::npos) << open_.readProblem;

    image = whole;
    PatchI32(image, BlockPayload(image, 111), 201);
    EXPECT_EQ(Open(image), -2);
    EXPECT_NE(open_.readProblem.find("201 kerrosta; enintään 200"), std::string::npos) << open_.readProblem;
    image = whole;
    PatchI32(image, BlockPayload(image, 201), 401);
    EXPECT_EQ(Open(image), -2);
    EXPECT_NE(open_.readProblem.find("401 tarkasteluhetkeä; enintään 400"), std::string::npos) << open_.readProblem;
    const std::string longName = Saved([](KAIKKI_data& d) { d.structure->Row(2)->SetText(0, std::string(256, 'x').c_str()); });
    EXPECT_EQ(Open(longName), TKerrosVektori::kRefusedByRule);
    EXPECT_NE(open_.readProblem.find("rivi 3: kerroksen nimi on 256 merkkiä pitkä; sallittu on enintään 255 merkkiä"),
              std::string::npos)
        << open_.readProblem;
    // The five texts share their block: one of 150 000 characters fits it.
    const std::string longText = Saved([](KAIKKI_data& d) { d.projectTexts->SetText(0, std::string(150000, 'x').c_str()); });
    KAIKKI_data texts("Vaskila");
    EXPECT_EQ(texts.LoadProject(folder_.Write("tekstit.lam", longText)), 0) << texts.readProblem;
    // A block larger than the other readers pass over is named with its size and the limit.
    const std::string longSetName = Saved([](KAIKKI_data& d) { d.cases->setName.assign(999996, 's'); });
    EXPECT_EQ(Open(longSetName), -2);
    EXPECT_NE(open_.readProblem.find("Lohko 202 (tarkasteluhetkien nimi): 1000001 tavua; lohko saa olla enintään 1000000 tavua"),
              std::string::npos)
        << open_.readProblem;

    // A library counts its materials in 16 bits: 32768 reads as a negative count.
    ByteWriter library;
    library.I32(TKerrosVektori::kLibraryMagic);
    library.I32(101);
    library.I32(2);
    library.I16(-32768);
    library.I32(0);
    library.I32(0);
    TKerrosVektori materials(40, 20);
    EXPECT_EQ(materials.ReadLibrary(folder_.Write("suuri.mab", library.Bytes())), -2);
    EXPECT_EQ(materials.readProblem, "32768 materiaalia; enintään 32767");
}

TEST_F(ValueRules, TheLibraryAndItsTextFormTakeOnlyMaterialsTheDialogTakes) {
    TKerrosVektori library(40, 20);
    AddLayer(library, "Vanha villa", 100, 0.04);
    for (double bad : {0.0, -1.57, kNaN}) {
        TKerrosVektori written(40, 20);
        AddLayer(written, "Betoni", 200, 1.7);
        AddLayer(written, "Villa", 100, bad);
        EXPECT_EQ(written.WriteLibrary(folder_.File("ei.mab").c_str()), -2);
        const std::string path = folder_.Write("materials.mab", written.LibraryImage());
        EXPECT_EQ(library.ReadLibrary(path), TKerrosVektori::kRefusedByRule);
        EXPECT_EQ(library.readProblem.rfind("Materiaali 2 \"Villa\": lämmönjohtavuus on ", 0), 0u) << library.readProblem;
        ASSERT_EQ(library.count, 1);
        EXPECT_STREQ(library.GetText(0, TKerrosVektori::kName), "Vanha villa");
    }
    int badLine = 0;
    const std::string text = folder_.Write("materials.txt", "Betoni;;;200;1.7;1e-6;0;2400;3\n"
                                                            "Villa;;;100;0.037;-1;0;30;5\n");
    EXPECT_EQ(library.ImportLibraryText(text, &badLine), -2);
    EXPECT_EQ(badLine, 2);
    EXPECT_EQ(library.readProblem.rfind("vesihöyrynläpäisevyys on -1", 0), 0u) << library.readProblem;
    EXPECT_EQ(library.count, 1);
}

// The case dialog takes 0.0001 ... 100 % as typed; the file keeps a drier air it gives.
TEST_F(ValueRules, ACaseFileLineBeyondTheDialogsRangeIsTakenAsItStands) {
    TLjaKvektori cases(15, 5);
    CaseFileFault fault;
    const std::string path = folder_.Write("ilmasto.csv", "Tammikuu;-4;21;85;45;744\nHelmikuu;-4;21;0.00001;45;672\n");
    ASSERT_EQ(cases.ReadTextFile(path, &fault), 0) << fault.problem;
    EXPECT_EQ(cases.GetDouble(1, TLjaKvektori::kOutdoorHumidity), 0.00001);
}

// The property of the two binary readers over the shipped files and damaged copies of them: every
// truncation of the example, a byte changed at each place, and a library cut short.
TEST_F(ValueRules, ReadersKeepTheirPropertyForShippedAndDamagedFiles) {
    const std::filesystem::path built = std::filesystem::path(SUITE_INSTALL_ROOT) / "Vaskila";
    const std::string example = Bytes((built / "esimerkit/puurunkoseina.lam").string());
    const std::string materials = Bytes((built / "lamda_n/materials.mab").string());
    if (example.empty() || materials.empty()) GTEST_SKIP() << "the installation is not built";
    // Every field of the two tables is compared: none lacks its reader.
    EXPECT_EQ(vaskila_property::UnreadFields(std::span<const FieldSpec>(vaskila::kProjectFields),
                                             vaskila_property::ProjectFieldReaders()),
              std::vector<std::string>{});
    EXPECT_EQ(vaskila_property::UnreadFields(std::span<const FieldSpec>(vaskila::kLibraryFields),
                                             vaskila_property::LibraryFieldReaders()),
              std::vector<std::string>{});
    vaskila_property::ProjectReaderCheck project(folder_.Dir());
    vaskila_property::LibraryReaderCheck library(folder_.Dir());
    std::vector<std::string> inputs{example, materials, Saved([](KAIKKI_data&) {})};
    for (const char* seed : {"lamda_declared/materials.mab", "kyllastys.dat"}) inputs.push_back(Bytes((built / seed).string()));
    inputs.push_back(Bytes(std::string(SUITE_SOURCE_DIR) + "/data/vaskila/oletusilmasto.csv"));
    for (const auto& c : RefusedValues()) inputs.push_back(Saved(c.change));
    for (std::size_t cut = 0; cut < example.size(); cut += 11) inputs.push_back(example.substr(0, cut));
    for (std::size_t at = 0; at < example.size(); at += 4) {
        std::string changed = example;
        changed[at] = static_cast<char>(changed[at] ^ 0x5A);
        inputs.push_back(changed);
    }
    for (std::size_t cut = 0; cut < materials.size(); cut += 499) inputs.push_back(materials.substr(0, cut));
    // The fuzzer's own seeds and what it has found.
    const std::filesystem::path corpus = std::filesystem::path(SUITE_SOURCE_DIR) / "vaskila/model/fuzz/corpus/readers";
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) inputs.push_back(Bytes(entry.path().string()));
    for (const std::string& input : inputs) {
        ASSERT_EQ(ProveReaderProperty(project.Property(), input), "") << input.size();
        ASSERT_EQ(ProveReaderProperty(library.Property(), input), "") << input.size();
    }
}

// A project and a library built from the rule table (every value at its limits, the smallest step
// above each minimum, random values of the range, the longest names with Finnish letters) save and
// open again to the same bytes.
TEST_F(ValueRules, ASeededRoundTripOverTheRuleTableSavesAndOpensAgain) {
    using namespace vaskila;
    std::mt19937 random(2026);
    auto samples = [&](const ValueRule& rule) { return RuleSamples(rule, random, 6); };
    auto pick = [&](const std::vector<double>& values, std::size_t i) { return values[i % values.size()]; };
    const std::string longName = std::string(TKerrosVektori::kMaxNameLength - 5, 'a') + "äöåÄÖ";

    KAIKKI_data d("Vaskila");
    const std::vector<double> layerValues[] = {samples(kLayerThickness), samples(kLayerConductivity),
                                               samples(kLayerPermeability), samples(kPrice), samples(kDensity)};
    const std::vector<double> styles = samples(kLayerStyle), numbers = samples(kLayerNumber),
                              included = samples(kIncluded);
    const std::vector<double> shares = samples(Given(kBridgeShare)), lambdas = samples(Given(kBridgeConductivity)),
                              chis = samples(Given(kPointConductance)), counts = samples(Given(kPointCount)),
                              bridgeStyles = samples(kBridgeStyle);
    for (std::size_t i = 0; i < 24; ++i) {
        const std::string name = i == 0 ? longName : "Kerros " + std::to_string(i);
        const char* texts[] = {name.c_str(), nullptr, nullptr};
        double values[5];
        for (int k = 0; k < 5; ++k) values[k] = pick(layerValues[k], i + k);
        const int ints[] = {static_cast<int>(pick(styles, i)), static_cast<int>(pick(numbers, i)),
                            static_cast<int>(pick(included, i))};
        const int row = d.structure->AddRow(texts, values, ints);
        if (i % 3 == 0) {
            const char* bridgeTexts[] = {longName.c_str(), nullptr, nullptr};
            const bool share = i % 2 == 0, points = i % 4 != 2;
            const double bridge[] = {points ? pick(chis, i) : 0.0, share ? pick(lambdas, i) : 0.0,
                                     share ? pick(shares, i) : 0.0, pick(layerValues[3], i), pick(layerValues[4], i)};
            const int bridgeInts[] = {static_cast<int>(pick(bridgeStyles, i)), points ? static_cast<int>(pick(counts, i)) : 0,
                                      static_cast<int>(i % 2)};
            d.structure->SetBridge(row, bridgeTexts, bridge, bridgeInts);
        }
    }
    const std::vector<double> temperatures = samples(kTemperature), humidities = samples(kRelativeHumidity),
                              durations = samples(kDuration);
    for (std::size_t i = 0; i < 20; ++i) {
        const std::string name = i == 0 ? longName : "Jakso " + std::to_string(i);
        const char* texts[] = {name.c_str()};
        const double values[] = {pick(temperatures, i), pick(temperatures, i + 3), pick(humidities, i),
                                 pick(humidities, i + 2), pick(durations, i)};
        d.cases->AddRow(texts, values, nullptr);
    }
    TKerrosVektori& s = *d.structure;
    s.rse = pick(samples(kSurfaceResistance), 1);
    s.rsi = pick(samples(kSurfaceResistance), 2);
    s.angle = pick(samples(kAngle), 3);
    s.area = pick(samples(kArea), 4);
    s.deltaU = pick(samples(kDeltaU), 5);
    s.weightLower = pick(samples(kWeight), 1);
    s.weightUpper = pick(samples(kWeight), 6);
    s.permeabilityUnit = static_cast<int>(pick(samples(kPermeabilityUnit), 2));
    s.bridgeArrangement = 3;
    s.calculationMode = 0;
    d.cases->durationUnit = 3;
    ASSERT_EQ(d.ModelProblem(), "");

    const std::string image = d.ProjectImage();
    vaskila_property::ProjectReaderCheck project(folder_.Dir());
    EXPECT_EQ(ProveReaderProperty(project.Property(), image), "");
    ASSERT_EQ(Open(image), 0) << open_.readProblem;
    EXPECT_EQ(open_.ProjectImage(), image);

    // The structure's layers as a library: written, read back the same.
    const std::string path = folder_.File("kirjasto.mab");
    TKerrosVektori materials(40, 20);
    for (int i = 0; i < s.count; ++i) {
        std::string name;
        double v[5];
        int ints[3];
        s.GetLayer(i, &name, v, ints);
        const char* texts[] = {name.c_str(), "lahteet.pdf", "Lähde"};
        const int kept[] = {ints[0], 0, 1};
        materials.AddRow(texts, v, kept);
    }
    ASSERT_EQ(materials.WriteLibrary(path.c_str()), 0);
    vaskila_property::LibraryReaderCheck library(folder_.Dir());
    EXPECT_EQ(ProveReaderProperty(library.Property(), Bytes(path)), "");
}
