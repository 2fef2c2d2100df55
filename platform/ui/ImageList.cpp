#include "platform/ui/ImageList.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <vector>

#include "platform/services/QtText.h"
#include "platform/ui/Image.h"

namespace platform {

struct ImageList::Data {
    std::vector<QPixmap> pictures;
};

ImageList::ImageList(int width, int height)
    : data_(std::make_unique<Data>()), width_(width > 0 ? width : 16), height_(height > 0 ? height : 16) {}

ImageList::~ImageList() = default;

int ImageList::Count() const { return static_cast<int>(data_->pictures.size()); }

int ImageList::AddFile(const std::string& path) {
    QImage image;
    if (!ReadPictureFile(path, image)) return -1;
    data_->pictures.push_back(QPixmap::fromImage(
        image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return Count() - 1;
}

int ImageList::AddStrip(const std::string& path) {
    QImage image;
    if (!ReadPictureFile(path, image) || image.width() < width_) return -1;
    const int first = Count();
    for (int x = 0; x + width_ <= image.width(); x += width_)
        data_->pictures.push_back(QPixmap::fromImage(
            image.copy(x, 0, width_, image.height())
                .scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return first;
}

int ImageList::AddImage(const QImage& image) {
    if (image.isNull()) return -1;
    data_->pictures.push_back(QPixmap::fromImage(
        image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return Count() - 1;
}

void ImageList::Clear() { data_->pictures.clear(); }

QPixmap ImageList::Pixmap(int index) const {
    if (index < 0 || index >= Count()) return QPixmap();
    return data_->pictures[static_cast<size_t>(index)];
}

QIcon ImageList::Icon(int index) const {
    const QPixmap p = Pixmap(index);
    return p.isNull() ? QIcon() : QIcon(p);
}

bool ImageList::GetBitmap(int index, Image& image) const {
    if (index < 0 || index >= Count()) return false;
    image.SetPixmap(Pixmap(index));
    return true;
}

}  // namespace platform
