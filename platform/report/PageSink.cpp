#include "platform/report/PageSink.h"

#include "platform/core/SafeFile.h"
#include "platform/core/cp1252.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/services/AtomicFileDevice.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPdfWriter>

#include <cmath>

namespace platform {

bool WithinPageReach(double mm) { return mm >= -kPageReachMm && mm <= kPageReachMm; }

int MmX(double mm) {
    if (!WithinPageReach(mm)) mm = mm < 0 ? -kPageReachMm : kPageReachMm;
    return static_cast<int>(std::lround(mm * kPageUnitsPerMm));
}

int MmY(double mm) { return -MmX(mm); }

Rect MmBox(double left, double top, double width, double height) {
    return {MmX(left), MmY(top), MmX(left + width), MmY(top + height)};
}

namespace {

void ToPageMapping(Canvas& canvas) {
    canvas.SetMapMode(MapMode::HiMetric);
    canvas.SetWindowOrigin(0, 0);
    canvas.SetViewportOrigin(0, 0);
}

QPageLayout PaperLayout(double widthMm, double heightMm) {
    return QPageLayout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

namespace {

// Ends a painter. Ending writes the rest of the document into the device and allocates; when
// that fails (memory ran out), the painter is marked as ended all the same, so that nothing ends
// it a second time: its own destructor would, and a failure there would end the program. The
// failure goes on to the caller, and the unfinished device is thrown away by its owner.
bool EndPainter(QPainter& painter) {
    if (!painter.isActive()) return true;
    try {
        return painter.end();
    } catch (...) {
        if (QPaintEngine* engine = painter.paintEngine()) engine->setActive(false);
        throw;
    }
}

// Ends a painter that a sink still holds when it goes: a page whose drawing failed unwinds
// through here, and nothing may leave the destructor.
void AbandonPainter(std::unique_ptr<PainterCanvas>& canvas, QPainter& painter) noexcept {
    canvas.reset();  // its destructor lets nothing out
    try {
        EndPainter(painter);
    } catch (...) {
    }
}

}  // namespace

PaintDeviceSink::~PaintDeviceSink() { AbandonPainter(canvas_, painter_); }

Canvas* PaintDeviceSink::BeginPage(double widthMm, double heightMm) {
    if (failed_) return nullptr;
    if (pages_ == 0) {
        device_.setPageLayout(PaperLayout(widthMm, heightMm));
        if (!painter_.begin(&device_)) {
            failed_ = true;
            return nullptr;
        }
    } else {
        device_.setPageLayout(PaperLayout(widthMm, heightMm));
        if (!device_.newPage()) {
            failed_ = true;
            return nullptr;
        }
    }
    ++pages_;
    // Canvas pixels are 1/96 inch on paper whatever the device's resolution.
    const double scale = device_.logicalDpiX() > 0 ? device_.logicalDpiX() / static_cast<double>(kCanvasDpi) : 1.0;
    const double pxPerMm = kCanvasDpi / 25.4;
    canvas_ = std::make_unique<PainterCanvas>(
        painter_, scale,
        Point{static_cast<int>(std::lround(widthMm * pxPerMm)), static_cast<int>(std::lround(heightMm * pxPerMm))});
    ToPageMapping(*canvas_);
    return canvas_.get();
}

void PaintDeviceSink::EndPage() { canvas_.reset(); }

bool PaintDeviceSink::Finish() {
    canvas_.reset();
    if (!EndPainter(painter_)) failed_ = true;
    return !failed_ && pages_ > 0;
}

ImageSink::~ImageSink() { AbandonPainter(canvas_, painter_); }

Canvas* ImageSink::BeginPage(double widthMm, double heightMm) {
    EndPage();
    const double pxPerMm = dpi_ / 25.4;
    QImage image(std::max(1, static_cast<int>(std::lround(widthMm * pxPerMm))),
                 std::max(1, static_cast<int>(std::lround(heightMm * pxPerMm))), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi_ / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi_ / 0.0254)));
    image.fill(Qt::white);
    images_.push_back(std::move(image));
    if (!painter_.begin(&images_.back())) return nullptr;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    const double scale = dpi_ / static_cast<double>(kCanvasDpi);
    canvas_ = std::make_unique<PainterCanvas>(
        painter_, scale,
        Point{static_cast<int>(std::lround(images_.back().width() / scale)),
              static_cast<int>(std::lround(images_.back().height() / scale))});
    ToPageMapping(*canvas_);
    return canvas_.get();
}

void ImageSink::EndPage() {
    canvas_.reset();
    if (painter_.isActive()) painter_.end();
}

PdfFileSink::PdfFileSink(const std::filesystem::path& path, const std::string& title) : file_(path) {
    // Without its temporary file the sink takes no page (BeginPage gives nullptr) and Finish
    // fails with the reason the open kept; no PDF writer is made to write into nothing.
    if (!file_.Open()) return;
    device_ = std::make_unique<AtomicFileDevice>(file_);
    writer_ = std::make_unique<QPdfWriter>(device_.get());
    writer_->setResolution(1200);
    writer_->setTitle(QString::fromStdString(Cp1252ToUtf8(title)));
    writer_->setCreator(QStringLiteral("Suite PDF engine"));
    sink_ = std::make_unique<PaintDeviceSink>(*writer_);
}

PdfFileSink::~PdfFileSink() {
    if (finished_) return;
    // A document left unfinished (its drawing failed): the temporary file goes, whatever the
    // writer still manages to write into it.
    sink_.reset();
    writer_.reset();
    device_.reset();
    file_.Discard();
}

Canvas* PdfFileSink::BeginPage(double widthMm, double heightMm) {
    return sink_ ? sink_->BeginPage(widthMm, heightMm) : nullptr;
}

void PdfFileSink::EndPage() {
    if (sink_) sink_->EndPage();
}

bool PdfFileSink::Finish() {
    if (finished_) return false;
    finished_ = true;
    if (!sink_) {
        file_.Discard();
        return false;
    }
    const bool drawn = sink_->Finish();
    sink_.reset();
    writer_.reset();  // writes the end of the PDF
    const bool written = !device_->Failed();
    device_.reset();
    if (!drawn || !written) {
        file_.Discard();
        return false;
    }
    return file_.Commit();
}

}  // namespace platform
