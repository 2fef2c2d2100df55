// The project file's field table: every field of both shipped templates set just outside its rule
// refuses the file, naming the field; and the writer writes every number of a row as its rule does.

#include "EngineTestModel.h"
#include "TestFiles.h"
#include "common/tests/FieldLines.h"
#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/ProjectFields.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/model/fuzz/ProjectProperty.h"
#include "platform/core/cp1252.h"
#include "platform/core/TextFile.h"
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The index of the first line of a section (after its header), or -1.
int FirstLine(const std::vector<std::string>& lines, int section) { return fieldlines::FirstLine(lines, std::to_string(section)); }

const ZELvektori& TableOf(const KaikkiData& d, int section) {
    switch (section) {
        case 102: return d.spaces;
        case 201: return d.periods;
        case 302: return d.radiation;
        case 401: return d.components;
        case 502: return d.ventilation;
        default: return d.appliances;
    }
}

// The rows a reference of the field may point at in the model.
int RowsOf(const ProjectField& field, const KaikkiData& d) {
    switch (field.list) {
        case ProjectField::List::kSpaces: return d.spaces.count + 1;  // -1 (no space) included
        case ProjectField::List::kTemperatureGroups: return d.periods.GroupCount() - (field.section == 102 ? 1 : 0);
        case ProjectField::List::kRadiationGroups: return d.radiation.GroupCount();
        case ProjectField::List::kHeatedSpaces: return std::max(d.spaces.CountOfKind(tila::kHeated), 1);
        case ProjectField::List::kOrientations: return sateily::kOrientations + 1;
        default: return 0;
    }
}

// A section of the certificate's and the printout's text lines, any number of them.
bool IsTextSection(int section) { return section >= 704 && section != 705; }

// The index after the last line of the section that begins at `first`.
int SectionEnd(const std::vector<std::string>& lines, int first) {
    int end = first;
    while (end < static_cast<int>(lines.size()) && lines[static_cast<std::size_t>(end)].rfind("[ ====", 0) != 0) ++end;
    return end;
}

// A shipped template (one space, temperature group 1) with a row of every kind that no template
// has, so that every field of the table is tried: a window, natural ventilation, an exhaust-air
// heat pump and exhaust air only (in the table's order of kinds, before the hot water), and an
// appliance of each use basis and of each heat-load basis.
std::vector<std::string> WithEveryRowKind(std::vector<std::string> lines) {
    lines.insert(lines.begin() + SectionEnd(lines, FirstLine(lines, 401)),
                 "Ikkuna;?;?;?;?;1.000;4.000;0.000;0.000;1.000;0.500;0.700;0.000;0.900;0.900;0.900;0.900;"
                 "0.900;0.900;0.900;0.900;0.900;0.900;0.900;0.900;4;0;1;-1;0;1");
    const int ventilation = FirstLine(lines, 502);
    lines.insert(lines.begin() + ventilation, "Painovoimainen;?;0.500;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;1;0;1;0");
    int hotWater = ventilation;
    while (lines[static_cast<std::size_t>(hotWater)].find(";3;0;1;0") == std::string::npos) ++hotWater;
    lines.insert(lines.begin() + hotWater,
                 {"Poistoilmalämpöpumppu;?;0.900;150.000;220.000;0.000;-1.000;24.000;7.000;1.000;5.000;2.500;2;0;1;3",
                  "Poistoilma;?;0.900;100.000;220.000;0.000;15.000;24.000;7.000;1.000;6111111.000;6111111.000;2;0;1;1"});
    lines.insert(lines.begin() + SectionEnd(lines, FirstLine(lines, 602)),
                 {"Laite %;?;?;?;100.000;50.000;1.000;80.000;0;0;0", "Laite h/vrk;?;?;?;100.000;5.000;1.000;10.000;0;1;1",
                  "Laite h/vko;?;?;?;100.000;20.000;1.000;80.000;0;0;2", "Laite h/kk;?;?;?;100.000;100.000;1.000;80.000;0;0;3",
                  "Laite kWh/a;?;?;?;100.000;1.000;1.000;80.000;0;0;11", "Laite kWh/m2;?;?;?;1.000;1.000;1.000;80.000;0;0;12"});
    // A line in every text section the templates leave empty (remarks, measures, the closing text).
    for (const ProjectField& field : ProjectFieldTable())
        if (IsTextSection(field.section))
            if (const int first = FirstLine(lines, field.section); first >= 0 && SectionEnd(lines, first) == first)
                lines.insert(lines.begin() + first, " ");
    return lines;
}

