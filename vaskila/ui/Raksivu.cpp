#include "vaskila/ui/Raksivu.h"

#include "common/draw/ZELdraw1.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/services/PaintSurface.h"
#include "platform/ui/Form.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/StringGrid.h"
#include "vaskila/model/Edits.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/ui/DialogChecks.h"
#include "vaskila/ui/FileMessages.h"
#include "vaskila/ui/GridWidths.h"
#include "vaskila/ui/LayerStyle.h"
#include "vaskila/ui/TLisaaKerrosDLG.h"
#include "vaskila/ui/TPintavastuksetFRM.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>

namespace {

constexpr int kLayerColumns = 9;
constexpr int kDataRows = 12;
// Widest the layer grid's name column grows to fit the names, in pixels.
constexpr int kNameColumnLimit = 320;
// Narrowest band, in device pixels, on which a layer's fill pattern is drawn.
constexpr double kPatternPixels = 3.0;

// A layer or library material: the dialog's layer index for a new layer and for the library.
constexpr int kNewLayer = -1;
constexpr int kLibraryMode = -2;

int OpenLayerDialog(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data, int index) {
    platform::Form::New<TLisaaKerrosDLG>(owner, index, &data)->ShowModal();
    // The dialog may have changed the display units.
    SetKerrosGridHeaders(grid, data);
    FillKerrosGrid(grid, data);
    return 0;
}

// A point of the cross-section at depth s (mm from the first layer's outer face) and length u
// along the layers: (s - T) n + u t.
struct SectionFrame {
    double sinA = 0.0;
    double cosA = 1.0;
    double total = 0.0;
    void At(double s, double u, double& x, double& y) const {
        x = (s - total) * sinA + u * cosA;
        y = -(s - total) * cosA + u * sinA;
    }
};

// Writes a label with its top-left corner at a world point, moved left by its width and up by its
// height as asked (in the canvas's logical units).
void PlaceLabel(platform::Canvas& canvas, const ZELdraw1& draw, double x, double y,
                const std::string& text, bool left, bool up) {
    draw.WorldToLogical(x, y);
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (left) x -= canvas.TextWidth(text);
    if (up) y += canvas.TextHeight(text);
    canvas.TextOut(static_cast<int>(x), static_cast<int>(y), text);
}

}  // namespace

int InitKerrosGrid(platform::Form*, platform::StringGrid& grid, KAIKKI_data& data) {
    if (grid.ColCount() < kLayerColumns) grid.SetColCount(kLayerColumns);
    grid.SetColWidths(0, 30);
    grid.SetColWidths(1, 120);
    SetKerrosGridHeaders(grid, data);
    FillKerrosGrid(grid, data);
    return 0;
}

int SetKerrosGridHeaders(platform::StringGrid& grid, KAIKKI_data& data) {
    if (!data.vocabulary || !data.structure) return 0;
    const KieliSanasto& v = *data.vocabulary;
    const TKerrosVektori& s = *data.structure;
    for (int c = 0; c < kLayerColumns; ++c) {
        if (c == 3 && s.conductivityUnit != 1) {
            grid.SetCells(3, 0, v.Text(212, 1));
        } else if (c == 4) {
            const int unit = s.permeabilityUnit;
            if (unit == 1) grid.SetCells(4, 0, v.Text(211, 5));
            else if (unit >= 2 && unit <= 6) grid.SetCells(4, 0, v.Text(212, unit));
        } else {
            grid.SetCells(c, 0, v.Text(211, c + 1));
        }
    }
    grid.SetHint(v.Text(211, 10));
    for (int c = 2; c < kLayerColumns; ++c) vaskila_ui::WidenToFit(grid, c, grid.Cells(c, 0));
    return 0;
}

