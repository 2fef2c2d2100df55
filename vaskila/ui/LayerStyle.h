#pragma once
// The layer drawing styles of the heat and moisture program: the fill pattern and fill colour that
// the style number of a layer row gives its band, in the cross-section, in the layer dialog's
// preview and in the result picture.
//
// Usage (the caller has begun the drawing object and drawn the layer's band first):
//   draw.Band(nullptr, x1, y1, x2, y2, d, 0);
//   DrawLayerStyle(draw, nullptr, style, x1, y1, x2, y2, d, true, 0.2 * d, 0.1 * d);

#include "vaskila/model/ValueRules.h"

namespace platform {
class Canvas;
struct Color;
}  // namespace platform
class ZELdraw1;

// Styles 1 to 17 (the styles a layer's rule takes); any other number draws nothing over the band.
inline constexpr int kLayerStyleCount = vaskila::kLayerStyles;

// The fill colour of a style; false for the styles without one.
bool LayerStyleColor(int style, platform::Color& color);

// Draws the style over the band (x1, y1)-(x2, y2) of width `thickness` (world units, offset 0).
// With applyColours a coloured style fills the band again in its colour and draws its pattern, and
// the brush colour is set back afterwards; without, styles 10 to 13 and 15 draw the band again and
// 14, 16 and 17 only their pattern. Style 1 draws the band again. dotSpacing is the spacing of
// style 3, circleRadius the radius of style 6.
void DrawLayerStyle(ZELdraw1& draw, platform::Canvas* canvas, int style, double x1, double y1,
                    double x2, double y2, double thickness, bool applyColours, double dotSpacing,
                    double circleRadius);
