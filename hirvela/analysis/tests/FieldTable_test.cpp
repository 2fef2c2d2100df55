// Generated from the field tables: every field of the shipped example project (with a load of
// every kind added), of the shipped section library (with a circle added) and of a load-case file
// made from the example, set to each text just outside its file rule, is refused with a message
// that names the field; set to each text at the limits of its file rule, the project opens, saves
// and opens again as itself. A field whose kind of row the fixture lacks fails the test.
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/fuzz/ProjectProperty.h"
#include "hirvela/analysis/ProjectFields.h"
#include "hirvela/analysis/tests/HirvelaTestFolder.h"

#include "common/ProgramProfile.h"
#include "common/TextRoutines.h"
#include "common/tests/FieldLines.h"
#include "platform/core/Numbers.h"
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> FileLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return platform::SplitLines(text.str());
}

using fieldlines::HeaderAt;
using fieldlines::WithField;
std::string Joined(const std::vector<std::string>& lines) { return fieldlines::JoinedLines(lines); }

// The layout of a row section's table (0: a library row).
void SetRowLayout(ZELsarakevektori& table, int section) {
    switch (section) {
        case 211: table.SetLayout(1, 2, 1); break;
        case 301: table.SetLayout(1, 1, 0); break;
        case 401: table.SetLayout(1, 3, 1); break;
        case 501: table.SetLayout(1, 4, 4); break;
        default: table.SetLayout(1, 1, 10); break;
    }
}

// The first of the row lines [first, end) whose field `column` has the rule `rule`; -1 when none
// has (the file holds no row of that kind: a circle in a library of rectangles).
int RowWithRule(const std::vector<std::string>& lines, int first, int end, int section, int column, const FieldRuleRef& rule) {
    for (int i = first; i < end; ++i) {
        ZELsarakevektori one(1, 1);
        SetRowLayout(one, section);
        if (ReadRowLine(one, lines[static_cast<std::size_t>(i)], "rivi", section).empty() &&
            RowFieldRule(section, one, 0, column) == rule)
            return i;
    }
    return -1;
}

// The end of the section that begins at header `at` (the next header, or the file's end).
int SectionEnd(const std::vector<std::string>& lines, int at) {
    int end = at + 1;
    while (end < static_cast<int>(lines.size()) && lines[static_cast<std::size_t>(end)].rfind("[ ==== ", 0) != 0) ++end;
    return end;
}

// Texts a line of the file can carry: a line break never (it would be two lines), and a ';' not
// inside a row line's field (it would be two fields).
std::vector<OutsideText> Carried(const FieldRuleRef& rule, int rowCount, bool rowField) {
    std::vector<OutsideText> out;
    // At a range as wide as its format a double cannot tell the number next to a limit from the
    // limit: such a text is read as the limit itself, inside the rule.
    const auto* value = std::get_if<const ValueRule*>(&rule);
    auto beyondDoubles = [value](const OutsideText& o) {
        double v = 0.0;
        return value != nullptr && (*value)->FromFile(o.text, v) && (*value)->Accepts(v);
    };
    // A number past what a row's number field carries is refused as an unreadable row (named by its
    // row), before any field's rule is asked.
    auto beyondRow = [value, rowField](const OutsideText& o) {
        double v = 0.0;
        return value != nullptr && rowField && (*value)->FromFile(o.text, v) && std::fabs(v * (*value)->fileFactor) > kFieldDoubleLimit;
    };
    std::vector<OutsideText> texts = OutsideTexts(rule, rowCount);
    // One decimal more than the file keeps, near 0 where a double tells it apart at any range.
    if (value != nullptr && (*value)->decimals >= 0 && !(*value)->whole && (*value)->minimum < 0.0 && (*value)->maximum > 0.0)
        texts.push_back({platform::FormatFixed(std::pow(10.0, -((*value)->decimals + 1)), (*value)->decimals + 1),
                         "one decimal too many"});
    for (OutsideText& o : texts)
        if (o.text.find_first_of("\r\n") == std::string::npos && !(rowField && o.text.find(';') != std::string::npos) &&
            !beyondDoubles(o) && !beyondRow(o))
            out.push_back(std::move(o));
    return out;
}

