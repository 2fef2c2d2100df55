// The PDF engine: bands and page placeholders land where they should, rich text continues over
// new pages, files appear only when complete, and real readers accept what we write.
#include "platform/pdf/PdfEngine.h"

#include "platform/core/SafeFile.h"
#include "platform/core/cp1252.h"
#include "platform/core/tests/FileFaults.h"
#include "platform/graphics/RecordingCanvas.h"
#include "platform/graphics/tests/AllocationCap.h"
#include "platform/report/PageSink.h"
#include "platform/report/tests/RecordingSink.h"
#include "platform/core/Patience.h"
#include "platform/report/tests/ToolRun.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

using reporttest::RecordingSink;

RichDocument LongReport(int rows) {
    RichDocument doc;
    const std::vector<int> tabs = TabStopsFromPoints({20, 120, 220, 320});
    RichFormat bold;
    bold.bold = true;
    bold.halfPoints = 24;
    doc.AddLine("\tLämpöhäviöt kuukausittain", bold, tabs);
    RichFormat plain;
    for (int i = 1; i <= rows; ++i)
        doc.AddLine("\tRivi " + std::to_string(i) + "\t" + std::to_string(i * 123) + " kWh\t" + std::to_string(i * 7) +
                        " euro",
                    plain, tabs);
    return doc;
}

fs::path PicturesDir() {
    const fs::path dir = fs::path(SUITE_INSTALL_ROOT).parent_path() / "pictures";
    fs::create_directories(dir);
    return dir;
}

fs::path TempDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(PdfEngine, BandsPlaceholdersAndPositions) {
    PdfEngine pdf;
    pdf.FileName = "unused.pdf";
    pdf.Page.LeftMargin = 20;
    pdf.Page.TopMargin = 15;
    pdf.Page.HeaderHeight = 10;
    ASSERT_EQ(pdf.BeginDoc(), kPdfOk);
    pdf.BeginFooter();
    pdf.TextOut(0, 1, "Sivu <%Pg#%> / <%PgCnt%>");
    pdf.EndFooter();
    pdf.TextOut(0, 0, "body");
    pdf.NewPage();
    pdf.BeginHeader();  // from page 2 on
    pdf.TextOut(5, 2, "otsikko");
    pdf.EndHeader();
    pdf.NewPage();
    RecordingSink sink;
    ASSERT_EQ(pdf.EndDoc(sink), kPdfOk);
    ASSERT_EQ(sink.pages.size(), 3u);
    EXPECT_EQ(sink.Texts(0), (std::vector<std::string>{"body", "Sivu 1 / 3"}));
    EXPECT_EQ(sink.Texts(1), (std::vector<std::string>{"otsikko", "Sivu 2 / 3"}));
    EXPECT_EQ(sink.Texts(2), (std::vector<std::string>{"otsikko", "Sivu 3 / 3"}));
    // Body text at the left margin below the top margin and the header: 0.01 mm, y up.
    const CanvasRecord body = sink.pages[0]->RecordsOf(RecordKind::Text)[0];
    EXPECT_EQ(body.points[0], (Point{2000, -2500}));
    const CanvasRecord header = sink.pages[1]->RecordsOf(RecordKind::Text)[0];
    EXPECT_EQ(header.points[0], (Point{2500, -1700}));
    // Footer band ends at the bottom margin (10 mm by default) and is 10 mm high.
    const CanvasRecord footer = sink.pages[0]->RecordsOf(RecordKind::Text)[1];
    EXPECT_EQ(footer.points[0].y, -static_cast<int>(std::lround((297.000254000508 - 20 + 1) * 100)));
    EXPECT_EQ(ExpandPagePlaceholders("<%Pg#%>/<%PgCnt%> <%ShortDate%> <%x%>", 2, 9, "1.2.2026", "8.05"),
              "2/9 1.2.2026 <%x%>");
}

