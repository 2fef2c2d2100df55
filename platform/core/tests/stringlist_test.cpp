#include "platform/core/StringList.h"
#include "platform/core/TextFile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

using platform::StringList;
using Lines = std::vector<std::string>;

TEST(StringList, ReadsEveryLineEndAndNoExtraLineAtTheEnd) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR: two line ends
        {"", {}},
        {"\n", {""}},
        {"x", {"x"}},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        StringList list;
        ASSERT_TRUE(list.LoadFromFile(dir.Write("f.txt", c.bytes)));
        EXPECT_EQ(list.Lines(), c.lines) << c.bytes;
        // The count that the line limit is held to is the count of the lines read.
        EXPECT_EQ(StringList::LineCount(c.bytes), c.lines.size()) << c.bytes;
    }
}

TEST(StringList, SavesWithLfAndRoundTrips) {
    TempFolder dir;
    StringList list(Lines{"\xE4\xF6", "", "b;c"});
    const std::string path = dir.File("out.txt");
    ASSERT_TRUE(list.SaveToFile(path));
    EXPECT_EQ(TempFolder::Read(path), "\xE4\xF6\n\nb;c\n");
    StringList back;
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(back, list);
}

TEST(StringList, EditsKeepDuplicatesAndOrderAndIgnoreBadIndexes) {
    StringList list;
    list.Add("b");
    list.Add("b");
    EXPECT_TRUE(list.Insert(0, "a"));
    EXPECT_TRUE(list.Insert(3, "c"));  // append
    EXPECT_FALSE(list.Insert(5, "x"));
    EXPECT_FALSE(list.Insert(-1, "x"));
    EXPECT_TRUE(list.Put(1, "B"));
    EXPECT_FALSE(list.Put(4, "x"));
    EXPECT_EQ(list.Lines(), (Lines{"a", "B", "b", "c"}));
    EXPECT_TRUE(list.Delete(0));
    EXPECT_FALSE(list.Delete(3));
    EXPECT_EQ(list.Get(-1), "");
    EXPECT_EQ(list.Get(3), "");
    EXPECT_EQ(list.Count(), 3);
    StringList copy;
    copy.Assign(list);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(copy.Lines(), (Lines{"B", "b", "c"}));
}

TEST(StringList, RefusesMissingOversizedAndEndlessFilesAndKeepsItsLines) {
    TempFolder dir;
    StringList list(Lines{"kept"});
    EXPECT_FALSE(list.LoadFromFile(dir.File("missing.txt")));
    EXPECT_FALSE(list.LoadFromFile(dir.Write("big.txt", std::string(1000, 'x')), 999));
    EXPECT_FALSE(list.LoadFromFile(dir.Write("many.txt", std::string(1000, '\n')), 1u << 20, 999));
    // A last line without its end counts: 999 line ends and one more line are 1000 lines.
    EXPECT_FALSE(list.LoadFromFile(dir.Write("tail.txt", std::string(999, '\n') + "x"), 1u << 20, 999));
    EXPECT_FALSE(list.LoadFromFile(""));
    EXPECT_FALSE(list.SaveToFile(dir.File("no/such/folder/x.txt")));
    EXPECT_EQ(list.Lines(), Lines{"kept"});
    // At the limit the file is read.
    EXPECT_TRUE(list.LoadFromFile(dir.Write("limit.txt", std::string(998, '\n') + "x"), 1u << 20, 999));
    EXPECT_EQ(list.Count(), 999);
}

TEST(LineReader, ReadsLinesAndCutsOverlongOnes) {
    TempFolder dir;
    platform::LineReader reader;
    ASSERT_TRUE(reader.Open(dir.Write("r.txt", "abcdef\r\nxy\rz")));
    reader.SetMaxLine(4);
    std::string line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "abcd");
    EXPECT_TRUE(reader.LastLineCut());
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "xy");
    EXPECT_FALSE(reader.LastLineCut());
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "z");
    EXPECT_FALSE(reader.Next(line));
    EXPECT_FALSE(platform::LineReader().Open(dir.File("none")));
}

}  // namespace
