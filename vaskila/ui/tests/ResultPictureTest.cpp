// The layer styles and the result picture on a recording canvas: which primitives each style
// draws, how the panels are laid out by content, the temperature and humidity curves, the marked
// node, and damaged structures.
#include "vaskila/ui/LayerStyle.h"
#include "vaskila/ui/ResultPicture.h"
#include "vaskila/model/ValueRules.h"

#include "UiTestSupport.h"
#include "common/draw/ZELdraw1.h"
#include "platform/graphics/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::CanvasRecord;
using platform::Color;
using platform::RecordingCanvas;
using platform::RecordKind;
using vuitest::Id;
using vuitest::TestData;

std::vector<CanvasRecord> LinesIn(const RecordingCanvas& rec, Color pen) {
    std::vector<CanvasRecord> out;
    for (const CanvasRecord& r : rec.RecordsOf(RecordKind::Line)) {
        if (r.pen.color == pen) out.push_back(r);
    }
    return out;
}

std::vector<std::string> Texts(const RecordingCanvas& rec) {
    std::vector<std::string> out;
    for (const CanvasRecord& r : rec.RecordsOf(RecordKind::Text)) out.push_back(r.text);
    return out;
}

int CountOf(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// --- layer styles ------------------------------------------------------------------------------

struct StyleDrawn {
    int polygons, arcs, pixels, lines, ellipses;
};

TEST(LayerStyle, EachStyleDrawsItsPatternAndKeepsTheBrush) {
    // A band 400 long and 60 wide, one world unit one logical unit.
    const std::map<int, StyleDrawn> withoutColours = {
        {-1, {0, 0, 0, 0, 0}}, {0, {0, 0, 0, 0, 0}},  {1, {1, 0, 0, 4, 0}},  {2, {0, 7, 0, 0, 0}},
        {3, {0, 0, 1, 0, 0}},  {4, {0, 0, 0, 7, 0}},  {5, {0, 0, 0, 7, 0}},  {6, {0, 0, 0, 0, 17}},
        {7, {0, 0, 0, 7, 0}},  {8, {0, 0, 0, 6, 0}},  {9, {0, 0, 0, 14, 0}}, {10, {1, 0, 0, 4, 0}},
        {11, {1, 0, 0, 4, 0}}, {12, {1, 0, 0, 4, 0}}, {13, {1, 0, 0, 4, 0}}, {14, {0, 7, 0, 0, 0}},
        {15, {1, 0, 0, 4, 0}}, {16, {0, 0, 0, 7, 0}}, {17, {0, 0, 0, 7, 0}}, {18, {0, 0, 0, 0, 0}},
    };
    for (bool colours : {false, true}) {
        for (const auto& [style, expected] : withoutColours) {
            RecordingCanvas rec;
            ZELdraw1 draw(&rec, &rec);
            int device[4] = {0, 0, 378, 378};
            double world[4] = {0, 0, 1000, 1000};
            draw.Begin(nullptr, device, world, 1);
            const Color before{1, 2, 3};
            rec.SetBrushColor(before);
            DrawLayerStyle(draw, nullptr, style, 100, 500, 500, 500, 60, colours, 12, 6);
            Color fill;
            const bool coloured = LayerStyleColor(style, fill);
            EXPECT_EQ(coloured, style >= 10 && style <= 17) << style;
            StyleDrawn e = expected;
            if (colours && coloured && style != 10 && style != 11 && style != 12 && style != 13 &&
                style != 15) {
                e.polygons = 1;  // the band again in its colour, under the pattern
                e.lines += 4;
            }
            const auto polygons = rec.RecordsOf(RecordKind::Polygon);
            EXPECT_EQ(static_cast<int>(polygons.size()), e.polygons) << style << " " << colours;
            EXPECT_EQ(static_cast<int>(rec.RecordsOf(RecordKind::Arc).size()), e.arcs) << style;
            EXPECT_EQ(static_cast<int>(rec.RecordsOf(RecordKind::Line).size()), e.lines) << style;
            EXPECT_EQ(static_cast<int>(rec.RecordsOf(RecordKind::Ellipse).size()), e.ellipses) << style;
            EXPECT_EQ(rec.RecordsOf(RecordKind::Pixel).empty(), e.pixels == 0) << style;
            if (!polygons.empty()) {
                EXPECT_EQ(polygons[0].brush.color, colours && coloured ? fill : before) << style;
            }
            EXPECT_EQ(rec.GetBrush().color, before) << style << " " << colours;
        }
    }
}

// --- result picture ------------------------------------------------------------------------------

class Picture : public ::testing::Test {
  protected:
    // Three layers of style 0 (bands only), 300 mm in all, one case of -10/+20 °C.
    void SetUp() override {
        t.AddLayer(100.0, 0.13, 3.6e-6, 0);
        t.AddLayer(150.0, 0.04, 7.2e-4, 0);
        t.AddLayer(50.0, 0.2, 1e-4, 0);
        t.AddCase("Talvi", -10.0, 20.0, 80.0, 50.0, 744.0);
    }
    void Draw(int content, int colour = 1, int width = 800, int height = 500) {
        rec.ClearRecords();
        DrawResultPicture(rec, t.data, content, 0, 0, width, height, colour);
    }
    // The left edge (logical x) of the first band of each panel.
    std::vector<int> PanelEdges() const {
        std::vector<int> edges;
        const auto polygons = rec.RecordsOf(RecordKind::Polygon);
        const int n = t.data.structure->count;
        for (std::size_t i = 0; i < polygons.size(); i += n) edges.push_back(polygons[i].points[0].x);
        std::sort(edges.begin(), edges.end());
        return edges;
    }

    TestData t;
    RecordingCanvas rec{{801, 501}};
};

TEST_F(Picture, TooSmallOrThinDrawsNothing) {
    DrawResultPicture(rec, t.data, 101, 0, 0, 4, 99, 1);  // a 5 x 100 paint box
    EXPECT_TRUE(rec.Records().empty());
    TestData flat;
    flat.AddLayer(0.0, 0.04, 7e-4, 3);
    flat.AddLayer(0.0, 0.04, 7e-4, 3);
    flat.AddCase("Talvi", -10.0, 20.0, 80.0, 50.0, 744.0);
    DrawResultPicture(rec, flat.data, 101, 0, 0, 800, 500, 1);
    EXPECT_TRUE(rec.Records().empty());
    EXPECT_EQ(rec.GetMapMode(), platform::MapMode::Text);
}

TEST_F(Picture, PanelsByContentStandEquallyApart) {
    const std::map<int, int> panels = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 1}, {101, 3}, {102, 1}};
    for (const auto& [content, count] : panels) {
        Draw(content);
        const std::vector<int> edges = PanelEdges();
        ASSERT_EQ(static_cast<int>(edges.size()), count) << content;
        for (std::size_t i = 2; i < edges.size(); ++i) {
            EXPECT_NEAR(edges[i] - edges[i - 1], edges[1] - edges[0], 1) << content;
        }
        EXPECT_EQ(rec.GetMapMode(), platform::MapMode::Text) << content;
    }
}