// Whether a saved project holds a field at `text`: its value line, or a row of its section (a row
// may move, as supports do by their position), the same number however written, else the same text
// (an empty text also as the file's blank).
bool SavedHolds(const std::vector<std::string>& lines, const FieldSpec& f, bool rows, const std::string& text) {
    auto same = [](const std::string& a, const std::string& b) {
        double x = 0.0, y = 0.0;
        if (platform::ParseDouble(a, x) && platform::ParseDouble(b, y)) return x == y;
        return a == b || (b.empty() && a == kEmptyTextMarker);
    };
    const int header = HeaderAt(lines, f.section);
    if (header < 0) return false;
    if (!rows) {
        const std::size_t at = static_cast<std::size_t>(header + f.column);
        return at < lines.size() && same(lines[at], text);
    }
    for (int i = header + 1; i < SectionEnd(lines, header); ++i) {
        const std::vector<std::string> fields = fieldlines::Split(lines[static_cast<std::size_t>(i)]);
        if (f.column <= static_cast<int>(fields.size()) && same(fields[static_cast<std::size_t>(f.column - 1)], text)) return true;
    }
    return false;
}

// The shipped example with a load of every type and kind the value rules tell apart (point, line
// and surface loads, each as a force and as a moment), and a second stress combination, so that
// the first may take any kind.
std::vector<std::string> EveryLoadKind(std::vector<std::string> lines) {
    // A hinge, whose kind and code differ from a support's.
    const int supports = SectionEnd(lines, HeaderAt(lines, "211"));
    lines.insert(lines.begin() + supports, " ;2;6111110;2000.000");
    const int combinations = SectionEnd(lines, HeaderAt(lines, "401"));
    const char* stress[] = {"KY3;2;1;0;0.000", "KY3;2;0;0;1.000"};
    lines.insert(lines.begin() + combinations, std::begin(stress), std::end(stress));
    const int end = SectionEnd(lines, HeaderAt(lines, "501"));
    const char* added[] = {"P;0;1;2;1;-1000.00000;0.00000;2000.000;0.000", "M;0;1;6;1;1000000.00000;0.00000;1000.000;0.000",
                           "q;0;2;2;1;-1.00000;-1.00000;0.000;4000.000", "m;0;2;6;1;1000.00000;1000.00000;0.000;4000.000",
                           "s;0;3;6;1;1.00000;1.00000;0.000;4000.000"};
    lines.insert(lines.begin() + end, std::begin(added), std::end(added));
    return lines;
}

class FieldTable : public ::testing::Test {
protected:
    FieldTable() {
        folder.CopyShipped("Eurocode.dat");
        folder.CopyShipped("Sahattu_puutavara.pl1");
    }

    // How many rows the list has that a reference field refers to.
    int RowCount(const HIRVELA_data& doc, const FieldSpec& f) const {
        const auto* ref = std::get_if<const ReferenceRule*>(&f.rule);
        if (ref == nullptr) return 0;
        if (*ref == &fieldrule::kCase) return doc.loads.cases.count;
        if (*ref == &fieldrule::kDurationClass) return doc.DurationClassCount(doc.designCode);
        for (const ProjectValue& p : ProjectValues())
            if (p.choice == *ref) return static_cast<int>(RuleOf(p, doc.materials).maximum);
        return 0;
    }

    // The fixture's lines opened as a project.
    void Open(HIRVELA_data& doc, const std::vector<std::string>& lines) {
        std::ofstream(folder.Path("every.puu"), std::ios::binary | std::ios::trunc) << Joined(lines);
        std::string message;
        ASSERT_EQ(doc.Load(folder.Path("every.puu").c_str(), &message), 0) << message;
    }

