// The design page and the design report: the choices of the page, the check tree with its lights
// and total, the report lines, and members that cannot be checked, which never pass.
#include "hirvela/ui/Mitoitussivu.h"

#include "hirvela/ui/tests/DesignTestModel.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using huitest::DesignModel;

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class DesignPage : public DesignModel {};

TEST_F(DesignPage, ChoicesOfTheActiveCode) {
    Open(48, 198);
    doc->profiles.AddFromLine("D 150;2;150;0;0;0;0;0;0;0;0;0");
    doc->profiles.activeRow = 7;  // outside the table
    platform::ComboBox material(&form), service(&form), section(&form);
    platform::ListBox info(&form);
    FillMaterialCombo(&form, &material, doc.get());
    FillMoistureClassCombo(&form, &service, doc.get());
    FillSectionCombo(&form, &section, doc.get());
    EXPECT_EQ(material.Text(), "C24");
    EXPECT_EQ(service.Text(), "Käyttöluokka 1");
    // No row of the library is in use: none is chosen for the user, and the section shows "?".
    ASSERT_EQ(section.Items().Count(), 2);
    EXPECT_EQ(section.ItemIndex(), -1);
    ListSectionInfo(&form, &info, doc.get());
    EXPECT_EQ(info.Items().ToVector(), std::vector<std::string>{"?"});
    doc->profiles.activeRow = 0;
    FillSectionCombo(&form, &section, doc.get());
    EXPECT_EQ(section.ItemIndex(), 0);
    ListSectionInfo(&form, &info, doc.get());
    EXPECT_EQ(info.Items().ToVector(), (std::vector<std::string>{"MATERIAALI: C24", "MUOTO: Suorakaide",
                                                                 "LEVEYS: 48 mm", "KORKEUS:198 mm"}));
    doc->profiles.activeRow = doc->profiles.count - 1;
    ListSectionInfo(&form, &info, doc.get());
    EXPECT_EQ(info.Items().ToVector(),
              (std::vector<std::string>{"MATERIAALI: C24", "MUOTO: Pyöreä", "HALKAISIJA: 150 mm"}));

    // Code 1 has no table shipped, and an empty library shows "?".
    doc->designCode = 1;
    doc->profiles.Clear();
    FillMaterialCombo(&form, &material, doc.get());
    FillSectionCombo(&form, &section, doc.get());
    ListSectionInfo(&form, &info, doc.get());
    EXPECT_EQ(material.Items().Count(), 0);
    EXPECT_EQ(material.ItemIndex(), -1);
    EXPECT_EQ(section.Items().Count(), 0);
    EXPECT_EQ(info.Items().ToVector(), std::vector<std::string>{"?"});
}

