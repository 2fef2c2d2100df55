#pragma once
// Chart: a business chart (bars, pie, lines, points) drawn on a platform::Canvas.
//
// Usage
//   platform::Chart chart;
//   chart.title.lines = {"Lämmitysenergia", "Koko rakennus"};
//   chart.leftAxis.inverted = true;                      // first bar at the top
//   chart.bottomAxis.title = "kWh";
//   platform::ChartSeries& s = chart.AddSeries(platform::SeriesKind::HorizBar);
//   s.color = platform::colors::kSilver;
//   s.marks.visible = true;                              // the value at the end of each bar
//   s.valueFormat = "0 kWh";
//   s.Add(1234.0, "Tammikuu");                           // one bar per Add, in order
//   chart.Draw(canvas, {0, 0, 600, 400});                // any canvas: screen, bitmap, metafile, page
//
//   Draw takes the rectangle in the canvas' current logical units; the chart itself is laid out in
//   96-dpi device pixels inside it (it sets the canvas to pixel mapping while it draws and restores
//   the canvas state after), so it looks the same on every canvas. Texts are Windows-1252.
//
//   Series kinds:
//     HorizBar  one bar per point along the left axis (point i at position i), its length the value
//               along the bottom axis;
//     Bar       vertical bars, position along the bottom axis, value up the left axis;
//     Line      points joined by lines (x along the bottom axis, y up the left axis), in order added;
//     Point     markers only (circles or squares), optionally with value marks;
//     Pie       slices in the order added, each with its point colour.
//   Horizontal bars put point 0 at the bottom unless the left axis is inverted. When the first
//   active series is a pie the chart is that pie (from three o'clock, counter-clockwise, with its
//   points in the legend); inactive series are neither drawn nor scaled for. Texts stay upright,
//   so the left axis title stands above the axis.
//   Value formats are float-format pictures: "0", "0.00", "#,##0.00#", "# ##0.###"
//   (a blank between digit places groups thousands with a blank), "0 kWh" (literal text kept).

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Canvas.h"

namespace platform {

enum class SeriesKind { HorizBar, Bar, Line, Point, Pie };

enum class PointerStyle { Circle, Rectangle };

enum class MarksStyle { Value, Label, LabelValue };

struct ChartPoint {
    double x = 0.0;  // position along the category axis (bars: the index) or the x value
    double y = 0.0;  // the value
    std::string label;
    std::optional<Color> color;  // none: the series colour
};

// The small text boxes that show each point's value (or label) beside it.
struct ChartMarks {
    bool visible = false;
    MarksStyle style = MarksStyle::Value;
    bool transparent = false;         // no box behind the text
    Color background{255, 255, 225};  // the box colour (tool-tip yellow)
    Color frame = colors::kGray;
    Font font;
};

class ChartSeries {
  public:
    explicit ChartSeries(SeriesKind kind) : kind_(kind) {}

    SeriesKind Kind() const { return kind_; }
    void Clear() { points_.clear(); }
    // Bars and pie: the next category with this value. Line and point: x is the index.
    int Add(double value, std::string_view label = {}, std::optional<Color> color = std::nullopt);
    int AddXY(double x, double y, std::string_view label = {}, std::optional<Color> color = std::nullopt);
    int Count() const { return static_cast<int>(points_.size()); }
    // Out-of-range indexes give an empty point.
    const ChartPoint& PointAt(int index) const;
    const std::vector<ChartPoint>& Points() const { return points_; }
    // The colour point `index` is drawn in.
    Color PointColor(int index) const;
    // The formatted value of a point (valueFormat applied).
    std::string FormatValue(double value) const;

    std::string title;           // legend text
    Color color = colors::kRed;  // series colour: default colour of every point
    bool active = true;          // inactive series are neither drawn nor scaled for
    bool showInLegend = true;
    std::string valueFormat = "#,##0.###";
    ChartMarks marks;

    // Bars.
    int barWidthPercent = 70;                      // bar thickness in percent of its slot
    BrushStyle barBrushStyle = BrushStyle::Solid;  // hatched bars: hatch in the point colour on white
    // Lines.
    int lineWidth = 1;  // pixels
    PenStyle lineStyle = PenStyle::Solid;
    // Point markers (Point series, and Line series when pointerVisible).
    bool pointerVisible = false;
    PointerStyle pointerStyle = PointerStyle::Circle;
    int pointerSize = 3;  // half width in pixels

  private:
    SeriesKind kind_;
    std::vector<ChartPoint> points_;
};

struct ChartAxis {
    bool visible = true;
    std::string title;
    Font titleFont;
    Font labelFont;
    bool inverted = false;
    std::string valueFormat = "#,##0.###";
    bool automatic = true;  // scale from the data; otherwise minimum and maximum below
    double minimum = 0.0;
    double maximum = 0.0;
    bool grid = true;
};

enum class TextAlign { Left, Center, Right };

struct ChartText {
    bool visible = true;
    std::vector<std::string> lines;
    Font font;
    TextAlign align = TextAlign::Center;
};

class Chart {
  public:
    Chart();

    // The series stays at its address until ClearSeries, so a caller may keep the reference.
    ChartSeries& AddSeries(SeriesKind kind);
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    // Out of range: nullptr.
    ChartSeries* Series(int index);
    const ChartSeries* Series(int index) const;
    void ClearSeries() { series_.clear(); }

    // Draws the whole chart into `box` (logical units of the canvas); the canvas state is kept.
    void Draw(Canvas& canvas, const Rect& box) const;

    ChartText title;
    ChartText foot;
    ChartAxis leftAxis;
    ChartAxis bottomAxis;
    bool legendVisible = true;
    bool legendAtTop = true;  // otherwise at the right
    Color background = colors::kWhite;
    Color panelColor = colors::kWhite;  // the plot area behind the series
    bool frameVisible = true;

  private:
    std::deque<ChartSeries> series_;
};

}  // namespace platform
