// The cross-section library editor and the project texts dialog through scripts and file-dialog
// doubles: inputs and their refusals, new, empty and damaged libraries, edits kept in the dialog
// until "OK" writes them with the document's library read again, cancelling with unsaved edits,
// failed writes that keep the edits, and the project texts.
#include "hirvela/ui/Profiilitwnd.h"
#include "hirvela/ui/Projektitiedotwnd.h"

#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/tests/HirvelaTestFolder.h"
#include "platform/core/SafeFile.h"
#include "platform/core/StringList.h"
#include "platform/core/tests/FileFaults.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <sys/resource.h>
#include <functional>

namespace {

const char* const kLibrary =
    "50*100;1;50;100;0;0;0;0;0;0;0;0\n50*150;1;50;150;0;0;0;0;0;0;0;0\n"
    "D 120;2;120;0;0;0;0;0;0;0;0;0\n";

struct Editor {
    platform::TestServices services;
    TestFolder folder{"profiles"};
    HIRVELA_data doc{folder.ProgramPath()};

    std::vector<std::string> Boxes() const {
        std::vector<std::string> out;
        for (const auto& s : services.messages.shown) out.push_back(s.caption + ": " + s.text);
        return out;
    }
    std::vector<std::string> FileLines(const std::string& name) const {
        platform::StringList l;
        l.LoadFromFile(folder.Path(name));
        std::vector<std::string> out;
        for (int i = 0; i < l.Count(); ++i) out.push_back(l.Get(i));
        return out;
    }
    // The document's library read from a file of the folder, with its active row.
    void OwnLibrary(const std::string& name, int active) {
        doc.profiles.ReadFile(folder.Path(name), 1);
        doc.profiles.activeRow = active;
    }
    void Run(std::function<void(TProfiilitFRM&)> script) {
        services.modal.Script<TProfiilitFRM>(std::move(script));
        platform::Form::New<TProfiilitFRM>(nullptr, &doc)->ShowModal();
        platform::App().ProcessMessages();
    }
};

TEST(TProfiilitFRM, InputsAndTheirRefusals) {
    Editor e;
    e.folder.Write("oma.pl1", kLibrary);
    e.OwnLibrary("oma.pl1", 1);
    std::vector<std::string> boxes;
    e.Run([&](TProfiilitFRM& d) {
        EXPECT_EQ(d.Caption(), "Poikkileikkauskirjastojen muokkaus");
        EXPECT_EQ(d.ListBox1.ItemIndex(), 1);
        EXPECT_EQ(d.Edit1.Text(), "50*150");
        EXPECT_EQ(d.Parametri2E.Text(), "150.0");
        EXPECT_TRUE(d.Parametri2E.Visible());
        EXPECT_EQ(d.Parametri1L.Caption(), "B [mm]:");
        ZELalkio row(1, 10, 1);
        struct Case {
            const char *name, *b, *h;
            int result;
            double width;
        };
        const std::string longName(100, 'x');
        for (const Case& c :
             {Case{"Palkki", "45,5", "95", 0, 45.5}, Case{"Palkki", "1", "10000", 0, 1},
              Case{"Palkki", "0", "95", -2, 0}, Case{"Palkki", "10001", "95", -2, 0},
              Case{"Palkki", "45", "abc", -2, 0}, Case{"Palkki", "", "95", -2, 0},
              Case{"Palkki", "45.0004", "95", -2, 0}, Case{"Palkki", "45.125", "95", 0, 45.125},
              Case{" ", "45", "95", -1, 0}, Case{"", "45", "95", -1, 0}, Case{"a;b", "45", "95", -1, 0},
              Case{"//a", "45", "95", -1, 0}, Case{longName.c_str(), "45", "95", -1, 0}}) {
            d.Edit1.SetText(c.name);
            d.Parametri1E.SetText(c.b);
            d.Parametri2E.SetText(c.h);
            EXPECT_EQ(d.ReadInput(&row), c.result) << c.name << " " << c.b << " " << c.h;
            if (c.result == 0) {
                EXPECT_EQ(row.Double(0), c.width);
                EXPECT_EQ(row.Int(0), 1);
                EXPECT_EQ(std::string(row.Text(0)), c.name);
            }
        }
        d.ComboBox1.UserSelect(1);
        EXPECT_EQ(d.Parametri1L.Caption(), "D [mm]:");
        EXPECT_FALSE(d.Parametri2E.Visible());
        d.Edit1.SetText("Pyöreä");
        d.Parametri1E.SetText("0");
        EXPECT_EQ(d.ReadInput(&row), -2);
        d.OKbutton.Click();
    });
    EXPECT_EQ(e.Boxes(),
              (std::vector<std::string>{
                  "VIRHE: B [mm]: \"0\" ei ole sallittu arvo.\nSallitut arvot: 1 ... 10000 mm, enintään 3 desimaalia.",
                  "VIRHE: B [mm]: \"10001\" ei ole sallittu arvo.\nSallitut arvot: 1 ... 10000 mm, enintään 3 desimaalia.",
                  "VIRHE: H [mm]: \"abc\" ei ole luku.\nSallitut arvot: 1 ... 10000 mm, enintään 3 desimaalia.",
                  "VIRHE: B [mm]: arvo puuttuu.\nSallitut arvot: 1 ... 10000 mm, enintään 3 desimaalia.",
                  "VIRHE: B [mm]: \"45.0004\" ei ole sallittu arvo.\nSallitut arvot: 1 ... 10000 mm, enintään 3 desimaalia.",
                  "VIRHE: Nimi ei ole kelvollinen!\nPoikkileikkauksen nimi: nimi puuttuu.",
                  "VIRHE: Nimi ei ole kelvollinen!\nPoikkileikkauksen nimi: nimi puuttuu.",
                  "VIRHE: Nimi ei ole kelvollinen!\nPoikkileikkauksen nimi: nimessä ei voi olla puolipistettä (;), "
                  "sillä tiedosto erottaa sillä kentät.",
                  "VIRHE: Nimi ei ole kelvollinen!\nPoikkileikkauksen nimi: nimi ei voi alkaa merkeillä //, sillä "
                  "kirjasto pitää sellaisen rivin huomautuksena.",
                  "VIRHE: Nimi ei ole kelvollinen!\nPoikkileikkauksen nimi: nimi on liian pitkä (100 merkkiä); "
                  "enintään 79 merkkiä.",
                  "VIRHE: D [mm]: \"0\" ei ole sallittu arvo.\nSallitut arvot: 1 ... 10000 mm, enintään 3 desimaalia."}));
    // Nothing was added: the file is as it was.
    EXPECT_EQ(e.FileLines("oma.pl1").size(), 3u);
}

// A change, then "OK": the file is written and the document's library read again from it with
// its active row; deleting the last row is refused.
TEST(TProfiilitFRM, ChangesAreWrittenAndTheDocumentFollows) {
    Editor e;
    e.folder.Write("oma.pl1", kLibrary);
    e.OwnLibrary("oma.pl1", 1);
    e.Run([&](TProfiilitFRM& d) {
        d.ListBox1.UserSelect(0);
        d.Parametri1E.SetText("60");
        d.MuutaNappi.Click();
        EXPECT_TRUE(d.Modified());
        EXPECT_EQ(d.ListBox1.Items().ToVector(), (std::vector<std::string>{"50*150", "50*100", "D 120"}));
        d.ListBox1.UserSelect(2);
        d.PoistaNappi.Click();
        EXPECT_EQ(d.ListBox1.ItemIndex(), 1);
        d.OKbutton.Click();
    });
    // The file keeps its order; only the changed row is written anew, through the library's rules.
    EXPECT_EQ(e.FileLines("oma.pl1"),
              (std::vector<std::string>{"50*100;1;60.000;100.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000", "50*150;1;50;150;0;0;0;0;0;0;0;0"}));
    EXPECT_EQ(e.doc.profiles.count, 2);
    // The section in use stays in use, though the changed row now sorts before it.
    EXPECT_EQ(e.doc.profiles.activeRow, 0);
    EXPECT_STREQ(e.doc.profiles.GetText(0, 0), "50*150");
    EXPECT_EQ(e.doc.profiles.GetDouble(1, 0), 60.0);

    e.folder.Write("yksi.pl1", "50*100;1;50;100;0;0;0;0;0;0;0;0\n");
    e.OwnLibrary("yksi.pl1", 0);
    e.Run([&](TProfiilitFRM& d) {
        d.PoistaNappi.Click();
        EXPECT_EQ(d.ListBox1.Items().Count(), 1);
        d.HELPbutton.Click();
        d.OKbutton.Click();
    });
    EXPECT_EQ(e.Boxes(), std::vector<std::string>{"HUOMIO: Viimeistä ei voi poistaa"});
    ASSERT_EQ(e.services.help.requests.size(), 1u);
    EXPECT_EQ(e.services.help.requests[0].context, 370);
}

// Section names identify rows: adding a row under a name the library has, or renaming a row to
// another row's name, is refused with the name, and the document keeps its section. A library
// that already holds a name twice keeps the document on the row with its section's sizes.
TEST(TProfiilitFRM, ASectionNameIsTheLibrarysOnly) {
    Editor e;
    e.folder.Write("oma.pl1", kLibrary);
    e.OwnLibrary("oma.pl1", 1);  // 50*150
    e.Run([&](TProfiilitFRM& d) {
        struct Step {
            int select;
            const char* name;
            const char* width;
            platform::Button* button;
        };
        for (const Step& s : {Step{1, "50*150", "12", &d.LisaaNappi}, Step{0, "50*150", "50", &d.MuutaNappi},
                              Step{2, "50*100", "120", &d.MuutaNappi}}) {
            d.ListBox1.UserSelect(s.select);
            d.Edit1.SetText(s.name);
            d.Parametri1E.SetText(s.width);
            s.button->Click();
            EXPECT_FALSE(d.Modified()) << s.name << " " << s.width;
        }
        // The row's own name, kept while its sizes change, is no clash.
        d.ListBox1.UserSelect(0);
        d.Parametri1E.SetText("40");
        d.MuutaNappi.Click();
        EXPECT_TRUE(d.Modified());
        d.OKbutton.Click();
    });
    const std::string refused = "VIRHE: Nimi ei ole kelvollinen!\nPoikkileikkauksen nimi: kirjastossa on jo poikkileikkaus nimeltä ";
    const std::vector<std::string> boxes = e.Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].rfind(refused + (i < 2 ? "\"50*150\"." : "\"50*100\"."), 0), 0u) << boxes[i];
    EXPECT_EQ(e.FileLines("oma.pl1"),
              (std::vector<std::string>{"50*100;1;40.000;100.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000",
                                        "50*150;1;50;150;0;0;0;0;0;0;0;0", "D 120;2;120;0;0;0;0;0;0;0;0;0"}));
    EXPECT_STREQ(e.doc.profiles.GetText(e.doc.profiles.activeRow, 0), "50*150");
    EXPECT_EQ(e.doc.profiles.GetDouble(e.doc.profiles.activeRow, 0), 50.0);

    // A name the file already held twice (written by hand): the section in use keeps its sizes.
    e.services.messages.shown.clear();
    e.folder.Write("kaksi.pl1", std::string(kLibrary) + "50*150;1;12;150;0;0;0;0;0;0;0;0\n");
    e.OwnLibrary("kaksi.pl1", 2);  // 50*150 at 50 mm, after 50*150 at 12 mm and 50*100
    ASSERT_EQ(e.doc.profiles.GetDouble(2, 0), 50.0);
    e.Run([&](TProfiilitFRM& d) { d.OKbutton.Click(); });
    EXPECT_TRUE(e.Boxes().empty()) << e.Boxes()[0];
    EXPECT_EQ(e.doc.profiles.activeRow, 2);
    EXPECT_EQ(e.doc.profiles.GetDouble(e.doc.profiles.activeRow, 0), 50.0);
}

