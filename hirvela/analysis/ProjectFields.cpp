#include "hirvela/analysis/ProjectFields.h"

#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/KuormaVektori.h"
#include "hirvela/analysis/KuormaYhdVektori.h"
#include "hirvela/analysis/ProfiiliVektori.h"
#include "hirvela/analysis/ValueRules.h"

#include "common/TextRoutines.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace fieldrule;

// The section numbers as the field table names them.
const char* SectionName(int section) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all(1000);
        for (int s = 0; s < 1000; ++s) all[static_cast<std::size_t>(s)] = std::to_string(s);
        return all;
    }();
    return section >= 0 && section < 1000 ? names[static_cast<std::size_t>(section)].c_str() : "";
}

// Why a file rule takes less than its format: the engine cannot compute with the rest.
constexpr const char* kWhyCase = "viittaa kuormitustapaukseen; tulosten yhdistely tarvitsee tapauksen, joka on olemassa";
constexpr const char* kWhyOnMember = "paikka on sauvalla (0 ... sauvan pituus); rakennemalli ei ulotu sauvan ulkopuolelle";
constexpr const char* kWhyOwnLimit =
    "tiedosto pitää yhdistelmän oman sallitun siirtymän negatiivisena (0: ei omaa rajaa); positiivista lukua siirtymätarkastelu "
    "ei tunne";
constexpr const char* kWhyName =
    "nimi on rivin tunniste luetteloissa ja tulosteissa; tyhjää kenttää rivi ei kanna (nimetön rivi on välilyönti)";

// What the project file's bytes carry: a value line is read within the bounds its section keeps
// and written with the decimals of its line's fixed form (kLineDecimals); a row line's
// text is any text without ';' or a line break, up to the 256 characters of a row's text column,
// its whole numbers 32-bit integers and its numbers written "%.3f" (loads "%.5f") up to the row
// reader's magnitude.
constexpr FormatLimit kRowText = format::Text(256, TextCarries::kRowField);
constexpr FormatLimit kRowInt = format::Int32();
constexpr FormatLimit kRowFixed3 = format::Fixed(3, kFieldDoubleLimit);
constexpr FormatLimit kRowFixed5 = format::Fixed(5, kFieldDoubleLimit);
constexpr FormatLimit kLine = format::Text(0, TextCarries::kLine);

// The decimals each value line is written with in the project file ("%d": 0, "%.2f": 2, "%.3f": 3),
// kept as data of their own and not taken from the rules: a rule that keeps fewer decimals than
// its line is narrower than the format and must say why. Line 0 stands for every line of its section.
struct LineDecimals {
    int section;
    int line;
    int decimals;
};
constexpr LineDecimals kLineDecimals[] = {
    {101, 0, 0}, {201, 1, 2}, {201, 2, 2}, {201, 3, 3}, {601, 0, 2}, {602, 0, 2}, {603, 0, 2}, {604, 0, 2},
    {605, 0, 0}, {606, 0, 0}, {607, 0, 2}, {608, 1, 2}, {608, 2, 3}, {608, 3, 3}, {609, 0, 3}, {701, 0, 0},
};

// -1 for a line the project file has no fixed form for.
int FileDecimals(const ProjectValue& p) {
    for (const LineDecimals& d : kLineDecimals)
        if (d.section == p.section && (d.line == 0 || d.line == p.line)) return d.decimals;
    return -1;
}

FormatLimit ValueFormat(const ProjectValue& p) {
    const int decimals = FileDecimals(p);
    // A line without a fixed form has no format limit: the narrowing check names it.
    if (decimals < 0) return {};
    if (p.choice != nullptr) return format::Range(1, 100000, decimals, decimals == 0, "kokonaisluku 1 ... 100000 (tiedoston kuvaus)");
    switch (p.section) {
        case 101:
            return p.line == 1   ? format::Range(1, 3, decimals, decimals == 0, "kokonaisluku 1 ... 3 (tiedoston kuvaus)")
                   : p.line == 2 ? format::Range(10, 200, decimals, decimals == 0, "kokonaisluku 10 ... 200 (tiedoston kuvaus)")
                                 : format::Range(0, 1, decimals, decimals == 0, "kokonaisluku 0 ... 1 (tiedoston kuvaus)");
        case 201:
            return p.line == 1   ? format::Range(0, 100000, decimals, false, "0 ... 100000, 2 desimaalia (tiedoston kuvaus)")
                   : p.line == 2 ? format::Range(0, 90, decimals, false, "0 ... 90, 2 desimaalia (tiedoston kuvaus)")
                                 : format::Range(1, 100000, decimals, false, "1 ... 100000, 3 desimaalia (tiedoston kuvaus)");
        default:
            return decimals == 0 ? format::Range(0, 100000, 0, true, "kokonaisluku 0 ... 100000 (tiedoston kuvaus)")
                   : decimals == 2 ? format::Range(0, 100000, 2, false, "0 ... 100000, 2 desimaalia (tiedoston kuvaus)")
                                   : format::Range(0, 100000, decimals, false, "0 ... 100000, 3 desimaalia (tiedoston kuvaus)");
    }
}

