// Radiation groups, the radiation database reader and the shading factor tables.

#include "kalvoneri/model/RadiationDatabase.h"
#include "kalvoneri/model/TemperatureDatabase.h"
#include "kalvoneri/model/SateilyVektori.h"
#include "kalvoneri/model/VarjostusVektori.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace {

// Twelve seven-field month lines after a group line: orientations 1-5 are m, 2m, ..., 5m.
std::string ShortSunFile() {
    // The group line's length of -1 makes it a header; each month line carries a name, a length of
    // 744 hours and five radiation values.
    std::string s = "[SATEILY]\nVantaa;-1;0;0;0;0;0\n";
    for (int m = 1; m <= 12; ++m) {
        s += "kk" + std::to_string(m) + ";744";
        // Value o·m puts orientation o of month m at a known number: orientation 2 of month 3 is
        // 6, and orientation 1 over all months adds up to the triangular number of 12.
        for (int o = 1; o <= 5; ++o) s += ";" + std::to_string(o * m);
        s += "\n";
    }
    return s;
}

}  // namespace

TEST(SateilyVektori, ShortLinesGiveZeroDiagonalsAndSumsStayInTheirGroup) {
    ScratchFolder folder;
    SateilyVektori table(20, 20);
    const std::string path = folder.Write("a.sun", ShortSunFile());
    std::string name;
    // Reading the same file twice adds two groups, named by the third argument, while the first
    // call also hands back the header's own name through `name`.
    ASSERT_EQ(ReadRadiationDatabase(table, path.c_str(), "Ryhmä", -1, &name, 0), 0);
    ASSERT_EQ(ReadRadiationDatabase(table, path.c_str(), "Toinen", -1, nullptr, 0), 0);
    EXPECT_EQ(name, "Vantaa");
    EXPECT_EQ(table.GroupCount(), 2);
    EXPECT_EQ(table.GroupRowCount(0), 12);
    EXPECT_EQ(table.FindGroup("Toinen"), 1);
    EXPECT_EQ(table.fileName, path);
    double v[10] = {};
    // The header row is expected to read as -1 in its first column, 1 in its second and -1 in its
    // tenth, whatever the header line's own zeros were.
    table.GetRow(table.GroupHeaderRow(0), nullptr, v);
    EXPECT_EQ(v[0], -1.0);
    EXPECT_EQ(v[1], 1.0);
    EXPECT_EQ(v[9], -1.0);

    // Month 3 of the second value is 2·3 = 6; month 0 sums every month of the group.
    EXPECT_EQ(table.SumOrientation(0, sateily::kSouth, 3), 6.0);
    EXPECT_EQ(table.SumOrientation(0, sateily::kSouthEast, 3), 0.0);  // diagonal of a short line
    EXPECT_EQ(table.SumOrientation(0, sateily::kHorizontal, 0), 78.0);  // 1 + ... + 12
    // An orientation past the columns, orientation 0 and group 2 (only groups 0 and 1 exist) all
    // give 0 rather than failing.
    EXPECT_EQ(table.SumOrientation(0, 10, 0), 0.0);
    EXPECT_EQ(table.SumOrientation(0, 0, 1), 0.0);
    EXPECT_EQ(table.SumOrientation(2, 1, 1), 0.0);
    // A month past the group's end reads nothing of the next group.
    EXPECT_EQ(table.SumOrientation(0, sateily::kHorizontal, 13), 0.0);

    // Deleting a group records its index in `deletedGroup` for the reference repair and moves
    // later groups down, so "Toinen" becomes group 0.
    table.DeleteGroup(0);
    EXPECT_EQ(table.GroupCount(), 1);
    EXPECT_EQ(table.deletedGroup, 0);
    EXPECT_EQ(table.FindGroup("Toinen"), 0);
}

