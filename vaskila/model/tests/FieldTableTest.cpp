// Generated from the field tables: every field of the shipped example project, the shipped material
// library and its text form, the shipped climate-case file and an older project file, set just
// outside its rule, makes the reader refuse the file with a message that names the field at its
// place, and leaves what was open as it was; set at the limits of its rule, it opens, saves and
// reopens as the same model. Every row of a table must be tried: the fixtures hold every kind of row.
#include "vaskila/model/FieldTables.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/OutsideTyped.h"
#include "vaskila/model/fuzz/ReaderProperties.h"
#include "vaskila/model/tests/TestSupport.h"

#include "common/ProgramProfile.h"
#include "common/tests/FieldLines.h"
#include "platform/core/Numbers.h"
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using K = TKerrosVektori;
using C = TLjaKvektori;

std::string Bytes(const std::filesystem::path& path) {
    std::string bytes;
    platform::ReadTextFile(path.string(), bytes);
    return bytes;
}

std::string Key(const FieldSpec& field) { return vaskila_property::FieldKey(field); }

// The rows of a table that a test never tried: every row must be, so a fixture that lacks a kind
// of row fails the test rather than passing over it.
std::vector<std::string> NeverTried(std::span<const FieldSpec> table, const std::set<std::string>& tried) {
    std::vector<std::string> never;
    for (const FieldSpec& field : table)
        if (!tried.count(Key(field))) never.push_back(Key(field));
    return never;
}

bool IsNumber(const FieldSpec& field) { return std::holds_alternative<const ValueRule*>(field.rule); }

// The value of an outside text of a number field; false for a text an integer field of a binary
// file cannot carry (a fraction, a number beyond 32 bits), which no file can bring.
bool NumberOf(const FieldSpec& field, const std::string& text, double& value) {
    if (!platform::ParseDouble(text, value)) return false;
    const ValueRule& rule = *std::get<const ValueRule*>(field.rule);
    return !(rule.whole && (value != std::floor(value) || value < INT32_MIN || value > INT32_MAX));
}

// The lines (from 1) of a climate-case file that name the set (negative hours) and hold its first
// case; 0 for one the file lacks. Lines that begin with '[' are passed over.
void SetAndCaseLines(const std::vector<std::string>& lines, int& setLine, int& caseLine) {
    for (int i = 0; i < static_cast<int>(lines.size()) && !caseLine; ++i) {
        if (lines[i].empty() || lines[i][0] == '[') continue;
        const bool negativeHours = lines[i].compare(lines[i].rfind(';') + 1, 1, "-") == 0;
        (negativeHours ? setLine : caseLine) = i + 1;
    }
}

// The double column of the library file's field (block 101, place 4 ... 9), -1 for a text or the style.
int MaterialDouble(int column) {
    const int doubles[] = {-1, -1, -1, K::kConductivity, K::kPermeability, K::kThickness, -1, K::kPrice, K::kDensity};
    return column >= 1 && column <= 9 ? doubles[column - 1] : -1;
}

// Sets a field of the library file (block 101, place 1 ... 9) on a material. The info-file name and
// the help text are kept only as a pair, so the other of the two is given.
void SetMaterialField(ZELalkio& row, int column, const std::string& text, double value) {
    if (column == 1) row.SetText(K::kName, text.c_str());
    if (column == 2) {
        row.SetText(K::kInfoFile, text.c_str());
        row.SetText(K::kHelpText, "Ohje");
    }
    if (column == 3) {
        row.SetText(K::kHelpText, text.c_str());
        row.SetText(K::kInfoFile, "ohje.pdf");
    }
    if (column == 7) row.SetInt(K::kStyle, static_cast<int>(value));
    if (MaterialDouble(column) >= 0) row.SetDouble(MaterialDouble(column), value);
}

// How the test puts a field's outside value into the model that is then written as it stands.
using ProjectChange = std::function<void(KAIKKI_data&, const std::string& text, double value)>;

// The layer with the bridge part in the example, and its first case.
constexpr int kBridged = 1;

