// Charts drawn on a recording canvas: what the series, axes and texts put where, and the same
// picture on a bitmap, a metafile and a page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SampleCharts.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Metafile.h"
#include "platform/graphics/RecordingCanvas.h"

namespace platform {
namespace {

std::vector<CanvasRecord> FilledWith(const RecordingCanvas& c, Color color) {
    std::vector<CanvasRecord> out;
    for (const CanvasRecord& r : c.RecordsOf(RecordKind::Rectangle))
        if (r.brush.color == color && r.brush.style == BrushStyle::Solid) out.push_back(r);
    return out;
}

const CanvasRecord* TextRecord(const RecordingCanvas& c, const std::string& text) {
    for (const CanvasRecord& r : c.Records())
        if (r.kind == RecordKind::Text && r.text == text) return &r;
    return nullptr;
}

TEST(Chart, HorizontalBarsWithInvertedAxisPutTheFirstMonthOnTop) {
    const Chart chart = testing::MonthlyEnergyChart();
    RecordingCanvas rec({600, 400});
    chart.Draw(rec, {0, 0, 600, 400});
    const auto bars = FilledWith(rec, colors::kSilver);
    ASSERT_EQ(bars.size(), 12u);
    // Drawn in point order; January (3120.5 kWh) on top, the longest; July the shortest.
    for (std::size_t i = 1; i < bars.size(); ++i) EXPECT_GT(bars[i].points[0].y, bars[i - 1].points[0].y);
    auto length = [](const CanvasRecord& r) { return std::abs(r.points[1].x - r.points[0].x); };
    EXPECT_EQ(
        std::max_element(bars.begin(), bars.end(), [&](auto& a, auto& b) { return length(a) < length(b); }) -
            bars.begin(),
        0);
    EXPECT_EQ(
        std::min_element(bars.begin(), bars.end(), [&](auto& a, auto& b) { return length(a) < length(b); }) -
            bars.begin(),
        6);
    // Bar width 95 % of its slot.
    const int slot = bars[1].points[0].y - bars[0].points[0].y;
    EXPECT_NEAR(std::abs(bars[0].points[1].y - bars[0].points[0].y), slot * 0.95, 1.5);

    // Value marks with their format, on their background box, right of each bar's end.
    const CanvasRecord* mark = TextRecord(rec, "3121 kWh");  // 3120.5 rounded half up
    ASSERT_NE(mark, nullptr);
    EXPECT_GT(mark->points[0].x, bars[0].points[1].x);
    EXPECT_EQ(FilledWith(rec, ChartMarks{}.background).size(), 12u);
    // Labels, titles, axis format with a blank between thousands.
    for (const char* t :
         {"Tammikuu", "Joulukuu", "Lämmitysenergian tarve", "Koko rakennus", "Kuukausi", "kWh", "3 000"})
        EXPECT_NE(TextRecord(rec, t), nullptr) << t;
    // The title is left-aligned: it starts where the plot's left margin is.
    EXPECT_LT(TextRecord(rec, "Koko rakennus")->points[0].x, 20);
}

// The value labels under a horizontal chart never overlap, however wide the numbers: the steps
// grow until each label has room beside the next.
TEST(Chart, HorizontalValueLabelsKeepApartAtAnyMagnitude) {
    for (double largest : {3120.5, 4.5e7, 1.4e11}) {
        for (int width : {300, 600}) {
            SCOPED_TRACE(std::to_string(largest) + " in " + std::to_string(width) + " px");
            Chart chart;
            chart.bottomAxis.valueFormat = "#,##0.###";
            ChartSeries& s = chart.AddSeries(SeriesKind::HorizBar);
            s.marks.visible = true;
            s.Add(largest, "Pakkanen");
            s.Add(-largest / 15, "Kes\xE4");
            RecordingCanvas rec({width, 500});
            chart.Draw(rec, {0, 0, width, 500});
            // The labels under the plot, left to right.
            int bottom = 0;
            for (const CanvasRecord& r : rec.RecordsOf(RecordKind::Text)) bottom = std::max(bottom, r.points[0].y);
            std::vector<std::pair<int, int>> spans;
            for (const CanvasRecord& r : rec.RecordsOf(RecordKind::Text)) {
                if (r.points[0].y != bottom) continue;
                rec.SetFont(r.font);
                spans.emplace_back(r.points[0].x, r.points[0].x + rec.TextWidth(r.text));
            }
            std::sort(spans.begin(), spans.end());
            ASSERT_GE(spans.size(), width >= 600 ? 2u : 1u);
            for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_LT(spans[i - 1].second, spans[i].first) << i;
        }
    }
}

TEST(Chart, VerticalBarsKeepPerPointColoursAndNegativeValuesGoDown) {
    Chart chart;
    chart.legendVisible = false;
    ChartSeries& s = chart.AddSeries(SeriesKind::Bar);
    s.Add(10, "A", colors::kRed);
    s.Add(-5, "B");
    s.Add(20, "C", colors::kAqua);
    s.color = colors::kGreen;
    s.marks.visible = true;
    s.valueFormat = "0.0";
    RecordingCanvas rec({300, 200});
    chart.Draw(rec, {0, 0, 300, 200});
    const auto red = FilledWith(rec, colors::kRed);
    const auto green = FilledWith(rec, colors::kGreen);
    const auto aqua = FilledWith(rec, colors::kAqua);
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(green.size(), 1u);
    ASSERT_EQ(aqua.size(), 1u);
    // Positive bars rise from the zero line, the negative one hangs below it.
    const int zero = red[0].points[1].y - 1;  // a positive bar's last row is the zero line
    EXPECT_EQ(green[0].points[0].y, zero);
    EXPECT_GT(green[0].points[1].y, zero);
    EXPECT_LT(aqua[0].points[0].y, red[0].points[0].y);
    const CanvasRecord* minus = TextRecord(rec, "-5.0");
    ASSERT_NE(minus, nullptr);
    EXPECT_GT(minus->points[0].y, zero);  // its mark below the bar
}

// A negative bar's value mark never covers the bars' names beside the axis: beyond the bar's end
// where there is room, inside a long bar that reaches the names, past zero beside a short one.
TEST(Chart, NegativeBarMarksKeepClearOfTheBarNames) {
    const struct {
        SeriesKind kind;
        std::vector<double> values;
    } cases[] = {
        {SeriesKind::HorizBar, {3000, -2900, -150, -40, 1200}},  // the long one reaches the names
        {SeriesKind::HorizBar, {-3000, -2990}},                  // every bar negative
        {SeriesKind::Bar, {3000, -2900, -150, 1200}},
    };
    const char* names[] = {"Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu", "Toukokuu"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind == SeriesKind::Bar ? "vertical" : "horizontal");
        Chart chart;
        chart.legendVisible = false;
        ChartSeries& s = chart.AddSeries(c.kind);
        s.marks.visible = true;
        s.valueFormat = "#,##0.000 kWh";
        for (std::size_t i = 0; i < c.values.size(); ++i) s.Add(c.values[i], names[i]);
        RecordingCanvas rec({500, 320});
        chart.Draw(rec, {0, 0, 500, 320});
        const auto boxes = FilledWith(rec, ChartMarks{}.background);
        ASSERT_EQ(boxes.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            const CanvasRecord* name = TextRecord(rec, names[i]);
            ASSERT_NE(name, nullptr);
            rec.SetFont(name->font);
            const Rect label{name->points[0].x, name->points[0].y, name->points[0].x + rec.TextWidth(names[i]),
                             name->points[0].y + rec.TextHeight(names[i])};
            for (const CanvasRecord& box : boxes) {
                const bool apart = box.points[0].x >= label.right || box.points[1].x <= label.left ||
                                   box.points[0].y >= label.bottom || box.points[1].y <= label.top;
                EXPECT_TRUE(apart) << names[i] << " under a box at " << box.points[0].x << "," << box.points[0].y;
            }
        }
    }
}

TEST(Chart, PieSlicesFollowTheValuesCounterClockwise) {
    const Chart chart = testing::EnergySharePie();
    RecordingCanvas rec({560, 360});
    chart.Draw(rec, {0, 0, 560, 360});
    const auto pies = rec.RecordsOf(RecordKind::Pie);
    ASSERT_EQ(pies.size(), 5u);
    const double total = 9800 + 4200 + 5600 + 3900 + 1200;
    double start = 0.0;
    for (std::size_t i = 0; i < pies.size(); ++i) {
        const CanvasRecord& p = pies[i];
        const double cx = (p.points[0].x + p.points[1].x) / 2.0;
        const double cy = (p.points[0].y + p.points[1].y) / 2.0;
        auto angle = [&](Point q) {
            double a = std::atan2(cy - q.y, q.x - cx) * 180.0 / std::numbers::pi;
            return a < -0.5 ? a + 360.0 : a;
        };
        EXPECT_NEAR(angle(p.points[2]), start, 0.5) << i;
        start += 360.0 * chart.Series(0)->PointAt(static_cast<int>(i)).y / total;
        EXPECT_NEAR(angle(p.points[3]), start >= 359.5 ? start - 360.0 : start, 0.5) << i;
        EXPECT_EQ(p.brush.color, chart.Series(0)->PointColor(static_cast<int>(i)));
    }
    EXPECT_NE(TextRecord(rec, "Johtuminen 9800 kWh"), nullptr);
    EXPECT_NE(TextRecord(rec, "Laitteet"), nullptr);  // legend
}

TEST(Chart, LineAndPointSeriesWithInvertedValueAxis) {
    const Chart chart = testing::MomentDiagram();
    RecordingCanvas rec({640, 360});
    chart.Draw(rec, {0, 0, 640, 360});
    const auto lines = rec.RecordsOf(RecordKind::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.color, colors::kRed);
    EXPECT_EQ(lines[0].points.size(), 75u);
    EXPECT_EQ(lines[1].pen.color, colors::kBlue);
    EXPECT_EQ(lines[1].pen.width, 2);
    // Inverted: the largest moment (midspan, point 37) lies lowest on the screen.
    const auto& curve = lines[0].points;
    EXPECT_EQ(std::max_element(curve.begin(), curve.end(), [](Point a, Point b) { return a.y < b.y; }) -
                  curve.begin(),
              36);
    EXPECT_GT(curve[36].y, lines[1].points[0].y);
    const auto dots = rec.RecordsOf(RecordKind::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].brush.color, colors::kRed);
    EXPECT_NE(TextRecord(rec, "22.50"), nullptr);
    const CanvasRecord* foot = TextRecord(rec, "KY1: 1.2 x pysyvä + 1.6 x lumi");
    ASSERT_NE(foot, nullptr);
    EXPECT_TRUE(foot->font.italic);
    EXPECT_EQ(foot->font.color, colors::kRed);
    EXPECT_NE(TextRecord(rec, "mm (paikalliskoordinaatisto x)"), nullptr);
}

