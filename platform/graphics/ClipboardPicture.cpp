// Pictures for the clipboard: image, SVG and WMF from one recording.

#include "platform/graphics/ClipboardPicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>

#include "platform/graphics/PainterCanvas.h"

namespace platform {

ClipboardPicture MakeClipboardPicture(int width, int height, const std::function<void(Canvas&)>& draw) {
    Metafile mf(std::clamp(width, 1, 16384), std::clamp(height, 1, 16384));
    if (draw) draw(mf.GetCanvas());
    return MakeClipboardPicture(mf);
}

ClipboardPicture MakeClipboardPicture(const Metafile& picture) {
    ClipboardPicture out;
    const int w = std::clamp(picture.Width(), 1, 16384);
    const int h = std::clamp(picture.Height(), 1, 16384);
    const Rect frame{0, 0, w, h};

    out.image = QImage(w, h, QImage::Format_RGB32);
    out.image.setDotsPerMeterX(3780);
    out.image.setDotsPerMeterY(3780);
    out.image.fill(Qt::white);
    {
        QPainter painter(&out.image);
        PainterCanvas canvas(painter, 1.0, {w, h});
        picture.Play(canvas, frame);
    }

    QBuffer buffer(&out.svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(w, h));
    svg.setViewBox(QRect(0, 0, w, h));
    svg.setResolution(kCanvasDpi);
    {
        QPainter painter(&svg);
        PainterCanvas canvas(painter, 1.0, {w, h});
        picture.Play(canvas, frame);
    }
    buffer.close();

    const std::string wmf = picture.ToWmfBytes();
    out.wmf = QByteArray(wmf.data(), static_cast<qsizetype>(wmf.size()));
    return out;
}

std::unique_ptr<QMimeData> ToMimeData(const ClipboardPicture& picture) {
    auto data = std::make_unique<QMimeData>();
    data->setImageData(picture.image);
    data->setData("image/svg+xml", picture.svg);
    data->setData("image/x-wmf", picture.wmf);
    return data;
}

bool CopyToSystemClipboard(const ClipboardPicture& picture) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return false;
    clipboard->setMimeData(ToMimeData(picture).release());
    return true;
}

}  // namespace platform
