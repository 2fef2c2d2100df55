// Material libraries (".mab" and the text form) and the older project files 11001 and 11011.
#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/model/tests/TestSupport.h"

#include "common/KieliSanasto.h"
#include "common/ProgramProfile.h"
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string ReadBytes(const std::string& path) {
    std::string bytes;
    platform::ReadTextFile(path, bytes);
    return bytes;
}

void AddMaterial(TKerrosVektori& lib, const char* name, const char* info, const char* help,
                 double d, double lambda, double delta, double price, double density, int style) {
    const char* texts[] = {name, info, help};
    const double values[] = {d, lambda, delta, price, density};
    const int ints[] = {style, 0, 1};
    lib.AddRow(texts, values, ints);
}

void FillLibrary(TKerrosVektori& lib) {
    AddMaterial(lib, "Betoni C25/30", "betoni.pdf", "Raudoitettu betoni", 200, 2.3, 0.00072 / 130,
                95.0, 2400, 3);
    AddMaterial(lib, "Mineraalivilla", nullptr, nullptr, 100, 0.037, 0.00072, 55.5, 30, 5);
    AddMaterial(lib, "Kipsilevy", "kipsi.pdf", "K", 13, 0.21, 0.000072, 410.0, 700, 9);
    AddMaterial(lib, std::string(255, 'N').c_str(), nullptr, nullptr, 1, 1, 1, 1, 1, 1);
}

struct Material {
    std::string name;
    const char* info;
    const char* help;
};

}  // namespace

class LibraryFile : public ::testing::Test {
protected:
    ProgramScope program_{Program::Vaskila};
    vtest::ScratchFolder folder_;
};

TEST_F(LibraryFile, WrittenLibraryReadsBackTheSameMaterials) {
    TKerrosVektori lib(40, 20);
    FillLibrary(lib);
    AddMaterial(lib, "Puukuitulevy", "lahteet.pdf", "", 12, 0.05, 0.0001, 300.0, 250, 4);
    AddMaterial(lib, "Tuulensuoja", "", "?", 9, 0.05, 0.0001, 300.0, 250, 4);
    const std::string path = folder_.File("materials.mab");
    ASSERT_EQ(lib.WriteLibrary(path.c_str()), 0);
    EXPECT_EQ(lib.fileName, path);

    TKerrosVektori back(40, 20);
    ASSERT_EQ(back.ReadLibrary(path), 0);
    ASSERT_EQ(back.count, 6);
    EXPECT_EQ(back.GetText(1, TKerrosVektori::kInfoFile), nullptr);
    EXPECT_EQ(back.GetText(1, TKerrosVektori::kHelpText), nullptr);
    EXPECT_EQ(std::string(back.GetText(3, TKerrosVektori::kName)), std::string(255, 'N'));
    // Every text a material holds comes back, however short either of the two is.
    for (int i : {0, 2, 4, 5}) {
        for (int column : {TKerrosVektori::kInfoFile, TKerrosVektori::kHelpText}) {
            ASSERT_NE(back.GetText(i, column), nullptr) << i;
            EXPECT_STREQ(back.GetText(i, column), lib.GetText(i, column)) << i;
        }
    }
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(back.GetDouble(i, k), lib.GetDouble(i, k), 1e-12 * (1 + lib.GetDouble(i, k)));
        EXPECT_EQ(back.GetInt(i, TKerrosVektori::kStyle), lib.GetInt(i, TKerrosVektori::kStyle));
        EXPECT_EQ(back.GetInt(i, TKerrosVektori::kIncluded), 1);
    }
    // Written again, the file is the same.
    ASSERT_EQ(back.WriteLibrary(folder_.File("again.mab").c_str()), 0);
    EXPECT_EQ(ReadBytes(path), ReadBytes(folder_.File("again.mab")));
}

