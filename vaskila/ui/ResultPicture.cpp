#include "vaskila/ui/ResultPicture.h"

#include "common/KieliSanasto.h"
#include "common/draw/ZELdraw1.h"
#include "platform/core/Numbers.h"
#include "platform/graphics/Canvas.h"
#include "vaskila/model/CaseProfile.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/ui/LayerStyle.h"
#include "vaskila/ui/ResultTexts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kRightAngle = std::numbers::pi / 2.0;
// Below this angle (radians, just under 90°) the first side label is lifted by its height.
constexpr double kUprightLimit = 1.5707177909053511;
// Intermediate curve points in one layer at most (a damaged file can hold a layer far thicker than
// the whole structure when other layers are negative).
constexpr int kMaxIntermediate = 1000;

using vaskila_ui::PrintText;
using vaskila_ui::ResultHumidityUnit;

// The structure point at depth s and position u along the layers.
void StructurePoint(const ResultPanel& p, double total, double s, double u, double& x, double& y) {
    x = p.vx + (s - total) * std::sin(p.angle) + u * std::cos(p.angle);
    y = p.vy - (s - total) * std::cos(p.angle) + u * std::sin(p.angle);
}

// Writes a text at a world point: its top-left corner moved by the given fractions of its width
// and height (logical units, y upward), and kept right of `leftmost`. A point that does not map is
// not written.
void WriteText(platform::Canvas& canvas, const ZELdraw1& draw, double x, double y,
               const std::string& text, double widthShift, double heightShift,
               double leftmost = -1e9) {
    if (!draw.Drawing()) return;
    draw.WorldToLogical(x, y);
    x += widthShift * canvas.TextWidth(text);
    if (x < leftmost) x = leftmost;
    y += heightShift * canvas.TextHeight(text);
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e9 || std::abs(y) > 1e9) return;
    canvas.TextOut(static_cast<int>(x), static_cast<int>(y), text);
}

void Square(ZELdraw1& draw, double x, double y, double half) {
    draw.Line(nullptr, x - half, y - half, x + half, y - half);
    draw.Line(nullptr, x + half, y - half, x + half, y + half);
    draw.Line(nullptr, x + half, y + half, x - half, y + half);
    draw.Line(nullptr, x - half, y + half, x - half, y - half);
}

// The scale of one profile panel's curves: values map across the structure from `lower` to
// `lower + length`, depths run along the layers, always upright.
struct CurveScale {
    const ResultPanel* panel = nullptr;
    double total = 0.0;
    double lower = 0.0;
    double minimum = 0.0;
    double range = 0.0;
    double bound1 = 0.0;
    double bound2 = 0.0;
    double length = 0.0;
    void Point(double s, double v, double& x, double& y) const {
        ProfilePoint(x, y, s, v, *panel, total, lower, minimum, range, kRightAngle, bound1, bound2,
                     length);
    }
};

// Layers by depth: where each starts and how thick it is, all layers, included or not.
struct LayerSpan {
    double start;
    double thickness;
};

std::vector<LayerSpan> LayerSpans(const TKerrosVektori& s) {
    std::vector<LayerSpan> spans;
    spans.reserve(s.count);
    double depth = 0.0;
    for (int i = 0; i < s.count; ++i) {
        const double d = s.LayerThickness(i);
        spans.push_back({depth, d});
        depth += d;
    }
    return spans;
}

