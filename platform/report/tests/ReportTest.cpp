// Printed reports: items land where they are placed, rich text goes on over new pages, and the
// pages reach a sink, a printer, the preview and a PDF file that real readers accept.
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"

#include "RecordingSink.h"
#include "ToolRun.h"
#include "platform/core/SafeFile.h"
#include "platform/core/cp1252.h"
#include "platform/core/tests/FileFaults.h"
#include "platform/graphics/RecordingCanvas.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>

#include <QPrinter>

#include <cerrno>
#include <filesystem>
#include <map>

using namespace platform;
namespace fs = std::filesystem;

namespace {

using reporttest::RecordingSink;

RichDocument ResultText(int months) {
    RichDocument doc;
    const std::vector<int> tabs = TabStopsFromPoints({20, 90, 160, 230, 300});
    RichFormat bold;
    bold.bold = true;
    RichFormat blue;
    blue.color = RichRgb(0, 0, 255);
    RichFormat plain;
    doc.AddLine(" ", plain, tabs);
    doc.AddLine("\tLämmitysenergian tarve", bold, tabs);
    doc.AddLine("\t------------------------------------------------", blue, tabs);
    for (int i = 0; i < months; ++i)
        doc.AddLine("\tKuukausi " + std::to_string(i + 1) + "\t" + std::to_string(1000 + 37 * i) + " kWh\t" +
                        std::to_string(100 + i) + ".42 euro",
                    plain, tabs);
    doc.AddLine("\tYhteensä\t16000 kWh", bold, tabs);
    return doc;
}

// A cross-section-like picture: hatched layers side by side.
Bitmap LayerPicture() {
    Bitmap bmp(380, 210, 24);
    Canvas& c = bmp.GetCanvas();
    const BrushStyle styles[] = {BrushStyle::DiagCross, BrushStyle::FDiagonal, BrushStyle::Horizontal, BrushStyle::Cross};
    for (int i = 0; i < 4; ++i) {
        c.SetBrush({Color{static_cast<std::uint8_t>(60 * i), 80, 160}, styles[i]});
        c.Rectangle(20 + 80 * i, 10, 100 + 80 * i, 200);
    }
    return bmp;
}

std::shared_ptr<Chart> EnergyChart() {
    auto chart = std::make_shared<Chart>();
    chart->legendVisible = false;
    chart->bottomAxis.title = "kWh";
    chart->leftAxis.inverted = true;
    ChartSeries& s = chart->AddSeries(SeriesKind::HorizBar);
    s.color = colors::kRed;
    s.marks.visible = true;
    s.marks.background = colors::kYellow;
    s.barWidthPercent = 95;
    s.valueFormat = "0.000";
    s.Add(812.5, "Talvi");
    s.Add(433.25, "Kevät");
    s.Add(-20.0, "Kesä");
    return chart;
}

// The energy sheet: labels in framed boxes at the form's pixel positions, memos, a picture, a
// chart, and a result text that goes on over a second page.
Report EnergySheet() {
    Report report;
    report.title = "Energialaskelma";
    ReportPage& page = report.AddPage();
    auto box = [&](double x, double y, double w, double h, const std::string& caption, const std::string& value) {
        ReportItem& frame = page.AddShape(MmFromPixels(x), MmFromPixels(y), MmFromPixels(w), MmFromPixels(h), ReportShape::Rectangle);
        (void)frame;
        ReportItem& label = page.AddLabel(MmFromPixels(x + 4), MmFromPixels(y + 4), MmFromPixels(w - 8), 4, caption);
        label.font.size = 8;
        page.AddLabel(MmFromPixels(x + 4), MmFromPixels(y + 22), MmFromPixels(w - 8), 6, value).font.size = 12;
    };
    box(24, 8, 357, 53, "Kohde", "Rivitalo Äänekoski");
    box(380, 8, 321, 53, "Sisältö", "Ulkoseinä US1");
    box(24, 60, 357, 53, "Suunnittelija", "Insinööritoimisto Esimerkki");
    box(380, 60, 153, 53, "Päiväys", "14.12.2026");
    box(532, 60, 169, 53, "Tunnus", "123456789012");
    page.AddMemo(MmFromPixels(32), MmFromPixels(152), 35, 40, {"U-arvo", "Paksuus", "Pinta-ala", "Paino", "Hinta"});
    page.AddMemo(MmFromPixels(164), MmFromPixels(152), 30, 40, {"0.171 W/m2K", "325.000 mm", "1.00 m2", "84.50 kg", "41.20 euro"});
    ReportItem& image = page.AddImage(MmFromPixels(412), MmFromPixels(124), MmFromPixels(285), MmFromPixels(226), LayerPicture());
    image.frame = true;
    image.keepAspectRatio = true;
    image.center = true;
    page.AddChart(MmFromPixels(24), MmFromPixels(363), MmFromPixels(393), 60, EnergyChart());
    ReportItem& foot = page.AddLabel(MmFromPixels(12), MmFromPixels(978), 100, 4, "/home/k/US1.lam");
    foot.font.size = 8;
    report.AddRichText(ResultText(80), 0, {20, 170, 170, 85}, {20, 20, 170, 257});
    return report;
}

fs::path PicturesDir() {
    const fs::path dir = fs::path(SUITE_INSTALL_ROOT).parent_path() / "pictures";
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(Report, ItemsLandInPlaceAndRichTextGoesOnOverPages) {
    const Report report = EnergySheet();
    ASSERT_EQ(report.PageCount(), 2);
    RecordingSink sink;
    ASSERT_TRUE(PrintReport(report, sink));
    ASSERT_EQ(sink.pages.size(), 2u);
    // A label's text starts at its box's top-left corner (0.01 mm, y up).
    const auto texts = sink.pages[0]->RecordsOf(RecordKind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "Kohde");
    EXPECT_EQ(texts[0].points[0], (Point{MmX(MmFromPixels(28)), MmY(MmFromPixels(12))}));
    EXPECT_EQ(texts[0].font.size, 8);
    // Every line of the result text once, in order, over the two pages.
    std::vector<std::string> lines;
    for (std::size_t p = 0; p < 2; ++p)
        for (const std::string& t : sink.Texts(p))
            if (t.rfind("Kuukausi ", 0) == 0) lines.push_back(t);
    ASSERT_EQ(lines.size(), 80u);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], "Kuukausi " + std::to_string(i + 1));
    EXPECT_EQ(sink.Texts(1).back(), "16000 kWh");
    // Page 2 begins at the top of the following boxes, 20 mm down.
    const auto second = sink.pages[1]->RecordsOf(RecordKind::Text);
    ASSERT_FALSE(second.empty());
    EXPECT_GE(second[0].points[0].y, MmY(21));
    EXPECT_LE(second[0].points[0].y, MmY(20));
    EXPECT_FALSE(sink.pages[0]->RecordsOf(RecordKind::Image).empty());
}

