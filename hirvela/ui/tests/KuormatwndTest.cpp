// The load dialog as a user fills it in: units, positions, copies, placements, refused input,
// stored loads shown and written back unchanged, the value lists, cancel and help.
#include "hirvela/ui/Kuormatwnd.h"

#include "hirvela/ui/tests/HirvelaUiTestSupport.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using huitest::Doc;

// Each instance has its own services and document, so a test that loops builds a fresh one per
// case and stored loads never carry over.
struct LoadDialog {
    platform::TestServices services;
    Doc m;
    platform::Form owner;
    // Runs the dialog for (case, row, kind) with the script; the modal result.
    int Run(int loadCase, int row, int kind, std::function<void(TKuormatFRM&)> script) {
        // -99 stays only if the script never ran. The result is read before any cancel, so a
        // refusal that left the dialog open reports mrNone.
        int result = -99;
        services.modal.Script<TKuormatFRM>([&](TKuormatFRM& d) {
            script(d);
            result = d.ModalResult();
            // A dialog still open after the script, as when OK was refused, is cancelled so that
            // ShowModal returns.
            if (result == platform::mrNone) d.CANCELbutton.Click();
        });
        // The dialog is made for the given case, row and kind; row -1 adds a new load. ShowModal
        // runs the script queued for TKuormatFRM.
        auto* d = platform::Form::New<TKuormatFRM>(&owner, &m.doc, loadCase, row, kind);
        d->ShowModal();
        platform::App().ProcessMessages();
        return result;
    }
    std::vector<std::string> Boxes() const { return huitest::Boxes(services.messages); }
    const KuormaVektori& loads() const { return m.doc.loads; }
};

TEST(TKuormatFRM, EnteredValuesAreStoredInNewtonsAndMillimetres) {
    // kind picks the page: 1 point, 2 line, 3 surface. type and direction are combo indices, and
    // code is the stored direction code. Q1 to X2 are the stored values in newtons and
    // millimetres.
    struct Case {
        const char* what;
        int kind, type, direction;
        const char *x1, *x2, *q1, *q2;
        int code;
        double Q1, Q2, X1, X2;
    };
    const Case cases[] = {
        {"point force with a comma", 1, 0, 1, "1500", "", "-2,5", "", 2, -2500, 0, 1500, 0},
        {"point moment", 1, 1, 5, "0", "", "1", "", -6, 1e6, 0, 0, 0},
        {"local point force", 1, 0, 4, "6000", "", "3", "", -2, 3000, 0, 6000, 0},
        {"line load, ends swapped", 2, 0, 1, "3000", "1000", "-2", "-4", 2, -2, -4, 1000, 3000},
        {"surface load", 3, 0, 2, "0", "6000", "-1.0", "-1.0", 3, -0.001, -0.001, 0, 6000},
    };
    // From the table: "-2,5" kN is read with its comma as -2500 N, and 1 kNm is 1e6 N mm. On a
    // point load, direction index 5 stores -6 and index 4 stores -2. -1.0 kN/m2 is -0.001 N/mm2. A
    // line load typed from 3000 to 1000 is stored from 1000 to 3000, with Q1 and Q2 still -2 and
    // -4.
    for (const Case& c : cases) {
        LoadDialog t;
        const int rc = t.Run(0, -1, c.kind, [&](TKuormatFRM& d) {
            // Each array holds one field per page, indexed by kind - 1, so one script drives all
            // three pages.
            platform::ComboBox* type[] = {&d.ComboBox2, &d.ComboBox12, &d.ComboBox22};
            platform::ComboBox* dir[] = {&d.ComboBox3, &d.ComboBox13, &d.ComboBox23};
            platform::ComboBox* x1[] = {&d.ComboBox4, &d.ComboBox15, &d.ComboBox25};
            platform::ComboBox* q1[] = {&d.ComboBox5, &d.ComboBox17, &d.ComboBox27};
            platform::Edit* name[] = {&d.Edit1, &d.Edit11, &d.Edit21};
            const int i = c.kind - 1;
            // Typing adds to what the new load's name field shows.
            name[i]->SetText(name[i]->Text() + "P1");
            // Type 0 is left as the page starts, so only other types are chosen.
            if (c.type != 0) type[i]->UserSelect(c.type);
            dir[i]->UserSelect(c.direction);
            x1[i]->SetText(c.x1);
            q1[i]->SetText(c.q1);
            if (c.kind == 2) {
                d.ComboBox16.SetText(c.x2);
                d.ComboBox18.SetText(c.q2);
            } else if (c.kind == 3) {
                d.ComboBox26.SetText(c.x2);
                d.ComboBox28.SetText(c.q2);
            }
            d.OKbutton.Click();
        });
        EXPECT_EQ(rc, platform::mrOk) << c.what;
        // The streamed message is built only when the expectation fails, so Boxes()[0] is read
        // only when a box exists.
        EXPECT_TRUE(t.services.messages.shown.empty()) << c.what << ": " << t.Boxes()[0];
        ASSERT_EQ(t.loads().count, 1) << c.what;
        const KuormaVektori& k = t.loads();
        EXPECT_EQ(k.GetInt(0, KuormaVektori::kType), c.kind) << c.what;
        EXPECT_EQ(k.GetInt(0, KuormaVektori::kDirection), c.code) << c.what;
        EXPECT_EQ(k.GetInt(0, KuormaVektori::kPlacement), 1) << c.what;
        EXPECT_STREQ(k.GetText(0, 0), "P1") << c.what;
        // Values go through a unit conversion and are compared within 1e-9, while positions are
        // compared exactly.
        EXPECT_NEAR(k.GetDouble(0, KuormaVektori::kQ1), c.Q1, 1e-9) << c.what;
        EXPECT_NEAR(k.GetDouble(0, KuormaVektori::kQ2), c.Q2, 1e-9) << c.what;
        EXPECT_EQ(k.GetDouble(0, KuormaVektori::kX1), c.X1) << c.what;
        EXPECT_EQ(k.GetDouble(0, KuormaVektori::kX2), c.X2) << c.what;
        EXPECT_EQ(k.selectedRow, 0) << c.what;
    }
}

