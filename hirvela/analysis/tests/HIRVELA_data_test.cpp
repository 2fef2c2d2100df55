// The document: a new model, load-case files, the project file with its section errors, setters
// that keep files readable, design strengths with size factors and section stiffness.

#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/Laskentamallisivu.h"
#include "hirvela/analysis/ModelEdits.h"
#include "hirvela/analysis/tests/HirvelaTestFolder.h"

#include "common/ProgramProfile.h"
#include "platform/core/SafeFile.h"
#include "platform/core/StringList.h"
#include "platform/core/TextFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class Document : public ::testing::Test {
protected:
    Document() { folder.CopyShipped("Sahattu_puutavara.pl1"); }

    // The saved text of a document: the whole state the project file carries.
    static std::string Saved(HIRVELA_data& doc, const std::string& path) {
        EXPECT_EQ(doc.Save(path.c_str()), 0) << doc.saveProblem;
        return doc.projectText.lines.Text();
    }
    // The saved text of a new project with one point load: what the dialogs could have made.
    std::string GoodProject() {
        HIRVELA_data doc(folder.ProgramPath());
        doc.loads.AddFromLine(" ;0;1;2;1;-1.5;0;3000;0");
        return Saved(doc, folder.Path("good.puu"));
    }
    // A project file with one section's lines replaced (or removed when lines is null).
    std::string Variant(const std::string& good, int section, const char* lines) {
        platform::StringList in;
        in.SetText(good);
        std::string out;
        bool skipping = false;
        for (const std::string& line : in.Lines()) {
            if (CSVTiedosto::IsHeader(line)) {
                skipping = line == CSVTiedosto::HeaderLine(section);
                if (skipping && lines != nullptr) out += line + "\n" + lines;
                if (skipping) continue;
            }
            if (!skipping) out += line + "\n";
        }
        const std::string path = folder.Path("variant.puu");
        std::ofstream(path, std::ios::binary) << out;
        return path;
    }

    ProgramScope scope{Program::Hirvela};
    TestFolder folder{"document"};
};

TEST_F(Document, NewDocumentHoldsTheDefaultModel) {
    HIRVELA_data doc(folder.ProgramPath());
    EXPECT_EQ(doc.designCode, 2);
    EXPECT_EQ(doc.structure.name, "Palkki");
    EXPECT_EQ(doc.structure.length, 6000.0);
    EXPECT_EQ(doc.structure.count, 2);
    EXPECT_EQ(doc.loads.count, 0);
    EXPECT_EQ(doc.loads.cases.count, 4);
    EXPECT_EQ(doc.loads.combinations.Factor(0, 1), 1.6);
    EXPECT_GT(doc.profiles.count, 20);
    EXPECT_EQ(doc.profiles.activeRow, 0);
    EXPECT_STREQ(doc.profiles.GetText(0, 0), "45*95");

    TestFolder empty("nolibrary");
    HIRVELA_data bare(empty.ProgramPath());
    ASSERT_EQ(bare.profiles.count, 1);
    EXPECT_STREQ(bare.profiles.GetText(0, 0), "50*100");
    HIRVELA_data noFolder("hirvela");
    EXPECT_EQ(noFolder.profiles.count, 1);
}

TEST_F(Document, LoadCaseFilesAndTheirFallback) {
    folder.Write("KTjaKY2.dat", "[ ==== 301 ==== ]\nOma;0\nLumi;2\n[ ==== 401 ==== ]\nKY1;0;1;0;0\nKY1;0;0;1;1.5\n"
                                "KY2;1;2;0;0\nKY2;1;0;0;1\n");
    HIRVELA_data doc(folder.ProgramPath());
    ASSERT_EQ(doc.loads.cases.count, 2);
    EXPECT_STREQ(doc.loads.cases.GetText(1, 0), "Lumi");
    EXPECT_EQ(doc.loads.combinations.Factor(0, 1), 1.5);
    // The cases and combinations are checked as a project's: a file that breaks a rule is named
    // with its row, and the built-in set is used.
    folder.CopyShipped("Eurocode.dat");
    HIRVELA_data ec(folder.ProgramPath());
    const struct {
        const char* text;
        const char* words;
    } broken[] = {
        {"[ ==== 301 ==== ]\nOmapaino;99\n[ ==== 401 ==== ]\nKY1;0;1;0;0\nKY2;1;2;0;0\n",
         "Osa [ ==== 301 ==== ], rivi 1: kuormitustapauksen aikaluokka 99 on tuntematon; aikaluokat ovat 0..."},
        {"[ ==== 301 ==== ]\nOmapaino;0\n[ ==== 401 ==== ]\nKY1;0;3;0;0\nKY1;0;0;0;1\n",
         "Osa [ ==== 401 ==== ]: kuormitusyhdistelmissä ei ole jännitystarkastelua"},
        {"[ ==== 301 ==== ]\nOma;0\nOma;1\n[ ==== 401 ==== ]\nKY1;0;1;0;0\nKY2;1;2;0;0\n",
         "rivi 2: kuormitustapauksen nimi \"Oma\" on kahdesti"},
        {"[ ==== 301 ==== ]\nOma;0\n[ ==== 401 ==== ]\nKY1;0;1;0;0\nKY3;2;2;0;0\n",
         "rivi 2: yhdistelmän numero on 2; seuraavan yhdistelmän numero on 1"},
        // The same field rules as a project's rows: no class taken as its integer part, no factor
        // taken rounded.
        {"[ ==== 301 ==== ]\nOmapaino;0.5\n[ ==== 401 ==== ]\nKY1;0;1;0;0\nKY2;1;2;0;0\n",
         "Osan [ ==== 301 ==== ] rivi 1: kuormitustapauksen rivi \"Omapaino;0.5\": aikaluokka on 0.5; siinä pitää olla kokonaisluku"},
        {"[ ==== 301 ==== ]\nOma;0\n[ ==== 401 ==== ]\nKY1;0;1;0;0\nKY1;0;0;0;1.2004\nKY2;1;2;0;0\n",
         "Osa [ ==== 401 ==== ], rivi 2: yhdistelmän kerroin on 1.2004"},
    };
    for (const auto& b : broken) {
        folder.Write("KTjaKY3.dat", b.text);
        ec.readProblems.clear();
        ec.LoadCaseDefaults(3);
        ASSERT_EQ(ec.readProblems.size(), 1u) << b.words;
        EXPECT_NE(ec.readProblems[0].find(b.words), std::string::npos) << ec.readProblems[0];
        EXPECT_NE(ec.readProblems[0].find("KTjaKY3.dat"), std::string::npos) << ec.readProblems[0];
        EXPECT_EQ(ec.loads.cases.count, 6);  // the built-in set of code 3
        EXPECT_EQ(ec.ModelProblem(), "");
    }
    folder.Write("KTjaKY2.dat", "[ ==== 301 ==== ]\nOma;0\n[ ==== 401 ==== ]\nKY1;0;1;0;0\nKY1;x;0;1;1.5\n");
    doc.LoadCaseDefaults(2);
    EXPECT_EQ(doc.loads.cases.count, 4);  // the built-in set of code 2
    EXPECT_EQ(doc.loads.combinations.CountCombinations(), 4);
    // Taken only whole: a file cut inside its last number, or binary data, is named for what it is.
    const std::string whole =
        "[ ==== 301 ==== ]\nOma;0\nLumi;2\n[ ==== 401 ==== ]\nKY2;1;2;0;0\nKY1;0;1;0;0\nKY1;0;0;1;1.500\n";
    const struct {
        std::string bytes;
        const char* words;
    } damaged[] = {
        {whole.substr(0, whole.size() - 5), "päättyy kesken rivin \"KY1;0;0;1;1\""},
        {std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10) + whole, "binääritietoa"},
        {"[ ==== 301 ==== ]\nOma;0\n", "puuttuu osa [ ==== 401 ==== ]"},
    };
    for (const auto& d : damaged) {
        std::ofstream(folder.Path("KTjaKY2.dat"), std::ios::binary | std::ios::trunc) << d.bytes;
        doc.readProblems.clear();
        doc.LoadCaseDefaults(2);
        ASSERT_EQ(doc.readProblems.size(), 1u) << d.words;
        EXPECT_NE(doc.readProblems[0].find(d.words), std::string::npos) << doc.readProblems[0];
        EXPECT_EQ(doc.loads.cases.count, 4);
    }
    // Any count of rows, as the format holds: 6000 cases, each with its factor.
    std::string many = "[ ==== 301 ==== ]\n", factors = "[ ==== 401 ==== ]\nKY1;0;1;0;0\n";
    for (int c = 0; c < 6000; ++c) {
        many += "T" + std::to_string(c) + ";0\n";
        factors += "KY1;0;0;" + std::to_string(c) + ";1\n";
    }
    folder.Write("KTjaKY2.dat", many + factors + "KY2;1;2;0;0\nKY2;1;0;0;1\n");
    doc.readProblems.clear();
    doc.LoadCaseDefaults(2);
    EXPECT_TRUE(doc.readProblems.empty()) << doc.readProblems[0];
    EXPECT_EQ(doc.loads.cases.count, 6000);
}

