#pragma once
// The result picture of the heat and moisture program: up to three panels side by side for the
// current climate case: the structure with its layer styles, the temperature profile over the
// structure, and the humidity profile (saturation and actual vapour state) over the structure.
// The results page paints it, the picture commands save and copy it, and the printed reports draw
// it into a bitmap. World units are the millimetres of the structure.
//
// Usage:
//   DrawResultPicture(canvas, data, content, 0, 0, width - 1, height - 1, 1);
// Content codes: 0 structure, 1 temperatures, 2 humidities, 3 temperatures and humidities,
// 4 structure and temperatures, 5 structure and humidities, 6 structure (the page shows the
// energy chart instead), 101 all three panels (report of one climate case), 102 the structure alone
// at its own angle (energy sheet). Colour 1 colour, 0 black and white.

namespace platform {
class Canvas;
}
class ZELdraw1;
class KAIKKI_data;

// Where a panel stands in the picture's world and the angle of its structure (radians).
struct ResultPanel {
    double vx = 0.0;
    double vy = 0.0;
    double angle = 0.0;
    // Profile panels stand beside this one: the structure's side labels then go above and below
    // it, where no curve or value of a neighbour can lie under them.
    bool besideOthers = false;
};

// Draws the chosen panels into the device rectangle (x, y, x + width, y + height). Nothing is drawn
// without layers, for a total thickness that is not above 0, or below 6 pixels. Returns 0.
int DrawResultPicture(platform::Canvas& canvas, KAIKKI_data& data, int content, int x, int y,
                      int width, int height, int colour);

// The layers as bands with their styles. plain 1: neither the side labels nor fill colours.
int DrawStructurePanel(platform::Canvas& canvas, ZELdraw1& draw, KAIKKI_data& data,
                       const ResultPanel& panel, int plain, int colour);

// The world point of value v at depth s over a panel: u = lower when bound1 equals bound2, else
// lower + (v - minimum) x length / range, turned by the angle g. Returns 0.
int ProfilePoint(double& x, double& y, double s, double v, const ResultPanel& panel, double total,
                 double lower, double minimum, double range, double g, double bound1, double bound2,
                 double length);

// The temperature curve through the structure with the air values and the 0 °C line.
int DrawTemperaturePanel(platform::Canvas& canvas, ZELdraw1& draw, KAIKKI_data& data,
                         const ResultPanel& panel, int colour);

// The saturation and actual vapour curves in the structure's result humidity unit.
int DrawHumidityPanel(platform::Canvas& canvas, ZELdraw1& draw, KAIKKI_data& data,
                      const ResultPanel& panel, int colour);
