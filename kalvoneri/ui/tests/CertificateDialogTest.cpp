// The energy-certificate dialog on the shipped vocabularies: what it shows and stores, what it
// refuses, the energy class on the shipped scales, and the export into the exchange file with the
// start of the certificate program, recorded through the shell seam.

#include "UiFixture.h"
#include "kalvoneri/ui/DialogFields.h"
#include "kalvoneri/ui/EnergyClass.h"
#include "kalvoneri/ui/TProjektiTiedotFRM.h"
#include "platform/core/Numbers.h"
#include "platform/core/TextFile.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using kalvoneri_test::UiTest;

namespace {

// Fixture for the certificate dialog: SetUp makes row 0 a heated space of 100 m2 with no energy,
// and Run plays one script on a modal TProjektiTiedotFRM.
class CertificateDialog : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // When the base setup skipped the test there is no data to prepare.
        if (IsSkipped()) return;
        SetSpace(0, 100.0, 0.0);
    }

    // Unlike the appliance dialog this form reports no result; tests inspect the data after it
    // closes.
    void Run(std::function<void(TProjektiTiedotFRM&)> script) {
        services.modal.Script<TProjektiTiedotFRM>(std::move(script));
        platform::Form::New<TProjektiTiedotFRM>(nullptr, &data)->ShowModal();
    }
    // Gross area (m2) and total energy of the year (row 734, kWh) of heated space `row`.
    void SetSpace(int row, double area, double energy) {
        // Starts from the row's current doubles and name so that only the gross area changes, and
        // keeps the row of heated kind. Result spaces are numbered from 1, which is why the energy
        // goes under row + 1; space number 0 is the whole building, as the ET test shows.
        double d[tila::kDoubles];
        for (int i = 0; i < tila::kDoubles; ++i) d[i] = data.spaces.GetDouble(row, i);
        d[tila::kGrossArea] = area;
        const std::string name = data.spaces.GetText(row, 0);
        const char* t[] = {name.c_str()};
        const int kind[] = {tila::kHeated};
        data.spaces.SetRow(row, t, d, kind);
        SetResult(734, row + 1, energy);
    }
    // Appends a zeroed heated space with the given area and records its yearly energy under code
    // 734 in the same way.
    void AddHeatedSpace(const char* name, double area, double energy) {
        double d[tila::kDoubles] = {};
        d[tila::kGrossArea] = area;
        const char* t[] = {name};
        const int kind[] = {tila::kHeated};
        const int row = data.spaces.AddRow(t, d, kind);
        SetResult(734, row + 1, energy);
    }
    // Stores one yearly value under code and space, with the other three key parts 0.
    void SetResult(int code, int space, double year) {
        double v[tulos::kValues] = {year};
        const int key[tulos::kKeys] = {code, space, 0, 0, 0};
        data.resultsKwh.PutRow(v, key);
    }
    // Everything the dialog may write.
    std::pair<std::vector<std::string>, std::map<int, double>> Project() const {
        // Snapshots parameters 200 to 349 and every project text line, so one comparison shows
        // that a run changed nothing.
        std::map<int, double> keys;
        for (int k = 200; k <= 349; ++k) keys[k] = data.parameters.GetDouble(k);
        return {data.projectTexts.lines.Lines(), keys};
    }
    std::string Text2(int section, int line) const { return data.vocabulary.Text2(section, line); }
};

}  // namespace

TEST_F(CertificateDialog, ShowsEveryStoredValueAndOkStoresThemBackUnchanged) {
    CSVTiedosto& t = data.projectTexts;
    for (int i = 1; i <= 18; ++i) t.ReplaceLine(101, i, "teksti " + std::to_string(i));
    t.ReplaceLine(306, 2, "2019");
    t.AppendLine(202, "Yläpohjan eristys painunut");
    t.AppendLine(202, "Tuuletus riittävä");
    for (const char* m : {"Lisäeristys 200 mm", "", "Räystäiden tiivistys"}) t.AppendLine(302, m);
    for (int s : {301, 303, 304, 305})  // the measures are always stored three to a page
        for (int k = 1; k <= 3; ++k) t.AppendLine(s, "Toimenpide " + std::to_string(k));
    ZELlukuparivektori& p = data.parameters;
    p.Set(202, 2);
    p.Set(203, 1);
    p.Set(204, 123.45);   // shown rounded to one decimal
    p.Set(205, 5);
    p.Set(213, 1);
    // With 212 at 0 and 213 at 1, the dialog shows CheckBox2 clear and CheckBox3 checked.
    p.Set(212, 0);
    p.Set(315, 1234.4);   // page 2, measure 2, electricity; shown rounded
    p.Set(271, 15000);
    const auto before = Project();

    Run([&](TProjektiTiedotFRM& d) {
        // One heated space: the whole building and that space, the space chosen, no choice.
        ASSERT_EQ(d.ComboBox41.Items().Count(), 2);
        EXPECT_EQ(d.ComboBox41.Items()[0], Text2(213, 1));
        EXPECT_EQ(d.ComboBox41.Items()[1], data.spaces.GetText(0, 0));
        EXPECT_EQ(d.ComboBox41.ItemIndex(), 1);
        EXPECT_FALSE(d.ComboBox41.Enabled());
        EXPECT_FALSE(d.Label17.Enabled());
        EXPECT_EQ(d.Caption(), Text(401, 1));
        EXPECT_EQ(d.ComboBox1.ItemIndex(), 0);
        EXPECT_EQ(d.ComboBox1.Items().Count(), data.vocabulary.LineCount2(301));
        EXPECT_EQ(d.Edit1.Text(), "teksti 1");
        EXPECT_EQ(d.Edit7.Text(), "teksti 6");
        EXPECT_EQ(d.Edit15.Text(), "teksti 13");
        EXPECT_EQ(d.ComboBox21.Text(), "teksti 14");
        EXPECT_EQ(d.ComboBox22.Text(), "teksti 15");
        EXPECT_EQ(d.Edit25.Text(), "teksti 18");
        EXPECT_EQ(d.Edit6.Text(), "2");
        EXPECT_EQ(d.Edit21.Text(), "123.5");
        EXPECT_EQ(d.Edit22.Text(), "5");
        EXPECT_TRUE(d.CheckBox2.Checked() == false && d.CheckBox3.Checked());
        EXPECT_EQ(d.Edit33.Text(), "2019");
        EXPECT_EQ(d.Memo2.Lines().ToVector(), (std::vector<std::string>{"Yläpohjan eristys painunut", "Tuuletus riittävä"}));
        EXPECT_EQ(d.Edit61.Text(), "Lisäeristys 200 mm");
        EXPECT_EQ(d.Edit63.Text(), "Räystäiden tiivistys");
        EXPECT_EQ(d.Edit71.Text(), "Toimenpide 1");
        EXPECT_EQ(d.Edit62b.Text(), "1234");
        EXPECT_EQ(d.KulutusE1.Text(), "15000");
        EXPECT_EQ(d.ComboBox61a.Text(), data.projectTexts.Line(307, 1));
        // Group 1, issued for an existing building: starting data of a small house and remarks.
        EXPECT_TRUE(d.TabSheet2.TabVisible());
        EXPECT_FALSE(d.TabSheet3.TabVisible());
        EXPECT_TRUE(d.TabSheet4.TabVisible());
        EXPECT_FALSE(d.TabSheet11.TabVisible());
        EXPECT_TRUE(d.Edit6.Visible());
        EXPECT_FALSE(d.ComboBox2b.Visible());
        EXPECT_EQ(d.PageControl1.ActivePageIndex(), 0);
        d.okBTN.Click();
    });
    // 123.45 was shown as "123.5" and 1234.4 as "1234"; because OK left them untouched, the stored
    // values stay unrounded and the snapshot is equal.
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(Project(), before);
}

