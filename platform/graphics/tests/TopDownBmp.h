#pragma once
// A small BMP file stored top row first (a negative height in its header), as many programs write
// them, at 1, 8, 24 or 32 bits, for the tests of picture loading.

#include <cstdint>
#include <string>

#include "platform/graphics/Canvas.h"

namespace platform::testing {

// The picture of TopDownBmp: three pixels wide, two high, its top row given first.
inline Color TopDownPixel(int bits, int x, int y) {
    static const Color kColours[2][3] = {{{200, 30, 40}, {20, 180, 60}, {10, 40, 220}},
                                         {colors::kWhite, colors::kBlack, colors::kWhite}};
    if (bits == 1) return ((x + y) % 2 == 0) ? colors::kBlack : colors::kWhite;
    return kColours[y][x];
}

// The file, its rows top first; for 1 and 8 bits with a palette of the colours used.
inline std::string TopDownBmp(int bits) {
    std::string b;
    auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const int width = 3, height = 2;
    const std::uint32_t rowBytes = (width * bits + 31) / 32 * 4;
    const std::uint32_t entries = bits == 1 ? 2 : bits == 8 ? 6 : 0;
    const std::uint32_t offset = 14 + 40 + 4 * entries;
    const std::uint32_t pixelBytes = rowBytes * height;
    b += "BM";
    put(offset + pixelBytes, 4);
    put(0, 4);
    put(offset, 4);
    put(40, 4);
    put(width, 4);
    put(static_cast<std::uint32_t>(-height), 4);  // rows run down
    put(1, 2);
    put(static_cast<std::uint32_t>(bits), 2);
    put(0, 4);  // BI_RGB
    put(pixelBytes, 4);
    put(3780, 4);
    put(3780, 4);
    put(entries, 4);
    put(0, 4);
    // Palette: for 1 bit black and white, for 8 bits the six colours by row and column.
    auto bgr = [](Color c) { return static_cast<std::uint32_t>(c.b) | (c.g << 8) | (c.r << 16); };
    if (bits == 1) {
        put(bgr(colors::kBlack), 4);
        put(bgr(colors::kWhite), 4);
    }
    if (bits == 8)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) put(bgr(TopDownPixel(bits, x, y)), 4);
    for (int y = 0; y < height; ++y) {
        std::string row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const Color c = TopDownPixel(bits, x, y);
            if (bits == 1) {
                if (c == colors::kWhite) row[0] = static_cast<char>(row[0] | (0x80 >> x));
            } else if (bits == 8) {
                row[static_cast<std::size_t>(x)] = static_cast<char>(y * width + x);
            } else {
                const std::size_t at = static_cast<std::size_t>(x * bits / 8);
                row[at] = static_cast<char>(c.b);
                row[at + 1] = static_cast<char>(c.g);
                row[at + 2] = static_cast<char>(c.r);
            }
        }
        b += row;
    }
    return b;
}

}  // namespace platform::testing
