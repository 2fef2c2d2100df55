// The structure page: its tree, picture extents, mouse texts, hit test, support check and the
// printout section; the commands with the structure dialog scripted.
#include "hirvela/ui/Geometriasivu.h"

#include "hirvela/ui/Piirtofunktiot.h"
#include "hirvela/ui/Rakennewnd.h"
#include "hirvela/ui/tests/HirvelaUiTestSupport.h"
#include "platform/services/TestServices.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using huitest::Doc;
using huitest::PageForm;

// The default document is a 6000 mm member pinned at both ends; the named hinge adds the third
// group, so the tree has three headings, each with the rows below it and detail lines below each
// row.
TEST(StructureTree, DefaultMemberWithAHinge) {
    Doc m;
    m.Hinge(3000, "N1");
    PageForm f;
    FillStructureTree(&f, &f.Tree, &m.doc);
    const std::vector<std::string> expected{
        "RAKENNE:", "  Palkki", "    Pituus = 6000 mm", "    Suuntakulma: 0.0 astetta",
        "    Pintakuormien leveys: 1000.0 mm", "TUET: (2 kpl)", "  1:  ", "    x = 0 mm", "    Niveltuki",
        "  2:  ", "    x = 6000 mm", "    Niveltuki", "NIVELET: (1 kpl)", "  1: N1", "    x = 3000 mm"};
    EXPECT_EQ(f.TreeTexts(), expected);
    // Headings take image 0, the member 1, each support 2 and the hinge 6, while detail lines take
    // -1; the fifteen entries follow the fifteen expected texts in order.
    const int images[] = {0, 1, -1, -1, -1, 0, 2, -1, -1, 2, -1, -1, 0, 6, -1};
    for (int i = 0; i < f.Tree.Count(); ++i) EXPECT_EQ(f.Tree.Item(i)->ImageIndex(), images[i]) << i;
    // The member is selected (row -1).
    EXPECT_EQ(f.Tree.Selected(), f.Tree.Item(1));
    // Filling the tree leaves the document's filling flag at 0 when it returns.
    EXPECT_EQ(m.doc.structure.filling, 0);
    // Item 13 is the hinge row "1: N1", and it is expanded so that its x line shows.
    EXPECT_TRUE(f.Tree.Item(13)->Expanded());
}

TEST(StructureTree, IndexGroupAndRefillKeepTheSelection) {
    Doc m;
    m.Hinge(3000);
    PageForm f;
    FillStructureTree(&f, &f.Tree, &m.doc);
    struct Case {
        int node, group, index;
    };
    // "RAKENNE:", the member's length, the second support's type, "NIVELET:"'s hinge x.
    const Case cases[] = {{0, 1, -999}, {2, 1, -1}, {11, 2, 1}, {14, 3, 2}};
    for (const Case& c : cases) {
        f.Tree.SetSelected(f.Tree.Item(c.node));
        EXPECT_EQ(StructureTreeGroup(&f.Tree), c.group) << c.node;
        EXPECT_EQ(StructureTreeIndex(&f.Tree), c.index) << c.node;
    }
    // With nothing selected, the index is -999 and the group 0.
    f.Tree.SetSelected(nullptr);
    EXPECT_EQ(StructureTreeIndex(&f.Tree), -999);
    EXPECT_EQ(StructureTreeGroup(&f.Tree), 0);
    // Refilling selects the tree row named by selectedRow, so row 1 becomes the second support's
    // node.
    m.doc.structure.selectedRow = 1;
    FillStructureTree(&f, &f.Tree, &m.doc);
    EXPECT_EQ(f.Tree.Selected()->Text(), "2:  ");
    // A selected group node stays selected when no row is.
    m.doc.structure.selectedRow = 7;
    f.Tree.SetSelected(f.Tree.Item(12));
    FillStructureTree(&f, &f.Tree, &m.doc);
    EXPECT_EQ(f.Tree.Selected()->Text(), "NIVELET: (1 kpl)");
}

TEST(StructurePage, HitTestTakesTheNearerAndTheFirstOnATie) {
    Doc m;
    // NoRows clears the default supports, so only the two supports below take part.
    m.NoRows();
    m.Support(1000, kPinnedSupport);
    m.Support(1400, kRollerFreeX);
    // The supports stand at 1000 and 1400: x = 1150 is 150 from the first and 250 from the second,
    // and x = 1250 is the reverse.
    EXPECT_EQ(StructureHitTest(&m.doc, 1150, 0), 0);
    EXPECT_EQ(StructureHitTest(&m.doc, 1250, 0), 1);
    EXPECT_EQ(StructureHitTest(&m.doc, 1200, 0), 0);  // equally near
    // A 650 mm offset is farther than the reach of one tenth of the 6000 mm length, so no row is
    // hit.
    EXPECT_EQ(StructureHitTest(&m.doc, 1000, 650), -1);  // beyond 0.1 L = 600
}