TEST_F(LibraryFile, DamagedLibrariesLeaveTheTableAsItWas) {
    TKerrosVektori lib(40, 20);
    FillLibrary(lib);
    const std::string path = folder_.File("m.mab");
    ASSERT_EQ(lib.WriteLibrary(path.c_str()), 0);
    const std::string bytes = ReadBytes(path);

    TKerrosVektori mine(40, 20);
    AddMaterial(mine, "Oma", nullptr, nullptr, 1, 1, 1, 1, 1, 1);
    mine.fileName = "oma.mab";
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const int r = mine.ReadLibrary(folder_.Write("cut.mab", bytes.substr(0, cut)));
        ASSERT_EQ(r, -2) << cut;
        ASSERT_EQ(mine.count, 1);
        ASSERT_EQ(mine.fileName, "oma.mab");
    }
    // Wrong magic, a count of 30000 in a short block, a name length past its block.
    std::string wrongMagic = bytes;
    wrongMagic[0] = 'X';
    std::string manyMaterials = bytes;
    manyMaterials[12] = '\x30';
    manyMaterials[13] = '\x75';
    std::string longName = bytes;
    longName[14] = '\xff';
    longName[15] = '\x7f';
    for (const std::string& hostile : {wrongMagic, manyMaterials, longName}) {
        EXPECT_EQ(mine.ReadLibrary(folder_.Write("h.mab", hostile)), -2);
        EXPECT_EQ(mine.count, 1);
    }
    EXPECT_EQ(mine.ReadLibrary(folder_.File("puuttuu.mab")), -1);
    // A library that could not be written under a new name keeps its old name.
    const std::string name = mine.fileName;
    EXPECT_EQ(mine.WriteLibrary(folder_.File("ei/ole/m.mab").c_str()), -1);
    EXPECT_EQ(mine.fileName, name);
}

TEST_F(LibraryFile, TextExportImportsBackTheSameLibrary) {
    TKerrosVektori lib(40, 20);
    FillLibrary(lib);
    AddMaterial(lib, "Lyhyt info", "a.pd", "Ohje", 10, 0.1, 0.001, 1, 1, 2);  // 4 characters
    const std::string path = folder_.File("materiaalit.txt");
    ASSERT_EQ(lib.ExportLibraryText(path), 0);
    TKerrosVektori back(40, 20);
    ASSERT_EQ(back.ImportLibraryText(path), 0);
    ASSERT_EQ(back.count, lib.count);  // materials without texts (empty fields) come back too
    EXPECT_STREQ(back.GetText(0, TKerrosVektori::kInfoFile), "betoni.pdf");
    EXPECT_EQ(back.GetText(4, TKerrosVektori::kInfoFile), nullptr);  // under 5 characters: dropped
    for (int i = 0; i < lib.count; ++i) {
        EXPECT_STREQ(back.GetText(i, 0), lib.GetText(i, 0));
        EXPECT_NEAR(back.GetDouble(i, TKerrosVektori::kThickness),
                    lib.GetDouble(i, TKerrosVektori::kThickness), 0.0005);
        EXPECT_NEAR(back.GetDouble(i, TKerrosVektori::kConductivity),
                    lib.GetDouble(i, TKerrosVektori::kConductivity),
                    1e-6 * lib.GetDouble(i, TKerrosVektori::kConductivity));
        EXPECT_NEAR(back.GetDouble(i, TKerrosVektori::kPermeability),
                    lib.GetDouble(i, TKerrosVektori::kPermeability),
                    1e-6 * lib.GetDouble(i, TKerrosVektori::kPermeability));
        // Prices travel in markka with 3 decimals.
        EXPECT_NEAR(back.GetDouble(i, TKerrosVektori::kPrice),
                    lib.GetDouble(i, TKerrosVektori::kPrice), 0.0005 / 5.94573);
        EXPECT_EQ(back.GetInt(i, TKerrosVektori::kStyle), lib.GetInt(i, TKerrosVektori::kStyle));
    }
    EXPECT_EQ(back.ImportLibraryText(folder_.File("puuttuu.txt")), -1);
    EXPECT_EQ(back.count, lib.count);

    // A line that does not read refuses the whole file and names the line; so does a file without
    // a material. The library in use stays whole either way.
    const std::string bad = folder_.Write(
        "bad.txt", "Eka;;;10;1e-1;1e-3;1;1;1\nToka;;;x;1;1;1;1;1\nKolmas;;;1;1;1;1;1;1\n");
    int line = 0;
    EXPECT_EQ(back.ImportLibraryText(bad, &line), -2);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(back.count, lib.count);
    EXPECT_EQ(back.fileName, path);
    EXPECT_EQ(back.ImportLibraryText(folder_.Write("tyhja.txt", "")), -3);
    EXPECT_EQ(back.count, lib.count);
}

