// Pictures of the timber program's structure page for a person to look at: structure pictures of
// a beam, a rafter and a column, the page's tree beside its picture, the structure dialog on each
// tab and support type, every kind of load, and the guide pictures. Runs only when
// SUITE_SCREENSHOT_DIR names the folder to write the PNG files into (make screenshot runs it
// under a virtual display).
#include "platform/ui/tests/ScreenshotFolder.h"
#include "hirvela/ui/Geometriasivu.h"
#include "hirvela/ui/Piirtofunktiot.h"
#include "hirvela/ui/RakenneKuvat.h"
#include "hirvela/ui/Rakennewnd.h"
#include "hirvela/ui/tests/HirvelaUiTestSupport.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/services/PaintSurface.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageList.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QThread>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using huitest::Doc;
using huitest::PageForm;

// The path is empty when SUITE_SCREENSHOT_DIR is not set, and every test then skips.
fs::path TargetFolder() { return suite_test::ScreenshotFolder(); }
using suite_test::SavePng;

using suite_test::Settle;

fs::path ProgramFolder() { return fs::path(SUITE_INSTALL_ROOT) / "Hirvela"; }

// The 9000 mm beam: pinned at 0, rollers at 4500 and 9000, a hinge at 6000.
void NineMetreBeam(Doc& m) {
    // NoRows comes first so the default supports do not remain alongside these.
    m.NoRows();
    m.doc.structure.length = 9000;
    m.Support(0, kPinnedSupport);
    m.Support(4500, kRollerFreeX, "keskituki");
    m.Support(9000, kRollerFreeX);
    m.Hinge(6000);
}

void SaveStructure(Doc& m, const fs::path& path) {
    // The picture is drawn into an 800 by 400 bitmap with 24 bits per pixel at scale 1, then
    // written as PNG.
    platform::Bitmap bmp(800, 400, 24);
    DrawStructure(&bmp.GetCanvas(), &m.doc, {800, 400, 1});
    EXPECT_TRUE(SavePng(bmp.Image(), path)) << path;
}

TEST(HirvelaScreenshot, StructurePictures) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    Doc beam;
    NineMetreBeam(beam);
    SaveStructure(beam, dir / "structure-beam.png");
    // Row 1 is the middle support, so the second picture shows it selected.
    beam.doc.structure.selectedRow = 1;
    SaveStructure(beam, dir / "structure-beam-selected.png");

    Doc rafter;
    // The rafter slopes at 30 degrees, with a pinned foot and a Y roller at its far end.
    rafter.doc.structure.angle = 30;
    rafter.doc.structure.ridge = 4500;
    rafter.doc.structure.length = 5200;
    rafter.NoRows();
    rafter.Support(0, kPinnedSupport);
    rafter.Support(5200, kRollerFreeY);
    SaveStructure(rafter, dir / "structure-rafter.png");

    Doc column;
    column.NoRows();
    column.doc.structure.angle = 90;
    column.doc.structure.length = 3000;
    // A single rigid support at the foot makes the vertical member a cantilever.
    column.Support(0, kRigidSupport);
    SaveStructure(column, dir / "structure-column.png");
}

TEST(HirvelaScreenshot, TreeAndPicture) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    Doc m;
    NineMetreBeam(m);
    m.doc.structure.selectedRow = 1;
    PageForm f;
    // The tree fills the left 300 pixels and the picture the rest; the report is hidden so it does
    // not cover them.
    f.Tree.SetBounds(0, 0, 300, 600);
    f.Picture.SetBounds(300, 0, 700, 600);
    f.Report.SetVisible(false);
    platform::ImageList images(kTreeImageSize, kTreeImageSize);
    images.AddStrip((ProgramFolder() / kTreeImageFile).string());
    f.Tree.SetImages(&images);
    // The picture paints the same document that the tree was filled from.
    f.Picture.OnPaint = [&](platform::PaintSurface& s) { PaintStructure(&f.Picture, s, &m.doc); };
    FillStructureTree(&f, &f.Tree, &m.doc);
    f.Show();
    Settle();
    // The whole form is grabbed after Show and Settle, then saved.
    EXPECT_TRUE(SavePng(f.Widget()->grab().toImage(), dir / "structure-page.png"));
    // The tree holds a pointer to the local image list, which is destroyed before the form, so it
    // is detached here.
    f.Tree.SetImages(nullptr);
}

TEST(HirvelaScreenshot, StructureDialog) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    HIRVELA_data doc((ProgramFolder() / "Hirvela").string());
    // Reset gives the default structure; the ridge of 3000 is set for the member tab to show.
    doc.structure.Reset();
    doc.structure.ridge = 3000;
    struct Shot {
        int row, tab, type;
        const char* name;
    };
    // Tab 1 is the member, tab 2 a support, tab 3 a hinge. On the support tab, type picks an entry
    // in ComboBox12 as a user would, and -1 leaves the default.
    const Shot shots[] = {{-1, 1, -1, "dialog-member.png"}, {-1, 2, 0, "dialog-support-pinned.png"},
                          {-1, 2, 1, "dialog-support-roller-x.png"}, {-1, 2, 2, "dialog-support-roller-y.png"},
                          {-1, 2, 3, "dialog-support-rigid.png"}, {-1, 3, -1, "dialog-hinge.png"}};
    for (const Shot& s : shots) {
        TRakenneFRM d(nullptr, s.row, s.tab, &doc);
        d.Show();
        if (s.type >= 0) d.ComboBox12.UserSelect(s.type);
        Settle();
        EXPECT_TRUE(SavePng(d.Widget()->grab().toImage(), dir / s.name)) << s.name;
        // Each dialog is hidden before the next is made.
        d.Hide();
    }
}