// A library whose row holds a width the editor would not take from the keyboard opens and says so
// once, naming the file, the field, the row by its line in the file and what the editor takes; a change elsewhere in that
// row keeps the stored width as it was, and "OK" does not tell it again. The main window's library
// button reads through the same notice.
TEST(TProfiilitFRM, AStoredValueOutsideTheTypedRuleIsToldOnceAndKept) {
    Editor e;
    e.folder.Write("oma.pl1", std::string(kLibrary) + "Leveä;1;20000.125;100;0;0;0;0;0;0;0;0\n");
    e.OwnLibrary("oma.pl1", 0);
    e.Run([&](TProfiilitFRM& d) {
        ASSERT_EQ(e.Boxes().size(), 1u);
        d.ListBox1.UserSelect(2);
        ASSERT_EQ(d.Edit1.Text(), "Leveä");
        d.Parametri2E.SetText("120");
        d.MuutaNappi.Click();
        d.OKbutton.Click();
    });
    const std::vector<std::string> boxes = e.Boxes();
    ASSERT_EQ(boxes.size(), 1u) << boxes.back();
    EXPECT_EQ(boxes[0].rfind("HUOMIO: Tiedostossa \"" + e.folder.Path("oma.pl1") + "\"", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("pl1/3, rivi 4: leveys B 20000.125 mm; ikkunat ottavat 1 ... 10000 mm"), std::string::npos) << boxes[0];
    EXPECT_EQ(e.FileLines("oma.pl1")[3], "Leveä;1;20000.125;120.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000");
    EXPECT_EQ(e.doc.profiles.GetDouble(2, 0), 20000.125);

    e.services.messages.shown.clear();
    ProfiiliVektori chosen(20, 20);
    ASSERT_TRUE(TProfiilitFRM::ReadLibrary(e.folder.Path("oma.pl1"), chosen));
    ASSERT_EQ(e.Boxes().size(), 1u);
    EXPECT_NE(e.Boxes()[0].find("pl1/3, rivi 4: leveys B 20000.125 mm"), std::string::npos) << e.Boxes()[0];
    // The shipped library opens without it.
    e.services.messages.shown.clear();
    e.folder.CopyShipped("Sahattu_puutavara.pl1");
    ASSERT_TRUE(TProfiilitFRM::ReadLibrary(e.folder.Path("Sahattu_puutavara.pl1"), chosen));
    EXPECT_TRUE(e.Boxes().empty()) << e.Boxes()[0];
}

// Without any library the list is empty and nothing can be edited; a new library holds the
// example row and can be edited at once.
TEST(TProfiilitFRM, NewLibrary) {
    Editor e;
    const std::string path = e.folder.Path("uusi.pl1");
    const int ownRows = e.doc.profiles.count;
    const std::string ownFile = e.doc.profiles.fileName;
    e.services.files.QueueOpen(path);
    e.Run([&](TProfiilitFRM& d) {
        EXPECT_EQ(d.Button1.Caption(), "?");
        EXPECT_EQ(d.ListBox1.Items().Count(), 0);
        EXPECT_FALSE(d.LisaaNappi.Enabled());
        EXPECT_FALSE(d.MuutaNappi.Enabled());
        EXPECT_FALSE(d.PoistaNappi.Enabled());
        d.Button1.Click();
        EXPECT_EQ(d.ListBox1.Items().ToVector(), std::vector<std::string>{"Esimerkki (45*95)"});
        EXPECT_EQ(d.Edit1.Text(), "Esimerkki (45*95)");
        EXPECT_EQ(d.Parametri1E.Text(), "45.0");
        EXPECT_NE(d.Button1.Caption(), "?");
        EXPECT_LE(d.Button1.Caption().size(), 3 + 3 + std::string("/uusi.pl1").size());
        EXPECT_TRUE(d.LisaaNappi.Enabled());
        EXPECT_TRUE(d.MuutaNappi.Enabled());
        EXPECT_TRUE(d.PoistaNappi.Enabled());
        EXPECT_FALSE(d.Modified());
        d.Edit1.SetText("45*145");
        d.Parametri2E.SetText("145");
        d.LisaaNappi.Click();
        d.OKbutton.Click();
    });
    const platform::FileDialogRequest& r = e.services.files.requests.at(0);
    EXPECT_EQ(r.title, "Profiilikirjaston avaus");
    EXPECT_EQ(r.filter, "Profiilikirjastot|*.pl1");
    EXPECT_EQ(r.fileName, "*.pl1");
    EXPECT_EQ(r.initialDir, e.folder.Dir().string());
    EXPECT_EQ(e.FileLines("uusi.pl1").size(), 2u);
    // The editor never changes which library the document uses.
    EXPECT_EQ(e.doc.profiles.count, ownRows);
    EXPECT_EQ(e.doc.profiles.fileName, ownFile);
}

TEST(TProfiilitFRM, DamagedLibrariesAreNotRead) {
    Editor e;
    e.folder.Write("oma.pl1", kLibrary);
    e.folder.Write("kirjaimia.pl1", "50*100;1;viisikymmentä;100;0;0;0;0;0;0;0;0\n");
    e.folder.Write("lyhyt.pl1", "50*100;1;50;100;0;0;0;0;0;0;0;0\n50*150;1;50\n");
    e.folder.Write("suuri.pl1", std::string(2 * 1024 * 1024, 'x'));
    for (const char* name : {"kirjaimia.pl1", "lyhyt.pl1", "suuri.pl1"})
        e.services.files.QueueOpen(e.folder.Path(name));
    e.OwnLibrary("oma.pl1", 0);
    e.Run([&](TProfiilitFRM& d) {
        const std::string caption = d.Button1.Caption();
        for (int i = 0; i < 3; ++i) {
            d.Button1.Click();
            EXPECT_EQ(d.ListBox1.Items().Count(), 3);
            EXPECT_EQ(d.Button1.Caption(), caption);
            EXPECT_EQ(d.Library()->fileName, e.folder.Path("oma.pl1"));
        }
        d.OKbutton.Click();
    });
    const std::vector<std::string> boxes = e.Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    int i = 0;
    for (const char* name : {"kirjaimia.pl1", "lyhyt.pl1", "suuri.pl1"}) {
        EXPECT_EQ(boxes[i].rfind("VIRHE: ", 0), 0u);
        EXPECT_NE(boxes[i++].find(e.folder.Path(name)), std::string::npos) << name;
    }
    EXPECT_EQ(e.doc.profiles.count, 3);

    // The document's own library damaged since it was read: it stays as it was on closing.
    e.folder.Write("oma.pl1", "rikki\n");
    e.Run([&](TProfiilitFRM& d) {
        EXPECT_EQ(d.ListBox1.Items().Count(), 0);
        d.OKbutton.Click();
    });
    EXPECT_EQ(e.doc.profiles.count, 3);
    EXPECT_EQ(e.services.messages.shown.size(), 5u);  // on opening and on closing
}

// Writes that fail keep the edits: a new library in a missing folder, and the edits on "OK"
// (files limited to one byte), which then keeps the dialog open with its edits.
TEST(TProfiilitFRM, FailedWritesKeepTheEdits) {
    Editor e;
    e.folder.Write("oma.pl1", kLibrary);
    e.OwnLibrary("oma.pl1", 0);
    e.services.files.QueueOpen(e.folder.Path("puuttuva/uusi.pl1"));
    bool stillOpen = false;
    e.Run([&](TProfiilitFRM& d) {
        d.Button1.Click();
        EXPECT_EQ(d.ListBox1.Items().Count(), 3);
        d.Edit1.SetText("uusi");
        d.LisaaNappi.Click();
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // The signal of a write past the limit is ignored, as the program ignores it from its start.
        platform::IgnoreWriteSignals();
        rlimit tiny = old;
        tiny.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &tiny);
        d.OKbutton.Click();
        setrlimit(RLIMIT_FSIZE, &old);
        stillOpen = d.ModalResult() == platform::mrNone;
        EXPECT_TRUE(d.Modified());
        d.OKbutton.Click();
    });
    EXPECT_TRUE(stillOpen);
    const std::vector<std::string> boxes = e.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find(e.folder.Path("puuttuva/uusi.pl1")), std::string::npos);
    EXPECT_NE(boxes[0].find("Kansiota ei ole"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[1].find(e.folder.Path("oma.pl1")), std::string::npos);
    EXPECT_EQ(e.FileLines("oma.pl1").size(), 4u);
    EXPECT_EQ(e.doc.profiles.count, 4);
}

