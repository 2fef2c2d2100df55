// Pictures of the timber program's load windows for a person to look at: the load page (case
// selector, tree and picture) for a rafter and a beam, the load dialog on each page, the load
// cases and combinations dialog on both pages, the design settings on every page, and the load
// guide pictures side by side. Runs only when SUITE_SCREENSHOT_DIR names the folder to write the
// PNG files into (make screenshot runs it under a virtual display).
#include "platform/ui/tests/ScreenshotFolder.h"
#include "hirvela/ui/KuormaKuvat.h"
#include "hirvela/ui/Kuormasivu.h"
#include "hirvela/ui/Kuormatwnd.h"
#include "hirvela/ui/Ktjakywnd.h"
#include "hirvela/ui/Mitasewnd.h"
#include "hirvela/ui/Piirtofunktiot.h"

#include "hirvela/analysis/HIRVELA_data.h"
#include "platform/graphics/Bitmap.h"
#include "platform/services/PaintSurface.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/TreeView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QThread>
#include <QWidget>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using suite_test::SavePng;

using suite_test::Settle;

// The installed program folder: the document is given the path of the program inside it, and the
// guide pictures are loaded from it.
fs::path InstalledFolder() { return fs::path(SUITE_INSTALL_ROOT) / "Hirvela"; }

// A document with the installed tables under the Eurocode, so duration classes have names.
struct Model {
    HIRVELA_data doc{(InstalledFolder() / "Hirvela").string()};
    Model() {
        // Sets code 3, then refills the load defaults for that same code, so every Model starts
        // from the same loads and combinations before a test adds its own rows.
        doc.designCode = 3;
        doc.loads.SetDefaults(3);
    }
    // Packs one load into the three parallel arrays that AddRow takes: the name as the only text,
    // case, type, direction and placement as integers, and q1, q2, x1, x2 as values. Returns what
    // AddRow returns; placement is 1 unless given, as the rafter's second load gives 2.
    int Load(int loadCase, int type, int direction, double q1, double q2, double x1, double x2, const char* name,
             int placement = 1) {
        const char* texts[] = {name};
        const int ints[] = {loadCase, type, direction, placement};
        const double values[] = {q1, q2, x1, x2};
        return doc.loads.AddRow(texts, values, ints);
    }
};

// The load page as the main window lays it out: the case selector over the tree, the picture right.
class LoadPage : public platform::Form {
public:
    explicit LoadPage(HIRVELA_data* doc) : doc_(doc) {
        SetCaption("Kuormat");
        SetClientSize(1000, 600);
        // The selector and tree share the left 300 pixels, with the tree running from 34 down to
        // 600 (34 + 566). The picture fills the other 700 of the 1000-pixel width.
        CBktapaukset.SetBounds(4, 4, 292, 26);
        KuormaPuu.SetBounds(0, 34, 300, 566);
        PaintBox2.SetBounds(300, 0, 700, 600);
        PaintBox2.SetColor(0xFFFFFF);
        // The handler reads doc_ at each paint, so the picture shows what the document holds when
        // it is painted, not when the page was built.
        PaintBox2.OnPaint = [this](platform::PaintSurface& s) { PaintLoads(&PaintBox2, s, doc_); };
    }
    // Fills the selector and tree from the document before repainting; SavePage calls this before
    // Show, so the first grab already holds the data.
    void Refresh() {
        FillLoadCaseCombo(this, &CBktapaukset, doc_);
        FillLoadTree(this, &KuormaPuu, doc_);
        PaintBox2.Repaint();
    }
    platform::ComboBox CBktapaukset{this};
    platform::TreeView KuormaPuu{this};
    platform::PaintBox PaintBox2{this};

private:
    // Not owned: the Model given to SavePage lives longer than the page made from it.
    HIRVELA_data* doc_;
};

// A new page is built for each picture, so the selected row and visible case set on the document
// are read again. Settle lets layout and painting finish before the grab. A failed save is
// reported with its path, and the test goes on.
void SavePage(Model& m, const fs::path& path) {
    LoadPage page(&m.doc);
    page.Refresh();
    page.Show();
    Settle();
    EXPECT_TRUE(SavePng(page.Widget()->grab().toImage(), path)) << path;
}

