#pragma once
// Layout of rich text onto canvas pages: paragraphs are broken into lines that fit a box's width
// (at blanks, or inside a word longer than the box), tabs go to the paragraph's tab stops (then
// every half inch, as in a rich edit), and lines that do not fit a box's height continue in the
// next box - on a new page - instead of being cut.
//
//   RichTextLines lines = LayoutRichText(canvas, doc, box.right - box.left);
//   std::size_t next = DrawRichTextLines(canvas, lines, 0, box);      // what fits in the box
//   while (next < lines.size()) { ...new page...; next = DrawRichTextLines(canvas, lines, next, box2); }
//
// Sizes are in the canvas' logical units under its current mapping (any mapping: the layout finds
// which way is down on the output). Measuring and drawing must use the same mapping.

#include "platform/graphics/Canvas.h"
#include "platform/richtext/RichDocument.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

struct RichFragment {
    int x = 0;           // from the box's left edge, logical units
    int descent = 0;     // from the line's top down to the fragment's top, logical units
    std::string text;    // Windows-1252, no tabs
    Font font;
};

struct RichLine {
    int height = 0;  // logical units, positive
    std::vector<RichFragment> fragments;
};

struct RichTextLines {
    int width = 0;   // the width laid out for
    std::vector<RichLine> lines;
    std::size_t size() const { return lines.size(); }
    // Total height of the lines [from, to).
    int Height(std::size_t from, std::size_t to) const;
};

// The canvas font of a rich text format: the table's font name, the size rounded to whole points.
Font RichFont(const RichDocument& doc, const RichFormat& format);

// Breaks the document into lines of at most `width` logical units (measured on `canvas`, whose
// state is kept).
RichTextLines LayoutRichText(Canvas& canvas, const RichDocument& doc, int width);

// How many lines from `from` fit into `height` logical units; at least one while lines are left,
// so a line taller than the box still moves on.
std::size_t FitLines(const RichTextLines& lines, std::size_t from, int height);

// Draws the lines from `from` that fit into `box` (any corner order; the top is the edge that is
// up on the output) and returns the index of the first line not drawn.
std::size_t DrawRichTextLines(Canvas& canvas, const RichTextLines& lines, std::size_t from, const Rect& box);

// Splits lines into pages: the first box is `firstHeight` high, every later one `nextHeight`.
// Each entry is the [first, end) range of lines of one page; an empty text gives one empty page.
std::vector<std::pair<std::size_t, std::size_t>> PaginateLines(const RichTextLines& lines, int firstHeight,
                                                              int nextHeight);

}  // namespace platform
