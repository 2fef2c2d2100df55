// The project reader's property over the fuzz target's seeds (one with every text line of the
// table set), the shipped example and the damaged files of the combination and name rules; and a
// seeded random round trip drawn from the rule table: every value at its limits and inside, the
// smallest load of every kind and unit, supports and hinges next to the 10 mm rule, and the
// longest names with Finnish letters. A writer that drops a text line fails the property.
#include "hirvela/analysis/fuzz/ProjectProperty.h"
#include "hirvela/analysis/ModelRules.h"
#include "hirvela/analysis/tests/HirvelaTestFolder.h"

#include "common/ProgramProfile.h"
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every text line of the field table in `doc` differs from what a new project holds, so that the
// property fails on a writer that drops any one of them.
void ExpectEveryTextAwayFromNew(const HIRVELA_data& doc, const TestFolder& folder) {
    const HIRVELA_data fresh(folder.ProgramPath());
    for (const ProjectText& t : ProjectTexts()) EXPECT_NE(t.get(doc), t.get(fresh)) << t.section << "/" << t.line;
}

class ReaderPropertyTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.CopyShipped("Eurocode.dat");
        folder.CopyShipped("Sahattu_puutavara.pl1");
    }

    ProgramScope scope{Program::Hirvela};
    TestFolder folder{"property"};
    ProjectProperty property{folder.Dir()};
};

TEST_F(ReaderPropertyTest, SeedsExampleAndDamagedFilesKeepTheProperty) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(SUITE_SOURCE_DIR) / "hirvela/analysis/fuzz/corpus/project"))
        files.push_back(entry.path());
    files.push_back(fs::path(SUITE_SOURCE_DIR) / "data/hirvela/esimerkit/Valipohjan_palkki.puu");
    ASSERT_GE(files.size(), 4u);
    const std::string example = FileText(files.back());
    for (const fs::path& f : files) EXPECT_EQ(property.Prove(FileText(f)), "") << f;
    EXPECT_EQ(property.Document().ModelProblem(), "");
    // One seed holds every text line of the table away from a new project's, so that a writer that
    // drops one of them fails the property on it.
    ASSERT_EQ(property.Prove(FileText(files.front().parent_path() / "tekstit-ja-poikkileikkaus.puu")), "");
    ExpectEveryTextAwayFromNew(property.Document(), folder);

    // The example with one section replaced by what only a file can bring.
    auto with = [&example](int section, const std::string& lines) {
        const std::string header = "[ ==== " + std::to_string(section) + " ==== ]";
        const std::size_t at = example.find(header);
        const std::size_t end = example.find("[ ==== ", at + header.size());
        return example.substr(0, at) + header + "\r\n" + lines + example.substr(end);
    };
    const std::string damaged[] = {
        with(401, "KY1;0;1;0;0\r\nKY3;2;2;0;0\r\n"),                  // headers 0 and 2
        with(401, "KY1;0;1;0;0\r\nKY2;0;2;0;0\r\n"),                  // two headers 0
        with(401, "KY1;0;1;0;-1.5\r\nKY2;1;2;0;0\r\n"),               // a stress combination's own limit
        with(401, "KY1;0;0;0;1\r\nKY1;0;1;0;0\r\nKY2;1;2;0;0\r\n"),   // a factor row before its header
        with(301, std::string(257, 'a') + ";0\r\n"),
        with(211, std::string(257, 't') + ";1;6111000;0\r\n"),
        with(211, " ;1;6111000;0\r\n ;1;6111000;10.0004\r\n"),
        with(501, "a;0;1;2;1.5;-1;0;100;0\r\n"),                      // 1.5 in a whole-number field
        with(501, "a;0;3;2;1;-0.000004;-0.000004;0;1000\r\n"),        // -0.004 kN/m2 as the file rounds it
        example + "[ ==== 555 ==== ]\r\nx\r\n",
    };
    // What breaks only a rule the dialogs keep opens, keeps the property, and is told.
    const std::string dialogsOnly[] = {
        with(401, "KY1;0;1;0;0\r\nKY1;0;0;0;1\r\n"),  // no displacement combination
        with(401, "KY1;0;3;0;0\r\nKY1;0;0;0;1\r\n"),  // only "no check"
        with(301, "Omapaino;0\r\nOmapaino;1\r\nC;2\r\nD;2\r\nE;3\r\nF;3\r\n"),
        with(501, "a;0;1;2;3;-1;0;100;0\r\n"),        // a point load placed by Y
    };
    // Each keeps the property, and opens as the document's own reader says: told at open or refused.
    auto opened = [this](const std::string& d, std::string& said) {
        EXPECT_EQ(property.Prove(d), "") << d;
        HIRVELA_data doc(folder.ProgramPath());
        std::ofstream(folder.Path("d.puu"), std::ios::binary) << d;
        const bool open = doc.Load(folder.Path("d.puu").c_str(), &said) == 0;
        if (open) said = doc.openNotice;
        return open;
    };
    for (const std::string& d : dialogsOnly) {
        std::string notice;
        EXPECT_TRUE(opened(d, notice)) << notice;
        EXPECT_NE(notice.find("ikkunat eivät olisi sallineet"), std::string::npos) << d;
    }
    for (const std::string& d : damaged) {
        std::string message;
        EXPECT_FALSE(opened(d, message)) << d;
        EXPECT_NE(message.find("Rivi "), std::string::npos) << message;
    }
}

