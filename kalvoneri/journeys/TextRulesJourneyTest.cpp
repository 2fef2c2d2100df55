// Names by their rules, in real windows: a project whose space name is one character longer than
// the project file keeps is not opened, the box names the section, the line and the name's rule, and
// the open project stays; in the space dialog a name typed one character too long stops at the
// length the file keeps, and OK stores it so.

#include "Journey.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace kalvoneri_journey;

TEST(TextRulesJourney, ASpaceNameOneCharacterTooLongIsRefusedInTheFileAndStopsInTheDialog) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse, [](const std::string& folder) {
        std::string text = HouseTemplate(folder);
        const std::size_t space = text.find("\nAsuinkerros;", text.find("[ ==== 102 ==== ]"));
        // 60 characters: one more than a space's name may have.
        if (space != std::string::npos) text.replace(space + 1, 11, std::string(60, 'N'));
        std::ofstream(folder + "/pitka-nimi.ene", std::ios::binary) << text;
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string results = ResultText(p);

    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", p.Folder() + "/pitka-nimi.ene");
    Acknowledge(p, "Osion 102 rivi 1", "tilan nimi on 60 merkkiä pitkä; sallittu on enintään 59 merkkiä", "refused-space-name");
    p.Settle();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    EXPECT_EQ(ResultText(p), results) << "the open project changed";

    // The space dialog's name takes 59 characters; the 60th typed is not taken.
    ShowTree(p, true);
    ASSERT_TRUE(p.DoubleClick(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string dialog = "Lämmitetty tila";
    ASSERT_EQ(ModalTitle(p), dialog) << p.Describe();
    TypeInto(p, dialog, "Asuinkerros", std::string(60, 'M'));
    const std::string kept(59, 'M');
    ASSERT_TRUE(p.WaitFor(dialog, "edit", kept, 3000)) << p.Describe();
    p.Shot("space-name-at-its-limit", dialog);
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
    EXPECT_TRUE(p.WaitFor(kMain, "node", kept, 3000)) << p.Describe();
    p.Shot("space-name-stored");
    ExpectMainWindowTakesInput(p);
}

}  // namespace
