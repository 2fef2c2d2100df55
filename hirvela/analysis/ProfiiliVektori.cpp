/*
 * Holds a section library table (1 text, 1 integer, 10 doubles per row) and reads it from a text
 * file. ReadLibraryLines reads the file once and checks every non-note line with CheckRowLine,
 * which parses into a one-row scratch table and applies the field rules. ReadLibraryFile then
 * parses the checked lines, copies them as saved into the target, and can build a notice from
 * OpenNotice of values outside their typed ranges, given by file line. InsertPosition orders rows
 * by shape, then by size, and RowOfSection finds a row by name when names repeat.
 */
#include "hirvela/analysis/ProfiiliVektori.h"

#include "common/DataFile.h"
#include "hirvela/analysis/ModelRules.h"
#include "hirvela/analysis/ProjectFields.h"
#include "hirvela/analysis/ValueRules.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"

#include <algorithm>

ProfiiliVektori::ProfiiliVektori(int capacity, int growth) : ZELsarakevektori(capacity, growth) {
    SetLayout(1, 1, 10);
}

// Orders rows by shape, then by the first dimension, then (for rectangles) by the second. The
// comparison is strict, so a new row goes after the equal ones. With rectangles 50x100 and 50x200,
// a new 50x150 goes to index 1.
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

// A library file larger than this is not a library of this program (and would take long to sort).
constexpr std::size_t kMaxLibraryBytes = 1024 * 1024;
constexpr int kRowFields = 12;

}  // namespace

bool ProfiiliVektori::IsNoteLine(const std::string& line) {
    // A line starting with "//", or holding only spaces and tabs (an empty line too), is a note.
    if (line.rfind("//", 0) == 0) return true;
    return line.find_first_not_of(" \t") == std::string::npos;
}

std::string ProfiiliVektori::CheckRowLine(const std::string& line) {
    // Requires exactly 11 semicolons, which gives 12 fields: 1 text, 1 integer and 10 doubles.
    if (std::count(line.begin(), line.end(), ';') != kRowFields - 1)
        return "rivillä pitää olla " + std::to_string(kRowFields) + " puolipisteillä erotettua kenttää";
    const std::string name = line.substr(0, line.find(';'));
    if (const std::string why = fieldrule::kSectionName.Problem(name); !why.empty()) return why;
    ProfiiliVektori one(1, 1);
    if (const std::string why = ReadRowLine(one, line, "poikkileikkauksen rivi", 0); !why.empty()) return why;
    const int shape = one.GetInt(0, 0);
    if (const std::string why = fieldrule::kSectionShape.Problem(shape); !why.empty()) return why;
    // The dimensions the shape has, then the values kept for later use, each as the file keeps it.
    const int dimensions = shape == kRectangle ? 2 : 1;
    // A rectangle checks width (i 0) and height (i 1); any other shape checks a diameter at i 0.
    // The rest use the reserved rule.
    for (int i = 0; i < 10; ++i) {
        const ValueRule& rule = i >= dimensions       ? fieldrule::kSectionReserved
                                : i == 1              ? valuerule::kFileSectionHeight
                                : shape == kRectangle ? valuerule::kFileSectionWidth
                                                      : valuerule::kFileSectionDiameter;
        if (const std::string why = rule.Problem(one.GetDouble(0, i)); !why.empty()) return why;
    }
    return "";
}

std::string ProfiiliVektori::ReadLibraryLines(const std::string& path, std::vector<std::string>& lines,
                                              bool allowEmpty) {
    // Read once, whole, by the one reader of data files; an empty file is a new library only where
    // one can be filled (the editor).
    std::string text;
    const std::string problem = ReadWholeDataText(path, text);
    // An empty file is recognised by comparing the problem text with the message DataTextProblem
    // gives for an empty view.
    const bool emptyFile = !problem.empty() && problem == DataTextProblem(std::string_view());
    if (!problem.empty() && !(allowEmpty && emptyFile)) return platform::ReadFailureMessage(path, problem);
    if (text.size() > kMaxLibraryBytes)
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
    // `lines` is filled only on success.
    lines = std::move(read);
    return "";
}

