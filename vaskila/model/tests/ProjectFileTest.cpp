// The ".lam" project file: byte-identical round trip, the documented special cases, and damaged or
// hostile files that must be refused without changing the project.
#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/OutsideTyped.h"
#include "vaskila/model/ValueRules.h"
#include "vaskila/model/tests/TestSupport.h"

#include "common/ProgramProfile.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <cstring>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <string>
#include <vector>

using vtest::AddBridge;
using vtest::AddLayer;

namespace {

std::string ReadFileBytes(const std::string& path) {
    std::string bytes;
    platform::ReadTextFile(path, bytes);
    return bytes;
}

void FillProject(KAIKKI_data& d) {
    TKerrosVektori& s = *d.structure;
    AddLayer(s, "Rappaus", 20, 0.87, 0.00072 / 15, 1, 20.0, 1800.0);
    const int wool = AddLayer(s, "Mineraalivilla", 150, 0.037, 0.00072, 1, 60.0, 30.0);
    AddBridge(s, wool, 12.0, 0.12, 0.004, 3, 250.0, 450.0);
    AddLayer(s, "", 13, 0.21, 0.00072 / 10, 0);  // empty name, excluded
    s.rse = 0.08;
    s.angle = 45.0;
    s.area = 12.5;
    s.insideFlag = 0;
    s.deltaU = 0.02;
    s.deltaUExplanation = "Kiinnikkeet";
    s.weightUpper = 1.0;
    s.bridgeArrangement = 2;
    s.conductivityUnit = 2;
    s.permeabilityUnit = 4;
    s.calculationMode = 0;
    const char* name[] = {"Tammikuu"};
    const double jan[] = {-3.97, 21.0, 90.0, 40.0, 744.0};
    d.cases->AddRow(name, jan, nullptr);
    d.cases->setName = "Vantaa";
    d.cases->humidityUnit = 2;
    d.cases->durationUnit = 3;
    d.projectTexts->SetText(0, "Omakotitalo");
    d.projectTexts->SetText(2, "");
}

// A project file image of its own blocks: magic, the given blocks, the end block.
std::string Image(const std::string& blocks, bool withEnd = true) {
    ByteWriter w;
    w.I32(11020);
    w.Raw(blocks);
    if (withEnd) {
        w.I32(0);
        w.I32(0);
    }
    return w.Bytes();
}

}  // namespace

class ProjectFile : public ::testing::Test {
protected:
    ProgramScope program_{Program::Vaskila};
    vtest::ScratchFolder folder_;
};

TEST_F(ProjectFile, WrittenAndReadBackIsByteIdentical) {
    KAIKKI_data original("/opt/Vaskila/Vaskila");
    FillProject(original);
    const std::string first = folder_.File("talo.lam");
    ASSERT_EQ(original.SaveProject(first), 0);
    EXPECT_EQ(original.structure->fileName, first);

    KAIKKI_data loaded("/opt/Vaskila/Vaskila");
    ASSERT_EQ(loaded.LoadProject(first), 0);
    const TKerrosVektori& s = *loaded.structure;
    ASSERT_EQ(s.count, 3);
    EXPECT_EQ(s.HasBridge(1), 1);
    EXPECT_EQ(s.IsIncluded(2), 0);
    EXPECT_DOUBLE_EQ(s.rse, 0.08);
    EXPECT_EQ(s.insideFlag, 0);
    EXPECT_EQ(s.deltaUExplanation, "Kiinnikkeet");
    EXPECT_EQ(s.bridgeArrangement, 2);
    EXPECT_EQ(s.calculationMode, 0);
    EXPECT_EQ(loaded.cases->setName, "Vantaa");
    EXPECT_EQ(loaded.cases->durationUnit, 3);
    EXPECT_EQ(loaded.cases->currentCase, 0);
    EXPECT_STREQ(loaded.projectTexts->Text(0), "Omakotitalo");
    EXPECT_STREQ(loaded.projectTexts->Text(2), "");
    EXPECT_DOUBLE_EQ(s.UValue(), original.structure->UValue());

    const std::string second = folder_.File("kopio.lam");
    ASSERT_EQ(loaded.SaveProject(second), 0);
    EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));
}

// The calculation reads any inside flag but 0 as the outside first: a file's 5 opens, saves as 5
// and computes the profile of 1 (surface resistances and air on the same sides).
TEST_F(ProjectFile, AnyInsideFlagButZeroPutsTheOutsideFirst) {
    KAIKKI_data one("Vaskila");
    FillProject(one);
    one.structure->insideFlag = 1;
    KAIKKI_data five("Vaskila");
    FillProject(five);
    five.structure->insideFlag = 5;
    const std::string path = folder_.File("viisi.lam");
    ASSERT_EQ(five.SaveProject(path), 0);
    KAIKKI_data read("Vaskila");
    ASSERT_EQ(read.LoadProject(path), 0) << read.readProblem;
    EXPECT_EQ(read.structure->insideFlag, 5);
    EXPECT_EQ(read.ProjectImage(), five.ProjectImage());
    const TKerrosVektori& a = *one.structure;
    const TKerrosVektori& b = *read.structure;
    std::vector<double> ta(a.NodeCount()), tb(b.NodeCount());
    double t1 = 0, t2 = 0, rh1 = 0, rh2 = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    one.cases->GetBoundaryConditions(0, a.insideFlag, t1, t2, rh1, rh2);
    read.cases->GetBoundaryConditions(0, b.insideFlag, u1, u2, v1, v2);
    EXPECT_EQ(std::vector<double>({t1, t2, rh1, rh2}), std::vector<double>({u1, u2, v1, v2}));
    a.TemperatureProfile(ta, t1, t2);
    b.TemperatureProfile(tb, u1, u2);
    EXPECT_EQ(ta, tb);
}

