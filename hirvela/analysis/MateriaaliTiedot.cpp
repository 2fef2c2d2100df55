#include "hirvela/analysis/MateriaaliTiedot.h"

#include "common/TextRoutines.h"
#include "platform/core/Paths.h"

#include <cmath>

MateriaaliTiedot::MateriaaliTiedot() {
    // The tables are plain text whatever the running program's file habits.
    for (CSVTiedosto& t : tables) {
        t.stripComments = 0;
        t.scrambleForm = ScrambleForm::None;
        t.writesScrambled = false;
    }
}

void MateriaaliTiedot::LoadTables(const std::string& programPath) {
    const std::string folder = platform::FolderOf(programPath);
    if (folder.empty() && programPath.find_first_of("\\/") == std::string::npos) return;
    for (int i = 0; i < 3; ++i) {
        const std::string path = platform::JoinPath(folder, kFileNames[i]);
        if (platform::FileExists(path)) tables[i].Load(path.c_str());
    }
}

const CSVTiedosto* MateriaaliTiedot::Table(int designCode) const {
    return designCode >= 1 && designCode <= 3 ? &tables[designCode - 1] : nullptr;
}

bool MateriaaliTiedot::HasTable(int designCode) const {
    const CSVTiedosto* t = Table(designCode);
    return t != nullptr && t->LineCount(21) > 0;
}

bool MateriaaliTiedot::Value(const CSVTiedosto& table, int section, int line, int fields, int index,
                             double* value) const {
    if (line < 1 || line > table.LineCount(section) || index < 1 || index > fields) return false;
    const std::string text = table.Line(section, line);
    std::size_t start = 0;
    for (int f = 1; f <= fields; ++f) {
        if (start > text.size()) return false;
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::string field = text.substr(start, end - start);
        double v = 0.0;
        if (ParseBoundedNumber(field, &v, -1e36, 1e36) != 0) return false;
        if (f == index) *value = v;
        start = end + 1;
    }
    return true;
}

int MateriaaliTiedot::MaterialType(int designCode, int m) const {
    const CSVTiedosto* t = Table(designCode);
    if (t == nullptr || m <= 0 || m > t->LineCount(22)) return 1;
    std::string text = t->Line(22, m);
    double v = 0.0;
    if (ParseBoundedNumber(text, &v, 0.0, 10.0) != 0) return 1;
    return static_cast<int>(std::floor(v));
}

double MateriaaliTiedot::DesignStrength(int p, int code, int m, int d, int s, int mode) const {
    const CSVTiedosto* t = Table(code);
    if (t == nullptr || p < 1 || p > 9) return 0.0;
    const int M = t->LineCount(21), D = t->LineCount(1), S = t->LineCount(11);
    if (m <= 0 || d <= 0 || s <= 0 || m > M || d > D || s > S) return 0.0;
    double value = 0.0;
    if (code == 1) {
        if (!Value(*t, 30 + p, (d - 1) * S + s, M, m, &value)) return 0.0;
        return p == 7 ? value : value * raising1;
    }
    double fk = 0.0;
    if (!Value(*t, 30 + p, 1, M, m, &fk)) fk = 0.0;
    double factor = 1.0, divisor = 1.0;
    if (code == 2) {
        factor = 0.0;
        if (!Value(*t, p == 7 ? 42 : 41, d, S, s, &factor)) factor = 0.0;
        divisor = p == 7 ? 1.0 : gammaM2;
    } else {
        int type = MaterialType(code, m);
        if (p != 7 && t->LineCount(40 + type) == 0) type = 1;
        if (p != 7) {
            double kmod = 0.0;
            if (Value(*t, 40 + type, d, S, s, &kmod)) factor = kmod;
        }
        divisor = p == 7 ? 1.0 : gammaM3;
    }
    if (mode == 2) factor = divisor = 1.0;
    // A partial factor of 0 from a damaged project would divide by zero: no design value then.
    if (!(divisor > 0.0)) return 0.0;
    return fk * factor / divisor;
}

double MateriaaliTiedot::DeformationFactor(int m, int d, int s) const {
    const CSVTiedosto& t = tables[2];
    const int M = t.LineCount(21), D = t.LineCount(1), S = t.LineCount(11);
    if (m <= 0 || d <= 0 || s <= 0 || m > M || d > D || s > S) return 0.0;
    int type = MaterialType(3, m);
    if (t.LineCount(50 + type) == 0) type = 1;
    double value = 0.0;
    return Value(t, 50 + type, d, S, s, &value) ? value : 0.0;
}