int FillKerrosGrid(platform::StringGrid& grid, KAIKKI_data& data) {
    if (!data.structure) return 0;
    const TKerrosVektori& s = *data.structure;
    const int n = s.count;
    const int columns = grid.ColCount();
    grid.SetRowCount(n >= 1 ? n + 2 : 2);
    grid.SetCells(0, n + 1, "*");
    for (int c = 1; c < columns; ++c) grid.SetCells(c, n + 1, "");
    // The texts of the last two columns, looked up once for all rows.
    std::string bridge[2], included[2];
    if (data.vocabulary) {
        bridge[0] = data.vocabulary->Text(221, 2);
        bridge[1] = data.vocabulary->Text(221, 1);
        included[0] = data.vocabulary->Text(221, 4);
        included[1] = data.vocabulary->Text(221, 3);
    }
    std::size_t longest = 0;
    int longestRow = 0;
    for (int j = 1; j <= n; ++j) {
        const ZELalkio& row = *s.Row(j - 1);
        const double d = row.Double(TKerrosVektori::kThickness);
        const double thicknessM = d * 0.001;
        const double lambda = TKerrosVektori::ConvertConductivity(
            1, s.conductivityUnit, row.Double(TKerrosVektori::kConductivity), thicknessM);
        const double delta = TKerrosVektori::ConvertPermeability(
            1, s.permeabilityUnit, row.Double(TKerrosVektori::kPermeability), thicknessM);
        const char* name = row.Text(TKerrosVektori::kName);
        grid.SetCells(0, j, std::to_string(j));
        grid.SetCells(1, j, name ? name : "");
        if (name && std::strlen(name) > longest) {
            longest = std::strlen(name);
            longestRow = j;
        }
        // Thin films (under 0.1 mm) show their own digits, not a rounded 0.00.
        grid.SetCells(2, j, d > 0.0 && d < 0.1 ? FormatValue("%.3g", d) : FormatQuantity(d, 2, kExactWholeDigits));
        grid.SetCells(3, j, FormatQuantity(lambda, 4, kExactWholeDigits));
        grid.SetCells(4, j, FormatValue("%e", delta));
        grid.SetCells(5, j, FormatQuantity(row.Double(TKerrosVektori::kPrice), 2, kExactWholeDigits));
        grid.SetCells(6, j, FormatQuantity(row.Double(TKerrosVektori::kDensity), 2, kExactWholeDigits));
        grid.SetCells(7, j, bridge[row.linked ? 1 : 0]);
        grid.SetCells(8, j, included[row.Int(TKerrosVektori::kIncluded) == 1 ? 1 : 0]);
    }
    // Every number shows whole, however long (a 10000 mm layer, a large density).
    vaskila_ui::WidenToFitCells(grid, 2, 6, n);
    // Material names are longer than the name column's first width: it widens to the longest
    // (by its characters) up to a limit, so that the other columns stay in view.
    if (longestRow > 0 && grid.ColWidths(1) < kNameColumnLimit) {
        vaskila_ui::WidenToFit(grid, 1, grid.Cells(1, longestRow));
        if (grid.ColWidths(1) > kNameColumnLimit) grid.SetColWidths(1, kNameColumnLimit);
    }
    return 0;
}

int AddKerros(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data) {
    if (data.structure && data.structure->count >= TKerrosVektori::kMaxLayers) {
        ShowLimitReached(LayerLimitMessage());
        return 0;
    }
    return OpenLayerDialog(owner, grid, data, kNewLayer);
}

int EditKerros(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data) {
    if (!data.structure) return 0;
    const int r = grid.Row();
    if (r > 0 && r <= data.structure->count) return OpenLayerDialog(owner, grid, data, r - 1);
    if (r + 1 == grid.RowCount()) return AddKerros(owner, grid, data);
    return 0;
}

int DeleteKerros(platform::Form*, platform::StringGrid& grid, KAIKKI_data& data) {
    if (!data.structure) return 0;
    const int r = grid.Row();
    if (r <= 0 || r >= grid.RowCount() || r > data.structure->count) return 0;
    if (!vaskila::DeleteLayer(*data.structure, r - 1).applied) return 0;
    FillKerrosGrid(grid, data);
    return 1;
}

