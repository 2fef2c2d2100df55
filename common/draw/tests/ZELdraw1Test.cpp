// The drawing class on a recording canvas: the fit of a world rectangle, the mapping, the skip and
// size tests of lines and strips, the geometry of the fill patterns, and what an empty or damaged
// input does (nothing drawn, the canvas untouched).
#include "common/draw/ZELdraw1.h"

#include "platform/graphics/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

using platform::CanvasRecord;
using platform::RecordingCanvas;
using platform::RecordKind;

// 378 pixels make 1000 logical units (100 mm) at 96 dpi.
constexpr int kHundredMm = 378;

TEST(ZELdraw1Fit, TwoHundredByHundredCentredInASquare) {
    RecordingCanvas rec;
    ZELdraw1 d(&rec, &rec);
    int device[4] = {0, 0, kHundredMm, kHundredMm};
    double world[4] = {0, 0, 200, 100};
    EXPECT_EQ(d.Begin(nullptr, device, world, 0), 1);
    EXPECT_DOUBLE_EQ(d.scale, 2.0);
    EXPECT_DOUBLE_EQ(d.xmin, 0.0);
    EXPECT_DOUBLE_EQ(d.xmax, 200.0);
    EXPECT_DOUBLE_EQ(d.ymin, -50.0);
    EXPECT_DOUBLE_EQ(d.ymax, 150.0);
    EXPECT_EQ(rec.GetMapMode(), platform::MapMode::LoMetric);
    // Logical (0, 0) sits at the lower-left corner of the device rectangle.
    EXPECT_EQ(rec.LogicalToDevice({0, 0}), (platform::Point{0, kHundredMm}));
}

struct AlignCase {
    double width, height;  // world rectangle from (0, 0)
    int code;
    double xmin, ymin;  // expected window corner
};

TEST(ZELdraw1Fit, AlignmentCodesKeepTheirCorners) {
    // Height binds for 100 x 200, width binds for 200 x 100; the window is 200 x 200 either way.
    const AlignCase cases[] = {
        {100, 200, 1, 0, 0},    {100, 200, 2, -100, 0}, {100, 200, 3, 0, 0},
        {100, 200, 5, -100, 0}, {200, 100, 1, 0, 0},    {200, 100, 2, 0, 0},
        {200, 100, 3, 0, -100}, {200, 100, 5, 0, -100}, {100, 200, 0, -50, 0},
    };
    for (const AlignCase& c : cases) {
        RecordingCanvas rec;
        ZELdraw1 d(&rec, &rec);
        int device[4] = {0, 0, kHundredMm, kHundredMm};
        double world[4] = {0, 0, c.width, c.height};
        d.Begin(nullptr, device, world, c.code);
        EXPECT_DOUBLE_EQ(d.xmin, c.xmin) << c.width << " x " << c.height << " code " << c.code;
        EXPECT_DOUBLE_EQ(d.ymin, c.ymin) << c.width << " x " << c.height << " code " << c.code;
        EXPECT_DOUBLE_EQ(d.xmax - d.xmin, 200.0);
        EXPECT_DOUBLE_EQ(d.ymax - d.ymin, 200.0);
    }
}

TEST(ZELdraw1Fit, ReversedRectanglesComeBackInOrder) {
    RecordingCanvas rec;
    ZELdraw1 d(&rec, &rec);
    int device[4] = {kHundredMm, kHundredMm, 0, 0};
    double world[4] = {200, 100, 0, 0};
    d.Begin(nullptr, device, world, 0);
    EXPECT_EQ(device[0], 0);
    EXPECT_EQ(device[1], 0);
    EXPECT_EQ(device[2], kHundredMm);
    EXPECT_EQ(device[3], kHundredMm);
    EXPECT_EQ(world[0], 0);
    EXPECT_EQ(world[1], 0);
    EXPECT_EQ(world[2], 200);
    EXPECT_EQ(world[3], 100);
    EXPECT_EQ(d.deviceRect[2], kHundredMm);
    EXPECT_DOUBLE_EQ(d.scale, 2.0);
}

