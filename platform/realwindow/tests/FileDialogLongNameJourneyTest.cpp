// Qt's file dialog and a long name: a name longer than the file system takes is not greyed out
// without a word; confirmed, it is told with its length and what the folder takes, and the dialog
// stays for a shorter one; the longest name the file system takes is the one the program gets.

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "platform/realwindow/RealWindow.h"

namespace {

using realwindow::Program;
using realwindow::Screen;

TEST(FileDialogLongNameJourney, ANameTooLongIsToldAndTheLongestNameTheFolderTakesIsChosen) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program demo = Program::Start(std::string(SUITE_BUILD_DIR) + "/realwindow-demo/Testiohjelma", "Testiohjelma", {},
                                  "platform");
    ASSERT_TRUE(demo.WaitWindow("Testiohjelma")) << demo.Output();
    const long most = ::pathconf(demo.Folder().c_str(), _PC_NAME_MAX);
    ASSERT_GT(most, 8);
    const std::string dialog = "Tallenna nimellä";
    ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Tallenna..."));
    ASSERT_TRUE(demo.WaitWindow(dialog));

    // One byte more than the folder takes, with the ".lam" the dialog adds.
    Screen::Get().Type(std::string(static_cast<std::size_t>(most) - 3, 'p'));
    demo.Settle();
    const std::optional<realwindow::Item> save = demo.Find(dialog, "button", "Tallenna");
    ASSERT_TRUE(save) << demo.Describe();
    EXPECT_FALSE(save->Has("disabled")) << "greyed without a word";
    Screen::Get().Key("Return");
    const std::optional<realwindow::Item> told = demo.WaitFor("", "label", "~nimi on liian pitkä");
    ASSERT_TRUE(told) << demo.Describe();
    EXPECT_NE(told->text.find("siinä on " + std::to_string(most + 1) + " tavua, ja levy ottaa enintään " +
                              std::to_string(most)),
              std::string::npos)
        << told->text;
    demo.Shot("file-dialog-long-name");
    ASSERT_TRUE(demo.Click("", "button", "OK")) << demo.Describe();
    demo.Settle();
    EXPECT_FALSE(demo.Find("", "label", "~nimi on liian pitkä")) << demo.Describe();
    ASSERT_TRUE(demo.FindWindow(dialog)) << "the dialog stays for a shorter name";

    // The longest name the folder takes.
    const std::string longest(static_cast<std::size_t>(most) - 4, 'p');
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type(longest);
    Screen::Get().Key("Return");
    ASSERT_TRUE(demo.WaitWindowGone(dialog)) << demo.Describe();
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Tallennettu: " + demo.Folder() + "/" + longest + ".lam", 3000))
        << demo.Describe();
}

}  // namespace
