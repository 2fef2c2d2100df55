#include "kalvoneri/model/KaikkiData.h"

#include "kalvoneri/model/ValueRules.h"

#include "common/DataFile.h"
#include "common/NameRules.h"
#include "kalvoneri/model/OutsideTyped.h"
#include "kalvoneri/model/TemperatureDatabase.h"
#include "kalvoneri/model/WeatherFields.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"

#include <algorithm>
#include <functional>
#include <span>

#include <cstdio>
#include <ctime>
#include <string>
#include <variant>

namespace {

// The sections of a language file that the program reads and the file lacks, or holds with fewer
// lines than are read, one a line: "[ ==== 183 ==== ]" or "[ ==== 183 ==== ]: 3 riviä, luetaan 10".
std::string LackingLanguageSections(const KieliSanasto& language, std::span<const KieliSanasto::Section> sections,
                                    bool second) {
    std::string lacking;
    for (const KieliSanasto::Section& s : sections) {
        const int lines = second ? language.LineCount2(s.number) : language.LineCount(s.number);
        if (lines >= s.lines) continue;
        lacking += "\n[ ==== " + std::to_string(s.number) + " ==== ]";
        if (lines > 0) lacking += ": " + std::to_string(lines) + " riviä, luetaan " + std::to_string(s.lines);
    }
    return lacking.empty() ? lacking : lacking.substr(1);
}

// Default parameters: key and value. Keys 101, 111 and 241-248 belong to the engine's terms, 251
// and 252 to the monthly balance, the rest to the energy certificate.
struct Parameter {
    int key;
    double value;
};
constexpr Parameter kDefaultParameters[] = {
    {101, KaikkiData::kWaterHeatCapacity}, {110, 2}, {111, KaikkiData::kAirHeatCapacity}, {200, 1}, {201, 1}, {202, 1}, {203, 0}, {204, 100},
    {205, 4}, {206, 0}, {211, 0}, {212, 1}, {213, 0}, {214, 0}, {221, 0}, {222, 1}, {223, 0},
    {231, 0}, {232, 0}, {233, 0}, {234, 0}, {241, -32}, {242, 0.9}, {243, 0.9}, {244, 0.9},
    {245, 21}, {246, 5}, {247, 0.002}, {248, KaikkiData::kDefaultHotWaterDesignFlow}, {251, 0.7}, {252, 2}, {261, 2007}, {262, 4512},
    {263, 4131}, {264, 1.09}, {265, 1}, {266, 200},
};

// Today as the short date the program shows ("d.M.yyyy").
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_mday) + "." + std::to_string(local.tm_mon + 1) + "." +
           std::to_string(local.tm_year + 1900);
}

// Index of the last '\' or '/' of a path, or npos.
std::size_t LastSeparator(const std::string& path) { return path.find_last_of("\\/"); }

