// The heat and moisture program on a real X screen, started in its installed folder as `make run`
// starts it: every form opened from its command and closed both ways with the main window still
// taking input; a wall built from the material library through to its condensation and its printed
// report; save, new and reopen through the recent files; a damaged project chosen with Open.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/realwindow/RealWindow.h"
#include "vaskila/journeys/JourneySteps.h"

namespace {

using realwindow::Item;
using realwindow::Program;
using realwindow::Screen;

constexpr const char* kMain = "Vaskila:";  // the title line starts with it

Program Vaskila(std::vector<std::string> args = {"esimerkit/puurunkoseina.lam"},
                const Program::Prepare& prepare = {}) {
    return Program::Installed("Vaskila", "Vaskila", std::move(args), {}, prepare);
}

// The visible cells of a window's grid, by (row, column).
std::map<std::pair<int, int>, std::string> Cells(Program& p, const std::string& window) {
    std::map<std::pair<int, int>, std::string> cells;
    if (auto w = p.FindWindow(window)) {
        for (const Item& i : w->items)
            if (i.kind == "cell") cells[{i.Row(), i.Col()}] = i.text;
    }
    return cells;
}

class VaskilaJourney : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error(); }

    // A command of the main window's menu bar, through its submenus.
    static void Command(Program& p, const std::string& menu, const std::vector<std::string>& items) {
        vaskila_journey::Command(p, menu, items);
    }
    static void Page(Program& p, const std::string& tab) {
        EXPECT_TRUE(p.SelectTab(kMain, tab, 5000)) << "the main window took no click on " << tab << "\n"
                                                   << p.Describe();
    }
    // The main window takes clicks again: its pages change.
    static void ExpectMainWindowWorks(Program& p) {
        Page(p, "Tulokset");
        Page(p, "Rakennetiedot");
    }
    // Types a name into a file dialog and accepts it.
    static void AnswerFileDialog(Program& p, const std::string& title, const std::string& path) {
        vaskila_journey::AnswerFileDialog(p, title, path);
    }
    // Picks an item of a closed drop-down list by typing its start in the open list.
    static void Choose(Program& p, const std::string& window, const std::string& current,
                       const std::string& typed) {
        ASSERT_TRUE(p.Click(window, "combo", current)) << p.Describe();
        p.Settle();
        Screen::Get().Type(typed);
        Screen::Get().Key("Return");
        p.Settle();
    }
};

