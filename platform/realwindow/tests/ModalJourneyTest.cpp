// The platform on a real X screen: after a modal form ends, however it ends, the other windows take
// the pointer and the keyboard again; Qt's standard buttons speak Finnish; pointer moves over a
// child window's frame are harmless. Input goes through the X server, so a window that the window
// system blocks stays blocked here as it would for a person.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/realwindow/RealWindow.h"

namespace {

using realwindow::Program;
using realwindow::Screen;

Program Demo(std::vector<std::string> args = {}) {
    return Program::Start(std::string(SUITE_BUILD_DIR) + "/realwindow-demo/Testiohjelma", "Testiohjelma",
                          std::move(args), "platform");
}

class ModalJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    }

    // The main window reacts: a click counts, typed text arrives, the menu opens.
    void ExpectMainWindowTakesInput(Program& demo, int clicks, const std::string& typed) {
        ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Laske"));
        EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Painettu: " + std::to_string(clicks), 3000))
            << "the main window took no click";
        ASSERT_TRUE(demo.Click("Testiohjelma", "edit", "~"));
        Screen::Get().Key("ctrl+a");
        Screen::Get().Type(typed);
        EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Kirjoitettu: " + typed, 3000))
            << "the main window took no keys";
    }
};

TEST_F(ModalJourney, EveryWayOfEndingAFormGivesTheMainWindowBack) {
    Program demo = Demo();
    ASSERT_TRUE(demo.WaitWindow("Testiohjelma")) << demo.Output();
    demo.Shot("demo-main", "Testiohjelma");
    // The title bar shows the caption the program set, with nothing added.
    EXPECT_EQ(demo.SystemTitle("Testiohjelma"), "Testiohjelma");

    struct Ending {
        const char* name;
        const char* result;  // the main window's line after the form
        std::function<void(Program&)> end;
    };
    const Ending endings[] = {
        {"OK", "~Dialogi: OK", [](Program& p) { ASSERT_TRUE(p.Click("Dialogi", "button", "OK")); }},
        {"Peruuta", "Dialogi: Peruuta", [](Program& p) { ASSERT_TRUE(p.Click("Dialogi", "button", "Peruuta")); }},
        {"Escape", "Dialogi: Peruuta", [](Program&) { Screen::Get().Key("Escape"); }},
        {"close box", "Dialogi: Peruuta", [](Program& p) { ASSERT_TRUE(p.CloseBox("Dialogi")); }},
        {"result set in a handler", "~Dialogi: OK",
         [](Program& p) { ASSERT_TRUE(p.Click("Dialogi", "button", "Valmis")); }},
    };
    int clicks = 0;
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Avaa dialogi"));
        ASSERT_TRUE(demo.WaitWindow("Dialogi"));
        // While the form is open the main window is blocked, as a modal form blocks it.
        ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Laske"));
        EXPECT_TRUE(demo.Find("Testiohjelma", "label", "Painettu: " + std::to_string(clicks)));
        e.end(demo);
        ASSERT_TRUE(demo.WaitWindowGone("Dialogi")) << "the form did not end";
        EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", e.result, 3000));
        ++clicks;
        ExpectMainWindowTakesInput(demo, clicks, "abc" + std::to_string(clicks));
    }
    // The menu bar opens its menu again.
    ASSERT_TRUE(demo.Click("Testiohjelma", "menu", "Tiedosto"));
    EXPECT_TRUE(demo.WaitFor("", "menuitem", "Lopeta", 3000));
    // The item "-" is a separator line, with no text beside it.
    EXPECT_FALSE(demo.Find("", "menuitem", "-"));
    demo.Shot("demo-menu");
    Screen::Get().Key("Escape");
    EXPECT_TRUE(demo.Running());
}

