// Placeable WMF writer. Co-ordinates are 16-bit, so points are clamped to +-32767 pixels. The
// format puts a new object in the lowest free slot of its object table; the writer keeps that
// table to know each object's index. Clipping is undone by restoring a saved device context,
// which also restores the objects selected at the save, so objects are not deleted while a
// clip is in force and are selected again after the restore.

#include "platform/graphics/WmfWriter.h"

#include <algorithm>
#include <optional>

#include "platform/core/cp1252.h"
#include "platform/graphics/MetafileRecords.h"
#include "platform/graphics/QtConvert.h"

namespace platform {

// The record numbers share their names with the enhanced metafile's, so they live apart.
namespace wmf {
namespace {

using metafile::ByteSink;
using metafile::DeviceBrush;
using metafile::DeviceFont;
using metafile::DevicePen;

enum : std::uint32_t {
    kEof = 0x0000,
    kSaveDC = 0x001E,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSetPolyFillMode = 0x0106,
    kRestoreDC = 0x0127,
    kSelectObject = 0x012D,
    kSetTextAlign = 0x012E,
    kDeleteObject = 0x01F0,
    kSetBkColor = 0x0201,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kIntersectClipRect = 0x0416,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kSetPixel = 0x041F,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kArc = 0x0817,
    kPie = 0x081A,
    kExtTextOut = 0x0A32
};

constexpr int kLimit = 32767;
constexpr std::size_t kMaxHeldObjects = 64;

class WmfEncoder {
  public:
    WmfEncoder(int width, int height)
        : width_(std::clamp(width, 1, kLimit)), height_(std::clamp(height, 1, kLimit)) {}

    std::string Encode(const std::vector<CanvasRecord>& records) {
        // Placeable header: key, no handle, bounding box, units per inch, checksum of its words.
        out_.U32(0x9AC6CDD7);
        out_.U16(0);
        out_.I16(0);
        out_.I16(0);
        out_.I16(width_);
        out_.I16(height_);
        out_.U16(kCanvasDpi);
        out_.U32(0);
        std::uint32_t checksum = 0;
        for (std::size_t i = 0; i < 20; i += 2)
            checksum ^= static_cast<std::uint8_t>(out_.Data()[i]) |
                        (static_cast<std::uint32_t>(static_cast<std::uint8_t>(out_.Data()[i + 1])) << 8);
        out_.U16(checksum);
        // Metafile header.
        headerAt_ = out_.Size();
        out_.U16(1);       // in memory
        out_.U16(9);       // header words
        out_.U16(0x0300);  // version 3
        out_.U32(0);       // size in words, patched
        out_.U16(0);       // objects, patched
        out_.U32(0);       // largest record in words, patched
        out_.U16(0);

        Record(kSetMapMode, {8});  // MM_ANISOTROPIC: the window below is the whole picture
        Record(kSetWindowOrg, {0, 0});
        Record(kSetWindowExt, {height_, width_});
        Record(kSetPolyFillMode, {1});
        Record(kSetTextAlign, {0});
        // An invisible rectangle over the whole frame: readers that size the picture by what is
        // drawn (libwmf among them) then show the frame as the screen does.
        UsePen({5, 1, colors::kBlack});
        UseBrush({1, 0, colors::kWhite});
        Record(kRectangle, {height_, width_, 0, 0});
        for (const CanvasRecord& r : records) Draw(r);
        if (state_.clip) Record(kRestoreDC, {-1});
        Record(kEof, {});

        const std::size_t words = (out_.Size() - headerAt_) / 2;
        out_.Patch32(headerAt_ + 6, static_cast<std::uint32_t>(words));
        out_.Patch16(headerAt_ + 10, static_cast<std::uint32_t>(objects_.size()));
        out_.Patch32(headerAt_ + 12, maxRecord_);
        return std::move(out_.Data());
    }

  private:
    std::size_t Begin(std::uint32_t function) {
        const std::size_t at = out_.Size();
        out_.U32(0);
        out_.U16(function);
        return at;
    }
    void End(std::size_t at) {
        if ((out_.Size() - at) % 2 != 0) out_.U8(0);
        const std::uint32_t words = static_cast<std::uint32_t>((out_.Size() - at) / 2);
        out_.Patch32(at, words);
        maxRecord_ = std::max(maxRecord_, words);
    }
    void Record(std::uint32_t function, std::initializer_list<int> params) {
        const std::size_t at = Begin(function);
        for (int p : params) out_.I16(p);
        End(at);
    }
    void Colour(Color c) {
        const std::uint32_t ref = metafile::ColorRef(c);
        out_.U16(ref & 0xFFFF);
        out_.U16(ref >> 16);
    }