// Edits stay in the dialog until "OK": "Peruuta" and Escape with unsaved edits ask first, "Ei"
// keeps the dialog, "Kyllä" leaves the file byte for byte as it was. "OK" writes only the edited
// line anew, through the library's rules and with its reserved values: the comment lines, the
// order and the other lines' number forms stay.
TEST(TProfiilitFRM, EditsStayInTheDialogUntilOk) {
    const std::string text =
        "// Lähde: mittataulukko\n50*100;1;50.0;100.00;0;0;0;0;0;0;0;0\n// välihuomautus\n"
        "45*95;1;45;95;7.5;0;0;0;0;0;0;0\n";
    for (const bool escape : {false, true}) {
        Editor e;
        e.folder.Write("oma.pl1", text);
        const std::string before = suite_test::ReadBytes(e.folder.Path("oma.pl1"));
        e.OwnLibrary("oma.pl1", 0);
        e.services.messages.QueueAnswer(platform::AnswerNo);
        e.services.messages.QueueAnswer(platform::AnswerYes);
        e.Run([&](TProfiilitFRM& d) {
            EXPECT_TRUE(d.CANCELbutton.Visible());
            d.ListBox1.UserSelect(0);
            d.Parametri2E.SetText("120");
            d.MuutaNappi.Click();
            EXPECT_EQ(suite_test::ReadBytes(e.folder.Path("oma.pl1")), before);  // nothing written yet
            auto close = [&] {
                if (escape) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(d.Widget(), &press);
                } else {
                    d.CANCELbutton.Click();
                }
            };
            close();
            EXPECT_EQ(d.ModalResult(), platform::mrNone);  // "Ei": the edits stay
            EXPECT_TRUE(d.Modified());
            close();
        });
        ASSERT_EQ(e.services.messages.shown.size(), 2u);
        EXPECT_NE(e.services.messages.shown[0].text.find("muutokset menetetään"), std::string::npos);
        EXPECT_EQ(suite_test::ReadBytes(e.folder.Path("oma.pl1")), before) << escape;
    }

    Editor e;
    e.folder.Write("oma.pl1", text);
    e.OwnLibrary("oma.pl1", 0);
    e.Run([&](TProfiilitFRM& d) {
        d.ListBox1.UserSelect(0);  // 45*95, first in the library's order
        d.Parametri2E.SetText("120");
        d.Edit1.SetText("45*120");
        d.MuutaNappi.Click();
        d.OKbutton.Click();
    });
    EXPECT_TRUE(e.services.messages.shown.empty());
    EXPECT_EQ(e.FileLines("oma.pl1"),
              (std::vector<std::string>{"// Lähde: mittataulukko", "50*100;1;50.0;100.00;0;0;0;0;0;0;0;0",
                                        "// välihuomautus", "45*120;1;45.000;120.000;7.500;0.000;0.000;0.000;0.000;0.000;0.000;0.000"}));
}

