#pragma once
// The tab stops of the printout: its designed column positions, each moved out where the widest
// text of a column would reach it in the printout's font, so that every value starts at its own
// column and apart from the text before it, whatever font the user picks.
//
// Usage:
//   edit.SetTabStops(PrintoutTabStops(lines, edit.Font(), {75, 125, 183, 250, 300, 350, 400}));

#include "platform/services/FontDialogService.h"

#include <string>
#include <vector>

// Space between the widest text of a column and the next column, in points.
constexpr double kPrintoutColumnGap = 6.0;

// Stops in points for lines whose fields are separated by tabs; `designed` holds the smallest
// positions. A line with more fields than stops gets further stops.
std::vector<double> PrintoutTabStops(const std::vector<std::string>& lines, const platform::FontSpec& font,
                                     const std::vector<double>& designed);
