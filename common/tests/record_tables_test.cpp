#include "common/ProgramProfile.h"
#include "common/ZELalkio.h"
#include "common/ZELsarakevektori.h"
#include "common/ZELvektori.h"

#include "platform/core/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ZELalkio, CopiesGivenFieldsAndKeepsAbsentTextsApart) {
    const char* texts[] = {"a", nullptr, ""};
    const double d[] = {1.5};
    ZELalkio row(3, 1, 2, texts, d, nullptr);
    EXPECT_STREQ(row.Text(0), "a");
    EXPECT_EQ(row.Text(1), nullptr);
    EXPECT_STREQ(row.Text(2), "");
    EXPECT_EQ(row.Double(0), 1.5);
    EXPECT_EQ(row.Int(1), 0);
    EXPECT_EQ(row.Text(3), nullptr);
    EXPECT_EQ(row.Double(-1), 0.0);

    const int seven = 7;
    const double two = 2.0;
    row.SetField(1, "b", &two, &seven);  // column 1: text and integer exist, double does not
    EXPECT_STREQ(row.Text(1), "b");
    EXPECT_EQ(row.Double(0), 1.5);
    EXPECT_EQ(row.Int(1), 7);

    const char* replace[] = {nullptr, "y", "z"};
    row.SetAll(replace, nullptr, nullptr);
    EXPECT_EQ(row.Text(0), nullptr);
    EXPECT_STREQ(row.Text(2), "z");
    EXPECT_EQ(row.Int(1), 7);

    row.linked = std::make_unique<ZELalkio>(1, 0, 0);
    row.linked->SetText(0, "bridge");
    ZELalkio copy(row);
    row.linked->SetText(0, "changed");
    ASSERT_NE(copy.linked, nullptr);
    EXPECT_STREQ(copy.linked->Text(0), "bridge");
}

// Keeps rows in ascending order of their first double, as the sorted model tables do.
class SortedTable : public ZELvektori {
  public:
    SortedTable() : ZELvektori(20, 20) { SetLayout(1, 1, 1); }
    int InsertPosition(const ZELalkio& row) override {
        int p = 0;
        while (p < count && Row(p)->Double(0) <= row.Double(0)) ++p;
        return p;
    }
};

TEST(ZELvektori, LayoutOrderAndDefaultLineTypes) {
    ZELvektori v(20, 20);
    v.SetLayout(2, 3, 4);
    EXPECT_EQ(v.textCount, 2);
    EXPECT_EQ(v.intCount, 3);
    EXPECT_EQ(v.doubleCount, 4);
    EXPECT_EQ(v.lineTypes, (std::vector<int>{9, 1, 1, 2, 2, 2, 2, 3, 3, 3, 0}));
    v.SetLayout(2, 3, 1);
    EXPECT_EQ(v.lineTypes, (std::vector<int>{6, 1, 1, 2, 3, 3, 3, 0}));
    const int custom[] = {2, 3, 1};
    v.SetLineTypes(custom);
    EXPECT_EQ(v.lineTypes, (std::vector<int>{2, 3, 1}));
    const int none[] = {0};
    v.SetLineTypes(none);
    EXPECT_TRUE(v.lineTypes.empty());
    const int idx = v.AddRow(nullptr, nullptr, nullptr);
    EXPECT_EQ(v.Row(idx)->TextCount(), 2);
    EXPECT_EQ(v.Row(idx)->DoubleCount(), 1);
    EXPECT_EQ(v.Row(idx)->IntCount(), 3);
}

TEST(ZELvektori, GrowsBeforeItFillsAndRefusesWithoutCapacity) {
    ZELvektori v(20, 5);
    v.SetLayout(0, 1, 0);
    for (int i = 0; i < 19; ++i) v.AddRow(nullptr, nullptr, &i);
    EXPECT_EQ(v.capacity, 20);  // 19 rows fit
    int k = 19;
    EXPECT_EQ(v.AddRow(nullptr, nullptr, &k), 19);  // the 20th add grows first
    EXPECT_EQ(v.capacity, 25);
    EXPECT_EQ(v.DeleteRow(19), 0);
    EXPECT_EQ(v.DeleteRow(19), -1);
    EXPECT_EQ(v.AddRow(nullptr, nullptr, &k), 19);
    EXPECT_LE(v.count, v.capacity - 1);

    ZELvektori empty(0, 5);
    EXPECT_EQ(empty.AddRow(nullptr, nullptr, nullptr), -1);
}

