// Temperature groups: group structure, period queries, deletion, alignment to the base group, and
// the temperature database reader and writer with damaged files.

#include "kalvoneri/model/TarkHetVektori.h"
#include "kalvoneri/model/TemperatureDatabase.h"
#include "platform/core/TextFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kHoursOfMonth[12] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};

void AddHeader(TarkHetVektori& t, const char* name) {
    const char* texts[] = {name};
    const double d[] = {-1.0, 1.0, -1.0};
    const int i[] = {-1};
    t.AddRow(texts, d, i);
}

void AddPeriod(TarkHetVektori& t, const std::string& name, double hours, double in, double out) {
    const char* texts[] = {name.c_str()};
    const double d[] = {hours, in, out};
    const int i[] = {-1};
    t.AddRow(texts, d, i);
}

// Base group of twelve months plus groups with the given number of periods (indoor 21 C, outdoor
// -10 + month, so every month has a positive difference).
void Fill(TarkHetVektori& t, std::initializer_list<int> groupPeriods) {
    AddHeader(t, "base");
    for (int m = 1; m <= 12; ++m) AddPeriod(t, "M" + std::to_string(m), kHoursOfMonth[m - 1], 0, 0);
    int g = 1;
    for (int n : groupPeriods) {
        AddHeader(t, ("G" + std::to_string(g++)).c_str());
        for (int m = 1; m <= n; ++m) AddPeriod(t, "p" + std::to_string(m), 1.0, 21.0, -10.0 + m);
    }
}

}  // namespace

TEST(TarkHetVektori, GroupsAndPeriodQueries) {
    TarkHetVektori t(20, 20);
    Fill(t, {12, 3});
    EXPECT_EQ(t.GroupCount(), 3);
    EXPECT_EQ(t.GroupHeaderIndex(1), 13);
    EXPECT_EQ(t.GroupHeaderIndex(3), -1);
    EXPECT_EQ(t.PeriodCount(2), 3);
    EXPECT_EQ(t.PeriodCount(7), 0);
    EXPECT_EQ(t.TotalHours(0, 0), 8760.0);
    EXPECT_EQ(t.TotalHours(0, 2), 672.0);
    EXPECT_EQ(t.TotalHours(-1, 0), 0.0);
    // The base group carries no temperatures that the calculation uses.
    EXPECT_EQ(t.IndoorTemperature(0, 1), 0.0);
    EXPECT_EQ(t.DegreeHours(0, 0), 0.0);
    EXPECT_EQ(t.IndoorTemperature(1, 3), 21.0);
    EXPECT_EQ(t.OutdoorTemperature(1, 3), -7.0);
    EXPECT_EQ(t.DegreeHours(1, 2), 29.0);
    // A period past a group's end does not read the next group's rows.
    EXPECT_EQ(t.IndoorTemperature(2, 4), 0.0);
    EXPECT_EQ(t.TotalHours(1, 13), 0.0);
    EXPECT_EQ(t.DegreeHours(1, 13), 0.0);
    EXPECT_EQ(t.IndoorTemperature(2, 0), 0.0);
    EXPECT_EQ(t.FindGroupByName("G2"), 2);
    EXPECT_EQ(t.FindGroupByName("g2"), -1);
}

TEST(TarkHetVektori, DegreeHoursSkipPeriodsWithoutHeatLoss) {
    TarkHetVektori t(20, 20);
    AddHeader(t, "base");
    AddPeriod(t, "a", 10, 0, 0);
    AddPeriod(t, "b", 10, 0, 0);
    AddHeader(t, "g");
    AddPeriod(t, "a", 10.0, 21.0, 1.0);   // 200 K h
    AddPeriod(t, "b", 10.0, 21.0, 25.0);  // warmer outside: skipped
    EXPECT_EQ(t.DegreeHours(1, 0), 200.0);
    EXPECT_EQ(t.DegreeHours(1, 2), 0.0);
}

TEST(TarkHetVektori, DeleteGroupMovesLaterGroupsDown) {
    TarkHetVektori t(20, 20);
    Fill(t, {12, 12, 2});
    t.DeleteGroup(1);
    EXPECT_EQ(t.GroupCount(), 3);
    EXPECT_EQ(t.deletedGroup, 1);
    EXPECT_STREQ(t.GetText(t.GroupHeaderIndex(1), 0), "G2");
    EXPECT_EQ(t.PeriodCount(2), 2);
    t.deletedGroup = -1;
    t.DeleteGroup(5);
    EXPECT_EQ(t.deletedGroup, -1);
    EXPECT_EQ(t.count, 13 + 13 + 3);
}

