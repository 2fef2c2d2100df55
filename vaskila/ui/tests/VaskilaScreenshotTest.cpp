// Pictures of the heat and moisture program for a person to look at: the layer styles, the
// result picture of the shipped example project in every content, size and colour mode, and the
// results grid with the energy chart in a form. Runs only when SUITE_SCREENSHOT_DIR names the
// folder to write the PNG files into (make screenshot runs it under a virtual display).
#include "platform/ui/tests/ScreenshotFolder.h"
#include "vaskila/ui/LayerStyle.h"
#include "vaskila/ui/ResultPicture.h"
#include "vaskila/ui/Tulossivu.h"
#include "vaskila/ui/Lisatsivu.h"
#include "vaskila/ui/Ljaksivu.h"
#include "vaskila/ui/Raksivu.h"
#include "vaskila/ui/TLisaaKerrosDLG.h"
#include "vaskila/ui/TAsetuksetFRM.h"
#include "vaskila/ui/TKerrosPaikka.h"
#include "vaskila/ui/TPintavastuksetFRM.h"
#include "vaskila/ui/TTulValDlg.h"
#include "vaskila/ui/TQuickReport1.h"
#include "vaskila/ui/TQuickReport2.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"

#include "common/draw/ZELdraw1.h"
#include "platform/chart/Chart.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/StringGrid.h"
#include "vaskila/model/KAIKKI_data.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QPixmap>
#include <QString>
#include <QThread>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every test below calls this first and skips when it returns an empty path, so nothing is drawn
// or written unless the screenshot folder is set; how the folder is found is left to
// ScreenshotFolder.
fs::path TargetFolder() { return suite_test::ScreenshotFolder(); }
using suite_test::SavePng;

// The shipped example project with the installation's language files, its first (January) case.
std::unique_ptr<KAIKKI_data> LoadExample() {
    // SUITE_INSTALL_ROOT is a build-time define, and the example project and its language files
    // are read from its Vaskila folder, so the installation data must exist before any of these
    // tests can load something.
    const fs::path folder = fs::path(SUITE_INSTALL_ROOT) / "Vaskila";
    auto data = std::make_unique<KAIKKI_data>((folder / "Vaskila").string());
    // Initialize runs before LoadProject, so the project is read into a data root that has already
    // been set up.
    data->Initialize();
    const int rc = data->LoadProject((folder / "esimerkit" / "puurunkoseina.lam").string());
    // A nonzero code is recorded as a failure, but the data is still returned, so the calling test
    // goes on and draws whatever did load.
    EXPECT_EQ(rc, 0) << "build the installation data first";
    // The current case is set to 0 here, so every picture shows the first case whatever the
    // project file stored as current.
    data->cases->currentCase = 0;
    return data;
}