// A new project keeps an empty text as the file's marker " ": no field shows it, typed text is
// stored as typed, an untouched field keeps the marker and an emptied one gets it back. Both page
// layouts: the small house's starting data and that of the other building types.
TEST_F(CertificateDialog, TextFieldsShowNoEmptyMarkerAndStoreWhatIsTyped) {
    CSVTiedosto& t = data.projectTexts;
    for (int type : {0, 3}) {  // a small house (group 1), an office building (group 4)
        SCOPED_TRACE(type);
        // NewModel resets the data on each pass, so the small-house pass leaves nothing in the
        // office-building pass.
        data.NewModel(kalvoneri_test::kInstall + "/Kalvoneri");
        SetSpace(0, 100.0, 0.0);
        t.AppendLine(202, " ");
        for (int line = 1; line <= 4; ++line) t.ReplaceLine(306, line, " ");
        t.ReplaceLine(307, 1, " ");
        data.parameters.Set(203, 1);  // remarks shown
        Run([&](TProjektiTiedotFRM& d) {
            // ComboBox2b entry 2 is the choice that shows the remarks page in the
            // heat-distribution test.
            d.ComboBox1.UserSelect(type);
            d.ComboBox2b.UserSelect(2);
            std::vector<platform::Edit*> edits = {&d.Edit1,  &d.Edit2,  &d.Edit3,  &d.Edit4,  &d.Edit5,
                                                  &d.Edit7,  &d.Edit8,  &d.Edit9,  &d.Edit11, &d.Edit12,
                                                  &d.Edit13, &d.Edit23, &d.Edit24, &d.Edit25, &d.Edit32,
                                                  &d.Edit33, &d.Edit34, &d.Edit35};
            // The measure edits of each remark page join the plain edits, so every one is checked
            // for an empty display.
            for (const auto& page : d.RemarkPages())
                edits.insert(edits.end(), page.measures.begin(), page.measures.end());
            for (std::size_t i = 0; i < edits.size(); ++i) EXPECT_EQ(edits[i]->Text(), "") << "edit " << i;
            EXPECT_EQ(d.ComboBox61a.Text(), "");
            EXPECT_EQ(d.Memo2.Text(), "");
            EXPECT_EQ(d.Memo6.Text(), "");
            // A new certificate is issued today and is valid for ten years.
            EXPECT_EQ(d.Edit15.Text(), KaikkiData::CertificateValidUntil(d.Edit14.Text()));
            d.Edit1.SetText("Testikatu 5");
            d.Edit3.SetText("");
            d.Edit14.SetText("");
            d.Edit52.SetText("Ikkunat");
            d.okBTN.Click();
        });
        EXPECT_TRUE(services.messages.shown.empty());
        EXPECT_STREQ(t.Line(101, 1), "Testikatu 5");
        EXPECT_STREQ(t.Line(101, 2), " ");   // untouched
        EXPECT_STREQ(t.Line(101, 3), " ");   // emptied
        EXPECT_STREQ(t.Line(101, 12), " ");  // emptied date
        EXPECT_STREQ(t.Line(306, 1), " ");
        EXPECT_EQ(SectionLines(t, 202), std::vector<std::string>{" "});
        // The three measures of page 1 go to section 301; both empty ones are stored as the
        // marker.
        EXPECT_EQ(SectionLines(t, 301), (std::vector<std::string>{" ", "Ikkunat", " "}));
    }
}

// The dialog is wide enough for the most tabs a building type shows at once, says what its class
// is, and its help button opens the user guide.
TEST_F(CertificateDialog, EveryTabIsWholeTheClassIsExplainedAndOhjeOpensTheGuide) {
    Run([&](TProjektiTiedotFRM& d) {
        d.ComboBox1.UserSelect(3);  // office buildings
        d.ComboBox2b.UserSelect(2);
        for (platform::TabSheet* tab : {&d.TabSheet1, &d.TabSheet3, &d.TabSheet4, &d.TabSheet11})
            EXPECT_TRUE(tab->TabVisible()) << tab->Caption();
        // A tab row no wider than its control means every visible tab fits without scrolling.
        EXPECT_LE(d.PageControl1.TabRowWidth(), d.PageControl1.Width());
        EXPECT_LE(d.PageControl2.TabRowWidth(), d.PageControl2.Width());
        EXPECT_EQ(d.ClassNote.Caption(), Text(401, 10));
        // kNoText is what the vocabulary gives for a missing line, so this shows that the class
        // note line is present.
        EXPECT_NE(d.ClassNote.Caption(), KieliSanasto::kNoText);
        d.OhjeBTN.Click();
        d.PeruutaBTN.Click();
    });
    // The help button opens the install folder joined with the file name in Text(3101, 1), and
    // nothing else.
    EXPECT_EQ(services.shell.opened,
              std::vector<std::string>{kalvoneri_test::kInstall + "/" + Text(3101, 1)});
}

