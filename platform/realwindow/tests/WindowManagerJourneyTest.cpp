// The platform under a window manager (openbox), as a person's desktop has one: question boxes, the
// programs' own and Qt's, open wholly on the screen, title bar included, centred on the window
// that asked; Enter answers a question that would drop work with "Ei", also the save dialog's own
// question before it replaces a file, which it asks by default; Qt's file dialog shows its
// Finnish sizes and dates whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "platform/core/Patience.h"
#include "platform/realwindow/RealWindow.h"

namespace {

using realwindow::Program;
using realwindow::Screen;
using realwindow::WindowManager;

const QRect kScreen(0, 0, 1280, 800);

// Part of the file name the question carries in its title.
const std::string kProjectTitle = "ulkoseina_US1_lisaeristys.lam";

Program DemoUnderWindowManager(const Program::Prepare& prepare = {}) {
    return Program::Start(std::string(SUITE_BUILD_DIR) + "/realwindow-demo/Testiohjelma", "Testiohjelma", {},
                          "platform", prepare);
}

// Polls `check` until it holds, for as long as a step of an idle machine may take (stretched while
// the machine is busy), and gives its last answer: what a window manager does, it does in its own
// time, so a journey waits for what it measures rather than for a time.
::testing::AssertionResult Eventually(const std::function<::testing::AssertionResult()>& check, int idleMs = 10000) {
    ::testing::AssertionResult last = ::testing::AssertionFailure() << "not checked";
    platform::WaitUntil(
        [&] {
            last = check();
            return static_cast<bool>(last);
        },
        idleMs, 50);
    return last;
}

// The box `title` lies wholly on the screen with the frame the window manager drew, under a title
// bar, centred on the frame of `owner` as far as the screen allows, and has the keyboard.
::testing::AssertionResult OnScreenOverOwner(Program& p, const std::string& title, const std::string& owner) {
    const std::optional<QRect> box = p.SystemFrame(title);
    const std::optional<QRect> client = p.SystemClient(title);
    const std::optional<QRect> under = p.SystemFrame(owner);
    if (!box || !client || !under) return ::testing::AssertionFailure() << "not shown\n" << p.Describe();
    std::ostringstream where;
    where << "box at " << box->x() << "," << box->y() << " size " << box->width() << "x" << box->height() << ", "
          << owner << " at " << under->x() << "," << under->y() << " size " << under->width() << "x" << under->height();
    if (client->top() - box->top() < 10) return ::testing::AssertionFailure() << "the window manager drew no title bar; " << where.str();
    if (!kScreen.contains(*box)) return ::testing::AssertionFailure() << "off the screen; " << where.str();
    const int left = std::clamp(under->center().x() - box->width() / 2, 0, kScreen.width() - box->width());
    const int top = std::clamp(under->center().y() - box->height() / 2, 0, kScreen.height() - box->height());
    if (std::abs(box->left() - left) > 3 || std::abs(box->top() - top) > 3)
        return ::testing::AssertionFailure() << "not centred on " << owner << "; " << where.str();
    const std::optional<realwindow::Window> shown = p.FindWindow(title);
    if (!shown || !shown->frame.Has("active")) return ::testing::AssertionFailure() << "does not have the keyboard";
    return ::testing::AssertionSuccess();
}

// The question box titled as the dialog it asks over, found by its "Kyllä" button.
std::optional<realwindow::Window> QuestionOver(Program& p, const std::string& title) {
    for (const realwindow::Window& w : p.Windows())
        if (w.Title() == title)
            for (const realwindow::Item& i : w.items)
                if (i.kind == "button" && i.text.find("Kyll") != std::string::npos) return w;
    return std::nullopt;
}

class WindowManagerJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
        ASSERT_TRUE(wm_.Ready()) << wm_.Error();
    }

private:
    WindowManager wm_;
};

TEST_F(WindowManagerJourney, QuestionsOpenOnTheScreenOverTheirOwnerAndEnterKeepsTheWork) {
    Program demo = DemoUnderWindowManager();
    ASSERT_TRUE(demo.WaitWindow("Testiohjelma")) << demo.Output();
    // Again and again, as the fault came and went: the question under a file name that widens the
    // box to its title, answered by Enter (the work kept), and a plain question, answered by Enter
    // (the question's own default, "Kyllä").
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Uusi"));
        ASSERT_TRUE(demo.WaitWindow(kProjectTitle)) << demo.Describe();
        ASSERT_TRUE(Eventually([&] { return OnScreenOverOwner(demo, kProjectTitle, "Testiohjelma"); }));
        if (round == 0) demo.Shot("wm-question-with-file-name");
        Screen::Get().Key("Return");
        ASSERT_TRUE(demo.WaitWindowGone(kProjectTitle));
        EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Uusi: Ei", 3000)) << "Enter dropped the work";

        ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Kysymys"));
        ASSERT_TRUE(demo.WaitWindow("Kysymys"));
        ASSERT_TRUE(Eventually([&] { return OnScreenOverOwner(demo, "Kysymys", "Testiohjelma"); }));
        Screen::Get().Key("Return");
        ASSERT_TRUE(demo.WaitWindowGone("Kysymys"));
        EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Vastaus: Kyllä", 3000));
    }
}