// Where a field of the table lives in a file's lines: the line, and the field's place on it (-1
// for a line of its own).
struct Place {
    int line = -1;
    int column = -1;
};

// The line that holds the field in the file `lines` read as `model`: a line of 3, 701, 702 or 703,
// the key of 705, the first line of a text section, or the first row that has it; none for a field
// the file has no row or line of.
Place PlaceOf(const ProjectField& field, const std::vector<std::string>& lines, const KaikkiData& model) {
    const int first = FirstLine(lines, field.section);
    Place place;
    if (first < 0) return place;
    if (IsTextSection(field.section)) {
        if (SectionEnd(lines, first) > first) place.line = first;
    } else if (field.section == 3 || (field.section >= 701 && field.section <= 703)) {
        if (field.column <= static_cast<int>(model.SettingLines(field.section).size())) place.line = first + field.column - 1;
    } else if (field.section == 705) {
        for (int i = first; i < static_cast<int>(lines.size()) && lines[i].rfind("[ ====", 0) != 0 && place.line < 0; ++i)
            if (lines[i].rfind(std::to_string(field.column) + ";", 0) == 0) place.line = i;
        place.column = 1;
    } else {
        const ZELvektori& table = TableOf(model, field.section);
        for (int r = 0; r < table.count && place.line < 0; ++r)
            if (field.Applies(*table.Row(r))) place.line = first + r;
        place.column = field.column;
    }
    return place;
}

// The lines with the field at its place set to `text` (the heat-recovery months with their leading 6).
std::vector<std::string> WithText(std::vector<std::string> lines, const ProjectField& field, const Place& place, std::string text) {
    if (field.monthFlags) text = "6" + text;
    std::string& line = lines[static_cast<std::size_t>(place.line)];
    line = place.column < 0 ? text : fieldlines::WithField(line, place.column + 1, text);
    return lines;
}

// Calls `each` for every entry of the table that a file holds, in both shipped templates and in
// the detached house with a row of every kind, with the template's lines, the model read from them
// and the field's place; at the end, every entry of the table must have been met.
void ForEveryFieldOfTheTemplates(ScratchFolder& f,
                                 const std::function<int(const std::string& name, const std::vector<std::string>& lines,
                                                         const KaikkiData& model, const ProjectField& field, const Place& place)>& each) {
    const std::span<const ProjectField> table = ProjectFieldTable();
    std::vector<int> tried(table.size(), 0);
    for (const std::string name : {"omakotitalo.ene", "kerrostalo.ene", "omakotitalo.ene+kaikki"}) {
        std::vector<std::string> lines = ShippedLines("mallit/" + name.substr(0, name.find('+')));
        if (name.find('+') != std::string::npos) lines = WithEveryRowKind(lines);
        KaikkiData shipped;
        ASSERT_EQ(shipped.LoadProject(f.Write("malli.ene", fieldlines::JoinedLines(lines)), nullptr), 1) << shipped.refusedValue;
        ASSERT_TRUE(shipped.droppedRows.empty());
        for (std::size_t entry = 0; entry < table.size(); ++entry)
            if (const Place place = PlaceOf(table[entry], lines, shipped); place.line >= 0)
                tried[entry] += each(name, lines, shipped, table[entry], place);
    }
    for (std::size_t entry = 0; entry < table.size(); ++entry) {
        const ProjectField& field = table[entry];
        EXPECT_GT(tried[entry], 0) << "section " << field.section << " field " << field.column << " (" << FieldName(field.rule)
                                   << ") was never tried";
    }
}

