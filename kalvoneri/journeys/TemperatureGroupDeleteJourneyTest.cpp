// A temperature group deleted in real windows while spaces use it and a later group: the spaces of
// the deleted group are named and put on group 1, the space on the later group moves down with it,
// and the project saves and opens again with the same results.

#include "Journey.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kalvoneri_journey;

// The fields of the project file's space row that begins with `name` (section 102).
std::vector<std::string> SpaceRow(const std::string& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    bool spaces = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[ ====", 0) == 0) spaces = line.find(" 102 ") != std::string::npos;
        if (!spaces || line.rfind(name + ";", 0) != 0) continue;
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, ';');) fields.push_back(field);
        return fields;
    }
    return {};
}

// "Lisää" on the temperature groups' heading: a copy of the base group, its dialog closed with OK.
void AddGroup(Program& p, const std::string& node) {
    ASSERT_TRUE(p.Click(kMain, "node", "~Lämpötilaryhmät")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Lisää"));
    ASSERT_EQ(ModalTitle(p), kGroupDialog) << p.Describe();
    ASSERT_TRUE(p.Click(kGroupDialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(kGroupDialog)) << p.Describe();
    ASSERT_TRUE(p.WaitFor(kMain, "node", node, 3000)) << p.Describe();
}

TEST(TemperatureGroupDeleteJourney, DeletingAGroupThatALaterSpaceUsesSavesAndReopens) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kFlats);
    ASSERT_TRUE(p.WaitFor(kMain, "combo", "Energiaselvitys")) << p.Describe();
    ShowTree(p, false);
    AddGroup(p, "2: Lämpötilaryhmä 1");
    AddGroup(p, "3: Lämpötilaryhmä 2");

    // The third floor on the last group, with its components and ventilation.
    ShowTree(p, true);
    ASSERT_TRUE(p.DoubleClick(kMain, "node", "3. kerros")) << p.Describe();
    ASSERT_EQ(ModalTitle(p), "Lämmitetty tila") << p.Describe();
    ASSERT_TRUE(p.Click("Lämmitetty tila", "combo", "Lämmitetty tila, vyöhyke III")) << p.Describe();
    ASSERT_TRUE(p.Click("", "item", "Lämpötilaryhmä 2")) << p.Describe();
    ASSERT_TRUE(p.Click("Lämmitetty tila", "button", "OK"));
    ASSERT_TRUE(p.WaitFor("", "label", "~Muutetaanko lämpötilakentän oletusarvo", 5000)) << p.Describe();
    ASSERT_TRUE(p.Click("", "button", "Kyllä") || p.Click("", "button", "Yes")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone("Lämmitetty tila")) << p.Describe();

    // Group 1 goes: the components and ventilation of the other floors lose their group, the
    // floors themselves are named on group 1 (the former group 2).
    ShowTree(p, false);
    ASSERT_TRUE(p.Click(kMain, "node", "1: Lämmitetty tila, vyöhyke III")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Poista"));
    Acknowledge(p, "Poistettu ryhmä oli käytössä", "Tarkista", "group-delete-references");
    ASSERT_TRUE(p.WaitFor("", "label", "~lämpötilaryhmässä 1", 5000)) << p.Describe();
    Acknowledge(p, "lämpötilaryhmässä 1", "2. kerros", "group-delete-spaces");
    EXPECT_FALSE(p.Find("", "label", "~Osion 102")) << p.Describe();
    ASSERT_TRUE(p.WaitFor(kMain, "node", "2: Lämpötilaryhmä 2", 3000)) << p.Describe();
    EXPECT_FALSE(p.Find(kMain, "node", "~Lämmitetty tila, vyöhyke III")) << p.Describe();
    p.Shot("group-deleted");
    const std::string results = ResultText(p);
    ASSERT_NE(Figures(results, "Vuosi"), "");

    // Saved under a new name: the third floor is on group 2, the others on group 1.
    const std::string saved = p.Folder() + "/ryhma-poistettu.ene";
    Command(p, "Tiedosto", "Tallenna nimellä...");
    ChooseFile(p, "Projektin tallentaminen", saved);
    ASSERT_TRUE(p.WaitWindow("ryhma-poistettu.ene")) << "not saved\n" << p.Describe();
    const int group = 1 + 17;  // the name, then the numbers; the temperature group is number 17
    for (const auto& [floor, expected] : {std::pair{"1. kerros", "1.000"}, std::pair{"2. kerros", "1.000"}, std::pair{"3. kerros", "2.000"}}) {
        const std::vector<std::string> row = SpaceRow(saved, floor);
        ASSERT_GT(row.size(), static_cast<std::size_t>(group)) << floor;
        EXPECT_EQ(row[group], expected) << floor;
    }

    // A new model, then the saved project opened again: the same results.
    Command(p, "Tiedosto", "Aloita uusi");
    ASSERT_TRUE(p.WaitWindowGone("ryhma-poistettu.ene")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", saved);
    ASSERT_TRUE(p.WaitWindow("ryhma-poistettu.ene")) << "the project did not open again\n" << p.Describe();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    EXPECT_EQ(ResultText(p), results);
    ShowTree(p, false);
    EXPECT_TRUE(p.Find(kMain, "node", "2: Lämpötilaryhmä 2")) << p.Describe();
    p.Shot("group-deleted-reopened");
    ExpectMainWindowTakesInput(p);
}

}  // namespace
