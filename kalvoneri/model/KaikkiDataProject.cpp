// The project file "*.ene" of the energy program: a sectioned text file that holds the whole model
// of the container. The reader also takes the sections of older versions (101 spaces, 301
// radiation, 501 ventilation, 901 texts), which are never written.

#include "kalvoneri/model/KaikkiData.h"

#include "kalvoneri/model/ModelCheck.h"
#include "kalvoneri/model/OutsideTyped.h"
#include "kalvoneri/model/ProjectFields.h"
#include "kalvoneri/model/ValueRules.h"

#include "common/TextRoutines.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

constexpr int kFileKind = 7;
constexpr int kFileVersion = 20;
constexpr std::size_t kMaxLoggedLine = 200;   // characters of a bad line shown in the log
constexpr std::size_t kMaxShownLine = 80;     // characters of an unreadable row shown in a refusal
constexpr int kRepeatedKey = -10;             // the row-error code of a parameter key given again

// Project-text sections of the file and the sections of projectTexts they hold.
struct TextSection {
    int file, texts;
};
constexpr TextSection kTextSections[] = {
    {709, 102}, {710, 100}, {711, 201}, {712, 202}, {713, 203}, {714, 204}, {715, 205}, {716, 206},
    {721, 301}, {722, 302}, {723, 303}, {724, 304}, {725, 305}, {726, 306}, {727, 307},
};

// Line `line` of the section, or "" when the section has fewer lines (the store's own Line would
// reach into the next section).
std::string LineOf(const CSVTiedosto& file, int section, int line) {
    if (line < 1 || line > file.LineCount(section)) return {};
    return file.Line(section, line);
}

// A whole-number field read as the C library's atol reads it (what does not parse reads 0),
// without its undefined overflow.
int LeadingInt(const std::string& text) {
    return static_cast<int>(std::clamp<long>(platform::ParseLeadingInt(text), INT_MIN, INT_MAX));
}

// The lines before the first section header: the file's own notes (a template's sources), which
// no section holds and the reader passes over.
std::vector<std::string> NotesBeforeSections(const CSVTiedosto& file) {
    std::vector<std::string> notes;
    for (int i = 0, n = file.lines.Count(); i < n && !CSVTiedosto::IsHeader(file.lines.Get(i)); ++i)
        notes.push_back(file.lines.Get(i));
    return notes;
}

bool IsBlankLine(const std::string& line);
bool HoldsRows(const CSVTiedosto& f, int section);

// Whether the file is a project that ends right after its kind (section 1), or right after the
// header of section 1 before the kind: no version line and no section after it, so that nothing of
// the model is there to read.
bool EndsAfterKind(const CSVTiedosto& file) {
    if (!file.HasSection(1) || file.LineCount(2) > 0) return false;
    if (HoldsRows(file, 1) && LeadingInt(LineOf(file, 1, 1)) != kFileKind) return false;
    for (int i = 0, n = file.lines.Count(); i < n; ++i) {
        const std::string& line = file.lines.Get(i);
        if (CSVTiedosto::IsHeader(line) && line != CSVTiedosto::HeaderLine(1) && line != CSVTiedosto::HeaderLine(2)) return false;
    }
    return true;
}

// The folder of a project path without its final separator; "" for a bare file name.
std::string ProjectFolder(const std::string& path) { return platform::SplitPath(path).first; }

// The lines of the project file, section by section in write order. Built as one list and handed
// to the store at once: appending line by line re-indexes the store's sections every time.
class ProjectLines {
  public:
    void Section(int number) { lines_.Add(CSVTiedosto::HeaderLine(number)); }
    void Line(const std::string& text) { lines_.Add(text); }
    void Rows(int section, const ZELvektori& table) {
        if (table.count <= 0) return;
        Section(section);
        for (int r = 0; r < table.count; ++r) Line(KaikkiData::RowLine(table, r));
    }
    void CopyOf(const CSVTiedosto& from, int fromSection, int section) {
        Section(section);
        const int n = from.LineCount(fromSection);
        for (int i = 1; i <= n; ++i) Line(from.Line(fromSection, i));
    }
    const platform::StringList& List() const { return lines_; }

  private:
    platform::StringList lines_;
};

// Replaces the lines of a project-text section by those of the file's section, whatever their
// number: the writer writes every line the model holds, none when it holds none. A file without
// the section (an older one, or one cut before it) leaves the model's lines.
void ReplaceTexts(const CSVTiedosto& file, int fileSection, CSVTiedosto& texts, int textSection) {
    if (!file.HasSection(fileSection)) return;
    const int n = file.LineCount(fileSection);
    texts.DeleteSection(textSection, 0);
    for (int i = 1; i <= n; ++i) texts.AppendLine(textSection, file.Line(fileSection, i));
}

void AddMissingParameters(ZELlukuparivektori& parameters);

// The sections SaveProject writes, in its order, with the older sections that stand for them. A
// row section is written only for a table with rows.
struct WrittenSection {
    int number;
    bool rows;
    int older;  // the older section read in its place, or 0
};
constexpr WrittenSection kWrittenSections[] = {
    {1, false, 0},   {2, false, 0},    {3, false, 0},   {102, true, 101},  {201, true, 0},  {302, true, 301},
    {401, true, 0},  {502, true, 501}, {602, true, 0},  {701, false, 0},   {702, false, 0}, {703, false, 0},
    {704, false, 0}, {705, false, 0},  {709, false, 0}, {710, false, 901}, {711, false, 0}, {712, false, 0},
    {713, false, 0}, {714, false, 0},  {715, false, 0}, {716, false, 0},   {721, false, 0}, {722, false, 0},
    {723, false, 0}, {724, false, 0},  {725, false, 0}, {726, false, 0},   {727, false, 0},
};

// What an older section's layout lacked and what was taken for it, for the user to check.
constexpr struct {
    int section, current;
    const char* taken;
} kOlderLayouts[] = {
    {101, 102, "tilat: rakennuksen tilavuus = lämmitetty ilmatilavuus; lämpökapasiteetti 0 (lämpökuormat hyödynnetään "
          "kokonaan); ilmanvuotoluku n50 0 (ei erillistä ilmanvuotoa); käyttöveden häviöt 0; häviöistä lämmöksi 0 %; "
          "lämmityksen hyötysuhde ja hinta laskennan asetuksista; ei jäähdytystä; lämpötilaryhmä 1"},
    {301, 302, "säteilyryhmät: vinojen ilmansuuntien (koillinen, kaakko, lounas, luode) säteily 0"},
    {501, 502, "koneellinen ilmanvaihto: käyntiaika 0 h/vrk ja 0 vrk/viikko, käyntiajan kerroin 0 (rivi ei lisää "
          "ilmanvaihdon häviöitä); lämmöntalteenotto kaikkina kuukausina"},
};

// The written sections that the file lacks (see KaikkiData::missingSections), and the file's last
// one when sections are missing after it (the file ends early).
void FindMissingSections(const CSVTiedosto& file, std::vector<int>& missing, int& cutIn) {
    missing.clear();
    cutIn = 0;
    // A file of an older version never had the sections added since; its own are not known to
    // end anywhere in particular.
    for (const auto& older : kOlderLayouts)
        if (file.HasSection(older.section)) return;
    auto has = [&file](const WrittenSection& s) {
        return file.HasSection(s.number) || (s.older != 0 && file.HasSection(s.older));
    };
    const int n = static_cast<int>(std::size(kWrittenSections));
    int last = -1;  // index of the last written section the file has
    for (int i = 0; i < n; ++i)
        if (has(kWrittenSections[i])) last = i;
    for (int i = 0; i < n; ++i) {
        const WrittenSection& s = kWrittenSections[i];
        if (has(s) || (s.rows && i < last)) continue;
        missing.push_back(s.number);
    }
    // A project-text section holds any number of lines, the last one too: a file whose every
    // section is there ends where it should.
    if (last >= 0 && last < n - 1) cutIn = kWrittenSections[last].number;
}

std::string Where(int section, int line, const char* name);
std::vector<std::string> LineFields(const std::string& line);

