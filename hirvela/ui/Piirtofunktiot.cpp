/*
 * Draws a beam member and its loads onto a platform canvas through a ZELdraw1 world-to-logical
 * mapping, and turns mouse positions back into model co-ordinates. The pictures cover the member
 * band with support and hinge symbols, an axis cross with an origin label, dimension chains of
 * member and load positions, and point and distributed loads whose arrow lengths follow their
 * intensities. The public functions read the structure and loads of a HIRVELA_data document. They
 * take optional option and size arrays and fall back to defaults when these are null, and those
 * returning int always return 0. Shapes are built in world co-ordinates with the small Vec and
 * Axes helpers, turned by the member angle, and handed to ZELdraw1 primitives; text is placed
 * after Logical maps its anchor to the canvas. Colour changes are undone by ColourGuard or by
 * saving and restoring the brush style. MemberMouseText builds a throwaway RecordingCanvas mapping
 * so a mouse point can be read without painting.
 */
#include "hirvela/ui/Piirtofunktiot.h"

#include "common/ZELlukuvektori.h"
#include "common/draw/ZELdraw1.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/RecordingCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using platform::BrushStyle;
using platform::Canvas;
using platform::Color;
namespace colors = platform::colors;

// Besides the slant, this ratio gives the base half-width of the triangle support symbols relative
// to their height.
constexpr double kInvSqrt2 = 0.709219858156028409;  // 1 / 1.41, the symbols' slant
// More ordinates or arrows than this would not be seen apart on any picture.
constexpr double kMaxMarks = 10000.0;