std::string Trace(const std::string& name, const ProjectField& field, const std::string& what, const std::string& text) {
    return name + ", section " + std::to_string(field.section) + " field " + std::to_string(field.column) + " (" +
           FieldName(field.rule) + ") " + what + ": " + text;
}

TEST(FieldTable, AFieldJustOutsideItsRuleRefusesATemplateNamingIt) {
    ScratchFolder f;
    ForEveryFieldOfTheTemplates(f, [&](const std::string& name, const std::vector<std::string>& lines, const KaikkiData& shipped,
                                       const ProjectField& field, const Place& place) -> int {
        int tried = 0;
        const bool lineField = place.column < 0;
        std::vector<OutsideText> outsideTexts = CarriedOutsideTexts(field.rule, field.format, RowsOf(field, shipped));
        // A setting or a parameter holds a number: a text that is none is refused too, not read as
        // 0 or left out.
        if ((field.section == 701 || field.section == 705) && !std::holds_alternative<const TextRule*>(field.rule))
            for (const char* text : {"abc", "", "1.5x", "1e999"}) outsideTexts.push_back({text, "not a number"});
        for (const OutsideText& outside : outsideTexts) {
            // A value below the range is a mark of the file (a negative period length makes the row
            // a group's header: AGroupHeaderIsAnyNegativeLength).
            if (field.markBelow && std::string(outside.fault) == "below the range") continue;
            // A value kept without its sign is not below its range for a minus.
            if (field.magnitude && !outside.text.empty() && outside.text[0] == '-') continue;
            // A line break in a line of its own only makes another line, which is not read.
            if (lineField && std::string(outside.fault) == "a line break") continue;
            // A space reference of -1 is "no space": the first the list takes.
            if (const ReferenceRule* const* reference = std::get_if<const ReferenceRule*>(&field.rule);
                reference != nullptr && outside.text == std::to_string((*reference)->first))
                continue;
            SCOPED_TRACE(Trace(name, field, outside.fault, outside.text));
            KaikkiData data;
            const int read = data.LoadProject(f.Write("vaara.ene", fieldlines::JoinedLines(WithText(lines, field, place, outside.text))), nullptr);
            // A row that no other row refers to and that cannot be read (a ';' or a line break in a
            // name, an empty name) is left out and named with the field; a value the format reads
            // as another (a system type outside 0-3 as 0) is read so and named; any other value
            // refuses the file naming it.
            std::string told = data.refusedValue;
            if (read == 1 && (field.section == 401 || field.section == 502 || field.section == 602) &&
                data.droppedLines.count(field.section) != 0) {
                told = "Osion " + std::to_string(field.section) + " " + data.droppedLines.at(field.section)[0];
            } else if (read == 1 && !data.valuesReadAs.empty()) {
                told = data.valuesReadAs[0];
                EXPECT_EQ(data.ModelProblem(), "");
            } else {
                EXPECT_EQ(read, 0);
            }
            EXPECT_NE(told.find("Osion " + std::to_string(field.section) + " rivi "), std::string::npos) << told;
            EXPECT_NE(told.find(FieldName(field.rule)), std::string::npos) << told;
            ++tried;
        }
        return tried;
    });
}

// Whether a saved project holds the field at `text`: at its line, or in a row of its section (a
// changed code may move the row, as a component's group does).
bool SavedHolds(const std::string& path, const ProjectField& field, const KaikkiData& model, const std::string& text);

// Whether two texts of a field hold the same value: the same number however written, else the same text.
bool SameValue(const std::string& a, const std::string& b) {
    double x = 0.0, y = 0.0;
    if (platform::ParseDouble(a, x) && platform::ParseDouble(b, y)) return x == y;
    return a == b;
}