TEST(ZELdraw1Fit, EndGivesTheCanvasItsMappingBack) {
    RecordingCanvas rec;
    rec.SetMapMode(platform::MapMode::Twips);
    ZELdraw1 d(&rec, &rec);
    int device[4] = {10, 20, 300, 200};
    double world[4] = {0, 0, 50, 50};
    d.Begin(nullptr, device, world, 0);
    EXPECT_EQ(d.savedMapMode, static_cast<int>(platform::MapMode::Twips));
    EXPECT_EQ(d.End(nullptr), 1);
    EXPECT_EQ(rec.GetMapMode(), platform::MapMode::Twips);
    EXPECT_EQ(rec.GetWindowOrigin(), (platform::Point{0, 0}));
    EXPECT_EQ(d.savedMapMode, 0);
    EXPECT_EQ(d.dc, nullptr);
    EXPECT_DOUBLE_EQ(d.scale, 1.0);
    EXPECT_DOUBLE_EQ(d.unitsPerMm, 10.0);
    EXPECT_EQ(d.xmax, 0.0);
    EXPECT_EQ(d.deviceRect[2], 0);
    // Idle again: nothing is drawn.
    d.Line(nullptr, 0, 0, 10, 10);
    EXPECT_TRUE(rec.Records().empty());
}

TEST(ZELdraw1Fit, NothingToFitLeavesTheCanvasAndDrawsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int device[4];
        double world[4];
    } cases[] = {
        {{0, 0, 0, 100}, {0, 0, 100, 100}},  // empty device rectangle
        {{0, 0, 100, 100}, {5, 5, 5, 5}},    // empty world rectangle
        {{0, 0, 100, 100}, {0, 0, nan, 100}},
        {{0, 0, 100, 100}, {0, 0, 100, std::numeric_limits<double>::infinity()}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        RecordingCanvas rec;
        rec.SetWindowOrigin(7, 9);
        ZELdraw1 d(&rec, &rec);
        d.Begin(nullptr, cases[i].device, cases[i].world, 0);
        EXPECT_FALSE(d.Drawing()) << i;
        EXPECT_EQ(rec.GetMapMode(), platform::MapMode::Text) << i;
        d.Line(nullptr, 0, 0, 50, 50);
        d.Band(nullptr, 0, 0, 50, 50, 10, 0);
        d.HatchForward(nullptr, 0, 0, 50, 50, 10, 0, 0);
        EXPECT_TRUE(rec.Records().empty()) << i;
        d.End(nullptr);
        EXPECT_EQ(rec.GetWindowOrigin(), (platform::Point{7, 9})) << i;
    }
}

// One world unit is one logical unit (0.1 mm): a 1000 x 1000 world in 100 mm x 100 mm.
class Strips : public ::testing::Test {
  protected:
    void SetUp() override {
        int device[4] = {0, 0, kHundredMm, kHundredMm};
        double world[4] = {0, 0, 1000, 1000};
        draw.Begin(nullptr, device, world, 1);
        ASSERT_DOUBLE_EQ(draw.scale, 10.0);
    }
    std::vector<CanvasRecord> Of(RecordKind kind) const { return rec.RecordsOf(kind); }

    RecordingCanvas rec;
    ZELdraw1 draw{&rec, &rec};
};

TEST_F(Strips, WorldToLogicalFloors) {
    double x = 12.7;
    double y = -0.5;
    draw.WorldToLogical(x, y);
    EXPECT_EQ(x, 12.0);
    EXPECT_EQ(y, -1.0);
}

TEST_F(Strips, LinesWhollyOutsideOneSideAreSkipped) {
    draw.Line(nullptr, -5, 100, -1, 100);
    EXPECT_TRUE(Of(RecordKind::Line).empty());
    draw.Line(nullptr, -5, 100, 1, 100);
    const auto lines = Of(RecordKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points[0], (platform::Point{-5, 100}));
    EXPECT_EQ(lines[0].points[1], (platform::Point{1, 100}));
    draw.Line(nullptr, 100, 1001, 200, 1002);  // above
    draw.Line(nullptr, 1001, 5, 1002, 6);      // right
    EXPECT_EQ(Of(RecordKind::Line).size(), 1u);
}

