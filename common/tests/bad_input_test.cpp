// Damaged input for every reader of the shared library: each one answers its error code, keeps
// what it must keep, and neither crashes nor allocates without bound.
#include "common/CSVTiedosto.h"
#include "common/KieliSanasto.h"
#include "common/ProgramProfile.h"
#include "common/ZELlukuparivektori.h"
#include "common/ZELsarakevektori.h"
#include "common/ZELvektori.h"

#include "platform/core/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

using Lines = std::vector<std::string>;

// Each test gets a fresh temporary folder; File names a path in it, and Write also puts text there
// and returns the path.
class BadInput : public ::testing::Test {
  protected:
    TempFolder dir;
};

// A failed Load answers -1 and leaves the lines and the file name as they were, so a caller keeps
// the file it had open; a null path fails the same way as a missing one.
TEST_F(BadInput, MissingFiles) {
    const std::string missing = dir.File("missing.dat");
    CSVTiedosto f;
    f.SetLines(platform::StringList(Lines{"[ ==== 1 ==== ]", "a"}));
    f.fileName = "before.dat";
    EXPECT_EQ(f.Load(missing.c_str()), -1);
    EXPECT_EQ(f.fileName, "before.dat");
    EXPECT_STREQ(f.Line(1, 1), "a");
    KieliSanasto v;
    EXPECT_EQ(v.LoadMain(missing.c_str()), -1);
    EXPECT_EQ(v.LoadSecond(nullptr), -1);
    ZELvektori t(20, 20);
    t.SetLayout(1, 0, 0);
    EXPECT_EQ(t.ReadFile(missing.c_str(), 0), -1);
    EXPECT_EQ(t.ReadFile(nullptr, 0), -1);
    ZELsarakevektori s(20, 20);
    s.SetLayout(1, 0, 0);
    EXPECT_EQ(s.ReadFile(missing.c_str(), 1), -1);
    // After a failed read, the column reader's file name is "?".
    EXPECT_EQ(s.fileName, "?");
}

// A device or a fifo is no file of ours: every reader answers its cannot-read code at once,
// where reading /dev/zero line by line never ended and opening a fifo waited for a writer.
TEST_F(BadInput, DevicesAndFifosAreRefusedAtOnce) {
    const std::string fifo = dir.File("putki");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Reader {
        const char* name;
        std::function<int(const char*)> read;
    };
    // Each lambda builds its reader afresh, so no state from one path carries into the next.
    const Reader readers[] = {
        {"CSVTiedosto::Load", [](const char* p) { return CSVTiedosto().Load(p); }},
        {"KieliSanasto::LoadMain", [](const char* p) { return KieliSanasto().LoadMain(p); }},
        {"ZELvektori::ReadFile",
         [](const char* p) {
             ZELvektori t(20, 20);
             t.SetLayout(1, 1, 1);
             return t.ReadFile(p, 1);
         }},
        {"ZELsarakevektori::ReadFile",
         [](const char* p) {
             ZELsarakevektori s(20, 20);
             s.SetLayout(1, 1, 1);
             return s.ReadFile(p, 1);
         }},
    };
    // The folder itself is the third path: a directory is refused like a device.
    for (const std::string& path : {std::string("/dev/zero"), fifo, dir.Dir().string()})
        for (const Reader& r : readers) EXPECT_EQ(r.read(path.c_str()), -1) << r.name << " " << path;
}

// An empty file is no error: every reader answers 0 with nothing read, and any line asked of the
// empty index is "NO TEXT".
TEST_F(BadInput, EmptyFiles) {
    const std::string empty = dir.Write("empty.dat", "");
    CSVTiedosto f;
    EXPECT_EQ(f.Load(empty.c_str()), 0);
    EXPECT_EQ(f.lines.Count(), 0);
    EXPECT_STREQ(f.Line(0, 1), "NO TEXT");
    EXPECT_EQ(f.SectionEnd(1), -1);
    KieliSanasto v;
    EXPECT_EQ(v.LoadMain(empty.c_str()), 0);
    EXPECT_STREQ(v.Text(1, 1), "NO TEXT");
    ZELvektori t(20, 20);
    t.SetLayout(1, 1, 1);
    EXPECT_EQ(t.ReadFile(empty.c_str(), 1), 0);
    EXPECT_EQ(t.count, 0);
    ZELsarakevektori s(20, 20);
    s.SetLayout(1, 1, 1);
    EXPECT_EQ(s.ReadFile(empty.c_str(), 1), 0);
    EXPECT_EQ(s.count, 0);
}

