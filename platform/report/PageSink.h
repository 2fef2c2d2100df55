#pragma once
// Where printed pages go: a printer, a PDF file, page images, or a test's recorder. Reports and
// the PDF engine draw each page on the canvas a sink hands out, in the page mapping below.
//
// Page mapping: the canvas is in MapMode::HiMetric (0.01 mm, y up) with logical (0, 0) at the
// top-left corner of the paper, so a point x mm right and y mm down is (MmX(x), MmY(y)).

#include "platform/core/SafeFile.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/PainterCanvas.h"

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPdfWriter;

namespace platform {

class AtomicFileDevice;

constexpr int kPageUnitsPerMm = 100;
// How far from the paper's corner a position may lie (mm): a kilometre, far beyond any paper and
// well inside the mapping's integers, with room for a margin and a box's size on top. A position
// beyond it cannot be placed on the page; callers that take positions from outside refuse it.
constexpr double kPageReachMm = 1.0e6;
bool WithinPageReach(double mm);
// Positions beyond the reach (and NaN) map to the reach, off any paper, never back onto it.
int MmX(double mm);
int MmY(double mm);
// A box given in mm from the page's top-left corner, as page-mapping logical units.
Rect MmBox(double left, double top, double width, double height);

class PageSink {
public:
    virtual ~PageSink() = default;
    // Starts the next page of the given paper size (mm); returns its canvas in the page mapping,
    // or nullptr when the device cannot take a page.
    virtual Canvas* BeginPage(double widthMm, double heightMm) = 0;
    virtual void EndPage() = 0;
    // Ends the output; false when the device failed or no page was made.
    virtual bool Finish() = 0;
};

// Pages on a printer or a PDF writer (any paged paint device), drawn as vectors.
class PaintDeviceSink : public PageSink {
public:
    explicit PaintDeviceSink(QPagedPaintDevice& device) : device_(device) {}
    ~PaintDeviceSink() override;
    Canvas* BeginPage(double widthMm, double heightMm) override;
    void EndPage() override;
    bool Finish() override;

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    std::unique_ptr<PainterCanvas> canvas_;
    int pages_ = 0;
    bool failed_ = false;
};

// Pages as images at a resolution (the preview window's page images).
class ImageSink : public PageSink {
public:
    explicit ImageSink(int dpi = 96) : dpi_(dpi) {}
    ~ImageSink() override;
    Canvas* BeginPage(double widthMm, double heightMm) override;
    void EndPage() override;
    bool Finish() override { return !images_.empty(); }
    const std::vector<QImage>& Images() const { return images_; }

private:
    int dpi_;
    std::vector<QImage> images_;
    QPainter painter_;
    std::unique_ptr<PainterCanvas> canvas_;
};

// A PDF file written through a temporary file beside `path` that is renamed into place by
// Finish, so a failed run never leaves a half-written PDF under the final name. Every byte of the
// PDF goes through the safe writer: a write that fails or falls short (a full disk) fails Finish,
// leaves no file, keeps an earlier one and keeps the reason as LastWriteError. [file]
class PdfFileSink : public PageSink {
public:
    PdfFileSink(const std::filesystem::path& path, const std::string& title);
    ~PdfFileSink() override;
    Canvas* BeginPage(double widthMm, double heightMm) override;
    void EndPage() override;
    bool Finish() override;

private:
    AtomicFile file_;
    std::unique_ptr<AtomicFileDevice> device_;  // null when the temporary file could not be created
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<PaintDeviceSink> sink_;
    bool finished_ = false;
};

}  // namespace platform