// A line that holds nothing but blanks: it carries no row, so a row section passes over it.
bool IsBlankLine(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// Whether a section holds a row: a section of blank lines holds none, as the writer writes a table
// without rows.
bool HoldsRows(const CSVTiedosto& f, int section) {
    for (int i = 1, n = f.LineCount(section); i <= n; ++i)
        if (!IsBlankLine(f.Line(section, i))) return true;
    return false;
}

// The sections that hold a fixed number of lines, one value each: a line past them belongs to no
// value, such as the rows of a section whose header line was lost.
constexpr struct {
    int section, lines;
} kFixedSections[] = {{1, 1}, {2, 1}, {3, 2}, {701, 4}, {702, 1}, {703, 6}};

// Whether the reader knows the section: one written, or an older one read in a written one's place.
bool IsKnownSection(int number) {
    if (number == 901) return true;
    for (const WrittenSection& s : kWrittenSections)
        if (s.number == number || (s.older != 0 && s.older == number)) return true;
    return false;
}

std::string Shown(const std::string& line) {
    return "\"" + line.substr(0, kMaxShownLine) + (line.size() > kMaxShownLine ? "...\"" : "\"");
}

// Why the sections of the file are not those of a project file as written, "" when they are: a
// section that comes twice (the reader would take only the last), a section this version of the
// format does not have (its rows would be read by no one), a line past the lines of a section of
// single values (a row whose section header was lost), and, in a file that goes on to its last
// section, a section the writer always writes that is missing, the spaces missing while the file's
// rows belong to them, and the temperature groups missing beside the radiation groups. A file that ends early is not refused here:
// the reader names what it lacks. Lines before the first header are the file's own notes.
std::string SectionsProblem(const CSVTiedosto& f) {
    const bool current = LeadingInt(LineOf(f, 2, 1)) == kFileVersion;
    std::map<int, int> headerLine;  // section -> its file line
    for (int i = 0, n = f.lines.Count(); i < n; ++i) {
        const std::string& line = f.lines.Get(i);
        if (!CSVTiedosto::IsHeader(line)) continue;
        const int number = LeadingInt(line.substr(CSVTiedosto::kHeaderPrefix.size()));
        const std::string header = "tiedoston rivi " + std::to_string(i + 1) + " " + Shown(line);
        const bool rowLike = line != CSVTiedosto::HeaderLine(number);
        const char* hint = rowLike ? " (rivi alkaa kuin osion otsikko \"[ ==== \", joten se luetaan otsikoksi)" : "";
        if (const auto seen = headerLine.find(number); seen != headerLine.end())
            return "Osio " + std::to_string(number) + " on tiedostossa kahdesti: tiedoston rivillä " +
                   std::to_string(seen->second) + " ja " + header + hint;
        if (current && !IsKnownSection(number))
            return "Tiedostossa on osio " + std::to_string(number) + ", jota projektitiedostossa ei ole: " + header + hint;
        headerLine[number] = i + 1;
    }
    for (const auto& fixed : kFixedSections)
        for (int i = fixed.lines + 1, n = f.LineCount(fixed.section); i <= n; ++i)
            if (const std::string line = f.Line(fixed.section, i); !IsBlankLine(line))
                return Where(fixed.section, i, nullptr) + "osiossa on " + std::to_string(fixed.lines) +
                       (fixed.lines == 1 ? " rivi" : " riviä") +
                       ", joten tämä rivi ei kuulu mihinkään osioon (sen osion otsikkorivi puuttuu): " + Shown(line);
    // An older file lacks the sections its version never had.
    for (const auto& older : kOlderLayouts)
        if (f.HasSection(older.section)) return {};
    if (!f.HasSection(kWrittenSections[std::size(kWrittenSections) - 1].number)) return {};
    auto rowsIn = [&f](int section) { return HoldsRows(f, section); };
    for (const WrittenSection& s : kWrittenSections)
        if (!s.rows && !f.HasSection(s.number))
            return "Tiedostosta puuttuu osio " + std::to_string(s.number) + ", vaikka sitä seuraavat osiot ovat tiedostossa";
    // The spaces and the temperature groups are written only for a model that has them; a file
    // whose rows refer to them has lost them.
    const struct {
        int section, texts, doubles, space;
    } kSpaceUsers[] = {{401, rakosa::kTexts, rakosa::kDoubles, rakosa::kSpace},
                       {502, iv::kTexts, iv::kDoubles, iv::kSpace},
                       {602, slaite::kTexts, slaite::kDoubles, slaite::kSpace}};
    if (!rowsIn(102))
        for (const auto& user : kSpaceUsers)
            for (int i = 1, n = f.LineCount(user.section); i <= n; ++i) {
                const std::vector<std::string> fields = LineFields(f.Line(user.section, i));
                const std::size_t at = static_cast<std::size_t>(user.texts + user.doubles + user.space);
                if (at < fields.size() && LeadingInt(fields[at]) >= 0)
                    return "Tiedostosta puuttuvat tilat (osio 102), vaikka osion " + std::to_string(user.section) + " rivi " +
                           std::to_string(i) + " on tilan " + fields[at] + " rivi";
            }
    // A model without weather data has neither; the zone's weather brings both.
    if (rowsIn(302) && !rowsIn(201))
        return "Tiedostosta puuttuvat lämpötilaryhmät (osio 201), vaikka säteilyryhmät (osio 302) ovat tiedostossa";
    return {};
}

// The row tables a project file fills, and where their rows came from: the file section read (an
// older one or the current one) and the file line of each row, in the table's order, by the
// current section.
struct RowTables {
    TilaVektori& spaces;
    TarkHetVektori& periods;
    SateilyVektori& radiation;
    RakOsaVektori& components;
    IvVektori& ventilation;
    SlaiteVektori& appliances;
};
struct RowOrigins {
    std::map<int, int> section;
    std::map<int, std::vector<int>> lines;
    bool spaces = false, periods = false;  // whether the file gave them (else the model's stay)
    // Older mechanical ventilation rows whose system type was outside 0-3 and read as 0: the line
    // of section 501 and the type it held.
    std::vector<std::pair<int, int>> systemTypesRead;
    // Values outside what they may mean that were read as the format defines their reading: what the
    // reader tells the user, one line a value.
    std::vector<std::string> valuesReadAs;
};
using RowReport = std::function<void(int section, int line, int code, const std::string& text)>;
std::string Where(int section, int line, const char* name);

// A column whose values outside what they may mean read as another value, and why.
struct ReadAs {
    int section;
    int column;    // a double column, or an integer column when `code`
    bool code;
    bool (*applies)(const ZELalkio& row);
    double (*read)(double value);
    const char* what;
    const char* why;
};
// The heat-recovery months of a supply-and-exhaust or exhaust-only row: a value outside
// 6000000 ... 6111111 (but 0, not given) reads as every month on.
bool HasRecoveryMonths(const ZELalkio& r) {
    const int type = r.Int(iv::kSystemType);
    return r.Int(iv::kKind) == iv::kMechanical && (type == iv::kSupplyExhaust || type == iv::kExhaustOnly);
}
double RecoveryMonthsRead(double m) { return m != 0.0 && !iv::IsMonthFlags(m) ? iv::kEveryMonthOn : m; }
constexpr const char* kMonthsWhat = "lämmöntalteenoton kuukaudet";
constexpr const char* kMonthsWhy = "luku 6000000 ... 6111111 valitsee kuukaudet, ja muu luetaan kaikiksi kuukausiksi";
const ReadAs kReadAs[] = {
    {102, tila::kTemperatureGroup, false, [](const ZELalkio&) { return true; },
     [](double g) { return g <= 0.0 ? 1.0 : std::floor(g); }, "lämpötilaryhmä",
     "0 tai alle tarkoittaa ryhmää 1, ja ryhmä on luvun kokonaisosa"},
    {502, iv::kSystemType, true, [](const ZELalkio& r) { return r.Int(iv::kKind) == iv::kMechanical; },
     [](double t) { return t < double(iv::kSupplyExhaust) || t > double(iv::kHeatPumpHeating) ? double(iv::kSupplyExhaust) : t; },
     "järjestelmän tyyppi", "tyyppejä on 0 ... 3, ja muu luetaan tyypiksi 0, tulo- ja poistoilma"},
    {502, iv::kConsumptionUnit, false, [](const ZELalkio& r) { return r.Int(iv::kKind) == iv::kHotWater; },
     [](double u) { return u < 0.0 || u >= 6.0 ? 3.0 : std::floor(u); }, "kulutuksen yksikkö",
     "yksiköt ovat 0 ... 5, muu luetaan yksiköksi 3, m3 tunnissa, ja yksikkö on luvun kokonaisosa"},
    {502, iv::kHeatLoadShare, false, [](const ZELalkio& r) { return r.Int(iv::kKind) == iv::kHotWater; },
     [](double share) { return share < 0.0 || share > 100.0 ? 0.0 : share; }, "häviöistä lämmöksi",
     "osuus on 0 ... 100 %, ja muu luetaan arvoksi 0"},
    {502, iv::kFlagsJanJun, false, HasRecoveryMonths, RecoveryMonthsRead, kMonthsWhat, kMonthsWhy},
    {502, iv::kFlagsJulDec, false, HasRecoveryMonths, RecoveryMonthsRead, kMonthsWhat, kMonthsWhy},
};

// Reads the values of a table's rows that lie outside what they may mean as the format defines
// them (a space's group 0 as group 1, a system type 9 as 0, ...), each named in the origins'
// valuesReadAs by the section and line it came from.
void ReadAsDescribed(ZELvektori& table, RowOrigins& origins, int section) {
    const std::vector<int>& lines = origins.lines[section];
    const int fileSection = origins.section.count(section) != 0 ? origins.section.at(section) : section;
    for (int r = 0; r < table.count; ++r) {
        ZELalkio& row = *table.Row(r);
        for (const ReadAs& rule : kReadAs) {
            if (rule.section != section || !rule.applies(row)) continue;
            const double value = rule.code ? row.Int(rule.column) : row.Double(rule.column);
            const double read = rule.read(value);
            if (read == value || !std::isfinite(value)) continue;
            if (rule.code) row.SetInt(rule.column, static_cast<int>(read));
            else row.SetDouble(rule.column, read);
            const int line = r < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(r)] : 0;
            origins.valuesReadAs.push_back(Where(fileSection, line, row.Text(0)) + rule.what + " " + RuleNumber(value) +
                                           " luettiin arvoksi " + RuleNumber(read) + " (" + rule.why + ")");
        }
    }
}