TEST(HirvelaScreenshot, LoadPage) {
    const fs::path dir = suite_test::ScreenshotFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    // A 30-degree rafter: dead load along the member, snow per horizontal projection.
    Model rafter;
    rafter.doc.structure.length = 5200;
    rafter.doc.structure.angle = 30;
    rafter.doc.structure.DeleteBeyond(-1);
    // Deletes from the last row down, so the rows still to be deleted keep their indices; the two
    // supports are then added at 0 and 5200.
    for (int r = rafter.doc.structure.count - 1; r >= 0; --r) rafter.doc.structure.DeleteRow(r);
    const char* t[] = {" "};
    // Each support row takes one text, one value for its position and two integers: the row kind
    // and the support kind.
    const int pinned[] = {RakenneVektori::kSupport, kPinnedSupport}, roller[] = {RakenneVektori::kSupport, kRollerFreeY};
    double x0 = 0, x1 = 5200;
    rafter.doc.structure.AddRow(t, &x0, pinned);
    rafter.doc.structure.AddRow(t, &x1, roller);
    rafter.Load(0, KuormaVektori::kLine, 2, -0.6, -0.6, -1, -1, "katto");
    rafter.Load(3, KuormaVektori::kLine, 2, -2.4, -2.4, -1, -1, "lumi", 2);
    rafter.doc.loads.selectedRow = 1;
    SavePage(rafter, dir / "load-page-rafter.png");

    // A beam with point loads, a trapezoidal line load and a moment, all cases then one.
    Model beam;
    beam.Load(0, KuormaVektori::kLine, 2, -1.2, -1.2, -1, -1, "omapaino");
    beam.Load(2, KuormaVektori::kPoint, 2, -8000, 0, 1500, 0, "P1");
    beam.Load(2, KuormaVektori::kPoint, 2, -8000, 0, 4500, 0, "P2");
    beam.Load(2, KuormaVektori::kPoint, 6, 3e6, 0, 6000, 0, "M");
    beam.Load(2, KuormaVektori::kLine, 2, -1.0, -4.0, 2000, 5000, "kolmio");
    // The first picture shows every case with the trapezoidal load selected. Then only case 2 is
    // shown, and the selection moves to the row after the case-2 point load that Find returns.
    beam.doc.loads.selectedRow = beam.doc.loads.Find(2, KuormaVektori::kLine);
    SavePage(beam, dir / "load-page-beam-all.png");
    beam.doc.loads.visibleCase = 2;
    beam.doc.loads.selectedRow = beam.doc.loads.Find(2, KuormaVektori::kPoint) + 1;
    SavePage(beam, dir / "load-page-beam-one.png");
}

TEST(HirvelaScreenshot, LoadDialog) {
    const fs::path dir = suite_test::ScreenshotFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    Model m;
    m.Load(2, KuormaVektori::kLine, 2, -1.5, -3.0, 1000, 5000, "hyöty");
    {
        // Each block shows the dialog, settles and grabs it, then hides it before the end of the
        // block destroys it.
        TKuormatFRM d(nullptr, &m.doc, 0, -1, 1);
        d.Show();
        // Clicked as a user would click it, so its handler runs before the grab.
        d.KopioiPisteKuormatCheck.UserClick();
        d.Edit1.SetText("orsi");
        Settle();
        EXPECT_TRUE(SavePng(d.Widget()->grab().toImage(), dir / "load-dialog-point.png"));
        d.Hide();
    }
    {
        // Opened on the existing case-2 line load, found by Find.
        TKuormatFRM d(nullptr, &m.doc, 2, m.doc.loads.Find(2, KuormaVektori::kLine), 2);
        d.Show();
        Settle();
        EXPECT_TRUE(SavePng(d.Widget()->grab().toImage(), dir / "load-dialog-line.png"));
        d.Hide();
    }
    {
        TKuormatFRM d(nullptr, &m.doc, 3, -1, 3);  // "Lumi 80%": per horizontal projection
        d.Show();
        Settle();
        EXPECT_TRUE(SavePng(d.Widget()->grab().toImage(), dir / "load-dialog-surface.png"));
        d.Hide();
    }
}

