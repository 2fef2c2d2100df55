// The platform under a window manager (openbox), as a person's desktop has one: question boxes, the
// programs' own and Qt's, open wholly on the screen, title bar included, centred on the window
// that asked; Enter answers a question that would drop work with "Ei", also the save dialog's own
// question before it replaces a file, which it asks by default; Qt's file dialog shows its
// Finnish sizes and dates whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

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

// The box `title` lies wholly on the screen with the frame the window manager drew, under a title
// bar, and centred on the frame of `owner` as far as the screen allows.
void ExpectOnScreenOverOwner(Program& p, const std::string& title, const std::string& owner) {
    const std::optional<QRect> box = p.SystemFrame(title);
    const std::optional<QRect> client = p.SystemClient(title);
    const std::optional<QRect> under = p.SystemFrame(owner);
    ASSERT_TRUE(box && client && under) << p.Describe();
    EXPECT_GE(client->top() - box->top(), 10) << "the window manager drew no title bar";
    EXPECT_TRUE(kScreen.contains(*box)) << "box at " << box->x() << "," << box->y() << " size " << box->width()
                                        << "x" << box->height();
    const int left = std::clamp(under->center().x() - box->width() / 2, 0, kScreen.width() - box->width());
    const int top = std::clamp(under->center().y() - box->height() / 2, 0, kScreen.height() - box->height());
    EXPECT_NEAR(box->left(), left, 3) << "not centred on " << owner;
    EXPECT_NEAR(box->top(), top, 3) << "not centred on " << owner;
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
        demo.Settle();
        if (round == 0) demo.Shot("wm-question-with-file-name");
        ASSERT_NO_FATAL_FAILURE(ExpectOnScreenOverOwner(demo, kProjectTitle, "Testiohjelma"));
        Screen::Get().Key("Return");
        ASSERT_TRUE(demo.WaitWindowGone(kProjectTitle));
        EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Uusi: Ei", 3000)) << "Enter dropped the work";

        ASSERT_TRUE(demo.Click("Testiohjelma", "button", "Kysymys"));
        ASSERT_TRUE(demo.WaitWindow("Kysymys"));
        demo.Settle();
        ASSERT_NO_FATAL_FAILURE(ExpectOnScreenOverOwner(demo, "Kysymys", "Testiohjelma"));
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
    demo.Settle();
    demo.Shot("wm-file-dialog", "Tallenna nimellä");
    EXPECT_TRUE(demo.Find("Tallenna nimellä", "button", "Peruuta")) << demo.Describe();

    // The file's row: its size in Finnish, its size, type and date whole in their columns.
    const std::optional<realwindow::Item> name = demo.Find("Tallenna nimellä", "cell", "vanha.lam");
    ASSERT_TRUE(name);
    const auto window = demo.FindWindow("Tallenna nimellä");
    ASSERT_TRUE(window);
    int cells = 0;
    for (const realwindow::Item& cell : window->items) {
        if (cell.kind != "cell" || cell.Row() != name->Row() || cell.Col() < 1 || cell.Col() > 3) continue;
        ++cells;
        SCOPED_TRACE("column " + std::to_string(cell.Col()) + ": " + cell.text);
        if (cell.Col() == 1) {
            EXPECT_EQ(cell.text, "35 tavua");
        }
        EXPECT_GE(cell.rect.width(), realwindow::TextWidth(cell.text) + 6) << "the text is cut";
    }
    EXPECT_EQ(cells, 3) << demo.Describe();

    // Qt's question before it replaces a file: its whole title, on the screen over the dialog.
    Screen::Get().Type("vanha.lam");
    Screen::Get().Key("Return");
    std::optional<realwindow::Window> question;
    for (int i = 0; i < 100 && !question; ++i) {
        question = QuestionOver(demo, "Tallenna nimellä");
        if (!question) demo.Settle();
    }
    ASSERT_TRUE(question) << demo.Describe();
    // Qt's box widens to its title only after it shows; measure it once its frame is still.
    for (int i = 0; i < 50; ++i) {
        demo.Settle();
        const std::optional<realwindow::Window> now = QuestionOver(demo, "Tallenna nimellä");
        ASSERT_TRUE(now) << demo.Describe();
        const bool still = now->frame.rect == question->frame.rect;
        question = now;
        if (still) break;
    }
    demo.Shot("wm-replace-question");
    // Room for the title as a window manager draws it: bold, larger, beside an icon and buttons.
    EXPECT_GE(question->frame.rect.width(), realwindow::TextWidth("Tallenna nimellä", true) * 5 / 4 + 100);
    EXPECT_TRUE(kScreen.contains(question->frame.rect));
    EXPECT_NEAR(question->frame.rect.center().x(), window->frame.rect.center().x(), 12) << "not over the dialog";
    // The dialog asks without being told to, and Enter answers "Ei": the dialog stays for another name.
    Screen::Get().Key("Return");
    for (int i = 0; i < 100 && QuestionOver(demo, "Tallenna nimellä"); ++i) demo.Settle();
    EXPECT_FALSE(QuestionOver(demo, "Tallenna nimellä")) << demo.Describe();
    EXPECT_TRUE(demo.FindWindow("Tallenna nimellä")) << "Enter replaced the file\n" << demo.Describe();
    EXPECT_FALSE(demo.Find("Testiohjelma", "label", "~Tallennettu")) << demo.Describe();
    ASSERT_TRUE(demo.Click("Tallenna nimellä", "button", "Peruuta"));
    ASSERT_TRUE(demo.WaitWindowGone("Tallenna nimellä"));
    EXPECT_TRUE(demo.WaitFor("Testiohjelma", "label", "Ei tallennettu", 3000));
}

}  // namespace
