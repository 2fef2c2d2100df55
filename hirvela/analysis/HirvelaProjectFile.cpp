// The project file "*.puu" of the timber program: a sectioned text, one value a line, rows as row
// lines. Reading parses the whole file into a staging copy first and changes the document only
// when every section has been read, so a damaged file never leaves a half-loaded model.

#include "hirvela/analysis/HIRVELA_data.h"

#include "common/TextRoutines.h"
#include "platform/core/Paths.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxMessage = 255;
// The most rows a section of a project may hold: far above any member's supports, loads, cases
// and combinations, and low enough that a hostile file cannot keep the reader busy for long.
constexpr int kMaxSectionRows = 5000;

std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string FormatInt(int value) { return std::to_string(value); }

// Copies every row of one table into another of the same layout (emptied first).
void CopyRows(const RecordTable& from, RecordTable& to) {
    to.Clear();
    for (int r = 0; r < from.count; ++r) to.AddBuiltRow(std::make_unique<ZELalkio>(*from.Row(r)));
}

// A free text as file lines: a header line inside gets a leading blank so that it stays text.
void AddTextLines(CSVTiedosto& file, int section, const std::string& text, bool multiLine) {
    std::string line;
    auto flush = [&]() {
        std::string out = line.empty() ? " " : line;
        if (CSVTiedosto::IsHeader(out)) out.insert(out.begin(), ' ');
        file.AppendLine(section, out.c_str());
        line.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (!multiLine) {
                line.push_back(' ');
                continue;
            }
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            flush();
            continue;
        }
        line.push_back(c);
    }
    flush();
}

void AddRows(CSVTiedosto& file, int section, const ZELsarakevektori& table) {
    std::string line;
    for (int r = 0; r < table.count; ++r) {
        table.FormatRow(r, &line);
        file.AppendLine(section, line.c_str());
    }
}

// Everything a project file carries, read into a staging area before it reaches the document.
struct ProjectState {
    int designCode = 0, curvePoints = 0, informationSwitch = 0, expandAll = 0;
    std::string texts[4];
    double loadWidth = 0, angle = 0, length = 0;
    std::string memberName;
    RakenneVektori structure{20, 20};
    ZELsarakevektori cases{20, 20};
    KuormaYhdVektori combinations{20, 20};
    KuormaVektori loads{20, 20};
    double settingValues[10][6] = {};  // sections 601..609, 701 by index 0..9
    bool hasLibrary = false;
    ProfiiliVektori library{20, 20};
};

class ProjectReader {
public:
    ProjectReader(const CSVTiedosto& file, ProjectState& state) : file_(file), state_(state) {
        state_.cases.SetLayout(1, 1, 0);
    }

    int Read() {
        if (ReadHeader() != 0) return error_;
        const bool ok = ReadNumbers101() && ReadTexts() && ReadMember() &&
                        ReadRows(211, state_.structure) && ReadRows(301, state_.cases) &&
                        ReadCombinations() && ReadRows(501, state_.loads) && ReadSettings() &&
                        ReadLibrary();
        return ok ? 0 : error_;
    }

    std::string message;

private:
    int Fail(int code, const std::string& text) {
        error_ = code;
        message = text.substr(0, kMaxMessage);
        return code;
    }
    bool FailSection(int section, const char* detail) {
        char buffer[300];
        if (detail == nullptr) std::snprintf(buffer, sizeof buffer, "virhenumero = %d", section);
        else std::snprintf(buffer, sizeof buffer, "virhenumero = %d (%s)", section, detail);
        Fail(-section, buffer);
        return false;
    }
    bool FailCount(int section) { return FailSection(section, "tietomäärä ei täsmää"); }

    // Line i of a section as a number within bounds; false when it does not read.
    bool Number(int section, int i, double minimum, double maximum, double* value) const {
        std::string text = file_.Line(section, i);
        return ParseBoundedNumber(text, value, minimum, maximum) == 0;
    }