// What keeps a row library from being used, in words; empty when every row was read. A file without a
// single row, or with a row whose name is not a name of two or more characters (a binary file), is no
// library either.
std::string ReadLibraryRows(ZELvektori& library, const std::string& path) {
    std::string text;
    if (std::string reason = ReadWholeDataText(path, text); !reason.empty()) return reason;
    const int read = library.ReadText(text, path, 1);
    const std::vector<std::string> lines = platform::SplitLines(text);
    // The file line of each row, in the file's order: a line in brackets is a note on the row after
    // it, and messages name the line the user finds in the file.
    std::vector<int> rowLines;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (!lines[at].empty() && lines[at][0] == '[' && ++at >= lines.size()) break;
        rowLines.push_back(static_cast<int>(at) + 1);
    }
    auto lineOfRow = [&rowLines](int row) {
        return row < static_cast<int>(rowLines.size()) ? rowLines[static_cast<std::size_t>(row)] : static_cast<int>(row) + 1;
    };
    std::string problem;
    // The file was read whole: a failed read is a row that does not split.
    if (read < 0)
        problem = "Rivi " + std::to_string(lineOfRow(library.RowCount())) + " on virheellinen tai vajaa.";
    else if (library.RowCount() == 0)
        problem = "Tiedostossa ei ole yhtään kirjaston riviä.";
    // A row is written with all its fields: one with fewer was cut (the reader would fill the
    // missing ones with defaults). A line in brackets is a note on the row after it, so a file
    // that ends with a note lost that row.
    const int fields = library.textCount + library.doubleCount + library.intCount;
    bool endsWithNote = false;
    for (std::size_t i = 0; i < lines.size() && problem.empty() && read >= 0; ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        endsWithNote = line[0] == '[';
        if (endsWithNote) continue;
        const long found = 1 + std::count(line.begin(), line.end(), ';');
        if (found < fields)
            problem = "Rivi " + std::to_string(i + 1) + " on vajaa: siinä on " + std::to_string(found) +
                      " kenttää, kirjaston rivissä " + std::to_string(fields) + ". Tiedosto voi päättyä kesken.";
    }
    if (problem.empty() && endsWithNote) problem = "Tiedosto päättyy huomautukseen ilman sen riviä: se päättyy kesken.";
    // Every name as the row dialogs take it, so that a row chosen from the library is stored as it
    // shows; checked in the file's order (the library keeps its rows sorted).
    const TextRule& nameRule =
        dynamic_cast<const SlaiteVektori*>(&library) != nullptr ? valuerule::kApplianceName : valuerule::kComponentName;
    for (std::size_t r = 0; problem.empty() && r < rowLines.size(); ++r) {
        const std::string& line = lines[static_cast<std::size_t>(rowLines[r] - 1)];
        const std::string name = line.substr(0, line.find(';'));
        if (name.size() < 2 || !IsStorableName(name) ||
            std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
            problem = "Rivin " + std::to_string(rowLines[r]) + " nimi on virheellinen: tiedosto ei ole kirjasto.";
        else if (std::string why = nameRule.Problem(name); !why.empty())
            problem = "Rivi " + std::to_string(rowLines[r]) + ": " + why + ".";
    }
    return problem;
}

// Reads a weather file's temperature (201) and radiation (302) rows into the tables given, which
// check them; empty when the file is whole, else what is wrong with it.
std::string ReadWeatherFile(const std::string& path, TarkHetVektori& periods, SateilyVektori& radiation,
                            std::vector<std::string>& temperatureLines, std::vector<std::string>& radiationLines) {
    CSVTiedosto weather;
    if (std::string reason = LoadWholeDataFile(path, weather); !reason.empty()) return reason;
    if (weather.LineCount(201) < 1) return "Tiedostosta puuttuvat lämpötilatiedot (osa 201).";
    if (weather.LineCount(302) < 1) return "Tiedostosta puuttuvat säteilytiedot (osa 302); tiedosto voi päättyä kesken.";
    struct Part {
        int section;
        ZELvektori* table;
        std::vector<std::string>* lines;
    };
    for (const Part& part : {Part{201, &periods, &temperatureLines}, Part{302, &radiation, &radiationLines}}) {
        for (int i = 1; i <= weather.LineCount(part.section); ++i) {
            const std::string line = weather.Line(part.section, i);
            // An empty name would fail the split as a missing field: read with a blank in its place,
            // the row's name rule below says what is missing.
            if (part.table->AddFromLine(line.rfind(';', 0) == 0 ? " " + line : line) < 0)
                return "Osan " + std::to_string(part.section) + " rivi " + std::to_string(i) + " on virheellinen:\n" +
                       line.substr(0, 80);
            part.lines->push_back(line);
        }
    }
    // Every row belongs to the group whose header row (a negative length) comes before it: a period
    // before the first header would belong to no group, and no save could write it.
    if (!periods.IsHeader(0)) return "Osan 201 rivi 1 ei ole lämpötilaryhmän otsikkorivi (pituus alle 0), vaan jakso, joka ei kuulu mihinkään ryhmään: " +
                                      std::string(weather.Line(201, 1)).substr(0, 80);
    if (!radiation.IsHeader(0)) return "Osan 302 rivi 1 ei ole säteilyryhmän otsikkorivi (pituus alle 0), vaan jakso, joka ei kuulu mihinkään ryhmään: " +
                                        std::string(weather.Line(302, 1)).substr(0, 80);
    // Every field of every row by the format's field table.
    for (const Part& part : {Part{201, &periods, nullptr}, Part{302, &radiation, nullptr}})
        for (int r = 0; r < part.table->count; ++r)
            if (std::string why = WeatherRowProblem(part.section, *part.table->Row(r)); !why.empty())
                return "Osan " + std::to_string(part.section) + " rivi " + std::to_string(r + 1) + ": " + why;
    // The zone's weather is the program's own reference data, carried into every project that
    // loads it: a value no dialog would take (an outdoor temperature of -500 C, a negative
    // radiation) is a damaged file, not weather.
    for (const Part& part : {Part{201, &periods, nullptr}, Part{302, &radiation, nullptr}})
        for (int r = 0; r < part.table->count; ++r) {
            const ZELalkio& row = *part.table->Row(r);
            if (IsGroupHeaderLength(row.Double(0))) continue;  // a group's name line carries no value
            for (const WeatherField& field : WeatherFileFields(part.section)) {
                const ValueRule* const* typed = std::get_if<const ValueRule*>(&field.typed);
                if (field.line != WeatherField::Line::kPeriod || field.value < 0 || typed == nullptr || *typed == nullptr) continue;
                if (std::string why = StoredProblem(**typed, row.Double(field.value)); !why.empty())
                    return "Osan " + std::to_string(part.section) + " rivi " + std::to_string(r + 1) + " (" + row.Text(0) +
                           "): " + why;
            }
        }
    // Every group holds the months of the first: a group with fewer was cut short.
    const int months = periods.PeriodCount(0);
    if (months < 1) return "Tiedostossa ei ole yhtään kuukautta.";
    for (int k = 1; k < periods.GroupCount(); ++k)
        if (periods.PeriodCount(k) != months)
            return "Lämpötilaryhmässä " + std::to_string(k) + " on " + std::to_string(periods.PeriodCount(k)) +
                   " jaksoa, kuukausia on " + std::to_string(months) + "; tiedosto voi päättyä kesken.";
    for (int k = 0; k < radiation.GroupCount(); ++k)
        if (radiation.GroupRowCount(k) != months)
            return "Säteilyryhmässä " + std::to_string(k + 1) + " on " + std::to_string(radiation.GroupRowCount(k)) +
                   " jaksoa, kuukausia on " + std::to_string(months) + "; tiedosto voi päättyä kesken.";
    return std::string();
}

}  // namespace