// The text form keeps its decimals; what it does not give back as it is, the export names by
// material and the import by line, and a line that does not read names its field.
TEST_F(LibraryFile, TextExportAndImportNameWhatTheTextDoesNotKeep) {
    TKerrosVektori lib(40, 20);
    AddMaterial(lib, "Tarkka", "a.pd", "Oh", 12.3456, 0.0412345678, 7.2e-4, 12.34, 30.0, 2);
    AddMaterial(lib, "Pyorea", "villa.pdf", "Ohje", 100.0, 0.04, 7.2e-4, 0.0, 30.0, 5);
    const std::string path = folder_.File("materiaalit.txt");
    std::vector<std::string> notKept;
    std::string refused;
    ASSERT_EQ(lib.ExportLibraryText(path, &refused, &notKept), 0);
    EXPECT_EQ(refused, "");
    ASSERT_EQ(notKept.size(), 1u);
    const std::string& note = notKept[0];
    EXPECT_EQ(note.rfind("Materiaali 1 \"Tarkka\": paksuus 12.3456 mm tulee muotoon 12.346 mm, lämmönjohtavuus "
                         "0.0412345678 W/mK tulee muotoon 0.04123457 W/mK, hinta 12.34 euroa/m3 tulee muotoon 12.3399",
                         0),
              0u)
        << note;
    EXPECT_NE(note.find("ohjetiedoston nimi ja ohjeteksti jäävät pois"), std::string::npos) << note;

    // What the export said is what the import gives back.
    TKerrosVektori back(40, 20);
    std::vector<std::string> dropped;
    ASSERT_EQ(back.ImportLibraryText(path, nullptr, nullptr, &dropped), 0);
    EXPECT_EQ(back.GetDouble(0, TKerrosVektori::kThickness), 12.346);
    EXPECT_EQ(back.GetDouble(1, TKerrosVektori::kConductivity), 0.04);
    EXPECT_STREQ(back.GetText(1, TKerrosVektori::kInfoFile), "villa.pdf");
    EXPECT_EQ(dropped, (std::vector<std::string>{
                           "Rivi 1: ohjetiedoston nimi \"a.pd\" ja ohjeteksti \"Oh\" jätettiin pois (ne luetaan, kun "
                           "ohjetiedoston nimessä on vähintään 5 ja ohjetekstissä vähintään 2 merkkiä)"}));
    ASSERT_EQ(back.ImportLibraryText(folder_.Write("kymmenen.txt", "A;;;1;1;1;1;1;1;lisä;kenttä\nB;;;1;1;1;1;1;1;\n"),
                                     nullptr, nullptr, &dropped),
              0);
    EXPECT_EQ(dropped, (std::vector<std::string>{
                           "Rivi 1: yhdeksännen kentän jälkeinen teksti \"lisä;kenttä\" jätettiin pois"}));

    // A line that does not read names the field.
    const struct {
        const char* line;
        const char* problem;
    } bad[] = {{"Toka;;;x;1;1;1;1;1", "kenttä 4 (paksuus) ei ole luku.\n"},
               // A number is the whole field: nothing of it is read as a shorter number.
               {"Toka;;;1 98;1;1;1;1;1", "kenttä 4 (paksuus) ei ole luku.\n"},
               {"Toka;;;100 x;1;1;1;1;1", "kenttä 4 (paksuus) ei ole luku.\n"},
               {"Toka;;;1;1;1;1.1e36;1;1", "kenttä 7 (hinta) on liian suuri luku; luvun on oltava väliltä -1e36...1e36.\n"},
               {"Toka;;;1;1;1;1;1;3e9", "kenttä 9 (piirtotyyli) on liian suuri luku; luvun on oltava väliltä "
                                        "-2140000000...2140000000.\n"},
               {"Toka;;;1;1;1;1;30", "kenttä 9 (piirtotyyli) puuttuu tai on tyhjä.\n"},
               {"Toka", "kenttä 2 (ohjetiedosto) puuttuu tai on tyhjä.\n"}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.line);
        int line = 0;
        EXPECT_EQ(back.ImportLibraryText(folder_.Write("huono.txt", std::string("A;;;1;1;1;1;1;1\n") + b.line + "\n"), &line),
                  -2);
        EXPECT_EQ(line, 2);
        EXPECT_EQ(back.readProblem.rfind(b.problem, 0), 0u) << back.readProblem;
        EXPECT_EQ(back.count, 2);
    }

    // A library its rules refuse is not written, and the material is named.
    TKerrosVektori parted(40, 20);
    AddMaterial(parted, "Villa", "villa.pdf", "Kaksi\nriviä", 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(parted.ExportLibraryText(folder_.File("ei.txt"), &refused, &notKept), -2);
    EXPECT_FALSE(std::filesystem::exists(folder_.File("ei.txt")));
    EXPECT_EQ(refused.rfind("Materiaali 1 \"Villa\": ", 0), 0u) << refused;
}