    int ReadHeader() {
        if (file_.LineCount(1) < 4) {
            Fail(-4, HIRVELA_data::kNotProjectMessage);
            return error_;
        }
        int e = 0;
        if (std::string(file_.Line(1, 1)) != "HIRVELA") e = -1;
        if (std::string(file_.Line(1, 2)) != "INPUTFILE") e = -2;
        double version = 0.0;
        if (!Number(1, 3, 2.0, 1000.0, &version) || version != 2.0) e = -3;
        if (e == 0) return 0;
        if (e == -1) return Fail(e, HIRVELA_data::kNotProjectMessage);
        return Fail(e, "virhenumero = " + std::to_string(-e));
    }

    bool ReadNumbers101() {
        if (file_.LineCount(101) != 4) return FailCount(101);
        const double bounds[4][2] = {{1, 3}, {10, 200}, {0, 1}, {0, 1}};
        int* targets[4] = {&state_.designCode, &state_.curvePoints, &state_.informationSwitch,
                           &state_.expandAll};
        for (int i = 0; i < 4; ++i) {
            double v = 0.0;
            if (!Number(101, i + 1, bounds[i][0], bounds[i][1], &v)) return FailSection(101, nullptr);
            *targets[i] = static_cast<int>(v);
        }
        return true;
    }

    bool ReadTexts() {
        const int lines = file_.LineCount(102);
        if (lines < 4) return FailCount(102);
        for (int i = 0; i < 4; ++i) state_.texts[i] = file_.Line(102, i + 1);
        for (int i = 5; i <= lines; ++i) state_.texts[3] += std::string("\r\n") + file_.Line(102, i);
        return true;
    }

    bool ReadMember() {
        if (file_.LineCount(201) != 4) return FailCount(201);
        if (!Number(201, 1, 0, 100000, &state_.loadWidth) || !Number(201, 2, 0, 90, &state_.angle) ||
            !Number(201, 3, 1, 100000, &state_.length))
            return FailSection(201, nullptr);
        state_.memberName = file_.Line(201, 4);
        return true;
    }

    bool ReadRows(int section, ZELsarakevektori& table) {
        table.Clear();
        const int lines = file_.LineCount(section);
        if (lines > kMaxSectionRows) return FailCount(section);
        for (int i = 1; i <= lines; ++i) {
            const char* line = file_.Line(section, i);
            const int r = table.AddFromLine(line);
            if (r < 0) {
                char buffer[300];
                std::snprintf(buffer, sizeof buffer, "%d, rivi %d: pal=%d (%.200s)", section, i, r, line);
                Fail(-section, buffer);
                return false;
            }
        }
        return true;
    }

    bool ReadCombinations() {
        if (file_.LineCount(401) == 0) return FailSection(401, "KY-määrittelyt puuttuu");
        return ReadRows(401, state_.combinations);
    }

    bool ReadSettings() {
        const int sections[10] = {601, 602, 603, 604, 605, 606, 607, 608, 609, 701};
        const int counts[10] = {1, 4, 4, 4, 4, 4, 6, 3, 3, 6};
        for (int k = 0; k < 10; ++k) {
            const int section = sections[k];
            if (file_.LineCount(section) != counts[k]) return FailCount(section);
            const double minimum = section == 701 ? 1.0 : 0.0;
            for (int i = 1; i <= counts[k]; ++i) {
                if (!Number(section, i, minimum, 100000, &state_.settingValues[k][i - 1])) {
                    char detail[40];
                    std::snprintf(detail, sizeof detail, "%.30s", file_.Line(section, i));
                    return FailSection(section, detail);
                }
            }
        }
        return true;
    }

