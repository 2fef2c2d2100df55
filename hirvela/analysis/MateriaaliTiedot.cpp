#include "hirvela/analysis/MateriaaliTiedot.h"

#include "common/TextRoutines.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"

#include <cmath>
#include <filesystem>
#include <system_error>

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
    const std::string folder = platform::FolderOf(programPath);
    if (folder.empty() && programPath.find_first_of("\\/") == std::string::npos) return;
    for (int i = 0; i < 3; ++i) {
        const std::string path = platform::JoinPath(folder, kFileNames[i]);
        std::error_code ec;
        // Only the Eurocode table is installed; the other codes run without theirs.
        if (!std::filesystem::exists(platform::NativePath(path), ec) && i != 2) continue;
        std::string reason = platform::ReadFailureReason(path);
        CSVTiedosto read;
        read.stripComments = 0;
        read.scrambleForm = ScrambleForm::None;
        read.writesScrambled = false;
        if (reason.empty() && read.Load(path.c_str()) != 0) reason = "Tiedostoa ei voi lukea.";
        if (reason.empty()) reason = CheckTable(read, i + 1);
        if (!reason.empty()) {
            problems.push_back(platform::ReadFailureMessage(path, reason) +
                               "\nMateriaalien lujuuksia ei ole, ja mitoitus jää tekemättä.");
            continue;
        }
        tables[i] = read;
    }
}

std::string MateriaaliTiedot::CheckTable(const CSVTiedosto& t, int code) {
    const int D = t.LineCount(1), S = t.LineCount(11), M = t.LineCount(21);
    auto section = [](int s) { return "Osa [ ==== " + std::to_string(s) + " ==== ]"; };
    if (D == 0) return section(1) + " (aikaluokat) puuttuu tai on tyhjä.";
    if (S == 0) return section(11) + " (käyttöluokat) puuttuu tai on tyhjä.";
    if (M == 0) return section(21) + " (materiaalit) puuttuu tai on tyhjä.";
    if (t.LineCount(22) != 0 && t.LineCount(22) != M) return section(22) + ": joka materiaalilla pitää olla tyyppi.";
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
    // Sections may be left out (their values are then missing, or taken from type 1), but a
    // section that is there must be whole: a line of numbers per material or service class, and
    // a factor line per duration class.
    bool anyValues = false;
    for (int p = 31; p <= 39; ++p) {
        for (int line = 1; line <= t.LineCount(p); ++line) {
            anyValues = true;
            if (!numbers(p, line, M))
                return section(p) + " rivi " + std::to_string(line) + ": pitää olla " + std::to_string(M) +
                       " lukua, yksi kullekin materiaalille.";
        }
    }
    if (!anyValues) return "Taulukosta puuttuvat materiaalien ominaisarvot (osat 31-39).";
    if (code >= 2 && t.LineCount(41) == 0) return section(41) + " (muunnoskertoimet) puuttuu.";
    for (int s : {41, 42, 51, 52}) {
        if (t.LineCount(s) == 0) continue;
        if (t.LineCount(s) < D) return section(s) + " on vajaa: pitää olla rivi kullekin aikaluokalle.";
        for (int line = 1; line <= D; ++line)
            if (!numbers(s, line, S))
                return section(s) + " rivi " + std::to_string(line) + ": pitää olla " + std::to_string(S) +
                       " lukua, yksi kullekin käyttöluokalle.";
    }
    return "";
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