// A world point or direction; == compares exactly with no tolerance, which DrawDistributedLoad
// relies on to tell whether the zero point was passed as the start point.
struct Vec {
    double x = 0.0;
    double y = 0.0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
bool operator==(Vec a, Vec b) { return a.x == b.x && a.y == b.y; }

// Direction and normals of the member.
struct Axes {
    double cosA = 1.0;
    double sinA = 0.0;
    // At maps a distance along the member from the origin to a world point. Left is Dir turned a
    // quarter-turn anticlockwise and Right the opposite, e.g. at 0 degrees Left is (0,1) and Right
    // is (0,-1).
    Vec At(double x) const { return {x * cosA, x * sinA}; }
    Vec Dir() const { return {cosA, sinA}; }
    Vec Left() const { return {-sinA, cosA}; }
    Vec Right() const { return {sinA, -cosA}; }
};

// Degrees to radians; at 90 degrees std::cos gives about 6e-17 rather than exactly 0, so a later
// cosA > 0 test still passes for a vertical member.
Axes MemberAxes(const RakenneVektori& s) {
    const double r = s.angle * std::numbers::pi / 180.0;
    return {std::cos(r), std::sin(r)};
}

// The defaults are the colours of mode 0, which is also used for any mode other than 1 or 2.
struct Palette {
    Color pen = colors::kBlack;
    Color member = colors::kYellow;
    Color support = colors::kRed;
    Color hinge = colors::kBlue;
    Color load = colors::kBlue;
    Color highlightLoad = colors::kRed;
};

// Mode 1 makes every colour black, mode 2 greys only the structure, and any other value keeps the
// defaults.
Palette PaletteOf(int mode) {
    Palette p;
    if (mode == 1) {
        p = {colors::kBlack, colors::kBlack, colors::kBlack, colors::kBlack, colors::kBlack, colors::kBlack};
    } else if (mode == 2) {
        // Grey structure; the loads keep their colours.
        p.pen = p.member = p.support = p.hinge = colors::kGray;
    }
    return p;
}

// Puts back the colours of pen, brush and font when a drawing function returns.
class ColourGuard {
public:
    // Snapshots pen colour and width, brush colour and font colour; c must be non-null. Brush
    // style is not kept, so functions that change it save and restore it themselves.
    explicit ColourGuard(Canvas* c)
        : c_(c), pen_(c->GetPen().color), penWidth_(c->GetPen().width), brush_(c->GetBrush().color),
          font_(c->GetFont().color) {}
    ~ColourGuard() {
        c_->SetPenColor(pen_);
        c_->SetPenWidth(penWidth_);
        c_->SetBrushColor(brush_);
        c_->SetFontColor(font_);
    }
    // Not copyable, so each snapshot is put back exactly once.
    ColourGuard(const ColourGuard&) = delete;
    ColourGuard& operator=(const ColourGuard&) = delete;

private:
    Canvas* c_;
    Color pen_;
    int penWidth_;
    Color brush_;
    Color font_;
};

// The logical point of a world point, truncated as the canvas takes it.
bool Logical(const ZELdraw1* d, Vec p, double& x, double& y) {
    // WorldToLogical converts in place. A result that is not finite or is beyond 1e9 in magnitude
    // is refused, so callers skip text rather than cast a huge value to int.
    x = p.x;
    y = p.y;
    d->WorldToLogical(x, y);
    return std::isfinite(x) && std::isfinite(y) && std::abs(x) < 1e9 && std::abs(y) < 1e9;
}

void Text(Canvas* c, double x, double y, const std::string& text) {
    // static_cast truncates toward zero, so 12.9 becomes 12 and -0.5 becomes 0.
    c->TextOut(static_cast<int>(x), static_cast<int>(y), text);
}

void Line(ZELdraw1* d, Vec a, Vec b) { d->Line(nullptr, a.x, a.y, b.x, b.y); }

// Flattens the points into x, y, z triples with z set to 0, the layout Polygon takes together with
// the point count.
void Poly(ZELdraw1* d, std::initializer_list<Vec> pts) {
    std::vector<double> triples;
    for (Vec p : pts) triples.insert(triples.end(), {p.x, p.y, 0.0});
    d->Polygon(nullptr, triples.data(), static_cast<int>(pts.size()), 0, 1);
}

// The four-corner shape of a distributed load's trapezoid or triangle.
void Poly4(ZELdraw1* d, const Vec (&p)[4]) { Poly(d, {p[0], p[1], p[2], p[3]}); }

// A filled arrowhead with its tip at `tip`, pointing along the unit vector u.
void Arrowhead(Canvas* c, ZELdraw1* d, Vec tip, Vec u, double k) {
    // n is u turned clockwise, and the base corners sit 2k back along u and k to each side, e.g.
    // tip (10,0), u = (1,0) and k = 1 give (8,1) and (8,-1).
    const Vec n{u.y, -u.x};
    // The head must be filled solid whatever style the caller set, and ColourGuard does not keep
    // styles, so the style is restored here.
    const BrushStyle style = c->GetBrush().style;
    c->SetBrushStyle(BrushStyle::Solid);
    Poly(d, {tip, tip - 2 * k * u - k * n, tip - 2 * k * u + k * n});
    c->SetBrushStyle(style);
}

// Turns a count of spacings into a whole number of marks. NaN, infinity, zero and negative counts
// give 0, 3.7 gives 3, and anything above kMaxMarks gives 10000.
int Marks(double value) {
    if (!std::isfinite(value) || value <= 0.0) return 0;
    return static_cast<int>(std::min(std::floor(value), kMaxMarks));
}

// Each public drawing function checks this first and draws nothing when any pointer is null.
bool Ready(Canvas* c, ZELdraw1* d, HIRVELA_data* doc) { return c && d && doc; }

// The convex outline of what DrawMember draws for a support at x along the member (s: symbol
// unit), in world co-ordinates; empty for a code that has no symbol.
std::vector<Vec> SupportOutline(const Axes& ax, double x, int code, double s) {
    // h is the height DrawMember passes to DrawSupportSymbol (1.5 s) and w the triangle half-width
    // that function derives from it, so these outlines follow the drawn symbols.
    const Vec P = ax.At(x);
    const double h = 1.5 * s, w = h * kInvSqrt2;
    switch (code) {
        case kRigidSupport: {
            // The rigid block lies beyond the nearer end. At x > 0 it runs outward from the
            // support by 1.5 s; otherwise it runs from -1.5 s back to the origin. Its half-width
            // is 2 s on each side, the 4 s width DrawMember gives the block.
            const Vec from = x > 0.0 ? P : ax.At(-1.5 * s);
            const Vec to = x > 0.0 ? ax.At(x + 1.5 * s) : Vec{0.0, 0.0};
            const Vec n = 2 * s * ax.Left();
            return {from + n, to + n, to - n, from - n};
        }
        case kPinnedSupport:  // the triangle and the hatch strokes under its base
            // Apex, right base corner, the feet of the last and first hatch strokes, then the left
            // base corner.
            return {P,
                    {P.x + w, P.y - h},
                    {P.x - w + 1.41 * h - h / 4, P.y - 1.5 * h},
                    {P.x - w - h / 4, P.y - 1.5 * h},
                    {P.x - w, P.y - h}};
        // The triangle's corners extended straight down to the bottom of the roller circles at 1.5
        // h.
        case kRollerFreeX:
            return {P,
                    {P.x + w, P.y - h},
                    {P.x + w, P.y - 1.5 * h},
                    {P.x - w, P.y - 1.5 * h},
                    {P.x - w, P.y - h}};
        // The same outline turned to open rightward, with the circles beyond the base at x + h to
        // x + 1.5 h.
        case kRollerFreeY:
            return {P,
                    {P.x + h, P.y - w},
                    {P.x + 1.5 * h, P.y - w},
                    {P.x + 1.5 * h, P.y + w},
                    {P.x + h, P.y + w}};
        default:
            return {};
    }
}

// Whether the box [x0, x1] x [y0, y1] and a convex outline overlap (no separating axis).
bool BoxMeetsOutline(const std::vector<Vec>& outline, double x0, double y0, double x1, double y1) {
    // Fewer than three points, as a code with no symbol gives, never overlap anything.
    if (outline.size() < 3) return false;
    const Vec box[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // The span of a set of points along an axis.
    auto span = [](const auto& points, Vec axis) {
        double lo = INFINITY, hi = -INFINITY;
        for (Vec p : points) {
            lo = std::min(lo, p.x * axis.x + p.y * axis.y);
            hi = std::max(hi, p.x * axis.x + p.y * axis.y);
        }
        return std::pair{lo, hi};
    };
    auto separated = [&](Vec axis) {
        const auto [lo, hi] = span(outline, axis);
        const auto [boxLo, boxHi] = span(box, axis);
        // Shapes that only touch are apart, also where rounding leaves a hair between them.
        const double touch =
            1e-9 * (std::fabs(lo) + std::fabs(hi) + std::fabs(boxLo) + std::fabs(boxHi) + 1.0);
        // The tolerance grows with the magnitudes, e.g. four span ends near 1000 give a touch of
        // about 4e-6.
        return hi <= boxLo + touch || boxHi <= lo + touch;
    };
    // The box's edge normals are the two co-ordinate axes, and each outline edge gives the normal
    // (-e.y, e.x), wrapping from the last point to the first. Two convex shapes overlap exactly
    // when none of these axes separates their spans.
    if (separated({1.0, 0.0}) || separated({0.0, 1.0})) return false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec e = outline[(i + 1) % outline.size()] - outline[i];
        if (separated({-e.y, e.x})) return false;
    }
    return true;
}

// Rounds to a whole number, e.g. 1499.6 gives "1500"; snprintf never writes past the buffer.
std::string Format0(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

}  // namespace

// Symbols stand upright in world co-ordinates, not turned with the member. For pinned and
// roller-free-X codes the triangle points down to (x, y) with base half-width s at y - h.
// Roller-free-Y uses a triangle opening to the right, and any other code draws nothing.
void DrawSupportSymbol(Canvas* canvas, ZELdraw1* d, double x, double y, double h, int code) {
    if (!canvas || !d) return;
    const double s = h * kInvSqrt2;
    if (code == kPinnedSupport || code == kRollerFreeX) {
        Poly(d, {{x, y}, {x - s, y - h}, {x + s, y - h}});
        if (code == kRollerFreeX) {
            // Two circles h/2 across under the two base corners, reaching down to y - 1.5 h.
            d->Ellipse(nullptr, x - s, y - h, x - s + h / 2, y - 1.5 * h);
            d->Ellipse(nullptr, x + s - h / 2, y - h, x + s, y - 1.5 * h);
        } else {
            for (int i = 0; i < 4; ++i) {
                // Four strokes spread evenly over 1.41 h from the left base corner, each dropping
                // h/2 and leaning h/4 to the left.
                const double xi = x - s + h * 1.41 * i / 3.0;
                d->Line(nullptr, xi, y - h, xi - h / 4, y - 1.5 * h);
            }
        }
    } else if (code == kRollerFreeY) {
        Poly(d, {{x, y}, {x + h, y - s}, {x + h, y + s}});
        d->Ellipse(nullptr, x + h, y - s, x + 1.5 * h, y - s + h / 2);
        d->Ellipse(nullptr, x + h, y + s - h / 2, x + 1.5 * h, y + s);
    }
}

// sizes[0] is the symbol unit s and sizes[1] the band thickness t; without sizes both are 5% of
// the length, e.g. 300 for a 6000 member.
int DrawMember(Canvas* c, ZELdraw1* d, HIRVELA_data* doc, const DrawOptions* options, const double* sizes) {
    if (!Ready(c, d, doc)) return 0;
    const RakenneVektori& st = doc->structure;
    const double L = st.length;
    const double s = sizes ? sizes[0] : 0.05 * L;
    const double t = sizes ? sizes[1] : 0.05 * L;
    // Copied so that a null pointer simply means default options.
    const DrawOptions o = options ? *options : DrawOptions{};
    const Palette p = PaletteOf(o.colourMode);
    const bool highlight = o.highlightSelected == 1;
    const bool outline = o.outlineOnly == 1;
    const Axes ax = MemberAxes(st);
    // Restores the caller's colours at every return below.
    ColourGuard guard(c);

    // The member band, centred on the axis.
    if (outline) {
        c->SetBrush({colors::kWhite, BrushStyle::Clear});
    } else {
        c->SetBrush({p.member, BrushStyle::Solid});
    }
    c->SetPenColor(p.pen);
    c->SetFontColor(p.pen);
    // With highlighting on, a selected row of -1 fills the band yellow over whatever the colour
    // mode chose.
    if (highlight && st.selectedRow == -1) c->SetBrush({colors::kYellow, BrushStyle::Solid});
    const Vec end = ax.At(L);
    d->Band(nullptr, 0.0, 0.0, end.x, end.y, t, t / 2);

    // Brush and pen of one support or hinge: outlines or filled; a highlighted one is filled in
    // `highlightColour` whatever the colour mode, so that the selection shows in black and grey.
    auto itemStyle = [&](Color own, bool selected, Color highlightColour) {
        if (outline) {
            c->SetBrush({colors::kWhite, BrushStyle::Clear});
            c->SetPenColor(own);
        } else {
            c->SetBrush({own, BrushStyle::Solid});
            c->SetPenColor(p.pen);
        }
        c->SetFontColor(p.pen);
        if (selected) {
            c->SetBrush({highlightColour, BrushStyle::Solid});
            c->SetPenColor(p.pen);
        }
    };
    // Labels use a clear brush so the text gets no background box, and a point that does not map
    // is skipped.
    auto number = [&](Vec at, int n) {
        double x, y;
        if (!Logical(d, at, x, y)) return;
        c->SetBrushStyle(BrushStyle::Clear);
        Text(c, x, y, std::to_string(n));
    };

    // The number rises for each support row, even one whose code has no symbol, so such a row
    // leaves a gap in the numbering.
    int supportNumber = 0;
    for (int r = 0; r < st.count; ++r) {
        if (st.GetInt(r, 0) != RakenneVektori::kSupport) continue;
        ++supportNumber;
        const bool selected = highlight && st.selectedRow == r;
        itemStyle(p.support, selected, colors::kRed);
        const double x = st.GetDouble(r, 0);
        const int code = st.GetInt(r, 1);
        const Vec P = ax.At(x);
        if (code == kRigidSupport) {
            // A block 1.5 s long and 4 s wide beyond the member end, hatched.
            const Vec from = x > 0.0 ? P : ax.At(-1.5 * s);
            const Vec to = x > 0.0 ? ax.At(x + 1.5 * s) : Vec{0.0, 0.0};
            // Drawn twice: first filled in the support colour, then with a diagonal hatch brush
            // over the same band. In outline mode the hatch takes the support colour unless the
            // support is selected.
            d->Band(nullptr, from.x, from.y, to.x, to.y, 4 * s, 2 * s);
            const Color hatch = (!outline || selected) ? p.pen : p.support;
            c->SetBrush({hatch, BrushStyle::BDiagonal});
            d->Band(nullptr, from.x, from.y, to.x, to.y, 4 * s, 2 * s);
            // The number goes 2.5 s to the right of the axis beside the block's outer end.
            number((x > 0.0 ? to : from) + 2.5 * s * ax.Right(), supportNumber);
        } else if (code == kPinnedSupport || code == kRollerFreeX || code == kRollerFreeY) {
            DrawSupportSymbol(c, d, P.x, P.y, 1.5 * s, code);
            number(P + 2.5 * s * ax.Right(), supportNumber);
        }
        // Other codes (only a hand-edited file holds them) have no symbol and no number.
    }

    // Hinge circles have radius 2t/3, so at 4t/3 across they stand out of a band t thick.
    const double rh = 2.0 * t / 3.0;
    for (int r = 0; r < st.count; ++r) {
        if (st.GetInt(r, 0) != RakenneVektori::kHinge) continue;
        const bool selected = highlight && st.selectedRow == r;
        itemStyle(p.hinge, selected, colors::kBlue);
        const Vec P = ax.At(st.GetDouble(r, 0));
        d->Ellipse(nullptr, P.x - rh, P.y - rh, P.x + rh, P.y + rh);
    }
    return 0;
}

// halfLength defaults to 10 and sets both stroke lengths; symbolUnit defaults to that half-length.
int DrawAxes(Canvas* c, ZELdraw1* d, HIRVELA_data* doc, const double* halfLength, const double* symbolUnit) {
    if (!Ready(c, d, doc)) return 0;
    const double r = halfLength ? *halfLength : 10.0;
    {
        // Scoped so the colours come back before the label is placed with the caller's font.
        ColourGuard guard(c);
        c->SetPenColor(colors::kBlack);
        d->Line(nullptr, -r, 0.0, r, 0.0);
        d->Line(nullptr, 0.0, -r, 0.0, r);
    }
    // Set outside the guard, so the transparent background stays after return.
    c->SetBackgroundMode(platform::BackgroundMode::Transparent);
    // The label is placed only when d->Drawing() is true.
    if (!d->Drawing()) return 0;
    const std::string text = "(0,0)";
    // The label ends at the left end of the horizontal stroke and hangs below it. Where a support
    // symbol at the origin would lie under it, the label stands just above the stroke instead, or
    // moves left step by step until it is clear of every symbol.
    double right = -r, top = 0.0;
    double x0, y0, x1, y1;
    // Text size is converted to world units by mapping two world points 1000 apart, e.g. 1000
    // world units spanning 50 logical units and text 30 wide give w = 600. The y1 > y0 test
    // requires logical y to grow with world y; otherwise the label keeps its default place.
    if (Logical(d, {0.0, 0.0}, x0, y0) && Logical(d, {1000.0, 1000.0}, x1, y1) && x1 > x0 && y1 > y0) {
        const double w = c->TextWidth(text) * 1000.0 / (x1 - x0);
        const double h = c->TextHeight(text) * 1000.0 / (y1 - y0);
        const double s = symbolUnit ? *symbolUnit : r;
        const Axes ax = MemberAxes(doc->structure);
        // One outline per support row; codes with no symbol give empty outlines, which never block
        // the label.
        std::vector<std::vector<Vec>> symbols;
        for (int row = 0; row < doc->structure.count; ++row)
            if (doc->structure.GetInt(row, 0) == RakenneVektori::kSupport)
                symbols.push_back(
                    SupportOutline(ax, doc->structure.GetDouble(row, 0), doc->structure.GetInt(row, 1), s));
        // gap serves both as the margin around the label box and as the leftward step.
        const double gap = r / 4;
        auto clear = [&](double atRight, double atTop) {
            for (const std::vector<Vec>& o : symbols)
                if (BoxMeetsOutline(o, atRight - w - gap, atTop - h - gap, atRight + gap, atTop + gap))
                    return false;
            return true;
        };
        // Tries 81 places, each one gap further left, and at each prefers below the stroke (top
        // 0), then above it (top h + gap). With r = 10 the farthest try ends at -210. If none is
        // clear, the label stays ending at -r below the stroke.
        for (int step = 0; step <= 80; ++step) {
            const double at = -r - step * gap;
            if (clear(at, 0.0) || clear(at, h + gap)) {
                right = at;
                top = clear(at, 0.0) ? 0.0 : h + gap;
                break;
            }
        }
    }
    double x, y;
    // Subtracting the width after mapping puts the text's right edge on the logical point.
    if (Logical(d, {right, top}, x, y)) Text(c, x - c->TextWidth(text), y, text);
    return 0;
}

// placement[0] is the tick half-size (default 10), placement[1] the x of the Y chain and
// placement[2] the y of the X chain (both default 0).
int DrawDimensionChain(Canvas* c, ZELdraw1* d, HIRVELA_data* doc, const DrawOptions* options,
                       const double* placement, const double* xs, const double* ys, int nx, int ny) {
    if (!Ready(c, d, doc)) return 0;
    DrawOptions o = options ? *options : DrawOptions{};
    const double tick = placement ? placement[0] : 10.0;
    const double xY = placement ? placement[1] : 0.0;
    const double yX = placement ? placement[2] : 0.0;
    const double a = doc->structure.angle;
    // Exact comparisons: only an angle of exactly 0 drops the Y chain and only exactly 90 drops
    // the X chain; any other angle draws both.
    const bool xChain = a != 90.0;
    const bool yChain = a != 0.0;
    ColourGuard guard(c);
    c->SetPenColor(colors::kBlack);

    // chainMode 1 labels each span with its own length, any other mode with the running distance
    // from the first point. For example, points 0, 2000 and 5000 give 2000, 3000 in mode 1 and
    // 2000, 5000 otherwise.
    auto text = [&](int i, const double* p) {
        return o.chainMode == 1 ? p[i + 1] - p[i] : p[i + 1] - p[0];
    };
    if (xChain && xs && nx > 0) {
        d->Line(nullptr, xs[0], yX, xs[nx - 1], yX);
        for (int i = 0; i < nx; ++i) {
            const double p = xs[i];
            d->Line(nullptr, p, yX - tick, p, yX + tick);
            if (o.chainMode == 1) {
                // Mode 1 crosses each point with a slash. Otherwise each point beyond the first
                // gets an open arrowhead pointing toward larger x, and a point equal to the first
                // gets none.
                d->Line(nullptr, p - tick, yX - tick, p + tick, yX + tick);
            } else if (p > xs[0]) {
                d->Line(nullptr, p - tick, yX - tick, p, yX);
                d->Line(nullptr, p - tick, yX + tick, p, yX);
            }
        }
        for (int i = 0; i + 1 < nx; ++i) {
            const double v = text(i, xs);
            // A zero span, as from equal neighbouring points, gets no label.
            if (v == 0.0) continue;
            const std::string s = Format0(v);
            double x, y;
            if (!Logical(d, {(xs[i] + xs[i + 1]) / 2, o.xChainTextAbove == 1 ? yX + tick : yX - tick}, x, y)) continue;
            // Centres the text on the span's midpoint, and when the text goes above the line it is
            // shifted by one text height.
            x -= std::floor(c->TextWidth(s) / 2.0);
            if (o.xChainTextAbove == 1) y += c->TextHeight(s);
            Text(c, x, y, s);
        }
    }
    // Same scheme turned for the vertical chain, with arrowheads pointing toward larger y.
    if (yChain && ys && ny > 0) {
        d->Line(nullptr, xY, ys[0], xY, ys[ny - 1]);
        for (int i = 0; i < ny; ++i) {
            const double p = ys[i];
            d->Line(nullptr, xY - tick, p, xY + tick, p);
            if (o.chainMode == 1) {
                d->Line(nullptr, xY - tick, p - tick, xY + tick, p + tick);
            } else if (p > ys[0]) {
                d->Line(nullptr, xY - tick, p - tick, xY, p);
                d->Line(nullptr, xY + tick, p - tick, xY, p);
            }
        }
        for (int i = 0; i + 1 < ny; ++i) {
            const double v = text(i, ys);
            if (v == 0.0) continue;
            const std::string s = Format0(v);
            double x, y;
            if (!Logical(d, {o.yChainTextRight == 1 ? xY + tick : xY - tick, (ys[i] + ys[i + 1]) / 2}, x, y)) continue;
            // Centres the text vertically on the span; left of the line the text is shifted by its
            // width so it ends at the tick.
            y += std::floor(c->TextHeight(s) / 2.0);
            if (o.yChainTextRight != 1) x -= c->TextWidth(s);
            Text(c, x, y, s);
        }
    }
    return 0;
}

namespace {

// Chains of the positions along the member: their X and Y projections, sorted, without repeats.
int DrawPositions(Canvas* c, ZELdraw1* d, HIRVELA_data* doc, const DrawOptions* options,
                  const double* placement, const std::vector<double>& positions) {
    // Callers have already checked the pointers; each position x becomes x·cos and x·sin of the
    // member angle.
    const Axes ax = MemberAxes(doc->structure);
    ZELlukuvektori xs(20, 20);
    ZELlukuvektori ys(20, 20);
    for (double x : positions) {
        xs.Add(x * ax.cosA);
        ys.Add(x * ax.sinA);
    }
    return DrawDimensionChain(c, d, doc, options, placement, xs.values.data(), ys.values.data(), xs.count,
                              ys.count);
}

}  // namespace

// Positions are both member ends plus the first number of every structure row, supports and hinges
// alike.
int DrawDimensions(Canvas* c, ZELdraw1* d, HIRVELA_data* doc, const DrawOptions* options, const double* placement) {
    if (!Ready(c, d, doc)) return 0;
    const RakenneVektori& st = doc->structure;
    std::vector<double> positions{0.0, st.length};
    for (int r = 0; r < st.count; ++r) positions.push_back(st.GetDouble(r, 0));
    return DrawPositions(c, d, doc, options, placement, positions);
}

// Only loads of the visible case (all cases when visibleCase is -1) and of a shown type count.
// Surface and line loads add both ends, with a negative x1 meaning the member start and a negative
// x2 its end, e.g. -1 and -1 on a 6000 member add 0 and 6000. Point loads add x1 unchanged.
int DrawLoadDimensions(Canvas* c, ZELdraw1* d, HIRVELA_data* doc, const DrawOptions* options,
                       const double* placement) {
    if (!Ready(c, d, doc)) return 0;
    const double L = doc->structure.length;
    const KuormaVektori& k = doc->loads;
    std::vector<double> positions{0.0, L};
    for (int r = 0; r < k.count; ++r) {
        const int type = k.GetInt(r, KuormaVektori::kType);
        if (k.visibleCase != -1 && k.GetInt(r, KuormaVektori::kCase) != k.visibleCase) continue;
        const double x1 = k.GetDouble(r, KuormaVektori::kX1);
        const double x2 = k.GetDouble(r, KuormaVektori::kX2);
        if ((type == KuormaVektori::kSurface && k.showSurface == 1) || (type == KuormaVektori::kLine && k.showLine == 1)) {
            positions.push_back(x1 < 0.0 ? 0.0 : x1);
            positions.push_back(x2 < 0.0 ? L : x2);
        } else if (type == KuormaVektori::kPoint && k.showPoint == 1) {
            positions.push_back(x1);
        }
    }
    return DrawPositions(c, d, doc, options, placement, positions);
}

void DrawPointLoad(Canvas* c, ZELdraw1* d, HIRVELA_data* doc, const std::string& label, int direction, double k,
                   double length, double x, double y, int tailBar) {
    if (!Ready(c, d, doc)) return;
    const Axes ax = MemberAxes(doc->structure);
    const Vec T{x, y};
    const double cl = length;
    Vec tail;
    // Codes 1 and 4 point along +X, 2 and 5 along +Y, and 3, 6 and their negatives diagonally
    // down-left; -1 and -4 point along the member and -2 and -5 along its left normal. A negative
    // length puts the tail on the other side and so reverses the arrow; any other code draws
    // nothing.
    switch (direction) {
        case 1: case 4: tail = {x - cl, y}; break;
        case 2: case 5: tail = {x, y - cl}; break;
        case 3: case 6: case -3: case -6: tail = {x + cl / 1.41, y + cl / 1.41}; break;
        case -1: case -4: tail = T - cl * ax.Dir(); break;
        case -2: case -5: tail = T - cl * ax.Left(); break;
        default: return;
    }
    const BrushStyle style = c->GetBrush().style;
    c->SetBrushStyle(BrushStyle::Solid);
    Line(d, tail, T);
    if (!label.empty()) {
        double lx, ly;
        // The label is centred on the shaft midpoint at the higher of its two y values.
        if (Logical(d, {(tail.x + T.x) / 2, std::max(tail.y, T.y)}, lx, ly)) {
            c->SetBrushStyle(BrushStyle::Clear);
            Text(c, lx - std::trunc(c->TextWidth(label) / 2.0), ly + c->TextHeight(label), label);
            c->SetBrushStyle(BrushStyle::Solid);
        }
    }
    // A zero-length shaft gets neither head nor extra marks.
    const double E = std::hypot(T.x - tail.x, T.y - tail.y);
    if (E > 0.0) {
        const Vec u = (1.0 / E) * (T - tail);
        const Vec n{u.y, -u.x};
        // The head, 2k long and 2k wide, is drawn only when it fits in the shaft or when tailBar
        // is 1, which DrawLoads always passes.
        if (tailBar == 1 || 2 * k <= E) Poly(d, {T, T - 2 * k * u - k * n, T - 2 * k * u + k * n});
        if (tailBar == 1) {
            // Two strokes from the tail out to k on each side form a crossbar of width 2k.
            Line(d, tail - k * n, tail);
            Line(d, tail + k * n, tail);
        }
        // For codes beyond ±3 a clear circle of radius E/4 is drawn around the shaft's midpoint. A
        // small filled triangle pointing along n sits where the circle meets the shaft on the tail
        // side, shifted 0.2 k along and across.
        if (std::abs(direction) > 3) {
            const Vec mid = 0.5 * (tail + T);
            const double r = E / 4;
            c->SetBrushStyle(BrushStyle::Clear);
            d->Ellipse(nullptr, mid.x - r, mid.y - r, mid.x + r, mid.y + r);
            c->SetBrushStyle(BrushStyle::Solid);
            const Vec C = tail + (E / 4 + 0.2 * k) * u + 0.2 * k * n;
            Poly(d, {C + k * n, C - k * n - k * u, C - k * n + k * u});
        }
    }
    c->SetBrushStyle(style);
}

// P holds four corners p0..p3 as x, y pairs, and lines join matching points of edge p0-p3 and edge
// p1-p2. There are floor(D/s) lines, spaced s along p0-p3 and centred, e.g. D = 1000 and s = 300
// give lines at 200, 500 and 800.
void DrawLoadOrdinates(Canvas* c, ZELdraw1* d, const double* P, double s) {
    if (!c || !d || !P || !(s > 0.0)) return;
    const Vec p0{P[0], P[1]}, p1{P[2], P[3]}, p2{P[4], P[5]}, p3{P[6], P[7]};
    const double D = std::hypot(p3.x - p0.x, p3.y - p0.y);
    const double cnt = D / s;
    const int m = Marks(cnt);
    for (int i = 0; i < m; ++i) {
        const double f = ((s + D - s * m) / (2 * s) + i) / cnt;
        Line(d, p0 + f * (p3 - p0), p1 + f * (p2 - p1));
    }
}

// Arrowheads run along edge p1-p2, spaced s and starting at p2 and pointing from p1 toward p2 when
// sign >= 0, or the reverse otherwise. For example D = 1000 and s = 300 give three heads at 0, 300
// and 600 back from the start.
void DrawLoadArrowsAlong(Canvas* c, ZELdraw1* d, const double* P, double s, double sign, double k) {
    if (!c || !d || !P || !(s > 0.0)) return;
    const Vec p1{P[2], P[3]}, p2{P[4], P[5]};
    const double D = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (!(D > 0.0)) return;
    const Vec start = sign >= 0.0 ? p2 : p1;
    const Vec u = sign >= 0.0 ? (1.0 / D) * (p2 - p1) : (1.0 / D) * (p1 - p2);
    const int m = Marks(D / s);
    for (int i = 0; i < m; ++i) Arrowhead(c, d, start - (i * s) * u, u, k);
}

// start and end are the load's end points on the member, zero is where the intensity changes sign
// (equal to start when it does not), and l1 and l2 are the signed arrow lengths at the two ends.
void DrawDistributedLoad(Canvas* c, ZELdraw1* d, HIRVELA_data* doc, const std::string& label, int direction,
                         double k, double l1, double l2, const double* start, const double* end, const double* zero) {
    if (!Ready(c, d, doc) || !start || !end || !zero) return;
    const Axes ax = MemberAxes(doc->structure);
    const Vec A{start[0], start[1]}, B{end[0], end[1]}, Z{zero[0], zero[1]};
    bool along = direction == -1 || direction == -4;
    // Tip and tail of one end: the tail is where the arrow starts.
    auto ends = [&](Vec base, double len, Vec& tip, Vec& tail) {
        const double m = std::abs(len);
        switch (direction) {
            case 1: case 4: tip = base; tail = base - Vec{m, 0.0}; return true;
            case 2: case 5: tail = base; tip = base + Vec{0.0, m}; return true;
            case 3: case 6: case -3: case -6: tip = base; tail = base + Vec{m / 1.41, m / 1.41}; return true;
            case -2: case -5: tail = base; tip = base + m * ax.Left(); return true;
            case -1: case -4: tail = base; tip = base + m * ax.Left(); return true;
            default: return false;
        }
    };
    Vec tip1, tail1, tip2, tail2;
    if (!ends(A, l1, tip1, tail1) || !ends(B, l2, tip2, tail2)) return;
    // A global load along the member (X on a horizontal one, Y on a vertical one).
    if (!along && std::abs(direction) != 3 && std::abs(direction) != 6) {
        auto parallel = [&](Vec tip, Vec tail) {
            const double len = std::hypot(tip.x - tail.x, tip.y - tail.y);
            if (!(len > 0.0)) return false;
            return std::abs((tip.x - tail.x) / len - ax.cosA) < 0.03 && std::abs((tip.y - tail.y) / len - ax.sinA) < 0.03;
        };
        along = parallel(tip1, tail1) || parallel(tip2, tail2);
    }
    // Along-member loads draw their ordinates on the left normal and show direction by arrowheads
    // along the outer edge instead of end arrows.
    if (along) {
        tail1 = A;
        tip1 = A + std::abs(l1) * ax.Left();
        tail2 = B;
        tip2 = B + std::abs(l2) * ax.Left();
    } else {
        // A negative length swaps tip and tail, so the end arrows point the other way.
        if (l1 < 0.0) std::swap(tip1, tail1);
        if (l2 < 0.0) std::swap(tip2, tail2);
    }
    const double spacing = 5 * k;
    const BrushStyle style = c->GetBrush().style;
    c->SetBrushStyle(BrushStyle::Clear);
    if (!label.empty()) {
        const Vec tipMid = 0.5 * (tip1 + tip2);
        const Vec tailMid = 0.5 * (tail1 + tail2);
        double lx, ly;
        // The label goes at the smaller x and larger y of the tip and tail midpoints.
        if (Logical(d, {std::min(tipMid.x, tailMid.x), std::max(tipMid.y, tailMid.y)}, lx, ly)) {
            Text(c, lx - std::trunc(c->TextWidth(label) / 2.0), ly + c->TextHeight(label), label);
        }
    }
    auto shape = [&](const Vec (&p)[4], double sign) {
        const double corners[8] = {p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y};
        DrawLoadOrdinates(c, d, corners, spacing);
        if (along) DrawLoadArrowsAlong(c, d, corners, spacing, sign, k);
        Poly4(d, p);
    };
    // When the sign changes inside the span, two triangles meet at Z, each with its own end's
    // sign; otherwise one trapezoid uses l1's sign, or l2's when l1 is zero.
    if (!(Z == A)) {
        shape({tip1, tail1, Z, Z}, l1);
        shape({Z, Z, tail2, tip2}, l2);
    } else {
        shape({tip1, tail1, tail2, tip2}, l1 != 0.0 ? l1 : l2);
    }
    // End arrowheads appear only for loads not drawn along the member.
    if (!along) {
        auto head = [&](Vec tip, Vec tail) {
            const double len = std::hypot(tip.x - tail.x, tip.y - tail.y);
            if (len > 0.0) Arrowhead(c, d, tip, (1.0 / len) * (tip - tail), k);
        };
        head(tip1, tail1);
        head(tip2, tail2);
    }
    c->SetBrushStyle(style);
}

// sizes[0] is the unit g for arrow sizes (default 10) and sizes[1] a sideways offset of all loads
// along the member's left normal (default 0). Surface intensities are multiplied by the load
// width, which defaults to 1000 when not positive.
int DrawLoads(Canvas* c, ZELdraw1* d, HIRVELA_data* doc, const DrawOptions* options, const double* sizes) {
    if (!Ready(c, d, doc)) return 0;
    const RakenneVektori& st = doc->structure;
    const KuormaVektori& k = doc->loads;
    const double L = st.length;
    const double g = sizes ? sizes[0] : 10.0;
    const double off = sizes ? sizes[1] : 0.0;
    const double w = st.loadWidth > 0.0 ? st.loadWidth : 1000.0;
    // Without options the selected load is highlighted and colour mode 0 is used.
    const bool highlight = options ? options->highlightSelected == 1 : true;
    const Palette p = PaletteOf(options ? options->colourMode : 0);
    const Axes ax = MemberAxes(st);
    const int vis = k.visibleCase;
    // F scales arrows with |direction| up to 3 and covers both surface and line loads; Ms and Ml
    // scale the higher codes, each for its own load type.
    const double F = std::max(w * k.IntensityRange(vis, KuormaVektori::kSurface, 1, nullptr),
                              k.IntensityRange(vis, KuormaVektori::kLine, 1, nullptr));
    const double Ms = w * k.IntensityRange(vis, KuormaVektori::kSurface, 2, nullptr);
    const double Ml = k.IntensityRange(vis, KuormaVektori::kLine, 2, nullptr);
    const double P = k.IntensityRange(vis, KuormaVektori::kPoint, 1, nullptr);
    ColourGuard guard(c);

    // A blank or single-space name becomes the row's ordinal among rows of its case and type up to
    // and including it, e.g. "3" for the third such row. Other names are cut to 20 characters.
    auto labelOf = [&](int row) {
        std::string name = k.GetText(row, 0) ? k.GetText(row, 0) : "";
        if (name.empty() || name == " ") {
            const int cs = k.GetInt(row, KuormaVektori::kCase), type = k.GetInt(row, KuormaVektori::kType);
            int n = 0;
            for (int r = 0; r <= row; ++r) {
                if (k.GetInt(r, KuormaVektori::kCase) == cs && k.GetInt(r, KuormaVektori::kType) == type) ++n;
            }
            return std::to_string(n);
        }
        return name.substr(0, 20);
    };
    // Scales an intensity to an arrow length between the shortest and the longest.
    auto arrow = [](double q, double scale, double longest, double shortest) {
        if (q == 0.0) return 0.0;
        double len = scale > 0.0 ? longest * q / scale : shortest;
        if (std::abs(len) < shortest) len = q > 0.0 ? shortest : -shortest;
        return len;
    };
    auto drawRow = [&](int r) {
        const int type = k.GetInt(r, KuormaVektori::kType);
        const int dir = k.GetInt(r, KuormaVektori::kDirection);
        const int place = k.GetInt(r, KuormaVektori::kPlacement);
        const double x1 = k.GetDouble(r, KuormaVektori::kX1), x2 = k.GetDouble(r, KuormaVektori::kX2);
        const Vec shift = off * ax.Left();
        if (type == KuormaVektori::kPoint) {
            const double q = k.GetDouble(r, KuormaVektori::kQ1);
            if (q == 0.0) return;
            // Point loads with codes beyond ±3 get a fixed length of 11 g, signed by q.
            const double len = std::abs(dir) > 3 ? (q > 0.0 ? 11 * g : -11 * g) : arrow(q, P, 11 * g, 3 * g);
            const Vec tip = ax.At(x1) + shift;
            DrawPointLoad(c, d, doc, labelOf(r), dir, g, len, tip.x, tip.y, 1);
            return;
        }
        const double factor = type == KuormaVektori::kSurface ? w : 1.0;
        const double q1 = k.GetDouble(r, KuormaVektori::kQ1) * factor, q2 = k.GetDouble(r, KuormaVektori::kQ2) * factor;
        if (q1 == 0.0 && q2 == 0.0) return;
        Vec a = ax.At(x1 < 0.0 ? 0.0 : x1), b = ax.At(x2 < 0.0 ? L : x2);
        // Placement 2 with direction 2 moves the load onto a horizontal line at the member's upper
        // end, and placement 3 with direction 1 onto the line x = 0. A row is skipped when the
        // member's cosine or sine, respectively, is not positive.
        if (place == 2 && dir == 2) {
            if (!(ax.cosA > 0.0)) return;
            a.y = b.y = L * ax.sinA;
        } else if (place == 3 && dir == 1) {
            if (!(ax.sinA > 0.0)) return;
            a.x = b.x = 0.0;
        }
        a = a + shift;
        b = b + shift;
        // The zero point is found by linear interpolation, e.g. q1 = 10 and q2 = -30 put it a
        // quarter of the way from a to b.
        const Vec z = q1 * q2 < 0.0 ? a + (q1 / (q1 - q2)) * (b - a) : a;
        const double S = std::abs(dir) > 3 ? (type == KuormaVektori::kSurface ? Ms : Ml) : F;
        const double l1 = arrow(q1, S, 8 * g, g), l2 = arrow(q2, S, 8 * g, g);
        const double A[2] = {a.x, a.y}, B[2] = {b.x, b.y}, Z[2] = {z.x, z.y};
        DrawDistributedLoad(c, d, doc, labelOf(r), dir, g, l1, l2, A, B, Z);
    };

    // Surface loads are drawn first, then line, then point, each group only when its show flag is
    // 1; within a group the order is case, then row.
    const int groups[3][2] = {{KuormaVektori::kSurface, k.showSurface},
                              {KuormaVektori::kLine, k.showLine},
                              {KuormaVektori::kPoint, k.showPoint}};
    int selectedDrawn = -1;
    for (const auto& group : groups) {
        if (group[1] != 1) continue;
        // Saved per group because each group sets the load colour and width 2; the font colour is
        // left to the guard at return.
        const platform::Color penBefore = c->GetPen().color;
        const int widthBefore = c->GetPen().width;
        const platform::Color brushBefore = c->GetBrush().color;
        c->SetPenColor(p.load);
        c->SetFontColor(p.load);
        c->SetBrushColor(p.load);
        c->SetPenWidth(2);
        for (int cs = 0; cs < k.cases.count; ++cs) {
            if (vis != -1 && cs != vis) continue;
            for (int r = 0; r < k.count; ++r) {
                if (k.GetInt(r, KuormaVektori::kCase) != cs || k.GetInt(r, KuormaVektori::kType) != group[0]) continue;
                drawRow(r);
                // Remembers the selected row only if it was actually drawn, so a hidden case or
                // type is never highlighted.
                if (r == k.selectedRow) selectedDrawn = r;
            }
        }
        c->SetPenColor(penBefore);
        c->SetPenWidth(widthBefore);
        c->SetBrushColor(brushBefore);
    }
    // The selected load is drawn again on top in the highlight colour.
    if (highlight && selectedDrawn >= 0) {
        const platform::Color penBefore = c->GetPen().color;
        const int widthBefore = c->GetPen().width;
        c->SetPenColor(p.highlightLoad);
        c->SetFontColor(p.highlightLoad);
        c->SetBrushColor(p.highlightLoad);
        c->SetPenWidth(2);
        drawRow(selectedDrawn);
        c->SetPenColor(penBefore);
        c->SetPenWidth(widthBefore);
    }
    return 0;
}

// Maps a device point to logical and then world co-ordinates, and writes it as "x,y" rounded to
// whole numbers. point is optional; text must be non-null.
int ScreenToModel(Canvas* c, ZELdraw1* d, std::string* text, int deviceX, int deviceY, double* point) {
    if (!c || !d || !text) return 0;
    const platform::Point l = c->DeviceToLogical({deviceX, deviceY});
    double x = l.x, y = l.y;
    d->LogicalToWorld(x, y);
    if (point) {
        point[0] = x;
        point[1] = y;
    }
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.0f,%.0f", x, y);
    *text = buf;
    return 0;
}

void MarginedMemberExtents(HIRVELA_data* doc, int withMargins, const ExtentMargins& horizontal,
                           const ExtentMargins& vertical, const ExtentMargins& sloped, double* box,
                           double* width, double* height) {
    if (!doc || !box) return;
    // box is laid out as x0, y0, x1, y1.
    doc->structure.Extents(box);
    if (withMargins == 1) {
        // Margins are fractions of the larger side, e.g. a 6000 by 0 box with a side margin of 0.1
        // grows to -600..6600.
        const double m = std::max(box[2] - box[0], box[3] - box[1]);
        const double a = doc->structure.angle;
        // Angles up to 0.01 count as horizontal and from 89.9 as vertical; all others use the
        // sloped margins.
        const ExtentMargins& e = a <= 0.01 ? horizontal : a >= 89.9 ? vertical : sloped;
        box[0] -= e.side * m;
        box[2] += e.side * m;
        box[1] -= e.bottom * m;
        box[3] += e.top * m;
    }
    if (width) *width = box[2] - box[0];
    if (height) *height = box[3] - box[1];
}

int MemberMouseText(int width, int height, const double* world, double angle, int x, int y, std::string* text,
                    double* point) {
    // Widths and heights of 6 or less are refused.
    if (!world || !text || width - 1 <= 5 || height - 1 <= 5) return 0;
    // The picture's mapping without a paint: a canvas of the picture's size that draws nothing.
    platform::RecordingCanvas canvas({width, height});
    // The device rectangle's corners map to the given world box.
    int device[4] = {0, 0, width - 1, height - 1};
    double box[4] = {world[0], world[1], world[2], world[3]};
    ZELdraw1 draw(&canvas, &canvas);
    draw.Begin(nullptr, device, box, 0);
    double p[2] = {};
    ScreenToModel(&canvas, &draw, text, x, y, p);
    char buf[64];
    // Only an angle of exactly 0 or 90 replaces the "x,y" text with a single co-ordinate; any
    // other angle keeps both.
    if (angle == 0.0) {
        std::snprintf(buf, sizeof buf, "X = %.0f", p[0]);
        *text = buf;
    } else if (angle == 90.0) {
        std::snprintf(buf, sizeof buf, "Y = %.0f", p[1]);
        *text = buf;
    }
    if (point) {
        point[0] = p[0];
        point[1] = p[1];
    }
    draw.End(nullptr);
    return 0;
}
