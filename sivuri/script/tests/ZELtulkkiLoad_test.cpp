// Loading of command files: includes, parameters, declarations, visible variables and paths.

#include "ScriptFolder.h"

#include "common/ZELkryptaus.h"

#include <gtest/gtest.h>

namespace {

TEST(ZELtulkkiLoad, MainFileWithoutIncludesAndItsComments) {
    ScriptFolder f;
    f.Write("printout.dat",
            "// heading comment\n"
            "[ ==== 201 ==== ]\n"
            "x = 1 // trailing comment\n"
            "y = 2\n");
    ZELtulkki t(f.Program());
    EXPECT_EQ(t.LoadMainFile(f.Path("printout.dat").c_str()), 0);
    EXPECT_EQ(t.fileCount, 1);
    EXPECT_EQ(t.File(0).includeName, "MAIN");
    EXPECT_EQ(t.File(0).parentIndex, 0);
    ASSERT_EQ(t.File(0).LineCount(201), 2);
    EXPECT_EQ(std::string(t.File(0).Line(201, 1)), "x = 1 ");
    EXPECT_EQ(t.mainFilePath, f.Path("printout.dat"));

    ZELtulkki missing(f.Program());
    EXPECT_EQ(missing.LoadMainFile(f.Path("nothing.dat").c_str()), -1);
}

TEST(ZELtulkkiLoad, IncludesAreLoadedBreadthFirstWithTheirVariables) {
    ScriptFolder f;
    f.Write("printout.dat",
            "[ ==== 100 ==== ]\n"
            "sub.dat;SUB\n"
            "other.dat;OTHER\n"
            "no such.dat;BLANKS\n"      // the blank is dropped: "nosuch.dat" is not found
            "missing.dat;MISSING\n"
            "[ ==== 101 ==== ]\n"
            "int n = 2.7\n"
            "double d = 1,5\n"
            "string s =\"a = b\"\n"     // a quote right after '=' keeps the '=' inside
            "string t = \"a = b\"\n"
            "int = 3\n"                  // no name
            "float z = 1\n");
    f.Write("sub.dat",
            "[ ==== 1 ==== ]\n"
            "308;150\n"
            "[ ==== 150 ==== ]\n"
            "deep.dat;DEEP\n"
            "[ ==== 101 ==== ]\n"
            "double x = 4\n");
    f.Write("other.dat", "[ ==== 101 ==== ]\nstring x = \"other\"\n");
    f.Write("deep.dat", "[ ==== 101 ==== ]\nint x = 7\n");
    f.Write("no such.dat", "");
    ZELtulkki t(f.Program());
    t.LoadMainFile(f.Path("printout.dat").c_str());
    ASSERT_EQ(t.fileCount, 4);
    EXPECT_EQ(t.File(1).includeName, "SUB");
    EXPECT_EQ(t.File(2).includeName, "OTHER");
    EXPECT_EQ(t.File(3).includeName, "DEEP");
    EXPECT_EQ(t.File(3).parentIndex, 1);
    EXPECT_EQ(t.FindChildFile(0, "SUB"), 1);
    EXPECT_EQ(t.FindChildFile(0, "DEEP"), -1);
    EXPECT_EQ(t.FindChildFile(1, "DEEP"), 3);

    EXPECT_EQ(t.variables.ValueText(FindParam(t.variables, 0, "n")), "2");
    EXPECT_EQ(GetParamNumber(t.variables, 0, "d"), 1.0);
    EXPECT_EQ(t.variables.ValueText(FindParam(t.variables, 0, "d")), "1,5");
    EXPECT_EQ(t.variables.ValueText(FindParam(t.variables, 0, "s")), "\"a = b\"");
    EXPECT_EQ(t.variables.ValueText(FindParam(t.variables, 0, "t")), "\"a");
    EXPECT_EQ(t.variables.count, 7);  // n, d, s, t, SUB's x, OTHER's x, DEEP's x

    // From file 0: its own variables and its children's under their include names.
    ZEL_Kaava k;
    t.LoadVariablesIntoEvaluator(0, k);
    EXPECT_EQ(k.VariableCount(), 6);
    ASSERT_NE(k.VariableValue("SUB.x"), nullptr);
    EXPECT_EQ(*k.VariableValue("SUB.x"), "4.000000000e+00");
    EXPECT_EQ(*k.VariableValue("OTHER.x"), "\"other\"");
    EXPECT_EQ(k.VariableValue("DEEP.x"), nullptr);  // a grandchild is not visible
    // From SUB: its own and DEEP's, not file 0's.
    t.LoadVariablesIntoEvaluator(1, k);
    EXPECT_EQ(k.VariableCount(), 2);
    EXPECT_NE(k.VariableValue("DEEP.x"), nullptr);
    EXPECT_EQ(k.VariableValue("n"), nullptr);
    t.LoadVariablesIntoEvaluator(-1, k);
    EXPECT_EQ(k.VariableCount(), 0);
}

TEST(ZELtulkkiLoad, ElevenIncludesGrowTheTable) {
    ScriptFolder f;
    std::string main = "[ ==== 100 ==== ]\n";
    for (int i = 1; i <= 11; ++i) {
        const std::string name = "f" + std::to_string(i) + ".dat";
        f.Write(name, "[ ==== 201 ==== ]\nx = 1\n");
        main += name + ";F" + std::to_string(i) + "\n";
    }
    f.Write("printout.dat", main);
    ZELtulkki t(f.Program());
    t.LoadMainFile(f.Path("printout.dat").c_str());
    EXPECT_EQ(t.fileCount, 12);
    EXPECT_EQ(t.files.size(), 20u);
    EXPECT_EQ(t.File(11).includeName, "F11");
}

TEST(ZELtulkkiLoad, IncludeCyclesAndExplosionsAreBounded) {
    ScriptFolder f;
    // The main file includes itself and a file that includes the main file back.
    f.Write("printout.dat", "[ ==== 100 ==== ]\nprintout.dat;SELF\nb.dat;B\n");
    f.Write("b.dat", "[ ==== 100 ==== ]\nprintout.dat;MAIN2\nb.dat;B2\nc.dat;C\n");
    f.Write("c.dat", "[ ==== 100 ==== ]\nc.dat;C\n");
    ZELtulkki t(f.Program());
    t.LoadMainFile(f.Path("printout.dat").c_str());
    EXPECT_EQ(t.fileCount, 3);  // MAIN, B, C
    EXPECT_EQ(t.File(2).includeName, "C");
    // Each include passed over is named where it is declared.
    t.Run(201);
    EXPECT_EQ(t.Faults(), (std::vector<std::string>{
                              "printout.dat, group 100, row 1: Included file passed over: " + f.Path("printout.dat") +
                                  " (it includes itself); line: printout.dat;SELF",
                              "b.dat, group 100, row 1: Included file passed over: " + f.Path("printout.dat") +
                                  " (it includes itself); line: printout.dat;MAIN2",
                              "b.dat, group 100, row 2: Included file passed over: " + f.Path("b.dat") +
                                  " (it includes itself); line: b.dat;B2",
                              "c.dat, group 100, row 1: Included file passed over: " + f.Path("c.dat") +
                                  " (it includes itself); line: c.dat;C"}));

    // A file may still be loaded more than once from different places; a tree that doubles at
    // every level stops at the table's bound.
    ScriptFolder g;
    std::string main = "[ ==== 100 ==== ]\nl1.dat;A\nl1.dat;B\n";
    g.Write("printout.dat", main);
    for (int level = 1; level <= 12; ++level) {
        const std::string next = "l" + std::to_string(level + 1) + ".dat";
        g.Write("l" + std::to_string(level) + ".dat",
                "[ ==== 100 ==== ]\n" + next + ";A\n" + next + ";B\n");
    }
    ZELtulkki u(g.Program());
    u.LoadMainFile(g.Path("printout.dat").c_str());
    EXPECT_EQ(u.fileCount, ZELtulkki::kMaxFiles);
    u.Run(201);
    ASSERT_FALSE(u.Faults().empty());
    EXPECT_NE(u.Faults()[0].find(": Included file passed over: "), std::string::npos) << u.Faults()[0];
    EXPECT_NE(u.Faults()[0].find(" (a script loads at most 100 files); line: "), std::string::npos) << u.Faults()[0];
}

TEST(ZELtulkkiLoad, ResolvePath) {
    ScriptFolder f;
    f.Write("printout.dat", "[ ==== 201 ==== ]\n");
    f.Write("here.bmp", "x");
    f.Write("previewer/sub.bmp", "x");
    ZELtulkki t(f.Program());
    t.LoadMainFile(f.Path("printout.dat").c_str());

    std::string name = "here.bmp";
    EXPECT_EQ(t.ResolvePath(name, ZELtulkki::kProgramFolder, ZELtulkki::kResolveFoundOnly), 1);
    EXPECT_EQ(name, f.Path("here.bmp"));
    name = "sub.bmp";
    EXPECT_EQ(t.ResolvePath(name, ZELtulkki::kSubFolder, ZELtulkki::kResolveFoundOnly), 1);
    EXPECT_EQ(name, f.Path("previewer/sub.bmp"));
    name = "gone.bmp";
    EXPECT_EQ(t.ResolvePath(name, ZELtulkki::kMainFileFolder, ZELtulkki::kResolveFoundOnly), 0);
    EXPECT_EQ(name, "gone.bmp");
    EXPECT_EQ(t.ResolvePath(name, ZELtulkki::kMainFileFolder, ZELtulkki::kResolveAlways), 0);
    EXPECT_EQ(name, f.Path("gone.bmp"));
    name = "a.b";  // three characters or fewer: left alone
    EXPECT_EQ(t.ResolvePath(name, ZELtulkki::kProgramFolder, ZELtulkki::kResolveAlways), 0);
    EXPECT_EQ(name, "a.b");

    ZELtulkki bare("Previewer");  // a program name without a folder
    name = "here.bmp";
    EXPECT_EQ(bare.ResolvePath(name, ZELtulkki::kProgramFolder, ZELtulkki::kResolveAlways), 0);
    EXPECT_EQ(name, "here.bmp");
}

}  // namespace