    // The lowest free slot of the object table.
    std::uint32_t Allocate() {
        for (std::size_t i = 0; i < objects_.size(); ++i)
            if (!objects_[i]) {
                objects_[i] = true;
                return static_cast<std::uint32_t>(i);
            }
        objects_.push_back(true);
        return static_cast<std::uint32_t>(objects_.size() - 1);
    }
    void Release(std::optional<std::uint32_t>& slot) {
        if (!slot) return;
        if (state_.clip) {
            pendingDeletes_.push_back(*slot);
        } else {
            Record(kDeleteObject, {static_cast<int>(*slot)});
            objects_[*slot] = false;
        }
        slot.reset();
    }

    void UsePen(const DevicePen& pen) {
        if (state_.pen && *state_.pen == pen) return;
        const std::uint32_t slot = Allocate();
        const std::size_t at = Begin(kCreatePenIndirect);
        out_.U16(pen.style);
        out_.I16(std::min(pen.width, kLimit));
        out_.I16(0);
        Colour(pen.color);
        End(at);
        Record(kSelectObject, {static_cast<int>(slot)});
        Release(penSlot_);
        state_.pen = pen;
        penSlot_ = slot;
    }

    void UseBrush(const DeviceBrush& brush) {
        if (state_.brush && *state_.brush == brush) return;
        const std::uint32_t slot = Allocate();
        const std::size_t at = Begin(kCreateBrushIndirect);
        out_.U16(brush.style);
        Colour(brush.color);
        out_.U16(brush.hatch);
        End(at);
        Record(kSelectObject, {static_cast<int>(slot)});
        Release(brushSlot_);
        state_.brush = brush;
        brushSlot_ = slot;
    }

    void UseFont(const DeviceFont& font) {
        if (state_.font && *state_.font == font) return;
        const std::uint32_t slot = Allocate();
        const std::size_t at = Begin(kCreateFontIndirect);
        out_.I16(font.height);
        out_.I16(0);
        out_.I16(0);
        out_.I16(0);
        out_.I16(font.bold ? 700 : 400);
        out_.U8(font.italic ? 1 : 0);
        out_.U8(font.underline ? 1 : 0);
        out_.U8(0);
        out_.U8(0);  // ANSI_CHARSET
        out_.U8(0);
        out_.U8(0);
        out_.U8(0);
        out_.U8(0);
        std::string face = font.family.substr(0, 31);
        face.push_back('\0');
        out_.Bytes(face);
        End(at);
        Record(kSelectObject, {static_cast<int>(slot)});
        Release(fontSlot_);
        state_.font = font;
        fontSlot_ = slot;
    }

    void UseBackground(const CanvasRecord& r) {
        const std::uint32_t mode = r.backgroundMode == BackgroundMode::Opaque ? 2 : 1;
        if (state_.bkMode != mode) Record(kSetBkMode, {static_cast<int>(mode)});
        state_.bkMode = mode;
        if (state_.bkColor != metafile::ColorRef(r.backgroundColor)) {
            state_.bkColor = metafile::ColorRef(r.backgroundColor);
            const std::size_t at = Begin(kSetBkColor);
            Colour(r.backgroundColor);
            End(at);
        }
    }

    // Back to the state saved before the clip: the objects of that time are selected again, so
    // the current ones are selected anew, and the deletions held back are done.
    void CloseClip() {
        Record(kRestoreDC, {-1});
        for (std::uint32_t slot : pendingDeletes_) {
            Record(kDeleteObject, {static_cast<int>(slot)});
            objects_[slot] = false;
        }
        pendingDeletes_.clear();
        state_.clip.reset();
        if (penSlot_) Record(kSelectObject, {static_cast<int>(*penSlot_)});
        if (brushSlot_) Record(kSelectObject, {static_cast<int>(*brushSlot_)});
        if (fontSlot_) Record(kSelectObject, {static_cast<int>(*fontSlot_)});
        state_.ForgetSettings();
    }

    void OpenClip(const Rect& c) {
        Record(kSaveDC, {});
        Record(kIntersectClipRect, {Clamp(c.bottom), Clamp(c.right), Clamp(c.top), Clamp(c.left)});
        state_.clip = c;
    }

    void UseClip(const CanvasRecord& r) {
        const std::optional<Rect> clip = r.hasClip ? std::optional<Rect>(r.clipDevice) : std::nullopt;
        // Objects replaced under a clip wait for its end to be deleted; many of them (a chart
        // with a colour per point) end and reopen the clip so the object table stays small.
        if (state_.clip && clip == state_.clip && pendingDeletes_.size() >= kMaxHeldObjects) {
            CloseClip();
            OpenClip(*clip);
            return;
        }
        if (clip == state_.clip) return;
        if (state_.clip) CloseClip();
        if (clip) OpenClip(*clip);
    }

    static int Clamp(int v) { return std::clamp(v, -kLimit, kLimit); }
    Point Dev(const CanvasRecord& r, Point p) { return metafile::DevicePoint(r, p, kLimit); }