TEST_F(CertificateDialog, RefusesTheFirstBadFieldWithItsMessageAndStoresNothing) {
    data.parameters.Set(203, 1);  // remarks shown
    struct Case {
        const char* what;
        std::function<void(TProjektiTiedotFRM&)> edit;
        std::function<std::string(TProjektiTiedotFRM&)> message;
    };
    // A line shaped like a section header; if a field stored it, the file would gain a section
    // that does not belong there.
    const std::string header = CSVTiedosto::HeaderLine(5);
    // Each case breaks one field; the refusal must name that field's label, or with a section
    // header, Text(32, 6) filled in with the label or the tab caption. The dwelling count is
    // checked even when an office hides its field. With two bad savings, only the first, prefixed
    // by its tab caption, is named.
    const Case cases[] = {
        {"seven dwellings", [](auto& d) { d.Edit6.SetText("7"); }, [](auto& d) { return d.Label10.Caption(); }},
        {"seven dwellings, field hidden by an office",
         [](auto& d) {
             d.Edit6.SetText("7");
             d.ComboBox1.UserSelect(3);
         },
         [](auto& d) { return d.Label10.Caption(); }},
        {"empty dwellings", [](auto& d) { d.Edit6.SetText(""); }, [](auto& d) { return d.Label10.Caption(); }},
        {"letters in the area", [](auto& d) { d.Edit21.SetText("sata"); }, [](auto& d) { return d.Label4.Caption(); }},
        {"area 1e7", [](auto& d) { d.Edit21.SetText("1e7"); }, [](auto& d) { return d.Label4.Caption(); }},
        {"persons 1e400", [](auto& d) { d.Edit22.SetText("1e400"); }, [](auto& d) { return d.Label6.Caption(); }},
        {"two bad savings: the first one",
         [](auto& d) {
             d.Edit62b.SetText("paljon");
             d.Edit91a.SetText("-5");
         },
         [](auto& d) { return d.TabSheet6.Caption() + ", " + d.Label22.Caption(); }},
        {"address like a section header", [header](auto& d) { d.Edit2.SetText(header); },
         [this](auto& d) { return FillIn(Text(32, 6), d.Label5.Caption()); }},
        {"memo line like a section header", [header](auto& d) { d.Memo3.Lines().Add(header); },
         [this](auto& d) { return FillIn(Text(32, 6), d.TabSheet7.Caption()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = Project();
        services.messages.shown.clear();
        Run([&](TProjektiTiedotFRM& d) {
            // Valid edits are made together with the bad one, so an unchanged snapshot also shows
            // that they were not stored.
            d.Edit1.SetText("Uusi osoite");
            d.Edit51a.SetText("100");
            c.edit(d);
            d.okBTN.Click();
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, c.message(d)));
            // Every refusal carries the caption Text(21, 2).
            EXPECT_EQ(services.messages.shown[0].caption, Text(21, 2));
            d.PeruutaBTN.Click();
        });
        EXPECT_EQ(Project(), before);
    }
}

TEST_F(CertificateDialog, StoresSavingsOnlyWhileTheRemarksArePartOfTheCertificate) {
    ZELlukuparivektori& p = data.parameters;
    p.Set(301, 50);
    p.Set(310, 7);  // belongs to no field: cleared whenever the savings are stored
    data.projectTexts.AppendLine(201, "vanha huomio");

    // New building: remarks hidden, nothing of them changes.
    Run([](TProjektiTiedotFRM& d) {
        EXPECT_FALSE(d.TabSheet4.TabVisible());
        d.Edit51a.SetText("abc");  // not checked while hidden
        d.Memo1.Lines().Clear();
        d.okBTN.Click();
    });
    EXPECT_EQ(p.GetDouble(301), 50.0);
    EXPECT_EQ(p.GetDouble(310), 7.0);
    EXPECT_STREQ(data.projectTexts.Line(201, 1), "vanha huomio");

    // Existing building: remarks shown and stored; blank savings are 0, a decimal comma reads.
    Run([](TProjektiTiedotFRM& d) {
        d.ComboBox2.UserSelect(1);
        EXPECT_TRUE(d.TabSheet4.TabVisible());
        d.Edit51a.SetText("");
        d.Edit51b.SetText(" ");
        d.Edit51c.SetText("12,5");
        d.Edit93c.SetText("3");
        d.Memo1.Lines().Assign({"uusi huomio", "toinen"});
        d.Edit51.SetText("Ikkunoiden vaihto");
        d.okBTN.Click();
    });
    EXPECT_EQ(p.GetDouble(203), 1.0);
    EXPECT_EQ(p.GetDouble(301), 0.0);
    EXPECT_EQ(p.GetDouble(302), 0.0);
    EXPECT_EQ(p.GetDouble(303), 12.5);
    EXPECT_EQ(p.GetDouble(349), 3.0);
    // The savings keys go 300 + 10 × (page − 1) + 3 × (measure − 1) + kind, with kinds 1 to 3. For
    // example, page 2, measure 2, electricity is 300 + 10 + 3 + 2 = 315, and page 5, measure 3,
    // cooling is 349. The tenth key of each page, 310 to 340, belongs to no field and is cleared.
    for (int key : {310, 320, 330, 340}) EXPECT_EQ(p.GetDouble(key), 0.0) << key;
    ASSERT_EQ(data.projectTexts.LineCount(201), 2);
    EXPECT_STREQ(data.projectTexts.Line(201, 2), "toinen");
    ASSERT_EQ(data.projectTexts.LineCount(301), 3);  // the three measures, empty ones as the empty marker
    EXPECT_STREQ(data.projectTexts.Line(301, 1), "Ikkunoiden vaihto");
    EXPECT_STREQ(data.projectTexts.Line(301, 3), " ");
}

TEST_F(CertificateDialog, HeatDistributionFollowsTheBuildingTypeAndBack) {
    data.projectTexts.ReplaceLine(101, 15, "Vesiradiaattorit");
    Run([](TProjektiTiedotFRM& d) {
        d.ComboBox22.SetText("Lattialämmitys");
        d.ComboBox1.UserSelect(2);  // block of flats, group 3
        EXPECT_EQ(d.BuildingTypeGroup(), 3);
        EXPECT_FALSE(d.TabSheet2.TabVisible());
        EXPECT_TRUE(d.TabSheet3.TabVisible());
        EXPECT_FALSE(d.Edit6.Visible());
        EXPECT_TRUE(d.ComboBox2b.Visible());
        EXPECT_EQ(d.ComboBox31.Text(), "Lattialämmitys");
        // With group 3, ComboBox2b entry 2 shows both the remarks tab and TabSheet11, while entry
        // 1 shows only TabSheet11.
        d.ComboBox2b.UserSelect(2);
        EXPECT_TRUE(d.TabSheet4.TabVisible());
        EXPECT_TRUE(d.TabSheet11.TabVisible());
        d.ComboBox2b.UserSelect(1);
        EXPECT_FALSE(d.TabSheet4.TabVisible());
        EXPECT_TRUE(d.TabSheet11.TabVisible());
        d.ComboBox31.SetText("Ilmalämmitys");
        d.ComboBox1.UserSelect(0);
        EXPECT_EQ(d.ComboBox22.Text(), "Ilmalämmitys");
        EXPECT_FALSE(d.TabSheet11.TabVisible());
        d.okBTN.Click();
    });
    EXPECT_STREQ(data.projectTexts.Line(101, 15), "Ilmalämmitys");
    // Parameter 201 stores the building type item plus one, and 206 keeps the last ComboBox2b
    // choice, 1.
    EXPECT_EQ(data.parameters.GetDouble(201), 1.0);
    EXPECT_EQ(data.parameters.GetDouble(206), 1.0);
}

// The counts are shown rounded; a stored count OK leaves unchanged keeps its value, also one beyond
// what may be typed, and the same count typed anew is refused naming the field.
TEST_F(CertificateDialog, StoredCountsAreKeptUntilChanged) {
    data.parameters.Set(202, 2.5);
    data.parameters.Set(205, 2000000.25);
    const auto before = Project();
    Run([&](TProjektiTiedotFRM& d) {
        // Shown counts are rounded to whole numbers: 2.5 appears as "3" and 2000000.25 as
        // "2000000". An OK that leaves them alone still keeps 2.5 and 2000000.25.
        EXPECT_EQ(d.Edit6.Text(), "3");
        EXPECT_EQ(d.Edit22.Text(), "2000000");
        d.okBTN.Click();
    });
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(Project(), before);

    Run([&](TProjektiTiedotFRM& d) {
        // 2000001 is beyond the typed limit, so OK refuses it, names Label6 and stores nothing.
        d.Edit22.SetText("2000001");
        d.okBTN.Click();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, d.Label6.Caption()));
        d.PeruutaBTN.Click();
    });
    EXPECT_EQ(Project(), before);

    // Typed counts are stored rounded down.
    Run([&](TProjektiTiedotFRM& d) {
        // Typed counts are cut down, so 4.7 is stored as 4, even though a stored 2.5 was displayed
        // rounded up.
        d.Edit6.SetText("4.7");
        d.Edit22.SetText("12.9");
        d.okBTN.Click();
    });
    EXPECT_EQ(data.parameters.GetDouble(202), 4.0);
    EXPECT_EQ(data.parameters.GetDouble(205), 12.0);
}