// The results the property compares hold the utilisation of every check, and a model the solver
// refuses is compared by its refusal, not passed over.
TEST_F(ReaderPropertyTest, ResultsHoldEveryUtilisationAndTheSolversRefusal) {
    const std::string example = FileText(fs::path(SUITE_SOURCE_DIR) / "data/hirvela/esimerkit/Valipohjan_palkki.puu");
    ASSERT_EQ(property.Prove(example), "");
    const ModelFields results = ProjectResults(property.Document());
    auto has = [&results](const std::string& part) {
        for (const auto& [name, value] : results)
            if (name.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("KY1 jännitystarkastelu rivi 1 arvo 2"));
    EXPECT_TRUE(has("KY2 aukko 1 käyttöaste 2"));
    EXPECT_TRUE(has("KY2 tukireaktiot rivi 2 arvo 2"));
    // A single sliding support at the start: a mechanism the model check lets through.
    const std::size_t at = example.find("[ ==== 211 ==== ]");
    const std::size_t end = example.find("[ ==== 301 ==== ]");
    const std::string mechanism = example.substr(0, at) + "[ ==== 211 ==== ]\n ;1;6011000;0.000\n" + example.substr(end);
    ASSERT_EQ(property.Prove(mechanism), "");
    const ModelFields refused = ProjectResults(property.Document());
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].first.rfind("ratkaisu", 0), 0u) << refused[0].first;
}

// The reactions and member forces among a model's results, by name.
std::vector<std::pair<std::string, double>> ForcesOf(const ModelFields& results) {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& [name, text] : results)
        if (name.find(" rivi ") != std::string::npos && (name.find("tukireaktiot") != std::string::npos ||
                                                          name.find("voimat") != std::string::npos))
            out.emplace_back(name, std::stod(text));
    return out;
}

// "" when `b` is `factor` times `a`, name by name, to 1e-4 of the largest of them (the solver's own
// rounding of a force that is 0, such as the axial force of a level member, is of that order); else the first
// that is not.
std::string Proportional(const std::vector<std::pair<std::string, double>>& a,
                         const std::vector<std::pair<std::string, double>>& b, double factor) {
    if (a.size() != b.size()) return "the results differ in count";
    double largest = 0.0;
    for (const auto& [name, v] : a) largest = std::max(largest, std::fabs(v * factor));
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(std::fabs(b[i].second - a[i].second * factor) <= 1e-4 * largest))
            return a[i].first + ": " + std::to_string(b[i].second) + " for " + std::to_string(a[i].second * factor);
    return "";
}