std::string ReadLibraryFile(ZELvektori& library, const std::string& path) {
    // The rows and name of the library in use, put back when the new file cannot be used: rows
    // before a bad line would make a library that is not the file.
    std::vector<std::string> kept;
    for (int r = 0; r < library.RowCount(); ++r) {
        std::string line;
        library.FormatRow(r, &line, 3);
        kept.push_back(line);
    }
    const std::string keptName = library.fileName;
    std::string problem = ReadLibraryRows(library, path);
    if (problem.empty()) return problem;
    library.RecordTable::Clear();
    for (const std::string& line : kept) library.AddFromLine(line);
    library.fileName = keptName;
    return platform::ReadFailureMessage(path, problem);
}

KaikkiData::KaikkiData() {
    shadingSource.stripComments = 1;
    ResetParameters();
}

KaikkiData::~KaikkiData() = default;

void KaikkiData::ResetDeletionMarkers() {
    periods.deletedGroup = -1;
    radiation.deletedGroup = -1;
    spaces.deletedRow = -1;
    spaces.deletedKind = -1;
}

int KaikkiData::ProgramFilePath(std::string& fileName, int where, int mustExist) const {
    if (programPath.size() <= 2) return -1;
    const std::size_t sep = LastSeparator(programPath);
    if (sep == std::string::npos) return -1;
    // Joined with the separator the program path itself uses.
    const char s = programPath[sep];
    std::string path = programPath.substr(0, sep + 1);
    if (where == 3) path += std::string("previewer") + s;
    path += fileName;
    fileName = path;
    return mustExist == 1 && platform::FileExists(fileName) ? 1 : 0;
}

