// The structure dialog through the page commands, as a user fills it in: proposals, refused
// positions and numbers, lengthening and shortening the member, cancel and help.
#include "hirvela/ui/Rakennewnd.h"

#include "hirvela/ui/Geometriasivu.h"
#include "hirvela/ui/Piirtofunktiot.h"
#include "hirvela/ui/tests/HirvelaUiTestSupport.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using huitest::Doc;
using huitest::PageForm;

// The page with the default member, its tree filled and the given node selected.
struct StructurePage {
    // Each page owns its test services, so the boxes, queued answers and help requests of one page
    // are never seen by another.
    platform::TestServices services;
    Doc m;
    PageForm f;
    // Rebuilds the tree from the document. Add and ChangeMember call it first, so node labels such
    // as "TUET: (2 kpl)" match the rows as they stand now.
    void Fill() { FillStructureTree(&f, &f.Tree, &m.doc); }
    // Selects the first node whose text matches exactly. Labels carry counts and row numbers, e.g.
    // "TUET: (2 kpl)" or "1:  ", so the caller must pass the label the current rows produce.
    void Select(const std::string& text) {
        for (int i = 0; i < f.Tree.Count(); ++i) {
            if (f.Tree.Item(i)->Text() == text) {
                f.Tree.SetSelected(f.Tree.Item(i));
                return;
            }
        }
        // A missing label fails the test but returns normally, so the page command that follows
        // still runs on whatever node was selected before.
        ADD_FAILURE() << "no node " << text;
    }
    int Add(const std::string& node, std::function<void(TRakenneFRM&)> script) {
        Fill();
        Select(node);
        // The script is queued before the page command because the command shows the dialog
        // modally and the script runs inside that call.
        services.modal.Script<TRakenneFRM>(std::move(script));
        const int rc = AddStructureItem(&f, &f.Tree, &m.doc);
        // Pending events are processed after the dialog closes, before the caller inspects the
        // page or the document.
        platform::App().ProcessMessages();
        return rc;
    }
    int ChangeMember(std::function<void(TRakenneFRM&)> script) {
        Fill();
        // The member's own node opens the member dialog, where the length and the name are edited
        // rather than a row.
        Select("Palkki");
        services.modal.Script<TRakenneFRM>(std::move(script));
        const int rc = ChangeStructureItem(&f, &f.Tree, &m.doc);
        platform::App().ProcessMessages();
        return rc;
    }
    // Caption and text are joined as "VIRHE: ..." or "HUOMIO: ...", so a test checks the kind of
    // box and its wording in one string.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> out;
        for (const auto& s : services.messages.shown) out.push_back(s.caption + ": " + s.text);
        return out;
    }
};

TEST(TRakenneFRM, NewSupportProposesTheMiddleAndIsStored) {
    StructurePage p;
    std::string caption, proposed, type;
    // With the default supports at 0 and 6000, the proposed position is the middle of the member,
    // 3000.
    const int rc = p.Add("TUET: (2 kpl)", [&](TRakenneFRM& d) {
        caption = d.Caption();
        proposed = d.ComboBox13.Text();
        type = d.ComboBox12.Text();
        EXPECT_EQ(d.PageControl1.ActivePageIndex(), 1);
        EXPECT_EQ(d.ComboBox13.Items().Count(), 21);
        // Typing adds to what the new support's name field shows.
        d.Edit11.SetText(d.Edit11.Text() + "Keskituki");
        d.ComboBox12.UserSelect(1);
        d.OKbutton.Click();
    });
    // 101 is what the add command returns when a row was stored. The change and delete commands
    // return 102 in the tests below.
    EXPECT_EQ(rc, 101);
    EXPECT_EQ(caption, "Uuden tuen määrittely");
    EXPECT_EQ(proposed, "3000.0");
    EXPECT_EQ(type, "Niveltuki (X,Y,Z)");
    const auto& st = p.m.doc.structure;
    ASSERT_EQ(st.count, 3);
    // The new row sorts between the supports at 0 and 6000, so it lands at index 1 and stays
    // selected. The tree numbers rows from 1, hence "2: Keskituki".
    EXPECT_EQ(st.selectedRow, 1);
    EXPECT_EQ(std::string(st.GetText(1, 0)), "Keskituki");
    // Type index 1 in the combo is stored as kRollerFreeX in column 1.
    EXPECT_EQ(st.GetInt(1, 1), kRollerFreeX);
    EXPECT_EQ(st.GetDouble(1, 0), 3000.0);
    EXPECT_EQ(p.f.Tree.Selected()->Text(), "2: Keskituki");
}