TEST_F(Document, SavedProjectReadsBackIdentical) {
    HIRVELA_data doc(folder.ProgramPath());
    doc.designCode = 3;
    doc.LoadCaseDefaults(3);
    doc.structure.length = 1234.568;
    doc.structure.DeleteBeyond(doc.structure.length);
    doc.structure.angle = 30;
    ASSERT_EQ(doc.SetMemberName("Kattopalkki P1"), 0);
    ASSERT_EQ(doc.SetProjectText(0, "Laskija; Matti"), 0);
    // Blank lines inside the notes come back blank.
    ASSERT_EQ(doc.SetProjectText(3, "rivi 1\r\n\r\n\r\nrivi 4\r\n rivi 5"), 0);
    const char* name[] = {"Lumi"};
    const int ints[] = {3, KuormaVektori::kLine, -2, 1};
    const double values[] = {-1.25, -2.5, 0, 1234.568};
    doc.loads.AddRow(name, values, ints);
    doc.settings.criteria[2].zAbsolute = 12.5;
    doc.materials.material[2] = 6;
    doc.profiles.activeRow = 3;
    const std::string first = Saved(doc, folder.Path("a.puu"));

    HIRVELA_data other(folder.ProgramPath());
    std::string message = "x";
    ASSERT_EQ(other.Load(folder.Path("a.puu").c_str(), &message), 0) << message;
    EXPECT_EQ(message, "");
    EXPECT_EQ(other.projectTexts[3], "rivi 1\r\n\r\n\r\nrivi 4\r\n rivi 5");
    EXPECT_EQ(other.projectText.fileName, folder.Path("a.puu"));
    EXPECT_EQ(Saved(other, folder.Path("b.puu")), first);
    EXPECT_EQ(other.loads.GetDouble(0, KuormaVektori::kQ2), -2.5);
    EXPECT_EQ(other.profiles.activeRow, 3);
    // The length keeps as many decimals as the positions on the member.
    EXPECT_EQ(other.structure.length, 1234.568);
}

// What the format allows is taken although the structure dialog takes less (a load width of 0,
// a member under 100 mm, a name with ';' or longer than 59 characters), and saved back byte for byte.
TEST_F(Document, MemberValuesTheFormatAllowsOpenAndSaveBackUnchanged) {
    HIRVELA_data doc(folder.ProgramPath());
    const std::string good = Saved(doc, folder.Path("base.puu"));
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const struct {
        std::string member;
        const char* rows;
    } cases[] = {
        {"0.00\n0.00\n6000.00\nPalkki\n", nullptr},
        {"1000.00\n0.00\n1.00\nPalkki\n", " ;1;6111111;0.000\n"},
        {"1000.00\n0.00\n99.99\nPalkki\n", " ;1;6111000;0.000\n ;1;6111000;99.990\n"},
        {"1000.00\n0.00\n6000.00\nP1;ylä;pohja\n", nullptr},
        {"1000.00\n0.00\n6000.00\n" + std::string(70, 'n') + "\n", nullptr},
        {"1000.00\n0.00\n6000.00\n\n", nullptr},  // no name at all
        {"1000.00\n0.00\n1234.568\nPalkki\n", " ;1;6111000;0.000\n ;1;6111000;1234.568\n"},  // a third decimal stays
    };
    for (const auto& c : cases) {
        std::string path = Variant(good, 201, c.member.c_str());
        if (c.rows != nullptr) path = Variant(bytes(path), 211, c.rows);
        const std::string input = bytes(path);
        HIRVELA_data other(folder.ProgramPath());
        std::string message;
        ASSERT_EQ(other.Load(path.c_str(), &message), 0) << c.member << message;
        ASSERT_EQ(other.Save(folder.Path("back.puu").c_str()), 0) << c.member << other.saveProblem;
        EXPECT_EQ(bytes(folder.Path("back.puu")), input) << c.member;
    }
}

// A project that breaks only a rule the dialogs keep about the whole opens, computes, says what the
// dialogs would not have allowed and what is therefore not checked, and saves as it came; an edit
// elsewhere in it is not refused for what the file brought, but an edit may not add such a break.
TEST_F(Document, AProjectBreakingOnlyADialogsRuleOpensComputesAndSavesAsItCame) {
    const std::string good = GoodProject();
    const struct {
        int section;
        const char* lines;
        const char* words;
    } cases[] = {
        {211, " ;1;6111000;0\n ;1;6111000;1\n ;1;6111000;6000\n", "tuki kohdassa 0 mm ja tuki kohdassa 1 mm ovat alle 10 mm"},
        {211, " ;1;6111000;0\n ;1;6111000;6000\n ;2;6111110;8\n", "tuki kohdassa 0 mm ja nivel kohdassa 8 mm"},
        {211, " ;1;6111000;0\n ;1;6111111;3000\n ;1;6111000;6000\n", "jäykkä tuki kohdassa 3000 mm on sauvan sisällä"},
        {301, "Oma;0\nOma;1\nLumi;1\nTuuli;2\n", "kuormitustapauksen nimi \"Oma\" on kahdesti (1. ja 2. tapaus)"},
        {401, "KY1;0;1;0;0\nKY1;0;0;0;1\n", "ei ole siirtymätarkastelua: taipumaa ei tarkasteta"},
        {401, "KY1;0;2;0;0\nKY1;0;0;0;1\n", "ei ole jännitystarkastelua: jännityksiä, nurjahdusta ja kiepahdusta ei tarkasteta"},
        {501, "a;0;1;2;2;-1000;0;2000;0\n", "pistekuorman \"a\" (Omapaino, kohdassa 2000 mm) sijoittelu on 2"},
    };
    for (const auto& c : cases) {
        const std::string path = Variant(good, c.section, c.lines);
        HIRVELA_data opened(folder.ProgramPath());
        std::string message;
        ASSERT_EQ(opened.Load(path.c_str(), &message), 0) << c.words << ": " << message;
        EXPECT_NE(opened.openNotice.find(c.words), std::string::npos) << opened.openNotice;
        platform::StringList input, messages;
        WriteCalculationModel(opened, input);
        EXPECT_EQ(SolveCalculationModel(opened, input, messages), 0) << c.words << ": " << messages.Text();
        // Saved as it came, and opened again with the same notice.
        const std::string text = opened.ProjectFileText();
        ASSERT_EQ(opened.Save(folder.Path("back.puu").c_str()), 0) << c.words << ": " << opened.saveProblem;
        HIRVELA_data again(folder.ProgramPath());
        ASSERT_EQ(again.Load(folder.Path("back.puu").c_str(), &message), 0) << c.words << ": " << message;
        EXPECT_EQ(again.ProjectFileText(), text) << c.words;
        EXPECT_EQ(again.openNotice, opened.openNotice) << c.words;
        // An edit elsewhere is taken.
        EXPECT_TRUE(edit::StoreProjectTexts(again, {"Laskija", " ", " ", " "}).applied) << c.words;
    }
    // A project the dialogs could have made opens without a notice.
    HIRVELA_data plain(folder.ProgramPath());
    std::string message;
    ASSERT_EQ(plain.Load(folder.Path("good.puu").c_str(), &message), 0) << message;
    EXPECT_EQ(plain.openNotice, "");
}