TEST_F(Picture, OwnAngleOnlyForTheStructureContents) {
    t.Structure().angle = 30.0;
    Draw(4);
    for (const CanvasRecord& r : rec.RecordsOf(RecordKind::Polygon)) {
        EXPECT_EQ(r.points[0].x, r.points[1].x);  // upright bands
    }
    Draw(0);
    const auto slanted = rec.RecordsOf(RecordKind::Polygon);
    ASSERT_EQ(slanted.size(), 3u);
    EXPECT_NE(slanted[0].points[0].x, slanted[0].points[1].x);
    EXPECT_NE(slanted[0].points[0].y, slanted[0].points[1].y);
    EXPECT_TRUE(Texts(rec).empty());
}

TEST_F(Picture, ReportContentsLabelAndColour) {
    t.Structure().Row(1)->SetInt(TKerrosVektori::kStyle, 12);
    Draw(101);
    const auto texts = Texts(rec);
    EXPECT_EQ(CountOf(texts, Id(1001, 1)), 1);
    EXPECT_EQ(CountOf(texts, Id(1001, 2)), 1);
    bool red = false;
    for (const CanvasRecord& r : rec.RecordsOf(RecordKind::Polygon)) red |= r.brush.color == platform::colors::kRed;
    EXPECT_TRUE(red);
    Draw(101, 0);
    for (const CanvasRecord& r : rec.RecordsOf(RecordKind::Polygon)) EXPECT_NE(r.brush.color, platform::colors::kRed);
    // 102 leaves out the room on the right: in a tall narrow box (width binds) its bands come out
    // 1.2 times as wide as those of content 0.
    t.Structure().Row(1)->SetInt(TKerrosVektori::kStyle, 0);
    auto bandWidth = [this] {
        const auto p = rec.RecordsOf(RecordKind::Polygon);
        return std::abs(p[1].points[2].x - p[1].points[0].x);
    };
    Draw(0, 1, 100, 500);
    const int plain = bandWidth();
    Draw(102, 1, 100, 500);
    EXPECT_NEAR(double(bandWidth()) / plain, 1.2, 0.03);
}

