#pragma once
// ZELdraw1: draws in world co-ordinates (the millimetres of a structure or a member) onto a canvas.
// Begin fits a world rectangle into a device rectangle of the canvas under the 0.1 mm mapping mode
// (y grows upward), with one scale for both axes; the drawing calls then take world points, and
// End gives the canvas its own mapping back.
//
// Usage:
//   ZELdraw1 draw(&canvas, &canvas);            // the canvas whose mapping is set, and the default
//                                               // canvas of the drawing calls
//   int device[4] = {0, 0, width - 1, height - 1};
//   double world[4] = {xmin, ymin, xmax, ymax};
//   draw.Begin(nullptr, device, world, 0);      // 0 centred, 1 lower-left, 2 lower-right,
//                                               // 3 upper-left, other upper-right
//   draw.Band(nullptr, 0, 0, 0, 400, 150, 0);   // a strip 150 wide on the right of the segment
//   draw.HatchForward(nullptr, 0, 0, 0, 400, 150, 0, 0);
//   draw.End(nullptr);
//
// Strips (Band and the fill patterns) lie on the right-hand side of their base segment, seen along
// the direction of travel with y upward; an offset above 0 moves the strip back across the segment
// by that much. Every drawing call draws nothing without a canvas, while the object is idle (before
// Begin, after End, or after a Begin that had nothing to fit), for a segment wholly outside the
// world window, and for a point that does not map to a finite logical position.
//
// The object is a plain class without virtual members, open to further drawing members: they use
// the protected helpers below to choose the canvas, test and map points.

#include "platform/graphics/Canvas.h"

class ZELdraw1 {
public:
    ZELdraw1(platform::Canvas* dc, platform::Canvas* canvas);
    ~ZELdraw1();

    // Sets the 0.1 mm mapping on `dc` (null: the stored one), puts logical (0, 0) at the lower-left
    // corner of the device rectangle and fits the world rectangle. Both arrays are put in order in
    // place. An empty or non-finite rectangle leaves the canvas untouched and the object idle.
    // Returns 1.
    int Begin(platform::Canvas* dc, int deviceRectangle[4], double worldRectangle[4], int alignment);
    // Gives the canvas its window origin (0, 0) and its mapping mode back and resets the object.
    // Returns 1.
    int End(platform::Canvas* dc);
    void SetScale(double worldPerMm, double logicalPerMm);
    void SetWorld(double x0, double y0, double x1, double y1);
    // World to logical units, in place (floored). A non-finite value stays non-finite.
    void WorldToLogical(double& x, double& y) const;
    // Logical units to world, in place, floored to whole world units (millimetres for a mouse
    // position).
    void LogicalToWorld(double& x, double& y) const;

    void Line(platform::Canvas* c, double x1, double y1, double x2, double y2);
    void Band(platform::Canvas* c, double x1, double y1, double x2, double y2, double width,
              double offset);
    // The ellipse inscribed in a world box, with the canvas' pen and brush; a box wholly outside
    // the world window is skipped as a line is.
    void Ellipse(platform::Canvas* c, double x1, double y1, double x2, double y2);
    // A closed, filled polygon of `count` world points taken from `points` with a stride of three
    // doubles (x at xOffset, y at yOffset in each triple). Fewer than three points draw nothing.
    void Polygon(platform::Canvas* c, const double* points, int count, int xOffset, int yOffset);
    // Half circles alternately on both sides of the strip's centre line.
    void ArcChain(platform::Canvas* c, double x1, double y1, double x2, double y2, double width,
                  double offset);
    // Rows of black pixels; spacing 0 puts the rows 10 device pixels apart.
    void DotFill(platform::Canvas* c, double x1, double y1, double x2, double y2, double width,
                 double spacing, double offset);
    void Zigzag(platform::Canvas* c, double x1, double y1, double x2, double y2, double width,
                double offset);
    // Parallel slanted lines; spacing 0 or less takes the width.
    void HatchForward(platform::Canvas* c, double x1, double y1, double x2, double y2, double width,
                      double spacing, double offset);
    // Staggered rows of circles; radius 0 takes 5.0.
    void CircleFill(platform::Canvas* c, double x1, double y1, double x2, double y2, double width,
                    double radius, double offset);
    void HatchBackward(platform::Canvas* c, double x1, double y1, double x2, double y2,
                       double width, double spacing, double offset);
    // Lines across the strip.
    void CrossLines(platform::Canvas* c, double x1, double y1, double x2, double y2, double width,
                    double spacing, double offset);
    void CrossHatch(platform::Canvas* c, double x1, double y1, double x2, double y2, double width,
                    double spacing, double offset);

    bool Drawing() const { return drawing_; }

    double scale = 1.0;        // world units per millimetre of output
    double unitsPerMm = 10.0;  // logical units per millimetre
    double xmin = 0.0;         // the world window shown
    double ymin = 0.0;
    double xmax = 0.0;
    double ymax = 0.0;
    int deviceRect[4] = {0, 0, 0, 0};  // left, top, right, bottom in device pixels
    int savedMapMode = 0;              // the mode Begin replaced; 0 none
    platform::Canvas* dc = nullptr;
    platform::Canvas* canvas = nullptr;

protected:
    // Limit of the patterns' element counts: a damaged size can ask for more than a picture holds.
    static constexpr double kMaxElements = 200000.0;

    // The canvas a call draws on: the given one, else the default; null while idle.
    platform::Canvas* Target(platform::Canvas* c) const;
    // True when both points lie on the same outer side of the world window (nothing to draw).
    bool Outside(double x1, double y1, double x2, double y2) const;
    // A world point as the integer logical point the canvas takes; false when it has none.
    bool Map(double x, double y, platform::Point& out) const;
    // A count of pattern elements from a floored double: 0 for a non-finite or negative value,
    // at most kMaxElements.
    static int Count(double value);

    // One strip: its base segment, direction, right-hand normal and width.
    struct Strip {
        platform::Canvas* c = nullptr;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        double length = 0;
        double ux = 0, uy = 0;  // direction
        double nx = 0, ny = 0;  // normal, on the side the strip lies
        double width = 0;
        // The world point at distance s along the base line and t across it.
        void At(double s, double t, double& x, double& y) const {
            x = x1 + s * ux + t * nx;
            y = y1 + s * uy + t * ny;
        }
    };
    // The common start of a strip operation: canvas, outside test, length and direction. False
    // when nothing is to be drawn.
    bool StartStrip(platform::Canvas* c, double x1, double y1, double x2, double y2, double width,
                    Strip& s) const;
    // Width of the strip in logical units and in device pixels (from the truncated points).
    double LogicalWidth(const Strip& s) const;
    double DeviceWidth(const Strip& s) const;
    // Moves the base line back across itself by a positive offset.
    static void ApplyOffset(Strip& s, double offset);
    // The slanted hatches: forward lines s + t = i g, backward lines s - t = i g - w.
    void Hatch(platform::Canvas* c, double x1, double y1, double x2, double y2, double width,
               double spacing, double offset, bool forward);
    // A line between two strip positions (s, t).
    void StripLine(const Strip& s, double s1, double t1, double s2, double t2) const;

private:
    void Reset();
    bool drawing_ = false;
};
