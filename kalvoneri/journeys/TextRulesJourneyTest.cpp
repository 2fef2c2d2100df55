// Names by their rules, in real windows: in the space dialog a name typed one character too long
// stops at the length the dialog takes; a project whose space name is longer than that opens with a
// notice that names it, the dialog shows the name whole and OK keeps it through a save and a reopen; the same name typed anew
// is refused naming the limit.

#include "Journey.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace kalvoneri_journey;

TEST(TextRulesJourney, ASpaceNameLongerThanTheDialogTakesIsKeptUntilTypedAnew) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    const std::string longName(60, 'N');
    Program p = StartOn(kHouse, [&longName](const std::string& folder) {
        std::string text = HouseTemplate(folder);
        const std::size_t space = text.find("\nAsuinkerros;", text.find("[ ==== 102 ==== ]"));
        // 60 characters: one more than the space dialog takes from the keyboard.
        if (space != std::string::npos) text.replace(space + 1, 11, longName);
        std::ofstream(folder + "/pitka-nimi.ene", std::ios::binary) << text;
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string dialog = "Lämmitetty tila";

    // The dialog's name takes 59 characters from the keyboard; the 60th typed is not taken.
    ShowTree(p, true);
    ASSERT_TRUE(p.DoubleClick(kMain, "node", "Asuinkerros")) << p.Describe();
    ASSERT_EQ(ModalTitle(p), dialog) << p.Describe();
    TypeInto(p, dialog, "Asuinkerros", std::string(60, 'M'));
    ASSERT_TRUE(p.WaitFor(dialog, "edit", std::string(59, 'M'), 3000)) << p.Describe();
    p.Shot("space-name-at-its-limit", dialog);
    ASSERT_TRUE(p.Click(dialog, "button", "Peruuta"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();

    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", p.Folder() + "/pitka-nimi.ene");
    Acknowledge(p, "102/0, rivi 1: tilan nimi \"NNNN", "ikkunat ottavat enintään 59 merkkiä", "long-space-name-notice");
    ASSERT_TRUE(p.WaitWindow("pitka-nimi.ene")) << "the project did not open\n" << p.Describe();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    const std::string results = ResultText(p);

    // The dialog shows the stored name whole and OK keeps it.
    ShowTree(p, true);
    ASSERT_TRUE(p.DoubleClick(kMain, "node", longName)) << p.Describe();
    ASSERT_EQ(ModalTitle(p), dialog) << p.Describe();
    ASSERT_TRUE(p.Find(dialog, "edit", longName)) << p.Describe();
    p.Shot("long-space-name-shown", dialog);
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << "OK refused the stored name\n" << p.Describe();
    EXPECT_EQ(ResultText(p), results);

    // Saved, and opened again after a new model: the name is there whole.
    std::string saved;
    SaveAsAndReopen(p, "pidetty-nimi.ene", saved, "102/0, rivi 1: tilan nimi");
    EXPECT_NE(saved.find("\n" + longName + ";"), std::string::npos) << "the saved space lost its name";
    ShowTree(p, true);
    ASSERT_TRUE(p.WaitFor(kMain, "node", longName, 3000)) << p.Describe();

    // Typed anew at that length, a name is refused naming the limit, and the dialog stays.
    ASSERT_TRUE(p.DoubleClick(kMain, "node", longName)) << p.Describe();
    ASSERT_EQ(ModalTitle(p), dialog) << p.Describe();
    TypeInto(p, dialog, longName, std::string(60, 'M'));
    ASSERT_TRUE(p.WaitFor(dialog, "edit", std::string(60, 'M'), 3000)) << p.Describe();
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    Acknowledge(p, "tilan nimi on 60 merkkiä pitkä", "enintään 59 merkkiä", "long-space-name-typed-anew");
    ASSERT_TRUE(p.FindWindow(dialog)) << "the dialog closed\n" << p.Describe();
    ASSERT_TRUE(p.Click(dialog, "button", "Peruuta"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
    EXPECT_TRUE(p.Find(kMain, "node", longName)) << p.Describe();

    ExpectMainWindowTakesInput(p);
}

}  // namespace
