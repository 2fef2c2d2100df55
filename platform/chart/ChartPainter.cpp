// Chart drawing.

#include "platform/chart/ChartPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/chart/FormatFloat.h"

namespace platform {

namespace {

constexpr int kMargin = 6;   // pixels around the chart's parts
constexpr int kMarkGap = 8;  // pixels between a bar's end and its value mark
constexpr int kMarkPad = 2;  // pixels of a mark box around its text
constexpr int kAxisLabelGap = 8;  // pixels at least between two value labels side by side

Rect Normalised(Rect r) {
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
    return r;
}

int Round(double v) {
    if (!(v > -1.0e9)) return -1000000000;
    if (!(v < 1.0e9)) return 1000000000;
    return static_cast<int>(std::lround(v));
}

bool IsBar(SeriesKind k) { return k == SeriesKind::Bar || k == SeriesKind::HorizBar; }

// Axis tick values of a scale, at most a few hundred so a strange scale cannot loop long.
std::vector<double> Ticks(const AxisScale& s) {
    std::vector<double> out;
    const double first = std::ceil(s.minimum / s.step - 1e-9) * s.step;
    for (int i = 0; i < 500; ++i) {
        const double v = first + i * s.step;
        if (v > s.maximum + s.step * 1e-6) break;
        out.push_back(std::fabs(v) < s.step * 1e-9 ? 0.0 : v);
    }
    return out;
}

}  // namespace

void ChartPainter::Draw(const Rect& logicalBox) {
    c_.SaveState();
    const Point a = c_.LogicalToDevice({logicalBox.left, logicalBox.top});
    const Point b = c_.LogicalToDevice({logicalBox.right, logicalBox.bottom});
    box_ = Normalised({a.x, a.y, b.x, b.y});
    c_.SetMapMode(MapMode::Text);
    c_.SetWindowOrigin(0, 0);
    c_.SetViewportOrigin(0, 0);
    c_.IntersectClipRect(box_.left, box_.top, box_.right, box_.bottom);

    c_.SetPen({colors::kBlack, 1, PenStyle::Clear});
    c_.SetBrush({chart_.background, BrushStyle::Solid});
    c_.FillRect(box_.left, box_.top, box_.right, box_.bottom);
    if (chart_.frameVisible) {
        c_.SetPen({colors::kGray, 1, PenStyle::Solid});
        c_.SetBrush({colors::kWhite, BrushStyle::Clear});
        c_.Rectangle(box_.left, box_.top, box_.right, box_.bottom);
    }

    for (int i = 0; i < chart_.SeriesCount(); ++i)
        if (chart_.Series(i)->active) active_.push_back(chart_.Series(i));

    Rect area{box_.left + kMargin, box_.top + kMargin, box_.right - kMargin, box_.bottom - kMargin};
    area = DrawTexts(area);
    area = DrawLegend(area);
    if (area.right - area.left > 20 && area.bottom - area.top > 20 && !active_.empty()) {
        if (active_.front()->Kind() == SeriesKind::Pie)
            DrawPie(*active_.front(), area);
        else
            DrawCartesian(area);
    }
    c_.RestoreState();
}

// Title at the top, foot at the bottom; returns what is left between them.
Rect ChartPainter::DrawTexts(Rect area) {
    c_.SetBackgroundMode(BackgroundMode::Transparent);
    auto place = [&](const ChartText& t, int y, const std::string& line) {
        const int w = c_.TextWidth(line);
        int x = area.left;
        if (t.align == TextAlign::Center) x = (area.left + area.right - w) / 2;
        if (t.align == TextAlign::Right) x = area.right - w;
        c_.TextOut(x, y, line);
    };
    if (chart_.title.visible && !chart_.title.lines.empty()) {
        c_.SetFont(chart_.title.font);
        for (const std::string& line : chart_.title.lines) {
            place(chart_.title, area.top, line);
            area.top += c_.TextHeight(line);
        }
        area.top += kMargin;
    }
    if (chart_.foot.visible && !chart_.foot.lines.empty()) {
        c_.SetFont(chart_.foot.font);
        for (auto it = chart_.foot.lines.rbegin(); it != chart_.foot.lines.rend(); ++it) {
            area.bottom -= c_.TextHeight(*it);
            place(chart_.foot, area.bottom, *it);
        }
        area.bottom -= kMargin;
    }
    return area;
}

std::vector<ChartPainter::LegendItem> ChartPainter::LegendItems() const {
    std::vector<LegendItem> items;
    if (active_.empty()) return items;
    if (active_.front()->Kind() == SeriesKind::Pie) {
        const ChartSeries& s = *active_.front();
        for (int i = 0; i < s.Count(); ++i) items.push_back({s.PointAt(i).label, s.PointColor(i)});
        return items;
    }
    for (const ChartSeries* s : active_)
        if (s->showInLegend) items.push_back({s->title, s->color});
    return items;
}

// The legend as rows at the top or a column at the right; returns the area left for the plot.
Rect ChartPainter::DrawLegend(Rect area) {
    if (!chart_.legendVisible) return area;
    const std::vector<LegendItem> items = LegendItems();
    if (items.empty()) return area;
    c_.SetFont(Font{});
    c_.SetBackgroundMode(BackgroundMode::Transparent);
    const int h = c_.TextHeight("Ag");
    const int swatch = std::max(6, h - 4);
    auto drawItem = [&](const LegendItem& item, int x, int y) {
        c_.SetPen({colors::kBlack, 1, PenStyle::Solid});
        c_.SetBrush({item.color, BrushStyle::Solid});
        c_.Rectangle(x, y + (h - swatch) / 2, x + swatch, y + (h - swatch) / 2 + swatch);
        c_.SetBackgroundMode(BackgroundMode::Transparent);
        c_.TextOut(x + swatch + 4, y, item.text);
    };
    if (chart_.legendAtTop) {
        // Rows of items, each row centred.
        std::vector<std::vector<const LegendItem*>> rows(1);
        int rowWidth = 0;
        const int maxWidth = area.right - area.left;
        for (const LegendItem& item : items) {
            const int w = swatch + 4 + c_.TextWidth(item.text) + 12;
            if (rowWidth > 0 && rowWidth + w > maxWidth && rows.size() < 20) {
                rows.emplace_back();
                rowWidth = 0;
            }
            rows.back().push_back(&item);
            rowWidth += w;
        }
        for (const auto& row : rows) {
            int width = 0;
            for (const LegendItem* item : row) width += swatch + 4 + c_.TextWidth(item->text) + 12;
            int x = (area.left + area.right - width) / 2;
            for (const LegendItem* item : row) {
                drawItem(*item, x, area.top);
                x += swatch + 4 + c_.TextWidth(item->text) + 12;
            }
            area.top += h + 2;
        }
        area.top += kMargin;
    } else {
        int width = 0;
        for (const LegendItem& item : items) width = std::max(width, swatch + 4 + c_.TextWidth(item.text));
        width = std::min(width, (area.right - area.left) / 2);
        const int x = area.right - width;
        int y = area.top;
        for (const LegendItem& item : items) {
            if (y + h > area.bottom) break;
            drawItem(item, x, y);
            y += h + 2;
        }
        area.right = x - kMargin * 2;
    }
    return area;
}

std::string ChartPainter::MarkText(const ChartSeries& series, const ChartPoint& point) const {
    switch (series.marks.style) {
        case MarksStyle::Value:
            return series.FormatValue(point.y);
        case MarksStyle::Label:
            return point.label;
        case MarksStyle::LabelValue:
            return point.label + " " + series.FormatValue(point.y);
    }
    return {};
}

// The width (or the height) of the box of a value mark.
int ChartPainter::MarkExtent(const ChartSeries& series, const std::string& text, bool width) {
    if (text.empty()) return 0;
    c_.SetFont(series.marks.font);
    return (width ? c_.TextWidth(text) : c_.TextHeight(text)) + 2 * kMarkPad;
}

// A value mark: a framed box with the text. `side`: 0 above the anchor, 1 right of it, -1 left
// of it, 2 below it. The box is kept inside the chart, and between the left and right edges of
// `across` when one is given.
void ChartPainter::DrawMark(const ChartSeries& series, const std::string& text, Point anchor, int side,
                            const Rect* across) {
    if (text.empty()) return;
    c_.SetFont(series.marks.font);
    const int w = MarkExtent(series, text, true);
    const int h = MarkExtent(series, text, false);
    int x = anchor.x - w / 2;
    int y = anchor.y - h;
    if (side == 1) {
        x = anchor.x;
        y = anchor.y - h / 2;
    } else if (side == -1) {
        x = anchor.x - w;
        y = anchor.y - h / 2;
    } else if (side == 2) {
        y = anchor.y;
    }
    const Rect& sideways = across ? *across : box_;
    x = std::clamp(x, sideways.left + 1, std::max(sideways.left + 1, sideways.right - w - 1));
    y = std::clamp(y, box_.top + 1, std::max(box_.top + 1, box_.bottom - h - 1));
    if (!series.marks.transparent) {
        c_.SetPen({series.marks.frame, 1, PenStyle::Solid});
        c_.SetBrush({series.marks.background, BrushStyle::Solid});
        c_.Rectangle(x, y, x + w, y + h);
    }
    c_.SetBackgroundMode(BackgroundMode::Transparent);
    c_.TextOut(x + kMarkPad, y + kMarkPad, text);
}

void ChartPainter::DrawPie(const ChartSeries& s, Rect area) {
    double sum = 0.0;
    for (const ChartPoint& p : s.Points())
        if (std::isfinite(p.y)) sum += std::fabs(p.y);
    if (sum <= 0.0) return;

    c_.SetFont(s.marks.font);
    int markW = 0;
    int markH = 0;
    if (s.marks.visible) {
        for (const ChartPoint& p : s.Points()) markW = std::max(markW, c_.TextWidth(MarkText(s, p)));
        markH = c_.TextHeight("Ag");
    }
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    const int room = s.marks.visible ? 2 * kMarkPad + 14 : 0;
    int r = std::min(w / 2 - (s.marks.visible ? std::min(markW, w / 4) + room : 0),
                     h / 2 - (s.marks.visible ? markH + room : 0));
    r = std::max(r, 8);
    const int cx = (area.left + area.right) / 2;
    const int cy = (area.top + area.bottom) / 2;

    double angle = 0.0;  // degrees, counter-clockwise from three o'clock
    auto onCircle = [&](double deg, double radius) {
        const double rad = deg * std::numbers::pi / 180.0;
        return Point{Round(cx + radius * std::cos(rad)), Round(cy - radius * std::sin(rad))};
    };
    c_.SetPen({colors::kBlack, 1, PenStyle::Solid});
    for (int i = 0; i < s.Count(); ++i) {
        const double v = s.PointAt(i).y;
        if (!std::isfinite(v) || v == 0.0) continue;
        const double sweep = 360.0 * std::fabs(v) / sum;
        c_.SetBrush({s.PointColor(i), BrushStyle::Solid});
        if (sweep >= 359.99) {
            c_.Ellipse(cx - r, cy - r, cx + r, cy + r);
        } else if (sweep * std::numbers::pi / 180.0 * r >= 0.5) {
            const Point a = onCircle(angle, r * 2.0);
            const Point b = onCircle(angle + sweep, r * 2.0);
            c_.Pie(cx - r, cy - r, cx + r, cy + r, a.x, a.y, b.x, b.y);
        }
        angle += sweep;
    }
    if (!s.marks.visible) return;
    angle = 0.0;
    for (int i = 0; i < s.Count(); ++i) {
        const double v = s.PointAt(i).y;
        if (!std::isfinite(v) || v == 0.0) continue;
        const double sweep = 360.0 * std::fabs(v) / sum;
        const double mid = angle + sweep / 2.0;
        angle += sweep;
        const Point from = onCircle(mid, r);
        const Point to = onCircle(mid, r + 12);
        c_.SetPen({colors::kGray, 1, PenStyle::Solid});
        c_.MoveTo(from.x, from.y);
        c_.LineTo(to.x, to.y);
        const double cosMid = std::cos(mid * std::numbers::pi / 180.0);
        DrawMark(s, MarkText(s, s.PointAt(i)), to, cosMid >= 0.0 ? 1 : -1);
    }
}

// What the cartesian steps share: the series by role, the axes, the scales and the plot box, and
// the mapping of values to pixels.
struct ChartPainter::Cartesian {
    // Horizontal bars put the categories up the left axis and the values along the bottom.
    bool horizontal = false;
    std::vector<const ChartSeries*> bars;    // bars of the chart's bar direction
    std::vector<const ChartSeries*> others;  // lines and points (vertical charts only)
    const ChartAxis* valueAxis = nullptr;
    const ChartAxis* otherAxis = nullptr;
    int categories = 0;
    bool categoryAxis = false;  // bars: the other axis counts categories
    double vLow = 0.0, vHigh = 1.0, xLow = 0.0, xHigh = 1.0;
    AxisScale vScale;
    AxisScale xScale;
    std::vector<double> vTicks;
    Rect area;
    Rect plot;
    int labelH = 0;
    int leftTitleH = 0;
    int bottomTitleH = 0;