TEST(HirvelaScreenshot, Loads) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    struct Picture {
        const char* name;
        double angle;
        std::vector<std::tuple<int, int, double, double, double, double, int>> loads;  // type, dir, q1, q2, x1, x2, place
    };
    const int P = KuormaVektori::kPoint, Li = KuormaVektori::kLine, S = KuormaVektori::kSurface;
    const Picture pictures[] = {
        {"loads-point.png", 0, {{P, 2, -10000, 0, 1500, 0, 1}, {P, -2, -1000, 0, 3000, 0, 1}, {P, 1, 5000, 0, 6000, 0, 1},
                                {P, 6, 2e6, 0, 4500, 0, 1}, {P, 3, 3000, 0, 7500, 0, 1}}},
        {"loads-line.png", 0, {{Li, -2, -5, -5, -1, -1, 1}, {Li, 2, 5, -5, 1000, 8000, 1}}},
        {"loads-along.png", 0, {{Li, 1, 2, 2, -1, -1, 1}}},
        {"loads-along-local.png", 0, {{Li, -1, -1, -3, 2000, 7000, 1}}},
        {"loads-surface-rafter.png", 30, {{S, 2, -0.002, -0.002, -1, -1, 2}, {Li, -2, -1, -1, -1, -1, 1},
                                          {Li, 1, 1, 1, -1, -1, 3}}},
        {"loads-moment-line.png", 0, {{Li, 6, 100, 300, 0, 9000, 1}}},
    };
    for (const Picture& pic : pictures) {
        Doc m;
        NineMetreBeam(m);
        m.doc.structure.angle = pic.angle;
        // The sloped picture replaces the beam's supports with a pinned support and a Y roller at
        // the ends.
        if (pic.angle > 0) {
            m.NoRows();
            m.Support(0, kPinnedSupport);
            m.Support(9000, kRollerFreeY);
        }
        for (const auto& [type, dir, q1, q2, x1, x2, place] : pic.loads) m.Load(0, type, dir, q1, q2, x1, x2, " ", place);
        // The first load is selected.
        m.doc.loads.selectedRow = 0;
        platform::Bitmap bmp(800, 400, 24);
        platform::Canvas& c = bmp.GetCanvas();
        double box[4], w = 0, h = 0;
        StructureExtents(&m.doc, 0, box, &w, &h);
        // u, 2 % of the larger extent, is the size unit for members, load symbols and dimension
        // placement.
        const double u = 0.02 * std::max(w, h);
        // The world window pads the box by 15 % of the width on each side and by 2500 mm above and
        // below; sloped pictures pad by 30 % of the width vertically instead. For a width of 9000,
        // the side pad is 1350.
        double world[4] = {box[0] - 0.15 * w, box[1] - 2500, box[2] + 0.15 * w, box[3] + 2500};
        if (pic.angle > 0) world[3] = box[3] + 0.3 * w, world[1] = box[1] - 0.3 * w;
        // The device rectangle covers the whole 800 by 400 bitmap.
        int device[4] = {0, 0, 799, 399};
        ZELdraw1 draw(&c, &c);
        // Member, loads and dimensions are drawn between Begin and End, all with the same mapping.
        draw.Begin(nullptr, device, world, 0);
        const DrawOptions o{1, 0, 1, 1, 0, 0};
        const double memberSizes[2] = {u, u / 2};
        DrawMember(&c, &draw, &m.doc, &o, memberSizes);
        const double loadSizes[2] = {u / 2, u / 2};
        DrawLoads(&c, &draw, &m.doc, &o, loadSizes);
        // The dimensions are placed 5 u to the right of and 5 u below the box.
        const double place[3] = {u, box[2] + 5 * u, box[1] - 5 * u};
        DrawLoadDimensions(&c, &draw, &m.doc, &o, place);
        draw.End(nullptr);
        EXPECT_TRUE(SavePng(bmp.Image(), dir / pic.name)) << pic.name;
    }
}

TEST(HirvelaScreenshot, GuidePictures) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    const int gap = 10;
    // Pictures sit side by side with a gap before each and one at the end; below them, 40 extra
    // pixels hold the tree image strip.
    platform::Bitmap sheet(kGuidePictureCount * (kGuidePictureWidth + gap) + gap, kGuidePictureHeight + 2 * gap + 40, 24);
    platform::Canvas& c = sheet.GetCanvas();
    c.SetBrush({platform::colors::kSilver, platform::BrushStyle::Solid});
    // The fill is larger than the sheet, so the whole background is silver.
    c.FillRect(0, 0, 10000, 10000);
    for (int i = 0; i < kGuidePictureCount; ++i) {
        platform::Bitmap pic;
        ASSERT_EQ(pic.LoadFromFile((ProgramFolder() / GuidePictureFile(i)).string()), 0) << "build the pictures first";
        const int x = gap + i * (kGuidePictureWidth + gap);
        c.StretchDraw(x, gap, x + kGuidePictureWidth, gap + kGuidePictureHeight, pic);
    }
    platform::Bitmap strip;
    ASSERT_EQ(strip.LoadFromFile((ProgramFolder() / kTreeImageFile).string()), 0);
    // The tree image strip is drawn at twice its size, starting under the pictures.
    c.StretchDraw(gap, kGuidePictureHeight + 2 * gap, gap + 2 * kTreeImageCount * kTreeImageSize,
                  kGuidePictureHeight + 2 * gap + 2 * kTreeImageSize, strip);
    EXPECT_TRUE(SavePng(sheet.Image(), dir / "guide-pictures.png"));
}

}  // namespace
