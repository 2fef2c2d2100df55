// The RTF writer and reader: our own files round-trip exactly, other writers' files give their
// text and formats, and damaged files never crash or hang the reader.
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace platform;

namespace {

RichDocument SampleDocument() {
    RichDocument doc;
    const int courier = doc.FontIndex("Courier New");
    const std::vector<int> tabs = TabStopsFromPoints({20, 90, 160, 230});
    RichFormat plain;
    RichFormat bold = plain;
    bold.bold = true;
    bold.halfPoints = 24;
    RichFormat blue = plain;
    blue.color = RichRgb(0, 0, 255);
    blue.italic = true;
    RichFormat mono = plain;
    mono.font = courier;
    mono.underline = true;
    mono.strikeOut = true;
    mono.color = RichRgb(200, 10, 20);

    doc.AddLine("\tLämpöhäviöt { \\ } 5 €;", bold, tabs);
    doc.AddLine("", plain, tabs);
    RichParagraph p;
    p.tabStops = tabs;
    p.runs = {{" \tTammikuu", plain}, {"\t1234 kWh", blue}, {"  two blanks", mono}, {"x", plain}};
    doc.paragraphs.push_back(p);
    p.alignment = RichAlignment::Right;
    p.tabStops.clear();
    p.runs = {{"Yhteensä\t-999\tÅÖ ÿ\x01", plain}};
    doc.paragraphs.push_back(p);
    doc.AddLine(" ");
    return doc;
}

}  // namespace

TEST(Rtf, OwnOutputRoundTripsExactly) {
    const RichDocument doc = SampleDocument();
    const std::string rtf = WriteRtf(doc);
    RichDocument back;
    ASSERT_EQ(ReadRtf(rtf, back), kRtfOk);
    EXPECT_EQ(back.fonts, doc.fonts);
    ASSERT_EQ(back.paragraphs.size(), doc.paragraphs.size());
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) EXPECT_EQ(back.paragraphs[i], doc.paragraphs[i]) << "paragraph " << i;
    EXPECT_EQ(WriteRtf(back), rtf);
}

