#pragma once
// A list of small pictures of one size (tree icons, button glyphs, traffic lights), read from
// BMP or PNG files, or drawn by the program.

#include <memory>
#include <string>

class QIcon;
class QImage;
class QPixmap;

namespace platform {

class Image;

class ImageList {
public:
    ImageList(int width = 16, int height = 16);
    ~ImageList();
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const;
    // Adds the picture of a file, scaled to the list's size; its index, or -1 when the file is
    // missing or not a picture. [file]
    int AddFile(const std::string& path);
    // Adds a strip of pictures side by side (each as wide as the list's pictures); the index of
    // the first, or -1. [file]
    int AddStrip(const std::string& path);
    // Adds a picture the program drew, scaled to the list's size; its index, or -1 for an empty
    // image.
    int AddImage(const QImage& image);
    void Clear();
    // Puts picture `index` into an image control; false for an index out of range.
    bool GetBitmap(int index, Image& image) const;

    // For the platform layer: the picture at `index`, or a null one.
    QPixmap Pixmap(int index) const;
    QIcon Icon(int index) const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
    int width_;
    int height_;
};

}  // namespace platform
