#pragma once
// Canvas: the drawing surface every picture of the suite is drawn on.
//
// Usage
//   A Canvas keeps the drawing state the programs set (pen, brush with hatch styles, font,
//   background mode, mapping mode with window and viewport origin and extent) and draws lines,
//   shapes and text in logical co-ordinates. It is abstract: make one of
//     platform::PainterCanvas   (PainterCanvas.h)   over any QPainter: a widget in its paint event,
//                                                    a QImage, a QPdfWriter or QPrinter page, an SVG;
//     platform::Bitmap::GetCanvas()  (Bitmap.h)      drawing into a bitmap that saves as BMP;
//     platform::Metafile::GetCanvas() (Metafile.h)   recording into a metafile (EMF, placeable WMF);
//     platform::RecordingCanvas (RecordingCanvas.h)  a list of primitives in logical co-ordinates,
//                                                    for tests.
//   The same drawing code then gives the same picture on each of them.
//
//   Device units are pixels of a fixed 96 dpi device, whatever the real device (a PDF page or a
//   printer is scaled so that 96 device pixels make one inch). Mapping modes are the usual window
//   and viewport pair, the same as the metafiles store:
//     device = (logical - windowOrigin) * viewportExtent / windowExtent + viewportOrigin
//   MapMode::Text is 1 logical unit = 1 pixel, y down. MapMode::LoMetric is 1 logical unit = 0.1 mm,
//   y up (so on screen y values are negative below the origin unless the window origin is moved).
//
//     platform::PainterCanvas c(painter);
//     int old = c.SetMapMode(platform::MapMode::LoMetric);
//     platform::Point p = c.DeviceToLogical({10, 200});
//     c.SetWindowOrigin(-p.x, -p.y);               // logical (0,0) at device pixel (10, 200)
//     c.SetBrush({platform::Color{255, 255, 0}, platform::BrushStyle::BDiagonal});
//     c.Rectangle(0, 100, 500, 0);                 // 50 mm wide, 10 mm high, above the origin
//     c.TextOut(0, 0, "Lämpötila");                // Windows-1252 text, top-left at (0, 0)
//     c.SetMapMode(static_cast<platform::MapMode>(old));
//
//   Texts are Windows-1252 strings. Text stays upright whatever the mapping; TextWidth and
//   TextHeight return positive extents in logical units. A font's size is in points (1/72 inch)
//   and gives the same physical size under every mapping mode: round(size * 96 / 72) pixels of
//   character height. Fonts need a running QGuiApplication (the Qt test main starts one); without
//   it texts are measured by an estimate (0.6 x height per character) and not drawn.
//
//   Shapes: Rectangle and Ellipse take a bounding box (any corner order),
//   are filled with the brush and outlined with the pen; Polygon is filled and outlined; Arc and Pie
//   take a bounding box and a start and an end point whose directions from the centre give the start
//   and end angles, and run counter-clockwise as seen on the output. Setting the brush also sets the
//   background mode, so that a drawing labels with one call: a solid brush makes text backgrounds
//   opaque in the brush colour, any other brush makes them transparent; SetBackgroundMode changes
//   it after.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Bitmap;

// A colour as red, green, blue components 0 to 255.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 128, 0};
inline constexpr Color kLime{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kAqua{0, 255, 255};
inline constexpr Color kFuchsia{255, 0, 255};
inline constexpr Color kGray{128, 128, 128};
inline constexpr Color kSilver{192, 192, 192};
inline constexpr Color kNavy{0, 0, 128};
inline constexpr Color kMaroon{128, 0, 0};
inline constexpr Color kOlive{128, 128, 0};
inline constexpr Color kTeal{0, 128, 128};
inline constexpr Color kPurple{128, 0, 128};
}  // namespace colors

struct Point {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Point&) const = default;
};

struct PointF {
    double x = 0.0;
    double y = 0.0;
};