TEST(StructurePage, MouseTextByAngle) {
    struct Case {
        double angle;
        const char* prefix;
    };
    // At angle 0 only X shows and at 90 only Y; any other angle shows both coordinates, rounded
    // and separated by a comma.
    for (const Case& c : {Case{0, "X = "}, Case{90, "Y = "}, Case{30, ""}}) {
        Doc m;
        m.doc.structure.angle = c.angle;
        PageForm f;
        f.Picture.SetBounds(0, 0, 800, 400);
        std::string text;
        // p receives the structure coordinates of the pixel, and the expected text is built from
        // those same values.
        double p[2] = {};
        StructureMouseText(&f.Picture, 400, 200, &text, &m.doc, p);
        char expected[64];
        if (c.angle == 0) std::snprintf(expected, sizeof expected, "X = %.0f", p[0]);
        else if (c.angle == 90) std::snprintf(expected, sizeof expected, "Y = %.0f", p[1]);
        else std::snprintf(expected, sizeof expected, "%.0f,%.0f", p[0], p[1]);
        EXPECT_EQ(text, expected) << c.angle;
        // The middle of the picture is the middle of the structure's box.
        double box[4];
        StructureExtents(&m.doc, 1, box, nullptr, nullptr);
        // The tolerance is 1 % of the box width plus 1 mm, which allows for pixel rounding.
        EXPECT_NEAR(p[0], (box[0] + box[2]) / 2, 0.01 * (box[2] - box[0]) + 1) << c.angle;
    }
    Doc m;
    PageForm f;
    // On a 6 by 6 picture the text stays as it was, and a null coordinate array is accepted.
    f.Picture.SetBounds(0, 0, 6, 6);
    std::string text = "unchanged";
    StructureMouseText(&f.Picture, 3, 3, &text, &m.doc, nullptr);
    EXPECT_EQ(text, "unchanged");
}

TEST(StructurePage, PicturesOfSixPixelsOrLessAreEmpty) {
    Doc m;
    platform::RecordingCanvas rec({6, 100});
    // A width of 6 pixels draws nothing at all, while 800 by 400 draws records.
    DrawStructure(&rec, &m.doc, {6, 100, 1});
    EXPECT_TRUE(rec.Records().empty());
    platform::RecordingCanvas big({800, 400});
    DrawStructure(&big, &m.doc, {800, 400, 1});
    EXPECT_FALSE(big.Records().empty());
    // DrawStructure sets the canvas mapping back to Text before it returns.
    EXPECT_EQ(big.GetMapMode(), platform::MapMode::Text);  // the mapping is given back
}

struct CheckCase {
    const char* what;
    double angle;
    // Each row is a triple that is passed to AddRow as kind, code and x in the structure's length
    // units.
    std::vector<std::tuple<int, int, double>> rows;  // kind, code, x
    const char* message;                             // "" passes
};

TEST(CheckSupports, Messages) {
    const char* kNotEnough = "Palkkia ei ole tuettu riittävästi!";
    const int S = RakenneVektori::kSupport, H = RakenneVektori::kHinge;
    // Single supports need a rigid one, and two X rollers are too few at angle 0, but at angle 90
    // a pinned support with a Y roller passes. Two hinges in a row give the chain message, and a
    // hinge at the rigid end or beyond the last support leaves an end unsupported.
    const std::vector<CheckCase> cases{
        {"default", 0, {{S, kPinnedSupport, 0}, {S, kPinnedSupport, 6000}}, ""},
        {"one pinned", 0, {{S, kPinnedSupport, 0}}, kNotEnough},
        {"cantilever", 0, {{S, kRigidSupport, 0}}, ""},
        {"no supports", 0, {}, kNotEnough},
        {"two X rollers", 0, {{S, kRollerFreeX, 0}, {S, kRollerFreeX, 6000}}, kNotEnough},
        {"column", 90, {{S, kPinnedSupport, 0}, {S, kRollerFreeY, 6000}}, ""},
        {"chain", 0, {{S, kRigidSupport, 0}, {H, kHingeCode, 2000}, {H, kHingeCode, 4000}, {S, kPinnedSupport, 6000}},
         "Rakenteen sisällä nivelketju!"},
        {"hinge at end", 0, {{S, kPinnedSupport, 0}, {S, kPinnedSupport, 3000}, {S, kPinnedSupport, 4000}, {H, kHingeCode, 6000}},
         kNotEnough},
        {"hinge at rigid end", 0, {{S, kRigidSupport, 0}, {S, kPinnedSupport, 6000}, {H, kHingeCode, 0}},
         "Rakenteen alkupää tukematta!"},
        {"hinge inside", 0, {{S, kRigidSupport, 0}, {S, kPinnedSupport, 6000}, {H, kHingeCode, 3000}}, ""},
        {"hinge past the supports", 0, {{S, kRigidSupport, 0}, {S, kPinnedSupport, 3000}, {H, kHingeCode, 5000}},
         "Rakenteen loppupää tukematta!"},
    };
    for (const CheckCase& c : cases) {
        Doc m;
        m.NoRows();
        m.doc.structure.angle = c.angle;
        for (const auto& [kind, code, x] : c.rows) m.AddRow(kind, code, x);
        std::string message;
        // The first argument is null, and the result comes back through the return code and the
        // message string.
        const int rc = CheckSupports(nullptr, &message, &m.doc);
        // A case with a message expects -1; a case with an empty message expects 0 and an empty
        // string.
        EXPECT_EQ(rc, *c.message ? -1 : 0) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
    }
}

