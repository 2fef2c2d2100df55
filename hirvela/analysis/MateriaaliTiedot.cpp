#include "hirvela/analysis/MateriaaliTiedot.h"

#include "common/TextRoutines.h"
#include "common/DataFile.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"

#include <algorithm>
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
    problems.clear();
    for (bool& r : refused) r = false;
    const std::string folder = platform::FolderOf(programPath);
    if (folder.empty() && programPath.find_first_of("\\/") == std::string::npos) return;
    for (int i = 0; i < 3; ++i) {
        const std::string path = platform::JoinPath(folder, kFileNames[i]);
        // Only the Eurocode table is installed; the other codes run without theirs.
        if (!platform::PathExists(path) && i != 2) continue;
        CSVTiedosto read;
        std::string reason = LoadWholeDataFile(path, read);
        if (reason.empty()) reason = CheckTable(read, i + 1);
        if (!reason.empty()) {
            refused[i] = platform::PathExists(path);
            problems.push_back(platform::ReadFailureMessage(path, reason) +
                               "\nMateriaalien lujuuksia ei ole, ja mitoitus jää tekemättä.");
            continue;
        }
        tables[i] = read;
    }
}

int MateriaaliTiedot::FactorSection(int designCode, int property, int type) {
    if (designCode == 2) return property == 7 ? 42 : 41;
    return 40 + type;
}

std::vector<int> MateriaaliTiedot::RequiredSections(const CSVTiedosto& t, int code) {
    std::vector<int> sections = {1, 11, 21, 22};
    for (int p = 1; p <= 9; ++p) sections.push_back(PropertySection(p));
    if (code == 2) {
        sections.push_back(FactorSection(2, 1, 1));
        sections.push_back(FactorSection(2, 7, 1));
    } else if (code == 3) {
        // The kmod and kdef tables of every material type the table has.
        std::vector<int> types;
        for (int m = 1; m <= t.LineCount(21); ++m) {
            std::string text = m <= t.LineCount(22) ? t.Line(22, m) : "";
            double v = 1.0;
            if (ParseBoundedNumber(text, &v, 0.0, 10.0) != 0) v = 1.0;
            const int type = std::max(1, static_cast<int>(std::floor(v)));
            if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
        }
        std::sort(types.begin(), types.end());
        if (types.empty()) types.push_back(1);
        for (int type : types) sections.push_back(FactorSection(3, 1, type));
        for (int type : types) sections.push_back(DeformationSection(type));
    }
    return sections;
}

std::string MateriaaliTiedot::CheckTable(const CSVTiedosto& t, int code) {
    const int D = t.LineCount(1), S = t.LineCount(11), M = t.LineCount(21);
    auto section = [](int s) { return "Osa [ ==== " + std::to_string(s) + " ==== ]"; };
    if (std::string missing = MissingSection(t, RequiredSections(t, code)); !missing.empty()) return missing;
    if (t.LineCount(22) != M) return section(22) + ": joka materiaalilla pitää olla tyyppi.";
    for (int m = 1; m <= M; ++m) {
        std::string text = t.Line(22, m);
        if (ParseBoundedNumber(text, nullptr, 0.0, 10.0) != 0)
            return section(22) + " rivi " + std::to_string(m) + ": materiaalin tyyppi pitää olla luku 0...10.";
    }
    // A line of `fields` numbers separated by ';'.
    auto numbers = [&t](int s, int line, int fields) {
        const std::string text = t.Line(s, line);
        std::size_t start = 0;
        for (int f = 1; f <= fields; ++f) {
            std::size_t end = text.find(';', start);
            if ((end == std::string::npos) != (f == fields)) return false;
            if (end == std::string::npos) end = text.size();
            std::string field = text.substr(start, end - start);
            if (ParseBoundedNumber(field, nullptr, -1e36, 1e36) != 0) return false;
            start = end + 1;
        }
        return true;
    };
    // Every section the values are read from is whole: a line of numbers per material (code 1 one
    // per duration and service class), and a factor line per duration class.
    for (int p = 1; p <= 9; ++p) {
        const int s = PropertySection(p);
        const int lines = code == 1 ? D * S : 1;
        if (t.LineCount(s) < lines)
            return section(s) + " on vajaa: pitää olla " + std::to_string(lines) + " riviä.";
        for (int line = 1; line <= lines; ++line)
            if (!numbers(s, line, M))
                return section(s) + " rivi " + std::to_string(line) + ": pitää olla " + std::to_string(M) +
                       " lukua, yksi kullekin materiaalille.";
    }
    for (int s : RequiredSections(t, code)) {
        if (s <= PropertySection(9)) continue;
        if (t.LineCount(s) < D) return section(s) + " on vajaa: pitää olla rivi kullekin aikaluokalle.";
        for (int line = 1; line <= D; ++line)
            if (!numbers(s, line, S))
                return section(s) + " rivi " + std::to_string(line) + ": pitää olla " + std::to_string(S) +
                       " lukua, yksi kullekin käyttöluokalle.";
    }
    return "";
}

ValueRule MateriaaliTiedot::ChoiceRule(int designCode, int section) const {
    const CSVTiedosto* t = Table(designCode);
    const int count = t != nullptr ? t->LineCount(section) : 0;
    // Without the code's table there is nothing to choose from, and the project's choice for that
    // code is kept as it is.
    return ValueRule{.minimum = 1, .maximum = count > 0 ? static_cast<double>(count) : 100000.0, .decimals = 0, .whole = true};
}

std::string MateriaaliTiedot::MissingTableText(int designCode) const {
    if (designCode < 1 || designCode > 3) return "? ei ole asennettu";
    const std::string file = kFileNames[designCode - 1];
    return file + (refused[designCode - 1] ? " on vaurioitunut eikä sitä voi käyttää" : " ei ole asennettu");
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
        if (!Value(*t, PropertySection(p), (d - 1) * S + s, M, m, &value)) return 0.0;
        return p == 7 ? value : value * raising1;
    }
    double fk = 0.0;
    if (!Value(*t, PropertySection(p), 1, M, m, &fk)) fk = 0.0;
    double factor = 1.0, divisor = 1.0;
    if (code == 2) {
        factor = 0.0;
        if (!Value(*t, FactorSection(2, p, 1), d, S, s, &factor)) factor = 0.0;
        divisor = p == 7 ? 1.0 : gammaM2;
    } else {
        int type = MaterialType(code, m);
        if (p != 7 && t->LineCount(FactorSection(3, p, type)) == 0) type = 1;
        if (p != 7) {
            double kmod = 0.0;
            if (Value(*t, FactorSection(3, p, type), d, S, s, &kmod)) factor = kmod;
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
    if (t.LineCount(DeformationSection(type)) == 0) type = 1;
    double value = 0.0;
    return Value(t, DeformationSection(type), d, S, s, &value) ? value : 0.0;
}