std::map<std::string, ProjectChange> ProjectChanges() {
    auto layerText = [](int column) {
        return [=](KAIKKI_data& d, const std::string& t, double) { d.structure->Row(kBridged)->SetText(column, t.c_str()); };
    };
    auto bridgeText = [](KAIKKI_data& d, const std::string& t, double) {
        d.structure->Row(kBridged)->linked->SetText(K::kName, t.c_str());
    };
    auto layer = [](int column) {
        return [=](KAIKKI_data& d, const std::string&, double v) { d.structure->Row(kBridged)->SetDouble(column, v); };
    };
    auto layerInt = [](int column) {
        return [=](KAIKKI_data& d, const std::string&, double v) { d.structure->Row(kBridged)->SetInt(column, static_cast<int>(v)); };
    };
    auto bridge = [](int column) {
        return [=](KAIKKI_data& d, const std::string&, double v) { d.structure->Row(kBridged)->linked->SetDouble(column, v); };
    };
    auto bridgeInt = [](int column) {
        return [=](KAIKKI_data& d, const std::string&, double v) {
            d.structure->Row(kBridged)->linked->SetInt(column, static_cast<int>(v));
        };
    };
    auto caseValue = [](int column) {
        return [=](KAIKKI_data& d, const std::string&, double v) { d.cases->Row(0)->SetDouble(column, v); };
    };
    // The five texts share their block: the others are emptied, so that the one tried may fill it.
    auto projectText = [](int i) {
        return [=](KAIKKI_data& d, const std::string& t, double) {
            for (int k = 0; k < KAIKKI_data::kProjectTexts; ++k) d.projectTexts->SetText(k, k == i ? t.c_str() : "");
        };
    };
    auto structure = [](double TKerrosVektori::*field) {
        return [=](KAIKKI_data& d, const std::string&, double v) { (*d.structure).*field = v; };
    };
    auto structureInt = [](int TKerrosVektori::*field) {
        return [=](KAIKKI_data& d, const std::string&, double v) { (*d.structure).*field = static_cast<int>(v); };
    };
    auto casesInt = [](int TLjaKvektori::*field) {
        return [=](KAIKKI_data& d, const std::string&, double v) { (*d.cases).*field = static_cast<int>(v); };
    };
    return {
        {"101/2", structure(&K::rse)}, {"101/3", structure(&K::rsi)}, {"101/4", structure(&K::angle)},
        {"101/5", structure(&K::area)}, {"101/6", structureInt(&K::insideFlag)},
        {"111/1", layerText(K::kName)}, {"111/2", layer(K::kThickness)}, {"111/3", layer(K::kConductivity)},
        {"111/4", layer(K::kPermeability)}, {"111/5", layer(K::kPrice)}, {"111/6", layer(K::kDensity)},
        {"111/7", layerInt(K::kStyle)}, {"111/8", layerInt(K::kCount)}, {"111/9", layerInt(K::kIncluded)},
        {"111/11", bridgeText}, {"111/12", bridge(K::kPointConductance)}, {"111/13", bridge(K::kBridgeConductivity)},
        {"111/14", bridge(K::kBridgeShare)}, {"111/15", bridge(K::kBridgePrice)}, {"111/16", bridge(K::kBridgeDensity)},
        {"111/17", bridgeInt(K::kBridgeStyle)}, {"111/18", bridgeInt(K::kPointCount)}, {"111/19", bridgeInt(2)},
        {"201/1", [](KAIKKI_data& d, const std::string& t, double) { d.cases->Row(0)->SetText(C::kName, t.c_str()); }},
        {"201/2", caseValue(C::kOutdoorTemperature)}, {"201/3", caseValue(C::kIndoorTemperature)},
        {"201/4", caseValue(C::kOutdoorHumidity)}, {"201/5", caseValue(C::kIndoorHumidity)},
        {"201/6", caseValue(C::kDuration)},
        {"202/1", [](KAIKKI_data& d, const std::string& t, double) { d.cases->setName = t; }},
        {"301/1", projectText(0)}, {"301/2", projectText(1)}, {"301/3", projectText(2)}, {"301/4", projectText(3)},
        {"301/5", projectText(4)},
        {"501/1", structureInt(&K::conductivityUnit)}, {"501/2", structureInt(&K::permeabilityUnit)},
        {"501/3", structureInt(&K::bridgeArrangement)}, {"501/4", casesInt(&C::humidityUnit)},
        {"501/5", casesInt(&C::durationUnit)}, {"501/6", structure(&K::deltaU)}, {"501/7", structure(&K::weightLower)},
        {"501/8", structure(&K::weightUpper)},
        {"501/9", [](KAIKKI_data& d, const std::string& t, double) { d.structure->deltaUExplanation = t; }},
        {"601/1", structureInt(&K::calculationMode)}};
}

class FieldTable : public ::testing::Test {
protected:
    void SetUp() override {
        example_ = Bytes(built_ / "esimerkit/puurunkoseina.lam");
        library_ = Bytes(built_ / "lamda_n/materials.mab");
        if (example_.empty() || library_.empty()) GTEST_SKIP() << "the installation is not built";
    }
    // The shipped library, and the first line of its text form and the lines after it.
    void ShippedLibrary(TKerrosVektori& shipped, std::string& firstLine, std::string& rest) {
        ASSERT_EQ(shipped.ReadLibrary(folder_.Write("materials.mab", library_)), 0) << shipped.readProblem;
        const std::string text = folder_.File("materials.txt");
        ASSERT_EQ(shipped.ExportLibraryText(text), 0);
        const std::string lines = Bytes(text);
        firstLine = lines.substr(0, lines.find('\n'));
        rest = lines.substr(firstLine.size());
    }

    // The lines of the shipped climate-case file, with the line that names the set and the first
    // case line (counted from 1).
    void ShippedCaseFile(std::vector<std::string>& lines, int& setLine, int& caseLine) {
        const std::string shipped = Bytes(built_ / "oletusilmasto.csv");
        ASSERT_FALSE(shipped.empty());
        lines = platform::SplitLines(shipped);
        SetAndCaseLines(lines, setLine, caseLine);
        ASSERT_GT(setLine, 0);
        ASSERT_GT(caseLine, 0);
    }

    ProgramScope program_{Program::Vaskila};
    vtest::ScratchFolder folder_;
    std::filesystem::path built_ = std::filesystem::path(SUITE_INSTALL_ROOT) / "Vaskila";
    std::string example_, library_;
};

}  // namespace

// Every entry of the tables carries what its format's bytes carry; one whose file rule differs
// from that says why.
TEST(FormatLimits, EveryFileRuleIsItsFormatsOwnOrSaysWhy) {
    for (std::span<const FieldSpec> table : {std::span<const FieldSpec>(vaskila::kProjectFields), std::span<const FieldSpec>(vaskila::kLegacyFields),
                                             std::span<const FieldSpec>(vaskila::kLibraryFields), std::span<const FieldSpec>(vaskila::kLibraryTextFields),
                                             std::span<const FieldSpec>(vaskila::kCaseFileFields)})
        EXPECT_EQ(FormatLimitProblems(table), std::vector<std::string>{});
}