TEST(TRakenneFRM, ConflictingPositionsAreRefused) {
    struct Case {
        const char* node;
        int type;  // support type index; -1 a hinge
        const char* position;
        const char* message;
    };
    const Case cases[] = {
        {"TUET: (2 kpl)", 0, "5", "Kohdassa on jo tuki !"},
        // 10 mm from the support at 0 is one place with it; a position the file would keep as
        // 10.000 is not taken either.
        {"TUET: (2 kpl)", 0, "10", "Kohdassa on jo tuki !"},
        {"TUET: (2 kpl)", 0, "10.0004",
         "Tuen paikka x1 [mm]: \"10.0004\" ei ole sallittu arvo.\nSallitut arvot: 0 ... 6000 mm, enintään 3 desimaalia."},
        {"TUET: (2 kpl)", 0, "2995", "Tuki liian lähellä niveltä!"},
        {"TUET: (2 kpl)", 3, "3000", "Jäykkä tuki vain päihin !"},
        {"NIVELET: (1 kpl)", -1, "3008", "Kohdassa on jo nivel !"},
        {"NIVELET: (1 kpl)", -1, "5995", "Nivel liian lähellä tukea!"},
    };
    for (const Case& c : cases) {
        StructurePage p;
        // The hinge at 3000 is a third structure row, so a count of 3 afterwards means nothing was
        // added.
        p.m.Hinge(3000);
        p.Add(c.node, [&](TRakenneFRM& d) {
            // A negative type marks a hinge case, whose position is typed on the hinge page's
            // field instead.
            if (c.type >= 0) {
                d.ComboBox12.UserSelect(c.type);
                d.ComboBox13.SetText(c.position);
            } else {
                d.ComboBox22.SetText(c.position);
            }
            d.OKbutton.Click();
            // A refused OK leaves the modal result at mrNone, so the dialog waits for a correction
            // instead of closing.
            EXPECT_EQ(d.ModalResult(), platform::mrNone) << c.message;  // stays open
        });
        EXPECT_EQ(p.Boxes(), (std::vector<std::string>{std::string("VIRHE: ") + c.message}));
        EXPECT_EQ(p.m.doc.structure.count, 3) << c.message;
    }
}

TEST(TRakenneFRM, BadLengthsShowTheLabelAndWhatIsAllowed) {
    const struct {
        const char* typed;
        const char* why;
    } cases[] = {
        {"99", "\"99\" ei ole sallittu arvo."},
        {"100001", "\"100001\" ei ole sallittu arvo."},
        {"6000.0004", "\"6000.0004\" ei ole sallittu arvo."},
        {"abc", "\"abc\" ei ole luku."},
        {"", "arvo puuttuu."},
    };
    for (const auto& c : cases) {
        const char* text = c.typed;
        StructurePage p;
        // Each case starts from a fresh page, so the message list holds only that case's own
        // refusal.
        p.ChangeMember([&](TRakenneFRM& d) {
            d.ComboBox2.SetText(text);
            d.OKbutton.Click();
        });
        EXPECT_EQ(p.Boxes(), (std::vector<std::string>{std::string("VIRHE: Pituus L [mm]: ") + c.why +
                                                       "\nSallitut arvot: 100 ... 100000 mm, enintään 3 desimaalia."}))
            << text;
        // A refused length leaves the member at its default 6000 mm.
        EXPECT_EQ(p.m.doc.structure.length, 6000.0) << text;
    }
}

