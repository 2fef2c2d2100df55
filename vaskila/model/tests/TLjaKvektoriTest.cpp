// Climate cases: the text file, ordering operations and the unit conversions.
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/model/TextLetters.h"
#include "vaskila/model/tests/TestSupport.h"

#include "common/ProgramProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string CaseName(const TLjaKvektori& cases, int k) {
    std::string name;
    cases.GetCase(k, &name, nullptr);
    return name;
}

void AddCase(TLjaKvektori& cases, const char* name, double tOut) {
    const char* texts[] = {name};
    const double values[] = {tOut, 21.0, 80.0, 40.0, 744.0};
    cases.AddRow(texts, values, nullptr);
}

}  // namespace

class ClimateFile : public ::testing::Test {
protected:
    ProgramScope program_{Program::Vaskila};
    vtest::ScratchFolder folder_;
    TLjaKvektori cases_{15, 5};
};

TEST_F(ClimateFile, ClampsValuesNamesTheSetAndSkipsBracketLine) {
    const std::string path = folder_.Write("ilmasto.txt",
                                           "[Vantaa]\r\n"
                                           "Vantaa;0;0;0;0;-1\r\n"
                                           "Kylmä;-60;25;0;150;24\r\n"
                                           "Tammikuu;-3,97;21;90 %;40;744\r\n"
                                           "Helle;100;-50;100;1;24\r\n");
    CaseFileFault fault;
    EXPECT_EQ(cases_.ReadTextFile(path, &fault), 0);
    // Each value taken clamped is named with its line; values at the ends of the range are not.
    EXPECT_EQ(fault.clamped, (std::vector<std::string>{
                                 "Rivi 3 \"Kylmä\": ulkolämpötila -60 °C otettiin arvona -50 °C, ulkoilman RH 0 % "
                                 "otettiin arvona 1 %, sisäilman RH 150 % otettiin arvona 100 %"}));
    EXPECT_EQ(fault.readOtherwise, std::vector<std::string>{});
    // A number ends at its first blank, and fields after the sixth are passed over: both named.
    // Letters after a number are named as well; the field's own unit is what the number means.
    ASSERT_EQ(cases_.ReadTextFile(folder_.Write("muut.txt", "Maalis;1 5;21;80;40;744;lisä;x\nHuhti;1;21;80;40;720;\n"
                                                             "Tammi;-5 x;21 °C;85 %;40 kpl;744 h\n"),
                                  &fault),
              0);
    EXPECT_EQ(fault.readOtherwise, (std::vector<std::string>{
                                       "Rivi 1 \"Maalis\": ulkolämpötila \"1 5\" luettiin arvona 1 (luku päättyy "
                                       "ensimmäiseen välilyöntiin), kuudennen kentän jälkeinen teksti \"lisä;x\" jätettiin pois",
                                       "Rivi 3 \"Tammi\": ulkolämpötila \"-5 x\" luettiin arvona -5 (luku päättyy "
                                       "ensimmäiseen välilyöntiin), sisäilman RH \"40 kpl\" luettiin arvona 40 (luku "
                                       "päättyy ensimmäiseen välilyöntiin)"}));
    cases_.RecordTable::Clear();
    EXPECT_EQ(cases_.ReadTextFile(path), 0);
    ASSERT_EQ(cases_.count, 3);
    EXPECT_EQ(cases_.setName, "Vantaa");
    double v[5];
    cases_.GetCase(0, nullptr, v);
    EXPECT_EQ(CaseName(cases_, 0), "Kylmä");
    EXPECT_DOUBLE_EQ(v[0], -50.0);
    EXPECT_DOUBLE_EQ(v[1], 25.0);
    EXPECT_DOUBLE_EQ(v[2], 1.0);
    EXPECT_DOUBLE_EQ(v[3], 100.0);
    EXPECT_DOUBLE_EQ(v[4], 24.0);
    cases_.GetCase(1, nullptr, v);
    EXPECT_DOUBLE_EQ(v[0], -3.97);  // decimal comma
    EXPECT_DOUBLE_EQ(v[2], 90.0);   // a blank ends the number
    EXPECT_EQ(cases_.currentCase, 0);
}

