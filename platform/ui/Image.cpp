#include "platform/ui/Image.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "platform/graphics/Bitmap.h"
#include "platform/services/QtText.h"

namespace platform {

bool ReadPictureFile(const std::string& path, QImage& image) { return ReadPicture(path, image) == Bitmap::kOk; }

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
