// EMF writer. The picture is written in MM_TEXT (one unit a pixel) against a reference device of
// 960 x 960 pixels that measures 254 x 254 mm, that is 96 dpi, so readers size it as the screen.
// Pens, brushes and fonts each use two object slots in turn: the new object is created in the
// free slot and selected before the old one is deleted, as an object may not be deleted while
// selected.
// Hatched fills are written as their lines, clipped to the shape's path, rather than as a hatch
// brush: common readers (LibreOffice among them) fill hatch brushes solid, which would hide the
// material patterns of the cross-sections.

#include "platform/graphics/EmfWriter.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <optional>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/MetafileRecords.h"
#include "platform/graphics/QtConvert.h"

namespace platform {

namespace {

using metafile::ByteSink;
using metafile::DeviceBrush;
using metafile::DeviceFont;
using metafile::DevicePen;

enum : std::uint32_t {
    kHeader = 1,
    kPolygon = 3,
    kPolyline = 4,
    kEof = 14,
    kSetPixelV = 15,
    kSetMapMode = 17,
    kSetBkMode = 18,
    kSetPolyFillMode = 19,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kSetBkColor = 25,
    kMoveToEx = 27,
    kIntersectClipRect = 30,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrushIndirect = 39,
    kDeleteObject = 40,
    kEllipse = 42,
    kRectangle = 43,
    kArc = 45,
    kPie = 47,
    kLineTo = 54,
    kSetArcDirection = 57,
    kExtSelectClipRgn = 75,
    kStretchDIBits = 81,
    kExtCreateFontIndirectW = 82,
    kExtTextOutW = 84,
    kSaveDC = 33,
    kRestoreDC = 34,
    kBeginPath = 59,
    kEndPath = 60,
    kSelectClipPath = 67
};

// Object slots: pens 1-2, brushes 3-4, fonts 5-6, the hatch's own pen 7 and background brush 8
// (slot 0 is reserved by the format).
constexpr std::uint32_t kHandleCount = 9;
constexpr std::uint32_t kHatchPen = 7;
constexpr std::uint32_t kHatchBackground = 8;
constexpr std::uint32_t kNullBrush = 0x80000005;  // stock objects
constexpr std::uint32_t kNullPen = 0x80000008;
constexpr int kHatchSpacing = 8;  // pixels between hatch lines, as in the 8 x 8 hatch patterns of the canvas

class EmfEncoder {
  public:
    EmfEncoder(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

    std::string Encode(const std::vector<CanvasRecord>& records) {
        WriteHeader();
        Simple(kSetMapMode, 1);       // MM_TEXT
        Simple(kSetPolyFillMode, 1);  // ALTERNATE, as the canvas fills
        Simple(kSetTextAlign, 0);     // TA_LEFT | TA_TOP
        Simple(kSetArcDirection, 1);  // AD_COUNTERCLOCKWISE
        for (const CanvasRecord& r : records) Draw(r);
        // End of file: no palette.
        const std::size_t at = Begin(kEof);
        out_.U32(0);
        out_.U32(16);
        out_.U32(20);
        End(at);
        out_.Patch32(headerBytesAt_, static_cast<std::uint32_t>(out_.Size()));
        out_.Patch32(headerRecordsAt_, records_);
        return std::move(out_.Data());
    }

  private:
    std::size_t Begin(std::uint32_t type) {
        const std::size_t at = out_.Size();
        out_.U32(type);
        out_.U32(0);  // size, patched by End
        ++records_;
        return at;
    }
    void End(std::size_t at) {
        while ((out_.Size() - at) % 4 != 0) out_.U8(0);
        out_.Patch32(at + 4, static_cast<std::uint32_t>(out_.Size() - at));
    }
    void Simple(std::uint32_t type, std::uint32_t value) {
        const std::size_t at = Begin(type);
        out_.U32(value);
        End(at);
    }
    void RectL(const Rect& r) {
        out_.I32(r.left);
        out_.I32(r.top);
        out_.I32(r.right);
        out_.I32(r.bottom);
    }
    Rect Frame() const { return {0, 0, width_ - 1, height_ - 1}; }

    void WriteHeader() {
        const std::size_t at = Begin(kHeader);
        RectL(Frame());  // bounds in pixels, inclusive
        // Frame in 0.01 mm.
        RectL({0, 0, static_cast<int>(std::lround(width_ * 2540.0 / kCanvasDpi)),
               static_cast<int>(std::lround(height_ * 2540.0 / kCanvasDpi))});
        out_.U32(0x464D4520);  // " EMF"
        out_.U32(0x00010000);
        headerBytesAt_ = out_.Size();
        out_.U32(0);  // bytes, patched
        headerRecordsAt_ = out_.Size();
        out_.U32(0);  // records, patched
        out_.U16(kHandleCount);
        out_.U16(0);
        out_.U32(0);  // no description
        out_.U32(0);
        out_.U32(0);    // no palette
        out_.I32(960);  // reference device in pixels
        out_.I32(960);
        out_.I32(254);  // and in millimetres: 96 dpi
        out_.I32(254);
        out_.U32(0);  // no pixel format
        out_.U32(0);
        out_.U32(0);       // no OpenGL
        out_.I32(254000);  // reference device in micrometres
        out_.I32(254000);
        End(at);
    }

    void Select(std::uint32_t handle) { Simple(kSelectObject, handle); }
    void Delete(std::uint32_t handle) { Simple(kDeleteObject, handle); }

    // The other slot of a kind's pair (first, first + 1) than the one in use.
    static std::uint32_t OtherSlot(std::uint32_t current, std::uint32_t first) {
        return current == first ? first + 1 : first;
    }
    // Selects the object just created in `slot`, then deletes the one it replaces (if any), which
    // is no longer selected by then.
    void SelectInstead(std::uint32_t slot, bool replacing, std::uint32_t& current) {
        Select(slot);
        if (replacing) Delete(current);
        current = slot;
    }

    void CreatePen(std::uint32_t slot, const DevicePen& pen) {
        const std::size_t at = Begin(kCreatePen);
        out_.U32(slot);
        out_.U32(pen.style);
        out_.I32(pen.width);
        out_.I32(0);
        out_.U32(metafile::ColorRef(pen.color));
        End(at);
    }

    void CreateBrush(std::uint32_t slot, const DeviceBrush& brush) {
        const std::size_t at = Begin(kCreateBrushIndirect);
        out_.U32(slot);
        out_.U32(brush.style);
        out_.U32(metafile::ColorRef(brush.color));
        out_.U32(brush.hatch);
        End(at);
    }

    void UsePen(const DevicePen& pen) {
        if (state_.pen && *state_.pen == pen) return;
        const std::uint32_t slot = OtherSlot(penSlot_, 1);
        CreatePen(slot, pen);
        SelectInstead(slot, state_.pen.has_value(), penSlot_);
        state_.pen = pen;
    }

    void UseBrush(const DeviceBrush& brush) {
        if (state_.brush && *state_.brush == brush) return;
        const std::uint32_t slot = OtherSlot(brushSlot_, 3);
        CreateBrush(slot, brush);
        SelectInstead(slot, state_.brush.has_value(), brushSlot_);
        state_.brush = brush;
    }

    void UseFont(const DeviceFont& font) {
        if (state_.font && *state_.font == font) return;
        const std::uint32_t slot = OtherSlot(fontSlot_, 5);
        const std::size_t at = Begin(kExtCreateFontIndirectW);
        out_.U32(slot);
        out_.I32(font.height);
        out_.I32(0);  // width: from the height
        out_.I32(0);  // escapement
        out_.I32(0);  // orientation
        out_.I32(font.bold ? 700 : 400);
        out_.U8(font.italic ? 1 : 0);
        out_.U8(font.underline ? 1 : 0);
        out_.U8(0);  // strike-out
        out_.U8(0);  // ANSI_CHARSET
        out_.U8(0);  // precisions, quality, pitch and family: defaults
        out_.U8(0);
        out_.U8(0);
        out_.U8(0);
        const QString face = qtconvert::ToQString(font.family).left(31);
        for (int i = 0; i < 32; ++i) out_.U16(i < face.size() ? face.at(i).unicode() : 0);
        End(at);
        SelectInstead(slot, state_.font.has_value(), fontSlot_);
        state_.font = font;
    }

    void UseBackground(const CanvasRecord& r) {
        const std::uint32_t mode = r.backgroundMode == BackgroundMode::Opaque ? 2 : 1;
        if (state_.bkMode != mode) Simple(kSetBkMode, mode);
        state_.bkMode = mode;
        const std::uint32_t colour = metafile::ColorRef(r.backgroundColor);
        if (state_.bkColor != colour) Simple(kSetBkColor, colour);
        state_.bkColor = colour;
    }

    void UseClip(const CanvasRecord& r) {
        const std::optional<Rect> clip = r.hasClip ? std::optional<Rect>(r.clipDevice) : std::nullopt;
        if (clip == state_.clip) return;
        // Back to no clip (RGN_COPY with no region), then the new rectangle.
        const std::size_t at = Begin(kExtSelectClipRgn);
        out_.U32(0);
        out_.U32(5);
        End(at);
        if (clip) {
            const std::size_t c = Begin(kIntersectClipRect);
            RectL(*clip);
            End(c);
        }
        state_.clip = clip;
    }

    void Points(std::uint32_t type, const CanvasRecord& r) {
        std::vector<Point> pts;
        pts.reserve(r.points.size());
        Rect bounds{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
        for (const Point& p : r.points) {
            const Point d = metafile::DevicePoint(r, p);
            bounds = {std::min(bounds.left, d.x), std::min(bounds.top, d.y), std::max(bounds.right, d.x),
                      std::max(bounds.bottom, d.y)};
            pts.push_back(d);
        }
        const std::size_t at = Begin(type);
        RectL(bounds);
        out_.U32(static_cast<std::uint32_t>(pts.size()));
        for (const Point& p : pts) {
            out_.I32(p.x);
            out_.I32(p.y);
        }
        End(at);
    }

    // An arc or pie record: the bounding box of the ellipse, then its start and end points.
    void ArcRecord(std::uint32_t type, const CanvasRecord& r) {
        const std::size_t at = Begin(type);
        RectL(metafile::DeviceBox(r, r.points[0], r.points[1]));
        const Point s = metafile::DevicePoint(r, r.points[2]);
        const Point e = metafile::DevicePoint(r, r.points[3]);
        out_.I32(s.x);
        out_.I32(s.y);
        out_.I32(e.x);
        out_.I32(e.y);
        End(at);
    }

    // The geometry of a filled shape with whatever pen and brush are selected.
    void Shape(const CanvasRecord& r, bool nullPen) {
        switch (r.kind) {
            case RecordKind::Polygon:
                Points(kPolygon, r);
                break;
            case RecordKind::Pie:
                ArcRecord(kPie, r);
                break;
            default: {
                Rect box = metafile::DeviceBox(r, r.points[0], r.points[1]);
                // Without a pen the fill reaches the right and bottom edges only with one more pixel.
                if (nullPen) {
                    box.right += 1;
                    box.bottom += 1;
                }
                const std::size_t at = Begin(r.kind == RecordKind::Ellipse ? kEllipse : kRectangle);
                RectL(box);
                End(at);
            }
        }
    }

    Rect Bounds(const CanvasRecord& r) {
        Rect b{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
        const std::size_t n = r.kind == RecordKind::Pie ? 2 : r.points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Point d = metafile::DevicePoint(r, r.points[i]);
            b = {std::min(b.left, d.x), std::min(b.top, d.y), std::max(b.right, d.x),
                 std::max(b.bottom, d.y)};
        }
        return b;
    }

    void Segment(int x0, int y0, int x1, int y1) {
        std::size_t at = Begin(kMoveToEx);
        out_.I32(x0);
        out_.I32(y0);
        End(at);
        at = Begin(kLineTo);
        out_.I32(x1);
        out_.I32(y1);
        End(at);
    }

    // Lines of one hatch direction over a box: 0 horizontal, 1 vertical, 2 down to the right,
    // 3 up to the right; on the device's 8-pixel grid as the canvas draws its patterns.
    void HatchLines(int direction, const Rect& b) {
        auto down = [](int v) {
            return v >= 0 ? v / kHatchSpacing * kHatchSpacing
                          : -((-v + kHatchSpacing - 1) / kHatchSpacing) * kHatchSpacing;
        };
        if (direction == 0)
            for (int y = down(b.top); y <= b.bottom; y += kHatchSpacing) Segment(b.left, y, b.right + 1, y);
        if (direction == 1)
            for (int x = down(b.left); x <= b.right; x += kHatchSpacing) Segment(x, b.top, x, b.bottom + 1);
        if (direction == 2)  // x - y = c
            for (int c = down(b.left - b.bottom); c <= b.right - b.top; c += kHatchSpacing)
                Segment(c + b.top, b.top, c + b.bottom + 1, b.bottom + 1);
        if (direction == 3)  // x + y = c
            for (int c = down(b.left + b.top); c <= b.right + b.bottom + 1; c += kHatchSpacing)
                Segment(c - b.top, b.top, c - b.bottom - 1, b.bottom + 1);
    }

    void HatchedShape(const CanvasRecord& r, const DevicePen& pen, const DeviceBrush& brush) {
        const std::size_t save = Begin(kSaveDC);
        End(save);
        if (r.backgroundMode == BackgroundMode::Opaque) {
            CreateBrush(kHatchBackground, {0, 0, r.backgroundColor});
            Select(kHatchBackground);
            Select(kNullPen);
            Shape(r, true);
        }
        const std::size_t beginPath = Begin(kBeginPath);
        End(beginPath);
        Shape(r, false);
        const std::size_t endPath = Begin(kEndPath);
        End(endPath);
        Simple(kSelectClipPath, 1);  // RGN_AND
        CreatePen(kHatchPen, {0, 1, brush.color});
        Select(kHatchPen);
        const Rect b = Bounds(r);
        switch (brush.hatch) {
            case 4:
                HatchLines(0, b);
                HatchLines(1, b);
                break;
            case 5:
                HatchLines(2, b);
                HatchLines(3, b);
                break;
            default:
                HatchLines(static_cast<int>(brush.hatch), b);
        }
        Simple(kRestoreDC, static_cast<std::uint32_t>(-1));
        Delete(kHatchPen);
        if (r.backgroundMode == BackgroundMode::Opaque) Delete(kHatchBackground);
        if (pen.style != 5) {
            UsePen(pen);
            Select(kNullBrush);
            Shape(r, false);
            if (state_.brush) Select(brushSlot_);
        }
    }

    void Text(const CanvasRecord& r) {
        UseFont(metafile::FontOf(r));
        if (state_.textColor != metafile::ColorRef(r.font.color)) {
            state_.textColor = metafile::ColorRef(r.font.color);
            Simple(kSetTextColor, state_.textColor);
        }
        const QString s = qtconvert::ToQString(r.text);
        std::vector<int> dx = metafile::CharacterAdvances(r.font, r.text);
        if (dx.size() != static_cast<std::size_t>(s.size())) dx.assign(static_cast<std::size_t>(s.size()), 0);
        int width = 0;
        for (int d : dx) width += d;
        const Point at = metafile::DevicePoint(r, r.points[0]);
        const int height = static_cast<int>(std::lround(qtconvert::TextHeightPixels(r.font, r.text)));
        const Rect box{at.x, at.y, at.x + width, at.y + height};
        const bool opaque = r.backgroundMode == BackgroundMode::Opaque;

        const std::uint32_t n = static_cast<std::uint32_t>(s.size());
        const std::uint32_t offString = 76;
        const std::uint32_t stringBytes = ((n * 2 + 3) / 4) * 4;
        const std::size_t rec = Begin(kExtTextOutW);
        RectL(box);
        out_.U32(1);     // GM_COMPATIBLE
        out_.F32(0.0f);  // scales unused in that mode
        out_.F32(0.0f);
        out_.I32(at.x);
        out_.I32(at.y);
        out_.U32(n);
        out_.U32(offString);
        out_.U32(opaque ? 0x0002 : 0);  // ETO_OPAQUE fills the box with the background colour
        RectL(box);
        out_.U32(offString + stringBytes);
        for (qsizetype i = 0; i < s.size(); ++i) out_.U16(s.at(i).unicode());
        while ((out_.Size() - rec) % 4 != 0) out_.U8(0);
        for (int d : dx) out_.I32(d);
        End(rec);
    }

    void Image(const CanvasRecord& r) {
        if (!r.image) return;
        const QImage img = r.image->Image().convertToFormat(QImage::Format_RGB32);
        if (img.isNull()) return;
        const Rect box = metafile::DeviceBox(r, r.points[0], r.points[1]);
        const std::uint32_t w = static_cast<std::uint32_t>(img.width());
        const std::uint32_t h = static_cast<std::uint32_t>(img.height());
        const std::uint32_t rowBytes = ((w * 24 + 31) / 32) * 4;
        const std::uint32_t bitsBytes = rowBytes * h;
        const std::size_t at = Begin(kStretchDIBits);
        RectL(box);
        out_.I32(box.left);
        out_.I32(box.top);
        out_.I32(0);
        out_.I32(0);
        out_.I32(static_cast<int>(w));
        out_.I32(static_cast<int>(h));
        out_.U32(80);  // BITMAPINFOHEADER right after the fixed part
        out_.U32(40);
        out_.U32(120);  // then the bits
        out_.U32(bitsBytes);
        out_.U32(0);           // DIB_RGB_COLORS
        out_.U32(0x00CC0020);  // SRCCOPY
        out_.I32(box.right - box.left);
        out_.I32(box.bottom - box.top);
        out_.U32(40);
        out_.I32(static_cast<int>(w));
        out_.I32(static_cast<int>(h));
        out_.U16(1);
        out_.U16(24);
        out_.U32(0);
        out_.U32(bitsBytes);
        out_.I32(3780);
        out_.I32(3780);
        out_.U32(0);
        out_.U32(0);
        for (std::uint32_t row = 0; row < h; ++row) {
            const QRgb* line =
                reinterpret_cast<const QRgb*>(img.constScanLine(static_cast<int>(h - 1 - row)));
            std::uint32_t written = 0;
            for (std::uint32_t x = 0; x < w; ++x) {
                out_.U8(static_cast<std::uint32_t>(qBlue(line[x])));
                out_.U8(static_cast<std::uint32_t>(qGreen(line[x])));
                out_.U8(static_cast<std::uint32_t>(qRed(line[x])));
                written += 3;
            }
            for (; written < rowBytes; ++written) out_.U8(0);
        }
        End(at);
    }

    void Draw(const CanvasRecord& r) {
        UseClip(r);
        UseBackground(r);
        switch (r.kind) {
            case RecordKind::Line: {
                UsePen(metafile::PenOf(r));
                const Point a = metafile::DevicePoint(r, r.points[0]);
                const Point b = metafile::DevicePoint(r, r.points[1]);
                Segment(a.x, a.y, b.x, b.y);
                break;
            }
            case RecordKind::Polyline:
                UsePen(metafile::PenOf(r));
                Points(kPolyline, r);
                break;
            case RecordKind::Arc:
                UsePen(metafile::PenOf(r));
                ArcRecord(kArc, r);
                break;
            case RecordKind::Polygon:
            case RecordKind::Rectangle:
            case RecordKind::FillRect:
            case RecordKind::Ellipse:
            case RecordKind::Pie: {
                DevicePen pen = metafile::PenOf(r);
                if (r.kind == RecordKind::FillRect) pen.style = 5;
                const DeviceBrush brush = metafile::BrushOf(r);
                if (brush.style == 2) {
                    HatchedShape(r, pen, brush);
                    break;
                }
                UsePen(pen);
                UseBrush(brush);
                Shape(r, pen.style == 5);
                break;
            }
            case RecordKind::Pixel: {
                const Point p = metafile::DevicePoint(r, r.points[0]);
                const std::size_t at = Begin(kSetPixelV);
                out_.I32(p.x);
                out_.I32(p.y);
                out_.U32(metafile::ColorRef(r.color));
                End(at);
                break;
            }
            case RecordKind::Text:
                Text(r);
                break;
            case RecordKind::Image:
                Image(r);
                break;
        }
    }

    int width_;
    int height_;
    ByteSink out_;
    std::uint32_t records_ = 0;
    std::size_t headerBytesAt_ = 0;
    std::size_t headerRecordsAt_ = 0;
    std::uint32_t penSlot_ = 2;
    std::uint32_t brushSlot_ = 4;
    std::uint32_t fontSlot_ = 6;
    metafile::DeviceState state_;
};

}  // namespace

std::string EncodeEmf(const std::vector<CanvasRecord>& records, int width, int height) {
    return EmfEncoder(width, height).Encode(records);
}

}  // namespace platform
