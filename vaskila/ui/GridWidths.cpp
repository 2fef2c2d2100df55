/*
 * Widens string-grid columns so text fits, measured in the grid's own font on the canvas of a
 * one-pixel bitmap. WidenToFitCells picks each column's longest cell by character count and passes
 * it to WidenToFit, which only ever widens a column.
 */
#include "vaskila/ui/GridWidths.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace vaskila_ui {

void WidenToFit(platform::StringGrid& grid, int col, const std::string& text) {
    static platform::Bitmap measure(1, 1);
    platform::Canvas& c = measure.GetCanvas();
    const platform::FontSpec gridFont = grid.Font();
    platform::Font font;
    font.family = gridFont.name;
    font.size = static_cast<int>(gridFont.sizePt + 0.5);
    font.bold = gridFont.bold;
    c.SetFont(font);
    // Adds ten pixels of margin to the measured text width.
    const int needed = c.TextWidth(text) + 10;
    if (needed > grid.ColWidths(col)) grid.SetColWidths(col, needed);
}

void WidenToFitCells(platform::StringGrid& grid, int first, int last, int rows) {
    for (int c = first; c <= last && rows > 0; ++c) {
        std::string widest;
        for (int r = 1; r <= rows; ++r) {
            std::string cell = grid.Cells(c, r);
            if (cell.size() > widest.size()) widest = std::move(cell);
        }
        WidenToFit(grid, c, widest);
    }
}

}  // namespace vaskila_ui