TEST(ZELvektori, InsertPositionOrdersRowsAndRowOperationsCheckIndexes) {
    SortedTable t;
    for (double x : {3.0, 1.0, 2.0, 1.0}) {
        const char* name[] = {"r"};
        t.AddRow(name, &x, nullptr);
    }
    ASSERT_EQ(t.count, 4);
    EXPECT_EQ(t.GetDouble(0, 0), 1.0);
    EXPECT_EQ(t.GetDouble(3, 0), 3.0);
    EXPECT_EQ(t.GetDouble(4, 0), 0.0);
    EXPECT_EQ(t.GetInt(0, 5), 0);

    std::string text = "kept";
    double d = -1;
    int i = -1;
    EXPECT_EQ(t.GetField(0, 0, &text, nullptr, nullptr), 0);
    EXPECT_EQ(text, "r");
    EXPECT_EQ(t.GetField(0, 0, nullptr, &d, nullptr), 0);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(t.GetField(0, 1, nullptr, &d, &i), -1);
    EXPECT_EQ(t.GetField(9, 0, &text, nullptr, nullptr), -2);
    t.SetRowField(0, 0, nullptr, nullptr, nullptr);
    t.SetRow(0, std::array<const char*, 1>{nullptr}.data(), nullptr, nullptr);
    text = "kept";
    EXPECT_EQ(t.GetField(0, 0, &text, nullptr, nullptr), 0);  // an absent text leaves the buffer
    EXPECT_EQ(text, "kept");
    t.SetRow(99, nullptr, nullptr, nullptr);  // ignored
    EXPECT_EQ(t.Clear(), 0);
    EXPECT_EQ(t.count, 0);
    EXPECT_EQ(t.textCount, 1);
}

TEST(ZELvektori, FormatRowWritesTheRowLineAndItsLength) {
    ZELvektori v(20, 20);
    v.SetLayout(2, 1, 4);
    const char* texts[] = {"name", nullptr};
    const double d[] = {0.0, 2.5, 2.5e7, 1e-9};
    const int i[] = {-7};
    v.AddRow(texts, d, i);
    std::string line;
    const int needed = v.FormatRow(0, nullptr, 3);
    EXPECT_EQ(v.FormatRow(0, &line, 3), needed);
    EXPECT_EQ(line, "name;?;0.000;2.500;2.500000E+07;1.000000E-09;-7");
    EXPECT_EQ(needed, static_cast<int>(line.size()) + 7 * 2 - 6);  // each field + 2
    EXPECT_EQ(v.FormatRow(1, &line, 3), 0);
}

TEST(ZELvektori, ReadsRowFilesAndStopsAtTheFirstBadLine) {
    TempFolder dir;
    ZELvektori v(20, 20);
    v.SetLayout(1, 1, 1);
    const std::string good = dir.Write("good.dat", "[Otsikko]\na;1,5;2\r\nb;2.5;3\n");
    EXPECT_EQ(v.ReadFile(good.c_str(), 1), 0);
    EXPECT_EQ(v.count, 2);
    EXPECT_EQ(v.fileName, good);
    EXPECT_EQ(v.GetDouble(0, 0), 1.5);
    EXPECT_EQ(v.GetInt(1, 0), 3);

    const std::string bad = dir.Write("bad.dat", "a;1;2\nb;2;3\nc;letters;4\nd;1;1\n");
    EXPECT_EQ(v.ReadFile(bad.c_str(), 1), -2);
    EXPECT_EQ(v.count, 2);
    EXPECT_EQ(v.ReadFile(dir.Write("short.dat", "a;1\n").c_str(), 0), -1);
    EXPECT_EQ(v.count, 2);
    EXPECT_EQ(v.ReadFile(dir.Write("blank.dat", "a;1;1\n\nb;1;1\n").c_str(), 1), -1);
    EXPECT_EQ(v.count, 1);

    EXPECT_EQ(v.ReadFile(dir.File("missing.dat").c_str(), 1), -1);
    EXPECT_EQ(v.count, 0);  // emptied before the open failed
    EXPECT_EQ(v.fileName, bad.substr(0, bad.size() - 7) + "blank.dat");

    std::string many = "[header]\n";
    for (int k = 0; k < 1005; ++k) many += "r;" + std::to_string(k) + ";1\n";
    EXPECT_EQ(v.ReadFile(dir.Write("many.dat", many).c_str(), 1), 0);
    EXPECT_EQ(v.count, 1000);  // the header and its replacement count as one line
    EXPECT_EQ(v.GetDouble(999, 0), 999.0);
}

