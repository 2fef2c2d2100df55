// The project file's field table: every field of both shipped templates set just outside its rule
// refuses the file, naming the field; and the writer writes every number of a row as its rule does.

#include "EngineTestModel.h"
#include "TestFiles.h"
#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/ProjectFields.h"
#include "kalvoneri/model/ValueRules.h"
#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The index of the first line of a section (after its header), or -1.
int FirstLine(const std::vector<std::string>& lines, int section) {
    const std::string header = "[ ==== " + std::to_string(section) + " ==== ]";
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == header) return static_cast<int>(i) + 1;
    return -1;
}

std::string WithField(std::string line, int column, const std::string& text) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find(';', from)) != std::string::npos; from = at + 1) fields.push_back(line.substr(from, at - from));
    fields.push_back(line.substr(from));
    fields.at(static_cast<std::size_t>(column)) = text;
    line.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? ";" : "") + fields[i];
    return line;
}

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
                  "Laite h/vko;?;?;?;100.000;20.000;1.000;80.000;0;0;2", "Laite h/kk;?;?;?;100.000;100.000;1.000;80.000;0;0;3"});
    return lines;
}

TEST(FieldTable, AFieldJustOutsideItsRuleRefusesATemplateNamingIt) {
    ScratchFolder f;
    const std::span<const ProjectField> table = ProjectFieldTable();
    std::vector<int> tried(table.size(), 0);
    for (const std::string name : {"omakotitalo.ene", "kerrostalo.ene", "omakotitalo.ene+kaikki"}) {
        std::vector<std::string> lines = ShippedLines("mallit/" + name.substr(0, name.find('+')));
        if (name.find('+') != std::string::npos) lines = WithEveryRowKind(lines);
        KaikkiData shipped;
        ASSERT_EQ(shipped.LoadProject(f.Write("malli.ene", Joined(lines)), nullptr), 1) << shipped.refusedValue;
        ASSERT_TRUE(shipped.droppedRows.empty());
        for (std::size_t entry = 0; entry < table.size(); ++entry) {
            const ProjectField& field = table[entry];
            const int first = FirstLine(lines, field.section);
            if (first < 0) continue;
            // The line that holds the field: a line of 3 or 701, a key of 705, the first row that has it.
            int at = -1;
            int column = -1;
            const bool lineField = field.section == 3 || field.section == 701 || field.section == 702 || field.section == 703;
            // A text section is lines of their own: a file holds no line of it that breaks its rule.
            if (field.section >= 704 && field.section != 705) continue;
            if (lineField) {
                at = first + field.column - 1;
            } else if (field.section == 705) {
                for (int i = first; i < static_cast<int>(lines.size()) && lines[i].rfind("[ ====", 0) != 0 && at < 0; ++i)
                    if (lines[i].rfind(std::to_string(field.column) + ";", 0) == 0) at = i;
                column = 1;
            } else {
                const ZELvektori& table = TableOf(shipped, field.section);
                for (int r = 0; r < table.count && at < 0; ++r)
                    if (field.Applies(*table.Row(r))) at = first + r;
                column = field.column;
            }
            if (at < 0) continue;
            for (const OutsideText& outside : OutsideTexts(field.rule, RowsOf(field, shipped))) {
                if (field.markBelow && std::string(outside.fault) == "below the range") continue;
                // A line break in a line of its own only makes another line, which is not read.
                if (lineField && std::string(outside.fault) == "a line break") continue;
                const std::string text = field.monthFlags ? "6" + outside.text : outside.text;
                SCOPED_TRACE(std::string(name) + ", section " + std::to_string(field.section) + " field " +
                             std::to_string(field.column) + " (" + FieldName(field.rule) + ") " + outside.fault + ": " + text);
                std::vector<std::string> changed = lines;
                changed[static_cast<std::size_t>(at)] = column < 0 ? text : WithField(changed[static_cast<std::size_t>(at)], column, text);
                KaikkiData data;
                const int read = data.LoadProject(f.Write("vaara.ene", Joined(changed)), nullptr);
                // A row that no other row refers to and that cannot be read (a ';' or a line break in
                // a name, an empty name) is left out and named with the field; any other value
                // refuses the file naming it.
                std::string told = data.refusedValue;
                if (read == 1 && (field.section == 401 || field.section == 502 || field.section == 602) &&
                    data.droppedLines.count(field.section) != 0) {
                    told = "Osion " + std::to_string(field.section) + " " + data.droppedLines.at(field.section)[0];
                } else {
                    EXPECT_EQ(read, 0);
                }
                EXPECT_NE(told.find("Osion " + std::to_string(field.section) + " rivi "), std::string::npos) << told;
                EXPECT_NE(told.find(FieldName(field.rule)), std::string::npos) << told;
                ++tried[entry];
            }
        }
    }
    // Every entry of the table was tried but the lines of the text sections, which are lines of
    // their own that any text may fill.
    for (std::size_t entry = 0; entry < table.size(); ++entry) {
        const ProjectField& field = table[entry];
        if (field.section >= 704 && field.section != 705) continue;
        EXPECT_GT(tried[entry], 0) << "section " << field.section << " field " << field.column << " (" << FieldName(field.rule)
                                   << ") was never tried";
    }
}

// A name or text that its rule refuses is not written: the save names it, and the file on disk
// stays as it was; the longest name the rule takes saves and opens as itself.
TEST(FieldTable, TheWriterWritesNoTextItsRuleRefuses) {
    ScratchFolder f;
    const std::string path = f.Write("malli.ene", "vanha\n");
    const struct {
        const char* named;
        void (*change)(KaikkiData&);
    } cases[] = {
        {"tilan nimi on 60", [](KaikkiData& d) { d.spaces.Row(0)->SetText(0, std::string(60, 'x').c_str()); }},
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
    const std::string longest(static_cast<std::size_t>(valuerule::kComponentName.maxLength), 'k');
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