TEST(TRakenneFRM, UnchangedFieldsKeepTheirExactValuesAndCommasAreNumbers) {
    StructurePage p;
    p.m.doc.structure.length = 6000.004;
    p.m.doc.structure.angle = 12.35;
    p.ChangeMember([](TRakenneFRM& d) {
        EXPECT_EQ(d.Caption(), "Palkin/pilarin tietojen muuttaminen");
        // The field shows two decimals, so 6000.004 reads as 6000.00. Pressing OK without typing
        // must not store that rounded text back.
        EXPECT_EQ(d.ComboBox2.Text(), "6000.00");
        d.OKbutton.Click();
    });
    EXPECT_EQ(p.m.doc.structure.length, 6000.004);
    EXPECT_EQ(p.m.doc.structure.angle, 12.35);
    // The end support stands at 6000, not at the old end 6000.004: nothing is asked.
    p.ChangeMember([](TRakenneFRM& d) {
        // A comma is taken as the decimal separator, so "6000,5" is stored as 6000.5.
        d.ComboBox2.SetText("6000,5");
        d.OKbutton.Click();
    });
    EXPECT_EQ(p.m.doc.structure.length, 6000.5);
}

TEST(TRakenneFRM, UnstorableNamesAreRefused) {
    // Each refusal says why; a name over 59 characters is refused, not cut.
    const struct {
        std::string name;
        const char* why;
    } cases[] = {
        {"a;b", "nimessä ei voi olla puolipistettä (;), sillä tiedosto erottaa sillä kentät."},
        {"rivi\r\nrivi", "nimessä ei voi olla rivinvaihtoa."},
        {"[ ==== 211 ==== ]", "nimi ei voi alkaa merkeillä \"[ ==== \", sillä tiedosto aloittaa niillä osan."},
        {std::string(60, 't'), "nimi on liian pitkä (60 merkkiä); enintään 59 merkkiä."},
    };
    for (const auto& c : cases) {
        StructurePage p;
        // The support name is checked on OK, with the reason in the box. A count of 2 shows that
        // only the default supports remain.
        p.Add("TUET: (2 kpl)", [&](TRakenneFRM& d) {
            d.Edit11.SetText(c.name);
            d.OKbutton.Click();
        });
        EXPECT_EQ(p.Boxes(), (std::vector<std::string>{std::string("VIRHE: Tuen nimi: ") + c.why})) << c.name;
        EXPECT_EQ(p.m.doc.structure.count, 2);
    }
    // The member's name is a line of its own in the file: ';' is kept, 60 characters are one too
    // many to type, and a name the file brought longer is kept while the user leaves it.
    StructurePage p;
    p.ChangeMember([](TRakenneFRM& d) {
        d.Edit1.SetText(std::string(60, 'p'));
        // Sixty characters are refused first. The second OK, with "P;1", is accepted, so only one
        // box appears.
        d.OKbutton.Click();
        d.Edit1.SetText("P;1");
        d.OKbutton.Click();
    });
    EXPECT_EQ(p.Boxes(), (std::vector<std::string>{"VIRHE: Nimi/tunnus: sauvan nimi on 60 merkkiä pitkä; sallittu on enintään "
                                                   "59 merkkiä, ei rivinvaihtoa"}));
    EXPECT_EQ(p.m.doc.structure.name, "P;1");
    const std::string stored(70, 'q');
    p.m.doc.structure.name = stored;
    p.Fill();
    // Any node of the member opens the member dialog; the return value 102 shows the change went
    // through.
    p.Select("Pituus = 6000 mm");  // a line of the member
    p.services.modal.Script<TRakenneFRM>([](TRakenneFRM& d) { d.OKbutton.Click(); });
    EXPECT_EQ(ChangeStructureItem(&p.f, &p.f.Tree, &p.m.doc), 102);
    EXPECT_EQ(p.m.doc.structure.name, stored);
    // The count stays at one, the earlier refusal, so the untouched 70-character name raised no
    // box.
    EXPECT_EQ(p.Boxes().size(), 1u);
}

