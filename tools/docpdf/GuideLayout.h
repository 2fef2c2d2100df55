#pragma once
// A guide's blocks set as a manual on A4 pages: the title large on page 1, headings bold and
// larger with space above, paragraphs in a proportional font wrapped to the text width, list
// items indented under their marks, each picture centred in a thin frame with its numbered
// caption under it; every page after the first carries the guide's title as a running head, and
// every page its number ("Sivu 2/5").
//
// A window's picture is printed at its size on the screen, so that the window's own text reads
// about as large as the guide's. One too wide for the text column at no less than four fifths of
// that size (a main window) gets a landscape page of its own right after the page that names it:
// the text of its section goes on filling that page, and the next section starts after it.
//
// A heading (and a term) is kept on one page with the start of what follows it, a picture with its
// caption, and a paragraph broken over two pages leaves at least two lines on each where it has
// them.

#include "platform/graphics/Bitmap.h"
#include "platform/report/Report.h"
#include "tools/docpdf/GuideSource.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace docpdf {

// The body font of the guides: Liberation Sans of fonts-liberation2, a proportional font that the
// PDF writer embeds.
inline constexpr const char* kGuideFont = "Liberation Sans";

// The laid-out guide: its pages, each A4 upright or, for a wide window's picture, landscape.
struct Guide {
    platform::Report report;
    std::vector<bool> landscape;  // by page
};

// `pictures` holds a bitmap for every picture the blocks name (the caller has loaded them);
// `runningHead` is the title each page after the first carries. Texts are Windows-1252.
Guide LayOutGuide(const std::vector<Block>& blocks, const std::string& runningHead,
                  const std::map<std::string, platform::Bitmap>& pictures);

// Writes the guide as a PDF, each page in its own orientation; false when it could not be written
// (no file is left under `path` then).
bool SaveGuidePdf(const Guide& guide, const std::filesystem::path& path);

}  // namespace docpdf