// What a section of the file holds, for every section the reader reads: the current sections
// replace the older ones that stand for them.
void AddRowLine(RowOrigins& origins, int section, int fileSection, int row, int line) {
    origins.section[section] = fileSection;
    std::vector<int>& lines = origins.lines[section];
    lines.insert(lines.begin() + std::min<std::size_t>(static_cast<std::size_t>(row), lines.size()), line);
}

// An older space: one text, six doubles and the kind. The columns the older layout lacks read as
// 0, as that version computed them (no heat capacity, so every gain is used; no leakage of its own,
// since its natural ventilation stood for the infiltration; no share of the system losses as
// heat), the building volume a copy of the heated volume, the heating efficiency and price the
// project's settings. The older program had no cooling and only group 1: a space without cooling
// in group 1 computes as its 0 did.
int AddOlderSpace(TilaVektori& spaces, const std::string& line, double heatingEfficiency, double energyPrice) {
    ZELvektori older(1, 1);
    older.SetLayout(1, 1, 6);
    int r = older.AddFromLine(line);
    if (r < 0) return r;
    const ZELalkio& o = *older.Row(r);
    double d[tila::kDoubles] = {};
    for (int k = 0; k < 6; ++k) d[k] = o.Double(k);
    d[tila::kBuildingVolume] = d[tila::kVolume];
    d[tila::kHeatingEfficiency] = heatingEfficiency;
    d[tila::kHeatingPrice] = energyPrice;
    double fresh[tila::kDoubles];
    tila::NewSpaceValues(fresh);
    d[tila::kCoolingEfficiency] = -fresh[tila::kCoolingEfficiency];
    d[tila::kCoolingSetPoint] = fresh[tila::kCoolingSetPoint];
    d[tila::kTemperatureGroup] = 1.0;
    const char* texts[] = {o.Text(0)};
    const int kind = o.Int(0);
    return spaces.AddRow(texts, d, &kind);
}

// An older radiation row: everything from the last ';' on becomes four zeros and the integer -1.
int AddOlderRadiation(SateilyVektori& radiation, std::string& line) {
    const std::size_t last = line.rfind(';');
    if (last == std::string::npos) return -1;
    line.replace(last, std::string::npos, ";0;0;0;0;-1");
    return radiation.AddFromLine(line);
}

// An older ventilation row: two texts, five doubles and the four integers; doubles 5-9 are 0. A
// system type outside 0-3 reads as 0 (supply and exhaust air); `systemType` gets the type the
// line held.
int AddOlderVentilation(IvVektori& ventilation, const std::string& line, int& systemType) {
    static const std::vector<int> kOlderTypes = {11, kFieldText, kFieldText, kFieldDouble, kFieldDouble,
                                                 kFieldDouble, kFieldDouble, kFieldDouble, kFieldInt,
                                                 kFieldInt, kFieldInt, kFieldInt};
    std::vector<std::string> texts(2);
    std::vector<double> doubles(iv::kDoubles, 0.0);
    std::vector<int> ints(iv::kInts, 0);
    const int r = SplitTypedFields(';', line, kOlderTypes, &texts, &doubles, &ints, 0);
    if (r != 0) return r;
    systemType = ints[iv::kSystemType];
    if (systemType < iv::kSupplyExhaust || systemType > iv::kHeatPumpHeating) ints[iv::kSystemType] = iv::kSupplyExhaust;
    const char* t[] = {texts[0].c_str(), texts[1].c_str()};
    return ventilation.AddRow(t, doubles.data(), ints.data());
}

bool NumberOf(std::string text, double& value);

// The settings of section 701 as a file gives them, the model's own for the lines it lacks. A line
// that holds no number refuses the file before it is read (UnreadableSettingLinesProblem).
struct Settings {
    double energyPrice, heatingEfficiency, a0, tau0;
};
Settings SettingsOf(const CSVTiedosto& f, const Settings& current) {
    Settings s = current;
    double* const values[] = {&s.energyPrice, &s.heatingEfficiency, &s.a0, &s.tau0};
    for (int line = 1; line <= 4; ++line)
        if (f.LineCount(701) >= line && !NumberOf(LineOf(f, 701, line), *values[line - 1])) *values[line - 1] = 0.0;
    return s;
}

// Reads the row sections of the file into the tables, each table cleared first when the file
// gives it (the spaces and the temperature groups stay when it does not). A row that does not
// parse is left out and reported.
void ReadRowSections(const CSVTiedosto& f, const RowTables& t, const Settings& settings, const std::string& folder,
                     const RowReport& report, RowOrigins& origins) {
    auto readRows = [&](ZELvektori& table, int section) {
        // Fields after a row's last are ignored, as the table reads them.
        for (int i = 1, n = f.LineCount(section); i <= n; ++i) {
            const std::string line = f.Line(section, i);
            if (IsBlankLine(line)) continue;  // holds no row
            const int r = table.AddFromLine(line);
            if (r < 0) report(section, i, r, line);
            else AddRowLine(origins, section, section, r, i);
        }
    };
    // Each older section, converted row by row; the current section replaces it.
    auto readOlder = [&](ZELvektori& table, int older, int section, const auto& add) {
        table.Clear();
        origins.lines.erase(section);
        for (int i = 1, n = f.LineCount(older); i <= n; ++i) {
            std::string line = f.Line(older, i);
            if (IsBlankLine(line)) continue;
            const int r = add(line, i);
            if (r < 0) report(older, i, r, line);
            else AddRowLine(origins, section, older, r, i);
        }
        if (HoldsRows(f, section)) {
            table.Clear();
            origins.lines.erase(section);
            readRows(table, section);
        }
    };

    // A table the file gives no row of stays as the model has it: the writer leaves both out of a
    // model that has none.
    origins.spaces = HoldsRows(f, 101) || HoldsRows(f, 102);
    if (origins.spaces)
        readOlder(t.spaces, 101, 102, [&](std::string& line, int) {
            return AddOlderSpace(t.spaces, line, settings.heatingEfficiency, settings.energyPrice);
        });
    origins.periods = HoldsRows(f, 201);
    if (origins.periods) {
        t.periods.Clear();
        readRows(t.periods, 201);
    }
    readOlder(t.radiation, 301, 302, [&](std::string& line, int) { return AddOlderRadiation(t.radiation, line); });
    t.components.Clear();
    if (f.LineCount(401) > 0) {
        t.components.name = folder;
        readRows(t.components, 401);
    }
    origins.systemTypesRead.clear();
    readOlder(t.ventilation, 501, 502, [&](const std::string& line, int line501) {
        int type = 0;
        const int r = AddOlderVentilation(t.ventilation, line, type);
        if (r >= 0 && t.ventilation.Row(r)->Int(iv::kKind) == iv::kMechanical && type != t.ventilation.Row(r)->Int(iv::kSystemType))
            origins.systemTypesRead.emplace_back(line501, type);
        return r;
    });
    if (origins.spaces) ReadAsDescribed(t.spaces, origins, 102);
    ReadAsDescribed(t.ventilation, origins, 502);
    t.appliances.Clear();
    if (f.LineCount(602) > 0) {
        t.appliances.name = folder;
        readRows(t.appliances, 602);
    }
}

