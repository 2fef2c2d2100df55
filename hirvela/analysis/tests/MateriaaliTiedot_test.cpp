// Material tables of the three design codes, the shipped Eurocode table, and the displacement
// utilisation of the design settings.

#include "hirvela/analysis/MateriaaliTiedot.h"
#include "hirvela/analysis/MitoitusAsetukset.h"
#include "hirvela/analysis/tests/HirvelaTestFolder.h"

#include "platform/core/TextFile.h"
#include "platform/core/tests/FileFaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// A table in the file layout: two duration classes, three service classes, four materials.
const char* kSmallTable =
    "Taulukko testeille\n"
    "[ ==== 1 ==== ]\nLyhyt\nPitkä\n"
    "[ ==== 11 ==== ]\n1\n2\n3\n"
    "[ ==== 21 ==== ]\nA\nB\nC\nD\n"
    "[ ==== 22 ==== ]\n1\n2,9\n11\nx\n"
    "[ ==== 31 ==== ]\n1;2;3;4\n5;6;7;8\n9;10;11;12\n13;14;15;16\n"
    "[ ==== 37 ==== ]\n100;200;300;400\n"
    "[ ==== 41 ==== ]\n0.5;0.6;0.7\n0.8;0.9;1.0\n"
    "[ ==== 42 ==== ]\n0.25;0.5;0.75\n1;1.25;1.5\n";

// The small table as the tables of all three codes, as it is (the start-up check would refuse it:
// it lacks most property sections), to try the lookups and their fallbacks.
void SetTables(MateriaaliTiedot& m, const std::string& text) {
    for (CSVTiedosto& t : m.tables) t.SetLines(platform::StringList(platform::SplitLines(text)));
}

class Materials : public ::testing::Test {
protected:
    void SetUp() override { SetTables(tables, kSmallTable); }
    MateriaaliTiedot tables;
};

TEST_F(Materials, DesignValuesOfEachCode) {
    tables.raising1 = 1.5;
    // Code 1: line (d - 1) S + s = (2 - 1) 3 + 1 = 4 of section 31, value 4, times the raising factor.
    EXPECT_DOUBLE_EQ(tables.DesignStrength(1, 1, 4, 2, 1, 1), 16 * 1.5);
    EXPECT_DOUBLE_EQ(tables.DesignStrength(1, 1, 4, 2, 1, 2), 16 * 1.5);  // mode not used
    // Code 2: fk kmod / gammaM; property 7 takes section 42 and no gammaM.
    EXPECT_DOUBLE_EQ(tables.DesignStrength(1, 2, 2, 2, 3, 1), 2 * 1.0 / 1.3);
    EXPECT_DOUBLE_EQ(tables.DesignStrength(7, 2, 2, 2, 2, 1), 200 * 1.25);
    EXPECT_DOUBLE_EQ(tables.DesignStrength(1, 2, 2, 2, 3, 2), 2.0);  // characteristic
    // Code 3, material of type 2 without section 42 of its own... here 42 exists: kmod from it.
    EXPECT_DOUBLE_EQ(tables.DesignStrength(1, 3, 2, 1, 2, 1), 2 * 0.5 / 1.3);
    // Out of range: 0.
    EXPECT_EQ(tables.DesignStrength(1, 3, 5, 1, 1, 1), 0.0);
    EXPECT_EQ(tables.DesignStrength(1, 3, 1, 3, 1, 1), 0.0);
    EXPECT_EQ(tables.DesignStrength(1, 4, 1, 1, 1, 1), 0.0);
    // Material types: 2,9 reads as 2; 11 and letters as 1.
    EXPECT_EQ(tables.MaterialType(3, 2), 2);
    EXPECT_EQ(tables.MaterialType(3, 3), 1);
    EXPECT_EQ(tables.MaterialType(3, 4), 1);
    EXPECT_EQ(tables.MaterialType(3, 9), 1);
}

TEST_F(Materials, CodeThreeFallsBackToTypeOneKmod) {
    MateriaaliTiedot t;
    SetTables(t, std::string(kSmallTable).substr(0, std::string(kSmallTable).find("[ ==== 42")));
    EXPECT_DOUBLE_EQ(t.DesignStrength(1, 3, 2, 2, 1, 1), 2 * 0.8 / 1.3);  // section 41
}

