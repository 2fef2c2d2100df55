// The drawing of the member, its supports and hinges, the dimension chains and the loads, on a
// recording canvas.
#include "hirvela/ui/Piirtofunktiot.h"

#include "hirvela/ui/tests/HirvelaUiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using huitest::Doc;
using huitest::Picture;
using platform::BrushStyle;
using platform::RecordKind;
namespace colors = platform::colors;

// The ratio 1/1.41 turns a support's height into its half-width: with a height of 450, the
// triangle's base reaches 450 × kS ≈ 319.1 to each side of its apex.
constexpr double kS = 0.709219858156028409;  // 1 / 1.41

// With no options and no sizes the member is drawn with s = 300: the band is 300 thick, a triangle
// is 1.5 s = 450 high and the numbers sit 2.5 s = 750 below the axis.
TEST(DrawMember, DefaultBeamWithoutOptionsOrSizes) {
    Doc m;
    Picture p(-1000, -1500, 7000, 1500);
    DrawMember(&p.rec, &p.draw, &m.doc, nullptr, nullptr);
    const auto polys = p.Of(RecordKind::Polygon);
    ASSERT_EQ(polys.size(), 3u);  // band and two triangles
    // The band: 300 thick, centred on the axis, filled yellow.
    const auto& band = polys[0].points;
    // The band's corners can come in any order, so the thickness is checked through the smallest
    // and largest y.
    int ymin = band[0].y, ymax = band[0].y;
    for (auto q : band) ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
    EXPECT_EQ(ymin, p.L(0, -150).y);
    EXPECT_EQ(ymax, p.L(0, 150).y);
    EXPECT_EQ(polys[0].brush, (platform::Brush{colors::kYellow, BrushStyle::Solid}));
    // Pinned triangles of size h = 1.5 s = 450, red, with four strokes each.
    const std::vector<platform::Point> tri{p.L(0, 0), p.L(-450 * kS, -450), p.L(450 * kS, -450)};
    EXPECT_EQ(polys[1].points, tri);
    EXPECT_EQ(polys[1].brush.color, colors::kRed);
    // Only the second triangle's apex is checked; it sits at the far end, x = 6000.
    EXPECT_EQ(polys[2].points[0], p.L(6000, 0));
    for (int i = 0; i < 4; ++i) {
        // The four strokes start on the base at x = −319.1 + 211.5·i. Each runs h/4 = 112.5 to the
        // left and h/2 = 225 down.
        const double xi = -450 * kS + 450 * 1.41 * i / 3.0;
        EXPECT_TRUE(p.HasLine(xi, -450, xi - 112.5, -675)) << i;
    }
    // Numbers at 2.5 s on the right normal (below a horizontal member).
    const auto texts = p.Of(RecordKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "1");
    EXPECT_EQ(texts[0].points[0], p.L(0, -750));
    EXPECT_EQ(texts[1].text, "2");
    EXPECT_EQ(texts[1].points[0], p.L(6000, -750));
    // The canvas' colours are as they were.
    EXPECT_EQ(p.rec.GetPen().color, colors::kBlack);
    EXPECT_EQ(p.rec.GetBrush().color, colors::kWhite);
}