    bool ReadLibrary() {
        const int lines = file_.LineCount(801);
        // A project saved while no section was active has no library section: the library in use
        // stays, and the rest of the project is read.
        if (lines == 0) return true;
        if (lines != 4) return FailCount(801);
        ProfiiliVektori& lib = state_.library;
        state_.hasLibrary = true;
        const std::string path = file_.Line(801, 1);
        bool matched = false;
        if (path.size() > 0 && platform::FileExists(path) && lib.ReadFile(path.c_str(), 1) >= 0) {
            double v = 0.0;
            if (Number(801, 2, 0, 1e9, &v)) {
                const int row = static_cast<int>(v);
                const char* name = lib.GetText(row, 0);
                if (row >= 0 && row < lib.count && name != nullptr && std::string(name) == file_.Line(801, 3)) {
                    lib.activeRow = row;
                    matched = true;
                }
            }
        }
        if (!matched) {
            lib.Clear();
            lib.fileName = "?";
            if (lib.AddFromLine(file_.Line(801, 4)) < 0) {
                char detail[40];
                std::snprintf(detail, sizeof detail, "%.30s", file_.Line(801, 4));
                return FailSection(801, detail);
            }
            lib.activeRow = 0;
        }
        return true;
    }

    const CSVTiedosto& file_;
    ProjectState& state_;
    int error_ = 0;
};

}  // namespace

void HIRVELA_data::BuildProjectFile(CSVTiedosto& file) const {
    file.Clear();
    file.stripComments = 0;
    file.scrambleForm = ScrambleForm::None;
    file.writesScrambled = false;
    for (const char* line : {"HIRVELA", "INPUTFILE", "2.0", "1.0"}) file.AppendLine(1, line);
    for (int v : {designCode, curvePoints, informationSwitch, expandAll})
        file.AppendLine(101, FormatInt(v).c_str());
    for (int i = 0; i < 4; ++i) AddTextLines(file, 102, projectTexts[i], i == 3);
    file.AppendLine(201, Format("%.2f", structure.loadWidth).c_str());
    file.AppendLine(201, Format("%.2f", structure.angle).c_str());
    // The length carries as many decimals as the load and support positions, so that a load at
    // the member's end is still on the member after the project is read back.
    file.AppendLine(201, Format("%.3f", structure.length).c_str());
    AddTextLines(file, 201, structure.name, false);
    if (structure.count > 0) AddRows(file, 211, structure);
    if (loads.cases.count > 0) AddRows(file, 301, loads.cases);
    if (loads.combinations.count > 0) AddRows(file, 401, loads.combinations);
    if (loads.count > 0) AddRows(file, 501, loads);
    const MitoitusAsetukset& s = settings;
    file.AppendLine(601, Format("%.2f", s.cantileverFactor).c_str());
    for (int c = 0; c < 3; ++c)
        for (double v : {s.criteria[c].yRelative, s.criteria[c].yAbsolute, s.criteria[c].zRelative,
                         s.criteria[c].zAbsolute})
            file.AppendLine(602 + c, Format("%.2f", v).c_str());
    for (int v : {s.stressChecks, s.displacementChecks, s.bucklingChecks, s.lateralBucklingChecks})
        file.AppendLine(605, FormatInt(v).c_str());
    for (int v : {s.yBuckling, s.zBuckling, s.yLengthMode, s.zLengthMode}) file.AppendLine(606, FormatInt(v).c_str());
    for (double v : {s.yLengthFactor, s.zLengthFactor, s.yFixedLength, s.zFixedLength, s.yEccentricity,
                     s.zEccentricity})
        file.AppendLine(607, Format("%.2f", v).c_str());
    file.AppendLine(608, Format("%.2f", s.lateralLength).c_str());
    file.AppendLine(608, Format("%.3f", s.kk1).c_str());
    file.AppendLine(608, Format("%.3f", s.mRel).c_str());
    for (double v : {materials.gammaM2, materials.raising1, materials.gammaM3})
        file.AppendLine(609, Format("%.3f", v).c_str());
    for (int v : materials.serviceClass) file.AppendLine(701, FormatInt(v).c_str());
    for (int v : materials.material) file.AppendLine(701, FormatInt(v).c_str());
    if (profiles.HasActiveRow()) {
        file.AppendLine(801, profiles.fileName.c_str());
        file.AppendLine(801, FormatInt(profiles.activeRow).c_str());
        const char* name = profiles.GetText(profiles.activeRow, 0);
        file.AppendLine(801, name != nullptr ? name : "?");
        std::string line;
        profiles.FormatRow(profiles.activeRow, &line);
        file.AppendLine(801, line.c_str());
    }
    file.AddSection(999);
}

