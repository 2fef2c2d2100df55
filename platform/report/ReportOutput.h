#pragma once
// Where a report's pages go: a page sink, a printer, a PDF file or page images.
//
// Printing goes through a QPrinter the caller has set up (the printer service's dialog gives one)
// or through any PageSink; the report itself never asks the user anything.

#include "platform/report/PageSink.h"
#include "platform/report/Report.h"

#include <QImage>

#include <filesystem>
#include <vector>

class QPrinter;

namespace platform {

// Every page in order on the sink. False when the sink failed or the report has no page.
bool PrintReport(const Report& report, PageSink& sink);
// Every page on the printer, drawn to the paper's edges (the printer's own margins are not added).
bool PrintReport(const Report& report, QPrinter& printer);
// Asks for the printer through the printer service, then prints every page on it, shrunk to its
// printable area when the paper does not fit. False when cancelled, failed or without pages. [file]
bool ChooseAndPrintReport(const Report& report);
// 0 written, -1 the file cannot be written (a file already there is then kept; LastWriteError
// says why), -2 no pages. [file]
int SaveReportPdf(const Report& report, const std::filesystem::path& path);
// Images of the pages at `dpi` (the preview window's pages).
std::vector<QImage> ReportPageImages(const Report& report, int dpi);

}  // namespace platform
