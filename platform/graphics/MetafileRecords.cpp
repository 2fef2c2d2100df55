// Device-pixel forms of recorded primitives for the metafile writers.

#include "platform/graphics/MetafileRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics/QtConvert.h"

#include <QFontMetricsF>

namespace platform::metafile {

DevicePen PenOf(const CanvasRecord& r) {
    DevicePen p;
    p.color = r.pen.color;
    p.width = std::max(1, static_cast<int>(std::lround(r.PenWidthPixels())));
    switch (r.pen.style) {
        case PenStyle::Solid:
            p.style = 0;
            break;
        case PenStyle::Dash:
            p.style = 1;
            break;
        case PenStyle::Dot:
            p.style = 2;
            break;
        case PenStyle::DashDot:
            p.style = 3;
            break;
        case PenStyle::DashDotDot:
            p.style = 4;
            break;
        case PenStyle::Clear:
            p.style = 5;
            break;
    }
    // Dashed styles exist only for one-pixel pens in the classic formats.
    if (p.style >= 1 && p.style <= 4) p.width = 1;
    return p;
}

DeviceBrush BrushOf(const CanvasRecord& r) {
    DeviceBrush b;
    b.color = r.brush.color;
    switch (r.brush.style) {
        case BrushStyle::Solid:
            b.style = 0;
            break;
        case BrushStyle::Clear:
            b.style = 1;
            break;
        case BrushStyle::Horizontal:
            b.style = 2;
            b.hatch = 0;
            break;
        case BrushStyle::Vertical:
            b.style = 2;
            b.hatch = 1;
            break;
        case BrushStyle::FDiagonal:
            b.style = 2;
            b.hatch = 2;
            break;
        case BrushStyle::BDiagonal:
            b.style = 2;
            b.hatch = 3;
            break;
        case BrushStyle::Cross:
            b.style = 2;
            b.hatch = 4;
            break;
        case BrushStyle::DiagCross:
            b.style = 2;
            b.hatch = 5;
            break;
    }
    return b;
}

DeviceFont FontOf(const CanvasRecord& r) {
    DeviceFont f;
    f.height = -std::max(1, qtconvert::FontPixelHeight(r.font.size));
    f.bold = r.font.bold;
    f.italic = r.font.italic;
    f.underline = r.font.underline;
    f.family = r.font.family.substr(0, 31);
    return f;
}

std::uint32_t ColorRef(Color c) {
    return static_cast<std::uint32_t>(c.r) | (static_cast<std::uint32_t>(c.g) << 8) |
           (static_cast<std::uint32_t>(c.b) << 16);
}

Point DevicePoint(const CanvasRecord& r, Point logical, int limit) {
    const PointF d = r.ToDevice(logical);
    auto clamp = [limit](double v) {
        if (!(v > -limit)) return -limit;
        if (!(v < limit)) return limit;
        return static_cast<int>(std::lround(v));
    };
    return {clamp(d.x), clamp(d.y)};
}

Rect DeviceBox(const CanvasRecord& r, Point a, Point b, int limit) {
    const Point da = DevicePoint(r, a, limit);
    const Point db = DevicePoint(r, b, limit);
    return {std::min(da.x, db.x), std::min(da.y, db.y), std::max(da.x, db.x), std::max(da.y, db.y)};
}

std::vector<int> CharacterAdvances(const Font& font, std::string_view cp1252) {
    const QString s = qtconvert::ToQString(cp1252);
    if (!qtconvert::HaveFonts()) return std::vector<int>(static_cast<std::size_t>(s.size()), 0);
    const QFontMetricsF fm(qtconvert::ToQFont(font));
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(s.size()));
    double x = 0.0;
    int placed = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        x += fm.horizontalAdvance(s.at(i));
        const int next = static_cast<int>(std::lround(x));
        out.push_back(next - placed);
        placed = next;
    }
    return out;
}

void ByteSink::F32(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
}

void ByteSink::Patch32(std::size_t at, std::uint32_t v) {
    Patch16(at, v & 0xFFFF);
    Patch16(at + 2, v >> 16);
}

void ByteSink::Patch16(std::size_t at, std::uint32_t v) {
    if (at + 2 > bytes_.size()) return;
    bytes_[at] = static_cast<char>(v & 0xFF);
    bytes_[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

}  // namespace platform::metafile