// The printed case report's picture (397 x 221 pixels less its frame) for airs on both sides of
// 0 °C and above it: the two side labels overlap no other text and no curve, the 0 °C line and
// the air values included.
TEST_F(Picture, ReportSideLabelsStandClearOfCurvesAndValues) {
    struct Box {
        double x0, y0, x1, y1;
        bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        bool Holds(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
    };
    // The recorded mapping put back, so that a record's logical points become device pixels.
    auto map = [this](const CanvasRecord& r) {
        rec.SetMapMode(r.mapMode);
        rec.SetWindowOrigin(r.windowOrigin.x, r.windowOrigin.y);
        rec.SetViewportOrigin(r.viewportOrigin.x, r.viewportOrigin.y);
        rec.SetWindowExtent(r.windowExtent.x, r.windowExtent.y);
        rec.SetViewportExtent(r.viewportExtent.x, r.viewportExtent.y);
    };
    for (const auto& [out, in] : {std::pair{-10.0, 20.0}, {-4.0, 21.0}, {-25.0, 21.0}, {5.0, 21.0}}) {
        SCOPED_TRACE(out);
        t.Cases().Row(0)->SetDouble(TLjaKvektori::kOutdoorTemperature, out);
        t.Cases().Row(0)->SetDouble(TLjaKvektori::kIndoorTemperature, in);
        Draw(101, 1, 395, 219);
        std::vector<Box> labels, others;
        for (const CanvasRecord& r : rec.RecordsOf(RecordKind::Text)) {
            map(r);
            const platform::PointF at = rec.LogicalToDeviceF({double(r.points[0].x), double(r.points[0].y)});
            const Box box{at.x, at.y, at.x + rec.TextWidth(r.text) / std::abs(rec.LogicalPerPixelX()),
                          at.y + rec.TextHeight(r.text) / std::abs(rec.LogicalPerPixelY())};
            (r.text == Id(1001, 1) || r.text == Id(1001, 2) ? labels : others).push_back(box);
        }
        ASSERT_EQ(labels.size(), 2u);
        for (const Box& label : labels) {
            for (const Box& other : others) EXPECT_FALSE(label.Overlaps(other));
            for (Color c : {platform::colors::kRed, platform::colors::kBlue}) {
                for (const CanvasRecord& line : LinesIn(rec, c)) {
                    map(line);
                    const platform::PointF a =
                        rec.LogicalToDeviceF({double(line.points[0].x), double(line.points[0].y)});
                    const platform::PointF b =
                        rec.LogicalToDeviceF({double(line.points[1].x), double(line.points[1].y)});
                    for (int k = 0; k <= 20; ++k) {
                        EXPECT_FALSE(label.Holds(a.x + (b.x - a.x) * k / 20, a.y + (b.y - a.y) * k / 20));
                    }
                }
            }
        }
        rec.SetMapMode(platform::MapMode::Text);
    }
}

TEST_F(Picture, ZeroDegreeLineOnlyWhenTheAirsStraddleIt) {
    Draw(1);
    EXPECT_EQ(LinesIn(rec, platform::colors::kBlue).size(), 1u);
    EXPECT_EQ(CountOf(Texts(rec), "0.0"), 2);
    EXPECT_EQ(CountOf(Texts(rec), "T [C]:"), 1);
    EXPECT_EQ(CountOf(Texts(rec), "-10.0"), 1);
    EXPECT_EQ(CountOf(Texts(rec), "20.0"), 1);
    // Curve: two lines in each air, one per layer, one to each surface.
    EXPECT_EQ(LinesIn(rec, platform::colors::kRed).size(), 3u + 4u);
    t.Cases().Row(0)->SetDouble(TLjaKvektori::kIndoorTemperature, 0.0);
    Draw(1);
    EXPECT_TRUE(LinesIn(rec, platform::colors::kBlue).empty());
    EXPECT_EQ(CountOf(Texts(rec), "0.0"), 1);  // only the indoor air value
}

TEST_F(Picture, EqualAirsPutTheCurveAtMidHeight) {
    t.Cases().Row(0)->SetDouble(TLjaKvektori::kIndoorTemperature, -10.0);
    Draw(1);
    const auto red = LinesIn(rec, platform::colors::kRed);
    ASSERT_FALSE(red.empty());
    std::set<int> ys;
    for (const CanvasRecord& r : red) {
        ys.insert(r.points[0].y);
        ys.insert(r.points[1].y);
    }
    EXPECT_EQ(ys.size(), 1u);
    // The structure reaches 2T up: mid-height is halfway up the first band.
    const auto band = rec.RecordsOf(RecordKind::Polygon)[0];
    EXPECT_NEAR(*ys.begin(), (band.points[0].y + band.points[1].y) / 2.0, 1.0);
}

TEST_F(Picture, SelectedNodeGetsASquareOnTheCurve) {
    t.Structure().selectedNode = -1;
    Draw(1);
    EXPECT_TRUE(LinesIn(rec, platform::colors::kBlack).empty());
    const int n = t.data.structure->count;
    for (int node : {0, n + 2}) {
        t.Structure().selectedNode = node;
        Draw(1);
        const auto square = LinesIn(rec, platform::colors::kBlack);
        ASSERT_EQ(square.size(), 4u) << node;
        const double cx = (square[0].points[0].x + square[0].points[1].x) / 2.0;
        const double cy = (square[1].points[0].y + square[1].points[1].y) / 2.0;
        // Node 0: the end of the first air line; node n + 2: the end of the line to the last air.
        const auto red = LinesIn(rec, platform::colors::kRed);
        const platform::Point end = red[node == 0 ? 0 : n + 2].points[1];
        EXPECT_NEAR(cx, end.x, 1.0) << node;
        EXPECT_NEAR(cy, end.y, 1.0) << node;
    }
    t.Structure().selectedNode = n + 3;  // no such node
    Draw(1);
    EXPECT_TRUE(LinesIn(rec, platform::colors::kBlack).empty());
}

TEST_F(Picture, RelativeHumiditySaturationIsFlatAtHundred) {
    t.Structure().resultHumidityUnit = 3;
    Draw(2);
    const auto texts = Texts(rec);
    EXPECT_EQ(CountOf(texts, Id(3002, 3)), 1);
    EXPECT_EQ(CountOf(texts, "100.0"), 1);  // the last saturation value only
    EXPECT_EQ(CountOf(texts, "80.0"), 1);   // the actual air values
    EXPECT_EQ(CountOf(texts, "50.0"), 1);
    std::set<int> ys;
    for (const CanvasRecord& r : LinesIn(rec, platform::colors::kRed)) {
        ys.insert(r.points[0].y);
        ys.insert(r.points[1].y);
    }
    EXPECT_EQ(ys.size(), 1u);
}

TEST(PictureHumidity, SaturationCurveBendsInThickLayersOnly) {
    TestData t;
    // T = 200: layers of 0.35 T (3 intermediate points), 0.05 T (one line), 0.55 T (5), 0.05 T.
    t.AddLayer(70.0, 0.13, 3.6e-6, 0);
    t.AddLayer(10.0, 0.04, 7.2e-4, 0);
    t.AddLayer(110.0, 0.04, 7.2e-4, 0);
    t.AddLayer(10.0, 0.2, 1e-4, 0);
    t.AddCase("Talvi", -10.0, 20.0, 80.0, 50.0, 744.0);
    t.Structure().resultHumidityUnit = 2;
    RecordingCanvas rec({801, 501});
    DrawResultPicture(rec, t.data, 2, 0, 0, 800, 500, 1);
    EXPECT_EQ(LinesIn(rec, platform::colors::kRed).size(), 2u + 4u + 1u + 6u + 1u + 2u);
    EXPECT_EQ(LinesIn(rec, platform::colors::kBlue).size(), 2u + 4u + 2u);  // straight layers
    EXPECT_EQ(CountOf(Texts(rec), Id(3002, 2)), 1);
    t.Structure().resultHumidityUnit = 3;  // the actual curve bends too
    rec.ClearRecords();
    DrawResultPicture(rec, t.data, 2, 0, 0, 800, 500, 1);
    EXPECT_EQ(LinesIn(rec, platform::colors::kBlue).size(), 2u + 4u + 1u + 6u + 1u + 2u);
    // Selected node 1: a square on each curve at the first surface.
    t.Structure().selectedNode = 1;
    rec.ClearRecords();
    DrawResultPicture(rec, t.data, 2, 0, 0, 800, 500, 0);
    EXPECT_TRUE(LinesIn(rec, platform::colors::kRed).empty());
    EXPECT_TRUE(LinesIn(rec, platform::colors::kBlue).empty());
    EXPECT_TRUE(LinesIn(rec, platform::colors::kGray).empty());  // the structure in the pen colour
    rec.ClearRecords();
    DrawResultPicture(rec, t.data, 2, 0, 0, 800, 500, 1);
    EXPECT_EQ(LinesIn(rec, platform::colors::kBlack).size(), 8u);
}

TEST(PictureDamaged, BadValuesDrawBoundedAndFinite) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, int>> layers;  // thickness, style
        double angle;
        int cases;
        int current;
    } cases[] = {
        {"zero and negative layers", {{0.0, 3}, {-20.0, 6}, {100.0, 9}}, 90.0, 1, 0},
        {"styles out of range", {{50.0, 0}, {50.0, -5}, {50.0, 18}, {50.0, 99999}}, 90.0, 1, 0},
        {"angle -30", {{50.0, 2}, {80.0, 14}}, -30.0, 1, 0},
        {"angle 400", {{50.0, 2}, {80.0, 16}}, 400.0, 1, 0},
        {"no cases", {{50.0, 2}, {80.0, 17}}, 90.0, 0, -1},
        {"case -1", {{50.0, 2}, {80.0, 17}}, 90.0, 2, -1},
        {"case past the last", {{50.0, 2}, {80.0, 17}}, 90.0, 2, 2},
    };
    for (const Case& c : cases) {
        TestData t({}, false);  // no 411 or 3002 sections either
        for (const auto& [d, style] : c.layers) t.AddLayer(d, 0.0, 0.0, style);
        t.Structure().angle = c.angle;
        t.Structure().area = 0.0;
        for (int k = 0; k < c.cases; ++k) t.AddCase(std::string(300, 'c'), 5.0, 5.0, 50.0, 50.0, 10.0);
        t.Cases().currentCase = c.current;
        t.Structure().selectedNode = 2;
        for (int unit : {1, 2, 3}) {
            t.Structure().resultHumidityUnit = unit;
            for (int content : {0, 3, 101, 102}) {
                RecordingCanvas rec({801, 501});
                DrawResultPicture(rec, t.data, content, 0, 0, 800, 500, 1);
                EXPECT_LT(rec.Records().size(), 3000u) << c.what;
                for (const CanvasRecord& r : rec.Records()) {
                    for (const platform::Point& p : r.points) {
                        EXPECT_LT(std::abs(p.x), 1000000) << c.what;
                        EXPECT_LT(std::abs(p.y), 1000000) << c.what;
                    }
                }
                EXPECT_EQ(rec.GetMapMode(), platform::MapMode::Text) << c.what;
            }
        }
    }
}

