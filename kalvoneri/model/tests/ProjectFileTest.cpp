// The project file: what is saved loads back; older sections and damaged files read as the program
// reads them, and a rejected file changes nothing.

#include "EngineTestModel.h"
#include "TestFiles.h"
#include "common/ZELkryptaus.h"
#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "platform/core/SafeFile.h"
#include "platform/core/cp1252.h"
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace {

std::string Section(int n, std::initializer_list<std::string> lines = {}) {
    std::string s = "[ ==== " + std::to_string(n) + " ==== ]\n";
    for (const auto& l : lines) s += l + "\n";
    return s;
}

const std::string kAccepted = Section(1, {"7"}) + Section(2, {"20"});

// A row line with its field `field` (0-based) replaced by `text`.
std::string WithNumber(const std::string& line, int field, const std::string& text) {
    std::size_t from = 0;
    for (int i = 0; i < field; ++i) from = line.find(';', from) + 1;
    const std::size_t end = line.find(';', from);
    return line.substr(0, from) + text + (end == std::string::npos ? "" : line.substr(end));
}
const std::string kHeatedSpace =
    "Asuinkerros;300.000;2000.000;16.000;0.000;120.000;10.512;360.000;40.000;0.750;0.070;0.000;15.000;0.000;70.000;"
    "50.000;-0.700;23.000;1.000;4.000;3.000;1";

// Every row of two tables: same texts (an empty or absent one reads back "?"), doubles within the
// file's 3 decimals, same integers.
void ExpectSameRows(const ZELvektori& a, const ZELvektori& b, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(a.count, b.count);
    for (int r = 0; r < a.count; ++r) {
        const ZELalkio &x = *a.Row(r), &y = *b.Row(r);
        for (int c = 0; c < x.TextCount(); ++c)
            EXPECT_STREQ(x.Text(c) && *x.Text(c) ? x.Text(c) : "?", y.Text(c)) << r << "/" << c;
        for (int c = 0; c < x.DoubleCount(); ++c) EXPECT_NEAR(x.Double(c), y.Double(c), 0.0005) << r << "/" << c;
        for (int c = 0; c < x.IntCount(); ++c) EXPECT_EQ(x.Int(c), y.Int(c)) << r << "/" << c;
    }
}

void ExpectSameModel(const KaikkiData& a, const KaikkiData& b) {
    ExpectSameRows(a.spaces, b.spaces, "spaces");
    ExpectSameRows(a.periods, b.periods, "periods");
    ExpectSameRows(a.radiation, b.radiation, "radiation");
    ExpectSameRows(a.components, b.components, "components");
    ExpectSameRows(a.ventilation, b.ventilation, "ventilation");
    ExpectSameRows(a.appliances, b.appliances, "appliances");
    ASSERT_EQ(a.parameters.count, b.parameters.count);
    for (int i = 0; i < a.parameters.count; ++i) {
        EXPECT_EQ(a.parameters.keys[i], b.parameters.keys[i]);
        EXPECT_NEAR(a.parameters.values[i], b.parameters.values[i], 0.000005) << a.parameters.keys[i];
    }
    for (int s : {100, 101, 102, 201, 202, 203, 204, 205, 206, 301, 302, 303, 304, 305, 306, 307}) {
        ASSERT_EQ(a.projectTexts.LineCount(s), b.projectTexts.LineCount(s)) << s;
        for (int i = 1; i <= a.projectTexts.LineCount(s); ++i)
            EXPECT_STREQ(a.projectTexts.Line(s, i), b.projectTexts.Line(s, i)) << s << "/" << i;
    }
    EXPECT_NEAR(a.energyPrice, b.energyPrice, 0.0005);
    EXPECT_NEAR(a.heatingEfficiency, b.heatingEfficiency, 0.0005);
    EXPECT_NEAR(a.periods.a0, b.periods.a0, 0.0005);
    EXPECT_NEAR(a.periods.tau0, b.periods.tau0, 0.0005);
    EXPECT_EQ(a.currency, b.currency);
    EXPECT_EQ(a.calculationModel, b.calculationModel);
    EXPECT_EQ(a.climateZone, b.climateZone);
    const int ia[] = {a.reservedA, a.reservedB, a.reservedC, a.reservedD, a.pictureStorage, a.blackWhitePrint};
    const int ib[] = {b.reservedA, b.reservedB, b.reservedC, b.reservedD, b.pictureStorage, b.blackWhitePrint};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ia[i], ib[i]) << i;
}

// The model computes, and its yearly heating energy is a finite number.
void ExpectFiniteHeating(KaikkiData& data) {
    TEnergiaLaskenta engine;
    engine.SetData(&data);
    engine.Calculate();
    double heating[15];
    data.resultsKwh.GetRow(733, 0, heating);
    EXPECT_TRUE(std::isfinite(heating[0]));
}

// A model with rows of every table and kind and values away from the defaults.
void FillModel(KaikkiData& data) {
    testmodel::AddWeather(data);
    testmodel::AddSpace(data, "Asunto A");
    testmodel::AddSpace(data, "Asunto B", 3, false);
    const char* st[] = {"Varasto"};
    const double sd[tila::kDoubles] = {50.5, 0, 0, 0, 20.125, 0, 60, 40, 0.8, 0.09, 0, 0, 0, 0, 0, -0.7, 23, 1, 2.5, 3};
    const int other = tila::kOther;
    data.spaces.AddRow(st, sd, &other);
    const char* ct[] = {"Ovi", "/kuvat/ovi.bmp", "x", "y", "z"};
    const double cd[rakosa::kDoubles] = {1.0, 2.1};
    const int ci[] = {5, 1, 1, 0, 0, 0};
    data.components.AddRow(ct, cd, ci);
    const char* vt[] = {"Poistoilmalämpöpumppu", "?"};
    const double vd[iv::kDoubles] = {1, 120, 100, 0, -1, 24, 7, 1, 5.5, 2.8};
    const int vi[] = {iv::kMechanical, 1, 1, iv::kHeatPumpHotWater};
    data.ventilation.AddRow(vt, vd, vi);
    const char* at[] = {"Valaistus", "", "", ""};
    const double ad[slaite::kDoubles] = {1234.567, 0, 1, 3.25};
    const int ai[] = {1, 1, slaite::kAnnual};
    data.appliances.AddRow(at, ad, ai);
    data.energyPrice = 0.123;
    data.heatingEfficiency = 0.85;
    data.periods.a0 = 0.8;
    data.periods.tau0 = 30;
    data.currency = "EUR";
    data.calculationModel = 1;
    data.climateZone = 2;
    data.reservedA = 11, data.reservedB = -12, data.reservedC = 13, data.reservedD = 14;
    data.pictureStorage = 1, data.blackWhitePrint = 1;
    data.parameters.Set(241, -29);
    data.parameters.Set(264, 1.12346);
    data.parameters.Add(999, 0.5);
    data.projectTexts.AppendLine(205, "Lämmitys: kaukolämpö");
    data.projectTexts.ReplaceLine(101, 3, "Rakennus 3");
}

}  // namespace

TEST(ProjectFile, SavedModelsLoadBackTheSame) {
    ScratchFolder f;
    for (bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "filled model" : "new model");
        KaikkiData saved;
        saved.NewModel(f.Path("Kalvoneri"));  // no start files: the default space only
        if (filled) FillModel(saved);
        const std::string path = f.Path(filled ? "taysi.ene" : "uusi.ene");
        ASSERT_EQ(saved.SaveProject(path), 0);
        EXPECT_EQ(saved.projectFile.fileName, path);

        KaikkiData loaded;
        platform::StringList log;
        ASSERT_EQ(loaded.LoadProject(path, &log), 1) << loaded.refusedValue;
        EXPECT_EQ(log.Count(), 0) << log.Get(0);
        ExpectSameModel(saved, loaded);
        EXPECT_EQ(loaded.projectFile.fileName, path);
    }
}