// With colour mode 1 no fill is solid, so a solid fill can only come from the selection.
TEST(DrawMember, HighlightFillsOnlyTheSelectedItemInItsColour) {
    struct Case {
        // Row 1 would be the second support. The test puts the hinge at row 2, after both
        // supports.
        int selected;  // -1 member, 0 first support, 2 the hinge
        platform::Color band, support1, hinge;
    };
    const platform::Color none{1, 2, 3};  // marks "unfilled"
    const Case cases[] = {{-1, colors::kYellow, none, none}, {0, none, colors::kRed, none}, {2, none, none, colors::kBlue}};
    for (const Case& c : cases) {
        Doc m;
        m.Hinge(3000);
        m.doc.structure.selectedRow = c.selected;
        Picture p(-1000, -1500, 7000, 1500);
        // The last field is the colour mode, as ColourModes shows. Mode 1 leaves unselected items
        // unfilled.
        const DrawOptions o{0, 0, 1, 1, 1, 1};
        const double sizes[2] = {100, 50};
        DrawMember(&p.rec, &p.draw, &m.doc, &o, sizes);
        const auto polys = p.Of(RecordKind::Polygon);
        const auto ellipses = p.Of(RecordKind::Ellipse);
        ASSERT_EQ(polys.size(), 3u);
        ASSERT_EQ(ellipses.size(), 1u);
        // A record whose brush is not solid counts as unfilled, whatever colour its brush holds.
        auto fill = [&](const platform::CanvasRecord& r) { return r.brush.style == BrushStyle::Solid ? r.brush.color : none; };
        EXPECT_EQ(fill(polys[0]), c.band) << c.selected;
        EXPECT_EQ(fill(polys[1]), c.support1) << c.selected;
        EXPECT_EQ(fill(polys[2]), none) << c.selected;
        EXPECT_EQ(fill(ellipses[0]), c.hinge) << c.selected;
        // Highlighting changes only the fill; every outline stays black.
        for (const auto& r : polys) EXPECT_EQ(r.pen.color, colors::kBlack);
        // The hinge: a circle of radius 2t/3 around its point.
        EXPECT_EQ(ellipses[0].points[0], p.L(3000 - 100.0 / 3, -100.0 / 3));
    }
}