void KaikkiData::NewModel(const std::string& programFile) {
    spaces.RecordTable::Clear();
    periods.RecordTable::Clear();
    radiation.RecordTable::Clear();
    components.RecordTable::Clear();
    ventilation.RecordTable::Clear();
    appliances.RecordTable::Clear();
    projectFile.Clear();

    LoadProgramFiles(programFile);

    const std::string spaceName = vocabulary.Text(351, 1);
    const char* texts[] = {spaceName.c_str()};
    const double d[tila::kDoubles] = {255, 2000, 16, 0, 100, 8, 300, 40, heatingEfficiency, energyPrice,
                                      0, 15, 0, 70, 50, -0.7, 23, 1, 4, 3};
    const int kind = tila::kHeated;
    spaces.AddRow(texts, d, &kind);

    // The new model gets zone III's weather data and design temperature, so its zone is III too: a
    // zone kept from before would be one no window shows, and the study model would later load
    // its weather over the data the user sees.
    climateZone = 3;
    ResetParameters();
}

void KaikkiData::LoadProgramFiles(const std::string& programFile) {
    programPath = programFile;
    startFileProblems.clear();
    templateCatalogueProblem.clear();
    structureLibraryProblem.clear();
    applianceLibraryProblem.clear();
    // Path of a start file beside the program, or "" when the program path has no folder.
    auto pathOf = [&](const std::string& name) {
        // A name the language file would give: without that file there is none (the language
        // file's own message tells why).
        if (name == KieliSanasto::kNoText) return std::string();
        std::string path = name;
        return ProgramFilePath(path, 1, 0) < 0 ? std::string() : path;
    };
    auto tell = [&](const std::string& path, const std::string& reason) {
        startFileProblems.push_back(platform::ReadFailureMessage(path, reason));
    };

    // A language file is taken for what it holds: a text of a section or line it lacks reads as
    // "NO TEXT", and the sections it lacks are named at start. Only a file that cannot be read at
    // all (missing, cut inside a line, binary) is not taken.
    struct Language {
        const char* name;
        bool main;
        std::span<const KieliSanasto::Section> sections;
    };
    for (const Language& l : {Language{"lang001.dat", true, kMainSections}, Language{"lang101.dat", false, kSecondSections}}) {
        const std::string path = pathOf(l.name);
        if (path.empty()) continue;
        std::string text;
        std::string reason = ReadWholeDataText(path, text);
        KieliSanasto read = vocabulary;
        if (reason.empty()) {
            if (l.main) read.LoadMainText(text);
            else read.LoadSecondText(text);
            if (std::string lacking = LackingLanguageSections(read, l.sections, !l.main); !lacking.empty())
                startFileProblems.push_back("Kielitiedostosta " + path + " puuttuu tekstejä, joita ohjelma käyttää:\n" +
                                            lacking + "\n\nNiiden tilalla näkyy \"" + KieliSanasto::kNoText +
                                            "\". Tiedoston muut tekstit otettiin käyttöön.");
            vocabulary = std::move(read);
        } else if (l.main && vocabulary.LineCount(12) < 1) {
            startFileProblems.push_back(platform::ReadFailureMessage(path, reason) + "\n\n" + kNoLanguage);
        } else {
            tell(path, reason);
        }
    }

    std::string path = pathOf("default.kau");
    if (!path.empty()) {
        // Read by the temperature reader alone, which takes the file only whole and names a line it
        // refuses; a file that gives no period is told too.
        constexpr int kMonths = 12;
        bool failed = false;
        std::string reason;
        for (int line : {2, 3}) {
            const std::string name = vocabulary.Text(351, line);
            std::string refused;
            if (ReadTemperatureDatabase(periods, path.c_str(), name.c_str(), -1, nullptr, 0, &refused) < 0) {
                failed = true;
                if (!refused.empty()) reason = "Tiedoston " + refused + ".";
                break;
            }
            // The engines take a group's periods as the months of the year: a group without
            // twelve would compute its months in the wrong places.
            const int group = periods.FindGroupByName(name.c_str());
            if (group < 0 || periods.PeriodCount(group) != kMonths) {
                failed = true;
                reason = group < 0 || periods.PeriodCount(group) < 1
                             ? "Tiedostossa ei ole yhtään jaksoa."
                             : "Tiedostossa on " + std::to_string(periods.PeriodCount(group)) + " jaksoa; pitää olla " +
                                   std::to_string(kMonths) + ", yksi kutakin kuukautta kohden. Tiedosto voi päättyä kesken.";
                if (group >= 0) periods.DeleteGroup(group);
                periods.deletedGroup = -1;
                break;
            }
        }
        if (failed) {
            // The new model then takes its groups from the weather data of zone III instead: a
            // group read before the fault is not kept.
            for (int line : {2, 3})
                if (const int group = periods.FindGroupByName(vocabulary.Text(351, line)); group >= 0) periods.DeleteGroup(group);
            periods.deletedGroup = -1;
            tell(path, reason);
            startFileProblems.back() += "\n\nTiedoston lämpötilaryhmiä ei käytetä: uuden mallin lämpötilaryhmät otetaan "
                                        "vyöhykkeen III säätiedoista (Saatiedot_" +
                                        std::to_string(calculationModel + 1) + "3.dat).";
        }
    }

    path = pathOf(vocabulary.Text(12, 1));
    if (!path.empty()) applianceLibraryProblem = ReadLibraryFile(applianceLibrary, path);
    if (!applianceLibraryProblem.empty()) startFileProblems.push_back(applianceLibraryProblem);
    // Library values the appliance dialog would not take are kept as they are and named.
    else if (const OutsideTypedValues outside = LibraryOutsideTyped(applianceLibrary); !path.empty() && !outside.Empty())
        startFileProblems.push_back(outside.Notice(path));

    // The catalogue and the shading file may be missing: their stores are then empty. One that is
    // there and cannot be read is told, and its store stays empty too. `sections` tells which
    // sections the file must hold once it is read.
    auto readOptional = [&](CSVTiedosto& file, const std::string& path,
                            const std::function<std::vector<int>(const CSVTiedosto&)>& sections) {
        file.Clear();
        if (path.empty() || !platform::PathExists(path)) return false;
        std::string text;
        std::string reason = ReadWholeDataText(path, text);
        if (reason.empty()) {
            file.LoadText(text, path);
            for (int section : sections(file))
                if (reason.empty() && !file.HasSection(section)) reason = MissingSectionText(section);
        }
        if (reason.empty()) return true;
        // A folder under the name is not "missing": it is told like a damaged file.
        tell(path, reason);
        file.Clear();
        return false;
    };
    // Each class of the catalogue (a line of section 100) has its templates (section 100 + k) and
    // their files (200 + k).
    const std::string catalogue = pathOf(vocabulary.Text(12, 2));
    const std::size_t toldBefore = startFileProblems.size();
    auto catalogueSections = [](const CSVTiedosto& file) {
        std::vector<int> sections{100};
        for (int k = 1; k <= file.LineCount(100); ++k) {
            sections.push_back(100 + k);
            sections.push_back(200 + k);
        }
        return sections;
    };
    if (readOptional(templateCatalogue, catalogue, catalogueSections)) {
        // A template whose file is not there (a name cut short among them) is not offered; the
        // others are, and the missing ones are named once.
        std::vector<std::string> missing;
        int offered = 0;
        for (int k = 1; k <= templateCatalogue.LineCount(100); ++k) {
            std::vector<std::string> names, files;
            for (int i = 1; i <= templateCatalogue.LineCount(200 + k); ++i) {
                const std::string name = i <= templateCatalogue.LineCount(100 + k) ? templateCatalogue.Line(100 + k, i) : "";
                std::string file = templateCatalogue.Line(200 + k, i);
                if (ProgramFilePath(file, 1, 1) != 1) {
                    missing.push_back(templateCatalogue.Line(200 + k, i));
                    continue;
                }
                names.push_back(name);
                files.push_back(templateCatalogue.Line(200 + k, i));
            }
            if (files.size() == static_cast<std::size_t>(templateCatalogue.LineCount(200 + k))) {
                offered += static_cast<int>(files.size());
                continue;
            }
            templateCatalogue.DeleteSection(100 + k, 0);
            templateCatalogue.DeleteSection(200 + k, 0);
            for (std::size_t i = 0; i < files.size(); ++i) {
                templateCatalogue.AppendLine(100 + k, names[i]);
                templateCatalogue.AppendLine(200 + k, files[i]);
            }
            offered += static_cast<int>(files.size());
        }
        if (templateCatalogue.LineCount(100) < 1) {
            tell(catalogue, "Luettelossa ei ole yhtään mallipohjien luokkaa; se voi päättyä kesken.");
        } else if (!missing.empty()) {
            std::string names;
            for (const std::string& name : missing) names += "\n" + name;
            tell(catalogue, std::string(missing.size() == 1 ? "Luettelon mallipohjaa ei ole, joten sitä ei voi valita:"
                                                             : "Luettelon mallipohjia ei ole, joten niitä ei voi valita:") +
                                names);
        }
        if (templateCatalogue.LineCount(100) < 1 || offered == 0) templateCatalogue.Clear();
    }

    // A catalogue that gives no template leaves the chooser empty: the chooser says why.
    if (!catalogue.empty() && !templateCatalogue.HasSection(100))
        templateCatalogueProblem = startFileProblems.size() > toldBefore ? startFileProblems.back()
                                                                         : platform::ReadFailureMessage(catalogue);

    shadingTables.Clear();
    // The last table ends the file: a file without it was cut. Without the file no window's
    // shading can be computed, and windows count as unshaded: that is told, as is a damaged file.
    const std::string shading = pathOf(vocabulary.Text(12, 3));
    const std::size_t shadingToldBefore = startFileProblems.size();
    const bool shadingRead = readOptional(shadingSource, shading, [](const CSVTiedosto&) { return std::vector<int>{11, 12, 13, 21, 31}; });
    if (!shading.empty() && !shadingRead) {
        if (startFileProblems.size() == shadingToldBefore) tell(shading, "");
        startFileProblems.back() += "\n\n" + std::string(kNoShading);
    }
    if (shadingRead) {
        // Taken only whole: every table with its rows, each month table with its twelve months; a
        // table left out or a row that does not read would change the shading without a word.
        std::string reason;
        for (int section : {11, 12, 13, 21, 31}) {
            const int lines = shadingSource.LineCount(section);
            if (reason.empty() && lines < 1) reason = "Varjostustaulukossa " + std::to_string(section) + " ei ole yhtään riviä.";
            for (int i = 1; i <= lines && reason.empty(); ++i) {
                const std::string row = shadingSource.Line(section, i);
                const std::string line = row + ";" + std::to_string(section);
                const int r = shadingTables.AddFromLine(line.c_str());
                if (r < 0) {
                    reason = "Varjostustaulukon " + std::to_string(section) + " rivi " + std::to_string(i) +
                             " on virheellinen (rivillä pitää olla avain ja yhdeksän lukua): " + row.substr(0, 80);
                    continue;
                }
                // A factor reduces the radiation: it lies between none of it and all of it.
                for (int k = 1; k <= sateily::kOrientations && reason.empty(); ++k)
                    if (const double factor = shadingTables.Row(r)->Double(k); !(factor >= 0.0 && factor <= 1.0))
                        reason = "Varjostustaulukon " + std::to_string(section) + " rivillä " + std::to_string(i) +
                                 " suunnan " + radiation.orientationNames[k - 1] + " (" + std::to_string(k + 1) +
                                 ". luku) varjostuskerroin on " + RuleNumber(factor) +
                                 "; kerroin on 0 ... 1 (osuus säteilystä, joka pääsee ikkunaan): " + row.substr(0, 80);
            }
            if (reason.empty() && section < 20 && shadingTables.RowCountOfTable(section) != 12)
                reason = "Varjostustaulukossa " + std::to_string(section) + " on " + std::to_string(shadingTables.RowCountOfTable(section)) +
                         " kuukautta; pitää olla 12.";
        }
        if (!reason.empty()) {
            tell(shading, reason);
            startFileProblems.back() += "\n\n" + std::string(kNoShading);
            shadingTables.Clear();
            shadingSource.Clear();
        }
    }

    path = pathOf(vocabulary.Text(12, 4));
    if (!path.empty()) structureLibraryProblem = ReadLibraryFile(structureLibrary, path);
    if (!structureLibraryProblem.empty()) startFileProblems.push_back(structureLibraryProblem);

    radiation.defaultGroupName = vocabulary.Text(301, 1);
    for (int o = 0; o < sateily::kOrientations; ++o) radiation.orientationNames[o] = vocabulary.Text(301, o + 2);
    currency = std::string(vocabulary.Text(351, 4)).substr(0, kMaxCurrency);
}

