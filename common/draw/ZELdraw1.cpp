/*
 * Maps world co-ordinates onto a canvas held in the 0.1 mm mapping mode and draws lines, ellipses,
 * polygons and patterned strips there. Begin orders the rectangles, switches the canvas' mapping,
 * picks one scale for both axes and sets the world window and the drawing flag; End restores the
 * mapping and resets the same fields. Each drawing call first asks Target for a canvas (none while
 * idle), skips boxes or segments wholly off one side of the window, and turns world points into
 * integer logical points through Map. The strip patterns build a Strip with StartStrip, skip
 * strips too narrow to show, apply the offset, then place their elements by (along, across)
 * positions.
 */
#include "common/draw/ZELdraw1.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Logical co-ordinates beyond this are not handed to the canvas: they do not fit its integers.
constexpr double kMaxLogical = 1.0e9;

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

ZELdraw1::ZELdraw1(platform::Canvas* dcIn, platform::Canvas* canvasIn) : dc(dcIn), canvas(canvasIn) {}

ZELdraw1::~ZELdraw1() = default;

// Puts the scale and window back to their constructor values and marks the object idle; dc, canvas
// and savedMapMode are left to the caller.
void ZELdraw1::Reset() {
    scale = 1.0;
    unitsPerMm = 10.0;
    xmin = ymin = xmax = ymax = 0.0;
    std::fill(std::begin(deviceRect), std::end(deviceRect), 0);
    drawing_ = false;
}

int ZELdraw1::Begin(platform::Canvas* dcIn, int device[4], double world[4], int alignment) {
    platform::Canvas* target = dcIn ? dcIn : dc;
    if (device[2] < device[0]) std::swap(device[0], device[2]);
    if (device[3] < device[1]) std::swap(device[1], device[3]);
    if (world[0] > world[2]) std::swap(world[0], world[2]);
    if (world[1] > world[3]) std::swap(world[1], world[3]);
    // Cleared before the early returns, so a Begin that fits nothing leaves the object idle even
    // if an earlier Begin succeeded.
    drawing_ = false;
    if (!target) return 1;
    const double w = world[2] - world[0];
    const double h = world[3] - world[1];
    // Nothing to fit: the canvas stays as it was and the drawing calls draw nothing.
    if (device[2] == device[0] || device[3] == device[1]) return 1;
    // Only a world rectangle with both sides zero is rejected; a zero width or zero height alone
    // still fits along the other axis.
    if (!Finite(w) || !Finite(h) || !Finite(world[0]) || !Finite(world[1]) || (w <= 0.0 && h <= 0.0)) {
        return 1;
    }
    std::copy(device, device + 4, deviceRect);
    dc = target;

    // SetMapMode's result (the mode it replaced) is kept so End can restore it; a non-zero value
    // also tells End that this canvas was changed.
    savedMapMode = target->SetMapMode(platform::MapMode::LoMetric);
    const platform::Point l0 = target->DeviceToLogical({device[0], device[1]});
    const platform::Point l1 = target->DeviceToLogical({device[2], device[3]});
    // Places logical (0, 0) at the lower-left corner of the device rectangle, so logical
    // co-ordinates inside it are not negative.
    target->SetWindowOrigin(-l0.x, std::abs(l1.y));

    // The device rectangle's size in millimetres, at 10 logical units per millimetre.
    const double wmm = std::abs(l1.x - l0.x) / 10.0;
    const double hmm = std::abs(l1.y - l0.y) / 10.0;
    double e = 0.0;
    double ox = world[0];
    double oy = world[1];
    // The axis that needs more world units per millimetre sets the scale, and the other axis gets
    // slack that the alignment places. For example, 200 x 100 world in 100 x 100 mm: 1 < 2, so the
    // width binds, e = 2, and centring gives oy = 0 - 2 * 100 / 2 + 50 = -50, window 0..200 by
    // -50..150.
    if (h / hmm >= w / wmm) {
        e = h / hmm;
        if (alignment == 0) {
            ox = world[0] - e * wmm / 2.0 + w / 2.0;
        } else if (alignment == 1 || alignment == 3) {
            ox = world[0];
        } else {
            // Codes 2 and any other unlisted value keep the right edge: 100 x 200 in 100 mm gives
            // e = 2 and ox = 0 - 200 + 100 = -100.
            ox = world[0] - e * wmm + w;
        }
    } else {
        e = w / wmm;
        if (alignment == 0) {
            oy = world[1] - e * hmm / 2.0 + h / 2.0;
        } else if (alignment == 1 || alignment == 2) {
            oy = world[1];
        } else {
            oy = world[1] - e * hmm + h;
        }
    }
    scale = e;
    unitsPerMm = 10.0;
    xmin = ox;
    ymin = oy;
    xmax = ox + e * wmm;
    ymax = oy + e * hmm;
    // A zero or non-finite scale or window leaves the object idle, although Begin still returns 1;
    // Drawing() reports the result.
    drawing_ = Finite(e) && e > 0.0 && Finite(xmax) && Finite(ymax);
    return 1;
}