// The program keeps loads by case and type, supports before hinges: rows a file holds in another
// order are put in order at open, told with the first row that moved, and saved so; the saved
// file opens without the notice.
TEST_F(Document, RowsPutInOrderAtOpenAreTold) {
    const std::string good = GoodProject();
    const struct {
        int section;
        const char* lines;
        const char* moved;  // the row that moved, as the notice names it
    } cases[] = {
        {501, "pinta;0;3;2;1;-0.00100;-0.00100;0;6000\npiste;0;1;2;1;-1000.00000;0.00000;3000;0\n", "piste;0;1;2;1;-1000.00000"},
        {211, " ;1;6111000;0\n ;1;6111000;6000\n ;1;6111000;3000\n", " ;1;6111000;3000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string path = Variant(good, c.section, c.lines);
        HIRVELA_data opened(folder.ProgramPath());
        std::string message;
        ASSERT_EQ(opened.Load(path.c_str(), &message), 0) << message;
        const std::string header = "Osan [ ==== " + std::to_string(c.section) + " ==== ] rivit eivät olleet tiedostossa ohjelman järjestyksessä";
        EXPECT_NE(opened.openNotice.find(header), std::string::npos) << opened.openNotice;
        EXPECT_NE(opened.openNotice.find(std::string("(\"") + c.moved), std::string::npos) << opened.openNotice;
        // The file row the moved row came from and the row it now stands before.
        const int second = opened.projectText.SectionEnd(c.section) - opened.projectText.LineCount(c.section) + 2;
        const int last = opened.projectText.SectionEnd(c.section);
        EXPECT_NE(opened.openNotice.find("rivi " + std::to_string(last)), std::string::npos) << opened.openNotice;
        EXPECT_NE(opened.openNotice.find("ennen riviä " + std::to_string(c.section == 501 ? second - 1 : second)),
                  std::string::npos)
            << opened.openNotice;
        ASSERT_EQ(opened.Save(folder.Path("ordered.puu").c_str()), 0) << opened.saveProblem;
        HIRVELA_data again(folder.ProgramPath());
        ASSERT_EQ(again.Load(folder.Path("ordered.puu").c_str(), &message), 0) << message;
        EXPECT_EQ(again.openNotice, "");
        EXPECT_EQ(again.ProjectFileText(), opened.ProjectFileText());
    }
}

// The same rules on edits: an edit that would add a break of them is refused and changes nothing,
// also in a project that already breaks one of that kind.
TEST_F(Document, AnEditMayNotAddABreakOfTheDialogsRules) {
    const std::string good = GoodProject();
    HIRVELA_data opened(folder.ProgramPath());
    std::string message;
    ASSERT_EQ(opened.Load(Variant(good, 211, " ;1;6111000;0\n ;1;6111000;1\n ;1;6111000;6000\n").c_str(), &message), 0)
        << message;
    const std::string before = opened.ProjectFileText();
    const EditOutcome near = edit::StoreHinge(opened, -1, " ", 5995);
    EXPECT_FALSE(near.applied);
    EXPECT_EQ(opened.ProjectFileText(), before);
    EXPECT_TRUE(edit::StoreHinge(opened, -1, " ", 3000).applied);
    // Deleting the last displacement combination (code 2 has two).
    ASSERT_TRUE(edit::DeleteCombination(opened, opened.loads.combinations.IndexOfType(2, 0)).applied);
    const EditOutcome gone = edit::DeleteCombination(opened, opened.loads.combinations.IndexOfType(2, 0));
    EXPECT_FALSE(gone.applied);
    EXPECT_NE(gone.message.find("ei ole siirtymätarkastelua"), std::string::npos) << gone.message;
    // Giving a point load a projection's placement.
    const EditOutcome placed = edit::StoreLoad(opened, -1, {.loadCase = 0, .type = 1, .direction = -2, .placement = 2,
                                                                  .q1 = -1000, .x1 = 2000});
    EXPECT_FALSE(placed.applied);
    EXPECT_NE(placed.message.find("sijoittelu on 2"), std::string::npos) << placed.message;
}

// A save writes only what its reader opens again: a model no edit makes (a member shortened under
// its support, set directly) is refused with the row and the rule, and no file is written.
TEST_F(Document, ASaveRefusesAModelItsReaderWouldRefuse) {
    HIRVELA_data doc(folder.ProgramPath());
    doc.structure.Clear();
    doc.structure.AddFromLine(" ;1;6111000;0");
    doc.structure.AddFromLine(" ;1;6111000;4000");
    doc.structure.length = 4000;
    ASSERT_EQ(Saved(doc, folder.Path("kept.puu")).empty(), false);
    doc.structure.length = 2000;
    EXPECT_EQ(doc.Save(folder.Path("short.puu").c_str()), -1);
    EXPECT_NE(doc.saveProblem.find("[ ==== 211 ==== ], rivi 2: tuen paikka on 4000; sallittu on 0 ... 2000 mm"),
              std::string::npos)
        << doc.saveProblem;
    EXPECT_FALSE(std::filesystem::exists(folder.Path("short.puu")));
}

// A stored value the dialogs would not take (a buckling-length factor 0, a cantilever factor 0)
// opens and is named in the one notice at open: field, value and what the dialogs take; the shipped
// examples open without it.
TEST_F(Document, StoredValuesOutsideTheDialogsRulesAreToldAtOpen) {
    const std::string good = GoodProject();
    HIRVELA_data opened(folder.ProgramPath());
    std::string message;
    ASSERT_EQ(opened.Load(Variant(good, 607, "0\n1\n0\n0\n400\n400\n").c_str(), &message), 0) << message;
    EXPECT_NE(opened.openNotice.find("607/1"), std::string::npos) << opened.openNotice;
    EXPECT_NE(opened.openNotice.find("y-suunnan nurjahduspituuden kerroin"), std::string::npos) << opened.openNotice;
    EXPECT_NE(opened.openNotice.find("0.01 ... 10000"), std::string::npos) << opened.openNotice;
    EXPECT_EQ(opened.settings.yLengthFactor, 0.0);  // kept as stored
    ASSERT_EQ(opened.Load(Variant(good, 601, "0\n").c_str(), &message), 0) << message;
    EXPECT_NE(opened.openNotice.find("601/1"), std::string::npos) << opened.openNotice;
    for (const auto& example : std::filesystem::directory_iterator(std::filesystem::path(SUITE_SOURCE_DIR) / "data/hirvela/esimerkit")) {
        if (example.path().extension() != ".puu") continue;
        ASSERT_EQ(opened.Load(example.path().string().c_str(), &message), 0) << example.path() << message;
        EXPECT_EQ(opened.openNotice, "") << example.path();
    }
}

// Every other way in tells the same: the section library beside the program, the library a project
// names (or the project's own copy of its section), and a load-case file; each file once, named, with
// the field, its row and what the dialogs take. The shipped library opens without it.
TEST_F(Document, StoredValuesOutsideTheDialogsRulesAreToldAtEveryWayIn) {
    HIRVELA_data shipped(folder.ProgramPath());
    EXPECT_TRUE(shipped.readNotices.empty()) << shipped.readNotices[0];

    // A section name longer than the library editor takes, inside what a library row carries.
    // Its row is the first of the library, kept in order of width, and the third line of the file:
    // the notice names the line the user finds in the file.
    const std::string longName(90, 'L');
    const std::string row = longName + ";1;40;95;0;0;0;0;0;0;0;0";
    folder.Write("Sahattu_puutavara.pl1", "// kirjasto\n45*95;1;45;95;0;0;0;0;0;0;0;0\n" + row + "\n");
    HIRVELA_data doc(folder.ProgramPath());
    ASSERT_EQ(doc.readNotices.size(), 1u);
    const std::string& beside = doc.readNotices[0];
    EXPECT_NE(beside.find(folder.Path("Sahattu_puutavara.pl1")), std::string::npos) << beside;
    EXPECT_NE(beside.find("pl1/1, rivi 3: poikkileikkauksen nimi"), std::string::npos) << beside;
    EXPECT_NE(beside.find("enintään 79 merkkiä"), std::string::npos) << beside;

    // A project that names the library: its notice at open holds the library's part once.
    doc.readNotices.clear();
    doc.profiles.activeRow = 0;
    const std::string good = Saved(doc, folder.Path("kirjasto.puu"));
    HIRVELA_data opened(folder.ProgramPath());
    opened.readNotices.clear();
    std::string message;
    ASSERT_EQ(opened.Load(folder.Path("kirjasto.puu").c_str(), &message), 0) << message;
    EXPECT_NE(opened.openNotice.find("pl1/1, rivi 3"), std::string::npos) << opened.openNotice;
    EXPECT_EQ(opened.openNotice.find("pl1/1", opened.openNotice.find("pl1/1") + 1), std::string::npos) << opened.openNotice;
    EXPECT_TRUE(opened.readNotices.empty());
    // The project's own copy of its section, when the library it names is gone, is the project's line.
    const std::string own = Variant(good, 801, ("Poistettu.pl1\n0\n" + longName + "\n" + row + "\n").c_str());
    ASSERT_EQ(opened.Load(own.c_str(), &message), 0) << message;
    EXPECT_NE(opened.openNotice.find("801/4 (pl1/1): poikkileikkauksen nimi"), std::string::npos) << opened.openNotice;

    // A load-case file beside the program: a factor past what the combination dialog takes.
    folder.CopyShipped("Eurocode.dat");
    folder.Write("KTjaKY3.dat", "[ ==== 301 ==== ]\nOmapaino;0\nLumi;2\n[ ==== 401 ==== ]\nKY1;0;1;0;0\n"
                                "KY1;0;0;0;1.15\nKY1;0;0;1;5000\nKY2;1;2;0;0\nKY2;1;0;0;1\nKY2;1;0;1;1\n");
    opened.readNotices.clear();
    opened.readProblems.clear();
    opened.LoadCaseDefaults(3);
    ASSERT_TRUE(opened.readProblems.empty()) << opened.readProblems[0];
    ASSERT_EQ(opened.readNotices.size(), 1u);
    EXPECT_NE(opened.readNotices[0].find(folder.Path("KTjaKY3.dat")), std::string::npos) << opened.readNotices[0];
    EXPECT_NE(opened.readNotices[0].find("401/5, rivi 3: yhdistelmän kerroin 5000"), std::string::npos) << opened.readNotices[0];
    EXPECT_EQ(opened.loads.combinations.Factor(0, 1), 5000.0);  // kept as stored
}

// A shipped example takes every load case into its combinations as the built-in defaults of its
// design code do: a case without a factor row would leave its loads out of the check unnoticed.
TEST_F(Document, ShippedExamplesCombineEveryCaseTheDefaultsCombine) {
    int examples = 0;
    for (const auto& example : std::filesystem::directory_iterator(std::filesystem::path(SUITE_SOURCE_DIR) / "data/hirvela/esimerkit")) {
        if (example.path().extension() != ".puu") continue;
        ++examples;
        HIRVELA_data opened(folder.ProgramPath()), defaults(folder.ProgramPath());
        std::string message;
        ASSERT_EQ(opened.Load(example.path().string().c_str(), &message), 0) << example.path() << message;
        defaults.LoadCaseDefaults(opened.designCode);
        const KuormaYhdVektori &got = opened.loads.combinations, &want = defaults.loads.combinations;
        ASSERT_EQ(got.CountCombinations(), want.CountCombinations()) << example.path();
        for (int c = 0; c < want.CountCombinations(); ++c)
            for (int k = 0; k < defaults.loads.cases.count; ++k)
                EXPECT_EQ(got.Factor(c, k), want.Factor(c, k)) << example.path() << " KY" << c + 1 << " case " << k;
    }
    EXPECT_GT(examples, 0);
}

struct BrokenProject {
    int section;
    const char* lines;  // replacement lines; null: the section removed
    int code;
    const char* words;  // what the message says is wrong
};

// Every damaged section is refused with its error number, the file, the row and what is wrong in
// words; the document is as it was. Values are checked as the dialogs that edit them check them.
// The largest numbers the rows take come back from a save as the very texts the file held.
TEST_F(Document, TheLargestRowNumbersSaveAsTheTextsTheFileHeld) {
    HIRVELA_data doc(folder.ProgramPath());
    doc.loads.AddFromLine(" ;0;1;2;1;-1.5;0;3000;0");
    const std::string good = Saved(doc, folder.Path("good.puu"));
    const std::string factor = "KY1;0;0;0;-999999999999.999", load = "a;0;2;2;1;-9999999999.99999;10000000000.00000;0.000;3000.000";
    std::ifstream in(Variant(good, 401, ("KY1;0;1;0;0.000\n" + factor + "\nKY2;1;2;0;0.000\n").c_str()), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string path = Variant(text, 501, (load + "\n").c_str());
    std::string message;
    ASSERT_EQ(doc.Load(path.c_str(), &message), 0) << message;
    const std::string saved = Saved(doc, folder.Path("tallennettu.puu"));
    EXPECT_NE(saved.find("\n" + factor + "\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\n" + load + "\n"), std::string::npos) << saved;
}

TEST_F(Document, BrokenSectionsAreNamedInWordsAndChangeNothing) {
    HIRVELA_data doc(folder.ProgramPath());
    doc.loads.AddFromLine(" ;0;1;2;1;-1.5;0;3000;0");
    const std::string good = Saved(doc, folder.Path("good.puu"));
    // Names longer than a row's text column carries (the windows take shorter ones).
    const std::string longCase = std::string(257, 'k') + ";0\n";
    const std::string longLoad = std::string(257, 'k') + ";0;1;2;1;-1;0;100;0\n";
    const std::string longSupport = std::string(257, 't') + ";1;6111000;0\n";
    const BrokenProject cases[] = {
        {1, "HIRVELA\nINPUTFILE\n2.1\n1.0\n", -3, "versio on 2.1"},
        {1, "HIRVELAX\nINPUTFIEL\n2.0\n1.0\n", -2, "toinen rivi ei ole INPUTFILE"},
        {1, "WORD\nINPUTFILE\n2.0\n1.0\n", -1, "Tiedosto ei ole HIRVELA 2.0 tallennustiedosto!"},
        {1, "HIRVELA\nINPUTFILE\n", -4, "Tiedosto ei ole HIRVELA 2.0 tallennustiedosto!"},
        {101, "4\n40\n0\n0\n", -101, "Rivi 7: laskentanormi on 4; sallittu on kokonaisluku 1 ... 3"},
        {101, "2\n40\n0\n", -101, "on 3 riviä, pitää olla 4"},
        {102, " \n \n", -102, "on 2 riviä, pitää olla vähintään 4"},
        {102, nullptr, -102, "puuttuu osa [ ==== 102 ==== ]"},
        {201, "1000\n91\n6000\nPalkki\n", -201, "kaltevuuskulma on 91; sallittu on 0 ... 90 astetta"},
        {201, "1000\n0\n6000\n", -201, "on 3 riviä, pitää olla 4"},
        {201, "1000\n0\n0\nPalkki\n", -201, "sauvan pituus on 0; sallittu on 1 ... 100000 mm"},
        {201, "1000\n0\n-4000\nPalkki\n", -201, "sauvan pituus on -4000;"},
        {201, "1000\n0\n1e308\nPalkki\n", -201, "sauvan pituus on 1e+308;"},
        {201, "1000\n0\nNaN\nPalkki\n", -201, "sauvan pituus \"NaN\" ei ole luku"},
        {211, " ;1;6111000;0\n;1;6111000;0\n", -211, "tuen tai nivelen rivi \";1;6111000;0\": tuen tai nivelen nimi puuttuu"},
        {211, " ;1;6111000;0\n ;1;6111000;9000\n", -211, "tuen paikka on 9000; sallittu on 0 ... 6000 mm"},
        {211, " ;1;6111000;-500\n ;1;6111000;6000\n", -211, "tuen paikka on -500;"},
        {211, " ;1;6111000;0\n ;1;6111000;6000\n ;2;6111110;6500\n", -211, "Rivi 24: nivelen paikka on 6500"},
        {211, " ;1;6000000;0\n", -211, "tuen tai nivelen koodi 6000000 on tuntematon tuelle; tuen koodit ovat 6111000, 6011000, 6101000 ja 6111111"},
        {301, "Omapaino;abc\n", -301, "kuormitustapauksen rivi \"Omapaino;abc\": aikaluokka \"abc\" ei ole luku"},
        {401, nullptr, -401, "puuttuu osa [ ==== 401 ==== ]"},
        {401, "KY1;0;1;0;0\nKY1;0;0\n", -401, "kuormitusyhdistelmän rivi \"KY1;0;0\" ei ole luettavissa"},
        {401, "KY1;0;1;0;0\nKY1;0;0;99;1.5\n", -401, "yhdistelmän kuormitustapausta 99 ei ole"},
        {501, "a;0;1;2;1;x;0;100;0\n", -501, "kuorman rivi \"a;0;1;2;1;x;0;100;0\": kuorman arvo \"x\" ei ole luku"},
        {501, "a;99;1;2;1;-1;0;100;0\n", -501, "kuorman kuormitustapausta 99 ei ole; kuormitustapaukset ovat 0..."},
        {501, "a;0;1;2;1;-1;0;9000;0\n", -501, "kuorman paikka on 9000;"},
        {501, "a;0;2;2;1;-1;-1;100;7000\n", -501, "kuorman loppupiste on 7000"},
        {501, "a;0;2;2;1;-1;-1;100;100.5\n", -501, "vähintään 1 mm pitkä"},
        // Codes out of their lists are named with what the list holds.
        {501, "a;0;1;9;1;-1;0;100;0\n", -501, "kuorman suunta 9 on tuntematon; suunta on -6, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5 tai 6 ("},
        {501, "a;0;1;0;1;-1;0;100;0\n", -501, "kuorman suunta 0 on tuntematon; suunta on -6, "},
        {501, "a;0;4;2;1;-1;0;100;0\n", -501, "kuorman tyyppi 4 on tuntematon; tyyppi on 1 (pistekuorma), 2 (viivakuorma) tai 3 (pintakuorma)"},
        {501, "a;0;2;2;4;-1;-1;100;200\n", -501,
         "kuorman sijoittelu 4 on tuntematon; sijoittelu on 1 (rakennepituutta kohden), 2 (vaakaprojektiota kohden) tai 3 "
         "(pystyprojektiota kohden)"},
        {401, "KY1;0;4;0;0\nKY1;0;0;0;1\n", -401,
         "yhdistelmän tarkastelutapa 4 on tuntematon; otsikkorivin tarkastelutapa on 1 (jännitystarkastelu), 2 "
         "(siirtymätarkastelu) tai 3 (ei mitoitusta)"},
        {501, "a;0;3;2;1;-20000000000000000000000000000000.00000;0;100;200\n", -501, "kuorman arvo on -2"},
        {601, "2\n2\n", -601, "on 2 riviä, pitää olla 1"},
        {601, "100001\n", -601, "ulokkeen sallitun siirtymän korotuskerroin on 100001; sallittu on 0 ... 100000"},
        {605, "1\n1\n1.5\n0\n", -605, "nurjahdustarkastelun kytkin on 1.5; sallittu on kokonaisluku 0 ... 100000"},
        {609, "1.3\n1.0\n-0.1\n", -609, "osavarmuusluku (Euronormi EC5) on -0.1; sallittu on 0 ... 100000"},
        {602, "300\n0\n-1\n0\n", -602, "ehdon 1 z-suunnan suhteellinen raja L/x on -1; sallittu on 0 ... 100000, enintään 2 desimaalia"},
        {603, "200\n0\n200\n", -603, "on 3 riviä, pitää olla 4"},
        {604, "200\n0\n200\n100001\n", -604, "ehdon 3 z-suunnan absoluuttinen raja on 100001; sallittu on 0 ... 100000 mm"},
        {605, "1\n1\n1\nyksi\n", -605, "\"yksi\" ei ole luku"},
        {606, "1\n0\n1\n1\n1\n", -606, "on 5 riviä, pitää olla 4"},
        {609, "1.3\n1,0\n\n", -609, "osavarmuusluku (Euronormi EC5) puuttuu"},
        {607, "1\n1\n0\n0\n400\n", -607, "on 5 riviä, pitää olla 6"},
        {608, "0\n0.07x5555555555555555555555555555555555\n1.15\n", -608,
         "\"0.07x5555555555555555555555555\" ei ole luku"},  // the line cut at 30 characters
        {701, "1\n1\n1\n0\n1\n1\n", -701, "materiaali (RakMk B10 sallitut jännitykset) on 0;"},
        // A factor the file keeps as 0.00 would switch a check off.
        {601, "0.004\n", -601, "ulokkeen sallitun siirtymän korotuskerroin on 0.004"},
        {607, "-0.01\n1\n0\n0\n400\n400\n", -607, "Rivi 80: y-suunnan nurjahduspituuden kerroin on -0.01; sallittu on 0 ... 100000"},
        {606, "1\n0\n2\n1\n", -607, "y-suunnan nurjahduspituus Lc on 0, vaikka sitä käytetään"},
        // A section twice: the reader would silently take the second.
        {201, "1000\n0\n6000\nPalkki\n[ ==== 201 ==== ]\n1000\n0\n5000\nToinen\n", -201,
         "Rivi 21: osa [ ==== 201 ==== ] on tiedostossa toiseen kertaan (ensimmäisen kerran rivillä 16)"},
        {801, "x\n0\n", -801, "on 2 riviä, pitää olla 4"},
        // The combination set as the combination dialog leaves it.
        {401, "KY1;0;1;0;0\nKY1;0;0;0;1\nKY3;2;2;0;0\n", -401, "Rivi 32: yhdistelmän numero on 2; seuraavan yhdistelmän numero on 1"},
        {401, "KY1;0;1;0;0\nKY2;0;2;0;0\n", -401, "Rivi 31: yhdistelmän numero on 0; seuraavan yhdistelmän numero on 1"},
        {401, "KY1;0;1;0;-5\nKY2;1;2;0;0\n", -401, "Rivi 30: yhdistelmän oma sallittu siirtymä on 5 mm, vaikka yhdistelmä on jännitystarkastelu"},
        {401, "KY1;0;0;0;1\nKY1;0;1;0;0\nKY2;1;2;0;0\n", -401, "Rivi 30: yhdistelmän 0 kerroinrivillä ei ole otsikkoriviä"},
        {401, "KY1;0;1;0;0\nKY1;0;0;0;1\nKY1;0;0;0;2\nKY2;1;2;0;0\n", -401, "kuormitustapauksen 0 kerroin toiseen kertaan"},
        // States only a file can make.
        {501, "a;0;1;2;1.5;-1;0;100;0\n", -501, "kuorman sijoittelu on 1.5; siinä pitää olla kokonaisluku"},
        {609, "1.3\n1.0\n1.3\n[ ==== 555 ==== ]\nx\n", -555, "osa [ ==== 555 ==== ] ei kuulu HIRVELA-projektiin"},
        // Names the dialogs refuse.
        {301, longCase.c_str(), -301, "nimi on liian pitkä (257 merkkiä); enintään 256 merkkiä"},
        {501, longLoad.c_str(), -501, "kuorman nimi on liian pitkä (257 merkkiä)"},
        {211, longSupport.c_str(), -211, "tuen tai nivelen nimi (tuki): nimi on liian pitkä (257 merkkiä)"},
        // A value with more decimals than a save writes is refused with its row, never taken rounded.
        {501, "a;0;3;2;1;-0.000014;-0.00001;0;3000\n", -501,
         "Rivi 51: kuorman arvo on -0.014; sallittu on -10000000000000 ... 10000000000000 kN/m2, enintään 2 desimaalia"},
        {501, "a;0;3;2;1;-0.000004;-0.000004;0;3000\n", -501, "kuorman arvo on -0.004;"},
        {501, "a;0;1;2;1;-1;0;0.0004;0\n", -501, "kuorman paikka on 0.0004; sallittu on 0 ... 6000 mm, enintään 3 desimaalia"},
        {501, "a;0;1;2;1;-1;0;100;0.0004\n", -501, "kuorman loppupiste on 0.0004;"},
        {211, " ;1;6111000;0\n ;1;6111000;10.0014\n", -211, "Rivi 23: tuen paikka on 10.0014;"},
        {401, "KY1;0;1;0;0\nKY1;0;0;0;1.2004\nKY2;1;2;0;0\n", -401, "Rivi 31: yhdistelmän kerroin on 1.2004;"},
        {401, "KY1;0;1;0;0\nKY2;1;2;0;-20.0004\n", -401, "Rivi 31: yhdistelmän oma sallittu siirtymä on 20.0004;"},
        // Judged by the text: decimals past the file's are refused though the double would round to a
        // value that has none (999999999999.9996 reads as the double of 1000000000000.000).
        {401, "KY1;0;1;0;0\nKY1;0;0;0;999999999999.9996\nKY2;1;2;0;0\n", -401,
         "Rivi 31: yhdistelmän kerroin on 999999999999.9996; sallittu on -1000000000000 ... 1000000000000, enintään 3 desimaalia"},
        {401, "KY1;0;1;0;0\nKY1;0;0;0;1.2000000000000001\nKY2;1;2;0;0\n", -401, "Rivi 31: yhdistelmän kerroin on 1.2000000000000001;"},
        {401, "KY1;0;1;0;0\nKY1;0;0;1.0000000000000000001;1\nKY2;1;2;0;0\n", -401,
         "on 1.0000000000000000001; siinä pitää olla kokonaisluku"},
        {602, "300.0000000000000001\n0\n300\n0\n", -602,
         "Rivi 55: ehdon 1 y-suunnan suhteellinen raja L/x on 300.0000000000000001; sallittu on 0 ... 100000, enintään 2 desimaalia"},
        // A number beyond what its fixed decimals keep as itself: a save would write another number
        // (1e36 as -1000000000000000042420637374017961984.000).
        {401, "KY1;0;1;0;0\nKY1;0;0;0;-1000000000000000000000000000000000000.000\nKY2;1;2;0;0\n", -401,
         "Rivi 31: yhdistelmän kerroin on -1e+36; sallittu on -1000000000000 ... 1000000000000, enintään 3 desimaalia"},
        {501, "a;0;3;2;1;-10000000000000000000000000000000.00000;-1;0;3000\n", -501,
         "Rivi 51: kuorman arvo on -1e+34; sallittu on -10000000000000 ... 10000000000000 kN/m2"},
        // Named as the file holds it.
        {401, "KY1;0;1;0;0\nKY1;0;0;0;1\nKY2;1;2;0;20\n", -401,
         "Rivi 32: yhdistelmän oma sallittu siirtymä on tiedostossa 20; tiedosto pitää sen negatiivisena: sallittu on 0 tai "
         "-1000000000000 ... -0.001 mm, enintään 3 desimaalia"},
    };
    for (const BrokenProject& c : cases) {
        const std::string path = Variant(good, c.section, c.lines);
        std::string message;
        const int e = doc.Load(path.c_str(), &message);
        EXPECT_EQ(e, c.code) << c.words;
        // A refusal is never read as a project opened (one without its section 801 is).
        EXPECT_FALSE(HIRVELA_data::Opened(e)) << c.words;
        EXPECT_EQ(message.rfind("Tiedostoa ei voitu lukea:\n" + path + "\n\n", 0), 0u) << message;
        EXPECT_NE(message.find(c.words), std::string::npos) << message;
        if (c.code < -4) {
            EXPECT_NE(message.find("(virhenumero = " + std::to_string(-c.code) + ")"), std::string::npos) << message;
        }
        EXPECT_EQ(doc.projectText.fileName, folder.Path("good.puu")) << c.words;
        EXPECT_EQ(doc.projectText.lines.Text(), good) << c.words;
    }
    // A NUL byte would end a name wherever it is shown or saved: the file is refused, naming its line.
    {
        const std::string path = Variant(good, 201, "1000\n0\n6000\nPal#kki\n");
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        text[text.find("Pal#kki") + 3] = '\0';
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        std::string message;
        EXPECT_EQ(doc.Load(path.c_str(), &message), -4);
        EXPECT_NE(message.find("Tiedosto ei ole tekstitiedosto: rivillä 20 on NUL-merkki (merkki 4)."), std::string::npos)
            << message;
    }
    // Nothing of the document changed: it saves the same text as before.
    EXPECT_EQ(Saved(doc, folder.Path("again.puu")), good);
    std::string message;
    EXPECT_EQ(doc.Load(folder.Path("missing.puu").c_str(), &message), -4);
    EXPECT_NE(message.find("Tiedostoa ei ole."), std::string::npos) << message;
    // A link that goes round in a loop, and a file beyond what the reader takes, are told as such.
    std::filesystem::create_symlink(folder.Path("silmukka.puu"), folder.Path("silmukka.puu"));
    EXPECT_EQ(doc.Load(folder.Path("silmukka.puu").c_str(), &message), -4);
    EXPECT_NE(message.find("Symbolinen linkki kiertää kehää"), std::string::npos) << message;
    std::filesystem::copy_file(folder.Path("good.puu"), folder.Path("suuri.puu"));
    std::filesystem::resize_file(folder.Path("suuri.puu"), platform::StringList::kMaxFileBytes + 1);
    EXPECT_EQ(doc.Load(folder.Path("suuri.puu").c_str(), &message), -4);
    EXPECT_NE(message.find("Tiedosto on liian suuri (33 Mt): ohjelma lukee tällaisesta tiedostosta enintään 32 Mt."),
              std::string::npos)
        << message;
    // A device or a fifo is no project: refused at once.
    ASSERT_EQ(::mkfifo(folder.Path("putki.puu").c_str(), 0600), 0);
    EXPECT_EQ(doc.Load(folder.Path("putki.puu").c_str(), &message), -4);
    EXPECT_EQ(doc.Load("/dev/zero", &message), -4);
}

// Every value line of a project is checked by its file rule: a value just
// outside the rule is refused with its row and its name, and the bounds themselves are taken.
TEST_F(Document, EveryValueIsCheckedByTheRuleItsDialogUses) {
    folder.CopyShipped("Eurocode.dat");
    HIRVELA_data doc(folder.ProgramPath());
    ASSERT_TRUE(doc.materials.HasTable(3));
    const std::string good = Saved(doc, folder.Path("good.puu"));
    platform::StringList lines;
    lines.SetText(good);
    // The project with one value line replaced; `row` receives its 1-based row.
    auto withValue = [&](const ProjectValue& p, const std::string& text, int* row) {
        platform::StringList changed = lines;
        int header = 0;
        while (header < changed.Count() && changed.Get(header) != CSVTiedosto::HeaderLine(p.section)) ++header;
        *row = header + p.line + 1;
        changed.Put(header + p.line, text);
        const std::string path = folder.Path("value.puu");
        std::ofstream(path, std::ios::binary) << changed.Text();
        return path;
    };
    auto number = [](double v) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.10g", v);
        return std::string(buffer);
    };
    int walked = 0;
    for (const ProjectValue& p : ProjectValues()) {
        SCOPED_TRACE(NameOf(p));
        const ValueRule rule = RuleOf(p, doc.materials);
        const double unit = rule.whole ? 1.0 : rule.step > 0 ? rule.step : std::pow(10.0, -rule.decimals);
        std::vector<double> outside = {rule.maximum + unit, -unit};
        if (rule.minimum - unit != 0.0) outside.push_back(rule.minimum - unit);
        if (rule.whole && rule.maximum > rule.minimum) outside.push_back(rule.minimum + 0.5);
        if (rule.step > 0) outside.push_back(rule.minimum + rule.step / 2);
        if (rule.zeroNotGiven) outside.push_back(rule.minimum * 0.4);  // 0 means "not set", a small value no
        else if (rule.minimum > 0) outside.push_back(0.0);
        for (double v : outside) {
            int row = 0;
            const std::string path = withValue(p, number(v), &row);
            std::string message;
            EXPECT_EQ(doc.Load(path.c_str(), &message), -p.section) << v;
            EXPECT_NE(message.find("Rivi " + std::to_string(row) + ": " + NameOf(p)), std::string::npos) << v << message;
        }
        for (double v : {rule.minimum, rule.maximum}) {
            int row = 0;
            const std::string path = withValue(p, rule.Written(v), &row);
            std::string message;
            doc.Load(path.c_str(), &message);  // another value may not fit it (a length and its supports)
            EXPECT_EQ(message.find("Rivi " + std::to_string(row) + ":"), std::string::npos) << v << message;
        }
        ++walked;
    }
    EXPECT_EQ(walked, 46);  // every value line of sections 101, 201, 601..609 and 701
    // The material choices are those of the installed table: 20 materials, 3 service classes.
    EXPECT_EQ(RuleOf(ProjectValues()[45], doc.materials).maximum, 20);
    EXPECT_EQ(RuleOf(ProjectValues()[42], doc.materials).maximum, 3);
}

// A blank line in a table section is no row with an empty name (which the next save would write
// and the next open refuse), and a line holding a NUL byte would lose what follows it: the open
// refuses either at once.
TEST_F(Document, BlankRowLinesAreRefusedNotReadAsRows) {
    HIRVELA_data doc(folder.ProgramPath());
    const std::string good = Saved(doc, folder.Path("good.puu"));
    for (int section : {301, 401}) {
        for (const std::string& blank : {std::string("\n"), std::string("\0KY1;0;1;0;0\n", 14)}) {
            std::string text = good;
            const std::string head = CSVTiedosto::HeaderLine(section) + "\n";
            text.insert(text.find(head) + head.size(), blank);
            const std::string path = folder.Path("blank.puu");
            std::ofstream(path, std::ios::binary) << text;
            std::string message;
            const bool nul = blank[0] == '\0';
            EXPECT_EQ(doc.Load(path.c_str(), &message), nul ? -4 : -section);
            EXPECT_NE(message.find(nul ? "on NUL-merkki (merkki 1)" : ": tyhjä rivi ("), std::string::npos) << message;
            EXPECT_EQ(Saved(doc, folder.Path("again.puu")), good);
        }
    }
}

// A library named without a folder is the one beside the program, whatever the working folder
// holds: the project reader and the library editor find one file.
TEST_F(Document, ALibraryNamedWithoutAFolderIsTheOneBesideTheProgram) {
    HIRVELA_data doc(folder.ProgramPath());
    TestFolder elsewhere{"elsewhere"};
    elsewhere.Write("Sahattu_puutavara.pl1", "Muu;1;10;10;0;0;0;0;0;0;0;0\n");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.Path(""));
    const std::string found = doc.LibraryPath("Sahattu_puutavara.pl1");
    std::filesystem::current_path(before);
    EXPECT_EQ(found, folder.Path("Sahattu_puutavara.pl1"));
    EXPECT_EQ(doc.LibraryPath(elsewhere.Path("Sahattu_puutavara.pl1")), elsewhere.Path("Sahattu_puutavara.pl1"));
    // A name the program folder lacks is the name itself.
    EXPECT_EQ(doc.LibraryPath("Oma.pl1"), "Oma.pl1");
}

