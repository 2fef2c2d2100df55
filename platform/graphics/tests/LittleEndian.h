#pragma once
// Reads little-endian fields out of a file image, for the tests that check BMP and metafile
// headers and records field by field.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::testing {

inline std::uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8) |
           (static_cast<std::uint8_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24);
}
inline std::uint32_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8);
}
inline int I32(const std::string& b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }
inline int I16(const std::string& b, std::size_t at) { return static_cast<std::int16_t>(U16(b, at)); }

}  // namespace platform::testing