void KaikkiData::ResetParameters() {
    parameters.Clear();
    for (const Parameter& p : kDefaultParameters) parameters.Add(p.key, p.value);
    for (int key = 271; key <= 277; ++key) parameters.Add(key, 0.0);
    for (int key = 301; key <= 349; ++key) parameters.Add(key, 0.0);

    projectTexts.Clear();
    projectTexts.AddSection(100);
    projectTexts.AddSection(101);
    // Address, year, identifier, issuer and orderer empty; issued today and valid for the
    // certificate's term; district heat with water radiators; no heat storages.
    for (int line = 1; line <= 11; ++line) projectTexts.AppendLine(101, " ");
    const std::string today = Today();
    projectTexts.AppendLine(101, today);
    projectTexts.AppendLine(101, CertificateValidUntil(today));
    for (const char* line : {"Kaukolämpö", "Vesiradiaattorit, menovesi 90/paluuvesi 70 C", " ", " ", " "})
        projectTexts.AppendLine(101, line);
    projectTexts.AddSection(102);
    for (int s = 201; s <= 206; ++s) projectTexts.AddSection(s);
    for (int s = 301; s <= 306; ++s) projectTexts.AddSection(s);
    for (int i = 0; i < 4; ++i) projectTexts.AppendLine(306, "-");
    for (const char* line : {"Lahti", "Kaukolämpö", " "}) projectTexts.AppendLine(307, line);

    if (std::string problem = LoadWeatherData(3); !problem.empty())
        startFileProblems.push_back(problem + "\n\nMallissa ei ole säätietoja; laskennan tulokset eivät ole oikeita.");
}