// A file saved as UTF-8 reads as the letters it holds; a Windows-1252 file as before; a letter the
// program's character set lacks refuses its line rather than being replaced. The material import
// reads the same names alike.
TEST_F(ClimateFile, Utf8FileReadsAsItsLettersInEveryImport) {
    const std::string line = ";15;21;70;45;720\n";
    const struct {
        const char* what;
        std::string text;
        int code;
        std::string name;
        bool utf8;
    } files[] = {
        {"utf-8", "Kes\xC3\xA4kuu" + line, 0, "Kes\xE4kuu", true},
        {"utf-8 with its mark", "\xEF\xBB\xBFKes\xC3\xA4kuu \xE2\x82\xAC" + line, 0, "Kes\xE4kuu \x80", true},
        {"windows-1252", "Kes\xE4kuu" + line, 0, "Kes\xE4kuu", false},
        {"ascii", "Kesakuu" + line, 0, "Kesakuu", false},
        {"a letter beyond the character set", "Kes\xC3\xA4kuu" + line + "\xC5\x81\x64 \xCE\xA9mega" + line, -4, "Kes\xE4kuu", true},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        TLjaKvektori cases(15, 5);
        CaseFileFault fault;
        EXPECT_EQ(cases.ReadTextFile(folder_.Write("ilmasto.csv", f.text), &fault), f.code);
        ASSERT_EQ(cases.count, 1);
        EXPECT_EQ(CaseName(cases, 0), f.name);
        EXPECT_EQ(fault.utf8, f.utf8);
        if (f.code != 0) {
            EXPECT_EQ(fault.line, 2);
            EXPECT_NE(fault.problem.find("Windows-1252"), std::string::npos) << fault.problem;
        }
        // The same names as materials: "Villa äö" never becomes "Villa Ã¤Ã¶".
        std::string materials = f.text;
        for (std::size_t at = 0; (at = materials.find(line, at)) != std::string::npos;)
            materials.replace(at, line.size(), ";;;100;0.04;7e-4;0;30;4\n");
        TKerrosVektori library(40, 20);
        int badLine = 0;
        EXPECT_EQ(library.ImportLibraryText(folder_.Write("materiaalit.txt", materials), &badLine), f.code == 0 ? 0 : -2);
        if (f.code == 0) {
            ASSERT_EQ(library.count, 1);
            EXPECT_STREQ(library.GetText(0, TKerrosVektori::kName), f.name.c_str());
        } else {
            EXPECT_EQ(badLine, 2);
            EXPECT_NE(library.readProblem.find("Windows-1252"), std::string::npos) << library.readProblem;
        }
    }
}

// A file read in blocks is told UTF-8 or not alike wherever a block ends, inside a letter too.
TEST(Utf8Letters, ATextSplitAnywhereIsToldAlike) {
    const struct {
        std::string text;
        bool utf8;
    } texts[] = {{"\xEF\xBB\xBFKes\xC3\xA4kuu \xE2\x82\xAC \xF0\x9F\x98\x80", true},
                 {"Kes\xE4kuu \x80", false},
                 {"\xEF\xBB\xBFKesakuu", false},
                 {"Kes\xC3", false}};
    for (const auto& t : texts) {
        for (std::size_t cut = 0; cut <= t.text.size(); ++cut) {
            SCOPED_TRACE(t.text + " cut at " + std::to_string(cut));
            Utf8Letters scan;
            scan.Add(std::string_view(t.text).substr(0, cut));
            scan.Add(std::string_view(t.text).substr(cut));
            EXPECT_EQ(scan.Found(), t.utf8);
        }
    }
}