// "Osion 401 rivi 3 (Ulkoseinä): " or "Osion 701 rivi 2: ".
std::string Where(int section, int line, const char* name) {
    if (line <= 0) return "Osio " + std::to_string(section) + ": ";
    std::string text = "Osion " + std::to_string(section) + " rivi " + std::to_string(line);
    if (name != nullptr && name[0] != '\0' && std::string(name) != "?") text += " (" + std::string(name) + ")";
    return text + ": ";
}

// The ';'-separated fields of a row line, as written.
std::vector<std::string> LineFields(const std::string& line) {
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t end = line.find(';', from);
        fields.push_back(line.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) return fields;
        from = end + 1;
    }
}

// The number a text holds as a whole, read as the row tables read a number field; false when it
// holds none.
bool NumberOf(std::string text, double& value) {
    return ParseBoundedNumber(text, &value, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()) == 0;
}

// How a row section lays out its lines (the older sections their own), and the texts and numbers
// of the current section that the reader fills from them.
struct RowLayout {
    int section, current, texts, doubles, ints, currentTexts, currentDoubles;
};
constexpr RowLayout kRowLayouts[] = {
    {101, 102, 1, 6, 1, tila::kTexts, tila::kDoubles},
    {102, 102, tila::kTexts, tila::kDoubles, tila::kInts, tila::kTexts, tila::kDoubles},
    {201, 201, tarkhet::kTexts, tarkhet::kDoubles, tarkhet::kInts, tarkhet::kTexts, tarkhet::kDoubles},
    {302, 302, sateily::kTexts, sateily::kDoubles, sateily::kInts, sateily::kTexts, sateily::kDoubles},
    {401, 401, rakosa::kTexts, rakosa::kDoubles, rakosa::kInts, rakosa::kTexts, rakosa::kDoubles},
    {501, 502, 2, 5, 4, iv::kTexts, iv::kDoubles},
    {502, 502, iv::kTexts, iv::kDoubles, iv::kInts, iv::kTexts, iv::kDoubles},
    {602, 602, slaite::kTexts, slaite::kDoubles, slaite::kInts, slaite::kTexts, slaite::kDoubles},
};
const RowLayout* LayoutOf(int section) {
    for (const RowLayout& l : kRowLayouts)
        if (l.section == section) return &l;
    return nullptr;
}

// The first code of a row line (a kind, a reference, a choice) that is not a whole number: the row
// tables read a code field by its whole part, so that "1.5" would point at row 1 without a word.
// The older sections are named by the fields of the current ones. "" when every code is whole.
std::string FractionalCodeProblem(int section, const std::string& line) {
    const RowLayout* layout = LayoutOf(section);
    if (layout == nullptr) return {};
    const std::vector<std::string> fields = LineFields(line);
    for (int k = 0; k < layout->ints; ++k) {
        const std::size_t at = static_cast<std::size_t>(layout->texts + layout->doubles + k);
        double value = 0.0;
        if (at >= fields.size() || !NumberOf(fields[at], value) || value == std::floor(value)) continue;
        const int column = layout->currentTexts + layout->currentDoubles + k;
        std::string name = "koodi";
        for (const ProjectField& field : ProjectFieldTable())
            if (field.section == layout->current && field.column == column) {
                name = FieldName(field.rule);
                break;
            }
        return name + " on " + fields[at] + "; sallittu on kokonaisluku";
    }
    return {};
}

// The lines of sections 3 and 703, one whole number each, read as the C library's atol reads them:
// a line that is not a number as a whole reads as the whole number it begins with (0 when none),
// which is named in *readAs ("Osion 703 rivi 5: \"abc\" luettiin arvoksi 0"). The first value
// that its rule refuses (a number with a fraction, one out of its range, a choice off its list)
// refuses the file: "" when none.
std::string WholeLinesProblem(const CSVTiedosto& f, std::vector<std::string>* readAs) {
    namespace v = valuerule;
    const struct {
        int section, line;
        FieldRuleRef rule;
    } kLines[] = {{3, 1, &v::kCalculationModel}, {3, 2, &v::kClimateZone},  {703, 1, &v::kCarriedInteger},
                  {703, 2, &v::kCarriedInteger}, {703, 3, &v::kCarriedInteger}, {703, 4, &v::kCarriedInteger},
                  {703, 5, &v::kPictureStorage}, {703, 6, &v::kBlackWhitePrint}};
    for (const auto& l : kLines) {
        if (f.LineCount(l.section) < l.line) continue;
        const std::string text = LineOf(f, l.section, l.line);
        double value = 0.0;
        if (!NumberOf(text, value)) {
            value = LeadingInt(text);
            if (readAs != nullptr)
                readAs->push_back(Where(l.section, l.line, nullptr) + "\"" + text.substr(0, kMaxShownLine) + "\" luettiin arvoksi " +
                                  platform::FormatInt(static_cast<long long>(value)));
        }
        std::string why;
        if (const ValueRule* const* rule = std::get_if<const ValueRule*>(&l.rule)) why = (*rule)->Problem(value);
        else if (const ChoiceRule* const* choice = std::get_if<const ChoiceRule*>(&l.rule)) why = (*choice)->Problem(value);
        if (!why.empty()) return Where(l.section, l.line, nullptr) + why;
    }
    return {};
}

// "lämpökuormien hyödyntämisen a0 on \"abc\", ei luku; sallittu on vähintään 0": a number field
// whose text is no number, with what its rule allows.
std::string NotANumber(const std::string& name, const FieldRuleRef& rule, const std::string& text) {
    const std::string held = text.find_first_not_of(' ') == std::string::npos ? " on tyhjä" : " on " + Shown(text) + ", ei luku";
    return name + held + "; sallittu on " + FieldAllowed(rule);
}

// Why a line of the parameters (section 705) that the pair reader cannot take is not one: its key
// is no whole number, or its value is missing, no number or beyond what the file keeps. Named by the
// parameter the key stands for, with what its rule allows and the line as the file holds it.
std::string ParameterLineProblem(const std::string& line) {
    const std::vector<std::string> fields = LineFields(line);
    double key = 0.0;
    if (!NumberOf(fields[0], key) || key != std::floor(key) || key < INT_MIN || key > INT_MAX)
        return "parametrin avain on " + Shown(fields[0]) + "; sallittu on kokonaisluku: " + Shown(line);
    const ProjectField* field = FieldAt(705, static_cast<int>(key));
    const FieldRuleRef rule = field != nullptr ? field->rule : FieldRuleRef(&valuerule::kOtherParameter);
    const std::string name = FieldName(rule) + " (avain " + platform::FormatInt(static_cast<long long>(key)) + ")";
    double value = 0.0;
    if (fields.size() < 2 || !NumberOf(fields[1], value))
        return NotANumber(name, rule, fields.size() < 2 ? std::string() : fields[1]) + ": " + Shown(line);
    return name + " on " + fields[1].substr(0, kMaxShownLine) + "; sallittu on " + FieldAllowed(rule) + ": " + Shown(line);
}

// The first line of the settings (701) or the parameters (705) that holds no number where the file
// keeps one: the reader would take it as another value (0) or leave the key out, and a save would
// then write that value or lose the key. A file that ends inside its parameters has its last line
// cut: the reader leaves that line out and names it with the cut. "" when every line holds its
// number.
std::string UnreadableSettingLinesProblem(const CSVTiedosto& f) {
    std::vector<int> missing;
    int cutIn = 0;
    FindMissingSections(f, missing, cutIn);
    for (int line = 1; line <= std::min(f.LineCount(701), 4); ++line) {
        const std::string text = LineOf(f, 701, line);
        double value = 0.0;
        if (NumberOf(text, value)) continue;
        const FieldRuleRef rule = FieldAt(701, line)->rule;
        return Where(701, line, nullptr) + NotANumber(FieldName(rule), rule, text);
    }
    for (int line = 1, n = f.LineCount(705); line <= n; ++line) {
        const std::string text = f.Line(705, line);
        if (IsBlankLine(text)) continue;  // holds no parameter
        if (cutIn == 705 && line == n && f.lines.Get(f.lines.Count() - 1) == text) continue;
        ZELlukuparivektori pair(1, 1);
        if (pair.AddFromLine(text.c_str()) < 0) return Where(705, line, nullptr) + ParameterLineProblem(text);
    }
    return {};
}

// Whether other rows refer to the rows of a section, so that one left out would change what they
// mean: the spaces by their index (components, ventilation and appliances name them), and the
// temperature and radiation groups by their headers and their periods' places (a period's place in
// its group is its month, and every group has the base group's periods).
bool RowsAreReferredTo(int section) {
    return section == 101 || section == 102 || section == 201 || section == 301 || section == 302;
}

