/*
 * Reads a guide's plain text into blocks, judging each line by its indentation, its leading mark
 * and the line after it. ParseGuide keeps the last block open for further lines until a blank
 * line, a heading or a rejected picture line closes it. While a block is open, a following line
 * joins it when its kind and indentation allow; otherwise the line starts a new block. The helpers
 * only classify one line at a time: its indentation, whether it is an underline, its list mark,
 * its closing punctuation, and its picture name and caption.
 */
#include "tools/docpdf/GuideSource.h"

#include <cctype>

namespace docpdf {
namespace {

std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

// Columns of indentation; a tab counts as four.
int IndentOf(const std::string& line) {
    int columns = 0;
    for (char c : line) {
        if (c == ' ')
            ++columns;
        else if (c == '\t')
            columns += 4;
        else
            break;
    }
    return columns;
}

// The character of an underline ('-', '=' or '~'), 0 when the line is none: three or more of one.
char UnderlineOf(const std::string& line) {
    const std::string s = TrimRight(line);
    // Fewer than three characters is never an underline, so a line of "--" stays text and joins
    // the paragraph around it.
    if (s.size() < 3 || (s[0] != '-' && s[0] != '=' && s[0] != '~')) return 0;
    return s.find_first_not_of(s[0]) == std::string::npos ? s[0] : 0;
}

// "- " gives "-", "12. " gives "12."; "" when the text starts no list item.
std::string ItemMarker(const std::string& body) {
    if (body.rfind("- ", 0) == 0) return "-";
    std::size_t digits = 0;
    while (digits < body.size() && std::isdigit(static_cast<unsigned char>(body[digits]))) ++digits;
    // The number is one to three digits, so "12. x" gives "12." and "1234. x" gives nothing.
    if (digits > 0 && digits <= 3 && body.compare(digits, 2, ". ") == 0) return body.substr(0, digits + 1);
    return {};
}

bool EndsInPunctuation(const std::string& text) {
    return !text.empty() && std::string(".:;,!?").find(text.back()) != std::string::npos;
}

constexpr const char* kPictureStart = "[Kuva:";

// "[Kuva: name] caption": the name and caption; false when the line does not give both.
bool ParsePicture(const std::string& body, std::string& name, std::string& caption) {
    const std::size_t close = body.find(']');
    if (close == std::string::npos) return false;
    // The caller has checked that the body starts with the picture prefix, and the prefix holds no
    // ']', so `close` is never before `from`.
    std::size_t from = std::string(kPictureStart).size();
    while (from < close && body[from] == ' ') ++from;
    name = body.substr(from, close - from);
    if (name.empty()) return false;
    // "[Kuva: a b]" is rejected here at the blank.
    for (char c : name)
        if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
              c == '-'))
            return false;
    std::size_t text = close + 1;
    while (text < body.size() && body[text] == ' ') ++text;
    caption = body.substr(text);
    return !caption.empty();
}

}  // namespace

std::vector<Block> ParseGuide(const std::vector<std::string>& lines, std::vector<std::string>& errors) {
    std::vector<Block> blocks;
    bool open = false;  // the last block takes the next line of text
    int openLines = 0;  // source lines in the open block
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = TrimRight(lines[i]);
        if (line.empty()) {
            open = false;
            continue;
        }
        const int indent = IndentOf(line);
        // TrimRight left the line non-empty and ending in a non-blank, so a non-blank is always
        // found.
        const std::string body = line.substr(line.find_first_not_of(" \t"));
        if (blocks.empty()) {
            blocks.push_back({BlockKind::Title, body, 0, {}, false, {}, i + 1});
            // The title takes no indentation test, and an underline after it is skipped.
            if (i + 1 < lines.size() && UnderlineOf(lines[i + 1])) ++i;
            continue;
        }
        // Only an unindented line can be a heading.
        if (indent == 0 && i + 1 < lines.size()) {
            if (const char underline = UnderlineOf(lines[i + 1])) {
                blocks.push_back({underline == '~' ? BlockKind::Subheading : BlockKind::Heading,
                                  body,
                                  0,
                                  {},
                                  false,
                                  {},
                                  i + 1});
                open = false;
                ++i;
                continue;
            }
        }
        if (body.rfind(kPictureStart, 0) == 0) {
            Block picture{BlockKind::Picture, {}, indent, {}, false, {}, i + 1};
            if (ParsePicture(body, picture.picture, picture.text)) {
                blocks.push_back(picture);
                open = true;
            } else {
                errors.push_back(
                    "line " + std::to_string(i + 1) +
                    ": a picture is written \"[Kuva: name] caption\", the name of small letters, "
                    "digits and \"-\"");
                open = false;
            }
            continue;
        }
        const std::string marker = ItemMarker(body);
        Block& last = blocks.back();
        // A caption takes every following non-blank line up to a blank line, even an indented one
        // or one that starts with a list mark.
        if (open && last.kind == BlockKind::Picture) {
            last.text += " " + body;
            continue;
        }
        // "  - Yksi: alku" at indent 2 followed by "    jatko." at indent 4 joins into one item;
        // another line at indent 2 or less starts a new block.
        if (marker.empty() && open && last.kind == BlockKind::ListItem && indent > last.indent) {
            last.text += " " + body;
            ++openLines;
            continue;
        }
        // Lines join only when both are at the margin or both are indented, so an indented line
        // under a margin paragraph starts a new block.
        if (marker.empty() && open && last.kind == BlockKind::Paragraph &&
            (indent > 0) == (last.indent > 0)) {
            last.text += " " + body;
            ++openLines;
            continue;
        }
        // A short unindented line that indented text follows at once names that text.
        if (open && last.kind == BlockKind::Paragraph && last.indent == 0 && indent > 0 && openLines == 1 &&
            !EndsInPunctuation(last.text))
            last.term = true;
        if (!marker.empty()) {
            std::string text = body.substr(marker.size());
            // For "- Yksi", the marker "-" leaves " Yksi", and its leading blanks are cut.
            text.erase(0, text.find_first_not_of(' '));
            blocks.push_back({BlockKind::ListItem, text, indent, marker, false, {}, i + 1});
        } else {
            blocks.push_back({BlockKind::Paragraph, body, indent, {}, false, {}, i + 1});
        }
        open = true;
        openLines = 1;
    }
    return blocks;
}

}  // namespace docpdf
