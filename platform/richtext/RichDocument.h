#pragma once
// The rich text of the programs' rich edits: paragraphs of formatted runs with their tab stops.
// Texts are Windows-1252 like every text of the programs; a TAB character in a run is a tab.
// This is what the RTF writer writes and the RTF reader reads, and what the page layout draws.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A colour as the programs hold it: red + 256 x green + 65536 x blue.
using RichColor = std::uint32_t;

constexpr RichColor RichRgb(int red, int green, int blue) {
    return static_cast<RichColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The font sizes an RTF file carries, in half points: what RTF readers (ours, and Word with its
// 1638 pt) take from a size word. A larger size would come back smaller.
inline constexpr int kRtfMinHalfPoints = 2;
inline constexpr int kRtfMaxHalfPoints = 3276;

struct RichFormat {
    int font = 0;             // index into RichDocument::fonts
    int halfPoints = 20;      // font size in half points (RTF's own unit, so sizes round-trip)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    RichColor color = 0;      // black
    bool strikeOut = false;   // last, so that positional initialisers keep their meaning

    double PointSize() const { return halfPoints * 0.5; }
    bool operator==(const RichFormat&) const = default;
};

struct RichRun {
    std::string text;  // Windows-1252, no line breaks
    RichFormat format;
    bool operator==(const RichRun&) const = default;
};

enum class RichAlignment { Left, Center, Right, Justify };

struct RichParagraph {
    std::vector<RichRun> runs;
    std::vector<int> tabStops;  // positions from the left edge in twips (1/1440 inch), rising
    RichAlignment alignment = RichAlignment::Left;
    bool operator==(const RichParagraph&) const = default;
};

struct RichDocument {
    std::vector<std::string> fonts{"Arial"};  // font table; a format's font indexes it
    std::vector<RichParagraph> paragraphs;
    bool operator==(const RichDocument&) const = default;

    // Index of a font in the table, added when missing.
    int FontIndex(const std::string& name);
    // Appends one paragraph of one run (a rich edit's Lines.Add); `text` may hold TABs.
    // An empty text makes an empty paragraph.
    void AddLine(const std::string& text, const RichFormat& format = {},
                 const std::vector<int>& tabStops = {});
    // The paragraphs' texts, one line each, as the rich edit's Lines give them.
    std::vector<std::string> Lines() const;
    // Joins neighbouring runs of one format and drops empty runs, so that two documents with
    // the same look compare equal.
    void Normalize();
};

// Tab stops given in points, as the programs set them on their rich edits, to twips.
std::vector<int> TabStopsFromPoints(const std::vector<double>& points);

}  // namespace platform
