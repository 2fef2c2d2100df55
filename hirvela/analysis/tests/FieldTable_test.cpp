// Generated from the field tables: every field of the shipped example project (with a load of
// every kind added), of the shipped section library (with a circle added) and of a load-case file
// made from the example, set to each text just outside its rule, is refused with a message that
// names the field. A field whose kind of row the fixture lacks fails the test.
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/ProjectFields.h"
#include "hirvela/analysis/tests/HirvelaTestFolder.h"

#include "common/ProgramProfile.h"
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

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

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(';', start);
        fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

std::string WithField(const std::string& line, int column, const std::string& text) {
    std::vector<std::string> fields = Split(line);
    fields[static_cast<std::size_t>(column - 1)] = text;
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? ";" : "") + fields[i];
    return out;
}

// The line of a section's header in a file's lines; -1 when there is none.
int HeaderAt(const std::vector<std::string>& lines, const std::string& section) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "[ ==== " + section + " ==== ]") return static_cast<int>(i);
    return -1;
}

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
    for (OutsideText& o : OutsideTexts(rule, rowCount))
        if (o.text.find_first_of("\r\n") == std::string::npos && !(rowField && o.text.find(';') != std::string::npos))
            out.push_back(std::move(o));
    return out;
}

// The shipped example with a load of every type and kind the value rules tell apart: point, line
// and surface loads, each as a force and as a moment.
std::vector<std::string> EveryLoadKind(std::vector<std::string> lines) {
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

    ProgramScope scope{Program::Hirvela};
    TestFolder folder{"fieldtable"};
    const fs::path example = fs::path(SUITE_SOURCE_DIR) / "data/hirvela/esimerkit/Valipohjan_palkki.puu";
};

TEST_F(FieldTable, EveryFieldOfTheExampleJustOutsideItsRuleIsRefusedByName) {
    const std::vector<std::string> lines = EveryLoadKind(FileLines(example));
    std::ofstream(folder.Path("every.puu"), std::ios::binary | std::ios::trunc) << Joined(lines);
    HIRVELA_data doc(folder.ProgramPath());
    std::string message;
    ASSERT_EQ(doc.Load(folder.Path("every.puu").c_str(), &message), 0) << message;
    int tried = 0;
    for (const FieldSpec& f : ProjectFields()) {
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
    }
    EXPECT_GT(tried, 150);
}

// The fields of a library row, in the shipped library and in a project's own copy of its section.
TEST_F(FieldTable, EveryFieldOfALibraryRowJustOutsideItsRuleIsRefusedByName) {
    std::vector<std::string> library = FileLines(folder.Path("Sahattu_puutavara.pl1"));
    library.push_back("D150;2;150;0;0;0;0;0;0;0;0;0");  // a circle: its diameter has a rule of its own
    const std::vector<std::string> project = FileLines(example);
    const int own = HeaderAt(project, "801") + 4;
    int tried = 0;
    for (const FieldSpec& f : LibraryFields()) {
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
    }
    EXPECT_GT(tried, 30);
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
    int tried = 0;
    for (const FieldSpec& f : LoadCaseFields()) {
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
    }
    EXPECT_GT(tried, 15);
}

}  // namespace