TEST(ZELvektori, AddFromLinePresetsAndReportsSplitErrors) {
    ZELvektori v(20, 20);
    v.SetLayout(1, 1, 1);
    EXPECT_EQ(v.AddFromLine("x;2,5;3.9"), 0);  // texts, doubles, integers
    EXPECT_EQ(v.GetDouble(0, 0), 2.5);
    EXPECT_EQ(v.GetInt(0, 0), 3);
    // A line without fields adds no row of presets ("?" and zeros): it does not parse.
    EXPECT_EQ(v.AddFromLine(""), -1);
    EXPECT_EQ(v.AddFromLine("x;2"), -1);
    EXPECT_EQ(v.AddFromLine("x;y;1"), -2);
    EXPECT_EQ(v.count, 1);
    // The format escapes nothing: a ';' inside a text splits the field when read back.
    const char* t[] = {"a;b"};
    const double d = 1;
    v.AddRow(t, &d, nullptr);
    std::string line;
    v.FormatRow(1, &line, 1);
    EXPECT_EQ(line, "a;b;1.0;0");
    EXPECT_EQ(v.AddFromLine(line.c_str()), -2);
}

TEST(ZELsarakevektori, LayoutDescribesColumnsInTheOlderOrder) {
    ZELsarakevektori s(20, 20);
    s.SetLayout(1, 0, 5);
    EXPECT_EQ(s.lineTypes, (std::vector<int>{6, 1, 2, 2, 2, 2, 2, 0}));
    ASSERT_EQ(s.textColumns.size(), 1u);
    EXPECT_EQ(s.textColumns[0].maxLength, 256);
    ASSERT_EQ(s.doubleColumns.size(), 5u);
    EXPECT_EQ(s.doubleColumns[4].minimum, -1e6);
    EXPECT_EQ(s.doubleColumns[4].maximum, 1e6);
    EXPECT_EQ(s.doubleColumns[4].decimals, 3);
    EXPECT_TRUE(s.intColumns.empty());

    const double d[] = {1, 2, 3, 4, 5};
    s.AddRow(nullptr, d, nullptr);
    s.doubleColumns[0].decimals = 5;
    s.SetLayout(2, 3, 1);
    EXPECT_EQ(s.lineTypes, (std::vector<int>{6, 1, 1, 3, 3, 3, 2, 0}));
    EXPECT_EQ(s.doubleColumns[0].decimals, 3);
    EXPECT_EQ(s.intColumns[2].maximum, 32000);
    EXPECT_EQ(s.Row(0)->DoubleCount(), 5);  // rows keep the counts they were made with
    EXPECT_EQ(s.fileName, "?");
    EXPECT_EQ(s.fileDate, "?");
    EXPECT_EQ(s.maxLines, 1000);
    EXPECT_EQ(s.separator, ';');
}