// The binary project keeps every text whole: names of layers, bridges and cases with ';' or that
// look like a section header, and such a line of the free text (the older files' names too), open,
// save and open again as they were.
TEST_F(ProjectFile, NamesWithSemicolonsAndHeaderLikeLinesOpenAndSaveWhole) {
    const std::string radon =
        "Radonsuojakalvo \x96 ei mukana laskennassa, koska kalvo asennetaan vasta k\xE4ytt\xF6\xF6noton j\xE4lkeen; "
        "tarkista liitokset";
    KAIKKI_data d("Vaskila");
    FillProject(d);
    d.structure->Row(0)->SetText(TKerrosVektori::kName, radon.c_str());
    d.structure->Row(1)->linked->SetText(TKerrosVektori::kName, "Runko; k600");
    d.cases->Row(0)->SetText(TLjaKvektori::kName, "Tammikuu; Vantaa");
    d.structure->Row(2)->SetText(TKerrosVektori::kName, "[ ==== 2 ==== ]");
    d.projectTexts->SetText(4, "Alku\r\n[ ==== 2 ==== ]\r\nloppu");
    const std::string path = folder_.File("radon.lam");
    ASSERT_EQ(d.SaveProject(path), 0) << d.ModelProblem();
    KAIKKI_data back("Vaskila");
    ASSERT_EQ(back.OpenProject(path), 0) << back.readProblem;
    EXPECT_STREQ(back.structure->GetText(0, TKerrosVektori::kName), radon.c_str());
    EXPECT_STREQ(back.structure->Row(1)->linked->Text(TKerrosVektori::kName), "Runko; k600");
    EXPECT_STREQ(back.cases->GetText(0, TLjaKvektori::kName), "Tammikuu; Vantaa");
    EXPECT_STREQ(back.structure->GetText(2, TKerrosVektori::kName), "[ ==== 2 ==== ]");
    EXPECT_STREQ(back.projectTexts->Text(4), "Alku\r\n[ ==== 2 ==== ]\r\nloppu");
    const std::string again = folder_.File("radon2.lam");
    ASSERT_EQ(back.SaveProject(again), 0);
    EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(path));

    for (int magic : {11001, 11011}) {
        SCOPED_TRACE(magic);
        vtest::OlderFile older = vtest::ExampleOlderFile(magic);
        older.layers[0].name = radon;
        older.bridges[0].name = "Runko; k600";
        KAIKKI_data imported("Vaskila");
        ASSERT_EQ(imported.OpenProject(folder_.Write("vanha.dat", vtest::OlderFileBytes(magic, older))), 0)
            << imported.readProblem;
        EXPECT_STREQ(imported.structure->GetText(0, TKerrosVektori::kName), radon.c_str());
        EXPECT_STREQ(imported.structure->Row(1)->linked->Text(TKerrosVektori::kName), "Runko; k600");
    }
}

TEST_F(ProjectFile, ShortTextsAndEmptySetName) {
    KAIKKI_data d("Vaskila");
    FillProject(d);
    d.structure->deltaUExplanation = "?";
    d.cases->setName = "";
    const std::string path = folder_.File("a.lam");
    ASSERT_EQ(d.SaveProject(path), 0);
    const std::string bytes = ReadFileBytes(path);
    // Block 501 ends with n = 2 and "?\0"; block 202 is n = 0 alone.
    EXPECT_NE(bytes.find(std::string("\x02\x00\x00\x00?\x00", 6)), std::string::npos);
    KAIKKI_data back("Vaskila");
    ASSERT_EQ(back.LoadProject(path), 0);
    EXPECT_EQ(back.structure->deltaUExplanation, "?");
    EXPECT_EQ(back.cases->setName, "?");

    d.structure->deltaUExplanation.clear();
    ASSERT_EQ(d.SaveProject(path), 0);
    ASSERT_EQ(back.LoadProject(path), 0);
    EXPECT_EQ(back.structure->deltaUExplanation, "");
}

