#pragma once
// Drawing of canvas primitives with a QPainter whose co-ordinates are the canvas' 96-dpi device
// pixels. The canvas backends over Qt (PainterCanvas, the bitmap's canvas) share these so that a
// picture looks the same wherever it is drawn.

#include <QPainter>

#include <span>
#include <string_view>

#include "platform/graphics/Canvas.h"

namespace platform::painterdraw {

void Line(QPainter& p, const Canvas& c, Point from, Point to);
void Polyline(QPainter& p, const Canvas& c, std::span<const Point> points);
void Polygon(QPainter& p, const Canvas& c, std::span<const Point> points);
void Rectangle(QPainter& p, const Canvas& c, const Rect& box, bool outline);
void Ellipse(QPainter& p, const Canvas& c, const Rect& box);
void Arc(QPainter& p, const Canvas& c, const Rect& box, Point start, Point end, bool pie);
void SetPixel(QPainter& p, const Canvas& c, Point at, Color color);
void Text(QPainter& p, const Canvas& c, Point at, std::string_view text);
void Image(QPainter& p, const Canvas& c, const Rect& box, const QImage& image);
// Applies the canvas clip (device pixels) to the painter, replacing any clip set before.
void Clip(QPainter& p, const Canvas& c);

// Start and sweep angles in degrees, counter-clockwise on the output, of the arc of `box`
// (device pixels, y down) from the direction of `start` to that of `end`, both seen from the
// box centre. Angles are the ellipse's parametric angles, as QPainterPath::arcTo takes them.
// Equal directions give a sweep of 360.
void ArcAngles(const QRectF& box, QPointF start, QPointF end, double* startDeg, double* sweepDeg);

}  // namespace platform::painterdraw
