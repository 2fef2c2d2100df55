// Bitmap: a QImage with a canvas drawing on it, BMP writing and BMP/PNG reading.

#include "platform/graphics/Bitmap.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"
#include "platform/graphics/BmpFile.h"
#include "platform/graphics/PainterDraw.h"
#include "platform/graphics/QtConvert.h"

namespace platform {

struct Bitmap::Impl {
    QImage image;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<BitmapCanvas> canvas;

    // Drawing happens through one painter, started on the first primitive after a pause.
    QPainter& Painter(const Canvas& c);
    void EndPaint() {
        if (painter) {
            painter->end();
            painter.reset();
        }
    }
};

// The bitmap's canvas: draws with the bitmap's painter in pixels of the bitmap.
class Bitmap::BitmapCanvas : public Canvas {
  public:
    explicit BitmapCanvas(Bitmap::Impl* impl) : impl_(impl) {}
    Point DeviceSize() const override { return {impl_->image.width(), impl_->image.height()}; }

  protected:
    void DoLine(Point from, Point to) override { painterdraw::Line(P(), *this, from, to); }
    void DoPolyline(std::span<const Point> points) override { painterdraw::Polyline(P(), *this, points); }
    void DoPolygon(std::span<const Point> points) override { painterdraw::Polygon(P(), *this, points); }
    void DoRectangle(const Rect& box, bool outline) override {
        painterdraw::Rectangle(P(), *this, box, outline);
    }
    void DoEllipse(const Rect& box) override { painterdraw::Ellipse(P(), *this, box); }
    void DoArc(const Rect& box, Point start, Point end, bool pie) override {
        painterdraw::Arc(P(), *this, box, start, end, pie);
    }
    void DoSetPixel(Point at, Color color) override { painterdraw::SetPixel(P(), *this, at, color); }
    void DoText(Point at, std::string_view text) override { painterdraw::Text(P(), *this, at, text); }
    void DoImage(const Rect& box, const Bitmap& bitmap) override {
        // Drawing a bitmap into itself needs a copy of its pixels first.
        const QImage source =
            bitmap.impl_.get() == impl_ ? MadePicture(impl_->image.copy(), impl_->image) : bitmap.Image();
        painterdraw::Image(P(), *this, box, source);
    }
    void ClipChanged() override {
        if (impl_->painter) painterdraw::Clip(*impl_->painter, *this);
    }

