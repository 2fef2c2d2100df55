/*
 * Serialises a RichDocument to RTF text and saves it to a file. WriteRtf first collects the
 * colours in use, then writes the header, the font table, the colour table and each paragraph.
 * Paragraph and character control words are written only where they differ from what was last
 * written. AppendText escapes run text and font names, and the needDelimiter flag decides whether
 * a blank must separate the last control word from the text after it.
 */
#include "platform/richtext/RtfWriter.h"

#include "platform/core/SafeFile.h"

#include <cstdio>

namespace platform {
namespace {

void AppendHexByte(std::string& out, unsigned char c) {
    char buf[8];
    // A byte 0xE9 is written as \'e9.
    std::snprintf(buf, sizeof buf, "\\'%02x", c);
    out += buf;
}

// Text of a run or a font name: RTF's special characters escaped, tabs as \tab, every byte
// outside printable ASCII as \'xx.
void AppendText(std::string& out, const std::string& text, bool tabsAsControl) {
    for (unsigned char c : text) {
        if (c == '\t' && tabsAsControl) {
            out += "\\tab ";
        } else if (c == '\\' || c == '{' || c == '}') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c < 0x20 || c >= 0x7F || (!tabsAsControl && c == ';')) {
            AppendHexByte(out, c);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
}

void AppendWord(std::string& out, const char* word, long value) {
    out += word;
    out += std::to_string(value);
}

const char* AlignmentWord(RichAlignment a) {
    switch (a) {
        case RichAlignment::Center: return "\\qc";
        case RichAlignment::Right: return "\\qr";
        case RichAlignment::Justify: return "\\qj";
        // Left needs no word, because \pard already resets the alignment to left.
        case RichAlignment::Left: break;
    }
    return "";
}

}  // namespace

std::string WriteRtf(const RichDocument& doc) {
    // Colour table: entry 0 is the automatic colour (black); every other colour in order of use.
    std::vector<RichColor> colors;
    for (const RichParagraph& p : doc.paragraphs)
        for (const RichRun& r : p.runs) {
            // Colour 0, black, is not put in the table; it is written as \cf0, the automatic
            // entry.
            if (r.format.color == 0) continue;
            bool known = false;
            for (RichColor c : colors) known = known || c == r.format.color;
            if (!known) colors.push_back(r.format.color);
        }

    // \deff0 makes font 0 the default font.
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1035{\\fonttbl";
    for (std::size_t i = 0; i < doc.fonts.size(); ++i) {
        AppendWord(out, "{\\f", static_cast<long>(i));
        out += "\\fnil\\fcharset0 ";
        AppendText(out, doc.fonts[i], false);
        out += ";}";
    }
    out += "}\n";
    if (!colors.empty()) {
        // The leading ';' is the empty entry 0, so the colour at position i of colors gets index i
        // + 1.
        out += "{\\colortbl ;";
        for (RichColor c : colors) {
            AppendWord(out, "\\red", c & 0xFF);
            AppendWord(out, "\\green", (c >> 8) & 0xFF);
            AppendWord(out, "\\blue", (c >> 16) & 0xFF);
            out += ";";
        }
        out += "}\n";
    }
    out += "\\viewkind4\\uc1";

    // haveFormat stays false until the first run, so that run writes every character word except
    // strike, which it writes only when on.
    bool haveFormat = false;
    RichFormat cur;
    bool needDelimiter = true;  // the last thing written was a control word
    bool haveParagraph = false;
    const RichParagraph* prev = nullptr;
    for (const RichParagraph& p : doc.paragraphs) {
        // \pard resets the tab stops and alignment, so it is written only for the first paragraph
        // or when either differs from the previous paragraph. prev is set whenever haveParagraph
        // is true.
        if (!haveParagraph || p.tabStops != prev->tabStops || p.alignment != prev->alignment) {
            out += "\\pard";
            for (int t : p.tabStops) AppendWord(out, "\\tx", t);
            out += AlignmentWord(p.alignment);
            haveParagraph = true;
            needDelimiter = true;
        }
        prev = &p;
        for (const RichRun& r : p.runs) {
            // An empty run would write format words with no text after them, so it is skipped.
            if (r.text.empty()) continue;
            const RichFormat& f = r.format;
            const std::size_t before = out.size();
            if (!haveFormat || f.font != cur.font) AppendWord(out, "\\f", f.font);
            if (!haveFormat || f.halfPoints != cur.halfPoints) AppendWord(out, "\\fs", f.halfPoints);
            if (!haveFormat || f.bold != cur.bold) out += f.bold ? "\\b" : "\\b0";
            if (!haveFormat || f.italic != cur.italic) out += f.italic ? "\\i" : "\\i0";
            if (!haveFormat || f.underline != cur.underline) out += f.underline ? "\\ul" : "\\ulnone";
            // Written only where it is on or changes, so that text without it is written as before.
            if (haveFormat ? f.strikeOut != cur.strikeOut : f.strikeOut)
                out += f.strikeOut ? "\\strike" : "\\strike0";
            if (!haveFormat || f.color != cur.color) {
                long index = 0;
                for (std::size_t i = 0; i < colors.size(); ++i)
                    if (colors[i] == f.color) index = static_cast<long>(i) + 1;
                AppendWord(out, "\\cf", index);
            }
            cur = f;
            haveFormat = true;
            // A blank ends the control words; a leading blank of the text then stays text.
            if (needDelimiter || out.size() != before) out += ' ';
            AppendText(out, r.text, true);
            needDelimiter = false;
        }
        // The newline ends \par, so the next paragraph's first run needs no blank unless a \pard
        // is written before it.
        out += "\\par\n";
        needDelimiter = false;
    }
    out += "}\n";
    return out;
}

int SaveRtf(const std::filesystem::path& path, const RichDocument& doc) {
    // Returns 0 when the file is written and -1 otherwise.
    return WriteFileAtomically(path, WriteRtf(doc)) ? 0 : -1;
}

}  // namespace platform
