#pragma once
// PainterCanvas: a Canvas over an active QPainter - a widget in its paint event, a QImage, a
// QPdfWriter or QPrinter page, a QSvgGenerator.
//
// Usage
//   QPainter painter(&widget);                    // or &image, &pdfWriter, &svgGenerator
//   platform::PainterCanvas canvas(painter);
//   DrawSomething(canvas);                        // any code that draws on a platform::Canvas
//
//   The canvas draws in 96-dpi device pixels. On a printer or PDF writer they are scaled to the
//   device's resolution (96 canvas pixels per inch of paper); on widgets, images and SVG one canvas
//   pixel is one pixel of the device. A transform or clip the caller set on the painter before
//   stays in force (to place a picture on a page, translate the painter first). The painter's
//   state is restored when the canvas is destroyed.
//
//   platform::DeviceCanvas canvas(pdfWriter);     // owns its painter on any QPaintDevice
//   DrawSomething(canvas);                        // painting ends when the canvas is destroyed

#include <QPainter>

#include "platform/graphics/Canvas.h"

namespace platform {

class PainterCanvas : public Canvas {
  public:
    explicit PainterCanvas(QPainter& painter);
    // `scale`: device units of the painter per canvas pixel; `deviceSize`: the surface size in
    // canvas pixels reported by DeviceSize().
    PainterCanvas(QPainter& painter, double scale, Point deviceSize);
    ~PainterCanvas() override;

    Point DeviceSize() const override { return deviceSize_; }
    QPainter& Painter() { return painter_; }
    double Scale() const { return scale_; }

  protected:
    void DoLine(Point from, Point to) override;
    void DoPolyline(std::span<const Point> points) override;
    void DoPolygon(std::span<const Point> points) override;
    void DoRectangle(const Rect& box, bool outline) override;
    void DoEllipse(const Rect& box) override;
    void DoArc(const Rect& box, Point start, Point end, bool pie) override;
    void DoSetPixel(Point at, Color color) override;
    void DoText(Point at, std::string_view text) override;
    void DoImage(const Rect& box, const Bitmap& bitmap) override;
    void ClipChanged() override;

  private:
    void Begin();

    QPainter& painter_;
    double scale_ = 1.0;
    Point deviceSize_{0, 0};
};

namespace detail {
// Holds the painter of a DeviceCanvas so it is made before the canvas part and ended after it.
struct OwnedPainter {
    explicit OwnedPainter(QPaintDevice& device) : painter(&device) {}
    QPainter painter;
};
}  // namespace detail

// A PainterCanvas with its own QPainter on a paint device (an image, a PDF writer, a printer, an
// SVG generator; a widget only inside its paint event).
class DeviceCanvas : private detail::OwnedPainter, public PainterCanvas {
  public:
    explicit DeviceCanvas(QPaintDevice& device)
        : detail::OwnedPainter(device), PainterCanvas(detail::OwnedPainter::painter) {}
    // False when the device could not be painted on (an unwritable PDF file, for one).
    bool IsActive() const { return detail::OwnedPainter::painter.isActive(); }
};

}  // namespace platform