TEST_F(CertificateDialog, OlderOrDamagedProjectsAreReadAndWrittenSafely) {
    // Section 101 of three lines and the space key far out of range (a file can no longer bring
    // either a chosen space or a building type outside its list; an older model held such keys).
    CSVTiedosto& t = data.projectTexts;
    // Section 101 is cut to three lines and the chosen-space key 200 is set to 99. With the space
    // added below, the list holds the building and two spaces.
    t.DeleteSection(101, 0);
    for (const char* l : {"Katu 1", "00100", "Helsinki"}) t.AppendLine(101, l);
    const int nextCount = t.LineCount(102);
    data.parameters.Set(200, 99);
    AddHeatedSpace("Toinen", 50.0, 5000.0);
    Run([](TProjektiTiedotFRM& d) {
        EXPECT_EQ(d.ChosenSpace(), 2);  // clamped to the last space
        EXPECT_EQ(d.ComboBox41.ItemIndex(), 2);
        EXPECT_TRUE(d.ComboBox41.Enabled());
        EXPECT_EQ(d.Edit4.Text(), "");  // not a line of the next section
        EXPECT_EQ(d.Edit51.Text(), "");
        d.Edit4.SetText("1975");
        d.okBTN.Click();
    });
    EXPECT_EQ(t.LineCount(101), 18);
    EXPECT_STREQ(t.Line(101, 1), "Katu 1");
    EXPECT_STREQ(t.Line(101, 4), "1975");
    EXPECT_EQ(t.LineCount(102), nextCount);
    EXPECT_EQ(data.parameters.GetDouble(200), 2.0);
}

TEST(EnergyClassScale, LimitsAreInclusiveAndAboveFIsG) {
    // The limits come in pairs: the upper value of a class, then the lowest value of the next. An
    // ET of 150 is still class 1 and 151 is class 2; 321 and even 1e9 give 7. With the gap limits,
    // 325 lies between 320 and 330 and also counts as 7. ClassLetter(0) is a blank.
    const ClassLimits defaults = {150, 151, 170, 171, 190, 191, 230, 231, 270, 271, 320, 321};
    // Limits with a gap between F and G, as a damaged limit line may give.
    const ClassLimits gap = {150, 151, 170, 171, 190, 191, 230, 231, 270, 271, 320, 330};
    const struct {
        double et;
        const ClassLimits& limits;
        int expected;
    } cases[] = {{0, defaults, 1},   {150, defaults, 1}, {151, defaults, 2}, {171, defaults, 3},
                 {320, defaults, 6}, {321, defaults, 7}, {325, gap, 7},      {1e9, defaults, 7}};
    for (const auto& c : cases) EXPECT_EQ(ClassOfEt(c.et, c.limits), c.expected) << c.et;
    EXPECT_STREQ(ClassLetter(7), "G");
    EXPECT_STREQ(ClassLetter(0), " ");
}