TEST(Report, MemoWrapsAtItsWidthWithoutLosingWords) {
    Report report;
    ReportItem& memo = report.AddPage().AddMemo(10, 10, 30, 80, {"Lisätietoja: rakenteen U-arvoon on lisätty korjaus kiinnikkeistä"});
    memo.font.size = 10;
    RecordingSink sink;
    ASSERT_TRUE(PrintReport(report, sink));
    const auto texts = sink.pages[0]->RecordsOf(RecordKind::Text);
    ASSERT_GT(texts.size(), 2u);
    std::string joined;
    for (const CanvasRecord& r : texts) {
        RecordingCanvas m;
        m.SetMapMode(MapMode::HiMetric);
        m.SetFont(r.font);
        EXPECT_LE(m.TextWidth(r.text), MmX(30) + 1) << r.text;
        joined += (joined.empty() ? "" : " ") + r.text;
    }
    EXPECT_EQ(joined, "Lisätietoja: rakenteen U-arvoon on lisätty korjaus kiinnikkeistä");
}

// A table column with more rows than its box holds is drawn smaller and whole; its neighbour with
// as many rows shrinks alike, so the rows stay level; a column that fits keeps its font.
TEST(Report, MemoThatShrinksToFitShowsEveryRowInItsBox) {
    Report report;
    ReportPage& page = report.AddPage();
    std::vector<std::string> names, values;
    for (int i = 1; i <= 24; ++i) {
        names.push_back("Kerros " + std::to_string(i));
        values.push_back(std::to_string(10 * i) + ".00");
    }
    page.AddMemo(20, 20, 40, 60, names);
    page.AddMemo(60, 20, 30, 60, values).alignment = TextAlign::Right;
    page.AddMemo(120, 20, 40, 60, {"U-arvo", "Paino"});
    for (ReportItem& c : page.items) {
        c.font.size = 10;
        c.wordWrap = false;
        c.shrinkToFit = true;
    }
    RecordingSink sink;
    ASSERT_TRUE(PrintReport(report, sink));
    std::map<std::string, CanvasRecord> drawn;
    for (const CanvasRecord& r : sink.pages[0]->RecordsOf(RecordKind::Text)) drawn[r.text] = r;
    for (int i = 1; i <= 24; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(drawn.count(names[i - 1]) && drawn.count(values[i - 1]));
        const CanvasRecord& name = drawn[names[i - 1]];
        EXPECT_LT(name.font.size, 10);
        EXPECT_GE(name.font.size, kMinShrunkFontSize);
        EXPECT_EQ(name.points[0].y, drawn[values[i - 1]].points[0].y);
        RecordingCanvas m;
        m.SetMapMode(MapMode::HiMetric);
        m.SetFont(name.font);
        EXPECT_LE(name.points[0].y, MmY(20));
        EXPECT_GE(name.points[0].y - m.TextHeight("Ag"), MmY(80));
    }
    EXPECT_EQ(drawn["Paino"].font.size, 10);
}