TEST(TarkHetVektori, InsertionGroupPlacesPeriodsAtItsEnd) {
    TarkHetVektori t(20, 20);
    Fill(t, {2, 2});
    t.insertGroup = 1;
    AddPeriod(t, "extra", 1.0, 20.0, 0.0);
    AddHeader(t, "last");  // a header always goes to the end
    t.insertGroup = 3;     // no header after the last group: the end
    AddPeriod(t, "tail", 1.0, 20.0, 0.0);
    t.insertGroup = -1;
    EXPECT_EQ(t.PeriodCount(1), 3);
    EXPECT_STREQ(t.GetText(t.PeriodRow(1, 3), 0), "extra");
    EXPECT_EQ(t.PeriodCount(3), 1);
    t.Clear();
    EXPECT_EQ(t.count, 0);
    EXPECT_EQ(t.insertGroup, -1);
}

TEST(TarkHetVektori, ShortGroupIsPaddedWithTheBasePeriodsAfterItsLast) {
    TarkHetVektori t(20, 20);
    Fill(t, {10, 2});
    t.AlignGroupToBase(1);
    ASSERT_EQ(t.PeriodCount(1), 12);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_STREQ(t.GetText(t.PeriodRow(1, m), 0), ("M" + std::to_string(m)).c_str());
        EXPECT_EQ(t.TotalHours(1, m), kHoursOfMonth[m - 1]);
    }
    EXPECT_EQ(t.IndoorTemperature(1, 10), 21.0);  // its own temperatures stay
    EXPECT_EQ(t.IndoorTemperature(1, 11), 0.0);   // padded months carry the base's
    EXPECT_EQ(t.PeriodCount(2), 2);               // the next group is untouched
    EXPECT_EQ(t.insertGroup, -1);
}

TEST(TarkHetVektori, CopyBaseGroupAppendsACopy) {
    TarkHetVektori t(20, 20);
    Fill(t, {12});
    t.CopyBaseGroup("x");  // shorter than 2 characters: the base group's name
    t.CopyBaseGroup("Kopio");
    EXPECT_EQ(t.GroupCount(), 4);
    EXPECT_EQ(t.FindGroupByName("base"), 2);
    EXPECT_EQ(t.FindGroupByName("Kopio"), 3);
    EXPECT_EQ(t.TotalHours(3, 0), 8760.0);
    std::string name;
    double v[3] = {};
    t.GetPeriod(t.PeriodRow(3, 2), &name, v);
    EXPECT_EQ(name, "M2");
    EXPECT_EQ(v[0], 672.0);
    t.GetPeriod(999, &name, v);  // a bad row changes nothing
    EXPECT_EQ(name, "M2");
}

class TemperatureDatabase : public ::testing::Test {
protected:
    // A base group of twelve months and an empty group 1 whose periods are read from files.
    void SetUp() override {
        Fill(table, {0});
    }
    static std::string MonthFile(int months) {
        std::string s = "[TARKASTELUHETKI]\nTalo;-1.0;-1.0;-1.0;-1.0;-1.0\n";
        for (int m = 1; m <= months; ++m)
            s += "K" + std::to_string(m) + ";" + std::to_string(m - 10) + ",5;20.0;90.0;50.0;744\n";
        return s;
    }
    TarkHetVektori table{20, 20};
    ScratchFolder folder;
};

TEST_F(TemperatureDatabase, ReadsIntoTheInsertionGroupAndReturnsTheGroupName) {
    const std::string path = folder.Write("talo.csv", MonthFile(12));
    std::string name;
    table.insertGroup = 1;
    EXPECT_EQ(ReadTemperatureDatabase(table, path.c_str(), "", 5, &name, 12), 0);
    table.insertGroup = -1;
    EXPECT_EQ(name, "Talo");
    EXPECT_EQ(table.PeriodCount(1), 12);
    EXPECT_EQ(table.OutdoorTemperature(1, 1), -9.5);  // decimal comma read
    EXPECT_EQ(table.IndoorTemperature(1, 12), 20.0);
    EXPECT_EQ(table.GetInt(table.PeriodRow(1, 1), 0), 5);
    EXPECT_EQ(table.fileName, path);

    // A named read makes a new group, once.
    EXPECT_EQ(ReadTemperatureDatabase(table, path.c_str(), "Uusi", -7, nullptr, 0), 0);
    EXPECT_EQ(table.GroupCount(), 3);
    EXPECT_EQ(table.GetInt(table.GroupHeaderIndex(2), 0), -1);
    const int rows = table.count;
    EXPECT_EQ(ReadTemperatureDatabase(table, path.c_str(), "Uusi", -1, nullptr, 0), 0);
    EXPECT_EQ(table.count, rows);
}