// A check that did not run is never shown as passed: a group switched on without a combination of
// its kind reads "?" with the reason, and with no check switched on there is no total at all. Only
// the value 1 switches a check on; a stored 2 leaves it off as 0 does.
TEST_F(DesignPage, AGroupThatCheckedNothingIsNeverAPass) {
    const std::string noStress = "Kuormitusyhdistelmissä ei ole jännitystarkastelua",
                      noDeflection = "Kuormitusyhdistelmissä ei ole siirtymätarkastelua",
                      nothing = "Yhtään tarkastelua ei ole valittu";
    struct Case {
        const char* name;
        int kind;    // of the joist's only combination
        int switches;  // of all four checks
        std::vector<std::string> tree;  // the top nodes, each followed by its first line
        std::string reason;             // on the total line
        std::vector<std::string> report;  // lines the printout holds
    };
    const Case cases[] = {
        {"no deflection combination", 1, 1,
         {"JÄNNITYSTARKASTELUT: (143 %)", "KY1 (143 %), Aikaluokka = Keskipitkä", "SIIRTYMÄTARKASTELUT: (? %)",
          noDeflection + ": siirtymiä ei tarkastettu"},
         noDeflection,
         {"MITOITUS, JÄNNITYSTARKASTELUT: (KA = 143 %)", "MITOITUS, SIIRTYMÄTARKASTELUT: (KA = ? %)",
          noDeflection + ": siirtymiä ei tarkastettu"}},
        {"no stress combination", 2, 1,
         {"JÄNNITYSTARKASTELUT: (? %)", noStress + ": jännityksiä ei tarkastettu", "SIIRTYMÄTARKASTELUT: (167 %)",
          "KY1 (167 %), Aikaluokka = Keskipitkä"},
         noStress,
         {"MITOITUS, JÄNNITYSTARKASTELUT: (KA = ? %)", noStress + ": jännityksiä ei tarkastettu",
          "MITOITUS, SIIRTYMÄTARKASTELUT: (KA = 167 %)"}},
        {"only a combination without checks", 3, 1,
         {"JÄNNITYSTARKASTELUT: (? %)", noStress + ": jännityksiä ei tarkastettu", "SIIRTYMÄTARKASTELUT: (? %)",
          noDeflection + ": siirtymiä ei tarkastettu"},
         noStress,
         {"MITOITUS, JÄNNITYSTARKASTELUT: (KA = ? %)", "MITOITUS, SIIRTYMÄTARKASTELUT: (KA = ? %)"}},
        {"switches 2", 1, 2, {}, nothing, {nothing + ": mitään ei tarkastettu"}},
        {"switches 0", 1, 0, {}, nothing, {nothing + ": mitään ei tarkastettu"}},
    };
    for (const Case& c : cases) {
        Joist();
        OneCombination(c.kind, {0, 0, 1.0});
        Solve();
        MitoitusAsetukset& s = doc->settings;
        s.stressChecks = s.displacementChecks = s.bucklingChecks = s.lateralBucklingChecks = c.switches;
        EXPECT_EQ(Run(), -1) << c.name;
        EXPECT_EQ(TotalLight(Run()), kTotalNone) << c.name;
        EXPECT_EQ(label.Caption(), "Kokonaiskäyttöaste = ? % (" + c.reason + ")") << c.name;
        std::vector<std::string> tree;
        for (int i = 0; i < form.Tree.Count(); ++i) {
            const platform::TreeNode* group = form.Tree.Item(i);
            if (group->Parent()) continue;
            tree.push_back(group->Text());
            if (group->Count() > 0) tree.push_back(group->Item(0)->Text());
            // A group whose combination is missing has no pass light.
            if (group->Text().find("(? %)") != std::string::npos) {
                EXPECT_EQ(group->ImageIndex(), kLightInformation) << c.name;
                EXPECT_EQ(group->Item(0)->ImageIndex(), kLightInformation) << c.name;
            }
        }
        EXPECT_EQ(tree, c.tree) << c.name;
        const std::vector<std::string> report = Report();
        EXPECT_EQ(report[4], "Kokonaiskäyttöaste = ?") << c.name;
        for (const std::string& line : c.report) EXPECT_TRUE(Contains(report, line)) << c.name << ": " << line;
    }
}

