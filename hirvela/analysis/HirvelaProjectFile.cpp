// The project file "*.puu" of the timber program: a sectioned text, one value a line, rows as row
// lines. Reading parses the whole file into a staging copy first and changes the document only
// when every section has been read and checked, so a damaged file never leaves a half-loaded model;
// what is wrong is told in words with the file's row.

#include "hirvela/analysis/HIRVELA_data.h"

#include "hirvela/analysis/ModelRules.h"
#include "hirvela/analysis/ProjectFields.h"

#include "common/TextRoutines.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/StringList.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <span>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Copies every row of one table into another of the same layout (emptied first).
void CopyRows(const RecordTable& from, RecordTable& to) {
    to.Clear();
    for (int r = 0; r < from.count; ++r) to.AddBuiltRow(std::make_unique<ZELalkio>(*from.Row(r)));
}

// A free text as file lines: a header line inside gets a leading blank so that it stays text. An
// empty text is written " ", as the format writes it; an empty line of a text of several lines
// stays empty, so that it comes back as it was.
void AddTextLines(CSVTiedosto& file, int section, const std::string& text, bool multiLine) {
    std::string line;
    auto flush = [&]() {
        std::string out = text.empty() ? " " : line;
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

// The rows of a table, each written through the rules of its fields; the first field a rule
// refuses is kept in `problem` and its row is left out.
void AddRows(CSVTiedosto& file, int section, const ZELsarakevektori& table, const RowCounts& counts,
             std::string& problem) {
    for (int r = 0; r < table.count; ++r) {
        std::string why;
        const std::string line = WriteRowLine(section, table, r, counts, why);
        if (!why.empty()) {
            if (problem.empty()) problem = why;
            continue;
        }
        file.AppendLine(section, line.c_str());
    }
}

// A text line through its rule: the first refusal is kept in `problem`.
std::string Through(const TextRule& rule, const std::string& text, std::string& problem) {
    if (const std::string why = rule.Problem(text); !why.empty() && problem.empty()) problem = why;
    return text;
}

// Everything a project file carries, read into a staging area before it reaches the document.
struct ProjectState {
    std::vector<double> values = std::vector<double>(ProjectValues().size());  // by ProjectValues()
    std::string texts[4];
    double length = 0;
    std::string memberName;
    RakenneVektori structure{20, 20};
    ZELsarakevektori cases{20, 20};
    KuormaYhdVektori combinations{20, 20};
    KuormaVektori loads{20, 20};
    bool hasLibrary = false;
    // The file has no section 801: it names no section, and no library row is chosen.
    bool noSection = false;
    ProfiiliVektori library{20, 20};
    // Why the section library the project names could not be read, when its own copy of the
    // section stands in; told once the project is open.
    std::string libraryNotice;
    // The library's values the dialogs would not take, when the library is the project's.
    std::string libraryOpenNotice;
    // The library's row of the project's section holds another section than the project stored.
    std::string sectionNotice;
    // The project's section was found in its library at another row than the file stored.
    std::string rowNotice;
    // The tables whose rows the file held in another order than the program keeps them.
    std::vector<std::string> orderNotices;
    // The document that reads: it finds the file a library name refers to (HIRVELA_data::LibraryPath).
    const HIRVELA_data* document = nullptr;
};

class ProjectReader {
public:
    ProjectReader(const CSVTiedosto& file, ProjectState& state, const MateriaaliTiedot& materials)
        : file_(file), state_(state), materials_(materials) {
        state_.cases.SetLayout(1, 1, 0);
    }

    int Read() {
        if (ReadHeader() != 0) return error_;
        const bool ok = NoRepeatedSection() && ReadValues(101, 4) && ReadTexts() && ReadMember() && ReadStructure() && ReadCases() &&
                        ReadCombinations() && ReadLoads() && ReadSettings() && ReadLibrary();
        return ok ? 0 : error_;
    }

    // What is wrong, in words, with the row of the file and the error number.
    std::string message;

private:
    int Fail(int code, const std::string& text) {
        error_ = code;
        message = text;
        return code;
    }
    // The line of the file (1-based) that holds line i of a section.
    int FileRow(int section, int i) const { return file_.SectionEnd(section) - file_.LineCount(section) + i; }
    bool FailAt(int section, int i, const std::string& what) {
        Fail(-section, "Rivi " + std::to_string(FileRow(section, i)) + ": " + what + " (virhenumero = " +
                           std::to_string(section) + ").");
        return false;
    }
    // A section whose number of lines is not what the program writes: missing, cut or added to.
    bool FailCount(int section, const char* expected) {
        std::string text;
        if (!file_.HasSection(section))
            text = "Tiedostosta puuttuu osa [ ==== " + std::to_string(section) +
                   " ==== ]; tiedosto on katkennut tai vaurioitunut";
        else
            text = "Osassa [ ==== " + std::to_string(section) + " ==== ] (rivi " +
                   std::to_string(file_.SectionEnd(section) - file_.LineCount(section)) + ") on " +
                   std::to_string(file_.LineCount(section)) + " riviä, pitää olla " + expected;
        Fail(-section, text + " (virhenumero = " + std::to_string(section) + ").");
        return false;
    }
    bool FailCount(int section, int expected) { return FailCount(section, std::to_string(expected).c_str()); }

    // Line i of a section as a value its rule takes, kept as a save writes it; otherwise the
    // failure in words ("sauvan pituus on 0; sallittu on 100 ... 100000 mm, enintään 3 desimaalia").
    bool Value(int section, int i, const ValueRule& rule, double* value) {
        const std::string what = rule.what;
        const std::string original = file_.Line(section, i);
        std::string text = original;
        const int r = ParseBoundedNumber(text, value, -std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::max());
        const std::string shown = original.substr(0, 30);
        // Judged by the text, so that a decimal past what the file keeps is refused even where the
        // double it reads as would come back from a save (999999999999.9996 with 3 decimals).
        if (r == 0) {
            if (const std::string why = rule.TextProblem(text); !why.empty()) return FailAt(section, i, why);
            *value = rule.Kept(*value);
            return true;
        }
        if (r == -2) return FailAt(section, i, what + " on " + shown + "; sallittu on " + rule.Allowed());
        if (shown.empty() || shown == " ") return FailAt(section, i, what + " puuttuu");
        return FailAt(section, i, what + " \"" + shown + "\" ei ole luku (" + rule.Allowed() + ")");
    }

    // The value lines of a section, each by its own rule; `lines` the section's line count.
    bool ReadValues(int section, int lines) {
        if (file_.LineCount(section) != lines) return FailCount(section, lines);
        const std::span<const ProjectValue> values = ProjectValues();
        for (std::size_t k = 0; k < values.size(); ++k) {
            const ProjectValue& p = values[k];
            if (p.section != section) continue;
            if (!Value(section, p.line, RuleOf(p, materials_), &state_.values[k])) return false;
        }
        return true;
    }
    double Get(int section, int line) const {
        const std::span<const ProjectValue> values = ProjectValues();
        for (std::size_t k = 0; k < values.size(); ++k)
            if (values[k].section == section && values[k].line == line) return state_.values[k];
        return 0.0;
    }

    // Two headers of one number: the reader would take the last one and drop the first silently.
    // The error number is that of the section.
    static constexpr long kSections[] = {1, 101, 102, 201, 211, 301, 401, 501, 601, 602, 603,
                                         604, 605, 606, 607, 608, 609, 701, 801, 999};
    bool NoRepeatedSection() {
        std::map<int, int> seen;
        for (int i = 0; i < file_.lines.Count(); ++i) {
            const std::string& line = file_.lines.Get(i);
            if (!CSVTiedosto::IsHeader(line)) continue;
            const long number = std::strtol(line.c_str() + CSVTiedosto::kHeaderPrefix.size(), nullptr, 10);
            if (number < 1 || number > 99999) continue;  // a number no section of a project has
            // A section the program does not write would be passed over without a word.
            if (std::find(std::begin(kSections), std::end(kSections), number) == std::end(kSections)) {
                Fail(static_cast<int>(-number), "Rivi " + std::to_string(i + 1) + ": osa [ ==== " + std::to_string(number) +
                                                    " ==== ] ei kuulu HIRVELA-projektiin (virhenumero = " +
                                                    std::to_string(number) + ").");
                return false;
            }
            const auto [at, added] = seen.emplace(static_cast<int>(number), i + 1);
            if (!added) {
                Fail(static_cast<int>(-number), "Rivi " + std::to_string(i + 1) + ": osa [ ==== " + std::to_string(number) +
                                            " ==== ] on tiedostossa toiseen kertaan (ensimmäisen kerran rivillä " +
                                            std::to_string(at->second) + ") (virhenumero = " + std::to_string(number) +
                                            ").");
                return false;
            }
        }
        return true;
    }

    int ReadHeader() {
        if (file_.LineCount(1) < 4) return Fail(-4, HIRVELA_data::kNotProjectMessage);
        // The last line that is wrong names the error, as the error numbers have always gone.
        std::string version = file_.Line(1, 3);
        double v = 0.0;
        if (ParseBoundedNumber(version, &v, 2.0, 1000.0) != 0 || v != 2.0)
            return Fail(-3, "Tiedoston versio on " + std::string(file_.Line(1, 3)).substr(0, 30) +
                                "; ohjelma lukee version 2.0 (virhenumero = 3).");
        if (std::string(file_.Line(1, 2)) != "INPUTFILE")
            return Fail(-2, "Tiedoston toinen rivi ei ole INPUTFILE: tiedosto ei ole HIRVELA 2.0 "
                            "tallennustiedosto (virhenumero = 2).");
        if (std::string(file_.Line(1, 1)) != "HIRVELA") return Fail(-1, HIRVELA_data::kNotProjectMessage);
        return 0;
    }

    bool ReadTexts() {
        const int lines = file_.LineCount(102);
        if (lines < 4) return FailCount(102, "vähintään 4");
        for (int i = 0; i < 4; ++i) state_.texts[i] = file_.Line(102, i + 1);
        for (int i = 5; i <= lines; ++i) state_.texts[3] += std::string("\r\n") + file_.Line(102, i);
        // An empty text is held as the format's " ", as a new project holds it.
        for (std::string& text : state_.texts)
            if (text.empty()) text = " ";
        const TextRule* rules[4] = {&fieldrule::kCalculator, &fieldrule::kContact, &fieldrule::kSite, &fieldrule::kNotes};
        for (int i = 0; i < 4; ++i)
            if (const std::string why = rules[i]->Problem(state_.texts[i]); !why.empty()) return FailAt(102, i + 1, why);
        return true;
    }

    // The member as the structure dialog takes it, and its name.
    bool ReadMember() {
        if (!ReadValues(201, 4)) return false;
        // The length as a save writes it, as the rows' positions are compared with it.
        state_.length = Get(201, 3);
        state_.memberName = file_.Line(201, 4);
        if (const RuleBreak b = MemberNameProblem(state_.memberName)) return FailAt(201, 4, b.text);
        return true;
    }

    // Row lines of a table section into `fileOrder` (the table's layout, rows in file order), each
    // value as the file gives it, so that the table's rules refuse a value with more decimals than
    // a save writes instead of taking it rounded; a line that does not split into the table's
    // fields is named.
    bool ReadRows(int section, ZELsarakevektori& fileOrder, const char* what) {
        fileOrder.Clear();
        const int lines = file_.LineCount(section);
        for (int i = 1; i <= lines; ++i)
            if (const std::string why = ReadRowLine(fileOrder, file_.Line(section, i), what, section); !why.empty())
                return FailAt(section, i, why);
        return true;
    }
    // A rule the rows break, at its line of the section (the section's first line for the table
    // as a whole).
    bool Broken(int section, const RuleBreak& b) { return !b || FailAt(section, b.row < 0 ? 1 : b.row + 1, b.text); }

    // A table section read and checked in file order, then taken into the document's table, which
    // keeps its own order.
    template <class Check>
    bool ReadTable(int section, ZELsarakevektori& table, const char* what, Check check) {
        ZELsarakevektori fileOrder(20, 20);
        fileOrder.SetLayout(table.textCount, table.intCount, table.doubleCount);
        for (int c = 0; c < table.doubleCount; ++c) fileOrder.doubleColumns[c].decimals = table.doubleColumns[c].decimals;
        if (!ReadRows(section, fileOrder, what) || !check(fileOrder)) return false;
        CopyRowsAsSaved(fileOrder, table);
        TellReordered(section, fileOrder, table);
        return true;
    }

    // A table that keeps its rows in an order of its own (supports before hinges, loads by case and
    // type) takes a file's rows in that order, and a save writes them so: when the file had them
    // otherwise, the open says so, naming the first row that moved.
    void TellReordered(int section, const ZELsarakevektori& fileOrder, const ZELsarakevektori& table) {
        const char* order = section == 211   ? "tuet ennen niveliä, kumpikin paikan mukaan"
                            : section == 401 ? "yhdistelmittäin, otsikkorivi ensin ja kertoimet kuormitustapauksen mukaan"
                            : section == 501 ? "kuormitustapauksittain, tapauksen sisällä pistekuormat, viivakuormat ja "
                                               "pintakuormat"
                                             : nullptr;
        if (order == nullptr) return;
        std::string inFile, held;
        for (int r = 0; r < table.count && r < fileOrder.count; ++r) {
            fileOrder.FormatRow(r, &inFile);
            table.FormatRow(r, &held);
            if (inFile == held) continue;
            // The row now at r came from further on in the file.
            int from = r + 1;
            for (std::string other; from < fileOrder.count; ++from)
                if (fileOrder.FormatRow(from, &other), other == held) break;
            state_.orderNotices.push_back(
                "Osan [ ==== " + std::to_string(section) + " ==== ] rivit eivät olleet tiedostossa ohjelman järjestyksessä (" +
                order + "). Ohjelma järjesti ne, ja tallennus kirjoittaa ne tässä järjestyksessä: rivi " +
                std::to_string(FileRow(section, from + 1)) + " (\"" + held + "\") on nyt ennen riviä " +
                std::to_string(FileRow(section, r + 1)) + ".");
            return;
        }
    }

    bool ReadStructure() {
        return ReadTable(211, state_.structure, "tuen tai nivelen rivi", [&](const ZELsarakevektori& rows) {
            return Broken(211, StructureProblem(rows, state_.length));
        });
    }

    int DurationClasses() const {
        const int code = static_cast<int>(Get(101, 1));
        return code >= 1 && code <= 3 ? materials_.tables[code - 1].LineCount(1) : 0;
    }

    bool ReadCases() {
        if (file_.LineCount(301) == 0) return FailCount(301, "vähintään 1 (kuormitustapaukset puuttuvat)");
        return ReadTable(301, state_.cases, "kuormitustapauksen rivi", [&](const ZELsarakevektori& rows) {
            return Broken(301, CaseTableProblem(rows, DurationClasses()));
        });
    }

    bool ReadCombinations() {
        if (file_.LineCount(401) == 0) return FailCount(401, "vähintään 1 (kuormitusyhdistelmät puuttuvat)");
        return ReadTable(401, state_.combinations, "kuormitusyhdistelmän rivi", [&](const ZELsarakevektori& rows) {
            return Broken(401, CombinationSetProblem(rows, state_.cases.count));
        });
    }

    bool ReadLoads() {
        return ReadTable(501, state_.loads, "kuorman rivi", [&](const ZELsarakevektori& rows) {
            for (int r = 0; r < rows.count; ++r)
                if (!Broken(501, LoadProblem(rows, r, state_.length, state_.cases.count))) return false;
            return true;
        });
    }

    bool ReadSettings() {
        for (int section : {601, 602, 603, 604, 605, 606, 607, 608, 609, 701}) {
            int lines = 0;
            for (const ProjectValue& p : ProjectValues()) lines += p.section == section ? 1 : 0;
            if (!ReadValues(section, lines)) return false;
        }
        for (int axis = 0; axis < 2; ++axis)
            if (const std::string why = FixedLengthProblem(axis, static_cast<int>(Get(606, 3 + axis)), Get(607, 3 + axis));
                !why.empty())
                return FailAt(607, 3 + axis, why);
        return true;
    }

    bool ReadLibrary() {
        const int lines = file_.LineCount(801);
        // A project saved while no section was active has no library section: the rest of the
        // project is read, and the caller tells that it names no section.
        if (lines == 0) {
            state_.noSection = true;
            return true;
        }
        if (lines != 4) return FailCount(801, 4);
        ProfiiliVektori& lib = state_.library;
        state_.hasLibrary = true;
        const TextRule* rules[3] = {&fieldrule::kLibraryPath, &fieldrule::kActiveRow, &fieldrule::kActiveName};
        for (int i = 0; i < 3; ++i)
            if (const std::string why = rules[i]->Problem(file_.Line(801, i + 1)); !why.empty()) return FailAt(801, i + 1, why);
        // The project's own copy of its section is a library row by the library's rules, whether
        // or not the library it names is found.
        if (const std::string reason = ProfiiliVektori::CheckRowLine(file_.Line(801, 4)); !reason.empty())
            return FailAt(801, 4, "poikkileikkaus: " + reason);
        const std::string path = file_.Line(801, 1);
        const std::string& storedRow = file_.Line(801, 2);
        const std::string& storedName = file_.Line(801, 3);
        ProfiiliVektori own(1, 1);
        ReadRowLine(own, file_.Line(801, 4), "poikkileikkauksen rivi", 0);
        // The library the project names, read by the library's own reader; one that cannot be read
        // is told, and the project's own copy of the section is used. A project whose section came
        // from no library file ("?") names none.
        const bool named = path.size() > 3;
        const std::string file = state_.document != nullptr ? state_.document->LibraryPath(path) : path;
        const std::string problem = named ? ProfiiliVektori::ReadLibraryFile(file, lib, &state_.libraryOpenNotice) : std::string();
        int found = -1;
        if (named && problem.empty()) {
            lib.fileName = path;  // as the project names it
            found = lib.RowOfSection(storedName, own.Row(0), StoredRowNumber(storedRow));
            if (found < 0) {
                // The library was read, but no row holds the project's section by its name alone
                // (the library was edited since): told, so that no edit changes a project's section unseen.
                const int sameName = RowsNamed(lib, storedName);
                state_.libraryNotice =
                    (sameName == 0 ? "Poikkileikkauskirjastossa " + path + " ei ole enää projektin poikkileikkausta \"" +
                                         storedName + "\""
                                   : "Poikkileikkauskirjastossa " + path + " on " + std::to_string(sameName) +
                                         " poikkileikkausta nimeltä \"" + storedName +
                                         "\", eikä mikään niistä ole projektiin tallennetulla rivillä tai samoin mitoin kuin projektiin "
                                         "tallennettu poikkileikkaus") +
                    " (kirjastoa on muutettu projektin tallentamisen jälkeen).\n"
                    "Käytetään projektiin tallennettua poikkileikkausta. Projekti nimeää kirjaston edelleen.";
            }
        }
        if (found >= 0) {
            lib.activeRow = found;
            // The section is found by its name: a row that moved in the library since is taken where
            // it is now, and a save writes that row, so the open says so.
            if (storedRow != std::to_string(found))
                state_.rowNotice = "Rivi " + std::to_string(FileRow(801, 2)) + " (osa [ ==== 801 ==== ], rivi 2): " +
                                   fieldrule::kActiveRow.what + " on tiedostossa " + storedRow.substr(0, 30) +
                                   ", mutta poikkileikkaus \"" + storedName + "\" on kirjastossa " + path + " rivillä " +
                                   std::to_string(found) +
                                   " (kirjastoa on muutettu projektin tallentamisen jälkeen). Käytetään riviä " +
                                   std::to_string(found) + ", ja projekti tallennetaan sillä.";
            // The library's row of the name is the section; when it is not the section the project
            // stored (a size corrected in the library since), both are told, so that the change is
            // seen before anything is computed or saved.
            ProfiiliVektori stored(1, 1);
            CopyRowsAsSaved(own, stored);
            if (!ProfiiliVektori::SameSection(*lib.Row(found), *stored.Row(0)))
                state_.sectionNotice = "Poikkileikkauskirjaston " + path + " poikkileikkaus \"" + storedName +
                                       "\" on eri kuin projektiin tallennettu (kirjastoa on muutettu projektin "
                                       "tallentamisen jälkeen):\n  kirjastossa " +
                                       ProfiiliVektori::SectionInWords(*lib.Row(found)) + "\n  projektissa " +
                                       ProfiiliVektori::SectionInWords(*stored.Row(0)) +
                                       "\nLasketaan kirjaston poikkileikkauksella " +
                                       ProfiiliVektori::SectionInWords(*lib.Row(found)) +
                                       ", ja projekti tallennetaan sen mitoin.";
            return true;
        }
        lib.Clear();
        CopyRowsAsSaved(own, lib);
        lib.fileName = "?";
        lib.activeRow = 0;
        state_.libraryOpenNotice.clear();
        // Whatever kept the section from the library (the library missing, or edited since), the
        // project keeps naming its library and row as stored, so that no open and save loses them.
        if (named) lib.unreadLink = ProfiiliVektori::Link{path, storedRow, storedName};
        if (!problem.empty()) {
            // The library may be back later (a drive not at hand).
            state_.libraryNotice = problem + "\nKäytetään projektiin tallennettua poikkileikkausta. Projekti nimeää "
                                             "kirjaston edelleen, ja poikkileikkaus haetaan siitä, kun kirjasto on taas luettavissa.";
        }
        return true;
    }

    // The stored row number, -1 when it is none.
    static int StoredRowNumber(const std::string& storedRow) {
        std::string text = storedRow;
        double v = 0.0;
        return ParseBoundedNumber(text, &v, 0, 1e9) == 0 ? static_cast<int>(v) : -1;
    }

    static int RowsNamed(const ProfiiliVektori& lib, const std::string& name) {
        int n = 0;
        for (int r = 0; r < lib.count; ++r)
            if (const char* at = lib.GetText(r, 0); at != nullptr && name == at) ++n;
        return n;
    }

    const CSVTiedosto& file_;
    ProjectState& state_;
    const MateriaaliTiedot& materials_;
    int error_ = 0;
};

}  // namespace

void HIRVELA_data::AddValues(CSVTiedosto& file, int section, std::string& problem) const {
    for (const ProjectValue& p : ProjectValues()) {
        if (p.section != section) continue;
        std::string why;
        const ValueRule rule = RuleOf(p, materials);
        std::string text = WrittenThroughRule(rule, p.get(*this), why);
        // The member's length is written with two decimals, as the format writes it, unless it
        // needs its third (a position that supports and loads share, kept to 0.001 mm).
        if (ValueRule two = rule; why.empty() && p.section == 201 && two.decimals > 2) {
            two.decimals = 2;
            if (two.KeepsAsItself(p.get(*this))) text = two.Written(p.get(*this));
        }
        if (!why.empty()) {
            if (problem.empty()) problem = "[ ==== " + std::to_string(section) + " ==== ], rivi " + std::to_string(p.line) + ": " + why;
            continue;
        }
        file.AppendLine(section, text);
    }
}

std::string HIRVELA_data::BuildProjectFile(CSVTiedosto& file) const {
    file.Clear();
    file.stripComments = 0;
    file.scrambleForm = ScrambleForm::None;
    file.writesScrambled = false;
    std::string problem;
    for (const char* line : {"HIRVELA", "INPUTFILE", "2.0", "1.0"}) file.AppendLine(1, line);
    AddValues(file, 101, problem);
    const TextRule* texts[4] = {&fieldrule::kCalculator, &fieldrule::kContact, &fieldrule::kSite, &fieldrule::kNotes};
    for (int i = 0; i < 4; ++i) AddTextLines(file, 102, Through(*texts[i], projectTexts[i], problem), i == 3);
    // The length carries as many decimals as the load and support positions, so that a load at
    // the member's end is still on the member after the project is read back.
    AddValues(file, 201, problem);
    // The member's name is written as it is ("%s"): an empty name is an empty line.
    file.AppendLine(201, Through(fieldrule::kMemberName, structure.name, problem).c_str());
    const RowCounts counts{.cases = loads.cases.count, .durationClasses = DurationClassCount(designCode)};
    AddRows(file, 211, structure, counts, problem);
    AddRows(file, 301, loads.cases, counts, problem);
    AddRows(file, 401, loads.combinations, counts, problem);
    AddRows(file, 501, loads, counts, problem);
    for (int section : {601, 602, 603, 604, 605, 606, 607, 608, 609, 701}) AddValues(file, section, problem);
    if (profiles.HasActiveRow()) {
        const ProfiiliVektori::Link link = profiles.StoredLink();
        file.AppendLine(801, Through(fieldrule::kLibraryPath, link.path, problem).c_str());
        file.AppendLine(801, Through(fieldrule::kActiveRow, link.row, problem).c_str());
        file.AppendLine(801, Through(fieldrule::kActiveName, link.name, problem).c_str());
        std::string why;
        const std::string line = WriteRowLine(0, profiles, profiles.activeRow, counts, why);
        if (!why.empty() && problem.empty()) problem = "[ ==== 801 ==== ], rivi 4: " + why;
        file.AppendLine(801, line.c_str());
    }
    file.AddSection(999);
    return problem;
}

OutsideTypedValues HIRVELA_data::OutsideTypedValuesOf() const {
    OutsideTypedValues outside;
    for (const ProjectValue& p : ProjectValues()) {
        if (p.typed == nullptr) continue;
        // The dialog's rule under the value's own name.
        ValueRule typed = *p.typed;
        typed.what = NameOf(p);
        outside.Check(FieldRuleRef(&typed), FieldPlace(std::to_string(p.section), p.line), 0, p.get(*this));
    }
    for (const ProjectText& t : ProjectTexts())
        if (t.typed != nullptr) outside.Check(FieldRuleRef(t.typed), FieldPlace(std::to_string(t.section), t.line), 0, t.get(*this));
    // The rows' fields whose dialogs take less than the file: each row by its own rule.
    CheckTypedRows(outside, 211, structure);
    CheckTypedRows(outside, 301, loads.cases);
    CheckTypedRows(outside, 401, loads.combinations);
    CheckTypedRows(outside, 501, loads);
    return outside;
}

std::string HIRVELA_data::ProjectFileText() const {
    CSVTiedosto file;
    BuildProjectFile(file);
    return file.lines.Text();
}

int HIRVELA_data::Save(const char* fileName) {
    saveProblem.clear();
    if (fileName == nullptr || fileName[0] == '\0') return -1;
    // A model its own reader would refuse is not written: the project is not saved, and why is told.
    if (std::string problem = ModelProblem(); !problem.empty()) {
        saveProblem = std::move(problem);
        return -1;
    }
    CSVTiedosto file;
    // A field its rule refuses is not written: the project is not saved, and the problem is told.
    if (std::string problem = BuildProjectFile(file); !problem.empty()) {
        saveProblem = std::move(problem);
        return -1;
    }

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
    openNotice.clear();
    CSVTiedosto file;
    file.stripComments = 0;
    file.scrambleForm = ScrambleForm::None;
    const std::string path = fileName != nullptr ? fileName : "";
    // A file that cannot be read as a file (missing, a folder, a device, empty) is named with why,
    // and so is one holding a NUL byte, which no text file does.
    const int loaded = platform::ReadFailureReason(path).empty() ? file.Load(fileName) : -1;
    if (loaded != 0) {
        if (message != nullptr)
            *message = loaded == CSVTiedosto::kNulLine
                           ? platform::ReadFailureMessage(path, CSVTiedosto::NotTextReason(file.refused))
                           : platform::ReadFailureMessage(path, kNotProjectMessage, platform::StringList::kReadLimits);
        return -4;
    }
    ProjectState state;
    state.document = this;
    ProjectReader reader(file, state, materials);
    const int e = reader.Read();
    if (e != 0) {
        if (message != nullptr) *message = platform::ReadFailureMessage(path, reader.message);
        return e;
    }

    // Every section read: the document takes the project.
    for (double& q : quantities) q = 0.0;
    chosenQuantity = -1;
    chosenEntry = 0;
    solved = 0;
    const std::span<const ProjectValue> values = ProjectValues();
    for (std::size_t k = 0; k < values.size(); ++k) values[k].set(*this, state.values[k]);
    for (int i = 0; i < 4; ++i) projectTexts[i] = state.texts[i];
    structure.name = state.memberName;
    structure.selectedRow = -1;
    CopyRows(state.structure, structure);
    CopyRows(state.cases, loads.cases);
    CopyRows(state.combinations, loads.combinations);
    loads.Clear();
    loads.selectedRow = -1;
    loads.visibleCase = -1;
    CopyRows(state.loads, loads);
    if (state.hasLibrary) {
        CopyRows(state.library, profiles);
        profiles.fileName = state.library.fileName;
        profiles.fileDate = state.library.fileDate;
        profiles.activeRow = state.library.activeRow;
        profiles.unreadLink = state.library.unreadLink;
    } else {
        // Nothing of the project open before stays: the program's own library, no row chosen, so
        // that the design waits for the user's choice instead of using another project's section.
        ReadLibraryOrFallback(ProgramFile(kLibraryName));
        profiles.activeRow = -1;
    }
    if (!state.libraryNotice.empty()) readProblems.push_back(state.libraryNotice);
    // One notice: what the dialogs would not have taken, value by value (the project's own, then
    // its section library's), then the rules about the whole.
    OutsideTypedValues outside = OutsideTypedValuesOf();
    std::string library;
    if (state.hasLibrary && profiles.fileName == "?") {
        // The project's own copy of its section stands in: its fields are the project's line 801/4.
        OutsideTypedValues own;
        CheckTypedRows(own, 0, profiles);
        for (OutsideTypedValue v : own.Values()) {
            v.place = FieldPlace("801", 4) + " (" + v.place + ")";
            v.row = 0;
            outside.Add(std::move(v));
        }
    } else if (state.hasLibrary) {
        library = state.libraryOpenNotice;
    }
    openNotice.clear();
    std::vector<std::string> parts{state.rowNotice, state.sectionNotice, outside.Notice(path), library, DialogBreaksNotice(DialogBreaks())};
    parts.insert(parts.end(), state.orderNotices.begin(), state.orderNotices.end());
    for (const std::string& part : parts)
        if (!part.empty()) openNotice += (openNotice.empty() ? "" : "\n\n") + part;
    projectText.lines = file.lines;
    projectText.IndexSections();
    projectText.fileName = fileName;
    if (state.noSection) {
        if (message != nullptr)
            *message = "Projekti avattiin:\n" + path +
                       "\n\nTiedostosta puuttuu osa [ ==== 801 ==== ] (poikkileikkaus), joten projektissa ei ole "
                       "valittua poikkileikkausta. Valitse poikkileikkaus mitoitussivulla (virhenumero = 801, "
                       "tietomäärä ei täsmää).";
        return kNoSection;
    }
    return 0;
}