TEST_F(TemperatureDatabase, LimitsPeriodsAndLines) {
    std::string many;
    for (int i = 0; i < 400; ++i) many += "p;1;21;90;50;1\n";
    const std::string path = folder.Write("many.csv", many);
    EXPECT_EQ(ReadTemperatureDatabase(table, path.c_str(), "All", -1, nullptr, 0), 0);
    EXPECT_EQ(table.PeriodCount(2), 366);
    EXPECT_EQ(ReadTemperatureDatabase(table, path.c_str(), "Few", -1, nullptr, 13), 0);
    EXPECT_EQ(table.PeriodCount(3), 13);
    EXPECT_EQ(ReadTemperatureDatabase(table, folder.Path("missing.csv").c_str(), "X", -1, nullptr, 0), -1);
}

TEST_F(TemperatureDatabase, DamagedFileChangesNothingAndIsNamedByItsLine) {
    struct Case {
        const char* what;
        std::string text;
        int code;
        const char* refusal;  // how the message begins after the line's place
    };
    const std::string may = "Toukokuu;1;20;90;50;-744\n";
    const Case cases[] = {
        {"five fields", MonthFile(3) + "K4;1;20;90;50\n", -1, "rivi 6 (\"K4;1;20;90;50\"): rivillä on 5 kenttää, tiedoston riveillä 6"},
        {"letters in a number", MonthFile(2) + "K3;x1;20;90;50;744\n", -2, "rivi 5 (\"K3;x1;20;90;50;744\"): kenttä 2 (\"x1\") ei ole kelvollinen luku"},
        {"empty field", "K1;;20;90;50;744\n", -1, "rivi 1 (\"K1;;20;90;50;744\"): kenttä 2 on tyhjä"},
        {"infinity", "K1;inf;20;90;50;744\n", -2, "rivi 1 (\"K1;inf;20;90;50;744\"): kenttä 2 (\"inf\") ei ole kelvollinen luku"},
        {"huge number", "K1;1e400;20;90;50;744\n", -2, "rivi 1"},
        // A name line among the months would rename the group and move every later month one back.
        {"name line among the periods", MonthFile(4) + may + "K6;1;20;90;50;744\n", kDatabaseLayoutBroken,
         "rivi 7 (\"Toukokuu;1;20;90;50;-744\"): kesto on negatiivinen, joten rivi on ryhmän nimirivi, mutta jaksot "
         "alkoivat jo rivillä 3"},
        {"second name line", "A;-1;-1;-1;-1;-1\nB;-1;-1;-1;-1;-1\nK1;1;20;90;50;744\n", kDatabaseLayoutBroken,
         "rivi 2 (\"B;-1;-1;-1;-1;-1\"): toinen ryhmän nimirivi"},
        // A file cut while it was written: its last line has no end, whatever it still parses as.
        {"last line without its end", MonthFile(11) + "K12;1;20;90;50;74", kDatabaseLayoutBroken,
         "rivi 14 (\"K12;1;20;90;50;74\"): rivi päättyy kesken"},
        {"cut in a number", MonthFile(5) + "K6;1;2", kDatabaseLayoutBroken, "rivi 8 (\"K6;1;2\"): rivi päättyy kesken"},
        {"binary", std::string("\0\x01\x02\n", 4), -1, "rivi 1 (\"???\"): rivi alkaa NUL-merkillä"},
    };
    for (const Case& c : cases) {
        const std::string path = folder.Write("bad.csv", c.text);
        const int rows = table.count;
        std::string name = "unchanged";
        for (const char* group : {"", "Named"}) {
            std::string refused;
            table.insertGroup = 1;
            EXPECT_EQ(ReadTemperatureDatabase(table, path.c_str(), group, -1, &name, 12, &refused), c.code) << c.what;
            table.insertGroup = -1;
            EXPECT_EQ(refused.substr(0, std::string(c.refusal).size()), c.refusal) << c.what;
        }
        EXPECT_EQ(table.count, rows) << c.what;
        EXPECT_EQ(name, "unchanged") << c.what;
        EXPECT_EQ(table.FindGroupByName("Named"), -1) << c.what;
    }
    // Blank lines carry no period; a line longer than the reader takes is refused, not read cut short.
    const std::string path = folder.Write("blank.csv", "\nK1;1;20;90;50;744\n\nK2;1;20;90;50;744\n");
    EXPECT_EQ(ReadTemperatureDatabase(table, path.c_str(), "Blank", -1, nullptr, 0), 0);
    EXPECT_EQ(table.PeriodCount(table.FindGroupByName("Blank")), 2);
    const std::string longLine = folder.Write("pitka.csv", "K1;1;20;90;50;744" + std::string(5000, '4') + "\n");
    std::string refused;
    EXPECT_EQ(ReadTemperatureDatabase(table, longLine.c_str(), "Long", -1, nullptr, 0, &refused), kDatabaseLayoutBroken);
    EXPECT_EQ(refused.rfind("rivi 1 (", 0), 0u) << refused;
    EXPECT_EQ(table.FindGroupByName("Long"), -1);
}

