// The one notice at open: stored values that the file rules take and the dialogs would not are
// opened, kept and named with their place, row, value and what the dialogs take; the shipped
// templates, library and weather files hold none.

#include "TestFiles.h"
#include "common/tests/FieldLines.h"
#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/OutsideTyped.h"
#include "kalvoneri/model/TemperatureDatabase.h"
#include "kalvoneri/model/fuzz/ProjectProperty.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string ShippedText(const std::string& name) {
    return platform::Utf8ToCp1252(ScratchFolder::Read(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/" + name));
}

TEST(OutsideTyped, TheShippedTemplatesLibraryAndWeatherHoldOnlyWhatTheDialogsTake) {
    ScratchFolder f;
    for (const char* name : {"mallit/omakotitalo.ene", "mallit/kerrostalo.ene"}) {
        SCOPED_TRACE(name);
        KaikkiData d;
        ASSERT_EQ(d.LoadProject(f.Write("malli.ene", ShippedText(name)), nullptr), 1) << d.refusedValue;
        EXPECT_EQ(d.outsideTyped.Notice(), "");
    }
    SlaiteVektori library(20, 20);
    ASSERT_EQ(ReadLibraryFile(library, f.Write("laitteet.sah", ShippedText("laitteet.sah"))), "");
    EXPECT_EQ(LibraryOutsideTyped(library).Notice(), "");
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Saatiedot_", 0) != 0) continue;
        SCOPED_TRACE(name);
        f.Write(name, ShippedText(name));
        KaikkiData d;
        d.programPath = f.Path("Kalvoneri");
        d.calculationModel = name[10] - '1';
        ASSERT_EQ(d.LoadWeatherData(name[11] - '0'), "");
        EXPECT_EQ(GroupOutsideTyped(201, d.periods, 0, d.periods.count).Notice(), "");
        EXPECT_EQ(GroupOutsideTyped(302, d.radiation, 0, d.radiation.count).Notice(), "");
    }
}

// A heating efficiency of 150 and an indoor temperature of 150 degrees, which the file takes and the
// dialogs do not, open as stored, are named once with place, row, value and what the dialogs take,
// and save and open again as they were.
TEST(OutsideTyped, AStoredValueOutsideItsTypedRuleOpensKeptAndIsNamed) {
    ScratchFolder f;
    std::string file = ShippedText("mallit/omakotitalo.ene");
    file = Replaced(file, "40.000;0.750;0.070;", "40.000;150.000;0.070;");
    const std::size_t group1 = file.find("Tammikuu;744.000;21.000;-6.899;-1", file.find("Tammikuu;744.000;21.000;-6.899;-1") + 1);
    ASSERT_NE(group1, std::string::npos);
    file.replace(group1, 33, "Tammikuu;744.000;150.000;-6.899;-1");
    KaikkiData d, again;
    ASSERT_EQ(d.LoadProject(f.Write("ulkona.ene", file), nullptr), 1) << d.refusedValue;
    EXPECT_EQ(d.spaces.GetDouble(0, tila::kHeatingEfficiency), 150.0);
    const std::string notice = d.outsideTyped.Notice(f.Path("ulkona.ene"));
    EXPECT_NE(notice.find("Tiedostossa \"" + f.Path("ulkona.ene") + "\" on arvoja, joita ikkunat eivät ottaisi"), std::string::npos) << notice;
    EXPECT_NE(notice.find("\n- 102/9, rivi 1: lämmitysjärjestelmän hyötysuhde 150; ikkunat ottavat 0.1 ... 100, enintään 3 desimaalia"),
              std::string::npos) << notice;
    EXPECT_NE(notice.find("\n- 201/2, rivi 15: sisälämpötila 150 °C; ikkunat ottavat -50 ... 100 °C, enintään 3 desimaalia"), std::string::npos) << notice;
    EXPECT_EQ(d.outsideTyped.Values().size(), 2u) << notice;
    ASSERT_EQ(d.SaveProject(f.Path("tallennettu.ene")), 0) << d.savingRefused;
    ASSERT_EQ(again.LoadProject(f.Path("tallennettu.ene"), nullptr), 1) << again.refusedValue;
    EXPECT_EQ(FieldsDiffer(ProjectModelFields(d), ProjectModelFields(again)), "");
    EXPECT_EQ(again.outsideTyped.Notice(f.Path("ulkona.ene")), notice);
}

