// Canvas state, mapping and the argument handling shared by every backend. The backends see
// primitives in logical co-ordinates and read this state to draw them.

#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/graphics/QtConvert.h"

namespace platform {

struct Canvas::Saved {
    Pen pen;
    Brush brush;
    Font font;
    BackgroundMode backgroundMode;
    Color backgroundColor;
    MapMode mapMode;
    Point windowOrigin;
    Point viewportOrigin;
    Point windowExtent;
    Point viewportExtent;
    Point penPosition;
    bool hasClip;
    Rect clipDevice;
};

namespace {

// Saved states kept at most; deeper nesting is a caller fault and is refused so it cannot grow
// without bound.
constexpr std::size_t kMaxSavedStates = 64;

Rect Normalised(Rect r) {
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
    return r;
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// --- state ---------------------------------------------------------------------------------------

void Canvas::SetPen(const Pen& pen) {
    pen_ = pen;
    StateChanged();
}
void Canvas::SetPenColor(Color color) {
    pen_.color = color;
    StateChanged();
}
void Canvas::SetPenWidth(int width) {
    pen_.width = std::max(0, width);
    StateChanged();
}
void Canvas::SetPenStyle(PenStyle style) {
    pen_.style = style;
    StateChanged();
}

void Canvas::SetBrush(const Brush& brush) {
    brush_ = brush;
    // The brush sets the text background too: a solid brush gives opaque text in its colour, any
    // other brush transparent text. The pictures rely on it ("text with a clear brush" is how they
    // write labels over drawings, a solid brush labels on a box of its own colour).
    if (brush_.style == BrushStyle::Solid) {
        backgroundMode_ = BackgroundMode::Opaque;
        backgroundColor_ = brush_.color;
    } else {
        backgroundMode_ = BackgroundMode::Transparent;
    }
    StateChanged();
}
void Canvas::SetBrushColor(Color color) {
    Brush b = brush_;
    b.color = color;
    SetBrush(b);
}
void Canvas::SetBrushStyle(BrushStyle style) {
    Brush b = brush_;
    b.style = style;
    SetBrush(b);
}

void Canvas::SetFont(const Font& font) {
    font_ = font;
    font_.size = std::clamp(font_.size, 1, 1000);
    StateChanged();
}
void Canvas::SetFontColor(Color color) {
    font_.color = color;
    StateChanged();
}
void Canvas::SetFontSize(int points) {
    font_.size = std::clamp(points, 1, 1000);
    StateChanged();
}
void Canvas::SetFontStyle(bool bold, bool italic) {
    font_.bold = bold;
    font_.italic = italic;
    StateChanged();
}

BackgroundMode Canvas::SetBackgroundMode(BackgroundMode mode) {
    BackgroundMode old = backgroundMode_;
    backgroundMode_ = mode;
    StateChanged();
    return old;
}
void Canvas::SetBackgroundColor(Color color) {
    backgroundColor_ = color;
    StateChanged();
}

void Canvas::SaveState() {
    if (saved_.size() >= kMaxSavedStates) return;
    saved_.push_back(Saved{pen_, brush_, font_, backgroundMode_, backgroundColor_, mapMode_, windowOrigin_,
                           viewportOrigin_, windowExtent_, viewportExtent_, penPosition_, hasClip_,
                           clipDevice_});
}

void Canvas::RestoreState() {
    if (saved_.empty()) return;
    const Saved s = saved_.back();
    saved_.pop_back();
    pen_ = s.pen;
    brush_ = s.brush;
    font_ = s.font;
    backgroundMode_ = s.backgroundMode;
    backgroundColor_ = s.backgroundColor;
    mapMode_ = s.mapMode;
    windowOrigin_ = s.windowOrigin;
    viewportOrigin_ = s.viewportOrigin;
    windowExtent_ = s.windowExtent;
    viewportExtent_ = s.viewportExtent;
    penPosition_ = s.penPosition;
    hasClip_ = s.hasClip;
    clipDevice_ = s.clipDevice;
    StateChanged();
    ClipChanged();
}

// --- mapping -------------------------------------------------------------------------------------

void Canvas::ApplyFixedExtents() {
    // Window extent: logical units per inch; viewport extent: device pixels per inch, negative y
    // for the modes whose y grows upward.
    int perInch = 0;
    switch (mapMode_) {
        case MapMode::Text:
            windowExtent_ = {1, 1};
            viewportExtent_ = {1, 1};
            return;
        case MapMode::LoMetric:
            perInch = 254;
            break;
        case MapMode::HiMetric:
            perInch = 2540;
            break;
        case MapMode::LoEnglish:
            perInch = 100;
            break;
        case MapMode::HiEnglish:
            perInch = 1000;
            break;
        case MapMode::Twips:
            perInch = 1440;
            break;
        case MapMode::Isotropic:
        case MapMode::Anisotropic:
            return;  // the caller's extents stay
    }
    windowExtent_ = {perInch, perInch};
    viewportExtent_ = {kCanvasDpi, -kCanvasDpi};
}

int Canvas::SetMapMode(MapMode mode) {
    const int old = static_cast<int>(mapMode_);
    const int asked = static_cast<int>(mode);
    if (asked < 1 || asked > 8) return old;  // a stored int out of range changes nothing
    mapMode_ = mode;
    ApplyFixedExtents();
    if (mapMode_ == MapMode::Isotropic) AdjustIsotropic();
    StateChanged();
    return old;
}

Point Canvas::SetWindowOrigin(int x, int y) {
    Point old = windowOrigin_;
    windowOrigin_ = {x, y};
    StateChanged();
    return old;
}

Point Canvas::SetViewportOrigin(int x, int y) {
    Point old = viewportOrigin_;
    viewportOrigin_ = {x, y};
    StateChanged();
    return old;
}

bool Canvas::SetWindowExtent(int cx, int cy) {
    if (mapMode_ != MapMode::Isotropic && mapMode_ != MapMode::Anisotropic) return false;
    if (cx == 0 || cy == 0) return false;
    windowExtent_ = {cx, cy};
    if (mapMode_ == MapMode::Isotropic) AdjustIsotropic();
    StateChanged();
    return true;
}

bool Canvas::SetViewportExtent(int cx, int cy) {
    if (mapMode_ != MapMode::Isotropic && mapMode_ != MapMode::Anisotropic) return false;
    if (cx == 0 || cy == 0) return false;
    viewportExtent_ = {cx, cy};
    if (mapMode_ == MapMode::Isotropic) AdjustIsotropic();
    StateChanged();
    return true;
}

void Canvas::AdjustIsotropic() {
    // Equal scale on both axes: the viewport extent of the axis with the larger scale shrinks,
    // keeping its sign.
    const double sx = std::abs(static_cast<double>(viewportExtent_.x) / windowExtent_.x);
    const double sy = std::abs(static_cast<double>(viewportExtent_.y) / windowExtent_.y);
    if (sx > sy) {
        const int v = static_cast<int>(std::lround(sy * std::abs(windowExtent_.x)));
        viewportExtent_.x = (viewportExtent_.x < 0 ? -1 : 1) * std::max(1, v);
    } else if (sy > sx) {
        const int v = static_cast<int>(std::lround(sx * std::abs(windowExtent_.y)));
        viewportExtent_.y = (viewportExtent_.y < 0 ? -1 : 1) * std::max(1, v);
    }
}

double Canvas::LogicalPerPixelX() const { return static_cast<double>(windowExtent_.x) / viewportExtent_.x; }
double Canvas::LogicalPerPixelY() const { return static_cast<double>(windowExtent_.y) / viewportExtent_.y; }

PointF Canvas::DeviceToLogicalF(PointF d) const {
    return {(d.x - viewportOrigin_.x) * LogicalPerPixelX() + windowOrigin_.x,
            (d.y - viewportOrigin_.y) * LogicalPerPixelY() + windowOrigin_.y};
}

PointF Canvas::LogicalToDeviceF(PointF l) const {
    return {(l.x - windowOrigin_.x) / LogicalPerPixelX() + viewportOrigin_.x,
            (l.y - windowOrigin_.y) / LogicalPerPixelY() + viewportOrigin_.y};
}

namespace {
int RoundToInt(double v) {
    if (!(v > -2.0e9)) return -2000000000;
    if (!(v < 2.0e9)) return 2000000000;
    return static_cast<int>(std::lround(v));
}
}  // namespace

Point Canvas::DeviceToLogical(Point d) const {
    PointF l = DeviceToLogicalF({static_cast<double>(d.x), static_cast<double>(d.y)});
    return {RoundToInt(l.x), RoundToInt(l.y)};
}

Point Canvas::LogicalToDevice(Point l) const {
    PointF d = LogicalToDeviceF({static_cast<double>(l.x), static_cast<double>(l.y)});
    return {RoundToInt(d.x), RoundToInt(d.y)};
}

// --- clipping ------------------------------------------------------------------------------------

void Canvas::IntersectClipRect(int left, int top, int right, int bottom) {
    Point a = LogicalToDevice({left, top});
    Point b = LogicalToDevice({right, bottom});
    Rect r = Normalised({a.x, a.y, b.x, b.y});
    if (hasClip_) {
        r.left = std::max(r.left, clipDevice_.left);
        r.top = std::max(r.top, clipDevice_.top);
        r.right = std::min(r.right, clipDevice_.right);
        r.bottom = std::min(r.bottom, clipDevice_.bottom);
        if (r.right < r.left) r.right = r.left;
        if (r.bottom < r.top) r.bottom = r.top;
    }
    clipDevice_ = r;
    hasClip_ = true;
    ClipChanged();
}

void Canvas::ClearClip() {
    hasClip_ = false;
    clipDevice_ = {};
    ClipChanged();
}

// --- primitives ----------------------------------------------------------------------------------

void Canvas::MoveTo(int x, int y) { penPosition_ = {x, y}; }

void Canvas::LineTo(int x, int y) {
    DoLine(penPosition_, {x, y});
    penPosition_ = {x, y};
}

void Canvas::Polyline(std::span<const Point> points) {
    if (points.size() < 2) return;
    DoPolyline(points);
}

void Canvas::Polygon(std::span<const Point> points) {
    if (points.size() < 2) return;
    DoPolygon(points);
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    DoRectangle({left, top, right, bottom}, true);
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
    DoRectangle({left, top, right, bottom}, false);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) { DoEllipse({left, top, right, bottom}); }

void Canvas::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    DoArc({left, top, right, bottom}, {xStart, yStart}, {xEnd, yEnd}, false);
}

void Canvas::Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    DoArc({left, top, right, bottom}, {xStart, yStart}, {xEnd, yEnd}, true);
}

void Canvas::SetPixel(int x, int y, Color color) { DoSetPixel({x, y}, color); }

void Canvas::TextOut(int x, int y, std::string_view text) {
    if (text.empty()) return;
    DoText({x, y}, text);
}

void Canvas::StretchDraw(int left, int top, int right, int bottom, const Bitmap& bitmap) {
    DoImage({left, top, right, bottom}, bitmap);
}

int Canvas::TextWidth(std::string_view text) const {
    const double px = qtconvert::TextWidthPixels(font_, text);
    return RoundToInt(px * std::abs(LogicalPerPixelX()));
}

int Canvas::TextHeight(std::string_view text) const {
    const double px = qtconvert::TextHeightPixels(font_, text);
    return RoundToInt(px * std::abs(LogicalPerPixelY()));
}

}  // namespace platform