TEST_F(Strips, NonFinitePointsDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    draw.Line(nullptr, nan, 10, 100, 10);
    draw.Line(nullptr, 10, 10, 100, inf);
    draw.Band(nullptr, 0, nan, 100, 100, 10, 0);
    draw.Band(nullptr, 0, 0, 100, 100, nan, 0);
    draw.Zigzag(nullptr, 0, 0, 100, 100, inf, 0);
    draw.CircleFill(nullptr, 0, 0, 100, 0, 50, nan, 0);
    draw.DotFill(nullptr, 0, 0, 100, 0, 50, nan, 0);
    draw.Line(nullptr, 10, 10, 1e300, 10);  // beyond the canvas' integers
    EXPECT_TRUE(rec.Records().empty());
}

TEST_F(Strips, BandNeedsALengthAboveOne) {
    draw.Band(nullptr, 100, 100, 101, 100, 50, 0);
    EXPECT_TRUE(rec.Records().empty());
    draw.Band(nullptr, 100, 500, 300.0001, 500, 50, 0);
    draw.Band(nullptr, 100, 100, 101.0001, 100, 50, 0);
    const auto polygons = Of(RecordKind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(Of(RecordKind::Line).size(), 8u);  // the outline of each, four sides
    // Direction +x: the strip lies below the segment (y upward), corners C1..C4.
    const std::vector<platform::Point> expected = {{100, 500}, {300, 500}, {300, 450}, {100, 450}};
    EXPECT_EQ(polygons[0].points, expected);
}

TEST_F(Strips, OffsetMovesTheStripBackAcrossTheSegment) {
    draw.Band(nullptr, 100, 500, 300, 500, 50, 25);
    const auto polygons = Of(RecordKind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points[0], (platform::Point{100, 525}));
    EXPECT_EQ(polygons[0].points[2], (platform::Point{300, 475}));
}

TEST_F(Strips, ArcChainCountsAndTheCutQuarterArc) {
    const double w = 40;  // 15 device pixels wide
    draw.ArcChain(nullptr, 100, 500, 100 + 3.05 * w, 500, w, 0);
    EXPECT_EQ(Of(RecordKind::Arc).size(), 3u);
    rec.ClearRecords();
    draw.ArcChain(nullptr, 100, 500, 100 + 3.5 * w, 500, w, 0);
    const auto arcs = Of(RecordKind::Arc);
    ASSERT_EQ(arcs.size(), 4u);
    // Odd k = 3: from the chord point at 3w on the centre line to the far edge at the strip's end.
    EXPECT_EQ(arcs[3].points[2], (platform::Point{220, 480}));
    EXPECT_EQ(arcs[3].points[3], (platform::Point{240, 460}));
    // The first half circle: box around s = r, from the point at w to the point at 0.
    EXPECT_EQ(arcs[0].points[0], (platform::Point{100, 500}));
    EXPECT_EQ(arcs[0].points[1], (platform::Point{140, 460}));
    EXPECT_EQ(arcs[0].points[2], (platform::Point{140, 480}));
    EXPECT_EQ(arcs[0].points[3], (platform::Point{100, 480}));
    rec.ClearRecords();
    draw.ArcChain(nullptr, 100, 500, 300, 500, 13, 0);  // under 5 device pixels wide
    EXPECT_TRUE(rec.Records().empty());
}

TEST_F(Strips, ZigzagCutLineOnlyAboveARemainderOfOneAndAHalf) {
    draw.Zigzag(nullptr, 0, 500, 31.5, 500, 10, 0);
    EXPECT_EQ(Of(RecordKind::Line).size(), 3u);
    rec.ClearRecords();
    draw.Zigzag(nullptr, 0, 500, 31.75, 500, 10, 0);
    const auto lines = Of(RecordKind::Line);
    ASSERT_EQ(lines.size(), 4u);
    // k = 3 odd: from (L, w - R) to (k w, w).
    EXPECT_EQ(lines[3].points[1], (platform::Point{30, 490}));
    rec.ClearRecords();
    draw.Zigzag(nullptr, 0, 500, 100, 500, 3, 0);  // 3 logical units: too narrow
    EXPECT_TRUE(rec.Records().empty());
}

TEST_F(Strips, DotFillWithSpacingZeroPutsRowsTenPixelsApart) {
    draw.DotFill(nullptr, 0, 500, 400, 500, 100, 0, 0);
    const auto dots = Of(RecordKind::Pixel);
    ASSERT_FALSE(dots.empty());
    std::set<double> rows;
    for (const CanvasRecord& r : dots) {
        EXPECT_EQ(r.color, platform::colors::kBlack);
        rows.insert(std::round(r.ToDevice(r.points[0]).y));
    }
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<double> ys(rows.begin(), rows.end());
    EXPECT_NEAR(ys[1] - ys[0], 10.0, 1.0);
    EXPECT_NEAR(ys[2] - ys[1], 10.0, 1.0);
}

TEST_F(Strips, CircleFillDefaultRadiusAndNarrowStrips) {
    draw.CircleFill(nullptr, 0, 500, 100, 500, 20, 0, 0);  // r = 5: one row at t = 10
    const auto circles = Of(RecordKind::Ellipse);
    // m = floor((100 - 10) / 40) = 2: three circles at s = 10, 50, 90.
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].points[0], (platform::Point{5, 495}));
    EXPECT_EQ(circles[0].points[1], (platform::Point{15, 485}));
    EXPECT_EQ(circles[2].points[0].x, 85);
    rec.ClearRecords();
    draw.CircleFill(nullptr, 0, 500, 100, 500, 19, 0, 0);  // narrower than 4r
    EXPECT_TRUE(Of(RecordKind::Ellipse).empty());
    rec.ClearRecords();
    draw.CircleFill(nullptr, 0, 500, 100, 500, 40, 0, 0);  // a second, staggered row of m
    EXPECT_EQ(Of(RecordKind::Ellipse).size(), 5u);
}

