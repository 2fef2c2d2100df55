// Windows BMP encoding: BITMAPFILEHEADER (14 bytes) and BITMAPINFOHEADER (40 bytes), for 16 bits
// followed by the red, green and blue masks, then the rows from the bottom up.

#include "platform/graphics/BmpFile.h"

#include <cstdint>

namespace platform {

namespace {

void Put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

std::string EncodeBmp(const QImage& source, int bits) {
    if (bits != 16 && bits != 32) bits = 24;
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t width = static_cast<std::uint32_t>(image.width());
    const std::uint32_t height = static_cast<std::uint32_t>(image.height());
    const std::uint32_t rowBytes = ((width * static_cast<std::uint32_t>(bits) + 31) / 32) * 4;
    const std::uint32_t masksBytes = bits == 16 ? 12 : 0;
    const std::uint32_t offset = 14 + 40 + masksBytes;
    const std::uint32_t imageBytes = rowBytes * height;

    std::string out;
    out.reserve(offset + imageBytes);
    // File header.
    out += "BM";
    Put32(out, offset + imageBytes);
    Put32(out, 0);
    Put32(out, offset);
    // Info header.
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);  // positive: bottom-up
    Put16(out, 1);       // planes
    Put16(out, static_cast<std::uint32_t>(bits));
    Put32(out, bits == 16 ? 3 : 0);  // BI_BITFIELDS for 16 bits, else BI_RGB
    Put32(out, imageBytes);
    Put32(out, 3780);  // 96 dpi in pixels per metre
    Put32(out, 3780);
    Put32(out, 0);  // colours used
    Put32(out, 0);  // important colours
    if (bits == 16) {
        Put32(out, 0xF800);
        Put32(out, 0x07E0);
        Put32(out, 0x001F);
    }

    // The rows are written in place into the file's bytes, sized once; the padding stays zero.
    out.resize(offset + imageBytes, '\0');
    auto* pixels = reinterpret_cast<unsigned char*>(out.data() + offset);
    for (std::uint32_t row = 0; row < height; ++row) {
        const QRgb* line =
            reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(height - 1 - row)));
        unsigned char* at = pixels + static_cast<std::size_t>(row) * rowBytes;
        for (std::uint32_t x = 0; x < width; ++x) {
            const QRgb px = line[x];
            const std::uint32_t r = static_cast<std::uint32_t>(qRed(px));
            const std::uint32_t g = static_cast<std::uint32_t>(qGreen(px));
            const std::uint32_t b = static_cast<std::uint32_t>(qBlue(px));
            if (bits == 16) {
                // Rounded to the nearest level of 5 and 6 bits.
                const std::uint32_t r5 = (r * 31 + 127) / 255;
                const std::uint32_t g6 = (g * 63 + 127) / 255;
                const std::uint32_t b5 = (b * 31 + 127) / 255;
                const std::uint32_t v = (r5 << 11) | (g6 << 5) | b5;
                *at++ = static_cast<unsigned char>(v & 0xFF);
                *at++ = static_cast<unsigned char>(v >> 8);
            } else {
                *at++ = static_cast<unsigned char>(b);
                *at++ = static_cast<unsigned char>(g);
                *at++ = static_cast<unsigned char>(r);
                if (bits == 32) *at++ = 0;
            }
        }
    }
    return out;
}

}  // namespace platform
