#pragma once
// Reads RTF into rich text: the font and colour tables, font, size, bold, italic, underline,
// colour, paragraph tab stops and alignment, tabs, paragraphs and \'xx and \u characters.
// Everything else (pictures, fields' instructions, style sheets, headers) is passed over.
// A damaged or hostile file never crashes, hangs or makes the reader allocate without bound.

#include "platform/richtext/RichDocument.h"

#include <filesystem>
#include <string_view>

namespace platform {

// Largest RTF file the loader accepts, in bytes.
constexpr std::size_t kMaxRtfBytes = 16u * 1024u * 1024u;

// Result codes of the reader.
enum RtfResult {
    kRtfOk = 0,
    kRtfCannotOpen = -1,
    kRtfNotRtf = -2,      // the data does not begin with "{\rtf"; `doc` is left unchanged
    kRtfTooLarge = -3,    // larger than kMaxRtfBytes; `doc` is left unchanged
    kRtfDamaged = -4,     // groups left open at the end, or more text than a rich edit holds
                          // (200000 paragraphs); `doc` holds the text read up to there
};

// What a read kept otherwise than the file wrote it: characters given as \u that Windows-1252
// lacks (a Greek letter, a Cyrillic one) are in the text as '?'.
struct RtfLosses {
    int notInCodePage = 0;  // how many
    char32_t first = 0;     // the first of them, as its code point (0xFFFD for one past 16 bits)
    int pictures = 0;       // pictures and embedded objects in the text, which are not drawn
};

int ReadRtf(std::string_view data, RichDocument& doc, RtfLosses* losses = nullptr);
int LoadRtf(const std::filesystem::path& path, RichDocument& doc, RtfLosses* losses = nullptr);  // [file]
// What a rich edit's load from a file does: RTF is read as rich text, any other file as plain
// Windows-1252 lines (LF, CRLF or CR; a final line break makes no extra line). Codes as LoadRtf. [file]
int LoadRichEditFile(const std::filesystem::path& path, RichDocument& doc, RtfLosses* losses = nullptr);

}  // namespace platform