// A row number above 1e7 is written in exponent form with 7 significant digits, and the reader takes
// it back as written: a space of 2.500000E+07 m3 opens, saves as the same text and opens again as the
// same model; one with an eighth significant digit, which the row would not keep, is refused naming
// the field.
TEST(ProjectFile, ARowNumberInExponentFormOpensSavesAndReopensAsWritten) {
    ScratchFolder f;
    const std::string file = platform::Utf8ToCp1252(ScratchFolder::Read(
        std::string(SUITE_SOURCE_DIR) + "/kalvoneri/model/fuzz/corpus/project/space_volume_in_exponent_form.ene"));
    KaikkiData opened, again;
    ASSERT_EQ(opened.LoadProject(f.Write("suuri.ene", file), nullptr), 1) << opened.refusedValue;
    EXPECT_EQ(opened.spaces.GetDouble(0, tila::kVolume), 2.5e7);
    EXPECT_EQ(opened.spaces.GetDouble(0, tila::kBuildingVolume), 2.5e7);
    ASSERT_EQ(opened.SaveProject(f.Path("tallennettu.ene")), 0) << opened.savingRefused;
    EXPECT_NE(ScratchFolder::Read(f.Path("tallennettu.ene")).find("Asuinkerros;2.500000E+07;"), std::string::npos);
    ASSERT_EQ(again.LoadProject(f.Path("tallennettu.ene"), nullptr), 1) << again.refusedValue;
    ExpectSameModel(opened, again);

    std::string finer = file;
    finer.replace(finer.find("2.500000E+07"), 12, "25000001.000");
    KaikkiData refused;
    EXPECT_EQ(refused.LoadProject(f.Write("tarkka.ene", finer), nullptr), 0);
    EXPECT_NE(refused.refusedValue.find("lämmitetty ilmatilavuus on 25000001"), std::string::npos) << refused.refusedValue;
}

// A project-text section holds any number of lines, none included, the last one (the consumption
// data) too: what is saved opens as saved, over whatever the open model held, and nothing is told
// missing.
TEST(ProjectFile, ProjectTextSectionsOfAnyNumberOfLinesOpenAsSaved) {
    ScratchFolder f;
    KaikkiData saved;
    saved.NewModel(f.Path("Kalvoneri"));
    saved.projectTexts.DeleteSection(307, 0);
    saved.projectTexts.AppendLine(307, "Kulutus 2025: 12 000 kWh");
    saved.projectTexts.DeleteSection(306, 0);
    for (int i = 1; i <= 5; ++i) saved.projectTexts.AppendLine(201, "huomio " + std::to_string(i));
    ASSERT_EQ(saved.SaveProject(f.Path("tekstit.ene")), 0);
    KaikkiData loaded;
    loaded.NewModel(f.Path("Kalvoneri"));  // four lines in 306, three in 307
    ASSERT_EQ(loaded.LoadProject(f.Path("tekstit.ene"), nullptr), 1) << loaded.refusedValue;
    EXPECT_TRUE(loaded.missingSections.empty());
    EXPECT_EQ(loaded.cutSection, 0);
    EXPECT_EQ(loaded.projectTexts.LineCount(307), 1);
    EXPECT_EQ(loaded.projectTexts.LineCount(306), 0);
    EXPECT_EQ(loaded.projectTexts.LineCount(201), 5);
    ExpectSameModel(saved, loaded);
}

