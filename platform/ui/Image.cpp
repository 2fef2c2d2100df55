#include "platform/ui/Image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"
#include "platform/graphics/Bitmap.h"
#include "platform/services/QtText.h"

namespace platform {

bool ReadPictureFile(const std::string& path, QImage& image) {
    // Logos, glyphs and picture strips are small; the cap keeps a wrong file from filling memory.
    constexpr std::size_t kMaxPictureBytes = 64u * 1024u * 1024u;
    std::string bytes;
    if (path.empty() || ReadFileBounded(NativePath(path), kMaxPictureBytes, bytes) != 0) return false;
    // The header's size is looked at before any pixel is decoded: a few bytes of a damaged or
    // run-length picture must not make us allocate hundreds of megabytes.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && !Bitmap::SizeAllowed(size.width(), size.height())) return false;
    QImage read;
    if (!reader.read(&read) || !Bitmap::SizeAllowed(read.width(), read.height())) return false;
    image = read;
    return true;
}

namespace {
QLabel* ImageLabel(const Control* c) { return static_cast<QLabel*>(c->Widget()); }
}

Image::Image(Control* parent) : Control(parent, new QLabel) {
    SetMouseClicks(true);
    Widget()->resize(105, 105);
    ImageLabel(this)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool Image::LoadFromFile(const std::string& path) {
    QImage image;
    if (!ReadPictureFile(path, image)) return false;
    SetPixmap(QPixmap::fromImage(image));
    return true;
}

void Image::SetPixmap(const QPixmap& pixmap) { ImageLabel(this)->setPixmap(pixmap); }

void Image::Clear() { ImageLabel(this)->clear(); }

bool Image::Empty() const { return ImageLabel(this)->pixmap().isNull(); }

void Image::SetStretch(bool stretch) { ImageLabel(this)->setScaledContents(stretch); }

void Image::SetCenter(bool center) {
    ImageLabel(this)->setAlignment(center ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
}

}  // namespace platform