// The library file keeps texts with ';'; the text file cannot, so its export writes nothing and
// names the material and the text instead.
TEST_F(LibraryFile, SemicolonsStayInTheLibraryAndStopOnlyTheTextExport) {
    TKerrosVektori lib(40, 20);
    FillLibrary(lib);
    AddMaterial(lib, "Kalvo; radon", "kalvo.pdf", "Ohje; lue", 1, 0.2, 1e-7, 1, 1, 2);
    const std::string mab = folder_.File("kirjasto.mab");
    ASSERT_EQ(lib.WriteLibrary(mab.c_str()), 0);
    TKerrosVektori back(40, 20);
    ASSERT_EQ(back.ReadLibrary(mab), 0) << back.readProblem;
    EXPECT_STREQ(back.GetText(4, TKerrosVektori::kName), "Kalvo; radon");
    EXPECT_STREQ(back.GetText(4, TKerrosVektori::kHelpText), "Ohje; lue");

    const std::string text = folder_.File("kirjasto.txt");
    std::string problem;
    EXPECT_EQ(back.ExportLibraryText(text, &problem), -2);
    EXPECT_EQ(problem.rfind("Materiaali 5 \"Kalvo; radon\": materiaalin nimi \"Kalvo; radon\" sis\xE4lt\xE4\xE4 puolipisteen", 0), 0u)
        << problem;
    EXPECT_FALSE(std::filesystem::exists(text));
    back.Row(4)->SetText(TKerrosVektori::kName, "Kalvo");
    EXPECT_EQ(back.ExportLibraryText(text, &problem), -2);
    EXPECT_NE(problem.find("Materiaali 5 \"Kalvo\": ohjeteksti"), std::string::npos) << problem;
}

// The library file keeps a layer value beyond 1e36; the text file's numbers end there, so its
// export names the material and the value, and a value at 1e36 goes out and comes back.
TEST_F(LibraryFile, LayerValuesBeyondTheTextFilesNumbersStopOnlyTheTextExport) {
    struct Case {
        double d, lambda, delta;
        const char* field;  // "" when the export goes through
    };
    for (const Case& c : {Case{2e36, 0.04, 1e-4, "paksuus"}, Case{100, 2e36, 1e-4, "lämmönjohtavuus"},
                          Case{100, 0.04, 2e36, "vesihöyrynläpäisevyys"}, Case{1e36, 1e36, 1e36, ""}}) {
        SCOPED_TRACE(c.field);
        TKerrosVektori lib(40, 20);
        FillLibrary(lib);
        AddMaterial(lib, "Jattilevy", "", "", c.d, c.lambda, c.delta, 1, 1, 2);
        const std::string mab = folder_.File("kirjasto.mab");
        ASSERT_EQ(lib.WriteLibrary(mab.c_str()), 0);
        TKerrosVektori back(40, 20);
        ASSERT_EQ(back.ReadLibrary(mab), 0) << back.readProblem;
        EXPECT_EQ(back.Row(4)->Double(TKerrosVektori::kThickness), c.d);
        const std::string text = folder_.File("kirjasto.txt");
        std::filesystem::remove(text);
        std::string problem;
        if (*c.field) {
            EXPECT_EQ(back.ExportLibraryText(text, &problem), -2);
            EXPECT_EQ(problem.rfind(std::string("Materiaali 5 \"Jattilevy\": ") + c.field + " on 2e+36", 0), 0u) << problem;
            EXPECT_FALSE(std::filesystem::exists(text));
            continue;
        }
        ASSERT_EQ(back.ExportLibraryText(text, &problem), 0) << problem;
        TKerrosVektori reread(40, 20);
        ASSERT_EQ(reread.ImportLibraryText(text), 0) << reread.readProblem;
        for (int k : {TKerrosVektori::kThickness, TKerrosVektori::kConductivity, TKerrosVektori::kPermeability})
            EXPECT_EQ(reread.Row(4)->Double(k), 1e36) << k;
    }
}

