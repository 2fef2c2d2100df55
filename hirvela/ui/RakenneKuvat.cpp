/*
 * Draws the guide pictures and the tree image strip into bitmaps. Each guide picture builds a
 * throwaway Sketch, which is a HIRVELA_data whose structure is emptied and given a length, an
 * angle and support or hinge rows. The sketch is drawn through ZELdraw1 and DrawMember into a
 * pixel box mapped from a world box, with centred captions below it. GuidePicture fills the bitmap
 * white and then dispatches on the number to one of three picture functions. TreeImageStrip paints
 * seven 16-pixel cells side by side, and each symbol cell gets its own ZELdraw1 Begin/End pair.
 */
#include "hirvela/ui/RakenneKuvat.h"

#include "common/draw/ZELdraw1.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/ui/Piirtofunktiot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using platform::BrushStyle;
using platform::Canvas;
namespace colors = platform::colors;

// A member of the given length and angle with the given rows, drawn into a part of the canvas.
struct Sketch {
    // The sketch owns a document of its own, so drawing a picture needs no user model.
    HIRVELA_data doc{""};
    Sketch(double length, double angle) {
        doc.structure.Reset();
        while (doc.structure.count > 0) doc.structure.DeleteRow(0);
        doc.structure.length = length;
        doc.structure.angle = angle;
        doc.structure.name = "";
    }
    // Each row gets a one-space text, the position x as its single number, and kind and code as
    // its two integers.
    void Add(int kind, int code, double x) {
        const char* texts[] = {" "};
        const int ints[] = {kind, code};
        doc.structure.AddRow(texts, &x, ints);
    }
    // Draws the member with its rows, symbols of size `unit`, into the pixel box.
    void Draw(Canvas& c, int left, int top, int right, int bottom, const double (&world)[4], double unit,
              double thickness = 0.0) {
        int device[4] = {left, top, right, bottom};
        double box[4] = {world[0], world[1], world[2], world[3]};
        ZELdraw1 draw(&c, &c);
        // Begin is given the pixel box and the world box; all drawing of the member happens before
        // End.
        draw.Begin(nullptr, device, box, 0);
        const DrawOptions o{0, 0, 1, 0, 0, 0};
        // The second size is the member thickness and defaults to half the unit: unit 120 draws a
        // member 60 thick.
        const double sizes[2] = {unit, thickness > 0.0 ? thickness : unit / 2};
        DrawMember(&c, &draw, &doc, &o, sizes);
        draw.End(nullptr);
    }
};

void GuideTitle(Canvas& c, int y, const std::string& text, bool bold = true) {
    c.SetFont({"DejaVu Sans", 9, bold, false, false, colors::kBlack});
    c.SetBackgroundMode(platform::BackgroundMode::Transparent);
    // Centres the text across the picture: a text 100 px wide starts at (220 − 100) / 2 = 60.
    c.TextOut((kGuidePictureWidth - c.TextWidth(text)) / 2, y, text);
}

void Arrow(Canvas& c, int x1, int y1, int x2, int y2) {
    c.SetPen({colors::kBlack, 1});
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    const double dx = x2 - x1, dy = y2 - y1;
    // The length is at least 1, so an arrow with equal ends divides by 1 rather than 0.
    const double len = std::max(1.0, std::sqrt(dx * dx + dy * dy));
    const double ux = dx / len, uy = dy / len;
    // The head's two back corners lie 8 px back along the line and 4 px to each side of it: for
    // 70,190 to 150,190 they are (142,186) and (142,194).
    const platform::Point head[3] = {{x2, y2},
                                     {static_cast<int>(x2 - 8 * ux + 4 * uy), static_cast<int>(y2 - 8 * uy - 4 * ux)},
                                     {static_cast<int>(x2 - 8 * ux - 4 * uy), static_cast<int>(y2 - 8 * uy + 4 * ux)}};
    c.SetBrush({colors::kBlack, BrushStyle::Solid});
    c.Polygon(head);
}

void MemberPicture(Canvas& c) {
    GuideTitle(c, 8, "Palkki / pilari");
    Sketch s(4000, 30);
    s.Add(RakenneVektori::kSupport, kPinnedSupport, 0);
    s.Add(RakenneVektori::kSupport, kRollerFreeX, 4000);
    const double world[4] = {-600, -700, 4000, 2600};
    s.Draw(c, 10, 40, kGuidePictureWidth - 10, 200, world, 120);
    GuideTitle(c, 206, "L = pituus, alfa = suuntakulma", false);
    GuideTitle(c, 224, "x mitataan alkupäästä", false);
    GuideTitle(c, 242, "palkin suuntaan", false);
}