// A rectangle by two corners; left/top is the first corner, right/bottom the second. Shapes accept
// any corner order.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr bool operator==(const Rect&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

// Width in logical units, scaled by the mapping like every other length; a width of 0 or one that
// maps to less than one pixel draws one pixel wide, so a thin line never disappears.
struct Pen {
    Color color = colors::kBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    constexpr bool operator==(const Pen&) const = default;
};

// Hatch styles are six 8 x 8 pixel patterns (the hatches the metafile formats know), drawn in the brush colour over the
// background colour (opaque background mode) or over what is below (transparent).
enum class BrushStyle {
    Solid,
    Clear,       // no fill
    Horizontal,  // ----
    Vertical,    // ||||
    FDiagonal,   // \\\\  (down from left to right)
    BDiagonal,   // ////  (up from left to right)
    Cross,       // ++++
    DiagCross    // xxxx
};

struct Brush {
    Color color = colors::kWhite;
    BrushStyle style = BrushStyle::Solid;
    constexpr bool operator==(const Brush&) const = default;
};

// Family is a Windows-1252 name ("Arial", "Courier New", "DejaVu Sans"); the font system
// substitutes an installed family. Size in points (1/72 inch).
struct Font {
    std::string family = "DejaVu Sans";
    int size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = colors::kBlack;
    bool strikeOut = false;  // last, so that positional initialisers keep their meaning
    bool operator==(const Font&) const = default;
};

enum class BackgroundMode { Transparent = 1, Opaque = 2 };

// Mapping modes numbered as the metafile formats number them, so a saved mode can be stored as an int and set again.
enum class MapMode {
    Text = 1,        // 1 unit = 1 pixel, y down
    LoMetric = 2,    // 0.1 mm, y up
    HiMetric = 3,    // 0.01 mm, y up
    LoEnglish = 4,   // 0.01 inch, y up
    HiEnglish = 5,   // 0.001 inch, y up
    Twips = 6,       // 1/1440 inch, y up
    Isotropic = 7,   // extents set by the caller, equal scale on both axes
    Anisotropic = 8  // extents set by the caller
};

// Pixels per inch of every canvas' device units.
inline constexpr int kCanvasDpi = 96;

class Canvas {
  public:
    Canvas();
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // --- drawing state -------------------------------------------------------------------------
    void SetPen(const Pen& pen);
    const Pen& GetPen() const { return pen_; }
    void SetPenColor(Color color);
    void SetPenWidth(int width);
    void SetPenStyle(PenStyle style);

    // Also sets the background mode and colour (see the usage note).
    void SetBrush(const Brush& brush);
    const Brush& GetBrush() const { return brush_; }
    void SetBrushColor(Color color);
    void SetBrushStyle(BrushStyle style);

