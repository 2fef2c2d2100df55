/*
 * Tests the sectioned line file: how headers of the form "[ ==== n ==== ]" divide lines into
 * numbered sections, how lines are looked up and edited, that the kept section index matches one
 * built from the lines whole, and how reading and saving treat NUL bytes, comments, scrambled
 * forms and blanks. Most tests build the file in memory through FromLines; the others write into a
 * temporary folder and read the file back. ProgramScope sets the program for one block, and with
 * it the comment default and the scrambled form that is read and written.
 */
#include "common/CSVTiedosto.h"
#include "common/DataFile.h"
#include "common/ProgramProfile.h"
#include "common/ZELkryptaus.h"

#include "platform/core/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Lines = std::vector<std::string>;

// SetLines indexes the lines as given, with no file behind them.
CSVTiedosto FromLines(const Lines& lines) {
    CSVTiedosto f;
    f.SetLines(platform::StringList(lines));
    return f;
}

TEST(CSVTiedosto, AddressesSectionsAndAbsoluteLines) {
    CSVTiedosto f = FromLines({"title", "[ ==== 1 ==== ]", "a", "b", "[ ==== 2 ==== ]", "c"});
    EXPECT_EQ(f.LineCount(1), 2);
    EXPECT_EQ(f.LineCount(2), 1);
    EXPECT_EQ(f.LineCount(3), 0);
    EXPECT_STREQ(f.Line(1, 2), "b");
    EXPECT_STREQ(f.Line(0, 1), "title");
    EXPECT_STREQ(f.Line(-5, 6), "c");
    EXPECT_STREQ(f.Line(1, 0), "[ ==== 1 ==== ]");
    EXPECT_STREQ(f.Line(1, 3), "[ ==== 2 ==== ]");
    EXPECT_STREQ(f.Line(2, 2), "NO TEXT");
    EXPECT_STREQ(f.Line(3, 1), "NO TEXT");
    EXPECT_STREQ(f.Line(0, 0), "NO TEXT");
    EXPECT_STREQ(f.Line(1, -9), "NO TEXT");
    EXPECT_STREQ(f.Line(1, INT_MAX), "NO TEXT");
    std::string out = "kept";
    // A lookup that finds nothing leaves the out-string as it was.
    f.Line(9, 1, &out);
    EXPECT_EQ(out, "kept");
    f.Line(1, 1, &out);
    EXPECT_EQ(out, "a");
    EXPECT_EQ(f.HasSection(2), 1);
    EXPECT_EQ(f.HasSection(0), 0);
    EXPECT_EQ(f.SectionEnd(1), 4);
    EXPECT_EQ(f.SectionEnd(2), 6);
    EXPECT_EQ(f.SectionEnd(7), -1);
}

// A repeated header is taken at its last place, a header whose number is letters counts as section
// 0, and a negative header exists but counts no lines; every line stays in the file.
TEST(CSVTiedosto, RepeatedLetteredAndNegativeHeaders) {
    CSVTiedosto f =
        FromLines({"[ ==== 7 ==== ]", "old", "[ ==== 7 ==== ]", "new", "two", "[ ==== abc ==== ]", "x",
                   "[ ==== -3 ==== ]", "y", "z", "[ ==== 99999999999999999999 ==== ]", "big"});
    EXPECT_EQ(f.LineCount(7), 2);
    EXPECT_STREQ(f.Line(7, 1), "new");
    EXPECT_EQ(f.HasSection(0), 1);
    EXPECT_EQ(f.LineCount(0), 1);
    EXPECT_EQ(f.HasSection(-3), 1);
    EXPECT_EQ(f.LineCount(-3), 0);
    EXPECT_EQ(f.lines.Count(), 12);
    EXPECT_EQ(f.LineCount(INT_MAX), 1);  // a huge number is held at the largest int
    EXPECT_STREQ(f.Line(INT_MAX, 1), "big");
}

