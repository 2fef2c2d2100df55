// Build-time generator of the heat and moisture program's binary and derived installation data,
// written with the program's own writers so that what ships is exactly what the program reads:
//   vaskila_datagen mab <materials.txt (UTF-8)> <materials.mab>
//       a material library from a material text file;
//   vaskila_datagen lam <example.txt (UTF-8)> <data folder> <project.lam>
//       an example project from its text description: section 1 the five project texts, 2 the
//       layers as material lines, 3 bridge parts (layer number;name;share %;lambda W/mK;chi W/K;
//       count per m2;price;density;style), 4 the climate-case file, relative to the data folder;
//   vaskila_datagen table <saturation table>
//       the 151 saturation vapour contents (g/m3, -50..+100 °C) from the EN ISO 13788 formula that
//       the program itself falls back on.
#include "common/CSVTiedosto.h"
#include "common/ProgramProfile.h"
#include "common/TextRoutines.h"
#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"
#include "vaskila/model/KAIKKI_data.h"
#include "platform/core/cp1252.h"
#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/TKerrosVektori.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int MakeLibrary(const std::string& source, const std::string& target) {
    std::string utf8;
    if (!platform::ReadTextFile(source, utf8)) {
        std::fprintf(stderr, "cannot read %s\n", source.c_str());
        return 1;
    }
    bool lossy = false;
    const std::string text = platform::Utf8ToCp1252(utf8, '?', &lossy);
    if (lossy) {
        std::fprintf(stderr, "%s has characters outside Windows-1252\n", source.c_str());
        return 1;
    }
    const std::string scratch = target + ".txt~";
    if (!WriteFileAtomically(scratch, text)) return 1;
    TKerrosVektori library(40, 20);
    const int read = library.ImportLibraryText(scratch);
    std::remove(scratch.c_str());
    const int lines = static_cast<int>(platform::SplitLines(text).size());
    if (read != 0 || library.count != lines) {
        std::fprintf(stderr, "%s: %d of %d materials read\n", source.c_str(), library.count, lines);
        return 1;
    }
    return library.WriteLibrary(target.c_str()) == 0 ? 0 : 1;
}

// The UTF-8 source as Windows-1252 text in a scratch file beside target; "" on failure.
std::string Cp1252Scratch(const std::string& source, const std::string& target, const char* tag) {
    std::string utf8;
    if (!platform::ReadTextFile(source, utf8)) return "";
    bool lossy = false;
    const std::string text = platform::Utf8ToCp1252(utf8, '?', &lossy);
    const std::string scratch = target + tag;
    if (lossy || !WriteFileAtomically(scratch, text)) return "";
    return scratch;
}

int MakeExampleProject(const std::string& source, const std::string& dataFolder,
                       const std::string& target) {
    const std::string scratch = Cp1252Scratch(source, target, ".src~");
    CSVTiedosto description;
    description.stripComments = 0;
    if (scratch.empty() || description.Load(scratch.c_str()) != 0) return 1;
    std::remove(scratch.c_str());

    KAIKKI_data data(platform::JoinPath(dataFolder, "Vaskila"));
    for (int i = 1; i <= KAIKKI_data::kProjectTexts; ++i)
        data.projectTexts->SetText(i - 1, description.Line(1, i));
    // Layers: the material lines of section 2, read by the library's own text reader.
    std::string layers;
    for (int i = 1; i <= description.LineCount(2); ++i) layers += description.Line(2, i) + std::string("\n");
    const std::string layerFile = target + ".layers~";
    if (!WriteFileAtomically(layerFile, layers)) return 1;
    data.structure->ImportLibraryText(layerFile);
    std::remove(layerFile.c_str());
    if (data.structure->count != description.LineCount(2)) return 1;
    const std::vector<int> types = {9, 3, 1, 2, 2, 2, 3, 2, 2, 3};
    for (int i = 1; i <= description.LineCount(3); ++i) {
        std::vector<std::string> texts;
        std::vector<double> d;
        std::vector<int> n;
        if (SplitTypedFields(';', description.Line(3, i), types, &texts, &d, &n, 0) != 0) return 1;
        const char* name[] = {texts[0].c_str(), nullptr, nullptr};
        const double values[] = {d[2], d[1], d[0], d[3], d[4]};  // chi, lambda, share, price, density
        const int ints[] = {n[2], n[1], 0};
        data.structure->SetBridge(n[0] - 1, name, values, ints);
    }
    const std::string climate = Cp1252Scratch(platform::JoinPath(dataFolder, description.Line(4, 1)),
                                              target, ".climate~");
    const int read = climate.empty() ? -1 : data.cases->ReadTextFile(climate);
    std::remove(climate.c_str());
    if (read != 0 || data.cases->count == 0) return 1;
    data.structure->fileName.clear();
    return data.SaveProject(target) == 0 ? 0 : 1;
}

int MakeSaturationTable(const std::string& target) {
    const TKerrosVektori formula(15, 5);  // no table: SaturationContent uses the formula
    std::string text;
    char line[64];
    for (int k = 0; k < TKerrosVektori::kSaturationEntries; ++k) {
        std::snprintf(line, sizeof line, "%.6f\n", formula.SaturationContent(k - 50.0));
        text += line;
    }
    return WriteFileAtomically(target, text) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "mab" && argc == 4) return MakeLibrary(argv[2], argv[3]);
    SetProgram(Program::Vaskila);
    if (mode == "lam" && argc == 5) return MakeExampleProject(argv[2], argv[3], argv[4]);
    if (mode == "table" && argc == 3) return MakeSaturationTable(argv[2]);
    std::fprintf(stderr, "usage: vaskila_datagen mab <source.txt> <target.mab> | lam <example.txt> <data folder> <target.lam> | table <target>\n");
    return 2;
}