bool SavedHolds(const std::string& path, const ProjectField& field, const KaikkiData& model, const std::string& text) {
    std::string file;
    if (!platform::ReadTextFile(path, file)) return false;
    const std::vector<std::string> lines = platform::SplitLines(file);
    const Place place = PlaceOf(field, lines, model);
    if (place.line < 0) return false;
    if (place.column < 0) return SameValue(lines[static_cast<std::size_t>(place.line)], text);
    const int first = field.section == 705 ? place.line : FirstLine(lines, field.section);
    const int end = field.section == 705 ? place.line + 1 : SectionEnd(lines, first);
    for (int i = first; i < end; ++i) {
        const std::vector<std::string> fields = fieldlines::Split(lines[static_cast<std::size_t>(i)]);
        if (place.column < static_cast<int>(fields.size()) && SameValue(fields[static_cast<std::size_t>(place.column)], text))
            return true;
    }
    return false;
}

// The inside twin: every field of the templates at the limits of its file rule opens, saves and
// opens again as the same model, in every template that holds the field: each text at the limits
// (both ends of every range) is never refused, and the save holds it as it was opened, so that a
// reader refusing one end of a range or a writer that rounds fails.
TEST(FieldTable, AFieldAtTheLimitsOfItsRuleOpensSavesAndReopensTheSame) {
    ScratchFolder f;
    const std::span<const ProjectField> table = ProjectFieldTable();
    std::map<std::pair<std::size_t, std::string>, bool> opened;  // (entry, text): opened and kept once
    ForEveryFieldOfTheTemplates(f, [&](const std::string& name, const std::vector<std::string>& lines, const KaikkiData& shipped,
                                       const ProjectField& field, const Place& place) -> int {
        int tried = 0;
        const std::size_t entry = static_cast<std::size_t>(&field - table.data());
        for (std::string inside : InsideTexts(field.rule, RowsOf(field, shipped))) {
            // A line of its own keeps no line break.
            if (place.column < 0 && inside.find_first_of("\r\n") != std::string::npos) continue;
            // A row's empty text is written as the file's "?".
            if (place.column >= 0 && inside.empty()) inside = "?";
            SCOPED_TRACE(Trace(name, field, "inside", inside));
            bool& kept = opened[{entry, inside}];
            KaikkiData read, again;
            std::vector<std::string> changed = WithText(lines, field, place, inside);
            // The design indoor temperature is tried above the lowest outdoor one, which it must
            // exceed by a degree.
            if (field.section == 705 && field.column == valuerule::kDesignIndoorKey)
                for (std::string& line : changed)
                    if (line.rfind(std::to_string(valuerule::kDesignOutdoorKey) + ";", 0) == 0)
                        line = std::to_string(valuerule::kDesignOutdoorKey) + ";" + ParameterNumberText(valuerule::file::kDesignOutdoor.minimum);
            // And the outdoor one below the highest indoor one.
            if (field.section == 705 && field.column == valuerule::kDesignOutdoorKey)
                for (std::string& line : changed)
                    if (line.rfind(std::to_string(valuerule::kDesignIndoorKey) + ";", 0) == 0)
                        line = std::to_string(valuerule::kDesignIndoorKey) + ";" + ParameterNumberText(valuerule::file::kDesignIndoor.maximum);
            const std::string file = fieldlines::JoinedLines(changed);
            // An inside value opens wherever the field is: a refusal, whatever it names, fails.
            if (read.LoadProject(f.Write("raja.ene", file), nullptr) != 1) {
                ADD_FAILURE() << "refused: " << read.refusedValue;
                continue;
            }
            ++tried;
            EXPECT_TRUE(read.droppedRows.empty());
            if (read.SaveProject(f.Path("tallennettu.ene")) != 0 || again.LoadProject(f.Path("tallennettu.ene"), nullptr) != 1) {
                ADD_FAILURE() << "not saved and opened again: " << read.savingRefused << again.refusedValue;
                continue;
            }
            const std::string differ = FieldsDiffer(ProjectModelFields(read), ProjectModelFields(again));
            EXPECT_EQ(differ, "");
            // The save holds the value that was opened: a reader or writer that rounds it fails here.
            const bool same = SavedHolds(f.Path("tallennettu.ene"), field, again, field.monthFlags ? "6" + inside : inside);
            EXPECT_TRUE(same) << "not saved as opened";
            kept = kept || (differ.empty() && same);
        }
        return tried;
    });
    for (const auto& [key, kept] : opened)
        EXPECT_TRUE(kept) << "section " << table[key.first].section << " field " << table[key.first].column << " ("
                          << FieldName(table[key.first].rule) << ") at \"" << key.second << "\" opened in no template";
}

