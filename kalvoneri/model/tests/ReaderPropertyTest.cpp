// The project reader's property (the one its fuzz target asserts), over every seed of the fuzz
// corpus, the shipped templates and files damaged as users have met them: each is refused with a
// message, or gives a model that keeps the model's check, calculates to finite results, saves, and
// reads back to a model that saves to the same bytes.

#include "TestFiles.h"
#include "common/ProgramProfile.h"
#include "kalvoneri/model/fuzz/DatabaseProperty.h"
#include "kalvoneri/model/fuzz/ProjectProperty.h"
#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> SeedFiles() {
    std::vector<fs::path> files;
    for (const char* folder : {"kalvoneri/model/fuzz/corpus/project", "data/kalvoneri/mallit"})
        for (const auto& entry : fs::directory_iterator(fs::path(SUITE_SOURCE_DIR) / folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

TEST(ReaderProperty, EverySeedKeepsTheProjectReadersProperty) {
    SetProgram(Program::Kalvoneri);
    ScratchFolder f;
    ProjectProperty run(f.Folder());
    const std::vector<fs::path> seeds = SeedFiles();
    ASSERT_GE(seeds.size(), 3u);
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        const std::string bytes = ScratchFolder::Read(seed.string());
        EXPECT_EQ(ProveReaderProperty(run.property, bytes), "");
        // The templates and the seeds of every setting and of the older sections are projects that open.
        std::string message;
        const std::string name = seed.filename().string();
        if (seed.parent_path().filename() == "mallit" || name == "every_setting_set.ene" || name == "older_sections.ene" ||
            name == "setting_outside_the_dialog.ene") {
            EXPECT_TRUE(run.property.read(bytes, message)) << message;
        }
    }
}

TEST(ReaderProperty, DamagedProjectsAreRefusedWithTheirRow) {
    SetProgram(Program::Kalvoneri);
    ScratchFolder f;
    ProjectProperty run(f.Folder());
    // The shipped data is kept as UTF-8 and installed as the program reads it.
    const std::string house =
        platform::Utf8ToCp1252(ScratchFolder::Read(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/mallit/omakotitalo.ene"));
    const std::string older = platform::Utf8ToCp1252(
        ScratchFolder::Read(std::string(SUITE_SOURCE_DIR) + "/kalvoneri/model/fuzz/corpus/project/older_sections.ene"));
    const std::string wall = "Ulkoseinä;?;?;?;?;0.181;110.000;";
    const std::string january = "Tammikuu;744.000;21.000;";
    const struct {
        const char* what;
        std::string file;
        const char* refused;  // the start of the message
    } cases[] = {
        {"a U value the file cannot keep", Replaced(house, wall, "Ulkoseinä;?;?;?;?;0.0004;110.000;"), "Osion 401 rivi 2 (Ulkoseinä): U-arvo on 0.0004"},
        // Above 1e7 the row keeps 7 significant digits.
        {"hot water at 20000001 degrees", Replaced(house, "Lämmin käyttövesi;?;72.000;55.000;", "Lämmin käyttövesi;?;72.000;20000001.000;"),
         "Osion 502 rivi 2 (Lämmin käyttövesi): lämpimän veden lämpötila on 20000001"},
        {"a space of kind 7", Replaced(house, "1.000;4.000;3.000;1\n", "1.000;4.000;3.000;7\n"), "Osion 102 rivi 1 (Asuinkerros): tilan laji on 7"},
        {"a space in temperature group 99", Replaced(house, "23.000;1.000;4.000", "23.000;99.000;4.000"),
         "Osion 102 rivi 1 (Asuinkerros): lämpötilaryhmä on 99"},
        {"a wall in space 50", Replaced(house, "110.000;0.000;0.000;1.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;2;0;",
                                        "110.000;0.000;0.000;1.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;2;50;"),
         "Osion 401 rivi 2 (Ulkoseinä): tila on 50"},
        {"an appliance's use code 5", Replaced(house, "100.000;0;0;12\n", "100.000;0;0;5\n"), "Osion 602 rivi 1"},
        {"an appliance's heat-load unit 3", Replaced(house, "100.000;0;0;12\n", "100.000;0;3;12\n"), "Osion 602 rivi 1"},
        {"a heating efficiency of -5 for new spaces", Replaced(house, "0.070\n0.750\n1.000\n15.000", "0.070\n-5\n1.000\n15.000"),
         "Osion 701 rivi 2: uusien tilojen lämmityksen hyötysuhde on -5"},
        // A setting or a parameter without its number would be saved as 0 or lost.
        {"a0 of letters", Replaced(house, "0.070\n0.750\n1.000\n15.000", "0.070\n0.750\nabc\n15.000"),
         "Osion 701 rivi 3: lämpökuormien hyödyntämisen a0 on \"abc\", ei luku; sallittu on 0 ... 1000000000000"},
        {"a design exhaust temperature of letters", Replaced(house, "246;5.00000", "246;abc"),
         "Osion 705 rivi 27: poistoilman lämpötila (avain 246) on \"abc\", ei luku"},
        // A negative length makes a header: the group before it is left without periods.
        {"a period made a header by its negative length", Replaced(house, "Lämmitetty tila, vyöhyke III;-1.000;1.000;-1.000;-1\n" + january,
                                               "Lämmitetty tila, vyöhyke III;-1.000;1.000;-1.000;-1\nTammikuu;-744.000;21.000;"),
         "Osion 201 rivi 14 (Lämmitetty tila, vyöhyke III): ryhmässä on 0 jaksoa; sallittu on perusryhmän 12 jaksoa"},
        {"a radiation header length the file writes as 0", Replaced(house, "Tammikuu;744.000;19.184", "Tammikuu;-0.0004;19.184"),
         "Osion 302 rivi 2 (Tammikuu): ryhmän otsikkorivin pituus on -0.0004"},
        {"weather zone 9", Replaced(house, "[ ==== 3 ==== ]\n0\n3\n", "[ ==== 3 ==== ]\n0\n9\n"), "Osion 3 rivi 2: säävyöhyke on 9"},
        {"calculation model 5", Replaced(house, "[ ==== 3 ==== ]\n0\n3\n", "[ ==== 3 ==== ]\n5\n3\n"), "Osion 3 rivi 1: laskentamalli on 5"},
        // The certificate's choices by their lists, its check boxes by their values.
        {"building type 12", Replaced(house, "201;1.00000", "201;12.00000"), "Osion 705 rivi 5: rakennustyyppi on 12; sallittu on kokonaisluku 1 ... 11"},
        {"building type 0", Replaced(house, "201;1.00000", "201;0.00000"), "Osion 705 rivi 5: rakennustyyppi on 0"},
        {"issued for case 2", Replaced(house, "203;0.00000", "203;2.00000"), "Osion 705 rivi 7: energiatodistus annetaan on 2"},
        {"issued for other types' case 7", Replaced(house, "206;0.00000", "206;7.00000"), "Osion 705 rivi 10: energiatodistus annetaan (muut rakennustyypit) on 7"},
        {"a check box of 2", Replaced(house, "211;0.00000", "211;2.00000"), "Osion 705 rivi 11: huoneistokohtainen vedenmittaus ja laskutus on 2"},
        {"a check box of 0.5", Replaced(house, "234;0.00000", "234;0.50000"), "Osion 705 rivi 21: jäähdytys on 0.5"},
        {"the second heated space of one", Replaced(house, "200;1.00000", "200;2.00000"), "Osion 705 rivi 4: laskettava tila on 2; sallittu on 0 tai 1 ... 1"},
        // The heat-recovery months: the digit 6 and a 0 or 1 a month, as the dialog writes them (a
        // value outside 6000000 ... 6111111 reads as every month).
        {"recovery months 6012345", Replaced(house, "6111110.000;6001111.000", "6012345.000;6001111.000"),
         "Osion 502 rivi 1 (Koneellinen tulo- ja poistoilmanvaihto): lämmöntalteenoton kuukaudet on 6012345"},
        {"recovery months 6001121", Replaced(house, "6111110.000;6001111.000", "6111110.000;6001121.000"),
         "Osion 502 rivi 1 (Koneellinen tulo- ja poistoilmanvaihto): lämmöntalteenoton kuukaudet on 6001121"},
        {"recovery months 6111110.5", Replaced(house, "6111110.000;6001111.000", "6111110.500;6001111.000"),
         "Osion 502 rivi 1 (Koneellinen tulo- ja poistoilmanvaihto): lämmöntalteenoton kuukaudet on 6111110.5"},
        {"an older space of 123456789.5 m2", Replaced(older, "Vanha tila;250;1500;10;0;100;8;1", "Vanha tila;250;1500;10;0;123456789.5;8;1"),
         "Osion 101 rivi 1 (Vanha tila): bruttoala on 123456789.5"},
        {"older radiation of 1000000001 MJ/m2", Replaced(older, "Tammikuu;744;10;20", "Tammikuu;744;1000000001;20"),
         "Osion 301 rivi 2 (Tammikuu): säteily on 1000000001"},
        {"older ventilation of 20000001 m3/h", Replaced(older, "IV;?;0.9;150;", "IV;?;0.9;20000001;"),
         "Osion 501 rivi 1 (IV): mitoitusilmavirta on 20000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message;
        EXPECT_FALSE(run.property.read(c.file, message));
        EXPECT_NE(message.find(std::string(":\n") + c.refused), std::string::npos) << message;
        EXPECT_EQ(ProveReaderProperty(run.property, c.file), "");
    }
}

// The weather and database readers' property over their fuzz seeds and the shipped files, read
// into a new group and into a group in place, and over files with rows the rules refuse.
TEST(ReaderProperty, EveryDatabaseSeedKeepsTheDatabaseReadersProperty) {
    SetProgram(Program::Kalvoneri);
    ScratchFolder f;
    std::vector<std::string> inputs;
    const fs::path source(SUITE_SOURCE_DIR);
    for (const auto& entry : fs::directory_iterator(source / "kalvoneri/model/fuzz/corpus/databases"))
        inputs.push_back(ScratchFolder::Read(entry.path().string()));
    for (const auto& entry : fs::directory_iterator(source / "data/kalvoneri")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Saatiedot", 0) == 0 || name == "default.kau")
            inputs.push_back(platform::Utf8ToCp1252(ScratchFolder::Read(entry.path().string())));
    }
    ASSERT_GE(inputs.size(), 5u);
    inputs.push_back("Kuuma;-1.0;-1.0;-1.0;-1.0;-1.0\nTammikuu;-5;500;90;50;744\n");
    inputs.push_back("Suuri;-1;0;0;0;0;0\nA;744;1e9;1;1;1;1\n");
    inputs.push_back("Tarkka;-1.0;-1.0;-1.0;-1.0;-1.0\nTammikuu;-5.12345;21;90;50;744\n");
    for (std::size_t i = 0; i < inputs.size(); ++i)
        for (int place : {-1, 0, 1}) {
            SCOPED_TRACE("input " + std::to_string(i) + ", place " + std::to_string(place));
            EXPECT_EQ(DatabaseProperty(f.Dir(), inputs[i], place, 0), "");
        }
}

}  // namespace