// A drawing style outside the styles is refused naming the block, the row, the field and its rule;
// one of 10000 or more marks a layer the file leaves out: it is dropped with its bridge part, the
// next layer reads as written, and the open names the layer dropped.
TEST_F(ProjectFile, AStyleOf10000OrMoreDropsItsLayerAndOtherStylesOutsideAreRefused) {
    KAIKKI_data before("Vaskila");
    AddLayer(*before.structure, "Vanha", 100, 0.1);
    for (int style : {0, -5, 18, 9999, INT_MIN}) {
        SCOPED_TRACE(style);
        KAIKKI_data source("Vaskila");
        FillProject(source);
        source.structure->Row(1)->SetInt(TKerrosVektori::kStyle, style);
        const std::string path = folder_.Write("tyyli.lam", source.ProjectImage());
        EXPECT_EQ(before.LoadProject(path), TKerrosVektori::kRefusedByRule);
        EXPECT_NE(before.readProblem.find("Lohko 111 (kerrokset), rivi 2 \"Mineraalivilla\": piirtotyyli on " +
                                          std::to_string(style) + "; sallittu on kokonaisluku 1 ... 17"),
                  std::string::npos)
            << before.readProblem;
        EXPECT_EQ(before.structure->count, 1);
    }
    for (int style : {10000, INT_MAX}) {
        SCOPED_TRACE(style);
        KAIKKI_data source("Vaskila");
        FillProject(source);
        source.structure->Row(1)->SetInt(TKerrosVektori::kStyle, style);
        KAIKKI_data read("Vaskila");
        ASSERT_EQ(read.LoadProject(folder_.Write("tyyli.lam", source.ProjectImage())), 0) << read.readProblem;
        ASSERT_EQ(read.structure->count, 2);
        std::string name;
        double v[TKerrosVektori::kDoubleColumns];
        read.structure->GetLayer(1, &name, v, nullptr);
        EXPECT_EQ(name, "");
        EXPECT_EQ(v[TKerrosVektori::kThickness], 13.0);
        EXPECT_EQ(read.structure->HasBridge(0) + read.structure->HasBridge(1), 0);
        ASSERT_FALSE(read.openNotes.empty());
        EXPECT_NE(read.openNotes[0].find("Lohko 111 (kerrokset), rivi 2 \"Mineraalivilla\" j\xE4tettiin pois kylm\xE4siltoineen: "
                                         "piirtotyyli " + std::to_string(style)),
                  std::string::npos)
            << read.openNotes[0];
        // What is left saves and opens as itself, without a word.
        const std::string saved = folder_.File("jaljella.lam");
        ASSERT_EQ(read.SaveProject(saved), 0);
        KAIKKI_data back("Vaskila");
        ASSERT_EQ(back.LoadProject(saved), 0) << back.readProblem;
        EXPECT_TRUE(back.openNotes.empty());
        EXPECT_EQ(back.ProjectImage(), read.ProjectImage());
    }
    // A layer after a dropped one is named by its record in the file, in a refusal and in the
    // notice of values the dialogs would not take.
    {
        KAIKKI_data source("Vaskila");
        FillProject(source);
        source.structure->Row(1)->SetInt(TKerrosVektori::kStyle, 10000);
        source.structure->Row(2)->SetInt(TKerrosVektori::kStyle, 0);
        const std::string path = folder_.Write("tyyli.lam", source.ProjectImage());
        EXPECT_EQ(before.LoadProject(path), TKerrosVektori::kRefusedByRule);
        EXPECT_NE(before.readProblem.find("Lohko 111 (kerrokset), rivi 3 \"\": piirtotyyli on 0"), std::string::npos)
            << before.readProblem;
        source.structure->Row(2)->SetInt(TKerrosVektori::kStyle, 1);
        source.structure->Row(2)->SetDouble(TKerrosVektori::kThickness, 20000.0);
        KAIKKI_data read("Vaskila");
        ASSERT_EQ(read.LoadProject(folder_.Write("tyyli.lam", source.ProjectImage())), 0) << read.readProblem;
        const std::string notice =
            vaskila::ProjectOutsideTyped(*read.structure, *read.cases, *read.projectTexts).Notice("tyyli.lam");
        EXPECT_NE(notice.find("rivi 3"), std::string::npos) << notice;
        EXPECT_EQ(notice.find("rivi 2"), std::string::npos) << notice;
    }
    for (int style : {1, 17}) {
        KAIKKI_data source("Vaskila");
        FillProject(source);
        source.structure->Row(1)->SetInt(TKerrosVektori::kStyle, style);
        KAIKKI_data read("Vaskila");
        ASSERT_EQ(read.LoadProject(folder_.Write("tyyli.lam", source.ProjectImage())), 0) << read.readProblem;
        EXPECT_EQ(read.ProjectImage(), source.ProjectImage());
    }
}

namespace {

// The blocks of a project file image after its magic number up to its end block, each whole
// (identifier, size and payload), and what follows the end block.
struct Blocks {
    std::vector<std::pair<std::int32_t, std::string>> list;
    std::string after;

