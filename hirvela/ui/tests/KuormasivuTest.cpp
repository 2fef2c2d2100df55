// The load page: the case selector, the tree of cases, types and loads, the page commands, the
// hit test of the picture and the loads and combinations part of the printout.
#include "hirvela/ui/Kuormasivu.h"

#include "hirvela/ui/Kuormatwnd.h"
#include "hirvela/ui/tests/HirvelaUiTestSupport.h"
#include "platform/graphics/RecordingCanvas.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using huitest::Doc;
using huitest::PageForm;

// The page of a code 3 document with the installed material table, so that the duration classes
// have their Finnish names.
struct Page {
    // Declared first, so the scripted services are built before the document and the form and are
    // destroyed after them.
    platform::TestServices services;
    Doc m;
    PageForm f;
    // The tests rely on what this gives: six cases, the first shown as "Omapaino (Pysyvä)", and
    // case selector names such as "Lumi 80%".
    Page() {
        m.doc.materials.LoadTables(std::string(SUITE_INSTALL_ROOT) + "/Hirvela/hirvela");
        m.doc.designCode = 3;
        m.doc.loads.SetDefaults(3);
    }
    void Fill() { FillLoadTree(&f, &f.Tree, &m.doc); }
    // Only exact node texts match, without the indentation that TreeTexts adds. Because of the
    // post-decrement, a match lowers nth only after the test, so nth 3 passes over three matching
    // nodes and selects the fourth. Non-matching nodes never lower it. ADD_FAILURE marks the test
    // failed but lets it go on with the selection unchanged.
    void Select(const std::string& text, int nth = 0) {
        for (int i = 0; i < f.Tree.Count(); ++i) {
            if (f.Tree.Item(i)->Text() == text && nth-- == 0) {
                f.Tree.SetSelected(f.Tree.Item(i));
                return;
            }
        }
        ADD_FAILURE() << "no node " << text;
    }
    // Gives "(none)" when nothing is selected, so the tests compare strings instead of
    // dereferencing a null node.
    std::string Selected() const { return f.Tree.Selected() ? f.Tree.Selected()->Text() : "(none)"; }
    // Rebuilds the printout into the rich edit on every call and copies its lines out, so a test
    // sees the document as it stands at that moment.
    std::vector<std::string> Report() {
        LoadReport(&f.Report, &m.doc);
        std::vector<std::string> out;
        for (int i = 0; i < f.Report.Lines().Count(); ++i) out.push_back(f.Report.Lines()[i]);
        return out;
    }
};