// The preview is a modal form: a script finds its pages, prints through the printer service and
// saves through the file dialog; a PDF that cannot be written is reported and leaves no file.
TEST(Report, PreviewPrintsAndSavesThroughTheServices) {
    const Report report = EnergySheet();
    const fs::path dir = fs::temp_directory_path() / "report_preview";
    fs::remove_all(dir);
    fs::create_directories(dir / "taken.pdf");  // a folder where the user asks for a file
    TestServices services;
    int pages = 0;
    bool printed = false;
    std::vector<int> saved;
    services.modal.Script<ReportPreview>([&](ReportPreview& p) {
        pages = p.PageCount();
        EXPECT_EQ(p.PageImages()[0].width(), 794);  // A4 at 96 dpi
        EXPECT_EQ(p.Caption(), report.title);
        services.printer.QueueChoice(false);
        EXPECT_FALSE(p.PrintClick());
        services.printer.QueueChoice(true);
        p.PrintBTN.Click();
        printed = !services.printer.pages.empty();
        services.files.QueueSave((dir / "a.pdf").string());
        services.files.QueueCancel();
        services.files.QueueSave((dir / "missing" / "b.pdf").string());
        services.files.QueueSave((dir / "taken.pdf").string());
        for (int i = 0; i < 4; ++i) saved.push_back(p.PdfClick());
        // The disk fills while a.pdf is written again: the PDF saved first stays as it was.
        const std::string first = suite_test::ReadBytes(dir / "a.pdf");
        platform::testing::InjectWriteFault(ENOSPC, 64);
        services.files.QueueSave((dir / "a.pdf").string());
        saved.push_back(p.PdfClick());
        platform::testing::ClearWriteFault();
        EXPECT_EQ(suite_test::ReadBytes(dir / "a.pdf"), first);
        p.CloseBTN.Click();
    });
    Form owner;
    ReportPreview preview(&owner, report);
    EXPECT_EQ(preview.ShowModal(), mrOk);
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(printed);
    ASSERT_EQ(services.printer.pages.size(), 2u);
    EXPECT_EQ(services.printer.titles, std::vector<std::string>{report.title});
    EXPECT_EQ(saved, (std::vector<int>{0, 1, -1, -1, -1}));
    EXPECT_GT(fs::file_size(dir / "a.pdf"), 1000u);
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_TRUE(fs::is_directory(dir / "taken.pdf"));
    // Each failure names the file and why, and says the earlier file stays only where there was one.
    ASSERT_EQ(services.messages.shown.size(), 3u);
    const std::string missing = (dir / "missing" / "b.pdf").string();
    EXPECT_EQ(services.messages.shown[0].text, WriteFailureMessage(missing, ENOENT));
    EXPECT_NE(services.messages.shown[0].text.find("Kansiota ei ole"), std::string::npos);
    EXPECT_EQ(services.messages.shown[0].text.find("ennallaan"), std::string::npos);
    EXPECT_NE(services.messages.shown[1].text.find("taken.pdf\n\nSamalla nimellä on jo kansio."), std::string::npos)
        << services.messages.shown[1].text;
    EXPECT_NE(services.messages.shown[2].text.find("a.pdf"), std::string::npos);
    EXPECT_NE(services.messages.shown[2].text.find(suite_test::ExpectedWriteReason(suite_test::WriteFault::DiskFull)),
              std::string::npos);
    EXPECT_NE(services.messages.shown[2].text.find("aiempi tiedosto on ennallaan"), std::string::npos);
    EXPECT_EQ(services.files.requests[0].defaultExt, "pdf");
    // Nothing but the PDF and the folder was left behind (no temporary files).
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);
    EXPECT_EQ(SaveReportPdf(Report{}, dir / "empty.pdf"), -2);
    fs::remove_all(dir);
}

