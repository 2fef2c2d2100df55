// Escape in the report program's commands window on a real X screen: the window, which has no
// close box, closes on Escape as its Cancel closes it, writes nothing, and the set-up window works on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/realwindow/RealWindow.h"

namespace {

using realwindow::Program;
using realwindow::Screen;

TEST(EscapeJourney, CommandsWindowClosesOnEscapeAndWritesNothing) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program sivuri =
        Program::Start(realwindow::InstallRoot() + "/Kalvoneri/previewer", "Previewer", {}, "sivuri",
                       [](const std::string& folder) {
                           std::ofstream(std::filesystem::path(folder) / "printout.dat", std::ios::binary)
                               << "[ ==== 201 ==== ]\nPDFBeginDoc(\"tulos.pdf\";0)\n"
                                  "PDFTextOut(10;10;\"Hei\")\nPDFEndDoc()\n";
                           std::ofstream(std::filesystem::path(folder) / "XQ_user.dat");
                       });
    ASSERT_TRUE(sivuri.WaitWindow("Sivuri")) << sivuri.Output();
    ASSERT_TRUE(sivuri.Click("Sivuri", "button", "Run commands"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(sivuri.Click("Sivuri", "button", "Show PDF commands"));
        ASSERT_TRUE(sivuri.WaitWindow("ZELpdfcommandsFRM")) << sivuri.Describe();
        sivuri.Settle();
        // Once as it opens, once with the focus in its listed commands.
        if (round == 1) {
            ASSERT_TRUE(sivuri.Click("ZELpdfcommandsFRM", "button", "Show commands"));
            ASSERT_TRUE(sivuri.WaitFor("ZELpdfcommandsFRM", "text", "~Command", 3000)) << sivuri.Describe();
            ASSERT_TRUE(sivuri.Click("ZELpdfcommandsFRM", "text", "~Command"));
        }
        sivuri.Settle();
        Screen::Get().Key("Escape");
        ASSERT_TRUE(sivuri.WaitWindowGone("ZELpdfcommandsFRM")) << "Escape left the window open\n"
                                                                << sivuri.Describe();
        EXPECT_FALSE(std::filesystem::exists(sivuri.Folder() + "/tulos.pdf"));
        EXPECT_TRUE(sivuri.SelectTab("Sivuri", "Commands", 2000)) << "the set-up window took no click";
        EXPECT_TRUE(sivuri.SelectTab("Sivuri", "Setup", 2000));
    }
    ASSERT_TRUE(sivuri.Click("Sivuri", "button", "Quit"));
    EXPECT_TRUE(sivuri.Exits()) << "on Quit";
}

}  // namespace