// Values marked at both ends of a diagram whose x axis spans exactly the member: the marks stay
// between the axis at the start and the plot's right edge at the end, and the axis label of the
// end clear of the chart's right edge.
TEST(Chart, PointMarksAtTheEndsStayInsideThePlot) {
    Chart chart = testing::MomentDiagram();
    chart.bottomAxis.automatic = false;
    chart.bottomAxis.minimum = 0.0;
    chart.bottomAxis.maximum = 6000.0;
    chart.Series(2)->Clear();
    chart.Series(2)->AddXY(0.0, 15.0);
    chart.Series(2)->AddXY(6000.0, -15.0);
    RecordingCanvas rec({640, 360});
    chart.Draw(rec, {0, 0, 640, 360});
    const auto lines = rec.RecordsOf(RecordKind::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    const int left = lines[1].points.front().x, right = lines[1].points.back().x;  // the member axis
    const std::vector<CanvasRecord> marks = FilledWith(rec, chart.Series(2)->marks.background);
    ASSERT_EQ(marks.size(), 2u);
    for (const CanvasRecord& m : marks)
        for (const Point& p : m.points) {
            EXPECT_GT(p.x, left);
            EXPECT_LT(p.x, right);
        }
    const CanvasRecord* end = TextRecord(rec, "6000");
    ASSERT_NE(end, nullptr);
    rec.SetFont(end->font);
    EXPECT_LE(end->points[0].x + rec.TextWidth("6000"), 640 - 4);
}

TEST(Chart, DrawsInsideItsBoxOnAPageAndKeepsTheCanvasState) {
    const Chart chart = testing::MonthlyEnergyChart();
    RecordingCanvas rec({800, 1100});
    rec.SetMapMode(MapMode::LoMetric);
    rec.SetPen({colors::kNavy, 7, PenStyle::Dot});
    // 100 mm x 60 mm, 20 mm from the left and 30 mm down a page whose y grows upward.
    chart.Draw(rec, {200, -300, 1200, -900});
    EXPECT_EQ(rec.GetMapMode(), MapMode::LoMetric);
    EXPECT_EQ(rec.GetPen(), (Pen{colors::kNavy, 7, PenStyle::Dot}));
    const Point tl = rec.LogicalToDevice({200, -300});
    const Point br = rec.LogicalToDevice({1200, -900});
    for (const CanvasRecord& r : rec.Records())
        for (const Point& p : r.points) {
            if (r.kind == RecordKind::Pie || r.kind == RecordKind::Arc) continue;
            const PointF d = r.ToDevice(p);
            EXPECT_GE(d.x, tl.x - 1);
            EXPECT_LE(d.x, br.x + 1);
            EXPECT_GE(d.y, tl.y - 1);
            EXPECT_LE(d.y, br.y + 1);
        }
}

TEST(Chart, OddDataDrawsWithoutHarm) {
    Chart chart;
    RecordingCanvas rec({200, 100});
    chart.Draw(rec, {0, 0, 200, 100});  // no series
    chart.AddSeries(SeriesKind::Bar);   // a series without points
    chart.Draw(rec, {0, 0, 200, 100});
    chart.ClearSeries();
    ChartSeries& bars = chart.AddSeries(SeriesKind::HorizBar);
    bars.Add(std::nan(""), "x");
    bars.Add(1e300, "y");
    bars.Add(-1e300);
    chart.Draw(rec, {0, 0, 200, 100});
    ChartSeries& pie = chart.AddSeries(SeriesKind::Pie);
    pie.Add(0.0);
    chart.Series(0)->active = false;
    chart.Draw(rec, {0, 0, 200, 100});  // a pie of nothing
    chart.Draw(rec, {0, 0, 3, 3});      // too small for a plot
    EXPECT_EQ(chart.Series(5), nullptr);
    EXPECT_EQ(bars.PointAt(-1).y, 0.0);
}

TEST(Chart, SamePictureOnBitmapAndThroughAMetafile) {
    const Chart chart = testing::MonthlyColumnChart();
    Bitmap direct(640, 400);
    chart.Draw(direct.GetCanvas(), {0, 0, 640, 400});
    Metafile mf(640, 400);
    chart.Draw(mf.GetCanvas(), {0, 0, 640, 400});
    Bitmap played(640, 400);
    mf.Play(played.GetCanvas(), {0, 0, 640, 400});
    int differ = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 640; ++x) differ += direct.Pixel(x, y) != played.Pixel(x, y);
    EXPECT_LT(differ, 640 * 400 / 500);
}

}  // namespace
}  // namespace platform