    ProgramScope scope{Program::Hirvela};
    TestFolder folder{"fieldtable"};
    const fs::path example = fs::path(SUITE_SOURCE_DIR) / "data/hirvela/esimerkit/Valipohjan_palkki.puu";
};

TEST_F(FieldTable, EveryFieldOfTheExampleJustOutsideItsRuleIsRefusedByName) {
    const std::vector<std::string> lines = EveryLoadKind(FileLines(example));
    HIRVELA_data doc(folder.ProgramPath());
    ASSERT_NO_FATAL_FAILURE(Open(doc, lines));
    for (const FieldSpec& f : ProjectFields()) {
        int tried = 0;
        const int section = std::atoi(f.section);
        const bool rows = section == 211 || section == 301 || section == 401 || section == 501;
        const int header = HeaderAt(lines, f.section);
        ASSERT_GE(header, 0) << f.section;
        const int at = rows ? RowWithRule(lines, header + 1, SectionEnd(lines, header), section, f.column, f.rule)
                            : header + f.column;
        ASSERT_GE(at, 0) << f.section << "/" << f.column << " " << FieldName(f.rule) << ": no row of its kind";
        for (const OutsideText& o : Carried(f.rule, RowCount(doc, f), rows)) {
            std::vector<std::string> changed = lines;
            std::string& line = changed[static_cast<std::size_t>(at)];
            line = rows ? WithField(line, f.column, o.text) : o.text;
            std::ofstream(folder.Path("field.puu"), std::ios::binary | std::ios::trunc) << Joined(changed);
            HIRVELA_data other(folder.ProgramPath());
            std::string why;
            EXPECT_NE(other.Load(folder.Path("field.puu").c_str(), &why), 0) << f.section << "/" << f.column << " " << o.fault;
            EXPECT_NE(why.find(FieldName(f.rule)), std::string::npos)
                << f.section << "/" << f.column << " " << o.fault << " \"" << o.text << "\": " << why;
            ++tried;
        }
        // Every field is tried outside its rule.
        EXPECT_GT(tried, 0) << f.section << "/" << f.column << " " << FieldName(f.rule);
    }
}

