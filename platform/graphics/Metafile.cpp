// Metafile: recording, playing onto another canvas and saving as EMF or WMF.

#include "platform/graphics/Metafile.h"

#include <algorithm>
#include <cmath>
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include <optional>

#include "platform/graphics/EmfWriter.h"
#include "platform/graphics/WmfWriter.h"

namespace platform {

Metafile::Metafile(int width, int height) : recorder_({0, 0}) { SetSize(width, height); }

void Metafile::SetSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    recorder_.SetDeviceSize({width_, height_});
}

void Metafile::Play(Canvas& target, const Rect& box) const {
    if (width_ <= 0 || height_ <= 0) return;
    const Point a = target.LogicalToDevice({box.left, box.top});
    const Point b = target.LogicalToDevice({box.right, box.bottom});
    const int dw = b.x - a.x;
    const int dh = b.y - a.y;
    if (dw == 0 || dh == 0) return;

    target.SaveState();
    target.IntersectClipRect(box.left, box.top, box.right, box.bottom);
    // Logical units of the target become pixels of the metafile's frame.
    target.SetMapMode(MapMode::Anisotropic);
    target.SetWindowOrigin(0, 0);
    target.SetWindowExtent(width_, height_);
    target.SetViewportOrigin(a.x, a.y);
    target.SetViewportExtent(dw, dh);
    const double fontScale = std::abs(static_cast<double>(dh) / height_);
    target.SaveState();

    std::optional<Rect> clip;
    for (const CanvasRecord& r : Records()) {
        const std::optional<Rect> want = r.hasClip ? std::optional<Rect>(r.clipDevice) : std::nullopt;
        if (want != clip) {
            target.RestoreState();
            target.SaveState();
            if (want) target.IntersectClipRect(want->left, want->top, want->right, want->bottom);
            clip = want;
        }
        auto dev = [&r](Point p) {
            const PointF d = r.ToDevice(p);
            return Point{static_cast<int>(std::lround(d.x)), static_cast<int>(std::lround(d.y))};
        };
        Pen pen = r.pen;
        pen.width = std::max(1, static_cast<int>(std::lround(r.PenWidthPixels())));
        target.SetPen(pen);
        target.SetBrush(r.brush);
        target.SetBackgroundMode(r.backgroundMode);
        target.SetBackgroundColor(r.backgroundColor);
        Font font = r.font;
        font.size = std::max(1, static_cast<int>(std::lround(font.size * fontScale)));
        target.SetFont(font);

        std::vector<Point> pts;
        pts.reserve(r.points.size());
        for (const Point& p : r.points) pts.push_back(dev(p));
        switch (r.kind) {
            case RecordKind::Line:
                target.MoveTo(pts[0].x, pts[0].y);
                target.LineTo(pts[1].x, pts[1].y);
                break;
            case RecordKind::Polyline:
                target.Polyline(pts);
                break;
            case RecordKind::Polygon:
                target.Polygon(pts);
                break;
            case RecordKind::Rectangle:
                target.Rectangle(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
                break;
            case RecordKind::FillRect:
                target.FillRect(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
                break;
            case RecordKind::Ellipse:
                target.Ellipse(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
                break;
            case RecordKind::Arc:
                target.Arc(pts[0].x, pts[0].y, pts[1].x, pts[1].y, pts[2].x, pts[2].y, pts[3].x, pts[3].y);
                break;
            case RecordKind::Pie:
                target.Pie(pts[0].x, pts[0].y, pts[1].x, pts[1].y, pts[2].x, pts[2].y, pts[3].x, pts[3].y);
                break;
            case RecordKind::Pixel:
                target.SetPixel(pts[0].x, pts[0].y, r.color);
                break;
            case RecordKind::Text:
                target.TextOut(pts[0].x, pts[0].y, r.text);
                break;
            case RecordKind::Image:
                if (r.image) target.StretchDraw(pts[0].x, pts[0].y, pts[1].x, pts[1].y, *r.image);
                break;
        }
    }
    target.RestoreState();
    target.RestoreState();
}

std::string Metafile::ToEmfBytes() const { return EncodeEmf(Records(), width_, height_); }
std::string Metafile::ToWmfBytes() const { return EncodeWmf(Records(), width_, height_); }

namespace {
int WriteFile(const std::string& path, const std::string& bytes) {  // [file]
    return WriteFileAtomically(NativePath(path), bytes) ? Metafile::kOk : Metafile::kCannotOpen;
}
}  // namespace

int Metafile::SaveToFile(const std::string& path) const { return WriteFile(path, ToEmfBytes()); }
int Metafile::SaveAsWmf(const std::string& path) const { return WriteFile(path, ToWmfBytes()); }

}  // namespace platform
