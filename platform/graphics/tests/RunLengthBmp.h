#pragma once
// A run-length BMP file of any declared size, for the tests and benchmarks of picture loading.

#include <algorithm>
#include <cstdint>
#include <string>

namespace platform::testing {

// An 8-bit run-length BMP of the given size with a black and white palette: a white run at the
// start of the bottom row, then the end-of-picture mark, so that the file stays a few dozen bytes
// whatever size it declares.
inline std::string RunLengthBmp(std::uint32_t width, std::uint32_t height) {
    std::string b;
    auto put32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const std::string runs{static_cast<char>(std::min<std::uint32_t>(width, 255)), 1, 0, 1};
    const std::uint32_t offset = 14 + 40 + 8;
    b += "BM";
    put32(offset + static_cast<std::uint32_t>(runs.size()));
    put32(0);
    put32(offset);
    put32(40);
    put32(width);
    put32(height);
    put32(1 | (8 << 16));  // one plane, 8 bits
    put32(1);              // BI_RLE8
    put32(static_cast<std::uint32_t>(runs.size()));
    put32(3780);
    put32(3780);
    put32(2);
    put32(0);
    put32(0x000000);
    put32(0xFFFFFF);
    return b + runs;
}

}  // namespace platform::testing
