#pragma once
// What the energy program's journeys share: the program started as `make run` starts it with a
// template chosen in the chooser, the figures of the results window as the window map shows them,
// and a check that the main window takes input.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/realwindow/RealWindow.h"

namespace kalvoneri_journey {

using realwindow::Program;
using realwindow::Screen;

inline const char* const kMain = "Kalvoneri -";
inline const char* const kHouse = "Omakotitalo, yksikerroksinen (energiatodistus)";
inline const char* const kFlats = "Asuinkerrostalo, kolmikerroksinen (energiaselvitys)";
inline const char* const kGroupDialog = "Lämpötilaryhmä";

// The program on the shipped detached house, as `make run` starts it; the template chooser that
// opens by itself takes the template `choice`. `exe` starts it another way (a starter beside it).
inline Program StartOn(const std::string& choice, const Program::Prepare& prepare = {},
                       const std::string& exe = "Kalvoneri") {
    Program p = Program::Installed("Kalvoneri", exe, {"mallit/omakotitalo.ene"}, {}, prepare);
    EXPECT_TRUE(p.WaitWindow("Mallipohjat")) << p.Output();
    EXPECT_TRUE(p.Click("Mallipohjat", "item", choice)) << p.Describe();
    EXPECT_TRUE(p.Click("Mallipohjat", "button", "Avaa"));
    EXPECT_TRUE(p.WaitWindowGone("Mallipohjat"));
    return p;
}

// The bytes of a file, "" when it cannot be read.
inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The bytes of the installed detached-house template in the program's folder `folder`, for a
// journey that opens a changed copy of it.
inline std::string HouseTemplate(const std::string& folder) { return FileBytes(folder + "/mallit/omakotitalo.ene"); }

// The text of the results window (tabs and line ends read as blanks, a line end as two).
inline std::string ResultText(Program& p) {
    p.Settle();
    const auto text = p.Find(kMain, "text", "~");
    return text ? text->text : std::string();
}

// The figures of one line of the results text: what follows the label up to the line's end, with
// single blanks between them ("2204 kWh 214 kWh 0 kWh 2418 kWh").
inline std::string Figures(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(" " + label + " ");
    if (at == std::string::npos) return {};
    const std::size_t from = at + label.size() + 2;
    const std::size_t end = text.find("  ", from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// The first number of a line of figures.
inline double FirstFigure(const std::string& figures) { return figures.empty() ? -1.0 : std::stod(figures); }

// Waits until the control's flags hold `flag`.
inline bool WaitFlag(Program& p, const std::string& window, const std::string& kind, const std::string& text,
                     const std::string& flag, int ms = 3000) {
    return platform::WaitUntil(
        [&] {
            const auto item = p.Find(window, kind, text);
            return item && item->Has(flag);
        },
        ms, 100);
}

// The main window takes clicks: the results window's unit buttons answer.
inline void ExpectMainWindowTakesInput(Program& p) {
    ASSERT_TRUE(p.Click(kMain, "button", "euro")) << p.Describe();
    EXPECT_TRUE(WaitFlag(p, kMain, "button", "euro", "checked")) << "the main window took no click\n" << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "kWh"));
    EXPECT_TRUE(WaitFlag(p, kMain, "button", "kWh", "checked")) << "the main window took no click\n" << p.Describe();
}

// The title of the modal window that is open, waiting for one; "" when none opens.
inline std::string ModalTitle(Program& p, int ms = 10000) {
    std::string title;
    platform::WaitUntil(
        [&] {
            for (const auto& w : p.Windows())
                if (title.empty() && w.frame.Has("modal")) title = w.Title();
            return !title.empty();
        },
        ms, 100);
    return title;
}

// The model tree (spaces, components, ventilation, appliances) or the temperature and radiation tree.
inline void ShowTree(Program& p, bool model) {
    const std::string wanted = model ? "Tilat, rakenneosat, ilmanvaihto ja laitteet" : "Lämpötila- ja säteilytiedot";
    if (p.Find(kMain, "combo", wanted)) return;
    ASSERT_TRUE(p.Click(kMain, "combo", model ? "Lämpötila- ja säteilytiedot" : "Tilat, rakenneosat, ilmanvaihto ja laitteet"));
    ASSERT_TRUE(p.Click("", "item", wanted)) << p.Describe();
    ASSERT_TRUE(p.WaitFor(kMain, "combo", wanted, 3000));
}

// A menu command of the main window.
inline void Command(Program& p, const std::string& menu, const std::string& item) {
    ASSERT_TRUE(p.Click(kMain, "menu", menu)) << p.Describe();
    ASSERT_TRUE(p.WaitFor("", "menuitem", item, 3000)) << p.Describe();
    ASSERT_TRUE(p.Click("", "menuitem", item));
}

// Replaces the text of an edit of a window by typing, as a person does.
inline void TypeInto(Program& p, const std::string& window, const std::string& current, const std::string& text) {
    ASSERT_TRUE(p.Click(window, "edit", current)) << p.Describe();
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type(text);
}

// Types a full path into the file dialog titled `title` and accepts it.
inline void ChooseFile(Program& p, const std::string& title, const std::string& path) {
    ASSERT_TRUE(p.WaitWindow(title)) << p.Describe();
    ASSERT_TRUE(p.Click(title, "edit", "~")) << p.Describe();
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type(path);
    Screen::Get().Key("Return");
    ASSERT_TRUE(p.WaitWindowGone(title)) << p.Describe();
}

// Saves the project as `file` in the program's folder, starts a new model and opens the saved file
// again; `saved` gets the file's bytes as they were saved.
inline void Acknowledge(Program& p, const std::string& part, const std::string& also, const std::string& shot);

// A project whose stored values the dialogs would not take tells them again at the reopen: the
// notice that holds `notice` is then closed.
inline void SaveAsAndReopen(Program& p, const std::string& file, std::string& saved, const std::string& notice = "") {
    const std::string path = p.Folder() + "/" + file;
    Command(p, "Tiedosto", "Tallenna nimellä...");
    ChooseFile(p, "Projektin tallentaminen", path);
    ASSERT_TRUE(p.WaitWindow(file)) << p.Describe();
    {
        std::ifstream in(path, std::ios::binary);
        saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    Command(p, "Tiedosto", "Aloita uusi");
    ASSERT_TRUE(p.WaitWindowGone(file)) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", path);
    if (!notice.empty()) Acknowledge(p, notice, "ikkunat ottavat", file + "-notice");
    ASSERT_TRUE(p.WaitWindow(file)) << p.Describe();
}

// Waits for a message box whose text holds `part`, checks that it also names `also`, keeps its
// picture and closes it with its own OK (the dialog under it has one too).
inline void Acknowledge(Program& p, const std::string& part, const std::string& also, const std::string& shot) {
    ASSERT_TRUE(p.WaitFor("", "label", "~" + part, 15000)) << p.Describe();
    for (const auto& w : p.Windows())
        for (const auto& label : w.items)
            if (label.kind == "label" && label.text.find(part) != std::string::npos) {
                EXPECT_NE(label.text.find(also), std::string::npos) << label.text;
                p.Shot(shot);
                for (const auto& button : w.items)
                    if (button.kind == "button" && button.text == "OK") Screen::Get().Click(button.Centre());
                EXPECT_TRUE(platform::WaitUntil([&] { return !p.Find("", "label", "~" + part); }, 5000, 100))
                    << "the message stayed\n" << p.Describe();
                return;
            }
}

}  // namespace kalvoneri_journey