TEST(SateilyVektori, FullLinesAndDamagedFiles) {
    ScratchFolder folder;
    SateilyVektori table(20, 20);
    // A full line has eleven fields: name, length and nine values, the ninth being the north-west
    // one.
    const std::string good = folder.Write("full.sun", "tammi;744;1;2;3;4;5;6;7;8;9\n");
    ASSERT_EQ(ReadRadiationDatabase(table, good.c_str(), "Täysi", -1, nullptr, 0), 0);
    EXPECT_EQ(table.SumOrientation(0, sateily::kNorthWest, 1), 9.0);

    // The layout is the file's: its first period fixes it, and a line that does not keep it, or a
    // last line without its end, refuses the file at that line.
    const std::string full = "[SATEILY]\nVantaa;-1;0;0;0;0;0\ntammi;744;1;2;3;4;5;6;7;8;9\n";
    const std::pair<std::string, std::string> badFiles[] = {
        {"tammi;744;1;2;3;4\n", "rivi 1 (\"tammi;744;1;2;3;4\"): rivillä on 6 kenttää, tiedoston riveillä 11"},
        {"tammi;744;1;2;3;4;5\nhelmi;672;1;x;3;4;5\n", "rivi 2 (\"helmi;672;1;x;3;4;5\"): kenttä 4 (\"x\") ei ole kelvollinen luku"},
        {"tammi;744;1;2;3;4;5\nhelmi;1e999;1;2;3;4;5\n", "rivi 2 (\"helmi;1e999;1;2;3;4;5\"): kenttä 2"},
        {full + "helmi;672;1;2;3;4;5", "rivi 4 (\"helmi;672;1;2;3;4;5\"): rivi päättyy kesken"},
        {full + "helmi;672;1;2;3;4;5\n", "rivi 4 (\"helmi;672;1;2;3;4;5\"): rivillä on 7 kenttää, tiedoston jaksoriveillä 11 (rivistä 3 alkaen)"},
        {"tammi;744;1;2;3;4;5\nhelmi;672;1;2;3;4;5;6;7;8;9\n", "rivi 2 (\"helmi;672;1;2;3;4;5;6;7;8;9\"): rivillä on 11 kenttää, tiedoston jaksoriveillä 7"},
        // A full line with a damaged number is not taken short, with its diagonals lost.
        {full + "helmi;672;1;2;3;4;5;6;7;y;9\n", "rivi 4 (\"helmi;672;1;2;3;4;5;6;7;y;9\"): kenttä 10 (\"y\") ei ole kelvollinen luku"},
        {full + "helmi;672;1;2\n", "rivi 4 (\"helmi;672;1;2\"): rivillä on 4 kenttää, tiedoston riveillä 11"},
        {full + "Toinen;-1;0;0;0;0;0\n", "rivi 4 (\"Toinen;-1;0;0;0;0;0\"): kesto on negatiivinen"},
        {full + "helmi;672;1;2;3;4;5;6;7;-0.001;9\n", "rivi 4 (helmi): säteily on -0.001; sallittu on 0 ... 1e+36 MJ/m2"},
    };
    // Each damaged file is read twice: into a new group named "Rikki", then in place with
    // `insertGroup` 0 and no name; the refusal is matched by its start only, and the row count
    // must not change, so a refused file adds no rows even when its first lines were good.
    for (const auto& [text, refusal] : badFiles) {
        const std::string path = folder.Write("bad.sun", text);
        const int rows = table.count;
        std::string refused;
        EXPECT_LT(ReadRadiationDatabase(table, path.c_str(), "Rikki", -1, nullptr, 0, &refused), 0) << text;
        EXPECT_EQ(refused.substr(0, refusal.size()), refusal) << text;
        refused.clear();
        table.insertGroup = 0;
        EXPECT_LT(ReadRadiationDatabase(table, path.c_str(), "", -1, nullptr, 0, &refused), 0) << text;
        // Restored to -1 so the next reads append new groups again.
        table.insertGroup = -1;
        EXPECT_EQ(refused.substr(0, refusal.size()), refusal) << text;
        EXPECT_EQ(table.count, rows) << text;
    }
    // Empty fields past the seventh keep a short line short.
    const std::string trailing = folder.Write("trailing.sun", "tammi;744;1;2;3;4;5;;\n");
    EXPECT_EQ(ReadRadiationDatabase(table, trailing.c_str(), "Lyhyt", -1, nullptr, 0), 0);
    // The trailing empty fields do not make the line full, so its fifth value, 5, is read as east.
    EXPECT_EQ(table.SumOrientation(table.FindGroup("Lyhyt"), sateily::kEast, 1), 5.0);
    // A missing file gives -1.
    EXPECT_EQ(ReadRadiationDatabase(table, folder.Path("none.sun").c_str(), "X", -1, nullptr, 0), -1);
}

