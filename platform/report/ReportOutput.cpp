#include "platform/report/ReportOutput.h"

#include "platform/core/cp1252.h"

#include <QPrinter>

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
