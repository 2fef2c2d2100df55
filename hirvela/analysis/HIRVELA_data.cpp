#include "hirvela/analysis/HIRVELA_data.h"

#include "common/NameRules.h"
#include "platform/core/Paths.h"

#include <algorithm>
#include <cmath>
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

void HIRVELA_data::NewModel() {
    structure.Reset();
    loads.Clear();
    projectText.Clear();
    projectText.fileName.clear();
    std::string library = ProgramFile(kLibraryName);
    if (library.empty()) {
        profiles.AddFromLine(ProfiiliVektori::kFallbackRow);
    } else {
        if (profiles.fileName.size() > 3 && platform::FileExists(profiles.fileName)) library = profiles.fileName;
        if (platform::FileExists(library)) profiles.ReadFile(library.c_str(), 1);
        else profiles.AddFromLine(ProfiiliVektori::kFallbackRow);
    }
    if (profiles.count > 0) profiles.activeRow = 0;
    LoadCaseDefaults(designCode);
}

void HIRVELA_data::LoadCaseDefaults(int code) {
    const std::string name = "KTjaKY" + std::to_string(code) + ".dat";
    const std::string path = ProgramFile(name.c_str());
    bool fromFile = false;
    if (!path.empty() && platform::FileExists(path)) {
        CSVTiedosto file;
        file.stripComments = 0;
        file.scrambleForm = ScrambleForm::None;
        if (file.Load(path.c_str()) == 0) {
            auto readSection = [&file](int section, ZELsarakevektori& table) {
                table.Clear();
                const int lines = file.LineCount(section);
                if (lines == 0 || lines > 5000) return false;
                for (int i = 1; i <= lines; ++i)
                    if (table.AddFromLine(file.Line(section, i)) < 0) return false;
                return true;
            };
            fromFile = readSection(301, loads.cases) && readSection(401, loads.combinations);
        }
    }
    if (!fromFile) loads.SetDefaults(code);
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
    if (!IsStorableName(text)) return -1;
    structure.name = text;
    return 0;
}

int HIRVELA_data::SetProjectText(int index, const std::string& text) {
    if (index < 0 || index > 3 || !IsStorableText(text, index == 3)) return -1;
    // An empty text is stored as one blank, as the file writes it.
    projectTexts[index] = text.empty() ? " " : text;
    return 0;
}

int HIRVELA_data::SetRowName(ZELsarakevektori& table, int row, const std::string& text) {
    if (!IsStorableName(text) || row < 0 || row >= table.count || table.textCount < 1) return -1;
    table.SetRowField(row, 0, text.c_str(), nullptr, nullptr);
    return 0;
}