// Each form from its command, ended once with its accepting button and once with its cancelling
// one (the close box where the form has none), the main window used after each.
TEST_F(VaskilaJourney, EveryFormOpensAndClosesBothWaysAndTheMainWindowWorksAfter) {
    // Without the materials' source document, so that Info starts no viewer outside the test and
    // names the missing document instead.
    Program p = Vaskila({"esimerkit/puurunkoseina.lam"},
                        [](const std::string& folder) { std::filesystem::remove(folder + "/lahteet.pdf"); });
    ASSERT_TRUE(p.WaitWindow(kMain)) << p.Output();
    p.Settle();
    p.Shot("journey-main", kMain);

    struct Form {
        const char* name;
        std::function<void(Program&)> open;
        const char* title;
        std::function<void(Program&)> ok;
        std::function<void(Program&)> cancel;
    };
    auto button = [](const char* window, const char* text) {
        return [=](Program& q) { ASSERT_TRUE(q.Click(window, "button", text)) << q.Describe(); };
    };
    auto casePageButton = [](const char* text) {
        return [=](Program& q) {
            Page(q, "Lämpötilat ja kosteudet");
            ASSERT_TRUE(q.Click(kMain, "button", text)) << q.Describe();
        };
    };
    // The layer dialog has no cancelling button: its close box ends it.
    auto closeBox = [](const char* window) { return [=](Program& q) { ASSERT_TRUE(q.CloseBox(window)); }; };
    auto selectFirstLayer = [](Program& q) {
        const auto cell = q.Find(kMain, "cell", "~Puukuitulevy");
        if (cell) Screen::Get().Click(cell->Centre());
    };
    const Form forms[] = {
        {"surface resistances", button(kMain, "Pintavastukset"), "Pintavastuksien ja kulman",
         button("Pintavastuksien", "OK"), button("Pintavastuksien", "Peruuta")},
        {"calculation settings", [](Program& q) { Command(q, "Asetukset", {"Laskenta-asetukset..."}); },
         "Laskenta-asetukset", button("Laskenta-asetukset", "OK"), button("Laskenta-asetukset", "Peruuta")},
        {"layer dialog, change",
         [&](Program& q) {
             selectFirstLayer(q);
             ASSERT_TRUE(q.Click(kMain, "button", "Muuta kerrosta")) << q.Describe();
         },
         "Kerroksen muutos", button("Kerroksen muutos", "Tallenna muutokset"), closeBox("Kerroksen muutos")},
        {"layer dialog, new",
         [](Program& q) {
             ASSERT_TRUE(q.Click(kMain, "button", "Lisää kerros")) << q.Describe();
             // Info before a material is chosen: a message over the form, which then still works.
             ASSERT_TRUE(q.WaitWindow("Kerrosten lisäys"));
             ASSERT_TRUE(q.Click("Kerrosten lisäys", "button", "Info")) << q.Describe();
             ASSERT_TRUE(q.WaitWindow("Materiaalin lisätiedot")) << q.Describe();
             EXPECT_TRUE(q.Find("Materiaalin lisätiedot", "label", "~Valitse ensin materiaali"));
             ASSERT_TRUE(q.Click("Materiaalin lisätiedot", "button", "OK"));
             ASSERT_TRUE(q.WaitWindowGone("Materiaalin lisätiedot"));
         },
         "Kerrosten lisäys", button("Kerrosten lisäys", "Paluu"), closeBox("Kerrosten lisäys")},
        {"material library",
         [](Program& q) {
             Command(q, "Tietokannat", {"Materiaalikirjasto..."});
             // Info of the first material: its document is not in this folder, so the box names it.
             ASSERT_TRUE(q.WaitWindow("Materiaalikirjasto"));
             ASSERT_TRUE(q.Click("Materiaalikirjasto", "button", "Info")) << q.Describe();
             ASSERT_TRUE(q.WaitFor("Ohje", "label", "~lahteet.pdf", 10000)) << q.Describe();
             q.Settle();
             q.Shot("library-info-missing", "Ohje");
             EXPECT_TRUE(q.Find("Ohje", "label", "~Tiedostoa ei ole.")) << q.Describe();
             ASSERT_TRUE(q.Click("Ohje", "button", "OK")) << q.Describe();
             ASSERT_TRUE(q.WaitWindowGone("Ohje")) << q.Describe();
             q.Settle();
         },
         "Materiaalikirjasto", button("Materiaalikirjasto", "Tallenna ja palaa"),
         closeBox("Materiaalikirjasto")},
        {"climate case, change", casePageButton("Muuta"), "Muuta tarkasteluhetkeä",
         button("Muuta tarkasteluhetkeä", "OK"), button("Muuta tarkasteluhetkeä", "Peruuta")},
        // A new case accepted is in the next journey; here its Peruuta and Escape.
        {"climate case, new", casePageButton("Lisää"), "Lisää tarkasteluhetki",
         button("Lisää tarkasteluhetki", "Peruuta"), [](Program&) { Screen::Get().Key("Escape"); }},
        {"print choice",
         [](Program& q) {
             Command(q, "Tiedosto", {"Tulostus", "Esikatselu..."});
         },
         "Mitä tulostetaan", button("Mitä tulostetaan", "OK"), button("Mitä tulostetaan", "Peruuta")},
    };
    const std::string caption = p.FindWindow(kMain)->Title();
    for (const Form& f : forms) {
        for (bool accept : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (accept ? ", accepted" : ", cancelled"));
            f.open(p);
            ASSERT_TRUE(p.WaitWindow(f.title)) << p.Describe();
            p.Settle();
            if (accept) p.Shot("form-" + std::string(f.name), f.title);
            // While the form is open the main window takes no clicks.
            ASSERT_TRUE(p.Click(kMain, "tab", "Tulokset"));
            p.Settle();
            EXPECT_TRUE(p.FindWindow(f.title)) << "a click on the main window ended the form";
            (accept ? f.ok : f.cancel)(p);
            ASSERT_TRUE(p.WaitWindowGone(f.title)) << p.Describe();
            if (std::string(f.name) == "print choice" && accept) {
                // Accepted, the preview of the report opens over the main window.
                ASSERT_TRUE(p.WaitFor("", "button", "Sulje", 20000)) << p.Describe();
                p.Shot("print-preview");
                ASSERT_TRUE(p.Click("", "button", "Sulje"));
                p.Settle();
            }
            ExpectMainWindowWorks(p);
        }
    }
    EXPECT_EQ(p.FindWindow(kMain)->Title(), caption);
    EXPECT_TRUE(p.Running());
}