// The shipped example and libraries hold only what the dialogs take: they open without a notice.
TEST_F(FieldTable, TheShippedFilesHoldOnlyWhatTheDialogsTake) {
    KAIKKI_data d("Vaskila");
    ASSERT_EQ(d.LoadProject(folder_.Write("esimerkki.lam", example_)), 0) << d.readProblem;
    EXPECT_EQ(vaskila::ProjectOutsideTyped(*d.structure, *d.cases, *d.projectTexts).Notice(), "");
    for (const char* library : {"lamda_n/materials.mab", "lamda_declared/materials.mab"}) {
        TKerrosVektori shipped(40, 20);
        ASSERT_EQ(shipped.ReadLibrary((built_ / library).string()), 0) << library;
        EXPECT_EQ(vaskila::LibraryOutsideTyped(shipped).Notice(), "") << library;
    }
    // The libraries' text sources, imported as the maintainer does, and the default climate cases.
    for (const char* text : {"materials-src/lamda_n/materials.txt", "materials-src/lamda_declared/materials.txt"}) {
        TKerrosVektori imported(40, 20);
        ASSERT_EQ(imported.ImportLibraryText((built_ / text).string()), 0) << text << imported.readProblem;
        EXPECT_EQ(vaskila::LibraryOutsideTyped(imported, vaskila::LibrarySource::kTextFile).Notice(), "") << text;
    }
    C cases(15, 5);
    CaseFileFault fault;
    ASSERT_EQ(cases.ReadText(Bytes(built_ / "oletusilmasto.csv"), &fault), 0) << fault.problem;
    ASSERT_GT(cases.count, 0);
    EXPECT_EQ(vaskila::CaseFileOutsideTyped(cases, fault.caseLines).Notice(), "");
}

// Every way in names a value the dialogs would not take by the place it has in the file it came
// from: the older project file's block and place, the text files' field and line, the library's
// record.
TEST_F(FieldTable, EveryWayInNamesStoredValuesBeyondTheDialogsAtTheirPlaceInTheirFile) {
    // An older file: the first period's outdoor humidity 150 %, and 20 m of wool in the layer that
    // follows one the reader drops (the structure's second layer).
    vtest::OlderFile older = vtest::ExampleOlderFile(11011);
    older.periods[0][2] = 150.0;
    older.layers[2].thickness = 20000.0;
    KAIKKI_data d("Vaskila");
    ASSERT_EQ(d.OpenProject(folder_.Write("vanha.dat", vtest::OlderFileBytes(11011, older))), 0) << d.readProblem;
    const std::string olderNotice = vaskila::OlderProjectOutsideTyped(*d.structure, *d.cases).Notice();

    // A material text file whose second line holds 20 m of board.
    TKerrosVektori imported(15, 5);
    ASSERT_EQ(imported.ImportLibraryText(folder_.Write("levyt.txt", "Kipsi;;;13.000;0.25;6.3e-05;0.000;800.000;5\n"
                                                                    "Paksu;;;20000.000;0.25;6.3e-05;0.000;800.000;5\n")),
              0)
        << imported.readProblem;
    TKerrosVektori library(15, 5);
    ASSERT_EQ(imported.WriteLibrary(folder_.File("levyt.mab").c_str()), 0);
    ASSERT_EQ(library.ReadLibrary(folder_.File("levyt.mab")), 0) << library.readProblem;

    // A climate-case file whose third line (after the line that names the set) lasts 2e9 hours.
    C cases(15, 5);
    CaseFileFault fault;
    ASSERT_EQ(cases.ReadText("[Sarja]\nMittaus;0;0;50;50;-1\nTammikuu;-10;21;90;40;744\nPitkä;-5;21;85;40;2e9\n", &fault), 0);

    struct Way {
        const char* what;
        std::string notice;
        std::vector<std::string> lines;
    };
    for (const Way& way : {Way{"older project", olderNotice,
                               {"- 100/3, rivi 1: ulkoilman suhteellinen kosteus 150 % (laskenta käyttää 100 %, kylläistä ilmaa); ikkunat ottavat",
                                "- 100/9, rivi 2: paksuus 20000 mm; ikkunat ottavat 0.001 ... 10000 mm"}},
                           Way{"library text", vaskila::LibraryOutsideTyped(imported, vaskila::LibrarySource::kTextFile).Notice(),
                               {"- kenttä 4, rivi 2: paksuus 20000 mm"}},
                           Way{"library", vaskila::LibraryOutsideTyped(library).Notice(), {"- 101/6, rivi 2: paksuus 20000 mm"}},
                           Way{"climate cases", vaskila::CaseFileOutsideTyped(cases, fault.caseLines).Notice(),
                               {"- kenttä 6, rivi 4: kesto 2000000000 h"}}}) {
        SCOPED_TRACE(way.what);
        for (const std::string& line : way.lines) EXPECT_NE(way.notice.find(line), std::string::npos) << way.notice;
        // One line for each value, and no other file's places.
        EXPECT_EQ(std::count(way.notice.begin(), way.notice.end(), '\n'), static_cast<long>(way.lines.size())) << way.notice;
    }
}

