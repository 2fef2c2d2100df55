// Playing recorded PDF commands on the engine.

#include "UiFolder.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/tests/TopDownBmp.h"
#include "platform/richtext/RtfReader.h"
#include "platform/services/TestServices.h"
#include "sivuri/ui/PdfCommandPlayer.h"
#include "sivuri/ui/TZELpdfcommandsFRM.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <utility>

#include <sys/stat.h>

namespace {

using platform::RecordKind;

// Ends every document onto a recording sink instead of a file.
class RecordingPlayer : public PdfCommandPlayer {
public:
    using PdfCommandPlayer::PdfCommandPlayer;
    std::vector<std::unique_ptr<RecordingSink>> documents;
    std::vector<std::string> names;

protected:
    int EndDocument(platform::PdfEngine& engine) override {
        documents.push_back(std::make_unique<RecordingSink>());
        names.push_back(engine.FileName);
        return engine.EndDoc(*documents.back());
    }
};

struct Played {
    UiFolder folder;
    std::unique_ptr<ZELtulkki> interpreter;
    platform::PdfEngine engine;
    std::unique_ptr<RecordingPlayer> player;

    explicit Played(const std::string& group201, const std::string& extra = "") { Play(group201 + extra); }
    // With files made in the folder before the script runs.
    Played(const std::function<void(const UiFolder&)>& files, const std::string& group201) {
        files(folder);
        Play(group201);
    }
    void Play(const std::string& group201) {
        interpreter = Recorded(folder, "[ ==== 201 ==== ]\n" + group201);
        player = std::make_unique<RecordingPlayer>(*interpreter, engine);
        player->Play();
    }
    const RecordingSink& Document(std::size_t i) const { return *player->documents.at(i); }
};

TEST(PdfCommandPlayer, DocumentsBeginAndEnd) {
    Played none("PDFTextOut(1;1;\"x\")\n");
    EXPECT_TRUE(none.player->documents.empty());
    EXPECT_EQ(none.player->DocumentsWritten(), 0);

    Played unended("PDFBeginDoc(\"a.pdf\")\nPDFTextOut(1;1;\"x\")\n");
    ASSERT_EQ(unended.player->documents.size(), 1u);
    EXPECT_EQ(unended.player->names[0], unended.folder.Path("a.pdf"));
    EXPECT_EQ(unended.Document(0).Texts(0), std::vector<std::string>{"x"});

    Played twice(
        "PDFBeginDoc(\"a.pdf\")\nPDFTextOut(1;1;\"first\")\nPDFEndDoc()\n"
        "PDFBeginDoc(\"a.pdf\")\nPDFTextOut(1;1;\"second\")\nPDFEndDoc()\n");
    ASSERT_EQ(twice.player->documents.size(), 2u);
    EXPECT_EQ(twice.Document(1).Texts(0), std::vector<std::string>{"second"});

    // An end without a document does not count below zero: the document begun after it is still
    // ended and written when the list ends.
    Played stray("PDFEndDoc()\nPDFBeginDoc(\"a.pdf\")\nPDFTextOut(1;1;\"kept\")\n");
    ASSERT_EQ(stray.player->documents.size(), 1u);
    EXPECT_EQ(stray.Document(0).Texts(0), std::vector<std::string>{"kept"});
}

TEST(PdfCommandPlayer, AlignmentAndPagePlaceholders) {
    Played p(
        "PDFSetMargins1(0;0;0;0)\nPDFSetMargins2(0;0)\nPDFBeginDoc(\"a.pdf\")\n"
        "PDFSetFontSize(12)\nPDFSetTextAlignment(2)\nPDFTextOut(105;10;\"Keskellä\")\n"
        "PDFSetTextAlignment(3)\nPDFTextOut(200;20;\"Oikealla\")\n"
        "PDFSetTextAlignment(1)\nPDFTextOut(0;30;\"Sivu <PAGE> / <PAGECOUNT>\")\n"
        "PDFNewPage()\nPDFEndDoc()\n");
    ASSERT_EQ(p.player->documents.size(), 1u);
    const auto texts = p.Document(0).Of(0, RecordKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    platform::PdfEngine measure;
    measure.Font.Size = 12;
    const double centred = measure.TextWidth("Keskellä");
    const double right = measure.TextWidth("Oikealla");
    EXPECT_NEAR(texts[0].points[0].x, platform::MmX(105 - centred / 2), 1);
    EXPECT_NEAR(texts[1].points[0].x, platform::MmX(200 - right), 1);
    EXPECT_EQ(texts[2].text, "Sivu 1 / 2");

    std::string t = "<PAGE>/<PAGECOUNT> <DATE> <TIME> <PAGE>";
    PdfCommandPlayer::ReplacePlaceholders(t);
    EXPECT_EQ(t, "<%Pg#%>/<%PgCnt%> <%ShortDate%> <%ShortTime%> <%Pg#%>");
    std::string longText(100, 'x');
    for (int i = 0; i < 40; ++i) longText += "<PAGE>";
    PdfCommandPlayer::ReplacePlaceholders(longText);
    EXPECT_EQ(longText.size(), 100u + 40u * 7u);  // kept whole
}

// Centred and right-aligned page numbers sit where a plain text of their printed width sits: the
// placeholders are measured as the digits of the page count, the same on every page.
TEST(PdfCommandPlayer, PageNumbersAlignLikePlainText) {
    std::string pages;
    for (int i = 1; i < 12; ++i) pages += "PDFNewPage()\n";
    Played p(
        "PDFSetMargins1(0;0;0;0)\nPDFSetMargins2(0;0)\nPDFBeginDoc(\"a.pdf\")\nPDFSetFontSize(12)\n"
        "PDFBeginFooter()\nPDFSetTextAlignment(2)\nPDFTextOut(105;2;\"Sivu <PAGE> / <PAGECOUNT>\")\n"
        "PDFSetTextAlignment(3)\nPDFTextOut(200;4;\"<PAGE>\")\nPDFEndFooter()\n" +
        pages + "PDFEndDoc()\n");
    ASSERT_EQ(p.player->documents.size(), 1u);
    ASSERT_EQ(p.Document(0).pages.size(), 12u);
    platform::PdfEngine measure;
    measure.Font.Size = 12;
    const double centred = platform::MmX(105 - measure.TextWidth("Sivu 12 / 12") / 2);
    const double right = platform::MmX(200 - measure.TextWidth("12"));
    for (std::size_t page : {std::size_t{0}, std::size_t{8}, std::size_t{11}}) {
        const auto texts = p.Document(0).Of(page, RecordKind::Text);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, "Sivu " + std::to_string(page + 1) + " / 12");
        EXPECT_NEAR(texts[0].points[0].x, centred, platform::MmX(0.5)) << "page " << page + 1;
        EXPECT_NEAR(texts[1].points[0].x, right, platform::MmX(0.5)) << "page " << page + 1;
    }
}

TEST(PdfCommandPlayer, PolygonsUseAtMostTwentyPoints) {
    auto points = [](int n) {
        std::string s = "PDFClearCoords()\n";
        for (int i = 0; i < n; ++i) s += "PDFAddCoords(" + std::to_string(i) + ";" + std::to_string(i % 3) + ")\n";
        return s;
    };
    Played p("PDFBeginDoc(\"a.pdf\")\n" + points(4) + "PDFDrawPolygon(3;1)\n" + points(4) +
             "PDFDrawPolygon(10;0)\n" + points(3) + "PDFDrawPolygon(3;1)\n" + points(25) +
             "PDFDrawPolygon(30;1)\nPDFDrawPolygon(3;1)\n");
    const auto polygons = p.Document(0).Of(0, RecordKind::Polygon);
    ASSERT_EQ(polygons.size(), 3u);  // three points, and no points after the clear, draw nothing
    EXPECT_EQ(polygons[0].points.size(), 4u);
    EXPECT_NE(polygons[0].brush.style, platform::BrushStyle::Clear);
    EXPECT_EQ(polygons[1].points.size(), 4u);
    EXPECT_EQ(polygons[1].brush.style, platform::BrushStyle::Clear);
    EXPECT_EQ(polygons[2].points.size(), 20u);
    // What is not drawn, and the points left out, are named at their lines.
    const std::string row = "printout.dat, group 201, row ";
    const std::string none = ": Polygon not drawn: it takes at least four points, the last equal to the first (";
    EXPECT_EQ(p.player->PassedOver(),
              (std::vector<std::string>{
                  row + "18" + none + "3 given); line: PDFDrawPolygon(3;1)",
                  row + "45: Polygon drawn with its first 20 points only (a polygon takes at most 20); 5 left out; "
                        "line: PDFDrawPolygon(30;1)",
                  row + "46" + none + "0 given); line: PDFDrawPolygon(3;1)"}));
}

// A header or footer still open when its document ends has taken the body's drawings: named at
// the line that began it; one that was ended is not.
TEST(PdfCommandPlayer, AnUnendedHeaderOrFooterIsNamed) {
    Played p(
        "PDFBeginDoc(\"a.pdf\")\nPDFBeginHeader()\nPDFTextOut(10;3;\"h\")\nPDFEndHeader()\nPDFBeginFooter()\n"
        "PDFEndFooter()\nPDFEndDoc()\nPDFBeginDoc(\"b.pdf\")\nPDFBeginHeader()\nPDFTextOut(1;1;\"x\")\nPDFEndDoc()\n"
        "PDFBeginDoc(\"c.pdf\")\nPDFBeginFooter()\n");
    const std::string row = "printout.dat, group 201, row ";
    const std::string after = " before its document ends: what was drawn after it went into the ";
    EXPECT_EQ(p.player->PassedOver(),
              (std::vector<std::string>{
                  row + "9: Header not ended (PDFEndHeader)" + after + "header, on every page; line: PDFBeginHeader()",
                  row + "13: Footer not ended (PDFEndFooter)" + after + "footer, on every page; line: PDFBeginFooter()"}));
    EXPECT_EQ(p.player->names.size(), 3u);
}

TEST(PdfCommandPlayer, MarginsBandsAndTheHeaderLine) {
    Played p(
        "PDFSetMargins1(10;10;20;10)\nPDFSetMargins2(20;5)\nPDFBeginDoc(\"a.pdf\")\n"
        "PDFBeginHeader()\nPDFAddHeaderLine()\nPDFEndHeader()\n"
        "PDFBeginFooter()\nPDFAddFooterLine()\nPDFEndFooter()\n");
    const auto lines = p.Document(0).Of(0, RecordKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // The header line lies 1 mm above the header band's bottom, across the band (210-20-10 mm).
    EXPECT_EQ(lines[0].points[0].x, platform::MmX(20));
    EXPECT_EQ(lines[0].points[1].x, platform::MmX(200));
    EXPECT_EQ(lines[0].points[0].y, platform::MmY(10 + 19));
    // The footer line 1 mm below the footer band's top.
    EXPECT_EQ(lines[1].points[0].y, platform::MmY(297.000254000508 - 10 - 5 + 1));
}

// A place too far outside the page is named by its line, as arguments that do not evaluate are,
// and nothing is drawn for it; margins that would carry everything off the page are not taken.
TEST(PdfCommandPlayer, PlacesTooFarOutsideThePageAreNamed) {
    Played p(
        "PDFBeginDoc(\"a.pdf\")\nPDFTextOut(1e308;30;\"far\")\nPDFTextOut(42949722.96;30;\"wraps\")\n"
        "PDFDrawLine(1e308;1e308;10;10)\nPDFSetMargins1(1e308;0;0;0)\nPDFSetMargins2(0;-1e300)\n"
        "PDFClearCoords()\nPDFAddCoords(0;0)\nPDFAddCoords(10;0)\nPDFAddCoords(10;1e9)\nPDFAddCoords(0;0)\n"
        "PDFDrawPolygon(3;1)\nPDFTextOut(5;5;\"near\")\n");
    const std::string why = ": Position or size too far outside the page; line: ";
    EXPECT_EQ(p.player->PassedOver(),
              (std::vector<std::string>{"printout.dat, group 201, row 2" + why + "PDFTextOut(1e308;30;\"far\")",
                                        "printout.dat, group 201, row 3" + why + "PDFTextOut(42949722.96;30;\"wraps\")",
                                        "printout.dat, group 201, row 4" + why + "PDFDrawLine(1e308;1e308;10;10)",
                                        "printout.dat, group 201, row 5" + why + "PDFSetMargins1(1e308;0;0;0)",
                                        "printout.dat, group 201, row 6" + why + "PDFSetMargins2(0;-1e300)",
                                        "printout.dat, group 201, row 12" + why + "PDFDrawPolygon(3;1)"}));
    EXPECT_EQ(p.Document(0).Texts(0), std::vector<std::string>{"near"});
    EXPECT_TRUE(p.Document(0).Of(0, RecordKind::Line).empty());
    EXPECT_TRUE(p.Document(0).Of(0, RecordKind::Polygon).empty());
    // The margins kept their defaults: the text lies 10 mm + 5 mm in from the paper's left edge.
    EXPECT_EQ(p.Document(0).Of(0, RecordKind::Text)[0].points[0].x, platform::MmX(15));
}

// A font size larger than the engine draws is named with that limit and not taken (the text is
// drawn in the size before it); so is one past the integers. A text in the largest size reaches
// past the paper, and is named for that.
TEST(PdfCommandPlayer, FontSizesBeyondTheLargestAreNamedWithIt) {
    Played p("PDFBeginDoc(\"a.pdf\")\nPDFSetFontSize(20)\nPDFSetFontSize(1e9)\nPDFSetFontSize(2147483648)\n"
             "PDFSetFontSize(1000)\nPDFTextOut(5;5;\"suuri\")\n");
    const std::string why = ": Font size must be at most 1000 points; line: ";
    EXPECT_EQ(p.player->PassedOver(),
              (std::vector<std::string>{"printout.dat, group 201, row 3" + why + "PDFSetFontSize(1e9)",
                                        "printout.dat, group 201, row 4" + why + "PDFSetFontSize(2147483648)",
                                        "printout.dat, group 201, row 6: Text reaches past the edge of the paper; "
                                        "line: PDFTextOut(5;5;\"suuri\")"}));
    ASSERT_EQ(p.Document(0).Of(0, RecordKind::Text).size(), 1u);
    EXPECT_EQ(p.Document(0).Of(0, RecordKind::Text)[0].font.size, 1000);
}

// A centred or right-aligned text in a paragraph that is wider than the band wraps from the band's
// left edge: it is neither moved off the paper by half its length nor called too far outside it.
TEST(PdfCommandPlayer, AWideAlignedParagraphStartsAtTheBandsEdge) {
    for (const int alignment : {2, 3}) {
        Played p("PDFBeginDoc(\"a.pdf\")\nPDFBeginPara()\nPDFSetTextAlignment(" + std::to_string(alignment) +
                 ")\nPDFTextOut(100;10;\"" + std::string(3000, 'x') + "\")\nPDFEndPara()\n");
        EXPECT_TRUE(p.player->PassedOver().empty()) << alignment;
        const auto texts = p.Document(0).Of(0, RecordKind::Text);
        ASSERT_FALSE(texts.empty()) << alignment;
        EXPECT_EQ(texts[0].points[0].x, platform::MmX(10)) << alignment << ": the left margin";
    }
}

TEST(PdfCommandPlayer, PicturesAndRichTexts) {
    UiFolder f;
    platform::Bitmap picture(60, 40, 24);
    ASSERT_EQ(picture.SaveToFile(f.Path("pict1.bmp")), platform::Bitmap::kOk);
    std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    for (int i = 1; i <= 150; ++i) rtf += "Rivi " + std::to_string(i) + "\\par\n";
    f.Write("long.rtf", rtf + "}");
    for (const int bits : {1, 8, 24, 32})
        std::ofstream(f.Dir() / ("ylhaalta" + std::to_string(bits) + ".bmp"), std::ios::binary)
            << platform::testing::TopDownBmp(bits);
    auto t = Recorded(f,
                      "[ ==== 201 ==== ]\nPDFBeginDoc(\"a.pdf\")\n"
                      "PDFDrawImage(10;10;\"pict1.bmp\")\nPDFDrawImage(10;10;\"missing.bmp\")\n"
                      "PDFDrawImage(0;50;100;100;\"pict1.bmp\")\n"
                      "PDFDrawImage(0;0;\"ylhaalta1.bmp\")\nPDFDrawImage(0;0;\"ylhaalta8.bmp\")\n"
                      "PDFDrawImage(0;0;\"ylhaalta24.bmp\")\nPDFDrawImage(0;0;\"ylhaalta32.bmp\")\n"
                      "PDFDrawRichText(\"missing.rtf\")\nPDFNewPage()\n"
                      "PDFDrawRichText(0;20;-1;-1;\"long.rtf\")\n");
    platform::PdfEngine engine;
    RecordingPlayer player(*t, engine);
    player.Play();
    ASSERT_EQ(player.documents.size(), 1u);
    const RecordingSink& doc = *player.documents[0];
    const auto images = doc.Of(0, RecordKind::Image);
    ASSERT_EQ(images.size(), 6u) << "pictures stored top row first are drawn at every depth";
    EXPECT_EQ(player.PassedOver().size(), 2u);  // the missing picture and rich text
    // At its own size: 60 pixels at 96 dpi are 15.875 mm.
    EXPECT_NEAR(images[0].points[1].x - images[0].points[0].x, platform::MmX(15.875) - platform::MmX(0), 1);
    // Rich text longer than its box goes on over new pages.
    ASSERT_GE(doc.pages.size(), 4u);
    EXPECT_TRUE(doc.Texts(0).empty());
    const auto first = doc.Texts(1), last = doc.Texts(doc.pages.size() - 1);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "Rivi 1");
    EXPECT_EQ(last.back(), "Rivi 150");
}

// A shape, picture or rich text that the paper does not show whole is named at its line, as a
// text past the paper is; one inside the paper, its outline on the edge, is not.
TEST(PdfCommandPlayer, WhatThePaperDoesNotShowIsNamed) {
    UiFolder f;
    platform::Bitmap picture(60, 40, 24);  // 15.9 x 10.6 mm
    ASSERT_EQ(picture.SaveToFile(f.Path("pict1.bmp")), platform::Bitmap::kOk);
    f.Write("small.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Teksti\\par}");
    f.Write("pic.rtf", "{\\rtf1\\ansi Ennen {\\pict\\pngblip 89504e47} j\\'e4lkeen\\par}");
    std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    for (int i = 1; i <= 20; ++i) rtf += "Rivi " + std::to_string(i) + "\\par\n";
    f.Write("long.rtf", rtf + "}");
    const std::string shape = "Drawing reaches past the edge of the paper";
    const std::string rich =
        "Rich text does not all show: its box reaches past the edge of the paper or has no room for some of its lines";
    struct Case {
        const char* line;
        std::string named;  // empty: drawn whole
    };
    const Case cases[] = {
        {"PDFDrawImage(10;10;\"pict1.bmp\")", ""},
        {"PDFDrawImage(200;20;\"pict1.bmp\")", shape},
        {"PDFDrawImage(300;300;400;400;\"pict1.bmp\")", shape},
        {"PDFDrawImage(100;100;150;150;\"pict1.bmp\")", ""},
        {"PDFDrawRectangle(0;0;210;297;0)", ""},
        {"PDFDrawRectangle(300;300;400;400;1)", shape},
        {"PDFDrawLine(200;10;260;20)", shape},
        {"PDFDrawEllipse(-50;-50;-20;-20;0)", shape},
        {"PDFClearCoords()", ""},
        {"PDFAddCoords(200;0)", ""},
        {"PDFAddCoords(220;0)", ""},
        {"PDFAddCoords(220;10)", ""},
        {"PDFAddCoords(200;0)", ""},
        {"PDFDrawPolygon(3;0)", shape},
        {"PDFDrawRichText(10;10;100;100;\"small.rtf\")", ""},
        {"PDFDrawRichText(300;300;400;400;\"small.rtf\")", rich},
        {"PDFDrawRichText(10;120;100;150;\"pic.rtf\")",
         "Rich-text file holds 1 picture or object, which the report does not draw: " + f.Path("pic.rtf")},
        {"PDFSetMargins2(10;10)", ""},
        {"PDFBeginHeader()", ""},
        {"PDFDrawRichText(0;0;100;10;\"long.rtf\")", rich},  // a band holds what fits it
        {"PDFEndHeader()", ""},
        {"PDFSetMargins2(300;300)", ""},
        {"PDFDrawRichText(\"small.rtf\")", rich},
    };
    std::string script = "[ ==== 201 ==== ]\nPDFSetMargins1(0;0;0;0)\nPDFSetMargins2(0;0)\nPDFBeginDoc(\"a.pdf\")\n";
    std::vector<std::string> expected;
    int row = 3;
    for (const Case& c : cases) {
        script += std::string(c.line) + "\n";
        ++row;
        if (!c.named.empty())
            expected.push_back("printout.dat, group 201, row " + std::to_string(row) + ": " + c.named + "; line: " + c.line);
    }
    auto t = Recorded(f, script);
    platform::PdfEngine engine;
    RecordingPlayer player(*t, engine);
    player.Play();
    EXPECT_EQ(player.PassedOver(), expected);
    EXPECT_EQ(player.documents.size(), 1u);
}

// What the picture library writes straight onto standard error about a damaged file becomes the
// reason its line names, instead of a line without the program's name.
TEST(PdfCommandPlayer, APictureLibrarysOwnWordsBecomeTheReason) {
    UiFolder f;
    f.Write("vika.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(40, 'x'));
    testing::internal::CaptureStderr();
    Played p("PDFBeginDoc(\"a.pdf\")\nPDFDrawImage(1;1;\"" + f.Path("vika.png") + "\")\n");
    const std::string stray = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stray.find("libpng"), std::string::npos) << stray;
    ASSERT_EQ(p.player->PassedOver().size(), 1u);
    EXPECT_NE(p.player->PassedOver()[0].find("(not a picture: libpng error: "), std::string::npos)
        << p.player->PassedOver()[0];
}

// A picture or rich text above the size the program takes is named as too large, with the limit.
TEST(PdfCommandPlayer, FilesTooLargeAreNamedWithTheLimit) {
    UiFolder f;
    // A BMP whose header claims 20000 x 1 pixels, 24 bits.
    auto le = [](std::uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return out;
    };
    // A 24-bit BMP whose header claims width x height pixels, followed by `rows` rows of them.
    auto bmp = [&le](std::uint32_t width, std::uint32_t height, std::uint32_t rows) {
        const std::uint32_t bytes = (width * 24 + 31) / 32 * 4 * rows;
        return "BM" + le(54 + bytes, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(width, 4) + le(height, 4) + le(1, 2) +
               le(24, 2) + le(0, 4) + le(bytes, 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4) +
               std::string(bytes, '\0');
    };
    f.Write("levea.bmp", bmp(20000, 1, 1));
    f.Write("valtava.bmp", bmp(30000, 30000, 0));  // beyond what the picture library itself reads
    f.Write("raja.bmp", bmp(platform::Bitmap::kMaxSide, 2, 2));
    f.Write("lyhyt.bmp", bmp(60, 40, 39));  // one row short
    f.Write("iso.rtf", "{\\rtf1 " + std::string(platform::kMaxRtfBytes, 'a') + "}");
    auto t = Recorded(f, "[ ==== 201 ==== ]\nPDFBeginDoc(\"a.pdf\")\nPDFDrawImage(1;1;\"levea.bmp\")\n"
                         "PDFDrawImage(1;1;\"valtava.bmp\")\nPDFDrawImage(1;1;\"raja.bmp\")\n"
                         "PDFDrawImage(1;1;\"lyhyt.bmp\")\nPDFDrawRichText(\"iso.rtf\")\n");
    platform::PdfEngine engine;
    RecordingPlayer player(*t, engine);
    player.Play();
    const std::string limits = " (at most 16384 pixels a side and 33554432 pixels in all); line: ";
    const std::vector<std::string> expected = {
        "printout.dat, group 201, row 2: Picture file too large: " + f.Path("levea.bmp") + limits +
            "PDFDrawImage(1;1;\"levea.bmp\")",
        "printout.dat, group 201, row 3: Picture file too large: " + f.Path("valtava.bmp") + limits +
            "PDFDrawImage(1;1;\"valtava.bmp\")",
        // Drawn, and 16384 pixels at 96 dpi reach far past the paper.
        "printout.dat, group 201, row 4: Drawing reaches past the edge of the paper; line: PDFDrawImage(1;1;\"raja.bmp\")",
        "printout.dat, group 201, row 5: Picture file cannot be read: " + f.Path("lyhyt.bmp") +
            " (its pixels are missing: the file ends before the rows its header declares); line: "
            "PDFDrawImage(1;1;\"lyhyt.bmp\")",
        "printout.dat, group 201, row 6: Rich-text file too large: " + f.Path("iso.rtf") +
            " (at most 16 MB); line: PDFDrawRichText(\"iso.rtf\")"};
    EXPECT_EQ(player.PassedOver(), expected);
    ASSERT_EQ(player.documents.size(), 1u);
    EXPECT_EQ(player.documents[0]->Of(0, RecordKind::Image).size(), 1u) << "the picture at the limits is drawn";
}

// A folder, a pipe or a device under the document's name, no name, or a file of a system folder
// that makes no files (/proc/self): each is refused at its line for what it is, and nothing is
// written there; a document beside them is written.
TEST(PdfCommandPlayer, TargetsThatAreNoFileAreRefused) {
    UiFolder f;
    std::filesystem::create_directories(f.Dir() / "kansio.pdf");
    ASSERT_EQ(::mkfifo((f.Dir() / "putki.pdf").c_str(), 0600), 0);
    auto t = Recorded(f,
                      "[ ==== 201 ==== ]\nPDFBeginDoc(\"kansio.pdf\")\nPDFTextOut(1;1;\"x\")\nPDFEndDoc()\n"
                      "PDFBeginDoc(\"\")\nPDFEndDoc()\n"
                      "PDFBeginDoc(\"   \")\nPDFEndDoc()\n"
                      "PDFBeginDoc(\"oikea.pdf\")\nPDFTextOut(1;1;\"y\")\nPDFEndDoc()\n"
                      "PDFBeginDoc(\"putki.pdf\")\nPDFEndDoc()\n"
                      "PDFBeginDoc(\"/dev/null\")\nPDFEndDoc()\n"
                      "PDFBeginDoc(\"/proc/self/environ\")\nPDFTextOut(1;1;\"z\")\nPDFEndDoc()\n");
    platform::PdfEngine engine;
    PdfCommandPlayer player(*t, engine);
    player.Play();
    ASSERT_EQ(player.Failures().size(), 6u);
    const std::string row = "printout.dat, group 201, row ";
    const std::string noRegular = " (the name is no regular file's (a device or a pipe has it)); nothing was written";
    EXPECT_EQ(std::vector<std::string>(player.Failures().begin() + 3, player.Failures().end()),
              (std::vector<std::string>{
                  row + "11: Document cannot be written: " + f.Path("putki.pdf") + noRegular +
                      "; line: PDFBeginDoc(\"putki.pdf\")",
                  row + "13: Document cannot be written: /dev/null" + noRegular + "; line: PDFBeginDoc(\"/dev/null\")",
                  row + "15: Document cannot be written: /proc/self/environ (the folder takes no new files: /proc/self); "
                        "nothing was written, the earlier file is unchanged; line: PDFBeginDoc(\"/proc/self/environ\")"}));
    EXPECT_FALSE(std::filesystem::is_regular_file(f.Dir() / "putki.pdf"));
    // Each refused document names its line: the platform's reason for a folder, and that the
    // name is empty for no name or blanks only.
    EXPECT_EQ(player.Failures()[0].rfind("printout.dat, group 201, row 1: ", 0), 0u) << player.Failures()[0];
    EXPECT_NE(player.Failures()[0].find(": Document cannot be written: " + f.Path("kansio.pdf") +
                                        " (a folder has that name); nothing was written; line: "),
              std::string::npos)
        << player.Failures()[0];
    for (const auto& [i, line] : {std::pair{1, "row 4"}, std::pair{2, "row 6"}})
        EXPECT_EQ(player.Failures()[static_cast<std::size_t>(i)],
                  std::string("printout.dat, group 201, ") + line +
                      ": Document cannot be written: the file name is empty; line: PDFBeginDoc(\"" +
                      (i == 1 ? "" : "   ") + "\")");
    EXPECT_TRUE(std::filesystem::is_directory(f.Dir() / "kansio.pdf"));
    EXPECT_EQ(player.DocumentsWritten(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(f.Dir() / "oikea.pdf"));
}

// A document under the name of the running program, of the script being run or of a file it
// includes would put a PDF in its place: each is refused at its line, the file kept; a name
// beside them is written.
TEST(PdfCommandPlayer, TheProgramAndTheScriptsFilesAreNoDocuments) {
    UiFolder f;
    const std::string program = "program's bytes", include = "[ ==== 10 ==== ]\nx = 1\n";
    f.Write("Previewer", program);
    f.Write("osa.dat", include);
    const std::string script = "[ ==== 100 ==== ]\nosa.dat;OSA\n[ ==== 201 ==== ]\n"
                               "PDFBeginDoc(\"Previewer\";1)\nPDFTextOut(1;1;\"a\")\nPDFEndDoc()\n"
                               "PDFBeginDoc(\"printout.dat\";1)\nPDFEndDoc()\n"
                               "PDFBeginDoc(\"osa.dat\";2)\nPDFEndDoc()\n"
                               "PDFBeginDoc(\"Previewer.pdf\";1)\nPDFTextOut(1;1;\"b\")\nPDFEndDoc()\n";
    auto t = Recorded(f, script);
    platform::PdfEngine engine;
    PdfCommandPlayer player(*t, engine);
    player.Play();
    EXPECT_EQ(player.Failures(),
              (std::vector<std::string>{
                  "printout.dat, group 201, row 1: Document refused: " + f.Path("Previewer") +
                      " is the report program itself; line: PDFBeginDoc(\"Previewer\";1)",
                  "printout.dat, group 201, row 4: Document refused: " + f.Path("printout.dat") +
                      " is the report script being run; line: PDFBeginDoc(\"printout.dat\";1)",
                  "printout.dat, group 201, row 6: Document refused: " + f.Path("osa.dat") +
                      " is a command file the script includes; line: PDFBeginDoc(\"osa.dat\";2)"}));
    EXPECT_EQ(UiFolder::Read(f.Path("Previewer")), program);
    EXPECT_EQ(UiFolder::Read(f.Path("printout.dat")), script);
    EXPECT_EQ(UiFolder::Read(f.Path("osa.dat")), include);
    EXPECT_EQ(player.DocumentsWritten(), 1);
    EXPECT_TRUE(platform::BeginsAsPdf(f.Path("Previewer.pdf")));
}

// A tab in a line of text goes to the next stop every half inch from the text's start, as in a
// paragraph; a text that its place, its length or a tab carries past the paper's edge is named
// by its line (and drawn as far as the paper shows it).
TEST(PdfCommandPlayer, TabsGoToAParagraphsStopsAndTextPastThePaperIsNamed) {
    Played p("PDFSetMargins1(0;0;0;0)\nPDFSetMargins2(0;0)\nPDFBeginDoc(\"a.pdf\")\n"
             "PDFTextOut(10;10;\"A1\tB1\")\n"
             "PDFTextOut(0;20;\"reuna\")\n"
             "PDFTextOut(200;30;\"A\tB\")\n"
             "PDFTextOut(195;40;\"pitka teksti\")\n"
             "PDFTextOut(10;296;\"alhaalla\")\n"
             "PDFSetTextAlignment(3)\nPDFTextOut(5;50;\"oikealle tasattu\")\nPDFTextOut(209;55;\"oikea reuna\")\n"
             "PDFSetTextAlignment(2)\nPDFTextOut(105;60;\"C\tD\")\n"
             "PDFSetTextAlignment(1)\nPDFBeginPara()\nPDFTextOut(215;70;\"kappale\")\nPDFEndPara()\n");
    const std::string why = ": Text reaches past the edge of the paper; line: ";
    EXPECT_EQ(p.player->PassedOver(),
              (std::vector<std::string>{"printout.dat, group 201, row 6" + why + "PDFTextOut(200;30;\"A\tB\")",
                                        "printout.dat, group 201, row 7" + why + "PDFTextOut(195;40;\"pitka teksti\")",
                                        "printout.dat, group 201, row 8" + why + "PDFTextOut(10;296;\"alhaalla\")",
                                        "printout.dat, group 201, row 10" + why +
                                            "PDFTextOut(5;50;\"oikealle tasattu\")",
                                        "printout.dat, group 201, row 16" + why + "PDFTextOut(215;70;\"kappale\")"}));
    const auto texts = p.Document(0).Of(0, RecordKind::Text);
    const auto at = [&texts](const std::string& text) {
        for (const auto& t : texts)
            if (t.text == text) return t.points[0].x;
        ADD_FAILURE() << text << " not drawn";
        return 0;
    };
    EXPECT_EQ(at("A1"), platform::MmX(10));
    EXPECT_EQ(at("B1"), platform::MmX(10 + 12.7));
    EXPECT_EQ(at("B"), platform::MmX(200 + 12.7));
    EXPECT_EQ(at("D") - at("C"), platform::MmX(12.7));
    EXPECT_LT(at("C"), platform::MmX(105 - 12.7 / 2));
}

// What is drawn while no document is open goes into no file: each such line is named with why
// (none begun yet, the last one ended, the last one refused); what is drawn inside one is kept.
TEST(PdfCommandPlayer, DrawingsOutsideADocumentAreNamed) {
    Played p([](const UiFolder& f) { std::filesystem::create_directories(f.Dir() / "kansio"); },
             "PDFTextOut(1;1;\"ennen\")\nPDFSetFontSize(12)\n"
                         "PDFBeginDoc(\"a.pdf\")\nPDFBeginDoc(\"b.pdf\")\nPDFTextOut(1;1;\"b\")\nPDFEndDoc()\n"
                         "PDFDrawLine(0;0;10;10)\n"
                         "PDFClearCoords()\nPDFAddCoords(0;0)\nPDFAddCoords(1;0)\nPDFAddCoords(0;1)\nPDFDrawPolygon(3;1)\n"
                         "PDFAddCoords(0;0)\nPDFAddCoords(1;0)\nPDFAddCoords(1;1)\nPDFAddCoords(0;0)\nPDFDrawPolygon(3;1)\n"
                         "PDFBeginDoc(\"kansio\")\nPDFDrawRectangle(0;0;5;5;1)\nPDFAddFooterLine()\nPDFEndDoc()\n"
                         "PDFBeginDoc(\"c.pdf\")\nPDFTextOut(1;1;\"c\")\n");
    const RecordingPlayer& player = *p.player;
    const std::string row = "printout.dat, group 201, row ";
    const std::string before = ": Drawn before any document was begun (PDFBeginDoc): it is in no PDF; line: ";
    const std::string after = ": Drawn after the document ended (PDFEndDoc): it is in no PDF; line: ";
    const std::string refused =
        ": Drawn while no document is open (the last PDFBeginDoc was refused): it is in no PDF; line: ";
    EXPECT_EQ(player.PassedOver(), (std::vector<std::string>{row + "1" + before + "PDFTextOut(1;1;\"ennen\")",
                                                             row + "7" + after + "PDFDrawLine(0;0;10;10)",
                                                             row + "17" + after + "PDFDrawPolygon(3;1)",
                                                             row + "19" + refused + "PDFDrawRectangle(0;0;5;5;1)",
                                                             row + "20" + refused + "PDFAddFooterLine()"}));
    // A begin while a document is open ends that one first: both are whole.
    ASSERT_EQ(player.names.size(), 3u);
    EXPECT_TRUE(player.documents[0]->Texts(0).empty());
    EXPECT_EQ(player.documents[1]->Texts(0), std::vector<std::string>{"b"});
    EXPECT_EQ(player.documents[2]->Texts(0), std::vector<std::string>{"c"});
    EXPECT_EQ(player.documents[2]->Of(0, RecordKind::Text)[0].font.size, 12) << "settings carry over";
}

// A document replaces only a PDF (or an empty file): any other file under its name is refused at
// the line, and kept byte for byte, while the documents around it are written.
TEST(PdfCommandPlayer, OnlyAPdfIsReplaced) {
    UiFolder f;
    const std::string language = "[ ==== 1 ==== ]\nTiedosto\n", older = "%PDF-1.4\nvanha\n";
    f.Write("lang001.dat", language);
    f.Write("vanha.pdf", older);
    f.Write("tyhja.pdf", "");
    std::filesystem::create_directories(f.Dir() / "previewer");
    auto t = Recorded(f, "[ ==== 201 ==== ]\n"
                         "PDFBeginDoc(\"lang001.dat\";1)\nPDFTextOut(1;1;\"x\")\nPDFEndDoc()\n"
                         "PDFBeginDoc(\"vanha.pdf\";1)\nPDFTextOut(1;1;\"uusi\")\nPDFEndDoc()\n"
                         "PDFBeginDoc(\"tyhja.pdf\";1)\nPDFTextOut(1;1;\"y\")\nPDFEndDoc()\n");
    platform::PdfEngine engine;
    PdfCommandPlayer player(*t, engine);
    player.Play();
    EXPECT_EQ(player.Failures(), std::vector<std::string>{
                                     "printout.dat, group 201, row 1: Document refused: " + f.Path("lang001.dat") +
                                     " is no PDF document (it does not begin with %PDF-); it is kept as it was, and "
                                     "nothing was written; line: PDFBeginDoc(\"lang001.dat\";1)"});
    EXPECT_EQ(UiFolder::Read(f.Path("lang001.dat")), language);
    EXPECT_EQ(player.DocumentsWritten(), 2);
    EXPECT_NE(UiFolder::Read(f.Path("vanha.pdf")), older);
    EXPECT_TRUE(platform::BeginsAsPdf(f.Path("vanha.pdf")));
    EXPECT_TRUE(platform::BeginsAsPdf(f.Path("tyhja.pdf")));
}

// Texts that would not print as the script wrote them are named: a document name with a letter
// that Windows-1252 lacks (read as '?') is refused, not written as "?.pdf"; bytes that print as
// blanks in a text line; and characters of a rich text that print as '?' or as blanks.
TEST(PdfCommandPlayer, TextsThatDoNotPrintAsWrittenAreNamed) {
    // The script saved as UTF-8, as a Linux editor writes it.
    Played p(
        [](const UiFolder& f) {
            f.Write("omega.rtf", "{\\rtf1\\ansi\\uc1 Kulma \\u937?, \\u960? ja \\'81}");
            f.Write("tavallinen.rtf", "{\\rtf1\\ansi \\u228? \\'e4}");
        },
                         "PDFBeginDoc(\"\xCE\xA9.pdf\")\nPDFTextOut(1;1;\"x\")\nPDFEndDoc()\n"
                         "PDFBeginDoc(\"a.pdf\")\n"
                         "PDFTextOut(1;1;\"kello\x07soi\x81\x07\")\nPDFTextOut(1;10;\"sarake\tkaksi\")\n"
                         "PDFDrawRichText(\"omega.rtf\")\nPDFDrawRichText(\"tavallinen.rtf\")\n");
    const RecordingPlayer& player = *p.player;
    const UiFolder& f = p.folder;
    const std::string row = "printout.dat, group 201, row ";
    EXPECT_EQ(player.Failures(),
              std::vector<std::string>{row + "1: Document refused: the name " + f.Path("?.pdf") +
                                       " holds '?', which stands for a letter that Windows-1252 lacks and no Windows "
                                       "file name holds; nothing was written; line: PDFBeginDoc(\"?.pdf\")"});
    EXPECT_FALSE(std::filesystem::exists(f.Dir() / "?.pdf"));
    EXPECT_EQ(player.PassedOver(),
              (std::vector<std::string>{
                  row + "2: Drawn while no document is open (the last PDFBeginDoc was refused): it is in no PDF; "
                        "line: PDFTextOut(1;1;\"x\")",
                  row + "5: Text holds bytes that print as blanks: 0x07 (a control byte), 0x81 (undefined in "
                        "Windows-1252); line: PDFTextOut(1;1;\"kello\x07soi\x81\x07\")",
                  row + "7: Rich-text file holds 2 characters that Windows-1252 lacks, printed as ? (the first "
                        "U+03A9): " + f.Path("omega.rtf") + "; line: PDFDrawRichText(\"omega.rtf\")",
                  row + "7: Rich-text file holds bytes that print as blanks: 0x81 (undefined in Windows-1252): " +
                      f.Path("omega.rtf") + "; line: PDFDrawRichText(\"omega.rtf\")"}));
    ASSERT_EQ(player.documents.size(), 1u);
    EXPECT_EQ(player.names[0], f.Path("a.pdf"));
}

// A document name holding a control byte (a tab, an escape, 0x01) or a byte that Windows-1252
// leaves undefined is refused as one holding '?' is, the bytes shown by their numbers; a name
// beside them is written.
TEST(PdfCommandPlayer, NamesWithBytesThatAreNoLettersAreRefused) {
    Played p("PDFBeginDoc(\"sarake\tkaksi.pdf\")\nPDFEndDoc()\n"
             "PDFBeginDoc(\"esc\x1B[2J.pdf\")\nPDFEndDoc()\n"
             "PDFBeginDoc(\"a\x01.pdf\")\nPDFEndDoc()\n"
             "PDFBeginDoc(\"b\x81.pdf\")\nPDFEndDoc()\n"
             "PDFBeginDoc(\"hyv\xE4.pdf\")\nPDFEndDoc()\n");
    const UiFolder& f = p.folder;
    const std::string row = "printout.dat, group 201, row ";
    const std::string tail = ", which no Windows file name holds; nothing was written; line: PDFBeginDoc(\"";
    EXPECT_EQ(p.player->Failures(),
              (std::vector<std::string>{
                  row + "1: Document refused: the name " + f.Path("sarake<0x09>kaksi.pdf") +
                      " holds 0x09 (a control byte)" + tail + "sarake\tkaksi.pdf\")",
                  row + "3: Document refused: the name " + f.Path("esc<0x1B>[2J.pdf") + " holds 0x1B (a control byte)" +
                      tail + "esc\x1B[2J.pdf\")",
                  row + "5: Document refused: the name " + f.Path("a<0x01>.pdf") + " holds 0x01 (a control byte)" +
                      tail + "a\x01.pdf\")",
                  row + "7: Document refused: the name " + f.Path("b<0x81>.pdf") +
                      " holds 0x81 (undefined in Windows-1252)" + tail + "b\x81.pdf\")"}));
    ASSERT_EQ(p.player->names, std::vector<std::string>{f.Path("") + "hyv\xE4.pdf"});
}

// Characters that no Windows file name holds (besides '?' and the folder separators) are refused
// in a document's name as a control byte is, each named; the folders of a name are as given.
TEST(PdfCommandPlayer, NamesWithCharactersNoWindowsNameHoldsAreRefused) {
    Played p("PDFBeginDoc(\"a*b.pdf\")\nPDFEndDoc()\nPDFBeginDoc(\"a<b>.pdf\")\nPDFEndDoc()\n"
             "PDFBeginDoc(\"ab:c.pdf\")\nPDFEndDoc()\nPDFBeginDoc(\"e|f.pdf\")\nPDFEndDoc()\n"
             "PDFBeginDoc(\"hyv\xE4.pdf\")\nPDFEndDoc()\n");
    const UiFolder& f = p.folder;
    const std::string row = "printout.dat, group 201, row ";
    const std::string tail = ", which no Windows file name holds; nothing was written; line: PDFBeginDoc(\"";
    EXPECT_EQ(p.player->Failures(),
              (std::vector<std::string>{
                  row + "1: Document refused: the name " + f.Path("a*b.pdf") + " holds '*'" + tail + "a*b.pdf\")",
                  row + "3: Document refused: the name " + f.Path("a<b>.pdf") + " holds '<', '>'" + tail + "a<b>.pdf\")",
                  row + "5: Document refused: the name " + f.Path("ab:c.pdf") + " holds ':'" + tail + "ab:c.pdf\")",
                  row + "7: Document refused: the name " + f.Path("e|f.pdf") + " holds '|'" + tail + "e|f.pdf\")"}));
    for (const char* refused : {"a*b.pdf", "a<b>.pdf", "ab:c.pdf", "e|f.pdf"})
        EXPECT_FALSE(std::filesystem::exists(f.Dir() / refused)) << refused;
    EXPECT_EQ(p.player->names, std::vector<std::string>{f.Path("") + "hyv\xE4.pdf"});
}

// A picture stretched to a box of no width or no height shows nothing: its line is named, as rich
// text in such a box is; one drawn at its own size in such a box is drawn without a word.
TEST(PdfCommandPlayer, APictureInABoxWithoutRoomIsNamed) {
    Played p(
        [](const UiFolder& f) {
            platform::Bitmap picture(20, 10, 24);
            ASSERT_EQ(picture.SaveToFile(f.Path("kuva.bmp")), platform::Bitmap::kOk);
            f.Write("teksti.rtf", "{\\rtf1\\ansi teksti}");
        },
        "PDFBeginDoc(\"a.pdf\")\nPDFDrawImage(10;10;10;50;\"kuva.bmp\")\nPDFDrawImage(10;10;60;10;\"kuva.bmp\")\n"
        "PDFDrawImage(10;10;60;50;\"kuva.bmp\")\nPDFDrawRichText(10;10;10;50;\"teksti.rtf\")\n"
        "PDFSetImageKeepAspectRatio(1)\nPDFDrawImage(10;10;10;50;\"kuva.bmp\")\n"
        "PDFSetImageStretch(0)\nPDFDrawImage(10;10;10;50;\"kuva.bmp\")\n");
    const std::string row = "printout.dat, group 201, row ";
    const std::string why = ": Picture not drawn: it is stretched to its box, which has no width or no height; line: ";
    EXPECT_EQ(p.player->PassedOver(),
              (std::vector<std::string>{
                  row + "2" + why + "PDFDrawImage(10;10;10;50;\"kuva.bmp\")",
                  row + "3" + why + "PDFDrawImage(10;10;60;10;\"kuva.bmp\")",
                  row + "5: Rich text does not all show: its box reaches past the edge of the paper or has no room for "
                        "some of its lines; line: PDFDrawRichText(10;10;10;50;\"teksti.rtf\")",
                  row + "7" + why + "PDFDrawImage(10;10;10;50;\"kuva.bmp\")"}));
}

// A run that stopped before its end (here at the row limit) recorded the document open then only in
// part: nothing of it is drawn (nothing of it is named either), and the documents ended before the
// stop are written whole.
TEST(PdfCommandPlayer, NothingOfTheDocumentOpenAtAStopIsDrawn) {
    Played p("PDFBeginDoc(\"eka.pdf\")\nPDFTextOut(1;1;\"eka\")\nPDFEndDoc()\n"
             "PDFBeginDoc(\"toka.pdf\")\nPDFDrawImage(1;1;\"puuttuu.bmp\")\nPDFSetFontSize(30)\nCall(300)\n"
             "[ ==== 300 ==== ]\nPDFTextOut(1;1;\"x\")\nCall(300)\n");
    ASSERT_TRUE(p.interpreter->RowLimitReached());
    EXPECT_EQ(p.player->names, std::vector<std::string>{p.folder.Path("eka.pdf")});
    EXPECT_EQ(p.Document(0).Texts(0), std::vector<std::string>{"eka"});
    EXPECT_EQ(p.player->CutDocument(), p.folder.Path("toka.pdf"));
    EXPECT_TRUE(p.player->PassedOver().empty()) << ::testing::PrintToString(p.player->PassedOver());
    EXPECT_NE(p.engine.Font.Size, 30);
    EXPECT_FALSE(std::filesystem::exists(p.folder.Dir() / "toka.pdf"));
}

// A colour value outside 0 ... 255 draws the nearest colour, not another one that the value wraps
// to, and names its line; a colour inside is taken as it is, without a word.
TEST(PdfCommandPlayer, ColoursOutsideTheRangeDrawTheNearestAndAreNamed) {
    Played p("PDFSetFontColor(300;300;300)\nPDFBackgroundColor(-1;999;5)\nPDFSetPenColor(0;128;255)\n"
             "PDFSetBrushColor(256;0;0)\n");
    const std::string row = "printout.dat, group 201, row ";
    EXPECT_EQ(p.player->PassedOver(),
              (std::vector<std::string>{
                  row + "1: Colour outside 0 ... 255 (300; 300; 300): drawn as the nearest colour (255; 255; 255); "
                        "line: PDFSetFontColor(300;300;300)",
                  row + "2: Colour outside 0 ... 255 (-1; 999; 5): drawn as the nearest colour (0; 255; 5); "
                        "line: PDFBackgroundColor(-1;999;5)",
                  row + "4: Colour outside 0 ... 255 (256; 0; 0): drawn as the nearest colour (255; 0; 0); "
                        "line: PDFSetBrushColor(256;0;0)"}));
    EXPECT_EQ(p.engine.Font.Color, platform::RichRgb(255, 255, 255));
    EXPECT_EQ(p.engine.BackgroundColor, platform::RichRgb(0, 255, 5));
    EXPECT_EQ(p.engine.Pen.Color, platform::RichRgb(0, 128, 255));
    EXPECT_EQ(p.engine.Brush.Color, platform::RichRgb(255, 0, 0));
}

TEST(TZELpdfcommandsFRM, RendersListsAndOpensTheWrittenFile) {
    platform::TestServices services;
    UiFolder f;
    auto t = Recorded(f,
                      "[ ==== 201 ==== ]\nPDFBeginDoc(\"raportti.pdf\";1)\nPDFTextOut(10;20.25;\"Hei\")\n"
                      "PDFOpenAfterCreate(1)\nPDFEndDoc()\n");
    TZELpdfcommandsFRM window(nullptr, t.get());
    window.Button1Click();
    ASSERT_EQ(window.CommandsMemo.Lines().Count(), 4);
    EXPECT_EQ(window.CommandsMemo.Lines().Get(0),
              "Command 129 (PDFBeginDoc)," + f.Path("raportti.pdf") + ",0.0,0.0,0.0,0.0,0.0");
    EXPECT_EQ(window.CommandsMemo.Lines().Get(1), "Command 108 (PDFTextOut),Hei,10.0,20.2,0.0,0.0,0.0");
    window.Render();
    EXPECT_TRUE(window.Failures().empty());
    EXPECT_EQ(window.DocumentsWritten(), 1);
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{f.Path("raportti.pdf")});
}

}  // namespace