// A profile through the nodes: from the first air (depths -2H to -H) to the first surface, layer
// by layer, to the last air (T + H to T + 2H). `inner` gives the value at a fraction of layer i
// (0-based) for the intermediate points of layers at least 0.1 T thick; null draws every layer as
// one line. The world points of the nodes (where the squares go) come back in `nodes`.
void DrawCurve(ZELdraw1& draw, const CurveScale& sc, const std::vector<LayerSpan>& layers,
               const std::vector<double>& values,
               const std::function<double(int layer, double fraction)>& inner,
               std::vector<platform::PointF>& nodes) {
    const int n = static_cast<int>(layers.size());
    const double t = sc.total;
    const double h = 0.1 * t;
    nodes.assign(n + 3, {});
    double ax, ay, bx, by;
    sc.Point(-2 * h, values[0], ax, ay);
    sc.Point(-h, values[0], bx, by);
    draw.Line(nullptr, ax, ay, bx, by);
    nodes[0] = {bx, by};
    sc.Point(0.0, values[1], ax, ay);
    draw.Line(nullptr, bx, by, ax, ay);
    nodes[1] = {ax, ay};
    for (int i = 0; i < n; ++i) {
        const LayerSpan& layer = layers[i];
        sc.Point(layer.start, values[i + 1], ax, ay);
        if (inner && layer.thickness >= h && h > 0.0) {
            const int m = static_cast<int>(std::min(std::floor(layer.thickness / h), double(kMaxIntermediate)));
            for (int j = 1; j <= m; ++j) {
                const double fraction = j * h / layer.thickness;
                sc.Point(layer.start + j * h, inner(i, fraction), bx, by);
                draw.Line(nullptr, ax, ay, bx, by);
                ax = bx;
                ay = by;
            }
        }
        sc.Point(layer.start + layer.thickness, values[i + 2], bx, by);
        draw.Line(nullptr, ax, ay, bx, by);
        nodes[i + 2] = {bx, by};
    }
    sc.Point(t, values[n + 1], ax, ay);
    sc.Point(t + h, values[n + 2], bx, by);
    draw.Line(nullptr, ax, ay, bx, by);
    nodes[n + 2] = {bx, by};
    sc.Point(t + 2 * h, values[n + 2], ax, ay);
    draw.Line(nullptr, bx, by, ax, ay);
}

void MarkNode(ZELdraw1& draw, const std::vector<platform::PointF>& nodes, int node, double total) {
    if (node < 0 || node >= static_cast<int>(nodes.size())) return;
    Square(draw, nodes[node].x, nodes[node].y, 0.05 * total);
}

// The structure drawn under a profile: grey lines in colour, no labels, no fill colours; the pen
// colour is kept.
void DrawUnderlay(platform::Canvas& canvas, ZELdraw1& draw, KAIKKI_data& data,
                  const ResultPanel& panel, int colour) {
    const platform::Color kept = canvas.GetPen().color;
    if (colour == 1) canvas.SetPenColor(platform::colors::kGray);
    DrawStructurePanel(canvas, draw, data, panel, 1, 0);
    canvas.SetPenColor(kept);
}

bool HasProfile(const KAIKKI_data& data) {
    return data.structure && data.cases && data.cases->count > 0 && data.structure->count > 0 &&
           data.structure->HasIncludedLayers();
}

}  // namespace

int ProfilePoint(double& x, double& y, double s, double v, const ResultPanel& panel, double total,
                 double lower, double minimum, double range, double g, double bound1, double bound2,
                 double length) {
    const double u = bound1 == bound2 ? lower : lower + (v - minimum) * length / range;
    x = panel.vx + (s - total) * std::sin(g) + u * std::cos(g);
    y = panel.vy - (s - total) * std::cos(g) + u * std::sin(g);
    return 0;
}