// The fields a row line of a section holds: the older layouts' own, else the table's.
int RowFieldCount(int section) {
    switch (section) {
        case 101: return 1 + 1 + 6;  // name, kind, six numbers
        case 501: return 2 + 5 + 4;  // two texts, five numbers, four codes
        case 102: return tila::kTexts + tila::kDoubles + tila::kInts;
        case 201: return tarkhet::kTexts + tarkhet::kDoubles + tarkhet::kInts;
        case 301:  // shown as read: its last field already made the four diagonals and the integer
        case 302: return sateily::kTexts + sateily::kDoubles + sateily::kInts;
        case 401: return rakosa::kTexts + rakosa::kDoubles + rakosa::kInts;
        case 502: return iv::kTexts + iv::kDoubles + iv::kInts;
        case 602: return slaite::kTexts + slaite::kDoubles + slaite::kInts;
        default: return 0;
    }
}

// The first number of a row line that is a number but past what a row keeps (kRowMaximum), which
// the row reader refuses as unreadable, named by its field's file rule: "rakennuksen tilavuus on
// 1.000001e+36; sallittu on ...". The field is the one the row holds at that place (a group's
// header or a period, a ventilation row of its kind), found on the row read with that number as 0.
// "" when no field of the line is such a number.
std::string NumberBeyondRows(int section, const std::vector<std::string>& fields) {
    const RowLayout* layout = LayoutOf(section);
    if (layout == nullptr || layout->current != section) return {};
    const int texts = layout->texts, numbers = layout->doubles;
    for (int k = texts; k < texts + numbers && k < static_cast<int>(fields.size()); ++k) {
        double value = 0.0;
        if (!NumberOf(fields[static_cast<std::size_t>(k)], value) || std::fabs(value) <= valuerule::kRowMaximum) continue;
        std::vector<std::string> zeroed = fields;
        zeroed[static_cast<std::size_t>(k)] = "0";
        std::string line;
        for (const std::string& field : zeroed) line += (line.empty() ? "" : ";") + field;
        ZELvektori scratch(1, 1);
        scratch.SetLayout(texts, layout->ints, numbers);
        const int r = scratch.AddFromLine(line);
        const ValueRule* rule = nullptr;
        for (const ProjectField& field : ProjectFieldTable()) {
            const ValueRule* const* number = std::get_if<const ValueRule*>(&field.rule);
            if (field.section != section || field.column != k || number == nullptr) continue;
            if (rule == nullptr) rule = *number;  // the first, when the row itself cannot be read
            if (r >= 0 && field.Applies(*scratch.Row(r))) {
                rule = *number;
                break;
            }
        }
        if (rule != nullptr) return rule->Problem(value);
    }
    return {};
}

// Why a row line could not be read and what it held: "rivillä on luku, jota ei voi lukea ...:
// \"<line>\"", and what caused it where the line shows it: a text left empty is named; a line with
// more fields than its row had a ';' in a text, which moved the fields after it; a line with fewer
// fields that the next line completes was cut by a line break in a text; the last line of a file
// that ends early was cut inside the row.
std::string UnreadableRow(const CSVTiedosto& f, int section, int line, int code, const std::string& text) {
    const int current = section == 101 ? 102 : section == 301 ? 302 : section == 501 ? 502 : section;
    const std::vector<std::string> fields = LineFields(text);
    const int count = static_cast<int>(fields.size()), expected = RowFieldCount(section);
    // The name of the text at a place of the line, "" for a number or a code. The name of a group's
    // header row (a negative length after its name) comes before its periods' in the table.
    double length = 0.0;
    const bool header = count > 1 && NumberOf(fields[1], length) && length < 0.0;
    auto textName = [current, header](int column) {
        std::vector<std::string> names;
        for (const ProjectField& field : ProjectFieldTable())
            if (field.section == current && field.column == column && std::holds_alternative<const TextRule*>(field.rule))
                names.push_back(FieldName(field.rule));
        if (names.empty()) return std::string();
        return names.size() > 1 && !header ? names[1] : names[0];
    };
    std::string why = code == -2 ? "rivillä on luku, jota ei voi lukea (ei luku, ääretön tai liian suuri)"
                                 : "riviltä puuttuu kenttä tai se on tyhjä";
    // A number past what a row keeps is named by its field and what that field takes.
    if (code == -2 && section == current)
        if (std::string beyond = NumberBeyondRows(current, fields); !beyond.empty()) why = beyond;
    if (code == -1 && count >= expected)
        for (int k = 0; k < count; ++k)
            if (fields[static_cast<std::size_t>(k)].find_first_not_of(' ') == std::string::npos) {
                if (const std::string name = textName(k); !name.empty()) why = name + " on tyhjä";
                break;
            }
    why += ": \"" + text.substr(0, kMaxShownLine) + (text.size() > kMaxShownLine ? "...\"" : "\"");
    const std::string texts = RowTextNames(current);
    if (count > expected && !texts.empty())
        why += " (rivillä on " + std::to_string(count) + " kenttää, pitää olla " + std::to_string(expected) + "; " + texts +
               ": tekstissä ei saa olla puolipistettä, koska se siirtää rivin kentät)";
    if (count < expected && line < f.LineCount(section) && !texts.empty()) {
        const std::string next = f.Line(section, line + 1);
        if (count + static_cast<int>(std::count(next.begin(), next.end(), ';')) == expected)
            why += " (rivi jatkuu seuraavalla rivillä; " + texts + ": tekstissä ei saa olla rivinvaihtoa, koska se katkaisee rivin)";
    }
    const int lines = f.lines.Count();
    if (line == f.LineCount(section) && lines > 0 && f.lines.Get(lines - 1) == text) why += " (tiedosto päättyy kesken tämän rivin)";
    return why;
}

// The first value of the settings and parameters that a dialog would refuse, "" when none; `lineOf`
// gives the line of a parameter by its key.
std::string SettingsProblem(int calculationModel, int climateZone, const Settings& s, const ZELlukuparivektori& parameters,
                            int heatedSpaces, const std::function<int(int key)>& lineOf) {
    const int setup[] = {calculationModel, climateZone};
    for (int line = 1; line <= 2; ++line)
        if (std::string why = ModelSetupProblem(line, setup[line - 1]); !why.empty()) return Where(3, line, nullptr) + why;
    const double settings[] = {s.energyPrice, s.heatingEfficiency, s.a0, s.tau0};
    for (int line = 1; line <= 4; ++line)
        if (std::string why = SettingProblem(line, settings[line - 1]); !why.empty()) return Where(701, line, nullptr) + why;
    for (int i = 0; i < parameters.count; ++i) {
        const int key = parameters.keys[static_cast<std::size_t>(i)];
        if (std::string why = ParameterProblem(key, parameters.values[static_cast<std::size_t>(i)], heatedSpaces); !why.empty())
            return Where(705, lineOf(key), nullptr) + why;
    }
    const double outdoor = parameters.GetDouble(valuerule::kDesignOutdoorKey);
    if (std::string why = DesignTemperaturesProblem(outdoor, parameters.GetDouble(valuerule::kDesignIndoorKey)); !why.empty())
        return Where(705, lineOf(valuerule::kDesignIndoorKey), nullptr) + why;
    return {};
}

// The line of section 705 that gives the key, 0 when none.
int ParameterLine(const CSVTiedosto& f, int key) {
    const std::string prefix = std::to_string(key) + ";";
    for (int i = 1, n = f.LineCount(705); i <= n; ++i)
        if (std::string(f.Line(705, i)).rfind(prefix, 0) == 0) return i;
    return 0;
}

