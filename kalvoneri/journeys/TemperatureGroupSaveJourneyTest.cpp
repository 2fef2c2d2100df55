// A temperature group saved to a file in real windows: typed onto the program's own start-up month
// list, the save asks first; Enter answers "Ei" and leaves the file byte for byte, "Kyllä" writes the
// group over it.

#include "Journey.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace kalvoneri_journey;

std::string FileBytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

constexpr const char* kSaveDialog = "Lämpötilatietojen tallentaminen tiedostoon";

// "Tallenna tiedostoon" of the open group dialog, the path typed and accepted: the question that
// names the file is left open.
void SaveOnto(Program& p, const std::string& path) {
    ASSERT_TRUE(p.Click(kGroupDialog, "button", "~Tallenna tiedostoon")) << p.Describe();
    ASSERT_TRUE(p.WaitWindow(kSaveDialog)) << p.Describe();
    ASSERT_TRUE(p.Click(kSaveDialog, "edit", "~")) << p.Describe();
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type(path);
    Screen::Get().Key("Return");
    ASSERT_TRUE(p.WaitFor("", "label", "~default.kau", 10000)) << "no question before replacing\n" << p.Describe();
}

TEST(TemperatureGroupSaveJourney, SavingOntoAnExistingFileAsksAndEnterKeepsIt) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string startFile = p.Folder() + "/default.kau";
    const std::string before = FileBytesOf(startFile);
    ASSERT_FALSE(before.empty());

    ShowTree(p, false);
    ASSERT_TRUE(p.Click(kMain, "node", "1: Lämmitetty tila, vyöhyke III")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
    ASSERT_EQ(ModalTitle(p), kGroupDialog) << p.Describe();

    // Enter on the question is "Ei": the start-up file stays byte for byte, the save dialog is back
    // for another name and is cancelled.
    SaveOnto(p, startFile);
    p.Shot("group-save-question");
    Screen::Get().Key("Return");
    for (int waited = 0; waited < 5000 && p.Find("", "label", "~default.kau"); waited += 100) p.Settle();
    EXPECT_FALSE(p.Find("", "label", "~default.kau")) << "the question stayed\n" << p.Describe();
    if (p.FindWindow(kSaveDialog)) {
        Screen::Get().Key("Escape");
        ASSERT_TRUE(p.WaitWindowGone(kSaveDialog)) << p.Describe();
    }
    EXPECT_EQ(FileBytesOf(startFile), before);
    ASSERT_TRUE(p.FindWindow(kGroupDialog)) << p.Describe();

    // "Kyllä" replaces it with the group.
    SaveOnto(p, startFile);
    ASSERT_TRUE(p.Click("", "button", "Kyllä") || p.Click("", "button", "Yes")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone(kSaveDialog)) << p.Describe();
    p.Settle();
    const std::string after = FileBytesOf(startFile);
    EXPECT_NE(after, before);
    EXPECT_NE(after.find("mmitetty tila"), std::string::npos);  // the group's name, in the file's code page

    ASSERT_TRUE(p.Click(kGroupDialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(kGroupDialog)) << p.Describe();
    ExpectMainWindowTakesInput(p);
}

}  // namespace
