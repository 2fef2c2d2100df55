#pragma once
// The plain text of a user guide read as a document: a title, headings, paragraphs, list items and
// pictures. The text stays readable as it is, so its markup is what a writer of plain text uses:
//
//   VASKILA - KÄYTTÖOHJE                 the first line is the document's title
//
//   Projektit                            a line underlined with "-" (or "=") is a heading,
//   ---------                            one underlined with "~" a subheading
//   Uusi, Avaa ja Tallenna ...           lines up to a blank line make one paragraph
//     - Avaa...: avaa ...                a "-" or "1." item, its text going on in lines
//       jatkuu ...                       indented deeper than the item's own mark
//   Lähde                                a short line with no closing punctuation, followed at
//       Tekijä, julkaisu ...             once by indented text, is a term over its description
//   [Kuva: paaikkuna] Teksti,            a picture (<name>.png of the guide's pictures) and its
//   joka jatkuu.                         caption, up to a blank line
//
// Texts are Windows-1252, as the report writer takes them.

#include <cstddef>
#include <string>
#include <vector>

namespace docpdf {

enum class BlockKind { Title, Heading, Subheading, Paragraph, ListItem, Picture };

struct Block {
    BlockKind kind = BlockKind::Paragraph;
    std::string text;      // the lines of the block joined by single blanks; a picture's caption
    int indent = 0;        // columns of the source line's indentation (paragraphs and items)
    std::string marker;    // a list item's own mark as written: "-" or "3."
    bool term = false;     // a paragraph that names the indented text after it
    std::string picture;   // a picture's name, without ".png"
    std::size_t line = 0;  // 1-based line of the source where the block starts
};

// The blocks of the guide in the order of the text. A line that starts as a picture but does not
// name one as above ("[Kuva:" without a name of small letters, digits and "-", or without a
// caption) is a fault of the text: it is reported in `errors` ("line 12: ...") and left out.
std::vector<Block> ParseGuide(const std::vector<std::string>& lines, std::vector<std::string>& errors);

}  // namespace docpdf