    explicit Blocks(const std::string& image) {
        std::size_t at = 4;
        while (at + 8 <= image.size()) {
            std::int32_t id = 0, size = 0;
            std::memcpy(&id, image.data() + at, 4);
            std::memcpy(&size, image.data() + at + 4, 4);
            if (id == 0) {
                after = image.substr(at + 8);
                return;
            }
            list.emplace_back(id, image.substr(at, 8 + static_cast<std::size_t>(size)));
            at += 8 + static_cast<std::size_t>(size);
        }
    }
    std::string Image() const {
        std::string bytes;
        for (const auto& [id, block] : list) bytes += block;
        return ::Image(bytes) + after;
    }
    std::string Without(std::int32_t id) const {
        Blocks b = *this;
        std::erase_if(b.list, [id](const auto& block) { return block.first == id; });
        return b.Image();
    }
    std::string Twice(std::int32_t id) const {
        Blocks b = *this;
        for (std::size_t i = 0; i < b.list.size(); ++i)
            if (b.list[i].first == id) {
                b.list.insert(b.list.begin() + static_cast<std::ptrdiff_t>(i), b.list[i]);
                break;
            }
        return b.Image();
    }
};

std::string Block(std::int32_t id, const std::string& payload) {
    ByteWriter w;
    w.I32(id);
    w.I32(static_cast<std::int32_t>(payload.size()));
    w.Raw(payload);
    return w.Bytes();
}

}  // namespace

// A block twice would merge two layer or case tables (or take the later settings); the layers and
// the cases are in every project file. Both are refused naming the block, and the project stays.
TEST_F(ProjectFile, BlockTwiceOrALayerOrCaseBlockMissingIsRefusedNamingIt) {
    KAIKKI_data source("Vaskila");
    FillProject(source);
    const Blocks blocks(source.ProjectImage());
    struct Case {
        std::string file;
        const char* named;
    };
    const Case cases[] = {
        {blocks.Twice(111), "Lohko 111 (kerrokset) on tiedostossa kahdesti"},
        {blocks.Twice(201), "Lohko 201 (tarkasteluhetket) on tiedostossa kahdesti"},
        {blocks.Twice(101), "Lohko 101 (rakenne) on tiedostossa kahdesti"},
        {blocks.Twice(301), "Lohko 301 (lisätiedot) on tiedostossa kahdesti"},
        {blocks.Twice(601), "Lohko 601 (laskentatapa) on tiedostossa kahdesti"},
        {blocks.Without(111), "Lohko 111 (kerrokset) puuttuu"},
        {blocks.Without(201), "Lohko 201 (tarkasteluhetket) puuttuu"},
        {Image(""), "Lohko 111 (kerrokset) puuttuu"},
        // Two projects joined: the first alone would be saved without the second.
        {source.ProjectImage() + source.ProjectImage(), "toinen projekti"},
    };
    KAIKKI_data d("Vaskila");
    AddLayer(*d.structure, "Vanha", 100, 0.1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        EXPECT_EQ(d.LoadProject(folder_.Write("p.lam", c.file)), -2);
        EXPECT_NE(d.readProblem.find(c.named), std::string::npos) << d.readProblem;
        EXPECT_EQ(d.structure->count, 1);
    }
}

