#pragma once
// The laid-out guides of the installation as a reader sees them, through poppler's command-line
// readers: the number of pages, the text, and page 1 as a PNG for the screenshot tests.
// Shared by the guide tests of tools/docpdf and the programs' screenshot tests.
#include "platform/report/tests/ToolRun.h"

#include <filesystem>
#include <string>

namespace guide_test {

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Pages of a PDF as pdfinfo counts them; -1 when it cannot read the file.
inline int PageCount(const std::filesystem::path& pdf) {
    std::string info;
    if (testtools::Run("pdfinfo " + Quoted(pdf), &info) != 0) return -1;
    const std::size_t at = info.find("\nPages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 7));
}

// The text of the pages from `first` to `last` (0: to the end), UTF-8, lines as laid out.
inline std::string PageText(const std::filesystem::path& pdf, int first = 1, int last = 0) {
    std::string text;
    std::string range = " -f " + std::to_string(first);
    if (last > 0) range += " -l " + std::to_string(last);
    testtools::Run("pdftotext -layout -enc UTF-8" + range + " " + Quoted(pdf) + " -", &text);
    return text;
}

// Renders page 1 at 100 dpi into `png`; true when the picture was written.
inline bool SaveFirstPage(const std::filesystem::path& pdf, const std::filesystem::path& png) {
    std::filesystem::path stem = png;
    stem.replace_extension();
    return testtools::Run("pdftoppm -r 100 -f 1 -l 1 -singlefile -png " + Quoted(pdf) + " " + Quoted(stem)) == 0 &&
           std::filesystem::exists(png);
}

}  // namespace guide_test
