#pragma once
// RecordingCanvas: a Canvas that keeps every primitive, in logical co-ordinates, with the drawing
// state it was drawn with. Tests read the records; the metafile keeps its picture in one.
//
// Usage
//   platform::RecordingCanvas rec;                  // a 1000 x 1000 pixel surface unless told
//   DrawSomething(rec);
//   for (const platform::CanvasRecord& r : rec.Records())
//     if (r.kind == platform::RecordKind::Text) ... r.points[0], r.text, r.font ...
//   platform::PointF d = r.ToDevice(r.points[0]);   // where it landed in device pixels
//
//   Points per kind: Line 2 (from, to); Polyline and Polygon all; Rectangle, FillRect and Ellipse
//   2 (left-top, right-bottom as given); Arc and Pie 4 (the two box corners, start, end);
//   Pixel 1 (with `color`); Text 1 (top-left, with `text`); Image 2 (box corners, with `image`).

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace platform {

enum class RecordKind { Line, Polyline, Polygon, Rectangle, FillRect, Ellipse, Arc, Pie, Pixel, Text, Image };

struct CanvasRecord {
    RecordKind kind = RecordKind::Line;
    std::vector<Point> points;
    std::string text;
    Color color;  // Pixel
    std::shared_ptr<const Bitmap> image;
    // State at the time of the call.
    Pen pen;
    Brush brush;
    Font font;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    Color backgroundColor;
    MapMode mapMode = MapMode::Text;
    Point windowOrigin;
    Point viewportOrigin;
    Point windowExtent{1, 1};
    Point viewportExtent{1, 1};
    bool hasClip = false;
    Rect clipDevice;  // device pixels

    // A logical point of this record in device pixels, by the mapping it was drawn with.
    PointF ToDevice(Point logical) const;
    // Pen width in device pixels (at least 1).
    double PenWidthPixels() const;
};

class RecordingCanvas : public Canvas {
  public:
    explicit RecordingCanvas(Point deviceSize = {1000, 1000}) : deviceSize_(deviceSize) {}

    Point DeviceSize() const override { return deviceSize_; }
    void SetDeviceSize(Point size) { deviceSize_ = size; }
    const std::vector<CanvasRecord>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    // Records of one kind, in drawing order.
    std::vector<CanvasRecord> RecordsOf(RecordKind kind) const;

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

  private:
    CanvasRecord& Add(RecordKind kind);

    Point deviceSize_;
    std::vector<CanvasRecord> records_;
};

}  // namespace platform
