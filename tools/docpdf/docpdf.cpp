// Turns a plain text document of the installation (UTF-8 source) into a PDF of A4 pages, line
// for line in a fixed-width font, with the suite's own report writer: the programs' user guides,
// which their Help commands open, and the heat and moisture program's source list, which its
// materials name as their information file (the library dialog opens PDF documents only).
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

namespace {

// 8-point lines on a 257 mm high text area.
constexpr std::size_t kLinesPerPage = 62;
// A heading starts a new page when fewer lines than this are left for it, its underline and text.
constexpr std::size_t kHeadingKeep = 4;

// A heading is a line underlined by the next one, a run of "-" or "=".
bool IsUnderline(const std::string& line) {
    return !line.empty() && line.find_first_not_of(line[0] == '=' ? "=" : "-") == std::string::npos;
}

// The lines of each page. A heading that would stand at the foot of a page without its text moves
// to the next page, and a page does not begin with blank lines.
std::vector<std::vector<std::string>> Paginate(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> pages(1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool heading = i + 1 < lines.size() && !lines[i].empty() && IsUnderline(lines[i + 1]);
        const std::size_t used = pages.back().size();
        if (used == kLinesPerPage || (heading && used > 0 && kLinesPerPage - used < kHeadingKeep)) pages.emplace_back();
        if (pages.back().empty() && lines[i].empty() && pages.size() > 1) continue;
        pages.back().push_back(lines[i]);
    }
    if (pages.back().empty()) pages.back().emplace_back();
    return pages;
}

}  // namespace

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
    // The text is set line for line and cut at the right edge of the 190 mm text box, where about
    // 111 columns of the 8-point font fit: a longer line, or a character that Windows-1252 cannot
    // hold (it would print as "?"), stops the build instead of reaching the reader damaged.
    constexpr std::size_t kMaxColumns = 100;
    std::vector<std::string> lines;
    bool sound = true;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        bool lossy = false;
        lines.push_back(platform::Utf8ToCp1252(line, '?', &lossy));
        if (lossy) {
            std::fprintf(stderr, "%s:%zu: a character that Windows-1252 cannot hold\n", argv[1], lines.size());
            sound = false;
        }
        if (lines.back().size() > kMaxColumns) {
            std::fprintf(stderr, "%s:%zu: %zu characters, wider than the page (at most %zu)\n", argv[1],
                         lines.size(), lines.back().size(), kMaxColumns);
            sound = false;
        }
    }
    if (!sound) return 1;
    platform::Report report;
    report.title = platform::Utf8ToCp1252(argv[3]);
    for (const std::vector<std::string>& page : Paginate(lines)) {
        platform::ReportItem& memo = report.AddPage().AddMemo(12, 15, 190, 267, page);
        memo.font = {"DejaVu Sans Mono", 8};
    }
    if (platform::SaveReportPdf(report, argv[2]) != 0) {
        std::fprintf(stderr, "docpdf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