// The joist against its hand values: bending 13.68 MPa of fm,d = 24 x 0.8 / 1.3 (93 %).
TEST_F(DesignPage, JoistInTreeAndReport) {
    Joist();
    doc->settings.displacementChecks = 0;
    doc->informationSwitch = 1;
    doc->expandAll = 1;
    EXPECT_EQ(Run(), 1);
    const std::vector<std::string> tree = form.TreeTexts();
    ASSERT_GE(tree.size(), 10u);
    EXPECT_EQ(tree[0], "MATERIAALITIEDOT (Ominaisarvot):");
    EXPECT_EQ(tree[1], "  fm,k (Mz) = 24.00 MPa");
    EXPECT_EQ(tree[8], "  E 0.05 (lujuus) = 7400 MPa");
    EXPECT_EQ(tree[9], "  E 0,mean (siirtymä) = 11000 MPa");
    EXPECT_TRUE(Contains(tree, "JÄNNITYSTARKASTELUT: (93 %)"));
    EXPECT_TRUE(Contains(tree, "  KY1 (93 %), Aikaluokka = Keskipitkä"));
    EXPECT_TRUE(Contains(tree, "    Taivutus = 13.68 MPa (93 %)"));
    EXPECT_TRUE(Contains(tree, "    Mz_max = 4.29 kNm"));
    EXPECT_TRUE(Contains(tree, "    MATERIAALITIEDOT (Laskenta-arvot):"));
    EXPECT_TRUE(Contains(tree, "      fm,d (Mz) = 14.77 MPa"));
    EXPECT_TRUE(Contains(tree, "      E 0,mean (siirtymä) = 11000 MPa"));
    // No tension line was shown, so bending with tension is not either.
    EXPECT_FALSE(HasNode("Taivutus + veto"));
    const platform::TreeNode* bending = NodeText("Taivutus = 13.68 MPa (93 %)");
    ASSERT_TRUE(bending);
    EXPECT_EQ(bending->ImageIndex(), kLightPass);
    EXPECT_TRUE(bending->Parent()->Expanded());
    EXPECT_EQ(label.Caption(), "Kokonaiskäyttöaste = 92.6 %");

    doc->printout[7] = doc->printout[8] = 0;
    std::vector<std::string> report = Report();
    EXPECT_EQ(report[4], "Kokonaiskäyttöaste:\t92.6 %");
    EXPECT_TRUE(Contains(report, "MITOITUS, JÄNNITYSTARKASTELUT: (KA = 93 %)"));
    EXPECT_TRUE(Contains(report, "KY1 (93 %), Aikaluokka = Keskipitkä"));
    EXPECT_TRUE(Contains(report, "Taivutus:\t13.68 MPa (93 %)"));
    EXPECT_TRUE(Contains(report, "Mz_max:\t4.29 kNm"));
    EXPECT_FALSE(Contains(report, " "));
    EXPECT_FALSE(Contains(report, "MATERIAALITIEDOT (Laskenta-arvot):"));
    doc->printout[8] = 1;
    report = Report();
    EXPECT_TRUE(Contains(report, " "));
    EXPECT_TRUE(Contains(report, "fm,d (Mz):\t14.77 MPa"));
}

// A utilisation of exactly 100 % passes, 100.01 % fails: the design value of bending is set to
// the bending stress itself, then a little below it.
TEST_F(DesignPage, HundredPercentIsTheLimit) {
    OpenOnTestTable(3, 60, 100);
    SetMember(4000);
    OneCombination(1, {1.0});
    Point(0, 2000, 2000);
    Solve();
    doc->settings.lateralBucklingChecks = 0;
    doc->settings.displacementChecks = 0;
    ResultTable rows(2, 2);
    ASSERT_EQ(CheckStresses(*doc, 0, rows), kChecked);
    double sigma = 0;
    for (int r = 0; r < rows.count; ++r)
        if (rows.GetInt(r, 0) == 4) sigma = rows.GetDouble(r, 0);
    ASSERT_GT(sigma, 0);

    struct Case {
        double divisor;
        int result, image;
        const char* total;
    };
    for (const Case c : {Case{1.0, 1, kLightPass, "Kokonaiskäyttöaste = 100.0 %"},
                         Case{1.0001, 0, kLightFail, "Kokonaiskäyttöaste = 100.0 %"}}) {
        SetTestProperty(3, 1, sigma / c.divisor);
        EXPECT_EQ(Run(), c.result) << c.divisor;
        EXPECT_EQ(label.Caption(), c.total);
        const platform::TreeNode* group = form.Tree.Top(0);
        ASSERT_TRUE(group && group->Count() == 1);
        const platform::TreeNode* combination = group->Item(0);
        const platform::TreeNode* line = nullptr;
        for (int i = 0; i < combination->Count(); ++i)
            if (combination->Item(i)->Text().rfind("Taivutus = ", 0) == 0) line = combination->Item(i);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->ImageIndex(), c.image);
        EXPECT_EQ(combination->ImageIndex(), c.image);
        EXPECT_EQ(group->ImageIndex(), c.image);
    }
}