// The shipped table: EN 338:2016 C24 and EN 14080:2013 GL24h with EN 1995-1-1 kmod and kdef.
TEST(ShippedEurocodeTable, LoadsWithSourcedValues) {
    TestFolder folder("shipped");
    folder.CopyShipped("Eurocode.dat");
    MateriaaliTiedot t;
    t.LoadTables(folder.ProgramPath());
    ASSERT_TRUE(t.HasTable(3));
    EXPECT_FALSE(t.HasTable(1));
    EXPECT_FALSE(t.HasTable(2));
    ASSERT_EQ(t.tables[2].LineCount(21), 20);
    const int C24 = 6, GL24h = 13;
    ASSERT_STREQ(t.tables[2].Line(21, C24), "C24");
    ASSERT_STREQ(t.tables[2].Line(21, GL24h), "GL24h");
    const double c24[9] = {24, 21, 2.5, 14.5, 4.0, 7400, 11000, 24, 4.0};
    const double gl24h[9] = {24, 24, 2.5, 19.2, 3.5, 9600, 11500, 24, 3.5};
    for (int p = 1; p <= 9; ++p) {
        EXPECT_DOUBLE_EQ(t.DesignStrength(p, 3, C24, 1, 1, 2), c24[p - 1]) << p;
        EXPECT_DOUBLE_EQ(t.DesignStrength(p, 3, GL24h, 1, 1, 2), gl24h[p - 1]) << p;
    }
    // Medium-term load in service class 1: kmod 0.8; service class 3 permanent: 0.5.
    EXPECT_DOUBLE_EQ(t.DesignStrength(1, 3, C24, 3, 1, 1), 24 * 0.8 / 1.3);
    EXPECT_DOUBLE_EQ(t.DesignStrength(1, 3, GL24h, 1, 3, 1), 24 * 0.5 / 1.3);
    EXPECT_DOUBLE_EQ(t.DesignStrength(7, 3, C24, 3, 1, 1), 11000);
    EXPECT_DOUBLE_EQ(t.DeformationFactor(C24, 1, 3), 2.0);
    EXPECT_DOUBLE_EQ(t.DeformationFactor(GL24h, 5, 2), 0.8);
    EXPECT_EQ(t.MaterialType(3, GL24h), 2);
}

// A table is taken only whole: every section a design value is read from is there, and the file
// does not end inside a row. Otherwise the code has no table and the reason is told at start.
TEST(ShippedEurocodeTable, CutOrDamagedTableIsRefusedAndNamed) {
    TestFolder folder("cut");
    folder.CopyShipped("Eurocode.dat");
    const std::string whole = suite_test::ReadBytes(folder.Dir() / "Eurocode.dat");
    const std::size_t kdef = whole.find("[ ==== 51 ==== ]");
    ASSERT_NE(kdef, std::string::npos);
    const struct {
        std::string bytes;
        const char* words;
    } damaged[] = {
        {whole.substr(0, kdef), "puuttuu osa [ ==== 51 ==== ]"},   // cut after the kmod sections
        {whole.substr(0, kdef + 8), "päättyy kesken rivin \"[ ==== 5\""},  // inside a header
        {whole.substr(0, whole.rfind("[ ==== 52 ==== ]")), "puuttuu osa [ ==== 52 ==== ]"},  // glulam kdef
        {whole.substr(0, whole.size() - 3), "päättyy kesken rivin"},
        {std::string("\0\x01\x02", 3) + whole, "rivillä 1 on NUL-merkki (merkki 1)"},
    };
    for (const auto& d : damaged) {
        std::ofstream(folder.Path("Eurocode.dat"), std::ios::binary | std::ios::trunc) << d.bytes;
        MateriaaliTiedot t;
        t.LoadTables(folder.ProgramPath());
        EXPECT_FALSE(t.HasTable(3)) << d.words;
        ASSERT_EQ(t.problems.size(), 1u) << d.words;
        EXPECT_NE(t.problems[0].find(d.words), std::string::npos) << t.problems[0];
        EXPECT_NE(t.problems[0].find("Eurocode.dat"), std::string::npos) << t.problems[0];
        // The results say the table is there but cannot be used, not that it is not installed.
        EXPECT_EQ(t.MissingTableText(3), "Eurocode.dat on vaurioitunut eikä sitä voi käyttää");
    }
    std::filesystem::remove(folder.Path("Eurocode.dat"));
    MateriaaliTiedot missing;
    missing.LoadTables(folder.ProgramPath());
    EXPECT_EQ(missing.MissingTableText(3), "Eurocode.dat ei ole asennettu");
}

TEST(MitoitusAsetukset, DisplacementUtilisation) {
    MitoitusAsetukset s;
    EXPECT_NEAR(s.DisplacementUtilisation(2, 2, 6000, 10, 0, 0, 0), 50.0, 1e-9);
    EXPECT_NEAR(s.DisplacementUtilisation(2, 2, 6000, 10, 0, 0, 1), 25.0, 1e-9);
    EXPECT_NEAR(s.DisplacementUtilisation(2, 2, 6000, -10, 0, 0, 0), 50.0, 1e-9);  // downwards too
    s.criteria[0].yAbsolute = 15;
    EXPECT_NEAR(s.DisplacementUtilisation(2, 2, 6000, 10, 0, 0, 0), 100.0 * 10 / 15, 1e-9);
    EXPECT_EQ(s.DisplacementUtilisation(2, 2, 6000, 0, 0, 100, 0), 0.0);  // criterion 3: code 3 only
    EXPECT_NEAR(s.DisplacementUtilisation(3, 2, 6000, 0, 0, 10, 0), 100.0 * 10 / 30, 1e-9);
    EXPECT_EQ(s.DisplacementUtilisation(2, 1, 6000, 10, 0, 0, 0), 0.0);
    EXPECT_EQ(s.HasDisplacementLimits(2, 3, 3), 0);
    EXPECT_EQ(s.HasDisplacementLimits(3, 3, 3), 1);
    s.criteria[1] = {0, 0, 0, 0};
    EXPECT_EQ(s.HasDisplacementLimits(2, 2, 2), 0);
}

}  // namespace
