// Generated from the field tables: every field of the shipped example project, the shipped material
// library and its text form, set just outside its rule, makes the reader refuse the file with a
// message that names the field, and leaves what was open as it was.
#include "vaskila/model/FieldTables.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/tests/TestSupport.h"

#include "common/ProgramProfile.h"
#include "platform/core/Numbers.h"
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace {

using K = TKerrosVektori;
using C = TLjaKvektori;

std::string Bytes(const std::filesystem::path& path) {
    std::string bytes;
    platform::ReadTextFile(path.string(), bytes);
    return bytes;
}

std::string Key(const FieldSpec& field) { return std::string(field.section) + "/" + std::to_string(field.column); }

bool IsNumber(const FieldSpec& field) { return std::holds_alternative<const ValueRule*>(field.rule); }

// The value of an outside text of a number field; false for a text an integer field of a binary
// file cannot carry (a fraction), which no file can bring.
bool NumberOf(const FieldSpec& field, const std::string& text, double& value) {
    if (!platform::ParseDouble(text, value)) return false;
    const ValueRule& rule = *std::get<const ValueRule*>(field.rule);
    return !(rule.whole && value != std::floor(value));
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
    auto projectText = [](int i) {
        return [=](KAIKKI_data& d, const std::string& t, double) { d.projectTexts->SetText(i, t.c_str()); };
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
    ProgramScope program_{Program::Vaskila};
    vtest::ScratchFolder folder_;
    std::filesystem::path built_ = std::filesystem::path(SUITE_INSTALL_ROOT) / "Vaskila";
    std::string example_, library_;
};

}  // namespace

TEST_F(FieldTable, EveryFieldOfTheExampleJustOutsideItsRuleIsRefusedNamed) {
    KAIKKI_data open("Vaskila");
    ASSERT_EQ(open.LoadProject(folder_.Write("esimerkki.lam", example_)), 0) << open.readProblem;
    ASSERT_TRUE(open.structure->Row(kBridged)->linked);
    const std::string before = open.ProjectImage();
    const auto changes = ProjectChanges();
    int tried = 0;
    for (const FieldSpec& field : vaskila::kProjectFields) {
        const std::string name = FieldName(field.rule);
        for (const OutsideText& outside : OutsideTexts(field.rule)) {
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
            ++tried;
        }
    }
    EXPECT_GT(tried, 80);
}

TEST_F(FieldTable, EveryFieldOfTheShippedLibraryAndItsTextFormJustOutsideItsRuleIsRefusedNamed) {
    TKerrosVektori shipped(40, 20);
    ASSERT_EQ(shipped.ReadLibrary(folder_.Write("materials.mab", library_)), 0) << shipped.readProblem;
    const std::string text = folder_.File("materials.txt");
    ASSERT_EQ(shipped.ExportLibraryText(text), 0);
    const std::string textLines = Bytes(text);
    const std::string firstLine = textLines.substr(0, textLines.find('\n'));
    const std::string rest = textLines.substr(firstLine.size());

    // The binary library: the first material's field changed in the model, written as it stands. The
    // info-file name and the help text are kept only as a pair, so the other of the two is given.
    for (const FieldSpec& field : vaskila::kLibraryFields) {
        const std::string name = FieldName(field.rule);
        for (const OutsideText& outside : OutsideTexts(field.rule)) {
            SCOPED_TRACE(Key(field) + " " + name + " " + outside.fault);
            double value = 0.0;
            if (IsNumber(field) && !NumberOf(field, outside.text, value)) continue;
            TKerrosVektori changed(40, 20);
            changed.CopyFrom(shipped);
            ZELalkio& row = *changed.Row(0);
            switch (field.column) {
                case 1: row.SetText(K::kName, outside.text.c_str()); break;
                case 2: row.SetText(K::kInfoFile, outside.text.c_str()); row.SetText(K::kHelpText, "Ohje"); break;
                case 3: row.SetText(K::kHelpText, outside.text.c_str()); row.SetText(K::kInfoFile, "ohje.pdf"); break;
                case 4: row.SetDouble(K::kConductivity, value); break;
                case 5: row.SetDouble(K::kPermeability, value); break;
                case 6: row.SetDouble(K::kThickness, value); break;
                case 7: row.SetInt(K::kStyle, static_cast<int>(value)); break;
                case 8: row.SetDouble(K::kPrice, value); break;
                case 9: row.SetDouble(K::kDensity, value); break;
                default: FAIL() << "the test does not know how to change this field";
            }
            TKerrosVektori read(40, 20);
            read.CopyFrom(shipped);
            EXPECT_NE(read.ReadLibrary(folder_.Write("muutettu.mab", changed.LibraryImage())), 0);
            EXPECT_NE(read.readProblem.find(name), std::string::npos) << read.readProblem;
            EXPECT_EQ(read.LibraryImage(), shipped.LibraryImage());
        }
    }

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
            std::string line;
            std::size_t start = 0;
            for (int k = 1; k <= 9; ++k) {
                const std::size_t end = k == 9 ? firstLine.size() : firstLine.find(';', start);
                line += (k > 1 ? ";" : "") + (k == field.column ? fieldText : firstLine.substr(start, end - start));
                start = end + 1;
            }
            TKerrosVektori read(40, 20);
            read.CopyFrom(shipped);
            int badLine = 0;
            EXPECT_EQ(read.ImportLibraryText(folder_.Write("muutettu.txt", line + rest), &badLine), -2);
            EXPECT_EQ(badLine, 1);
            EXPECT_NE(read.readProblem.find(name), std::string::npos) << read.readProblem;
            EXPECT_EQ(read.LibraryImage(), shipped.LibraryImage());
        }
    }
}
