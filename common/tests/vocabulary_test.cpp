#include "common/KieliSanasto.h"
#include "common/ProgramProfile.h"
#include "common/ZELkryptaus.h"

#include "platform/core/tests/TestFiles.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

const Lines kMain = {"[ ==== 301 ==== ]",
                     "A",
                     "B",
                     "[ ==== 302 ==== ]",
                     "C",
                     "// not a comment",
                     "[ ==== 7 ==== ]",
                     "long 1",
                     "long 2",
                     "[ ==== 7 ==== ]",
                     "short",
                     "[ ==== -1 ==== ]",
                     "neg"};

class Vocabulary : public ::testing::Test {
  protected:
    std::string Write(const std::string& name, const Lines& lines) {
        const std::string path = dir.File(name);
        platform::StringList(lines).SaveToFile(path);
        return path;
    }
    TempFolder dir;
};

TEST_F(Vocabulary, AnswersBySectionAndLine) {
    KieliSanasto v;
    ASSERT_EQ(v.LoadMain(Write("lang001.dat", kMain).c_str()), 0);
    EXPECT_STREQ(v.Text(301, 2), "B");
    EXPECT_STREQ(v.Text(301, 3), "NO TEXT");  // not the next header
    EXPECT_STREQ(v.Text(301, 0), "NO TEXT");
    EXPECT_STREQ(v.Text(302, 1), "C");
    EXPECT_STREQ(v.Text(302, 2), "// not a comment");
    EXPECT_STREQ(v.Text(0, 1), "[ ==== 301 ==== ]");
    EXPECT_STREQ(v.Text(-2, 14), "NO TEXT");
    EXPECT_EQ(v.LineCount(301), 2);
    EXPECT_EQ(v.LineCount(302), 2);
    // A repeated section answers from the last one that is long enough.
    EXPECT_STREQ(v.Text(7, 1), "short");
    EXPECT_STREQ(v.Text(7, 2), "long 2");
    EXPECT_EQ(v.LineCount(7), 1);
    EXPECT_EQ(v.LineCount(-1), 1);     // every line counts, whatever the number
    EXPECT_STREQ(v.Text(-1, 2), "A");  // section 0 or below: absolute lines
    EXPECT_EQ(v.HasSection(302), 1);
    EXPECT_EQ(v.HasSection(303), 0);
    std::string out = "kept";
    v.Text(999, 1, &out);
    EXPECT_EQ(out, "kept");
    v.Text(301, 1, &out);
    EXPECT_EQ(out, "A");
    // The second file is separate.
    EXPECT_STREQ(v.Text2(301, 1), "NO TEXT");
    ASSERT_EQ(v.LoadSecond(Write("lang101.dat", {"[ ==== 10 ==== ]", "print"}).c_str()), 0);
    EXPECT_STREQ(v.Text2(10, 1), "print");
    EXPECT_EQ(v.LineCount2(10), 1);
    EXPECT_EQ(v.HasSection2(10), 1);
    EXPECT_EQ(v.HasSection2(301), 0);
}

// A language file cut short lacks a section the program reads, or holds too few of its lines.
TEST_F(Vocabulary, NamesASectionThatIsMissingOrShort) {
    KieliSanasto v;
    ASSERT_EQ(v.LoadMain(Write("main.dat", kMain)), 0);
    ASSERT_EQ(v.LoadSecond(Write("second.dat", {"[ ==== 10 ==== ]", "print"})), 0);
    const KieliSanasto::Section whole[] = {{301, 2}, {302, 2}};
    EXPECT_EQ(v.MissingSection(whole), "");
    const KieliSanasto::Section missing[] = {{301, 1}, {303, 1}};
    EXPECT_NE(v.MissingSection(missing).find("[ ==== 303 ==== ]"), std::string::npos);
    const KieliSanasto::Section shortOne[] = {{301, 3}};
    EXPECT_NE(v.MissingSection(shortOne).find("on 2 riviä, pitää olla vähintään 3"), std::string::npos);
    const KieliSanasto::Section printout[] = {{10, 1}};
    EXPECT_EQ(v.MissingSection(printout, true), "");
    EXPECT_NE(v.MissingSection(printout), "");
}

TEST_F(Vocabulary, EmptyAndMissingFiles) {
    KieliSanasto v;
    ASSERT_EQ(v.LoadMain(Write("main.dat", kMain)), 0);
    EXPECT_EQ(v.LoadMain(dir.File("missing.dat").c_str()), -1);
    EXPECT_STREQ(v.Text(301, 1), "A");  // the loaded file stays
    ASSERT_EQ(v.LoadMain(Write("empty.dat", {}).c_str()), 0);
    EXPECT_STREQ(v.Text(301, 1), "NO TEXT");
    EXPECT_STREQ(v.Text(0, 1), "NO TEXT");
    EXPECT_EQ(v.LineCount(301), 0);
}

TEST_F(Vocabulary, ScrambledFilesReadLikePlainOnesInEachForm) {
    platform::StringList keyed, fixed;
    ZELkryptaus k;
    k.SetKey(23);
    k.Scramble(platform::StringList(kMain), keyed);
    ZELkryptaus::ScrambleFixed(platform::StringList(kMain), fixed);
    const std::string keyedPath = Write("keyed.dat", keyed.Lines());
    const std::string fixedPath = Write("fixed.dat", fixed.Lines());
    {
        KieliSanasto v;
        ASSERT_EQ(v.LoadMain(keyedPath.c_str()), 0);
        EXPECT_EQ(v.mainLines.Lines(), kMain);
    }
    {
        ProgramScope scope(Program::Vaskila);
        KieliSanasto v;
        ASSERT_EQ(v.LoadSecond(fixedPath.c_str()), 0);
        EXPECT_EQ(v.secondLines.Lines(), kMain);
        EXPECT_STREQ(v.Text2(302, 1), "C");
    }
}

}  // namespace