TEST(CSVTiedosto, EditingSections) {
    CSVTiedosto f = FromLines({"[ ==== 1 ==== ]", "a", "[ ==== 9 ==== ]", "z"});
    // With sortedSections off, a new section goes at the end of the file.
    f.sortedSections = false;
    f.AppendLine(1, "b");
    f.AppendLine(9, "y");
    f.AppendLine(5, "x");
    EXPECT_EQ(f.lines.Lines(),
              (Lines{"[ ==== 1 ==== ]", "a", "b", "[ ==== 9 ==== ]", "z", "y", "[ ==== 5 ==== ]", "x"}));
    EXPECT_EQ(f.AddSection(5), -1);
    EXPECT_EQ(f.ReplaceLine(9, 2, "Y"), 5);
    EXPECT_STREQ(f.Line(9, 2), "Y");
    EXPECT_EQ(f.ReplaceLine(4, 1, "q"), -1);
    EXPECT_EQ(f.ReplaceLine(5, 2, "q"), -1);  // past the end of the file
    EXPECT_EQ(f.ReplaceLine(0, 1, nullptr), -1);
    // A text that is itself a header may replace a line.
    EXPECT_EQ(f.ReplaceLine(0, 1, "[ ==== 1 ==== ]"), 0);

    // DeleteSection with 0 empties the section but keeps its header; with 1 the header goes too;
    // an unknown section changes nothing.
    f.DeleteSection(9, 0);
    EXPECT_EQ(f.HasSection(9), 1);
    EXPECT_EQ(f.LineCount(9), 0);
    f.DeleteSection(1, 1);
    EXPECT_EQ(f.lines.Lines(), (Lines{"[ ==== 9 ==== ]", "[ ==== 5 ==== ]", "x"}));
    f.DeleteSection(77, 1);
    EXPECT_EQ(f.lines.Count(), 3);

    platform::StringList copy;
    EXPECT_EQ(f.GetLines(copy), 0);
    EXPECT_EQ(copy.Lines(), f.lines.Lines());
    f.fileName = "x.dat";
    // SetLines also forgets the file name.
    f.SetLines(platform::StringList(Lines{"[ ==== 101 ==== ]", "r1", "r2"}));
    EXPECT_EQ(f.LineCount(101), 2);
    EXPECT_EQ(f.fileName, "");
    f.Clear();
    EXPECT_EQ(f.lines.Count(), 0);
    EXPECT_EQ(f.HasSection(101), 0);
}

// Built line by line, a file keeps the index that indexing it whole gives, whatever the edits and
// whatever a caller did to the lines in between.
TEST(CSVTiedosto, IndexFollowsEveryEdit) {
    // Runs once with new sections appended at the end and once with them kept in order.
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted sections" : "sections at the end");
        // A fixed seed makes each run of the 3000 steps the same.
        std::mt19937 random(7);
        auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        CSVTiedosto f = FromLines({"before", "[ ==== 4 ==== ]", "a"});
        f.sortedSections = sorted;
        for (int step = 0; step < 3000; ++step) {
            const int section = pick(-2, 9);
            // Ops 0–13 append, 14–15 add a section, 16 replaces a line, 17 deletes a section, 18
            // removes a line behind the index's back, and 19 inserts a raw line.
            const int op = pick(0, 19);
            // Now and then a text is itself a header, or the lines are replaced behind the index.
            const std::string text = pick(0, 40) == 0 ? CSVTiedosto::HeaderLine(pick(-1, 9)) : "t" + std::to_string(step);
            if (op < 14) {
                f.AppendLine(section, text);
            } else if (op < 16) {
                f.AddSection(section);
            } else if (op == 16) {
                f.ReplaceLine(section, pick(0, 3), text);
                continue;  // the index may stay behind until the next edit
            } else if (op == 17) {
                f.DeleteSection(section, pick(0, 1));
            } else if (op == 18) {
                // Assigning the lines directly bypasses the index, so the AppendLine after it must
                // notice the change.
                Lines changed = f.lines.Lines();
                if (!changed.empty()) changed.erase(changed.begin() + pick(0, static_cast<int>(changed.size()) - 1));
                f.lines = platform::StringList(changed);
                f.AppendLine(section, text);
            } else {
                // The insert position may equal the count, putting the line at the end.
                f.lines.Insert(pick(0, f.lines.Count()), text);
                f.AddSection(section);
            }
            // The reference index is built from scratch from the same lines and compared for every
            // section from -2 to 9 and every line from 0 to one past the end.
            const CSVTiedosto whole = FromLines(f.lines.Lines());
            for (int s = -2; s <= 9; ++s) {
                ASSERT_EQ(f.HasSection(s), whole.HasSection(s)) << "step " << step << ", section " << s;
                ASSERT_EQ(f.LineCount(s), whole.LineCount(s)) << "step " << step << ", section " << s;
                for (int line = 0; line <= whole.LineCount(s) + 1; ++line)
                    ASSERT_STREQ(f.Line(s, line), whole.Line(s, line)) << "step " << step << ", section " << s;
            }
        }
    }
}