// A TAB, which no one-line box of the dialogs takes typed, in a stored layer or bridge name, case
// name or DeltaU explanation opens, and the notice at open names it at its place, at every way in
// that brings one.
TEST_F(FieldTable, AStoredTabIsNamedAtOpenAsTheDialogsRefuseOneTyped) {
    KAIKKI_data source("Vaskila");
    TKerrosVektori& s = *source.structure;
    vtest::AddLayer(s, "Lauta", 20, 0.12);
    const int wool = vtest::AddLayer(s, "Villa\t50", 150, 0.037);
    vtest::AddBridge(s, wool, 10.0, 0.12);
    const char* bridgeName[] = {"Runko\tk600", nullptr, nullptr};
    s.SetBridge(wool, bridgeName, nullptr, nullptr);
    s.deltaU = 0.01;
    s.deltaUExplanation = "Kiinnikkeet\t2 kpl/m2";
    const char* caseName[] = {"Tammi\tkuu"};
    const double january[] = {-10.0, 21.0, 90.0, 40.0, 744.0};
    source.cases->AddRow(caseName, january, nullptr);
    KAIKKI_data d("Vaskila");
    ASSERT_EQ(d.LoadProject(folder_.Write("sarkain.lam", source.ProjectImage())), 0) << d.readProblem;
    const std::string project = vaskila::ProjectOutsideTyped(*d.structure, *d.cases, *d.projectTexts).Notice();

    vtest::OlderFile older = vtest::ExampleOlderFile(11001);
    older.layers[0].name = "Lau\tta";
    KAIKKI_data e("Vaskila");
    ASSERT_EQ(e.OpenProject(folder_.Write("vanha.dat", vtest::OlderFileBytes(11001, older))), 0) << e.readProblem;

    C cases(15, 5);
    CaseFileFault fault;
    ASSERT_EQ(cases.ReadText("[Sarja]\nMittaus;0;0;50;50;-1\nHelmi\tkuu;-10;21;90;40;672\n", &fault), 0) << fault.problem;

    struct Way {
        const char* what;
        std::string notice;
        std::vector<std::string> lines;
    };
    for (const Way& way : {Way{"project", project,
                               {"- 111/1, rivi 2: kerroksen nimi \"Villa\t50\"; ikkunat ottavat",
                                "- 111/11, rivi 2: kylm\xE4sillan nimi \"Runko\tk600\"",
                                "- 201/1, rivi 1: tarkasteluhetken nimi \"Tammi\tkuu\"",
                                "- 501/9: DeltaU:n selite \"Kiinnikkeet\t2 kpl/m2\""}},
                           Way{"older project", vaskila::OlderProjectOutsideTyped(*e.structure, *e.cases).Notice(),
                               {"- 100/14, rivi 1: kerroksen nimi \"Lau\tta\""}},
                           Way{"climate cases", vaskila::CaseFileOutsideTyped(cases, fault.caseLines).Notice(),
                               {"- kentt\xE4 1, rivi 3: tarkasteluhetken nimi \"Helmi\tkuu\""}}}) {
        SCOPED_TRACE(way.what);
        for (const std::string& line : way.lines) {
            const std::size_t at = way.notice.find(line);
            ASSERT_NE(at, std::string::npos) << way.notice;
            const std::string whole = way.notice.substr(at, way.notice.find('\n', at) - at);
            EXPECT_NE(whole.find("ei sarkainta"), std::string::npos) << whole;
        }
        EXPECT_EQ(std::count(way.notice.begin(), way.notice.end(), '\n'), static_cast<long>(way.lines.size())) << way.notice;
    }
}

// A NUL byte in a climate-case or material text file would end its field where it stands (744
// hours read as 74): both imports refuse the file naming the line and keep what they held.
TEST_F(FieldTable, ATextImportWithANulByteIsRefusedNamingItsLine) {
    C cases(15, 5);
    ASSERT_EQ(cases.ReadText("Vanha;0;20;50;50;1\n", nullptr), 0);
    CaseFileFault fault;
    EXPECT_EQ(cases.ReadText(std::string("[Sarja]\nTammikuu;-10;21;90;40;74\0" "4\n", 35), &fault), -4);
    EXPECT_EQ(fault.problem, "Tiedosto ei ole tekstitiedosto: rivillä 2 on NUL-merkki (merkki 25).");
    EXPECT_EQ(cases.count, 1);

    TKerrosVektori library(15, 5);
    ASSERT_EQ(library.ImportLibraryText(folder_.Write("vanha.txt", "Kipsi;;;13.000;0.25;6.3e-05;0.000;800.000;5\n")), 0);
    int badLine = 0;
    const std::string text("Kipsi;;;13.000;0.25;6.3e-05;0.000;800.000;5\nLevy;;;20.0\0" "00;0.25;6.3e-05;0.000;800.000;5\n", 88);
    EXPECT_EQ(library.ImportLibraryText(folder_.Write("nul.txt", text), &badLine), -2);
    EXPECT_EQ(badLine, 2);
    EXPECT_EQ(library.readProblem, "Tiedosto ei ole tekstitiedosto: rivillä 2 on NUL-merkki (merkki 12).");
    EXPECT_EQ(library.count, 1);
}

TEST_F(FieldTable, EveryFieldOfTheExampleJustOutsideItsRuleIsRefusedNamed) {
    KAIKKI_data open("Vaskila");
    ASSERT_EQ(open.LoadProject(folder_.Write("esimerkki.lam", example_)), 0) << open.readProblem;
    ASSERT_TRUE(open.structure->Row(kBridged)->linked);
    const std::string before = open.ProjectImage();
    const auto changes = ProjectChanges();
    std::set<std::string> tried;
    for (const FieldSpec& field : vaskila::kProjectFields) {
        const std::string name = FieldName(field.rule);
        // A whole number whose rule takes every value of the file's 32-bit field has nothing outside
        // it that a file can bring.
        if (IsNumber(field)) {
            const ValueRule& rule = *std::get<const ValueRule*>(field.rule);
            if (rule.whole && rule.minimum <= INT32_MIN && rule.maximum >= INT32_MAX) tried.insert(Key(field));
        }
        // A whole number that must not be negative: -1 too, which a 32-bit field carries.
        std::vector<OutsideText> outsides = OutsideTexts(field.rule);
        if (IsNumber(field)) {
            const ValueRule& rule = *std::get<const ValueRule*>(field.rule);
            if (rule.whole && !rule.Accepts(-1)) outsides.push_back({"-1", "negative"});
        }
        for (const OutsideText& outside : outsides) {
            SCOPED_TRACE(Key(field) + " " + name + " " + outside.fault + " '" + outside.text.substr(0, 20) + "'");
            double value = 0.0;
            if (IsNumber(field) && !NumberOf(field, outside.text, value)) continue;
            KAIKKI_data d("Vaskila");
            ASSERT_EQ(d.LoadProject(folder_.Write("pohja.lam", example_)), 0);
            std::string image;
            if (Key(field) == "111/10") {
                // The has-bridge field is no value of the model: it is put into the bytes after the
                // first layer record, just before the second layer's name.
                d.structure->Row(0)->linked.reset();
                image = d.ProjectImage();
                const std::int32_t flag = static_cast<std::int32_t>(value);
                std::memcpy(&image[image.find(d.structure->GetText(1, K::kName)) - 8], &flag, 4);
            } else {
                const auto change = changes.find(Key(field));
                ASSERT_NE(change, changes.end()) << "the test does not know how to change this field";
                change->second(d, outside.text, value);
                image = d.ProjectImage();
            }
            EXPECT_NE(open.LoadProject(folder_.Write("muutettu.lam", image)), 0);
            EXPECT_NE(open.readProblem.find(name), std::string::npos) << open.readProblem;
            EXPECT_EQ(open.ProjectImage(), before);
            tried.insert(Key(field));
        }
    }
    EXPECT_EQ(NeverTried(vaskila::kProjectFields, tried), std::vector<std::string>{});
}