TEST(PdfEngine, ShapesFollowPenBrushAndPointLimits) {
    PdfEngine pdf;
    pdf.FileName = "unused.pdf";
    pdf.Page.LeftMargin = 0;
    pdf.Page.TopMargin = 0;
    pdf.Page.HeaderHeight = 0;
    pdf.BeginDoc();
    pdf.Brush.Style = PdfBrushStyle::DiagCross;
    pdf.Brush.Color = 0x0000FF;  // red
    pdf.Rectangle(10, 10, 20, 20, true);
    pdf.Ellipse(10, 10, 20, 20, false);
    pdf.Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, 10, true);  // index past the end: all four
    pdf.Polygon({{0, 0}}, 0, true);                               // nothing
    pdf.Pen.Width = 2;
    pdf.Pen.Style = PdfPenStyle::Dash;
    pdf.Line(0, 0, 210, 0);
    RecordingSink sink;
    ASSERT_EQ(pdf.EndDoc(sink), kPdfOk);
    const RecordingCanvas& page = *sink.pages[0];
    const auto rects = page.RecordsOf(RecordKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].brush.style, BrushStyle::DiagCross);
    EXPECT_EQ(rects[0].brush.color, (Color{255, 0, 0}));
    EXPECT_EQ(page.RecordsOf(RecordKind::Ellipse)[0].brush.style, BrushStyle::Clear);
    const auto polys = page.RecordsOf(RecordKind::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].points.size(), 4u);
    const auto lines = page.RecordsOf(RecordKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.style, PenStyle::Dash);
    EXPECT_EQ(lines[0].pen.width, 53);  // two 96-dpi pixels in 0.01 mm
}

// A place that the page's mapping cannot hold is refused with nothing drawn, never wrapped or
// clamped onto the paper; places off the paper within its reach are drawn where they are.
TEST(PdfEngine, PlacesTooFarOutsideThePageAreRefused) {
    const double far = 1e308, wraps = 42949722.96;  // the last would wrap to 60 mm in 0.01 mm integers
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PdfEngine pdf;
    pdf.FileName = "unused.pdf";
    ASSERT_EQ(pdf.BeginDoc(), kPdfOk);
    Bitmap picture(4, 4, 24);
    const struct {
        const char* what;
        std::function<bool()> draw;
    } refused[] = {
        {"text", [&] { return pdf.TextOut(far, 30, "x"); }},
        {"wrapping text", [&] { return pdf.TextOut(wraps, 30, "x"); }},
        {"centred text", [&] { return pdf.TextOutAnchored(20, nan, "x", 0.5); }},
        {"line from a far corner", [&] { return pdf.Line(far, far, 10, 10); }},
        {"rectangle", [&] { return pdf.Rectangle(0, 0, -far, 10, true); }},
        {"ellipse", [&] { return pdf.Ellipse(0, 0, 10, wraps, false); }},
        {"polygon", [&] { return pdf.Polygon({{0, 0}, {10, 0}, {10, far}, {0, 0}}, 3, true); }},
        {"picture", [&] { return pdf.DrawImage(wraps, 0, picture); }},
        {"picture in a box", [&] { return pdf.DrawImage(0, 0, 10, far, picture); }},
        {"rich text", [&] { return pdf.DrawRichText(RichDocument{}, 0, 0, far, 10, 0, -1, 0xFFFFFF); }},
    };
    for (const auto& r : refused) EXPECT_FALSE(r.draw()) << r.what;
    pdf.BeginPara();
    EXPECT_FALSE(pdf.TextOut(far, 0, "paragraph"));
    pdf.EndPara();
    EXPECT_TRUE(pdf.Line(-100, -100, 400, 500));  // off the paper, within reach: drawn as given
    RecordingSink sink;
    ASSERT_EQ(pdf.EndDoc(sink), kPdfOk);
    const RecordingCanvas& page = *sink.pages[0];
    EXPECT_TRUE(sink.Texts(0).empty());
    for (RecordKind kind : {RecordKind::Rectangle, RecordKind::Ellipse, RecordKind::Polygon, RecordKind::Image})
        EXPECT_TRUE(page.RecordsOf(kind).empty());
    const auto lines = page.RecordsOf(RecordKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points[0].x, MmX(10 - 100));  // the default 10 mm margin

    // The mapping itself never wraps a far place back onto the paper.
    EXPECT_EQ(MmX(wraps), MmX(kPageReachMm));
    EXPECT_EQ(MmX(-far), MmX(-kPageReachMm));
    EXPECT_EQ(MmY(nan), MmY(kPageReachMm));
}

