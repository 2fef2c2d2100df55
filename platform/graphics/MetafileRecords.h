#pragma once
// What the EMF and WMF writers share: a recorded primitive turned into device pixels with the
// classic pen, brush and font codes, and a little-endian byte sink.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/RecordingCanvas.h"

namespace platform::metafile {

// Classic pen styles (PS_*), brush styles (BS_*) and hatches (HS_*).
struct DevicePen {
    std::uint32_t style = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 null
    int width = 1;            // pixels
    Color color;
    bool operator==(const DevicePen&) const = default;
};

struct DeviceBrush {
    std::uint32_t style = 0;  // 0 solid, 1 null, 2 hatched
    std::uint32_t hatch = 0;  // 0 horizontal, 1 vertical, 2 fdiagonal, 3 bdiagonal, 4 cross, 5 diagcross
    Color color;
    bool operator==(const DeviceBrush&) const = default;
};

struct DeviceFont {
    int height = -11;  // negative: character (em) height in pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string family;  // Windows-1252
    bool operator==(const DeviceFont&) const = default;
};

DevicePen PenOf(const CanvasRecord& r);
DeviceBrush BrushOf(const CanvasRecord& r);
DeviceFont FontOf(const CanvasRecord& r);
std::uint32_t ColorRef(Color c);

// What a metafile's device context holds as its writer last set it: the selected objects, the
// background and text settings and the clip. A writer writes a record only for what changes;
// nothing is known at the start (the colours hold a value no colour has).
struct DeviceState {
    static constexpr std::uint32_t kUnknownColor = 0xFFFFFFFF;
    std::optional<DevicePen> pen;
    std::optional<DeviceBrush> brush;
    std::optional<DeviceFont> font;
    std::uint32_t bkMode = 0;
    std::uint32_t bkColor = kUnknownColor;
    std::uint32_t textColor = kUnknownColor;
    std::optional<Rect> clip;
    // After a restored device context: its settings are unknown again.
    void ForgetSettings() {
        bkMode = 0;
        bkColor = textColor = kUnknownColor;
    }
};

// A logical point of the record in whole device pixels, kept within +-limit.
Point DevicePoint(const CanvasRecord& r, Point logical, int limit = 1000000);
// A box of the record in device pixels, normalised.
Rect DeviceBox(const CanvasRecord& r, Point a, Point b, int limit = 1000000);

// Advances of each character of a one-line text in whole pixels, summing to its rounded width.
std::vector<int> CharacterAdvances(const Font& font, std::string_view cp1252);

class ByteSink {
  public:
    void U8(std::uint32_t v) { bytes_.push_back(static_cast<char>(v & 0xFF)); }
    void U16(std::uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void I16(int v) { U16(static_cast<std::uint32_t>(static_cast<std::uint16_t>(v))); }
    void I32(int v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v);
    void Bytes(const std::string& s) { bytes_ += s; }
    std::size_t Size() const { return bytes_.size(); }
    std::string& Data() { return bytes_; }
    void Patch32(std::size_t at, std::uint32_t v);
    void Patch16(std::size_t at, std::uint32_t v);

  private:
    std::string bytes_;
};

}  // namespace platform::metafile