    void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }
    void SetFontColor(Color color);
    void SetFontSize(int points);
    void SetFontStyle(bool bold, bool italic);

    // Returns the previous mode.
    BackgroundMode SetBackgroundMode(BackgroundMode mode);
    BackgroundMode GetBackgroundMode() const { return backgroundMode_; }
    void SetBackgroundColor(Color color);
    Color GetBackgroundColor() const { return backgroundColor_; }

    // Keeps and restores the whole state above plus mapping, pen position and clip (nested).
    void SaveState();
    void RestoreState();

    // --- mapping ---------------------------------------------------------------------------------
    // Returns the previous mode as its int value. Setting a fixed mode resets the extents to that
    // mode's scale and keeps the origins.
    int SetMapMode(MapMode mode);
    MapMode GetMapMode() const { return mapMode_; }
    // The origins return the previous value.
    Point SetWindowOrigin(int x, int y);
    Point GetWindowOrigin() const { return windowOrigin_; }
    Point SetViewportOrigin(int x, int y);
    Point GetViewportOrigin() const { return viewportOrigin_; }
    // Extents take effect only in the Isotropic and Anisotropic modes (ignored, returning false,
    // otherwise or for a zero extent).
    bool SetWindowExtent(int cx, int cy);
    Point GetWindowExtent() const { return windowExtent_; }
    bool SetViewportExtent(int cx, int cy);
    Point GetViewportExtent() const { return viewportExtent_; }

    // Conversions between logical units and 96-dpi device pixels (integer forms round to nearest).
    Point DeviceToLogical(Point device) const;
    Point LogicalToDevice(Point logical) const;
    PointF DeviceToLogicalF(PointF device) const;
    PointF LogicalToDeviceF(PointF logical) const;
    // Logical units per device pixel along x and y (signed: negative where the axes flip).
    double LogicalPerPixelX() const;
    double LogicalPerPixelY() const;

    // --- clipping --------------------------------------------------------------------------------
    // Restricts drawing to a rectangle given in logical units (intersected with any clip before).
    void IntersectClipRect(int left, int top, int right, int bottom);
    void ClearClip();

    // --- primitives (logical co-ordinates) ------------------------------------------------------
    void MoveTo(int x, int y);
    void LineTo(int x, int y);  // pen line from the pen position, which then moves to (x, y)
    Point PenPosition() const { return penPosition_; }
    void Polyline(std::span<const Point> points);
    void Polygon(std::span<const Point> points);  // closed, filled with the brush, outlined
    void Rectangle(int left, int top, int right, int bottom);
    void FillRect(int left, int top, int right, int bottom);  // brush only, no outline
    void Ellipse(int left, int top, int right, int bottom);
    // Arc of the ellipse in the box, from the direction of (xStart, yStart) to that of (xEnd, yEnd)
    // seen from the centre, counter-clockwise on the output; equal directions give a full ellipse.
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    // The same arc closed to the centre and filled: a pie slice.
    void Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    void SetPixel(int x, int y, Color color);
    // Text with its top-left corner at (x, y), in the font, with the background mode.
    void TextOut(int x, int y, std::string_view text);
    // Bitmap stretched into the box.
    void StretchDraw(int left, int top, int right, int bottom, const Bitmap& bitmap);

    // Extents of a one-line text in logical units (positive).
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

    // Size of the surface in device pixels (0 x 0 when it has no fixed size, as a metafile).
    virtual Point DeviceSize() const = 0;

  protected:
    // What a backend is given: the primitive in logical co-ordinates with the canvas state at the
    // time of the call (read through the getters and the conversions above).
    virtual void DoLine(Point from, Point to) = 0;
    virtual void DoPolyline(std::span<const Point> points) = 0;
    virtual void DoPolygon(std::span<const Point> points) = 0;
    virtual void DoRectangle(const Rect& box, bool outline) = 0;
    virtual void DoEllipse(const Rect& box) = 0;
    virtual void DoArc(const Rect& box, Point start, Point end, bool pie) = 0;
    virtual void DoSetPixel(Point at, Color color) = 0;
    virtual void DoText(Point at, std::string_view text) = 0;
    virtual void DoImage(const Rect& box, const Bitmap& bitmap) = 0;
    // State notifications, so a backend that records (a metafile) can follow the state.
    virtual void StateChanged() {}
    virtual void ClipChanged() {}

  public:
    // The clip in device pixels when one is set (valid only while HasClip()).
    bool HasClip() const { return hasClip_; }
    Rect ClipRectDevice() const { return clipDevice_; }

  private:
    struct Saved;
    void ApplyFixedExtents();
    void AdjustIsotropic();

    Pen pen_;
    Brush brush_;
    Font font_;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    Color backgroundColor_ = colors::kWhite;
    MapMode mapMode_ = MapMode::Text;
    Point windowOrigin_{0, 0};
    Point viewportOrigin_{0, 0};
    Point windowExtent_{1, 1};
    Point viewportExtent_{1, 1};
    Point penPosition_{0, 0};
    bool hasClip_ = false;
    Rect clipDevice_{};  // in device pixels, normalised
    std::vector<Saved> saved_;
};

}  // namespace platform