// The inside twin: every field of the example at the limits of its rule is saved through the
// program's own save under a name that is not ".lam", opens through its own open as the same
// model, and keeps the readers' property.
TEST_F(FieldTable, EveryFieldOfTheExampleAtTheLimitsOfItsRuleOpensSavesAndReopensTheSame) {
    const auto changes = ProjectChanges();
    std::filesystem::create_directories(folder_.Dir() / "ominaisuus");
    vaskila_property::ProjectReaderCheck property(folder_.Dir() / "ominaisuus");
    std::set<std::string> tried;
    for (const FieldSpec& field : vaskila::kProjectFields) {
        const std::string key = Key(field);
        for (const std::string& text : InsideTexts(field.rule)) {
            SCOPED_TRACE(key + " " + FieldName(field.rule) + " '" + text.substr(0, 20) + "'");
            double value = 0.0;
            if (IsNumber(field)) {
                ASSERT_TRUE(platform::ParseDouble(text, value));
            }
            KAIKKI_data d("Vaskila");
            ASSERT_EQ(d.LoadProject(folder_.Write("pohja.lam", example_)), 0);
            if (key == "111/10") {
                if (value == 0.0) d.structure->Row(kBridged)->linked.reset();
            } else {
                const auto change = changes.find(key);
                ASSERT_NE(change, changes.end()) << "the test does not know how to change this field";
                change->second(d, text, value);
            }
            // Both weights 0 is refused as a whole: the other weight is then given.
            if (key == "501/7" && value == 0.0) d.structure->weightUpper = 1.0;
            if (key == "501/8" && value == 0.0) d.structure->weightLower = 1.0;
            const std::string path = folder_.File("rajalla.dat");
            ASSERT_EQ(d.SaveProject(path), 0) << d.ModelProblem();
            KAIKKI_data back("Vaskila");
            ASSERT_EQ(back.OpenProject(path), 0) << back.readProblem;
            // A set without a name is stored without one and read as "?", which the page shows empty.
            if (key == "202/1" && text.empty()) {
                EXPECT_EQ(back.cases->setName, "?");
                back.cases->setName.clear();
            }
            EXPECT_EQ(FieldsDiffer(vaskila_property::ProjectSnapshot(d), vaskila_property::ProjectSnapshot(back)), "");
            EXPECT_EQ(ProveReaderProperty(property.Property(), Bytes(path)), "");
            tried.insert(key);
        }
    }
    EXPECT_EQ(NeverTried(vaskila::kProjectFields, tried), std::vector<std::string>{});
}

TEST_F(FieldTable, EveryFieldOfTheShippedLibraryAndItsTextFormJustOutsideItsRuleIsRefusedNamed) {
    TKerrosVektori shipped(40, 20);
    std::string firstLine, rest;
    ShippedLibrary(shipped, firstLine, rest);
    if (HasFatalFailure()) return;

    // The binary library: the first material's field changed in the model, written as it stands. The
    // info-file name and the help text are kept only as a pair, so the other of the two is given.
    std::set<std::string> tried;
    for (const FieldSpec& field : vaskila::kLibraryFields) {
        const std::string name = FieldName(field.rule);
        for (const OutsideText& outside : OutsideTexts(field.rule)) {
            SCOPED_TRACE(Key(field) + " " + name + " " + outside.fault);
            double value = 0.0;
            if (IsNumber(field) && !NumberOf(field, outside.text, value)) continue;
            TKerrosVektori changed(40, 20);
            changed.CopyFrom(shipped);
            ASSERT_LE(field.column, 9) << "the test does not know how to change this field";
            SetMaterialField(*changed.Row(0), field.column, outside.text, value);
            TKerrosVektori read(40, 20);
            read.CopyFrom(shipped);
            EXPECT_NE(read.ReadLibrary(folder_.Write("muutettu.mab", changed.LibraryImage())), 0);
            EXPECT_NE(read.readProblem.find(name), std::string::npos) << read.readProblem;
            EXPECT_EQ(read.LibraryImage(), shipped.LibraryImage());
            tried.insert(Key(field));
        }
    }
    EXPECT_EQ(NeverTried(vaskila::kLibraryFields, tried), std::vector<std::string>{});
    tried.clear();

    // The text form: the first line's field replaced by the outside text. A ';' or a line break in
    // a field is no value of that field here: it makes other fields, which the line's own check names.
    for (const FieldSpec& field : vaskila::kLibraryTextFields) {
        const std::string name = FieldName(field.rule);
        for (const OutsideText& outside : OutsideTexts(field.rule)) {
            if (outside.text.find_first_of(";\n") != std::string::npos) continue;
            SCOPED_TRACE(Key(field) + " " + name + " " + outside.fault);
            std::string fieldText = outside.text;
            double value = 0.0;
            if (IsNumber(field) && !NumberOf(field, outside.text, value)) continue;
            // The price is written in markka.
            if (field.column == 7) fieldText = platform::FormatShortest(value * TKerrosVektori::kMarkkaPerEuro);
            // The import takes an info-file name of 5 characters or more (with a help text): a
            // shorter one is left out, so its fault is carried by a name long enough to be read.
            if (field.column == 2 && fieldText.size() < 5) fieldText += ".pdf";
            const std::string line = fieldlines::WithField(firstLine, field.column, fieldText);
            TKerrosVektori read(40, 20);
            read.CopyFrom(shipped);
            int badLine = 0;
            EXPECT_EQ(read.ImportLibraryText(folder_.Write("muutettu.txt", line + rest), &badLine), -2);
            EXPECT_EQ(badLine, 1);
            EXPECT_NE(read.readProblem.find(name), std::string::npos) << read.readProblem;
            EXPECT_EQ(read.LibraryImage(), shipped.LibraryImage());
            tried.insert(Key(field));
        }
    }
    EXPECT_EQ(NeverTried(vaskila::kLibraryTextFields, tried), std::vector<std::string>{});
}