// An empty library file is a library to fill in the editor; on the design page it is refused with
// its reason, and the library in use stays.
TEST(TProfiilitFRM, AnEmptyLibraryCanBeFilledButNotUsed) {
    Editor e;
    e.folder.Write("oma.pl1", kLibrary);
    e.OwnLibrary("oma.pl1", 0);
    suite_test::WriteBytes(e.folder.Path("tyhja.pl1"), "");
    e.services.files.QueueOpen(e.folder.Path("tyhja.pl1"));
    e.Run([&](TProfiilitFRM& d) {
        d.Button1.Click();
        EXPECT_EQ(d.ListBox1.Items().Count(), 0);
        ASSERT_TRUE(d.LisaaNappi.Enabled());
        d.Edit1.SetText("90*315");
        d.ComboBox1.UserSelect(0);
        d.Parametri1E.SetText("90");
        d.Parametri2E.SetText("315");
        d.LisaaNappi.Click();
        EXPECT_EQ(d.ListBox1.Items().ToVector(), std::vector<std::string>{"90*315"});
        d.OKbutton.Click();
    });
    EXPECT_TRUE(e.services.messages.shown.empty());
    EXPECT_EQ(e.FileLines("tyhja.pl1"), std::vector<std::string>{"90*315;1;90.000;315.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000"});

    suite_test::WriteBytes(e.folder.Path("tyhja.pl1"), "");
    EXPECT_FALSE(TProfiilitFRM::ReadLibrary(e.folder.Path("tyhja.pl1"), e.doc.profiles));
    ASSERT_EQ(e.services.messages.shown.size(), 1u);
    EXPECT_NE(e.services.messages.shown[0].text.find("Tiedosto on tyhjä."), std::string::npos);
    EXPECT_EQ(e.doc.profiles.count, 3);
}

