// Canvas primitives on a QPainter in 96-dpi device pixels.

#include "platform/graphics/PainterDraw.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/QtConvert.h"

namespace platform::painterdraw {

namespace {

// Whole device pixels: metafiles store whole pixels too, so the same picture then comes out of a
// bitmap, a played metafile and a page.
QPointF Dev(const Canvas& c, Point p) {
    PointF d = c.LogicalToDeviceF({static_cast<double>(p.x), static_cast<double>(p.y)});
    return {std::round(d.x), std::round(d.y)};
}

QRectF DevBox(const Canvas& c, const Rect& box) {
    QPointF a = Dev(c, {box.left, box.top});
    QPointF b = Dev(c, {box.right, box.bottom});
    return QRectF(a, b).normalized();
}

Qt::PenStyle ToQt(PenStyle s) {
    switch (s) {
        case PenStyle::Solid:
            return Qt::SolidLine;
        case PenStyle::Dash:
            return Qt::DashLine;
        case PenStyle::Dot:
            return Qt::DotLine;
        case PenStyle::DashDot:
            return Qt::DashDotLine;
        case PenStyle::DashDotDot:
            return Qt::DashDotDotLine;
        case PenStyle::Clear:
            return Qt::NoPen;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle ToQt(BrushStyle s) {
    switch (s) {
        case BrushStyle::Solid:
            return Qt::SolidPattern;
        case BrushStyle::Clear:
            return Qt::NoBrush;
        case BrushStyle::Horizontal:
            return Qt::HorPattern;
        case BrushStyle::Vertical:
            return Qt::VerPattern;
        case BrushStyle::FDiagonal:
            return Qt::FDiagPattern;
        case BrushStyle::BDiagonal:
            return Qt::BDiagPattern;
        case BrushStyle::Cross:
            return Qt::CrossPattern;
        case BrushStyle::DiagCross:
            return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

// Pen width in device pixels: logical width scaled along x, at least one pixel.
double PenWidthPixels(const Canvas& c) {
    const double w = c.GetPen().width / std::abs(c.LogicalPerPixelX());
    return std::max(1.0, w);
}

void ApplyPen(QPainter& p, const Canvas& c) {
    const Pen& pen = c.GetPen();
    if (pen.style == PenStyle::Clear) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen q(qtconvert::ToQColor(pen.color));
    q.setWidthF(PenWidthPixels(c));
    q.setStyle(ToQt(pen.style));
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    p.setPen(q);
}

void ApplyBrush(QPainter& p, const Canvas& c) {
    const Brush& b = c.GetBrush();
    p.setBrush(QBrush(qtconvert::ToQColor(b.color), ToQt(b.style)));
    // Hatch lines 8 canvas pixels apart on every device, not 8 printer dots.
    p.setRenderHint(QPainter::NonCosmeticBrushPatterns, true);
    // Hatches show the background colour between their lines when the mode is opaque.
    p.setBackgroundMode(c.GetBackgroundMode() == BackgroundMode::Opaque ? Qt::OpaqueMode
                                                                        : Qt::TransparentMode);
    p.setBackground(QBrush(qtconvert::ToQColor(c.GetBackgroundColor())));
}

QPolygonF DevPolygon(const Canvas& c, std::span<const Point> points) {
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& pt : points) poly << Dev(c, pt);
    return poly;
}

}  // namespace

void Line(QPainter& p, const Canvas& c, Point from, Point to) {
    ApplyPen(p, c);
    p.drawLine(Dev(c, from), Dev(c, to));
}

void Polyline(QPainter& p, const Canvas& c, std::span<const Point> points) {
    ApplyPen(p, c);
    p.drawPolyline(DevPolygon(c, points));
}

void Polygon(QPainter& p, const Canvas& c, std::span<const Point> points) {
    ApplyPen(p, c);
    ApplyBrush(p, c);
    p.drawPolygon(DevPolygon(c, points), Qt::OddEvenFill);
}

void Rectangle(QPainter& p, const Canvas& c, const Rect& box, bool outline) {
    QRectF r = DevBox(c, box);
    ApplyBrush(p, c);
    if (!outline) {
        p.setPen(Qt::NoPen);
        p.drawRect(r);
        return;
    }
    ApplyPen(p, c);
    // The outline lies inside the box, so a framed box covers exactly the box it is given.
    const double half = c.GetPen().style == PenStyle::Clear ? 0.0 : PenWidthPixels(c) / 2.0;
    p.drawRect(r.adjusted(half, half, -half, -half));
}

void Ellipse(QPainter& p, const Canvas& c, const Rect& box) {
    QRectF r = DevBox(c, box);
    ApplyPen(p, c);
    ApplyBrush(p, c);
    const double half = c.GetPen().style == PenStyle::Clear ? 0.0 : PenWidthPixels(c) / 2.0;
    p.drawEllipse(r.adjusted(half, half, -half, -half));
}

void ArcAngles(const QRectF& box, QPointF start, QPointF end, double* startDeg, double* sweepDeg) {
    const QPointF centre = box.center();
    const double a = std::max(box.width() / 2.0, 1e-9);
    const double b = std::max(box.height() / 2.0, 1e-9);
    // Parametric angle of the ray towards a point; device y grows downward, angles grow
    // counter-clockwise on the output.
    auto angle = [&](QPointF pt) {
        const double dx = pt.x() - centre.x();
        const double dy = centre.y() - pt.y();
        if (dx == 0.0 && dy == 0.0) return 0.0;
        return std::atan2(dy / b, dx / a) * 180.0 / std::numbers::pi;
    };
    const double s = angle(start);
    double sweep = angle(end) - s;
    while (sweep <= 1e-9) sweep += 360.0;
    while (sweep > 360.0) sweep -= 360.0;
    *startDeg = s;
    *sweepDeg = sweep;
}

void Arc(QPainter& p, const Canvas& c, const Rect& box, Point start, Point end, bool pie) {
    QRectF r = DevBox(c, box);
    double s = 0.0;
    double sweep = 0.0;
    ArcAngles(r, Dev(c, start), Dev(c, end), &s, &sweep);
    ApplyPen(p, c);
    QPainterPath path;
    if (pie) {
        // Pie slices are smoothed: their curved and slanted edges would otherwise show stairs.
        // On a painter that draws everything else sharp, a half-pixel shift keeps a one-pixel
        // outline on pixel centres, so it stays as sharp as the lines around it.
        ApplyBrush(p, c);
        path.moveTo(r.center());
        path.arcTo(r, s, sweep);
        path.closeSubpath();
        p.save();
        if (!p.testRenderHint(QPainter::Antialiasing)) {
            p.setRenderHint(QPainter::Antialiasing);
            if (static_cast<int>(std::lround(PenWidthPixels(c))) % 2 == 1) p.translate(0.5, 0.5);
        }
        p.drawPath(path);
        p.restore();
    } else {
        path.arcMoveTo(r, s);
        path.arcTo(r, s, sweep);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

void SetPixel(QPainter& p, const Canvas& c, Point at, Color color) {
    QPointF d = Dev(c, at);
    p.fillRect(QRectF(std::floor(d.x()), std::floor(d.y()), 1.0, 1.0), qtconvert::ToQColor(color));
}

void Text(QPainter& p, const Canvas& c, Point at, std::string_view text) {
    if (!qtconvert::HaveFonts()) return;
    const Font& font = c.GetFont();
    const QString s = qtconvert::ToQString(text);
    const QFont qf = qtconvert::ToQFont(font);
    const QPointF topLeft = Dev(c, at);
    if (c.GetBackgroundMode() == BackgroundMode::Opaque) {
        const double w = qtconvert::TextWidthPixels(font, text);
        const double h = qtconvert::TextHeightPixels(font, text);
        p.fillRect(QRectF(topLeft.x(), topLeft.y(), w, h), qtconvert::ToQColor(c.GetBackgroundColor()));
    }
    p.setFont(qf);
    p.setPen(qtconvert::ToQColor(font.color));
    // The background was filled above; Qt's own opaque mode (left by a hatch) must not fill again.
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(QPointF(topLeft.x(), topLeft.y() + qtconvert::TextAscentPixels(font)), s);
}

void Image(QPainter& p, const Canvas& c, const Rect& box, const QImage& image) {
    // Only an empty picture is null here: a bitmap of a size holds its pixels or was never made.
    if (image.isNull()) return;
    const QRectF target = DevBox(c, box);
    // A picture drawn smaller on pixels is averaged down first: sampling it would drop thin lines
    // (the hatch lines of a wall picture vanish in a page preview). Any other scaling is
    // interpolated; a vector device (PDF, printer) gets the picture whole.
    const QTransform device = p.combinedTransform();
    const QRectF onDevice = device.mapRect(target);
    const int w = static_cast<int>(std::lround(std::abs(onDevice.width())));
    const int h = static_cast<int>(std::lround(std::abs(onDevice.height())));
    const bool raster = p.paintEngine() != nullptr && p.paintEngine()->type() == QPaintEngine::Raster;
    const bool averaged = raster && w > 0 && h > 0 && (w < image.width() || h < image.height());
    const QImage drawn =
        averaged ? MadePicture(image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), image) : image;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, drawn);
    p.restore();
}

void Clip(QPainter& p, const Canvas& c) {
    if (!c.HasClip()) {
        p.setClipping(false);
        return;
    }
    const Rect r = c.ClipRectDevice();
    p.setClipRect(QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top), Qt::ReplaceClip);
}

}  // namespace platform::painterdraw