TEST_F(CertificateDialog, ClassesOnTheShippedScales) {
    // Detached houses, 2018 scale by area: upper limits of A to F (register's test vectors and
    // the continuity checks of the reference data).
    const struct {
        double area;
        std::vector<double> upper;
    } bands[] = {{50, {100, 185, 222, 302, 432, 502}}, {100, {90, 155, 192, 272, 402, 472}},
                 {120, {86, 143, 180, 260, 390, 460}}, {150, {80, 125, 162, 242, 372, 442}},
                 {600, {71, 107, 131, 211, 341, 411}}, {601, {70, 106, 130, 210, 340, 410}}};
    for (const auto& b : bands) {
        SCOPED_TRACE(b.area);
        // Energy of 100 × area gives ET 100 for every band. Each even limit is the upper value of
        // classes A to F, and the odd limit after it is one more.
        SetSpace(0, b.area, 100.0 * b.area);  // ET 100
        Run([&](TProjektiTiedotFRM& d) {
            for (int c = 0; c < 6; ++c) {
                EXPECT_EQ(d.ClassLimits()[2 * c], b.upper[c]) << c;
                EXPECT_EQ(d.ClassLimits()[2 * c + 1], b.upper[c] + 1) << c;
            }
            EXPECT_EQ(d.EnergyClass(), ClassOfEt(100, d.ClassLimits()));
            d.PeruutaBTN.Click();
        });
    }

    // Other building types: type item, ET, class.
    const struct {
        int type;
        double et;
        int expected;
    } types[] = {{1, 151, 4}, {2, 151, 4}, {3, 240, 5}, {4, 240, 3}, {4, 380, 6}, {8, 800, 6}, {8, 801, 7}};
    for (const auto& c : types) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.et);
        // With area 151 and energy et × 151 the ET comes out exactly at et. Label19 shows it with
        // no decimals, two spaces and the class text Text(402, class).
        SetSpace(0, 151.0, c.et * 151.0);
        data.parameters.Set(201, c.type + 1);
        Run([&](TProjektiTiedotFRM& d) {
            EXPECT_EQ(d.EtNumber(), c.et);
            EXPECT_EQ(d.EnergyClass(), c.expected);
            EXPECT_EQ(d.Label19.Caption(), platform::FormatFixed(c.et, 0) + "  (" + Text(402, c.expected) + ")");
            EXPECT_EQ(d.GroupText(), Text2(312, c.type + 1));
            d.PeruutaBTN.Click();
        });
    }
}

TEST_F(CertificateDialog, EtIsRoundedUpAndFollowsTheChosenSpace) {
    data.parameters.Set(201, 0);  // no building type: the built-in limits
    SetSpace(0, 100.0, 15020.0);  // 150.2 -> 151, class 2
    // A space with no floor area; choosing it must not divide by zero, so the figures already
    // shown stay.
    AddHeatedSpace("Varasto", 0.0, 900.0);
    AddHeatedSpace("Toimisto", 10.0, 3300.0);
    // Space number 0 holds the total of the whole building.
    SetResult(734, 0, 19220.0);
    // Key 200 = 1 chooses combo item 1, the first space: 15020 / 100 = 150.2, rounded up to 151,
    // class 2.
    data.parameters.Set(200, 1);
    Run([](TProjektiTiedotFRM& d) {
        EXPECT_EQ(d.EtNumber(), 151.0);
        EXPECT_EQ(d.EnergyClass(), 2);
        const std::string first = d.Label19.Caption();
        d.ComboBox41.UserSelect(2);  // no floor area: the figures stay
        EXPECT_EQ(d.Label19.Caption(), first);
        EXPECT_EQ(d.EtNumber(), 151.0);
        d.ComboBox41.UserSelect(3);  // 330
        EXPECT_EQ(d.EtNumber(), 330.0);
        EXPECT_EQ(d.EnergyClass(), 7);
        d.ComboBox41.UserSelect(0);  // the building: 19220 kWh over 110 m2
        // Item 0 is the building: 19220 / (100 + 0 + 10) = 174.7, rounded up to 175. Item 3 gives
        // 3300 / 10 = 330, past 321, so class 7.
        EXPECT_EQ(d.EtNumber(), 175.0);
        d.PeruutaBTN.Click();
    });
}

TEST(EnergyClassScale, DamagedLimitLinesChangeOnlyWhatTheyHold) {
    suite_test::ScratchFolder scratch{"kalvoneri_limits"};
    // A second vocabulary with damaged lines: in section 401 one line is full and one holds
    // letters; section 411 holds a broken band, a short band and a band starting with 0; section
    // 412 holds only letters.
    const std::string path = scratch.Write("lang101.dat",
                                           "[ ==== 401 ==== ]\n"
                                           "10;11;20;21;30;31;40;41;50;51;60;61\n"
                                           "10;11;20;kolmekymmentä;30;31\n"
                                           "\n"
                                           "[ ==== 411 ==== ]\n"
                                           "100;kymmenen\n"
                                           "200;110;0.2;215;0.6;252;0.6;332;0.6;462;0.6\n"
                                           "0;70;0;106;0;130;0;210;0;340;0;410;0\n"
                                           "[ ==== 412 ==== ]\n"
                                           "abc\n");
    KieliSanasto v;
    // LoadSecond returns 0 when the file is read.
    ASSERT_EQ(v.LoadSecond(path), 0);
    const ClassLimits defaults = {150, 151, 170, 171, 190, 191, 230, 231, 270, 271, 320, 321};
    ClassLimits l = defaults;
    ReadClassLimits(v, 1, l);
    EXPECT_EQ(l, (ClassLimits{10, 11, 20, 21, 30, 31, 40, 41, 50, 51, 60, 61}));
    l = defaults;
    // Only 10, 11 and 20 come before the letters; every later limit keeps its default value.
    ReadClassLimits(v, 2, l);  // stops at the letters
    EXPECT_EQ(l, (ClassLimits{10, 11, 20, 171, 190, 191, 230, 231, 270, 271, 320, 321}));
    for (int group : {0, 3, 4, 99}) {  // empty line, past the section, no line
        l = defaults;
        ReadClassLimits(v, group, l);
        EXPECT_EQ(l, defaults) << group;
    }
    // The broken and the short band are skipped: the band without an upper bound holds.
    l = defaults;
    // Area 50 for group 1 takes 70 from the band starting with 0, and ApplyAreaBand reports true.
    EXPECT_TRUE(ApplyAreaBand(v, 1, 50.0, l));
    EXPECT_EQ(l[0], 70.0);
    l = defaults;
    // Groups 2 and 5 find no usable band: both calls return false and leave the limits untouched.
    EXPECT_FALSE(ApplyAreaBand(v, 2, 50.0, l));
    EXPECT_FALSE(ApplyAreaBand(v, 5, 50.0, l));
    EXPECT_EQ(l, defaults);
}