    std::string CategoryLabel(int i) const {
        for (const ChartSeries* s : bars)
            if (i < s->Count() && !s->PointAt(i).label.empty()) return s->PointAt(i).label;
        return {};
    }
    double PlotW() const { return plot.right - plot.left; }
    double PlotH() const { return plot.bottom - plot.top; }
    static double Frac(double v, const AxisScale& s) { return (v - s.minimum) / (s.maximum - s.minimum); }
    // Value to pixel along the value axis.
    double ValuePx(double v) const {
        const double f = Frac(v, vScale);
        if (horizontal) return valueAxis->inverted ? plot.right - f * PlotW() : plot.left + f * PlotW();
        return valueAxis->inverted ? plot.top + f * PlotH() : plot.bottom - f * PlotH();
    }
    // Category position or x to pixel along the other axis.
    double OtherPx(double x) const {
        const double f = Frac(x, xScale);
        if (horizontal) return otherAxis->inverted ? plot.top + f * PlotH() : plot.bottom - f * PlotH();
        return otherAxis->inverted ? plot.right - f * PlotW() : plot.left + f * PlotW();
    }
    Point At(double x, double v) const {
        return horizontal ? Point{Round(ValuePx(v)), Round(OtherPx(x))} : Point{Round(OtherPx(x)), Round(ValuePx(v))};
    }
    // Pixel where the bars start: zero, or the scale's end nearest to it.
    int ZeroPx() const { return Round(ValuePx(std::clamp(0.0, vScale.minimum, vScale.maximum))); }
    // Thickness and centre of bar series k's bar in category i, side by side with the others.
    double BarThickness(const ChartSeries& s) const {
        const int nBars = static_cast<int>(bars.size());
        const double slot = (horizontal ? PlotH() : PlotW()) / std::max(1, categories);
        return slot * std::clamp(s.barWidthPercent, 1, 100) / 100.0 / nBars;
    }
    double BarCentre(int k, int i, double thick) const {
        const int nBars = static_cast<int>(bars.size());
        return OtherPx(i) + (k - (nBars - 1) / 2.0) * thick * (horizontal ? -1 : 1);
    }
};

void ChartPainter::DrawCartesian(Rect area) {
    Cartesian g;
    g.area = area;
    SortSeries(g);
    FindRanges(g);
    if (!LayOutPlot(g)) return;
    DrawPlotFrame(g);
    DrawAxisLabels(g);
    DrawSeries(g);
    DrawValueMarks(g);
}

// Which series draw as bars and which as lines or points, and which axis carries the values.
void ChartPainter::SortSeries(Cartesian& g) const {
    for (const ChartSeries* s : active_)
        if (s->Kind() == SeriesKind::HorizBar) g.horizontal = true;
    for (const ChartSeries* s : active_) {
        if (s->Kind() == SeriesKind::Pie) continue;
        if (IsBar(s->Kind())) {
            if ((s->Kind() == SeriesKind::HorizBar) == g.horizontal) g.bars.push_back(s);
        } else if (!g.horizontal) {
            g.others.push_back(s);
        }
    }
    g.valueAxis = g.horizontal ? &chart_.bottomAxis : &chart_.leftAxis;
    g.otherAxis = g.horizontal ? &chart_.leftAxis : &chart_.bottomAxis;
}

// The data ranges of both axes; bars always reach zero.
void ChartPainter::FindRanges(Cartesian& g) const {
    for (const ChartSeries* s : g.bars) g.categories = std::max(g.categories, s->Count());
    double vLow = g.bars.empty() ? 1e300 : 0.0;
    double vHigh = g.bars.empty() ? -1e300 : 0.0;
    double xLow = 1e300;
    double xHigh = -1e300;
    for (const ChartSeries* s : g.bars)
        for (const ChartPoint& p : s->Points())
            if (std::isfinite(p.y)) {
                vLow = std::min(vLow, p.y);
                vHigh = std::max(vHigh, p.y);
            }
    for (const ChartSeries* s : g.others)
        for (const ChartPoint& p : s->Points()) {
            if (std::isfinite(p.y)) {
                vLow = std::min(vLow, p.y);
                vHigh = std::max(vHigh, p.y);
            }
            if (std::isfinite(p.x)) {
                xLow = std::min(xLow, p.x);
                xHigh = std::max(xHigh, p.x);
            }
        }
    if (vLow > vHigh) {
        vLow = 0.0;
        vHigh = 1.0;
    }
    g.categoryAxis = !g.bars.empty();
    if (g.categoryAxis) {
        xLow = -0.5;
        xHigh = std::max(g.categories, 1) - 0.5;
    } else if (xLow > xHigh) {
        xLow = 0.0;
        xHigh = 1.0;
    }
    g.vLow = vLow;
    g.vHigh = vHigh;
    g.xLow = xLow;
    g.xHigh = xHigh;
}

// Scales, label and title sizes, room for value marks, and the plot box left over; false when
// the plot would be too small to draw.
bool ChartPainter::LayOutPlot(Cartesian& g) {
    const Rect area = g.area;
    const ChartAxis& valueAxis = *g.valueAxis;
    const ChartAxis& otherAxis = *g.otherAxis;
    c_.SetFont(valueAxis.labelFont);
    g.labelH = c_.TextHeight("0");
    int leftLabelW = 0;
    const int plotLenGuess = g.horizontal ? area.right - area.left : area.bottom - area.top;
    const int tickCount = std::max(2, plotLenGuess / (g.horizontal ? 80 : 3 * g.labelH));
    g.vScale = valueAxis.automatic ? NiceScale(g.vLow, g.vHigh, tickCount)
                                   : FixedScale(valueAxis.minimum, valueAxis.maximum, tickCount);
    const int xTickCount = std::max(2, (area.right - area.left) / 80);
    g.xScale = g.categoryAxis ? AxisScale{g.xLow, g.xHigh, 1.0}
                              : (otherAxis.automatic ? NiceScale(g.xLow, g.xHigh, xTickCount)
                                                     : FixedScale(otherAxis.minimum, otherAxis.maximum, xTickCount));
    g.vTicks = Ticks(g.vScale);
    c_.SetFont(chart_.leftAxis.labelFont);
    if (g.horizontal) {
        for (int i = 0; i < g.categories; ++i) leftLabelW = std::max(leftLabelW, c_.TextWidth(g.CategoryLabel(i)));
    } else {
        for (double v : g.vTicks)
            leftLabelW = std::max(leftLabelW, c_.TextWidth(FormatFloat(valueAxis.valueFormat, v)));
    }
    leftLabelW = std::min(leftLabelW, (area.right - area.left) * 2 / 5);

    // Room for value marks beyond the bars' ends.
    int markRoom = 0;
    for (const ChartSeries* s : active_) {
        if (!s->marks.visible) continue;
        c_.SetFont(s->marks.font);
        for (const ChartPoint& p : s->Points()) {
            const int size = g.horizontal ? c_.TextWidth(MarkText(*s, p)) : c_.TextHeight("0");
            markRoom = std::max(markRoom, size + 2 * kMarkPad + kMarkGap);
        }
    }
    markRoom = std::min(markRoom, (g.horizontal ? area.right - area.left : area.bottom - area.top) / 3);

    c_.SetFont(chart_.leftAxis.titleFont);
    g.leftTitleH = chart_.leftAxis.visible && !chart_.leftAxis.title.empty() ? c_.TextHeight(chart_.leftAxis.title) + 4 : 0;
    c_.SetFont(chart_.bottomAxis.titleFont);
    g.bottomTitleH =
        chart_.bottomAxis.visible && !chart_.bottomAxis.title.empty() ? c_.TextHeight(chart_.bottomAxis.title) + 4 : 0;
    // A numeric x axis centres its last label on the plot's right end: room for its right half.
    int rightRoom = 12;
    if (!g.horizontal && !g.categoryAxis && otherAxis.visible) {
        const std::vector<double> xTicks = Ticks(g.xScale);
        c_.SetFont(otherAxis.labelFont);
        if (!xTicks.empty())
            rightRoom = std::max(rightRoom, c_.TextWidth(FormatFloat(otherAxis.valueFormat, xTicks.back())) / 2 + 6);
    }
    Rect plot{area.left + (chart_.leftAxis.visible ? leftLabelW + 8 : 0), area.top + g.leftTitleH, area.right - rightRoom,
              area.bottom - g.bottomTitleH - (chart_.bottomAxis.visible ? g.labelH + 6 : 0)};
    if (g.horizontal) {
        const bool inv = chart_.bottomAxis.inverted;
        const bool anyNegative = g.vScale.minimum < 0.0;
        const bool anyPositive = g.vScale.maximum > 0.0;
        if (anyPositive != inv) plot.right -= markRoom;
        if (anyNegative != inv) plot.left += markRoom;
    } else {
        plot.top += markRoom;
    }
    // A horizontal chart's value labels stand side by side under the plot: fewer, longer steps
    // until each label has room beside the next (large values give wide labels).
    if (g.horizontal && valueAxis.visible) {
        c_.SetFont(valueAxis.labelFont);
        for (int count = tickCount; count > 1 && g.vTicks.size() > 2; --count) {
            int widest = 0;
            for (double v : g.vTicks) widest = std::max(widest, c_.TextWidth(FormatFloat(valueAxis.valueFormat, v)));
            const double span = g.vScale.maximum - g.vScale.minimum;
            const double stepPx = span > 0.0 ? (plot.right - plot.left) * g.vScale.step / span : 0.0;
            if (stepPx >= widest + kAxisLabelGap) break;
            g.vScale = valueAxis.automatic ? NiceScale(g.vLow, g.vHigh, count - 1)
                                           : FixedScale(valueAxis.minimum, valueAxis.maximum, count - 1);
            g.vTicks = Ticks(g.vScale);
        }
    }
    g.plot = plot;
    return plot.right - plot.left >= 10 && plot.bottom - plot.top >= 10;
}

// The plot's panel, the value grid and the two axis lines.
void ChartPainter::DrawPlotFrame(const Cartesian& g) {
    const Rect& plot = g.plot;
    c_.SetPen({colors::kBlack, 1, PenStyle::Clear});
    c_.SetBrush({chart_.panelColor, BrushStyle::Solid});
    c_.FillRect(plot.left, plot.top, plot.right, plot.bottom);
    if (g.valueAxis->grid) {
        c_.SetPen({colors::kSilver, 1, PenStyle::Dot});
        for (double v : g.vTicks) {
            const int p = Round(g.ValuePx(v));
            if (g.horizontal) {
                c_.MoveTo(p, plot.top);
                c_.LineTo(p, plot.bottom);
            } else {
                c_.MoveTo(plot.left, p);
                c_.LineTo(plot.right, p);
            }
        }
    }
    c_.SetPen({colors::kBlack, 1, PenStyle::Solid});
    if (chart_.leftAxis.visible) {
        c_.MoveTo(plot.left, plot.top);
        c_.LineTo(plot.left, plot.bottom);
    }
    if (chart_.bottomAxis.visible) {
        c_.MoveTo(plot.left, plot.bottom);
        c_.LineTo(plot.right, plot.bottom);
    }
}

// Tick marks and labels of both axes, then the axis titles: the bottom one centred under its
// labels, the left one above the axis (texts stay upright on every canvas).
void ChartPainter::DrawAxisLabels(const Cartesian& g) {
    const Rect& plot = g.plot;
    const ChartAxis& valueAxis = *g.valueAxis;
    const ChartAxis& otherAxis = *g.otherAxis;
    c_.SetBackgroundMode(BackgroundMode::Transparent);
    c_.SetFont(valueAxis.labelFont);
    if (valueAxis.visible) {
        // Side by side, a label that would touch one already drawn is left out (its tick stays):
        // only a plot too narrow for even the coarsest steps needs this.
        std::vector<std::pair<int, int>> drawn;
        for (double v : g.vTicks) {
            const std::string text = FormatFloat(valueAxis.valueFormat, v);
            const int p = Round(g.ValuePx(v));
            if (g.horizontal) {
                c_.MoveTo(p, plot.bottom);
                c_.LineTo(p, plot.bottom + 4);
                const int left = p - c_.TextWidth(text) / 2;
                const int right = left + c_.TextWidth(text);
                const bool touches = std::any_of(drawn.begin(), drawn.end(), [&](const std::pair<int, int>& d) {
                    return left < d.second + kAxisLabelGap && d.first < right + kAxisLabelGap;
                });
                if (touches) continue;
                drawn.emplace_back(left, right);
                c_.TextOut(left, plot.bottom + 5, text);
            } else {
                c_.MoveTo(plot.left - 4, p);
                c_.LineTo(plot.left, p);
                c_.TextOut(plot.left - 6 - c_.TextWidth(text), p - g.labelH / 2, text);
            }
        }
    }
    c_.SetFont(otherAxis.labelFont);
    if (otherAxis.visible) {
        if (g.categoryAxis) {
            for (int i = 0; i < g.categories; ++i) {
                const std::string text = g.CategoryLabel(i);
                const int p = Round(g.OtherPx(i));
                if (g.horizontal)
                    c_.TextOut(plot.left - 6 - c_.TextWidth(text), p - g.labelH / 2, text);
                else
                    c_.TextOut(p - c_.TextWidth(text) / 2, plot.bottom + 5, text);
            }
        } else {
            for (double x : Ticks(g.xScale)) {
                const std::string text = FormatFloat(otherAxis.valueFormat, x);
                const int p = Round(g.OtherPx(x));
                c_.MoveTo(p, plot.bottom);
                c_.LineTo(p, plot.bottom + 4);
                c_.TextOut(p - c_.TextWidth(text) / 2, plot.bottom + 5, text);
            }
        }
    }
    if (g.bottomTitleH > 0) {
        c_.SetFont(chart_.bottomAxis.titleFont);
        const int w = c_.TextWidth(chart_.bottomAxis.title);
        c_.TextOut((plot.left + plot.right - w) / 2, plot.bottom + g.labelH + 8, chart_.bottomAxis.title);
    }
    if (g.leftTitleH > 0) {
        c_.SetFont(chart_.leftAxis.titleFont);
        c_.TextOut(g.area.left, g.area.top, chart_.leftAxis.title);
    }
}

// Bars side by side in their categories, then lines and point markers, clipped to the plot.
void ChartPainter::DrawSeries(const Cartesian& g) {
    const Rect& plot = g.plot;
    c_.SaveState();
    c_.IntersectClipRect(plot.left, plot.top, plot.right + 1, plot.bottom + 1);
    for (std::size_t k = 0; k < g.bars.size(); ++k) {
        const ChartSeries& s = *g.bars[k];
        const double thick = g.BarThickness(s);
        for (int i = 0; i < s.Count(); ++i) {
            const double v = s.PointAt(i).y;
            if (!std::isfinite(v)) continue;
            const double centre = g.BarCentre(static_cast<int>(k), i, thick);
            const int c0 = Round(centre - thick / 2);
            const int c1 = Round(centre + thick / 2);
            const int v0 = g.ZeroPx();
            const int v1 = Round(g.ValuePx(v));
            const Rect r = g.horizontal ? Rect{std::min(v0, v1), c0, std::max(v0, v1) + 1, c1}
                                        : Rect{c0, std::min(v0, v1), c1, std::max(v0, v1) + 1};
            c_.SetPen({colors::kBlack, 1, PenStyle::Solid});
            if (s.barBrushStyle != BrushStyle::Solid && s.barBrushStyle != BrushStyle::Clear) {
                // A hatched bar on white, whatever lies behind it.
                c_.SetBrush({colors::kWhite, BrushStyle::Solid});
                c_.Rectangle(r.left, r.top, r.right, r.bottom);
                c_.SetBrush({s.PointColor(i), s.barBrushStyle});
                c_.SetBackgroundMode(BackgroundMode::Transparent);
            } else {
                c_.SetBrush({s.PointColor(i), s.barBrushStyle});
            }
            c_.Rectangle(r.left, r.top, r.right, r.bottom);
        }
    }
    for (const ChartSeries* s : g.others) {
        std::vector<Point> pts;
        for (const ChartPoint& p : s->Points())
            if (std::isfinite(p.x) && std::isfinite(p.y)) pts.push_back(g.At(p.x, p.y));
        if (s->Kind() == SeriesKind::Line && pts.size() >= 2) {
            c_.SetPen({s->color, std::max(1, s->lineWidth), s->lineStyle});
            c_.Polyline(pts);
        }
        if (s->Kind() == SeriesKind::Point || s->pointerVisible) {
            const int r = std::max(1, s->pointerSize);
            for (int i = 0; i < s->Count(); ++i) {
                const ChartPoint& p = s->PointAt(i);
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
                const Point q = g.At(p.x, p.y);
                c_.SetPen({s->PointColor(i), 1, PenStyle::Solid});
                c_.SetBrush({s->PointColor(i), BrushStyle::Solid});
                if (s->pointerStyle == PointerStyle::Circle)
                    c_.Ellipse(q.x - r, q.y - r, q.x + r + 1, q.y + r + 1);
                else
                    c_.Rectangle(q.x - r, q.y - r, q.x + r + 1, q.y + r + 1);
            }
        }
    }
    c_.RestoreState();
}

// Value marks over everything: beyond each bar's end on the side away from zero on the screen (but
// never over the bars' names), above each line or point.
void ChartPainter::DrawValueMarks(const Cartesian& g) {
    for (std::size_t k = 0; k < g.bars.size(); ++k) {
        const ChartSeries& s = *g.bars[k];
        if (!s.marks.visible) continue;
        const double thick = g.BarThickness(s);
        const int zero = g.ZeroPx();
        for (int i = 0; i < s.Count(); ++i) {
            const double v = s.PointAt(i).y;
            if (!std::isfinite(v)) continue;
            const int centre = Round(g.BarCentre(static_cast<int>(k), i, thick));
            const int end = Round(g.ValuePx(v));
            const std::string text = MarkText(s, s.PointAt(i));
            c_.SetPen({colors::kGray, 1, PenStyle::Solid});
            if (g.horizontal) {
                const int dir = end >= zero ? 1 : -1;
                // The bars' names lie left of the plot: a negative bar's mark that would reach them
                // goes inside the bar, or past zero on the bar's far side when the bar is too short.
                const int w = MarkExtent(s, text, true);
                if (dir > 0 || end - kMarkGap - w > g.plot.left) {
                    c_.MoveTo(end, centre);
                    c_.LineTo(end + dir * kMarkGap, centre);
                    DrawMark(s, text, {end + dir * kMarkGap, centre}, dir);
                } else if (zero - end > w + 2) {
                    DrawMark(s, text, {end + 1, centre}, 1, &g.plot);
                } else {
                    // Like a positive bar's mark, it may reach past the plot's right edge.
                    DrawMark(s, text, {zero + kMarkGap, centre}, 1);
                }
            } else {
                const int dir = end <= zero ? -1 : 1;  // -1: upward on the screen
                // The names lie under the plot: a mark under a negative bar stays above them in
                // the same way.
                const int h = MarkExtent(s, text, false);
                if (dir < 0 || end + kMarkGap + h < g.plot.bottom) {
                    c_.MoveTo(centre, end);
                    c_.LineTo(centre, end + dir * kMarkGap);
                    DrawMark(s, text, {centre, end + dir * kMarkGap}, dir < 0 ? 0 : 2);
                } else if (end - zero > h + 2) {
                    DrawMark(s, text, {centre, end - 1}, 0);
                } else {
                    DrawMark(s, text, {centre, zero - kMarkGap}, 0);
                }
            }
        }
    }
    for (const ChartSeries* s : g.others) {
        if (!s->marks.visible) continue;
        const int r = (s->Kind() == SeriesKind::Point || s->pointerVisible) ? s->pointerSize : 0;
        for (int i = 0; i < s->Count(); ++i) {
            const ChartPoint& p = s->PointAt(i);
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            const Point q = g.At(p.x, p.y);
            // Inside the plot's frame: the marks at the ends of a diagram do not cross its axes.
            DrawMark(*s, MarkText(*s, p), {q.x, q.y - r - 3}, 0, &g.plot);
        }
    }
}

}  // namespace platform