TEST_F(Document, LibrarySectionFallsBackToTheStoredSection) {
    HIRVELA_data doc(folder.ProgramPath());
    doc.profiles.activeRow = 2;
    const std::string good = Saved(doc, folder.Path("lib.puu"));
    const std::string renamed =
        Variant(good, 801, (folder.Path("Sahattu_puutavara.pl1") + "\n2\nnot the name\n90*90;1;90;90;0;0;0;0;0;0;0;0\n").c_str());
    doc.readProblems.clear();
    ASSERT_EQ(doc.Load(renamed.c_str(), nullptr), 0);
    ASSERT_EQ(doc.profiles.count, 1);
    EXPECT_EQ(doc.profiles.fileName, "?");
    EXPECT_EQ(doc.profiles.activeRow, 0);
    EXPECT_STREQ(doc.profiles.GetText(0, 0), "90*90");
    // The library was read but holds no section of the project's name: told.
    ASSERT_EQ(doc.readProblems.size(), 1u);
    EXPECT_NE(doc.readProblems[0].find("ei ole enää projektin poikkileikkausta \"not the name\""), std::string::npos)
        << doc.readProblems[0];
    // A project without a library section is read whole and told; it takes the program's own
    // library with no section chosen, never the library or section of the project open before.
    const std::string noSection = Variant(good, 801, nullptr);
    std::string message;
    ASSERT_EQ(doc.Load(noSection.c_str(), &message), HIRVELA_data::kNoSection);
    EXPECT_NE(message.find("(virhenumero = 801, tietomäärä ei täsmää)"), std::string::npos) << message;
    EXPECT_EQ(doc.profiles.activeRow, -1);
    HIRVELA_data fresh(folder.ProgramPath());
    ASSERT_EQ(fresh.Load(noSection.c_str(), nullptr), HIRVELA_data::kNoSection);
    EXPECT_EQ(doc.profiles.count, fresh.profiles.count);
    EXPECT_EQ(doc.profiles.fileName, fresh.profiles.fileName);
    EXPECT_EQ(doc.ProjectFileText(), fresh.ProjectFileText());
}