// The engine computes at the ends of the file rules that take what a row's number carries. Loads and
// combination factors as large as a row holds: the model is linear, so every reaction and member
// force is their product times the one of unit loads and factors. Sections from 0.001 mm to as wide
// as a row holds on the shortest and the longest member, level and inclined: a member on two hinged
// supports has the same reactions and forces whatever its section. Each project opens, computes,
// every number is finite, and it saves and opens again as the same model.
TEST_F(ReaderPropertyTest, AProjectAtTheEndsOfTheWidenedRulesComputesSoundResults) {
    const std::string example = FileText(fs::path(SUITE_SOURCE_DIR) / "data/hirvela/esimerkit/Valipohjan_palkki.puu");
    auto with = [](const std::string& text, int section, const std::string& lines) {
        const std::string header = "[ ==== " + std::to_string(section) + " ==== ]";
        const std::size_t at = text.find(header);
        const std::size_t end = text.find("[ ==== ", at + header.size());
        return text.substr(0, at) + header + "\n" + lines + text.substr(end);
    };
    // A project of every kind of load in three cases, the stress and displacement combinations taking
    // each case with `factor`, every load `value` (N, N/mm, N/mm2, N mm ...), on a member of `length`
    // mm at `angle` degrees whose section is its own row `section` (no library named).
    auto project = [&](const std::string& value, const std::string& surface, const std::string& factor, double length,
                       const char* angle, const std::string& section) {
        const std::string end = platform::FormatFixed(length, 3), middle = platform::FormatFixed(length / 2, 3);
        const std::string v = value + ";" + value, w = surface + ";" + surface;
        std::string text = with(example, 201, std::string("600.00\n") + angle + "\n" + platform::FormatFixed(length, 2) + "\nPalkki\n");
        text = with(text, 101, "3\n200\n0\n1\n");
        text = with(text, 211, " ;1;6111000;0.000\n ;1;6111000;" + end + "\n");
        text = with(text, 401, "KY1;0;1;0;0.000\nKY1;0;0;0;" + factor + "\nKY1;0;0;2;-" + factor + "\nKY1;0;0;3;" + factor +
                                   "\nKY2;1;2;0;-" + factor + "\nKY2;1;0;0;" + factor + "\nKY2;1;0;2;" + factor + "\nKY2;1;0;3;-" +
                                   factor + "\n");
        text = with(text, 501, "P;0;1;2;1;-" + value + ";0.00000;" + middle + ";0.000\nM;0;1;6;1;" + value + ";0.00000;" + middle +
                                   ";0.000\nQ;0;1;3;1;" + value + ";0.00000;" + middle + ";0.000\nq;2;2;2;1;-" + value + ";-" +
                                   value + ";0.000;" + end + "\nm;2;2;6;1;" + v + ";0.000;" + end + "\ns;3;3;2;1;-" + surface +
                                   ";-" + surface + ";0.000;" + end + "\nt;3;3;3;1;" + w + ";0.000;" + end + "\n");
        return with(text, 801, "?\n0\nR\n" + section + "\n");
    };
    // Opens, keeps the property, computes: its reactions and member forces.
    auto computed = [&](const std::string& text, const std::string& what) {
        EXPECT_EQ(property.Prove(text), "") << what;
        EXPECT_EQ(property.Document().loads.count, 7) << what << ": not opened as written";
        EXPECT_EQ(property.Document().ModelProblem(), "") << what;
        const ModelFields results = ProjectResults(property.Document());
        EXPECT_TRUE(!results.empty() && results[0].first.rfind("ratkaisu", 0) != 0) << what << ": the solver refused";
        EXPECT_EQ(NotFinite(results), "") << what;
        return ForcesOf(results);
    };
    // The largest of each as the file keeps it: sections and factors as a row's "%.3f" number keeps
    // them, loads as its "%.5f" number does.
    const std::string big = platform::FormatFixed(valuerule::kRowNumberKept, 0);
    const double bigLoad = FileLoadValueRule(KuormaVektori::kLine, false).maximum;
    const std::string example48 = "48*223;1;48.000;223.000;0;0;0;0;0;0;0;0";
    struct Case {
        const char* what;
        double length;
        const char* angle;
        std::string section;
    };
    const Case cases[] = {
        {"the example's section", 4000, "0.00", example48},
        {"the widest rectangle, shortest member", 1, "45.00", "R;1;" + big + ".000;" + big + ".000;0;0;0;0;0;0;0;0"},
        {"the widest rectangle, longest member", 100000, "90.00", "R;1;" + big + ".000;" + big + ".000;0;0;0;0;0;0;0;0"},
        {"the thinnest rectangle, longest member", 100000, "30.00", "R;1;0.001;0.001;0;0;0;0;0;0;0;0"},
        {"a wide and thin rectangle", 1, "0.00", "R;1;" + big + ".000;0.001;0;0;0;0;0;0;0;0"},
        {"the largest circle", 1, "60.00", "D;2;" + big + ".000;0;0;0;0;0;0;0;0;0"},
        {"the smallest circle", 100000, "0.00", "D;2;0.001;0;0;0;0;0;0;0;0;0"},
    };
    // The usual loads are 1e6 (N, N/mm, ...) and a surface load of 10 N/mm2, with factors of 1000,
    // where the file keeps the results' every decimal; the largest scale them all alike.
    const double surface = 10.0 * bigLoad / 1e6;
    const std::string largestSurface = platform::FormatFixed(surface, 5);
    ASSERT_LE(surface, FileLoadValueRule(KuormaVektori::kSurface, false).maximum * 0.001);
    auto usual = [&](double length, const char* angle, const std::string& section, const std::string& what) {
        return computed(project("1000000.00000", "10.00000", "1000.000", length, angle, section), what);
    };
    for (const Case& c : cases) {
        const auto moderate = usual(c.length, c.angle, c.section, c.what);
        const auto largest = computed(project(platform::FormatFixed(bigLoad, 5), largestSurface, big + ".000", c.length, c.angle,
                                              c.section),
                                      std::string(c.what) + ", largest loads and factors");
        EXPECT_EQ(Proportional(moderate, largest, bigLoad / 1e6 * valuerule::kRowNumberKept / 1e3), "") << c.what;
        EXPECT_EQ(Proportional(usual(c.length, c.angle, example48, "48*223"), moderate, 1.0), "")
            << c.what << ": the section changed a hinged member's forces";
    }
}