// What a library can hold it writes and reads back; more is neither written nor read, and a text
// file longer than the import takes says how many lines were left out.
TEST_F(LibraryFile, HoldsAsManyMaterialsAsItsFileCounts) {
    TKerrosVektori lib(40, 20);
    for (int i = 0; i < TKerrosVektori::kMaxMaterials; ++i) AddMaterial(lib, "M", nullptr, nullptr, 1, 1, 1, 1, 1, 1);
    const std::string full = folder_.File("taysi.mab");
    ASSERT_EQ(lib.WriteLibrary(full.c_str()), 0);
    TKerrosVektori back(40, 20);
    ASSERT_EQ(back.ReadLibrary(full), 0);
    EXPECT_EQ(back.count, TKerrosVektori::kMaxMaterials);

    AddMaterial(lib, "Liikaa", nullptr, nullptr, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(lib.WriteLibrary(folder_.File("liikaa.mab").c_str()), -2);
    EXPECT_FALSE(std::filesystem::exists(folder_.File("liikaa.mab")));
    // Two blocks that add up to more than a library holds are a damaged file.
    const std::string one = ReadBytes(full);
    const std::string block = one.substr(4, one.size() - 12);
    const std::string twice = folder_.Write("kaksi.mab", one.substr(0, 4) + block + block + std::string(8, '\0'));
    EXPECT_EQ(back.ReadLibrary(twice), -2);
    EXPECT_EQ(back.count, TKerrosVektori::kMaxMaterials);

    std::string text;
    for (int i = 0; i < TKerrosVektori::kMaxTextImportLines + 3; ++i) text += "M" + std::to_string(i) + ";;;1;1;1;1;1;1\n";
    int bad = 0, leftOut = 0;
    ASSERT_EQ(back.ImportLibraryText(folder_.Write("pitka.txt", text), &bad, &leftOut), 0);
    EXPECT_EQ(back.count, TKerrosVektori::kMaxTextImportLines);
    EXPECT_EQ(leftOut, 3);

    // Names longer than a library holds are refused from either file, never cut.
    const std::string longName(TKerrosVektori::kMaxNameLength + 1, 'n');
    EXPECT_EQ(back.ImportLibraryText(folder_.Write("nimi.txt", "A;;;1;1;1;1;1;1\n" + longName + ";;;1;1;1;1;1;1\n"), &bad), -2);
    EXPECT_EQ(bad, 2);
    TKerrosVektori named(40, 20);
    AddMaterial(named, "Lyhyt", nullptr, nullptr, 1, 1, 1, 1, 1, 1);
    const std::string image = folder_.Write("nimi.mab", "");
    ASSERT_EQ(named.WriteLibrary(image.c_str()), 0);
    std::string bytes = ReadBytes(image);
    // The record's name "Lyhyt" (length field 6) made 300 characters long, the block size with it.
    const std::size_t at = bytes.find("Lyhyt");
    bytes.replace(at - 2, 2, std::string("\x2d\x01", 2));
    bytes.replace(at, 5, std::string(300, 'n'));
    const std::int32_t size = static_cast<std::int32_t>(bytes.size() - 20);
    std::memcpy(&bytes[8], &size, 4);
    EXPECT_EQ(back.ReadLibrary(folder_.Write("pitka.mab", bytes)), TKerrosVektori::kRefusedByRule);
    EXPECT_EQ(back.readProblem, "Materiaali 1: materiaalin nimi on 300 merkkiä pitkä; sallittu on enintään 255 merkkiä, "
                                "ei rivinvaihtoa, ei tyhjä");
    bytes.replace(at, 300, std::string(255, 'n'));
    bytes.replace(at - 2, 2, std::string("\x00\x01", 2));
    const std::int32_t fits = static_cast<std::int32_t>(bytes.size() - 20);
    std::memcpy(&bytes[8], &fits, 4);
    EXPECT_EQ(back.ReadLibrary(folder_.Write("sopiva.mab", bytes)), 0);
    EXPECT_EQ(back.GetText(0, 0), std::string(255, 'n'));
}

namespace {

// Values of an older project file that a test may set outside their rules.
struct LegacyValues {
    double lastOutdoorHumidity = 85.0;  // of the last period
    double rse = 0.05;
    double villaConductivity = 0.1;  // layer number 3
    double bridgeShare = 10.0;
};

// The example older file with those values.
std::string LegacyFile(int magic, const LegacyValues& values = {}) {
    vtest::OlderFile f = vtest::ExampleOlderFile(magic);
    f.periods.back()[2] = values.lastOutdoorHumidity;
    f.rse = values.rse;
    f.layers[2].conductivity = values.villaConductivity;
    f.bridges[0].share = values.bridgeShare;
    return vtest::OlderFileBytes(magic, f);
}

}  // namespace

TEST_F(LibraryFile, OlderProjectFilesGiveLayersBridgesAndPeriods) {
    KieliSanasto vocabulary;
    const std::string lang = folder_.Write("lang001.dat", "[ ==== 2002 ==== ]\nJakso\n");
    ASSERT_EQ(vocabulary.LoadMain(lang.c_str()), 0);

    for (int magic : {11001, 11011}) {
        const std::string path = folder_.Write("vanha.dat", LegacyFile(magic));
        TKerrosVektori s(15, 5);
        s.deltaU = 0.3;
        s.angle = 0.0;
        ASSERT_EQ(s.ImportLegacyFile(path), 0);
        ASSERT_EQ(s.count, 2);
        EXPECT_DOUBLE_EQ(s.rse, 0.05);
        EXPECT_DOUBLE_EQ(s.deltaU, 0.0);
        EXPECT_DOUBLE_EQ(s.angle, 90.0);
        EXPECT_EQ(s.GetInt(1, TKerrosVektori::kCount), 3);  // the older layer number
        EXPECT_EQ(s.HasBridge(1), 1);  // bridge of layer number 3 attaches to row index 2 - 1
        EXPECT_DOUBLE_EQ(s.GetDouble(0, TKerrosVektori::kPrice), magic == 11011 ? 10.0 : 0.0);

        TLjaKvektori cases(15, 5);
        cases.vocabulary = &vocabulary;
        ASSERT_EQ(cases.ImportLegacyFile(path), 0);
        std::string name;
        cases.GetCase(0, &name, nullptr);
        EXPECT_EQ(name, "Jakso 1");
        double hours = 0.0;
        for (int k = 0; k < cases.count; ++k) hours += cases.GetDouble(k, TLjaKvektori::kDuration);
        EXPECT_EQ(cases.count, magic == 11011 ? 12 : 1);
        EXPECT_DOUBLE_EQ(hours, magic == 11011 ? 8760.0 : 744.0);
        EXPECT_EQ(cases.currentCase, 0);
    }

    // Truncated older files: the structure keeps what it had.
    const std::string bytes = LegacyFile(11011);
    TKerrosVektori s(15, 5);
    vtest::AddLayer(s, "Oma", 10, 1.0);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const int r = s.ImportLegacyFile(folder_.Write("c.dat", bytes.substr(0, cut)));
        ASSERT_TRUE(r == -2 || r == -3) << cut;
        ASSERT_EQ(s.count, 1);
    }
    EXPECT_EQ(s.ImportLegacyFile(folder_.Write("x.dat", std::string(8, '\0'))), -3);

    // Layer blocks add up: up to the layers a structure holds they are read, beyond it the file is
    // refused whole (each block gives two layers).
    std::int32_t size = 0;
    std::memcpy(&size, bytes.data() + 8, 4);
    const std::string layers = bytes.substr(4, 8 + static_cast<std::size_t>(size));
    for (int blocks : {TKerrosVektori::kMaxLayers / 2, TKerrosVektori::kMaxLayers / 2 + 1}) {
        std::string many = bytes.substr(0, 4);
        for (int i = 0; i < blocks; ++i) many += layers;
        many += std::string(8, '\0');
        const bool fits = 2 * blocks <= TKerrosVektori::kMaxLayers;
        EXPECT_EQ(s.ImportLegacyFile(folder_.Write("monta.dat", many)), fits ? 0 : -2);
        EXPECT_EQ(s.count, fits ? 2 * blocks : 2 * (blocks - 1));
    }
}

