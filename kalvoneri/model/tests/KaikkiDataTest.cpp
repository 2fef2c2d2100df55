// The project container: defaults, program-file paths, a new model from start files, weather zones.

#include "TestFiles.h"
#include "kalvoneri/model/KaikkiData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::string Header(int n) { return "[ ==== " + std::to_string(n) + " ==== ]\n"; }

// Start files of a small installation; the template catalogue is left out on purpose.
// A language file with every section the program reads: the lines given, "t" for the rest.
std::string Language(std::span<const KieliSanasto::Section> sections, const std::map<int, std::string>& given) {
    std::string text = "// screen texts\n";
    for (const KieliSanasto::Section& s : sections) {
        text += Header(s.number);
        if (const auto it = given.find(s.number); it != given.end())
            text += it->second;
        else
            for (int line = 1; line <= s.lines; ++line) text += "t\n";
    }
    return text;
}

std::string ShadingFile();

void WriteStartFiles(const ScratchFolder& f, const std::string& currency = "Euro") {
    f.Write("lang001.dat", Language(KaikkiData::kMainSections,
                                    {{12, "laitteet.sah\nmallit.dat\nvarjostus.dat\nrakenteet.rak\n"},
                                     {301, "Ryhmä\nVaaka\nE\nL\nP\nI\nKO\nKA\nLO\nLU\n"},
                                     {351, "Asunto\nPerusjakso\nLämpötila 1\n" + currency + "\n"},
                                     {3101, "ohje.pdf\n"}}));
    f.Write("lang101.dat", Language(KaikkiData::kSecondSections, {}));
    std::string kau = "[TARKASTELUHETKI]\nOletus;-1.0;-1.0;-1.0;-1.0;-1.0\n";
    for (int m = 1; m <= 12; ++m) kau += "kk" + std::to_string(m) + ";-5.0;21.0;90.0;50.0;730.0\n";
    f.Write("default.kau", kau);
    f.Write("laitteet.sah", "Jääkaappi;?;?;?;100.000;50.000;1.000;80.000;-1;0;0\n");
    f.Write("rakenteet.rak",
            "Seinä;?;?;?;?;0.17;1;0;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1;-1;-1;-1;0;0\n");
    f.Write("varjostus.dat", ShadingFile());
}

// A whole shading file: the three month tables (11-13) of twelve months, the overhang (21) and the
// side-fin (31) tables of two angles each.
std::string ShadingFile() {
    std::string text = "// shading factors\n";
    for (int table : {11, 12, 13}) {
        text += Header(table);
        for (int m = 1; m <= 12; ++m) text += std::to_string(m) + ";1;0.5;0.5;0.5;0.5;0.5;0.5;0.5;0.5\n";
    }
    for (int table : {21, 31})
        text += Header(table) + "0;1;1;1;1;1;1;1;1;1\n" + "10;0.9;0.8;0.7;0.6;0.5;0.4;0.3;0.2;0.1// a note\n";
    return text;
}

}  // namespace

TEST(KaikkiData, NewContainerHoldsTheDefaultsAndReadsNoFile) {
    KaikkiData data;
    EXPECT_EQ(data.programPath, "?");
    EXPECT_EQ(data.currency, "Euro");
    EXPECT_EQ(data.energyPrice, 0.07);
    EXPECT_EQ(data.heatingEfficiency, 0.75);
    EXPECT_EQ(data.radiationUnit, 2);
    EXPECT_EQ(data.calculationModel, 0);
    EXPECT_EQ(data.climateZone, 3);
    EXPECT_EQ(data.spaces.count + data.periods.count + data.radiation.count, 0);
    const struct {
        int key;
        double value;
    } params[] = {{101, 4200}, {111, 1.0 / 3.0}, {204, 100}, {241, -32}, {246, 5}, {248, 0.0},
                  {252, 2}, {264, 1.09}, {277, 0}, {349, 0}};
    for (const auto& p : params) {
        double v = -1;
        EXPECT_EQ(data.parameters.Find(p.key, &v), 1) << p.key;
        EXPECT_EQ(v, p.value) << p.key;
    }
    EXPECT_EQ(data.parameters.count, 37 + 7 + 49);
    EXPECT_EQ(data.projectTexts.LineCount(101), 18);
    EXPECT_STREQ(data.projectTexts.Line(101, 14), "Kaukolämpö");
    EXPECT_STREQ(data.projectTexts.Line(306, 4), "-");
    EXPECT_STREQ(data.projectTexts.Line(307, 1), "Lahti");
    EXPECT_EQ(data.projectTexts.HasSection(205), 1);
    // A new certificate is issued today and valid for ten years from it.
    const std::string issued = data.projectTexts.Line(101, 12);
    EXPECT_EQ(data.projectTexts.Line(101, 13), KaikkiData::CertificateValidUntil(issued));
    EXPECT_NE(data.projectTexts.Line(101, 13), issued);
}

