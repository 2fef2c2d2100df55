#pragma once
// A picture on a form (logo, traffic light, axes picture), read from a BMP or PNG file.

#include <string>

#include "platform/ui/Control.h"

class QImage;
class QPixmap;

namespace platform {

// Reads a picture file (a Windows-1252 path) into image: false, image unchanged, when the file is
// not a regular file, is larger than a picture of ours can be, or holds no picture. [file]
bool ReadPictureFile(const std::string& path, QImage& image);

class Image : public Control {
public:
    explicit Image(Control* parent);
    // False, and the picture unchanged, when the file is missing or not a picture.
    bool LoadFromFile(const std::string& path);
    void Clear();
    bool Empty() const;
    // Scale the picture to the control, or show it at its own size (centred when asked).
    void SetStretch(bool stretch);
    void SetCenter(bool center);

    // For the platform layer.
    void SetPixmap(const QPixmap& pixmap);
};

}  // namespace platform