// The fields with the reason of a file rule that ends where a row's fixed decimals stop keeping
// the number read, beside the reason of its own.
std::vector<FieldSpec> WithFixedTextReasons(std::vector<FieldSpec> fields) {
    for (FieldSpec& f : fields) f.narrowed = WithFixedTextReason(f.rule, f.narrowed);
    return fields;
}

// The row fields of the cases and combinations, which a load-case file holds as well.
const std::vector<FieldSpec>& CaseFields() {
    static const std::vector<FieldSpec> fields = WithFixedTextReasons({
        {"301", 1, &kCaseName, &kTypedCaseName, kWhyName, kRowText},
        {"301", 2, &kDurationClass, {},
         "aikaluokka on materiaalitaulukon aikaluokkaluettelon rivi; mitoitusarvot luetaan siltä riviltä", kRowInt},
        {"401", 1, &kCombinationName, {}, kWhyName, kRowText},
        {"401", 2, &kCombinationNumber, {},
         "yhdistelmät numeroidaan 0, 1, 2, ... järjestyksessä; tulosten yhdistely etsii yhdistelmän numerolla", kRowInt},
        {"401", 3, &kCombinationKind, {},
         "tulosten yhdistely tuntee vain kerroinrivin (0) sekä jännitys- (1), siirtymä- (2) ja mitoittamattoman (3) "
         "yhdistelmän", kRowInt},
        {"401", 4, &kCase, {}, kWhyCase, kRowInt},
        {"401", 5, &valuerule::kFileOwnLimit, &valuerule::kOwnLimit, kWhyOwnLimit, kRowFixed3},
        {"401", 5, &valuerule::kFileCombinationFactor, &valuerule::kCombinationFactor, "", kRowFixed3},
    });
    return fields;
}

}  // namespace

std::span<const FieldSpec> LibraryFields() {
    static const std::vector<FieldSpec> fields = [] {
        constexpr const char* kWhySize =
            "mitan pitää olla positiivinen: poikkileikkaussuureilla (pinta-ala, taivutusvastus) jaetaan";
        std::vector<FieldSpec> all = {
            {"pl1", 1, &kSectionName, &kTypedSectionName, kWhyName, kRowText},
            {"pl1", 2, &kSectionShape, {}, "mitoitus tuntee vain suorakaiteen (1) ja ympyrän (2)", kRowInt},
            {"pl1", 3, &valuerule::kFileSectionWidth, &valuerule::kSectionWidth, kWhySize, kRowFixed3},
            {"pl1", 3, &valuerule::kFileSectionDiameter, &valuerule::kSectionDiameter, kWhySize, kRowFixed3},
            {"pl1", 4, &valuerule::kFileSectionHeight, &valuerule::kSectionHeight, kWhySize, kRowFixed3},
        };
        // Kept for later use and never computed with: whatever the format carries.
        for (int c = 4; c <= 12; ++c) all.push_back({"pl1", c, &kSectionReserved, {}, "", kRowFixed3});
        return WithFixedTextReasons(all);
    }();
    return fields;
}

std::span<const FieldSpec> LoadCaseFields() { return CaseFields(); }

std::vector<NarrowedField> HirvelaNarrowedFileRules() {
    std::vector<NarrowedField> all = NarrowedFields("Hirvela, projekti (.puu)", ProjectFields());
    for (std::vector<NarrowedField> more : {NarrowedFields("Hirvela, poikkileikkauskirjasto (.pl1)", LibraryFields()),
                                            NarrowedFields("Hirvela, kuormitustapaukset (KTjaKY%d.dat)", LoadCaseFields())})
        all.insert(all.end(), more.begin(), more.end());
    return all;
}