void KaikkiData::DateUndatedCertificate() {
    constexpr int kIssued = 12, kValidUntil = 13;
    if (projectTexts.LineCount(101) < kValidUntil) return;
    auto blank = [](const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; };
    std::string issued = projectTexts.Line(101, kIssued);
    if (blank(issued)) {
        issued = Today();
        projectTexts.ReplaceLine(101, kIssued, issued);
    }
    if (blank(projectTexts.Line(101, kValidUntil))) projectTexts.ReplaceLine(101, kValidUntil, CertificateValidUntil(issued));
}

void KaikkiData::StartFromTemplate() {
    DateUndatedCertificate();
    projectFile.fileName.clear();
}

std::string KaikkiData::CertificateValidUntil(const std::string& issued) {
    // d.M.yyyy: three numbers parted by dots, nothing else.
    int day = 0, month = 0, year = 0;
    char tail = 0;
    if (std::sscanf(issued.c_str(), "%2d.%2d.%4d%c", &day, &month, &year, &tail) != 3 || day < 1 ||
        day > 31 || month < 1 || month > 12 || year < 1)
        return issued;
    year += kCertificateYears;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap) day = 28;
    return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

std::string KaikkiData::WeatherDataProblem(int zone) const {
    std::string path = "Saatiedot_" + std::to_string(calculationModel + 1) + std::to_string(zone) + ".dat";
    if (ProgramFilePath(path, 1, 0) < 0) return std::string();
    TarkHetVektori readPeriods{20, 20};
    SateilyVektori readRadiation{20, 20};
    std::vector<std::string> temperatureLines, radiationLines;
    const std::string problem = ReadWeatherFile(path, readPeriods, readRadiation, temperatureLines, radiationLines);
    return problem.empty() ? problem : platform::ReadFailureMessage(path, problem);
}

std::string KaikkiData::LoadWeatherData(int zone) {
    std::string path = "Saatiedot_" + std::to_string(calculationModel + 1) + std::to_string(zone) + ".dat";
    if (ProgramFilePath(path, 1, 0) < 0) return std::string();
    // Read and checked whole first: a file cut or damaged half way would leave the months of one
    // zone beside the radiation of another.
    TarkHetVektori readPeriods{20, 20};
    SateilyVektori readRadiation{20, 20};
    std::vector<std::string> temperatureLines, radiationLines;
    if (const std::string problem = ReadWeatherFile(path, readPeriods, readRadiation, temperatureLines, radiationLines);
        !problem.empty())
        return platform::ReadFailureMessage(path, problem);
    periods.Clear();
    for (const std::string& line : temperatureLines) periods.AddFromLine(line);
    radiation.Clear();
    for (const std::string& line : radiationLines) radiation.AddFromLine(line);
    return std::string();
}
