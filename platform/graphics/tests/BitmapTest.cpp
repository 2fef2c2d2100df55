// Bitmaps: BMP files as written (header fields, depths, padding), read back, and damaged input.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <fstream>

#include <sys/stat.h>

#include "AllocationCap.h"
#include "LittleEndian.h"
#include "RunLengthBmp.h"
#include "TopDownBmp.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Metafile.h"

namespace platform {
namespace {

using testing::U16;
using testing::U32;
using testing::RunLengthBmp;
using testing::TopDownBmp;
using testing::TopDownPixel;

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A picture with colours that 16 bits cannot hold exactly.
void Paint(Bitmap& bmp) {
    Canvas& c = bmp.GetCanvas();
    c.SetPen({colors::kBlack, 1, PenStyle::Clear});
    c.SetBrush({Color{200, 80, 60}, BrushStyle::Solid});
    c.Rectangle(0, 0, bmp.Width() / 2, bmp.Height());
    c.SetBrush({Color{13, 250, 127}, BrushStyle::Solid});
    c.Rectangle(bmp.Width() / 2, 0, bmp.Width(), bmp.Height() / 2);
    c.SetPixel(bmp.Width() - 1, bmp.Height() - 1, colors::kBlue);
}

class BitmapFiles : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    std::string Path(const char* name) { return dir.filePath(name).toStdString(); }
};

TEST_F(BitmapFiles, SixteenBitChartPictureHasTheExpectedHeaderAndSize) {
    Bitmap bmp(600, 400, 16);
    Paint(bmp);
    const std::string b = bmp.ToBmpBytes();
    ASSERT_EQ(b.size(), 14u + 40u + 12u + 600u * 2u * 400u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(U32(b, 10), 66u);  // pixels after the headers and masks
    EXPECT_EQ(U32(b, 18), 600u);
    EXPECT_EQ(U32(b, 22), 400u);  // bottom-up
    EXPECT_EQ(U16(b, 28), 16u);
    EXPECT_EQ(U32(b, 30), 3u);  // BI_BITFIELDS
    EXPECT_EQ(U32(b, 54), 0xF800u);
    EXPECT_EQ(U32(b, 58), 0x07E0u);
    EXPECT_EQ(U32(b, 62), 0x001Fu);
    // The first stored row is the bottom one: its last pixel is the blue dot.
    EXPECT_EQ(U16(b, 66 + 599 * 2), 0x001Fu);
}

TEST_F(BitmapFiles, RowsArePaddedToFourBytes) {
    Bitmap bmp(3, 2, 24);
    const std::string b = bmp.ToBmpBytes();
    EXPECT_EQ(b.size(), 54u + 2u * 12u);
    EXPECT_EQ(U32(b, 34), 24u);  // image bytes
    EXPECT_EQ(b.substr(54 + 9, 3), std::string(3, '\0'));
    EXPECT_EQ(b.substr(54 + 21, 3), std::string(3, '\0'));
}

TEST_F(BitmapFiles, EveryDepthReadsBackAsDrawn) {
    for (int bits : {16, 24, 32}) {
        Bitmap bmp(61, 37, bits);
        Paint(bmp);
        const std::string path = Path("round.bmp");
        ASSERT_EQ(bmp.SaveToFile(path), Bitmap::kOk);
        Bitmap back;
        ASSERT_EQ(back.LoadFromFile(path), Bitmap::kOk) << bits;
        EXPECT_EQ(back.BitsPerPixel(), bits == 16 ? 16 : bits);
        ASSERT_EQ(back.Width(), 61);
        ASSERT_EQ(back.Height(), 37);
        // 5-6-5 keeps red and blue within 4 levels and green within 2; the others are exact.
        const int tolRB = bits == 16 ? 4 : 0;
        const int tolG = bits == 16 ? 2 : 0;
        for (Point p : {Point{5, 5}, Point{50, 5}, Point{60, 36}, Point{50, 30}}) {
            const Color a = bmp.Pixel(p.x, p.y);
            const Color r = back.Pixel(p.x, p.y);
            EXPECT_NEAR(r.r, a.r, tolRB) << bits << " at " << p.x << "," << p.y;
            EXPECT_NEAR(r.g, a.g, tolG) << bits;
            EXPECT_NEAR(r.b, a.b, tolRB) << bits;
        }
    }
}

// A name is Windows-1252 text, as the file dialog gives it: the file gets its real name on disk
// and is read back by it.
TEST_F(BitmapFiles, NamesAreWindows1252Text) {
    Bitmap bmp(20, 10, 24);
    Paint(bmp);
    const std::string folder = dir.path().toStdString() + "/";
    ASSERT_EQ(bmp.SaveToFile(folder + "Pääty.bmp"), Bitmap::kOk);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Pääty.bmp"))));
    Bitmap back;
    EXPECT_EQ(back.LoadFromFile(folder + "Pääty.bmp"), Bitmap::kOk);
    EXPECT_EQ(back.Pixel(19, 9), bmp.Pixel(19, 9));
    Metafile picture(20, 10);
    ASSERT_EQ(picture.SaveToFile(folder + "Pääty.emf"), Metafile::kOk);
    ASSERT_EQ(picture.SaveAsWmf(folder + "Pääty.wmf"), Metafile::kOk);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Pääty.emf"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Pääty.wmf"))));
}