TEST_F(ClimateFile, ShortLineStopsReadingAndKeepsEarlierCases) {
    const std::string path =
        folder_.Write("lyhyt.txt", "Yksi;-5;21;80;40;744\nKaksi;-5;21;80;40\nKolme;1;2;3;4;5\n");
    EXPECT_EQ(cases_.ReadTextFile(path), -1);
    ASSERT_EQ(cases_.count, 1);
    EXPECT_EQ(CaseName(cases_, 0), "Yksi");
    EXPECT_EQ(cases_.ReadTextFile(folder_.File("puuttuu.txt")), -1);
    EXPECT_EQ(cases_.ReadTextFile(folder_.Write("kirjain.txt", "X;a;21;80;40;1\n")), -2);
    // A blank line has no fields: it stops the reading, it does not repeat the case before it.
    EXPECT_EQ(cases_.ReadTextFile(folder_.Write("tyhja.txt", "Kaksi;-5;21;80;40;744\n\nKolme;1;2;3;4;5\n")), -1);
    ASSERT_EQ(cases_.count, 2);
    EXPECT_EQ(CaseName(cases_, 1), "Kaksi");
}

TEST_F(ClimateFile, TakesAtMost366LinesAndKeepsValidCurrentCase) {
    std::string text;
    for (int i = 0; i < 400; ++i) text += "Päivä " + std::to_string(i) + ";-5;21;80;40;24\n";
    AddCase(cases_, "A", 0);
    AddCase(cases_, "B", 0);
    AddCase(cases_, "C", 0);
    cases_.currentCase = 2;
    CaseFileFault fault;
    EXPECT_EQ(cases_.ReadTextFile(folder_.Write("vuosi.txt", text + "\n  \n"), &fault), 0);
    EXPECT_EQ(cases_.count, 3 + 366);
    EXPECT_EQ(cases_.currentCase, 2);
    // The lines after the limit are counted for the user; blank lines at the end are not lines.
    EXPECT_EQ(fault.linesLeftOut, 400 - 366);
    fault = {};
    cases_.RecordTable::Clear();
    std::string exact;
    for (int i = 0; i < 366; ++i) exact += "Päivä;-5;21;80;40;24\n";
    EXPECT_EQ(cases_.ReadTextFile(folder_.Write("tasan.txt", exact), &fault), 0);
    EXPECT_EQ(fault.linesLeftOut, 0);
    // A table that holds all the cases a project keeps takes no more from a file.
    while (cases_.count < TLjaKvektori::kMaxCases) AddCase(cases_, "T", 0);
    EXPECT_EQ(cases_.ReadTextFile(folder_.Write("kolme.txt", "A;1;2;3;4;5\nB;1;2;3;4;5\nC;1;2;3;4;5\n"), &fault),
              0);
    EXPECT_EQ(cases_.count, TLjaKvektori::kMaxCases);
    EXPECT_EQ(fault.linesLeftOut, 3);
    EXPECT_EQ(cases_.CopyCase(0, 0), -1);
}