TEST_F(Strips, HatchForwardTakesTheWidthAndShrinksTheLastLine) {
    const double w = 20;
    draw.HatchForward(nullptr, 0, 500, 10 * w, 500, w, 0, 0);
    const auto lines = Of(RecordKind::Line);
    ASSERT_EQ(lines.size(), 11u);
    // Line 1 from (w, 0) to (0, w); line 11 is the far end corner (L, w).
    EXPECT_EQ(lines[0].points[0], (platform::Point{20, 500}));
    EXPECT_EQ(lines[0].points[1], (platform::Point{0, 480}));
    EXPECT_EQ(lines[10].points[0], (platform::Point{200, 480}));
    EXPECT_EQ(lines[10].points[1], (platform::Point{200, 480}));
}

TEST_F(Strips, HatchBackwardCrossLinesAndCrossHatch) {
    const double w = 20;
    draw.HatchBackward(nullptr, 0, 500, 100, 500, w, 0, 0);
    auto lines = Of(RecordKind::Line);
    ASSERT_EQ(lines.size(), 6u);
    // Line 1: s - t = 0, from (0, 0) to (w, w).
    EXPECT_EQ(lines[0].points[0], (platform::Point{0, 500}));
    EXPECT_EQ(lines[0].points[1], (platform::Point{20, 480}));
    rec.ClearRecords();
    draw.CrossLines(nullptr, 0, 500, 100, 500, w, 0, 0);
    lines = Of(RecordKind::Line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4].points[0], (platform::Point{100, 500}));
    EXPECT_EQ(lines[4].points[1], (platform::Point{100, 480}));
    rec.ClearRecords();
    draw.CrossHatch(nullptr, 0, 500, 100, 500, w, 0, 0);
    EXPECT_EQ(Of(RecordKind::Line).size(), 12u);
    rec.ClearRecords();
    draw.HatchForward(nullptr, 0, 500, 30, 500, w, 30, 0);  // not longer than the spacing
    EXPECT_TRUE(rec.Records().empty());
}

TEST_F(Strips, NoCanvasDrawsNothing) {
    ZELdraw1 bare(&rec, nullptr);
    int device[4] = {0, 0, kHundredMm, kHundredMm};
    double world[4] = {0, 0, 1000, 1000};
    bare.Begin(nullptr, device, world, 0);
    bare.Line(nullptr, 0, 0, 100, 100);
    bare.Band(nullptr, 0, 0, 100, 100, 20, 0);
    EXPECT_TRUE(rec.Records().empty());
    bare.Line(&rec, 0, 0, 100, 100);  // a canvas given to the call
    EXPECT_EQ(rec.Records().size(), 1u);
}

}  // namespace