TEST(TRakenneFRM, LengtheningAsksToMoveTheEndSupport) {
    struct Case {
        int code;
        int answer;
        std::vector<double> supports;  // positions after
    };
    // With Yes, a pinned end support moves to the new end at 8000; with No it stays at 6000. A
    // rigid end support that is left behind is removed and reported.
    const Case cases[] = {{kPinnedSupport, platform::AnswerYes, {0, 8000}},
                          {kPinnedSupport, platform::AnswerNo, {0, 6000}},
                          {kRigidSupport, platform::AnswerNo, {0}}};
    for (const Case& c : cases) {
        StructurePage p;
        p.m.NoRows();
        // NoRows clears the default rows, so only these two supports are present.
        p.m.Support(0, kPinnedSupport);
        p.m.Support(6000, c.code, "paa");
        // One answer is queued for the single question about moving the end support.
        p.services.messages.QueueAnswer(c.answer);
        p.ChangeMember([](TRakenneFRM& d) {
            d.ComboBox2.SetText("8000");
            d.OKbutton.Click();
        });
        // A rigid end support that is not moved goes, and the user is told.
        std::vector<std::string> boxes{"HUOMIO: Haluatko että loppupään tukea siirretään myös ?"};
        if (c.code == kRigidSupport)
            boxes.push_back("HUOMIO: Sauvan pituus on nyt 8000 mm. Samalla muuttui:\n- loppupään jäykkä tuki kohdassa 6000 mm poistettiin");
        EXPECT_EQ(p.Boxes(), boxes);
        std::vector<double> xs;
        for (int r = 0; r < p.m.doc.structure.count; ++r) xs.push_back(p.m.doc.structure.GetDouble(r, 0));
        EXPECT_EQ(xs, c.supports) << c.code << " " << c.answer;
        EXPECT_EQ(p.m.doc.structure.length, 8000.0);
    }
}

TEST(TRakenneFRM, LengtheningAsksToExtendFullLengthLoads) {
    StructurePage p;
    p.m.NoRows();
    p.m.Support(0, kRigidSupport);
    // A line load from 0 to 6000 spans the whole member, so lengthening to 7000 asks to extend it.
    // Yes sets its end x2 to 7000.
    p.m.Load(0, KuormaVektori::kLine, -2, -1, -1, 0, 6000);
    p.services.messages.QueueAnswer(platform::AnswerYes);
    p.ChangeMember([](TRakenneFRM& d) {
        d.ComboBox2.SetText("7000");
        d.OKbutton.Click();
    });
    EXPECT_EQ(p.Boxes(), (std::vector<std::string>{
                             "HUOMIO: Haluatko että koko rakenteen pituiset viiva-/pintakuormat pidennetään myös ?"}));
    EXPECT_EQ(p.m.doc.loads.GetDouble(0, KuormaVektori::kX2), 7000.0);
}

TEST(TRakenneFRM, ShorteningDeletesAndCutsWhatLiesBeyond) {
    StructurePage p;
    p.m.Support(3000, kRollerFreeX);
    p.m.Hinge(4500);
    p.m.Load(0, KuormaVektori::kPoint, 2, 1000, 0, 5000, 0);
    p.m.Load(0, KuormaVektori::kLine, 2, 1, 1, 1000, 5000);
    // The queued No answers the question the shortening asks. The summary of what went is checked
    // below as the second box.
    p.services.messages.QueueAnswer(platform::AnswerNo);
    p.ChangeMember([](TRakenneFRM& d) {
        d.ComboBox2.SetText("4000");
        d.OKbutton.Click();
    });
    const auto& st = p.m.doc.structure;
    // Shortening to 4000 keeps the supports at 0 and 3000. The end support at 6000 and the hinge
    // at 4500 lie beyond the new end and go.
    ASSERT_EQ(st.count, 2);
    EXPECT_EQ(st.GetDouble(1, 0), 3000.0);
    ASSERT_EQ(p.m.doc.loads.count, 1);
    // The point load at 5000 goes, and the line load from 1000 to 5000 is cut to end at 4000.
    EXPECT_EQ(p.m.doc.loads.GetDouble(0, KuormaVektori::kX2), 4000.0);
    // Everything that went or was cut is named.
    const std::vector<std::string> boxes = p.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const char* part : {"tuki kohdassa 6000 mm poistettiin", "nivel kohdassa 4500 mm poistettiin",
                             "pistekuorma (Omapaino, kohdassa 5000 mm) poistettiin",
                             "viivakuorma (Omapaino, 1000 ... 5000 mm) katkaistiin kohtaan 4000 mm"})
        EXPECT_NE(boxes[1].find(part), std::string::npos) << part << "\n" << boxes[1];
}