TEST(VaskilaScreenshot, LayerStyles) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    // Two columns (without and with fill colours) of 17 bands of 600 x 60 pixels.
    const int band = 600, height = 60, gap = 24, left = 90, top = 40;
    // The sheet is 2·(90+600)+60 = 1440 pixels wide and 40 + count·(60+24) high; for 17 styles
    // that is 40 + 17·84 = 1468 pixels.
    platform::Bitmap sheet(2 * (left + band) + 60, top + kLayerStyleCount * (height + gap), 24);
    platform::Canvas& c = sheet.GetCanvas();
    c.SetFont({"DejaVu Sans", 10, true});
    c.SetBackgroundMode(platform::BackgroundMode::Transparent);
    // The second heading's x is 2·90+600+30 = 810, which is the x0 of column 1 below, so each
    // heading sits over its own column of bands.
    c.TextOut(left, 10, "Ilman värejä");
    c.TextOut(2 * left + band + 30, 10, "Värein");
    c.SetFont({"DejaVu Sans", 10});
    for (int column = 0; column < 2; ++column) {
        // Columns step by left + band + 30 = 720 pixels: column 0 starts at 90 and column 1 at
        // 810, leaving 80 pixels on the left of each for the style label.
        const int x0 = column * (left + band + 30) + left;
        for (int style = 1; style <= kLayerStyleCount; ++style) {
            // Style s starts at 40 + (s−1)·84, so style 1 is at 40 and style 2 at 124, which
            // leaves a 24-pixel gap under each 60-pixel band.
            const int y0 = top + (style - 1) * (height + gap);
            // The mode is set again on every pass because the label and the band share one canvas,
            // so each label is drawn transparent whatever the previous band left set.
            c.SetBackgroundMode(platform::BackgroundMode::Transparent);
            c.TextOut(x0 - 80, y0 + 20, "Tyyli " + std::to_string(style));
            // Each band starts from the same solid white brush.
            c.SetBrush({platform::colors::kWhite, platform::BrushStyle::Solid});
            ZELdraw1 draw(&c, &c);
            // The device rectangle is the band's own pixels and the world rectangle is 0..600 by
            // 0..60, so one world unit is one pixel on this 600 × 60 band.
            int device[4] = {x0, y0, x0 + band, y0 + height};
            double world[4] = {0.0, 0.0, 600.0, 60.0};
            draw.Begin(nullptr, device, world, 0);
            // Band and DrawLayerStyle get the same extent, so the pattern lands on the band's
            // outline; column 1 passes true for the coloured variant.
            draw.Band(nullptr, 0.0, 60.0, 600.0, 60.0, 60.0, 0);
            DrawLayerStyle(draw, nullptr, style, 0.0, 60.0, 600.0, 60.0, 60.0, column == 1, 12.0, 6.0);
            // Each band has its own drawer, begun and ended within one pass of the loop.
            draw.End(nullptr);
        }
    }
    EXPECT_TRUE(SavePng(sheet.Image(), dir / "styles.png"));
}

TEST(VaskilaScreenshot, ResultPictures) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    std::unique_ptr<KAIKKI_data> data = LoadExample();
    // Each call draws into a fresh bitmap and passes the last pixel indices as the right and
    // bottom edges, e.g. 799 and 499 for 800 × 500.
    auto draw = [&](int content, int width, int height, int colour, const std::string& name) {
        platform::Bitmap bmp(width, height, 24);
        DrawResultPicture(bmp.GetCanvas(), *data, content, 0, 0, width - 1, height - 1, colour);
        EXPECT_TRUE(SavePng(bmp.Image(), dir / (name + ".png"))) << name;
    };
    // Colour 1 gives the "colour" suffix and 0 gives "bw". Each mode writes contents 0..5 at two
    // sizes plus 101 and 102 at their own sizes, so 6·2+2 = 14 pictures per mode and 28 in all.
    for (int colour : {1, 0}) {
        const std::string mode = colour == 1 ? "colour" : "bw";
        for (int content = 0; content <= 5; ++content) {
            draw(content, 800, 500, colour, "result-" + std::to_string(content) + "-800x500-" + mode);
            draw(content, 300, 200, colour, "result-" + std::to_string(content) + "-300x200-" + mode);
        }
        draw(101, 395, 219, colour, "result-101-395x219-" + mode);
        draw(102, 283, 224, colour, "result-102-283x224-" + mode);
    }
    // Only content 3 is redrawn for each humidity unit, in colour at 800 × 500; the unit is
    // changed on the same data the lambda reads by reference.
    for (int unit : {1, 2, 3}) {
        data->structure->resultHumidityUnit = unit;
        draw(3, 800, 500, 1, "result-3-unit" + std::to_string(unit));
    }
    // The unit goes back to 1 first, so this picture differs from result-3-unit1 only in the
    // selected node.
    data->structure->resultHumidityUnit = 1;
    data->structure->selectedNode = 3;
    draw(3, 800, 500, 1, "result-3-selected-node-3");
}