namespace {

// A 6000 x 3000 mm world on an 800 x 400 pixel canvas.
struct MappedDrawing {
    RecordingCanvas rec{{800, 400}};
    ZELdraw1 d{&rec, &rec};
    MappedDrawing() {
        int device[4] = {0, 0, 799, 399};
        double world[4] = {-500, -1000, 6500, 2000};
        d.Begin(nullptr, device, world, 0);
    }
};

TEST(ZELdraw1Members, LogicalToWorldInvertsTheMappingToWholeUnits) {
    MappedDrawing m;
    const double points[][2] = {{0, 0}, {6000, 0}, {1234.5, -876.25}, {-499, 1999}};
    for (const auto& p : points) {
        double x = p[0], y = p[1];
        m.d.WorldToLogical(x, y);
        m.d.LogicalToWorld(x, y);
        EXPECT_EQ(x, std::floor(x));
        EXPECT_NEAR(x, p[0], m.d.scale / m.d.unitsPerMm + 1.0) << p[0];
        EXPECT_NEAR(y, p[1], m.d.scale / m.d.unitsPerMm + 1.0) << p[1];
    }
    // Through the canvas' device mapping as a mouse position takes it: within one pixel.
    const platform::Point logical = m.rec.DeviceToLogical({400, 200});
    double x = logical.x, y = logical.y;
    m.d.LogicalToWorld(x, y);
    EXPECT_NEAR(x, 3000.0, m.d.scale * 0.27);
    EXPECT_NEAR(y, 500.0, m.d.scale * 0.27);
}

TEST(ZELdraw1Members, EllipseMapsItsBoxAndIsSkippedOutsideTheWindow) {
    MappedDrawing m;
    m.d.Ellipse(nullptr, 0, 0, 1000, 500);
    ASSERT_EQ(m.rec.RecordsOf(RecordKind::Ellipse).size(), 1u);
    const CanvasRecord r = m.rec.RecordsOf(RecordKind::Ellipse)[0];
    double x1 = 0, y1 = 0, x2 = 1000, y2 = 500;
    m.d.WorldToLogical(x1, y1);
    m.d.WorldToLogical(x2, y2);
    EXPECT_EQ(r.points[0], (platform::Point{static_cast<int>(x1), static_cast<int>(y1)}));
    EXPECT_EQ(r.points[1], (platform::Point{static_cast<int>(x2), static_cast<int>(y2)}));
    m.rec.ClearRecords();
    m.d.Ellipse(nullptr, 7000, 0, 8000, 100);    // right of the window
    m.d.Ellipse(nullptr, 0, -3000, 100, -2000);  // below it
    m.d.Ellipse(nullptr, -600, 0, 7000, 100);    // across it: drawn
    EXPECT_EQ(m.rec.RecordsOf(RecordKind::Ellipse).size(), 1u);
    ZELdraw1 idle(&m.rec, &m.rec);
    idle.Ellipse(nullptr, 0, 0, 100, 100);
    EXPECT_EQ(m.rec.RecordsOf(RecordKind::Ellipse).size(), 1u);
}

TEST(ZELdraw1Members, PolygonReadsTriplesAndNeedsThreePoints) {
    MappedDrawing m;
    // x in the second and y in the third double of each triple.
    double pts[] = {9, 0, 0, 9, 1000, 0, 9, 1000, 1000, 9, 0, 1000};
    m.d.Polygon(nullptr, pts, 2, 1, 2);
    EXPECT_TRUE(m.rec.Records().empty());
    m.d.Polygon(nullptr, pts, 4, 1, 2);
    const auto polys = m.rec.RecordsOf(RecordKind::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    ASSERT_EQ(polys[0].points.size(), 4u);
    double x = 1000, y = 1000;
    m.d.WorldToLogical(x, y);
    EXPECT_EQ(polys[0].points[2], (platform::Point{static_cast<int>(x), static_cast<int>(y)}));
    // The outline from the last point through all points, then the fill.
    EXPECT_EQ(m.rec.RecordsOf(RecordKind::Line).size(), 4u);
}

}  // namespace
