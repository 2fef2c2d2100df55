/*
 * Maps a layer's style number to a fill pattern and an optional colour, and draws that style over
 * a band through ZELdraw1. The kStyles table, indexed by style number, is shared by
 * LayerStyleColor and DrawLayerStyle. Both functions reject numbers outside 1..kLayerStyleCount
 * before reading the table.
 */
#include "vaskila/ui/LayerStyle.h"

#include "common/draw/ZELdraw1.h"
#include "platform/graphics/Canvas.h"

namespace {

enum class Pattern { None, Band, Arcs, Dots, Zigzag, Forward, Circles, Backward, Cross, CrossHatch };

struct StyleEntry {
    Pattern pattern;
    bool coloured;
    platform::Color color;
};

constexpr platform::Color kNone{0, 0, 0};

// Index = style number; entry 0 is unused.
constexpr StyleEntry kStyles[kLayerStyleCount + 1] = {
    {Pattern::None, false, kNone},
    {Pattern::Band, false, kNone},                          // 1
    {Pattern::Arcs, false, kNone},                          // 2
    {Pattern::Dots, false, kNone},                          // 3
    {Pattern::Zigzag, false, kNone},                        // 4
    {Pattern::Forward, false, kNone},                       // 5
    {Pattern::Circles, false, kNone},                       // 6
    {Pattern::Backward, false, kNone},                      // 7
    {Pattern::Cross, false, kNone},                         // 8
    {Pattern::CrossHatch, false, kNone},                    // 9
    {Pattern::None, true, platform::colors::kGray},         // 10
    {Pattern::None, true, platform::colors::kBlack},        // 11
    {Pattern::None, true, platform::colors::kRed},          // 12
    {Pattern::None, true, platform::colors::kYellow},       // 13
    {Pattern::Arcs, true, platform::colors::kYellow},       // 14
    {Pattern::None, true, platform::colors::kAqua},         // 15
    {Pattern::Zigzag, true, platform::colors::kAqua},       // 16
    {Pattern::Zigzag, true, platform::colors::kYellow},     // 17
};

}  // namespace

bool LayerStyleColor(int style, platform::Color& color) {
    if (style < 1 || style > kLayerStyleCount || !kStyles[style].coloured) return false;
    color = kStyles[style].color;
    return true;
}

void DrawLayerStyle(ZELdraw1& draw, platform::Canvas* canvas, int style, double x1, double y1,
                    double x2, double y2, double thickness, bool applyColours, double dotSpacing,
                    double circleRadius) {
    if (style < 1 || style > kLayerStyleCount) return;
    const StyleEntry& entry = kStyles[style];
    // Brush colour changes go to the passed canvas, or to the drawing object's own canvas when
    // none is passed. The drawing calls still receive canvas as it was passed.
    platform::Canvas* target = canvas ? canvas : draw.canvas;
    const double d = thickness;
    // A coloured style fills the band again in its colour (or, without colours, in the current
    // brush when it has no pattern); the brush colour goes back after the pattern.
    platform::Color kept;
    // Without a target canvas, no colour is set or restored, even with applyColours.
    const bool colour = entry.coloured && applyColours && target;
    if (colour) {
        kept = target->GetBrush().color;
        target->SetBrushColor(entry.color);
    }
    // The extra band is drawn when the colour is applied. It is also drawn for a coloured style
    // with no pattern when colours are off, so styles 10 to 13 and 15 always draw something.
    if (colour || (entry.coloured && entry.pattern == Pattern::None)) {
        draw.Band(canvas, x1, y1, x2, y2, d, 0);
    }
    switch (entry.pattern) {
        case Pattern::None: break;
        case Pattern::Band: draw.Band(canvas, x1, y1, x2, y2, d, 0); break;
        case Pattern::Arcs: draw.ArcChain(canvas, x1, y1, x2, y2, d, 0); break;
        case Pattern::Dots: draw.DotFill(canvas, x1, y1, x2, y2, d, dotSpacing, 0); break;
        case Pattern::Zigzag: draw.Zigzag(canvas, x1, y1, x2, y2, d, 0); break;
        case Pattern::Forward: draw.HatchForward(canvas, x1, y1, x2, y2, d, 0, 0); break;
        case Pattern::Circles: draw.CircleFill(canvas, x1, y1, x2, y2, d, circleRadius, 0); break;
        case Pattern::Backward: draw.HatchBackward(canvas, x1, y1, x2, y2, d, 0, 0); break;
        case Pattern::Cross: draw.CrossLines(canvas, x1, y1, x2, y2, d, 0, 0); break;
        case Pattern::CrossHatch: draw.CrossHatch(canvas, x1, y1, x2, y2, d, 0, 0); break;
    }
    // The saved brush colour is put back, so later drawing on the canvas keeps its own brush.
    if (colour) target->SetBrushColor(kept);
}