// The inside twin: each text at the limits of a field's file rule, both ends of every range, opens
// in a row of the fixture that has the field, and the project saves and opens again as the same
// model, field by field (a writer that rounds fails here, which comparing two texts of the same
// writer would not see). No refusal is taken. A position's limits are those of the member.
TEST_F(FieldTable, EveryFieldOfTheExampleAtTheLimitsOfItsFileRuleOpensAndSavesAsTheSameModel) {
    const std::vector<std::string> lines = EveryLoadKind(FileLines(example));
    HIRVELA_data doc(folder.ProgramPath());
    ASSERT_NO_FATAL_FAILURE(Open(doc, lines));
    const ValueRule onMember = PositionRule(doc.structure.length);
    // A combination's number is its place among the combinations.
    const ValueRule numbered{.minimum = 0, .maximum = doc.loads.combinations.CountCombinations() - 1.0, .decimals = 0,
                             .whole = true, .what = fieldrule::kCombinationNumber.what};
    // The member's length bounds its rows and loads: it is tried on a member with one support at its start.
    std::vector<std::string> bare = lines;
    for (const char* section : {"501", "211"}) {
        const int header = HeaderAt(bare, section);
        bare.erase(bare.begin() + header + 1, bare.begin() + SectionEnd(bare, header));
    }
    bare.insert(bare.begin() + HeaderAt(bare, "211") + 1, " ;1;6111000;0.000");
    for (const FieldSpec& f : ProjectFields()) {
        const int section = std::atoi(f.section);
        const bool rows = section == 211 || section == 301 || section == 401 || section == 501;
        const bool length = section == 201 && f.column == 3;
        const std::vector<std::string>& base = length ? bare : lines;
        const int header = HeaderAt(base, f.section);
        ASSERT_GE(header, 0) << f.section;
        // The lines that hold the field: every row whose field has this rule, or the value's line.
        std::vector<int> places;
        if (!rows) places.push_back(header + f.column);
        for (int at = header + 1; rows && at < SectionEnd(base, header); ++at)
            if (RowWithRule(base, at, at + 1, section, f.column, f.rule) == at) places.push_back(at);
        ASSERT_FALSE(places.empty()) << f.section << "/" << f.column << " " << FieldName(f.rule) << ": no row of its kind";
        const auto* value = std::get_if<const ValueRule*>(&f.rule);
        const bool position = value != nullptr && (*value == &valuerule::kPosition || *value == &fieldrule::kLoadStart ||
                                                   *value == &fieldrule::kLoadEnd);
        const FieldRuleRef rule = position                                        ? FieldRuleRef(&onMember)
                                  : f.rule == FieldRuleRef(&fieldrule::kCombinationNumber) ? FieldRuleRef(&numbered)
                                                                                         : f.rule;
        for (std::string text : InsideTexts(rule, RowCount(doc, f))) {
            if (text.find_first_of("\r\n") != std::string::npos || (rows && text.find(';') != std::string::npos)) continue;
            // A row line carries an empty name as the file's blank, as the program writes it.
            if (rows && text.empty()) text = " ";
            const std::string where = std::string(f.section) + "/" + std::to_string(f.column) + " " + FieldName(f.rule) +
                                      " \"" + text + "\"";
            std::string why;
            bool opened = false;
            for (const int at : places) {
                std::vector<std::string> changed = base;
                std::string& line = changed[static_cast<std::size_t>(at)];
                line = rows ? WithField(line, f.column, text) : text;
                std::ofstream(folder.Path("field.puu"), std::ios::binary | std::ios::trunc) << Joined(changed);
                HIRVELA_data other(folder.ProgramPath());
                if (other.Load(folder.Path("field.puu").c_str(), &why) != 0) continue;
                // Saved under another extension by the program's own save, and opened again.
                ASSERT_EQ(other.Save(folder.Path("field.tallennus").c_str()), 0) << where << ": " << other.saveProblem;
                HIRVELA_data again(folder.ProgramPath());
                ASSERT_EQ(again.Load(folder.Path("field.tallennus").c_str(), &why), 0) << where << ": " << why;
                EXPECT_EQ(FieldsDiffer(ProjectModelFields(other), ProjectModelFields(again)), "") << where;
                // The save holds the text as it was opened: a reader that changes a character (a
                // tab into a blank) gives the same changed model from both files, which comparing
                // them does not see. (The section in use names the library the project finds anew:
                // one not found is saved as "?" with the project's own copy of its row.)
                if (section != 801) {
                    EXPECT_TRUE(SavedHolds(FileLines(folder.Path("field.tallennus")), f, rows, text)) << where << ": not saved as opened";
                }
                opened = true;
                break;
            }
            EXPECT_TRUE(opened) << where << ": " << why;
        }
    }
}

