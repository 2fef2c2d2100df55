#pragma once
// ClipboardPicture: the forms in which a picture goes to the clipboard - an image, SVG and a
// placeable Windows metafile - made from one drawing.
//
// Usage
//   platform::ClipboardPicture pic = platform::MakeClipboardPicture(
//       600, 400, [&](platform::Canvas& c) { chart.Draw(c, {0, 0, 600, 400}); });
//   clipboardService.SetPicture(pic.image, pic.svg);    // through the clipboard seam, or
//   platform::CopyToSystemClipboard(pic);                // straight to the system clipboard
//
//   The drawing is recorded once into a metafile and played into each form, so the forms agree.

#include <QByteArray>
#include <QImage>
#include <QMimeData>

#include <functional>
#include <memory>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Metafile.h"

namespace platform {

struct ClipboardPicture {
    QImage image;    // 96 dpi, white background
    QByteArray svg;  // image/svg+xml
    QByteArray wmf;  // placeable WMF, image/x-wmf
};

// Draws with `draw` into a frame of width x height pixels (clamped to 1 .. 16384).
ClipboardPicture MakeClipboardPicture(int width, int height, const std::function<void(Canvas&)>& draw);
ClipboardPicture MakeClipboardPicture(const Metafile& picture);

// The forms as clipboard data: image, "image/svg+xml" and "image/x-wmf".
std::unique_ptr<QMimeData> ToMimeData(const ClipboardPicture& picture);
// Puts the picture on the system clipboard (QGuiApplication's clipboard); false without one.
bool CopyToSystemClipboard(const ClipboardPicture& picture);

}  // namespace platform