// A text line with a byte the file's code page lacks (a part of a UTF-8 letter) is refused at open,
// naming the field where the dialogs show it, and the model open before stays; a save of such a
// text names the same field.
TEST(ProjectFile, ATextLineOutsideTheCodePageIsRefusedAtOpenNamingItsField) {
    ScratchFolder f;
    KaikkiData model;
    model.NewModel(f.Path("Kalvoneri"));
    ASSERT_EQ(model.SaveProject(f.Path("hyva.ene")), 0) << model.savingRefused;
    const std::string good = ScratchFolder::Read(f.Path("hyva.ene"));
    const struct {
        int section, line;  // in the file; the model's text section is the file's less 603 (704 -> 101) or as listed
        int texts;
        const char* place;
    } cases[] = {
        {704, 3, 101, "Osion 704 rivi 3 (Energiatodistus, Päätiedot: Osoite, rivi 3): energiatodistuksen tekstirivi sisältää merkin"},
        {704, 16, 101, "Osion 704 rivi 16 (Energiatodistus, Laskennan lähtötiedot: Lämmönvaraajat, rivi 1)"},
        {710, 1, 100, "Osion 710 rivi 1 (Projektin asetukset, Tulosteen tekstit: Tulosteen alkuteksti): tulosteen tekstirivi"},
        {712, 1, 202, "Osion 712 rivi 1 (Energiatodistus, Huomiot ja toimenpide-ehdotukset: Ylä- ja alapohja, huomiot)"},
        {723, 2, 303, "Osion 723 rivi 2 (Energiatodistus, Huomiot ja toimenpide-ehdotukset: Lämmitysjärjestelmät, toimenpide 2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        KaikkiData saving;
        saving.NewModel(f.Path("Kalvoneri"));
        while (saving.projectTexts.LineCount(c.texts) < c.line) saving.projectTexts.AppendLine(c.texts, " ");
        saving.projectTexts.ReplaceLine(c.texts, c.line, "Kyl\x81 A");
        EXPECT_NE(saving.SaveProject(f.Path("ei.ene")), 0);
        EXPECT_EQ(saving.savingRefused.rfind(c.place, 0), 0u) << saving.savingRefused;

        // The same line in a file: refused at open, naming it; the open model stays.
        std::string file = good;
        const std::string header = "[ ==== " + std::to_string(c.section) + " ==== ]\n";
        std::size_t at = file.find(header);
        ASSERT_NE(at, std::string::npos);
        at += header.size();
        std::string lines;
        for (int i = 1; i <= c.line; ++i) lines += i == c.line ? "Kyl\x81 A\n" : " \n";
        // The lines the section had are replaced up to the next header.
        const std::size_t end = file.find("[ ====", at);
        file.replace(at, end - at, lines);
        ASSERT_EQ(model.LoadProject(f.Write("vaara.ene", file), nullptr), 0);
        EXPECT_EQ(model.refusedValue.rfind(c.place, 0), 0u) << model.refusedValue;
        EXPECT_EQ(model.projectFile.fileName, f.Path("hyva.ene"));
    }
}

TEST(ProjectFile, ScrambledImageIsSavedScrambledAndPlainPlain) {
    ScratchFolder f;
    KaikkiData data;
    testmodel::AddWeather(data);
    testmodel::AddSpace(data, "Tila");
    ASSERT_EQ(data.SaveProject(f.Path("plain.ene")), 0);
    platform::StringList written;
    ASSERT_TRUE(written.LoadFromFile(f.Path("plain.ene")));
    EXPECT_FALSE(ZELkryptaus::IsScrambled(written));

    platform::StringList scrambled;
    ZELkryptaus().Scramble(written, scrambled);
    ASSERT_TRUE(scrambled.SaveToFile(f.Path("scrambled.ene")));
    KaikkiData other;
    ASSERT_EQ(other.LoadProject(f.Path("scrambled.ene"), nullptr), 1);
    ExpectSameModel(data, other);
    ASSERT_EQ(other.SaveProject(f.Path("again.ene")), 0);
    ASSERT_TRUE(written.LoadFromFile(f.Path("again.ene")));
    EXPECT_TRUE(ZELkryptaus::IsScrambled(written));
    KaikkiData third;
    ASSERT_EQ(third.LoadProject(f.Path("again.ene"), nullptr), 1);
    ExpectSameModel(data, third);
}

TEST(ProjectFile, PicturesUnderTheProjectFolderBecomeRelative) {
    ScratchFolder f;
    KaikkiData data;
    testmodel::AddWeather(data);
    testmodel::AddSpace(data, "Tila", 1);
    const std::string inside = f.Folder() + "/kuvat/seina.bmp", outside = "/muualla/kuva.bmp";
    data.components.Row(0)->SetText(rakosa::kPicture, inside.c_str());
    data.components.Row(1)->SetText(rakosa::kPicture, outside.c_str());
    data.appliances.Row(0)->SetText(slaite::kPicture, inside.c_str());
    ASSERT_EQ(data.SaveProject(f.Path("p.ene")), 0);
    EXPECT_STREQ(data.components.GetText(0, rakosa::kPicture), "/kuvat/seina.bmp");
    EXPECT_STREQ(data.components.GetText(1, rakosa::kPicture), outside.c_str());
    EXPECT_STREQ(data.appliances.GetText(0, slaite::kPicture), "/kuvat/seina.bmp");
    KaikkiData loaded;
    ASSERT_EQ(loaded.LoadProject(f.Path("p.ene"), nullptr), 1);
    EXPECT_EQ(loaded.components.name, f.Folder());
    EXPECT_EQ(loaded.appliances.name, f.Folder());
}

// One case of a file read into a model that already holds a space, the weather groups, components,
// ventilation and appliances.
struct LoadCase {
    const char* name;
    std::string file;
    int result;
    std::function<void(const KaikkiData&, const platform::StringList&)> check;
};

TEST(ProjectFile, LoadCases) {
    const double heat = 1.0 / 3.0;
    const LoadCase cases[] = {
        {"version 19 is rejected", Section(1, {"7"}) + Section(2, {"19"}) + Section(102, {"X;1;1"}), 0,
         [](const KaikkiData& d, const platform::StringList&) {
             EXPECT_EQ(d.spaces.count, 1);
             EXPECT_EQ(d.components.count, 10);
             EXPECT_EQ(d.calculationModel, 1);
             // The open project's file image stays as it was.
             EXPECT_EQ(d.projectFile.lines.Lines(), std::vector<std::string>{"edellinen"});
             EXPECT_EQ(d.projectFile.fileName, "vanha.ene");
         }},
        {"sections 1 and 2 missing", Section(3, {"0", "3"}), 0,
         [](const KaikkiData& d, const platform::StringList&) {
             EXPECT_EQ(d.ventilation.count, 3);
             EXPECT_EQ(d.projectFile.lines.Lines(), std::vector<std::string>{"edellinen"});
         }},
        {"empty file", "", 0,
         [](const KaikkiData& d, const platform::StringList&) {
             EXPECT_EQ(d.appliances.count, 2);
             EXPECT_EQ(d.projectFile.lines.Lines(), std::vector<std::string>{"edellinen"});
             EXPECT_EQ(d.projectFile.fileName, "vanha.ene");
         }},
        {"kind and version alone", kAccepted, 1,
         [](const KaikkiData& d, const platform::StringList&) {
             EXPECT_EQ(d.calculationModel, 0);
             EXPECT_EQ(d.climateZone, 2);
             EXPECT_EQ(d.spaces.count, 1);
             EXPECT_EQ(d.periods.count, 26);
             EXPECT_EQ(d.radiation.count + d.components.count + d.ventilation.count + d.appliances.count, 0);
             EXPECT_TRUE(d.droppedRows.empty());
         }},
        {"section 3 with one line", kAccepted + Section(3, {"1"}), 1,
         [](const KaikkiData& d, const platform::StringList&) {
             EXPECT_EQ(d.calculationModel, 1);
             EXPECT_EQ(d.climateZone, 3);
         }},
        {"section 3 out of range", kAccepted + Section(3, {"0", "9"}), 0,
         [](const KaikkiData& d, const platform::StringList&) {
             EXPECT_EQ(d.refusedValue, "Osion 3 rivi 2: säävyöhyke on 9; sallittu on kokonaisluku 1 ... 4");
             EXPECT_EQ(d.calculationModel, 1);
             EXPECT_EQ(d.climateZone, 2);
         }},
        {"calculation model out of range", kAccepted + Section(3, {"5", "3"}), 0,
         [](const KaikkiData& d, const platform::StringList&) {
             EXPECT_EQ(d.refusedValue, "Osion 3 rivi 1: laskentamalli on 5; sallittu on kokonaisluku 0 ... 1");
         }},
        {"older spaces and ventilation",
         kAccepted + Section(101, {"Vanha;100;2000;16;0;80;8;1"}) + Section(501, {"IV;?;0.9;150;220;60;17;2;0;1;0"}) +
             Section(701, {"0.1", "0.9"}),
         1,
         [](const KaikkiData& d, const platform::StringList& log) {
             ASSERT_EQ(d.spaces.count, 1);
             // What the older row lacks reads 0 as that version computed it: the building volume is
             // the heated volume, the heating from the settings, no cooling, group 1.
             const double want[] = {100, 2000, 16, 0, 80, 8, 100, 0, 0.9, 0.1, 0, 0, 0, 0, 0, -0.7, 23, 1, 0, 0};
             for (int c = 0; c < tila::kDoubles; ++c) EXPECT_EQ(d.spaces.GetDouble(0, c), want[c]) << c;
             EXPECT_EQ(d.spaces.GetInt(0, 0), 1);
             ASSERT_EQ(d.ventilation.count, 1);
             const double vent[] = {0.9, 150, 220, 60, 17, 0, 0, 0, 0, 0};
             for (int c = 0; c < iv::kDoubles; ++c) EXPECT_EQ(d.ventilation.GetDouble(0, c), vent[c]) << c;
             EXPECT_EQ(d.ventilation.GetInt(0, iv::kKind), 2);
             EXPECT_EQ(d.ventilation.GetInt(0, iv::kTemperatureGroup), 1);
             EXPECT_EQ(log.Count(), 0);
             // An older file is told as such, with what its rows lacked; not as a file cut short.
             ASSERT_EQ(d.olderLayouts.size(), 3u);
             EXPECT_NE(d.olderLayouts[0].find("ilmanvuotoluku n50 0"), std::string::npos) << d.olderLayouts[0];
             EXPECT_NE(d.olderLayouts[1].find("käyntiaika 0 h/vrk"), std::string::npos) << d.olderLayouts[1];
             // Without temperature groups of its own, it computes with the program's.
             EXPECT_EQ(d.olderLayouts[2].rfind("lämpötilaryhmät: tiedostossa ei ole niitä", 0), 0u) << d.olderLayouts[2];
             EXPECT_TRUE(d.missingSections.empty());
             EXPECT_EQ(d.cutSection, 0);
         }},
        {"older radiation rows", kAccepted + Section(301, {"Säteily;-1;0;0;0;0;0;0;0;0;0;vanha", "Tammi;744;1;2;3;4;5;6;7;8;9;vanha"}), 1,
         [](const KaikkiData& d, const platform::StringList&) {
             ASSERT_EQ(d.radiation.count, 2);
             EXPECT_EQ(d.radiation.GetDouble(1, 0), 744);
             EXPECT_EQ(d.radiation.GetDouble(1, 9), 9);
             EXPECT_EQ(d.radiation.GetInt(1, 0), 0);
             EXPECT_EQ(d.olderLayouts.size(), 2u);
         }},
        {"whole-number lines without a number", kAccepted + Section(3, {"x", "2"}) + Section(703, {"1", "-2", "3", "4", "abc", "1"}), 1,
         [](const KaikkiData& d, const platform::StringList&) {
             // They read as the C library reads them, and the user is told so.
             EXPECT_EQ(d.calculationModel, 0);
             EXPECT_EQ(d.climateZone, 2);
             EXPECT_EQ(d.pictureStorage, 0);
             EXPECT_EQ(d.reservedD, -2);
             EXPECT_EQ(d.linesReadAsNumbers, (std::vector<std::string>{"Osion 3 rivi 1: \"x\" luettiin arvoksi 0",
                                                                       "Osion 703 rivi 5: \"abc\" luettiin arvoksi 0"}));
         }},
        {"older texts", kAccepted + Section(901, {"a", "b"}), 1,
         [](const KaikkiData& d, const platform::StringList&) {
             ASSERT_EQ(d.projectTexts.LineCount(100), 2);
             EXPECT_STREQ(d.projectTexts.Line(100, 2), "b");
         }},
        {"parameters without 241-248 and without the constants",
         kAccepted + Section(705, {"101;1", "251;0.5", "201;3", "201;1"}), 1,
         [heat](const KaikkiData& d, const platform::StringList& log) {
             // A key given again is left out and named.
             EXPECT_EQ(d.droppedRows, (std::map<int, int>{{705, 1}}));
             ASSERT_EQ(log.Count(), 1);
             EXPECT_EQ(log.Get(0).rfind("ryhmaID=705, rivi 4: ", 0), 0u) << log.Get(0);
             EXPECT_EQ(d.droppedLines.at(705), (std::vector<std::string>{
                                                   "rivi 4: \"201;1\" (sama avain on jo aiemmalla rivillä, jonka arvo otettiin)"}));
             EXPECT_EQ(d.parameters.GetDouble(201), 3.0);
             EXPECT_EQ(d.parameters.GetDouble(246), 0.0);
             EXPECT_EQ(d.parameters.GetDouble(241), -32.0);
             EXPECT_EQ(d.parameters.GetDouble(248), 0.0);
             EXPECT_EQ(d.parameters.GetDouble(245), 21.0);
             EXPECT_EQ(d.parameters.GetDouble(251), 0.5);
             EXPECT_EQ(d.parameters.GetDouble(252), 0.0);  // 251 present: 252 not added
             EXPECT_EQ(d.parameters.GetDouble(101), 4200.0);
             EXPECT_EQ(d.parameters.GetDouble(111), heat);
             EXPECT_EQ(d.parameters.GetDouble(110), 2.0);
             EXPECT_EQ(d.parameters.GetDouble(266), 200.0);
             double v = -1;
             EXPECT_EQ(d.parameters.Find(349, &v), 1);
         }},
        {"no parameter section keeps the model's", kAccepted, 1,
         [](const KaikkiData& d, const platform::StringList&) {
             EXPECT_EQ(d.parameters.GetDouble(241), -29.0);
             EXPECT_EQ(d.parameters.GetDouble(242), 0.0);  // 241 present: nothing of its group added
             EXPECT_EQ(d.parameters.GetDouble(101), 4200.0);
             EXPECT_EQ(d.parameters.GetDouble(264), 1.09);
         }},
        {"letters and missing lines in the number sections",
         kAccepted + Section(701, {"0.07", "0,9"}) + Section(702, {"Suomen markka ja eu"}) + Section(703, {"abc", "2147483647"}),
         1,
         [](const KaikkiData& d, const platform::StringList&) {
             EXPECT_EQ(d.energyPrice, 0.07);
             EXPECT_EQ(d.heatingEfficiency, 0.9);  // a decimal comma, as the rows and parameters read it
             EXPECT_EQ(d.periods.tau0, 15.0);  // line absent: kept, and named
             EXPECT_EQ(d.settingLinesKept, (std::vector<std::string>{"Osion 701 rivi 3", "Osion 701 rivi 4", "Osion 703 rivi 3",
                                                                 "Osion 703 rivi 4", "Osion 703 rivi 5", "Osion 703 rivi 6"}));
             EXPECT_EQ(d.currency, "Suomen markka ja eu");  // as long as the settings dialog keeps
             EXPECT_EQ(d.reservedC, 0);
             EXPECT_EQ(d.reservedD, 2147483647);
         }},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder f;
        KaikkiData data;
        testmodel::AddWeather(data);
        testmodel::AddSpace(data, "Tila");
        data.calculationModel = 1;
        data.climateZone = 2;
        data.parameters.Clear();
        data.parameters.Add(241, -29);
        data.projectFile.lines.Add("edellinen");
        data.projectFile.fileName = "vanha.ene";
        data.droppedRows[401] = 5;  // from an earlier read
        platform::StringList log;
        EXPECT_EQ(data.LoadProject(f.Write("p.ene", c.file), &log), c.result);
        c.check(data, log);
    }
}

// An older file's radiation rows take their temperature groups from the program's weather data: with
// none, the model could never be saved, so the file is refused and names what is missing; with the
// weather loaded, it opens and saves.
TEST(ProjectFile, OlderRadiationRowsWithoutAnyTemperatureGroupsOpenOnlyBesideTheWeather) {
    const std::string older = kAccepted + Section(301, {"Säteily;-1;0;0;0;0;0;0;0;0;0;vanha", "Tammi;744;1;2;3;4;5;6;7;8;9;vanha"});
    ScratchFolder f;
    KaikkiData data;
    data.NewModel(f.Path("Kalvoneri"));  // no start files: no weather data
    ASSERT_EQ(data.periods.count, 0);
    EXPECT_EQ(data.LoadProject(f.Write("vanha.ene", older), nullptr), 0);
    EXPECT_EQ(data.refusedValue.rfind("Osio 201: projektissa on säteilyryhmiä mutta ei lämpötilaryhmiä", 0), 0u) << data.refusedValue;
    EXPECT_EQ(data.radiation.count, 0);

    testmodel::AddWeather(data);
    ASSERT_EQ(data.LoadProject(f.Path("vanha.ene"), nullptr), 1) << data.refusedValue;
    EXPECT_EQ(data.SaveProject(f.Path("tallennettu.ene")), 0) << data.savingRefused;
}

// A project file cut short: the sections it lacks are named in write order, with the section the
// cut may have gone through; a whole file, also one without the sections of empty tables, lacks
// nothing.
TEST(ProjectFile, AFileCutShortNamesTheSectionsItLacks) {
    ScratchFolder f;
    KaikkiData saved;
    saved.NewModel(f.Path("Kalvoneri"));
    ASSERT_EQ(saved.SaveProject(f.Path("uusi.ene")), 0);  // no radiation, components, ventilation, appliances
    FillModel(saved);
    ASSERT_EQ(saved.SaveProject(f.Path("taysi.ene")), 0);
    std::string whole;
    ASSERT_TRUE(platform::ReadTextFile(f.Path("taysi.ene"), whole));
    auto before = [&whole](int section) {
        return whole.substr(0, whole.find("[ ==== " + std::to_string(section) + " ==== ]"));
    };
    // Cut in the first line of a section, just after its first field.
    auto inside = [&whole](int section) {
        const std::size_t header = whole.find("[ ==== " + std::to_string(section) + " ==== ]");
        return whole.substr(0, whole.find(';', header) + 1);
    };
    // Cut after the header of the last section and `lines` of its lines.
    auto lastLines = [&whole](int lines) {
        std::size_t end = whole.find('\n', whole.find("[ ==== 727 ==== ]"));
        for (int i = 0; i < lines; ++i) end = whole.find('\n', end + 1);
        return whole.substr(0, end + 1);
    };
    const std::vector<int> fromPrices = {701, 702, 703, 704, 705, 709, 710, 711, 712, 713,
                                         714, 715, 716, 721, 722, 723, 724, 725, 726, 727};
    auto from = [&fromPrices](std::vector<int> head, int first) {
        for (int s : fromPrices)
            if (s >= first) head.push_back(s);
        return head;
    };
    const struct {
        const char* name;
        std::string file;
        std::vector<int> missing;
        int cut;
        std::map<int, int> dropped;
    } cases[] = {
        {"whole", whole, {}, 0, {}},
        {"cut before the radiation groups", before(302), from({302, 401, 502, 602}, 701), 201, {}},
        {"cut inside the parameters", inside(705), from({}, 709), 705, {{705, 1}}},
        {"cut before the last section", before(727), {727}, 726, {}},
        // A project-text section holds any number of lines, the last one too.
        {"the last section of one line", lastLines(1), {}, 0, {}},
        {"the last section without lines", lastLines(0), {}, 0, {}},
        {"kind and version alone", kAccepted, from({3, 102, 201, 302, 401, 502, 602}, 701), 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KaikkiData data;
        data.NewModel(f.Path("Kalvoneri"));  // a file without spaces keeps the model's heated one
        ASSERT_EQ(data.LoadProject(f.Write("p.ene", c.file), nullptr), 1) << data.refusedValue;
        EXPECT_EQ(data.missingSections, c.missing);
        EXPECT_EQ(data.cutSection, c.cut);
        EXPECT_EQ(data.droppedRows, c.dropped);
    }
    // Cut right after the kind, before or inside the version's section: refused, saying that the
    // file ends early (not that it is of an unknown format), while a file of another kind or an
    // older version is not a cut project.
    for (const auto& [file, cut] : std::vector<std::pair<std::string, bool>>{{before(2), true},
                                                                             {"[ ==== 1 ==== ]\n7", true},
                                                                             {"[ ==== 1 ==== ]\n", true},
                                                                             {"[ ==== 1 ==== ]", true},
                                                                             {"Lähde: mallit\n[ ==== 1 ==== ]\n\n", true},
                                                                             {before(2) + "[ ==== 2 ==== ]\n", true},
                                                                             {"[ ==== 1 ==== ]\n6\n", false},
                                                                             {before(2) + "[ ==== 2 ==== ]\n19\n", false},
                                                                             {before(2) + "[ ==== 3 ==== ]\n1\n3\n", false}}) {
        SCOPED_TRACE(file);
        KaikkiData data;
        data.NewModel(f.Path("Kalvoneri"));
        ASSERT_EQ(data.LoadProject(f.Write("p.ene", file), nullptr), 0);
        EXPECT_EQ(data.NotReadReason().rfind(cut ? "Tiedosto päättyy kesken: " : "Tiedostoformaatti vanha tai tuntematon", 0), 0u)
            << data.NotReadReason();
    }
    // Cut inside the temperature groups, inside a row or after a whole one: what is left of the
    // groups cannot be read or computed, and the refusal says first that the file ends early there.
    const auto linesOf = [&whole](int section, int lines) {
        std::size_t end = whole.find("[ ==== " + std::to_string(section) + " ==== ]");
        for (int i = 0; i <= lines; ++i) end = whole.find('\n', end) + 1;
        return whole.substr(0, end);
    };
    const struct {
        std::string file;
        const char* refused;
    } refusedCuts[] = {
        {inside(201), "Osion 201 rivi 1: riviltä puuttuu kenttä"},
        {linesOf(201, 4), "Osio 201: "},
        {linesOf(201, 16), "Osion 201 rivi 16 (kk2): ryhmässä on 2 jaksoa"},
    };
    for (const auto& c : refusedCuts) {
        SCOPED_TRACE(c.file.substr(c.file.find("[ ==== 201")));
        KaikkiData data;
        data.NewModel(f.Path("Kalvoneri"));
        ASSERT_EQ(data.LoadProject(f.Write("p.ene", c.file), nullptr), 0);
        EXPECT_EQ(data.refusedValue.rfind(c.refused, 0), 0u) << data.refusedValue;
        EXPECT_EQ(data.NotReadReason().rfind("Tiedosto päättyy kesken: sen viimeinen osa on \"lämpötilaryhmät ja jaksot\" "
                                             "(osio 201), ja siitä puuttuvat sitä seuraavat osat.",
                                             0),
                  0u)
            << data.NotReadReason();
        EXPECT_NE(data.NotReadReason().find(data.refusedValue), std::string::npos);
    }
    KaikkiData data;
    ASSERT_EQ(data.LoadProject(f.Path("uusi.ene"), nullptr), 1);
    EXPECT_TRUE(data.missingSections.empty());
    EXPECT_EQ(data.cutSection, 0);
}

TEST(ProjectFile, MissingAirHeatCapacityStillGivesVentilationLosses) {
    ScratchFolder f;
    KaikkiData data;
    testmodel::AddWeather(data);
    testmodel::AddSpace(data, "Tila");
    ASSERT_EQ(data.SaveProject(f.Path("p.ene")), 0);
    // The same project with a parameter section that lacks 101, 110 and 111.
    std::string text;
    ASSERT_TRUE(platform::ReadTextFile(f.Path("p.ene"), text));
    for (const char* key : {"101;", "110;", "111;"}) {
        const std::size_t at = text.find(std::string("\n") + key);
        ASSERT_NE(at, std::string::npos);
        text.erase(at + 1, text.find('\n', at + 1) - at);
    }
    KaikkiData loaded;
    ASSERT_EQ(loaded.LoadProject(f.Write("ilman111.ene", text), nullptr), 1);
    TEnergiaLaskenta engine;
    engine.SetData(&loaded);
    engine.Calculate();
    double ventilation[15], leakage[15];
    loaded.resultsKwh.GetRow(192, 0, ventilation);
    loaded.resultsKwh.GetRow(191, 0, leakage);
    EXPECT_GT(ventilation[0], 100.0);
    EXPECT_GT(leakage[0], 100.0);
}

TEST(ProjectFile, SaveFailureKeepsTheOldFileAndName) {
    ScratchFolder f;
    KaikkiData data;
    testmodel::AddSpace(data, "Tila");
    const std::string path = f.Write("p.ene", "vanha sisältö\n");
    data.projectFile.fileName = "edellinen.ene";
    // The temporary file cannot be made: every name the safe write tries is taken by a folder.
    for (int attempt = 0; attempt < 200; ++attempt)
        std::filesystem::create_directory(platform::TemporaryPathFor(path, attempt));
    EXPECT_EQ(data.SaveProject(path), -1);
    std::string text;
    ASSERT_TRUE(platform::ReadTextFile(path, text));
    EXPECT_EQ(text, "vanha sisältö\n");
    EXPECT_EQ(data.projectFile.fileName, "edellinen.ene");

    EXPECT_EQ(data.SaveProject(f.Path("ei/ole/kansiota.ene")), -1);  // missing folder
    EXPECT_EQ(data.SaveProject(f.Folder()), -1);                     // a folder
    EXPECT_TRUE(std::filesystem::is_directory(f.Folder()));
    EXPECT_EQ(data.SaveProject("a.e"), -1);                          // too short
    EXPECT_EQ(data.projectFile.fileName, "edellinen.ene");
}

TEST(ProjectFile, DamagedFilesNeitherCrashNorChangeARejectedModel) {
    ScratchFolder f;
    KaikkiData data;
    testmodel::AddWeather(data);
    testmodel::AddSpace(data, "Tila");
    EXPECT_EQ(data.LoadProject(f.Folder(), nullptr), 0);
    EXPECT_EQ(data.LoadProject(f.Path("puuttuu.ene"), nullptr), 0);
    EXPECT_EQ(data.components.count, 10);

    // Long lines, fields missing and extra, references to spaces and groups that do not exist: each
    // refuses the file with its section, and the open model stays.
    const std::string longLine(100000, '7');
    const struct {
        std::string sections;
        const char* named;
    } damaged[] = {
        {Section(3, {longLine, longLine}), "Osion 3 rivi 1: laskentamalli on 2147483647"},
        // Fields after a row's last are ignored: the row is read and checked.
        {Section(102, {kHeatedSpace, "B;1;1;1;1;100;1;1;1;0.8;0.1;0;0;0;0;0;-0.7;23;77;1;1;1;extra;fields"}),
         "Osion 102 rivi 2 (B): lämpötilaryhmä on 77"},
        {Section(702, {"Suomen markka ja euro"}), "Osion 702 rivi 1: valuutta on 21 merkkiä pitkä"},
        {Section(401, {"Seinä;?;?;?;?;0.2;10;0;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1;99;50;-7;0;0"}), "Osion 401 rivi 1 (Seinä): tila on 99"},
        {Section(401, {"Ikkuna;?;?;?;?;1;2;0;0;1;0.5;0.7;0;1;1;1;1;1;1;1;1;1;1;1;1;4;-1;1;-1;7;12"}),
         "Osion 401 rivi 1 (Ikkuna): ilmansuunta on 12"},
        {Section(502, {"IV;?;0.9;150;220;60;17;24;7;1;6111111;6111111;2;99;1;0"}), "Osion 502 rivi 1 (IV): tila on 99"},
        {Section(502, {"V;?;1;1;1;1;1;1;1;1;1;1;1;0;-4;9"}), "Osion 502 rivi 1 (V): lämpötilaryhmä on -4"},
        {Section(602, {"M;?;?;?;100;50;1;80;0;0;99"}), "Osion 602 rivi 1 (M): käytön peruste on 99"},
        {Section(701, {"-5"}), "Osion 701 rivi 1: sähköenergian hinta on -5"},
        // A code with a fraction is named as the file holds it, not read by its whole part.
        {Section(102, {kHeatedSpace}) +
             Section(401, {"Seinä;?;?;?;?;0.2;10;0;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1;0;1.5;-1;0;0"}),
         "Osion 401 rivi 1: lämpötilaryhmä on 1.5; sallittu on kokonaisluku"},
        {Section(102, {kHeatedSpace}) + Section(602, {"M;?;?;?;100;50;1;80;0.5;0;0"}), "Osion 602 rivi 1: tila on 0.5"},
        {Section(3, {"1", "3.5"}), "Osion 3 rivi 2: säävyöhyke on 3.5"},
        // A radiation value is named as the file holds it, in its unit, whatever unit is shown.
        {Section(302, {"Säteily;-1;1;-1;-1;-1;-1;-1;-1;-1;-1;-1", "Tammi;744;-19184001;2;3;4;5;6;7;8;9;-1"}),
         "Osion 302 rivi 2 (Tammi): säteily on -19184001; sallittu on -1e+36 ... 1e+36 MJ/m2, enintään 3 desimaalia "
         "(yli 10000000: 7 merkitsevää numeroa)"},
        {Section(703, {"99999999999"}), "Osion 703 rivi 1: projektin kokonaislukuasetus on 99999999999"},
        {Section(703, {"0", "0", "0", "0", "2"}), "Osion 703 rivi 5: kuvien tallennus on 2"},
        // The certificate's consumption data and a key the program gives no meaning have rules too.
        {Section(705, {"201;1", "265;2.000001"}), "Osion 705 rivi 2: lämmöntuottojärjestelmän hyötysuhde on 2.000001; sallittu on "
                                                 "-10000000000 ... 10000000000, enintään 5 desimaalia"},
        // A number beyond what its fixed decimals keep as itself: a save would write another number
        // (9e35 as 899999999999999934876806823842676736.00000).
        {Section(705, {"204;900000000000000000000000000000000000.00000"}),
         "Osion 705 rivi 1: lämmitetty nettoala on 9e+35; sallittu on 0 ... 10000000000 m2, enintään 5 desimaalia"},
        {Section(701, {"10000000000000.000"}), "Osion 701 rivi 1: sähköenergian hinta on 10000000000000; sallittu on 0 ... "
                                              "1000000000000"},
        // A parameter the file keeps in thousandths of what the dialog shows is checked and named as
        // the file holds it, in the file's unit.
        {Section(705, {"247;100000000000.00000"}),
         "Osion 705 rivi 1: kiertojohdon häviöt on 100000000000; sallittu on 0 ... 10000000000 kW/brm2, enintään 5 desimaalia"},
        {Section(705, {"248;10000000000.00001"}),
         "Osion 705 rivi 1: käyttöveden mitoitusvirtaama on 10000000000.00001; sallittu on 0 ... 10000000000 m3/s, enintään 5 "
         "desimaalia"},
        // A row number past what a row keeps names its field and what that takes, as one inside it does.
        {Section(102, {WithNumber(kHeatedSpace, 7, "1.000001E+36")}),
         "Osion 102 rivi 1: rakennuksen tilavuus on 1.000001e+36; sallittu on yli 0, enintään 1e+36 m3"},
        {Section(102, {WithNumber(kHeatedSpace, 7, "10000001")}),
         "Osion 102 rivi 1 (Asuinkerros): rakennuksen tilavuus on 10000001; sallittu on yli 0, enintään 1e+36 m3"},
        {Section(705, {"266;-2.000001"}), "Osion 705 rivi 1: rakennuksen bruttoala on -2.000001"},
        {Section(705, {"999;0.000001"}), "Osion 705 rivi 1: muu parametri on 0.000001"},
        // A row that other rows refer to and that cannot be read is named by its line and what it
        // held: a space (components name it by its place), a group's header or period.
        {Section(102, {kHeatedSpace, "A;" + longLine + ";1"}), "Osion 102 rivi 2: rivillä on luku, jota ei voi lukea (ei luku, ääretön tai liian suuri): \"A;777"},
        {Section(102, {"Asunto;1;2", kHeatedSpace}), "Osion 102 rivi 1: riviltä puuttuu kenttä tai se on tyhjä: \"Asunto;1;2\""},
        {Section(302, {"Säteily;-1;1;-1;-1;-1;-1;-1;-1;-1;-1;-1", "Tammi;x;1;2;3;4;5;6;7;8;9;-1"}), "Osion 302 rivi 2: rivillä on luku"},
        // An older file whose only space cannot be read is refused for that row, not opened empty.
        {Section(101, {"Rikki;x;1;1;1;1;1;1"}), "Osion 101 rivi 1: rivillä on luku, jota ei voi lukea"},
        {Section(201, {"Perus;-1;1;-1;-1", "Tammikuu;744;21;-5;0"}), "Osio 201: projektissa ei ole lämpötilaryhmää perusryhmän lisäksi"},
        {Section(701, {"0.05", "-5"}), "Osion 701 rivi 2: uusien tilojen lämmityksen hyötysuhde on -5"},
        // A setting or a parameter without its number is refused, not read as 0 or left out (a save
        // would write the 0 or lose the key). (A file that ends inside its parameters is cut there:
        // its last line is left out and told.)
        {Section(701, {"0.07", "0.75", "abc", "15"}),
         "Osion 701 rivi 3: lämpökuormien hyödyntämisen a0 on \"abc\", ei luku; sallittu on 0 ... 1000000000000"},
        {Section(701, {"1.8E+308"}), "Osion 701 rivi 1: sähköenergian hinta on \"1.8E+308\", ei luku"},
        {Section(701, {"0.07", "0.75 kWh"}), "Osion 701 rivi 2: uusien tilojen lämmityksen hyötysuhde on \"0.75 kWh\", ei luku"},
        {Section(701, {"0.07", "0.75", "1", ""}), "Osion 701 rivi 4: lämpökuormien hyödyntämisen tau0 on tyhjä"},
        {Section(701, {longLine}), "Osion 701 rivi 1: sähköenergian hinta on \"7777"},
        {Section(705, {"201;1", "246;abc"}) + Section(709),
         "Osion 705 rivi 2: poistoilman lämpötila (avain 246) on \"abc\", ei luku; sallittu on -10000000000 ... 10000000000 °C, "
         "enintään 5 desimaalia: \"246;abc\""},
        {Section(705, {"248"}) + Section(709), "Osion 705 rivi 1: käyttöveden mitoitusvirtaama (avain 248) on tyhjä"},
        {Section(705, {"201;2e36"}) + Section(709), "Osion 705 rivi 1: rakennustyyppi (avain 201) on 2e36; sallittu on kokonaisluku 1 ... 11"},
        {Section(705, {"999;x"}) + Section(709), "Osion 705 rivi 1: muu parametri (avain 999) on \"x\", ei luku"},
        {Section(705, {"x;y"}) + Section(709), "Osion 705 rivi 1: parametrin avain on \"x\"; sallittu on kokonaisluku: \"x;y\""},
        {Section(705, {longLine}) + Section(709), "Osion 705 rivi 1: parametrin avain on \"7777"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.named);
        platform::StringList log;
        ASSERT_EQ(data.LoadProject(f.Write("vaurio.ene", kAccepted + c.sections), &log), 0);
        EXPECT_EQ(data.refusedValue.rfind(c.named, 0), 0u) << data.refusedValue;
        EXPECT_EQ(data.spaces.count, 1);
        EXPECT_EQ(data.components.count, 10);
    }
    // A refusal shows a long line cut to a readable length.
    for (int section : {701, 705}) {
        ASSERT_EQ(data.LoadProject(f.Write("vaurio.ene", kAccepted + Section(section, {longLine}) + Section(709)), nullptr), 0);
        EXPECT_LE(data.refusedValue.size(), 300u) << data.refusedValue;
    }
    ExpectFiniteHeating(data);
}

// A row that no other row refers to and that cannot be read (a letter or NaN in a number, a field
// missing, an empty name, a ';' in a name that moves the fields) is left out and named by its
// section, line, why and what it held; the rest of the file opens and computes. The hint about
// ';' is given only where the line has more fields than its row.
TEST(ProjectFile, AnUnreadableRowNoOtherRowRefersToIsLeftOutAndNamed) {
    const std::string wall = "Seinä;?;?;?;?;0.2;10;0;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1;0;1;-1;0;0";
    const std::string fridge = "Jääkaappi;?;?;?;100;50;1;80;0;0;0";
    const struct {
        std::string rows;
        int section;
        std::string told;  // the start of what droppedLines holds for the row
        bool semicolonHint;
    } cases[] = {
        {Section(401, {wall, "Katto;?;?;?;?;0,2x;10;0;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1;0;1;-1;0;0"}), 401,
         "rivi 2: rivillä on luku, jota ei voi lukea (ei luku, ääretön tai liian suuri): \"Katto;", false},
        {Section(401, {"Ikkuna;?;?;?;?;nan;1;0;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;4;0;1;-1;0;0", wall}), 401,
         "rivi 1: rivillä on luku, jota ei voi lukea", false},
        {Section(602, {fridge, "Liesi;?;?"}), 602, "rivi 2: riviltä puuttuu kenttä tai se on tyhjä: \"Liesi;?;?\"", false},
        {Section(602, {";?;?;?;100;50;1;80;0;0;0", fridge}), 602, "rivi 1: sähkölaitteen nimi on tyhjä: \";?;?;?;100;", false},
        // A line break in a name cuts the row in two: the first part is named with its cause.
        {Section(602, {"Kahvin", "keitin;?;?;?;100;50;1;80;0;0;0"}), 602,
         "rivi 1: riviltä puuttuu kenttä tai se on tyhjä: \"Kahvin\" (rivi jatkuu seuraavalla rivillä; sähkölaitteen nimi", false},
        {Section(602, {"Kone; 2 kpl;?;?;?;100;50;1;80;0;0;0", fridge}), 602,
         "rivi 1: rivillä on luku, jota ei voi lukea (ei luku, ääretön tai liian suuri): \"Kone; 2 kpl;?;?;?;100;50;1;80;0;0;0\" "
         "(rivillä on 12 kenttää, pitää olla 11; sähkölaitteen nimi",
         true},
        {Section(502, {"IV;?;0.9;150;220;60;17;24;7;1;6111111;6111111;2;0;1;0", "Vesi;?;x;55;5;2;0;0;0;0;0;0;3;0;1;0"}), 502,
         "rivi 2: rivillä on luku", false},
        // An older ventilation row of ten fields lacks one: no word of ';'.
        {Section(501, {"IV;?;0.9;150;220;60;17;2;0;1;0", "IV2;?;0.9;150;220;60;17;2;0;1"}), 501,
         "rivi 2: riviltä puuttuu kenttä tai se on tyhjä: \"IV2;?;0.9;150;220;60;17;2;0;1\"", false},
    };
    ScratchFolder f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        KaikkiData data;
        testmodel::AddWeather(data);
        platform::StringList log;
        ASSERT_EQ(data.LoadProject(f.Write("p.ene", kAccepted + Section(102, {kHeatedSpace}) + c.rows), &log), 1)
            << data.refusedValue;
        EXPECT_EQ(data.droppedRows, (std::map<int, int>{{c.section, 1}}));
        ASSERT_EQ(data.droppedLines[c.section].size(), 1u);
        const std::string& told = data.droppedLines.at(c.section)[0];
        EXPECT_EQ(told.rfind(c.told, 0), 0u) << told;
        EXPECT_EQ(told.find("puolipistettä") != std::string::npos, c.semicolonHint) << told;
        ASSERT_EQ(log.Count(), 1);
        EXPECT_EQ(log.Get(0).rfind("ryhmaID=" + std::to_string(c.section) + ", rivi ", 0), 0u) << log.Get(0);
        const ZELvektori& table = c.section == 401 ? static_cast<const ZELvektori&>(data.components)
                                  : c.section == 602 ? static_cast<const ZELvektori&>(data.appliances)
                                                     : static_cast<const ZELvektori&>(data.ventilation);
        EXPECT_EQ(table.count, 1);
        EXPECT_EQ(data.ModelProblem(), "");
        ExpectFiniteHeating(data);
    }
}

// An older mechanical ventilation row of a system type outside 0-3 reads as type 0 (supply and
// exhaust air), and the older file's notice says so, naming the line and the type it held.
TEST(ProjectFile, AnOlderVentilationRowOfAnUnknownSystemTypeReadsAsSupplyAndExhaust) {
    ScratchFolder f;
    KaikkiData data;
    testmodel::AddWeather(data);
    ASSERT_EQ(data.LoadProject(f.Write("p.ene", kAccepted + Section(102, {kHeatedSpace}) +
                                                    Section(501, {"Luonnollinen;?;0.5;0;0;0;0;1;0;1;7",
                                                                  "IV;?;0.9;150;220;60;17;2;0;1;9"})),
                               nullptr),
              1)
        << data.refusedValue;
    ASSERT_EQ(data.ventilation.count, 2);
    EXPECT_EQ(data.ventilation.GetInt(1, iv::kSystemType), iv::kSupplyExhaust);
    std::vector<std::string> told;  // the lines of single rows, after what the older layout lacked
    for (const std::string& line : data.olderLayouts)
        if (line.find(", osion ") != std::string::npos) told.push_back(line);
    EXPECT_EQ(told, std::vector<std::string>{"koneellinen ilmanvaihto, osion 501 rivi 2: järjestelmän tyyppi 9 luettiin "
                                             "tyypiksi 0 (tulo- ja poistoilma), sillä tyyppejä on 0 ... 3"});
    EXPECT_EQ(data.ModelProblem(), "");
}

// Values of current rows outside what they may mean read as the format defines their reading: a space's
// temperature group of 0 or less as 1 and its integer part, a mechanical row's system type outside
// 0-3 as 0, heat-recovery months outside 6000000 ... 6111111 as every month, a hot-water unit
// outside 0-5 as m3 an hour and its integer part, a heat-load share outside 0-100 % as 0. The file
// opens, each value is named by its line, a natural ventilation row keeps the type it has no use
// for, and the save writes what was read.
TEST(ProjectFile, ValuesOutsideTheirMeaningReadAsDescribedAndAreTold) {
    ScratchFolder f;
    KaikkiData data;
    testmodel::AddWeather(data);
    std::string second = kHeatedSpace;
    second.replace(0, second.find(';'), "Toinen");
    std::string first = kHeatedSpace;
    first.replace(first.find(";1.000;4.000;3.000;1"), 6, ";0.000");
    second.replace(second.find(";1.000;4.000;3.000;1"), 6, ";1.700");
    ASSERT_EQ(data.LoadProject(f.Write("p.ene", kAccepted + Section(102, {first, second}) +
                                                    Section(502, {"Luonnollinen;?;0.5;0;0;0;0;0;0;0;0;0;1;0;1;7",
                                                                  "IV;?;0.9;150;220;60;17;24;7;1;5000000;6111111;2;0;1;9",
                                                                  "Poisto;?;0.9;100;220;0;15;24;7;1;6111111;7000000;2;0;1;-1",
                                                                  "Kayttovesi;?;72;55;5;7;150;0;0;0;0;0;3;0;1;0",
                                                                  "Vesi 2;?;1;55;5;2.5;50;0;0;0;0;0;3;0;1;0"})),
                               nullptr),
              1)
        << data.refusedValue;
    const struct {
        const char* where;
        const char* read;
    } told[] = {
        {"Osion 102 rivi 1 (Asuinkerros): ", "lämpötilaryhmä 0 luettiin arvoksi 1"},
        {"Osion 102 rivi 2 (Toinen): ", "lämpötilaryhmä 1.7 luettiin arvoksi 1"},
        {"Osion 502 rivi 2 (IV): ", "järjestelmän tyyppi 9 luettiin arvoksi 0"},
        {"Osion 502 rivi 2 (IV): ", "lämmöntalteenoton kuukaudet 5000000 luettiin arvoksi 6111111"},
        {"Osion 502 rivi 3 (Poisto): ", "järjestelmän tyyppi -1 luettiin arvoksi 0"},
        {"Osion 502 rivi 3 (Poisto): ", "lämmöntalteenoton kuukaudet 7000000 luettiin arvoksi 6111111"},
        {"Osion 502 rivi 4 (Kayttovesi): ", "kulutuksen yksikkö 7 luettiin arvoksi 3"},
        {"Osion 502 rivi 4 (Kayttovesi): ", "häviöistä lämmöksi 150 luettiin arvoksi 0"},
        {"Osion 502 rivi 5 (Vesi 2): ", "kulutuksen yksikkö 2.5 luettiin arvoksi 2"},
    };
    ASSERT_EQ(data.valuesReadAs.size(), std::size(told));
    for (std::size_t i = 0; i < std::size(told); ++i)
        EXPECT_EQ(data.valuesReadAs[i].rfind(std::string(told[i].where) + told[i].read + " (", 0), 0u) << data.valuesReadAs[i];
    EXPECT_EQ(data.spaces.GetDouble(0, tila::kTemperatureGroup), 1.0);
    EXPECT_EQ(data.spaces.GetDouble(1, tila::kTemperatureGroup), 1.0);
    EXPECT_EQ(data.ventilation.GetInt(0, iv::kSystemType), 7);
    EXPECT_EQ(data.ventilation.GetInt(1, iv::kSystemType), iv::kSupplyExhaust);
    EXPECT_EQ(data.ventilation.GetDouble(2, iv::kFlagsJulDec), iv::kEveryMonthOn);
    EXPECT_EQ(data.ventilation.GetDouble(3, iv::kConsumptionUnit), 3.0);
    EXPECT_EQ(data.ventilation.GetDouble(3, iv::kHeatLoadShare), 0.0);
    EXPECT_TRUE(data.olderLayouts.empty());
    EXPECT_EQ(data.ModelProblem(), "");
    ExpectFiniteHeating(data);
    ASSERT_EQ(data.SaveProject(f.Path("tallennettu.ene")), 0) << data.savingRefused;
    KaikkiData again;
    testmodel::AddWeather(again);
    ASSERT_EQ(again.LoadProject(f.Path("tallennettu.ene"), nullptr), 1) << again.refusedValue;
    EXPECT_TRUE(again.valuesReadAs.empty());
    ExpectSameRows(data.ventilation, again.ventilation, "ventilation");
    ExpectSameRows(data.spaces, again.spaces, "spaces");
}

TEST(ProjectFile, RowSectionOfManyLinesIsReadInReasonableTime) {
    ScratchFolder f;
    std::string rows;
    const int lines = 100000;
    rows.reserve(lines * 40);
    for (int i = 0; i < lines; ++i) rows += "L" + std::to_string(i) + ";?;?;?;100;50;1;80;-1;0;0\n";
    KaikkiData data;
    data.NewModel(f.Path("Kalvoneri"));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(data.LoadProject(f.Write("suuri.ene", kAccepted + Section(602) + rows), nullptr), 1);
    EXPECT_EQ(data.appliances.count, lines);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

// A project of only unheated spaces opens and computes: its heated results are the rows the
// engine gives a building without heated space.
TEST(ProjectFile, AProjectOfOnlyUnheatedSpacesOpensAndComputes) {
    ScratchFolder f;
    KaikkiData saved;
    FillModel(saved);
    for (int r = 0; r < saved.spaces.count; ++r) {
        const int other = tila::kOther;
        saved.spaces.SetRowField(r, 0, nullptr, nullptr, &other);
    }
    ASSERT_EQ(saved.ModelProblem(), "");
    ASSERT_EQ(saved.SaveProject(f.Path("kylma.ene")), 0);
    KaikkiData data;
    ASSERT_EQ(data.LoadProject(f.Path("kylma.ene"), nullptr), 1) << data.refusedValue;
    EXPECT_EQ(data.spaces.CountOfKind(tila::kHeated), 0);
    TEnergiaLaskenta engine;
    engine.SetData(&data);
    engine.Calculate();
    for (int r = 0; r < data.resultsKwh.count; ++r)
        for (int c = 0; c < data.resultsKwh.Row(r)->DoubleCount(); ++c)
            EXPECT_TRUE(std::isfinite(data.resultsKwh.Row(r)->Double(c))) << r << "/" << c;
}

namespace {

// The shipped one-family-house template as the program reads it.
std::string TemplateText() {
    return platform::Utf8ToCp1252(ScratchFolder::Read(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/mallit/omakotitalo.ene"));
}

std::string SectionHeader(int section) { return "[ ==== " + std::to_string(section) + " ==== ]\n"; }

// The text with the section's header and lines taken out.
std::string WithoutSection(std::string text, int section) {
    const std::size_t at = text.find(SectionHeader(section));
    return text.erase(at, text.find("[ ==== ", at + 1) - at);
}

// The text with `line` put after the section's first line.
std::string WithLineAfterFirst(std::string text, int section, const std::string& line) {
    const std::size_t first = text.find('\n', text.find(SectionHeader(section)) + SectionHeader(section).size());
    return text.insert(first + 1, line + "\n");
}

}  // namespace

// The notes before the first section (a template's sources) are no part of the model, and a save
// keeps them at the head of the file: saving a template under its own name loses nothing.
TEST(ProjectFile, TheNotesBeforeTheFirstSectionAreKeptBySaving) {
    ScratchFolder f;
    const std::string text = TemplateText();
    const std::string notes = text.substr(0, text.find(SectionHeader(1)));
    ASSERT_NE(notes.find("Mallipohja"), std::string::npos);
    KaikkiData data;
    data.NewModel(f.Path("Kalvoneri"));
    ASSERT_EQ(data.LoadProject(f.Write("malli.ene", text), nullptr), 1) << data.refusedValue;
    ASSERT_EQ(data.SaveProject(f.Path("malli.ene")), 0);
    std::string saved;
    ASSERT_TRUE(platform::ReadTextFile(f.Path("malli.ene"), saved));
    EXPECT_EQ(saved.substr(0, notes.size()), notes);
    EXPECT_EQ(saved.substr(notes.size(), SectionHeader(1).size()), SectionHeader(1));
    // The copy opens as the same model, and a new model has no notes of its own.
    KaikkiData again;
    again.NewModel(f.Path("Kalvoneri"));
    ASSERT_EQ(again.LoadProject(f.Path("malli.ene"), nullptr), 1) << again.refusedValue;
    ExpectSameModel(data, again);
    again.NewModel(f.Path("Kalvoneri"));
    ASSERT_EQ(again.SaveProject(f.Path("uusi.ene")), 0);
    ASSERT_TRUE(platform::ReadTextFile(f.Path("uusi.ene"), saved));
    EXPECT_EQ(saved.rfind(SectionHeader(1), 0), 0u);
}

// A file whose sections are damaged (one lost from the middle, its header lost so that its rows
// fall under the section before, one given twice, one the format does not have) is not read in
// part: it is refused naming the section and the open project stays. A name that would read back
// as a section header is never written.
TEST(ProjectFile, AFileWithDamagedSectionsIsRefusedNamingTheSection) {
    const std::string whole = TemplateText();
    auto spaceNamed = [&whole](const std::string& name) {
        std::string text = whole;
        const std::size_t at = text.find(SectionHeader(102)) + SectionHeader(102).size();
        return text.replace(at, text.find(';', at) - at, name);
    };
    auto sectionAgain = [&whole](int section) {
        const std::size_t at = whole.find(SectionHeader(section));
        return whole + whole.substr(at, whole.find("[ ==== ", at + 1) - at);
    };
    std::string noSpaceHeader = whole;
    noSpaceHeader.erase(noSpaceHeader.find(SectionHeader(102)), SectionHeader(102).size());
    // A NUL byte would cut its line where it is read and saved.
    auto nulAfter = [&whole](const std::string& text) {
        std::string damaged = whole;
        return damaged.insert(damaged.find(text) + text.size(), 1, '\0');
    };
    const struct {
        const char* name;
        std::string file;
        const char* told;
    } cases[] = {
        {"a NUL byte in a text line", nulAfter("Esimerkkirakennus: mitat"), "rivillä 228 on NUL-merkki (merkki 25)"},
        {"a NUL byte in a row", nulAfter("Asuinkerros;300.000;"), "rivillä 32 on NUL-merkki (merkki 21)"},
        {"spaces lost", WithoutSection(whole, 102), "Tiedostosta puuttuvat tilat (osio 102), vaikka osion 401 rivi 1"},
        {"the spaces' header lost", noSpaceHeader, "Osion 3 rivi 3: osiossa on 2 riviä, joten tämä rivi ei kuulu"},
        {"a space named as a header", spaceNamed("[ ==== 401 ==== ]"), "Osio 401 on tiedostossa kahdesti"},
        {"a space named as an unknown header", spaceNamed("[ ==== 999 ==== ]"), "Tiedostossa on osio 999, jota"},
        {"components twice", sectionAgain(401), "Osio 401 on tiedostossa kahdesti"},
        {"settings twice", sectionAgain(701), "Osio 701 on tiedostossa kahdesti"},
        {"temperature groups lost", WithoutSection(whole, 201), "Tiedostosta puuttuvat lämpötilaryhmät (osio 201)"},
        {"currency lost", WithoutSection(whole, 702), "Tiedostosta puuttuu osio 702"},
        {"a line past the settings", WithLineAfterFirst(whole, 702, "EUR"), "Osion 702 rivi 2: osiossa on 1 rivi"},
    };
    ScratchFolder f;
    KaikkiData open;
    open.NewModel(f.Path("Kalvoneri"));
    ASSERT_EQ(open.LoadProject(f.Write("avoin.ene", whole), nullptr), 1) << open.refusedValue;
    const int spaces = open.spaces.count, components = open.components.count;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(open.LoadProject(f.Write("vaurio.ene", c.file), nullptr), 0);
        EXPECT_EQ(open.refusedValue.rfind(c.told, 0), 0u) << open.refusedValue;
        EXPECT_EQ(open.NotReadReason().rfind("Tiedosto on vaurioitunut", 0), 0u) << open.NotReadReason();
        EXPECT_EQ(open.projectFile.fileName, f.Path("avoin.ene"));
        EXPECT_EQ(open.spaces.count, spaces);
        EXPECT_EQ(open.components.count, components);
    }
    // The notes before the first header and blank lines after a section's values are no damage.
    ASSERT_EQ(open.LoadProject(f.Write("tyhja.ene", WithLineAfterFirst(whole, 702, "")), nullptr), 1) << open.refusedValue;

    for (const char* name : {"[ ==== 401 ==== ]", "[ ==== 999"}) {
        KaikkiData saving;
        ASSERT_EQ(saving.LoadProject(f.Path("avoin.ene"), nullptr), 1);
        saving.spaces.Row(0)->SetText(0, name);
        EXPECT_NE(saving.SaveProject(f.Path("nimi.ene")), 0);
        EXPECT_NE(saving.savingRefused.find("lohkon otsikko"), std::string::npos) << saving.savingRefused;
        EXPECT_FALSE(std::filesystem::exists(f.Path("nimi.ene")));
    }
}

// A blank line inside a row section or the parameters holds no row: it is passed over in every
// section alike, nothing is told lost, and the file opens as the same model.
TEST(ProjectFile, ABlankLineInsideASectionIsPassedOverInEverySection) {
    ScratchFolder f;
    const std::string whole = TemplateText();
    KaikkiData expected;
    expected.NewModel(f.Path("Kalvoneri"));
    ASSERT_EQ(expected.LoadProject(f.Write("ehja.ene", whole), nullptr), 1) << expected.refusedValue;
    for (int section : {102, 201, 302, 401, 502, 602, 705}) {
        for (const char* blank : {"", "   "}) {
            SCOPED_TRACE(section);
            KaikkiData data;
            data.NewModel(f.Path("Kalvoneri"));
            platform::StringList log;
            ASSERT_EQ(data.LoadProject(f.Write("tyhja.ene", WithLineAfterFirst(whole, section, blank)), &log), 1) << data.refusedValue;
            EXPECT_TRUE(data.droppedLines.empty());
            EXPECT_EQ(log.Count(), 0);
            ExpectSameModel(expected, data);
        }
    }
}