// The fields of a library row, in the shipped library and in a project's own copy of its section.
TEST_F(FieldTable, EveryFieldOfALibraryRowJustOutsideItsRuleIsRefusedByName) {
    std::vector<std::string> library = FileLines(folder.Path("Sahattu_puutavara.pl1"));
    library.push_back("D150;2;150;0;0;0;0;0;0;0;0;0");  // a circle: its diameter has a rule of its own
    const std::vector<std::string> project = FileLines(example);
    const int own = HeaderAt(project, "801") + 4;
    for (const FieldSpec& f : LibraryFields()) {
        int tried = 0;
        const int row = RowWithRule(library, 0, static_cast<int>(library.size()), 0, f.column, f.rule);
        ASSERT_GE(row, 0) << f.column << " " << FieldName(f.rule) << ": no row of its kind";
        for (const OutsideText& o : Carried(f.rule, 0, true)) {
            std::vector<std::string> changed = library;
            changed[static_cast<std::size_t>(row)] = WithField(changed[static_cast<std::size_t>(row)], f.column, o.text);
            std::ofstream(folder.Path("oma.pl1"), std::ios::binary | std::ios::trunc) << Joined(changed);
            ProfiiliVektori table(20, 20);
            const std::string why = ProfiiliVektori::ReadLibraryFile(folder.Path("oma.pl1"), table);
            EXPECT_NE(why.find(FieldName(f.rule)), std::string::npos) << f.column << " " << o.fault << ": " << why;
            EXPECT_EQ(table.count, 0);
            // The project's copy of its section: the shape decides as it does in the library.
            std::vector<std::string> withOwn = project;
            withOwn[static_cast<std::size_t>(own)] = changed[static_cast<std::size_t>(row)];
            std::ofstream(folder.Path("own.puu"), std::ios::binary | std::ios::trunc) << Joined(withOwn);
            HIRVELA_data doc(folder.ProgramPath());
            std::string message;
            EXPECT_EQ(doc.Load(folder.Path("own.puu").c_str(), &message), -801) << f.column << " " << o.fault;
            EXPECT_NE(message.find(FieldName(f.rule)), std::string::npos) << f.column << " " << o.fault << ": " << message;
            ++tried;
        }
        EXPECT_GT(tried, 0) << f.column << " " << FieldName(f.rule);
    }
}

// The cases and combinations of a load-case file have the project's rules.
TEST_F(FieldTable, EveryFieldOfALoadCaseFileJustOutsideItsRuleIsRefusedByName) {
    const std::vector<std::string> project = FileLines(example);
    std::vector<std::string> lines;
    for (const char* section : {"301", "401"}) {
        const int header = HeaderAt(project, section);
        lines.insert(lines.end(), project.begin() + header, project.begin() + SectionEnd(project, header));
    }
    HIRVELA_data doc(folder.ProgramPath());
    doc.designCode = 3;
    folder.Write("KTjaKY3.dat", Joined(lines));
    doc.LoadCaseDefaults(3);
    ASSERT_TRUE(doc.readProblems.empty()) << doc.readProblems[0];
    for (const FieldSpec& f : LoadCaseFields()) {
        int tried = 0;
        const int section = std::atoi(f.section);
        const int header = HeaderAt(lines, f.section);
        const int at = RowWithRule(lines, header + 1, SectionEnd(lines, header), section, f.column, f.rule);
        ASSERT_GE(at, 0) << f.section << "/" << f.column;
        for (const OutsideText& o : Carried(f.rule, RowCount(doc, f), true)) {
            std::vector<std::string> changed = lines;
            changed[static_cast<std::size_t>(at)] = WithField(changed[static_cast<std::size_t>(at)], f.column, o.text);
            std::ofstream(folder.Path("KTjaKY3.dat"), std::ios::binary | std::ios::trunc) << Joined(changed);
            doc.readProblems.clear();
            doc.LoadCaseDefaults(3);
            ASSERT_EQ(doc.readProblems.size(), 1u) << f.section << "/" << f.column << " " << o.fault;
            EXPECT_NE(doc.readProblems[0].find(FieldName(f.rule)), std::string::npos)
                << f.section << "/" << f.column << " " << o.fault << ": " << doc.readProblems[0];
            ++tried;
        }
        EXPECT_GT(tried, 0) << f.section << "/" << f.column << " " << FieldName(f.rule);
    }
}

// Every field of the three formats carries what its bytes can carry, and a file rule that takes less
// says why: a rule narrowed without a reason, or a reason left on a rule that is the format's own, fails.
TEST(FieldTableFormats, EveryFileRuleIsItsFormatsOwnOrSaysWhy) {
    for (const std::span<const FieldSpec> table : {ProjectFields(), LibraryFields(), LoadCaseFields()})
        for (const std::string& problem : FormatLimitProblems(table)) ADD_FAILURE() << problem;
}

}  // namespace