// A new wall of plywood outside and mineral wool inside, both from the material library: the U
// value follows each layer, the January case condenses on the plywood's inner face, the building's
// name typed on the texts page heads the printed report, and save, new and the recent files bring
// the whole project back.
TEST_F(VaskilaJourney, WallFromTheLibraryCondensesPrintsAndComesBackFromTheRecentFiles) {
    Program p = Vaskila();
    ASSERT_TRUE(p.WaitWindow(kMain)) << p.Output();
    Command(p, "Tiedosto", {"Uusi"});
    ASSERT_TRUE(p.WaitFor(kMain, "label", "U-arvo = ? W/m2K", 5000)) << p.Describe();

    // The layer dialog on a library material; its "Lisää kerros" adds it (asking where when the
    // wall has layers already) and ends the dialog.
    auto addFromLibrary = [&](const std::string& typed, const char* position) {
        ASSERT_TRUE(p.Click(kMain, "button", "Lisää kerros")) << p.Describe();
        ASSERT_TRUE(p.WaitWindow("Kerrosten lisäys")) << p.Describe();
        p.Settle();
        const auto combo = p.Find("Kerrosten lisäys", "combo", "~");
        ASSERT_TRUE(combo) << p.Describe();
        Choose(p, "Kerrosten lisäys", combo->text, typed);
        p.Shot("layer-from-library", "Kerrosten lisäys");
        ASSERT_TRUE(p.Click("Kerrosten lisäys", "button", "Lisää kerros")) << p.Describe();
        if (position) {
            ASSERT_TRUE(p.WaitWindow("Anna uuden kerroksen paikka")) << p.Describe();
            if (std::string(position) == "Peruuta") {
                ASSERT_TRUE(p.Click("Anna uuden kerroksen paikka", "button", "Peruuta"));
            } else {
                ASSERT_TRUE(p.Click("Anna uuden kerroksen paikka", "button", position)) << p.Describe();
                p.Shot("layer-position", "Anna uuden kerroksen paikka");
                ASSERT_TRUE(p.Click("Anna uuden kerroksen paikka", "button", "OK"));
            }
            ASSERT_TRUE(p.WaitWindowGone("Anna uuden kerroksen paikka"));
        }
        ASSERT_TRUE(p.WaitWindowGone("Kerrosten lisäys")) << p.Describe();
        p.Settle();
    };
    addFromLibrary("Vaneri 6", nullptr);
    const auto plywoodOnly = p.WaitFor(kMain, "label", "~U-arvo = ", 3000);
    ASSERT_TRUE(plywoodOnly);
    EXPECT_NE(plywoodOnly->text, "U-arvo = ? W/m2K");
    // The place refused: no layer is added.
    addFromLibrary("Mineraalivilla, lambda 0,04", "Peruuta");
    EXPECT_EQ(p.Find(kMain, "label", "~U-arvo = ")->text, plywoodOnly->text);
    EXPECT_FALSE(p.Find(kMain, "cell", "~Mineraalivilla"));
    addFromLibrary("Mineraalivilla, lambda 0,04", "Viimeiseksi (oikea- / alareuna)");
    p.Settle();
    const auto wall = p.Find(kMain, "label", "~U-arvo = ");
    ASSERT_TRUE(wall);
    EXPECT_NE(wall->text, plywoodOnly->text) << "the U value did not follow the second layer";
    // 12 mm plywood and 100 mm wool: R = 0.04 + 0.012/0.21 + 0.1/0.0405 + 0.13 = 2.696 m2K/W.
    EXPECT_EQ(wall->text, "U-arvo = 0.371 W/m2K");
    p.Shot("wall-from-library", kMain);

    // The results of January: six columns, condensation at the plywood's inner face (node 2).
    Page(p, "Tulokset");
    p.Settle();
    p.Shot("results-condensing", kMain);
    auto cells = Cells(p, kMain);
    EXPECT_EQ(cells[std::make_pair(0, 5)], "Kond. [g/m2]") << p.Describe();
    EXPECT_FALSE(cells.count({0, 6}));
    ASSERT_TRUE(cells.count({3, 5})) << p.Describe();
    EXPECT_GT(std::atof(cells[std::make_pair(3, 5)].c_str()), 1.0) << "no condensation shown at the plywood";
    EXPECT_EQ(cells[std::make_pair(1, 5)], "0.00");

    // The building's name typed into the first row of the texts page.
    Page(p, "Lisätiedot");
    p.Settle();
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::TypeProjectText(p, "Kohde", "Rivitalo Koivukuja 3"));
    EXPECT_TRUE(p.Find(kMain, "cell", "Rivitalo Koivukuja 3")) << p.Describe();
    p.Shot("project-texts", kMain);

    // The case report through the preview into a PDF: the name heads it.
    const std::string pdf = p.Folder() + "/raportti.pdf";
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CaseReportToPdf(p, "case-report-preview", pdf));
    const std::string text = realwindow::PdfText(pdf);
    const std::size_t name = text.find("Rivitalo Koivukuja 3");
    EXPECT_NE(name, std::string::npos) << text;
    EXPECT_LT(name, text.find("Rakenteen päätiedot")) << "the name is not at the head of the report";

    // A climate case of its own, entered through the case dialog.
    Page(p, "Lämpötilat ja kosteudet");
    ASSERT_TRUE(p.Click(kMain, "button", "Lisää")) << p.Describe();
    ASSERT_TRUE(p.WaitWindow("Lisää tarkasteluhetki")) << p.Describe();
    const char* values[] = {"Pakkasjakso", "-20", "21", "90", "40", "240"};
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(p.Click("Lisää tarkasteluhetki", "edit", "~", k)) << p.Describe();
        Screen::Get().Key("ctrl+a");
        Screen::Get().Type(values[k]);
    }
    p.Shot("new-climate-case", "Lisää tarkasteluhetki");
    ASSERT_TRUE(p.Click("Lisää tarkasteluhetki", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("Lisää tarkasteluhetki")) << p.Describe();
    ASSERT_TRUE(p.WaitFor(kMain, "cell", "Pakkasjakso", 3000)) << p.Describe();

    // Saved under a name, a new project, then the recent file: everything comes back.
    const std::string project = p.Folder() + "/rivitalo.lam";
    Command(p, "Tiedosto", {"Tallenna nimellä..."});
    AnswerFileDialog(p, "Tallenna projekti nimellä", project);
    ASSERT_TRUE(p.WaitFor("Vaskila: ", "label", "~U-arvo", 3000));
    EXPECT_NE(p.FindWindow(kMain)->Title().find("rivitalo.lam"), std::string::npos);
    Command(p, "Tiedosto", {"Uusi"});
    ASSERT_TRUE(p.WaitFor(kMain, "label", "U-arvo = ? W/m2K", 5000)) << p.Describe();
    EXPECT_FALSE(p.Find(kMain, "cell", "Pakkasjakso"));
    Page(p, "Lisätiedot");
    p.Settle();
    EXPECT_FALSE(p.Find(kMain, "cell", "Rivitalo Koivukuja 3"));
    ASSERT_TRUE(p.Click(kMain, "menu", "Tiedosto"));
    ASSERT_TRUE(p.WaitFor("", "menuitem", "~rivitalo.lam", 3000)) << p.Describe();
    ASSERT_TRUE(p.Click("", "menuitem", "~rivitalo.lam"));
    ASSERT_TRUE(p.WaitFor(kMain, "label", "U-arvo = 0.371 W/m2K", 5000)) << p.Describe();
    Page(p, "Lisätiedot");
    p.Settle();
    EXPECT_TRUE(p.Find(kMain, "cell", "Rivitalo Koivukuja 3")) << "the texts did not come back";
    Page(p, "Rakennetiedot");
    p.Settle();
    EXPECT_TRUE(p.Find(kMain, "cell", "~Vaneri 600")) << p.Describe();
    EXPECT_TRUE(p.Find(kMain, "cell", "~Mineraalivilla")) << p.Describe();
    Page(p, "Lämpötilat ja kosteudet");
    p.Settle();
    EXPECT_TRUE(p.Find(kMain, "cell", "Tammikuu")) << p.Describe();
    EXPECT_TRUE(p.Find(kMain, "cell", "Pakkasjakso")) << "the project's own case did not come back";
    p.Shot("reopened-cases", kMain);
}

