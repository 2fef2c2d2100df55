// Conversions from the canvas' types to Qt's, and the one text measurement of the suite.

#include "platform/graphics/QtConvert.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>

#include "platform/core/cp1252.h"

namespace platform::qtconvert {

QColor ToQColor(Color color) { return QColor(color.r, color.g, color.b); }

QString ToQString(std::string_view cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

int FontPixelHeight(int points) {
    return static_cast<int>(std::lround(points * static_cast<double>(kCanvasDpi) / 72.0));
}

QFont ToQFont(const Font& font) {
    QFont f(ToQString(font.family));
    f.setPixelSize(std::max(1, FontPixelHeight(font.size)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    // Metrics must not depend on the screen: no hinting, so a text has the same width on a
    // bitmap, a PDF page and in a metafile.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

bool HaveFonts() { return QGuiApplication::instance() != nullptr; }

// Without a running Qt application there is no font system (a test of drawing logic without
// Qt's test main); texts are then measured by a fixed estimate of the font's proportions.
double TextWidthPixels(const Font& font, std::string_view cp1252) {
    if (!HaveFonts()) return 0.6 * FontPixelHeight(font.size) * static_cast<double>(ToQString(cp1252).size());
    return QFontMetricsF(ToQFont(font)).horizontalAdvance(ToQString(cp1252));
}

double TextHeightPixels(const Font& font, std::string_view) {
    if (!HaveFonts()) return std::ceil(1.17 * FontPixelHeight(font.size));
    return QFontMetricsF(ToQFont(font)).height();
}

double TextAscentPixels(const Font& font) {
    if (!HaveFonts()) return std::ceil(0.93 * FontPixelHeight(font.size));
    return QFontMetricsF(ToQFont(font)).ascent();
}

}  // namespace platform::qtconvert