TEST(VaskilaScreenshot, ResultsGridAndEnergyChart) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    std::unique_ptr<KAIKKI_data> data = LoadExample();
    // The unit is set before any control is filled, so both the vapour headers and the values use
    // it.
    data->structure->resultHumidityUnit = 1;

    platform::Form form;
    form.SetCaption("Tulokset");
    form.SetClientSize(900, 600);
    // The layout is a 40-pixel top panel holding the two lists and the caption, the grid docked
    // left at 480 pixels, and the chart's paint box taking the rest.
    platform::Panel top(&form);
    top.SetAlign(platform::Dock::Top);
    top.SetHeight(40);
    platform::ComboBox cases(&top);
    cases.SetBounds(8, 8, 260, 24);
    platform::ComboBox contents(&top);
    contents.SetBounds(280, 8, 220, 24);
    platform::StaticText text(&top);
    text.SetBounds(520, 12, 360, 20);
    text.SetFont({"DejaVu Sans", 9.0, true});
    platform::StringGrid grid(&form);
    grid.SetAlign(platform::Dock::Left);
    grid.SetWidth(480);
    grid.SetColCount(6);
    grid.SetRowCount(2);
    // These are the same six columns and one fixed header row as in the results page tests;
    // ShowResults sets the row count itself.
    grid.SetFixedRows(1);
    grid.SetRowSelect(true);
    platform::PaintBox chartBox(&form);
    chartBox.SetAlign(platform::Dock::Client);
    platform::Chart chart;
    MakeEnergyChart(chart);
    // The handler captures the chart by reference; the chart outlives the grab, so every repaint
    // draws the points filled below.
    chartBox.OnPaint = [&chart](platform::PaintSurface& surface) {
        platform::PainterCanvas canvas(*surface.painter);
        chart.Draw(canvas, {0, 0, surface.width, surface.height});
    };

    // Init comes first, writing the headers and the contents list; the unit headers, the case list
    // and the chart follow, and ShowResults last fills the rows and the caption.
    InitResultsPage(&form, &contents, &grid, *data);
    SetResultGridUnitHeaders(&grid, *data);
    FillCaseCombo(&cases, *data);
    FillEnergyChart(&chart, *data);
    ShowResults(&grid, *data, &text);
    form.Show();
    // 20 rounds of event processing with 20 ms sleeps give the shown window about 0.4 s to lay out
    // and paint before it is grabbed.
    for (int i = 0; i < 20; ++i) {
        platform::App().ProcessMessages();
        QThread::msleep(20);
    }
    // grab renders the form's own widget rather than the screen, so other windows never end up in
    // the image.
    EXPECT_TRUE(SavePng(form.Widget()->grab().toImage(), dir / "results-page.png"));
}

// Shows a form as a window, lets it paint and saves what the user sees; `shown` acts on the
// shown form first, as the user would.
void Grab(platform::Form& form, const fs::path& file, const std::function<void()>& shown = {}) {
    // The form is shown before `shown` runs, so the callback acts on a visible form.
    form.Show();
    if (shown) shown();
    // 15 rounds of 20 ms give the window about 0.3 s to paint.
    for (int i = 0; i < 15; ++i) {
        platform::App().ProcessMessages();
        QThread::msleep(20);
    }
    EXPECT_TRUE(SavePng(form.Widget()->grab().toImage(), file)) << file;
    // The form is hidden after saving so it does not stay on screen under the next one; the caller
    // still owns and destroys it.
    form.Hide();
}

TEST(VaskilaScreenshot, InputDialogs) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    std::unique_ptr<KAIKKI_data> data = LoadExample();
    platform::Form owner;
    for (int unit : {1, 2}) {
        // The unit is set on the case table before each dialog is built, both for a new case (-1)
        // and for case 0, so each dialog opens in the unit being pictured.
        data->cases->humidityUnit = unit;
        TKosteusjalampo added(&owner, -1, data.get());
        Grab(added, dir / ("climate-case-new-unit" + std::to_string(unit) + ".png"));
        TKosteusjalampo january(&owner, 0, data.get());
        Grab(january, dir / ("climate-case-january-unit" + std::to_string(unit) + ".png"));
    }
    // The unit goes back to 1 for the dialogs that follow.
    data->cases->humidityUnit = 1;
    TPintavastuksetFRM surfaces(&owner, 1, data.get());
    Grab(surfaces, dir / "surface-resistances.png");
    for (int arrangement = 1; arrangement <= 3; ++arrangement) {
        // The weights are copied into a fresh local pair on each pass, so anything the dialog
        // writes through the pointer never reaches the structure or the next arrangement.
        double weights[2] = {data->structure->weightLower, data->structure->weightUpper};
        TAsetuksetFRM settings(&owner, arrangement, weights, data.get());
        Grab(settings, dir / ("settings-arrangement" + std::to_string(arrangement) + ".png"));
    }
    // names and proposals are parallel arrays; the proposed position is passed by address, and 3
    // is passed as it stands.
    const char* names[] = {"first", "last", "by-number"};
    const int proposals[] = {0, 3, 1};
    for (int i = 0; i < 3; ++i) {
        int position = proposals[i];
        TKerrosPaikka where(&owner, &position, 3, data.get());
        Grab(where, dir / (std::string("layer-position-") + names[i] + ".png"));
    }
}

