#pragma once
// Conversions from the canvas' own types to Qt's, shared by the Qt backends of the canvas. Text
// measurement lives here too, so every canvas (screen, bitmap, metafile, recording) measures a
// text the same way.

#include <QColor>
#include <QFont>
#include <QString>

#include <string_view>

#include "platform/graphics/Canvas.h"

namespace platform::qtconvert {

QColor ToQColor(Color color);
// Windows-1252 bytes to a QString.
QString ToQString(std::string_view cp1252);
// Character height in 96-dpi pixels for a size in points: round(points * 96 / 72).
int FontPixelHeight(int points);
// The font with its size set in pixels of the 96-dpi device.
QFont ToQFont(const Font& font);
// False when no Qt application runs: fonts cannot be used, texts are measured by estimate and not
// drawn.
bool HaveFonts();
// One-line text extents in 96-dpi pixels.
double TextWidthPixels(const Font& font, std::string_view cp1252);
double TextHeightPixels(const Font& font, std::string_view cp1252);
double TextAscentPixels(const Font& font);

}  // namespace platform::qtconvert
