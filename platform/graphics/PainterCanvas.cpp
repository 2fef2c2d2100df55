// A Canvas over a QPainter.

#include "platform/graphics/PainterCanvas.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>

#include <cmath>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PainterDraw.h"

namespace platform {

namespace {

// Printers and PDF writers work at their own resolution; everything else is drawn pixel for pixel.
double DefaultScale(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    if (device == nullptr) return 1.0;
    if (dynamic_cast<const QPagedPaintDevice*>(device) != nullptr) {
        const int dpi = device->logicalDpiX();
        if (dpi > 0) return static_cast<double>(dpi) / kCanvasDpi;
    }
    return 1.0;
}

Point DefaultSize(const QPainter& painter, double scale) {
    const QPaintDevice* device = painter.device();
    if (device == nullptr || scale <= 0.0) return {0, 0};
    return {static_cast<int>(std::lround(device->width() / scale)),
            static_cast<int>(std::lround(device->height() / scale))};
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter)
    : PainterCanvas(painter, DefaultScale(painter), DefaultSize(painter, DefaultScale(painter))) {}

PainterCanvas::PainterCanvas(QPainter& painter, double scale, Point deviceSize)
    : painter_(painter), scale_(scale > 0.0 ? scale : 1.0), deviceSize_(deviceSize) {
    // Outer save: the caller's state, given back at destruction. Inner save: the caller's state
    // with our scale, to which a clip change returns before setting the new clip.
    painter_.save();
    Begin();
}

PainterCanvas::~PainterCanvas() {
    // Restoring may allocate (a PDF writer writes the state change into its page); when memory
    // ran out while this canvas drew, the canvas goes while that failure unwinds, and a second
    // one here would end the program. The painter is then left as it is: its owner ends it.
    try {
        painter_.restore();
        painter_.restore();
    } catch (...) {
    }
}

void PainterCanvas::Begin() {
    painter_.save();
    painter_.scale(scale_, scale_);
}

void PainterCanvas::ClipChanged() {
    painter_.restore();
    Begin();
    if (HasClip()) {
        const Rect r = ClipRectDevice();
        painter_.setClipRect(QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top), Qt::IntersectClip);
    }
}

void PainterCanvas::DoLine(Point from, Point to) { painterdraw::Line(painter_, *this, from, to); }
void PainterCanvas::DoPolyline(std::span<const Point> points) {
    painterdraw::Polyline(painter_, *this, points);
}
void PainterCanvas::DoPolygon(std::span<const Point> points) {
    painterdraw::Polygon(painter_, *this, points);
}
void PainterCanvas::DoRectangle(const Rect& box, bool outline) {
    painterdraw::Rectangle(painter_, *this, box, outline);
}
void PainterCanvas::DoEllipse(const Rect& box) { painterdraw::Ellipse(painter_, *this, box); }
void PainterCanvas::DoArc(const Rect& box, Point start, Point end, bool pie) {
    painterdraw::Arc(painter_, *this, box, start, end, pie);
}
void PainterCanvas::DoSetPixel(Point at, Color color) { painterdraw::SetPixel(painter_, *this, at, color); }
void PainterCanvas::DoText(Point at, std::string_view text) { painterdraw::Text(painter_, *this, at, text); }
void PainterCanvas::DoImage(const Rect& box, const Bitmap& bitmap) {
    painterdraw::Image(painter_, *this, box, bitmap.Image());
}

}  // namespace platform