// A deflection combination with its own allowed deflection of 20 mm and a largest displacement
// of 10 mm (the modulus is set so that the mid-span deflection is 10 mm).
TEST_F(DesignPage, OwnAllowedDeflection) {
    OpenOnTestTable(2, 50, 100);
    SetMember(6000);
    KuormaYhdVektori& c = doc->loads.combinations;
    c.Clear();
    c.AddHeader(0, 2, -20.0);
    c.AddFactor(0, 1, 1.0);
    Uniform(1, 0.1);
    Solve();
    ResultTable spans(11);
    ASSERT_EQ(SpanDisplacementMaxima(*doc, 0, spans), kChecked);
    const double d = std::max(spans.GetDouble(0, 3), spans.GetDouble(0, 6));
    ASSERT_GT(d, 0);
    SetTestProperty(2, 7, 10000.0 * d / 10.0);
    doc->settings.stressChecks = 0;
    doc->expandAll = 1;
    EXPECT_EQ(Run(), 1);
    const platform::TreeNode* combination = form.Tree.Top(0)->Item(0);
    EXPECT_EQ(combination->Text().rfind("KY1 (50 %), KY:llä oma Usall (=20.00 mm), Aikaluokka = ", 0), 0u)
        << combination->Text();
    EXPECT_EQ(combination->Item(0)->Text(), "Aukko 1 (x = 0.0 - 6000.0)");
    EXPECT_EQ(combination->Item(0)->Item(0)->Text(), "Uy,tot = 10.00 mm, Uy,muuttuva = 10.00 mm (50 %)");
    EXPECT_EQ(label.Caption(), "Kokonaiskäyttöaste = 50.0 %");
}