int ZELdraw1::End(platform::Canvas* dcIn) {
    platform::Canvas* target = dcIn ? dcIn : dc;
    // Only a canvas that Begin set up is given its mapping back; an idle object touched nothing.
    if (target && savedMapMode != 0) {
        target->SetWindowOrigin(0, 0);
        target->SetMapMode(static_cast<platform::MapMode>(savedMapMode));
    }
    // Cleared so that a second End does not restore a mapping again.
    savedMapMode = 0;
    dc = nullptr;
    Reset();
    return 1;
}

// Sets the mapping fields directly; the drawing calls stay idle until a Begin succeeds.
void ZELdraw1::SetScale(double worldPerMm, double logicalPerMm) {
    scale = worldPerMm;
    unitsPerMm = logicalPerMm;
}

void ZELdraw1::SetWorld(double x0, double y0, double x1, double y1) {
    xmin = x0;
    ymin = y0;
    xmax = x1;
    ymax = y1;
}

void ZELdraw1::WorldToLogical(double& x, double& y) const {
    x = std::floor((x - xmin) / scale * unitsPerMm);
    y = std::floor((y - ymin) / scale * unitsPerMm);
}

void ZELdraw1::LogicalToWorld(double& x, double& y) const {
    x = std::floor(x / unitsPerMm * scale + xmin);
    y = std::floor(y / unitsPerMm * scale + ymin);
}

void ZELdraw1::Ellipse(platform::Canvas* c, double x1, double y1, double x2, double y2) {
    platform::Canvas* target = Target(c);
    if (!target || Outside(x1, y1, x2, y2)) return;
    platform::Point a;
    platform::Point b;
    if (!Map(x1, y1, a) || !Map(x2, y2, b)) return;
    target->Ellipse(a.x, a.y, b.x, b.y);
}

void ZELdraw1::Polygon(platform::Canvas* c, const double* points, int count, int xOffset, int yOffset) {
    platform::Canvas* target = Target(c);
    // The offsets select positions inside each triple of three doubles; any other value draws
    // nothing.
    if (!target || !points || count < 3 || xOffset < 0 || xOffset > 2 || yOffset < 0 || yOffset > 2) return;
    std::vector<platform::Point> mapped(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // One unmappable point cancels the whole polygon.
        if (!Map(points[3 * i + xOffset], points[3 * i + yOffset], mapped[static_cast<std::size_t>(i)])) return;
    }
    // The outline starts at the last point so that the LineTo calls close it: count lines, then
    // the filled polygon.
    target->MoveTo(mapped.back().x, mapped.back().y);
    for (const platform::Point& p : mapped) target->LineTo(p.x, p.y);
    target->Polygon(mapped);
}

platform::Canvas* ZELdraw1::Target(platform::Canvas* c) const {
    if (!drawing_) return nullptr;
    return c ? c : canvas;
}

bool ZELdraw1::Outside(double x1, double y1, double x2, double y2) const {
    return (x1 < xmin && x2 < xmin) || (x1 > xmax && x2 > xmax) || (y1 < ymin && y2 < ymin) ||
           (y1 > ymax && y2 > ymax);
}

bool ZELdraw1::Map(double x, double y, platform::Point& out) const {
    WorldToLogical(x, y);
    // The 1e9 bound keeps the int cast in range; NaN fails the finiteness test.
    if (!Finite(x) || !Finite(y) || std::abs(x) > kMaxLogical || std::abs(y) > kMaxLogical) return false;
    out = {static_cast<int>(x), static_cast<int>(y)};
    return true;
}

int ZELdraw1::Count(double value) {
    if (!Finite(value) || value <= 0.0) return 0;
    // For example, 3.05 gives 3, and -2 or NaN gives 0.
    return static_cast<int>(std::min(std::floor(value), kMaxElements));
}

void ZELdraw1::Line(platform::Canvas* c, double x1, double y1, double x2, double y2) {
    platform::Canvas* target = Target(c);
    if (!target || Outside(x1, y1, x2, y2)) return;
    platform::Point a;
    platform::Point b;
    if (!Map(x1, y1, a) || !Map(x2, y2, b)) return;
    target->MoveTo(a.x, a.y);
    target->LineTo(b.x, b.y);
}