TEST(Rtf, WritesPlainAsciiWithEscapedCharacters) {
    const std::string rtf = WriteRtf(SampleDocument());
    for (unsigned char c : rtf) ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    EXPECT_NE(rtf.find("L\\'e4mp\\'f6h\\'e4vi\\'f6t \\{ \\\\ \\} 5 \\'80;"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\tx400\\tx1800\\tx3200\\tx4600"), std::string::npos);
    EXPECT_NE(rtf.find("{\\colortbl ;\\red0\\green0\\blue255;\\red200\\green10\\blue20;}"), std::string::npos);
}

TEST(Rtf, ReadsOtherWritersFiles) {
    // As a word processor writes it: font table with extra groups, \u with fallback, \line,
    // \plain, a field, a picture, an unknown ignorable destination and no final \par.
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}"
        "{\\f3\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Otsikko}}{\\*\\generator Writer;}"
        "\\pard\\plain\\tx720\\qc\\f3\\fs20 Ensimm\\'e4inen\\tab \\b lihava\\b0\\par"
        "\\pard\\plain\\f3\\fs18 rivi\\line \\cf1 punainen \\u8364\\'80 {\\*\\unknown xx}"
        "{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}{\\pict\\pngblip 89504e47}\\~loppu}";
    RichDocument doc;
    ASSERT_EQ(ReadRtf(rtf, doc), kRtfOk);
    ASSERT_EQ(doc.fonts, (std::vector<std::string>{"Times New Roman", "Arial"}));
    ASSERT_EQ(doc.Lines(), (std::vector<std::string>{"Ensimmäinen\tlihava", "rivi", "punainen € 7\xA0loppu"}));
    const RichParagraph& first = doc.paragraphs[0];
    EXPECT_EQ(first.tabStops, std::vector<int>{720});
    EXPECT_EQ(first.alignment, RichAlignment::Center);
    ASSERT_EQ(first.runs.size(), 2u);
    EXPECT_EQ(first.runs[0].format.font, 1);
    EXPECT_EQ(first.runs[0].format.halfPoints, 20);
    EXPECT_TRUE(first.runs[1].format.bold);
    EXPECT_TRUE(doc.paragraphs[1].tabStops.empty());
    EXPECT_EQ(doc.paragraphs[2].runs[0].format.color, RichRgb(255, 0, 0));
    EXPECT_EQ(doc.paragraphs[2].runs[0].format.halfPoints, 18);
}

// The pictures and objects of the text, which are not drawn, are counted once each: a word
// processor's picture with its older form beside it is one, one in a skipped header is none.
TEST(Rtf, PicturesInTheTextAreCounted) {
    const std::string rtf =
        "{\\rtf1\\ansi{\\header {\\pict\\pngblip 00}}a{\\pict\\pngblip 89504e47}"
        "{\\*\\shppict{\\pict\\pngblip 00}}{\\nonshppict{\\pict\\wmetafile8 00}}"
        "{\\object\\objemb{\\*\\objdata 00}{\\result{\\pict\\wmetafile8 00}}}b\\par}";
    RichDocument doc;
    RtfLosses losses;
    ASSERT_EQ(ReadRtf(rtf, doc, &losses), kRtfOk);
    EXPECT_EQ(doc.Lines(), std::vector<std::string>{"ab"});
    EXPECT_EQ(losses.pictures, 3);
    ASSERT_EQ(ReadRtf("{\\rtf1 plain\\par}", doc, &losses), kRtfOk);
    EXPECT_EQ(losses.pictures, 0);
}

TEST(Rtf, TableRowsAreLinesWithTheirCellsAtTheColumnEdges) {
    // A row is one paragraph: its cells apart by tabs, each tab stop at the left edge of the
    // cell's column (the previous \cellx plus \trgaph), in twips.
    struct Case {
        const char* name;
        std::string body;
        std::vector<std::string> lines;
        std::vector<std::vector<int>> stops;
    };
    const std::string kipsi =
        "\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx3500\\cellx5000\\cellx6500"
        "\\pard\\intbl Kipsilevy\\cell 13\\cell 0,25\\cell 0,052\\cell\\row";
    const Case cases[] = {
        {"row defined before its cells", kipsi, {"Kipsilevy\t13\t0,25\t0,052"}, {{2108, 3608, 5108}}},
        {"text around the table and two rows",
         "ennen\\par " + kipsi + "\\pard\\intbl Villa\\cell 50\\cell\\cell\\cell\\row\\pard j\\'e4lkeen\\par",
         {"ennen", "Kipsilevy\t13\t0,25\t0,052", "Villa\t50\t\t", "jälkeen"},
         {{}, {2108, 3608, 5108}, {2108, 3608, 5108}, {}}},
        {"row defined after its cells, without a gap",
         "\\pard\\intbl a\\cell b\\cell\\trowd\\cellx1000\\cellx2500\\row",
         {"a\tb"},
         {{1000}}},
        {"row indented: the first cell is tabbed to its edge",
         "\\trowd\\trleft500\\cellx1500\\cellx3000\\pard\\intbl a\\cell b\\cell\\row",
         {"\ta\tb"},
         {{500, 1500}}},
        {"a cell of two paragraphs, a row without its end mark",
         "\\trowd\\cellx1000\\cellx2000\\pard\\intbl x\\par y\\cell z",
         {"x y\tz"},
         {{1000}}},
        {"a row without its end mark stays before the paragraph after it",
         "ennen\\par\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\pard j\\'e4lkeen\\par loppu\\par",
         {"ennen", "a\tb", "jälkeen", "loppu"},
         {{}, {1000}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument doc;
        ReadRtf("{\\rtf1\\ansi " + c.body + "}", doc);
        EXPECT_EQ(doc.Lines(), c.lines);
        std::vector<std::vector<int>> stops;
        for (const RichParagraph& p : doc.paragraphs) stops.push_back(p.tabStops);
        EXPECT_EQ(stops, c.stops);
    }
}

TEST(Rtf, DamagedInputNeverCrashesOrHangs) {
    const std::string good = WriteRtf(SampleDocument());
    RichDocument doc;
    // Every cut of a good file.
    for (std::size_t n = 0; n < good.rfind('}'); ++n) {
        const int r = ReadRtf(std::string_view(good).substr(0, n), doc);
        EXPECT_TRUE(r == kRtfDamaged || r == kRtfNotRtf) << n;
    }
    // Hostile forms.
    const std::vector<std::string> hostile = {
        "{\\rtf1" + std::string(200000, '{') + "deep" + std::string(1000, '}'),
        "{\\rtf1\\bin99999999999999 x}",
        "{\\rtf1\\fs-99999999999999999999 \\cf99999 \\f-7 \\tx-5 \\uc999 \\u-99999 a\\'zz\\'}",
        "{\\rtf1{\\fonttbl\\f0 " + std::string(5000, 'A') + "}\\f0 x}",
        "{\\rtf1" + std::string(1000, '\\') + "}",
        "{\\rtf1 " + std::string(300000, 'x') + "\\par}",
    };
    for (const std::string& h : hostile) {
        ReadRtf(h, doc);
        EXPECT_FALSE(doc.fonts.empty());
    }
    // Random bytes after a valid start.
    std::mt19937 rng(4);
    for (int round = 0; round < 300; ++round) {
        std::string s = "{\\rtf1";
        const int len = static_cast<int>(rng() % 400);
        for (int i = 0; i < len; ++i) s.push_back("{}\\abcfs0123456789 ';\x80\t\n"[rng() % 23]);
        ReadRtf(s, doc);
        for (const RichParagraph& p : doc.paragraphs)
            for (const RichRun& r : p.runs) ASSERT_LT(static_cast<std::size_t>(r.format.font), doc.fonts.size());
    }
}

TEST(Rtf, NotRtfLeavesTheDocumentUnchanged) {
    RichDocument doc = SampleDocument();
    EXPECT_EQ(ReadRtf("plain text\n", doc), kRtfNotRtf);
    EXPECT_EQ(doc, SampleDocument());
}

TEST(Rtf, FilesSaveAndLoadAndFailCleanly) {
    const auto dir = std::filesystem::temp_directory_path() / "rtf_file_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    RichDocument doc = SampleDocument();
    ASSERT_EQ(SaveRtf(dir / "a.rtf", doc), 0);
    RichDocument back;
    ASSERT_EQ(LoadRtf(dir / "a.rtf", back), kRtfOk);
    EXPECT_EQ(back, doc);
    EXPECT_EQ(LoadRtf(dir / "missing.rtf", back), kRtfCannotOpen);
    EXPECT_EQ(SaveRtf(dir / "no" / "a.rtf", doc), -1);
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1u);  // no temporary file left behind
    std::filesystem::remove_all(dir);
}
