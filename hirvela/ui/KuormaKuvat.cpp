/*
 * Draws the guide pictures of the load dialog. GuideOf turns a picture number into a load kind, a
 * direction code, a placement and three texts. DrawGuide then builds a small model of its own: an
 * inclined member of 3000 mm at 25° on two supports, carrying one load. It draws that model with
 * the same member and load drawing functions the load page uses, then adds the texts and two pairs
 * of axis arrows. LoadGuidePicture starts from a white bitmap, so a number outside 0..11 and
 * 21..34 stays blank.
 */
#include "hirvela/ui/KuormaKuvat.h"

#include "common/draw/ZELdraw1.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/ui/Kuormasivu.h"
#include "hirvela/ui/Piirtofunktiot.h"

#include <cmath>
#include <cstdio>

namespace {

using platform::BrushStyle;
using platform::Canvas;
namespace colors = platform::colors;

constexpr double kAngle = 25.0;   // degrees: main and member axes differ visibly
constexpr double kLength = 3000;  // mm

// Centres the text across the picture's full width; y is the top of the text in pixels.
void Title(Canvas& c, int y, const std::string& text, bool bold) {
    c.SetFont({"DejaVu Sans", 9, bold, false, false, colors::kBlack});
    c.SetBackgroundMode(platform::BackgroundMode::Transparent);
    c.TextOut((kLoadGuideWidth - c.TextWidth(text)) / 2, y, text);
}

// An arrow from (x1, y1) to (x2, y2) in pixels with a name at its tip.
void Axis(Canvas& c, int x1, int y1, int x2, int y2, const std::string& name, platform::Color colour) {
    c.SetPen({colour, 1});
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    // The head is a triangle reaching 7 pixels back along the arrow and 3 pixels to each side,
    // built from the unit vector. The max of 1 keeps a zero-length arrow from dividing by zero.
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::max(1.0, std::hypot(dx, dy));
    const double ux = dx / len, uy = dy / len;
    const platform::Point head[3] = {{x2, y2},
                                     {static_cast<int>(x2 - 7 * ux + 3 * uy), static_cast<int>(y2 - 7 * uy - 3 * ux)},
                                     {static_cast<int>(x2 - 7 * ux - 3 * uy), static_cast<int>(y2 - 7 * uy + 3 * ux)}};
    c.SetBrush({colour, BrushStyle::Solid});
    c.Polygon(head);
    c.SetFont({"DejaVu Sans", 8, true, false, false, colour});
    c.SetBackgroundMode(platform::BackgroundMode::Transparent);
    // The name is set a few pixels beyond the tip in the arrow's direction, with a fixed offset so
    // it clears the head.
    c.TextOut(x2 + static_cast<int>(4 * ux) - 3, y2 + static_cast<int>(6 * uy) - 7, name);
}

// The direction code, placement and texts of a picture number.
struct Guide {
    int kind = 0;  // 1 point, 2 line or surface
    // The direction code as LoadDirectionName takes it: 1..6 for the main axes, -1..-6 for the
    // member's axes.
    int code = 0;
    // Written into the load row's placement: 3 and 2 mark the vertical and horizontal projection
    // loads, 1 is used otherwise.
    int placement = 1;
    std::string title, line1, line2;
};

bool GuideOf(int number, Guide* g) {
    int n = number;
    // Line and surface numbers are shifted down by 21 so both kinds share the direction indexes.
    // Only they reach 12 and 13.
    if (number >= 21 && number <= 34) {
        g->kind = 2;
        n = number - 21;
    } else if (number >= 0 && number <= 11) {
        g->kind = 1;
    } else {
        return false;
    }
    if (n == 12) {
        g->code = 1;
        g->placement = 3;
    } else if (n == 13) {
        g->code = 2;
        g->placement = 2;
    } else {
        // Indexes 0..5 become codes 1..6 and 6..11 become -1..-6. For example, number 28 gives n 7
        // and code -2, which is Fy of the member's axes.
        g->code = n < 6 ? n + 1 : -(n - 5);
    }
    // Codes 4..6 and -4..-6 are moments.
    const bool moment = std::abs(g->code) > 3;
    g->title = g->kind == 1 ? (moment ? "Pistemomentti " : "Pistevoima ") : (moment ? "Jakautunut momentti " : "Viiva-/pintakuorma ");
    g->title += LoadDirectionName(g->code, true);
    g->line1 = g->code > 0 ? "pääkoordinaatiston (X, Y, Z)" : "rakenteen paikalliskoordinaatiston";
    g->line2 = g->code > 0 ? "suuntaan" : "(x, y, z) suuntaan";
    if (moment) g->line2 = g->code > 0 ? "akselin ympäri" : "(x, y, z) akselin ympäri";
    if (n == 12) {
        g->line1 = "pystyprojektiota kohden";
        g->line2 = "(kuorman pituus Y-akselilla)";
    } else if (n == 13) {
        g->line1 = "vaakaprojektiota kohden";
        g->line2 = "(kuorman pituus X-akselilla)";
    }
    return true;
}

void DrawGuide(Canvas& c, const Guide& g) {
    // A local document holds the model so the drawing functions can be used unchanged. Reset is
    // followed by deleting any remaining rows, so only the two supports added below form the
    // structure.
    HIRVELA_data doc{""};
    doc.structure.Reset();
    while (doc.structure.count > 0) doc.structure.DeleteRow(0);
    doc.structure.length = kLength;
    doc.structure.angle = kAngle;
    doc.structure.name = "";
    auto support = [&](int code, double x) {
        const char* texts[] = {" "};
        const int ints[] = {RakenneVektori::kSupport, code};
        doc.structure.AddRow(texts, &x, ints);
    };
    support(kPinnedSupport, 0);
    support(kRollerFreeX, kLength);
    const char* texts[] = {" "};
    const int type = g.kind == 1 ? KuormaVektori::kPoint : KuormaVektori::kLine;
    const int ints[] = {0, type, g.code, g.placement};
    // A point load of -1000 sits at mid-length (1500 mm). A line load of -1 runs from 450 to 2550
    // mm, that is 15% to 85% of the length.
    const double values[] = {g.kind == 1 ? -1000.0 : -1.0, -1.0, g.kind == 1 ? 0.5 * kLength : 0.15 * kLength,
                             0.85 * kLength};
    doc.loads.AddRow(texts, values, ints);

    Title(c, 8, g.title, true);
    // Pixels 6..254 across and 30..222 down are mapped onto a world box wider and taller than the
    // 3000 mm member so that supports and loads fit. The texts and axes use the room below 222.
    int device[4] = {6, 30, kLoadGuideWidth - 6, 222};
    double world[4] = {-800, -600, 3250, 2100};
    ZELdraw1 draw(&c, &c);
    draw.Begin(nullptr, device, world, 0);
    const DrawOptions member{0, 0, 1, 0, 1, 1};
    const double sizes[2] = {90, 45};
    DrawMember(&c, &draw, &doc, &member, sizes);
    const DrawOptions loads{1, 1, 0, 0, 1, 0};
    const double loadSizes[2] = {60, 90};
    DrawLoads(&c, &draw, &doc, &loads, loadSizes);
    draw.End(nullptr);
    // Main axes at the lower left, member axes along the member's start.
    Title(c, 226, g.line1, false);
    Title(c, 242, g.line2, false);
    Axis(c, 24, 292, 56, 292, "X", colors::kBlack);
    Axis(c, 24, 292, 24, 264, "Y", colors::kBlack);
    // Converts degrees to radians. Screen y grows downward, so the member's x arrow subtracts the
    // sine to rise to the right, and its y arrow stands perpendicular to it.
    const double r = kAngle * 3.141592653589793 / 180.0;
    const int ox = 190, oy = 290;
    Axis(c, ox, oy, ox + static_cast<int>(30 * std::cos(r)), oy - static_cast<int>(30 * std::sin(r)), "x", colors::kBlue);
    Axis(c, ox, oy, ox - static_cast<int>(26 * std::sin(r)), oy - static_cast<int>(26 * std::cos(r)), "y", colors::kBlue);
}

}  // namespace

std::vector<int> LoadGuidePictureNumbers() {
    std::vector<int> numbers;
    for (int i = 0; i <= 11; ++i) numbers.push_back(i);
    for (int i = 21; i <= 34; ++i) numbers.push_back(i);
    return numbers;
}

std::string LoadGuidePictureFile(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "kuormaohje%d.bmp", number);
    return name;
}

// A 24-bit bitmap is filled white before any drawing, so an unknown number returns a blank
// picture.
platform::Bitmap LoadGuidePicture(int number) {
    platform::Bitmap bmp(kLoadGuideWidth, kLoadGuideHeight, 24);
    Canvas& c = bmp.GetCanvas();
    c.SetBrush({colors::kWhite, BrushStyle::Solid});
    c.FillRect(0, 0, kLoadGuideWidth, kLoadGuideHeight);
    Guide g;
    if (GuideOf(number, &g)) DrawGuide(c, g);
    return bmp;
}