// The inside twin for the library and its text form: every field of the first material at the
// limits of its rule opens, is written back and opens again as the same library. The info-file name
// and the help text are kept only as a pair of at least 2 characters each (the text file: 5 and 2),
// so the other of the two is given and a shorter one is not tried here.
TEST_F(FieldTable, EveryFieldOfTheShippedLibraryAndItsTextFormAtTheLimitsOfItsRuleOpensAndWritesBackTheSame) {
    TKerrosVektori shipped(40, 20);
    std::string firstLine, rest;
    ShippedLibrary(shipped, firstLine, rest);
    if (HasFatalFailure()) return;
    // Read from its bytes, written as the library file, read again: the same library. (The text
    // file keeps fewer decimals than the library: its export names what it does not keep.)
    auto roundTrip = [&](const std::string& file, bool text, std::string& image) {
        TKerrosVektori read(40, 20);
        std::string path = folder_.Write(text ? "rajalla.txt" : "rajalla.mab", file);
        ASSERT_EQ(text ? read.ImportLibraryText(path) : read.ReadLibrary(path), 0) << read.readProblem;
        path = folder_.File("takaisin.mab");
        ASSERT_EQ(read.WriteLibrary(path.c_str()), 0);
        TKerrosVektori back(40, 20);
        ASSERT_EQ(back.ReadLibrary(path), 0) << back.readProblem;
        EXPECT_EQ(back.LibraryImage(), read.LibraryImage());
        image = read.LibraryImage();
    };

    std::set<std::string> tried;
    for (const FieldSpec& field : vaskila::kLibraryFields) {
        for (const std::string& inside : InsideTexts(field.rule)) {
            SCOPED_TRACE(Key(field) + " '" + inside.substr(0, 20) + "'");
            if ((field.column == 2 || field.column == 3) && inside.size() < 2) continue;
            double value = 0.0;
            if (IsNumber(field)) {
                ASSERT_TRUE(platform::ParseDouble(inside, value));
            }
            TKerrosVektori changed(40, 20);
            changed.CopyFrom(shipped);
            SetMaterialField(*changed.Row(0), field.column, inside, value);
            std::string image;
            roundTrip(changed.LibraryImage(), false, image);
            TKerrosVektori read(40, 20);
            ASSERT_EQ(read.ReadLibrary(folder_.Write("kuva.mab", image)), 0);
            if (MaterialDouble(field.column) >= 0) {
                const double kept = read.GetDouble(0, MaterialDouble(field.column));
                // The file keeps the price in markka: back in euro within the last bits.
                if (field.column == 8) EXPECT_NEAR(kept, value, std::fabs(value) * 1e-15);
                else EXPECT_EQ(kept, value);
            } else if (!IsNumber(field)) {
                EXPECT_EQ(read.GetText(0, field.column - 1), inside);
            }
            tried.insert(Key(field));
        }
    }
    EXPECT_EQ(NeverTried(vaskila::kLibraryFields, tried), std::vector<std::string>{});
    tried.clear();

    for (const FieldSpec& field : vaskila::kLibraryTextFields) {
        for (const std::string& inside : InsideTexts(field.rule)) {
            SCOPED_TRACE(Key(field) + " '" + inside.substr(0, 20) + "'");
            if (field.column == 2 && inside.size() < 5) continue;
            if (field.column == 3 && inside.size() < 2) continue;
            double value = 0.0;
            if (IsNumber(field)) {
                ASSERT_TRUE(platform::ParseDouble(inside, value));
            }
            // The price is written in markka.
            const std::string fieldText =
                field.column == 7 ? platform::FormatShortest(value * TKerrosVektori::kMarkkaPerEuro) : inside;
            std::string line = fieldlines::WithField(firstLine, field.column, fieldText);
            // The info-file name and the help text are read as a pair.
            if (field.column == 2) line = fieldlines::WithField(line, 3, "Ohje");
            if (field.column == 3) line = fieldlines::WithField(line, 2, "ohje.pdf");
            std::string image;
            roundTrip(line + rest, true, image);
            TKerrosVektori read(40, 20);
            ASSERT_EQ(read.ReadLibrary(folder_.Write("kuva.mab", image)), 0);
            const int doubles[] = {0, 0, 0, K::kThickness, K::kConductivity, K::kPermeability, K::kPrice, K::kDensity};
            if (field.column <= 3) {
                EXPECT_EQ(read.GetText(0, field.column - 1), inside);
            } else if (field.column == 7) {
                EXPECT_NEAR(read.GetDouble(0, K::kPrice), value, std::fabs(value) * 1e-15);
            } else if (field.column <= 8) {
                EXPECT_EQ(read.GetDouble(0, doubles[field.column - 1]), value);
            }
            tried.insert(Key(field));
        }
    }
    EXPECT_EQ(NeverTried(vaskila::kLibraryTextFields, tried), std::vector<std::string>{});
}