TEST(LoadPage, TreeShowsCasesTypesLoadsAndTheirValues) {
    Page p;
    p.m.doc.loads.visibleCase = 2;  // "Hyötykuorma", middle-term
    // Load takes case, type, direction, Q1, Q2, x1, x2 and name. Values are held in newtons and
    // millimetres and shown in kN, so -2500 reads "-2.5 kN" and the moment 3000000 reads "3.000
    // kNm". Direction 2 shows as "FY (pääkoord)", while -2 on the line load below shows as "Fy
    // (paikalliskoord)".
    p.m.Load(2, 1, 2, -2500, 0, 1500, 0, "P1");
    p.m.Load(2, 1, 5, 3000000, 0, 0, 0, "M");
    p.m.Load(2, 2, -2, -1.5, -0.5, -1, -1, "q");  // negative x1 and x2: the whole member
    p.m.Load(2, 3, 6, 2.0, 2.0, 1000, 2000, "m2");
    p.m.Load(0, 2, 2, -1, -1, 0, 6000, "other case");
    // With no load to select again, the tree selects the line group of the case, and the fill ends
    // with the filling flag back at 0.
    p.m.doc.loads.selectedRow = -1;
    p.Fill();
    const std::vector<std::string> expected = {
        "Hyötykuorma (Keskipitkä):",
        "  PISTEKUORMAT: (2 kpl)",
        "    1: P1",
        "      Suunta: FY (pääkoord)",
        "      Voima: -2.5 kN",
        "      Paikka x1: 1500.0 mm",
        "    2: M",
        "      Suunta: MY (pääkoord)",
        "      Momentti: 3.000 kNm",
        "      Paikka x1: 0.0 mm",
        "  VIIVAKUORMAT: (1 kpl)",
        "    1: q",
        "      Suunta: Fy (paikalliskoord)",
        "      Alkupään intensiteetti: -1.5 kN/m",
        "      Loppupään intensiteetti: -0.5 kN/m",
        "      Alkupiste x1: 0.0 mm",
        "      Loppupiste x2: 6000.0 mm",
        "  PINTAKUORMAT: (1 kpl)",
        "    1: m2",
        "      Suunta: MZ (pääkoord)",
        "      Alkupään intensiteetti: 2.000 kNm/m2",
        "      Loppupään intensiteetti: 2.000 kNm/m2",
        "      Alkupiste x1: 1000.0 mm",
        "      Loppupiste x2: 2000.0 mm",
    };
    EXPECT_EQ(p.f.TreeTexts(), expected);
    EXPECT_EQ(p.Selected(), "VIIVAKUORMAT: (1 kpl)");
    EXPECT_EQ(p.m.doc.loads.filling, 0);

    // The selected load's node is selected again after a rebuild.
    p.m.doc.loads.selectedRow = p.m.doc.loads.Find(2, 1) + 1;
    // The row set just above now selects the node "2: M". The case answer is 0 though the tree
    // shows case 2 alone, and type 1 is the point group. LoadTreeIndex gives the load's row in the
    // table, and M is row 1.
    p.Fill();
    EXPECT_EQ(p.Selected(), "2: M");
    EXPECT_EQ(LoadTreeCase(&p.f.Tree), 0);
    EXPECT_EQ(LoadTreeType(&p.f.Tree), 1);
    EXPECT_EQ(LoadTreeIndex(&p.f.Tree), 1);
    // m2 gives index 3, its row in the table, though it is the first load of its type.
    p.Select("Alkupiste x1: 1000.0 mm");  // a detail line answers for its load
    EXPECT_EQ(LoadTreeType(&p.f.Tree), 3);
    EXPECT_EQ(LoadTreeIndex(&p.f.Tree), 3);
}

TEST(LoadPage, EmptyCasesAndTheSelectorWithAllCases) {
    Page p;
    // Fill turns a row that does not exist into -1 and selects node 2, the first case's line
    // group.
    p.m.doc.loads.selectedRow = 7;  // no such load
    p.Fill();
    // Six cases, each with its three groups, also when empty; the line group of the first case.
    ASSERT_EQ(p.f.Tree.Count(), 6 * 4);
    EXPECT_EQ(p.f.TreeTexts()[0], "Omapaino (Pysyvä):");
    EXPECT_EQ(p.f.TreeTexts()[1], "  PISTEKUORMAT: (0 kpl)");
    EXPECT_EQ(p.f.TreeTexts()[3], "  PINTAKUORMAT: (0 kpl)");
    EXPECT_EQ(p.f.Tree.Selected(), p.f.Tree.Item(2));
    EXPECT_EQ(p.m.doc.loads.selectedRow, -1);
    // The fourth such group belongs to the fourth case, so LoadTreeCase gives 3. A group node has
    // no load, hence index -1.
    p.Select("PISTEKUORMAT: (0 kpl)", 3);
    EXPECT_EQ(LoadTreeCase(&p.f.Tree), 3);
    EXPECT_EQ(LoadTreeType(&p.f.Tree), 1);
    EXPECT_EQ(LoadTreeIndex(&p.f.Tree), -1);

    platform::ComboBox combo(&p.f);
    // FillLoadCaseCombo turns an out-of-range visibleCase into -1 and shows the all-cases entry.
    // The combo holds the six cases and that entry, seven items.
    p.m.doc.loads.visibleCase = 9;  // beyond the cases: all are shown
    FillLoadCaseCombo(&p.f, &combo, &p.m.doc);
    EXPECT_EQ(p.m.doc.loads.visibleCase, -1);
    ASSERT_EQ(combo.Items().Count(), 7);
    EXPECT_EQ(combo.Text(), "Kaikki kuormitustapaukset");
    EXPECT_EQ(combo.Items()[4], "Lumi 80%");
}

