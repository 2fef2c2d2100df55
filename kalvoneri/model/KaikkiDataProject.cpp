// The project file "*.ene" of the energy program: a sectioned text file that holds the whole model
// of the container. The reader also takes the sections of older versions (101 spaces, 301
// radiation, 501 ventilation, 901 texts), which are never written.

#include "kalvoneri/model/KaikkiData.h"

#include "kalvoneri/model/ReferenceRepair.h"
#include "kalvoneri/model/ValueRules.h"

#include "common/TextRoutines.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFileKind = 7;
constexpr int kFileVersion = 20;
constexpr int kRowPrecision = 3;
constexpr std::size_t kMaxFileCurrency = 18;  // characters of the currency taken from a file
constexpr std::size_t kMaxLoggedLine = 200;   // characters of a bad line shown in the log
constexpr int kDesignOutdoorKey = 241;        // parameters of the design temperatures
constexpr int kDesignIndoorKey = 245;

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

// A number field read as the C library's atol and atof read it (what does not parse reads 0),
// without their undefined overflow and without "inf", "nan" or hexadecimal.
int LeadingInt(const std::string& text) {
    return static_cast<int>(std::clamp<long>(platform::ParseLeadingInt(text), INT_MIN, INT_MAX));
}
double LeadingDouble(const std::string& text) {
    double value = 0.0;
    std::size_t used = 0;
    return platform::ParseDoublePrefix(text, value, used) ? value : 0.0;
}

// The folder of a project path without its final separator; "" for a bare file name.
std::string ProjectFolder(const std::string& path) { return platform::SplitPath(path).first; }