TEST_F(WindowManagerJourney, QtsOwnDialogsSpeakWholeFinnish) {
    Program demo = DemoUnderWindowManager([](const std::string& folder) {
        std::ofstream(folder + "/vanha.lam") << "Projekti, jonka nimi on jo varattu.";  // 35 bytes
    });
    ASSERT_TRUE(demo.WaitWindow("Testiohjelma")) << demo.Output();
    ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Tallenna..."));
    ASSERT_TRUE(demo.WaitWindow("Tallenna nimellä")) << demo.Describe();
    ASSERT_TRUE(demo.WaitFor("Tallenna nimellä", "cell", "vanha.lam")) << demo.Describe();
    EXPECT_TRUE(demo.Find("Tallenna nimellä", "button", "Peruuta")) << demo.Describe();

    // The file's row: its size in Finnish, its size, type and date whole in their columns, once the
    // dialog's list has read the file and laid out its columns (both happen in their own time).
    EXPECT_TRUE(Eventually([&]() -> ::testing::AssertionResult {
        const std::optional<realwindow::Window> window = demo.FindWindow("Tallenna nimellä");
        const std::optional<realwindow::Item> name = demo.Find("Tallenna nimellä", "cell", "vanha.lam");
        if (!window || !name) return ::testing::AssertionFailure() << demo.Describe();
        int cells = 0;
        for (const realwindow::Item& cell : window->items) {
            if (cell.kind != "cell" || cell.Row() != name->Row() || cell.Col() < 1 || cell.Col() > 3) continue;
            ++cells;
            if (cell.Col() == 1 && cell.text != "35 tavua")
                return ::testing::AssertionFailure() << "size \"" << cell.text << "\", not \"35 tavua\"";
            if (cell.rect.width() < realwindow::TextWidth(cell.text) + 6)
                return ::testing::AssertionFailure() << "column " << cell.Col() << " cuts \"" << cell.text << "\"";
        }
        if (cells != 3) return ::testing::AssertionFailure() << cells << " cells of the row\n" << demo.Describe();
        return ::testing::AssertionSuccess();
    }));
    demo.Shot("wm-file-dialog", "Tallenna nimellä");
    const std::optional<realwindow::Window> window = demo.FindWindow("Tallenna nimellä");
    ASSERT_TRUE(window);

    // Qt's question before it replaces a file: its whole title, on the screen over the dialog, once
    // it has widened to its title (Qt does so only after it shows).
    ASSERT_TRUE(Eventually([&]() -> ::testing::AssertionResult {
        const std::optional<realwindow::Window> shown = demo.FindWindow("Tallenna nimellä");
        if (shown && shown->frame.Has("active")) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the dialog does not have the keyboard";
    }));
    Screen::Get().Type("vanha.lam");
    Screen::Get().Key("Return");
    EXPECT_TRUE(Eventually([&]() -> ::testing::AssertionResult {
        const std::optional<realwindow::Window> question = QuestionOver(demo, "Tallenna nimellä");
        if (!question) return ::testing::AssertionFailure() << "no question\n" << demo.Describe();
        const QRect frame = question->frame.rect;
        // Room for the title as a window manager draws it: bold, larger, beside an icon and buttons.
        const int needed = realwindow::TextWidth("Tallenna nimellä", true) * 5 / 4 + 100;
        if (frame.width() < needed)
            return ::testing::AssertionFailure() << "the question is " << frame.width() << " wide, its title needs " << needed;
        if (!kScreen.contains(frame)) return ::testing::AssertionFailure() << "the question is off the screen";
        if (std::abs(frame.center().x() - window->frame.rect.center().x()) > 12)
            return ::testing::AssertionFailure() << "the question is not over the dialog";
        if (!question->frame.Has("active")) return ::testing::AssertionFailure() << "the question does not have the keyboard";
        return ::testing::AssertionSuccess();
    }));
    demo.Shot("wm-replace-question");
    // The dialog asks without being told to, and Enter answers "Ei": the dialog stays for another name.
    Screen::Get().Key("Return");
    EXPECT_TRUE(platform::WaitUntil([&] { return !QuestionOver(demo, "Tallenna nimellä"); }, 10000)) << demo.Describe();
    EXPECT_TRUE(demo.FindWindow("Tallenna nimellä")) << "Enter replaced the file\n" << demo.Describe();
    EXPECT_FALSE(demo.Find("Testiohjelma", "label", "~Tallennettu")) << demo.Describe();
    ASSERT_TRUE(demo.Click("Tallenna nimellä", "button", "Peruuta"));
    ASSERT_TRUE(demo.WaitWindowGone("Tallenna nimellä"));
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Ei tallennettu", 3000));
}

}  // namespace