// Members whose checks cannot run read "?" with the reason, never a pass.
TEST_F(DesignPage, UncheckableMembersAreNeverAPass) {
    struct Case {
        const char* name;
        std::function<void(HIRVELA_data&)> spoil;
        const char* reason;
        const char* total;  // the reason on the total line
    };
    const Case cases[] = {
        {"unsolved", [](HIRVELA_data& d) { d.solved = 0; }, "Laskentamallia ei ole ratkaistu: ",
         "Laskentamallia ei ole ratkaistu"},
        {"no loads",
         [](HIRVELA_data& d) {
             while (d.loads.count > 0) d.loads.DeleteRow(0);
             d.solved = 0;
         },
         "Kuormia ei ole: ", "Kuormia ei ole"},
        {"code 2", [](HIRVELA_data& d) { d.designCode = 2; },
         "Mitoitusnormin materiaalitiedot puuttuvat (Rajatila.dat",
         "Mitoitusnormin materiaalitiedot puuttuvat (Rajatila.dat ei ole asennettu)"},
        {"zero size",
         [](HIRVELA_data& d) {
             const double zero = 0.0;
             d.profiles.SetRowField(0, 1, nullptr, &zero, nullptr);
         },
         "Poikkileikkaus puuttuu", "Poikkileikkaus puuttuu tai sen mitta ei ole positiivinen"},
    };
    for (const Case& c : cases) {
        Joist();
        doc->loads.combinations.AddHeader(1, 2, 0.0);
        doc->loads.combinations.AddFactor(1, 2, 1.0);
        Solve();
        doc->informationSwitch = 1;
        c.spoil(*doc);
        EXPECT_EQ(Run(), -1) << c.name;
        EXPECT_EQ(label.Caption(), std::string("Kokonaiskäyttöaste = ? % (") + c.total + ")") << c.name;
        EXPECT_EQ(TotalLight(-1), kTotalNone);
        for (const char* group : {"JÄNNITYSTARKASTELUT: (? %)", "SIIRTYMÄTARKASTELUT: (? %)"}) {
            const platform::TreeNode* g = NodeText(group);
            ASSERT_TRUE(g) << c.name << " " << group;
            EXPECT_EQ(g->ImageIndex(), kLightInformation);
            const platform::TreeNode* combination = g->Item(0);
            EXPECT_EQ(combination->ImageIndex(), kLightInformation);
            ASSERT_EQ(combination->Count(), 1);
            EXPECT_EQ(combination->Item(0)->Text().rfind(c.reason, 0), 0u) << combination->Item(0)->Text();
        }
        EXPECT_EQ(NodeText("KY1 (? %)")->Item(0)->Text().find("siirtymiä"), std::string::npos);
        EXPECT_NE(NodeText("KY2 (? %)")->Item(0)->Text().find("siirtymiä ei tarkastettu"), std::string::npos);
        const std::vector<std::string> report = Report();
        EXPECT_EQ(report[4], "Kokonaiskäyttöaste = ?") << c.name;
        EXPECT_TRUE(Contains(report, "MITOITUS, JÄNNITYSTARKASTELUT: (KA = ? %)"));
        const auto at = std::find(report.begin(), report.end(), "KY1 (? %)");
        ASSERT_NE(at, report.end());
        EXPECT_EQ(at[1].rfind(c.reason, 0), 0u);
    }
    // Code 2 without its table: the characteristic values say why they are missing; code 1 has
    // no characteristic values at all.
    doc->designCode = 2;
    Run();
    EXPECT_EQ(form.Tree.Top(0)->Text(), "MATERIAALITIEDOT (Ominaisarvot):");
    EXPECT_EQ(form.Tree.Top(0)->Item(0)->Text().rfind("Mitoitusnormin materiaalitiedot puuttuvat", 0), 0u);
    doc->designCode = 1;
    EXPECT_EQ(Run(), -1);
    EXPECT_FALSE(HasNode("MATERIAALITIEDOT (Ominaisarvot):"));
}