TEST(HirvelaScreenshot, LoadCasesDialog) {
    const fs::path dir = suite_test::ScreenshotFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    Model m;
    // y is a reference, so both calls change the combinations that the dialog reads. The first
    // call passes only null pointers; the second sets just the middle value, to -12.
    KuormaYhdVektori& y = m.doc.loads.combinations;
    y.SetRowField(y.FindHeader(1), 0, nullptr, nullptr, nullptr);
    const double own = -12;
    y.SetRowField(y.FindHeader(1), 0, nullptr, &own, nullptr);
    TKTjaKYFRM d(nullptr, &m.doc);
    d.Show();
    // Selects entry 3 of the case list, then the second tab with combination 1. Settle before each
    // grab lets the selection's handlers and painting finish.
    d.KTlistaLB.UserSelect(3);
    Settle();
    EXPECT_TRUE(SavePng(d.Widget()->grab().toImage(), dir / "load-cases.png"));
    d.PageControl1.UserSelectPage(&d.TabSheet2);
    d.KYnimiCB.UserSelect(1);
    Settle();
    EXPECT_TRUE(SavePng(d.Widget()->grab().toImage(), dir / "load-combinations.png"));
    d.Hide();
}

TEST(HirvelaScreenshot, DesignSettings) {
    const fs::path dir = suite_test::ScreenshotFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    Model m;
    // Set before any dialog opens, so each of the dialogs below is built from mode 2 and a length
    // of 3000.
    m.doc.settings.zLengthMode = 2;
    m.doc.settings.zFixedLength = 3000;
    // Pages 1 to 4, each in a fresh dialog, are saved as design-settings-1.png to
    // design-settings-4.png.
    for (int page = 1; page <= 4; ++page) {
        TMitAseFRM d(nullptr, page, &m.doc);
        d.Show();
        Settle();
        EXPECT_TRUE(SavePng(d.Widget()->grab().toImage(), dir / ("design-settings-" + std::to_string(page) + ".png")));
        d.Hide();
    }
    // Page 3 again under code 2, to set beside design-settings-3.png.
    m.doc.designCode = 2;
    TMitAseFRM d(nullptr, 3, &m.doc);
    d.Show();
    Settle();
    EXPECT_TRUE(SavePng(d.Widget()->grab().toImage(), dir / "design-settings-3-code2.png"));
    d.Hide();
}

TEST(HirvelaScreenshot, LoadGuidePictures) {
    const fs::path dir = suite_test::ScreenshotFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    const std::vector<int> numbers = LoadGuidePictureNumbers();
    const int gap = 8, perRow = 7;
    // Rows are rounded up: 15 pictures at 7 per row give (15 + 6) / 7 = 3 rows, and the last row
    // holds one picture.
    const int rows = (static_cast<int>(numbers.size()) + perRow - 1) / perRow;
    // Each cell is a picture plus one gap, with one more gap along the right and bottom edges.
    platform::Bitmap sheet(perRow * (kLoadGuideWidth + gap) + gap, rows * (kLoadGuideHeight + gap) + gap, 24);
    platform::Canvas& c = sheet.GetCanvas();
    c.SetBrush({platform::colors::kSilver, platform::BrushStyle::Solid});
    // The fill reaches 100000 pixels each way to cover the sheet's background.
    c.FillRect(0, 0, 100000, 100000);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        platform::Bitmap pic;
        // The assertion is fatal, so the test ends at the first picture that does not load.
        ASSERT_EQ(pic.LoadFromFile((InstalledFolder() / LoadGuidePictureFile(numbers[i])).string()), 0)
            << "build the pictures first";
        // Picture i goes to column i % 7 and row i / 7. Picture 9 goes to column 2, row 1: x = gap
        // + 2 × (width + gap).
        const int x = gap + static_cast<int>(i % perRow) * (kLoadGuideWidth + gap);
        const int yy = gap + static_cast<int>(i / perRow) * (kLoadGuideHeight + gap);
        // Each picture is stretched to fill its cell.
        c.StretchDraw(x, yy, x + kLoadGuideWidth, yy + kLoadGuideHeight, pic);
    }
    EXPECT_TRUE(SavePng(sheet.Image(), dir / "load-guide-pictures.png"));
}

}  // namespace
