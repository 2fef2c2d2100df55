#include "platform/ui/Image.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "platform/services/QtText.h"

namespace platform {

namespace {
QLabel* Label(const Control* c) { return static_cast<QLabel*>(c->Widget()); }
}

Image::Image(Control* parent) : Control(parent, new QLabel) {
    SetMouseClicks(true);
    Widget()->resize(105, 105);
    Label(this)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool Image::LoadFromFile(const std::string& path) {
    QImage image;
    if (!image.load(ToQt(path))) return false;
    SetPixmap(QPixmap::fromImage(image));
    return true;
}

void Image::SetPixmap(const QPixmap& pixmap) { Label(this)->setPixmap(pixmap); }

void Image::Clear() { Label(this)->clear(); }

bool Image::Empty() const { return Label(this)->pixmap().isNull(); }

void Image::SetStretch(bool stretch) { Label(this)->setScaledContents(stretch); }

void Image::SetCenter(bool center) {
    Label(this)->setAlignment(center ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
}

}  // namespace platform