// Where the dialogs show a line of a project-text section of the file, so that a refusal names a
// field the user can find: "Energiatodistus, Päätiedot: Osoite, rivi 2". Lines no dialog shows are
// named as such.
std::string TextLinePlace(int file, int line) {
    static const char* const kMainLines[] = {
        "Päätiedot: Osoite, rivi 1", "Päätiedot: Osoite, rivi 2", "Päätiedot: Osoite, rivi 3",
        "Päätiedot: Valmistumisvuosi", "Päätiedot: Rakennustunnus", "Päätiedot: Todistuksen antaja, rivi 1",
        "Päätiedot: Todistuksen antaja, rivi 2", "Päätiedot: Todistuksen antaja, rivi 3",
        "Päätiedot: Todistuksen tilaaja, rivi 1", "Päätiedot: Todistuksen tilaaja, rivi 2",
        "Päätiedot: Todistuksen tilaaja, rivi 3", "Päätiedot: Todistuksen antamispäivä",
        "Päätiedot: Viimeinen voimassaolopäivä", "Laskennan lähtötiedot: Lämmönkehitys",
        "Laskennan lähtötiedot: Lämmönjakotapa", "Laskennan lähtötiedot: Lämmönvaraajat, rivi 1",
        "Laskennan lähtötiedot: Lämmönvaraajat, rivi 2", "Laskennan lähtötiedot: Lämmönvaraajat, rivi 3"};
    static const char* const kRemarkPages[] = {"Ulkoseinät, ovet ja ikkunat", "Ylä- ja alapohja", "Lämmitysjärjestelmät",
                                               "Ilmanvaihto", "Muut järjestelmät"};
    static const char* const kInspections[] = {"Lämmitysjärjestelmän tarkastusvuosi", "Ilmanvaihtojärjestelmän tarkastusvuosi",
                                               "Jäähdytysjärjestelmän tarkastusvuosi", "Käyttövesijärjestelmän tarkastusvuosi"};
    const std::string certificate = "Energiatodistus, ";
    const std::string remarks = certificate + "Huomiot ja toimenpide-ehdotukset: ";
    const std::string unseen = "rivi, jota ikkunat eivät näytä";
    switch (file) {
        case 704: return line <= static_cast<int>(std::size(kMainLines)) ? certificate + kMainLines[line - 1] : certificate + unseen;
        case 709: return "Projektin asetukset, Tulosteen tekstit: Tulosteen lopputeksti";
        case 710:
        case 901: return "Projektin asetukset, Tulosteen tekstit: Tulosteen alkuteksti";
        case 716: return remarks + "Lisämerkintöjä";
        case 726: return line <= 4 ? certificate + "Laskennan lähtötiedot: " + kInspections[line - 1] : certificate + unseen;
        case 727: return line == 1 ? certificate + "Kulutustiedot: Sijaintipaikkakunta" : certificate + unseen;
        default: break;
    }
    if (file >= 711 && file <= 715) return remarks + kRemarkPages[file - 711] + ", huomiot";
    if (file >= 721 && file <= 725)
        return line <= 3 ? remarks + kRemarkPages[file - 721] + ", toimenpide " + std::to_string(line) : certificate + unseen;
    return unseen;
}

// The first line of a project-text section that its rule refuses: the printout's texts (709, 710
// and the older 901) by the printout's rule, the certificate's by its own. The lines are those of
// section `from` of `lines` (the file itself, or the model's texts); named by the file section,
// the line and where the dialogs show it. "" when every line keeps its rule.
std::string TextLinesProblem(int file, const CSVTiedosto& lines, int from) {
    const bool printout = file == 709 || file == 710 || file == 901;
    const TextRule& rule = printout ? valuerule::kPrintoutText : valuerule::kCertificateText;
    for (int i = 1, n = lines.LineCount(from); i <= n; ++i)
        if (std::string why = rule.Problem(lines.Line(from, i)); !why.empty())
            return Where(file, i, TextLinePlace(file, i).c_str()) + why;
    return {};
}

// The texts of a project apart from its rows: the currency and every line of the printout's and
// the certificate's texts, by their rules; "" when each keeps its rule.
std::string ProjectTextsProblem(const std::string& currency, const CSVTiedosto& texts) {
    if (std::string why = valuerule::kCurrency.Problem(currency); !why.empty()) return Where(702, 1, nullptr) + why;
    if (std::string why = TextLinesProblem(704, texts, 101); !why.empty()) return why;
    for (const TextSection& s : kTextSections)
        if (std::string why = TextLinesProblem(s.file, texts, s.texts); !why.empty()) return why;
    return {};
}

// The same for the text sections of a project file, as its reader would take them.
std::string FileTextsProblem(const CSVTiedosto& f) {
    for (int section : {704, 901})
        if (std::string why = TextLinesProblem(section, f, section); !why.empty()) return why;
    for (const TextSection& s : kTextSections)
        if (std::string why = TextLinesProblem(s.file, f, s.file); !why.empty()) return why;
    return {};
}

}  // namespace

// The first value of the file that the dialog editing it would refuse: the section, the row and
// what is wrong, or "" when every value keeps its rule. The file is read into scratch tables as
// LoadProject reads it into the model, and checked by the model's own check; rows that do not
// parse are left to the reader, which leaves them out and tells so.
std::string KaikkiData::FindRefusedValue(const CSVTiedosto& f) const {
    const int model = f.LineCount(3) == 0 ? 0 : LeadingInt(LineOf(f, 3, 1));
    const int zone = f.LineCount(3) >= 2 ? LeadingInt(LineOf(f, 3, 2)) : (f.LineCount(3) == 0 ? climateZone : 3);
    const Settings settings = SettingsOf(f, {energyPrice, heatingEfficiency, periods.a0, periods.tau0});
    ZELlukuparivektori fileParameters(100, 100);
    const ZELlukuparivektori* givenParameters = &parameters;
    if (f.LineCount(705) > 0) {
        for (int i = 1, n = f.LineCount(705); i <= n; ++i) fileParameters.AddFromLine(f.Line(705, i));
        AddMissingParameters(fileParameters);
        givenParameters = &fileParameters;
    }
    TilaVektori fileSpaces(20, 20);
    TarkHetVektori filePeriods(20, 20);
    SateilyVektori fileRadiation(20, 20);
    RakOsaVektori fileComponents(10, 10);
    IvVektori fileVentilation(10, 10);
    SlaiteVektori fileAppliances(10, 10);
    RowOrigins origins;
    // A row that cannot be read refuses the file when other rows refer to it (named by its line and
    // what it held); any other such row the reader leaves out and names.
    std::string unreadable;
    ReadRowSections(f, {fileSpaces, filePeriods, fileRadiation, fileComponents, fileVentilation, fileAppliances}, settings,
                    std::string(), [&unreadable, &f](int section, int line, int code, const std::string& text) {
                        if (unreadable.empty() && RowsAreReferredTo(section))
                            unreadable = Where(section, line, nullptr) + UnreadableRow(f, section, line, code, text);
                    },
                    origins);
    if (!unreadable.empty()) return unreadable;
    for (const auto& [section, lines] : origins.lines) {
        const int fileSection = origins.section.count(section) ? origins.section.at(section) : section;
        for (int line : lines)
            if (std::string why = FractionalCodeProblem(fileSection, f.Line(fileSection, line)); !why.empty())
                return Where(fileSection, line, nullptr) + why;
    }
    if (std::string why = WholeLinesProblem(f, nullptr); !why.empty()) return why;
    if (std::string why = UnreadableSettingLinesProblem(f); !why.empty()) return why;
    if (f.LineCount(702) >= 1)
        if (std::string why = valuerule::kCurrency.Problem(LineOf(f, 702, 1)); !why.empty()) return Where(702, 1, nullptr) + why;
    if (std::string why = FileTextsProblem(f); !why.empty()) return why;
    const TilaVektori& spacesRead = origins.spaces ? fileSpaces : spaces;
    if (std::string why = SettingsProblem(model, zone, settings, *givenParameters, spacesRead.CountOfKind(tila::kHeated),
                                          [&f](int key) { return ParameterLine(f, key); });
        !why.empty())
        return why;

    const int spaceLines = std::max(f.LineCount(102), f.LineCount(101));
    const TableProblem p = FindTableProblem({origins.spaces ? fileSpaces : spaces, origins.periods ? filePeriods : periods,
                                             fileRadiation, fileComponents, fileVentilation, fileAppliances,
                                             origins.spaces ? spaceLines : spaces.count});
    if (p.why.empty()) return {};
    const bool fromFile = origins.lines.count(p.section) > 0;
    if (p.row < 0 && p.section == 102 && origins.spaces)  // the file's spaces as a whole
        return Where(f.LineCount(102) > 0 ? 102 : 101, 0, nullptr) + p.why;
    if (!fromFile) return Where(p.section, p.row + 1, nullptr) + p.why;  // the model's own table
    const std::vector<int>& lines = origins.lines[p.section];
    const int line = p.row >= 0 && p.row < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(p.row)] : 0;
    const int section = origins.section.count(p.section) ? origins.section[p.section] : p.section;
    const ZELvektori* tables[] = {&fileSpaces, &filePeriods, &fileRadiation, &fileComponents, &fileVentilation, &fileAppliances};
    const int sections[] = {102, 201, 302, 401, 502, 602};
    const char* name = nullptr;
    for (int k = 0; k < 6; ++k)
        if (sections[k] == p.section && p.row >= 0 && p.row < tables[k]->count) name = tables[k]->Row(p.row)->Text(0);
    return Where(section, line, name) + p.why;
}