// A project names its section by the library, the row and the section's name. A library edited
// since (a row added before the project's row) and a library missing for a while both leave the
// project naming its library, so that the next open finds the section there again.
TEST_F(Document, AProjectKeepsItsLibraryThroughAnEditAndAnAbsence) {
    const std::string library = folder.Path("Oma.pl1");
    const std::string rows = "// omat\n45*95;1;45;95;0;0;0;0;0;0;0;0\n48*223;1;48;223;0;0;0;0;0;0;0;0\n"
                             "50*100;1;50;100;0;0;0;0;0;0;0;0\n";
    folder.Write("Oma.pl1", rows);
    HIRVELA_data doc(folder.ProgramPath());
    ProfiiliVektori read(20, 20);
    ASSERT_EQ(ProfiiliVektori::ReadLibraryFile(library, read), "");
    edit::TakeLibrary(doc, read, false);
    ASSERT_EQ(doc.profiles.fileName, library);
    doc.profiles.activeRow = 1;
    Saved(doc, folder.Path("oma.puu"));
    const auto section801 = [](const std::string& text) { return text.substr(text.find("[ ==== 801 ==== ]")); };
    const std::string linked = section801(doc.projectText.lines.Text());
    ASSERT_EQ(linked.rfind("[ ==== 801 ==== ]\n" + library + "\n1\n48*223\n", 0), 0u) << linked;

    // The library's own editor adds a narrower section at the end of the file: the project's row moves.
    folder.Write("Oma.pl1", rows + "40*95;1;40;95;0;0;0;0;0;0;0;0\n");
    HIRVELA_data edited(folder.ProgramPath());
    edited.readProblems.clear();
    std::string message;
    ASSERT_EQ(edited.Load(folder.Path("oma.puu").c_str(), &message), 0) << message;
    EXPECT_TRUE(edited.readProblems.empty()) << edited.readProblems[0];
    // The row taken is not the row stored: the notice at open names the field, the stored row and
    // the row taken, which the save writes.
    EXPECT_NE(edited.openNotice.find("(osa [ ==== 801 ==== ], rivi 2): valitun poikkileikkauksen rivi on tiedostossa 1, "
                                     "mutta poikkileikkaus \"48*223\" on kirjastossa " + library +
                                     " rivillä 2 (kirjastoa on muutettu projektin tallentamisen jälkeen). Käytetään riviä 2"),
              std::string::npos)
        << edited.openNotice;
    EXPECT_EQ(edited.profiles.fileName, library);
    EXPECT_EQ(edited.profiles.count, 4);
    EXPECT_STREQ(edited.profiles.GetText(edited.profiles.activeRow, 0), "48*223");
    const std::string moved = section801(Saved(edited, folder.Path("muokattu.puu")));
    EXPECT_EQ(moved.rfind("[ ==== 801 ==== ]\n" + library + "\n2\n48*223\n", 0), 0u) << moved;

    // The library away: the project's own copy stands in, told, and its save still names the
    // library and the row as they were stored.
    std::filesystem::rename(library, library + ".pois");
    for (const char* project : {"oma.puu", "muokattu.puu"}) {
        SCOPED_TRACE(project);
        HIRVELA_data away(folder.ProgramPath());
        away.readProblems.clear();
        std::string stored;
        ASSERT_TRUE(platform::ReadTextFile(folder.Path(project), stored));
        const std::string before = section801(stored);
        ASSERT_EQ(away.Load(folder.Path(project).c_str(), &message), 0) << message;
        ASSERT_EQ(away.readProblems.size(), 1u);
        EXPECT_NE(away.readProblems[0].find("Käytetään projektiin tallennettua poikkileikkausta"), std::string::npos)
            << away.readProblems[0];
        EXPECT_EQ(away.profiles.fileName, "?");
        ASSERT_EQ(away.profiles.count, 1);
        EXPECT_STREQ(away.profiles.GetText(0, 0), "48*223");
        EXPECT_EQ(section801(Saved(away, folder.Path("ilman.puu"))), before);
    }
    // Back again: the project saved meanwhile finds its section in the library.
    std::filesystem::rename(library + ".pois", library);
    HIRVELA_data back(folder.ProgramPath());
    back.readProblems.clear();
    ASSERT_EQ(back.Load(folder.Path("ilman.puu").c_str(), &message), 0) << message;
    EXPECT_TRUE(back.readProblems.empty()) << back.readProblems[0];
    EXPECT_EQ(back.openNotice.find("valitun poikkileikkauksen rivi"), std::string::npos) << back.openNotice;
    EXPECT_EQ(back.profiles.fileName, library);
    EXPECT_STREQ(back.profiles.GetText(back.profiles.activeRow, 0), "48*223");

    // Rows of the project's name that moved (the library is kept in order of width): the one with
    // the project's stored sizes is the project's section, taken at its new row and told. When none of them
    // is, or no row has the name, the project's own copy stands in, told, and the project keeps
    // naming its library and stored row through open and save.
    const std::string narrower = "48*223;1;12;223;0;0;0;0;0;0;0;0\n";
    const std::string changed = "// omat\n45*95;1;45;95;0;0;0;0;0;0;0;0\n48*223;1;48;200;0;0;0;0;0;0;0;0\n"
                                "50*100;1;50;100;0;0;0;0;0;0;0;0\n";
    const struct {
        std::string rows;
        const char* row;     // saved row of the section; "" when the own copy stands in
        const char* notice;  // "" when none
    } libraries[] = {
        {rows + narrower, "2", ""},
        {rows + "48*223;1;30;95;0;0;0;0;0;0;0;0\n44*95;1;44;95;0;0;0;0;0;0;0;0\n", "3", ""},
        {changed + narrower, "", "on 2 poikkileikkausta nimeltä \"48*223\", eikä mikään niistä"},
        {"45*95;1;45;95;0;0;0;0;0;0;0;0\n", "", "ei ole enää projektin poikkileikkausta \"48*223\""},
    };
    for (const auto& l : libraries) {
        SCOPED_TRACE(l.rows);
        folder.Write("Oma.pl1", l.rows);
        HIRVELA_data again(folder.ProgramPath());
        again.readProblems.clear();
        ASSERT_EQ(again.Load(folder.Path("oma.puu").c_str(), &message), 0) << message;
        ASSERT_TRUE(again.profiles.HasActiveRow());
        EXPECT_STREQ(again.profiles.GetText(again.profiles.activeRow, 0), "48*223");
        EXPECT_EQ(again.profiles.GetDouble(again.profiles.activeRow, 0), 48.0);
        EXPECT_EQ(again.profiles.GetDouble(again.profiles.activeRow, 1), 223.0);
        const std::string saved = section801(Saved(again, folder.Path("uudelleen.puu")));
        if (*l.notice == '\0') {
            EXPECT_TRUE(again.readProblems.empty()) << again.readProblems[0];
            EXPECT_NE(again.openNotice.find(std::string("valitun poikkileikkauksen rivi on tiedostossa 1, mutta ") +
                                            "poikkileikkaus \"48*223\" on kirjastossa " + library + " rivillä " + l.row),
                      std::string::npos)
                << again.openNotice;
            EXPECT_EQ(again.profiles.fileName, library);
            EXPECT_EQ(saved.rfind("[ ==== 801 ==== ]\n" + library + "\n" + l.row + "\n48*223\n", 0), 0u) << saved;
        } else {
            ASSERT_EQ(again.readProblems.size(), 1u);
            EXPECT_NE(again.readProblems[0].find(l.notice), std::string::npos) << again.readProblems[0];
            EXPECT_EQ(again.profiles.fileName, "?");
            EXPECT_EQ(saved, linked);  // oma.puu's own: the library, row 1, 48*223
        }
    }
}

