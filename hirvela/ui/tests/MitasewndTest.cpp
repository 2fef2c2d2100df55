// The design settings dialog on each of its pages: what it shows of the stored settings, what it
// stores, what it refuses, and that untouched fields and hidden rows keep their stored values.
#include "hirvela/ui/Mitasewnd.h"

#include "hirvela/ui/tests/HirvelaUiTestSupport.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using huitest::Doc;

struct SizeDialog {
    platform::TestServices services;
    Doc m;
    platform::Form owner;
    int Run(int page, std::function<void(TMitAseFRM&)> script) {
        int result = -99;
        services.modal.Script<TMitAseFRM>([&](TMitAseFRM& d) {
            script(d);
            result = d.ModalResult();
            // The script has already clicked OK or Cancel by now. A refused entry leaves the
            // result at mrNone with the dialog open, so Cancel is clicked and ShowModal can return
            // without storing anything.
            if (result == platform::mrNone) d.CANCELbutton.Click();
        });
        // The page number picks the page the dialog opens on. The tests use 1 (buckling), 2
        // (lateral buckling), 3 (displacements) and 4 (stresses).
        auto* d = platform::Form::New<TMitAseFRM>(&owner, page, &m.doc);
        d->ShowModal();
        platform::App().ProcessMessages();
        // If the script never ran, this returns -99, which matches no modal result.
        return result;
    }
    std::vector<std::string> Boxes() const { return huitest::Boxes(services.messages); }
    // Tests write the stored settings before Run and read them after it to see what OK or Cancel
    // kept.
    MitoitusAsetukset& s() { return m.doc.settings; }
};

TEST(TMitAseFRM, BucklingPageShowsAndStoresBothAxes) {
    SizeDialog t;
    t.s().yEccentricity = 400;
    t.s().zLengthMode = 2;
    t.s().zFixedLength = 2345.68;
    t.s().yLengthFactor = 0.85;
    // A stored divisor of 400 is shown as "L/400". Length mode 2 checks the fixed-length radio and
    // shows 2345.68 rounded to one decimal. Index 0 of the eccentricity list stores a divisor of
    // 50.
    const int rc = t.Run(1, [](TMitAseFRM& d) {
        EXPECT_TRUE(d.TabSheet1.TabVisible());
        EXPECT_FALSE(d.TabSheet2.TabVisible());
        EXPECT_EQ(d.EpakYCB.Text(), "L/400");
        EXPECT_EQ(d.NurjKerrYCB.Text(), "0.85");
        EXPECT_TRUE(d.NurjKerrYCB.Enabled());
        EXPECT_FALSE(d.LcYCB.Enabled());
        EXPECT_TRUE(d.ZnurjPituusRB.Checked());
        EXPECT_EQ(d.LcZCB.Text(), "2345.7");
        EXPECT_FALSE(d.NurjKerrZCB.Enabled());
        d.EpakYCB.UserSelect(0);
        d.ZnurjCheck.UserClick();
        d.OKbutton.Click();
    });
    EXPECT_EQ(rc, platform::mrOk);
    EXPECT_EQ(t.s().yEccentricity, 50.0);
    EXPECT_EQ(t.s().zBuckling, 1);
    EXPECT_EQ(t.s().zFixedLength, 2345.68);  // untouched: not rounded to what was shown
    EXPECT_EQ(t.s().zLengthMode, 2);
    EXPECT_EQ(t.s().yLengthFactor, 0.85);
}