std::string ProfiiliVektori::ReadLibraryFile(const std::string& path, ProfiiliVektori& table, std::string* notice) {
    std::vector<std::string> lines;
    const std::string message = ReadLibraryLines(path, lines, false);
    if (!message.empty()) return message;
    if (notice != nullptr) *notice = OpenNotice(path, lines);
    ProfiiliVektori read(20, 20);
    for (const std::string& line : lines)
        if (!IsNoteLine(line)) ReadRowLine(read, line, "poikkileikkauksen rivi", 0);
    CopyRowsAsSaved(read, table);
    table.fileName = path;
    table.fileDate = "?";
    table.unreadLink.reset();
    return "";
}

std::string ProfiiliVektori::OpenNotice(const std::string& path, const std::vector<std::string>& lines) {
    // Row by row as the file holds them: the table itself is kept in order of width, so its row
    // numbers are no place the user finds in the file.
    OutsideTypedValues outside;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsNoteLine(lines[i])) continue;
        ProfiiliVektori one(1, 1);
        if (!ReadRowLine(one, lines[i], "poikkileikkauksen rivi", 0).empty() || one.count != 1) continue;
        OutsideTypedValues row;
        CheckTypedRows(row, 0, one);
        for (OutsideTypedValue v : row.Values()) {
            // The file line number replaces the scratch row index, since the table's sorted order
            // does not match the file.
            v.row = static_cast<int>(i) + 1;
            outside.Add(std::move(v));
        }
    }
    return outside.Notice(path);
}

ProfiiliVektori::Link ProfiiliVektori::StoredLink() const {
    // When the file name is "?" and an unread link is held, that link is returned as it is.
    // Otherwise the link gives the active row's number and name, or "?" for the name.
    if (fileName == "?" && unreadLink) return *unreadLink;
    const char* name = HasActiveRow() ? GetText(activeRow, 0) : nullptr;
    return {fileName, std::to_string(activeRow), name != nullptr ? name : "?"};
}

// A name held once returns that row, and a name held nowhere returns -1. Among several rows with
// the name, `hint` wins if it holds the same values, then the first row that does, then `hint`
// alone, and otherwise -1.
int ProfiiliVektori::RowOfSection(const std::string& name, const ZELalkio* same, int hint) const {
    std::vector<int> named;
    for (int r = 0; r < count; ++r)
        if (const char* n = GetText(r, 0); n != nullptr && name == n) named.push_back(r);
    if (named.size() == 1) return named[0];
    const auto holdsSame = [&](int r) { return same != nullptr && SameSection(*Row(r), *same); };
    const bool atHint = std::find(named.begin(), named.end(), hint) != named.end();
    if (atHint && holdsSame(hint)) return hint;
    for (int r : named)
        if (holdsSame(r)) return r;
    return atHint ? hint : -1;
}

bool ProfiiliVektori::SameSection(const ZELalkio& a, const ZELalkio& b) {
    // Compares the integers and doubles only; the name text is not compared.
    return a.integers == b.integers && a.doubles == b.doubles;
}

// A circle prints as "D d mm" and any other shape as "a x b mm". The reserved values 2...9 are
// appended only when any is nonzero.
std::string ProfiiliVektori::SectionInWords(const ZELalkio& row) {
    std::string text = row.Int(0) == kCircle ? "D " + RuleNumber(row.Double(0)) + " mm"
                                             : RuleNumber(row.Double(0)) + " x " + RuleNumber(row.Double(1)) + " mm";
    std::string reserved;
    bool any = false;
    for (int i = 2; i < 10; ++i) {
        reserved += (i > 2 ? "; " : "") + RuleNumber(row.Double(i));
        any = any || row.Double(i) != 0.0;
    }
    return any ? text + " (varatut arvot " + reserved + ")" : text;
}