TEST(KaikkiData, CertificateIsValidTenYearsFromItsIssue) {
    const struct {
        const char *issued, *validUntil;
    } cases[] = {
        {"15.12.2026", "15.12.2036"},
        {"1.1.2018", "1.1.2028"},
        {"29.2.2028", "28.2.2038"},
        {"29.2.2000", "28.2.2010"},
        {"28.2.2030", "28.2.2040"},
        {"1.3.2028", "1.3.2038"},
        {" ", " "},
        {"", ""},
        {"15.12.", "15.12."},
        {"32.1.2020", "32.1.2020"},
        {"1.13.2020", "1.13.2020"},
        {"1.1.2020 klo 12", "1.1.2020 klo 12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KaikkiData::CertificateValidUntil(c.issued), c.validUntil) << c.issued;
}

// A template's blank dates become a new certificate's; its real dates stay.
TEST(KaikkiData, UndatedCertificateIsDatedAsANewOne) {
    KaikkiData fresh;
    const std::string today = fresh.projectTexts.Line(101, 12);
    const struct {
        const char *issued, *validUntil, *wantIssued, *wantValid;
    } cases[] = {
        {" ", " ", today.c_str(), fresh.projectTexts.Line(101, 13)},
        {"1.6.2020", "1.6.2030", "1.6.2020", "1.6.2030"},
        {"1.6.2020", " ", "1.6.2020", "1.6.2030"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.issued);
        KaikkiData data;
        data.projectTexts.ReplaceLine(101, 12, c.issued);
        data.projectTexts.ReplaceLine(101, 13, c.validUntil);
        data.DateUndatedCertificate();
        EXPECT_EQ(std::string(data.projectTexts.Line(101, 12)), c.wantIssued);
        EXPECT_EQ(std::string(data.projectTexts.Line(101, 13)), c.wantValid);
    }
}

TEST(KaikkiData, ProgramFilePath) {
    KaikkiData data;
    std::string name = "pict1.bmp";
    EXPECT_EQ(data.ProgramFilePath(name, 3, 0), -1);  // program path "?"
    EXPECT_EQ(name, "pict1.bmp");
    data.programPath = "C:\\P\\E.exe";
    EXPECT_EQ(data.ProgramFilePath(name, 3, 0), 0);
    EXPECT_EQ(name, "C:\\P\\previewer\\pict1.bmp");
    data.programPath = "Kalvoneri";  // no folder
    name = "x";
    EXPECT_EQ(data.ProgramFilePath(name, 1, 1), -1);

    ScratchFolder f;
    f.Write("lang001.dat", "");
    data.programPath = f.Path("Kalvoneri");
    name = "lang001.dat";
    EXPECT_EQ(data.ProgramFilePath(name, 1, 1), 1);
    EXPECT_EQ(name, f.Path("lang001.dat"));
    name = "missing.dat";
    EXPECT_EQ(data.ProgramFilePath(name, 1, 1), 0);
}

TEST(KaikkiData, NewModelReadsTheStartFiles) {
    ScratchFolder f;
    WriteStartFiles(f, "Suomen markka ja euro yhdessä");
    KaikkiData data;
    data.energyPrice = 0.12;
    data.NewModel(f.Path("Kalvoneri"));
    data.NewModel(f.Path("Kalvoneri"));  // a second time: libraries hold their files once

    ASSERT_EQ(data.spaces.count, 1);
    EXPECT_STREQ(data.spaces.GetText(0, 0), "Asunto");
    EXPECT_EQ(data.spaces.GetDouble(0, tila::kHeatingPrice), 0.12);
    EXPECT_EQ(data.spaces.GetDouble(0, tila::kCoolingEfficiency), -0.7);
    // No weather file: the two groups of default.kau stay, radiation stays empty.
    EXPECT_EQ(data.periods.GroupCount(), 2);
    EXPECT_EQ(data.periods.FindGroupByName("Lämpötila 1"), 1);
    EXPECT_EQ(data.periods.OutdoorTemperature(1, 1), -5.0);
    EXPECT_EQ(data.radiation.count, 0);
    EXPECT_EQ(data.applianceLibrary.count, 1);
    EXPECT_EQ(data.structureLibrary.count, 1);
    EXPECT_EQ(data.structureLibrary.GetDouble(0, rakosa::kU), 0.17);
    EXPECT_EQ(data.templateCatalogue.lines.Count(), 0);  // missing: empty, not a failure at start
    // ... but the chooser, left without templates, names the file.
    EXPECT_EQ(data.templateCatalogueProblem, "Tiedostoa ei voitu lukea:\n" + f.Path("mallit.dat") + "\n\nTiedostoa ei ole.");
    EXPECT_TRUE(data.HasShadingTables());
    // Shading: every table, the note cut.
    EXPECT_EQ(data.shadingTables.count, 3 * 12 + 2 + 2);
    EXPECT_EQ(data.shadingTables.RowCountOfTable(21), 2);
    EXPECT_NEAR(data.shadingTables.OverhangFactor(5.0, 2), 0.9, 1e-12);
    EXPECT_EQ(data.radiation.defaultGroupName, "Ryhmä");
    EXPECT_EQ(data.radiation.orientationNames[8], "LU");
    EXPECT_EQ(data.currency, "Suomen markka ja eu");  // cut to 19 characters
}

// Without the shading file no window's shading can be computed: windows count as unshaded, and the
// start says so, naming the file.
TEST(KaikkiData, AMissingShadingFileIsToldAtStart) {
    ScratchFolder f;
    WriteStartFiles(f);
    std::filesystem::remove(f.Path("varjostus.dat"));
    KaikkiData data;
    data.NewModel(f.Path("Kalvoneri"));
    EXPECT_FALSE(data.HasShadingTables());
    const std::string told = "Tiedostoa ei voitu lukea:\n" + f.Path("varjostus.dat") + "\n\nTiedostoa ei ole.\n\n" +
                             KaikkiData::kNoShading;
    const auto& problems = data.startFileProblems;
    EXPECT_EQ(std::count(problems.begin(), problems.end(), told), 1);
}

// A shading file is taken only whole: without a table, with a row that does not read, or with a
// month table short of a month, no table is taken, and the start names the file, the table or row
// and that windows count as unshaded.
TEST(KaikkiData, AShadingFileIsTakenOnlyWholeOrNamed) {
    const std::string whole = ShadingFile();
    auto without = [&whole](const std::string& part) {
        std::string text = whole;
        text.erase(text.find(part), part.size());
        return text;
    };
    auto replaced = [&whole](const std::string& part, const std::string& by) {
        std::string text = whole;
        text.replace(text.find(part), part.size(), by);
        return text;
    };
    const std::string overhang = Header(21) + "0;1;1;1;1;1;1;1;1;1\n" + "10;0.9;0.8;0.7;0.6;0.5;0.4;0.3;0.2;0.1// a note\n";
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"no overhang table", without(overhang), "[ ==== 21 ==== ]"},
        {"a number that does not read", replaced("10;0.9;0.8", "10;0.x990;0.8"),
         "Varjostustaulukon 21 rivi 2 on virheellinen (rivillä pitää olla avain ja yhdeksän lukua): 10;0.x990"},
        {"a factor above 1", replaced("10;0.9;0.8", "10;0.9;5.000"),
         "Varjostustaulukon 21 rivillä 2 suunnan Etelä (3. luku) varjostuskerroin on 5; kerroin on 0 ... 1"},
        {"a factor below 0", replaced("10;0.9;0.8", "10;-0.001;0.8"), "Varjostustaulukon 21 rivillä 2 suunnan Vaakataso (2. luku) varjostuskerroin on -0.001"},
        {"a month short", replaced("12;1;0.5;0.5;0.5;0.5;0.5;0.5;0.5;0.5\n" + Header(12), Header(12)), "Varjostustaulukossa 11 on 11 kuukautta; pitää olla 12."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder f;
        WriteStartFiles(f);
        f.Write("varjostus.dat", c.text);
        KaikkiData data;
        data.NewModel(f.Path("Kalvoneri"));
        EXPECT_FALSE(data.HasShadingTables());
        // Told once, beside the missing weather file of the small installation.
        const auto& problems = data.startFileProblems;
        ASSERT_EQ(std::count_if(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(f.Path("varjostus.dat")) != std::string::npos; }), 1)
            << testing::PrintToString(problems);
        const std::string& told = problems[0];
        EXPECT_NE(told.find(f.Path("varjostus.dat")), std::string::npos) << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_NE(told.find(KaikkiData::kNoShading), std::string::npos) << told;
    }
}