// What a file lacks that older files may lack, and what the reader passes over, opens and is
// named at open: the value taken, or that it is not saved. The file's save has none of it.
TEST_F(ProjectFile, WhatAFileLacksOrHoldsBesidesIsNamedAtOpen) {
    KAIKKI_data source("Vaskila");
    FillProject(source);
    const Blocks blocks(source.ProjectImage());
    Blocks unknown = blocks;
    unknown.list.insert(unknown.list.begin() + 2, {700, Block(700, std::string(12, 'x'))});
    Blocks trailing = blocks;
    trailing.after = "roskaa!";
    // Block 301 with a sixth text.
    ByteWriter six;
    six.I32(6);
    for (const char* text : {"Omakotitalo", " ", "", " ", " ", "KUUDES"}) six.Text32(text, true);
    Blocks sixTexts = blocks;
    for (auto& [id, block] : sixTexts.list)
        if (id == 301) block = Block(301, six.Bytes());
    struct Case {
        std::string file;
        const char* named;  // "": nothing to say
    };
    const Case cases[] = {
        {blocks.Without(101), ""},
        {blocks.Without(202), ""},
        {blocks.Without(301), ""},
        {blocks.Without(501), ""},
        {blocks.Without(601), ""},
        {unknown.Image(), "Lohko 700 (12 tavua) ei ole Vaskilan lohko"},
        {trailing.Image(), "Loppulohkon jälkeen on 7 tavua"},
        {sixTexts.Image(), "teksti 6 \"KUUDES\""},
        {blocks.Without(401), ""},
        {blocks.Image(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        KAIKKI_data d("Vaskila");
        ASSERT_EQ(d.LoadProject(folder_.Write("p.lam", c.file)), 0) << d.readProblem;
        std::string notes;
        for (const std::string& note : d.openNotes) notes += note + "\n";
        if (*c.named == '\0') {
            EXPECT_EQ(notes, "");
        } else {
            EXPECT_NE(notes.find(c.named), std::string::npos) << notes;
        }
        const std::string saved = folder_.File("tallennettu.lam");
        ASSERT_EQ(d.SaveProject(saved), 0);
        KAIKKI_data back("Vaskila");
        ASSERT_EQ(back.LoadProject(saved), 0);
        EXPECT_TRUE(back.openNotes.empty());
    }
    // The blocks are read to the end block whatever their order: texts after the mode are taken.
    Blocks late = blocks;
    std::rotate(late.list.begin() + 4, late.list.begin() + 5, late.list.end());  // 301 moves to the end
    ASSERT_EQ(late.list.back().first, 301);
    KAIKKI_data d("Vaskila");
    ASSERT_EQ(d.LoadProject(folder_.Write("p.lam", late.Image())), 0);
    EXPECT_STREQ(d.projectTexts->Text(0), "Omakotitalo");
    EXPECT_EQ(d.ProjectImage(), source.ProjectImage());
}

// A project whose every layer is left out of the calculation is what its file may hold: it opens
// saying that nothing is computed, and saves as it came.
TEST_F(ProjectFile, ProjectWithoutAnIncludedLayerOpensSaysSoAndSaves) {
    KAIKKI_data source("Vaskila");
    FillProject(source);
    for (int i = 0; i < source.structure->count; ++i) source.structure->Row(i)->SetInt(TKerrosVektori::kIncluded, 0);
    const std::string path = folder_.File("pois.lam");
    ASSERT_EQ(source.SaveProject(path), 0);
    KAIKKI_data d("Vaskila");
    ASSERT_EQ(d.LoadProject(path), 0) << d.readProblem;
    ASSERT_EQ(d.openNotes.size(), 1u);
    EXPECT_NE(d.openNotes[0].find("Yksikään kerros ei ole mukana laskennassa"), std::string::npos);
    const std::string again = folder_.File("pois2.lam");
    ASSERT_EQ(d.SaveProject(again), 0);
    EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(path));
}

// A file cut short, or whose block ends before its count and lengths, is refused naming the block
// cut or damaged, or after which block the file ends (the end block missing).
TEST_F(ProjectFile, ACutOrDamagedFileNamesItsBlock) {
    KAIKKI_data source("Vaskila");
    FillProject(source);
    const std::string bytes = source.ProjectImage();
    const Blocks blocks(bytes);
    std::size_t layersAt = 4;
    for (const auto& [id, block] : blocks.list) {
        if (id == 111) break;
        layersAt += block.size();
    }
    // The case block counting two cases but holding one; the explanation longer than its block.
    Blocks twoCases = blocks, longExplanation = blocks;
    for (auto& [id, block] : twoCases.list) {
        if (id == 201) block.replace(8, 4, std::string("\x02\0\0\0", 4));
    }
    for (auto& [id, block] : longExplanation.list) {
        if (id == 501) block.replace(8 + 20 + 24, 4, std::string("\xE8\x03\0\0", 4));
    }
    struct Case {
        std::string file;
        const char* named;
    };
    const Case cases[] = {
        {bytes.substr(0, bytes.size() - 8),
         "Tiedosto päättyy lohkon 601 (laskentatapa) jälkeen: loppulohko (tunnus 0) puuttuu"},
        {bytes.substr(0, 4), "Tiedosto päättyy heti tunnisteen 11020 jälkeen: loppulohko"},
        {bytes.substr(0, bytes.size() - 2), "Lohko 0 (loppulohko) katkeaa"},
        {bytes.substr(0, layersAt + 2), "Tiedosto päättyy lohkon 101 (rakenne) jälkeen kesken seuraavan lohkon otsikon"},
        {bytes.substr(0, layersAt + 6), "Lohko 111 (kerrokset) katkeaa: tiedosto päättyy lohkon 101 (rakenne) jälkeen kesken lohkon otsikon"},
        {bytes.substr(0, layersAt + 8 + 10), "Lohko 111 (kerrokset) katkeaa"},
        {twoCases.Image(), "Lohko 201 (tarkasteluhetket) on vaurioitunut"},
        {longExplanation.Image(), "Lohko 501 (laskenta-asetukset) on vaurioitunut"},
    };
    KAIKKI_data d("Vaskila");
    AddLayer(*d.structure, "Vanha", 100, 0.1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        EXPECT_LT(d.LoadProject(folder_.Write("rikki.lam", c.file)), 0);
        EXPECT_NE(d.readProblem.find(c.named), std::string::npos) << d.readProblem;
        EXPECT_EQ(d.structure->count, 1);
    }
}

TEST_F(ProjectFile, DamagedFilesLeaveTheProjectAsItWas) {
    KAIKKI_data good("Vaskila");
    FillProject(good);
    const std::string valid = folder_.File("hyva.lam");
    ASSERT_EQ(good.SaveProject(valid), 0);
    const std::string bytes = ReadFileBytes(valid);
    const std::string reference = folder_.File("ennen.lam");

    KAIKKI_data d("Vaskila");
    AddLayer(*d.structure, "Vanha", 100, 0.1);
    d.cases->setName = "Ennallaan";
    d.projectTexts->SetText(0, "Vanha projekti");
    ASSERT_EQ(d.SaveProject(reference), 0);
    const std::string before = ReadFileBytes(reference);

    auto unchanged = [&]() {
        const std::string probe = folder_.File("probe.lam");
        ASSERT_EQ(d.SaveProject(probe), 0);
        EXPECT_EQ(ReadFileBytes(probe), before);
    };

    // Every truncation of a valid file; each after the magic number says what is cut.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const int r = d.LoadProject(folder_.Write("cut.lam", bytes.substr(0, cut)));
        ASSERT_NE(r, 0) << cut;
        if (cut >= 4) {
            EXPECT_NE(d.readProblem, "") << cut;
        }
        unchanged();
    }
    // Hostile blocks: a layer count of millions, a name longer than its block, a block larger than
    // the file, a case count of millions, a wrong magic number, a missing file.
    auto block = [](int id, const std::string& payload, long long size = -1) {
        ByteWriter w;
        w.I32(id);
        w.I32(static_cast<int>(size != -1 ? size : static_cast<long long>(payload.size())));
        w.Raw(payload);
        return w.Bytes();
    };
    ByteWriter millions;
    millions.I32(5000000);
    ByteWriter longName;
    longName.I32(1);
    longName.I32(2000000000);
    longName.Raw("abc");
    const std::string hostile[] = {
        Image(block(111, millions.Bytes())),
        Image(block(111, longName.Bytes())),
        Image(block(201, millions.Bytes())),
        Image(block(101, std::string(44, '\0'), 900000000)),
        Image(block(301, longName.Bytes())),
        Image(block(99, "", -5)),
        Image(block(100000, "", 0)),
        std::string("\x0d\x2b\x00\x00", 4),
    };
    for (const std::string& h : hostile) {
        EXPECT_NE(d.LoadProject(folder_.Write("h.lam", h)), 0);
        unchanged();
    }
    EXPECT_EQ(d.LoadProject(folder_.Write("m.lam", std::string("\x0d\x2b\x00\x00\x00\x00\x00\x00", 8))), -3);
    EXPECT_EQ(d.LoadProject(folder_.File("puuttuu.lam")), -1);
    unchanged();
}