// A setting and a parameter that the file takes and the dialogs do not (a tau0 of -5 h or 1e9 h, a
// design exhaust temperature of 50 degrees) open as stored, are named, and save as they were.
TEST(OutsideTyped, ASettingOrParameterOutsideTheDialogsOpensKeptAndIsNamed) {
    ScratchFolder f;
    const std::string house = ShippedText("mallit/omakotitalo.ene");
    const struct {
        const char *from, *to, *named;
    } cases[] = {
        {"1.000\n15.000\n", "1.000\n-5\n", "\n- 701/4: lämpökuormien hyödyntämisen tau0 -5 h; ikkunat ottavat 0 ... 100 h"},
        {"1.000\n15.000\n", "1.000\n1e9\n", "\n- 701/4: lämpökuormien hyödyntämisen tau0 1000000000 h; ikkunat ottavat 0 ... 100 h"},
        {"246;5.00000", "246;50.00000", "\n- 705/246: poistoilman lämpötila 50 °C; ikkunat ottavat 0 ... 21 °C"},
        // Kept in kW, shown and named in W as the dialog shows it.
        {"247;0.00200", "247;10000000000.00000",
         "\n- 705/247: kiertojohdon häviöt 10000000000000 W/brm2; ikkunat ottavat 0 ... 10 W/brm2, enintään 2 desimaalia"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        KaikkiData d, again;
        ASSERT_EQ(d.LoadProject(f.Write("ulkona.ene", Replaced(house, c.from, c.to)), nullptr), 1) << d.refusedValue;
        const std::string notice = d.outsideTyped.Notice();
        EXPECT_NE(notice.find(c.named), std::string::npos) << notice;
        EXPECT_EQ(d.outsideTyped.Values().size(), 1u) << notice;
        ASSERT_EQ(d.SaveProject(f.Path("tallennettu.ene")), 0) << d.savingRefused;
        ASSERT_EQ(again.LoadProject(f.Path("tallennettu.ene"), nullptr), 1) << again.refusedValue;
        EXPECT_EQ(FieldsDiffer(ProjectModelFields(d), ProjectModelFields(again)), "");
        EXPECT_EQ(again.outsideTyped.Notice(), notice);
    }
}

// An older project's values are named as well, by the places of the current layout they fill.
TEST(OutsideTyped, AnOlderProjectNamesItsValuesToo) {
    ScratchFolder f;
    const std::string older = platform::Utf8ToCp1252(
        ScratchFolder::Read(std::string(SUITE_SOURCE_DIR) + "/kalvoneri/model/fuzz/corpus/project/older_sections.ene"));
    KaikkiData d;
    ASSERT_EQ(d.LoadProject(f.Write("vanha.ene", Replaced(older, "Vanha tila;250;1500;10;0;100;8;1", "Vanha tila;250;1500;10;0;2000000;8;1")),
                            nullptr),
              1)
        << d.refusedValue;
    EXPECT_FALSE(d.olderLayouts.empty());
    EXPECT_NE(d.outsideTyped.Notice().find("\n- 102/5, rivi 1: bruttoala 2000000 m2; ikkunat ottavat 0.1 ... 1000000 m2"), std::string::npos)
        << d.outsideTyped.Notice();
}

// Past its cap the notice counts the rest; a value the dialogs take again is no longer named.
TEST(OutsideTyped, ManyValuesAreCountedPastTheCap) {
    ScratchFolder f;
    std::string file = ShippedText("mallit/omakotitalo.ene");
    const std::string wall = "Ulkoseinä;?;?;?;?;0.181;110.000;";
    std::string rows;
    for (int k = 0; k < 20; ++k) rows += "Seinä " + std::to_string(k) + ";?;?;?;?;2000.000;1.000;" +
                                        file.substr(file.find(wall) + wall.size(), file.find('\n', file.find(wall)) - file.find(wall) - wall.size()) + "\n";
    file.insert(file.find(wall), rows);
    KaikkiData d;
    ASSERT_EQ(d.LoadProject(f.Write("monta.ene", file), nullptr), 1) << d.refusedValue;
    EXPECT_EQ(d.outsideTyped.Values().size(), 20u);
    const std::string notice = d.outsideTyped.Notice();
    EXPECT_NE(notice.find("U-arvo 2000 W/m2 K; ikkunat ottavat 0.001 ... 1000 W/m2 K"), std::string::npos) << notice;
    EXPECT_NE(notice.find("\n- ja 9 muuta"), std::string::npos) << notice;
}

// An imported temperature group names its periods that the period dialog would not take by their
// place in the group and their name.
TEST(OutsideTyped, AnImportedGroupNamesItsPeriodsByPlaceAndName) {
    ScratchFolder f;
    TarkHetVektori periods(20, 20);
    ASSERT_EQ(ReadTemperatureDatabase(periods, f.Write("kuuma.csv", "Kuuma;-1.0;-1.0;-1.0;-1.0;-1.0\nTammikuu;-5;21;90;50;744\n"
                                                                     "Helmikuu;-5;150;90;50;672\n").c_str(), "Kuuma", -1, nullptr, 0),
              0);
    EXPECT_EQ(GroupOutsideTyped(201, periods, 1, 2).Notice("kuuma.csv"),
              "Tiedostossa \"kuuma.csv\" on arvo, jota ikkunat eivät ottaisi näppäimistöltä. Se on avattu ja tallennetaan "
              "samana arvona, kunnes muutat sitä (luvun tallennus kirjoittaa tiedoston omassa muodossa):\n- jakso 2 (Helmikuu): sisälämpötila 150 °C; ikkunat ottavat -50 ... 100 °C, "
              "enintään 3 desimaalia");
}

}  // namespace