// A line the reader cannot take is named: by its length when it is longer than a line may be, by
// its field otherwise, and a number beyond a field's range is told apart from a text.
TEST_F(ClimateFile, ALineThatCannotBeTakenIsNamedWithWhatIsWrong) {
    const std::string ok = "Tammikuu;-4;21;85;45;744\n";
    const std::string longest = std::string(TLjaKvektori::kMaxTextLineLength - 16, 'x') + ";-4;21;85;45;744";
    ASSERT_EQ(longest.size(), static_cast<std::size_t>(TLjaKvektori::kMaxTextLineLength));
    const struct {
        const char* what;
        std::string text;
        int code, line, field;
        bool outOfRange;
        const char* problem;
    } cases[] = {
        {"the longest line", ok + longest + "\r\n", 0, 0, 0, false, ""},
        {"one character more", ok + "x" + longest + "\n" + ok, TLjaKvektori::kLineTooLong, 2, 0, false,
         "rivi on 255 merkkiä pitkä; rivillä saa olla enintään 254 merkkiä"},
        {"300 characters of name", ok + std::string(300, 'x') + ";1;2;3;4;5\n", TLjaKvektori::kLineTooLong, 2, 0,
         false, "rivi on 310 merkkiä pitkä; rivillä saa olla enintään 254 merkkiä; tarkasteluhetken nimi on 300 merkkiä pitkä"},
        {"a text for a number", ok + "Helmikuu;-4;sisällä;85;45;672\n", -2, 2, 3, false, ""},
        {"a number beyond any field", ok + "Helmikuu;-1e300;21;85;45;672\n", -2, 2, 2, true, ""},
        {"a number beyond a double", ok + "Helmikuu;-4;21;85;45;1e400\n", -2, 2, 6, true, ""},
        {"a missing field", ok + "Helmikuu;-4;21;85;45\n", -1, 2, 6, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TLjaKvektori cases(15, 5);
        CaseFileFault fault;
        EXPECT_EQ(cases.ReadTextFile(folder_.Write("ilmasto.csv", c.text), &fault), c.code);
        EXPECT_EQ(fault.line, c.line);
        EXPECT_EQ(fault.field, c.field);
        EXPECT_EQ(fault.outOfRange, c.outOfRange);
        EXPECT_EQ(fault.problem.rfind(c.problem, 0), 0u) << fault.problem;
        // The lines before the one named stay.
        EXPECT_EQ(cases.count, c.code == 0 ? 2 : 1);
    }
}

TEST(ClimateCases, CopyAndMoveCases) {
    TLjaKvektori cases(15, 5);
    AddCase(cases, "A", 1);
    AddCase(cases, "B", 2);
    AddCase(cases, "C", 3);
    EXPECT_EQ(cases.CopyCase(0, 4), -1);
    EXPECT_EQ(cases.CopyCase(0, 3), 0);
    EXPECT_EQ(CaseName(cases, 3), "A");
    cases.DeleteRow(3);
    EXPECT_EQ(cases.MoveCase(0, 3), 0);
    EXPECT_EQ(CaseName(cases, 2), "A");
    EXPECT_EQ(cases.MoveCase(2, 0), 0);
    EXPECT_EQ(CaseName(cases, 0), "A");
    EXPECT_EQ(CaseName(cases, 2), "C");
    EXPECT_EQ(cases.MoveCase(1, 1), -1);
    EXPECT_EQ(cases.MoveCase(5, 0), -1);

    double t1 = 0, t2 = 0, h1 = 0, h2 = 0;
    cases.GetBoundaryConditions(0, 1, t1, t2, h1, h2);
    EXPECT_EQ(t1, 1.0);
    EXPECT_EQ(h1, 80.0);
    cases.GetBoundaryConditions(0, 0, t1, t2, h1, h2);
    EXPECT_EQ(t1, 21.0);
    EXPECT_EQ(h2, 80.0);
    cases.Clear();
    EXPECT_EQ(cases.currentCase, -1);
    EXPECT_EQ(cases.setName, "?");
}

TEST(ClimateCases, Conversions) {
    EXPECT_DOUBLE_EQ(TLjaKvektori::ConvertDuration(2, 3, 86400), 1.0);
    EXPECT_DOUBLE_EQ(TLjaKvektori::ConvertDuration(3, 1, 31), 744.0);
    EXPECT_DOUBLE_EQ(TLjaKvektori::ConvertDuration(1, 4, 5), 0.0);
    EXPECT_DOUBLE_EQ(TLjaKvektori::ConvertDuration(0, 1, 5), 0.0);
    EXPECT_NEAR(TLjaKvektori::PressureFromContent(10, 20), 1351.902, 1e-9);
    EXPECT_DOUBLE_EQ(TLjaKvektori::RelativeHumidity(2337, 1168.5), 50.0);
    EXPECT_DOUBLE_EQ(TLjaKvektori::RelativeHumidity(0.0, 2.0), 2e8);
}