// A template whose file is missing is not offered; the others are, the missing one is named once at
// start, and the chooser has nothing of its own to say. With none left the chooser names the file.
TEST(KaikkiData, ATemplateWhoseFileIsMissingIsNotOffered) {
    ScratchFolder f;
    WriteStartFiles(f);
    f.Write("mallit.dat", Header(100) + "Asuinrakennukset\n" + Header(101) + "Omakotitalo\nKerrostalo\n" + Header(201) +
                              "mallit/omakotitalo.ene\nmallit/kerrostalo.ene\n");
    f.Write("mallit/omakotitalo.ene", "[ ==== 1 ==== ]\n7\n");
    KaikkiData data;
    data.NewModel(f.Path("Kalvoneri"));
    EXPECT_EQ(data.templateCatalogue.LineCount(100), 1);
    EXPECT_STREQ(data.templateCatalogue.Line(101, 1), "Omakotitalo");
    EXPECT_EQ(data.templateCatalogue.LineCount(101), 1);
    EXPECT_EQ(data.templateCatalogue.LineCount(201), 1);
    EXPECT_EQ(data.templateCatalogueProblem, "");
    const auto& problems = data.startFileProblems;
    ASSERT_EQ(std::count_if(problems.begin(), problems.end(), [&](const std::string& p) { return p.find("mallit/kerrostalo.ene") != std::string::npos; }), 1)
        << testing::PrintToString(problems);

    std::filesystem::remove(f.Path("mallit/omakotitalo.ene"));
    KaikkiData none;
    none.NewModel(f.Path("Kalvoneri"));
    EXPECT_EQ(none.templateCatalogue.LineCount(100), 0);
    EXPECT_NE(none.templateCatalogueProblem.find("mallit/omakotitalo.ene"), std::string::npos) << none.templateCatalogueProblem;
}