TEST_F(BadInput, LinesLongerThanAnyLineBufferStayWhole) {
    const std::string longText(20000, 'x');
    const std::string path =
        dir.Write("long.dat", "[ ==== 1 ==== ]\n" + longText + ";1.5;2\n[ ==== 2 ==== ]\nend\n");
    CSVTiedosto f;
    ASSERT_EQ(f.Load(path.c_str()), 0);
    EXPECT_EQ(f.LineCount(1), 1);
    std::string out;
    f.Line(1, 1, &out);
    // The 6 is the length of ";1.5;2" after the 20000 x's.
    EXPECT_EQ(out.size(), longText.size() + 6);
    EXPECT_STREQ(f.Line(2, 1), "end");

    KieliSanasto v;
    ASSERT_EQ(v.LoadMain(path.c_str()), 0);
    EXPECT_EQ(std::string(v.Text(1, 1)).size(), longText.size() + 6);

    // Row files: a long text field is read whole, not split into a second row.
    const std::string rows = dir.Write("rows.dat", longText + ";1.5;2\nb;2;3\n");
    ZELvektori t(20, 20);
    t.SetLayout(1, 1, 1);
    EXPECT_EQ(t.ReadFile(rows.c_str(), 1), 0);
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(std::string(t.GetText(0, 0)), longText);
    std::string line;
    // The row formatted with the whole text must give a result above 20000.
    EXPECT_GT(t.FormatRow(0, &line, 3), 20000);
    ZELsarakevektori s(20, 20);
    s.SetLayout(1, 0, 2);
    EXPECT_EQ(s.ReadFile(rows.c_str(), 1), 0);
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(std::string(s.GetText(0, 0)), longText);
}

// Each field is an overflowing exponent, nan, a hex form, two commas, inf or a blank: every reader
// refuses it with -2 and keeps only the rows read before the bad one.
TEST_F(BadInput, NumberFieldsThatAreNoNumbers) {
    for (const char* field : {"1e400", "nan", "0x10", "12,5,6", "inf", "-1e400", " "}) {
        SCOPED_TRACE(field);
        const std::string path = dir.Write("n.dat", std::string("ok;1;1\nbad;") + field + ";1\n");
        ZELvektori t(20, 20);
        t.SetLayout(1, 1, 1);
        EXPECT_EQ(t.ReadFile(path.c_str(), 1), -2);
        EXPECT_EQ(t.count, 1);
        ZELsarakevektori s(20, 20);
        s.SetLayout(1, 0, 2);
        EXPECT_EQ(s.ReadFile(path.c_str(), 1), -2);
        EXPECT_EQ(s.count, 1);
        ZELlukuparivektori p(20, 20);
        EXPECT_EQ(p.AddFromLine((std::string("5;") + field).c_str()), -2);
        EXPECT_EQ(p.count, 0);
        // The row parser called directly refuses the same field with the same code.
        EXPECT_EQ(t.AddFromLine((std::string("x;") + field + ";1").c_str()), -2);
    }
}

// Section numbers past the int range are held at INT_MAX and INT_MIN, so both sections exist and
// AddSection of either answers -1, as for any existing section; line numbers at the int limits
// find nothing.
TEST_F(BadInput, HugeSectionNumbersAndLineNumbers) {
    const std::string path = dir.Write(
        "h.dat", "[ ==== 123456789012345678901234567890 ==== ]\na\n[ ==== -99999999999999999999 ==== ]\nb\n");
    CSVTiedosto f;
    ASSERT_EQ(f.Load(path.c_str()), 0);
    EXPECT_STREQ(f.Line(INT_MAX, 1), "a");
    EXPECT_STREQ(f.Line(INT_MAX, INT_MAX), "NO TEXT");
    EXPECT_STREQ(f.Line(0, INT_MIN), "NO TEXT");
    EXPECT_EQ(f.ReplaceLine(INT_MAX, INT_MAX, "x"), -1);
    EXPECT_EQ(f.AddSection(INT_MAX), -1);
    EXPECT_EQ(f.AddSection(INT_MIN), -1);
    KieliSanasto v;
    ASSERT_EQ(v.LoadMain(path.c_str()), 0);
    EXPECT_STREQ(v.Text(INT_MAX, 1), "a");
    EXPECT_STREQ(v.Text(INT_MAX, INT_MAX), "NO TEXT");
    // LineCount(INT_MIN) counts the "b" under the huge negative header.
    EXPECT_EQ(v.LineCount(INT_MIN), 1);
}