namespace {

// The longest horizontal run of dark pixels in a page image: a struck-out row of "I"s has one
// across the whole text, a plain one only as wide as a letter's stroke.
int LongestDarkRun(const QImage& image) {
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

}  // namespace

TEST(PdfEngine, StrikeOutIsDrawnThroughTheTextAlsoInAParagraph) {
    for (const bool paragraph : {false, true}) {
        SCOPED_TRACE(paragraph ? "paragraph" : "text");
        int runs[2] = {0, 0};
        for (const bool strike : {false, true}) {
            PdfEngine pdf;
            pdf.FileName = "unused.pdf";
            pdf.BeginDoc();
            pdf.Font.Size = 20;
            pdf.Font.StrikeOut = strike;
            if (paragraph) pdf.BeginPara();
            pdf.TextOut(10, 10, "IIIIIIIIIIIIIIII");
            ImageSink sink(150);
            ASSERT_EQ(pdf.EndDoc(sink), kPdfOk);
            runs[strike] = LongestDarkRun(sink.Images().at(0));
        }
        EXPECT_LT(runs[0], 20) << "a plain row of I's has no long line";
        EXPECT_GT(runs[1], 5 * runs[0]) << "the strike-out line runs through the whole text";
    }
}

TEST(PdfEngine, RichTextLongerThanItsBoxContinuesOnNewPages) {
    PdfEngine pdf;
    pdf.FileName = "unused.pdf";
    pdf.BeginDoc();
    const RichDocument doc = LongReport(150);
    pdf.DrawRichText(doc, 1, 100, pdf.BandWidth() - 2, pdf.BandHeight() - 2, 0, -1, 0xFFFFFF);
    pdf.TextOut(0, 0, "after");  // goes on the last page of the text
    const int pages = pdf.PageCount();
    EXPECT_GE(pages, 3);
    RecordingSink sink;
    ASSERT_EQ(pdf.EndDoc(sink), kPdfOk);
    // Every line once, in order, over the pages; nothing cut.
    std::vector<std::string> all;
    for (std::size_t p = 0; p < sink.pages.size(); ++p)
        for (const std::string& t : sink.Texts(p))
            if (t != "after") all.push_back(t);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), "Lämpöhäviöt kuukausittain");
    int rowsSeen = 0;
    for (const std::string& t : all) {
        if (t.rfind("Rivi ", 0) == 0) {
            EXPECT_EQ(t, "Rivi " + std::to_string(++rowsSeen));
        }
    }
    EXPECT_EQ(rowsSeen, 150);
    EXPECT_EQ(sink.Texts(sink.pages.size() - 1).back(), "after");
    // The continuation starts at the band's top (top margin + header = 20 mm).
    const CanvasRecord first = sink.pages[1]->RecordsOf(RecordKind::Text)[0];
    EXPECT_EQ(first.points[0].y, -2000);
    // A character range: the first paragraph only.
    PdfEngine part;
    part.FileName = "unused.pdf";
    part.BeginDoc();
    part.DrawRichText(doc, 0, 0, 100, part.BandHeight(), 0, 10, 0xFFFFFF);
    RecordingSink partSink;
    part.EndDoc(partSink);
    EXPECT_EQ(partSink.Texts(0), std::vector<std::string>{"Lämpöhävi"});
}

// A text that fills its box but for the empty paragraphs it ends with makes no page that would
// hold only the band's heading; a text with words past the box still goes on.
TEST(PdfEngine, BlankLinesAtTheEndOfATextStartNoPage) {
    for (const bool wordAtEnd : {false, true}) {
        SCOPED_TRACE(wordAtEnd ? "a word after the blank lines" : "blank lines only");
        PdfEngine pdf;
        pdf.FileName = "unused.pdf";
        pdf.BeginDoc();
        RichDocument doc = LongReport(3);
        for (int i = 0; i < 40; ++i) doc.AddLine("", RichFormat{}, {});
        if (wordAtEnd) doc.AddLine("Loppu", RichFormat{}, {});
        pdf.DrawRichText(doc, 0, 0, 100, 30, 0, -1, 0xFFFFFF);
        if (wordAtEnd)
            EXPECT_GE(pdf.PageCount(), 2);
        else
            EXPECT_EQ(pdf.PageCount(), 1);
    }
}

