// Layout of rich text on a canvas: tabs go to the paragraph's stops, lines wrap inside the box
// without losing words, and text longer than a box is split over boxes line by line.
#include "platform/richtext/RichTextLayout.h"

#include "platform/graphics/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// 0.01 mm units, y up, as the printed pages use.
struct PageCanvas : RecordingCanvas {
    PageCanvas() { SetMapMode(MapMode::HiMetric); }
};

}  // namespace

TEST(RichTextLayout, TabsGoToTheParagraphStopsThenEveryHalfInch) {
    PageCanvas c;
    RichDocument doc;
    doc.AddLine("a\tb\tc\td", {}, TabStopsFromPoints({72, 144}));  // stops at 1 and 2 inches
    const RichTextLines lines = LayoutRichText(c, doc, 100000);
    ASSERT_EQ(lines.size(), 1u);
    const auto& f = lines.lines[0].fragments;
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].x, 0);
    EXPECT_EQ(f[1].x, 2540);  // 1 inch in 0.01 mm
    EXPECT_EQ(f[2].x, 5080);
    EXPECT_EQ(f[3].x, 6350);  // past the stops: the next half inch
}

TEST(RichTextLayout, WrapsInsideTheWidthKeepingEveryWordAndAlignment) {
    PageCanvas c;
    RichDocument doc;
    const std::string text = "Rakenteen U-arvo on laskettu standardin mukaisesti ottaen huomioon kiinnikkeiden "
                             "korjaus sekä ilmarakojen vaikutus; Pitkäsanaesimerkkiilmanvaihtokoneenhuoltokertomus";
    doc.AddLine(text);
    doc.AddLine("oikealle");
    doc.paragraphs.back().alignment = RichAlignment::Right;
    const int width = 3000;  // 30 mm
    const RichTextLines lines = LayoutRichText(c, doc, width);
    ASSERT_GT(lines.size(), 4u);
    std::string joined;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        for (const RichFragment& f : lines.lines[i].fragments) {
            c.SetFont(f.font);
            EXPECT_LE(f.x + c.TextWidth(f.text), width + 1) << f.text;
            joined += f.text;
            joined += ' ';
        }
    // Every character in order (the long word is cut where it stops fitting).
    std::string a, b;
    for (char ch : text) if (ch != ' ') a += ch;
    for (char ch : joined) if (ch != ' ') b += ch;
    EXPECT_EQ(a, b);
    const RichFragment& right = lines.lines.back().fragments.at(0);
    c.SetFont(right.font);
    EXPECT_NEAR(right.x + c.TextWidth("oikealle"), width, 2);
}

// A word wider than the box is cut where it stops fitting: every piece but the last fits and would
// not with one character more, at any width and size. The characters differ in width, so the
// pieces differ in length.
TEST(RichTextLayout, LongWordIsCutWhereItStopsFitting) {
    PageCanvas c;
    std::string word;
    unsigned seed = 7;
    for (int i = 0; i < 1100; ++i) {  // past the start a long word is first measured by
        seed = seed * 1103515245u + 12345u;
        word += "iIlWMm\xE4.0k"[(seed >> 16) % 10];
    }
    for (const int halfPoints : {2, 16, 24}) {
        for (const int width : {1, 250, 700, 3000}) {
            SCOPED_TRACE(std::to_string(halfPoints) + " half points, width " + std::to_string(width));
            RichFormat format;
            format.halfPoints = halfPoints;
            RichDocument doc;
            doc.AddLine(word, format);
            const RichTextLines lines = LayoutRichText(c, doc, width);
            ASSERT_GT(lines.size(), 1u);
            std::size_t at = 0;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                ASSERT_EQ(lines.lines[i].fragments.size(), 1u) << i;
                const RichFragment& f = lines.lines[i].fragments[0];
                ASSERT_FALSE(f.text.empty()) << i;
                ASSERT_EQ(f.text, word.substr(at, f.text.size())) << i;
                at += f.text.size();
                c.SetFont(f.font);
                if (f.text.size() > 1) {
                    EXPECT_LE(c.TextWidth(f.text), width) << i;
                }
                if (at < word.size()) {
                    EXPECT_GT(c.TextWidth(f.text + word[at]), width) << i;
                }
            }
            EXPECT_EQ(at, word.size());
        }
    }
}

TEST(RichTextLayout, LongTextSplitsOverBoxesLineByLine) {
    PageCanvas c;
    RichDocument doc;
    for (int i = 0; i < 50; ++i) doc.AddLine("rivi " + std::to_string(i));
    RichFormat big;
    big.halfPoints = 200;  // a line taller than the boxes below still moves on
    doc.AddLine("SUURI", big);
    const RichTextLines lines = LayoutRichText(c, doc, 100000);
    const int lineHeight = lines.lines[0].height;
    const auto pages = PaginateLines(lines, lineHeight * 10 + 1, lineHeight * 20);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0], (std::pair<std::size_t, std::size_t>{0, 10}));
    EXPECT_EQ(pages[1], (std::pair<std::size_t, std::size_t>{10, 30}));
    EXPECT_EQ(pages[2], (std::pair<std::size_t, std::size_t>{30, 50}));
    EXPECT_EQ(pages[3], (std::pair<std::size_t, std::size_t>{50, 51}));
    // Drawing in a box y-up: the first line's top at the box's top, later lines below.
    PageCanvas draw;
    const std::size_t next = DrawRichTextLines(draw, lines, 10, Rect{1000, -2000, 11000, -2000 - lineHeight * 3});
    EXPECT_EQ(next, 13u);
    const auto texts = draw.RecordsOf(RecordKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "rivi 10");
    EXPECT_EQ(texts[0].points[0], (Point{1000, -2000}));
    EXPECT_EQ(texts[1].points[0].y, -2000 - lineHeight);
    EXPECT_EQ(PaginateLines(RichTextLines{}, 100, 100).size(), 1u);
}

// A line of blanks is as tall as its own text, an empty line as the text before it: a table column
// whose head is a blank stays level with its neighbours in any font size.
TEST(RichTextLayout, BlankAndEmptyLinesTakeTheHeightOfTheirText) {
    PageCanvas c;
    for (int halfPoints : {12, 18, 40}) {
        SCOPED_TRACE(halfPoints);
        RichFormat f;
        f.halfPoints = halfPoints;
        RichDocument doc;
        doc.AddLine(" ", f);
        doc.AddLine("Vaneri", f);
        doc.AddLine("", f);
        const RichTextLines lines = LayoutRichText(c, doc, 100000);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines.lines[0].height, lines.lines[1].height);
        EXPECT_EQ(lines.lines[2].height, lines.lines[1].height);
    }
}