TEST_F(BitmapFiles, PngReadsAndOtherFormatsAreRefused) {
    QImage png(8, 4, QImage::Format_RGB32);
    png.fill(QColor(10, 20, 30));
    ASSERT_TRUE(png.save(QString::fromStdString(Path("logo1.png"))));
    Bitmap bmp;
    ASSERT_EQ(bmp.LoadFromFile(Path("logo1.png")), Bitmap::kOk);
    EXPECT_EQ(bmp.Pixel(7, 3), (Color{10, 20, 30}));
    WriteBytes(Path("logo1.jpg"), std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11));
    EXPECT_EQ(bmp.LoadFromFile(Path("logo1.jpg")), Bitmap::kBadFormat);
    EXPECT_EQ(bmp.LoadFromFile(Path("missing.bmp")), Bitmap::kCannotOpen);
    // A device or a fifo is refused at once (opening a fifo used to wait for a writer).
    ASSERT_EQ(::mkfifo(Path("putki.bmp").c_str(), 0600), 0);
    EXPECT_EQ(bmp.LoadFromFile(Path("putki.bmp")), Bitmap::kCannotOpen);
    EXPECT_EQ(bmp.LoadFromFile("/dev/zero"), Bitmap::kCannotOpen);
    EXPECT_EQ(bmp.Width(), 8);  // a failed read leaves the picture as it was
}

TEST_F(BitmapFiles, DamagedFilesGiveCodesNotCrashes) {
    Bitmap good(20, 10, 24);
    const std::string bytes = good.ToBmpBytes();
    std::string huge = bytes;
    huge[18] = '\xFF';  // width 0x7FFF00FF-ish and height the same: far beyond the limit
    huge[19] = '\xFF';
    huge[20] = '\xFF';
    huge[21] = '\x7F';
    huge[22] = '\xFF';
    huge[23] = '\xFF';
    huge[24] = '\xFF';
    huge[25] = '\x00';
    std::string badDepth = bytes;
    badDepth[28] = 7;
    // A few bytes claiming four million rows of three pixels: within the pixel cap, but the file
    // holds none of them.
    std::string tall = Bitmap(3, 2, 16).ToBmpBytes();
    tall[22] = '\x02';
    tall[23] = '\x00';
    tall[24] = '\x40';
    tall[25] = '\x00';
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty.bmp", ""},
        {"short.bmp", bytes.substr(0, 30)},
        {"cut.bmp", bytes.substr(0, bytes.size() / 2)},
        {"huge.bmp", huge},
        {"tall.bmp", tall},
        {"depth.bmp", badDepth},
        {"text.bmp", std::string("BM this is not a picture at all")},
    };
    for (const auto& c : cases) {
        WriteBytes(Path(c.name), c.content);
        Bitmap bmp(2, 2);
        const int rc = bmp.LoadFromFile(Path(c.name));
        EXPECT_LT(rc, 0) << c.name;
        EXPECT_EQ(bmp.Width(), 2) << c.name;
    }
}