// A line of text of a megabyte is kept only as far as it can reach the paper: from its start when
// it begins at its place, from its end when it ends there, its middle when it is centred there; a
// shorter one is kept whole.
TEST(PdfEngine, LongLinesAreKeptAsFarAsTheyReachThePaper) {
    std::string longText;
    for (int i = 0; longText.size() < (1u << 20); ++i) longText += "sana" + std::to_string(i) + " ";
    const std::string pageForm = "Sivu <%Pg#%> " + longText;
    PdfEngine pdf;
    pdf.FileName = "unused.pdf";
    ASSERT_EQ(pdf.BeginDoc(), kPdfOk);
    pdf.TextOut(150, 10, longText);
    pdf.TextOutAnchored(50, 20, longText, 1.0);
    pdf.TextOut(10, 30, pageForm);
    pdf.TextOut(10, 40, "lyhyt");
    pdf.TextOutAnchored(95, 50, longText, 0.5);
    RecordingSink sink;
    ASSERT_EQ(pdf.EndDoc(sink), kPdfOk);
    const auto texts = sink.Texts(0);
    ASSERT_EQ(texts.size(), 5u);
    const auto records = sink.pages[0]->RecordsOf(RecordKind::Text);
    const int paperRight = MmX(210.0);
    const struct {
        std::size_t index;
        bool fromEnd;
        std::string whole;
        bool middle = false;
    } cut[] = {{0, false, longText}, {1, true, longText}, {2, false, "Sivu 1 " + longText}, {4, false, longText, true}};
    for (const auto& c : cut) {
        const std::string& kept = texts[c.index];
        EXPECT_LT(kept.size(), 5u * 4096u) << c.index;
        const std::size_t at = c.middle ? c.whole.find(kept) : c.fromEnd ? c.whole.size() - kept.size() : 0;
        ASSERT_NE(at, std::string::npos) << c.index;
        EXPECT_EQ(c.whole.compare(at, kept.size(), kept), 0) << c.index;
        if (c.middle) {
            EXPECT_NEAR(static_cast<double>(at + kept.size() / 2), c.whole.size() / 2.0, 2 * 4096.0);
        }
        // What is kept still runs past the paper's edge.
        RecordingCanvas measure;
        measure.SetMapMode(MapMode::HiMetric);
        measure.SetFont(records[c.index].font);
        const int start = records[c.index].points[0].x;
        const int end = start + measure.TextWidth(kept);
        EXPECT_TRUE(c.fromEnd ? start < 0 : end > paperRight) << c.index << ": " << start << " to " << end;
        if (c.middle) {
            EXPECT_LT(start, 0) << c.index;
        }
    }
    EXPECT_EQ(texts[3], "lyhyt");
}

// A document whose drawing fails while a page is open (memory running out) leaves no file: the
// temporary file goes while the failure unwinds, and the failure reaches the caller.
TEST(PdfEngine, ADrawingThatFailsLeavesNoFile) {
    const fs::path dir = TempDir("pdf_engine_failure");
    try {
        PdfFileSink sink(dir / "kesken.pdf", "kesken");
        Canvas* canvas = sink.BeginPage(210, 297);
        ASSERT_NE(canvas, nullptr);
        canvas->TextOut(MmX(10), MmY(10), "piirretty");
        canvas->SaveState();
        throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
    }
    EXPECT_TRUE(fs::is_empty(dir));
    fs::remove_all(dir);
}