// Printing draws the page at its paper size on a 96-dpi printer, so ink lands where the page was
// laid out; a printable area smaller than the paper shrinks the page instead of cutting it.
TEST(Report, PrintedPageLandsWhereItWasPlaced) {
    Report report;
    report.title = "Sivu";
    ReportPage& page = report.AddPage();
    page.AddShape(100, 200, 50, 50, ReportShape::Rectangle).brush = {colors::kBlack, BrushStyle::Solid};
    page.AddLabel(10, 10, 50, 10, "A").name = "QRLabel1";
    EXPECT_EQ(page.Find("QRLabel1")->caption, "A");
    EXPECT_EQ(page.Find("QRLabel2"), nullptr);
    TestServices services;
    services.printer.QueueChoice(true);
    ASSERT_TRUE(ChooseAndPrintReport(report));
    ASSERT_EQ(services.printer.pages.size(), 1u);
    const ClipImage& printed = services.printer.pages[0];
    auto dark = [&](double xMm, double yMm) {
        const int x = static_cast<int>(xMm * 96 / 25.4), y = static_cast<int>(yMm * 96 / 25.4);
        return (printed.argb[static_cast<std::size_t>(y) * printed.width + x] & 0xFF) < 128;
    };
    EXPECT_TRUE(dark(125, 225));
    EXPECT_FALSE(dark(95, 225));
    EXPECT_FALSE(dark(155, 225));
    EXPECT_FALSE(ChooseAndPrintReport(Report{}));  // nothing to print: no printer dialog
}

// A one-line label without word wrap keeps its alignment: the text's ink sits at the box's left,
// middle or right.
TEST(Report, LabelsKeepTheirAlignmentInTheirBox) {
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Report report;
        ReportItem& label = report.AddPage().AddLabel(20, 20, 150, 10, "WWWW");
        label.alignment = aligns[i];
        const QImage page = ReportPageImages(report, 96).at(0);
        int first = page.width(), last = -1;
        for (int x = 0; x < page.width(); ++x)
            for (int y = 70; y < 120; ++y)
                if (qGray(page.pixel(x, y)) < 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_GE(last, 0);
        const double mmFirst = first * 25.4 / 96, mmLast = last * 25.4 / 96;
        EXPECT_GE(mmFirst, 20.0);
        EXPECT_LE(mmLast, 170.0);
        const double middle = (mmFirst + mmLast) / 2;
        const double expected[] = {20.0 + (mmLast - mmFirst) / 2, 95.0, 170.0 - (mmLast - mmFirst) / 2};
        EXPECT_NEAR(middle, expected[i], 3.0);
    }
}

TEST(Report, RealReadersAcceptTheTwoPageReport) {
    const Report report = EnergySheet();
    const fs::path pictures = PicturesDir();
    const std::vector<QImage> images = ReportPageImages(report, 96);
    ASSERT_EQ(images.size(), 2u);
    for (std::size_t i = 0; i < images.size(); ++i)
        EXPECT_TRUE(images[i].save(QString::fromStdString((pictures / ("report-preview-" + std::to_string(i + 1) + ".png")).string())));
    if (!testtools::HasTool("qpdf") || !testtools::HasTool("pdftotext") || !testtools::HasTool("pdftoppm"))
        GTEST_SKIP() << "qpdf or poppler-utils not installed";
    const fs::path file = pictures / "report.pdf";
    ASSERT_EQ(SaveReportPdf(report, file), 0);
    std::string out;
    EXPECT_EQ(testtools::Run("qpdf --check '" + file.string() + "'", &out), 0) << out;
    testtools::Run("pdfinfo '" + file.string() + "'", &out);
    const std::size_t pages = out.find("Pages:");
    ASSERT_NE(pages, std::string::npos);
    EXPECT_EQ(std::stoi(out.substr(pages + 6)), 2) << out;
    testtools::Run("pdftotext -layout '" + file.string() + "' -", &out);
    for (const char* expected : {"Rivitalo Äänekoski", "Lämmitysenergian tarve", "Kuukausi 80", "Yhteensä", "U-arvo"})
        EXPECT_NE(out.find(Cp1252ToUtf8(expected)), std::string::npos) << expected;
    ASSERT_EQ(testtools::Run("pdftoppm -r 60 -png '" + file.string() + "' '" + (pictures / "report").string() + "'"), 0);
    EXPECT_TRUE(fs::exists(pictures / "report-1.png"));
    EXPECT_TRUE(fs::exists(pictures / "report-2.png"));
}