// A BMP cut short is told apart from a damaged one: its pixels are missing. Whole, it reads.
TEST_F(BitmapFiles, ABmpCutShortLacksItsPixels) {
    const std::string whole = Bitmap(60, 40, 24).ToBmpBytes();
    const std::size_t row = 60 * 3;
    const struct {
        std::size_t cut;  // bytes taken off the end
        int rc;
    } cases[] = {
        {0, Bitmap::kOk}, {1, Bitmap::kPixelsMissing}, {row, Bitmap::kPixelsMissing}, {row * 40, Bitmap::kPixelsMissing}};
    for (const auto& c : cases) {
        WriteBytes(Path("lyhyt.bmp"), whole.substr(0, whole.size() - c.cut));
        Bitmap bmp(2, 2);
        EXPECT_EQ(bmp.LoadFromFile(Path("lyhyt.bmp")), c.rc) << c.cut;
    }
}

// A BMP stored top row first (negative height), as many programs write it, reads the right way
// up at every depth that has that form; cut short, it lacks its pixels as any other BMP does.
TEST_F(BitmapFiles, TopRowFirstFilesReadTheRightWayUp) {
    for (const int bits : {1, 8, 24, 32}) {
        SCOPED_TRACE(std::to_string(bits) + " bits");
        const std::string bytes = TopDownBmp(bits);
        WriteBytes(Path("ylhaalta.bmp"), bytes);
        Bitmap bmp;
        ASSERT_EQ(bmp.LoadFromFile(Path("ylhaalta.bmp")), Bitmap::kOk);
        ASSERT_EQ(bmp.Width(), 3);
        ASSERT_EQ(bmp.Height(), 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(bmp.Pixel(x, y), TopDownPixel(bits, x, y)) << x << ", " << y;
        WriteBytes(Path("lyhyt.bmp"), bytes.substr(0, bytes.size() - 1));
        EXPECT_EQ(bmp.LoadFromFile(Path("lyhyt.bmp")), Bitmap::kPixelsMissing);
    }
}

// A run-length file can be tiny and still declare any size: the size is checked against the limits
// before any pixel is allocated, so a few bytes claiming millions of rows cost nothing.
TEST_F(BitmapFiles, RunLengthPicturesAreTakenWithinTheSizeLimits) {
    const struct {
        std::uint32_t width, height;
        int rc;
    } cases[] = {
        {7, 3, Bitmap::kOk},
        {Bitmap::kMaxSide, 2, Bitmap::kOk},
        {7, 4214082, Bitmap::kTooLarge},
        {Bitmap::kMaxSide + 1, 1, Bitmap::kTooLarge},
        {8192, 8192, Bitmap::kTooLarge},  // each side allowed, too many pixels together
        {30000, 30000, Bitmap::kTooLarge},  // beyond what Qt's reader gives a size for
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        WriteBytes(Path("rle.bmp"), RunLengthBmp(c.width, c.height));
        Bitmap bmp(2, 2);
        ASSERT_EQ(bmp.LoadFromFile(Path("rle.bmp")), c.rc);
        if (c.rc != Bitmap::kOk) {
            EXPECT_EQ(bmp.Width(), 2);
            continue;
        }
        EXPECT_EQ(bmp.Width(), static_cast<int>(c.width));
        EXPECT_EQ(bmp.Height(), static_cast<int>(c.height));
        EXPECT_EQ(bmp.Pixel(0, bmp.Height() - 1), colors::kWhite);  // the run, on the bottom row
        EXPECT_EQ(bmp.Pixel(0, 0), colors::kBlack);                 // past the end: the first colour
    }
}

TEST(Bitmap, SizeLimitsAndDrawingResumesAfterSave) {
    Bitmap bmp;
    EXPECT_FALSE(bmp.SetSize(-1, 10));
    EXPECT_FALSE(bmp.SetSize(100000, 100000));
    ASSERT_TRUE(bmp.SetSize(10, 10));
    Canvas& c = bmp.GetCanvas();
    c.SetPixel(1, 1, colors::kRed);
    EXPECT_EQ(bmp.Pixel(1, 1), colors::kRed);  // reading ends the drawing...
    c.SetPixel(2, 2, colors::kBlue);           // ...and the same canvas draws on
    EXPECT_EQ(bmp.Pixel(2, 2), colors::kBlue);
    EXPECT_EQ(bmp.Pixel(50, 50), colors::kWhite);
    Bitmap copy = bmp;
    EXPECT_EQ(copy.Pixel(2, 2), colors::kBlue);
}


// A picture drawn a third of its size keeps every thin line as a grey trace (sampling would
// drop two lines in three); a pie's slanted edge is smoothed with in-between colours.
TEST(Bitmap, DrawnSmallerKeepsThinLinesAndPiesAreSmooth) {
    Bitmap lines(240, 60);
    Canvas& lc = lines.GetCanvas();
    lc.SetPen({colors::kBlack, 1, PenStyle::Solid});
    for (int x = 0; x < 240; x += 8) {
        lc.MoveTo(x, 0);
        lc.LineTo(x, 60);
    }
    Bitmap small(80, 20);
    small.GetCanvas().StretchDraw(0, 0, 80, 20, lines);
    for (int k = 0; k < 30; ++k) {
        int darkest = 255;
        const int x = k * 8 / 3;
        for (int dx = -1; dx <= 1; ++dx)
            if (x + dx >= 0 && x + dx < 80) darkest = std::min<int>(darkest, small.Pixel(x + dx, 10).r);
        EXPECT_LT(darkest, 200) << "line " << k << " at x " << k * 8;
    }

    Bitmap pie(100, 100);
    Canvas& pc = pie.GetCanvas();
    pc.SetPen({colors::kBlack, 1, PenStyle::Clear});
    pc.SetBrush({colors::kBlack, BrushStyle::Solid});
    pc.Pie(0, 0, 100, 100, 100, 20, 100, 50);  // from about 30 degrees round to three o'clock
    int between = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const int r = pie.Pixel(x, y).r;
            if (r > 30 && r < 225) ++between;
        }
    EXPECT_GT(between, 50);
}

