// The report program in its mode for script authors, on a real X screen: with "XQ_user.dat" beside
// it the set-up window stays open; the commands window opens from it and closes again, and the
// set-up window's buttons still work afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/realwindow/RealWindow.h"

namespace {

using realwindow::Program;
using realwindow::Screen;

// Writes the text byte for byte into the named file in the folder, creating it or emptying it
// first; the tests pass an empty text for XQ_user.dat, so that file exists with nothing in it.
void Write(const std::string& folder, const char* name, const char* text) {
    std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << text;
}

TEST(ScriptAuthorJourney, CommandsWindowOpensAndClosesThenTheSetupButtonsWork) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    // The lambda gets the program's folder and puts the script and the empty XQ_user.dat into it.
    Program sivuri = Program::Start(realwindow::InstallRoot() + "/Kalvoneri/previewer", "Previewer", {}, "sivuri",
                                    [](const std::string& folder) {
                                        // Section 201 of the script opens tulos.pdf, writes "Hei"
                                        // at 10,10 and closes the document, so tulos.pdf shows
                                        // whether the commands were carried out.
                                        Write(folder, "printout.dat",
                                              "// raportti\n[ ==== 201 ==== ]\nPDFBeginDoc(\"tulos.pdf\";1)\n"
                                              "PDFTextOut(10;10;\"Hei\")\nPDFEndDoc()\n");
                                        Write(folder, "XQ_user.dat", "");
                                    });
    ASSERT_TRUE(sivuri.WaitWindow("Sivuri")) << sivuri.Output();
    sivuri.Shot("setup", "Sivuri");

    // The commands window, closed with its Cancel: the set-up window takes clicks again.
    ASSERT_TRUE(sivuri.Click("Sivuri", "button", "Show PDF commands"));
    ASSERT_TRUE(sivuri.WaitWindow("ZELpdfcommandsFRM"));
    sivuri.Shot("commands-window", "ZELpdfcommandsFRM");
    // Cancel must close the window without carrying out the commands, so no tulos.pdf may exist
    // afterwards.
    ASSERT_TRUE(sivuri.Click("ZELpdfcommandsFRM", "button", "Cancel"));
    ASSERT_TRUE(sivuri.WaitWindowGone("ZELpdfcommandsFRM"));
    EXPECT_FALSE(std::filesystem::exists(sivuri.Folder() + "/tulos.pdf"));

    // Selecting a tab within 2000 ms shows that the set-up window takes input again once the
    // commands window is gone.
    EXPECT_TRUE(sivuri.SelectTab("Sivuri", "Commands", 2000)) << "the tab took no click";
    ASSERT_TRUE(sivuri.Click("Sivuri", "tab", "Setup"));
    ASSERT_TRUE(sivuri.Click("Sivuri", "button", "Load the setup"));
    // This waits up to 3000 ms for the loaded script's PDFBeginDoc line to appear in the set-up
    // window.
    EXPECT_TRUE(sivuri.WaitFor("Sivuri", "text", "~PDFBeginDoc", 3000)) << "the set-up text is not shown";

    // The script run, then the commands window opened again and used: the document is written.
    ASSERT_TRUE(sivuri.Click("Sivuri", "button", "Run commands"));
    // This time the script has been run before the window is opened, and Create PDF printout,
    // unlike Cancel, must leave tulos.pdf behind.
    ASSERT_TRUE(sivuri.Click("Sivuri", "button", "Show PDF commands"));
    ASSERT_TRUE(sivuri.WaitWindow("ZELpdfcommandsFRM"));
    ASSERT_TRUE(sivuri.Click("ZELpdfcommandsFRM", "button", "Create PDF printout"));
    ASSERT_TRUE(sivuri.WaitWindowGone("ZELpdfcommandsFRM"));
    const std::string pdf = sivuri.Folder() + "/tulos.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // PdfText reads the text out of the written document; finding "Hei" shows that the PDFTextOut
    // command reached the file.
    EXPECT_NE(realwindow::PdfText(pdf).find("Hei"), std::string::npos);

    ASSERT_TRUE(sivuri.Click("Sivuri", "button", "Quit"));
    EXPECT_TRUE(sivuri.Exits()) << "on Quit";
}