  private:
    QPainter& P() { return impl_->Painter(*this); }
    Bitmap::Impl* impl_;
};

QPainter& Bitmap::Impl::Painter(const Canvas& c) {
    if (!painter) {
        painter = std::make_unique<QPainter>(&image);
        painterdraw::Clip(*painter, c);
    }
    return *painter;
}

namespace {

QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull() && width > 0 && height > 0) throw std::bad_alloc();
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

// Bits per pixel from a BMP file's first bytes (file and info header); 24 when they are too few.
int BmpBitsPerPixel(const std::string& head) {
    if (head.size() < 30) return 24;
    return static_cast<std::uint8_t>(head[28]) | (static_cast<std::uint8_t>(head[29]) << 8);
}

// The fields of a BMP file's headers that say how large its picture is and how its pixels are
// kept; false when `head` (the file's first 34 bytes, or all of a shorter file) cannot hold them.
struct BmpHeader {
    long long width = 0;
    long long height = 0;  // rows, whichever way they run
    long long offset = 0;  // where the pixels begin
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
};

bool ReadBmpHeader(const std::string& head, BmpHeader& h) {
    if (head.size() < 34) return false;
    auto u16 = [&head](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(head[at])) |
               (static_cast<std::uint32_t>(static_cast<std::uint8_t>(head[at + 1])) << 8);
    };
    auto u32 = [&u16](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    const std::uint32_t headerSize = u32(14);
    // The sizes of the BMP headers there are; anything else is no BMP.
    if (headerSize != 12 && headerSize != 16 && headerSize != 40 && headerSize != 52 && headerSize != 56 &&
        headerSize != 64 && headerSize != 108 && headerSize != 124)
        return false;
    h.offset = u32(10);
    // The old 12-byte header has 16-bit sizes and no compression field; the others signed 32-bit
    // sizes, a negative height for rows that run down.
    if (headerSize == 12) {
        h.width = u16(18);
        h.height = u16(20);
        h.bits = u16(24);
        h.compression = 0;
    } else {
        h.width = static_cast<std::int32_t>(u32(18));
        h.height = std::llabs(static_cast<long long>(static_cast<std::int32_t>(u32(22))));
        h.bits = u16(28);
        h.compression = u32(30);
    }
    return true;
}

// Whether a BMP file of the given size in pixels (as the reader reports it) holds the pixel rows
// its header declares: Bitmap::kOk, kPixelsMissing when it ends before them, kBadFormat for a depth
// a BMP cannot have. A damaged header can claim millions of rows in a file of a few bytes; the
// reader would allocate and fill the whole picture for nothing, and a file cut short would show
// its missing rows black. Run-length compressed pictures can legitimately be far smaller than
// their pixels; they are left to the reader and the pixel cap.
int BmpHoldsItsPixels(const std::string& head, long long fileSize, long long width, long long height) {
    BmpHeader h;
    if (!ReadBmpHeader(head, h)) return Bitmap::kBadFormat;
    const std::uint32_t bits = h.bits;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return Bitmap::kBadFormat;
    if (h.compression == 1 || h.compression == 2) return Bitmap::kOk;
    if (width <= 0 || height <= 0) return width == 0 || height == 0 ? Bitmap::kOk : Bitmap::kBadFormat;
    const long long rowBytes = (width * bits + 31) / 32 * 4;
    if (h.offset > fileSize || height > (fileSize - h.offset) / rowBytes) return Bitmap::kPixelsMissing;
    return Bitmap::kOk;
}

}  // namespace

QImage MadePicture(QImage made, const QImage& from) {
    if (made.isNull() && !from.isNull()) throw std::bad_alloc();
    return made;
}

bool Bitmap::SizeAllowed(long long width, long long height) {
    return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

Bitmap::Bitmap() : impl_(std::make_unique<Impl>()) {}

Bitmap::Bitmap(int width, int height, int bitsPerPixel) : Bitmap() {
    SetSize(width, height);
    SetBitsPerPixel(bitsPerPixel);
}

Bitmap::~Bitmap() { impl_->EndPaint(); }

Bitmap::Bitmap(const Bitmap& other) : Bitmap() {
    impl_->image = MadePicture(other.Image().copy(), other.Image());
    bitsPerPixel_ = other.bitsPerPixel_;
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        QImage copy = MadePicture(other.Image().copy(), other.Image());
        impl_->EndPaint();
        impl_->image = std::move(copy);
        bitsPerPixel_ = other.bitsPerPixel_;
    }
    return *this;
}

bool Bitmap::SetSize(int width, int height) {
    if (!SizeAllowed(width, height)) return false;
    impl_->EndPaint();
    impl_->image = WhiteImage(width, height);
    return true;
}

int Bitmap::Width() const { return impl_->image.width(); }
int Bitmap::Height() const { return impl_->image.height(); }

void Bitmap::SetBitsPerPixel(int bits) { bitsPerPixel_ = (bits == 16 || bits == 32) ? bits : 24; }

Canvas& Bitmap::GetCanvas() {
    if (!impl_->canvas) impl_->canvas = std::make_unique<BitmapCanvas>(impl_.get());
    return *impl_->canvas;
}

void Bitmap::Clear(Color color) {
    impl_->EndPaint();
    impl_->image.fill(qtconvert::ToQColor(color));
}

Color Bitmap::Pixel(int x, int y) const {
    const QImage& image = Image();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return colors::kWhite;
    const QRgb px = image.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(px)), static_cast<std::uint8_t>(qGreen(px)),
            static_cast<std::uint8_t>(qBlue(px))};
}

const QImage& Bitmap::Image() const {
    impl_->EndPaint();
    return impl_->image;
}

void Bitmap::SetImage(const QImage& image) {
    QImage converted = MadePicture(image.convertToFormat(QImage::Format_RGB32), image);
    impl_->EndPaint();
    impl_->image = std::move(converted);
}