namespace {

// The export into a program folder of the test's own, with the shipped exchange file.
class CertificateExport : public CertificateDialog {
protected:
    // Builds the certificate folder in scratch with a copy of the shipped exchange file.
    // programPath points into scratch, so the dialog's paths (checked as Exchange() and Program())
    // fall into this folder.
    void SetUp() override {
        CertificateDialog::SetUp();
        if (IsSkipped()) return;
        folder = Scratch() + "/energiatodistus";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(kalvoneri_test::kInstall + "/energiatodistus/tulokset.dat", Exchange());
        data.programPath = Scratch() + "/Kalvoneri";
        // One house of 100 m2: heating 10000, appliances 3000, cooling 500 kWh a year.
        SetSpace(0, 100.0, 13500.0);
        SetResult(733, 1, 10000.0);
        SetResult(600, 1, 3000.0);
        SetResult(728, 1, 500.0);
    }
    std::string Exchange() const { return folder + "/tulokset.dat"; }
    std::string Program() const { return folder + "/Energiatodistus"; }
    std::string Pdf() const { return folder + "/energiatodistus.pdf"; }
    // Only the script's existence matters; starting it is recorded by the shell service, not run.
    void InstallProgram() { scratch.Write("energiatodistus/Energiatodistus", "#!/bin/sh\n"); }
    // Adds one building component with name, group, U value, area, number of pieces, g value and
    // frame factor; the other doubles are zero.
    void AddComponent(const char* name, int group, double u, double area, double pieces, double g, double frame) {
        const char* t[rakosa::kTexts] = {name, "", "", "", ""};
        double d[rakosa::kDoubles] = {};
        d[rakosa::kU] = u;
        d[rakosa::kArea] = area;
        d[rakosa::kPieces] = pieces;
        d[rakosa::kG] = g;
        d[rakosa::kFrameFactor] = frame;
        const int i[rakosa::kInts] = {group, 0, 1, -1, 0, 0};
        data.components.AddRow(t, d, i);
    }
    // Presses the export, then closes the dialog.
    void Export(std::function<void(TProjektiTiedotFRM&)> before = {}) {
        Run([&](TProjektiTiedotFRM& d) {
            if (before) before(d);
            d.BitBtn1.Click();
            d.PeruutaBTN.Click();
        });
    }
    CSVTiedosto Written() const {
        CSVTiedosto f;
        // Comment stripping is off, so a line carrying "//" stays visible to the check in the
        // first export test.
        f.stripComments = 0;
        EXPECT_EQ(f.Load(Exchange()), 0);
        return f;
    }
    std::vector<std::string> Section(const CSVTiedosto& f, int section) const {
        std::vector<std::string> out;
        for (int i = 1; i <= f.LineCount(section); ++i) out.push_back(f.Line(section, i));
        return out;
    }
    std::string folder;
};

}  // namespace

TEST_F(CertificateExport, WritesTheFiguresAndStartsTheProgram) {
    InstallProgram();
    // An old PDF is placed so the test can show the export removes it before starting the program.
    scratch.Write("energiatodistus/energiatodistus.pdf", "%PDF-1.4 old");
    AddComponent("Ulkoseinä", 2, 0.17, 120.0, 1.0, 0.0, 0.0);
    AddComponent("Ikkuna 12x12", 4, 1.0, 1.44, 5.0, 0.45, 0.75);
    AddComponent("Ulko-ovi", 4, 1.0, 2.1, 1.0, 0.0, 0.0);
    AddComponent("Piippu", 5, 2.0, 1.0, 1.0, 0.0, 0.0);
    AddComponent("Poistettu ikkuna", 4, 1.0, 1.0, 0.0, 0.5, 0.7);
    ZELlukuparivektori& p = data.parameters;
    p.Set(202, 1);
    p.Set(203, 1);
    p.Set(301, 2000);  // remark page 1, measure 1: heat
    p.Set(302, 500);   // electricity
    p.Set(349, 800);   // remark page 5, measure 3: cooling, more than the cooling itself
    data.projectTexts.ReplaceLine(101, 1, "Koivukuja 3");
    data.projectTexts.AppendLine(205, "Aurinkopaneelit");

    Export();
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.shown[0].text;
    ASSERT_EQ(services.shell.started.size(), 1u);
    // One start: Program() with no arguments and the certificate folder as the working folder.
    EXPECT_EQ(services.shell.started[0].program, Program());
    EXPECT_TRUE(services.shell.started[0].arguments.empty());
    EXPECT_EQ(services.shell.started[0].workingDir, folder);
    EXPECT_FALSE(std::filesystem::exists(Pdf()));

    const CSVTiedosto f = Written();
    for (const std::string& line : f.lines.Lines()) EXPECT_EQ(line.find("//"), std::string::npos) << line;
    EXPECT_EQ(Section(f, 151), (std::vector<std::string>{"1", "1", " "}));
    // The class ranges for the 100 m2 house come from its upper limits 90, 155, 192, 272, 402 and
    // 472. Each range starts one above the previous upper limit; the first has no lower end and
    // the last no upper end.
    EXPECT_EQ(Section(f, 152), (std::vector<std::string>{"  - 90", "91 - 155", "156 - 192", "193 - 272", "273 - 402",
                                                         "403 - 472", "  473 -"}));
    EXPECT_STREQ(f.Line(201, 1), " ");
    EXPECT_STREQ(f.Line(201, 2), "x");
    EXPECT_EQ(std::string(f.Line(201, 3)), Text2(301, 1));
    EXPECT_STREQ(f.Line(201, 4), "Koivukuja 3");
    EXPECT_STREQ(f.Line(201, 9), "1");
    EXPECT_STREQ(f.Line(201, 18), "135");
    EXPECT_STREQ(f.Line(201, 19), "2");
    EXPECT_EQ(std::string(f.Line(201, 20)), Text2(312, 1));
    EXPECT_STREQ(f.Line(301, 1), "100");
    EXPECT_STREQ(f.Line(301, 21), "10000");
    EXPECT_STREQ(f.Line(301, 24), "13500");
    EXPECT_STREQ(f.Line(301, 25), "135");
    // Walls to class 1, the window to 5 with g / 0.9 and its frame, the door to 4; the chimney
    // (group 5) and the window of no pieces are left out.
    EXPECT_EQ(Section(f, 311), (std::vector<std::string>{"Ulkoseinä"}));
    EXPECT_EQ(Section(f, 315), (std::vector<std::string>{"Ikkuna 12x12"}));
    // The window area is 1.44 × 5 pieces = 7.20, and its g value is 0.45 / 0.9 = 0.50.
    EXPECT_EQ(Section(f, 325), (std::vector<std::string>{"7.20"}));
    EXPECT_EQ(Section(f, 335), (std::vector<std::string>{"1.00"}));
    EXPECT_EQ(Section(f, 345), (std::vector<std::string>{"0.50"}));
    EXPECT_EQ(Section(f, 355), (std::vector<std::string>{"0.75"}));
    EXPECT_EQ(Section(f, 314), (std::vector<std::string>{"Ulko-ovi"}));
    EXPECT_EQ(Section(f, 324), (std::vector<std::string>{"2.10"}));
    EXPECT_EQ(Section(f, 334), (std::vector<std::string>{"1.00"}));
    EXPECT_TRUE(Section(f, 312).empty());
    EXPECT_EQ(Section(f, 505), (std::vector<std::string>{"Aurinkopaneelit"}));
    EXPECT_STREQ(f.Line(521, 1), "2000");
    EXPECT_STREQ(f.Line(521, 3), " ");
    // Savings 2000, 500, 800: (8000 + 2500 + 0) / 100 = 105, class B of the 100 m2 house.
    EXPECT_EQ(Section(f, 531), (std::vector<std::string>{"2000", "500", "800", "105", "B"}));
    // No consumption page for a small house: its section keeps the template's blanks.
    EXPECT_EQ(Section(f, 601), std::vector<std::string>(19, " "));
}