std::string KaikkiData::NotReadReason() const {
    if (endsAfterKind && kindMissing)
        return "Tiedosto päättyy kesken: siinä on vain osion 1 otsikkorivi, ja siitä puuttuvat tiedoston laji, versio "
               "(osio 2) ja kaikki mallin osat.";
    if (endsAfterKind)
        return "Tiedosto päättyy kesken: siinä on vain tiedoston laji (osio 1), ja siitä puuttuvat versio (osio 2) ja "
               "kaikki mallin osat.";
    if (refusedValue.empty())
        return "Tiedostoformaatti vanha tai tuntematon: tiedosto ei ole Kalvonerin projekti, tai se on vaurioitunut.";
    if (sectionsDamaged) return "Tiedosto on vaurioitunut, eikä sitä lueta:\n" + refusedValue + ".";
    if (cutSection != 0)
        return "Tiedosto päättyy kesken: sen viimeinen osa on \"" + PartName(cutSection) + "\" (osio " +
               std::to_string(cutSection) + "), ja siitä puuttuvat sitä seuraavat osat. Tiedostoa ei lueta, koska sen "
               "luettu osa ei kelpaa:\n" + refusedValue + ".";
    return "Tiedostossa on arvo, jota ohjelma ei hyväksy:\n" + refusedValue + ".";
}

std::string KaikkiData::PartName(int section) {
    static const std::map<int, const char*> kParts = {
        {1, "tiedoston laji"},
        {2, "tiedostomuodon versio"},
        {3, "laskentamalli ja säävyöhyke"},
        {101, "tilat"},
        {102, "tilat"},
        {201, "lämpötilaryhmät ja jaksot"},
        {301, "säteilyryhmät"},
        {302, "säteilyryhmät"},
        {401, "rakenneosat"},
        {501, "ilmanvaihto ja lämmin käyttövesi"},
        {502, "ilmanvaihto ja lämmin käyttövesi"},
        {602, "sähkölaitteet"},
        {701, "energian hinta, hyötysuhde ja lämpökuormien hyödyntäminen"},
        {702, "valuutta"},
        {703, "tulostusasetukset"},
        {704, "energiatodistuksen perustiedot"},
        {705, "laskennan asetukset"},
        {709, "tulosteen tekstit"},
        {710, "tulosteen tekstit"},
        {711, "energiatodistuksen huomiot"},
        {712, "energiatodistuksen huomiot"},
        {713, "energiatodistuksen huomiot"},
        {714, "energiatodistuksen huomiot"},
        {715, "energiatodistuksen huomiot"},
        {716, "energiatodistuksen huomiot"},
        {721, "energiatodistuksen toimenpide-ehdotukset"},
        {722, "energiatodistuksen toimenpide-ehdotukset"},
        {723, "energiatodistuksen toimenpide-ehdotukset"},
        {724, "energiatodistuksen toimenpide-ehdotukset"},
        {725, "energiatodistuksen toimenpide-ehdotukset"},
        {726, "järjestelmien tarkastusvuodet"},
        {727, "kulutustiedot"}};
    const auto part = kParts.find(section);
    return part != kParts.end() ? std::string(part->second) : "osa " + std::to_string(section);
}

bool KaikkiData::IsTemplateFile(const std::string& path) const {
    const std::string programFolder = platform::FolderOf(programPath);
    if (programFolder.empty()) return false;
    return platform::FileInFolder(path, platform::JoinPath(programFolder, kTemplateFolder));
}

std::string KaikkiData::ModelProblem() const {
    if (std::string why = SettingsProblem(calculationModel, climateZone, {energyPrice, heatingEfficiency, periods.a0, periods.tau0},
                                          parameters, spaces.CountOfKind(tila::kHeated), [this](int key) {
                                              for (int i = 0; i < parameters.count; ++i)
                                                  if (parameters.keys[static_cast<std::size_t>(i)] == key) return i + 1;
                                              return 0;
                                          });
        !why.empty())
        return why;
    if (std::string why = ProjectTextsProblem(currency, projectTexts); !why.empty()) return why;
    const TableProblem p = FindTableProblem({spaces, periods, radiation, components, ventilation, appliances, spaces.count});
    if (p.why.empty()) return {};
    return Where(p.section, p.row + 1, nullptr) + p.why;
}


std::string KaikkiData::WrittenTextsProblem() const {
    if (std::string why = ProjectTextsProblem(currency, projectTexts); !why.empty()) return why;
    const std::pair<int, const ZELvektori*> tables[] = {{102, &spaces},     {201, &periods},     {302, &radiation},
                                                        {401, &components}, {502, &ventilation}, {602, &appliances}};
    for (const auto& [section, table] : tables)
        for (int r = 0; r < table->count; ++r)
            if (std::string why = RowTextsProblem(section, *table->Row(r)); !why.empty()) return Where(section, r + 1, nullptr) + why;
    return {};
}

std::string KaikkiData::RowLine(const ZELvektori& table, int row) {
    const ZELalkio* r = table.Row(row);
    if (!r) return {};
    // The texts lead the line (an empty one becomes "?"), then the numbers, then the codes.
    std::string line;
    for (int t = 0; t < r->TextCount(); ++t) {
        const char* text = r->Text(t);
        line += text == nullptr || *text == '\0' ? std::string("?") : std::string(text);
        line += ';';
    }
    for (int d = 0; d < r->DoubleCount(); ++d) line += RowNumberText(r->Double(d)) + ";";
    for (int i = 0; i < r->IntCount(); ++i) line += platform::FormatInt(r->Int(i)) + ";";
    if (!line.empty()) line.pop_back();
    return line;
}

std::vector<std::string> KaikkiData::SettingLines(int section) const {
    switch (section) {
        case 3: return {platform::FormatInt(calculationModel), platform::FormatInt(climateZone)};
        case 701: {
            const double settings[] = {energyPrice, heatingEfficiency, periods.a0, periods.tau0};
            std::vector<std::string> lines;
            for (int line = 1; line <= 4; ++line) lines.push_back(SettingRule(line).Written(settings[line - 1]));
            return lines;
        }
        case 702: return {currency};
        case 703: {
            std::vector<std::string> lines;
            for (int v : {reservedC, reservedD, reservedA, reservedB, pictureStorage, blackWhitePrint}) lines.push_back(platform::FormatInt(v));
            return lines;
        }
        default: return {};
    }
}

int KaikkiData::SaveProject(const std::string& path) {
    savingRefused.clear();
    if (path.size() <= 3) return -1;
    // Only a model that the project reader takes is written, so that the file opens again as saved.
    if (std::string why = WrittenTextsProblem().empty() ? ModelProblem() : WrittenTextsProblem(); !why.empty()) {
        savingRefused = why;
        return -1;
    }

    // Pictures under the project folder are stored relative to it.
    const std::string folder = ProjectFolder(path);
    components.name = folder;
    appliances.name = folder;
    components.MakePicturePathsRelative();
    appliances.MakePathsRelative();

    CSVTiedosto& f = projectFile;
    const std::string previousName = f.fileName;
    // The notes before the first section of the file read (a template's sources) stay at its head.
    std::vector<std::string> lines = NotesBeforeSections(f);
    const std::vector<std::string> model = ProjectText();
    lines.insert(lines.end(), model.begin(), model.end());
    f.SetLines(platform::StringList(lines));  // the scrambled form stays as the store had it

    // The store writes through a temporary file beside the project, which replaces the project
    // file only when complete: a failed save leaves the old file, and the current name stays.
    if (f.Save(path) != 0) {
        f.fileName = previousName;
        return -1;
    }
    return 0;
}

std::vector<std::string> KaikkiData::ProjectText() const {
    ProjectLines out;
    out.Section(1);
    out.Line(std::to_string(kFileKind));
    out.Section(2);
    out.Line(std::to_string(kFileVersion));
    out.Section(3);
    for (const std::string& line : SettingLines(3)) out.Line(line);
    out.Rows(102, spaces);
    out.Rows(201, periods);
    out.Rows(302, radiation);
    out.Rows(401, components);
    out.Rows(502, ventilation);
    out.Rows(602, appliances);
    for (int section : {701, 702, 703}) {
        out.Section(section);
        for (const std::string& line : SettingLines(section)) out.Line(line);
    }
    out.CopyOf(projectTexts, 101, 704);
    out.Section(705);
    for (int i = 0; i < parameters.count; ++i)
        out.Line(platform::FormatInt(parameters.keys[static_cast<std::size_t>(i)]) + ";" +
                 ParameterNumberText(parameters.values[static_cast<std::size_t>(i)]));
    for (const TextSection& s : kTextSections) out.CopyOf(projectTexts, s.texts, s.file);
    return out.List().Lines();
}