// A project filled to every limit the windows allow saves and opens equal. One beyond a limit is
// not written at all, and a file beyond one (made by another writer) is refused whole.
TEST_F(ProjectFile, ProjectAtEveryLimitOpensEqual) {
    KAIKKI_data d("Vaskila");
    TKerrosVektori& s = *d.structure;
    // Names typed keep 59 characters; a library material gives its whole name, up to 255.
    const std::string name(255, 'k');
    for (int i = 0; i < TKerrosVektori::kMaxLayers; ++i) {
        AddLayer(s, name.c_str(), 10.0 + i, 0.04, 1e-4, i % 2, 12.5, 30.0);
        const char* texts[] = {name.c_str(), nullptr, nullptr};
        const double values[] = {0.004, 0.12, 10.0, 250.0, 450.0};
        const int ints[] = {2, 3, 0};
        s.SetBridge(i, texts, values, ints);
    }
    const std::string caseName(254, 'c');  // a case file's line piece, less its line end
    for (int i = 0; i < TLjaKvektori::kMaxCases; ++i) {
        const char* texts[] = {caseName.c_str()};
        const double values[] = {-20.0 + i * 0.1, 21.0, 90.0, 40.0, 24.0};
        d.cases->AddRow(texts, values, nullptr);
    }
    d.cases->setName = std::string(static_cast<std::size_t>(vaskila::kSetName.maxLength), 's');
    s.deltaUExplanation = std::string(32767, 'e');    // the longest text an edit field takes
    // The five texts share their block to its last byte: a first text of 150 000 characters, three
    // of 100 000, and the free text the rest, its line ends written as CR LF.
    std::size_t left = static_cast<std::size_t>(kMaxSkippedBlock) - 4 - 5 * 5;
    for (int i = 0; i < KAIKKI_data::kProjectTexts; ++i) {
        std::string text(i == 0 ? 150000 : i < 4 ? 100000 : left, 't');
        if (i == 4)
            for (std::size_t at = 70; at + 2 < text.size(); at += 81) text.replace(at, 2, "\r\n");
        left -= text.size();
        d.projectTexts->SetText(i, text.c_str());
    }
    ASSERT_EQ(vaskila::ProjectTextsBlockSize(*d.projectTexts), static_cast<std::size_t>(kMaxSkippedBlock));
    ASSERT_TRUE(d.FitsProjectFile()) << d.ModelProblem();
    const std::string path = folder_.File("taysi.lam");
    ASSERT_EQ(d.SaveProject(path), 0);
    KAIKKI_data e("Vaskila");
    ASSERT_EQ(e.LoadProject(path), 0);
    EXPECT_EQ(e.structure->count, TKerrosVektori::kMaxLayers);
    EXPECT_EQ(e.cases->count, TLjaKvektori::kMaxCases);
    EXPECT_EQ(e.ProjectImage(), d.ProjectImage());

    struct Beyond {
        const char* what;
        std::function<void(KAIKKI_data&)> grow;
    };
    const Beyond beyond[] = {
        {"layer", [](KAIKKI_data& p) { AddLayer(*p.structure, "Liikaa", 1, 1.0); }},
        {"case",
         [](KAIKKI_data& p) {
             const char* texts[] = {"Liikaa"};
             const double values[] = {0, 20, 50, 50, 1};
             p.cases->AddRow(texts, values, nullptr);
         }},
        {"free text", [](KAIKKI_data& p) { p.projectTexts->SetText(4, (std::string(p.projectTexts->Text(4)) + "x").c_str()); }},
        {"short text", [](KAIKKI_data& p) { p.projectTexts->SetText(3, std::string(100001, 't').c_str()); }},
        {"set name", [](KAIKKI_data& p) { p.cases->setName += 's'; }},
        {"layer name", [](KAIKKI_data& p) { p.structure->Row(7)->SetField(TKerrosVektori::kName, std::string(256, 'k').c_str(), nullptr, nullptr); }},
    };
    for (const Beyond& b : beyond) {
        SCOPED_TRACE(b.what);
        KAIKKI_data big("Vaskila");
        ASSERT_EQ(big.LoadProject(path), 0);
        b.grow(big);
        EXPECT_FALSE(big.FitsProjectFile());
        const std::string over = folder_.File("yli.lam");
        EXPECT_EQ(big.SaveProject(over), -2);
        EXPECT_FALSE(std::filesystem::exists(over));
        KAIKKI_data other("Vaskila");
        AddLayer(*other.structure, "Oma", 10, 1.0);
        EXPECT_NE(other.LoadProject(folder_.Write("kasin.lam", big.ProjectImage())), 0);
        EXPECT_EQ(other.structure->count, 1);
        EXPECT_EQ(other.cases->count, 0);
    }
}

