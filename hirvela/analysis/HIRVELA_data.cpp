#include "hirvela/analysis/HIRVELA_data.h"
#include "platform/core/cp1252.h"

#include "common/NameRules.h"
#include "common/DataFile.h"
#include "hirvela/analysis/ModelRules.h"
#include "hirvela/analysis/ProjectFields.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

HIRVELA_data::HIRVELA_data(const std::string& path) : programPath(path) {
    projectText.stripComments = 0;
    projectText.scrambleForm = ScrambleForm::None;
    projectText.writesScrambled = false;
    materials.LoadTables(programPath);
    NewModel();
}

std::string HIRVELA_data::ProgramFile(const char* name) const {
    if (programPath.find_first_of("\\/") == std::string::npos) return "";
    return platform::JoinPath(platform::FolderOf(programPath), name);
}

std::string HIRVELA_data::LibraryPath(const std::string& name) const {
    if (name.find_first_of("\\/") != std::string::npos) return name;
    const std::string beside = ProgramFile(name.c_str());
    return !beside.empty() && platform::FileExists(beside) ? beside : name;
}

void HIRVELA_data::NewModel() {
    structure.Reset();
    loads.Clear();
    projectText.Clear();
    projectText.fileName.clear();
    std::string library = ProgramFile(kLibraryName);
    if (profiles.fileName.size() > 3 && platform::FileExists(LibraryPath(profiles.fileName)))
        library = LibraryPath(profiles.fileName);
    ReadLibraryOrFallback(library);
    if (profiles.count > 0) profiles.activeRow = 0;
    for (const std::string& p : materials.problems) readProblems.push_back(p);
    LoadCaseDefaults(designCode);
}

void HIRVELA_data::ReadLibraryOrFallback(const std::string& library) {
    // Without the library the design still has a section: the built-in one, with the reason told.
    std::string notice;
    const std::string problem = library.empty() ? std::string() : ProfiiliVektori::ReadLibraryFile(library, profiles, &notice);
    if (!problem.empty()) readProblems.push_back(problem);
    if (!notice.empty()) readNotices.push_back(std::move(notice));
    if (library.empty() || !problem.empty()) {
        profiles.unreadLink.reset();
        profiles.Clear();
        profiles.AddFromLine(ProfiiliVektori::kFallbackRow);
    }
}

void HIRVELA_data::LoadCaseDefaults(int code) { LoadCaseDefaults(code, loads); }

void HIRVELA_data::LoadCaseDefaults(int code, KuormaVektori& into) {
    const std::string name = "KTjaKY" + std::to_string(code) + ".dat";
    const std::string path = ProgramFile(name.c_str());
    // The file is optional: without it the code's built-in cases and combinations are used. One
    // that is there but cannot be read whole is told, and the built-in ones are used.
    if (path.empty() || !platform::PathExists(path)) {
        into.SetDefaults(code);
        return;
    }
    CSVTiedosto file;
    std::string problem = LoadWholeDataFile(path, file);
    if (problem.empty()) problem = MissingSection(file, kLoadCaseSections);
    ZELsarakevektori cases(20, 20);
    cases.SetLayout(1, 1, 0);
    // The combinations in file order: the check names the file's own row.
    ZELsarakevektori combinations(20, 20);
    combinations.SetLayout(1, 3, 1);
    auto readSection = [&file, &problem](int section, ZELsarakevektori& table) {
        const int lines = file.LineCount(section);
        for (int i = 1; i <= lines; ++i) {
            const char* what = section == kLoadCaseSections[0] ? "kuormitustapauksen rivi" : "kuormitusyhdistelmän rivi";
            if (const std::string why = ReadRowLine(table, file.Line(section, i), what, section); !why.empty()) {
                problem = "Osan [ ==== " + std::to_string(section) + " ==== ] rivi " + std::to_string(i) + ": " + why + ".";
                return false;
            }
        }
        return true;
    };
    // The cases and combinations as a project's: the same rules, named by the section's row.
    auto broken = [&problem](int section, const RuleBreak& b) {
        if (!b) return false;
        problem = "Osa [ ==== " + std::to_string(section) + " ==== ]" +
                  (b.row >= 0 ? ", rivi " + std::to_string(b.row + 1) : std::string()) + ": " + b.text + ".";
        return true;
    };
    if (problem.empty() && readSection(kLoadCaseSections[0], cases) && readSection(kLoadCaseSections[1], combinations) &&
        !broken(kLoadCaseSections[0], CaseTableProblem(cases, DurationClassCount(code))) &&
        !broken(kLoadCaseSections[1], CombinationSetProblem(combinations, cases.count))) {
        // Every new model starts from these: they keep the dialogs' rules too.
        const ZELsarakevektori none(1, 1);
        if (const std::vector<DialogBreak> b = DialogRuleBreaks(none, 0.0, cases, combinations, none); !b.empty())
            broken(b[0].section, RuleBreak{b[0].row, b[0].text});
    }
    if (!problem.empty()) {
        readProblems.push_back(platform::ReadFailureMessage(path, problem) +
                               "\nKäytetään ohjelman omia kuormitustapauksia ja -yhdistelmiä.");
        into.SetDefaults(code);
        return;
    }
    OutsideTypedValues outside;
    CheckTypedRows(outside, kLoadCaseSections[0], cases);
    CheckTypedRows(outside, kLoadCaseSections[1], combinations);
    if (!outside.Empty()) readNotices.push_back(outside.Notice(path));
    CopyRowsAsSaved(cases, into.cases);
    CopyRowsAsSaved(combinations, into.combinations);
}