// A NUL byte ends a line wherever the line is read or saved, so the rest of it would be lost
// without a word: a file holding one is refused whole, named by its line and byte.
TEST(CSVTiedosto, RefusesANulByteInAnyLine) {
    using namespace std::string_literals;
    TempFolder dir;
    platform::StringList scrambled;
    ZELkryptaus::ScrambleFixed(platform::StringList(Lines{"[ ==== 1 ==== ]", "ab\0c"s}), scrambled);
    // Each case gives the program, the file text and the expected message; bytes are counted from
    // 1, so after the 24 characters of "Esimerkkirakennus: mitat" the NUL is byte 25.
    const struct {
        const char* what;
        Program program;
        std::string text;
        const char* refused;
    } cases[] = {
        {"in a text line", Program::Kalvoneri,
         "[ ==== 711 ==== ]\r\nEsimerkkirakennus: mitat\0 ja arvot ovat esimerkkejä\r\n"s,
         "rivillä 2 on NUL-merkki (merkki 25)"},
        {"in a number row", Program::Hirvela, "[ ==== 301 ==== ]\n1;2\n3;\0;4\n"s,
         "rivillä 3 on NUL-merkki (merkki 3)"},
        {"in a header", Program::Sivuri, "x\n[ ==== 2\0 ==== ]\n"s, "rivillä 2 on NUL-merkki (merkki 9)"},
        {"in a comment stripping drops", Program::Vaskila, "[ ==== 1 ==== ]\n// \0\n"s,
         "rivillä 2 on NUL-merkki (merkki 4)"},
        {"in a scrambled line", Program::Vaskila, scrambled.Text(), "rivillä 3 on NUL-merkki (merkki 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramScope scope(c.program);
        const std::string path = dir.Write("nul.dat", c.text);
        // Reading the file and reading its text already loaded give the same code and message, and
        // both leave the lines and name held before.
        for (const bool fromText : {false, true}) {
            CSVTiedosto f = FromLines({"[ ==== 1 ==== ]", "kept"});
            f.fileName = "open.dat";
            EXPECT_EQ(fromText ? f.LoadText(c.text, path) : f.Load(path), CSVTiedosto::kNulLine);
            EXPECT_EQ(f.refused, c.refused);
            EXPECT_EQ(f.lines.Lines(), (Lines{"[ ==== 1 ==== ]", "kept"}));
            EXPECT_EQ(f.fileName, "open.dat");
            EXPECT_STREQ(f.Line(1, 1), "kept");
        }
        // A data file read whole says the same.
        EXPECT_EQ(DataTextProblem(c.text), "Tiedosto ei ole tekstitiedosto: " + std::string(c.refused) + ".");
    }
    CSVTiedosto f;
    // A later good load clears the message of the refused one.
    ASSERT_EQ(f.Load(dir.Write("nul.dat", "a\0\n"s)), CSVTiedosto::kNulLine);
    ASSERT_EQ(f.Load(dir.Write("good.dat", "a\n")), 0);
    EXPECT_EQ(f.refused, "");
    // With a lone carriage return and a control byte, the text is called binary rather than named
    // by its NUL.
    EXPECT_EQ(DataTextProblem("a\r\rb\1\0\n"s), "Tiedosto ei ole tekstitiedosto: siinä on binääritietoa.");
    EXPECT_EQ(DataTextProblem("\0"s), "Tiedosto ei ole tekstitiedosto: rivillä 1 on NUL-merkki (merkki 1).");
}

// Under Vaskila new sections are placed by number: 5 between 1 and 9, and 99 after the last.
TEST(CSVTiedosto, VaskilaKeepsNewSectionsInOrder) {
    ProgramScope scope(Program::Vaskila);
    CSVTiedosto f = FromLines({"[ ==== 1 ==== ]", "a", "[ ==== 9 ==== ]", "z"});
    f.AppendLine(5, "x");
    f.AppendLine(99, "end");
    EXPECT_EQ(f.lines.Lines(), (Lines{"[ ==== 1 ==== ]", "a", "[ ==== 5 ==== ]", "x", "[ ==== 9 ==== ]", "z",
                                      "[ ==== 99 ==== ]", "end"}));
}

TEST(CSVTiedosto, CommentStrippingPerProgram) {
    TempFolder dir;
    const std::string path =
        dir.Write("c.dat", "// dropped\n12;13 // note\na/b // kept in Vaskila\nhttp://x\n");
    const struct {
        Program program;
        bool strip;
        Lines lines;
    } cases[] = {
        {Program::Kalvoneri, false, {"// dropped", "12;13 // note", "a/b // kept in Vaskila", "http://x"}},
        {Program::Kalvoneri, true, {"12;13 ", "a/b ", "http:"}},
        {Program::Sivuri, true, {"12;13 ", "a/b ", "http:"}},
        {Program::Vaskila, true, {"12;13 ", "a/b // kept in Vaskila", "http:"}},
        {Program::Hirvela, true, {"// dropped", "12;13 // note", "a/b // kept in Vaskila", "http://x"}},
    };
    for (const auto& c : cases) {
        ProgramScope scope(c.program);
        CSVTiedosto f;
        // Only Vaskila turns stripping on by default.
        EXPECT_EQ(f.stripComments, c.program == Program::Vaskila ? 1 : 0);
        f.stripComments = c.strip ? 1 : 0;
        ASSERT_EQ(f.Load(path), 0);
        EXPECT_EQ(f.lines.Lines(), c.lines) << static_cast<int>(c.program);
    }
}

// The same plain lines are written in the keyed form (key 11) and in the fixed form, then read
// under each program.
TEST(CSVTiedosto, ScrambledFilesPerProgram) {
    TempFolder dir;
    const Lines plain = {"[ ==== 1 ==== ]", "Hyvä rivi;1,5", "[ ==== 2 ==== ]", "x"};
    platform::StringList keyed, fixed;
    ZELkryptaus k;
    k.SetKey(11);
    k.Scramble(platform::StringList(plain), keyed);
    ZELkryptaus::ScrambleFixed(platform::StringList(plain), fixed);
    const std::string keyedPath = dir.File("keyed.dat");
    const std::string fixedPath = dir.File("fixed.dat");
    keyed.SaveToFile(keyedPath);
    fixed.SaveToFile(fixedPath);

    {  // Kalvoneri reads the keyed form and writes it back with key 0.
        CSVTiedosto f;
        ASSERT_EQ(f.Load(keyedPath.c_str()), 0);
        EXPECT_EQ(f.scrambled, 1);
        EXPECT_EQ(f.lines.Lines(), plain);
        EXPECT_STREQ(f.Line(1, 1), "Hyvä rivi;1,5");
        const std::string out = dir.File("out.dat");
        ASSERT_EQ(f.Save(out.c_str()), 0);
        EXPECT_EQ(f.fileName, out);
        EXPECT_EQ(f.lines.Lines(), plain);  // memory stays plain
        platform::StringList written;
        written.LoadFromFile(out);
        EXPECT_EQ(written.Get(0), "KORVANT-KRYPTING, version=1, key=0");
        f.Clear();
        EXPECT_EQ(f.scrambled, 1);
    }
    {  // Vaskila reads and writes the fixed form.
        ProgramScope scope(Program::Vaskila);
        CSVTiedosto f;
        f.stripComments = 0;
        ASSERT_EQ(f.Load(fixedPath.c_str()), 0);
        EXPECT_EQ(f.lines.Lines(), plain);
        ASSERT_EQ(f.Save(dir.File("v.dat").c_str()), 0);
        // The saved file must be byte for byte the fixed file it was read from.
        EXPECT_EQ(TempFolder::Read(dir.File("v.dat")), TempFolder::Read(fixedPath));
    }
    {  // Sivuri reads the fixed form but never writes a scrambled file.
        ProgramScope scope(Program::Sivuri);
        CSVTiedosto f;
        ASSERT_EQ(f.Load(fixedPath.c_str()), 0);
        EXPECT_EQ(f.lines.Lines(), plain);
        ASSERT_EQ(f.Save(dir.File("s.dat").c_str()), 0);
        EXPECT_EQ(TempFolder::Read(dir.File("s.dat")).substr(0, 16), "[ ==== 1 ==== ]\n");
    }
    {  // Hirvela has no scrambled form: the header is an ordinary line.
        ProgramScope scope(Program::Hirvela);
        CSVTiedosto f;
        ASSERT_EQ(f.Load(keyedPath.c_str()), 0);
        EXPECT_EQ(f.scrambled, 0);
        EXPECT_EQ(f.lines.Count(), 5);
        // Under Hirvela the scrambled lines are not headers, so the five lines hold no section 1.
        EXPECT_EQ(f.HasSection(1), 0);
    }
}

// A line holds its bytes as the file has them: tabs, runs of blanks and blanks at either end are
// data (a name or a text field may hold them), whichever way the file comes in (read from a file,
// from its text read whole, scrambled, comments stripped) and when it is saved again.
TEST(CSVTiedosto, KeepsTabsAndBlanksInEveryLine) {
    TempFolder dir;
    const Lines file = {"\tfirst", "[ ==== 1 ==== ]", "a\tb;\t1,5\t", "\t", "  two  blanks ", "ä\t;x\t// note\t"};
    std::string text;
    for (const std::string& line : file) text += line + "\n";
    const std::string plainPath = dir.Write("tabs.dat", text);
    platform::StringList fixed;
    ZELkryptaus::ScrambleFixed(platform::StringList(file), fixed);
    const std::string scrambledPath = dir.File("tabs_scrambled.dat");
    ASSERT_TRUE(fixed.SaveToFile(scrambledPath));

    // Only the comment and what follows it are cut from the last line; the tab before the "//"
    // stays.
    Lines stripped = file;
    stripped.back() = "ä\t;x\t";
    const struct {
        const char* way;
        Program program;
        std::string path;
        bool fromText;
        bool strip;
        Lines lines;
    } cases[] = {
        {"file", Program::Kalvoneri, plainPath, false, false, file},
        {"text read whole", Program::Hirvela, plainPath, true, false, file},
        {"comments stripped", Program::Kalvoneri, plainPath, false, true, stripped},
        {"scrambled", Program::Vaskila, scrambledPath, false, false, file},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        ProgramScope scope(c.program);
        CSVTiedosto f;
        f.stripComments = c.strip ? 1 : 0;
        ASSERT_EQ(c.fromText ? f.LoadText(TempFolder::Read(c.path), c.path) : f.Load(c.path), 0);
        EXPECT_EQ(f.lines.Lines(), c.lines);
        EXPECT_STREQ(f.Line(1, 1), c.lines[2].c_str());
        EXPECT_STREQ(f.Line(0, 1), "\tfirst");
        const std::string saved = dir.File("saved.dat");
        ASSERT_EQ(f.Save(saved), 0);
        // The saved file is read back with stripping off, so it must hold exactly the lines that
        // were in memory.
        CSVTiedosto again;
        again.stripComments = 0;
        ASSERT_EQ(again.Load(saved), 0);
        EXPECT_EQ(again.lines.Lines(), c.lines);
        // A plain save is also checked byte for byte: each line followed by a line feed.
        if (!f.scrambled) {
            std::string written;
            for (const std::string& line : c.lines) written += line + "\n";
            EXPECT_EQ(TempFolder::Read(saved), written);
        }
    }
}

// A folder that does not exist gives -1, and a good save writes each line with a line feed.
TEST(CSVTiedosto, SaveNeedsANameAndReportsUnwritableFiles) {
    TempFolder dir;
    CSVTiedosto f = FromLines({"a"});
    EXPECT_EQ(f.Save(nullptr), 0);  // empty name: nothing written
    EXPECT_EQ(f.Save("x"), 0);      // one character: nothing written
    EXPECT_FALSE(std::filesystem::exists("x"));
    EXPECT_EQ(f.Save(dir.File("no/such/dir.dat").c_str()), -1);
    EXPECT_EQ(f.Save(dir.File("ok.dat").c_str()), 0);
    EXPECT_EQ(TempFolder::Read(dir.File("ok.dat")), "a\n");
}

}  // namespace
