#pragma once
// Bitmap: a picture in memory that can be drawn on through a Canvas, saved as a Windows BMP file
// and loaded from BMP or PNG.
//
// Usage
//   platform::Bitmap bmp(600, 400, 16);              // width, height in pixels, bits per pixel
//   platform::Canvas& c = bmp.GetCanvas();           // white at start
//   c.Rectangle(10, 10, 200, 100);
//   int rc = bmp.SaveToFile("pict1.bmp");            // 0 done, negative on failure (below)
//   platform::Bitmap other;
//   rc = other.LoadFromFile("logo1.bmp");            // BMP or PNG
//
//   The canvas stays valid for the bitmap's life and keeps its state; drawing resumes after a save
//   or a read of the pixels. Bits per pixel (16, 24 or 32) is the depth the file is written in:
//   16 is the 5-6-5 form, so colours are then rounded to 32 levels of red and blue and 64 of green.

#include <memory>
#include <string>
#include <QImage>

#include "platform/graphics/Canvas.h"


namespace platform {

// Reads a BMP or PNG file (`path` in Windows-1252) as every picture reader of the suite takes it:
// only a regular file, only by the BMP and PNG readers, no larger than Bitmap::SizeAllowed by its
// header, and a BMP only when it holds every pixel row its header declares. Bitmap::kOk, or
// kCannotOpen, kBadFormat, kTooLarge, kPixelsMissing or kOutOfMemory with `picture` unchanged; `fileBits`, when
// given, gets the depth of the file's pixels. [file]
int ReadPicture(const std::string& path, QImage& picture, int* fileBits = nullptr);

// A picture that Qt made from `from` (a copy, a conversion, a scaled picture), or std::bad_alloc
// when it could not: Qt gives a null picture when memory runs out, which would be drawn as
// nothing and pass for a result.
QImage MadePicture(QImage made, const QImage& from);

class Bitmap {
  public:
    // Result codes of SaveToFile and LoadFromFile.
    static constexpr int kOk = 0;
    static constexpr int kCannotOpen = -1;  // file missing or not writable
    static constexpr int kBadFormat = -2;   // not a picture this reader takes, or damaged
    static constexpr int kTooLarge = -3;    // a side longer than kMaxSide or more than kMaxPixels
    static constexpr int kOutOfMemory = -4; // a picture the file holds, but memory could not hold it
    static constexpr int kPixelsMissing = -5; // a BMP cut short: it ends before the pixel rows its header declares
    // Largest picture taken. The suite's pictures are logos, drawings and screenshots for pages
    // and windows: a side of 16384 pixels is more than a page's at 1200 dpi, and 32 Mi pixels
    // (128 MB as held, 4 bytes a pixel) are the most the picture readers allocate for a colour
    // picture anyway.
    // Bigger sizes are refused before any pixel is allocated, so that a few bytes of damaged or
    // run-length header cannot make us allocate, fill and copy hundreds of megabytes.
    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxPixels = 32LL * 1024 * 1024;
    // Whether a picture of this size is taken, by this class or by any reader of the suite's.
    static bool SizeAllowed(long long width, long long height);

    // A bitmap of a size holds its pixels: where memory cannot hold them, making, copying or
    // resizing it throws std::bad_alloc rather than leave an empty picture behind.
    Bitmap();
    Bitmap(int width, int height, int bitsPerPixel = 24);
    ~Bitmap();
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);

    // New size, cleared to white; false (and no change) for a negative or too large size.
    bool SetSize(int width, int height);
    int Width() const;
    int Height() const;
    // 16, 24 or 32; other values are taken as 24.
    void SetBitsPerPixel(int bits);
    int BitsPerPixel() const { return bitsPerPixel_; }

    Canvas& GetCanvas();
    // Fills the whole bitmap with one colour.
    void Clear(Color color);
    // The colour at a pixel; white outside the bitmap.
    Color Pixel(int x, int y) const;

    // `path` is Windows-1252 text, as the programs hold names (platform/core/Paths.h). [file]
    int SaveToFile(const std::string& path) const;
    int LoadFromFile(const std::string& path);  // [file]
    // The BMP file as bytes (what SaveToFile writes).
    std::string ToBmpBytes() const;

    // The pixels, with drawing up to now finished (the canvas may draw again afterwards).
    const QImage& Image() const;
    // Replaces the pixels (a copy is taken, in 32-bit form); std::bad_alloc when memory cannot hold it.
    void SetImage(const QImage& image);

  private:
    class BitmapCanvas;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int bitsPerPixel_ = 24;
};

}  // namespace platform