TEST_F(ModalJourney, FormOverFormAndQuestionOverFormSpeakFinnishAndGiveEverythingBack) {
    Program demo = Demo();
    ASSERT_TRUE(demo.WaitWindow("Testiohjelma")) << demo.Output();

    // A question box of the main window: Qt's own buttons in Finnish.
    ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Kysymys"));
    ASSERT_TRUE(demo.WaitWindow("Kysymys"));
    demo.Shot("demo-question", "Kysymys");
    EXPECT_TRUE(demo.Find("Kysymys", "button", "Kyllä"));
    EXPECT_TRUE(demo.Find("Kysymys", "button", "Ei"));
    EXPECT_FALSE(demo.Find("Kysymys", "button", "Yes"));
    ASSERT_TRUE(demo.Click("Kysymys", "button", "Kyllä"));
    ASSERT_TRUE(demo.WaitWindowGone("Kysymys"));
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Vastaus: Kyllä", 3000));

    // Qt's file dialog speaks Finnish too; cancelled, then a name typed and saved.
    ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Tallenna..."));
    ASSERT_TRUE(demo.WaitWindow("Tallenna nimellä"));
    demo.Shot("demo-file-dialog", "Tallenna nimellä");
    EXPECT_TRUE(demo.Find("Tallenna nimellä", "button", "Peruuta")) << demo.Describe();
    EXPECT_TRUE(demo.Find("Tallenna nimellä", "label", "Lähde:"));
    EXPECT_FALSE(demo.Find("Tallenna nimellä", "button", "Cancel"));
    // The filter names its pattern once.
    EXPECT_TRUE(demo.Find("Tallenna nimellä", "combo", "Projektit (*.lam)")) << demo.Describe();
    ASSERT_TRUE(demo.Click("Tallenna nimellä", "button", "Peruuta"));
    ASSERT_TRUE(demo.WaitWindowGone("Tallenna nimellä"));
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Ei tallennettu", 3000));
    ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Tallenna..."));
    ASSERT_TRUE(demo.WaitWindow("Tallenna nimellä"));
    Screen::Get().Type("seinä");
    Screen::Get().Key("Return");
    ASSERT_TRUE(demo.WaitWindowGone("Tallenna nimellä"));
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Tallennettu: " + demo.Folder() + "/seinä.lam", 3000))
        << demo.Describe();

    ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Avaa dialogi"));
    ASSERT_TRUE(demo.WaitWindow("Dialogi"));
    // A form over the form, ended with Peruuta: the first form takes input again.
    ASSERT_TRUE(demo.Click("Dialogi", "button", "Sisempi"));
    ASSERT_TRUE(demo.WaitWindow("Sisempi dialogi"));
    demo.Shot("demo-nested");
    ASSERT_TRUE(demo.Click("Sisempi dialogi", "button", "Peruuta"));
    ASSERT_TRUE(demo.WaitWindowGone("Sisempi dialogi"));
    EXPECT_TRUE(demo.WaitFor("Dialogi", "label", "Sisempi: Peruuta", 3000));
    // A question over the form, answered "Ei": the form takes input again.
    ASSERT_TRUE(demo.Click("Dialogi", "button", "Kysy"));
    ASSERT_TRUE(demo.WaitWindow("Kysymys"));
    ASSERT_TRUE(demo.Click("Kysymys", "button", "Ei"));
    ASSERT_TRUE(demo.WaitWindowGone("Kysymys"));
    EXPECT_TRUE(demo.WaitFor("Dialogi", "label", "Vastaus: Ei", 3000)) << "the form took no click after the question";
    ASSERT_TRUE(demo.Click("Dialogi", "edit", "~"));
    Screen::Get().Type("Seinä");
    ASSERT_TRUE(demo.Click("Dialogi", "button", "OK"));
    ASSERT_TRUE(demo.WaitWindowGone("Dialogi"));
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Dialogi: OK Seinä", 3000)) << "typed text did not arrive";
    ExpectMainWindowTakesInput(demo, 1, "valmis");
}

TEST_F(ModalJourney, PointerOverAChildWindowsFrameAndTitleBarIsHarmless) {
    Program demo = Demo({"mdi"});
    ASSERT_TRUE(demo.WaitWindow("Kehys")) << demo.Output();
    const auto child = demo.WaitFor("Kehys", "child", "Tulokset", 5000);
    ASSERT_TRUE(child);
    const QRect r = child->rect;
    // Title bar, each edge and corner of the frame, then inside.
    const QPoint path[] = {{r.center().x(), r.top() + 8}, {r.left() + 20, r.top() + 8}, {r.left() + 1, r.center().y()},
                           {r.right() - 1, r.center().y()}, {r.center().x(), r.bottom() - 1}, {r.left() + 1, r.top() + 1},
                           {r.right() - 1, r.bottom() - 1}};
    for (const QPoint& p : path) Screen::Get().MoveTo(p);
    demo.Settle();
    ASSERT_TRUE(demo.Running()) << "the program ended under the pointer:\n" << demo.Output();
    const auto label = demo.Find("Kehys", "label", "~Osoitin:");
    ASSERT_TRUE(label);
    Screen::Get().MoveTo(label->rect.center() + QPoint(0, 40));
    EXPECT_FALSE(demo.WaitFor("Kehys", "label", "Osoitin: -", 500)) << "the child window saw no pointer";
    demo.Shot("demo-child-window", "Kehys");
    ASSERT_TRUE(demo.Click("Kehys", "button", "Laske"));
    EXPECT_TRUE(demo.WaitFor("Kehys", "label", "Painettu: 1", 3000));
    EXPECT_TRUE(demo.Running());
}

}  // namespace
