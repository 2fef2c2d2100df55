#pragma once
// Encoding of a picture as a Windows BMP file (bottom-up rows, each padded to 4 bytes): 24 and 32
// bits as plain BGR(X), 16 bits as 5-6-5 with the three colour masks given in the header.

#include <QImage>

#include <string>

namespace platform {

// `bits` 16, 24 or 32 (anything else gives 24). The resolution field says 96 dpi (3780 pixels per
// metre), the resolution of every picture of the suite.
std::string EncodeBmp(const QImage& image, int bits);

}  // namespace platform