namespace {

TEST(ZELtulkkiLoad, ScrambledCommandFilesAreRead) {
    ScriptFolder f;
    platform::StringList plain, scrambled;
    plain.SetText("[ ==== 101 ==== ]\nint n = 4\n[ ==== 201 ==== ]\nm = n*2\n");
    ZELkryptaus::ScrambleFixed(plain, scrambled);
    ASSERT_TRUE(scrambled.SaveToFile(f.Path("printout.dat")));
    ZELtulkki t(f.Program());
    t.LoadMainFile(f.Path("printout.dat").c_str());
    t.Run(201);
    EXPECT_EQ(GetParamNumber(t.variables, 0, "m"), 8.0);
}

}  // namespace

namespace {

// A script saved as UTF-8 is read as UTF-8; a Windows-1252 one stays as it is, also line by line
// in a file that holds both (the tests' literals are Windows-1252, "\xC3\x84" is UTF-8 'Ä').
TEST(ZELtulkkiLoad, Utf8CommandFilesAreReadAsUtf8) {
    const struct {
        const char* name;
        std::string bytes;  // group 201's two lines as written in the file
        std::string first;  // as read (Windows-1252)
        std::string second;
        bool named = false;  // a line lost characters and is named as a fault of every run
    } cases[] = {
        {"UTF-8", "x = \"\xC3\x84ly\xC3\xA4\"\ny = \"\xE2\x82\xAC 5\"\n", "x = \"Äly\xE4\"",
         "y = \"\x80 5\""},
        {"Windows-1252", "x = \"Äly\"\ny = \"\x80 5\"\n", "x = \"Äly\"", "y = \"\x80 5\""},
        {"mixed by line", "x = \"\xC3\x84ly\"\ny = \"Äly\"\n", "x = \"Äly\"", "y = \"Äly\""},
        {"UTF-8 with a byte order mark", "x = \"\xC3\x84\"\ny = 1\n", "x = \"Ä\"", "y = 1"},
        {"UTF-8 letter outside Windows-1252", "x = \"\xE2\x89\xA4\"\ny = 1\n", "x = \"?\"", "y = 1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFolder f;
        const std::string mark =
            std::string(c.name).find("byte order") != std::string::npos ? "\xEF\xBB\xBF" : "";
        f.Write("printout.dat", mark + "[ ==== 201 ==== ]\n" + c.bytes);
        ZELtulkki t(f.Program());
        t.LoadMainFile(f.Path("printout.dat").c_str());
        ASSERT_EQ(t.File(0).LineCount(201), 2);
        EXPECT_EQ(std::string(t.File(0).Line(201, 1)), c.first);
        EXPECT_EQ(std::string(t.File(0).Line(201, 2)), c.second);
        const int record[3] = {1, 1, 1};
        t.Run(201, record);
        std::vector<std::string> expected;
        if (c.named) expected.push_back("printout.dat, group 201, row 1: Characters that Windows-1252 lacks print as ?; line: " + c.first);
        EXPECT_EQ(t.Faults(), expected);
    }
}

// An include that cannot be loaded is named where it is declared, before any line uses it, with
// the reason in the words of the line; so is one whose name is longer than an include name holds.
TEST(ZELtulkkiLoad, IncludesThatCannotBeLoadedAreNamedWhereDeclared) {
    ScriptFolder f;
    const std::string longest(CalcCmdsCSV::kMaxIncludeName, 'N'), tooLong(CalcCmdsCSV::kMaxIncludeName + 1, 'N');
    f.Write("printout.dat",
            "[ ==== 100 ==== ]\npuuttuu.dat;P\nkansio.dat;K\ntyhja.dat;T\nhyva.dat;H\niso.dat;I\n"
            "hyva.dat;" + longest + "\nhyva.dat;" + tooLong + "\n"
            "[ ==== 201 ==== ]\nx = 1\n");
    std::filesystem::create_directories(f.Dir() / "kansio.dat");
    f.Write("tyhja.dat", "");
    f.Write("iso.dat", "x");
    std::filesystem::resize_file(f.Dir() / "iso.dat", (std::uintmax_t{32} << 20) + 1);  // one byte too many
    f.Write("hyva.dat", "[ ==== 101 ==== ]\nint y = 2\n");
    ZELtulkki t(f.Program());
    t.LoadMainFile(f.Path("printout.dat").c_str());
    // The main file, the empty and the large include (as empty files), the good one twice.
    EXPECT_EQ(t.fileCount, 5);
    EXPECT_EQ(t.FindChildFile(0, longest), 4);
    const int record[3] = {1, 1, 1};
    t.Run(201, record);
    const std::vector<std::string>& faults = t.Faults();
    ASSERT_EQ(faults.size(), 5u);
    const struct {
        const char* start;
        std::string file;
        const char* reason;  // words of the reason
    } expected[] = {
        {"printout.dat, group 100, row 1: Included file cannot be read: ", f.Path("puuttuu.dat"), "(no such file)"},
        {"printout.dat, group 100, row 2: Included file cannot be read: ", f.Path("kansio.dat"),
         "(the name is a folder's, not a file's)"},
        {"printout.dat, group 100, row 3: Included file cannot be read: ", f.Path("tyhja.dat"), "(the file is empty)"},
        {"printout.dat, group 100, row 5: Included file cannot be read: ", f.Path("iso.dat"),
         "(the file is too large (33 MB): at most 32 MB are read); line: iso.dat;I"},
        {"printout.dat, group 100, row 7: Include name too long: 100 characters, at most 99; the file is not loaded",
         "; line: hyva.dat;" + tooLong, ""},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(faults[i].rfind(expected[i].start, 0), 0u) << faults[i];
        EXPECT_NE(faults[i].find(expected[i].file), std::string::npos) << faults[i];
        EXPECT_NE(faults[i].find(expected[i].reason), std::string::npos) << faults[i];
    }
}

}  // namespace