TEST(TProjektiTiedotFRM, TextsAreStoredThroughTheDocument) {
    Editor e;
    e.doc.projectTexts[0] = "Insinööri";
    auto run = [&](std::function<void(TProjektiTiedotFRM&)> script) {
        e.services.modal.Script<TProjektiTiedotFRM>(std::move(script));
        platform::Form::New<TProjektiTiedotFRM>(nullptr, &e.doc)->ShowModal();
        platform::App().ProcessMessages();
    };
    run([&](TProjektiTiedotFRM& d) {
        EXPECT_EQ(d.Caption(), "Projektitiedot");
        EXPECT_EQ(d.Edit1.Text(), "Insinööri");
        d.Edit1.SetText("  Laskija; Oy ");
        d.Edit2.SetText("puh. 012 345");
        d.Edit3.SetText("Kohde 1");
        d.Memo1.SetText("rivi 1\nrivi 2\nrivi 3");
        d.HELPbutton.Click();
        d.OKbutton.Click();
    });
    EXPECT_EQ(e.doc.projectTexts[0], "  Laskija; Oy ");
    EXPECT_EQ(e.doc.projectTexts[1], "puh. 012 345");
    EXPECT_EQ(e.doc.projectTexts[2], "Kohde 1");
    EXPECT_EQ(e.doc.projectTexts[3], "rivi 1\nrivi 2\nrivi 3");
    EXPECT_EQ(e.services.help.requests.at(0).context, 324);

    // A line that reads as a section header would break the project file: refused, nothing stored.
    run([&](TProjektiTiedotFRM& d) {
        d.Edit1.SetText("toinen");
        d.Memo1.SetText("ok\n[ ==== 5 ==== ]");
        d.OKbutton.Click();
        EXPECT_EQ(d.ModalResult(), platform::mrNone);
        d.CANCELbutton.Click();
    });
    EXPECT_EQ(e.Boxes(), std::vector<std::string>{"VIRHE: Muut tiedot: rivi ei voi alkaa merkeillä \"[ ==== \", sillä "
                                                  "tiedosto aloittaa niillä osan."});
    EXPECT_EQ(e.doc.projectTexts[0], "  Laskija; Oy ");

    // Every field emptied: stored empty (one blank, as the file writes it).
    run([&](TProjektiTiedotFRM& d) {
        for (platform::Edit* edit : {&d.Edit1, &d.Edit2, &d.Edit3}) edit->SetText("");
        d.Memo1.SetText("");
        d.OKbutton.Click();
    });
    for (const std::string& t : e.doc.projectTexts) EXPECT_EQ(t, " ");

    // The file's empty marker shows as an empty field (also an empty line of the memo), so that
    // typed text is stored as typed; the marker is still what an empty text is stored as.
    e.doc.projectTexts[3] = "rivi 1\r\n \r\nrivi 3";
    run([&](TProjektiTiedotFRM& d) {
        for (platform::Edit* edit : {&d.Edit1, &d.Edit2, &d.Edit3}) EXPECT_EQ(edit->Text(), "");
        EXPECT_EQ(d.Memo1.Text(), "rivi 1\n\nrivi 3");
        d.Edit1.SetText(d.Edit1.Text() + "Matti Meikalainen");
        d.OKbutton.Click();
    });
    EXPECT_EQ(e.doc.projectTexts[0], "Matti Meikalainen");
    EXPECT_EQ(e.doc.projectTexts[1], " ");
}

}  // namespace