// An appliance on a yearly basis keeps its use as the row writes it: a use with more decimals than
// the row keeps is refused naming it, not opened and saved rounded.
TEST(FieldTable, AYearlyAppliancesUseIsTakenOnlyAsTheRowKeepsIt) {
    ScratchFolder f;
    for (const char* code : {"11", "12"}) {
        SCOPED_TRACE(code);
        auto withUse = [&](const std::string& use) {
            std::vector<std::string> lines = ShippedLines("mallit/omakotitalo.ene");
            lines.insert(lines.begin() + SectionEnd(lines, FirstLine(lines, 602)),
                         "Laite;?;?;?;100.000;" + use + ";1.000;80.000;0;0;" + code);
            return f.Write("vuosi.ene", fieldlines::JoinedLines(lines));
        };
        KaikkiData refused;
        EXPECT_EQ(refused.LoadProject(withUse("0.0004"), nullptr), 0);
        EXPECT_NE(refused.refusedValue.find("käyttö on 0.0004"), std::string::npos) << refused.refusedValue;
        KaikkiData read, again;
        ASSERT_EQ(read.LoadProject(withUse("0.001"), nullptr), 1) << read.refusedValue;
        ASSERT_EQ(read.SaveProject(f.Path("tallennettu.ene")), 0) << read.savingRefused;
        ASSERT_EQ(again.LoadProject(f.Path("tallennettu.ene"), nullptr), 1);
        EXPECT_EQ(again.appliances.GetDouble(again.appliances.count - 1, slaite::kUse), 0.001);
    }
}