// A picture the document cannot keep a copy of (memory ran out) is not recorded as drawn: the
// engine throws std::bad_alloc, as any allocation that fails, and the document stays as it was.
TEST(PdfEngine, APictureMemoryCannotCopyIsNotTakenAsDrawn) {
    SUITE_RUN_UNDER_ALLOCATION_CAP(10);
    // 2000 x 2000 pixels in 32 bits (16 MB), held past the cap.
    constexpr int kSide = suite_test::kPastCapSide;
    {
        const suite_test::MemoryPastTheCap memory(suite_test::kPastCapBytes);
        ASSERT_TRUE(memory.Held());
        Bitmap big;
        big.SetImage(QImage(memory.Bytes(), kSide, kSide, 4 * kSide, QImage::Format_RGB32));
        PdfEngine pdf;
        pdf.FileName = "kuva.pdf";
        pdf.BeginDoc();
        EXPECT_THROW(pdf.DrawImage(10, 10, big), std::bad_alloc);
        EXPECT_THROW(pdf.DrawImage(10, 10, 100, 100, big), std::bad_alloc);
        RecordingSink sink;
        EXPECT_EQ(pdf.EndDoc(sink), kPdfOk);
        ASSERT_EQ(sink.pages.size(), 1u);
        EXPECT_TRUE(sink.pages[0]->Records().empty());
    }
}

TEST(PdfEngine, FileAppearsOnlyWhenComplete) {
    const fs::path dir = TempDir("pdf_engine_files");
    PdfEngine pdf;
    EXPECT_EQ(pdf.BeginDoc(), kPdfNoFileName);
    EXPECT_EQ(pdf.EndDoc(), kPdfNotOpen);
    {
        PdfEngine dropped;  // a run that never reaches EndDoc leaves nothing
        dropped.FileName = (dir / "a.pdf").string();
        dropped.BeginDoc();
        dropped.TextOut(0, 0, "x");
    }
    pdf.FileName = (dir / "missing" / "a.pdf").string();
    pdf.BeginDoc();
    EXPECT_EQ(pdf.EndDoc(), kPdfWriteFailed);
    fs::create_directory(dir / "busy.pdf");  // cannot be replaced by a file
    pdf.FileName = (dir / "busy.pdf").string();
    pdf.BeginDoc();
    pdf.TextOut(0, 0, "x");
    EXPECT_EQ(pdf.EndDoc(), kPdfWriteFailed);
    EXPECT_TRUE(fs::is_directory(dir / "busy.pdf"));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"busy.pdf"});
    // Twice under one name: the second replaces the first, and the file is handed over to open.
    std::string opened;
    pdf.OpenDocument = [&](const std::string& f) { opened = f; };
    pdf.Preferences.OpenAfterCreate = true;
    for (const char* text : {"ensimmäinen", "toinen"}) {
        pdf.FileName = (dir / "b.pdf").string();
        pdf.BeginDoc();
        pdf.TextOut(10, 10, text);
        ASSERT_EQ(pdf.EndDoc(), kPdfOk);
    }
    EXPECT_EQ(opened, (dir / "b.pdf").string());
    // A second BeginDoc while one is open writes the first under its own name.
    pdf.Preferences.OpenAfterCreate = false;
    pdf.FileName = (dir / "c.pdf").string();
    pdf.BeginDoc();
    pdf.FileName = (dir / "d.pdf").string();
    pdf.BeginDoc();
    EXPECT_TRUE(fs::exists(dir / "c.pdf"));
    EXPECT_EQ(pdf.EndDoc(), kPdfOk);
    EXPECT_TRUE(fs::exists(dir / "d.pdf"));
    // A name is Windows-1252 text like every name the programs hold; the file gets its real name.
    pdf.FileName = dir.string() + "/Äänekoski.pdf";
    pdf.BeginDoc();
    EXPECT_EQ(pdf.EndDoc(), kPdfOk);
    EXPECT_TRUE(fs::exists(dir / fs::path(u8"Äänekoski.pdf")));
    std::string text;
    if (testtools::HasTool("pdftotext")) {
        testtools::Run("pdftotext '" + (dir / "b.pdf").string() + "' -", &text);
        EXPECT_NE(text.find("toinen"), std::string::npos) << text;
        EXPECT_EQ(text.find("ensimm"), std::string::npos);
    }
    fs::remove_all(dir);
}

