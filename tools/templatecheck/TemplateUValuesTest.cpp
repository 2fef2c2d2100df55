// The template projects of the energy program list the layers of each of their structures in their
// opening text, one line per structure:
//   Rakenne: <component name> | Rse 0.04 | Rsi 0.13 | <material> = <thickness> mm | ...
// with the materials named as in the heat and moisture program's "lamda_declared" library. Every
// component of the project must have such a line, and its U value must be what the heat and
// moisture engine computes from the layers (the project file keeps three decimals).

#include "common/CSVTiedosto.h"
#include "kalvoneri/model/KaikkiData.h"
#include "platform/core/TextFile.h"
#include "platform/core/cp1252.h"
#include "vaskila/model/TKerrosVektori.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kSource = SUITE_SOURCE_DIR;

// A UTF-8 source file as the Windows-1252 text the programs read.
std::string ReadSource(const std::string& relative) {
    std::string utf8;
    EXPECT_TRUE(platform::ReadTextFile(kSource + "/" + relative, utf8)) << relative;
    return platform::Utf8ToCp1252(utf8);
}

std::string Scratch(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("templatecheck_" + std::to_string(::getpid()) + "_" + name);
    EXPECT_TRUE(platform::WriteTextFile(path.string(), text));
    return path.string();
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (std::size_t at; (at = text.find(separator, pos)) != std::string::npos; pos = at + separator.size())
        out.push_back(text.substr(pos, at - pos));
    out.push_back(text.substr(pos));
    return out;
}

// The material lines of the library source by material name.
std::map<std::string, std::string> Materials() {
    std::map<std::string, std::string> lines;
    for (const std::string& line : platform::SplitLines(ReadSource("data/vaskila/materials-src/lamda_declared/materials.txt")))
        lines[line.substr(0, line.find(';'))] = line;
    return lines;
}

// U value, W/(m2 K), of a structure line, through the engine's own library reader; -1 when a
// material is not in the library or a field does not read.
double UOfStructure(const std::vector<std::string>& fields, const std::map<std::string, std::string>& materials) {
    TKerrosVektori structure(10, 10);
    structure.rse = std::stod(fields.at(1).substr(4));
    structure.rsi = std::stod(fields.at(2).substr(4));
    std::string layers;
    for (std::size_t i = 3; i < fields.size(); ++i) {
        const std::size_t eq = fields[i].rfind(" = ");
        const auto found = materials.find(fields[i].substr(0, eq));
        if (eq == std::string::npos || found == materials.end()) {
            ADD_FAILURE() << "no material for " << fields[i];
            return -1;
        }
        std::vector<std::string> f = Split(found->second, ";");
        f.at(3) = fields[i].substr(eq + 3, fields[i].size() - eq - 6);  // thickness, mm
        std::string line;
        for (const std::string& part : f) line += part + ";";
        line.pop_back();
        layers += line + "\n";
    }
    const std::string file = Scratch("layers.txt", layers);
    EXPECT_EQ(structure.ImportLibraryText(file), 0);
    std::remove(file.c_str());
    EXPECT_EQ(structure.count, static_cast<int>(fields.size()) - 3);
    return structure.UValue();
}

}  // namespace

TEST(TemplateData, EveryUValueIsTheEngineResultOfItsListedLayers) {
    const auto materials = Materials();
    ASSERT_FALSE(materials.empty());
    CSVTiedosto catalogue;
    const std::string catalogueFile = Scratch("mallit.dat", ReadSource("data/kalvoneri/mallit.dat"));
    ASSERT_EQ(catalogue.Load(catalogueFile.c_str()), 0);
    std::remove(catalogueFile.c_str());
    ASSERT_EQ(catalogue.LineCount(201), 2);

    for (int t = 1; t <= catalogue.LineCount(201); ++t) {
        const std::string name = catalogue.Line(201, t);
        SCOPED_TRACE(name);
        const std::string text = ReadSource("data/kalvoneri/" + name);
        // The structure lines of the opening text.
        std::map<std::string, double> u;
        for (const std::string& line : platform::SplitLines(text)) {
            if (CSVTiedosto::IsHeader(line)) break;
            if (line.rfind("Rakenne: ", 0) != 0) continue;
            const std::vector<std::string> fields = Split(line.substr(9), " | ");
            ASSERT_GE(fields.size(), 4u) << line;
            u[fields[0]] = UOfStructure(fields, materials);
        }
        ASSERT_FALSE(u.empty());

        KaikkiData data;
        const std::string project = Scratch("template.ene", text);
        ASSERT_EQ(data.LoadProject(project, nullptr), 1);
        std::remove(project.c_str());
        ASSERT_GT(data.components.count, 0);
        for (int r = 0; r < data.components.count; ++r) {
            const std::string component = data.components.GetText(r, rakosa::kName);
            const auto found = u.find(component);
            ASSERT_NE(found, u.end()) << "no layers listed for " << component;
            EXPECT_NEAR(data.components.GetDouble(r, rakosa::kU), found->second, 0.0005) << component;
            EXPECT_GT(found->second, 0.05);
            EXPECT_LT(found->second, 0.5);
        }
    }
}