bool ZELdraw1::StartStrip(platform::Canvas* c, double x1, double y1, double x2, double y2,
                          double width, Strip& s) const {
    s.c = Target(c);
    if (!s.c || Outside(x1, y1, x2, y2)) return false;
    // Checked after Outside, because NaN compares false there and would not be skipped.
    if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2) || !Finite(width)) return false;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    s.width = width;
    s.length = std::hypot(x2 - x1, y2 - y1);
    if (!(s.length > 0.0) || !Finite(s.length)) return false;
    s.ux = (x2 - x1) / s.length;
    s.uy = (y2 - y1) / s.length;
    // (uy, -ux) is the right-hand normal with y upward: direction +x gives (0, -1), so the strip
    // lies below the segment.
    s.nx = s.uy;
    s.ny = -s.ux;
    return true;
}

// Measured before truncation to integers, so it can decide on strips only a few logical units
// wide.
double ZELdraw1::LogicalWidth(const Strip& s) const {
    double ax = s.x1;
    double ay = s.y1;
    double bx = s.x1 + s.width * s.nx;
    double by = s.y1 + s.width * s.ny;
    WorldToLogical(ax, ay);
    WorldToLogical(bx, by);
    const double d = std::hypot(bx - ax, by - ay);
    return Finite(d) ? d : 0.0;
}

double ZELdraw1::DeviceWidth(const Strip& s) const {
    platform::Point a;
    platform::Point b;
    // Goes through the truncated logical points and the canvas' device mapping: width 40 at scale
    // 10 is 4 mm, about 15 pixels at 96 dpi.
    if (!Map(s.x1, s.y1, a) || !Map(s.x1 + s.width * s.nx, s.y1 + s.width * s.ny, b)) return 0.0;
    const platform::PointF da = s.c->LogicalToDeviceF({static_cast<double>(a.x), static_cast<double>(a.y)});
    const platform::PointF db = s.c->LogicalToDeviceF({static_cast<double>(b.x), static_cast<double>(b.y)});
    return std::hypot(db.x - da.x, db.y - da.y);
}

void ZELdraw1::ApplyOffset(Strip& s, double offset) {
    // The base line moves against the normal, so with width 50 and offset 25 the strip straddles
    // the segment from +25 to -25.
    if (!(offset > 0.0)) return;
    s.x1 -= offset * s.nx;
    s.y1 -= offset * s.ny;
    s.x2 -= offset * s.nx;
    s.y2 -= offset * s.ny;
}

void ZELdraw1::StripLine(const Strip& s, double s1, double t1, double s2, double t2) const {
    double ax, ay, bx, by;
    s.At(s1, t1, ax, ay);
    s.At(s2, t2, bx, by);
    platform::Point a;
    platform::Point b;
    if (!Map(ax, ay, a) || !Map(bx, by, b)) return;
    s.c->MoveTo(a.x, a.y);
    s.c->LineTo(b.x, b.y);
}

void ZELdraw1::Band(platform::Canvas* c, double x1, double y1, double x2, double y2, double width,
                    double offset) {
    Strip s;
    if (!StartStrip(c, x1, y1, x2, y2, width, s) || !(s.length > 1.0)) return;
    ApplyOffset(s, offset);
    platform::Point corner[4];
    const double st[4][2] = {{0, 0}, {s.length, 0}, {s.length, width}, {0, width}};
    for (int i = 0; i < 4; ++i) {
        double x, y;
        s.At(st[i][0], st[i][1], x, y);
        if (!Map(x, y, corner[i])) return;
    }
    // Outline from the fourth corner through all four, then the filled polygon; the order is (0,
    // 0), (L, 0), (L, w), (0, w).
    s.c->MoveTo(corner[3].x, corner[3].y);
    for (int i = 0; i < 4; ++i) s.c->LineTo(corner[i].x, corner[i].y);
    s.c->Polygon(corner);
}