// The print choice over the example's twelve months, with one case chosen and with the energy
// sheet chosen (the case list greyed).
TEST(VaskilaScreenshot, PrintChoiceDialog) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    std::unique_ptr<KAIKKI_data> data = LoadExample();
    // currentCase 8 is the ninth of the twelve cases, so the first dialog opens with a case other
    // than the first one chosen.
    EXPECT_EQ(data->cases->count, 12);
    data->cases->currentCase = 8;
    platform::Form owner;
    // One choice variable is shared by address by all three dialogs, each built after the previous
    // one has been grabbed.
    int choice = 1;
    TTulValDlg oneCase(&owner, &choice, data.get());
    Grab(oneCase, dir / "print-choice-case.png");
    {
        // The list dropped open over the screen, to see all twelve months.
        TTulValDlg open(&owner, &choice, data.get());
        open.Show();
        // qobject_cast returns null when the widget is not a QComboBox; the ASSERT then ends the
        // test before the pointer is used.
        auto* combo = qobject_cast<QComboBox*>(open.ComboBox1.Widget());
        ASSERT_NE(combo, nullptr);
        // The popup opens after Show and is a window of its own, which is why the screen is
        // grabbed below rather than the dialog's widget.
        combo->showPopup();
        for (int i = 0; i < 15; ++i) {
            platform::App().ProcessMessages();
            QThread::msleep(20);
        }
        // The union of the dialog's frame and the popup window's frame covers both, even where the
        // list hangs below the dialog.
        const QRect area = open.Widget()->frameGeometry().united(combo->view()->window()->frameGeometry());
        // Window id 0 grabs from the whole screen, so the area is given in screen coordinates.
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                                             area.height());
        EXPECT_TRUE(SavePng(screen.toImage(), dir / "print-choice-list.png"));
        // The popup is closed and the dialog hidden before the scope ends, so neither stays over
        // the next dialog.
        combo->hidePopup();
        open.Hide();
    }
    TTulValDlg energy(&owner, &choice, data.get());
    energy.RadioButton2.UserClick();
    Grab(energy, dir / "print-choice-energy.png");
}

TEST(VaskilaScreenshot, ClimateCasesAndProjectTexts) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    std::unique_ptr<KAIKKI_data> data = LoadExample();
    {
        platform::Form form;
        form.SetCaption("Tarkasteluhetket");
        form.SetClientSize(900, 500);
        platform::StringGrid grid(&form);
        grid.SetAlign(platform::Dock::Client);
        grid.SetColCount(7);
        grid.SetRowCount(2);
        grid.SetFixedRows(1);
        grid.SetRowSelect(true);
        InitLjaKGrid(&form, grid, *data);
        Grab(form, dir / "climate-case-grid.png");
    }
    platform::Form form;
    form.SetCaption("Lis\xE4tiedot");
    form.SetClientSize(900, 500);
    platform::StringGrid grid(&form);
    grid.SetAlign(platform::Dock::Top);
    grid.SetHeight(110);
    grid.SetColCount(2);
    grid.SetRowCount(4);
    grid.SetFixedCols(1);
    grid.SetFixedRows(0);  // as on the main window: every row is a text to type
    // Row 0 becomes the current row, since the grid has no fixed rows.
    grid.SetRow(0);
    grid.SetColWidths(0, 160);
    grid.SetColWidths(1, 700);
    platform::Memo memo(&form);
    memo.SetAlign(platform::Dock::Client);
    InitProjectTextsPage(*data, grid, memo);
    Grab(form, dir / "project-texts.png");
}