// Names of the longest length the dialogs take, with the letters of CP1252 that Finnish uses.
std::string LongName(std::size_t length, char tag) {
    std::string name = std::string(1, tag) + " äöåÄÖÅ";
    while (name.size() < length) name += "éü ";
    return name.substr(0, length);
}

// Every text line of the field table away from what a new project holds: the four project texts
// (the last of three lines, with ';' and Finnish letters), and a section from a library of the
// test's own, not its first row.
void VaryTexts(HIRVELA_data& doc, const TestFolder& folder, int round) {
    doc.projectTexts[0] = LongName(40, 'l');
    doc.projectTexts[1] = "puh. 040 123 4567; posti@example.fi";
    doc.projectTexts[2] = "Kohde " + LongName(30, 'k');
    doc.projectTexts[3] = "Muut tiedot;\r\ntoinen rivi \xE4\xF6\r\nkolmas";
    folder.Write("kirjasto.pl1", "Liimapuu 90*315 \xE4\xF6;1;90;315;0;0;0;0;0;0;0;0\n"
                                 "H\xF6yl\xE4tty 42*145;1;42;145;0;0;0;0;0;0;0;0\n"
                                 "Py\xF6re\xE4 D200;2;200;0;0;0;0;0;0;0;0;0\n");
    ASSERT_EQ(ProfiiliVektori::ReadLibraryFile(folder.Path("kirjasto.pl1"), doc.profiles), "");
    doc.profiles.activeRow = 1 + round % 2;
}