TEST(TKuormatFRM, BadInputIsRefusedWithTheFieldsLabel) {
    // These are the allowed-value lines quoted after each refusal. Positions span the 6000 mm
    // member, and point forces and surface loads have their own ranges and decimals.
    const std::string kPositions = "Sallitut arvot: 0 ... 6000 mm, enintään 3 desimaalia.";
    const std::string kForces = "Sallitut arvot: -1000000 ... 1000000 kN, enintään 8 desimaalia.";
    const std::string kSurface = "Sallitut arvot: -1000000 ... 1000000 kN/m2, enintään 2 desimaalia.";
    struct Case {
        int kind;
        const char* field;  // "name", "x1", "x2", "q1", "q2", "copy"
        std::string text;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {1, "x1", "abc", {"VIRHE: Kuorman paikka x1 [mm]: \"abc\" ei ole luku.\n" + kPositions}},
        {1, "x1", "6001", {"VIRHE: Kuorman paikka x1 [mm]: \"6001\" ei ole sallittu arvo.\n" + kPositions}},
        {1, "x1", "10.0004", {"VIRHE: Kuorman paikka x1 [mm]: \"10.0004\" ei ole sallittu arvo.\n" + kPositions}},
        {1, "q1", "", {"VIRHE: Kuorman ominaisarvo F [kN]: arvo puuttuu.\n" + kForces}},
        {1, "q1", "1000001", {"VIRHE: Kuorman ominaisarvo F [kN]: \"1000001\" ei ole sallittu arvo.\n" + kForces}},
        {1, "q1", "0.000000001", {"VIRHE: Kuorman ominaisarvo F [kN]: \"0.000000001\" ei ole sallittu arvo.\n" + kForces}},
        {1, "q1", "0", {"VIRHE: Kuorma-arvoa ei ole annettu"}},
        {1, "copy", "99",
         {"VIRHE: Kopioinnin jako [mm]: \"99\" ei ole sallittu arvo.\nSallitut arvot: 100 ... 6000 mm, enintään 3 desimaalia."}},
        {1, "copy", "6001",
         {"VIRHE: Kopioinnin jako [mm]: \"6001\" ei ole sallittu arvo.\nSallitut arvot: 100 ... 6000 mm, enintään 3 desimaalia."}},
        {1, "name", "a;b",
         {"VIRHE: Kuorman nimi/tunnus: nimessä ei voi olla puolipistettä (;), sillä tiedosto erottaa sillä kentät."}},
        {2, "name", "rivi\nrivi", {"VIRHE: Kuorman nimi/tunnus: nimessä ei voi olla rivinvaihtoa."}},
        {1, "name", std::string(60, 'n'),
         {"VIRHE: Kuorman nimi/tunnus: nimi on liian pitkä (60 merkkiä); enintään 59 merkkiä."}},
        {2, "x2", "1000.5", {"VIRHE: Kuorma liian lyhyt!"}},
        {2, "x1", "x", {"VIRHE: Kuorman alku x1 [mm]: \"x\" ei ole luku.\n" + kPositions, "VIRHE: Kuorma liian lyhyt!"}},
        {2, "q2", "kaksi",
         {"VIRHE: Kuorman ominaisarvo Q2 [kN/m]: \"kaksi\" ei ole luku.\nSallitut arvot: -1000000 ... 1000000 kN/m, "
          "enintään 5 desimaalia."}},
        {2, "q2", "0.000004",
         {"VIRHE: Kuorman ominaisarvo Q2 [kN/m]: \"0.000004\" ei ole sallittu arvo.\nSallitut arvot: -1000000 ... 1000000 "
          "kN/m, enintään 5 desimaalia."}},
        {3, "q1", "0", {"VIRHE: Kuorma-arvoja ei ole annettu!"}},
        // The file keeps a surface load in N/mm2 with 5 decimals: 0.01 kN/m2 is the smallest step.
        {3, "q1", "-0.004", {"VIRHE: Kuorman ominaisarvo Q1 [kN/m2]: \"-0.004\" ei ole sallittu arvo.\n" + kSurface}},
        {3, "q1", "-0.125", {"VIRHE: Kuorman ominaisarvo Q1 [kN/m2]: \"-0.125\" ei ole sallittu arvo.\n" + kSurface}},
    };
    // From the table: "10.0004" has four decimals where three are allowed, and "0.000000001" has
    // nine where eight are. A 60-character name is one over 59, and a copy interval must lie in
    // 100..6000. A zero load is refused with its own message. An unreadable line x1 gives its box
    // and then the length box, so the checks after the first refusal still run.
    for (const Case& c : cases) {
        LoadDialog t;
        const std::string field = c.field;
        const int rc = t.Run(0, -1, c.kind, [&](TKuormatFRM& d) {
            if (c.kind == 1) {
                if (field == "name") d.Edit1.SetText(c.text);
                if (field == "x1") d.ComboBox4.SetText(c.text);
                if (field == "q1") d.ComboBox5.SetText(c.text);
                if (field == "copy") {
                    d.KopioiPisteKuormatCheck.UserClick();
                    d.ComboBox6.SetText(c.text);
                }
            } else if (c.kind == 2) {
                // Every line case starts with x1 1000, so an x2 of 1000.5 leaves 0.5 mm and is
                // refused as too short.
                d.ComboBox15.SetText("1000");
                if (field == "name") d.Edit11.SetText(c.text);
                if (field == "x1") d.ComboBox15.SetText(c.text);
                if (field == "x2") d.ComboBox16.SetText(c.text);
                if (field == "q2") d.ComboBox18.SetText(c.text);
            } else {
                // The surface cases therefore always type into Q1, whatever field the case names.
                d.ComboBox27.SetText(c.text);  // Q2 follows Q1 as typed
                d.ComboBox27Change();
            }
            d.OKbutton.Click();
        });
        // Each refusal leaves the dialog open, so Run sees mrNone before it cancels, and no row is
        // added.
        EXPECT_EQ(rc, platform::mrNone) << c.field << " " << c.text;
        EXPECT_EQ(t.Boxes(), c.boxes) << c.field << " " << c.text;
        EXPECT_EQ(t.loads().count, 0) << c.field << " " << c.text;
    }
}