// ---- Printed reports ----

// Both reports as page images at 96 and 150 dpi and as PDF files, under the given name.
void SaveReportPages(const platform::Report& report, const fs::path& dir, const std::string& name) {
    for (int dpi : {96, 150}) {
        const std::vector<QImage> pages = platform::ReportPageImages(report, dpi);
        // A report must give exactly one page at each dpi; a failed ASSERT returns from this
        // helper only, so the PDF is then not written while the test goes on.
        ASSERT_EQ(pages.size(), 1u) << name;
        EXPECT_TRUE(SavePng(pages[0], dir / (name + "-" + std::to_string(dpi) + "dpi.png")));
    }
    // SaveReportPdf has to return 0 for the expectation to hold.
    EXPECT_EQ(platform::SaveReportPdf(report, dir / (name + ".pdf")), 0) << name;
}

// The example project's January reports, a 13-layer structure with bridges whose vapour-tight
// outer board collects condensation, and the preview window at 1280 x 800.
TEST(VaskilaScreenshot, PrintedReports) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    std::unique_ptr<KAIKKI_data> data = LoadExample();
    data->cases->currentCase = 0;
    TQuickReport1 caseReport;
    caseReport.Fill(data.get());
    SaveReportPages(caseReport.report, dir, "report-case-january");
    TQuickReport2 energySheet;
    energySheet.Fill(data.get());
    SaveReportPages(energySheet.report, dir, "report-energy-sheet");

    platform::Form owner;
    platform::ReportPreview preview(&owner, caseReport.report);
    // The window is put into the normal state before the client size is set, so the 1280 × 800
    // size is the one shown.
    preview.SetWindowState(platform::WindowState::Normal);
    preview.SetClientSize(1280, 800);
    Grab(preview, dir / "report-preview.png");

    // 13 layers outside first: a tight plywood board outside the insulation, studs and battens.
    TKerrosVektori& s = *data->structure;
    // The example's layers are cleared, so only the 13 rows below make up the structure.
    s.Clear();
    struct Layer {
        const char* name;
        double mm, lambda, delta, price, density;
        int style;
    };
    // Each row holds name, thickness mm, lambda, delta, price, density and style, in the value
    // order AddRow takes.
    const Layer layers[] = {
        {"Vaneri", 12, 0.13, 3.6e-6, 900, 600, 5},         {"Tuuletusrako", 25, 0.16, 7.2e-4, 0, 1.2, 1},
        {"Tuulensuojalevy", 25, 0.05, 4.0e-4, 150, 250, 8}, {"Mineraalivilla", 50, 0.037, 7.2e-4, 60, 30, 3},
        {"Mineraalivilla", 50, 0.037, 7.2e-4, 60, 30, 3},   {"Mineraalivilla", 50, 0.037, 7.2e-4, 60, 30, 3},
        {"Mineraalivilla", 50, 0.037, 7.2e-4, 60, 30, 3},   {"Mineraalivilla", 48, 0.037, 7.2e-4, 60, 30, 3},
        {"Paperi", 1, 0.13, 3.0e-5, 0, 700, 10},             {"Mineraalivilla", 50, 0.037, 7.2e-4, 60, 30, 3},
        {"Ilmarako", 20, 0.11, 7.2e-4, 0, 1.2, 1},          {"Lastulevy", 12, 0.13, 1.0e-5, 400, 650, 6},
        {"Kipsilevy", 13, 0.21, 8.0e-5, 300, 800, 7},
    };
    for (const Layer& l : layers) {
        const char* texts[] = {l.name, nullptr, nullptr};
        const double values[] = {l.mm, l.lambda, l.delta, l.price, l.density};
        // The ints are style, 0 and 1, the last marking the layer as included, as in the fixtures'
        // AddTo.
        const int ints[] = {l.style, 0, 1};
        s.AddRow(texts, values, ints);
    }
    // Zero-based layers 5 and 9 are the third and the sixth mineral wool rows; the values follow
    // the fixture's Bridge order of chi, lambda and share %, so layer 5 gets an 8 % stud part and
    // layer 9 a 12 % batten part with chi 0.004 and 4 point bridges.
    for (int i : {5, 9}) {
        const char* texts[] = {i == 9 ? "Koolaus" : "Runkotolppa", nullptr, nullptr};
        const double bridge[] = {i == 9 ? 0.004 : 0.0, 0.12, i == 9 ? 12.0 : 8.0, 300.0, 450.0};
        const int ints[] = {2, i == 9 ? 4 : 0, 0};
        s.SetBridge(i, texts, bridge, ints);
    }
    s.selectedNode = -1;
    TQuickReport1 bridged;
    bridged.Fill(data.get());
    // A caption of a single space is the empty one; anything else means the report shows
    // condensation, which this structure is expected to produce.
    EXPECT_NE(bridged.Item("QRLabel13").caption, " ") << "the example should condense";
    SaveReportPages(bridged.report, dir, "report-case-13-layers");
}