// The installation's material table of EN 338 and EN 14080 classes, with C24 chosen.
struct ReportDoc : Doc {
    explicit ReportDoc(int code) {
        // The material tables are read from the installation folder, so these reports depend on
        // the installed files.
        doc.materials.LoadTables((std::filesystem::path(SUITE_INSTALL_ROOT) / "Hirvela" / "Hirvela").string());
        doc.designCode = code;
        doc.materials.material[2] = 6;  // C24
        // The 100*200 profile is added and made active by finding its row through the text in
        // column 0. If the text appears more than once, the last match wins.
        doc.profiles.AddFromLine("100*200;1;100;200;0;0;0;0;0;0;0;0");
        for (int r = 0; r < doc.profiles.count; ++r) {
            if (std::string(doc.profiles.GetText(r, 0)) == "100*200") doc.profiles.activeRow = r;
        }
        // The angle of 10 degrees and the named middle support appear in the report's head and in
        // its support table.
        doc.structure.angle = 10;
        Support(3000, kRollerFreeX, "keski");
        Hinge(4500);
    }
};

// The report's lines are copied out so that ranges of them can be compared as vectors.
std::vector<std::string> Lines(const platform::RichEdit& e) {
    std::vector<std::string> out;
    for (int i = 0; i < e.Lines().Count(); ++i) out.push_back(e.Lines().Get(i));
    return out;
}

TEST(StructureReport, EurocodeWithTheShippedC24Values) {
    ReportDoc m(3);
    // Code 3 needs its table installed, and the test stops here when it is missing.
    ASSERT_TRUE(m.doc.materials.HasTable(3)) << "lay out the installation first";
    PageForm f;
    StructureReport(&f.Report, &m.doc);
    const auto lines = Lines(f.Report);
    const std::vector<std::string> head{"====================================", "RAKENNETIEDOT:",
                                        "------------------------------------", "Nimi/tunnus:\tPalkki",
                                        "Pituus:\t6000 mm", "Kulma:\t10.0 astetta",
                                        "Poikkileikkaus:\t100*200\t(Suorakaide, b = 100.0 mm, h = 200.0 mm)",
                                        "Kosteusluokka:\t1", "Materiaali:\tC24"};
    // The report needs at least ten lines beyond the head, so the head and the ten-line tail can
    // both be sliced without overrunning.
    ASSERT_GE(lines.size(), head.size() + 10);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
    // The strength and stiffness lines sit between the head and the tail, so they are only
    // searched for.
    auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
    EXPECT_TRUE(has("fm,k (Mz):\t24.00 MPa"));
    EXPECT_TRUE(has("E 0.05 (lujuus):\t7400 MPa"));
    EXPECT_TRUE(has("E 0,mean (siirtymä):\t11000 MPa"));
    // Supports are listed by x, so the added 3000 mm support falls between the default ones. A
    // support with no name prints a space after its type.
    const std::vector<std::string> tail{"------------------------------------", "TUET: (3 kpl)", "Nro:\tx [mm]:\tTyyppi:",
                                        "1:\t0\tNiveltuki\t ", "2:\t3000\tLiukutuki X\tkeski", "3:\t6000\tNiveltuki\t ",
                                        "------------------------------------", "NIVELET: (1 kpl)", "Nro:\tx [mm]:",
                                        "1:\t4500\t "};
    EXPECT_EQ(std::vector<std::string>(lines.end() - tail.size(), lines.end()), tail);
}

TEST(StructureReport, CodesWithoutAnInstalledTableSaySo) {
    // Codes 1 and 2 have no installed table, so the material line names the missing file, and no
    // MPa value or "NO TEXT" placeholder may appear anywhere.
    for (int code : {1, 2}) {
        ReportDoc m(code);
        PageForm f;
        StructureReport(&f.Report, &m.doc);
        const auto lines = Lines(f.Report);
        const std::string file = code == 1 ? "Sallitut.dat" : "Rajatila.dat";
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "Materiaali:\tmitoitusnormin materiaalitiedot puuttuvat (" + file + " ei ole asennettu)"),
                  lines.end()) << code;
        for (const auto& l : lines) {
            EXPECT_EQ(l.find("MPa"), std::string::npos) << code << ": " << l;
            EXPECT_EQ(l.find("NO TEXT"), std::string::npos) << code;
        }
    }
}

}  // namespace