// A library row changed under the project's section name (a size corrected in the library editor,
// then an older project opened): the library's row is the section, and the open tells both and
// which one is computed; an unchanged row tells nothing.
TEST_F(Document, ALibraryRowChangedUnderItsNameIsToldAtOpen) {
    const std::string library = folder.Path("Oma.pl1");
    folder.Write("Oma.pl1", "45*95;1;45;95;0;0;0;0;0;0;0;0\n48*223;1;60;300;0;0;0;0;0;0;0;0\n");
    HIRVELA_data doc(folder.ProgramPath());
    ProfiiliVektori read(20, 20);
    ASSERT_EQ(ProfiiliVektori::ReadLibraryFile(library, read), "");
    edit::TakeLibrary(doc, read, false);
    doc.profiles.activeRow = 1;
    Saved(doc, folder.Path("vanha.puu"));
    const struct {
        const char* row;  // the library's row of the name now
        std::vector<std::string> words;  // in the notice; none: no notice
    } cases[] = {
        {"48*223;1;60;300;0;0;0;0;0;0;0;0", {}},
        {"48*223;1;48;223;0;0;0;0;0;0;0;0",
         {"Oma.pl1 poikkileikkaus \"48*223\" on eri kuin projektiin tallennettu", "kirjastossa 48 x 223 mm",
          "projektissa 60 x 300 mm", "Lasketaan kirjaston poikkileikkauksella 48 x 223 mm"}},
        {"48*223;1;60;300;0;0;0;0;0;0;0;7.5",
         {"kirjastossa 60 x 300 mm (varatut arvot 0; 0; 0; 0; 0; 0; 0; 7.5)", "projektissa 60 x 300 mm\n"}},
        {"48*223;2;150;0;0;0;0;0;0;0;0;0", {"kirjastossa D 150 mm", "projektissa 60 x 300 mm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        folder.Write("Oma.pl1", std::string("45*95;1;45;95;0;0;0;0;0;0;0;0\n") + c.row + "\n");
        HIRVELA_data opened(folder.ProgramPath());
        opened.readProblems.clear();
        std::string message;
        ASSERT_EQ(opened.Load(folder.Path("vanha.puu").c_str(), &message), 0) << message;
        EXPECT_TRUE(opened.readProblems.empty()) << opened.readProblems[0];
        if (c.words.empty()) {
            EXPECT_EQ(opened.openNotice, "");
        }
        for (const std::string& w : c.words) EXPECT_NE(opened.openNotice.find(w), std::string::npos) << opened.openNotice;
        // The library's row is what is computed and saved.
        ASSERT_TRUE(opened.profiles.HasActiveRow());
        EXPECT_EQ(opened.profiles.fileName, library);
        ProfiiliVektori now(1, 1);
        ASSERT_EQ(now.AddFromLine(c.row), 1);
        std::string held, wanted;
        opened.profiles.FormatRow(opened.profiles.activeRow, &held);
        now.FormatRow(0, &wanted);
        EXPECT_EQ(held, wanted);
    }
}

// The section library is read once, whole, by the reader of data files: a library cut inside its
// last row, binary data or an empty file is named, and the built-in section stands in.
TEST_F(Document, TheSectionLibraryIsTakenOnlyWhole) {
    const std::string whole = "// kirjasto\n45*95;1;45;95;0;0;0;0;0;0;0;0\n48*98;1;48;98;0;0;0;0;0;0;0;0\n";
    folder.Write("Sahattu_puutavara.pl1", whole);
    HIRVELA_data doc(folder.ProgramPath());
    EXPECT_EQ(doc.profiles.count, 2);
    const struct {
        std::string bytes;
        const char* words;
    } damaged[] = {
        {whole.substr(0, whole.size() - 4), "päättyy kesken rivin \"48*98;1;48;98;0;0;0;0;0;0;\""},
        {std::string("\x7f" "ELF\x02\x01", 6) + whole, "binääritietoa"},
        {"", "Tiedosto on tyhjä."},
        {"45*95.5;1;45;95.0004;0;0;0;0;0;0;0;0\n", "Rivi 1: korkeus H on 95.0004; sallittu on 0.001 ... 1000000000000 mm, enintään 3 desimaalia"},
    };
    for (const auto& d : damaged) {
        std::ofstream(folder.Path("Sahattu_puutavara.pl1"), std::ios::binary | std::ios::trunc) << d.bytes;
        HIRVELA_data cut(folder.ProgramPath());
        ASSERT_FALSE(cut.readProblems.empty()) << d.words;
        EXPECT_NE(cut.readProblems[0].find(d.words), std::string::npos) << cut.readProblems[0];
        ASSERT_EQ(cut.profiles.count, 1);
        EXPECT_STREQ(cut.profiles.GetText(0, 0), "50*100");
    }
}

TEST_F(Document, HostileFilesNeverCrash) {
    HIRVELA_data doc(folder.ProgramPath());
    doc.loads.AddFromLine(" ;0;1;2;1;-1.5;0;3000;0");
    const std::string good = Saved(doc, folder.Path("h.puu"));
    // A section holds any count of rows, as the format does: a long one opens whole.
    std::string many;
    for (int i = 0; i < 20000; ++i) many += " ;0;1;2;1;-1.0;0;" + std::to_string((20000 - i) % 6000) + ";0\n";
    EXPECT_EQ(doc.Load(Variant(good, 501, many.c_str()).c_str(), nullptr), 0);
    EXPECT_EQ(doc.loads.count, 20000);
    const char* junk[] = {"[ ==== 1 ==== ]\n", "\x01\x02\xff;;;;\n", "[ ==== 101 ==== ]\n1e999\nnan\ninf\n0x10\n"};
    for (const char* text : junk) {
        const std::string path = folder.Path("junk.puu");
        std::ofstream(path, std::ios::binary) << text;
        EXPECT_LT(doc.Load(path.c_str(), nullptr), 0);
    }
    EXPECT_EQ(doc.loads.count, 20000);
}

TEST_F(Document, SaveNeverLeavesAHalfWrittenProject) {
    HIRVELA_data doc(folder.ProgramPath());
    const std::string path = folder.Path("keep.puu");
    const std::string good = Saved(doc, path);
    EXPECT_EQ(doc.Save(folder.Path("no/such/folder/x.puu").c_str()), -1);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Dir()))
        EXPECT_FALSE(platform::IsTemporaryFileName(entry.path().filename().string())) << entry.path();
    platform::StringList back;
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(back.Text(), good);
}