TEST(TRakenneFRM, CancelChangesNothingAndHelpNamesTheTab) {
    StructurePage p;
    p.Add("TUET: (2 kpl)", [](TRakenneFRM& d) {
        d.ComboBox13.SetText("1234");
        d.HELPbutton.Click();
        d.CANCELbutton.Click();
    });
    p.Add("NIVELET: (0 kpl)", [](TRakenneFRM& d) {
        d.HELPbutton.Click();
        d.CANCELbutton.Click();
    });
    p.ChangeMember([](TRakenneFRM& d) {
        d.ComboBox2.SetText("1234");
        d.HELPbutton.Click();
        d.CANCELbutton.Click();
    });
    // Cancel after typing stores nothing, whether in adding or in changing.
    EXPECT_EQ(p.m.doc.structure.count, 2);
    EXPECT_EQ(p.m.doc.structure.length, 6000.0);
    ASSERT_EQ(p.services.help.requests.size(), 3u);
    // The help context follows the open tab: 322 for supports, 323 for hinges, 321 for the member.
    EXPECT_EQ(p.services.help.requests[0].context, 322);
    EXPECT_EQ(p.services.help.requests[1].context, 323);
    EXPECT_EQ(p.services.help.requests[2].context, 321);
}

TEST(TRakenneFRM, UnknownSupportCodeOpensWithoutAType) {
    StructurePage p;
    p.m.NoRows();
    // 6110000 matches none of the support types in the combo.
    p.m.Support(0, 6110000);
    p.Fill();
    p.Select("1:  ");
    p.services.modal.Script<TRakenneFRM>([](TRakenneFRM& d) {
        // No type is preselected and no guide picture is shown (picture 0).
        EXPECT_EQ(d.ComboBox12.ItemIndex(), -1);
        EXPECT_EQ(d.GuidePictureNumber(), 0);
        d.OKbutton.Click();
    });
    // The command still returns 102, but OK is refused with the type's label and the row keeps its
    // code.
    EXPECT_EQ(ChangeStructureItem(&p.f, &p.f.Tree, &p.m.doc), 102);
    platform::App().ProcessMessages();
    EXPECT_EQ(p.Boxes(), (std::vector<std::string>{"VIRHE: Tuen tyyppi:"}));
    EXPECT_EQ(p.m.doc.structure.GetInt(0, 1), 6110000);
}

TEST(StructurePage, DeleteSelectsTheRowBeforeAndTheMemberStays) {
    StructurePage p;
    p.m.Hinge(3000);
    p.Fill();
    // "2:  " is the second support. Deleting it leaves one support, as the "TUET: (1 kpl)" label
    // further down shows.
    p.Select("2:  ");
    // A deleted row returns 102, and the row before it, index 0, becomes selected.
    EXPECT_EQ(DeleteStructureItem(&p.f, &p.f.Tree, &p.m.doc), 102);
    EXPECT_EQ(p.m.doc.structure.count, 2);
    EXPECT_EQ(p.m.doc.structure.selectedRow, 0);
    EXPECT_EQ(p.f.Tree.Selected()->Text(), "1:  ");
    p.Select("Palkki");
    // The member node cannot be deleted and returns -1. A group node deletes nothing and returns
    // 0.
    EXPECT_EQ(DeleteStructureItem(&p.f, &p.f.Tree, &p.m.doc), -1);
    p.Select("TUET: (1 kpl)");
    EXPECT_EQ(DeleteStructureItem(&p.f, &p.f.Tree, &p.m.doc), 0);
}

}  // namespace