// type 0..3 indexes codes, names and held in the same order; GuidePicture passes number − 1 for
// numbers 1 to 4.
void SupportPicture(Canvas& c, int type) {
    static const int codes[4] = {kPinnedSupport, kRollerFreeX, kRollerFreeY, kRigidSupport};
    static const char* names[4] = {"Niveltuki", "Liukutuki X", "Liukutuki Y", "Jäykkä tuki"};
    static const char* held[4] = {"estetty: X, Y, Z", "estetty: Y, Z (X vapaa)", "estetty: X, Z (Y vapaa)",
                                  "estetty: X, Y, Z, RX, RY, RZ"};
    GuideTitle(c, 8, names[type]);
    // The roller free in Y under a column, the others under a beam.
    const bool column = codes[type] == kRollerFreeY;
    // Angle 90 stands the member upright for the Y roller, and its world box is then post instead
    // of beam.
    Sketch s(2000, column ? 90 : 0);
    s.Add(RakenneVektori::kSupport, codes[type], 0);
    const double beam[4] = {-900, -1200, 1700, 900};
    const double post[4] = {-1100, -300, 1100, 2000};
    s.Draw(c, 10, 36, kGuidePictureWidth - 10, 200, column ? post : beam, 260);
    GuideTitle(c, 214, held[type], false);
    // The free direction of a roller as an arrow.
    if (type == 1) Arrow(c, 70, 190, 150, 190);
    if (type == 2) Arrow(c, 180, 190, 180, 90);
}

void HingePicture(Canvas& c) {
    GuideTitle(c, 8, "Nivel (Z-akselin ympäri)");
    Sketch s(3000, 0);
    s.Add(RakenneVektori::kSupport, kPinnedSupport, 0);
    s.Add(RakenneVektori::kSupport, kRollerFreeX, 1800);
    s.Add(RakenneVektori::kSupport, kRollerFreeX, 3000);
    s.Add(RakenneVektori::kHinge, kHingeCode, 2400);
    const double world[4] = {-300, -900, 3300, 600};
    // Thickness 200 replaces the default half unit, which would be 75.
    s.Draw(c, 10, 40, kGuidePictureWidth - 10, 200, world, 150, 200);
    GuideTitle(c, 214, "taivutusmomentti = 0", false);
    GuideTitle(c, 232, "nivelen kohdassa", false);
}

}  // namespace

std::string GuidePictureFile(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Rakenneohje%d.bmp", number);
    return name;
}

platform::Bitmap GuidePicture(int number) {
    platform::Bitmap bmp(kGuidePictureWidth, kGuidePictureHeight, 24);
    Canvas& c = bmp.GetCanvas();
    c.SetBrush({colors::kWhite, BrushStyle::Solid});
    c.FillRect(0, 0, kGuidePictureWidth, kGuidePictureHeight);
    // 0 is the member, 1 to 4 are the supports and 5 is the hinge; any other number returns the
    // picture plain white.
    if (number == 0) MemberPicture(c);
    else if (number >= 1 && number <= 4) SupportPicture(c, number - 1);
    else if (number == 5) HingePicture(c);
    return bmp;
}

platform::Bitmap TreeImageStrip() {
    const int n = kTreeImageSize;
    // Seven 16-pixel cells give a strip 112 × 16.
    platform::Bitmap bmp(n * kTreeImageCount, n, 24);
    Canvas& c = bmp.GetCanvas();
    c.SetBrush({colors::kWhite, BrushStyle::Solid});
    c.FillRect(0, 0, n * kTreeImageCount, n);
    // 0: a group: three list lines.
    c.SetPen({colors::kNavy, 2});
    for (int i = 0; i < 3; ++i) {
        c.MoveTo(3, 4 + 4 * i);
        c.LineTo(13, 4 + 4 * i);
    }
    // 1: the member: a yellow band.
    c.SetPen({colors::kBlack, 1});
    c.SetBrush({colors::kYellow, BrushStyle::Solid});
    c.Rectangle(n + 1, 6, 2 * n - 1, 11);
    // 2 to 5: the support symbols, 6: a hinge, each on a world box of its own.
    static const int codes[4] = {kPinnedSupport, kRollerFreeX, kRollerFreeY, kRigidSupport};
    for (int i = 0; i < 5; ++i) {
        // Cells 2 to 6 start at x = (2 + i) * 16, from 32 for i = 0 to 96 for i = 4.
        const int left = (2 + i) * n;
        int device[4] = {left, 0, left + n - 1, n - 1};
        // The default world box is −10..10 by −16..4; the Y roller (i = 2) gets −4..16 by −10..10,
        // and the rigid support (i = 3) gets y −10..10.
        double world[4] = {-10, -16, 10, 4};
        if (i == 2) {
            world[0] = -4;
            world[1] = -10;
            world[2] = 16;
            world[3] = 10;
        } else if (i == 3) {
            world[1] = -10;
            world[3] = 10;
        }
        ZELdraw1 draw(&c, &c);
        draw.Begin(nullptr, device, world, 0);
        c.SetPen({colors::kBlack, 1});
        c.SetBrush({i == 4 ? colors::kBlue : colors::kRed, BrushStyle::Solid});
        if (i < 3) {
            DrawSupportSymbol(&c, &draw, 0, 0, 10, codes[i]);
        } else if (i == 3) {
            // The same band is drawn twice: first with the solid red fill, then with a black
            // diagonal hatch over it.
            draw.Band(nullptr, -6, 0, 6, 0, 14, 7);
            c.SetBrush({colors::kBlack, BrushStyle::BDiagonal});
            draw.Band(nullptr, -6, 0, 6, 0, 14, 7);
        } else {
            // Cell 6, the hinge, is a blue ellipse.
            draw.Ellipse(nullptr, -6, -12, 6, 0);
        }
        draw.End(nullptr);
    }
    return bmp;
}