int DrawStructurePanel(platform::Canvas& canvas, ZELdraw1& draw, KAIKKI_data& data,
                       const ResultPanel& panel, int plain, int colour) {
    if (!data.structure || data.structure->count <= 0) return 0;
    const TKerrosVektori& s = *data.structure;
    const double t = s.TotalThickness();
    const bool colours = plain == 0 && colour == 1;
    double depth = 0.0;
    for (int i = 0; i < s.count; ++i) {
        const ZELalkio* row = s.Row(i);
        const double d = row->Double(TKerrosVektori::kThickness);
        double x1, y1, x2, y2;
        StructurePoint(panel, t, depth, 0.0, x1, y1);
        StructurePoint(panel, t, depth, 2.0 * t, x2, y2);
        draw.Band(nullptr, x1, y1, x2, y2, d, 0);
        DrawLayerStyle(draw, nullptr, row->Int(TKerrosVektori::kStyle), x1, y1, x2, y2, d, colours,
                       0.2 * d, 0.1 * d);
        depth += d;
    }
    // The side labels go over the bands, so that no band fill hides them.
    if (plain == 0 && panel.besideOthers) {
        // The first side's label over its face, the second side's under its own: the margins
        // above and below the structure hold nothing else.
        canvas.SetBackgroundMode(platform::BackgroundMode::Transparent);
        double x, y;
        StructurePoint(panel, t, 0.0, 2.0 * t, x, y);
        WriteText(canvas, draw, x, y, PrintText(data, 1001, s.insideFlag != 0 ? 1 : 2), 0.0, 1.1);
        StructurePoint(panel, t, t, 0.0, x, y);
        WriteText(canvas, draw, x, y, PrintText(data, 1001, s.insideFlag == 0 ? 1 : 2), -1.0, -0.1);
    } else if (plain == 0) {
        canvas.SetBackgroundMode(platform::BackgroundMode::Transparent);
        const std::string first = PrintText(data, 1001, s.insideFlag != 0 ? 1 : 2);
        double x, y;
        StructurePoint(panel, t, -0.1 * t, t, x, y);
        const double widthShift = panel.angle > 0.0001 ? -1.0 : 0.0;
        double lx = x, ly = y;
        draw.WorldToLogical(lx, ly);
        if (lx + widthShift * canvas.TextWidth(first) >= 0.0) {
            WriteText(canvas, draw, x, y, first, widthShift,
                      panel.angle < kUprightLimit ? 1.0 : 0.0, 0.0);
        } else {
            // In a small picture the label ending at the structure would start left of the
            // picture and run over the bands: it goes above the outer face instead.
            StructurePoint(panel, t, 0.0, 2.0 * t, x, y);
            WriteText(canvas, draw, x, y, first, 0.0, 1.1, 0.0);
        }
        const std::string second = PrintText(data, 1001, s.insideFlag == 0 ? 1 : 2);
        StructurePoint(panel, t, 1.1 * t, t, x, y);
        WriteText(canvas, draw, x, y, second, 0.0, 0.0);
    }
    return 0;
}

int DrawTemperaturePanel(platform::Canvas& canvas, ZELdraw1& draw, KAIKKI_data& data,
                         const ResultPanel& panel, int colour) {
    const platform::Color zeroColour = colour == 0 ? platform::colors::kBlack : platform::colors::kBlue;
    const platform::Color curveColour = colour == 0 ? platform::colors::kBlack : platform::colors::kRed;
    DrawUnderlay(canvas, draw, data, panel, colour);
    if (!HasProfile(data)) return 0;
    const TKerrosVektori& s = *data.structure;
    const platform::Color kept = canvas.GetPen().color;

    double t1 = 0.0, t2 = 0.0, rh1 = 0.0, rh2 = 0.0;
    data.cases->GetBoundaryConditions(data.cases->currentCase, s.insideFlag, t1, t2, rh1, rh2);
    std::vector<double> temperatures(s.NodeCount(), 0.0);
    s.TemperatureProfile(temperatures, t1, t2);

    const double t = s.TotalThickness();
    const double h = 0.1 * t;
    CurveScale sc;
    sc.panel = &panel;
    sc.total = t;
    sc.lower = 0.1 * 2.0 * t;
    double upper = 0.9 * 2.0 * t;
    if (t1 == t2) sc.lower = upper = t;
    sc.minimum = std::min(t1, t2);
    sc.range = std::abs(t2 - t1);
    sc.length = upper - sc.lower;
    sc.bound1 = t2;
    sc.bound2 = t1;

    canvas.SetBackgroundMode(platform::BackgroundMode::Transparent);
    double x, y;
    StructurePoint(panel, t, 0.5 * t, 2.0 * t, x, y);
    WriteText(canvas, draw, x, y, "T [C]:", -0.5, 1.1);

    if (t1 * t2 < 0.0) {
        canvas.SetPenColor(zeroColour);
        double ax, ay, bx, by;
        sc.Point(-2 * h, 0.0, ax, ay);
        sc.Point(t + 2 * h, 0.0, bx, by);
        draw.Line(nullptr, ax, ay, bx, by);
        canvas.SetPenColor(kept);
        sc.Point(-h, 0.0, x, y);
        WriteText(canvas, draw, x, y, "0.0", -1.0, 1.1);
        sc.Point(t + h, 0.0, x, y);
        WriteText(canvas, draw, x, y, "0.0", 0.0, 1.1);
    }

    canvas.SetPenColor(curveColour);
    const std::vector<LayerSpan> layers = LayerSpans(s);
    std::vector<platform::PointF> nodes;
    DrawCurve(draw, sc, layers, temperatures, nullptr, nodes);
    const int last = s.count + 2;
    sc.Point(-h, temperatures[0], x, y);
    WriteText(canvas, draw, x, y, platform::FormatFixed(temperatures[0], 1), -1.0, 1.1);
    sc.Point(t + h, temperatures[last], x, y);
    WriteText(canvas, draw, x, y, platform::FormatFixed(temperatures[last], 1), 0.0, 1.1);
    canvas.SetPenColor(kept);
    MarkNode(draw, nodes, s.selectedNode, t);
    return 0;
}

