// How a guide's plain text is read into blocks: the faults caught here are a heading taken for
// text (or text for a heading), a list item's wrapped line cut off as a paragraph of its own, a
// paragraph's lines not joined, a picture's caption cut short, and a picture line that names
// nothing passing without a word.
#include "tools/docpdf/GuideSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using docpdf::Block;
using docpdf::BlockKind;

std::vector<Block> Parse(const std::vector<std::string>& lines, std::vector<std::string>* errors = nullptr) {
    std::vector<std::string> own;
    return docpdf::ParseGuide(lines, errors ? *errors : own);
}

// The blocks as "K:text" strings (T title, H heading, S subheading, P paragraph, B term,
// L<indent><marker> item, F<name> picture), so a case reads as its expected outline.
std::vector<std::string> Outline(const std::vector<Block>& blocks) {
    std::vector<std::string> out;
    for (const Block& b : blocks) {
        switch (b.kind) {
            case BlockKind::Title:
                out.push_back("T:" + b.text);
                break;
            case BlockKind::Heading:
                out.push_back("H:" + b.text);
                break;
            case BlockKind::Subheading:
                out.push_back("S:" + b.text);
                break;
            case BlockKind::Paragraph:
                out.push_back(std::string(b.term ? "B" : "P") + std::to_string(b.indent) + ":" + b.text);
                break;
            case BlockKind::ListItem:
                out.push_back("L" + std::to_string(b.indent) + b.marker + ":" + b.text);
                break;
            case BlockKind::Picture:
                out.push_back("F" + b.picture + ":" + b.text);
                break;
        }
    }
    return out;
}

TEST(GuideSource, ReadsTheOutlineOfAGuide) {
    const struct {
        const char* what;
        std::vector<std::string> text;
        std::vector<std::string> outline;
    } cases[] = {
        {"title, heading under a short underline, paragraph of joined lines",
         {"OHJE", "", "Projektit", "--------", "Uusi ja Avaa", "toimivat.", "", "Toinen."},
         {"T:OHJE", "H:Projektit", "P0:Uusi ja Avaa toimivat.", "P0:Toinen."}},
        {"subheading and \"=\" heading",
         {"OHJE", "", "Osa", "===", "1. Säätiedot", "~~~~~~~~~~~~", "Teksti."},
         {"T:OHJE", "H:Osa", "S:1. Säätiedot", "P0:Teksti."}},
        {"list items with wrapped lines; the paragraph after the list starts at the margin",
         {"OHJE", "", "Valitse:", "  - Yksi: alku", "    jatko.", "  - Kaksi.", "Lopuksi", "tämä."},
         {"T:OHJE", "P0:Valitse:", "L2-:Yksi: alku jatko.", "L2-:Kaksi.", "P0:Lopuksi tämä."}},
        {"numbered steps, a step's wrapped line deeper than its number",
         {"OHJE", "", "  1. Valitse", "     kirjasto.", "  2. Paina OK."},
         {"T:OHJE", "L21.:Valitse kirjasto.", "L22.:Paina OK."}},
        {"a term over indented text and over an indented list; a sentence before a list is no term",
         {"OHJE", "", "Lähde", "    Kirja, 2020", "    s. 5.", "", "Puuttuvat", "    - Hinta.", "",
          "Näin:", "  - Yksi."},
         {"T:OHJE", "B0:Lähde", "P4:Kirja, 2020 s. 5.", "B0:Puuttuvat", "L4-:Hinta.",
          "P0:Näin:", "L2-:Yksi."}},
        {"a picture between paragraphs, its caption going on to the blank line",
         {"OHJE", "", "Ennen.", "[Kuva: paa-ikkuna2] Pääikkuna", "esimerkillä.", "", "Jälkeen."},
         {"T:OHJE", "P0:Ennen.", "Fpaa-ikkuna2:Pääikkuna esimerkillä.", "P0:Jälkeen."}},
        {"dashes inside text and a line of two dashes are text",
         {"OHJE", "", "Arvo -- ei", "--", "otsikko."},
         {"T:OHJE", "P0:Arvo -- ei -- otsikko."}},
    };
    for (const auto& c : cases) EXPECT_EQ(Outline(Parse(c.text)), c.outline) << c.what;
}

TEST(GuideSource, APictureLineThatNamesNoPictureIsAFault) {
    for (const char* line : {"[Kuva: ] Teksti.", "[Kuva: Pääikkuna] Teksti.", "[Kuva: a b] Teksti.",
                             "[Kuva: paaikkuna]", "[Kuva: paaikkuna Teksti."}) {
        std::vector<std::string> errors;
        const std::vector<Block> blocks = Parse({"OHJE", "", "Ennen.", line}, &errors);
        ASSERT_EQ(errors.size(), 1u) << line;
        EXPECT_EQ(errors[0].rfind("line 4:", 0), 0u) << errors[0];
        EXPECT_EQ(Outline(blocks), (std::vector<std::string>{"T:OHJE", "P0:Ennen."})) << line;
    }
}

}  // namespace
