// Canvas state and mapping, and what the Qt backends put on the pixels.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdlib>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/graphics/RecordingCanvas.h"

namespace platform {
namespace {

struct MappingCase {
    MapMode mode;
    Point logicalOfInch;  // where device pixel (96, 96) lands
};

TEST(CanvasMapping, FixedModesAt96Dpi) {
    const MappingCase cases[] = {
        {MapMode::Text, {96, 96}},           {MapMode::LoMetric, {254, -254}},
        {MapMode::HiMetric, {2540, -2540}},  {MapMode::LoEnglish, {100, -100}},
        {MapMode::HiEnglish, {1000, -1000}}, {MapMode::Twips, {1440, -1440}},
    };
    for (const MappingCase& c : cases) {
        RecordingCanvas canvas;
        canvas.SetMapMode(c.mode);
        EXPECT_EQ(canvas.DeviceToLogical({96, 96}), c.logicalOfInch) << static_cast<int>(c.mode);
        EXPECT_EQ(canvas.LogicalToDevice(c.logicalOfInch), (Point{96, 96})) << static_cast<int>(c.mode);
    }
}

TEST(CanvasMapping, WindowOriginPutsLogicalZeroAtLowerLeftOfDeviceRect) {
    // The recipe of the world-to-canvas fitting: logical (0, 0) at (left, bottom) with y up.
    RecordingCanvas canvas;
    const int previous = canvas.SetMapMode(MapMode::LoMetric);
    EXPECT_EQ(previous, static_cast<int>(MapMode::Text));
    const Point a = canvas.DeviceToLogical({10, 20});
    const Point b = canvas.DeviceToLogical({410, 320});
    canvas.SetWindowOrigin(-a.x, std::abs(b.y));
    EXPECT_EQ(canvas.LogicalToDevice({0, 0}), (Point{10, 320}));
    // 100 mm right and 50 mm up: 377.95 and 188.98 pixels.
    EXPECT_EQ(canvas.LogicalToDevice({1000, 500}), (Point{388, 131}));
    EXPECT_EQ(canvas.DeviceToLogical({10, 320}), (Point{0, 0}));
}

TEST(CanvasMapping, ModeCodesAndExtents) {
    RecordingCanvas canvas;
    EXPECT_EQ(canvas.SetMapMode(static_cast<MapMode>(42)), 1);  // refused, stays MM_TEXT
    EXPECT_EQ(canvas.GetMapMode(), MapMode::Text);
    EXPECT_FALSE(canvas.SetWindowExtent(10, 10));  // fixed mode: extents ignored
    canvas.SetMapMode(MapMode::Anisotropic);
    EXPECT_TRUE(canvas.SetWindowExtent(1000, 500));
    EXPECT_TRUE(canvas.SetViewportExtent(200, -200));
    EXPECT_FALSE(canvas.SetViewportExtent(0, 5));
    EXPECT_EQ(canvas.LogicalToDevice({1000, 500}), (Point{200, -200}));
    canvas.SetMapMode(MapMode::Isotropic);  // the larger scale shrinks to the smaller
    EXPECT_EQ(canvas.LogicalToDevice({1000, 500}), (Point{200, -100}));
}

TEST(CanvasState, BrushSetsTextBackgroundAndStateRestores) {
    RecordingCanvas canvas;
    canvas.SetBrush({colors::kYellow, BrushStyle::Solid});
    EXPECT_EQ(canvas.GetBackgroundMode(), BackgroundMode::Opaque);
    EXPECT_EQ(canvas.GetBackgroundColor(), colors::kYellow);
    canvas.SetBrushStyle(BrushStyle::Clear);
    EXPECT_EQ(canvas.GetBackgroundMode(), BackgroundMode::Transparent);
    canvas.SetBrush({colors::kRed, BrushStyle::Solid});
    EXPECT_EQ(canvas.SetBackgroundMode(BackgroundMode::Transparent), BackgroundMode::Opaque);

    canvas.SaveState();
    canvas.SetMapMode(MapMode::LoMetric);
    canvas.SetWindowOrigin(5, 7);
    canvas.SetPen({colors::kBlue, 3, PenStyle::Dash});
    canvas.IntersectClipRect(0, 0, 100, -100);
    canvas.RestoreState();
    EXPECT_EQ(canvas.GetMapMode(), MapMode::Text);
    EXPECT_EQ(canvas.GetWindowOrigin(), (Point{0, 0}));
    EXPECT_EQ(canvas.GetPen(), Pen{});
    EXPECT_FALSE(canvas.HasClip());
    canvas.RestoreState();  // unbalanced: ignored
}

TEST(CanvasText, ExtentsComeBackInLogicalUnits) {
    RecordingCanvas canvas;
    canvas.SetFont({"DejaVu Sans", 10, false, false, false, colors::kBlack});
    const int wPx = canvas.TextWidth("Lämpötila");
    const int hPx = canvas.TextHeight("Lämpötila");
    EXPECT_GT(wPx, 40);
    EXPECT_GT(hPx, 10);
    canvas.SetMapMode(MapMode::LoMetric);
    EXPECT_NEAR(canvas.TextWidth("Lämpötila"), wPx * 254.0 / 96.0, 2.0);
    EXPECT_NEAR(canvas.TextHeight("Lämpötila"), hPx * 254.0 / 96.0, 2.0);
}

TEST(CanvasRecording, PrimitivesInLogicalUnitsWithTheirState) {
    RecordingCanvas canvas;
    canvas.SetMapMode(MapMode::LoMetric);
    canvas.SetPen({colors::kRed, 5, PenStyle::Solid});
    canvas.MoveTo(0, 0);
    canvas.LineTo(254, -254);
    canvas.SetBrush({colors::kAqua, BrushStyle::DiagCross});
    canvas.Arc(0, 100, 100, 0, 100, 50, 50, 100);
    canvas.TextOut(10, -10, "Ulkona");
    canvas.TextOut(10, -10, "");  // nothing
    const auto& r = canvas.Records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, RecordKind::Line);
    EXPECT_EQ(r[0].points[1], (Point{254, -254}));
    EXPECT_EQ(r[0].pen.color, colors::kRed);
    EXPECT_NEAR(r[0].ToDevice(r[0].points[1]).x, 96.0, 1e-9);
    EXPECT_NEAR(r[0].ToDevice(r[0].points[1]).y, 96.0, 1e-9);
    EXPECT_EQ(r[1].kind, RecordKind::Arc);
    EXPECT_EQ(r[1].points.size(), 4u);
    EXPECT_EQ(r[1].brush.style, BrushStyle::DiagCross);
    EXPECT_EQ(r[2].text, "Ulkona");
    EXPECT_EQ(canvas.PenPosition(), (Point{254, -254}));
}

// Pixels of a bitmap drawn through its canvas.
class CanvasPixels : public ::testing::Test {
  protected:
    Bitmap bmp{200, 200, 24};
    Canvas& c = bmp.GetCanvas();
    bool Ink(int x, int y) const { return bmp.Pixel(x, y) != colors::kWhite; }
    // Ink pixels in a 30 x 30 square.
    int InkNear(int x0, int y0) const {
        int n = 0;
        for (int y = y0; y < y0 + 30; ++y)
            for (int x = x0; x < x0 + 30; ++x) n += Ink(x, y);
        return n;
    }
};

TEST_F(CanvasPixels, ArcRunsCounterClockwiseOnTheOutputInEveryMapping) {
    // Quarter from three o'clock to twelve o'clock: the upper-right quarter only.
    c.Arc(50, 50, 150, 150, 150, 100, 100, 50);
    EXPECT_GT(InkNear(120, 50), 10);  // upper right
    EXPECT_EQ(InkNear(120, 120), 0);  // lower right
    EXPECT_EQ(InkNear(50, 50), 0);    // upper left
    bmp.Clear(colors::kWhite);
    // The same circle and points under 0.1 mm with y up.
    c.SetMapMode(MapMode::LoMetric);
    const Point tl = c.DeviceToLogical({50, 50});
    const Point br = c.DeviceToLogical({150, 150});
    const Point right = c.DeviceToLogical({150, 100});
    const Point top = c.DeviceToLogical({100, 50});
    c.Arc(tl.x, tl.y, br.x, br.y, right.x, right.y, top.x, top.y);
    EXPECT_GT(InkNear(120, 50), 10);
    EXPECT_EQ(InkNear(120, 120), 0);
    EXPECT_EQ(InkNear(50, 50), 0);
}

TEST_F(CanvasPixels, TextStaysUprightBelowItsAnchorUnderYUp) {
    c.SetMapMode(MapMode::LoMetric);
    c.SetFont({"DejaVu Sans", 14, true, false, false, colors::kBlack});
    c.SetBackgroundMode(BackgroundMode::Transparent);
    const Point anchor = c.DeviceToLogical({40, 60});
    c.TextOut(anchor.x, anchor.y, "TTT");
    int inkAbove = 0;
    int inkBelow = 0;
    int topRow = 1000;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (Ink(x, y)) {
                (y < 60 ? inkAbove : inkBelow)++;
                topRow = std::min(topRow, y);
            }
    EXPECT_EQ(inkAbove, 0);
    EXPECT_GT(inkBelow, 50);
    // The bar of a 'T' is its top: ink starts a few pixels under the anchor, not at the baseline.
    EXPECT_LT(topRow, 60 + 8);
}

TEST_F(CanvasPixels, FillsOutlinesPixelsAndHatches) {
    c.SetPen({colors::kBlue, 1, PenStyle::Solid});
    c.SetBrush({colors::kYellow, BrushStyle::Solid});
    c.Rectangle(10, 10, 60, 60);
    EXPECT_EQ(bmp.Pixel(35, 35), colors::kYellow);
    EXPECT_EQ(bmp.Pixel(10, 35), colors::kBlue);
    EXPECT_EQ(bmp.Pixel(59, 35), colors::kBlue);  // the outline lies inside the box
    EXPECT_FALSE(Ink(60, 35));

    c.SetPixel(100, 100, colors::kRed);
    EXPECT_EQ(bmp.Pixel(100, 100), colors::kRed);

    // A "////" hatch: a hatch pixel's upper-right neighbour is hatch too.
    c.SetPen({colors::kBlack, 1, PenStyle::Clear});
    c.SetBrush({colors::kRed, BrushStyle::BDiagonal});
    c.Rectangle(100, 10, 180, 90);
    int along = 0;
    int against = 0;
    for (int y = 20; y < 80; ++y)
        for (int x = 110; x < 170; ++x)
            if (bmp.Pixel(x, y) == colors::kRed) {
                along += bmp.Pixel(x + 1, y - 1) == colors::kRed;
                against += bmp.Pixel(x + 1, y + 1) == colors::kRed;
            }
    EXPECT_GT(along, 100);
    EXPECT_EQ(against, 0);
    // Transparent background: the white between the hatch lines is what was there before.
    EXPECT_EQ(bmp.Pixel(105, 12) == colors::kWhite || bmp.Pixel(106, 12) == colors::kWhite, true);
}

TEST_F(CanvasPixels, ClipAndPenWidthInLogicalUnits) {
    c.IntersectClipRect(0, 0, 100, 200);
    c.SetPen({colors::kBlack, 1, PenStyle::Solid});
    c.MoveTo(20, 50);
    c.LineTo(180, 50);
    EXPECT_TRUE(Ink(90, 50));
    EXPECT_FALSE(Ink(120, 50));
    c.ClearClip();
    // 1 mm wide pen under the 0.1 mm mapping: about 3.8 pixels.
    c.SetMapMode(MapMode::LoMetric);
    c.SetPenWidth(10);
    const Point a = c.DeviceToLogical({20, 150});
    const Point b = c.DeviceToLogical({180, 150});
    c.MoveTo(a.x, a.y);
    c.LineTo(b.x, b.y);
    int thickness = 0;
    for (int y = 140; y < 160; ++y) thickness += Ink(100, y);
    EXPECT_GE(thickness, 3);
    EXPECT_LE(thickness, 5);
}

TEST(PainterCanvas, PdfPageIsScaledToNinetySixPerInch) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    {
        QPdfWriter pdf(path);
        pdf.setResolution(1200);
        QPainter painter(&pdf);
        PainterCanvas canvas(painter);
        EXPECT_DOUBLE_EQ(canvas.Scale(), 12.5);
        // An A4 page less the writer's margins is some 700 x 1000 canvas pixels.
        EXPECT_GT(canvas.DeviceSize().x, 600);
        EXPECT_LT(canvas.DeviceSize().x, 800);
        canvas.SetMapMode(MapMode::LoMetric);
        canvas.Rectangle(100, -100, 1100, -600);
        canvas.TextOut(120, -120, "Sivu 1");
    }
    EXPECT_GT(QFileInfo(path).size(), 500);
}

TEST(PainterCanvas, DeviceCanvasPaintsOnAnyPaintDevice) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        DeviceCanvas canvas(image);
        ASSERT_TRUE(canvas.IsActive());
        EXPECT_EQ(canvas.DeviceSize(), (Point{20, 10}));
        canvas.SetPixel(3, 4, colors::kBlue);
    }
    EXPECT_EQ(image.pixelColor(3, 4), QColor(Qt::blue));
}

TEST(PainterCanvas, CallerTransformStaysAndPainterIsRestored) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(50, 50);
    {
        PainterCanvas canvas(painter, 1.0, {50, 50});
        canvas.SetPixel(0, 0, colors::kRed);
        canvas.IntersectClipRect(0, 0, 10, 10);
    }
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.transform().dx(), 50.0);
    painter.end();
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red));
}

}  // namespace
}  // namespace platform