int DrawHumidityPanel(platform::Canvas& canvas, ZELdraw1& draw, KAIKKI_data& data,
                      const ResultPanel& panel, int colour) {
    const platform::Color saturationColour = colour == 0 ? platform::colors::kBlack : platform::colors::kRed;
    const platform::Color actualColour = colour == 0 ? platform::colors::kBlack : platform::colors::kBlue;
    DrawUnderlay(canvas, draw, data, panel, colour);
    if (!HasProfile(data)) return 0;
    const TKerrosVektori& s = *data.structure;
    const platform::Color kept = canvas.GetPen().color;
    const int unit = ResultHumidityUnit(s);
    const int nodeCount = s.NodeCount();

    CaseProfile profile;
    CalculateCaseProfile(s, *data.cases, data.cases->currentCase, unit != 1, profile);
    const std::vector<double>& temperatures = profile.temperatures;
    std::vector<VapourPair>& pairs = profile.pairs;
    // Relative humidity: the actual curve runs through the contents, the saturation curve at 100.
    std::vector<VapourPair> contents(nodeCount);
    if (unit == 3) {
        for (int k = 0; k < nodeCount; ++k) {
            contents[k] = {TKerrosVektori::ContentFromPressure(pairs[k].saturation, temperatures[k]),
                           TKerrosVektori::ContentFromPressure(pairs[k].actual, temperatures[k])};
            pairs[k].actual = TLjaKvektori::RelativeHumidity(pairs[k].saturation, pairs[k].actual);
            pairs[k].saturation = 100.0;
        }
    }

    const double t = s.TotalThickness();
    const double h = 0.1 * t;
    double lower = 0.1 * 2.0 * t;
    double upper = 0.9 * 2.0 * t;
    double minimum = 1000000.0;
    double maximum = -1000000.0;
    for (const VapourPair& p : pairs) {
        minimum = std::min({minimum, p.saturation, p.actual});
        maximum = std::max({maximum, p.saturation, p.actual});
    }
    if (maximum == minimum) lower = upper = t;
    CurveScale sc;
    sc.panel = &panel;
    sc.total = t;
    sc.lower = lower;
    sc.minimum = minimum;
    sc.range = std::abs(maximum - minimum);
    sc.length = upper - lower;
    sc.bound1 = maximum;
    sc.bound2 = minimum;

    canvas.SetBackgroundMode(platform::BackgroundMode::Transparent);
    double x, y;
    StructurePoint(panel, t, 0.5 * t, 2.0 * t, x, y);
    WriteText(canvas, draw, x, y, PrintText(data, 3002, unit), -0.5, 1.1);

    const int decimals = unit == 1 ? 2 : unit == 2 ? 0 : 1;
    const std::vector<LayerSpan> layers = LayerSpans(s);
    const int last = s.count + 2;
    std::vector<double> values(nodeCount);
    // Temperature at a fraction of layer i (between nodes i + 1 and i + 2).
    auto temperatureIn = [&](int i, double f) {
        return temperatures[i + 1] + (temperatures[i + 2] - temperatures[i + 1]) * f;
    };

    canvas.SetPenColor(saturationColour);
    for (int k = 0; k < nodeCount; ++k) values[k] = pairs[k].saturation;
    std::vector<platform::PointF> saturationNodes;
    DrawCurve(draw, sc, layers, values,
              [&](int i, double f) {
                  if (unit == 3) return 100.0;
                  const double temperature = temperatureIn(i, f);
                  const double v = s.SaturationContent(temperature);
                  return unit == 2 ? TLjaKvektori::PressureFromContent(v, temperature) : v;
              },
              saturationNodes);
    if (unit != 3) {
        sc.Point(-h, values[0], x, y);
        WriteText(canvas, draw, x, y, platform::FormatFixed(values[0], decimals), -1.0, 1.1);
    }
    sc.Point(t + h, values[last], x, y);
    WriteText(canvas, draw, x, y, platform::FormatFixed(values[last], decimals), 0.0, 1.1);
    canvas.SetPenColor(kept);

    canvas.SetPenColor(actualColour);
    for (int k = 0; k < nodeCount; ++k) values[k] = pairs[k].actual;
    std::vector<platform::PointF> actualNodes;
    std::function<double(int, double)> actualInner;
    if (unit == 3) {
        actualInner = [&](int i, double f) {
            const double temperature = temperatureIn(i, f);
            const double content = contents[i + 1].actual + (contents[i + 2].actual - contents[i + 1].actual) * f;
            return TLjaKvektori::RelativeHumidity(s.SaturationContent(temperature), content);
        };
    }
    DrawCurve(draw, sc, layers, values, actualInner, actualNodes);
    sc.Point(-h, values[0], x, y);
    WriteText(canvas, draw, x, y, platform::FormatFixed(values[0], decimals), -1.0, -0.1);
    sc.Point(t + h, values[last], x, y);
    WriteText(canvas, draw, x, y, platform::FormatFixed(values[last], decimals), 0.0, -0.1);
    canvas.SetPenColor(kept);

    MarkNode(draw, saturationNodes, s.selectedNode, t);
    MarkNode(draw, actualNodes, s.selectedNode, t);
    return 0;
}

