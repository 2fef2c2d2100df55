// A canvas that records its primitives with their state.

#include "platform/graphics/RecordingCanvas.h"

#include <algorithm>
#include <cmath>

namespace platform {

PointF CanvasRecord::ToDevice(Point l) const {
    const double sx = static_cast<double>(windowExtent.x) / viewportExtent.x;
    const double sy = static_cast<double>(windowExtent.y) / viewportExtent.y;
    return {(l.x - windowOrigin.x) / sx + viewportOrigin.x, (l.y - windowOrigin.y) / sy + viewportOrigin.y};
}

double CanvasRecord::PenWidthPixels() const {
    const double sx = std::abs(static_cast<double>(windowExtent.x) / viewportExtent.x);
    return std::max(1.0, pen.width / sx);
}

std::vector<CanvasRecord> RecordingCanvas::RecordsOf(RecordKind kind) const {
    std::vector<CanvasRecord> out;
    for (const CanvasRecord& r : records_)
        if (r.kind == kind) out.push_back(r);
    return out;
}

CanvasRecord& RecordingCanvas::Add(RecordKind kind) {
    CanvasRecord r;
    r.kind = kind;
    r.pen = GetPen();
    r.brush = GetBrush();
    r.font = GetFont();
    r.backgroundMode = GetBackgroundMode();
    r.backgroundColor = GetBackgroundColor();
    r.mapMode = GetMapMode();
    r.windowOrigin = GetWindowOrigin();
    r.viewportOrigin = GetViewportOrigin();
    r.windowExtent = GetWindowExtent();
    r.viewportExtent = GetViewportExtent();
    r.hasClip = HasClip();
    r.clipDevice = ClipRectDevice();
    records_.push_back(std::move(r));
    return records_.back();
}

void RecordingCanvas::DoLine(Point from, Point to) { Add(RecordKind::Line).points = {from, to}; }

void RecordingCanvas::DoPolyline(std::span<const Point> points) {
    Add(RecordKind::Polyline).points.assign(points.begin(), points.end());
}

void RecordingCanvas::DoPolygon(std::span<const Point> points) {
    Add(RecordKind::Polygon).points.assign(points.begin(), points.end());
}

void RecordingCanvas::DoRectangle(const Rect& box, bool outline) {
    Add(outline ? RecordKind::Rectangle : RecordKind::FillRect).points = {{box.left, box.top},
                                                                          {box.right, box.bottom}};
}

void RecordingCanvas::DoEllipse(const Rect& box) {
    Add(RecordKind::Ellipse).points = {{box.left, box.top}, {box.right, box.bottom}};
}

void RecordingCanvas::DoArc(const Rect& box, Point start, Point end, bool pie) {
    Add(pie ? RecordKind::Pie : RecordKind::Arc).points = {
        {box.left, box.top}, {box.right, box.bottom}, start, end};
}

void RecordingCanvas::DoSetPixel(Point at, Color color) {
    CanvasRecord& r = Add(RecordKind::Pixel);
    r.points = {at};
    r.color = color;
}

void RecordingCanvas::DoText(Point at, std::string_view text) {
    CanvasRecord& r = Add(RecordKind::Text);
    r.points = {at};
    r.text = std::string(text);
}

void RecordingCanvas::DoImage(const Rect& box, const Bitmap& bitmap) {
    CanvasRecord& r = Add(RecordKind::Image);
    r.points = {{box.left, box.top}, {box.right, box.bottom}};
    r.image = std::make_shared<const Bitmap>(bitmap);
}

}  // namespace platform