TEST_F(Document, SettersRefuseNamesThatBreakTheFile) {
    HIRVELA_data doc(folder.ProgramPath());
    EXPECT_EQ(doc.SetMemberName("two\nlines"), -1);
    EXPECT_EQ(doc.SetMemberName("[ ==== 5 ==== ]"), -1);
    EXPECT_EQ(doc.structure.name, "Palkki");
    // The member's name is a line of its own: ';', any length and no text at all are kept.
    EXPECT_EQ(doc.SetMemberName("a;b"), 0);
    EXPECT_EQ(doc.SetMemberName(""), 0);
    EXPECT_EQ(doc.SetProjectText(0, "two\nlines"), -1);
    EXPECT_EQ(doc.SetProjectText(3, "ok\r\n[ ==== 999 ==== ]"), -1);
    EXPECT_EQ(doc.SetProjectText(3, ""), 0);
    EXPECT_EQ(doc.projectTexts[3], " ");
    EXPECT_EQ(doc.SetRowName(doc.loads.cases, 0, "Lumi;kuorma"), -1);
    EXPECT_EQ(doc.SetRowName(doc.loads.cases, 0, ""), -1);
    EXPECT_EQ(doc.SetRowName(doc.loads.cases, 9, "x"), -1);
    EXPECT_EQ(doc.SetRowName(doc.loads.cases, 0, "Oma paino"), 0);
    EXPECT_STREQ(doc.loads.cases.GetText(0, 0), "Oma paino");
}

