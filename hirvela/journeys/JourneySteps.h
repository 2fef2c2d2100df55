#pragma once
// Steps the timber program's journeys share: finding a field by the label beside or above it,
// typing into a field, choosing from a list, waiting for a dialog and answering it, a menu command,
// a file dialog answered with a path, reading what the program wrote, and checking that the main
// window takes a click after a dialog has gone.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/realwindow/RealWindow.h"

namespace hirvelajourney {

using realwindow::Item;
using realwindow::Program;
using realwindow::Screen;

// The main window's title begins so, whatever project it shows.
inline const std::string kMain = "HIRVELA 2.0";

// The control of `kind` that a label names: the nearest one to its right on the same line, else
// the nearest one below it.
inline std::optional<Item> Field(Program& p, const std::string& window, const std::string& label,
                                 const std::string& kind = "combo") {
    const std::optional<Item> l = p.Find(window, "label", label);
    if (!l) return std::nullopt;
    const auto w = p.FindWindow(window);
    if (!w) return std::nullopt;
    std::optional<Item> best;
    int bestScore = 1 << 30;
    for (const Item& i : w->items) {
        if (i.kind != kind) continue;
        int score = 1 << 30;
        if (std::abs(i.rect.center().y() - l->rect.center().y()) <= 12 && i.rect.left() > l->rect.left())
            score = i.rect.left() - l->rect.left();
        else if (i.rect.top() >= l->rect.bottom() - 4 && std::abs(i.rect.left() - l->rect.left()) <= 60)
            score = 1000 + i.rect.top() - l->rect.bottom();
        if (score < bestScore) bestScore = score, best = i;
    }
    return best;
}

// Replaces the text of the field a label names by typing, as a person does.
inline bool TypeInto(Program& p, const std::string& window, const std::string& label, const std::string& text,
                     const std::string& kind = "combo") {
    const std::optional<Item> f = Field(p, window, label, kind);
    if (!f) return false;
    // An editable list's own text lies left of its arrow.
    Screen::Get().Click(kind == "combo" ? QPoint(f->rect.left() + f->rect.width() / 3, f->rect.center().y())
                                        : f->Centre());
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type(text);
    p.Settle();
    return true;
}

// Opens the list a label names and picks the item with the text.
inline bool Choose(Program& p, const std::string& window, const std::string& label, const std::string& item) {
    const std::optional<Item> f = Field(p, window, label);
    if (!f) return false;
    Screen::Get().Click(f->Centre());
    if (p.WaitFor("", "item", item, 3000)) {
        p.Click("", "item", item);
    } else {
        // A long list may not show the item: the keyboard finds it by its first letters.
        Screen::Get().Type(item);
        Screen::Get().Key("Return");
    }
    return p.WaitFor(window, "combo", item, 3000).has_value();
}

// The title of the modal window that is not the main window, after waiting for one.
inline std::string WaitDialog(Program& p, int ms = 10000) {
    std::string title;
    platform::WaitUntil(
        [&] {
            for (const realwindow::Window& w : p.Windows())
                if (w.Title().rfind(kMain, 0) != 0 && !w.frame.Has("popup") && !w.Title().empty()) {
                    title = w.Title();
                    return true;
                }
            return false;
        },
        ms, 100);
    return title;
}

// Clicks the tab and checks that the main window took the click.
inline void UseMainWindow(Program& p, const std::string& tab) {
    ASSERT_TRUE(p.SelectTab(kMain, tab)) << "the main window took no click\n" << p.Describe();
}

// Opens the structure dialog on the member ("Palkki") from the structure page; its title, or ""
// when it did not open.
inline std::string OpenMemberDialog(Program& p) {
    EXPECT_NO_FATAL_FAILURE(UseMainWindow(p, "Rakenne"));
    EXPECT_TRUE(p.Click(kMain, "node", "~Palkki")) << p.Describe();
    EXPECT_TRUE(p.Click(kMain, "button", "Muuta aktiivista")) << p.Describe();
    const std::string shown = WaitDialog(p);
    EXPECT_EQ(shown, "Palkin/pilarin tietojen muuttaminen") << p.Describe();
    return shown;
}

// Answers a message box with the button and waits until it has gone.
inline void Answer(Program& p, const std::string& title, const std::string& button) {
    ASSERT_TRUE(p.WaitWindow(title)) << "no box \"" << title << "\"\n" << p.Describe();
    ASSERT_TRUE(p.WaitFor(title, "button", button)) << p.Describe();
    ASSERT_TRUE(p.Click(title, "button", button)) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone(title)) << p.Describe();
}

// A command of the main window's menu.
inline void Menu(Program& p, const std::string& menu, const std::string& item) {
    ASSERT_TRUE(p.Click(kMain, "menu", menu)) << p.Describe();
    ASSERT_TRUE(p.WaitFor("", "menuitem", item)) << p.Describe();
    ASSERT_TRUE(p.Click("", "menuitem", item)) << p.Describe();
}

// Answers the file dialog that is showing with a full path, as a person types it.
inline void FileDialog(Program& p, const std::string& path) {
    const std::string dialog = WaitDialog(p);
    ASSERT_FALSE(dialog.empty()) << "no file dialog\n" << p.Describe();
    p.Settle();
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type(path);
    Screen::Get().Key("Return");
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
}

// The bytes of a file the program wrote ("" when there is none).
inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text of the main window's label that begins with `start` ("" when none shows).
inline std::string LabelText(Program& p, const std::string& start) {
    const std::optional<Item> l = p.Find(kMain, "label", "~" + start);
    return l ? l->text : std::string();
}

}  // namespace hirvelajourney