// The structure page of the example: layer grid, structure-data grid and cross-section, as the
// main window lays them out.
TEST(VaskilaScreenshot, StructurePage) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    std::unique_ptr<KAIKKI_data> data = LoadExample();
    platform::Form form;
    form.SetCaption("Rakenne");
    form.SetClientSize(1100, 700);
    platform::StringGrid layers(&form);
    layers.SetAlign(platform::Dock::Top);
    layers.SetHeight(260);
    layers.SetColCount(9);
    layers.SetRowCount(2);
    // The grid gets nine columns like the structure fixture's grid; InitKerrosGrid fills it from
    // the example.
    layers.SetRowSelect(true);
    platform::StringGrid sheet(&form);
    sheet.SetAlign(platform::Dock::Left);
    sheet.SetWidth(430);
    sheet.SetColCount(2);
    sheet.SetRowCount(12);
    sheet.SetColWidths(0, 220);
    sheet.SetColWidths(1, 190);
    platform::PaintBox picture(&form);
    picture.SetAlign(platform::Dock::Client);
    // The handler captures the data and the paint box by reference; both live until the grab is
    // done.
    picture.OnPaint = [&data, &picture](platform::PaintSurface& s) { DrawStructure(&picture, s, *data); };
    InitKerrosGrid(&form, layers, *data);
    FillStructureDataGrid(sheet, *data);
    Grab(form, dir / "structure-page.png");
}

TEST(VaskilaScreenshot, CrossSections) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    std::unique_ptr<KAIKKI_data> data = LoadExample();
    auto draw = [&](const std::string& name) {
        // Each picture gets a fresh 600 × 400 bitmap with a solid white brush set before
        // DrawStructure.
        platform::Bitmap bmp(600, 400, 24);
        bmp.GetCanvas().SetBrush({platform::colors::kWhite, platform::BrushStyle::Solid});
        DrawStructure(bmp.GetCanvas(), 600, 400, *data);
        EXPECT_TRUE(SavePng(bmp.Image(), dir / (name + ".png"))) << name;
    };
    // 3 angles × 2 inside flags give six pictures; the angle goes into the name as an integer,
    // e.g. cross-section-30-inside0.
    for (double angle : {0.0, 30.0, 90.0}) {
        for (int inside : {1, 0}) {
            data->structure->angle = angle;
            data->structure->insideFlag = inside;
            draw("cross-section-" + std::to_string(static_cast<int>(angle)) + "-inside" + std::to_string(inside));
        }
    }
    // One layer of every style, 20 mm each, as a wall.
    data->structure->Clear();
    data->structure->angle = 90.0;
    data->structure->insideFlag = 1;
    // Every layer is 20 mm with the same lambda and delta, so the style is the only thing that
    // differs between the bands.
    for (int style = 1; style <= kLayerStyleCount; ++style) {
        const std::string name = "Tyyli " + std::to_string(style);
        const char* texts[] = {name.c_str(), nullptr, nullptr};
        const double values[] = {20.0, 0.1, 1e-4, 0.0, 0.0};
        const int ints[] = {style, 0, 1};
        data->structure->AddRow(texts, values, ints);
    }
    draw("cross-section-17-styles");
}