    void Points(std::uint32_t function, const CanvasRecord& r) {
        // A record holds at most this many points within its 16-bit count.
        const std::size_t n = std::min<std::size_t>(r.points.size(), 16000);
        const std::size_t at = Begin(function);
        out_.U16(static_cast<std::uint32_t>(n));
        for (std::size_t i = 0; i < n; ++i) {
            const Point d = Dev(r, r.points[i]);
            out_.I16(d.x);
            out_.I16(d.y);
        }
        End(at);
    }

    void Text(const CanvasRecord& r) {
        UseFont(metafile::FontOf(r));
        if (state_.textColor != metafile::ColorRef(r.font.color)) {
            state_.textColor = metafile::ColorRef(r.font.color);
            const std::size_t at = Begin(kSetTextColor);
            Colour(r.font.color);
            End(at);
        }
        const std::string text = r.text.substr(0, 8000);
        std::vector<int> dx = metafile::CharacterAdvances(r.font, text);
        if (dx.size() != text.size()) dx.assign(text.size(), 0);
        int width = 0;
        for (int d : dx) width += d;
        const Point p = Dev(r, r.points[0]);
        const int height = static_cast<int>(std::lround(qtconvert::TextHeightPixels(r.font, text)));
        const bool opaque = r.backgroundMode == BackgroundMode::Opaque;
        const std::size_t at = Begin(kExtTextOut);
        out_.I16(p.y);
        out_.I16(p.x);
        out_.U16(static_cast<std::uint32_t>(text.size()));
        out_.U16(opaque ? 0x0002 : 0);  // ETO_OPAQUE fills the rectangle with the background
        if (opaque) {
            out_.I16(p.x);
            out_.I16(p.y);
            out_.I16(Clamp(p.x + width));
            out_.I16(Clamp(p.y + height));
        }
        out_.Bytes(text);
        if (text.size() % 2 != 0) out_.U8(0);
        // No advance array: the optional one is read inconsistently by readers, and the font gives
        // the same advances.
        End(at);
    }

    void Draw(const CanvasRecord& r) {
        UseClip(r);
        UseBackground(r);
        switch (r.kind) {
            case RecordKind::Line: {
                UsePen(metafile::PenOf(r));
                const Point a = Dev(r, r.points[0]);
                const Point b = Dev(r, r.points[1]);
                Record(kMoveTo, {a.y, a.x});
                Record(kLineTo, {b.y, b.x});
                break;
            }
            case RecordKind::Polyline:
                UsePen(metafile::PenOf(r));
                Points(kPolyline, r);
                break;
            case RecordKind::Polygon:
                UsePen(metafile::PenOf(r));
                UseBrush(metafile::BrushOf(r));
                Points(kPolygon, r);
                break;
            case RecordKind::Rectangle:
            case RecordKind::FillRect:
            case RecordKind::Ellipse: {
                DevicePen pen = metafile::PenOf(r);
                if (r.kind == RecordKind::FillRect) pen.style = 5;
                UsePen(pen);
                UseBrush(metafile::BrushOf(r));
                Rect b = metafile::DeviceBox(r, r.points[0], r.points[1], kLimit);
                if (pen.style == 5) {
                    b.right = Clamp(b.right + 1);
                    b.bottom = Clamp(b.bottom + 1);
                }
                Record(r.kind == RecordKind::Ellipse ? kEllipse : kRectangle,
                       {b.bottom, b.right, b.top, b.left});
                break;
            }
            case RecordKind::Arc:
            case RecordKind::Pie: {
                UsePen(metafile::PenOf(r));
                if (r.kind == RecordKind::Pie) UseBrush(metafile::BrushOf(r));
                const Rect b = metafile::DeviceBox(r, r.points[0], r.points[1], kLimit);
                const Point s = Dev(r, r.points[2]);
                const Point e = Dev(r, r.points[3]);
                Record(r.kind == RecordKind::Pie ? kPie : kArc,
                       {e.y, e.x, s.y, s.x, b.bottom, b.right, b.top, b.left});
                break;
            }
            case RecordKind::Pixel: {
                const Point p = Dev(r, r.points[0]);
                const std::size_t at = Begin(kSetPixel);
                Colour(r.color);
                out_.I16(p.y);
                out_.I16(p.x);
                End(at);
                break;
            }
            case RecordKind::Text:
                Text(r);
                break;
            case RecordKind::Image:
                break;  // pictures inside a WMF are not needed by any caller
        }
    }

    int width_;
    int height_;
    ByteSink out_;
    std::size_t headerAt_ = 0;
    std::uint32_t maxRecord_ = 0;
    std::vector<bool> objects_;
    std::vector<std::uint32_t> pendingDeletes_;
    std::optional<std::uint32_t> penSlot_;
    std::optional<std::uint32_t> brushSlot_;
    std::optional<std::uint32_t> fontSlot_;
    metafile::DeviceState state_;
};

}  // namespace
}  // namespace wmf

std::string EncodeWmf(const std::vector<CanvasRecord>& records, int width, int height) {
    return wmf::WmfEncoder(width, height).Encode(records);
}

}  // namespace platform