TEST(PictureDamaged, ThinPatternedLayerInATenMetreStructure) {
    TestData t;
    t.AddLayer(1.0, 0.04, 7e-4, 3);
    t.AddLayer(1.0, 0.04, 7e-4, 6);
    t.AddLayer(1.0, 0.04, 7e-4, 9);
    t.AddLayer(9997.0, 0.04, 7e-4, 1);
    t.AddCase("Talvi", -10.0, 20.0, 80.0, 50.0, 744.0);
    RecordingCanvas rec({801, 501});
    DrawResultPicture(rec, t.data, 101, 0, 0, 800, 500, 1);
    // A 1 mm layer is far under a pixel here: the size tests leave the patterns out.
    EXPECT_TRUE(rec.RecordsOf(RecordKind::Pixel).empty());
    EXPECT_TRUE(rec.RecordsOf(RecordKind::Ellipse).empty());
    EXPECT_LT(rec.Records().size(), 400u);
}

}  // namespace

// A project may hold a layer as thick as the file's numbers go beside one a micrometre thick, in
// patterned styles, and a case at the humidity and duration limits: every content draws each band once to scale, with a bounded number of marks.
TEST(PictureAtFileLimits, HugeAndThinLayersAreDrawnWithBoundedMarks) {
    TestData t;
    t.AddLayer(1e100, 1e100, 1e100, 3);
    t.AddLayer(0.001, 1e-20, 1e-20, 6);
    t.AddLayer(1e100, 0.04, 7.2e-4, 9);
    // Supersaturated air on one side, dry air on the other, for as long as a file can say.
    t.AddCase("Talvi", -10.0, 20.0, vaskila::kLargestHumidity, 0.0, 1e100);
    for (int content : {0, 1, 2, 3, 4, 5, 6, 101, 102}) {
        SCOPED_TRACE(content);
        RecordingCanvas rec{{801, 501}};
        DrawResultPicture(rec, t.data, content, 0, 0, 800, 500, 1);
        EXPECT_GE(rec.RecordsOf(RecordKind::Polygon).size(), 3u);
        EXPECT_LT(rec.Records().size(), 200000u);
    }
}