// A project named on the command line that cannot be read: the message as the window shows, then
// the new project under no file's name, and a window that takes input.
TEST_F(VaskilaJourney, UnreadableStartFileIsReportedAndTheNewProjectWorks) {
    Program p = Vaskila({"esimerkit/puuttuu.lam"});
    ASSERT_TRUE(p.WaitWindow("VIRHE")) << p.Output();
    p.Settle();
    EXPECT_TRUE(p.Find("VIRHE", "label", "~puuttuu.lam")) << p.Describe();
    EXPECT_TRUE(p.Find("VIRHE", "label", "~uuden projektin")) << p.Describe();
    ASSERT_TRUE(p.Click("VIRHE", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("VIRHE"));
    ASSERT_TRUE(p.WaitWindow(kMain));
    p.Settle();
    EXPECT_EQ(p.FindWindow(kMain)->Title(), "Vaskila: nimetön.lam");
    EXPECT_TRUE(p.Find(kMain, "label", "U-arvo = ? W/m2K")) << p.Describe();
    ExpectMainWindowWorks(p);
}

// A damaged project chosen with Open: the message names the file and what is wrong, and the open
// project stays as it was.
TEST_F(VaskilaJourney, DamagedProjectThroughOpenIsNamedAndTheOpenProjectStays) {
    Program p = Vaskila({"esimerkit/puurunkoseina.lam"}, [](const std::string& folder) {
        // The first bytes of a project file, then nothing: the file ends early.
        std::ofstream(folder + "/rikki.lam", std::ios::binary) << std::string("\x0c\x2b\0\0\x65\0\0\0", 8);
    });
    ASSERT_TRUE(p.WaitWindow(kMain)) << p.Output();
    p.Settle();
    const auto layers = Cells(p, kMain);
    vaskila_journey::OpenIsRefused(p, p.Folder() + "/rikki.lam", "damaged-project", {"Lohko 101 (rakenne) katkeaa", "Virhekoodi -2"});
    EXPECT_EQ(Cells(p, kMain), layers);
    ExpectMainWindowWorks(p);
}

}  // namespace