std::span<const ProjectText> ProjectTexts() {
    static const ProjectText texts[] = {
        {102, 1, &kCalculator, nullptr, [](const HIRVELA_data& d) { return d.projectTexts[0]; }},
        {102, 2, &kContact, nullptr, [](const HIRVELA_data& d) { return d.projectTexts[1]; }},
        {102, 3, &kSite, nullptr, [](const HIRVELA_data& d) { return d.projectTexts[2]; }},
        {102, 4, &kNotes, nullptr, [](const HIRVELA_data& d) { return d.projectTexts[3]; }},
        {201, 4, &kMemberName, &kTypedMemberName, [](const HIRVELA_data& d) { return d.structure.name; }},
        {801, 1, &kLibraryPath, nullptr, [](const HIRVELA_data& d) { return d.profiles.StoredLink().path; }},
        {801, 2, &kActiveRow, nullptr, [](const HIRVELA_data& d) { return d.profiles.StoredLink().row; }},
        {801, 3, &kActiveName, nullptr, [](const HIRVELA_data& d) { return d.profiles.StoredLink().name; }},
    };
    return texts;
}

std::span<const FieldSpec> ProjectFields() {
    static const std::vector<FieldSpec> fields = [] {
        std::vector<FieldSpec> all;
        auto values = [&all](int section) {
            for (const ProjectValue& p : ProjectValues()) {
                if (p.section != section) continue;
                if (p.choice != nullptr)
                    all.push_back({SectionName(section), p.line, p.choice, {},
                                   "materiaalitaulukon luettelon rivi; mitoitusarvot luetaan siltä riviltä", ValueFormat(p)});
                else
                    all.push_back({SectionName(section), p.line, &p.rule, p.typed != nullptr ? FieldRuleRef(p.typed) : FieldRuleRef{},
                                   "", ValueFormat(p)});
            }
        };
        auto texts = [&all](int section) {
            for (const ProjectText& t : ProjectTexts()) {
                // A null typed rule is no rule of its own (HasRule): the dialog takes the file rule.
                if (t.section == section)
                    all.push_back({SectionName(section), t.line, t.rule, t.typed, "",
                                   t.rule->multiLine ? format::Text(0, TextCarries::kLines) : kLine});
            }
        };
        values(101);
        texts(102);
        values(201);
        texts(201);
        all.push_back({"211", 1, &kRowName, &kTypedRowName, "", kRowText});
        all.push_back({"211", 2, &kRowKind, {}, "rakennemalli tuntee vain tuen (1) ja nivelen (2)", kRowInt});
        all.push_back({"211", 3, &kRowCode, {}, "rakennemalli tuntee vain nämä tukien ja nivelen vapausasteet", kRowInt});
        all.push_back({"211", 4, &valuerule::kPosition, {}, kWhyOnMember, kRowFixed3});
        all.insert(all.end(), CaseFields().begin(), CaseFields().end());
        all.push_back({"501", 1, &kLoadName, &kTypedLoadName, "", kRowText});
        all.push_back({"501", 2, &kCase, {}, kWhyCase, kRowInt});
        all.push_back({"501", 3, &kLoadType, {}, "kuormamalli tuntee vain piste- (1), viiva- (2) ja pintakuorman (3)", kRowInt});
        all.push_back({"501", 4, &kLoadDirection, {}, "kuormamalli tuntee vain kolme voima- ja kolme momenttisuuntaa etumerkkeineen",
                       kRowInt});
        all.push_back({"501", 5, &kPlacement, {}, "kuormamalli tuntee vain sijoittelun sauvalle (1) ja projektioille (2, 3)", kRowInt});
        for (int column : {6, 7})
            for (int type : {KuormaVektori::kPoint, KuormaVektori::kLine, KuormaVektori::kSurface})
                for (bool moment : {false, true})
                    all.push_back({"501", column, &FileLoadValueRule(type, moment), &LoadValueRule(type, moment),
                                   "", kRowFixed5});
        all.push_back({"501", 8, &kLoadStart, {}, kWhyOnMember, kRowFixed3});
        all.push_back({"501", 9, &kLoadEnd, {}, kWhyOnMember, kRowFixed3});
        for (int section : {601, 602, 603, 604, 605, 606, 607, 608, 609, 701}) values(section);
        texts(801);
        return WithFixedTextReasons(all);
    }();
    return fields;
}

namespace {

// Of the rules a column has in the field table, the one of this row: a combination's header keeps
// its own limit and a factor row its factor; a load's value is in its type's unit; a section's
// shape decides between width and diameter, height and a reserved value.
FieldRuleRef RowDecides(int section, const ZELsarakevektori& table, int row, int column) {
    switch (section) {
        case 401:
            return table.GetInt(row, KuormaYhdVektori::kKind) != 0 ? &valuerule::kFileOwnLimit
                                                                    : &valuerule::kFileCombinationFactor;
        case 501:
            return &FileLoadValueRule(table.GetInt(row, KuormaVektori::kType),
                                      std::abs(table.GetInt(row, KuormaVektori::kDirection)) > 3);
        default: {
            const bool circle = table.GetInt(row, 0) == ProfiiliVektori::kCircle;
            if (column == 3) return circle ? &valuerule::kFileSectionDiameter : &valuerule::kFileSectionWidth;
            return circle ? &kSectionReserved : &valuerule::kFileSectionHeight;
        }
    }
}

}  // namespace