// The lines of the project file, section by section in write order. Built as one list and handed
// to the store at once: appending line by line re-indexes the store's sections every time.
class ProjectLines {
  public:
    void Section(int number) { lines_.Add(CSVTiedosto::HeaderLine(number)); }
    void Line(const std::string& text) { lines_.Add(text); }
    void Rows(int section, ZELvektori& table) {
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

// Replaces the lines of a project-text section by those of a file section that has lines.
void ReplaceTexts(const CSVTiedosto& file, int fileSection, CSVTiedosto& texts, int textSection) {
    const int n = file.LineCount(fileSection);
    if (n <= 0) return;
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

// The written sections that the file lacks (see KaikkiData::missingSections), and the file's last
// one when sections are missing after it (the file ends early).
void FindMissingSections(const CSVTiedosto& file, std::vector<int>& missing, int& cutIn) {
    missing.clear();
    cutIn = 0;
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
    if (last >= 0 && last < n - 1) cutIn = kWrittenSections[last].number;
    // The last section is the consumption data, written with all its lines: a file that ends
    // inside it lost the rest of it.
    constexpr int kLastSectionLines = 3;
    if (last == n - 1 && file.LineCount(kWrittenSections[last].number) < kLastSectionLines) {
        cutIn = kWrittenSections[last].number;
        missing.push_back(cutIn);
    }
}

// The first value of the file that the dialog editing it would refuse: the section, the row and
// what is wrong, or "" when every value keeps its rule. Rows that do not parse are left to the
// reader, which leaves them out and tells so; the older sections' columns that the file does not
// set are not the file's values.
std::string FindRefusedValue(const CSVTiedosto& f, double radiationFactor) {
    auto where = [](int section, int line, const char* name) {
        std::string text = "Osion " + std::to_string(section) + " rivi " + std::to_string(line);
        if (name != nullptr && name[0] != '\0' && std::string(name) != "?") text += " (" + std::string(name) + ")";
        return text + ": ";
    };
    // Each row through a scratch table of the model table's own layout.
    auto rows = [&](auto& scratch, int section, auto problemOf) -> std::string {
        for (int i = 1, n = f.LineCount(section); i <= n; ++i) {
            scratch.Clear();
            const int r = scratch.AddFromLine(f.Line(section, i));
            if (r < 0) continue;
            const ZELalkio& row = *scratch.Row(r);
            if (std::string why = problemOf(row); !why.empty()) return where(section, i, row.Text(0)) + why;
        }
        return {};
    };
    std::string why;
    {
        TilaVektori spaces(1, 1);
        why = rows(spaces, 102, SpaceRowProblem);
    }
    if (why.empty()) {
        TarkHetVektori periods(1, 1);
        why = rows(periods, 201, PeriodRowProblem);
    }
    if (why.empty()) {
        SateilyVektori radiation(1, 1);
        why = rows(radiation, 302, [radiationFactor](const ZELalkio& row) { return RadiationRowProblem(row, radiationFactor); });
    }
    if (why.empty()) {
        RakOsaVektori components(1, 1);
        why = rows(components, 401, ComponentRowProblem);
    }
    if (why.empty()) {
        IvVektori ventilation(1, 1);
        why = rows(ventilation, 502, VentilationRowProblem);
    }
    if (why.empty()) {
        SlaiteVektori appliances(1, 1);
        why = rows(appliances, 602, ApplianceRowProblem);
    }
    if (!why.empty()) return why;

    // The calculation settings: the energy price, then the gain utilisation's a0 and tau0.
    const std::pair<int, const ValueRule*> settings[] = {
        {1, &valuerule::kEnergyPrice}, {3, &valuerule::kGainA0}, {4, &valuerule::kGainTau0}};
    for (const auto& [line, rule] : settings)
        if (f.LineCount(701) >= line)
            if (std::string problem = RuleProblem(*rule, LeadingDouble(LineOf(f, 701, line))); !problem.empty())
                return where(701, line, nullptr) + problem;

    // The parameters that dialogs edit, each on its own line "key;value".
    double outdoor = 0.0, indoor = 0.0;
    int outdoorLine = 0, indoorLine = 0;
    for (int i = 1, n = f.LineCount(705); i <= n; ++i) {
        ZELlukuparivektori pair(1, 1);
        if (pair.AddFromLine(f.Line(705, i)) < 0 || pair.count != 1) continue;
        const int key = pair.keys[0];
        const double value = pair.values[0];
        const ValueRule* rule = ParameterRule(key);
        if (rule == nullptr) continue;
        if (std::string problem = RuleProblem(*rule, value); !problem.empty()) return where(705, i, nullptr) + problem;
        if (key == kDesignOutdoorKey) outdoor = value, outdoorLine = i;
        if (key == kDesignIndoorKey) indoor = value, indoorLine = i;
    }
    if (outdoorLine > 0 && indoorLine > 0 && !(indoor >= outdoor + 1.0))
        return where(705, indoorLine, nullptr) + valuerule::kDesignIndoor.what + " on " +
               platform::FormatFixed(indoor, 1) + "; sallittu on vähintään 1 astetta yli ulkolämpötilan (" +
               platform::FormatFixed(outdoor, 1) + ")";
    return {};
}

}  // namespace

std::string KaikkiData::RowLine(ZELvektori& table, int row) {
    std::string line;
    table.FormatRow(row, &line, kRowPrecision);
    const ZELalkio* r = table.Row(row);
    if (!r) return line;
    // The texts lead the line; an empty one becomes "?".
    std::string out;
    std::size_t pos = 0;
    for (int t = 0; t < r->TextCount() && pos <= line.size(); ++t) {
        const std::size_t end = std::min(line.find(';', pos), line.size());
        out += end == pos ? std::string("?") : line.substr(pos, end - pos);
        out += ';';
        pos = end + 1;
    }
    if (pos <= line.size()) out += line.substr(pos);
    else if (!out.empty()) out.pop_back();
    return out;
}

int KaikkiData::SaveProject(const std::string& path) {
    if (path.size() <= 3) return -1;

    // Pictures under the project folder are stored relative to it.
    const std::string folder = ProjectFolder(path);
    components.name = folder;
    appliances.name = folder;
    components.MakePicturePathsRelative();
    appliances.MakePathsRelative();

    ProjectLines out;
    out.Section(1);
    out.Line(std::to_string(kFileKind));
    out.Section(2);
    out.Line(std::to_string(kFileVersion));
    out.Section(3);
    out.Line(platform::FormatInt(calculationModel));
    out.Line(platform::FormatInt(climateZone));
    out.Rows(102, spaces);
    out.Rows(201, periods);
    out.Rows(302, radiation);
    out.Rows(401, components);
    out.Rows(502, ventilation);
    out.Rows(602, appliances);
    out.Section(701);
    for (double v : {energyPrice, heatingEfficiency, periods.a0, periods.tau0}) out.Line(platform::FormatFixed(v, 3));
    out.Section(702);
    out.Line(currency);
    out.Section(703);
    for (int v : {reservedC, reservedD, reservedA, reservedB, pictureStorage, blackWhitePrint})
        out.Line(platform::FormatInt(v));
    out.CopyOf(projectTexts, 101, 704);
    out.Section(705);
    std::string pair;
    for (int i = 0; i < parameters.count; ++i) {
        parameters.FormatPair(i, &pair);
        out.Line(pair);
    }
    for (const TextSection& s : kTextSections) out.CopyOf(projectTexts, s.texts, s.file);

    CSVTiedosto& f = projectFile;
    const std::string previousName = f.fileName;
    f.SetLines(out.List());  // the scrambled form stays as the store had it

    // The store writes through a temporary file beside the project, which replaces the project
    // file only when complete: a failed save leaves the old file, and the current name stays.
    if (f.Save(path) != 0) {
        f.fileName = previousName;
        return -1;
    }
    return 0;
}

int KaikkiData::LoadProject(const std::string& path, platform::StringList* log) {
    droppedRows.clear();
    rowsWithoutSpace.clear();
    refusedValue.clear();
    missingSections.clear();
    cutSection = 0;
    // A file that is no project leaves the open project's file image, name and form as they were.
    CSVTiedosto previous = projectFile;
    if (projectFile.Load(path.c_str()) != 0) return 0;
    const CSVTiedosto& f = projectFile;
    if (LeadingInt(LineOf(f, 1, 1)) != kFileKind || LeadingInt(LineOf(f, 2, 1)) < kFileVersion) {
        projectFile = std::move(previous);
        return 0;
    }

    // A value that its dialog would refuse refuses the file: the open project stays as it was.
    refusedValue = FindRefusedValue(f, radiationUnit == 2 ? 3.6 : 1.0);
    if (!refusedValue.empty()) {
        projectFile = std::move(previous);
        return 0;
    }

    FindMissingSections(f, missingSections, cutSection);

    std::vector<int> droppedSpaces;  // file order, 0-based, of the space rows left out
    auto report = [this, log, &droppedSpaces](int section, int line, int code, const std::string& text) {
        if (section == 101 || section == 102) droppedSpaces.push_back(line - 1);
        ++droppedRows[section];
        if (!log) return;
        const std::string shown = std::string(text.c_str()).substr(0, kMaxLoggedLine);
        log->Add("ryhmaID=" + std::to_string(section) + ", rivi " + std::to_string(line) +
                 ": pal=" + std::to_string(code) + " (" + shown + ")");
    };
    // Every line of a row section through the table's row parser.
    auto readRows = [&](ZELvektori& table, int section) {
        const int n = f.LineCount(section);
        for (int i = 1; i <= n; ++i) {
            const std::string line = f.Line(section, i);
            const int r = table.AddFromLine(line);
            if (r < 0) report(section, i, r, line);
        }
    };

    // Calculation model and weather zone. The windows index their lists with them and the weather
    // file name is built from them, so a value outside their range reads as the default.
    if (const int n = f.LineCount(3); n == 0) {
        calculationModel = 0;
    } else {
        calculationModel = LeadingInt(LineOf(f, 3, 1));
        if (calculationModel != 0 && calculationModel != 1) calculationModel = 0;
        climateZone = n >= 2 ? LeadingInt(LineOf(f, 3, 2)) : 3;
        if (climateZone < 1 || climateZone > 4) climateZone = 3;
    }

    // Older spaces: one text, six doubles and the kind; the rest of a current row is 0 but for the
    // building volume, which takes the heated volume, and the heating efficiency and price, which
    // take the project's values below.
    bool olderSpaces = false;
    if (const int n = f.LineCount(101); n > 0) {
        olderSpaces = true;
        spaces.Clear();
        ZELvektori older(20, 20);
        older.SetLayout(1, 1, 6);
        for (int i = 1; i <= n; ++i) {
            const std::string line = f.Line(101, i);
            older.Clear();
            int r = older.AddFromLine(line);
            if (r >= 0) {
                const ZELalkio& o = *older.Row(r);
                double d[tila::kDoubles] = {};
                for (int k = 0; k < 6; ++k) d[k] = o.Double(k);
                d[tila::kBuildingVolume] = d[tila::kVolume];
                const char* texts[] = {o.Text(0)};
                const int kind = o.Int(0);
                r = spaces.AddRow(texts, d, &kind);
            }
            if (r < 0) report(101, i, r, line);
        }
    }
    if (f.LineCount(102) > 0) {
        spaces.Clear();
        droppedSpaces.clear();  // the current rows replace the older ones
        readRows(spaces, 102);
    }
    if (f.LineCount(201) > 0) {
        periods.Clear();
        readRows(periods, 201);
    }

    // Older radiation rows: everything from the last ';' on becomes four zeros and the integer -1.
    radiation.Clear();
    for (int i = 1, n = f.LineCount(301); i <= n; ++i) {
        std::string line = f.Line(301, i);
        const std::size_t last = line.rfind(';');
        if (last == std::string::npos) {
            report(301, i, -1, line);
            continue;
        }
        line.replace(last, std::string::npos, ";0;0;0;0;-1");
        const int r = radiation.AddFromLine(line);
        if (r < 0) report(301, i, r, line);
    }
    if (f.LineCount(302) > 0) {
        radiation.Clear();
        readRows(radiation, 302);
    }

    const std::string folder = ProjectFolder(path);
    components.Clear();
    if (f.LineCount(401) > 0) {
        components.name = folder;
        readRows(components, 401);
    }

    // Older ventilation rows: two texts, five doubles and the four integers; doubles 5-9 are 0.
    ventilation.Clear();
    {
        static const std::vector<int> kOlderTypes = {11, kFieldText, kFieldText, kFieldDouble, kFieldDouble,
                                                     kFieldDouble, kFieldDouble, kFieldDouble, kFieldInt,
                                                     kFieldInt, kFieldInt, kFieldInt};
        for (int i = 1, n = f.LineCount(501); i <= n; ++i) {
            const std::string line = f.Line(501, i);
            std::vector<std::string> texts(2);
            std::vector<double> doubles(iv::kDoubles, 0.0);
            std::vector<int> ints(iv::kInts, 0);
            int r = SplitTypedFields(';', line, kOlderTypes, &texts, &doubles, &ints, 0);
            if (r == 0) {
                const char* t[] = {texts[0].c_str(), texts[1].c_str()};
                r = ventilation.AddRow(t, doubles.data(), ints.data());
            }
            if (r < 0) report(501, i, r, line);
        }
    }
    if (f.LineCount(502) > 0) {
        ventilation.Clear();
        readRows(ventilation, 502);
    }

    appliances.Clear();
    if (f.LineCount(602) > 0) {
        appliances.name = folder;
        readRows(appliances, 602);
    }

    if (f.LineCount(701) >= 1) energyPrice = LeadingDouble(LineOf(f, 701, 1));
    if (f.LineCount(701) >= 2) heatingEfficiency = LeadingDouble(LineOf(f, 701, 2));
    if (f.LineCount(701) >= 3) periods.a0 = LeadingDouble(LineOf(f, 701, 3));
    if (f.LineCount(701) >= 4) periods.tau0 = LeadingDouble(LineOf(f, 701, 4));
    if (olderSpaces) {
        for (int r = 0; r < spaces.count; ++r) {
            spaces.Row(r)->SetDouble(tila::kHeatingEfficiency, heatingEfficiency);
            spaces.Row(r)->SetDouble(tila::kHeatingPrice, energyPrice);
        }
    }
    if (f.LineCount(702) >= 1) currency = LineOf(f, 702, 1).substr(0, kMaxFileCurrency);
    int* const integers[] = {&reservedC, &reservedD, &reservedA, &reservedB, &pictureStorage, &blackWhitePrint};
    for (int i = 0; i < 6; ++i)
        if (f.LineCount(703) > i) *integers[i] = LeadingInt(LineOf(f, 703, i + 1));

    ReplaceTexts(f, 704, projectTexts, 101);

    if (const int n = f.LineCount(705); n > 0) {
        parameters.Clear();
        for (int i = 1; i <= n; ++i) {
            const std::string line = f.Line(705, i);
            if (const int r = parameters.AddFromLine(line.c_str()); r < 0) report(705, i, r, line);
        }
    }
    AddMissingParameters(parameters);

    for (const TextSection& s : kTextSections) ReplaceTexts(f, s.file, projectTexts, s.texts);
    ReplaceTexts(f, 901, projectTexts, 100);

    // The rows of a space left out would point at the space after it, or at none: they become
    // rows without a space, and the references to the spaces after it move down. Counted by the
    // section that holds them, for the caller to tell.
    std::sort(droppedSpaces.begin(), droppedSpaces.end());
    for (auto it = droppedSpaces.rbegin(); it != droppedSpaces.rend(); ++it) {
        const int space = *it;
        const std::pair<int, ZELvektori*> tables[] = {{401, &components}, {502, &ventilation}, {602, &appliances}};
        const int columns[] = {rakosa::kSpace, iv::kSpace, slaite::kSpace};
        for (int t = 0; t < 3; ++t)
            for (int r = 0; r < tables[t].second->count; ++r)
                if (tables[t].second->GetInt(r, columns[t]) == space) ++rowsWithoutSpace[tables[t].first];
        spaces.deletedRow = space;
        Rakosash_RepairReferences(*this, 1);
        Ilmastointish_RepairReferences(*this, 1);
        Slaitesh_RepairReferences(*this, 1);
        spaces.deletedRow = -1;
    }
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