TEST(TKuormatFRM, PointLoadCopiesFillTheMember) {
    LoadDialog t;
    // The copy interval starts at 1200 and is disabled until the box is checked. The point x1 list
    // holds 21 entries.
    t.Run(0, -1, 1, [](TKuormatFRM& d) {
        EXPECT_FALSE(d.ComboBox6.Enabled());
        EXPECT_EQ(d.ComboBox6.Text(), "1200");
        EXPECT_EQ(d.ComboBox4.Items().Count(), 21);
        d.Edit1.SetText("orsi");
        d.KopioiPisteKuormatCheck.UserClick();
        EXPECT_TRUE(d.ComboBox6.Enabled());
        d.OKbutton.Click();
    });
    // With x1 left at 0 and the default -1.0 kN, copies every 1200 mm reach 6000 in five steps.
    // That gives six loads at 0, 1200, ... 6000, each named "orsi", with the last one selected.
    const KuormaVektori& k = t.loads();
    ASSERT_EQ(k.count, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(k.GetDouble(i, KuormaVektori::kX1), 1200.0 * i);
        EXPECT_EQ(k.GetDouble(i, KuormaVektori::kQ1), -1000.0);
        EXPECT_STREQ(k.GetText(i, 0), "orsi");
    }
    EXPECT_EQ(k.selectedRow, 5);
}