TEST(TMitAseFRM, FixedLengthRadioFillsTheMemberLengthAndChecksIt) {
    SizeDialog t;
    t.Run(1, [](TMitAseFRM& d) {
        // Choosing a fixed length fills the box with the member's 6000 mm. It enables that box and
        // disables the factor box. 99 lies below the 100 mm floor, so OK is refused.
        d.YnurjPituusRB.UserClick();
        EXPECT_EQ(d.LcYCB.Text(), "6000");
        EXPECT_TRUE(d.LcYCB.Enabled());
        EXPECT_FALSE(d.NurjKerrYCB.Enabled());
        d.LcYCB.SetText("99");
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.Boxes(), std::vector<std::string>{"VIRHE: Nurjahduspituus Lc [mm]: \"99\" ei ole sallittu arvo.\n"
                                                  "Sallitut arvot: 100 ... 100000 mm, enintään 2 desimaalia."});
    // The refusal cancels the whole page, so the stored mode stays at 1, the factor mode, and the
    // fixed length is never stored.
    EXPECT_EQ(t.s().yLengthMode, 1);
    // A typed 0 is refused with what the box takes: a 0 of the file ("not given") is no choice here.
    for (const char* zero : {"0", "0,00"}) {
        // Boxes accumulate across runs of one SizeDialog, so each case starts from an empty list.
        t.services.messages.shown.clear();
        t.Run(1, [zero](TMitAseFRM& d) {
            d.YnurjPituusRB.UserClick();
            d.LcYCB.SetText(zero);
            d.OKbutton.Click();
        });
        EXPECT_EQ(t.Boxes(), std::vector<std::string>{"VIRHE: Nurjahduspituus Lc [mm]: \"" + std::string(zero) +
                                                      "\" ei ole sallittu arvo.\nSallitut arvot: 100 ... 100000 mm, "
                                                      "enintään 2 desimaalia."});
    }
    t.Run(1, [](TMitAseFRM& d) {
        d.YnurjPituusRB.UserClick();
        // Going back to the factor radio shows the stored factor 1.00. A non-number gets its own
        // wording ("ei ole luku") rather than the out-of-range one.
        d.YnurjKerroinRB.UserClick();
        EXPECT_EQ(d.NurjKerrYCB.Text(), "1.00");
        d.NurjKerrYCB.SetText("x");
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.Boxes().back(), "VIRHE: Kerroin: \"x\" ei ole luku.\nSallitut arvot: 0.01 ... 10000, enintään 2 desimaalia.");
    // A factor the project file would keep as 0.00 (the check then off) is refused as the file's
    // reader refuses it; the smallest the file keeps is taken.
    for (const char* factor : {"0.004", "0,01"}) {
        t.services.messages.shown.clear();
        t.Run(1, [factor](TMitAseFRM& d) {
            d.NurjKerrYCB.SetText(factor);
            d.OKbutton.Click();
        });
        // "0.004" is below 0.01 and is refused, so the stored 1.0 stays. "0,01" uses a decimal
        // comma, is taken at the floor and stored as 0.01.
        const bool small = std::string(factor) == "0.004";
        EXPECT_EQ(t.Boxes(), small ? std::vector<std::string>{"VIRHE: Kerroin: \"0.004\" ei ole sallittu arvo.\n"
                                                              "Sallitut arvot: 0.01 ... 10000, enintään 2 desimaalia."}
                                   : std::vector<std::string>{});
        EXPECT_EQ(t.s().yLengthFactor, small ? 1.0 : 0.01);
    }
    t.Run(1, [](TMitAseFRM& d) {
        // Clicking the z radio and pressing OK with nothing typed stores mode 2 with the filled-in
        // member length of 6000.
        d.ZnurjPituusRB.UserClick();
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.s().zLengthMode, 2);
    EXPECT_EQ(t.s().zFixedLength, 6000.0);
}

// Stored divisors missing from the lists (450, 0, 430) leave their combo boxes with no item chosen
// (-1). OK on pages 1 and 3 then writes nothing over them.
TEST(TMitAseFRM, DivisorsNoListHoldsSurviveAnUntouchedList) {
    SizeDialog t;
    t.s().yEccentricity = 450;  // beyond L/400
    t.s().zEccentricity = 0;
    t.s().criteria[0].yRelative = 430;
    t.Run(1, [](TMitAseFRM& d) {
        EXPECT_EQ(d.EpakYCB.ItemIndex(), -1);
        EXPECT_EQ(d.EpakZCB.ItemIndex(), -1);
        d.OKbutton.Click();
    });
    t.Run(3, [](TMitAseFRM& d) {
        EXPECT_EQ(d.Ylperehto1CB.ItemIndex(), -1);
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.s().yEccentricity, 450.0);
    EXPECT_EQ(t.s().zEccentricity, 0.0);
    EXPECT_EQ(t.s().criteria[0].yRelative, 430.0);
}

TEST(TMitAseFRM, EccentricityIsHiddenUnderTheEurocode) {
    SizeDialog t;
    // Under design code 3 the eccentricity row is hidden, and the default 400 survives OK.
    t.m.doc.designCode = 3;
    t.Run(1, [](TMitAseFRM& d) {
        EXPECT_FALSE(d.EpakYCB.Visible());
        EXPECT_FALSE(d.EpakZLabel.Visible());
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.s().yEccentricity, 400.0);
}

TEST(TMitAseFRM, LateralBucklingPageByDesignCode) {
    struct Case {
        int code;
        const char* entry;
        const char* box;  // "" when accepted
        double kk1, mRel;
    };
    // One box, Kk1CB, serves both codes. Under code 3 it edits m_rel (0.1 to 10) from a list of 9
    // items. Under codes 1 and 2 it edits k_k1 (0.01 to 1) from 6 items. For example, code 2 with
    // "0.050" stores kk1 = 0.05 and leaves mRel at 1.15. Code 3 with "1.1504" has four decimals
    // and is refused. A refusal keeps kk1 at 0.075 and mRel at 1.15.
    const Case cases[] = {
        {3, "1.15", "", 0.075, 1.15},
        {3, "0.09", "VIRHE: m_rel,m: \"0.09\" ei ole sallittu arvo.\nSallitut arvot: 0.1 ... 10, enintään 3 desimaalia.", 0.075, 1.15},
        {3, "1.1504", "VIRHE: m_rel,m: \"1.1504\" ei ole sallittu arvo.\nSallitut arvot: 0.1 ... 10, enintään 3 desimaalia.", 0.075, 1.15},
        {2, "0.050", "", 0.05, 1.15},
        {2, "1.15", "VIRHE: k_k1: \"1.15\" ei ole sallittu arvo.\nSallitut arvot: 0.01 ... 1, enintään 3 desimaalia.", 0.075, 1.15},
        {1, "1.15", "VIRHE: k_k1: \"1.15\" ei ole sallittu arvo.\nSallitut arvot: 0.01 ... 1, enintään 3 desimaalia.", 0.075, 1.15},
    };
    for (const Case& c : cases) {
        SizeDialog t;
        t.m.doc.designCode = c.code;
        t.s().mRel = 1.15;
        t.Run(2, [&](TMitAseFRM& d) {
            EXPECT_EQ(d.Label10.Caption(), c.code == 3 ? "(EC5, taulukko 5.2.2)" : "(RakMK B10, s. 8)");
            EXPECT_EQ(d.Kk1CB.Items().Count(), c.code == 3 ? 9 : 6);
            // A lateral length of 0 opens on the spans radio with Lk disabled, showing the 6000 mm
            // member length.
            EXPECT_TRUE(d.KiepahdusTuentaVali2RB.Checked());
            EXPECT_FALSE(d.LkCB.Enabled());
            EXPECT_EQ(d.LkCB.Text(), "6000.0");
            d.Kk1CB.SetText(c.entry);
            d.OKbutton.Click();
        });
        EXPECT_EQ(t.Boxes(), std::string(c.box).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.code << " " << c.entry;
        EXPECT_DOUBLE_EQ(t.s().kk1, c.kk1) << c.code << " " << c.entry;
        EXPECT_DOUBLE_EQ(t.s().mRel, c.mRel) << c.code << " " << c.entry;
    }
}

TEST(TMitAseFRM, LateralSupportSpacingOrSpansAndCancel) {
    SizeDialog t;
    // A nonzero lateral length selects the spacing radio and shows the value with one decimal. The
    // list of choices starts at 600.0.
    t.s().lateralLength = 1500;
    t.Run(2, [](TMitAseFRM& d) {
        EXPECT_TRUE(d.KiepahdusTuentaVali1RB.Checked());
        EXPECT_EQ(d.LkCB.Text(), "1500.0");
        EXPECT_EQ(d.LkCB.Items()[0], "600.0");
        d.KiepahdusTuentaVali2RB.UserClick();
        EXPECT_FALSE(d.LkCB.Enabled());
        // Cancel drops the switch to spans, so 1500 stays stored.
        d.CANCELbutton.Click();
    });
    EXPECT_EQ(t.s().lateralLength, 1500.0);
    t.Run(2, [](TMitAseFRM& d) {
        d.KiepahdusTuentaVali2RB.UserClick();
        d.OKbutton.Click();
    });
    // OK on the spans radio stores the lateral length as 0.
    EXPECT_EQ(t.s().lateralLength, 0.0);
    t.Run(2, [](TMitAseFRM& d) {
        d.KiepahdusTuentaVali1RB.UserClick();
        EXPECT_EQ(d.LkCB.Text(), "6000");
        // The spacing radio fills in the member length. 0.5 is below its 1 mm floor, so the page
        // is refused and 0 stays.
        d.LkCB.SetText("0.5");
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.Boxes(), std::vector<std::string>{"VIRHE: Lk [mm]: \"0.5\" ei ole sallittu arvo.\n"
                                                  "Sallitut arvot: 1 ... 100000 mm, enintään 2 desimaalia."});
    EXPECT_EQ(t.s().lateralLength, 0.0);
}

// What a project file may hold beyond what the pages offer is shown and kept while the user leaves
// it: a switch of 5 (off), a length mode of 0 (the factor), a factor of 20000, a divisor of L/37, and
// an Lk of 0.5 mm.
TEST(TMitAseFRM, FileValuesBeyondThePagesAreKeptWhileLeft) {
    SizeDialog t;
    t.s().yBuckling = 5;
    t.s().yLengthMode = 0;
    t.s().yLengthFactor = 20000;
    t.s().yEccentricity = 37;
    t.s().lateralLength = 0.5;
    EXPECT_EQ(t.Run(1, [](TMitAseFRM& d) {
        // A switch value of 5 leaves the buckling check box unticked. The factor 20000 is shown
        // with two decimals, although a typed factor is capped at 10000.
        EXPECT_FALSE(d.YnurjCheck.Checked());
        EXPECT_EQ(d.NurjKerrYCB.Text(), "20000.00");
        d.OKbutton.Click();
    }), platform::mrOk);
    EXPECT_EQ(t.Run(2, [](TMitAseFRM& d) { d.OKbutton.Click(); }), platform::mrOk);
    // No refusal appears, because fields the user left untouched are not checked against the
    // page's ranges.
    EXPECT_EQ(t.Boxes(), std::vector<std::string>{});
    EXPECT_EQ(t.s().yBuckling, 5);
    EXPECT_EQ(t.s().yLengthMode, 0);
    EXPECT_EQ(t.s().yLengthFactor, 20000.0);
    EXPECT_EQ(t.s().yEccentricity, 37.0);
    EXPECT_EQ(t.s().lateralLength, 0.5);
}

TEST(TMitAseFRM, DisplacementPageRelativeAndAbsoluteLimits) {
    SizeDialog t;
    // A stored 0 is shown as "Ei tarkastella" (not checked). Absolute limits show one decimal
    // unless the value needs two, as 12.34 does.
    t.s().criteria[0] = {400, 0, 0, 15};
    t.s().criteria[1] = {200, 0, 200, 12.34};  // two decimals, as stored
    t.s().criteria[2] = {250, 7, 250, 7};  // hidden under code 2
    t.Run(3, [](TMitAseFRM& d) {
        EXPECT_EQ(d.Ylperehto1CB.Text(), "L/400");
        EXPECT_EQ(d.Zlperehto1CB.Text(), "Ei tarkastella");
        EXPECT_EQ(d.Ylperehto1CB.Items().Count(), 11);
        EXPECT_EQ(d.Yabsoluuttinen1CB.Text(), "Ei tarkastella");
        EXPECT_EQ(d.Zabsoluuttinen1CB.Text(), "15.0");
        EXPECT_EQ(d.Zabsoluuttinen2CB.Text(), "12.34");
        EXPECT_EQ(d.UehtoL1.Caption(), "Sallittu siirtymä (kaikki kuormat):");
        EXPECT_FALSE(d.UehtoL3.Visible());
        EXPECT_FALSE(d.Zabsoluuttinen3CB.Visible());
        EXPECT_EQ(d.UlokeKerroinCB.Text(), "2.00");
        // Item 6 of the relative list stores a divisor of 300. A typed "12,5" with a decimal comma
        // is stored as 12.5.
        d.Zlperehto1CB.UserSelect(6);
        d.Yabsoluuttinen2CB.SetText("12,5");
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.s().criteria[0].zRelative, 300.0);
    EXPECT_EQ(t.s().criteria[0].yRelative, 400.0);
    EXPECT_EQ(t.s().criteria[0].yAbsolute, 0.0);
    EXPECT_EQ(t.s().criteria[0].zAbsolute, 15.0);
    EXPECT_EQ(t.s().criteria[1].yAbsolute, 12.5);
    EXPECT_EQ(t.s().criteria[1].zAbsolute, 12.34);
    // The third row, hidden under the default code, keeps both of its stored values through OK.
    EXPECT_EQ(t.s().criteria[2].yRelative, 250.0);
    EXPECT_EQ(t.s().criteria[2].zAbsolute, 7.0);

    t.Run(3, [](TMitAseFRM& d) {
        // A typed 0 is refused because the absolute range starts at 0.01. Only a stored 0 means
        // the limit is not checked.
        d.Zabsoluuttinen2CB.SetText("0");
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.Boxes(), std::vector<std::string>{"VIRHE: Sallittu siirtymä (muuttuvat kuormat): / Absoluuttinen [mm]: \"0\" ei "
                                                  "ole sallittu arvo.\nSallitut arvot: 0.01 ... 10000 mm, enintään 2 desimaalia."});

    SizeDialog ec;
    ec.m.doc.designCode = 3;
    ec.Run(3, [](TMitAseFRM& d) {
        EXPECT_TRUE(d.UehtoL13.Visible());
        EXPECT_EQ(d.UehtoL13.Caption(), "Kaikki kuormat, lopullinen (Unet,fin):");
        // This choice is lost, because the refused cantilever factor on the same page cancels the
        // whole page.
        d.Ylperehto3CB.UserSelect(10);
        d.UlokeKerroinCB.SetText("0");
        d.OKbutton.Click();
    });
    EXPECT_EQ(ec.Boxes(), std::vector<std::string>{"VIRHE: Ulokkeiden sallitun siirtymän (suhteellisen) korotuskerroin: \"0\" ei "
                                                   "ole sallittu arvo.\nSallitut arvot: 0.01 ... 10000, enintään 2 desimaalia."});
    EXPECT_EQ(ec.s().criteria[2].yRelative, 200.0);  // nothing of the page stored
}

TEST(TMitAseFRM, StressPageFactorOfTheCurrentCode) {
    struct Case {
        int code;
        const char* label;
        int items;
        const char* entry;
        double raising1, gammaM2, gammaM3;
    };
    // Code 1 writes the entry to raising1 and offers 34 listed factors, the last being 1.33. Code
    // 2 writes to gammaM2 and code 3 to gammaM3, the latter taking a decimal comma. The two fields
    // not written keep 1.0 and 1.3.
    const Case cases[] = {
        {1, "Sallittujen jännitysten korotuskerroin:", 34, "1.5", 1.5, 1.3, 1.3},
        {2, "Osavarmuuskerroin (jännitystarkastelu):", 2, "1.17", 1.0, 1.17, 1.3},
        {3, "Osavarmuuskerroin (jännitystarkastelu):", 1, "1,25", 1.0, 1.3, 1.25},
    };
    for (const Case& c : cases) {
        SizeDialog t;
        t.m.doc.designCode = c.code;
        t.Run(4, [&](TMitAseFRM& d) {
            EXPECT_EQ(d.OsaVarmuusLabel.Caption(), c.label);
            EXPECT_EQ(d.OsaVarmuusCB.Items().Count(), c.items);
            if (c.code == 1) {
                EXPECT_EQ(d.OsaVarmuusCB.Items()[33], "1.33");
            }
            d.OsaVarmuusCB.SetText(c.entry);
            d.OKbutton.Click();
        });
        const MateriaaliTiedot& m = t.m.doc.materials;
        EXPECT_EQ(m.raising1, c.raising1) << c.code;
        EXPECT_EQ(m.gammaM2, c.gammaM2) << c.code;
        EXPECT_EQ(m.gammaM3, c.gammaM3) << c.code;
    }
    SizeDialog t;
    t.Run(4, [](TMitAseFRM& d) {
        // 10.5 exceeds the 10 that this box allows under the default code, so nothing is stored.
        d.OsaVarmuusCB.SetText("10.5");
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.Boxes(), std::vector<std::string>{"VIRHE: Osavarmuuskerroin (jännitystarkastelu): \"10.5\" ei ole sallittu "
                                                  "arvo.\nSallitut arvot: 0.1 ... 10, enintään 3 desimaalia."});
}

TEST(TMitAseFRM, HelpNamesThePage) {
    SizeDialog t;
    // Help asks for one context per page: pages 1 to 3 map to 342 to 344, and page 4 maps to 341.
    // Cancel then closes each run.
    for (int page = 1; page <= 4; ++page) {
        t.Run(page, [](TMitAseFRM& d) {
            d.HELPbutton.Click();
            d.CANCELbutton.Click();
        });
    }
    ASSERT_EQ(t.services.help.requests.size(), 4u);
    EXPECT_EQ(t.services.help.requests[0].context, 342);
    EXPECT_EQ(t.services.help.requests[1].context, 343);
    EXPECT_EQ(t.services.help.requests[2].context, 344);
    EXPECT_EQ(t.services.help.requests[3].context, 341);
}

}  // namespace