int HIRVELA_data::DurationClassCount(int code) const {
    return code >= 1 && code <= 3 ? materials.tables[code - 1].LineCount(1) : 0;
}

int HIRVELA_data::ActiveMaterial() const {
    return designCode >= 1 && designCode <= 3 ? materials.material[designCode - 1] : 0;
}

int HIRVELA_data::ActiveServiceClass() const {
    return designCode >= 1 && designCode <= 3 ? materials.serviceClass[designCode - 1] : 0;
}

void HIRVELA_data::ProfileData(int* shape, double* dimensions) const {
    if (!profiles.HasActiveRow()) return;
    if (shape != nullptr) *shape = profiles.GetInt(profiles.activeRow, 0);
    if (dimensions != nullptr)
        for (int i = 0; i < 10; ++i) dimensions[i] = profiles.GetDouble(profiles.activeRow, i);
}

int HIRVELA_data::SectionClass() const { return materials.MaterialType(designCode, ActiveMaterial()); }

void HIRVELA_data::DesignStrengths(int combination, int loadCase, double* values, int mode) const {
    if (!profiles.HasActiveRow()) return;
    const int d = loads.DurationClass(designCode, combination, loadCase);
    const int m = ActiveMaterial(), s = ActiveServiceClass();
    for (int i = 1; i <= 9; ++i) values[i - 1] = materials.DesignStrength(i, designCode, m, d, s, mode);
    int shape = 0;
    double dims[10] = {};
    ProfileData(&shape, dims);
    const double b = dims[0], h = shape == ProfiiliVektori::kCircle ? dims[0] : dims[1];
    if (!(b > 0.0) || !(h > 0.0)) return;
    const int t = SectionClass();
    // Size factors: deep members are weaker in bending (codes 1, 2; code 3 from type 3 on), small
    // solid and glued sections stronger (code 3, types 1 and 2).
    auto deep = [&](double depth) { return std::pow(300.0 / depth, 1.0 / 9.0); };
    if ((designCode == 1 || designCode == 2) && t >= 2 && t <= 5) {
        if (h > 300.0) values[0] *= deep(h);
        if (b > 300.0) values[7] *= deep(b);
    } else if (designCode == 3 && (t == 1 || t == 2)) {
        const double reference = t == 1 ? 150.0 : 600.0, cap = t == 1 ? 1.3 : 1.15;
        if (h < reference) {
            const double k = std::min(std::pow(reference / h, 0.2), cap);
            values[0] *= k;
            if (h > b) values[3] *= k;
        }
        if (b < reference) {
            const double k = std::min(std::pow(reference / b, 0.2), cap);
            values[7] *= k;
            if (b > h) values[3] *= k;
        }
    } else if (designCode == 3 && t >= 3 && t <= 5) {
        if (h > 300.0) {
            values[0] *= deep(h);
            if (h > b) values[3] *= deep(h);
        }
        if (b > 300.0) {
            values[7] *= deep(b);
            if (b > h) values[3] *= deep(b);
        }
    }
}