// The layer dialog as a person meets it: changing the example's bridged layer (both pages),
// entering a new layer, the library, and the library in maintainer mode.
TEST(VaskilaScreenshot, LayerDialog) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    std::unique_ptr<KAIKKI_data> data = LoadExample();
    platform::Form owner;
    int bridged = -1;
    // The loop stops at the first bridged layer because of the bridged < 0 condition.
    for (int i = 0; i < data->structure->count && bridged < 0; ++i)
        if (data->structure->HasBridge(i)) bridged = i;
    ASSERT_GE(bridged, 0) << "the example has a layer with a thermal bridge";
    {
        // Two dialogs are opened on the same layer; the second one is switched to TabSheet2 in the
        // callback, after it is shown.
        TLisaaKerrosDLG edit(&owner, bridged, data.get());
        Grab(edit, dir / "layer-dialog-edit-layer.png");
        TLisaaKerrosDLG bridge(&owner, bridged, data.get());
        Grab(bridge, dir / "layer-dialog-edit-bridge.png",
             [&bridge] { bridge.PageControl1.UserSelectPage(&bridge.TabSheet2); });
    }
    {
        TLisaaKerrosDLG added(&owner, -1, data.get());
        Grab(added, dir / "layer-dialog-new.png");
    }
    {
        TLisaaKerrosDLG library(&owner, -2, data.get());
        Grab(library, dir / "layer-dialog-library.png");
    }
    // Maintainer mode: the marker beside a program in a scratch folder, the shipped texts and
    // library.
    const fs::path install = fs::path(SUITE_INSTALL_ROOT) / "Vaskila";
    // The maintainer setup lives in a scratch folder under the temp directory, which is removed at
    // the end of the test.
    const fs::path folder = fs::temp_directory_path() / "vaskila_screenshot_maintainer";
    fs::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so the marker file exists before
    // the data root is built beside it.
    std::ofstream(folder / "helpedit.key") << "";
    KAIKKI_data maintained((folder / "Vaskila").string());
    maintained.vocabulary->LoadMain((install / "lang001.dat").string());
    // The library is read from the installation's lamda_n folder and must return 0, or the test
    // stops here.
    ASSERT_EQ(maintained.library->ReadLibrary((install / "lamda_n" / "materials.mab").string()), 0);
    {
        TLisaaKerrosDLG library(&owner, -2, &maintained);
        Grab(library, dir / "layer-dialog-maintainer.png");
    }
    fs::remove_all(folder);
}

// The dialog's style preview for every style, on one sheet.
TEST(VaskilaScreenshot, StylePreviews) {
    const fs::path dir = TargetFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    std::unique_ptr<KAIKKI_data> data = LoadExample();
    platform::Form owner;
    // The dialog is shown first so that its style preview has its real size before that size is
    // read.
    TLisaaKerrosDLG dialog(&owner, -1, data.get());
    dialog.Show();
    const int w = dialog.TyylinKuva.Width(), h = dialog.TyylinKuva.Height();
    // The sheet has three columns of w+70 by six rows of h+16, room for 18 previews; style 5, for
    // example, goes to column 1 of row 1, at x = 10+(w+70) and y = 10+(h+16).
    QImage sheet(3 * (w + 70) + 20, 6 * (h + 16) + 20, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int style = 1; style <= kLayerStyleCount; ++style) {
        // Choosing item style−1 selects that style; five rounds of event processing let the
        // preview repaint before it is grabbed.
        dialog.ComboBox2.UserSelect(style - 1);
        for (int i = 0; i < 5; ++i) platform::App().ProcessMessages();
        const int x = 10 + ((style - 1) % 3) * (w + 70), y = 10 + ((style - 1) / 3) * (h + 16);
        painter.drawText(x, y + h / 2, QString("Tyyli %1").arg(style));
        painter.drawImage(x + 60, y, dialog.TyylinKuva.Widget()->grab().toImage());
    }
    // The painter is ended before the image is saved, so every drawImage has been written into the
    // sheet.
    painter.end();
    dialog.Hide();
    EXPECT_TRUE(SavePng(sheet, dir / "layer-style-previews.png"));
}

}  // namespace
