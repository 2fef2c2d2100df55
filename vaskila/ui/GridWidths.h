#pragma once
// Column widths of the program's grids: the widths its pages set were chosen for a narrower system
// font than ours, so a page widens a column where its header or a cell would not show whole.
#include "platform/ui/StringGrid.h"

#include <string>

namespace vaskila_ui {

// Widens column `col` (never narrows it) so that `text` shows whole in the grid's font.
void WidenToFit(platform::StringGrid& grid, int col, const std::string& text);
// Widens each column `first` ... `last` so that the longest of its cells in rows 1 ... `rows` shows whole.
void WidenToFitCells(platform::StringGrid& grid, int first, int last, int rows);

}  // namespace vaskila_ui