// What the older reader leaves out or replaces is kept as notes for the user: a layer of thickness
// 0, a second bridge of one layer. A bridge stays with the layer whose number it names. The
// format's own limit of 99 layers or bridges is named when a file has more.
TEST_F(LibraryFile, AnOlderFileSaysWhatItsReaderLeftOutAndItsLimits) {
    vtest::OlderFile file = vtest::ExampleOlderFile(11011);
    file.bridges.push_back({3, 3, 1.0, 0.2, 5.0, 0.0, 500.0, "Toinen"});
    TKerrosVektori s(15, 5);
    ASSERT_EQ(s.ImportLegacyFile(folder_.Write("vanha.dat", vtest::OlderFileBytes(11011, file))), 0);
    ASSERT_EQ(s.count, 2);
    ASSERT_TRUE(s.Row(1)->linked);
    EXPECT_STREQ(s.Row(1)->linked->Text(TKerrosVektori::kName), "Toinen");
    EXPECT_FALSE(s.Row(0)->linked);
    EXPECT_EQ(s.readNotes, (std::vector<std::string>{"Kerros 2 \"Tyhjä\" jätettiin pois: paksuus 0.",
                                                     "Kylmäsilta 2 \"Toinen\" korvasi kerroksen 3 aiemman kylmäsillan \"Runko\"."}));
    // A layer thinner than a layer holds is left out with a word, not the whole file refused.
    vtest::OlderFile thin = vtest::ExampleOlderFile(11011);
    thin.layers[1].thickness = 0.0001;
    KAIKKI_data root(folder_.File("Vaskila"));
    ASSERT_EQ(root.ImportLegacyProject(folder_.Write("ohut.dat", vtest::OlderFileBytes(11011, thin))), 0) << root.readProblem;
    EXPECT_EQ(root.structure->count, 2);
    EXPECT_EQ(root.structure->readNotes.front(),
              "Kerros 2 \"Tyhjä\" jätettiin pois: paksuus 0.0001 mm on alle 0.001 mm, ja niin ohut kerros on laskennassa "
              "nollakerros.");

    for (const bool bridges : {false, true}) {
        for (const int n : {99, 100}) {
            SCOPED_TRACE(std::to_string(n) + (bridges ? " bridges" : " layers"));
            vtest::OlderFile many = vtest::ExampleOlderFile(11001);
            many.layers.resize(bridges ? 1 : 0);
            many.bridges.clear();
            for (int k = 0; k < n; ++k) {
                if (bridges) many.bridges.push_back({1, 2, 1.0, 0.12, 10.0, 0.0, 450.0, "Runko"});
                else many.layers.push_back({k + 1, 4, 20, 0.1, 0.0005, 0, 500, "Lauta"});
            }
            TKerrosVektori t(15, 5);
            const int r = t.ImportLegacyFile(folder_.Write("monta.dat", vtest::OlderFileBytes(11001, many)));
            if (n == 99) {
                EXPECT_EQ(r, 0) << t.readProblem;
                continue;
            }
            EXPECT_EQ(r, -2);
            EXPECT_EQ(t.readProblem, bridges ? "Lohko 200 (kylmäsillat): 100 kylmäsiltaa; enintään 99"
                                             : "Lohko 100 (kerrokset): 100 kerrosta; enintään 99");
        }
    }
}

