// Qt's file dialog on a real X screen: a name with a wildcard is a filter, never a file's name.
// Typed and confirmed with Enter, it narrows the list to the files that match and the dialog stays
// open; the name typed after it is the one the program gets.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/realwindow/RealWindow.h"

namespace {

using realwindow::Program;
using realwindow::Screen;

// Whether the file dialog's list shows a file (a list of names or of detail rows).
bool Listed(Program& p, const std::string& dialog, const std::string& name) {
    return p.Find(dialog, "cell", name) || p.Find(dialog, "item", name);
}

TEST(FileDialogPatternJourney, AWildcardNameFiltersTheListAndKeepsTheDialogOpen) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program demo = Program::Start(std::string(SUITE_BUILD_DIR) + "/realwindow-demo/Testiohjelma", "Testiohjelma", {},
                                  "platform", [](const std::string& folder) {
                                      for (const char* name : {"katto.lam", "seina.lam"}) std::ofstream(folder + "/" + name) << "x";
                                  });
    ASSERT_TRUE(demo.WaitWindow("Testiohjelma")) << demo.Output();
    const std::string dialog = "Tallenna nimellä";

    ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Tallenna..."));
    ASSERT_TRUE(demo.WaitWindow(dialog));
    demo.Settle();
    ASSERT_TRUE(Listed(demo, dialog, "seina.lam")) << demo.Describe();
    ASSERT_TRUE(Listed(demo, dialog, "katto.lam")) << demo.Describe();

    // "k*" (the dialog adds its ".lam") and "s????.lam": each filters, neither is chosen.
    for (const char* pattern : {"k*", "s????.lam"}) {
        SCOPED_TRACE(pattern);
        Screen::Get().Key("ctrl+a");
        Screen::Get().Type(pattern);
        Screen::Get().Key("Return");
        demo.Settle();
        demo.Settle();
        EXPECT_TRUE(demo.FindWindow(dialog)) << "the dialog ended on a pattern\n" << demo.Describe();
        EXPECT_FALSE(demo.Find("Testiohjelma", "label", "~Tallennettu"));
    }
    // The list shows what the last pattern matches.
    for (int i = 0; i < 30 && Listed(demo, dialog, "katto.lam"); ++i) demo.Settle();
    EXPECT_FALSE(Listed(demo, dialog, "katto.lam")) << demo.Describe();
    EXPECT_TRUE(Listed(demo, dialog, "seina.lam")) << demo.Describe();
    demo.Shot("file-dialog-pattern", dialog);

    Screen::Get().Key("ctrl+a");
    Screen::Get().Type("uusi");
    Screen::Get().Key("Return");
    ASSERT_TRUE(demo.WaitWindowGone(dialog)) << demo.Describe();
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Tallennettu: " + demo.Folder() + "/uusi.lam", 3000))
        << demo.Describe();
}

}  // namespace