// A library is taken only whole, each row's name as the row dialogs take it; a refused row is named
// by its line in the file, notes in brackets counted.
TEST(KaikkiData, ALibraryRowIsNamedByItsFileLine) {
    ScratchFolder f;
    const std::string row = "Jääkaappi;?;?;?;100.000;50.000;1.000;80.000;-1;0;0\n";
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"a byte the code page lacks", "[huomautus]\n" + row + "[toinen]\nKyl\x81" + row, "Rivi 4: sähkölaitteen nimi sisältää merkin"},
        {"a row that does not split", "[huomautus]\n" + row + "[toinen]\nLiesi;?;?;?;x;1;1;1;-1;0;0\n", "Rivi 4 on virheellinen tai vajaa."},
        {"a bad name", "[huomautus]\n" + row + "[toinen]\nL" + row.substr(row.find(';')), "Rivin 4 nimi on virheellinen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SlaiteVektori library(10, 10);
        const std::string told = ReadLibraryFile(library, f.Write("laitteet.sah", c.text));
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_EQ(library.RowCount(), 0);
    }
    SlaiteVektori library(10, 10);
    EXPECT_EQ(ReadLibraryFile(library, f.Write("laitteet.sah", "[huomautus]\n" + row + "Liesi" + row.substr(row.find(';')))), "");
    EXPECT_EQ(library.RowCount(), 2);
}

// A default.kau group short of a month is not taken: a period would compute in another month's
// place. Without the weather file the new model then has no temperature groups, and the start says so.
TEST(KaikkiData, ADefaultGroupsFileShortOfAMonthIsNamed) {
    ScratchFolder f;
    WriteStartFiles(f);
    std::string kau = "[TARKASTELUHETKI]\nOletus;-1.0;-1.0;-1.0;-1.0;-1.0\n";
    for (int m = 1; m <= 11; ++m) kau += "kk" + std::to_string(m) + ";-5.0;21.0;90.0;50.0;730.0\n";
    f.Write("default.kau", kau);
    KaikkiData data;
    data.NewModel(f.Path("Kalvoneri"));
    EXPECT_EQ(data.periods.count, 0);
    ASSERT_FALSE(data.startFileProblems.empty());
    const std::string& told = data.startFileProblems[0];
    EXPECT_NE(told.find(f.Path("default.kau")), std::string::npos) << told;
    EXPECT_NE(told.find("Tiedostossa on 11 jaksoa; pitää olla 12"), std::string::npos) << told;
    EXPECT_NE(told.find("lämpötilaryhmiä ei käytetä"), std::string::npos) << told;
}