// m.NoRows() clears the default supports first, so exactly two rigid supports are drawn.
TEST(DrawMember, RigidSupportsPutTheirBlocksOutsideTheMember) {
    Doc m;
    m.NoRows();
    m.Support(0, kRigidSupport);
    m.Support(6000, kRigidSupport);
    Picture p(-1000, -1500, 7000, 1500);
    const double sizes[2] = {100, 50};
    DrawMember(&p.rec, &p.draw, &m.doc, nullptr, sizes);
    const auto polys = p.Of(RecordKind::Polygon);
    // Each rigid support adds two polygons: a block and a second polygon with a BDiagonal hatch
    // brush.
    ASSERT_EQ(polys.size(), 5u);  // band, then block and hatch per support
    auto xRange = [](const platform::CanvasRecord& r) {
        int lo = r.points[0].x, hi = lo;
        for (auto q : r.points) lo = std::min(lo, q.x), hi = std::max(hi, q.x);
        return std::pair{lo, hi};
    };
    // Blocks are 1.5 × sizes[0] = 150 wide and lie beyond the member's ends: −150…0 at the left
    // end and 6000…6150 at the right.
    EXPECT_EQ(xRange(polys[1]), (std::pair{p.L(-150, 0).x, p.L(0, 0).x}));
    EXPECT_EQ(polys[2].brush.style, BrushStyle::BDiagonal);
    EXPECT_EQ(xRange(polys[3]), (std::pair{p.L(6000, 0).x, p.L(6150, 0).x}));
    const auto texts = p.Of(RecordKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    // Numbers stand at the outer edge of each block, 2.5 × 100 = 250 below the axis.
    EXPECT_EQ(texts[0].points[0], p.L(-150, -250));
    EXPECT_EQ(texts[1].points[0], p.L(6150, -250));
}

TEST(DrawMember, ColourModes) {
    struct Case {
        int mode;
        platform::Color pen, member, support;
    };
    const Case cases[] = {{0, colors::kBlack, colors::kYellow, colors::kRed},
                          {1, colors::kBlack, colors::kBlack, colors::kBlack},
                          {2, colors::kGray, colors::kGray, colors::kGray}};
    for (const Case& c : cases) {
        Doc m;
        Picture p(-1000, -1500, 7000, 1500);
        // Only the colour mode differs between the cases, so any change in pen, fill or text
        // colour comes from the mode alone.
        const DrawOptions o{0, 0, 1, 0, 0, c.mode};
        DrawMember(&p.rec, &p.draw, &m.doc, &o, nullptr);
        const auto polys = p.Of(RecordKind::Polygon);
        ASSERT_EQ(polys.size(), 3u);
        EXPECT_EQ(polys[0].brush.color, c.member) << c.mode;
        EXPECT_EQ(polys[0].pen.color, c.pen) << c.mode;
        EXPECT_EQ(polys[1].brush.color, c.support) << c.mode;
        // Text takes the pen colour: black in modes 0 and 1, grey in mode 2.
        EXPECT_EQ(p.Of(RecordKind::Text)[0].font.color, c.pen) << c.mode;
    }
}

TEST(DrawSupportSymbol, RollersAndUnknownCodes) {
    Doc m;
    Picture p(-1000, -1000, 1000, 1000, 400, 400);
    // With size 100, the second corner of the first wheel's box is at (−70.9 + 50, −150).
    DrawSupportSymbol(&p.rec, &p.draw, 0, 0, 100, kRollerFreeX);
    ASSERT_EQ(p.Of(RecordKind::Ellipse).size(), 2u);
    EXPECT_EQ(p.Of(RecordKind::Ellipse)[0].points[1], p.L(-100 * kS + 50, -150));
    p.rec.ClearRecords();
    DrawSupportSymbol(&p.rec, &p.draw, 0, 0, 100, kRollerFreeY);
    ASSERT_EQ(p.Of(RecordKind::Polygon).size(), 1u);
    // A roller free in Y adds one triangle whose second point is (100, −70.9). It still has two
    // wheels.
    EXPECT_EQ(p.Of(RecordKind::Polygon)[0].points[1], p.L(100, -100 * kS));
    EXPECT_EQ(p.Of(RecordKind::Ellipse).size(), 2u);
    p.rec.ClearRecords();
    // A code that matches no support kind draws nothing, not even a partial symbol.
    DrawSupportSymbol(&p.rec, &p.draw, 0, 0, 100, 6110000);
    EXPECT_TRUE(p.rec.Records().empty());
}

TEST(DrawDimensions, AngleChoosesTheChains) {
    struct Case {
        double angle;
        std::vector<std::string> texts;
    };
    // Without options: chain dimensions; the X chain on y = 0 and the Y chain on x = 0.
    const Case cases[] = {{0, {"6000"}}, {30, {"5196", "3000"}}, {90, {"6000"}}};
    for (const Case& c : cases) {
        Doc m;
        m.doc.structure.angle = c.angle;
        Picture p(-2000, -2000, 8000, 8000, 500, 500);
        DrawDimensions(&p.rec, &p.draw, &m.doc, nullptr, nullptr);
        EXPECT_EQ(p.Texts(), c.texts) << c.angle;
        const bool x = c.angle != 90, y = c.angle != 0;
        // Each tick is a short line crossing its chain at the origin, so it shows whether that
        // chain was drawn.
        EXPECT_EQ(p.HasLine(0, -10, 0, 10), x) << c.angle;       // X tick at 0
        EXPECT_EQ(p.HasLine(-10, 0, 10, 0), y) << c.angle;       // Y tick at 0
    }
}

TEST(DrawDimensions, RunningAndChainTextsAndRepeatedPositions) {
    Doc m;
    m.Support(2000, kRollerFreeX);
    // The support and the hinge share x = 2000, so that position must be ticked and measured once.
    m.Hinge(2000);  // the same position again: one tick
    Picture p(-1000, -2000, 7000, 2000);
    // With the chain line at place[2] = −500 and place[0] = 50, chain texts rest on y = −450.
    const double place[3] = {50, 0, -500};
    // The second option field set to 1 labels the segment lengths (2000, then 4000). With all
    // fields zero, the distances from the start are labelled (2000, then 6000).
    const DrawOptions chain{0, 1, 1, 0, 0, 0};
    DrawDimensions(&p.rec, &p.draw, &m.doc, &chain, place);
    EXPECT_EQ(p.Texts(), (std::vector<std::string>{"2000", "4000"}));
    int ticks = 0;
    // Ticks are the vertical lines. Their count is 3, for x = 0, 2000 and 6000.
    for (const auto& r : p.Of(RecordKind::Line)) ticks += r.points[0].x == r.points[1].x;
    EXPECT_EQ(ticks, 3);
    // Chain texts above the line: their bottom at y + d.
    const auto t = p.Of(RecordKind::Text)[0];
    // The text's anchor is its top, so the top lies one text height above the line's y + 50.
    EXPECT_EQ(t.points[0].y, p.L(0, -450).y + p.rec.TextHeight("2000"));
    p.rec.ClearRecords();
    const DrawOptions running{0, 0, 0, 0, 0, 0};
    DrawDimensions(&p.rec, &p.draw, &m.doc, &running, place);
    EXPECT_EQ(p.Texts(), (std::vector<std::string>{"2000", "6000"}));
    // Arrowheads at the later positions only.
    EXPECT_TRUE(p.HasLine(1950, -550, 2000, -500));
    EXPECT_FALSE(p.HasLine(-50, -550, 0, -500));
}

// A 6000 mm beam with the given loads in a picture that shows them.
struct LoadPicture {
    Doc m;
    Picture p{-1000, -1500, 7000, 1500};
    // No placement is given, so the drawing relies on the default placement.
    void Draw(const DrawOptions* o = nullptr) { DrawLoads(&p.rec, &p.draw, &m.doc, o, nullptr); }
};

TEST(DrawLoads, PointForcesScaleToTheLargest) {
    LoadPicture t;
    t.m.Load(0, KuormaVektori::kPoint, 2, 10000, 0, 2000, 0, "A");
    t.m.Load(0, KuormaVektori::kPoint, 2, 1000, 0, 4000, 0, "B");
    t.Draw();
    // The largest force, 10000, draws 110 long.
    EXPECT_TRUE(t.p.HasLine(2000, -110, 2000, 0));  // 11 g
    // The force of 1000 would scale to 11, but it is drawn at the minimum of 30.
    EXPECT_TRUE(t.p.HasLine(4000, -30, 4000, 0));   // 1.1 g raised to 3 g
    EXPECT_EQ(t.p.Texts(), (std::vector<std::string>{"A", "B"}));
    // Every load stroke is blue.
    for (const auto& r : t.p.Of(RecordKind::Line)) EXPECT_EQ(r.pen.color, colors::kBlue);
}

TEST(DrawLoads, MomentHasFullLengthAndACircle) {
    LoadPicture t;
    t.m.Load(0, KuormaVektori::kPoint, 6, 1e3, 0, 3000, 0);
    // The force of 1e6 takes over the scale, yet the moment arrow is still drawn 110 long.
    t.m.Load(0, KuormaVektori::kPoint, 2, 1e6, 0, 1000, 0);
    t.Draw();
    // A 110 long diagonal has legs of 110/1.41 ≈ 78.0 in x and y.
    const double c = 110 / 1.41;
    EXPECT_TRUE(t.p.HasLine(3000 + c, c, 3000, 0));
    const auto e = t.p.Of(RecordKind::Ellipse);
    ASSERT_EQ(e.size(), 1u);
    const double E = std::hypot(c, c), mid = c / 2;
    // The circle has radius E/4 ≈ 27.6, centred on the arrow's midpoint.
    EXPECT_EQ(e[0].points[0], t.p.L(3000 + mid - E / 4, mid - E / 4));
}

TEST(DrawLoads, LineLoadChangingSignIsTwoTriangles) {
    LoadPicture t;
    // The values +5 at the start and −5 at the end cross zero halfway along the member, at 3000.
    t.m.Load(0, KuormaVektori::kLine, 2, 5, -5, -1, -1);
    t.Draw();
    const auto polys = t.p.Of(RecordKind::Polygon);
    const platform::Point z = t.p.L(3000, 0);
    std::vector<platform::CanvasRecord> shapes;
    // Only the four-point polygons are the load's area. The others are three-point arrowheads.
    for (const auto& r : polys) if (r.points.size() == 4) shapes.push_back(r);
    ASSERT_EQ(shapes.size(), 2u);
    // The positive triangle ends at the zero point, and the negative one starts there.
    EXPECT_EQ(shapes[0].points[2], z);
    EXPECT_EQ(shapes[1].points[0], z);
    // Arrowheads: up at the start tip (0, 80), down at the end tip (6000, 0).
    ASSERT_EQ(polys.size(), 4u);
    // The line load's full height is 80. The arrowhead's base is 20 back from its tip: 60 at the
    // start, 20 at the end.
    EXPECT_EQ(polys[2].points[0], t.p.L(0, 80));
    EXPECT_EQ(polys[2].points[1].y, t.p.L(0, 60).y);
    EXPECT_EQ(polys[3].points[0], t.p.L(6000, 0));
    EXPECT_EQ(polys[3].points[1].y, t.p.L(0, 20).y);
}

TEST(DrawLoads, AxialLoadOnAHorizontalMemberStandsOnItWithArrowsAlong) {
    LoadPicture t;
    t.m.Load(0, KuormaVektori::kLine, 1, 2, 2, -1, -1);
    t.Draw();
    const auto polys = t.p.Of(RecordKind::Polygon);
    // 120 arrowheads, one every 50 along 6000, come first. The block is drawn last.
    ASSERT_EQ(polys.size(), 1u + 6000 / 50);
    // The block on the left side of the member, 8 g high.
    const auto& block = polys.back().points;
    EXPECT_EQ(block[0], t.p.L(0, 80));
    EXPECT_EQ(block[1], t.p.L(0, 0));
    // The first arrowhead at the member end, pointing to it.
    EXPECT_EQ(polys[0].points[0], t.p.L(6000, 0));
    // The arrowhead's base is 20 before its tip, so it points towards the member's end.
    EXPECT_EQ(polys[0].points[1].x, t.p.L(5980, 0).x);
}

TEST(DrawLoads, BlankNamesAreNumberedWithinCaseAndType) {
    LoadPicture t;
    t.m.Load(0, KuormaVektori::kPoint, 2, 1000, 0, 1000, 0, " ");
    t.m.Load(0, KuormaVektori::kPoint, 2, 1000, 0, 2000, 0, "Lumi");
    t.m.Load(0, KuormaVektori::kPoint, 2, 1000, 0, 3000, 0, " ");
    t.m.Load(0, KuormaVektori::kLine, 2, 1, 1, -1, -1, " ");
    t.Draw();
    // A blank name becomes the load's position among loads of the same case and type. The third
    // point load is "3" although the second has a name, and the line load counts from "1" again.
    EXPECT_EQ(t.p.Texts(), (std::vector<std::string>{"1", "1", "Lumi", "3"}));
}

TEST(DrawLoads, AllCasesAreScaledTogether) {
    // The test needs at least two load cases in the default document.
    ASSERT_GE(LoadPicture{}.m.doc.loads.cases.count, 2);
    for (int visible : {-1, 1}) {
        LoadPicture t;
        t.m.Load(0, KuormaVektori::kPoint, 2, 10000, 0, 2000, 0);
        t.m.Load(1, KuormaVektori::kPoint, 2, 5000, 0, 4000, 0);
        t.m.doc.loads.visibleCase = visible;
        t.Draw();
        // With case 1 alone visible, the case-0 force is not drawn at all.
        EXPECT_EQ(t.p.HasLine(2000, -110, 2000, 0), visible == -1);
        // When both cases show, 5000 is half of 10000 and draws 55. When only case 1 shows, 5000
        // is the largest force drawn and reaches 110.
        EXPECT_EQ(t.p.HasLine(4000, visible == -1 ? -55 : -110, 4000, 0), true) << visible;
    }
}

TEST(DrawLoads, SelectedLoadIsDrawnAgainInTheHighlightColour) {
    LoadPicture t;
    t.m.Load(0, KuormaVektori::kPoint, 2, 1000, 0, 1000, 0);
    t.m.doc.loads.selectedRow = 0;
    t.Draw();
    const auto lines = t.p.Of(RecordKind::Line);
    ASSERT_FALSE(lines.empty());
    // The highlighted copy comes last, so its red strokes lie on top of the blue ones.
    EXPECT_EQ(lines.back().pen.color, colors::kRed);
    // The pen and the font are back to black after the highlight.
    EXPECT_EQ(t.p.rec.GetPen().color, colors::kBlack);
    EXPECT_EQ(t.p.rec.GetFont().color, colors::kBlack);
}

TEST(ScreenToModel, WholeMillimetresAndText) {
    Doc m;
    Picture p(0, 0, 6000, 3000);
    std::string text;
    double point[2] = {};
    // Starting from device pixels checks the full inverse mapping, not just the logical step.
    const platform::Point device = p.rec.LogicalToDevice(p.L(3000, 1500));
    ScreenToModel(&p.rec, &p.draw, &text, device.x, device.y, point);
    EXPECT_NEAR(point[0], 3000, 10);
    EXPECT_NEAR(point[1], 1500, 10);
    // The result is a whole number, so the text can print it with no decimals.
    EXPECT_EQ(point[0], std::floor(point[0]));
    char expected[64];
    // The text is the two coordinates as "x,y", with no spaces or decimals.
    std::snprintf(expected, sizeof expected, "%.0f,%.0f", point[0], point[1]);
    EXPECT_EQ(text, expected);
}

// The "(0,0)" label stays where it always was unless a support symbol at the origin lies under
// it; then it moves until none of the symbol's strokes or areas reach into it.
TEST(DrawAxes, TheLabelKeepsClearOfASupportAtTheOrigin) {
    struct Case {
        double angle;
        int code;  // of the support at the origin; 0: none there
    };
    const Case cases[] = {{0, kRigidSupport},   {30, kRigidSupport}, {90, kRigidSupport}, {0, kPinnedSupport},
                          {90, kPinnedSupport}, {0, kRollerFreeX},   {0, kRollerFreeY},   {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + " " + std::to_string(c.code));
        Doc m;
        m.NoRows();
        if (c.code != 0) m.Support(0, c.code);
        m.Support(3000, kPinnedSupport);
        m.doc.structure.length = 3000;
        m.doc.structure.angle = c.angle;
        Picture p(-1500, -1500, 3500, 3500, 500, 500);
        const double unit = 100, sizes[2] = {unit, unit / 2};
        // The member's records are taken before DrawAxes runs, so the label is checked only
        // against the support and member shapes.
        DrawMember(&p.rec, &p.draw, &m.doc, nullptr, sizes);
        const auto areas = p.Of(RecordKind::Polygon);
        const auto strokes = p.Of(RecordKind::Line);
        DrawAxes(&p.rec, &p.draw, &m.doc, &unit, &unit);
        const auto texts = p.Of(RecordKind::Text);
        const auto label =
            std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "(0,0)"; });
        ASSERT_NE(label, texts.end());
        const platform::Point at = label->points[0];
        const int w = p.rec.TextWidth("(0,0)"), h = p.rec.TextHeight("(0,0)");
        if (c.code == 0) {
            // With no support at the origin, the label ends at x = −unit and its top is on the
            // axis.
            EXPECT_EQ(at, (platform::Point{p.L(-unit, 0).x - w, p.L(-unit, 0).y}));
            continue;
        }
        // The label's box (logical y up: the text hangs below its top-left corner).
        auto inLabel = [&](double x, double y) {
            return x > at.x && x < at.x + w && y < at.y && y > at.y - h;
        };
        for (const auto& r : strokes)
            for (int i = 0; i <= 50; ++i) {
                const double f = i / 50.0;
                EXPECT_FALSE(inLabel(r.points[0].x + f * (r.points[1].x - r.points[0].x),
                                     r.points[0].y + f * (r.points[1].y - r.points[0].y)));
            }
        auto inside = [](const std::vector<platform::Point>& poly, double x, double y) {
            bool in = false;
            // j starts at the last vertex, so the closing edge from the last point back to the
            // first is also tested. Each crossing to the right of the point flips the even-odd
            // result.
            for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
                if ((poly[i].y > y) != (poly[j].y > y) &&
                    x < poly[j].x + (y - poly[j].y) * (poly[i].x - poly[j].x) / double(poly[i].y - poly[j].y))
                    in = !in;
            return in;
        };
        for (const auto& r : areas) {
            // Vertices inside the box are caught directly. The 9 × 9 interior grid catches a
            // polygon that covers the label without any corner inside it.
            for (const platform::Point& q : r.points) EXPECT_FALSE(inLabel(q.x, q.y));
            for (int i = 1; i < 10; ++i)
                for (int j = 1; j < 10; ++j)
                    EXPECT_FALSE(inside(r.points, at.x + w * i / 10.0, at.y - h * j / 10.0));
        }
    }
}

TEST(Piirtofunktiot, MissingPartsDrawNothing) {
    Doc m;
    Picture p(0, 0, 100, 100);
    // A missing canvas, drawer or document makes the call return 0 and record nothing.
    EXPECT_EQ(DrawMember(nullptr, &p.draw, &m.doc, nullptr, nullptr), 0);
    EXPECT_EQ(DrawLoads(&p.rec, nullptr, &m.doc, nullptr, nullptr), 0);
    EXPECT_EQ(DrawAxes(&p.rec, &p.draw, nullptr, nullptr), 0);
    EXPECT_TRUE(p.rec.Records().empty());
}

}  // namespace