TEST(LoadPage, CommandsOpenTheDialogForTheSelectedGroupOrLoad) {
    Page p;
    p.m.Load(0, 1, 2, -1000, 0, 1000, 0, "A");
    p.m.Load(0, 1, 2, -1000, 0, 2000, 0, "B");
    p.Fill();
    int shown = 0;
    int kind = 0;
    // A case node alone does nothing; nothing at all is opened then.
    p.Select("Omapaino (Pysyvä):");
    EXPECT_EQ(AddLoad(&p.f, &p.f.Tree, &p.m.doc), 0);
    EXPECT_EQ(ChangeLoad(&p.f, &p.f.Tree, &p.m.doc), 0);
    EXPECT_EQ(DeleteLoad(&p.f, &p.f.Tree, &p.m.doc), 0);
    // A group opens the dialog for a new load of its type; EditLoad falls back to adding.
    p.Select("PINTAKUORMAT: (0 kpl)", 1);
    // The script counts openings and takes the active page plus one as the load kind. nth 1 picked
    // the surface group of the second case, so kind comes out 3. EditLoad returns 101 for this
    // add, and the commands below return 102 once a load is opened or deleted.
    p.services.modal.Script<TKuormatFRM>([&](TKuormatFRM& d) {
        ++shown;
        kind = d.PageControl1.ActivePageIndex() + 1;
        EXPECT_EQ(d.Caption(), "Uuden kuorman määrittely");
        d.CANCELbutton.Click();
    });
    EXPECT_EQ(EditLoad(&p.f, &p.f.Tree, &p.m.doc), 101);
    platform::App().ProcessMessages();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(kind, 3);
    // A load opens the dialog on its row.
    p.Select("2: B");
    p.services.modal.Script<TKuormatFRM>([&](TKuormatFRM& d) {
        EXPECT_EQ(d.Caption(), "Olemassaolevan kuorman muuttaminen");
        // ComboBox4 shows B's x1 of 2000 with one decimal, so the dialog opened on B's row and not
        // on A's.
        EXPECT_EQ(d.ComboBox4.Text(), "2000.0");
        d.CANCELbutton.Click();
    });
    EXPECT_EQ(ChangeLoad(&p.f, &p.f.Tree, &p.m.doc), 102);
    platform::App().ProcessMessages();
    // Deleting the first load of the table leaves no load selected.
    p.Select("1: A");
    EXPECT_EQ(DeleteLoad(&p.f, &p.f.Tree, &p.m.doc), 102);
    EXPECT_EQ(p.m.doc.loads.count, 1);
    EXPECT_EQ(p.m.doc.loads.selectedRow, -1);
    EXPECT_EQ(p.Selected(), "VIIVAKUORMAT: (0 kpl)");
}

TEST(LoadPage, HitTestFindsTheNearestVisibleLoad) {
    // angle tilts the member. type, direction and placement make the load as Load stores them, and
    // x1 and x2 bound it. mx and my are the world point tested, and hit says whether the load's
    // row must come back. The point load at 3000 is hit from 3800, which is 800 away, but not from
    // 3900, which is 900 away: either side of 857. The line load inside its span is hit with the
    // mouse 2500 off the member.
    struct Case {
        const char* what;
        double angle;
        int type, direction, placement;
        double x1, x2;
        double mx, my;
        bool hit;
    };
    // L = 6000; L/7 = 857.
    const Case cases[] = {
        {"point load within L/7", 0, 1, 2, 1, 3000, 0, 3800, 0, true},
        {"point load beyond L/7", 0, 1, 2, 1, 3000, 0, 3900, 0, false},
        {"line load inside its span", 0, 2, 2, 1, 1000, 2000, 1500, 2500, true},
        {"line load outside its span", 0, 2, 2, 1, 1000, 2000, 2100, 0, false},
        {"negative x1 from the start", 0, 2, 2, 1, -1, 2000, 500, 0, true},
        {"negative x2 to the end", 0, 2, 2, 1, 4000, -1, 5500, 0, true},
        {"steep member: Y span", 60, 2, 1, 1, 1000, 2000, 760, 1300, true},
        {"steep member outside Y span", 60, 2, 1, 1, 1000, 2000, 700, 100, false},
        {"FX per Y projection on a flat member", 30, 2, 1, 3, 1000, 2000, -5000, 700, true},
        {"FY per X projection on a steep member", 60, 2, 2, 2, 1000, 2000, 700, 3000, true},
    };
    // Each case builds its own document, so the single load is alone in a fresh table. Case -1
    // filters no case, as the check with case 1 below shows.
    for (const Case& c : cases) {
        Doc m;
        m.doc.structure.angle = c.angle;
        const int row = m.Load(0, c.type, c.direction, -1, -1, c.x1, c.x2, " ", c.placement);
        EXPECT_EQ(LoadHitTest(&m.doc, -1, c.mx, c.my), c.hit ? row : -1) << c.what;
    }

    // The strictly nearest of two line loads wins; hidden types and other cases are never hit.
    Doc m;
    m.Load(0, 2, 2, -1, -1, 0, 6000);
    const int shorter = m.Load(0, 2, 2, -1, -1, 2000, 3000);
    EXPECT_EQ(LoadHitTest(&m.doc, -1, 2500, 0), shorter);
    EXPECT_EQ(LoadHitTest(&m.doc, 1, 2500, 0), -1);
    m.doc.loads.showLine = 0;
    EXPECT_EQ(LoadHitTest(&m.doc, -1, 2500, 0), -1);
}

