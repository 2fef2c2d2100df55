// Escape in the heat and moisture program's dialogs on a real X screen: the dialogs without a
// cancelling button close on Escape as by their close box and change nothing; a refusal box shows
// its whole title, and Escape answers it and then closes the dialog behind it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/realwindow/RealWindow.h"

namespace {

using realwindow::Item;
using realwindow::Program;
using realwindow::Screen;

constexpr const char* kLayers = "Vaskila:";

void MenuCommand(Program& p, const std::string& menu, const std::string& item) {
    ASSERT_TRUE(p.Click(kLayers, "menu", menu)) << p.Describe();
    ASSERT_TRUE(p.WaitFor("", "menuitem", item, 3000)) << p.Describe();
    ASSERT_TRUE(p.Click("", "menuitem", item)) << p.Describe();
}

TEST(EscapeJourney, DialogsWithoutPeruutaCloseOnEscapeAndChangeNothing) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"});
    ASSERT_TRUE(p.WaitWindow(kLayers)) << p.Output();
    const std::vector<std::string> layers = p.Texts(kLayers, "cell");
    ASSERT_FALSE(layers.empty()) << p.Describe();

    struct Dialog {
        const char* title;
        std::function<void(Program&)> open;
    };
    const Dialog dialogs[] = {
        {"Kerrosten lisäys",
         [](Program& q) {
             ASSERT_TRUE(q.Click(kLayers, "button", "Lisää kerros")) << q.Describe();
             // A material chosen first: Escape drops it, as the close box does.
             ASSERT_TRUE(q.WaitWindow("Kerrosten lisäys"));
             const auto combo = q.WaitFor("Kerrosten lisäys", "combo", "~", 3000);
             ASSERT_TRUE(combo) << q.Describe();
             Screen::Get().Click(combo->Centre());
             q.Settle();
             Screen::Get().Key("Down");
             Screen::Get().Key("Return");
         }},
        {"Kerroksen muutos",
         [](Program& q) {
             const auto cell = q.Find(kLayers, "cell", "~Puukuitulevy");
             ASSERT_TRUE(cell) << q.Describe();
             Screen::Get().Click(cell->Centre());
             ASSERT_TRUE(q.Click(kLayers, "button", "Muuta kerrosta")) << q.Describe();
         }},
        {"Materiaalikirjasto", [](Program& q) { MenuCommand(q, "Tietokannat", "Materiaalikirjasto..."); }},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.title);
        d.open(p);
        ASSERT_TRUE(p.WaitWindow(d.title)) << p.Describe();
        p.Settle();
        Screen::Get().Key("Escape");
        ASSERT_TRUE(p.WaitWindowGone(d.title)) << "Escape left the dialog open\n" << p.Describe();
        EXPECT_TRUE(p.SelectTab(kLayers, "Tulokset")) << "the main window took no click\n" << p.Describe();
        EXPECT_TRUE(p.SelectTab(kLayers, "Rakennetiedot"));
        EXPECT_EQ(p.Texts(kLayers, "cell"), layers) << "the layers changed";
    }
    EXPECT_TRUE(p.Running()) << p.Output();
}

TEST(EscapeJourney, RefusalBoxShowsItsWholeTitleAndEscapeAnswersIt) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"});
    ASSERT_TRUE(p.WaitWindow(kLayers)) << p.Output();
    ASSERT_TRUE(p.SelectTab(kLayers, "Lämpötilat ja kosteudet"));
    ASSERT_TRUE(p.Click(kLayers, "button", "Lisää")) << p.Describe();
    const std::string dialog = "Lisää tarkasteluhetki";
    ASSERT_TRUE(p.WaitWindow(dialog)) << p.Describe();
    // An outdoor humidity above 100 %: refused, with the allowed range in the box's title.
    const char* values[] = {"Kostea jakso", "5", "21", "150", "40", "240"};
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(p.Click(dialog, "edit", "~", k)) << p.Describe();
        Screen::Get().Key("ctrl+a");
        Screen::Get().Type(values[k]);
    }
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    const std::string title = "Suhteellisen kosteuden on oltava 0.0001 ... 100 %";
    ASSERT_TRUE(p.WaitWindow(title)) << p.Describe();
    p.Settle();
    const auto box = p.FindWindow(title);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Title(), title);
    // A window manager's bar holds the title in bold beside its icon and buttons.
    EXPECT_GE(box->frame.rect.width(), realwindow::TextWidth(title, true) + 100) << p.Describe();
    p.Shot("refusal-box", title);

    Screen::Get().Key("Escape");
    ASSERT_TRUE(p.WaitWindowGone(title)) << p.Describe();
    ASSERT_TRUE(p.FindWindow(dialog)) << "answering the box closed the dialog";
    Screen::Get().Key("Escape");
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
    EXPECT_FALSE(p.Find(kLayers, "cell", "Kostea jakso")) << "the refused case was added";
    EXPECT_TRUE(p.SelectTab(kLayers, "Tulokset")) << "the main window took no click";
}

// Qt's own file dialog speaks Finnish, its dates and sizes too, and Escape closes it with nothing
// opened.
TEST(EscapeJourney, FileDialogIsFinnishAndEscapeOpensNothing) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"});
    ASSERT_TRUE(p.WaitWindow(kLayers)) << p.Output();
    p.Settle();
    const std::string caption = p.FindWindow(kLayers)->Title();
    MenuCommand(p, "Tiedosto", "Avaa...");
    ASSERT_TRUE(p.WaitWindow("Avaa projekti")) << p.Describe();
    // It opens in the examples' folder; one up, the program's folder shows its sub-folders.
    ASSERT_TRUE(p.WaitFor("Avaa projekti", "cell", "puurunkoseina.lam", 5000)) << p.Describe();
    ASSERT_TRUE(p.Click("Avaa projekti", "button", "Yläkansio")) << p.Describe();
    ASSERT_TRUE(p.WaitFor("Avaa projekti", "cell", "esimerkit", 5000)) << p.Describe();
    p.Settle();
    p.Shot("file-dialog", "Avaa projekti");
    const auto dialog = p.FindWindow("Avaa projekti");
    bool folder = false, date = false;
    for (const Item& i : dialog->items) {
        if (i.kind != "cell" && i.kind != "label" && i.kind != "button") continue;
        EXPECT_EQ(i.text.find("Folder"), std::string::npos) << i.text;
        for (const char* month :
             {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
            EXPECT_EQ(i.text.find(month), std::string::npos) << i.text;
        folder = folder || i.text == "Kansio";
        // A date as "15.12.2026 8.43".
        const std::size_t dot = i.text.find('.');
        date =
            date || (i.kind == "cell" && dot != std::string::npos && i.text.find(' ') != std::string::npos &&
                     i.text.find('.', dot + 1) != std::string::npos && i.text.rfind('.') > i.text.find(' '));
    }
    EXPECT_TRUE(folder) << p.Describe();
    EXPECT_TRUE(date) << p.Describe();

    Screen::Get().Key("Escape");
    ASSERT_TRUE(p.WaitWindowGone("Avaa projekti")) << p.Describe();
    EXPECT_EQ(p.FindWindow(kLayers)->Title(), caption);
    EXPECT_TRUE(p.SelectTab(kLayers, "Tulokset")) << "the main window took no click";
}

}  // namespace
