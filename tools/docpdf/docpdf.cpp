// Turns a plain text document of the installation (UTF-8 source) into a PDF of A4 pages, line
// for line in a fixed-width font, with the suite's own report writer. The heat and moisture
// program's materials name such a document as their information file, and the library dialog
// opens PDF documents only.
//
// Usage: docpdf <text.txt> <out.pdf> <title>

#include "platform/core/cp1252.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: docpdf <text.txt> <out.pdf> <title>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "docpdf: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(platform::Utf8ToCp1252(line));
    }
    // 8-point lines on a 257 mm high text area.
    constexpr std::size_t kLinesPerPage = 62;
    platform::Report report;
    report.title = platform::Utf8ToCp1252(argv[3]);
    if (lines.empty()) lines.emplace_back();
    for (std::size_t first = 0; first < lines.size(); first += kLinesPerPage) {
        const auto begin = lines.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), first + kLinesPerPage));
        platform::ReportItem& memo = report.AddPage().AddMemo(12, 15, 190, 267, {begin, end});
        memo.font = {"DejaVu Sans Mono", 8};
    }
    if (platform::SaveReportPdf(report, argv[2]) != 0) {
        std::fprintf(stderr, "docpdf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