// A value of an older file that breaks its rule is named at its place in that file: its block, the
// layer by its number there, the bridge by its layer, the period by its number.
TEST_F(LibraryFile, AnOlderFileIsRefusedNamingItsOwnPart) {
    const struct {
        LegacyValues values;
        const char* problem;
    } cases[] = {
        {{.lastOutdoorHumidity = -1.0},
         "Lohko 100 (ilmastojaksot), jakso 12: ulkoilman suhteellinen kosteus on -1; sallittu on 0 ... 1000000000 %"},
        {{.rse = 0.0}, "Lohko 100 (pintavastukset): ulkopinnan pintavastus on 0; sallittu on "},
        {{.villaConductivity = 2e100}, "Lohko 100 (kerrokset), kerros 3 \"Villa\": lämmönjohtavuus on 2e+100; sallittu on "},
        {{.bridgeShare = 150.0}, "Lohko 200 (kylmäsillat), kerroksen 3 kylmäsilta \"Runko\": kylmäsillan osuus on 150; sallittu on "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        KAIKKI_data data(folder_.File("Vaskila"));
        EXPECT_EQ(data.ImportLegacyProject(folder_.Write("vanha.dat", LegacyFile(11011, c.values))),
                  TKerrosVektori::kRefusedByRule);
        EXPECT_EQ(data.readProblem.rfind(c.problem, 0), 0u) << data.readProblem;
        EXPECT_EQ(data.structure->count, 0);
    }
}