TEST_F(ProjectFile, FailedSaveIsReportedAndKeepsTheOldFile) {
    KAIKKI_data d("Vaskila");
    FillProject(d);
    // Each failure keeps the system's reason for the message the user sees.
    EXPECT_EQ(d.SaveProject(folder_.File("ei/kansiota/talo.lam")), -1);
    EXPECT_EQ(LastWriteError(), ENOENT);
    const std::string notFolder = folder_.Write("muistio.txt", "ei kansio");
    EXPECT_EQ(d.SaveProject(notFolder + "/talo.lam"), -1);
    EXPECT_EQ(LastWriteError(), ENOTDIR);
    // A folder under the project's name cannot be replaced.
    const std::string taken = folder_.File("kansio.lam");
    std::filesystem::create_directory(taken);
    EXPECT_EQ(d.SaveProject(taken), -1);
    EXPECT_EQ(LastWriteError(), EISDIR);
    EXPECT_TRUE(std::filesystem::is_directory(taken));
    // Something lying at the temporary name is stepped over, never written through.
    const std::string path = folder_.Write("talo.lam", "vanha sisältö");
    std::filesystem::create_directory(platform::TemporaryPathFor(platform::NativePath(path)));
    EXPECT_EQ(d.SaveProject(path), 0);
    EXPECT_EQ(LastWriteError(), 0);
    EXPECT_EQ(ReadFileBytes(path).substr(0, 4), std::string("\x0c\x2b\x00\x00", 4));
}

// A device or a fifo is refused at once by every reader of the program's files.
TEST_F(ProjectFile, ReadersRefuseDevicesAndFifos) {
    const std::string fifo = folder_.File("putki");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    KAIKKI_data d("Vaskila");
    struct Reader {
        const char* name;
        std::function<int(const std::string&)> read;
    };
    const Reader readers[] = {
        {"LoadProject", [&](const std::string& p) { return d.LoadProject(p); }},
        {"ReadLibrary", [&](const std::string& p) { return d.library->ReadLibrary(p); }},
        {"ImportLibraryText", [&](const std::string& p) { return d.library->ImportLibraryText(p); }},
        {"ImportLegacyFile", [&](const std::string& p) { return d.structure->ImportLegacyFile(p); }},
        {"ReadSaturationTable", [&](const std::string& p) { return d.structure->ReadSaturationTable(p); }},
        {"TLjaKvektori::ReadTextFile", [&](const std::string& p) { return d.cases->ReadTextFile(p); }},
        {"TLjaKvektori::ImportLegacyFile", [&](const std::string& p) { return d.cases->ImportLegacyFile(p); }},
    };
    for (const std::string& path : {std::string("/dev/zero"), fifo})
        for (const Reader& r : readers) EXPECT_EQ(r.read(path), -1) << r.name << " " << path;
}