TEST(LoadPage, MouseTextAndPictureSizes) {
    Page p;
    p.f.Picture.SetBounds(0, 0, 700, 400);
    std::string text = "old";
    double point[2] = {};
    // The text begins with the axis that changes along the member: X on a flat member and Y at 90
    // degrees. At 30 degrees it shows a comma-separated pair.
    LoadMouseText(&p.f.Picture, 350, 200, &text, &p.m.doc, point);
    EXPECT_EQ(text.rfind("X = ", 0), 0u) << text;
    p.m.doc.structure.angle = 90;
    LoadMouseText(&p.f.Picture, 350, 200, &text, &p.m.doc, point);
    EXPECT_EQ(text.rfind("Y = ", 0), 0u) << text;
    p.m.doc.structure.angle = 30;
    LoadMouseText(&p.f.Picture, 350, 200, &text, &p.m.doc, point);
    EXPECT_NE(text.find(','), std::string::npos) << text;
    p.f.Picture.SetBounds(0, 0, 6, 400);  // too small: the text stays
    text = "old";
    LoadMouseText(&p.f.Picture, 3, 200, &text, &p.m.doc, point);
    EXPECT_EQ(text, "old");

    // A 6 by 6 canvas gets no records at all, while 800 by 400 with a line load gets some.
    platform::RecordingCanvas small({6, 6});
    DrawLoadPicture(&small, &p.m.doc, {6, 6, 1});
    EXPECT_TRUE(small.Records().empty());
    platform::RecordingCanvas big({800, 400});
    p.m.Load(0, 2, 2, -2, -2, 0, 6000);
    DrawLoadPicture(&big, &p.m.doc, {800, 400, 1});
    EXPECT_FALSE(big.Records().empty());

    double box[4] = {}, w = 0, h = 0;
    p.m.doc.structure.angle = 0;
    LoadExtents(&p.m.doc, 0, box, &w, &h);
    const double raw = w;
    LoadExtents(&p.m.doc, 1, box, &w, &h);
    EXPECT_DOUBLE_EQ(w, raw * 1.2);  // 0.1 of the larger side on each side of a flat member
}