// Without its script the author's window says which file is missing, and waits.
TEST(ScriptAuthorJourney, AMissingScriptIsNamed) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program sivuri = Program::Start(realwindow::InstallRoot() + "/Kalvoneri/previewer", "Previewer", {}, "sivuri",
                                    [](const std::string& folder) {
                                        // Any printout.dat in the folder is removed, so the
                                        // program starts with only the empty XQ_user.dat and no
                                        // script.
                                        std::filesystem::remove(std::filesystem::path(folder) / "printout.dat");
                                        Write(folder, "XQ_user.dat", "");
                                    });
    // An empty window name searches every window; the message has up to 20000 ms to appear, and
    // the next check wants the missing file's name in it as well.
    ASSERT_TRUE(sivuri.WaitFor("", "label", "~Tiedostoa ei ole", 20000)) << sivuri.Describe();
    EXPECT_TRUE(sivuri.Find("", "label", "~printout.dat")) << sivuri.Describe();
    sivuri.Shot("missing-script");
    ASSERT_TRUE(sivuri.Click("", "button", "OK"));
    // After OK the set-up window must still come up with its Run commands button within 5000 ms.
    ASSERT_TRUE(sivuri.WaitFor("Sivuri", "button", "Run commands", 5000)) << sivuri.Describe();
    ASSERT_TRUE(sivuri.Click("Sivuri", "button", "Quit"));
    EXPECT_TRUE(sivuri.Exits()) << "on Quit";
}

// A box naming some hundreds of lines passed over scrolls inside itself: its OK button stays on the
// screen, where a click reaches it.
TEST(ScriptAuthorJourney, ALongListOfPassedOverLinesFitsTheScreen) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program sivuri = Program::Start(realwindow::InstallRoot() + "/Kalvoneri/previewer", "Previewer", {}, "sivuri",
                                    [](const std::string& folder) {
                                        // Section 101 declares i, and section 201 loops 300 times
                                        // over a PDFTextOut before PDFBeginDoc, so 300 text lines
                                        // are passed over and listed in the box.
                                        Write(folder, "printout.dat",
                                              "[ ==== 101 ==== ]\nint i = 0\n[ ==== 201 ==== ]\nPDFRemoveCommands()\n"
                                              "i = 0\nwhile(i<300)\n{\nPDFTextOut(10;10;\"ennen asiakirjaa\")\n"
                                              "i = i + 1\n}\nPDFBeginDoc(\"tulos.pdf\";1)\nPDFTextOut(10;10;\"Hei\")\n"
                                              "PDFEndDoc()\n");
                                        Write(folder, "XQ_user.dat", "");
                                    });
    ASSERT_TRUE(sivuri.WaitWindow("Sivuri")) << sivuri.Output();
    ASSERT_TRUE(sivuri.Click("Sivuri", "button", "Run commands"));
    ASSERT_TRUE(sivuri.Click("Sivuri", "button", "Show PDF commands"));
    ASSERT_TRUE(sivuri.WaitWindow("ZELpdfcommandsFRM"));
    ASSERT_TRUE(sivuri.Click("ZELpdfcommandsFRM", "button", "Create PDF printout"));
    // The box is found by the passed-over lines' own text, in any window, within 20000 ms.
    ASSERT_TRUE(sivuri.WaitFor("", "label", "~ennen asiakirjaa", 20000)) << sivuri.Describe();
    sivuri.Shot("long-list-box");
    const auto ok = sivuri.Find("", "button", "OK");
    ASSERT_TRUE(ok) << sivuri.Describe();
    // The OK button must lie between 0 and 800 on the vertical axis, where a click can reach it.
    EXPECT_LE(ok->rect.bottom(), 800) << "the OK button lies below the screen";
    EXPECT_GE(ok->rect.top(), 0);
    ASSERT_TRUE(sivuri.Click("", "button", "OK"));
    // Clicking OK lets the creation go on: the commands window closes and tulos.pdf is written
    // from the lines after PDFBeginDoc.
    ASSERT_TRUE(sivuri.WaitWindowGone("ZELpdfcommandsFRM")) << sivuri.Describe();
    EXPECT_TRUE(std::filesystem::exists(sivuri.Folder() + "/tulos.pdf"));
    ASSERT_TRUE(sivuri.Click("Sivuri", "button", "Quit"));
    EXPECT_TRUE(sivuri.Exits()) << "on Quit";
}

}  // namespace