int DrawResultPicture(platform::Canvas& canvas, KAIKKI_data& data, int content, int x, int y,
                      int width, int height, int colour) {
    if (!data.structure || data.structure->count <= 0 || width < 6 || height < 6) return 0;
    const TKerrosVektori& s = *data.structure;
    const double t = s.TotalThickness();
    // A structure of no thickness (layers of 0 mm in a damaged file) has nothing to fit.
    if (!(t > 0.0) || !std::isfinite(t)) return 0;
    const double a = content == 0 || content == 102 ? s.angle * std::numbers::pi / 180.0 : kRightAngle;

    const bool structure = content == 0 || content == 4 || content == 5 || content == 6 ||
                           content == 101 || content == 102;
    const bool temperature = content == 1 || content == 3 || content == 4 || content == 101;
    const bool humidity = content == 2 || content == 3 || content == 5 || content == 101;
    const int panels = int(structure) + int(temperature) + int(humidity);

    const double ax = -t * std::sin(a);
    const double ay = 0.0;
    const double bx = 2.0 * t * std::cos(a);
    const double by = 2.0 * t * std::sin(a) + t * std::cos(a);
    const double mx = 0.1 + 0.05 * std::sin(a);
    const double my = 0.1 + 0.05 * std::cos(a);
    const double x1 = ax - mx * (bx - ax);
    const double x2 = bx + mx * (bx - ax);
    const double y1 = ay - my * (by - ay);
    const double y2 = by + my * (by - ay);
    const double w = 1.2 * (x2 - x1);
    double world[4];
    world[0] = x1 - 0.1 * w;
    world[2] = world[0] + panels * w + (content == 102 ? 0.0 : 0.2 * w);
    world[1] = y1;
    world[3] = y2;
    int device[4] = {x, y, x + width, y + height};

    ZELdraw1 draw(&canvas, &canvas);
    draw.Begin(nullptr, device, world, 0);
    // The panels stand at 0, W, 2W in the order structure, temperature, humidity. The structure
    // is painted last, so that its labels stay readable on top of anything near them.
    ResultPanel panel{-w, 0.0, a, panels > 1};
    ResultPanel structurePanel = panel;
    if (structure) {
        panel.vx += w;
        structurePanel = panel;
    }
    if (temperature) {
        panel.vx += w;
        DrawTemperaturePanel(canvas, draw, data, panel, colour);
    }
    if (humidity) {
        panel.vx += w;
        DrawHumidityPanel(canvas, draw, data, panel, colour);
    }
    if (structure) {
        DrawStructurePanel(canvas, draw, data, structurePanel, content == 101 || content == 102 ? 0 : 1,
                           colour);
    }
    draw.End(nullptr);
    return 0;
}