// A stored factor of 0 that the dialogs do not take (a buckling length factor, m_rel, the
// cantilever factor) would switch its check off: the check reads "?" with the reason, the rest of
// the combination is computed, and the total is no pass.
TEST_F(DesignPage, AFactorOfZeroLeavesItsCheckUnmadeNeverPassed) {
    struct Case {
        const char* file;
        std::vector<std::string> unchecked;  // lines of the tree that must read "?"
        const char* computed;                // a line of the same project that is still computed
        const char* reason;
        const char* combination;
    };
    const Case cases[] = {
        {"nurjahduskerroin_0.puu",
         {"Puristus = 3.36 MPa (? %, ei tarkastettu: nurjahduspituuden kerroin 0)",
          "Taivutus + puristus = ? (ei tarkastettu: nurjahduspituuden kerroin 0)"},
         "Taivutus = 10.86 MPa (74 %)", "Nurjahduspituuden kerroin 0", "KY1 (? %), Aikaluokka = Keskipitkä"},
        {"kiepahdus_mrel_0.puu",
         {"Taivutus = 10.86 MPa (? %, ei tarkastettu: kiepahduksen hoikkuuden kerroin m_rel 0)"},
         "Leikkaus = 0.61 MPa (25 %)", "Kiepahduksen hoikkuuden kerroin m_rel 0", "KY1 (? %), Aikaluokka = Keskipitkä"},
        {"ulokekerroin_0.puu", {}, nullptr, "Ulokkeen sallitun siirtymän korotuskerroin 0",
         "KY2 (? %), Aikaluokka = Keskipitkä"},
    };
    for (const Case& c : cases) {
        Open();
        std::string message;
        const std::string file = std::string(SUITE_SOURCE_DIR) + "/hirvela/ui/tests/projects/" + c.file;
        ASSERT_EQ(doc->Load(file.c_str(), &message), 0) << c.file << message;
        Solve();
        EXPECT_EQ(Run(), -1) << c.file;
        EXPECT_EQ(label.Caption(), std::string("Kokonaiskäyttöaste = ? % (") + c.reason + ")") << c.file;
        const platform::TreeNode* head = NodeText(c.combination);
        ASSERT_TRUE(head) << c.file;
        EXPECT_EQ(head->ImageIndex(), kLightInformation) << c.file;
        for (const std::string& line : c.unchecked) {
            const platform::TreeNode* n = NodeText(line);
            ASSERT_TRUE(n) << c.file << ": " << line;
            EXPECT_EQ(n->ImageIndex(), kLightInformation);
        }
        if (c.computed) {
            EXPECT_TRUE(NodeText(c.computed)) << c.file << ": " << c.computed;
        }
        const std::vector<std::string> report = Report();
        EXPECT_EQ(report[4], "Kokonaiskäyttöaste = ?") << c.file;
        EXPECT_TRUE(Contains(report, c.combination)) << c.file;
        for (const std::string& line : c.unchecked) {
            const std::size_t eq = line.find(" = ");
            EXPECT_TRUE(Contains(report, line.substr(0, eq) + ":\t" + line.substr(eq + 3))) << c.file << ": " << line;
        }
    }
    // The cantilever's line gives its displacements and says why it has no percent.
    const platform::TreeNode* span = NodeText("Aukko 1 (x = 0.0 - 2000.0)");
    ASSERT_TRUE(span);
    ASSERT_GE(span->Count(), 1);
    EXPECT_NE(span->Item(0)->Text().find(" mm (? %, ei tarkastettu: ulokkeen sallitun siirtymän korotuskerroin 0)"),
              std::string::npos)
        << span->Item(0)->Text();
}

TEST_F(DesignPage, AllowedDisplacementsInTheReport) {
    Joist();
    doc->settings.stressChecks = 0;
    doc->loads.combinations.AddHeader(1, 2, 0.0);
    doc->loads.combinations.AddFactor(1, 2, 1.0);
    Solve();
    MitoitusAsetukset::Limits* l = doc->settings.criteria;

    l[0] = {300, 15, 0, 0};
    l[1] = l[2] = {0, 0, 0, 0};
    std::vector<std::string> report = Report();
    auto at = std::find(report.begin(), report.end(), "Sallitut siirtymät (y-suunta):");
    ASSERT_NE(at, report.end());
    EXPECT_EQ(at[1], "Muuttuvat kuormat, hetkellinen:\tL/300 tai 15.0 mm");
    EXPECT_FALSE(Contains(report, "Sallitut siirtymät (z-suunta):"));

    l[0] = {0, 0, 0, 0};
    l[2] = {200, 0, 0, 0};
    report = Report();
    at = std::find(report.begin(), report.end(), "Sallitut siirtymät (y-suunta):");
    ASSERT_NE(at, report.end());
    EXPECT_EQ(at[1], "Kaikki kuormat, lopullinen:\tL/200");
    EXPECT_EQ(at[2], std::string(36, '-'));

    l[2] = {0, 0, 0, 0};
    report = Report();
    at = std::find_if(report.begin(), report.end(), [](const std::string& s) {
        return s.rfind("MITOITUS, SIIRTYMÄTARKASTELUT: (KA = ", 0) == 0;
    });
    ASSERT_NE(at, report.end());
    EXPECT_EQ(at[1], std::string(36, '-'));
    EXPECT_EQ(at[2].rfind("KY2 (", 0), 0u) << at[2];
    EXPECT_EQ(at[3], "Aukko 1 (x = 0.0 - 4000.0)");
}

}  // namespace