int KaikkiData::LoadProject(const std::string& path, platform::StringList* log) {
    droppedRows.clear();
    droppedLines.clear();
    refusedValue.clear();
    sectionsDamaged = false;
    endsAfterKind = false;
    kindMissing = false;
    missingSections.clear();
    olderLayouts.clear();
    linesReadAsNumbers.clear();
    settingLinesKept.clear();
    valuesReadAs.clear();
    outsideTyped.Clear();
    cutSection = 0;
    // A file that is no project leaves the open project's file image, name and form as they were.
    CSVTiedosto previous = projectFile;
    if (const int loaded = projectFile.Load(path.c_str()); loaded != 0) {
        // A line holding a NUL byte would be read and saved cut there: the file is damaged.
        if (loaded == CSVTiedosto::kNulLine) {
            refusedValue = projectFile.refused;
            sectionsDamaged = true;
        }
        return 0;
    }
    const CSVTiedosto& f = projectFile;
    if (LeadingInt(LineOf(f, 1, 1)) != kFileKind || LeadingInt(LineOf(f, 2, 1)) < kFileVersion) {
        endsAfterKind = EndsAfterKind(f);
        kindMissing = endsAfterKind && !HoldsRows(f, 1);
        projectFile = std::move(previous);
        return 0;
    }

    // A file whose sections are damaged (one twice, one lost from the middle, rows under the wrong
    // header) is not read at all: half of it would replace the open project without a word.
    refusedValue = SectionsProblem(f);
    sectionsDamaged = !refusedValue.empty();
    // A value that its dialog would refuse refuses the file: the open project stays as it was.
    if (refusedValue.empty()) refusedValue = FindRefusedValue(f);
    if (!refusedValue.empty()) {
        // A file that ends early is refused for what the cut left (a group short of its periods):
        // the refusal says first that it ends early.
        if (!sectionsDamaged) {
            std::vector<int> missing;
            FindMissingSections(f, missing, cutSection);
        }
        projectFile = std::move(previous);
        return 0;
    }

    FindMissingSections(f, missingSections, cutSection);
    WholeLinesProblem(f, &linesReadAsNumbers);
    for (const auto& older : kOlderLayouts)
        if (f.LineCount(older.section) > 0 && f.LineCount(older.current) == 0) olderLayouts.push_back(older.taken);
    // An older file without temperature groups computes with the groups the program holds (its
    // weather data, or the default groups when that is missing), not with its own zone's.
    if (!olderLayouts.empty() && !HoldsRows(f, 201) && periods.count > 0)
        olderLayouts.push_back("lämpötilaryhmät: tiedostossa ei ole niitä, joten laskenta käyttää ohjelmassa jo olevia "
                               "ryhmiä (ladatut säätiedot), jotka eivät välttämättä ole tiedoston säävyöhykkeen omat");

    // A row that cannot be read and that no other row refers to (a component, a ventilation row,
    // an appliance), and a parameter line that does not parse, are left out and named.
    auto report = [this, log, &f](int section, int line, int code, const std::string& text) {
        ++droppedRows[section];
        droppedLines[section].push_back("rivi " + std::to_string(line) + ": " +
                                        (section == 705 ? "\"" + text.substr(0, kMaxShownLine) +
                                                              (text.size() > kMaxShownLine ? "...\"" : "\"") +
                                                              (code == kRepeatedKey ? " (sama avain on jo aiemmalla rivillä, "
                                                                                      "jonka arvo otettiin)"
                                                                                    : "")
                                                        : UnreadableRow(f, section, line, code, text)));
        if (!log) return;
        const std::string shown = std::string(text.c_str()).substr(0, kMaxLoggedLine);
        log->Add("ryhmaID=" + std::to_string(section) + ", rivi " + std::to_string(line) +
                 ": pal=" + std::to_string(code) + " (" + shown + ")");
    };

    // Calculation model and weather zone (checked above: the windows index their lists with them
    // and the weather file name is built from them).
    if (const int n = f.LineCount(3); n == 0) {
        calculationModel = 0;
    } else {
        calculationModel = LeadingInt(LineOf(f, 3, 1));
        climateZone = n >= 2 ? LeadingInt(LineOf(f, 3, 2)) : 3;
    }

    const Settings settings = SettingsOf(f, {energyPrice, heatingEfficiency, periods.a0, periods.tau0});
    RowOrigins origins;
    ReadRowSections(f, {spaces, periods, radiation, components, ventilation, appliances}, settings, ProjectFolder(path),
                    report, origins);
    if (f.LineCount(502) == 0)
        for (const auto& [line, type] : origins.systemTypesRead)
            olderLayouts.push_back("koneellinen ilmanvaihto, osion 501 rivi " + std::to_string(line) + ": järjestelmän tyyppi " +
                                   std::to_string(type) + " luettiin tyypiksi 0 (tulo- ja poistoilma), sillä tyyppejä on 0 ... 3");
    valuesReadAs = origins.valuesReadAs;
    for (const auto& fixed : kFixedSections)
        if (fixed.section >= 701 && f.HasSection(fixed.section))
            for (int i = f.LineCount(fixed.section) + 1; i <= fixed.lines; ++i)
                settingLinesKept.push_back("Osion " + std::to_string(fixed.section) + " rivi " + std::to_string(i));
    energyPrice = settings.energyPrice;
    heatingEfficiency = settings.heatingEfficiency;
    periods.a0 = settings.a0;
    periods.tau0 = settings.tau0;
    if (f.LineCount(702) >= 1) currency = LineOf(f, 702, 1);  // checked above
    int* const integers[] = {&reservedC, &reservedD, &reservedA, &reservedB, &pictureStorage, &blackWhitePrint};
    for (int i = 0; i < 6; ++i)
        if (f.LineCount(703) > i) *integers[i] = LeadingInt(LineOf(f, 703, i + 1));

    ReplaceTexts(f, 704, projectTexts, 101);

    if (const int n = f.LineCount(705); n > 0) {
        parameters.Clear();
        for (int i = 1; i <= n; ++i) {
            const std::string line = f.Line(705, i);
            if (IsBlankLine(line)) continue;  // holds no parameter
            const int before = parameters.count;
            // A key given again is dropped (the first line of the key is taken), and named with the
            // lines that do not parse.
            if (const int r = parameters.AddFromLine(line.c_str()); r < 0) report(705, i, r, line);
            else if (parameters.count == before) report(705, i, kRepeatedKey, line);
        }
    }
    AddMissingParameters(parameters);

    for (const TextSection& s : kTextSections) ReplaceTexts(f, s.file, projectTexts, s.texts);
    if (f.LineCount(901) > 0) ReplaceTexts(f, 901, projectTexts, 100);  // older texts, only when given

    outsideTyped = ProjectOutsideTyped(*this);
    return 1;
}

namespace {

// Defaults of the keys that a project file lacks; older files lack whole groups of them.
void AddMissingParameters(ZELlukuparivektori& parameters) {
    auto missing = [&parameters](int key) {
        double value = 0.0;
        return parameters.Find(key, &value) == 0;
    };
    if (missing(206)) parameters.Add(206, 0.0);
    if (missing(241)) {
        // Files written before the design-power settings: no other heat gains in the design
        // power (246 = 0) and no hot-water flow until the user enters one.
        const double values[] = {-32, 0.9, 0.9, 0.9, 21, 0, 0.002, KaikkiData::kDefaultHotWaterDesignFlow};
        for (int k = 0; k < 8; ++k) parameters.Add(241 + k, values[k]);
    }
    if (missing(251)) {
        parameters.Add(251, 0.7);
        parameters.Add(252, 2.0);
    }
    if (missing(261)) {
        const double values[] = {2007, 4512, 4131, 1.09, 1, 200};
        for (int k = 0; k < 6; ++k) parameters.Add(261 + k, values[k]);
        for (int key = 271; key <= 277; ++key) parameters.Add(key, 0.0);
    }
    for (int key = 301; key <= 349; ++key)
        if (missing(key)) parameters.Add(key, 0.0);
    // The physical constants of air and water are never taken from a file, and a file without
    // them gets them too: without key 111 every ventilation and leakage loss would be 0.
    const struct {
        int key;
        double value;
    } constants[] = {{101, KaikkiData::kWaterHeatCapacity}, {110, 2.0}, {111, KaikkiData::kAirHeatCapacity}};
    for (const auto& c : constants) {
        if (missing(c.key))
            parameters.Add(c.key, c.value);
        else
            parameters.Set(c.key, c.value);
    }
}

}  // namespace
