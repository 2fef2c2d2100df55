// Metafiles: the EMF and WMF records as the formats lay them out, and playback onto a canvas
// giving the picture that direct drawing gives.

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

#include "LittleEndian.h"
#include "SamplePictures.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Metafile.h"

namespace platform {
namespace {

using testing::I16;
using testing::I32;
using testing::U16;
using testing::U32;

struct EmfRecord {
    std::uint32_t type;
    std::size_t at;
    std::uint32_t size;
};

// Walks the records; fails the test when a size does not add up.
std::vector<EmfRecord> WalkEmf(const std::string& b) {
    std::vector<EmfRecord> out;
    std::size_t at = 0;
    while (at + 8 <= b.size()) {
        const std::uint32_t type = U32(b, at);
        const std::uint32_t size = U32(b, at + 4);
        EXPECT_GE(size, 8u);
        EXPECT_EQ(size % 4, 0u) << "record " << type;
        if (size < 8 || at + size > b.size()) break;
        out.push_back({type, at, size});
        at += size;
    }
    EXPECT_EQ(at, b.size());
    return out;
}

// One of every primitive under the 0.1 mm mapping.
void DrawEveryPrimitive(Canvas& c) {
    c.SetMapMode(MapMode::LoMetric);
    c.SetWindowOrigin(0, 1058);  // logical (0, 0) at the lower-left of a 400 x 400 pixel frame
    c.SetPen({colors::kRed, 5, PenStyle::Solid});
    c.MoveTo(100, 100);
    c.LineTo(900, 100);
    const std::vector<Point> pts{{100, 200}, {500, 400}, {900, 200}};
    c.Polyline(pts);
    c.SetBrush({colors::kYellow, BrushStyle::DiagCross});
    c.Polygon(pts);
    c.Rectangle(100, 900, 400, 600);
    c.Ellipse(500, 900, 800, 600);
    c.Arc(100, 500, 300, 300, 300, 400, 200, 500);
    c.Pie(600, 500, 800, 300, 800, 400, 700, 500);
    c.SetPixel(50, 50, colors::kBlue);
    c.SetBrush({colors::kAqua, BrushStyle::Solid});
    c.Rectangle(900, 900, 1000, 800);
    c.TextOut(100, 1000, "Sisällä");
    Bitmap logo(5, 3);
    logo.GetCanvas().SetPixel(0, 0, colors::kRed);
    c.StretchDraw(850, 150, 1000, 50, logo);
    c.IntersectClipRect(0, 1058, 500, 0);
    c.MoveTo(0, 0);
    c.LineTo(1000, 1000);
}

TEST(Emf, RecordsFollowTheFormat) {
    Metafile mf(400, 400);
    DrawEveryPrimitive(mf.GetCanvas());
    const std::string b = mf.ToEmfBytes();
    const std::vector<EmfRecord> records = WalkEmf(b);
    ASSERT_GE(records.size(), 10u);
    // Header: signature, total bytes and records, the 96-dpi reference device.
    EXPECT_EQ(records.front().type, 1u);
    EXPECT_EQ(U32(b, 40), 0x464D4520u);
    EXPECT_EQ(U32(b, 48), b.size());
    EXPECT_EQ(U32(b, 52), records.size());
    EXPECT_EQ(I32(b, 72) * 254, I32(b, 80) * 960);  // pixels per millimetre = 96 / 25.4
    EXPECT_EQ(I32(b, 32), static_cast<int>(std::lround(400 * 2540.0 / 96)));  // frame, 0.01 mm
    EXPECT_EQ(records.back().type, 14u);                                      // EMR_EOF

    std::map<std::uint32_t, int> count;
    for (const EmfRecord& r : records) count[r.type]++;
    for (std::uint32_t type : {27u, 54u, 4u, 3u, 43u, 42u, 45u, 47u, 15u, 84u, 38u, 39u, 82u, 30u})
        EXPECT_GT(count[type], 0) << "record type " << type;
    // The picture: a 24-bit DIB of 5 x 3 pixels (rows of 16 bytes) after the record's fixed part.
    for (const EmfRecord& r : records)
        if (r.type == 81) {
            EXPECT_EQ(U32(b, r.at + 48), 80u);
            EXPECT_EQ(U32(b, r.at + 60), 48u);
            EXPECT_EQ(r.size, 120u + 48u);
            EXPECT_EQ(I32(b, r.at + 80 + 4), 5);
            EXPECT_EQ(static_cast<unsigned char>(b[r.at + 120 + 2 * 16 + 2]), 255u);  // red, top row
        }
    EXPECT_EQ(count[81], 1);
    // Hatched fills: lines inside a clip path between a saved and restored state.
    for (std::uint32_t type : {33u, 59u, 60u, 67u, 34u}) EXPECT_GT(count[type], 0) << type;
    EXPECT_EQ(count[33], count[34]);

    // Co-ordinates are device pixels: the first line ends at logical (900, 100), that is
    // pixel (340, 362) of the frame.
    for (const EmfRecord& r : records)
        if (r.type == 54) {
            EXPECT_EQ(I32(b, r.at + 8), 340);
            EXPECT_EQ(I32(b, r.at + 12), 362);
            break;
        }
    // The text record holds UTF-16 and one advance per character.
    for (const EmfRecord& r : records)
        if (r.type == 84) {
            const std::uint32_t n = U32(b, r.at + 44);
            ASSERT_EQ(n, 7u);
            const std::uint32_t off = U32(b, r.at + 48);
            EXPECT_EQ(U16(b, r.at + off + 3 * 2), 0x00E4u);  // the a with dots
            const std::uint32_t offDx = U32(b, r.at + 72);
            EXPECT_LE(offDx + 4 * n, r.size);
        }
}

TEST(Wmf, PlaceableHeaderAndRecordsFollowTheFormat) {
    Metafile mf(400, 300);
    DrawEveryPrimitive(mf.GetCanvas());
    const std::string b = mf.ToWmfBytes();
    ASSERT_GT(b.size(), 40u);
    EXPECT_EQ(U32(b, 0), 0x9AC6CDD7u);
    EXPECT_EQ(I16(b, 10), 400);
    EXPECT_EQ(I16(b, 12), 300);
    EXPECT_EQ(U16(b, 14), 96u);
    std::uint32_t checksum = 0;
    for (std::size_t i = 0; i < 20; i += 2) checksum ^= U16(b, i);
    EXPECT_EQ(U16(b, 20), checksum);
    const std::size_t h = 22;
    EXPECT_EQ(U16(b, h + 2), 9u);
    EXPECT_EQ(U32(b, h + 6) * 2, b.size() - h);  // size in 16-bit words

    std::map<std::uint32_t, int> count;
    std::uint32_t largest = 0;
    std::size_t at = h + 18;
    std::uint32_t last = 0xFFFF;
    while (at + 6 <= b.size()) {
        const std::uint32_t words = U32(b, at);
        ASSERT_GE(words, 3u);
        last = U16(b, at + 4);
        count[last]++;
        largest = std::max(largest, words);
        at += words * 2;
    }
    EXPECT_EQ(at, b.size());
    EXPECT_EQ(last, 0u);  // META_EOF
    EXPECT_EQ(U32(b, h + 12), largest);
    for (std::uint32_t fn : {0x0214u, 0x0213u, 0x0325u, 0x0324u, 0x041Bu, 0x0418u, 0x0817u, 0x081Au, 0x041Fu,
                             0x0A32u, 0x02FAu, 0x02FCu, 0x02FBu, 0x0416u, 0x001Eu, 0x0127u})
        EXPECT_GT(count[fn], 0) << std::hex << fn;
}

TEST(Wmf, ObjectTableStaysSmallUnderALongClip) {
    // A thousand bars of their own colours inside one clip.
    Metafile mf(400, 300);
    Canvas& c = mf.GetCanvas();
    c.IntersectClipRect(10, 10, 390, 290);
    for (int i = 0; i < 1000; ++i) {
        c.SetBrush({Color{static_cast<std::uint8_t>(i % 256), static_cast<std::uint8_t>(i / 4), 0},
                    BrushStyle::Solid});
        c.Rectangle(i % 380, 20, i % 380 + 3, 200);
    }
    const std::string b = mf.ToWmfBytes();
    EXPECT_LT(U16(b, 22 + 10), 200u);  // objects in the table
    EXPECT_EQ(U32(b, 22 + 6) * 2, b.size() - 22);
}

// Fraction of pixels that differ by more than a small amount in any channel.
double Mismatch(const Bitmap& a, const Bitmap& b) {
    int differ = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Color p = a.Pixel(x, y);
            const Color q = b.Pixel(x, y);
            if (std::abs(p.r - q.r) > 24 || std::abs(p.g - q.g) > 24 || std::abs(p.b - q.b) > 24) ++differ;
        }
    return static_cast<double>(differ) / (a.Width() * a.Height());
}

TEST(Metafile, PlayedPictureLooksLikeDirectDrawing) {
    Bitmap direct(640, 480);
    testing::DrawWallSection(direct.GetCanvas(), 640, 480);
    Metafile mf(640, 480);
    testing::DrawWallSection(mf.GetCanvas(), 640, 480);
    Bitmap played(640, 480);
    mf.Play(played.GetCanvas(), {0, 0, 640, 480});
    EXPECT_LT(Mismatch(direct, played), 0.002);
    // Played at half size into a corner of a page under 0.1 mm mapping, it stays in its box.
    Bitmap page(640, 480);
    Canvas& c = page.GetCanvas();
    c.SetMapMode(MapMode::LoMetric);
    mf.Play(c, {0, 0, 847, -635});  // 320 x 240 pixels
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            if (x > 321 || y > 241) {
                ASSERT_EQ(page.Pixel(x, y), colors::kWhite) << x << "," << y;
            }
        }
    EXPECT_EQ(c.GetMapMode(), MapMode::LoMetric);  // the target's state is kept
}

}  // namespace
}  // namespace platform
