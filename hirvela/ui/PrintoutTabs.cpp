#include "hirvela/ui/PrintoutTabs.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <cmath>

std::vector<double> PrintoutTabStops(const std::vector<std::string>& lines, const platform::FontSpec& font,
                                     const std::vector<double>& designed) {
    // Texts are measured on a canvas of 96 pixels an inch in the font at its nearest whole size,
    // then scaled to the font's own size and to points.
    platform::Bitmap bitmap(1, 1);
    platform::Canvas& canvas = bitmap.GetCanvas();
    const int size = std::max(1, static_cast<int>(std::lround(font.sizePt)));
    canvas.SetFont(platform::Font{font.name, size, font.bold, font.italic});
    const double pointsPerPixel = font.sizePt / size * 72.0 / 96.0;

    // The widest text of each column that a tab ends (the last field of a line has no column end).
    std::vector<double> widths;
    for (const std::string& line : lines) {
        std::size_t start = 0;
        for (std::size_t k = 0, tab = line.find('\t'); tab != std::string::npos;
             ++k, start = tab + 1, tab = line.find('\t', start)) {
            if (widths.size() <= k) widths.resize(k + 1, 0.0);
            const double width = canvas.TextWidth(std::string_view(line).substr(start, tab - start)) * pointsPerPixel;
            widths[k] = std::max(widths[k], width);
        }
    }
    std::vector<double> stops = designed;
    const double spacing = designed.size() >= 2 ? designed.back() - designed[designed.size() - 2] : 50.0;
    while (stops.size() < widths.size()) stops.push_back((stops.empty() ? 0.0 : stops.back()) + spacing);
    double left = 0.0;
    for (std::size_t k = 0; k < stops.size(); ++k) {
        const double width = k < widths.size() ? widths[k] : 0.0;
        stops[k] = std::max(stops[k], left + width + kPrintoutColumnGap);
        left = stops[k];
    }
    return stops;
}