// Both database readers refuse a device or a fifo at once, the table unchanged.
TEST(Databases, DevicesAndFifosAreRefusedAtOnce) {
    ScratchFolder folder;
    const std::string fifo = folder.Path("putki");
    // A fifo with no writer would block a plain open for reading, so the expected -1 shows the
    // readers refuse it before reading.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    SateilyVektori radiation(20, 20);
    TarkHetVektori temperatures(20, 20);
    for (const std::string& path : {std::string("/dev/zero"), fifo}) {
        EXPECT_EQ(ReadRadiationDatabase(radiation, path.c_str(), "", -1, nullptr, 0), -1) << path;
        EXPECT_EQ(ReadTemperatureDatabase(temperatures, path.c_str(), "", -1, nullptr, 0), -1) << path;
    }
    // Neither reader added a row for either path.
    EXPECT_EQ(radiation.count, 0);
    EXPECT_EQ(temperatures.count, 0);
}

class Shading : public ::testing::Test {
protected:
    // Adds a horizon table of `rows` months whose factor of every orientation is `factor`.
    void Horizon(int table, int rows, double factor) {
        for (int m = 1; m <= rows; ++m) {
            std::string line = std::to_string(m);
            // Each line is the month number, nine orientation factors, then the table number as
            // its last field; `AddFromLine` answers a negative number when it refuses the line.
            for (int o = 1; o <= 9; ++o) line += ";" + std::to_string(factor);
            ASSERT_GE(shading.AddFromLine((line + ";" + std::to_string(table)).c_str()), 0);
        }
    }
    VarjostusVektori shading{50, 50};
};

TEST_F(Shading, HorizonFactorInterpolatesBetweenItsTables) {
    Horizon(varjostus::kHorizon45, 12, 0.4);
    Horizon(varjostus::kHorizon0, 12, 1.0);
    Horizon(varjostus::kHorizon15, 12, 0.8);
    // Table 0 was added second but its 12 rows come first, so table 15 starts at row 12.
    EXPECT_EQ(shading.FirstRowOfTable(varjostus::kHorizon15), 12);  // sorted by table number
    // Angle 30 lies halfway between 15 and 45: 0.8 + (0.4 − 0.8)·15/30 = 0.6.
    EXPECT_NEAR(shading.HorizonFactor(30.0, 2, 6), 0.6, 1e-12);  // mean of F15 and F45
    // Angles above 45 keep the last table's factor, and angles below 0 keep the first one's.
    EXPECT_NEAR(shading.HorizonFactor(60.0, 2, 6), 0.4, 1e-12);
    EXPECT_NEAR(shading.HorizonFactor(-5.0, 2, 6), 1.0, 1e-12);
    // 7.5 is halfway between 0 and 15: (1.0 + 0.8)/2 = 0.9.
    EXPECT_NEAR(shading.HorizonFactor(7.5, 2, 6), 0.9, 1e-12);
}

TEST_F(Shading, IncompleteHorizonTableCountsAsNoShading) {
    // Only 11 months, so this table counts as no shading.
    Horizon(varjostus::kHorizon15, 11, 0.8);
    Horizon(varjostus::kHorizon45, 12, 0.4);
    EXPECT_NEAR(shading.HorizonFactor(15.0, 3, 1), 1.0, 1e-12);  // F15 = 1.0
    // With table 15 taken as 1.0, angle 30 gives (1.0 + 0.4)/2 = 0.7.
    EXPECT_NEAR(shading.HorizonFactor(30.0, 3, 1), 0.7, 1e-12);
    EXPECT_EQ(shading.HorizonFactor(45.0, 12, 1), 1.0);           // no such orientation
}

TEST_F(Shading, AngleTablesInterpolateAndClamp) {
    for (auto [key, f] : {std::pair{40, 0.6}, {0, 1.0}, {20, 0.8}}) {
        std::string line = std::to_string(key);
        for (int o = 1; o <= 9; ++o) line += ";" + std::to_string(f);
        // The first field is the angle key here, and table 21 holds the overhang factors.
        shading.AddFromLine((line + ";21").c_str());
    }
    // Key 10 lies halfway between keys 0 and 20: (1.0 + 0.8)/2 = 0.9; -10 and 50 keep the end
    // factors.
    EXPECT_NEAR(shading.OverhangFactor(10.0, 2), 0.9, 1e-12);
    EXPECT_NEAR(shading.OverhangFactor(-10.0, 2), 1.0, 1e-12);
    EXPECT_NEAR(shading.OverhangFactor(50.0, 2), 0.6, 1e-12);
    EXPECT_EQ(shading.SideFinFactor(30.0, 2), 1.0);  // no table 31
    EXPECT_EQ(shading.RowCountOfTable(21), 3);
}