// The realistic document: header, footer with "page N of M", a table, shapes, a picture and rich
// text over several pages; qpdf, pdftotext and pdftoppm must accept it.
TEST(PdfEngine, RealReadersAcceptAReport) {
    if (!testtools::HasTool("qpdf") || !testtools::HasTool("pdftotext") || !testtools::HasTool("pdftoppm"))
        GTEST_SKIP() << "qpdf or poppler-utils not installed";
    const fs::path dir = TempDir("pdf_engine_report");
    const fs::path file = dir / "raportti.pdf";
    PdfEngine pdf;
    pdf.FileName = file.string();
    pdf.Page.LeftMargin = 20;
    pdf.Page.TopMargin = 10;
    pdf.Page.HeaderHeight = 15;
    pdf.Page.FooterHeight = 12;
    ASSERT_EQ(pdf.BeginDoc(), kPdfOk);
    pdf.BeginHeader();
    pdf.Font.Name = "Arial";
    pdf.Font.Size = 14;
    pdf.Font.Bold = true;
    pdf.TextOut(0, 3, "KALVONERI 2.0 – Energiaselvitys");
    pdf.Line(0, pdf.Page.HeaderHeight - 1, pdf.BandWidth(), pdf.Page.HeaderHeight - 1);
    pdf.EndHeader();
    pdf.BeginFooter();
    pdf.Font.Size = 9;
    pdf.Font.Bold = false;
    pdf.Line(0, 1, pdf.BandWidth(), 1);
    const std::string footer = "Sivu <%Pg#%> / <%PgCnt%>";
    pdf.TextOut(pdf.BandWidth() - pdf.TextWidth("Sivu 9 / 9"), 3, footer);
    pdf.TextOut(0, 3, "Tulostettu <%ShortDate%>");
    pdf.EndFooter();

    pdf.Font.Size = 11;
    pdf.TextOut(0, 2, "Kohde: Rivitalo Äänekoski");
    pdf.Brush.Style = PdfBrushStyle::BDiagonal;
    pdf.Brush.Color = 0x808080;
    pdf.Rectangle(0, 10, 60, 30, true);
    pdf.Brush.Style = PdfBrushStyle::Solid;
    pdf.Brush.Color = 0x00FFFF;  // yellow
    pdf.Ellipse(70, 10, 100, 30, true);
    pdf.Polygon({{110, 30}, {130, 10}, {150, 30}, {110, 30}}, 3, true);
    Bitmap picture(200, 100, 24);
    picture.GetCanvas().SetBrush({Color{0, 0, 200}, BrushStyle::Solid});
    picture.GetCanvas().Rectangle(10, 10, 190, 90);
    pdf.ImageSettings.Stretch = true;
    pdf.ImageSettings.KeepAspectRatio = true;
    pdf.ImageSettings.Frame = true;
    pdf.DrawImage(0, 35, 80, 65, picture);
    pdf.BeginPara();
    pdf.TextOut(90, 35, "Tämä kappale rivittyy kaistan oikeaan reunaan ja jatkuu seuraavalle riville, kun "
                        "teksti on pidempi kuin tila.");
    pdf.EndPara();
    pdf.DrawRichText(LongReport(90), 1, 70, pdf.BandWidth() - 2, pdf.BandHeight() - 2, 0, -1, 0xFFFFFF);
    const int pages = pdf.PageCount();
    ASSERT_GE(pages, 2);
    ASSERT_EQ(pdf.EndDoc(), kPdfOk);

    std::string out;
    EXPECT_EQ(testtools::Run("qpdf --check '" + file.string() + "'", &out), 0) << out;
    for (int p = 1; p <= pages; ++p) {
        testtools::Run("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + file.string() + "' -", &out);
        EXPECT_NE(out.find("Sivu " + std::to_string(p) + " / " + std::to_string(pages)), std::string::npos) << out;
        EXPECT_NE(out.find(Cp1252ToUtf8("KALVONERI 2.0 – Energiaselvitys")), std::string::npos) << out;
    }
    testtools::Run("pdftotext -layout '" + file.string() + "' -", &out);
    EXPECT_NE(out.find(Cp1252ToUtf8("Lämpöhäviöt kuukausittain")), std::string::npos);
    EXPECT_NE(out.find("Rivi 90"), std::string::npos);
    EXPECT_NE(out.find(Cp1252ToUtf8("Kohde: Rivitalo Äänekoski")), std::string::npos);
    const fs::path pictures = PicturesDir();
    ASSERT_EQ(testtools::Run("pdftoppm -r 60 -png '" + file.string() + "' '" + (pictures / "pdf-engine-report").string() + "'"), 0);
    EXPECT_TRUE(fs::exists(pictures / "pdf-engine-report-1.png"));
    fs::copy_file(file, pictures / "pdf-engine-report.pdf", fs::copy_options::overwrite_existing);
    fs::remove_all(dir);
}

namespace {

// A picture that does not compress: every pixel a random colour, so its PDF is large.
Bitmap NoisePicture(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    std::uint32_t state = 12345;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    Bitmap picture(size, size, 24);
    picture.SetImage(image);
    return picture;
}

// A document with a large picture on a page, to be written to `file`.
int WriteNoiseDocument(const fs::path& file, const Bitmap& picture) {
    PdfEngine pdf;
    pdf.FileName = file.string();
    pdf.BeginDoc();
    pdf.TextOut(10, 10, "Kuva");
    pdf.DrawImage(10, 20, 190, 200, picture);
    return pdf.EndDoc();
}

const std::string kEarlierPdf = "%PDF-1.4 aiempi tiedosto\n%%EOF\n";

// Runs `body` in a child process with a mount table of its own, where it may mount a small file
// system; its exit code comes back: 0 passed, 77 nothing could be mounted, others a failure.
int InChildWithOwnMounts(const std::function<int(bool canMount)>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bool canMount =
            ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        ::_exit(body(canMount));
    }
    if (pid < 0) return -1;
    // A child that hangs is ended and fails the test.
    return platform::ExitStatusWithin(pid, 120000, pid);
}

}  // namespace