// A group name of default.kau longer than a database gives back: the file is named with its line,
// and the start says that its groups are not used and where the new model's groups come from. A
// name of the longest length opens.
TEST(KaikkiData, ADefaultGroupsFileRefusedSaysWhereTheGroupsComeFrom) {
    for (const std::size_t length : {std::size_t{98}, std::size_t{99}}) {
        SCOPED_TRACE(length);
        ScratchFolder f;
        WriteStartFiles(f);
        std::string kau = "[TARKASTELUHETKI]\n" + std::string(length, 'k') + ";-1.0;-1.0;-1.0;-1.0;-1.0\n";
        for (int m = 1; m <= 12; ++m) kau += "kk" + std::to_string(m) + ";-5.0;21.0;90.0;50.0;730.0\n";
        f.Write("default.kau", kau);
        std::string weather = Header(201) + "Vyöhyke III;-1.000;1.000;-1.000;-1\n";
        for (int m = 1; m <= 12; ++m) weather += "kk;744;0;0;-1\n";
        weather += Header(302) + "Vyöhyke;-1;1;-1;-1;-1;-1;-1;-1;-1;-1;-1\n";
        for (int m = 1; m <= 12; ++m) weather += "kk;744;1;2;3;4;5;6;7;8;9;-1\n";
        f.Write("Saatiedot_13.dat", weather);
        KaikkiData data;
        data.NewModel(f.Path("Kalvoneri"));
        EXPECT_EQ(data.periods.GroupCount(), 1);
        EXPECT_STREQ(data.periods.GetText(0, 0), "Vyöhyke III");
        if (length == 98) {
            EXPECT_EQ(data.startFileProblems, std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(data.startFileProblems.size(), 1u);
        const std::string& told = data.startFileProblems[0];
        EXPECT_NE(told.find(f.Path("default.kau")), std::string::npos) << told;
        EXPECT_NE(told.find("rivi 2"), std::string::npos) << told;
        EXPECT_NE(told.find("lämpötilaryhmiä ei käytetä"), std::string::npos) << told;
        EXPECT_NE(told.find("Saatiedot_13.dat"), std::string::npos) << told;
    }
}

// A start file cut inside its last line (a number cut short reads as another number) is not taken
// and is named; without the language file the files it names are not read as "NO TEXT".
TEST(KaikkiData, StartFilesAreTakenOnlyWhole) {
    for (const char* name : {"varjostus.dat", "laitteet.sah", "lang001.dat"}) {
        SCOPED_TRACE(name);
        ScratchFolder f;
        WriteStartFiles(f);
        std::string text = ScratchFolder::Read(f.Path(name));
        text.pop_back();  // the last line's end
        text.pop_back();
        f.Write(name, text);
        KaikkiData data;
        data.NewModel(f.Path("Kalvoneri"));
        const auto& problems = data.startFileProblems;
        ASSERT_FALSE(problems.empty());
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(f.Path(name)) != std::string::npos && p.find("kesken") != std::string::npos;
        })) << problems[0];
    }
    // Without the main language file the start says what is missing and what that means, in words
    // of its own, and names no file by a text it lacks.
    ScratchFolder f;
    WriteStartFiles(f);
    std::filesystem::remove(f.Path("lang001.dat"));
    KaikkiData data;
    data.NewModel(f.Path("Kalvoneri"));
    ASSERT_FALSE(data.startFileProblems.empty());
    EXPECT_EQ(data.startFileProblems[0], "Tiedostoa ei voitu lukea:\n" + f.Path("lang001.dat") + "\n\nTiedostoa ei ole.\n\n" +
                                             KaikkiData::kNoLanguage);
    for (const std::string& problem : data.startFileProblems)
        EXPECT_EQ(problem.find(KieliSanasto::kNoText), std::string::npos) << problem;
    EXPECT_EQ(data.applianceLibrary.count + data.structureLibrary.count + data.shadingTables.count, 0);
}