TEST_F(FieldTable, EveryFieldOfTheShippedClimateCaseFileJustOutsideItsRuleIsRefusedAtItsLine) {
    std::vector<std::string> lines;
    int setLine = 0, caseLine = 0;
    ASSERT_NO_FATAL_FAILURE(ShippedCaseFile(lines, setLine, caseLine));
    std::set<std::string> tried;
    for (const FieldSpec& field : vaskila::kCaseFileFields) {
        const std::string name = FieldName(field.rule);
        const int line = field.column == 1 && std::string(field.section) == "joukon nimi" ? setLine : caseLine;
        for (const OutsideText& outside : OutsideTexts(field.rule)) {
            // A ';' or a line break is no value of a field here: it makes other fields or lines.
            if (outside.text.find_first_of(";\n") != std::string::npos) continue;
            SCOPED_TRACE(Key(field) + " " + name + " " + outside.fault);
            std::vector<std::string> changed = lines;
            changed[static_cast<std::size_t>(line - 1)] = fieldlines::WithField(changed[static_cast<std::size_t>(line - 1)], field.column, outside.text);
            std::string text;
            for (const std::string& l : changed) text += l + "\r\n";
            TLjaKvektori cases(15, 5);
            CaseFileFault fault;
            const int result = cases.ReadText(text, &fault);
            double value = 0.0;
            platform::ParseDouble(outside.text, value);
            // What the file may hold and opens as before: temperatures are clamped to -50 ... 100 °C,
            // a humidity of 0 or less becomes 1 % and one above 100 % 100 %, and negative hours make
            // the line the set name.
            const bool temperature = field.column == 2 || field.column == 3;
            const bool humidity = field.column == 4 || field.column == 5;
            if (field.rule.index() == 0 && line == caseLine &&
                (temperature || (humidity && (value > 100.0 || value <= 0.0)) || (field.column == 6 && value < 0))) {
                ASSERT_EQ(result, 0) << fault.problem;
                if (field.column == 6) {
                    EXPECT_EQ(cases.setName, lines[static_cast<std::size_t>(caseLine - 1)].substr(0, lines[static_cast<std::size_t>(caseLine - 1)].find(';')));
                } else {
                    const double kept = cases.GetDouble(0, field.column - 2);
                    EXPECT_EQ(kept, temperature ? std::clamp(value, -50.0, 100.0) : value <= 0.0 ? 1.0 : 100.0);
                }
                tried.insert(Key(field) + " " + field.section);
                continue;
            }
            EXPECT_LT(result, 0);
            EXPECT_EQ(fault.line, line);
            if (fault.problem.empty()) {
                // A number beyond what the file's fields read at all is named by its field, which
                // the message words ("kenttä 6 (kesto tunteina)").
                EXPECT_TRUE(fault.outOfRange || !IsNumber(field));
                EXPECT_EQ(fault.field, field.column);
            } else {
                EXPECT_NE(fault.problem.find(name), std::string::npos) << fault.problem;
            }
            tried.insert(Key(field) + " " + field.section);
        }
    }
    // Both sections of the table count their first field as "rivi/1" and "joukon nimi/1".
    for (const FieldSpec& field : vaskila::kCaseFileFields)
        EXPECT_TRUE(tried.count(Key(field) + " " + field.section)) << Key(field) << " never tried";
}

// The inside twin for the climate-case file: every field at the limits of its rule is read as it
// stands. The file has no sections: a name that looks like a section header is a name, also on the
// line that the reader takes in place of a line it passes over for beginning with '['.
TEST_F(FieldTable, EveryFieldOfTheShippedClimateCaseFileAtTheLimitsOfItsRuleIsRead) {
    std::vector<std::string> lines;
    int setLine = 0, caseLine = 0;
    ASSERT_NO_FATAL_FAILURE(ShippedCaseFile(lines, setLine, caseLine));
    std::set<std::string> tried;
    for (const FieldSpec& field : vaskila::kCaseFileFields) {
        const bool set = std::string(field.section) == "joukon nimi";
        const std::size_t at = static_cast<std::size_t>((set ? setLine : caseLine) - 1);
        for (const std::string& inside : InsideTexts(field.rule)) {
            // An empty field ends the reading (the fields are split as the program's row lines are).
            if (inside.empty()) continue;
            SCOPED_TRACE(Key(field) + " " + field.section + " '" + inside.substr(0, 20) + "'");
            std::vector<std::string> changed = lines;
            changed[at] = fieldlines::WithField(changed[at], field.column, inside);
            // A line holds at most 254 characters, whatever its fields (a longer one is refused as
            // such): the longest names are tried where the line keeps them.
            if (changed[at].size() > static_cast<std::size_t>(C::kMaxTextLineLength)) continue;
            // After a line passed over the next line is read whatever it begins with (the shipped
            // file's first line is such a line, before the set line).
            const bool afterSkipped = at > 0 && !changed[at - 1].empty() && changed[at - 1][0] == '[';
            if (inside[0] == '[' && !afterSkipped)
                changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(at), "[ohitettava rivi]");
            TLjaKvektori cases(15, 5);
            CaseFileFault fault;
            ASSERT_EQ(cases.ReadText(fieldlines::JoinedLines(changed), &fault), 0) << fault.problem;
            if (set) {
                EXPECT_EQ(cases.setName, inside);
            } else if (field.column == 1) {
                EXPECT_EQ(cases.GetText(0, C::kName), inside);
            } else {
                double value = 0.0;
                ASSERT_TRUE(platform::ParseDouble(inside, value));
                EXPECT_EQ(cases.GetDouble(0, field.column - 2), value);
            }
            tried.insert(Key(field) + " " + field.section);
        }
    }
    for (const FieldSpec& field : vaskila::kCaseFileFields)
        EXPECT_TRUE(tried.count(Key(field) + " " + field.section)) << Key(field) << " never tried";
}