// Memory that cannot hold a picture is told, never an empty picture that draws as nothing: a
// bitmap made, copied or given pixels throws std::bad_alloc and keeps what it held; a file read
// says out of memory (its read or its conversion to 32 bits), not a bad format.
TEST(Bitmap, MemoryThatCannotHoldAPictureIsToldNotLeftEmpty) {
    SUITE_RUN_UNDER_ALLOCATION_CAP(10);
    // 2000 x 2000 pixels are 16 MB in 32 bits, 12 MB in 24, 4 MB in 8. The pictures that are
    // there already lie in memory of their own, past the cap.
    constexpr int kSide = suite_test::kPastCapSide;
    {
        const suite_test::MemoryPastTheCap memory(suite_test::kPastCapBytes);
        ASSERT_TRUE(memory.Held());
        uchar* held = memory.Bytes();
        const QImage large(held, kSide, kSide, 4 * kSide, QImage::Format_RGB32);
        Bitmap big;
        big.SetImage(large);  // already 32 bits: the pixels are shared, not copied
        ASSERT_EQ(big.Width(), kSide);
        EXPECT_THROW(Bitmap{big}, std::bad_alloc);
        Bitmap small(4, 4);
        EXPECT_THROW(small = big, std::bad_alloc);
        EXPECT_EQ(small.Width(), 4);
        const QImage wide(static_cast<const uchar*>(held), kSide, kSide, 3 * kSide, QImage::Format_RGB888);
        EXPECT_THROW(small.SetImage(wide), std::bad_alloc);
        EXPECT_EQ(small.Width(), 4);
        EXPECT_THROW(Bitmap(kSide, kSide), std::bad_alloc);
        EXPECT_THROW(small.SetSize(kSide, kSide), std::bad_alloc);
    }

    QTemporaryDir dir;
    const struct {
        int bits;
        const char* fails;
    } files[] = {{24, "the read"}, {8, "the conversion to 32 bits"}};
    for (const auto& f : files) {
        const std::string path = dir.filePath("kuva.bmp").toStdString();
        suite_test::WriteGreyBmp(path, kSide, kSide, f.bits);
        Bitmap picture(3, 3);
        EXPECT_EQ(picture.LoadFromFile(path), Bitmap::kOutOfMemory) << f.fails;
        EXPECT_EQ(picture.Width(), 3) << f.fails;
        QImage read;
        EXPECT_EQ(ReadPicture(path, read), f.bits == 24 ? Bitmap::kOutOfMemory : Bitmap::kOk) << f.fails;
        // What memory can hold still reads, and a damaged file is still a bad format.
        suite_test::WriteGreyBmp(path, 100, 100, f.bits);
        EXPECT_EQ(picture.LoadFromFile(path), Bitmap::kOk) << f.fails;
        WriteBytes(path, "BM" + std::string(60, 'x'));
        EXPECT_EQ(picture.LoadFromFile(path), Bitmap::kBadFormat) << f.fails;
    }
}

}  // namespace
}  // namespace platform