// A group's header row is marked by any negative length the row line keeps as one: it opens, saves
// and opens again as itself; a length the line would write as 0, or beyond the line's numbers, is
// refused naming it, and 0 makes it a period of the group before it; a period whose length is made
// negative becomes a header that leaves a group short of the base periods.
TEST(FieldTable, AGroupHeaderIsAnyNegativeLengthTheFileKeeps) {
    ScratchFolder f;
    const std::vector<std::string> lines = ShippedLines("mallit/omakotitalo.ene");
    const int first = FirstLine(lines, 201);
    const int header = first + 13;  // group 1, after the base group's header and its twelve months
    const struct {
        const char* length;
        const char* refused;  // "" when taken
    } cases[] = {
        {"-2.500", ""},
        {"-10000000.000", ""},
        {"-2.500000E+07", ""},
        {"-0.001", ""},
        {"-5.000000E-08", ""},
        {"-0.0004", "Osion 201 rivi 14 (Lämmitetty tila, vyöhyke III): ryhmän otsikkorivin pituus on -0.0004"},
        {"-10000001", "ryhmän otsikkorivin pituus on -10000001; sallittu on vähintään -1e+36, alle 0 h"},
        {"0", "projektissa ei ole lämpötilaryhmää perusryhmän lisäksi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<std::string> changed = lines;
        changed[static_cast<std::size_t>(header)] = fieldlines::WithField(changed[static_cast<std::size_t>(header)], 2, c.length);
        KaikkiData opened, again;
        const int read = opened.LoadProject(f.Write("ryhma.ene", fieldlines::JoinedLines(changed)), nullptr);
        if (*c.refused != '\0') {
            EXPECT_EQ(read, 0);
            EXPECT_NE(opened.refusedValue.find(c.refused), std::string::npos) << opened.refusedValue;
            continue;
        }
        ASSERT_EQ(read, 1) << opened.refusedValue;
        EXPECT_EQ(opened.periods.GroupCount(), 2);
        ASSERT_EQ(opened.SaveProject(f.Path("tallennettu.ene")), 0) << opened.savingRefused;
        ASSERT_EQ(again.LoadProject(f.Path("tallennettu.ene"), nullptr), 1) << again.refusedValue;
        EXPECT_EQ(FieldsDiffer(ProjectModelFields(opened), ProjectModelFields(again)), "");
    }
    std::vector<std::string> changed = lines;
    changed[static_cast<std::size_t>(first + 1)] = fieldlines::WithField(changed[static_cast<std::size_t>(first + 1)], 2, "-0.001");
    KaikkiData opened;
    EXPECT_EQ(opened.LoadProject(f.Write("jakso.ene", fieldlines::JoinedLines(changed)), nullptr), 0);
    EXPECT_NE(opened.refusedValue.find("jaksoa; sallittu on perusryhmän"), std::string::npos) << opened.refusedValue;
}

// A name or text that its rule refuses is not written: the save names it, and the file on disk
// stays as it was; a name longer than any dialog takes saves and opens as itself.
TEST(FieldTable, TheWriterWritesNoTextItsRuleRefuses) {
    ScratchFolder f;
    const std::string path = f.Write("malli.ene", "vanha\n");
    const struct {
        const char* named;
        void (*change)(KaikkiData&);
    } cases[] = {
        {"tilan nimi \"Olo", [](KaikkiData& d) { d.spaces.Row(0)->SetText(0, "Olohuone;1"); }},
        {"rakennusosan nimi \"Sein", [](KaikkiData& d) { d.components.Row(0)->SetText(0, "Seinä;2"); }},
        {"sähkölaitteen nimi sisältää rivinvaihdon", [](KaikkiData& d) { d.appliances.Row(0)->SetText(0, "Uuni\nx"); }},
        {"valuutta on 20", [](KaikkiData& d) { d.currency = std::string(20, 'e'); }},
        {"tulosteen tekstirivi sisältää rivinvaihdon", [](KaikkiData& d) { d.projectTexts.AppendLine(100, "Alku\nLoppu"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        KaikkiData data;
        testmodel::AddWeather(data);
        testmodel::AddSpace(data, "Tila");
        c.change(data);
        EXPECT_EQ(data.SaveProject(path), -1);
        EXPECT_NE(data.savingRefused.find(c.named), std::string::npos) << data.savingRefused;
        EXPECT_EQ(ScratchFolder::Read(path), "vanha\n");
    }
    KaikkiData data;
    testmodel::AddWeather(data);
    testmodel::AddSpace(data, "Tila");
    const std::string longest(300, 'k');
    data.components.Row(0)->SetText(0, longest.c_str());
    data.currency = std::string(static_cast<std::size_t>(valuerule::kCurrency.maxLength), 'e');
    ASSERT_EQ(data.SaveProject(path), 0) << data.savingRefused;
    KaikkiData opened;
    ASSERT_EQ(opened.LoadProject(path, nullptr), 1) << opened.refusedValue;
    EXPECT_EQ(std::string(opened.components.GetText(0, 0)), longest);
    EXPECT_EQ(opened.currency, data.currency);
}

// The writer's row numbers are their rules' own texts: a value a row rule takes is written as the
// rule writes it, so the file keeps it as itself.
TEST(FieldTable, TheWriterWritesEveryRowNumberAsItsRule) {
    std::mt19937 random(73);
    for (const ProjectField& field : ProjectFieldTable()) {
        const ValueRule* const* rule = std::get_if<const ValueRule*>(&field.rule);
        if (rule == nullptr || field.section == 3 || field.section == 701 || field.section == 703 || field.section == 705) continue;
        if ((*rule)->fileFactor != 1.0) continue;  // radiation: kept in MJ/m2, shown in kWh/m2
        if (!(*rule)->choices.empty()) continue;   // a code, read back as the same whole number
        SCOPED_TRACE(FieldName(field.rule));
        for (double value : RuleSamples(**rule, random, 5)) EXPECT_EQ(RowNumberText(value), (*rule)->Written(value)) << value;
    }
    for (const ProjectField& field : ProjectFieldTable()) {
        const ValueRule* const* rule = std::get_if<const ValueRule*>(&field.rule);
        if (rule == nullptr || field.section != 705) continue;
        SCOPED_TRACE(FieldName(field.rule));
        for (double value : RuleSamples(**rule, random, 5))
            EXPECT_EQ(ParameterNumberText(StoredValue(**rule, value)), (*rule)->Written(value)) << value;
    }
}

}  // namespace

// Every entry of the project's and the weather formats' tables carries what its format's bytes
// carry, and one whose file rule takes less says why: a rule narrowed by hand (the horizon angle to
// 0 ... 90, a row number capped at 1e7), a reason left on a rule that is the format's own, or a rule
// wider than its format fails.
TEST(FieldTable, EveryFileRuleIsItsFormatsOwnOrSaysWhy) {
    EXPECT_EQ(KalvoneriFormatLimitProblems(), std::vector<std::string>{});
    const ProjectField* horizon = nullptr;
    for (const ProjectField& field : ProjectFieldTable())
        if (std::get_if<const ValueRule*>(&field.rule) != nullptr && *std::get_if<const ValueRule*>(&field.rule) == &valuerule::file::kHorizonAngle)
            horizon = &field;
    ASSERT_NE(horizon, nullptr);
    const ValueRule byHand = valuerule::InRow(valuerule::kHorizonAngle, 0.0, 90.0);
    const ValueRule capped = valuerule::InRow(valuerule::kHorizonAngle, -valuerule::kRowFixedMaximum, valuerule::kRowFixedMaximum);
    const ValueRule fixed = valuerule::InFile(valuerule::kHorizonAngle, -valuerule::kRowMaximum, valuerule::kRowMaximum);
    for (const ValueRule* narrowed : {&byHand, &capped, &fixed})
        EXPECT_NE(FormatLimitProblem(narrowed, horizon->format, horizon->narrowed), "") << narrowed->Allowed();
    EXPECT_NE(FormatLimitProblem(horizon->rule, horizon->format, "varjostus lasketaan 0 ... 90 asteelle"), "");
}

// The list of file rules that differ from their formats: one line per field with what it allows
// and why, the project file's and the weather formats'; rows of different kinds that keep different
// rules at one place (an appliance's use by its basis, its heat load as a share or in kWh/m2) are
// each a line of their own.
TEST(FieldTable, TheNarrowedFileRulesAreListedOneLinePerFieldWithTheirReasons) {
    const std::vector<NarrowedField> list = KalvoneriNarrowedFileRules();
    for (const NarrowedField& f : list) {
        SCOPED_TRACE(f.format + " " + f.place + " " + f.field);
        EXPECT_FALSE(f.allowed.empty());
        EXPECT_FALSE(f.reason.empty());
        EXPECT_FALSE(f.carries.empty());
    }
    auto lines = [&list](const std::string& place, const std::string& field) {
        return std::count_if(list.begin(), list.end(), [&](const NarrowedField& f) {
            return f.format == "Kalvoneri, projekti (.ene)" && f.place == place && f.field == field;
        });
    };
    EXPECT_EQ(lines("102/5", FieldName(&valuerule::kGrossArea)), 1);
    EXPECT_EQ(lines("705/242", FieldName(&valuerule::kRoomHeatingEfficiency)), 1);
    // A parameter ends where its "%.5f" text stops keeping the number read.
    EXPECT_EQ(lines("705/265", FieldName(&valuerule::kGenerationEfficiency)), 1);
    EXPECT_EQ(lines("401/5", FieldName(&valuerule::kComponentU)), 1);
    // A row number that the row writes beyond 1e7 is taken as the row keeps it: no cap of its own.
    EXPECT_EQ(lines("401/12", FieldName(&valuerule::kHorizonAngle)), 0);
    EXPECT_EQ(lines("102/1", FieldName(&valuerule::kHeatedVolume)), 1);  // above 0 only
    // The use of an appliance in per cent of the time and in hours a day, a week and a month.
    EXPECT_EQ(lines("602/5", "käyttö"), 4);
    // Its heat load as a share of its power and in kWh/m2 a year.
    EXPECT_EQ(lines("602/7", "lämpökuorma"), 2);
    // A code read otherwise when outside its list is listed with what it is read as.
    EXPECT_EQ(lines("502/15", FieldName(&valuerule::kSystemType)), 1);
    EXPECT_EQ(lines("3/2", FieldName(&valuerule::kClimateZone)), 1);
    EXPECT_EQ(lines("702", FieldName(&valuerule::kCurrency)), 1);
    const std::vector<NarrowedField>::const_iterator volume =
        std::find_if(list.begin(), list.end(), [](const NarrowedField& f) { return f.place == "102/1"; });
    ASSERT_NE(volume, list.end());
    EXPECT_EQ(volume->allowed.rfind("yli 0, enintään 1e+36 m3", 0), 0u) << volume->allowed;
}

// A dialog's typed rule lies inside its field's file rule, so that whatever a dialog takes the file
// keeps, and names the same value.
TEST(FieldTable, ATypedRuleLiesInsideItsFileRule) {
    int typed = 0;
    for (const ProjectField& field : ProjectFieldTable()) {
        if (!HasRule(field.typed)) continue;
        ++typed;
        SCOPED_TRACE(std::to_string(field.section) + "/" + std::to_string(field.column) + " " + FieldName(field.rule));
        EXPECT_EQ(FieldName(field.rule), FieldName(field.typed));
        const TextRule* const* fileText = std::get_if<const TextRule*>(&field.rule);
        const TextRule* const* typedText = std::get_if<const TextRule*>(&field.typed);
        if (fileText != nullptr || typedText != nullptr) {
            // A name: the file keeps every name the dialog takes, and refuses what the dialog refuses
            // but for its length.
            ASSERT_TRUE(fileText != nullptr && typedText != nullptr);
            EXPECT_TRUE((*fileText)->maxLength == 0 || (*fileText)->maxLength >= (*typedText)->maxLength);
            EXPECT_EQ((*fileText)->mayBeEmpty, (*typedText)->mayBeEmpty);
            EXPECT_EQ((*fileText)->semicolons, (*typedText)->semicolons);
            EXPECT_EQ((*fileText)->multiLine, (*typedText)->multiLine);
            continue;
        }
        const ValueRule* const* file = std::get_if<const ValueRule*>(&field.rule);
        const ValueRule* const* dialog = std::get_if<const ValueRule*>(&field.typed);
        ASSERT_TRUE(file != nullptr && dialog != nullptr);
        // A dialog rule reads back as its field's file rule: no typed rule stands for two file rules.
        EXPECT_EQ(FileRuleTypedBy(**dialog), *file);
        if ((*dialog)->choices.empty()) {
            EXPECT_LE((*file)->minimum, (*dialog)->minimum);
            EXPECT_GE((*file)->maximum, (*dialog)->maximum);
            EXPECT_EQ((*file)->decimals, (*dialog)->decimals);
        } else {
            for (double code : (*dialog)->choices) EXPECT_TRUE((*file)->Accepts(code)) << code;
        }
    }
    EXPECT_GT(typed, 0);
}