TEST_F(CertificateExport, KeepsWhatTheCertificateDoesNotHold) {
    InstallProgram();
    // An exchange file of its own with remarks of an earlier export and a short section 601.
    scratch.Write("energiatodistus/tulokset.dat",
                  "[ ==== 201 ==== ]\n[ ==== 501 ==== ]\nvanha huomio\n[ ==== 531 ==== ]\n1\n2\n3\n4\nA\n"
                  "[ ==== 601 ==== ]\n1\n2\n3\n4\n5\nkuusi\nseitsemän\n[ ==== 999 ==== ]\nloppu\n");
    ZELlukuparivektori& p = data.parameters;
    p.Set(201, 3);  // a block of flats, group 3
    p.Set(206, 1);  // an existing building: the consumption page, no remarks
    p.Set(203, 0);
    // Key 261 appears as the first and last items of section 601, and key 277 as item 12, written
    // with two decimals.
    p.Set(261, 2023);
    p.Set(276, 1);
    p.Set(277, 12.5);
    // Consumption texts of one line: the lines it lacks go out as the file's empty text.
    data.projectTexts.DeleteSection(307, 0);
    data.projectTexts.AppendLine(307, "Lahti");
    Export([](TProjektiTiedotFRM& d) { EXPECT_TRUE(d.TabSheet11.TabVisible()); });
    EXPECT_EQ(services.shell.started.size(), 1u);
    // What the file had no section for is named, item by item.
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const std::string& told = services.messages.shown[0].text;
    EXPECT_NE(told.find(Exchange()), std::string::npos) << told;
    // The message names each section the file lacks, with its item range.
    for (const char* part : {"ei siirretty:\nosa 151, kohdat 1-3\nosa 152, kohdat 1-7\n", "\nosa 401, kohdat 1-12\n"})
        EXPECT_NE(told.find(part), std::string::npos) << told;
    // Section 601 exists, though short, so it is not named: it is filled out to 19 lines. Items
    // the export does not write keep the file's own text, and items without a value become blanks.
    EXPECT_EQ(told.find("osa 601"), std::string::npos) << told;
    const CSVTiedosto f = Written();
    EXPECT_EQ(Section(f, 501), (std::vector<std::string>{"vanha huomio"}));
    // With remarks off, sections 501 and 531 keep the earlier export's lines. Section 999, unknown
    // to the export, is also kept.
    EXPECT_EQ(Section(f, 531), (std::vector<std::string>{"1", "2", "3", "4", "A"}));
    const std::vector<std::string> s601 = Section(f, 601);
    ASSERT_EQ(s601.size(), 19u);
    EXPECT_EQ(s601[0], "2023");
    EXPECT_EQ(s601[1], " ");
    EXPECT_EQ(s601[2], " ");
    EXPECT_EQ(s601[5], "kuusi");
    EXPECT_EQ(s601[6], "seitsemän");
    EXPECT_EQ(s601[10], " ");
    EXPECT_EQ(s601[11], "12.50");
    EXPECT_EQ(s601[18], "2023");
    EXPECT_EQ(Section(f, 999), (std::vector<std::string>{"loppu"}));
    // A section missing from the file is not created, so reading it gives kNoText.
    EXPECT_STREQ(f.Line(151, 1), CSVTiedosto::kNoText);  // not in the file: not made
    EXPECT_STREQ(f.Line(201, 18), "135");
    EXPECT_EQ(f.LineCount(201), 20);
}

