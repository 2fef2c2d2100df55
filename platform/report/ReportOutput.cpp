#include "platform/report/ReportOutput.h"

#include "platform/core/cp1252.h"

#include "platform/graphics/PainterCanvas.h"
#include "platform/services/PaintSurface.h"
#include "platform/services/Services.h"

#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace platform {

bool PrintReport(const Report& report, PageSink& sink) {
    if (report.PageCount() == 0) return false;
    for (int i = 0; i < report.PageCount(); ++i) {
        Canvas* canvas = sink.BeginPage(report.pageWidthMm, report.pageHeightMm);
        if (canvas == nullptr) {
            sink.Finish();
            return false;
        }
        report.DrawPage(*canvas, i);
        sink.EndPage();
    }
    return sink.Finish();
}

bool PrintReport(const Report& report, QPrinter& printer) {
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(Cp1252ToUtf8(report.title)));
    PaintDeviceSink sink(printer);
    return PrintReport(report, sink);
}

bool ChooseAndPrintReport(const Report& report) {
    if (report.PageCount() == 0) return false;
    PrinterService& printer = Services().Printer();
    if (!printer.Choose()) return false;
    return printer.Print(report.title, report.PageCount(), [&report](PrintPage& page) {
        if (page.surface == nullptr || page.surface->painter == nullptr) return;
        const double pxPerMm = kCanvasDpi / 25.4;
        const double paperWidth = report.pageWidthMm * pxPerMm;
        const double paperHeight = report.pageHeightMm * pxPerMm;
        // Device pixels per canvas pixel (1/96 inch on paper), less when the paper would overrun
        // the printable area.
        double scale = page.dpi > 0 ? page.dpi / static_cast<double>(kCanvasDpi) : 1.0;
        if (page.widthPx > 0) scale = std::min(scale, page.widthPx / paperWidth);
        if (page.heightPx > 0) scale = std::min(scale, page.heightPx / paperHeight);
        PainterCanvas canvas(*page.surface->painter, scale,
                             Point{static_cast<int>(std::lround(paperWidth)), static_cast<int>(std::lround(paperHeight))});
        canvas.SetMapMode(MapMode::HiMetric);
        canvas.SetWindowOrigin(0, 0);
        canvas.SetViewportOrigin(0, 0);
        report.DrawPage(canvas, page.number - 1);
    });
}

int SaveReportPdf(const Report& report, const std::filesystem::path& path) {
    if (report.PageCount() == 0) return -2;
    PdfFileSink sink(path, report.title);
    return PrintReport(report, sink) ? 0 : -1;
}

std::vector<QImage> ReportPageImages(const Report& report, int dpi) {
    ImageSink sink(dpi);
    PrintReport(report, sink);
    return sink.Images();
}

}  // namespace platform