// A language file is taken for what it holds: the sections it lacks are named at start and show
// "NO TEXT", and the other texts and the files it names are read (the shading tables among them).
TEST(KaikkiData, ALanguageFileWithoutASectionIsTakenForWhatItHolds) {
    for (const auto& [name, section, lacks] : {std::tuple{"lang001.dat", 183, true}, std::tuple{"lang101.dat", 214, false}}) {
        SCOPED_TRACE(name);
        ScratchFolder f;
        WriteStartFiles(f);
        std::string text = ScratchFolder::Read(f.Path(name));
        const std::size_t at = text.find(Header(section));
        ASSERT_NE(at, std::string::npos);
        text.replace(at, Header(section).size(), "");
        // A section with fewer lines than are read is named with its count.
        if (lacks) text.replace(text.find("\nVaaka\n"), 7, "\n");
        f.Write(name, text);
        KaikkiData data;
        data.NewModel(f.Path("Kalvoneri"));
        const auto& problems = data.startFileProblems;
        const auto language = std::find_if(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.starts_with("Kielitiedostosta " + f.Path(name) + " puuttuu tekstejä");
        });
        ASSERT_NE(language, problems.end()) << testing::PrintToString(problems);
        const std::string& told = *language;
        EXPECT_NE(told.find("[ ==== " + std::to_string(section) + " ==== ]"), std::string::npos) << told;
        EXPECT_EQ(told.find("[ ==== 301 ==== ]: 9 riviä, luetaan 10") != std::string::npos, lacks) << told;
        EXPECT_NE(told.find("\"NO TEXT\""), std::string::npos) << told;
        EXPECT_TRUE(data.HasShadingTables());
        EXPECT_EQ(data.applianceLibrary.count, 1);
        EXPECT_EQ(data.structureLibrary.count, 1);
        EXPECT_STREQ(lacks ? data.vocabulary.Text(183, 1) : data.vocabulary.Text2(214, 1), KieliSanasto::kNoText);
        EXPECT_STREQ(data.vocabulary.Text(351, 1), "Asunto");
    }
}