TEST_F(CertificateExport, FailuresSayWhatHappenedAndStartNothingUnsound) {
    // The bytes of the exchange file, none when it is not a file.
    auto bytes = [this]() -> std::optional<std::string> {
        std::string out;
        if (!std::filesystem::is_regular_file(Exchange()) || !platform::ReadTextFile(Exchange(), out)) return std::nullopt;
        return out;
    };
    // The shipped bytes, written back before every case so each case starts from the same exchange
    // file.
    const std::string template_ = bytes().value_or("");
    // started and written give the expected outcome: a program start and a change in the exchange
    // file's bytes. For example, with no exchange file the program still starts silently, while
    // zero area or an unreadable file stops both.
    const struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<std::string()> message;  // "" for none
        bool started;
        bool written;
    } cases[] = {
        {"a PDF that cannot be deleted",
         [&] {
             InstallProgram();
             // A folder with a file inside it sits at the PDF's path, so the old PDF cannot be
             // removed; the figures are still written but the program is not started.
             scratch.Write("energiatodistus/energiatodistus.pdf/open.lock", "x");
         },
         [&] { return Text(32, 1); }, false, true},
        {"no exchange file", [&] {
             InstallProgram();
             std::filesystem::remove(Exchange());
         },
         [] { return std::string(); }, true, false},
        {"no certificate program", [] {},
         [&] { return FillIn(Text(32, 3), Exchange()) + "\n" + FillIn(Text(32, 4), Program()); }, false, true},
        {"no certificate program, no exchange file", [&] { std::filesystem::remove(Exchange()); },
         [&] {
             return "Energiatodistuksen siirtotiedostoa " + Exchange() + " ei ole, joten lukuja ei kirjoitettu.\n" +
                    FillIn(Text(32, 4), Program());
         },
         false, false},
        {"zero area", [&] {
             InstallProgram();
             SetSpace(0, 0.0, 13500.0);
         },
         [&] { return Text(32, 2); }, false, false},
        {"an empty exchange file", [&] {
             InstallProgram();
             scratch.Write("energiatodistus/tulokset.dat", "");
         },
         [&] { return "Tiedostoa ei voitu lukea:\n" + Exchange() + "\n\n"; }, false, false},
        {"a binary exchange file", [&] {
             InstallProgram();
             // Bytes that are not text; the export must refuse to read them as an exchange file.
             scratch.Write("energiatodistus/tulokset.dat", std::string("\x7f" "ELF\0\x01\x02\xff\xfe", 9));
         },
         [&] { return "Tiedostoa ei voitu lukea:\n" + Exchange() + "\n\n"; }, false, false},
        {"an exchange folder", [&] {
             InstallProgram();
             std::filesystem::remove(Exchange());
             std::filesystem::create_directories(Exchange());
         },
         [&] { return "Tiedostoa ei voitu lukea:\n" + Exchange() + "\n\n"; }, false, false},
        {"a file in place of the certificate folder", [&] {
             InstallProgram();
             std::filesystem::remove_all(folder);
             scratch.Write("energiatodistus", "x");
         },
         [&] { return "Tiedostoa ei voitu kirjoittaa:\n" + Exchange() + "\n\nKansiota ei ole: " + folder; }, false, false},
        {"a program that does not start", [&] {
             InstallProgram();
             services.shell.succeed = false;
         },
         [&] { return FillIn(Text(32, 7), Program()); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh folder, the shipped file, a 100 m2 house, a working shell
        // and no recorded starts or messages.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        scratch.Write("energiatodistus/tulokset.dat", template_);
        SetSpace(0, 100.0, 13500.0);
        services.shell.succeed = true;
        services.shell.started.clear();
        services.messages.shown.clear();
        c.arrange();
        // Bytes before the export; comparing them afterwards shows whether the file was written,
        // including when it only appears or disappears.
        const auto before = bytes();
        Export();
        const std::string expected = c.message();
        if (expected.empty()) {
            EXPECT_TRUE(services.messages.shown.empty());
        } else {
            // The whole message, or its beginning where it goes on with the reason in words.
            ASSERT_EQ(services.messages.shown.size(), 1u);
            // Only the expected start is compared, because some messages go on with the system's
            // reason.
            EXPECT_EQ(services.messages.shown[0].text.substr(0, expected.size()), expected);
            // Read and write failures must also carry the sentence checked here, after the reason.
            if (expected.rfind("Tiedostoa ei voitu", 0) == 0) {
                EXPECT_NE(services.messages.shown[0].text.find("tietoja ei siirretty."), std::string::npos);
            }
        }
        EXPECT_EQ(services.shell.started.size(), c.started ? 1u : 0u);
        EXPECT_EQ(bytes() != before, c.written);
    }
}

TEST_F(CertificateExport, LongLinesAndAnOlderShortSectionStayInTheirSections) {
    InstallProgram();
    // A 100000-character line in section 201, a section 301 with one line and a section 302 after
    // it.
    const std::string longLine(100000, 'x');
    scratch.Write("energiatodistus/tulokset.dat",
                  "[ ==== 201 ==== ]\n" + longLine + "\n[ ==== 301 ==== ]\n1\n[ ==== 302 ==== ]\nseuraava\n");
    Export();
    ASSERT_EQ(services.messages.shown.size(), 1u);  // the sections the short file lacks
    EXPECT_NE(services.messages.shown[0].text.find("osa 401"), std::string::npos) << services.messages.shown[0].text;
    const CSVTiedosto f = Written();
    EXPECT_EQ(f.LineCount(201), 20);
    // The long line neither splits nor spills: section 201 holds its 20 items, section 301 grows
    // to 25 with the ET 135 last, and section 302 keeps its line.
    EXPECT_EQ(f.LineCount(301), 25);
    EXPECT_STREQ(f.Line(301, 25), "135");
    EXPECT_EQ(Section(f, 302), (std::vector<std::string>{"seuraava"}));
}

TEST_F(CertificateDialog, ShippedExchangeFileHoldsEveryItemTheExportWrites) {
    CSVTiedosto f;
    // With comments stripped, the shipped template must hold only blanks in every item.
    f.stripComments = 1;
    ASSERT_EQ(f.Load(kalvoneri_test::kInstall + "/energiatodistus/tulokset.dat"), 0);
    // Each section is mapped to the least number of lines the export writes into it. Remark pages
    // 1 to 5 need sections 511 to 515 with 3 lines and 521 to 525 with 9 lines. The list sections
    // need only to exist.
    std::map<int, int> lines = {{151, 3}, {152, 7}, {201, 20}, {301, 25}, {401, 12}, {531, 5}, {601, 19}};
    for (int p = 1; p <= 5; ++p) {
        lines[510 + p] = 3;
        lines[520 + p] = 9;
    }
    for (int s : {311, 312, 313, 314, 315, 316, 321, 322, 323, 324, 325, 331, 332, 333, 334, 335, 345, 355, 501,
                  502, 503, 504, 505, 506})
        lines[s] = 0;
    for (const auto& [section, count] : lines) {
        EXPECT_TRUE(f.HasSection(section)) << section;
        EXPECT_GE(f.LineCount(section), count) << section;
        for (int i = 1; i <= f.LineCount(section); ++i) EXPECT_STREQ(f.Line(section, i), " ") << section << "/" << i;
    }
}