double HIRVELA_data::SectionStiffness(int combination, int loadCase, int kind,
                                      double* deformationFactor) const {
    const int d = loads.DurationClass(designCode, combination, loadCase);
    const int m = ActiveMaterial(), s = ActiveServiceClass();
    const double E = materials.DesignStrength(7, designCode, m, d, s, 1);
    if (deformationFactor != nullptr && designCode == 3)
        *deformationFactor = materials.DeformationFactor(m, d, s);
    if (!profiles.HasActiveRow() || !(E > 0.0)) return 0.0;
    int shape = 0;
    double dims[10] = {};
    ProfileData(&shape, dims);
    double A = 0.0, Iz = 0.0, Iy = 0.0;
    if (shape == ProfiiliVektori::kCircle) {
        const double r = dims[0] / 2.0;
        A = std::numbers::pi * r * r;
        Iz = Iy = std::numbers::pi * r * r * r * r / 4.0;
    } else {
        const double b = dims[0], h = dims[1];
        A = b * h;
        Iz = b * h * h * h / 12.0;
        Iy = h * b * b * b / 12.0;
    }
    switch (kind) {
    case 1: return E * A;
    case 2: return E * Iz;
    case 3: return E * Iy;
    default: return 0.0;
    }
}

int HIRVELA_data::SetMemberName(const std::string& text) {
    if (MemberNameProblem(text)) return -1;
    structure.name = text;
    return 0;
}

int HIRVELA_data::SetProjectText(int index, const std::string& text) {
    if (index < 0 || index > 3 || !IsStorableText(text, index == 3) || platform::FirstNotInCodePage(text) != std::string::npos)
        return -1;
    // An empty text is stored as one blank, as the file writes it.
    projectTexts[index] = text.empty() ? " " : text;
    return 0;
}

int HIRVELA_data::SetRowName(ZELsarakevektori& table, int row, const std::string& text) {
    if (!IsStorableName(text) || row < 0 || row >= table.count || table.textCount < 1) return -1;
    table.SetRowField(row, 0, text.c_str(), nullptr, nullptr);
    return 0;
}

std::vector<DialogBreak> HIRVELA_data::DialogBreaks() const {
    return DialogRuleBreaks(structure, structure.length, loads.cases, loads.combinations, loads);
}

std::string HIRVELA_data::ModelProblem() const {
    const Break b = FirstBreak();
    if (b.text.empty()) return "";
    return "[ ==== " + std::to_string(b.section) + " ==== ]" + (b.row >= 0 ? ", rivi " + std::to_string(b.row + 1) : "") +
           ": " + b.text;
}

HIRVELA_data::Break HIRVELA_data::FirstBreak() const {
    auto at = [](int section, int row, const std::string& text) { return Break{section, row, text}; };
    for (const ProjectValue& p : ProjectValues()) {
        const ValueRule rule = RuleOf(p, materials);
        if (const double v = p.get(*this); !rule.Accepts(v)) return at(p.section, p.line - 1, rule.Problem(v));
    }
    if (std::string why = FixedLengthProblem(0, settings.yLengthMode, settings.yFixedLength); !why.empty()) return at(607, 2, why);
    if (std::string why = FixedLengthProblem(1, settings.zLengthMode, settings.zFixedLength); !why.empty()) return at(607, 3, why);
    if (const RuleBreak b = MemberNameProblem(structure.name)) return at(201, 3, b.text);
    if (const RuleBreak b = StructureProblem(structure, structure.length)) return at(211, b.row, b.text);
    if (const RuleBreak b = CaseTableProblem(loads.cases, DurationClassCount(designCode))) return at(301, b.row, b.text);
    if (const RuleBreak b = CombinationSetProblem(loads.combinations, loads.cases.count)) return at(401, b.row, b.text);
    for (int r = 0; r < loads.count; ++r)
        if (const RuleBreak b = LoadProblem(loads, r, structure.length, loads.cases.count)) return at(501, b.row, b.text);
    return {};
}