// For each program that reads a scrambled form, a header of that kind with no line after it loads
// as an ordinary one-line plain file, not as an empty scrambled one.
TEST_F(BadInput, ScrambledHeaderWithNoLinesAfterIt) {
    for (const char* header : {"KORVANT-KRYPTING, version=1, key=5", "KORVANT-KRYPTING, VERSION 1.0.1"}) {
        const std::string path = dir.Write("s.dat", std::string(header) + "\n");
        for (Program program : {Program::Kalvoneri, Program::Vaskila, Program::Sivuri}) {
            ProgramScope scope(program);
            CSVTiedosto f;
            ASSERT_EQ(f.Load(path.c_str()), 0);
            EXPECT_EQ(f.scrambled, 0);
            EXPECT_EQ(f.lines.Lines(), Lines{header});
            EXPECT_EQ(f.HasSection(0), 0);
            KieliSanasto v;
            ASSERT_EQ(v.LoadMain(path.c_str()), 0);
            EXPECT_STREQ(v.Text(0, 1), header);
        }
    }
}

TEST_F(BadInput, HundredThousandLines) {
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += (i % 1000 == 0 ? "[ ==== " + std::to_string(i / 1000 + 1) + " ==== ]"
                               : "r;1;" + std::to_string(i)) +
                "\n";
    const std::string path = dir.Write("big.dat", text);
    CSVTiedosto f;
    ASSERT_EQ(f.Load(path.c_str()), 0);
    EXPECT_EQ(f.lines.Count(), 100000);
    EXPECT_EQ(f.LineCount(100), 999);
    EXPECT_STREQ(f.Line(100, 999), "r;1;99999");
    // One appended line must land in section 50 of the large index.
    f.AppendLine(50, "added");
    EXPECT_EQ(f.LineCount(50), 1000);
    KieliSanasto v;
    ASSERT_EQ(v.LoadMain(path.c_str()), 0);
    EXPECT_EQ(v.LineCount(100), 999);
    ZELvektori t(20, 20);
    t.SetLayout(1, 0, 2);
    EXPECT_EQ(t.ReadFile(path.c_str(), 1), 0);
    EXPECT_EQ(t.count, 1000);  // each header is replaced by the line after it
    ZELsarakevektori s(20, 20);
    s.SetLayout(1, 0, 2);
    EXPECT_EQ(s.ReadFile(path.c_str(), 1), -1);  // a header is a row line with missing fields
}

TEST_F(BadInput, BinaryGarbageAndNulBytes) {
    std::string garbage;
    for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 7919) % 256));
    garbage += std::string("\0[ ==== 1 ==== ]\0\n;;\0;", 22);
    const std::string path = dir.Write("g.dat", garbage);
    CSVTiedosto f;
    f.stripComments = 1;
    EXPECT_EQ(f.Load(path.c_str()), CSVTiedosto::kNulLine);
    EXPECT_EQ(f.refused, "rivillä 1 on NUL-merkki (merkki 1)");
    // A refused file leaves the lines as they were, here empty.
    EXPECT_EQ(f.lines.Count(), 0);
    KieliSanasto v;
    // The vocabulary reader takes the same bytes, and the row readers need only answer 0 or an
    // error code without crashing.
    EXPECT_EQ(v.LoadMain(path.c_str()), 0);
    ZELvektori t(20, 20);
    t.SetLayout(2, 1, 1);
    EXPECT_LE(t.ReadFile(path.c_str(), 1), 0);
    ZELsarakevektori s(20, 20);
    s.SetLayout(2, 1, 1);
    EXPECT_LE(s.ReadFile(path.c_str(), 1), 0);
}

}  // namespace
