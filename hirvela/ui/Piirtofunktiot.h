#pragma once
// The timber program's pictures of its member: the member as a band with its supports, support
// numbers and hinges, dimension chains of support, hinge and load positions, the origin mark, the
// loads of the visible load case as arrows and load diagrams, and the mouse position in model
// co-ordinates.
//
// World co-ordinates are millimetres in the member's plane: the member runs from the origin at its
// angle a (0 horizontal .. 90 vertical) to (L cos a, L sin a). Every function draws through a
// ZELdraw1 that the caller has begun on the canvas, and leaves the canvas' pen, brush and font
// colours as it found them (brush style and background mode are not restored). A missing canvas,
// drawing object or document draws nothing and returns 0.
//
// Usage:
//   ZELdraw1 draw(&canvas, &canvas);
//   draw.Begin(nullptr, device, world, 0);
//   DrawOptions o{0, 0, 1, 1, 1, 1};           // chain dimensions, highlight, outlines, black
//   double sizes[2] = {unit, unit / 2};        // symbol unit, band thickness
//   DrawMember(&canvas, &draw, &doc, &o, sizes);
//   double place[3] = {unit, xOfYChain, yOfXChain};
//   DrawDimensions(&canvas, &draw, &doc, &o, place);
//   DrawAxes(&canvas, &draw, &doc, &unit);
//   draw.End(nullptr);

#include <string>

class HIRVELA_data;
class ZELdraw1;
namespace platform {
class Canvas;
}

struct DrawOptions {
    int yChainTextRight = 0;    // texts of a Y chain right of its line (1) or left (0)
    int xChainTextAbove = 0;    // texts of an X chain above its line (1) or below (0)
    int chainMode = 1;          // 1 each segment's length, 0 distance from the first position
    int highlightSelected = 0;  // the selected item in its own colour
    int outlineOnly = 0;        // member, supports and hinges as outlines
    int colourMode = 0;         // 0 colours, 1 black, 2 grey
};

// Restraint codes of the supports and of a hinge.
inline constexpr int kPinnedSupport = 6111000;
inline constexpr int kRollerFreeX = 6011000;
inline constexpr int kRollerFreeY = 6101000;
inline constexpr int kRigidSupport = 6111111;
inline constexpr int kHingeCode = 6111110;

// sizes: symbol unit and band thickness (none: 0.05 L each).
int DrawMember(platform::Canvas* canvas, ZELdraw1* draw, HIRVELA_data* doc, const DrawOptions* options,
               const double* sizes);
// The symbol of a pinned support or a roller with its apex at (x, y); other codes draw nothing.
void DrawSupportSymbol(platform::Canvas* canvas, ZELdraw1* draw, double x, double y, double h, int code);
// The origin mark "(0,0)"; half-length 10 when none is given. Its label keeps clear of the
// support symbols, drawn with the symbol unit given (none: the half-length).
int DrawAxes(platform::Canvas* canvas, ZELdraw1* draw, HIRVELA_data* doc, const double* halfLength,
             const double* symbolUnit = nullptr);
// placement: tick size, x of the Y chain's line, y of the X chain's line (none: 10, 0, 0).
int DrawDimensions(platform::Canvas* canvas, ZELdraw1* draw, HIRVELA_data* doc, const DrawOptions* options,
                   const double* placement);
int DrawDimensionChain(platform::Canvas* canvas, ZELdraw1* draw, HIRVELA_data* doc, const DrawOptions* options,
                       const double* placement, const double* xPositions, const double* yPositions, int nx,
                       int ny);
int DrawLoadDimensions(platform::Canvas* canvas, ZELdraw1* draw, HIRVELA_data* doc, const DrawOptions* options,
                       const double* placement);
// sizes: load unit g and offset of the load drawing from the member axis (none: 10, 0).
int DrawLoads(platform::Canvas* canvas, ZELdraw1* draw, HIRVELA_data* doc, const DrawOptions* options,
              const double* sizes);
// One point force or moment of signed length `length` with its tip at (x, y).
void DrawPointLoad(platform::Canvas* canvas, ZELdraw1* draw, HIRVELA_data* doc, const std::string& label,
                   int direction, double k, double length, double x, double y, int tailBar);
// One line or surface load diagram; points are (x, y) pairs.
void DrawDistributedLoad(platform::Canvas* canvas, ZELdraw1* draw, HIRVELA_data* doc, const std::string& label,
                         int direction, double k, double l1, double l2, const double* start, const double* end,
                         const double* zero);
// Ordinates of a diagram of four corners (x, y pairs), `spacing` apart and centred on P0-P3.
void DrawLoadOrdinates(platform::Canvas* canvas, ZELdraw1* draw, const double* corners, double spacing);
// Arrowheads along the member edge P1-P2 of a diagram; towards P2 for sign >= 0, else towards P1.
void DrawLoadArrowsAlong(platform::Canvas* canvas, ZELdraw1* draw, const double* corners, double spacing,
                         double sign, double k);
// A device point in world millimetres (into point when given) and as "%.0f,%.0f"; nothing
// without a text.
int ScreenToModel(platform::Canvas* canvas, ZELdraw1* draw, std::string* text, int deviceX, int deviceY,
                  double* point);
// Margins around a member picture, as shares of the member's larger extent: left and right, below,
// above.
struct ExtentMargins {
    double side, bottom, top;
};
// The member's extents into box (xmin, ymin, xmax, ymax), widened when withMargins is 1 by the
// margins of its orientation: horizontal (angle 0), vertical (90) or sloped; width and height
// receive the box's size when given.
void MarginedMemberExtents(HIRVELA_data* doc, int withMargins, const ExtentMargins& horizontal,
                           const ExtentMargins& vertical, const ExtentMargins& sloped, double* box,
                           double* width, double* height);
// The model point under a device point of a member picture of width x height pixels drawn on the
// world box (xmin, ymin, xmax, ymax): "X = %.0f" on a horizontal member (angle 0), "Y = %.0f" on a
// vertical one (90), else "%.0f,%.0f"; point receives x and y when given. Nothing, the text as
// it was, on a picture of 6 pixels or less either way.
int MemberMouseText(int width, int height, const double* world, double angle, int x, int y, std::string* text,
                    double* point);
