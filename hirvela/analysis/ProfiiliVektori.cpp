#include "hirvela/analysis/ProfiiliVektori.h"

#include "common/NameRules.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

ProfiiliVektori::ProfiiliVektori(int capacity, int growth) : ZELsarakevektori(capacity, growth) {
    SetLayout(1, 1, 10);
}

int ProfiiliVektori::InsertPosition(const ZELalkio& row) {
    const int shape = row.Int(0);
    const double a = row.Double(0), b = shape == kRectangle ? row.Double(1) : 0.0;
    for (int r = 0; r < count; ++r) {
        const int s = GetInt(r, 0);
        if (s != shape) {
            if (s > shape) return r;
            continue;
        }
        const double ra = GetDouble(r, 0), rb = shape == kRectangle ? GetDouble(r, 1) : 0.0;
        if (ra > a || (ra == a && rb > b)) return r;
    }
    return count;
}

namespace {

// A library file larger than this is not a library of this program.
constexpr std::size_t kMaxLibraryBytes = 1024 * 1024;
constexpr int kRowFields = 12;

}  // namespace

bool ProfiiliVektori::IsNoteLine(const std::string& line) {
    if (line.rfind("//", 0) == 0) return true;
    return line.find_first_not_of(" \t") == std::string::npos;
}

std::string ProfiiliVektori::CheckRowLine(const std::string& line) {
    if (std::count(line.begin(), line.end(), ';') != kRowFields - 1)
        return "rivillä pitää olla " + std::to_string(kRowFields) + " puolipisteillä erotettua kenttää";
    const std::string name = line.substr(0, line.find(';'));
    if (name.empty() || name == " " || !IsStorableName(name)) return "poikkileikkauksen nimi puuttuu tai ei kelpaa";
    ProfiiliVektori one(1, 1);
    if (one.AddFromLine(line) < 0 || one.count != 1) return "rivin luvut eivät ole luettavissa";
    const int shape = one.GetInt(0, 0);
    if (shape != kRectangle && shape != kCircle) return "muoto " + std::to_string(shape) + " on tuntematon";
    const int dimensions = shape == kRectangle ? 2 : 1;
    for (int i = 0; i < dimensions; ++i) {
        const double v = one.GetDouble(0, i);
        if (!(v >= 1.0 && v <= 10000.0)) {
            char text[64];
            std::snprintf(text, sizeof text, "%g", v);
            return std::string(i == 0 ? (shape == kRectangle ? "leveys B" : "halkaisija D") : "korkeus H") + " " + text +
                   " mm ei ole välillä 1...10000 mm";
        }
    }
    return "";
}

std::string ProfiiliVektori::ReadLibraryLines(const std::string& path, std::vector<std::string>& lines,
                                              bool allowEmpty) {
    // An empty file is a new library only where one can be filled (the editor).
    std::error_code ec;
    const std::filesystem::path native = platform::NativePath(path);
    const bool emptyFile = std::filesystem::is_regular_file(native, ec) && std::filesystem::file_size(native, ec) == 0;
    if (!platform::ReadFailureReason(path).empty() && !(allowEmpty && emptyFile)) return platform::ReadFailureMessage(path);
    std::string text;
    if (!platform::ReadTextFile(path, text, kMaxLibraryBytes))
        return platform::ReadFailureMessage(path, "Tiedosto on liian suuri poikkileikkauskirjastoksi (yli 1 Mt).");
    std::vector<std::string> read = platform::SplitLines(text);
    int rows = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (IsNoteLine(read[i])) continue;
        const std::string wrong = CheckRowLine(read[i]);
        if (!wrong.empty())
            return platform::ReadFailureMessage(path, "Rivi " + std::to_string(i + 1) + ": " + wrong + ".");
        ++rows;
    }
    if (rows == 0 && !allowEmpty)
        return platform::ReadFailureMessage(path, "Kirjastossa ei ole yhtään poikkileikkausta.");
    lines = std::move(read);
    return "";
}

std::string ProfiiliVektori::ReadLibraryFile(const std::string& path, ProfiiliVektori& table) {
    std::vector<std::string> lines;
    const std::string message = ReadLibraryLines(path, lines, false);
    if (!message.empty()) return message;
    table.Clear();
    for (const std::string& line : lines)
        if (!IsNoteLine(line)) table.AddFromLine(line);
    table.fileName = path;
    table.fileDate = "?";
    return "";
}