std::string HIRVELA_data::ProjectFileText() const {
    CSVTiedosto file;
    BuildProjectFile(file);
    return file.lines.Text();
}

int HIRVELA_data::Save(const char* fileName) {
    if (fileName == nullptr || fileName[0] == '\0') return -1;
    CSVTiedosto file;
    BuildProjectFile(file);

    // The text save replaces the file through a temporary file, so an interrupted save never
    // leaves a half-written project under the project's name.
    if (!file.lines.SaveToFile(fileName)) return -1;
    file.fileName = fileName;
    projectText.lines = file.lines;
    projectText.IndexSections();
    projectText.fileName = fileName;
    return 0;
}

int HIRVELA_data::Load(const char* fileName, std::string* message) {
    if (message != nullptr) message->clear();
    CSVTiedosto file;
    file.stripComments = 0;
    file.scrambleForm = ScrambleForm::None;
    if (fileName == nullptr || file.Load(fileName) != 0) {
        if (message != nullptr) *message = kNotProjectMessage;
        return -4;
    }
    ProjectState state;
    ProjectReader reader(file, state);
    const int e = reader.Read();
    if (e != 0) {
        if (message != nullptr) *message = reader.message;
        return e;
    }

    // Every section read: the document takes the project.
    for (double& q : quantities) q = 0.0;
    chosenQuantity = -1;
    chosenEntry = 0;
    solved = 0;
    designCode = state.designCode;
    curvePoints = state.curvePoints;
    informationSwitch = state.informationSwitch;
    expandAll = state.expandAll;
    for (int i = 0; i < 4; ++i) projectTexts[i] = state.texts[i];
    structure.loadWidth = state.loadWidth;
    structure.angle = state.angle;
    structure.length = state.length;
    structure.name = state.memberName;
    structure.selectedRow = -1;
    CopyRows(state.structure, structure);
    CopyRows(state.cases, loads.cases);
    CopyRows(state.combinations, loads.combinations);
    loads.Clear();
    loads.selectedRow = -1;
    loads.visibleCase = -1;
    CopyRows(state.loads, loads);
    const double(&v)[10][6] = state.settingValues;
    MitoitusAsetukset& s = settings;
    s.cantileverFactor = v[0][0];
    for (int c = 0; c < 3; ++c) s.criteria[c] = {v[1 + c][0], v[1 + c][1], v[1 + c][2], v[1 + c][3]};
    s.stressChecks = static_cast<int>(v[4][0]);
    s.displacementChecks = static_cast<int>(v[4][1]);
    s.bucklingChecks = static_cast<int>(v[4][2]);
    s.lateralBucklingChecks = static_cast<int>(v[4][3]);
    s.yBuckling = static_cast<int>(v[5][0]);
    s.zBuckling = static_cast<int>(v[5][1]);
    s.yLengthMode = static_cast<int>(v[5][2]);
    s.zLengthMode = static_cast<int>(v[5][3]);
    s.yLengthFactor = v[6][0];
    s.zLengthFactor = v[6][1];
    s.yFixedLength = v[6][2];
    s.zFixedLength = v[6][3];
    s.yEccentricity = v[6][4];
    s.zEccentricity = v[6][5];
    s.lateralLength = v[7][0];
    s.kk1 = v[7][1];
    s.mRel = v[7][2];
    materials.gammaM2 = v[8][0];
    materials.raising1 = v[8][1];
    materials.gammaM3 = v[8][2];
    for (int i = 0; i < 3; ++i) {
        materials.serviceClass[i] = static_cast<int>(v[9][i]);
        materials.material[i] = static_cast<int>(v[9][3 + i]);
    }
    if (state.hasLibrary) {
        CopyRows(state.library, profiles);
        profiles.fileName = state.library.fileName;
        profiles.fileDate = state.library.fileDate;
        profiles.activeRow = state.library.activeRow;
    }
    projectText.lines = file.lines;
    projectText.IndexSections();
    projectText.fileName = fileName;
    return 0;
}