TEST_F(ReaderPropertyTest, SeededRandomModelsSaveAndOpenAsThemselves) {
    std::mt19937 random(20261215);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        HIRVELA_data doc(folder.ProgramPath());
        // Every value line by its rule: a sample of the rule (its limits, the smallest step inside,
        // random values as the file keeps them).
        for (const ProjectValue& p : ProjectValues()) {
            // The supports and hinges placed below need a member as long as the dialog takes.
            const bool length = p.section == 201 && p.line == 3 && p.typed != nullptr;
            const std::vector<double> samples = RuleSamples(length ? *p.typed : RuleOf(p, doc.materials), random, 3);
            ASSERT_FALSE(samples.empty()) << NameOf(p);
            p.set(doc, samples[static_cast<std::size_t>(round) % samples.size()]);
        }
        for (int axis = 0; axis < 2; ++axis) {
            int& mode = axis == 0 ? doc.settings.yLengthMode : doc.settings.zLengthMode;
            if (FixedLengthProblem(axis, mode, axis == 0 ? doc.settings.yFixedLength : doc.settings.zFixedLength) != "")
                mode = 1;
        }
        doc.LoadCaseDefaults(doc.designCode);
        doc.loads.cases.SetRowField(0, 0, LongName(namerule::kCaseName, 'c').c_str(), nullptr, nullptr);
        ASSERT_EQ(doc.SetMemberName(LongName(namerule::kName, 'm')), 0);
        ASSERT_NO_FATAL_FAILURE(VaryTexts(doc, folder, round));

        // Supports at both ends and in the middle, each with a hinge just over 10 mm away.
        RakenneVektori& st = doc.structure;
        const double L = st.length;
        st.DeleteBeyond(-1.0);
        const std::string rowName = LongName(namerule::kName, 's');
        const char* names[] = {rowName.c_str()};
        for (double x : {0.0, valuerule::kPosition.Kept(L / 2), L}) {
            const int support[] = {RakenneVektori::kSupport, kSupportCodes[0]};
            st.AddRow(names, &x, support);
        }
        for (double x : {10.001, valuerule::kPosition.Kept(L / 2) + 10.001}) {
            const int hinge[] = {RakenneVektori::kHinge, kHingeRowCode};
            st.AddRow(names, &x, hinge);
        }
        // The smallest and largest load of every kind and unit, at positions of three decimals.
        std::uniform_real_distribution<double> along(0.0, L - 1.0);
        for (int type = KuormaVektori::kPoint; type <= KuormaVektori::kSurface; ++type) {
            for (const bool moment : {false, true}) {
                const ValueRule& rule = LoadValueRule(type, moment);
                const double smallest = std::pow(10.0, -rule.FieldDecimals());
                for (const double shown : {smallest, -smallest, rule.maximum, rule.minimum}) {
                    const double x1 = valuerule::kPosition.Kept(along(random));
                    const int ints[] = {0, type, moment ? 6 : -2, 1};
                    const double values[] = {shown * rule.fileFactor, type == KuormaVektori::kPoint ? 0.0 : shown * rule.fileFactor,
                                             x1, type == KuormaVektori::kPoint ? 0.0 : L};
                    doc.loads.AddRow(names, values, ints);
                }
            }
        }
        ASSERT_EQ(doc.ModelProblem(), "");
        const std::string text = doc.ProjectFileText();
        EXPECT_EQ(property.Prove(text), "");
        // Opened again: the same model, every load the value the dialog took.
        std::ofstream(folder.Path("random.puu"), std::ios::binary | std::ios::trunc) << text;
        HIRVELA_data again(folder.ProgramPath());
        std::string message;
        ASSERT_EQ(again.Load(folder.Path("random.puu").c_str(), &message), 0) << message;
        EXPECT_EQ(again.ProjectFileText(), text);
        ASSERT_EQ(again.loads.count, doc.loads.count);
        for (int r = 0; r < doc.loads.count; ++r) {
            const ValueRule& rule = LoadValueRule(doc.loads.GetInt(r, KuormaVektori::kType),
                                                  std::abs(doc.loads.GetInt(r, KuormaVektori::kDirection)) > 3);
            const double want = doc.loads.GetDouble(r, KuormaVektori::kQ1) / rule.fileFactor;
            const double got = again.loads.GetDouble(r, KuormaVektori::kQ1) / rule.fileFactor;
            EXPECT_NEAR(got, want, 1e-12 * std::max(1.0, std::fabs(want))) << rule.unit;
        }
        EXPECT_EQ(again.structure.name, doc.structure.name);
        EXPECT_EQ(again.structure.count, 5);
    }
}

// The property compares every text line of the field table: seeded with a project whose every
// text differs from a new one's, it fails when the writer leaves any one of them blank.
TEST_F(ReaderPropertyTest, ATextTheWriterDropsIsFound) {
    HIRVELA_data doc(folder.ProgramPath());
    ASSERT_EQ(doc.SetMemberName(LongName(namerule::kName, 'm')), 0);
    ASSERT_NO_FATAL_FAILURE(VaryTexts(doc, folder, 0));
    ASSERT_GE(ProjectTexts().size(), 8u);
    ExpectEveryTextAwayFromNew(doc, folder);
    const std::string text = doc.ProjectFileText();
    ASSERT_EQ(property.Prove(text), "");

    for (const ProjectText& t : ProjectTexts()) {
        const std::string place = std::to_string(t.section) + "/" + std::to_string(t.line);
        SCOPED_TRACE(place);
        // The line written as a blank, the other lines as they were.
        ProjectProperty planted(folder.Dir(), [&t](std::string& saved) {
            const std::string header = "[ ==== " + std::to_string(t.section) + " ==== ]";
            std::size_t at = saved.find(header);
            ASSERT_NE(at, std::string::npos);
            for (int line = 0; line < t.line; ++line) at = saved.find('\n', at) + 1;
            const std::size_t end = saved.find_first_of("\r\n", at);
            saved.replace(at, end - at, " ");
        });
        const std::string broken = planted.Prove(text);
        // The library's row is found again by the section's name alone, so a blank row loses nothing.
        if (t.section == 801 && t.line == 2) {
            EXPECT_EQ(broken, "");
            continue;
        }
        EXPECT_NE(broken, "");
        // A section 801 that no longer finds its row falls back to the project's own copy (naming
        // its library still), and the library's rows tell it.
        const bool named = t.section == 801 ? broken.find("801/") != std::string::npos || broken.find("801 ") != std::string::npos
                                            : broken.find(place + " ") != std::string::npos;
        EXPECT_TRUE(named) << broken;
    }
}

}  // namespace