std::string Bitmap::ToBmpBytes() const { return EncodeBmp(Image(), bitsPerPixel_); }

int Bitmap::SaveToFile(const std::string& path) const {
    return WriteFileAtomically(NativePath(path), ToBmpBytes()) ? kOk : kCannotOpen;
}

int ReadPicture(const std::string& path, QImage& picture, int* fileBits) {
    // The kind is told by the file's first bytes, and only the BMP and PNG readers ever see the
    // file: no other image reader is loaded or tried on outside input.
    // Only a regular file is read (never a device or a fifo), and the readers below read from
    // the file that was checked.
    const int fd = OpenRegularFile(NativePath(path));
    if (fd < 0) return Bitmap::kCannotOpen;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Bitmap::kCannotOpen;
    }
    const QByteArray first = file.peek(34);
    const std::string head(first.constData(), static_cast<std::size_t>(first.size()));
    QByteArray format;
    if (head.size() >= 2 && head.compare(0, 2, "BM") == 0) format = "bmp";
    if (head.size() >= 8 && head.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) == 0) format = "png";
    if (format.isEmpty()) return Bitmap::kBadFormat;
    // A BMP's size is read from its header first: Qt's reader gives no size at all for a picture
    // beyond its own limit, and such a file would pass for no picture rather than a too large one.
    if (BmpHeader h; format == "bmp" && ReadBmpHeader(head, h) && h.width > 0 && h.height > 0 &&
                     !Bitmap::SizeAllowed(h.width, h.height))
        return Bitmap::kTooLarge;
    QImageReader reader(&file, format);
    reader.setDecideFormatFromContent(false);
    // The size is read from the header before any pixel is; a damaged header claiming a huge
    // picture is refused here, and a BMP cut short (whose missing rows the reader would fill
    // with black) before it is read.
    QSize size = reader.size();
    // Qt's BMP reader gives the header's height as it stands, negative for a picture stored top
    // row first; such a file is as valid as any other and reads the right way up.
    if (format == "bmp" && size.height() < 0 && size.height() > INT_MIN) size.setHeight(-size.height());
    if (!size.isValid()) return Bitmap::kBadFormat;
    if (!Bitmap::SizeAllowed(size.width(), size.height())) return Bitmap::kTooLarge;
    if (format == "bmp")
        if (const int held = BmpHoldsItsPixels(head, file.size(), size.width(), size.height()); held != Bitmap::kOk)
            return held;
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        // The readers tell no failed allocation from damaged data. A picture of the size the
        // header gave that cannot be had now means memory ran out, not that the file is bad.
        if (QImage(size, QImage::Format_RGB32).isNull()) return Bitmap::kOutOfMemory;
        return Bitmap::kBadFormat;
    }
    if (fileBits) *fileBits = format == "bmp" ? BmpBitsPerPixel(head) : (image.hasAlphaChannel() ? 32 : 24);
    picture = image;
    return Bitmap::kOk;
}

int Bitmap::LoadFromFile(const std::string& path) {
    QImage image;
    int fileBits = 24;
    if (const int rc = ReadPicture(path, image, &fileBits); rc != kOk) return rc;
    QImage converted = image.convertToFormat(QImage::Format_RGB32);
    if (converted.isNull()) return kOutOfMemory;
    impl_->EndPaint();
    impl_->image = std::move(converted);
    if (fileBits == 16) {
        // The reader widens 5 and 6 bit levels by shifting alone (31 becomes 248); repeating the high
        // bits in the low ones gives the full range, so white stays white.
        for (int y = 0; y < impl_->image.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(impl_->image.scanLine(y));
            for (int x = 0; x < impl_->image.width(); ++x) {
                const int r = qRed(line[x]);
                const int g = qGreen(line[x]);
                const int b = qBlue(line[x]);
                line[x] = qRgb(r | (r >> 5), g | (g >> 6), b | (b >> 5));
            }
        }
    }
    SetBitsPerPixel(fileBits);
    return kOk;
}

}  // namespace platform