void ZELdraw1::ArcChain(platform::Canvas* c, double x1, double y1, double x2, double y2,
                        double width, double offset) {
    Strip s;
    if (!StartStrip(c, x1, y1, x2, y2, width, s) || !(s.length > 1.0) || !(DeviceWidth(s) > 5.0)) return;
    ApplyOffset(s, offset);
    const double w = width;
    const double r = w / 2.0;
    // k = floor(L / w) full half circles, each one width long, their boxes centred on the centre
    // line t = r.
    const double ratio = s.length / w;
    const int k = Count(ratio);
    // One half circle: the box around the centre-line point at `centre`, from `from` to `to`.
    auto arc = [&](double centre, double fromS, double fromT, double toS, double toT) {
        double cx, cy, fx, fy, tx, ty;
        s.At(centre, r, cx, cy);
        s.At(fromS, fromT, fx, fy);
        s.At(toS, toT, tx, ty);
        platform::Point a, b, from, to;
        if (!Map(cx - r, cy + r, a) || !Map(cx + r, cy - r, b) || !Map(fx, fy, from) || !Map(tx, ty, to)) return;
        s.c->Arc(a.x, a.y, b.x, b.y, from.x, from.y, to.x, to.y);
    };
    for (int i = 0; i < k; ++i) {
        const double centre = (2 * i + 1) * r;
        // Swapping start and end points between even and odd i puts consecutive half circles on
        // opposite sides of the centre line.
        if (i % 2 == 0) {
            arc(centre, (i + 1) * w, r, i * w, r);
        } else {
            arc(centre, i * w, r, (i + 1) * w, r);
        }
    }
    // A remainder of 0.1 width or less draws no partial arc (3.05 widths give 3 arcs). Otherwise
    // e, the distance from the last box's centre to the strip's end, lies between -0.4w and 0.5w;
    // u is where that circle meets s = L. For example, L = 3.5w gives e = 0, u = r and, with k = 3
    // odd, the arc ends at t = 2r; the max only absorbs rounding.
    if (ratio - k > 0.1) {
        const double e = s.length - (k + 0.5) * w;
        const double u = std::sqrt(std::max(r * r - e * e, 0.0));
        const double qt = k % 2 == 0 ? r - u : r + u;
        if (k % 2 == 0) {
            arc((k + 0.5) * w, s.length, qt, k * w, r);
        } else {
            arc((k + 0.5) * w, k * w, r, s.length, qt);
        }
    }
}

void ZELdraw1::DotFill(platform::Canvas* c, double x1, double y1, double x2, double y2,
                       double width, double spacing, double offset) {
    Strip s;
    if (!StartStrip(c, x1, y1, x2, y2, width, s) || !(s.length > 1.0)) return;
    const double deviceWidth = DeviceWidth(s);
    if (!(deviceWidth > 3.0)) return;
    ApplyOffset(s, offset);
    // Spacing 0 means 10 device pixels in world units: width 100 over about 37.8 pixels gives g of
    // about 26.5 and three rows.
    const double g = spacing == 0.0 ? 10.0 * width / deviceWidth : spacing;
    const int rows = Count(width / g);
    const int perRow = Count(s.length / (2.0 * g));
    // Checked before the loops, so an oversized request draws no dots at all.
    if (static_cast<double>(rows) * perRow > kMaxElements) return;
    for (int j = 1; j <= rows; ++j) {
        const double t = j * g;
        // Odd rows start at 0 and even rows at g, with dots 2g apart, so the rows are staggered.
        const double first = j % 2 == 1 ? 0.0 : g;
        for (int dot = 0; dot < perRow; ++dot) {
            double x, y;
            s.At(2.0 * g * dot + first, t, x, y);
            platform::Point p;
            if (Map(x, y, p)) s.c->SetPixel(p.x, p.y, platform::colors::kBlack);
        }
    }
}

void ZELdraw1::Zigzag(platform::Canvas* c, double x1, double y1, double x2, double y2,
                      double width, double offset) {
    Strip s;
    if (!StartStrip(c, x1, y1, x2, y2, width, s) || !(s.length > 1.0) || !(LogicalWidth(s) > 3.0)) return;
    ApplyOffset(s, offset);
    const double w = width;
    // Each full segment crosses the strip over one width, and consecutive segments share an
    // endpoint on an edge.
    const int k = Count(s.length / w);
    for (int i = 0; i < k; ++i) {
        if (i % 2 == 0) {
            StripLine(s, i * w, 0.0, (i + 1) * w, w);
        } else {
            StripLine(s, (i + 1) * w, 0.0, i * w, w);
        }
    }
    const double rest = s.length - k * w;
    // A remainder over 1.5 adds a cut segment: L = 31.75 and w = 10 give k = 3, rest 1.75, a line
    // from (31.75, 8.25) to (30, 10); 31.5 adds none.
    if (rest > 1.5) {
        if (k % 2 == 1) {
            StripLine(s, s.length, w - rest, k * w, w);
        } else {
            StripLine(s, k * w, 0.0, s.length, rest);
        }
    }
}

void ZELdraw1::HatchForward(platform::Canvas* c, double x1, double y1, double x2, double y2,
                            double width, double spacing, double offset) {
    Hatch(c, x1, y1, x2, y2, width, spacing, offset, true);
}