// Size factors: code 3 solid timber (150/h)^0.2 capped at 1.3, glulam (600/h)^0.2 capped at 1.15;
// codes 1 and 2 for types 2 to 5 (300/h)^(1/9) above 300 mm.
TEST_F(Document, DesignStrengthsWithSizeFactors) {
    folder.CopyShipped("Eurocode.dat");
    folder.Write("Rajatila.dat",
                 "[ ==== 1 ==== ]\nP\n[ ==== 11 ==== ]\n1\n[ ==== 21 ==== ]\nL\n[ ==== 22 ==== ]\n2\n"
                 "[ ==== 31 ==== ]\n30\n[ ==== 32 ==== ]\n1\n[ ==== 33 ==== ]\n1\n[ ==== 34 ==== ]\n20\n"
                 "[ ==== 35 ==== ]\n1\n[ ==== 36 ==== ]\n1\n[ ==== 37 ==== ]\n12000\n[ ==== 38 ==== ]\n1\n[ ==== 39 ==== ]\n1\n"
                 "[ ==== 41 ==== ]\n1\n[ ==== 42 ==== ]\n1\n");
    HIRVELA_data doc(folder.ProgramPath());
    auto useSection = [&doc](const char* line) {
        doc.profiles.Clear();
        doc.profiles.AddFromLine(line);
        doc.profiles.activeRow = 0;
    };
    double v[9] = {}, plain[9] = {};
    doc.designCode = 3;
    doc.LoadCaseDefaults(3);
    doc.materials.material[2] = 6;  // C24
    useSection("45*95;1;45;95;0;0;0;0;0;0;0;0");
    doc.DesignStrengths(-1, 0, v, 2);
    doc.materials.LoadTables(doc.programPath);
    for (int p = 1; p <= 9; ++p) plain[p - 1] = doc.materials.DesignStrength(p, 3, 6, 1, 1, 2);
    EXPECT_NEAR(v[0] / plain[0], std::pow(150.0 / 95, 0.2), 1e-12);
    EXPECT_NEAR(v[3] / plain[3], std::pow(150.0 / 95, 0.2), 1e-12);
    EXPECT_NEAR(v[7] / plain[7], std::pow(150.0 / 45, 0.2), 1e-12);
    EXPECT_DOUBLE_EQ(v[1], plain[1]);
    useSection("40*40;1;40;40;0;0;0;0;0;0;0;0");
    doc.DesignStrengths(-1, 0, v, 2);
    EXPECT_NEAR(v[0] / plain[0], 1.3, 1e-12);
    EXPECT_NEAR(v[7] / plain[7], 1.3, 1e-12);
    EXPECT_DOUBLE_EQ(v[3], plain[3]);  // h equals b: tension not scaled
    doc.materials.material[2] = 13;  // GL24h, type 2
    useSection("90*300;1;90;300;0;0;0;0;0;0;0;0");
    doc.DesignStrengths(-1, 0, v, 2);
    EXPECT_NEAR(v[0] / 24.0, std::pow(2.0, 0.2), 1e-12);  // 1.1487 below the cap 1.15

    doc.designCode = 2;
    doc.LoadCaseDefaults(2);
    doc.materials.material[1] = 1;
    useSection("140*600;1;140;600;0;0;0;0;0;0;0;0");
    doc.DesignStrengths(-1, 0, v, 2);
    EXPECT_NEAR(v[0], 30 * std::pow(0.5, 1.0 / 9.0), 1e-9);  // 0.9259
    EXPECT_DOUBLE_EQ(v[3], 20.0);
    double kdef = -1;
    EXPECT_DOUBLE_EQ(doc.SectionStiffness(-1, 0, 2, &kdef), 12000 * 140 * std::pow(600.0, 3) / 12);
    EXPECT_EQ(kdef, -1);  // only code 3 has deformation factors
    EXPECT_DOUBLE_EQ(doc.SectionStiffness(-1, 0, 1, nullptr), 12000 * 140 * 600.0);
    useSection("round;2;100;0;0;0;0;0;0;0;0;0");
    EXPECT_NEAR(doc.SectionStiffness(-1, 0, 3, nullptr), 12000 * 3.14159265358979323846 * std::pow(50.0, 4) / 4, 1e-3);
    doc.profiles.activeRow = 5;
    EXPECT_EQ(doc.SectionStiffness(-1, 0, 1, nullptr), 0.0);
}

}  // namespace