// A spreadsheet's UTF-8 file with its byte order mark reads as the letters it holds; a letter the
// program's Windows-1252 lacks is refused naming its line and field. Without the mark the file is
// Windows-1252.
TEST_F(TemperatureDatabase, AUtf8FileWithItsMarkReadsAsItsLetters) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::string warm = "L\xC3\xA4mmin ryhm\xC3\xA4;-1,0;-1,0;-1,0;-1,0;-1,0\r\n";
    std::string name;
    const std::string path = folder.Write("utf8.csv", mark + warm + "Tammikuu;-6,9;21;90;50;744\r\nHelmikuu;-7,4;21;90;50;672\r\n");
    ASSERT_EQ(ReadTemperatureDatabase(table, path.c_str(), "Uusi", -1, &name, 0), 0);
    EXPECT_EQ(name, "Lämmin ryhmä");
    EXPECT_EQ(table.PeriodCount(table.FindGroupByName("Uusi")), 2);

    const int rows = table.count;
    std::string refused;
    const std::string lacking = folder.Write("puola.csv", mark + warm + "\xC5\x81\xC3\xB3" "d\xC5\xBA;-6,9;21;90;50;744\r\n");
    EXPECT_EQ(ReadTemperatureDatabase(table, lacking.c_str(), "Toinen", -1, nullptr, 0, &refused), kDatabaseRowRefused);
    EXPECT_EQ(refused.rfind("rivi 2 (", 0), 0u) << refused;
    EXPECT_NE(refused.find("jakson nimi sisältää merkin, jota tiedoston merkistö (Windows-1252) ei sisällä"), std::string::npos) << refused;
    EXPECT_EQ(table.count, rows);

    // The same bytes without the mark are Windows-1252 letters.
    const std::string plain = folder.Write("plain.csv", warm + "Tammikuu;-6,9;21;90;50;744\r\n");
    ASSERT_EQ(ReadTemperatureDatabase(table, plain.c_str(), "Kolmas", -1, &name, 0), 0);
    EXPECT_EQ(name, "L\xC3\xA4mmin ryhm\xC3\xA4");
}

TEST_F(TemperatureDatabase, WrittenGroupReadsBackAligned) {
    TarkHetVektori source(20, 20);
    Fill(source, {12});
    const std::string path = folder.Path("out.csv");
    ASSERT_EQ(WriteTemperatureDatabase(source, 1, path.c_str()), 0);
    EXPECT_EQ(WriteTemperatureDatabase(source, 4, path.c_str()), -2);
    // Every line, the last too, ends in CR LF.
    std::string text;
    ASSERT_TRUE(platform::ReadTextFile(path, text));
    EXPECT_EQ(text.substr(0, 29), "G1;-1.0;-1.0;-1.0;-1.0;-1.0\r\n");
    std::size_t lines = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1), ++lines)
        EXPECT_EQ(text[at - 1], '\r') << "line " << lines + 1;
    EXPECT_EQ(lines, 13u);
    EXPECT_EQ(text.back(), '\n');

    // Twelve periods read where the base has thirteen: the thirteenth base period pads the group.
    table.insertGroup = 0;
    AddPeriod(table, "M13", 1.0, 0.0, 0.0);
    std::string name;
    table.insertGroup = 1;
    ASSERT_EQ(ReadTemperatureDatabase(table, path.c_str(), "", -1, &name, 13), 0);
    table.insertGroup = -1;
    table.AlignGroupToBase(1);
    EXPECT_EQ(name, "G1");
    ASSERT_EQ(table.PeriodCount(1), 13);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(table.OutdoorTemperature(1, m), -10.0 + m);
        EXPECT_EQ(table.IndoorTemperature(1, m), 21.0);
        EXPECT_EQ(table.TotalHours(1, m), kHoursOfMonth[m - 1]);
    }
    EXPECT_STREQ(table.GetText(table.PeriodRow(1, 13), 0), "M13");
}