// A disk that fills while the PDF is written: the short write is seen, the document fails with
// the disk's reason, and the earlier file of that name is left byte for byte with no temporary
// file beside it. Once with the safe writer's injected full disk, once on a small real tmpfs.
TEST(PdfEngine, AFullDiskFailsTheDocumentAndKeepsTheEarlierFile) {
    const Bitmap picture = NoisePicture(700);
    const fs::path dir = TempDir("pdf_engine_full_disk");
    const fs::path file = dir / "raportti.pdf";

    ASSERT_EQ(WriteNoiseDocument(file, picture), kPdfOk);
    EXPECT_GT(fs::file_size(file), 300000u) << "the picture is to make a large file";
    suite_test::WriteBytes(file, kEarlierPdf);
    for (const long long after : {0LL, 4096LL, 299008LL}) {
        SCOPED_TRACE(after);
        platform::testing::InjectWriteFault(ENOSPC, after);
        EXPECT_EQ(WriteNoiseDocument(file, picture), kPdfWriteFailed);
        platform::testing::ClearWriteFault();
        EXPECT_EQ(LastWriteError(), ENOSPC);
        EXPECT_EQ(suite_test::ReadBytes(file), kEarlierPdf);
        EXPECT_EQ(suite_test::TemporaryFilesIn(dir), std::vector<std::string>{});
    }
    // Nothing is made where there was no file.
    platform::testing::InjectWriteFault(ENOSPC, 4096);
    EXPECT_EQ(WriteNoiseDocument(dir / "uusi.pdf", picture), kPdfWriteFailed);
    platform::testing::ClearWriteFault();
    EXPECT_FALSE(fs::exists(dir / "uusi.pdf"));

    const fs::path disk = dir / "levy";
    fs::create_directories(disk);
    const int real = InChildWithOwnMounts([&](bool canMount) {
        if (!canMount || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=300k") != 0) return 77;
        suite_test::WriteBytes(disk / "raportti.pdf", kEarlierPdf);
        if (WriteNoiseDocument(disk / "raportti.pdf", picture) != kPdfWriteFailed) return 1;
        if (LastWriteError() != ENOSPC) return 2;
        if (suite_test::ReadBytes(disk / "raportti.pdf") != kEarlierPdf) return 3;
        if (!suite_test::TemporaryFilesIn(disk).empty()) return 4;
        return 0;
    });
    if (real != 77) {
        EXPECT_EQ(real, 0) << "tmpfs (1 reported written, 2 reason lost, 3 earlier file lost, 4 temporary left)";
    }
    fs::remove_all(dir);
    if (real == 77) GTEST_SKIP() << "no small file system can be mounted here; the injected full disk was tried";
}