TEST(KaikkiData, WeatherFileReplacesGroupsOnlyWhenWholeAndTellsWhyNot) {
    ScratchFolder f;
    WriteStartFiles(f);
    // A weather file of one temperature and one radiation group, twelve months each.
    auto weather = [](const std::string& group, int temperatureMonths, int radiationMonths) {
        std::string text = "// source notes before the first section\n" + Header(201) + group + ";-1.000;1.000;-1.000;-1\n";
        for (int m = 1; m <= temperatureMonths; ++m) text += "kk;744;0;0;-1\n";
        if (radiationMonths < 0) return text;
        text += Header(302) + "Vyöhyke;-1;1;-1;-1;-1;-1;-1;-1;-1;-1;-1\n";
        for (int m = 1; m <= radiationMonths; ++m) text += "kk;744;1;2;3;4;5;6;7;8;9;-1\n";
        return text;
    };
    auto replacedIn = [](std::string text, const std::string& part, const std::string& by) {
        return text.replace(text.find(part), part.size(), by);
    };
    f.Write("Saatiedot_13.dat", weather("Perus", 12, 12));
    KaikkiData data;
    data.NewModel(f.Path("Kalvoneri"));
    EXPECT_EQ(data.startFileProblems, std::vector<std::string>{});
    EXPECT_EQ(data.periods.count, 13);  // the default.kau groups are gone
    EXPECT_EQ(data.periods.GroupCount(), 1);
    EXPECT_EQ(data.radiation.count, 13);
    EXPECT_EQ(data.radiation.SumOrientation(0, 9, 1), 9.0);

    // A damaged file of zone 2 in the study model: nothing changes, and the answer names the
    // file and what is wrong.
    data.calculationModel = 1;
    const std::string path = f.Path("Saatiedot_22.dat");
    const struct {
        const char* what;
        std::string text;  // the file; empty: none
        const char* reason;
    } cases[] = {
        {"missing", "", "Tiedostoa ei ole."},
        {"no radiation", weather("Opiskelu", 12, -1), "osa 302"},
        {"a bad row", weather("Opiskelu", 12, 12) + "rikki;x;1;2;3;4;5;6;7;8;9;-1\n", "rivi 14"},
        {"a short radiation group", weather("Opiskelu", 12, 6), "kesken"},
        {"radiation the row does not keep", weather("Opiskelu", 12, 12) + "kk;744;1000000001;2;3;4;5;6;7;8;9;-1\n",
         "Osan 302 rivi 14: säteily on 1000000001; sallittu on"},
        // The zone's weather holds only what the group dialogs take.
        {"outdoor temperature below what a dialog takes", replacedIn(weather("Opiskelu", 12, 12), "kk;744;0;0;-1", "Tammikuu;744;21;-500;-1"),
         "Osan 201 rivi 2 (Tammikuu): ulkolämpötila on -500"},
        {"negative radiation", replacedIn(weather("Opiskelu", 12, 12), "kk;744;1;2;", "Tammikuu;744;1;-500;"),
         "Osan 302 rivi 2 (Tammikuu): säteily on -500"},
        // A negative length marks a header, but one that the row line would write as 0 would not.
        {"a header length the file cannot keep", Header(201) + "Perus;-0.0004;1.000;-1.000;-1\nkk;744;0;0;-1\n" + Header(302) + "V;-1;1;-1;-1;-1;-1;-1;-1;-1;-1;-1\n",
         "Osan 201 rivi 1: ryhmän otsikkorivin pituus on -0.0004"},
        {"binary", std::string("\x7f" "ELF\0\1\2", 7), "tekstitiedosto: rivillä 1 on NUL-merkki (merkki 5)"},
        // A period before the first group header belongs to no group, and no save could write it.
        {"no first temperature header", Header(201) + "kk;744;0;0;-1\n" + weather("Opiskelu", 12, 12).substr(weather("Opiskelu", 12, 12).find(Header(201)) + Header(201).size()),
         "Osan 201 rivi 1 ei ole lämpötilaryhmän otsikkorivi"},
        {"no first radiation header", weather("Opiskelu", 12, -1) + Header(302) + "kk;744;1;2;3;4;5;6;7;8;9;-1\n",
         "Osan 302 rivi 1 ei ole säteilyryhmän otsikkorivi"},
    };
    auto rows = [](ZELvektori& t) {
        std::string out;
        for (int r = 0; r < t.RowCount(); ++r) out += KaikkiData::RowLine(t, r) + "\n";
        return out;
    };
    const std::string periods = rows(data.periods), radiation = rows(data.radiation);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        if (!c.text.empty()) f.Write("Saatiedot_22.dat", c.text);
        const std::string told = data.LoadWeatherData(2);
        EXPECT_EQ(told.rfind("Tiedostoa ei voitu lukea:\n" + path + "\n\n", 0), 0u) << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_EQ(data.WeatherDataProblem(2), told);
        EXPECT_EQ(rows(data.periods), periods);
        EXPECT_EQ(rows(data.radiation), radiation);
    }
    f.Write("Saatiedot_22.dat", weather("Opiskelu", 12, 12));
    EXPECT_EQ(data.LoadWeatherData(2), "");
    EXPECT_STREQ(data.periods.GetText(0, 0), "Opiskelu");
}

// A file of the template folder opened as a project is a template chosen, however its path reaches
// it; a copy of a template elsewhere is a project of its own.
TEST(KaikkiData, AFileOfTheTemplateFolderIsATemplateHoweverItIsReached) {
    ScratchFolder f;
    KaikkiData data;
    data.programPath = f.Path("Kalvoneri");
    const std::string house = f.Write("mallit/omakotitalo.ene", "[ ==== 1 ==== ]\n7\n");
    f.Write("omakotitalo.ene", "[ ==== 1 ==== ]\n7\n");
    f.Write("mallit/vanhat/talo.ene", "[ ==== 1 ==== ]\n7\n");
    std::filesystem::create_directory_symlink(f.Path("mallit"), f.Path("linkki"));
    std::filesystem::create_symlink(house, f.Path("oma.ene"));
    const struct {
        std::string path;
        bool isTemplate;
    } cases[] = {
        {house, true},
        {f.Path("mallit/../mallit/omakotitalo.ene"), true},
        {f.Path("linkki/omakotitalo.ene"), true},
        {f.Path("oma.ene"), true},  // a link to the template is the template
        {f.Path("omakotitalo.ene"), false},
        {f.Path("mallit/vanhat/talo.ene"), false},
        {f.Path("mallit/puuttuu.ene"), false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(data.IsTemplateFile(c.path), c.isTemplate) << c.path;
    data.programPath = "?";  // no program folder: nothing is a template
    EXPECT_FALSE(data.IsTemplateFile(house));
}
