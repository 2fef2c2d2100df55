// The layered wall used by the graphics tests and the picture files.

#include "SamplePictures.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace platform::testing {

namespace {

struct Layer {
    const char* name;
    double thicknessMm;
    BrushStyle hatch;
    Color fill;
};

// A timber-frame wall from inside to outside; thicknesses in millimetres.
const Layer kLayers[] = {
    {"Kipsilevy", 13.0, BrushStyle::Solid, {230, 230, 230}},
    {"Mineraalivilla", 150.0, BrushStyle::Clear, {255, 255, 0}},
    {"Tuulensuoja", 25.0, BrushStyle::DiagCross, {160, 160, 160}},
    {"Tiili", 130.0, BrushStyle::BDiagonal, {200, 80, 60}},
};

}  // namespace

void DrawWallSection(Canvas& c, int width, int height) {
    // 0.1 mm with y up, logical (0, 0) at the lower-left corner of the device rectangle.
    c.SetMapMode(MapMode::LoMetric);
    const Point topLeft = c.DeviceToLogical({0, 0});
    const Point bottomRight = c.DeviceToLogical({width, height});
    c.SetWindowOrigin(-topLeft.x, std::abs(bottomRight.y));
    const double outW = std::abs(bottomRight.x - topLeft.x);  // logical units
    const double outH = std::abs(bottomRight.y - topLeft.y);

    double total = 0.0;
    for (const Layer& l : kLayers) total += l.thicknessMm;
    // World millimetres to logical units: the wall (total wide, 2 x total high) with a margin.
    const double scale = std::min(outW / (total * 1.6), outH / (total * 2.4));
    const int x0 = static_cast<int>(outW * 0.2);
    const int y0 = static_cast<int>(outH * 0.1);
    const int wallH = static_cast<int>(2.0 * total * scale);

    c.SetPen({colors::kBlack, 1, PenStyle::Solid});
    double s = 0.0;
    for (const Layer& l : kLayers) {
        const int xa = x0 + static_cast<int>(s * scale);
        const int xb = x0 + static_cast<int>((s + l.thicknessMm) * scale);
        const std::vector<Point> band{{xa, y0}, {xb, y0}, {xb, y0 + wallH}, {xa, y0 + wallH}};
        c.SetBrush({colors::kWhite, BrushStyle::Solid});
        c.Polygon(band);
        if (l.hatch == BrushStyle::Solid) {
            c.SetBrush({l.fill, BrushStyle::Solid});
            c.Polygon(band);
        } else if (l.hatch != BrushStyle::Clear) {
            c.SetBrush({l.fill, l.hatch});
            c.Polygon(band);
        } else {
            // Insulation: half circles alternately on both sides of the centre line.
            const int w = xb - xa;
            const int r = w / 2;
            const int cx = xa + r;
            for (int i = 0, y = y0; y + w <= y0 + wallH; ++i, y += w) {
                if (i % 2 == 0)
                    c.Arc(cx - r, y + w, cx + r, y, cx, y + w, cx, y);  // bulges left
                else
                    c.Arc(cx - r, y + w, cx + r, y, cx, y, cx, y + w);  // bulges right
            }
        }
        s += l.thicknessMm;
    }
    // Dots in the wind barrier layer, one pixel each.
    const int xd = x0 + static_cast<int>((13.0 + 150.0) * scale);
    for (int y = y0 + 40; y < y0 + wallH; y += 60) c.SetPixel(xd + 20, y, colors::kBlack);

    // Temperature curve over the wall, red, and the 0 C line in blue.
    c.SetPen({colors::kBlue, 1, PenStyle::Dash});
    c.MoveTo(x0 - 100, y0 + wallH / 2);
    c.LineTo(x0 + static_cast<int>(total * scale) + 100, y0 + wallH / 2);
    c.SetPen({colors::kRed, 3, PenStyle::Solid});
    const std::vector<Point> curve{{x0 - 150, y0 + wallH * 85 / 100},
                                   {x0, y0 + wallH * 82 / 100},
                                   {x0 + static_cast<int>(13 * scale), y0 + wallH * 80 / 100},
                                   {x0 + static_cast<int>(163 * scale), y0 + wallH * 30 / 100},
                                   {x0 + static_cast<int>(188 * scale), y0 + wallH * 27 / 100},
                                   {x0 + static_cast<int>(total * scale), y0 + wallH * 22 / 100},
                                   {x0 + static_cast<int>(total * scale) + 150, y0 + wallH * 20 / 100}};
    c.Polyline(curve);
    c.SetPen({colors::kBlack, 1, PenStyle::Solid});
    c.SetBrush({colors::kWhite, BrushStyle::Clear});
    c.Rectangle(curve[3].x - 20, curve[3].y + 20, curve[3].x + 20, curve[3].y - 20);
    c.Ellipse(curve[1].x - 15, curve[1].y + 15, curve[1].x + 15, curve[1].y - 15);

    // Labels: transparent background, upright, anchored at their top-left corner.
    c.SetBackgroundMode(BackgroundMode::Transparent);
    c.SetFont({"DejaVu Sans", 9, true, false, false, colors::kBlack});
    const char* inside = "Sisällä +20.0";
    c.TextOut(x0 - c.TextWidth(inside) - 20, y0 + wallH + c.TextHeight(inside), inside);
    c.TextOut(x0 + static_cast<int>(total * scale) + 20, y0 + wallH + c.TextHeight("Ulkona"), "Ulkona -10.0");
    const char* title = "T [°C]:";
    c.TextOut(x0 + static_cast<int>(total * scale / 2) - c.TextWidth(title) / 2, y0 - 20, title);
    // An opaque label on a yellow background.
    c.SetFont({"DejaVu Sans", 8, false, true, false, colors::kNavy});
    c.SetBackgroundMode(BackgroundMode::Opaque);
    c.SetBackgroundColor({255, 255, 200});
    c.TextOut(x0 + 10, y0 + wallH / 2 - 10, "Kastepiste");
    c.SetMapMode(MapMode::Text);
    c.SetWindowOrigin(0, 0);
}

std::filesystem::path PicturesFolder() {
    // The test programs know the installation folder of the build; the pictures go beside it.
    const std::filesystem::path folder = std::filesystem::path(SUITE_INSTALL_ROOT).parent_path() / "pictures";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

}  // namespace platform::testing