TEST(TKuormatFRM, SnowStartsPerHorizontalProjectionAndOtherAxesHideThePlacement) {
    // At 30 degrees the snow line load starts on the horizontal projection (index 1, picture 34),
    // and at 90 it starts along the member (index 0, picture 22). Choosing the X direction offers
    // the vertical projection at index 1 (picture 33). That is stored as direction 1 with
    // placement 3.
    for (double angle : {30.0, 90.0}) {
        LoadDialog t;
        t.m.doc.structure.angle = angle;
        const int snow = 2;  // "Lumikuorma" of the built-in cases
        ASSERT_STREQ(t.m.doc.loads.cases.GetText(snow, 0), "Lumikuorma");
        t.Run(snow, -1, 2, [&](TKuormatFRM& d) {
            EXPECT_TRUE(d.ComboBox14.Visible());
            EXPECT_EQ(d.ComboBox14.ItemIndex(), angle < 90 ? 1 : 0) << angle;
            EXPECT_EQ(d.ComboBox14.Text(), angle < 90 ? "Vaakaprojektiota kohden (X-akseli)" : "Rakennepituutta kohden (x-akseli)");
            EXPECT_EQ(d.LoadPictureNumber(), angle < 90 ? 34 : 22);
            d.ComboBox13.UserSelect(0);  // X: the vertical projection is offered, along chosen
            EXPECT_EQ(d.ComboBox14.Items()[1], "Pystyprojektiota kohden (Y-akseli)");
            d.ComboBox14.UserSelect(1);
            EXPECT_EQ(d.LoadPictureNumber(), 33);
            d.OKbutton.Click();
        });
        EXPECT_EQ(t.loads().GetInt(0, KuormaVektori::kDirection), 1);
        EXPECT_EQ(t.loads().GetInt(0, KuormaVektori::kPlacement), 3);
    }
    LoadDialog t;
    // On a surface load, Z of the main axes and y of the member both hide the placement and set it
    // back to index 0. That is stored as placement 1, with direction -2.
    t.Run(2, -1, 3, [](TKuormatFRM& d) {
        d.ComboBox24.UserSelect(1);
        d.ComboBox23.UserSelect(2);  // Z of the main axes
        EXPECT_FALSE(d.ComboBox24.Visible());
        EXPECT_FALSE(d.Label24.Visible());
        EXPECT_EQ(d.ComboBox24.ItemIndex(), 0);
        EXPECT_EQ(d.LoadPictureNumber(), 23);
        d.ComboBox23.UserSelect(4);  // y of the member
        EXPECT_FALSE(d.ComboBox24.Visible());
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.loads().GetInt(0, KuormaVektori::kDirection), -2);
    EXPECT_EQ(t.loads().GetInt(0, KuormaVektori::kPlacement), 1);
}

TEST(TKuormatFRM, StoredLoadsAreWrittenBackUnchanged) {
    struct Case {
        const char* what;
        int type, direction, placement;
        double q1, q2, x1, x2;
        const char* shownQ1;
        const char* shownX2;
    };
    const Case cases[] = {
        {"line moment", 2, -5, 1, 2500, 1500, 0, 6000, "2.500", "6000.0"},
        {"surface moment with placement", 3, 4, 2, 1.5, 1.5, 100, 200, "1.500", "200.0"},
        {"unrounded line force", 2, 2, 2, -1.23456, -1.0, 0, 6000, "-1.235", "6000.0"},
        {"point moment", 1, 6, 1, 1234567, 0, 5, 0, "1.235", ""},
        // A value a file brought from past what the dialog takes is kept while untouched.
        {"line force past the dialog's range", 2, 2, 1, -5e9, -5e9, 0, 6000, "-5000000000.000", "6000.0"},
    };
    // Each stored load is opened, shown and saved untouched. The shown text is rounded to three
    // decimals: -1.23456 as "-1.235", and 1234567 N mm as "1.235" kNm. The row still gets back the
    // exact stored values. A point load has no x2 field and hides the copy box.
    for (const Case& c : cases) {
        LoadDialog t;
        const int row = t.m.Load(1, c.type, c.direction, c.q1, c.q2, c.x1, c.x2, "vanha", c.placement);
        std::string q1, x2, caption;
        const int rc = t.Run(1, row, c.type, [&](TKuormatFRM& d) {
            caption = d.Caption();
            q1 = c.type == 1 ? d.ComboBox5.Text() : c.type == 2 ? d.ComboBox17.Text() : d.ComboBox27.Text();
            x2 = c.type == 2 ? d.ComboBox16.Text() : c.type == 3 ? d.ComboBox26.Text() : "";
            if (c.type == 1) {
                EXPECT_FALSE(d.KopioiPisteKuormatCheck.Visible());
            }
            d.OKbutton.Click();
        });
        EXPECT_EQ(rc, platform::mrOk) << c.what;
        EXPECT_EQ(caption, "Olemassaolevan kuorman muuttaminen");
        EXPECT_EQ(q1, c.shownQ1) << c.what;
        EXPECT_EQ(x2, c.shownX2) << c.what;
        const KuormaVektori& k = t.loads();
        ASSERT_EQ(k.count, 1);
        EXPECT_EQ(k.GetInt(0, KuormaVektori::kDirection), c.direction) << c.what;
        EXPECT_EQ(k.GetInt(0, KuormaVektori::kPlacement), c.placement) << c.what;
        EXPECT_EQ(k.GetDouble(0, KuormaVektori::kQ1), c.q1) << c.what;
        EXPECT_EQ(k.GetDouble(0, KuormaVektori::kQ2), c.q2) << c.what;
        EXPECT_EQ(k.GetDouble(0, KuormaVektori::kX1), c.x1) << c.what;
        EXPECT_EQ(k.GetDouble(0, KuormaVektori::kX2), c.x2) << c.what;
    }
}

TEST(TKuormatFRM, StoredMomentLineLoadOffersTheMomentEntry) {
    LoadDialog t;
    // A line moment about Z (direction 6) opens with the two-entry type list on moment, its Qm1
    // label and picture 26. Typing 3 into Q1 and calling its change handler copies it to Q2, and
    // both are stored as 3000 N mm per mm.
    const int row = t.m.Load(0, 2, 6, 2000, 2000, 0, 3000, "m");
    t.Run(0, row, 2, [](TKuormatFRM& d) {
        ASSERT_EQ(d.ComboBox12.Items().Count(), 2);
        EXPECT_EQ(d.ComboBox12.Text(), "Momentti [kNm/m]");
        EXPECT_EQ(d.ComboBox13.Text(), "Z-akselin ympäri (Pääkoord.)");
        EXPECT_EQ(d.Label17.Caption(), "Kuorman ominaisarvo Qm1 [kNm/m]:");
        EXPECT_EQ(d.LoadPictureNumber(), 26);
        d.ComboBox17.SetText("3");
        d.ComboBox17Change();
        EXPECT_EQ(d.ComboBox18.Text(), "3");
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.loads().GetInt(0, KuormaVektori::kDirection), 6);
    EXPECT_EQ(t.loads().GetDouble(0, KuormaVektori::kQ1), 3000.0);
    EXPECT_EQ(t.loads().GetDouble(0, KuormaVektori::kQ2), 3000.0);
}

TEST(TKuormatFRM, HandEditedDirectionOrPlacementIsRefusedNotGuessed) {
    struct Case {
        int direction, placement;
        const char* box;
    };
    // Direction code 9, and placement 3 on a direction-2 line load, match no entry. The combo
    // stays at -1, OK shows only the field's label, and the stored direction is kept.
    const Case cases[] = {{9, 1, "VIRHE: Kuorman suunta:"}, {2, 3, "VIRHE: Kuorman sijoittelu:"}};
    for (const Case& c : cases) {
        LoadDialog t;
        const int row = t.m.Load(0, 2, c.direction, -1, -1, 0, 6000, "x", c.placement);
        t.Run(0, row, 2, [&](TKuormatFRM& d) {
            EXPECT_EQ(c.direction == 9 ? d.ComboBox13.ItemIndex() : d.ComboBox14.ItemIndex(), -1);
            d.OKbutton.Click();
        });
        EXPECT_EQ(t.Boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(t.loads().GetInt(0, KuormaVektori::kDirection), c.direction);
    }
}

TEST(TKuormatFRM, ValueListsHoldTheModelsValuesAndTheUsualOnes) {
    LoadDialog t;
    // Loads of any case feed the lists. 4000 N of case 3 heads the force list as "4.000" and
    // -12500 ends it. The moment of 7e6 N mm heads the moment list.
    t.m.Load(0, 1, 2, -12500, 0, 100, 0);
    t.m.Load(3, 1, 2, 4000, 0, 100, 0);
    t.m.Load(0, 1, 5, 7e6, 0, 100, 0);  // a moment: only in the moment list
    t.Run(0, -1, 1, [](TKuormatFRM& d) {
        ASSERT_EQ(d.ComboBox5.Items().Count(), 11);
        EXPECT_EQ(d.ComboBox5.Items()[0], "4.000");
        EXPECT_EQ(d.ComboBox5.Items()[1], "-1.000");
        EXPECT_EQ(d.ComboBox5.Items()[10], "-12.500");
        EXPECT_EQ(d.ComboBox5.Text(), "-1.0");
        // Switching the type to moment relabels the field and swaps the lists, but keeps direction
        // index 1.
        d.ComboBox2.UserSelect(1);
        EXPECT_EQ(d.Label5.Caption(), "Kuorman ominaisarvo M [kNm]:");
        EXPECT_EQ(d.ComboBox5.Items()[0], "7.000");
        EXPECT_EQ(d.ComboBox3.Items()[0], "X-akselin ympäri (Pääkoord.)");
        EXPECT_EQ(d.ComboBox3.ItemIndex(), 1);  // the direction is kept
        d.CANCELbutton.Click();
    });
    t.Run(0, -1, 3, [](TKuormatFRM& d) {
        EXPECT_EQ(d.ComboBox27.Items().Count(), 4 + 10);
        EXPECT_EQ(d.ComboBox27.Items()[0], "2.500");
        d.CANCELbutton.Click();
    });
    EXPECT_EQ(t.loads().count, 3);
}

TEST(TKuormatFRM, CancelStoresNothingAndHelpNamesTheKind) {
    LoadDialog t;
    // One LoadDialog runs three times, so the help requests gather: 331, 332 and 333 for point,
    // line and surface.
    for (int kind = 1; kind <= 3; ++kind) {
        t.Run(0, -1, kind, [](TKuormatFRM& d) {
            d.HELPbutton.Click();
            d.CANCELbutton.Click();
        });
    }
    EXPECT_EQ(t.loads().count, 0);
    ASSERT_EQ(t.services.help.requests.size(), 3u);
    EXPECT_EQ(t.services.help.requests[0].context, 331);
    EXPECT_EQ(t.services.help.requests[1].context, 332);
    EXPECT_EQ(t.services.help.requests[2].context, 333);
}

}  // namespace