TEST(LoadPage, ReportListsLoadsAndCombinationFormulas) {
    Page p;
    KuormaVektori& k = p.m.doc.loads;
    // Both tables are emptied and rebuilt, so the printout holds exactly two cases: A of class 0
    // and B of class 1, shown as Pysyvä and Pitkäaikainen.
    k.cases.Clear();
    k.combinations.Clear();
    const int c0 = 0, c1 = 1;
    const char* a[] = {"A"};
    const char* b[] = {"B"};
    k.cases.AddRow(a, nullptr, &c0);
    k.cases.AddRow(b, nullptr, &c1);
    p.m.Load(0, 1, 2, -2500, 0, 1500, 0, "P");
    p.m.Load(0, 2, -2, -1.5, -0.5, -1, -1, "q");
    // AddHeader takes the combination, its kind (1 stress, 2 deflection) and its own limit. The
    // factor -0.5 prints as "- 0.50*B", with its sign as the operator. KY2 has no factors, so its
    // line says it holds no case, and its limit of -12 does not appear.
    k.combinations.AddHeader(0, 1, 0);
    k.combinations.AddFactor(0, 0, 1.2);
    k.combinations.AddFactor(0, 1, -0.5);
    k.combinations.AddHeader(1, 2, -12);
    // Rules are 36 characters and fields are tab separated. Point forces print in kN with two
    // decimals and line intensities in kN/m with three. B, which has no loads, says so.
    const std::vector<std::string> expected = {
        std::string(36, '='),
        "KUORMITUSTIEDOT:",
        std::string(36, '-'),
        "KT1:\tA (Pysyvä):",
        "PISTEKUORMAT: (1 kpl)",
        "Nro:\tSuunta:\tSuuruus:\tx [mm]:",
        "1:\tFY\t-2.50 kN\t1500.0\tP",
        "VIIVAKUORMAT: (1 kpl)",
        "Nro:\tSuunta:\tQ1:\tQ2:\tx1 [mm]:\tx2 [mm]:",
        "1:\tFy\t-1.500 kN/m\t-0.500 kN/m\t0.0\t6000.0\tq",
        std::string(36, '-'),
        "KT2:\tB (Pitkäaikainen):",
        "(Ei kuormitusta)",
        std::string(36, '='),
        "KUORMITUSYHDISTELMÄT:",
        std::string(36, '-'),
        "KY1 (Jännitystarkastelu):",
        "1.20*A - 0.50*B",
        std::string(36, '-'),
        "KY2 (Siirtymätarkastelu):",
        "(Yhdistelmä ei sisällä yhtään kuormitustapausta!)",
    };
    EXPECT_EQ(p.Report(), expected);
}

// A load too small for the decimals of its line is written in exponent form, never as 0.
TEST(LoadPage, ALoadThatIsThereNeverReadsZero) {
    Page p;
    p.m.doc.loads.visibleCase = 0;
    // P needs three decimals to show -0.001 while P2 keeps the usual two. The point moment of 1 N
    // mm prints as 1e-06 kNm, and the line load keeps four decimals. Point rows are numbered
    // within their group, so M is 2 and P2 is 3.
    p.m.Load(0, 1, 2, -1, 0, 1500, 0, "P");              // 1 N
    p.m.Load(0, 1, 5, 1, 0, 2000, 0, "M");               // 1 N mm
    p.m.Load(0, 2, 2, -0.0004, -0.0004, 0, 6000, "q");   // 0.4 N/m
    p.m.Load(0, 1, 2, -2500, 0, 3000, 0, "P2");          // as before: the line's own decimals
    const std::vector<std::string> report = p.Report();
    for (const char* line : {"1:\tFY\t-0.001 kN\t1500.0\tP", "3:\tFY\t-2.50 kN\t3000.0\tP2",
                             "2:\tMY\t1e-06 kNm\t2000.0\tM", "1:\tFY\t-0.0004 kN/m\t-0.0004 kN/m\t0.0\t6000.0\tq"})
        EXPECT_NE(std::find(report.begin(), report.end(), line), report.end()) << line;
    p.Fill();
    const std::vector<std::string> tree = p.f.TreeTexts();
    for (const char* node : {"Voima: -0.001 kN", "Voima: -2.5 kN", "Momentti: 1e-06 kNm",
                             "Alkupään intensiteetti: -0.0004 kN/m"})
        EXPECT_NE(std::find_if(tree.begin(), tree.end(), [&](const std::string& t) { return t.find(node) != std::string::npos; }),
                  tree.end())
            << node;
}

TEST(LoadPage, DurationClassesWithoutATableShowAQuestionMark) {
    Doc m;  // no installed tables
    EXPECT_EQ(DurationClassName(m.doc, 0), "?");
    EXPECT_EQ(DurationClassCount(m.doc), 0);
    PageForm f;
    FillLoadTree(&f, &f.Tree, &m.doc);
    EXPECT_EQ(f.TreeTexts()[0], "Omapaino (?):");
}

}  // namespace