// Block 301 shorter than its texts: the bytes after its declared end would read as an end block,
// so the file must be refused as damaged (minus the block's identifier), the project unchanged.
TEST_F(ProjectFile, ProjectTextsBlockShorterThanItsTextsIsDamage) {
    KAIKKI_data source("Vaskila");
    FillProject(source);
    for (int i = 0; i < KAIKKI_data::kProjectTexts; ++i) source.projectTexts->SetText(i, "");
    const std::string bytes = ReadFileBytes([&] {
        const std::string p = folder_.File("lahde.lam");
        EXPECT_EQ(source.SaveProject(p), 0);
        return p;
    }());
    // Block 301 of five empty texts: id, size 24, count 5, five zero lengths.
    ByteWriter whole;
    whole.I32(301);
    whole.I32(24);
    for (int v : {5, 0, 0, 0, 0, 0}) whole.I32(v);
    const std::size_t at = bytes.find(whole.Bytes());
    ASSERT_NE(at, std::string::npos);

    auto withBlock = [&](std::initializer_list<std::int32_t> ints) {
        ByteWriter w;
        for (std::int32_t v : ints) w.I32(v);
        std::string damaged = bytes;
        damaged.replace(at, whole.Size(), w.Bytes());
        return damaged;
    };
    const std::string damaged[] = {
        // Size 8: the count and one empty text; the other four lengths read as end blocks.
        withBlock({301, 8, 5, 0, 0, 0, 0, 0}),
        // The same block counting one text only: whole by its own count, short of five.
        withBlock({301, 8, 1, 0, 0, 0, 0, 0}),
        // Ending inside the second text.
        withBlock({301, 14, 5, 0, 4, 0x61616161, 0, 0, 0}),
    };
    KAIKKI_data d("Vaskila");
    AddLayer(*d.structure, "Vanha", 100, 0.1);
    d.projectTexts->SetText(0, "Vanha projekti");
    d.structure->calculationMode = 0;
    const std::string before = [&] {
        const std::string p = folder_.File("ennen.lam");
        EXPECT_EQ(d.SaveProject(p), 0);
        return ReadFileBytes(p);
    }();
    for (const std::string& file : damaged) {
        EXPECT_EQ(d.LoadProject(folder_.Write("rikki.lam", file)), -301);
        const std::string probe = folder_.File("probe.lam");
        ASSERT_EQ(d.SaveProject(probe), 0);
        EXPECT_EQ(ReadFileBytes(probe), before);
    }
    // Six texts are fine: the sixth is read and dropped.
    KAIKKI_data e("Vaskila");
    EXPECT_EQ(e.LoadProject(folder_.Write("kuusi.lam", withBlock({301, 28, 6, 0, 0, 0, 0, 0, 0}))), 0);
}

// Files a tester made with the program, kept in the fuzz corpus: each is refused naming what is
// wrong, or opens naming what it lacked or held besides, and none of them loses a layer, a text or
// its mode silently.
TEST_F(ProjectFile, TestersFilesAreRefusedOrOpenWithAWord) {
    const std::filesystem::path corpus = std::filesystem::path(SUITE_SOURCE_DIR) / "vaskila/model/fuzz/corpus/readers";
    struct Case {
        const char* file;
        int code;
        const char* said;  // in readProblem when refused, in openNotes when opened; "" nothing
    };
    const Case cases[] = {
        {"layer_style_10000.lam", 0, "rivi 1 \"Pois\" j\xE4tettiin pois kylm\xE4siltoineen: piirtotyyli 10000"},
        {"layer_style_int32max.lam", 0, "rivi 1 \"Pois\" j\xE4tettiin pois: piirtotyyli 2147483647"},
        {"layer_block_twice.lam", -2, "Lohko 111 (kerrokset) on tiedostossa kahdesti"},
        {"no_layer_block.lam", -2, "Lohko 111 (kerrokset) puuttuu"},
        {"no_case_block.lam", -2, "Lohko 201 (tarkasteluhetket) puuttuu"},
        {"end_block_only.lam", -2, "Lohko 111 (kerrokset) puuttuu"},
        {"no_structure_block.lam", 0, ""},
        {"bytes_after_end_block.lam", 0, "Loppulohkon jälkeen on 7 tavua"},
        {"six_project_texts.lam", 0, "teksti 6 \"KUUDES\""},
        {"all_layers_excluded.lam", 0, "Yksikään kerros ei ole mukana laskennassa"},
        {"mode_0.lam", 0, ""},
        {"case_name_tab.lam", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        KAIKKI_data d("Vaskila");
        ASSERT_EQ(d.LoadProject((corpus / c.file).string()), c.code) << d.readProblem;
        std::string said = d.readProblem;
        for (const std::string& note : d.openNotes) said += note + "\n";
        if (*c.said == '\0') {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        }
        if (c.code != 0) continue;
        // What opened saves, and opens again as the same project.
        const std::string saved = folder_.File("tallennettu.lam");
        ASSERT_EQ(d.SaveProject(saved), 0) << d.ModelProblem();
        KAIKKI_data back("Vaskila");
        ASSERT_EQ(back.LoadProject(saved), 0) << back.readProblem;
        EXPECT_EQ(back.ProjectImage(), d.ProjectImage());
        if (std::string(c.file) == "mode_0.lam") {
            EXPECT_EQ(back.structure->calculationMode, 0);
        }
    }
}