TEST_F(FieldTable, EveryFieldOfAnOlderProjectFileJustOutsideItsRuleIsRefusedAtItsPlace) {
    using Change = std::function<void(vtest::OlderFile&, const std::string&, double)>;
    // The fields are changed on the first period, on layer number 3 and on its bridge.
    auto period = [](int k) { return [=](vtest::OlderFile& f, const std::string&, double v) { f.periods[0][static_cast<std::size_t>(k)] = v; }; };
    auto layer = [](auto member) { return [=](vtest::OlderFile& f, const std::string&, double v) { f.layers[2].*member = v; }; };
    auto bridge = [](auto member) { return [=](vtest::OlderFile& f, const std::string&, double v) { f.bridges[0].*member = v; }; };
    using L = vtest::OlderLayer;
    using B = vtest::OlderBridge;
    const std::map<std::string, Change> changes = {
        {"100/1", period(0)}, {"100/2", period(1)}, {"100/3", period(2)}, {"100/4", period(3)},
        {"100/5", [](vtest::OlderFile& f, const std::string&, double v) { f.rse = v; }},
        {"100/6", [](vtest::OlderFile& f, const std::string&, double v) { f.rsi = v; }},
        {"100/7", [](vtest::OlderFile& f, const std::string&, double v) { f.layers[2].number = f.bridges[0].layer = static_cast<int>(v); }},
        {"100/8", [](vtest::OlderFile& f, const std::string&, double v) { f.layers[2].style = static_cast<int>(v); }},
        {"100/9", layer(&L::thickness)}, {"100/10", layer(&L::conductivity)}, {"100/11", layer(&L::permeability)},
        // The price is written in markka.
        {"100/12", [](vtest::OlderFile& f, const std::string&, double v) { f.layers[2].price = v * TKerrosVektori::kMarkkaPerEuro; }},
        {"100/13", layer(&L::density)},
        {"100/14", [](vtest::OlderFile& f, const std::string& t, double) { f.layers[2].name = t; }},
        {"200/1", [](vtest::OlderFile& f, const std::string&, double v) { f.bridges[0].style = static_cast<int>(v); }},
        {"200/2", bridge(&B::conductivity)}, {"200/3", bridge(&B::share)},
        {"200/4", [](vtest::OlderFile& f, const std::string&, double v) { f.bridges[0].price = v * TKerrosVektori::kMarkkaPerEuro; }},
        {"200/5", bridge(&B::density)},
        {"200/6", [](vtest::OlderFile& f, const std::string& t, double) { f.bridges[0].name = t; }}};
    // Records the older program dropped rather than read: a layer whose number, thickness,
    // conductivity or permeability is not positive; a bridge whose style, conductivity or share is not.
    const std::set<std::string> dropsWhenNotPositive = {"100/7", "100/9", "100/10", "100/11", "200/1", "200/2", "200/3"};

    KAIKKI_data open("Vaskila");
    ASSERT_EQ(open.ImportLegacyProject(folder_.Write("vanha.dat", vtest::OlderFileBytes(11011, vtest::ExampleOlderFile(11011)))), 0)
        << open.readProblem;
    ASSERT_EQ(open.structure->count, 2);
    ASSERT_TRUE(open.structure->Row(1)->linked);
    const std::string before = open.ProjectImage();
    std::set<std::string> tried;
    for (const FieldSpec& field : vaskila::kLegacyFields) {
        const std::string name = FieldName(field.rule);
        const std::string key = Key(field);
        const bool small = key == "100/7" || key == "100/8" || key == "200/1";  // int16 in the file
        for (const OutsideText& outside : OutsideTexts(field.rule)) {
            SCOPED_TRACE(key + " " + name + " " + outside.fault + " '" + outside.text.substr(0, 20) + "'");
            double value = 0.0;
            if (IsNumber(field) && !NumberOf(field, outside.text, value)) continue;
            if (small && (value != std::floor(value) || std::fabs(value) > 32767)) continue;
            vtest::OlderFile file = vtest::ExampleOlderFile(11011);
            const auto change = changes.find(key);
            ASSERT_NE(change, changes.end()) << "the test does not know how to change this field";
            change->second(file, outside.text, value);
            const int result = open.ImportLegacyProject(folder_.Write("muutettu.dat", vtest::OlderFileBytes(11011, file)));
            // A layer thinner than a layer holds is dropped as one of no thickness, with a word.
            const bool thin = key == "100/9" && value < vaskila::kLayerThickness.minimum;
            if ((dropsWhenNotPositive.count(key) && value <= 0.0) || thin) {
                ASSERT_EQ(result, 0) << open.readProblem;
                EXPECT_EQ(open.structure->count, field.section[0] == '1' ? 1 : 2);
                EXPECT_FALSE(open.structure->Row(open.structure->count - 1)->linked);
                ASSERT_EQ(open.ImportLegacyProject(folder_.Write("vanha.dat", vtest::OlderFileBytes(11011, vtest::ExampleOlderFile(11011)))), 0);
                tried.insert(key);
                continue;
            }
            EXPECT_EQ(result, TKerrosVektori::kRefusedByRule);
            const char* place = field.section[0] == '2'  ? vaskila::kOlderFileParts.bridges
                                : field.column <= 4      ? vaskila::kOlderFileParts.cases
                                : field.column <= 6      ? vaskila::kOlderFileParts.structure
                                                         : vaskila::kOlderFileParts.layers;
            EXPECT_EQ(open.readProblem.rfind(place, 0), 0u) << open.readProblem;
            EXPECT_NE(open.readProblem.find(name), std::string::npos) << open.readProblem;
            EXPECT_EQ(open.ProjectImage(), before);
            tried.insert(key);
        }
    }
    EXPECT_EQ(NeverTried(vaskila::kLegacyFields, tried), std::vector<std::string>{});
}
