// The load cases and combinations dialog: cases added, renamed and deleted with their loads and
// factors; combinations shown, stored with their factors and own deflection, added and deleted;
// the refusals and the check that keeps the dialog open.
#include "hirvela/ui/Ktjakywnd.h"

#include "hirvela/ui/tests/HirvelaUiTestSupport.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <cmath>

#include <functional>

namespace {

using huitest::Doc;

// A code 2 document (four cases, two stress and two deflection combinations) with the
// installed code 3 table standing in for the duration-class names where a test asks for them.
struct Dialog {
    platform::TestServices services;
    Doc m;
    platform::Form owner;
    bool closed = false;
    void Run(std::function<void(TKTjaKYFRM&)> script) {
        services.modal.Script<TKTjaKYFRM>([&](TKTjaKYFRM& d) {
            script(d);
            closed = d.ModalResult() != platform::mrNone;
        });
        auto* d = platform::Form::New<TKTjaKYFRM>(&owner, &m.doc);
        d->ShowModal();
        platform::App().ProcessMessages();
    }
    std::vector<std::string> Boxes() const { return huitest::Boxes(services.messages); }
    const KuormaVektori& loads() const { return m.doc.loads; }
    std::string CaseName(int c) const { return loads().cases.GetText(c, 0); }
};

TEST(TKTjaKYFRM, CasesAreAddedAndRenamedUnderUniqueStorableNames) {
    Dialog t;
    t.m.doc.materials.LoadTables(std::string(SUITE_INSTALL_ROOT) + "/Hirvela/hirvela");
    t.m.doc.designCode = 3;
    t.m.doc.loads.SetDefaults(3);
    t.Run([](TKTjaKYFRM& d) {
        EXPECT_EQ(d.PageControl1.ActivePageIndex(), 0);
        ASSERT_EQ(d.KTaikaluokkaCB.Items().Count(), 5);
        EXPECT_EQ(d.KTlistaLB.Items()[0], "Omapaino (Pysyvä)");
        EXPECT_EQ(d.KTnimiCB.Text(), "Omapaino");
        EXPECT_EQ(d.Kerroin3BTN.Caption(), "<- 0.75");
        d.KTnimiCB.SetText("Omapaino");
        d.LisaaNappi_KT.Click();  // same name
        d.KTnimiCB.SetText("");
        d.LisaaNappi_KT.Click();  // empty: nothing, silently
        d.KTnimiCB.SetText("Lumi;2");
        d.LisaaNappi_KT.Click();  // the file cannot carry it
        d.KTnimiCB.SetText("Törmäys");
        d.KTaikaluokkaCB.UserSelect(4);
        d.LisaaNappi_KT.Click();
        EXPECT_EQ(d.KTlistaLB.ItemIndex(), 6);
        EXPECT_EQ(d.KTlistaLB.Items()[6], "Törmäys (Hetkellinen)");
        d.KTlistaLB.UserSelect(1);
        EXPECT_EQ(d.KTnimiCB.Text(), "Varastokuorma");
        d.KTnimiCB.SetText("Hyötykuorma");
        d.MuutaNappi_KT.Click();  // another case has it
        d.KTnimiCB.SetText("");
        d.MuutaNappi_KT.Click();  // an empty name would spoil the project file
        d.KTnimiCB.SetText("Varasto");
        d.KTaikaluokkaCB.UserSelect(0);
        d.MuutaNappi_KT.Click();
        d.OKbutton.Click();
    });
    EXPECT_TRUE(t.closed);
    // A refused name says why.
    EXPECT_EQ(t.Boxes(), (std::vector<std::string>{
                             "VIRHE: Samanniminen on jo olemassa!",
                             "VIRHE: Kuormitustapauksen nimi: nimessä ei voi olla puolipistettä (;), sillä tiedosto "
                             "erottaa sillä kentät.",
                             "VIRHE: Samanniminen on jo olemassa!", "VIRHE: Kuormitustapauksen nimi: nimi puuttuu."}));
    ASSERT_EQ(t.loads().cases.count, 7);
    EXPECT_EQ(t.CaseName(6), "Törmäys");
    EXPECT_EQ(t.loads().cases.GetInt(6, 0), 4);
    EXPECT_EQ(t.CaseName(1), "Varasto");
    EXPECT_EQ(t.loads().cases.GetInt(1, 0), 0);
}

TEST(TKTjaKYFRM, WithoutADurationTableANewCaseTakesTheFirstClass) {
    Dialog t;  // code 2: no table is shipped
    t.Run([](TKTjaKYFRM& d) {
        EXPECT_EQ(d.KTaikaluokkaCB.Items().Count(), 0);
        EXPECT_EQ(d.KTlistaLB.Items()[1], "Hyötykuorma (?)");
        d.KTnimiCB.SetText("Uusi");
        d.LisaaNappi_KT.Click();
        d.KTlistaLB.UserSelect(1);
        d.KTnimiCB.SetText("Hyöty");
        d.MuutaNappi_KT.Click();  // the class it had stays
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.loads().cases.GetInt(4, 0), 0);
    EXPECT_EQ(t.loads().cases.GetInt(1, 0), 1);
}

TEST(TKTjaKYFRM, DeletingACaseTakesItsLoadsAndFactorsAndShiftsTheLaterOnes) {
    Dialog t;
    t.m.Load(1, 1, 2, -1000, 0, 100, 0, "hyöty");
    t.m.Load(2, 2, 2, -1, -1, 0, 6000, "lumi");
    t.Run([](TKTjaKYFRM& d) {
        d.KTlistaLB.UserSelect(1);
        d.PoistaNappi_KT.Click();
        EXPECT_EQ(d.KTlistaLB.ItemIndex(), 1);
        EXPECT_EQ(d.KTnimiCB.Text(), "Lumikuorma");
        d.KTlistaLB.UserSelect(2);
        d.PoistaNappi_KT.Click();  // the last: the one before is shown
        EXPECT_EQ(d.KTnimiCB.Text(), "Lumikuorma");
        d.PoistaNappi_KT.Click();
        d.PoistaNappi_KT.Click();  // the only case left
        d.OKbutton.Click();
    });
    EXPECT_EQ(t.Boxes(), std::vector<std::string>{"HUOMIO: Viimeistä kuormitustapausta ei voi poistaa!"});
    const KuormaVektori& k = t.loads();
    ASSERT_EQ(k.cases.count, 1);
    EXPECT_EQ(t.CaseName(0), "Omapaino");
    EXPECT_EQ(k.count, 0);
    for (int r = 0; r < k.combinations.count; ++r) {
        if (k.combinations.GetInt(r, KuormaYhdVektori::kKind) == 0) {
            EXPECT_EQ(k.combinations.GetInt(r, KuormaYhdVektori::kCase), 0);
        }
    }
    EXPECT_DOUBLE_EQ(k.combinations.Factor(0, 0), 1.2);
}

TEST(TKTjaKYFRM, CombinationsAreShownAndStoredWithFactorsAndOwnDeflection) {
    Dialog t;
    t.Run([](TKTjaKYFRM& d) {
        d.PageControl1.UserSelectPage(&d.TabSheet2);
        EXPECT_EQ(d.KYnimiCB.Text(), "KY1");
        EXPECT_EQ(d.KYmitoitustapaCB.Text(), "Jännitystarkastelu");
        EXPECT_FALSE(d.Panel3.Visible());
        ASSERT_EQ(d.StringGrid1.RowCount(), 4);
        EXPECT_EQ(d.StringGrid1.Cells(0, 1), "Hyötykuorma (?)");
        EXPECT_EQ(d.StringGrid1.Cells(1, 1), "1.60");
        // Bad factors name their case; nothing is stored.
        d.StringGrid1.UserEditCell(1, 2, "kaksi");
        d.MuutaNappi_KY.Click();
        d.StringGrid1.UserEditCell(1, 2, "1001");
        d.MuutaNappi_KY.Click();
        // A quick factor into the current row, then stored.
        d.StringGrid1.UserEditCell(1, 2, "0.80");
        d.StringGrid1.SetRow(3);
        d.Kerroin7BTN.Click();
        EXPECT_EQ(d.StringGrid1.Cells(1, 3), "1.60");
        d.StringGrid1.UserEditCell(1, 0, "1,35");
        d.MuutaNappi_KY.Click();

        // A deflection combination with its own limit.
        d.KYnimiCB.UserSelect(2);
        EXPECT_TRUE(d.Panel3.Visible());
        EXPECT_TRUE(d.RadioButton1.Checked());
        EXPECT_FALSE(d.KYsallUCB.Enabled());
        d.RadioButton2.UserClick();
        EXPECT_EQ(d.KYsallUCB.Text(), "?");
        d.KYsallUCB.SetText("0");
        d.MuutaNappi_KY.Click();
        d.KYsallUCB.SetText("12");
        d.MuutaNappi_KY.Click();
        EXPECT_EQ(d.KYsallUCB.Text(), "12.00");
        EXPECT_TRUE(d.RadioButton2.Checked());

        // Changing the kind alone stores nothing; leaving the page and coming back shows KY1.
        d.KYmitoitustapaCB.UserSelect(2);
        EXPECT_FALSE(d.Panel3.Visible());
        d.PageControl1.UserSelectPage(&d.TabSheet1);
        d.PageControl1.UserSelectPage(&d.TabSheet2);
        EXPECT_EQ(d.KYnimiCB.Text(), "KY1");
        d.OKbutton.Click();
    });
    // Each refusal says what the field takes.
    EXPECT_EQ(t.Boxes(), (std::vector<std::string>{
                             "VIRHE: Lumikuorma (?): \"kaksi\" ei ole luku.\nSallitut arvot: -1000 ... 1000, enintään 3 desimaalia.",
                             "VIRHE: Lumikuorma (?): \"1001\" ei ole sallittu arvo.\nSallitut arvot: -1000 ... 1000, enintään 3 "
                             "desimaalia.",
                             "VIRHE: KY:n oma sallittu siirtymä: \"0\" ei ole sallittu arvo.\nSallitut arvot: 0.001 ... 1000 mm, "
                             "enintään 3 desimaalia."}));
    const KuormaYhdVektori& y = t.loads().combinations;
    EXPECT_DOUBLE_EQ(y.Factor(0, 0), 1.35);
    EXPECT_DOUBLE_EQ(y.Factor(0, 1), 1.6);
    EXPECT_DOUBLE_EQ(y.Factor(0, 2), 0.8);
    EXPECT_DOUBLE_EQ(y.Factor(0, 3), 1.6);
    const int header = y.FindHeader(2);
    EXPECT_EQ(y.GetInt(header, KuormaYhdVektori::kKind), 2);
    EXPECT_DOUBLE_EQ(y.GetDouble(header, 0), -12.0);
    // A combination stored without its own limit holds 0, which the project writes "0.000".
    EXPECT_FALSE(std::signbit(y.GetDouble(y.FindHeader(0), 0)));
}

TEST(TKTjaKYFRM, CombinationsAreAddedAndDeletedAndRenumbered) {
    Dialog t;
    t.m.doc.loads.SetDefaults(3);  // KY1 stress, KY2 deflection
    std::vector<std::string> boxes;
    t.Run([&](TKTjaKYFRM& d) {
        d.PageControl1.UserSelectPage(&d.TabSheet2);
        d.KYmitoitustapaCB.SetItemIndex(-1);
        d.LisaaNappi_KY.Click();  // no kind chosen: a stress combination
        EXPECT_EQ(d.KYnimiCB.Text(), "KY3");
        EXPECT_EQ(d.KYmitoitustapaCB.Text(), "Jännitystarkastelu");
        for (int r = 0; r < d.StringGrid1.RowCount(); ++r) EXPECT_EQ(d.StringGrid1.Cells(1, r), "0.00");
        d.MuutaNappi_KY.Click();  // all zero: only the header row
        d.KYnimiCB.UserSelect(0);
        d.PoistaNappi_KY.Click();  // KY2 and KY3 become KY1 and KY2
        EXPECT_EQ(d.KYnimiCB.Items().Count(), 2);
        EXPECT_EQ(d.KYnimiCB.Text(), "KY1");
        // The only deflection combination: refused with why, as the dialogs keep one.
        d.PoistaNappi_KY.Click();
        d.KYmitoitustapaCB.UserSelect(0);
        d.MuutaNappi_KY.Click();  // nor turned into a stress combination
        EXPECT_EQ(d.KYnimiCB.Items().Count(), 2);
        boxes = t.Boxes();
        d.OKbutton.Click();
    });
    EXPECT_TRUE(t.closed);
    const std::string refusal = "Muutosta ei tehty: kuormitusyhdistelmissä ei ole siirtymätarkastelua.";
    EXPECT_EQ(boxes, (std::vector<std::string>{"HUOMIO: " + refusal, "VIRHE: " + refusal}));
    const KuormaYhdVektori& y = t.loads().combinations;
    EXPECT_EQ(y.CountCombinations(), 2);
    EXPECT_EQ(y.count, 2 + 6);  // the deflection combination kept its six factor rows; the new one has none
    EXPECT_EQ(y.GetInt(y.FindHeader(0), KuormaYhdVektori::kKind), 2);
    EXPECT_STREQ(y.GetText(y.FindHeader(1), 0), "KY2");
    EXPECT_EQ(y.GetInt(y.FindHeader(1), KuormaYhdVektori::kKind), 1);
}

TEST(TKTjaKYFRM, HelpNamesThePage) {
    Dialog t;
    t.Run([](TKTjaKYFRM& d) {
        d.HELPbutton.Click();
        d.PageControl1.UserSelectPage(&d.TabSheet2);
        d.HELPbutton.Click();
        d.OKbutton.Click();
    });
    ASSERT_EQ(t.services.help.requests.size(), 2u);
    EXPECT_EQ(t.services.help.requests[0].context, 335);
    EXPECT_EQ(t.services.help.requests[1].context, 336);
}

}  // namespace