TEST(ZELsarakevektori, FormatsWithColumnDecimalsAndMeasuresAbsentTexts) {
    ZELsarakevektori s(20, 20);
    s.SetLayout(2, 1, 2);
    s.doubleColumns[0].decimals = 5;
    s.doubleColumns[1].decimals = -1;
    const char* t[] = {nullptr, "b"};
    const double d[] = {0.5, 12345.0};
    const int i[] = {42};
    s.AddRow(t, d, i);
    std::string line = "untouched";
    EXPECT_EQ(s.FormatRow(0, &line), 4 + 3 + 4 + 9 + 14);
    EXPECT_EQ(line, "?;b;42;0.50000;1.234500E+04");
    EXPECT_EQ(s.FormatRow(1, &line), 0);
    EXPECT_EQ(line, "?;b;42;0.50000;1.234500E+04");
    // A value that rounds to zero carries no sign; one that does not keeps it.
    for (const auto& [value, text] : {std::pair{-0.0, "0.00000"}, {-0.000004, "0.00000"}, {-0.000006, "-0.00001"}}) {
        const double row[] = {value, 1.0};
        s.SetRow(0, nullptr, row, nullptr);
        s.FormatRow(0, &line);
        EXPECT_EQ(line, std::string("?;b;42;") + text + ";1.000000E+00") << value;
    }
}

TEST(ZELsarakevektori, RowFilesRoundTripSkipCommentsAndStopAtTheLimit) {
    TempFolder dir;
    ZELsarakevektori s(20, 20);
    s.SetLayout(1, 1, 1);
    std::string text = "// comment\n";
    for (int k = 0; k < 1005; ++k) {
        const std::string n = std::to_string(k);
        text.append("r").append(n).append(";").append(n).append(";0.5\n");
    }
    const std::string path = dir.Write("rows.dat", text);
    EXPECT_EQ(s.ReadFile(path.c_str(), 1), 0);
    EXPECT_EQ(s.count, 999);  // the comment counts toward the 1000 lines
    EXPECT_EQ(s.fileName, path);
    EXPECT_NE(s.fileDate, "?");
    EXPECT_EQ(std::count(s.fileDate.begin(), s.fileDate.end(), '.'), 2);

    const std::string out = dir.File("out.dat");
    EXPECT_EQ(s.WriteFile(out.c_str()), 0);
    EXPECT_EQ(s.fileName, out);
    ZELsarakevektori back(20, 20);
    back.SetLayout(1, 1, 1);
    EXPECT_EQ(back.ReadFile(out.c_str(), 1), 0);
    EXPECT_EQ(back.count, 999);
    EXPECT_STREQ(back.GetText(998, 0), "r998");
    EXPECT_EQ(back.GetInt(998, 0), 998);
    EXPECT_EQ(back.GetDouble(998, 0), 0.5);
    EXPECT_EQ(back.ReadFile(out.c_str(), 0), 0);  // appends
    EXPECT_EQ(back.count, 1998);

    EXPECT_EQ(s.ReadFile(dir.Write("e1.dat", "a;1;1\nb;;1\nc;1;1\n").c_str(), 1), -1);
    EXPECT_EQ(s.count, 1);
    EXPECT_EQ(s.ReadFile(dir.Write("e2.dat", "a;1;abc\n").c_str(), 1), -2);
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(s.ReadFile(dir.File("none.dat").c_str(), 0), -1);
    EXPECT_EQ(s.WriteFile(dir.File("no/folder.dat").c_str()), -1);
}

TEST(ZELsarakevektori, AddFromLineAlwaysSplitsAtSemicolonAndGettersAreBounded) {
    ZELsarakevektori s(20, 20);
    s.SetLayout(1, 1, 1);
    s.separator = ',';
    EXPECT_EQ(s.AddFromLine("a;2;1,5"), 1);
    EXPECT_EQ(s.GetDouble(0, 0), 1.5);
    EXPECT_EQ(s.AddFromLine("a,2,1.5"), -1);
    EXPECT_EQ(s.AddFromLine("a;x;1"), -2);
    EXPECT_EQ(s.count, 1);
    EXPECT_EQ(s.GetText(0, 1), nullptr);
    EXPECT_EQ(s.GetText(-1, 0), nullptr);
    EXPECT_EQ(s.GetInt(1, 0), 0);
    EXPECT_EQ(s.GetDouble(0, 3), 0.0);
}

}  // namespace