void ZELdraw1::HatchBackward(platform::Canvas* c, double x1, double y1, double x2, double y2,
                             double width, double spacing, double offset) {
    Hatch(c, x1, y1, x2, y2, width, spacing, offset, false);
}

void ZELdraw1::Hatch(platform::Canvas* c, double x1, double y1, double x2, double y2, double width,
                     double spacing, double offset, bool forward) {
    Strip s;
    // With spacing 0 or less this only needs a positive length; a strip no longer than a positive
    // spacing draws nothing.
    if (!StartStrip(c, x1, y1, x2, y2, width, s) || !(s.length > spacing) || !(LogicalWidth(s) > 3.0)) return;
    ApplyOffset(s, offset);
    const double w = width;
    const double g = spacing <= 0.0 ? w : spacing;
    const double length = s.length;
    // Enough lines to sweep s + t from g to w + L; w = 20, L = 200 gives 11, the last one shrunk
    // to the single corner point (L, w).
    const int n = Count((w + length) / g);
    for (int i = 1; i <= n; ++i) {
        const double ig = i * g;
        if (forward) {
            // Lines s + t = i g, cut at the strip's ends.
            StripLine(s, ig <= length ? ig : length, ig <= length ? 0.0 : ig - length,
                      ig >= w ? ig - w : 0.0, ig >= w ? w : ig);
        } else {
            // Lines s - t = i g - w, cut at the strip's ends.
            StripLine(s, ig >= w ? ig - w : 0.0, ig >= w ? 0.0 : w - ig, ig > length ? length : ig,
                      ig > length ? w - ig + length : w);
        }
    }
}

void ZELdraw1::CrossLines(platform::Canvas* c, double x1, double y1, double x2, double y2,
                          double width, double spacing, double offset) {
    Strip s;
    if (!StartStrip(c, x1, y1, x2, y2, width, s) || !(s.length > spacing) || !(LogicalWidth(s) > 2.0)) return;
    ApplyOffset(s, offset);
    const double g = spacing <= 0.0 ? width : spacing;
    // Lines at s = g, 2g, ... up to L across the full width: L = 100 and g = 20 give five, the
    // last at the strip's end.
    const int n = Count(s.length / g);
    for (int i = 1; i <= n; ++i) StripLine(s, i * g, 0.0, i * g, width);
}

void ZELdraw1::CrossHatch(platform::Canvas* c, double x1, double y1, double x2, double y2,
                          double width, double spacing, double offset) {
    // Two independent passes, each with its own length and width checks.
    HatchForward(c, x1, y1, x2, y2, width, spacing, offset);
    HatchBackward(c, x1, y1, x2, y2, width, spacing, offset);
}

void ZELdraw1::CircleFill(platform::Canvas* c, double x1, double y1, double x2, double y2,
                          double width, double radius, double offset) {
    Strip s;
    if (!StartStrip(c, x1, y1, x2, y2, width, s) || !(s.length > 1.0) || !(DeviceWidth(s) > 3.0)) return;
    ApplyOffset(s, offset);
    const double r = radius == 0.0 ? 5.0 : radius;
    const int rows = Count(width / (4.0 * r));
    // For L = 100 and r = 5 this is floor(90 / 40) = 2, so even rows hold circles at s = 10, 50
    // and 90.
    const double mRaw = std::floor((s.length - 2.0 * r) / (8.0 * r));
    const int m = Count(mRaw);
    if (static_cast<double>(rows) * (m + 1) > kMaxElements) return;
    for (int j = 0; j < rows; ++j) {
        const double t = 4.0 * r * j + 2.0 * r;
        // Even rows start at 2r and hold m + 1 circles; odd rows start at 6r, 4r further along,
        // and hold m. The explicit test stops a negative mRaw (L below 2r), which Count turns into
        // 0, from still giving even rows one circle.
        const int circles = j % 2 == 0 ? (Finite(mRaw) && mRaw >= 0.0 ? m + 1 : 0) : m;
        const double first = j % 2 == 0 ? 2.0 * r : 6.0 * r;
        for (int k = 0; k < circles; ++k) {
            double cx, cy;
            s.At(first + 8.0 * r * k, t, cx, cy);
            platform::Point a, b;
            // Only this circle is skipped when its box does not map; the rest of the row is still
            // drawn.
            if (!Map(cx - r, cy + r, a) || !Map(cx + r, cy - r, b)) continue;
            s.c->Ellipse(a.x, a.y, b.x, b.y);
        }
    }
}
