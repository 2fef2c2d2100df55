#pragma once
// A guide's blocks set as a manual on A4 pages: the title large on page 1, headings bold and
// larger with space above, paragraphs in a proportional font wrapped to the text width, list
// items indented under their marks, each picture centred in a thin frame with its numbered
// caption under it; every page after the first carries the guide's title as a running head, and
// every page its number ("Sivu 2/5").
//
// A heading (and a term) is kept on one page with the start of what follows it, a picture with its
// caption, and a paragraph broken over two pages leaves at least two lines on each where it has
// them.

#include "platform/graphics/Bitmap.h"
#include "platform/report/Report.h"
#include "tools/docpdf/GuideSource.h"

#include <map>
#include <string>
#include <vector>

namespace docpdf {

// The body font of the guides: Liberation Sans of fonts-liberation2, a proportional font that the
// PDF writer embeds.
inline constexpr const char* kGuideFont = "Liberation Sans";

// `pictures` holds a bitmap for every picture the blocks name (the caller has loaded them);
// `runningHead` is the title each page after the first carries. Texts are Windows-1252.
platform::Report LayOutGuide(const std::vector<Block>& blocks, const std::string& runningHead,
                             const std::map<std::string, platform::Bitmap>& pictures);

}  // namespace docpdf
