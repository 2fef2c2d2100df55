#pragma once
// Realistic test pictures drawn through the canvas, shared by the graphics tests: a wall
// cross-section of four layers with hatches, arcs, dots and labels under the 0.1 mm y-up mapping,
// the way the heat and moisture program draws its structure panel.

#include <filesystem>
#include <string>

#include "platform/graphics/Canvas.h"

namespace platform::testing {

// Draws the wall into the device rectangle (0, 0, width, height) of the canvas, leaving the
// canvas in pixel mapping afterwards.
void DrawWallSection(Canvas& canvas, int width, int height);

// Where pictures for people to look at go: <build folder>/pictures (made when missing).
std::filesystem::path PicturesFolder();

}  // namespace platform::testing