FieldRuleRef RowFieldRule(int section, const ZELsarakevektori& table, int row, int column) {
    // The field table is the one list of the row fields: a column has the rules its entries give.
    const std::span<const FieldSpec> fields = section == 0 ? LibraryFields() : ProjectFields();
    const std::string name = section == 0 ? "pl1" : std::to_string(section);
    std::vector<FieldRuleRef> rules;
    for (const FieldSpec& f : fields)
        if (f.column == column && name == f.section) rules.push_back(f.rule);
    if (rules.size() <= 1) return rules.empty() ? FieldRuleRef{} : rules.front();
    const FieldRuleRef decided = RowDecides(section, table, row, column);
    return std::find(rules.begin(), rules.end(), decided) != rules.end() ? decided : FieldRuleRef{};
}

void CheckTypedRows(OutsideTypedValues& outside, int section, const ZELsarakevektori& table) {
    const std::span<const FieldSpec> fields = section == 0 ? LibraryFields() : ProjectFields();
    const std::string name = section == 0 ? "pl1" : std::to_string(section);
    for (const FieldSpec& f : fields) {
        if (name != f.section || !HasRule(f.typed)) continue;
        for (int r = 0; r < table.count; ++r) {
            // A column with several rules (a load's value by its type) is checked by the row's own.
            if (!(RowFieldRule(section, table, r, f.column) == f.rule)) continue;
            const int at = f.column - 1;
            if (at < table.textCount) {
                const char* text = table.GetText(r, at);
                outside.Check(f, r + 1, text != nullptr ? text : "");
            } else if (at < table.textCount + table.intCount) {
                outside.Check(f, r + 1, table.GetInt(r, at - table.textCount));
            } else {
                // The table holds the file's number; the dialog's rule is in the dialog's unit.
                const auto* rule = std::get_if<const ValueRule*>(&f.rule);
                const double v = table.GetDouble(r, at - table.textCount - table.intCount);
                outside.Check(f, r + 1, rule != nullptr ? v / (*rule)->fileFactor : v);
            }
        }
    }
}

std::string WriteRowLine(int section, const ZELsarakevektori& table, int row, const RowCounts& counts,
                         std::string& problem) {
    FieldWriter line(table.separator);
    const int fields = table.textCount + table.intCount + table.doubleCount;
    for (int c = 1; c <= fields; ++c) {
        const int at = c - 1;
        const bool text = at < table.textCount, integer = !text && at < table.textCount + table.intCount;
        const int index = text ? at : integer ? at - table.textCount : at - table.textCount - table.intCount;
        const double number = text ? 0.0 : integer ? table.GetInt(row, index) : table.GetDouble(row, index);
        const FieldRuleRef rule = RowFieldRule(section, table, row, c);
        if (!HasRule(rule)) {
            // A field without a rule cannot be written.
            problem = "[ ==== " + std::to_string(section) + " ==== ], rivi " + std::to_string(row + 1) + ": kentällä " +
                      std::to_string(c) + " ei ole sääntöä";
            return "";
        }
        if (const auto* r = std::get_if<const ValueRule*>(&rule)) {
            // A load's value is held in N and mm, as the file keeps it; its rule is in the dialog's unit.
            line.Value(**r, integer ? number : number / (*r)->fileFactor);
        } else if (const auto* t = std::get_if<const TextRule*>(&rule)) {
            const char* value = table.GetText(row, index);
            line.Text(**t, value != nullptr ? value : "");
        } else if (const auto* choice = std::get_if<const ChoiceRule*>(&rule)) {
            line.Choice(**choice, number);
        } else if (const auto* ref = std::get_if<const ReferenceRule*>(&rule)) {
            // Without the material table any duration class is kept, as the reader keeps it.
            const int rows = *ref == &kDurationClass ? (counts.durationClasses > 0 ? counts.durationClasses : 100000)
                                                     : counts.cases;
            line.Reference(**ref, number, rows);
        }
    }
    if (!line.Ok()) {
        // A library row is named by its own row, not by a section of a project.
        problem = (section != 0 ? "[ ==== " + std::to_string(section) + " ==== ], rivi " : std::string("rivi ")) +
                  std::to_string(row + 1) + ": " + line.Problem();
        return "";
    }
    problem.clear();
    return line.Line();
}