int DrawStructure(platform::Canvas& canvas, int width, int height, KAIKKI_data& data) {
    if (!data.structure || data.structure->count <= 0) return 0;
    if (width - 1 <= 5 || height - 1 <= 5) return 0;
    const TKerrosVektori& s = *data.structure;
    const double total = s.TotalThickness();
    // A structure whose layers are all 0 mm thick (possible from a file) has no extent to fit.
    if (!(total > 0.0) || !std::isfinite(total)) return 0;
    const double a = s.angle * std::numbers::pi / 180.0;
    SectionFrame f{std::sin(a), std::cos(a), total};

    double x1 = -total * f.sinA, y1 = 0.0;
    double x2 = 2.0 * total * f.cosA, y2 = 2.0 * total * f.sinA + total * f.cosA;
    const double wx = (0.1 + 0.05 * f.sinA) * (x2 - x1);
    const double wy = (0.1 + 0.05 * f.cosA) * (y2 - y1);
    double world[4] = {x1 - wx, y1 - wy, x2 + wx, y2 + wy};
    int device[4] = {0, 0, width - 1, height - 1};
    ZELdraw1 draw(&canvas, &canvas);
    draw.Begin(nullptr, device, world, 0);
    canvas.SetBackgroundMode(platform::BackgroundMode::Transparent);

    if (data.vocabulary) {
        const KieliSanasto& v = *data.vocabulary;
        double x, y;
        f.At(-0.1 * total, total, x, y);
        PlaceLabel(canvas, draw, x, y, v.Text(2101, s.insideFlag != 0 ? 1 : 2), s.angle > 0.1, s.angle < 89.9);
        f.At(1.1 * total, total, x, y);
        PlaceLabel(canvas, draw, x, y, v.Text(2101, s.insideFlag == 0 ? 1 : 2), false, false);
    }

    // Device pixels per world millimetre of the fitted picture: a layer too thin for its pattern
    // to show is drawn once as its band in its colour (its dots or circles would be thousands of
    // sub-pixel marks, and a second band over the first changes nothing that can be seen).
    const double pixelsPerMm = std::min((width - 1) / (world[2] - world[0]), (height - 1) / (world[3] - world[1]));
    double depth = 0.0;
    for (int i = 0; i < s.count; ++i) {
        const ZELalkio& row = *s.Row(i);
        const double d = row.Double(TKerrosVektori::kThickness);
        const int style = row.Int(TKerrosVektori::kStyle);
        double bx1, by1, bx2, by2;
        f.At(depth, 0.0, bx1, by1);
        f.At(depth, 2.0 * total, bx2, by2);
        platform::Color colour;
        if (d * pixelsPerMm >= kPatternPixels) {
            draw.Band(nullptr, bx1, by1, bx2, by2, d, 0);
            DrawLayerStyle(draw, nullptr, style, bx1, by1, bx2, by2, d, true, 0.2 * d, 0.1 * d);
        } else if (LayerStyleColor(style, colour)) {
            const platform::Color kept = canvas.GetBrush().color;
            canvas.SetBrushColor(colour);
            draw.Band(nullptr, bx1, by1, bx2, by2, d, 0);
            canvas.SetBrushColor(kept);
        } else {
            draw.Band(nullptr, bx1, by1, bx2, by2, d, 0);
        }
        depth += d;
    }
    draw.End(nullptr);
    return 0;
}

int DrawStructure(platform::PaintBox*, platform::PaintSurface& surface, KAIKKI_data& data) {
    if (!surface.painter) return 0;
    platform::PainterCanvas canvas(*surface.painter);
    return DrawStructure(canvas, surface.width, surface.height, data);
}

int FillStructureDataGrid(platform::StringGrid& grid, KAIKKI_data& data) {
    if (!data.structure) return 0;
    const TKerrosVektori& s = *data.structure;
    if (grid.ColCount() < 2) grid.SetColCount(2);
    if (grid.RowCount() < kDataRows) grid.SetRowCount(kDataRows);
    if (data.vocabulary) {
        const KieliSanasto& v = *data.vocabulary;
        grid.SetCells(0, 0, v.Text(231, 1));
        grid.SetCells(1, 0, v.Text(231, 2));
        for (int r = 1; r <= 11; ++r) grid.SetCells(0, r, v.Text(231, r + 2));
        grid.SetHint(v.Text(231, 14));
    }
    const bool included = s.HasIncludedLayers() != 0;
    const bool layers = s.count > 0;
    const std::string unknown = "?";
    grid.SetCells(1, 1, included ? FormatQuantity(s.UValue(), 3) + " W/m2K" : unknown);
    grid.SetCells(1, 2, FormatQuantity(s.rse, 3) + " m2K/W");
    grid.SetCells(1, 3, FormatQuantity(s.rsi, 3) + " m2K/W");
    grid.SetCells(1, 4, FormatValue("%.3f", s.angle));
    grid.SetCells(1, 5, FormatQuantity(s.area, 2) + " m2");
    grid.SetCells(1, 6, included ? FormatQuantity(s.TotalThickness(), 3) + " mm" : unknown);
    const double z = s.TotalVapourResistance();
    grid.SetCells(1, 7, included ? FormatValue("%.3e m2hPa/g", z) : unknown);
    grid.SetCells(1, 8, included && z > 0.0 ? FormatValue("%.3e g/m2hPa", 1.0 / z) : unknown);
    grid.SetCells(1, 9, included ? FormatQuantity(s.CorrectedThermalResistance(), 3) + " m2K/W" : unknown);
    grid.SetCells(1, 10, layers ? FormatQuantity(s.TotalWeight(), 2) + " kg" : unknown);
    grid.SetCells(1, 11, layers ? FormatQuantity(s.TotalCost(), 2) + " euro" : unknown);
    return 0;
}

int ShowSurfaceResistances(platform::Form* owner, platform::StringGrid&, KAIKKI_data& data, int field) {
    platform::Form::New<TPintavastuksetFRM>(owner, field, &data)->ShowModal();
    return 0;
}

int ShowStructureAngle(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data) {
    return ShowSurfaceResistances(owner, grid, data, 3);
}

int ShowStructureArea(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data) {
    return ShowSurfaceResistances(owner, grid, data, 4);
}

int EditMaterialLibrary(platform::Form* owner, KAIKKI_data& data) {
    platform::Form::New<TLisaaKerrosDLG>(owner, kLibraryMode, &data)->ShowModal();
    return 0;
}
