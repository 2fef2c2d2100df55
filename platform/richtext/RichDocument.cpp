#include "platform/richtext/RichDocument.h"

#include <cmath>

namespace platform {

int RichDocument::FontIndex(const std::string& name) {
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i] == name) return static_cast<int>(i);
    fonts.push_back(name);
    return static_cast<int>(fonts.size() - 1);
}

void RichDocument::AddLine(const std::string& text, const RichFormat& format,
                           const std::vector<int>& tabStops) {
    RichParagraph p;
    p.tabStops = tabStops;
    if (!text.empty()) p.runs.push_back({text, format});
    paragraphs.push_back(std::move(p));
}

std::vector<std::string> RichDocument::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(paragraphs.size());
    for (const RichParagraph& p : paragraphs) {
        std::string line;
        for (const RichRun& r : p.runs) line += r.text;
        lines.push_back(std::move(line));
    }
    return lines;
}

void RichDocument::Normalize() {
    for (RichParagraph& p : paragraphs) {
        std::vector<RichRun> runs;
        for (RichRun& r : p.runs) {
            if (r.text.empty()) continue;
            if (!runs.empty() && runs.back().format == r.format)
                runs.back().text += r.text;
            else
                runs.push_back(std::move(r));
        }
        p.runs = std::move(runs);
    }
}

std::vector<int> TabStopsFromPoints(const std::vector<double>& points) {
    std::vector<int> twips;
    twips.reserve(points.size());
    for (double pt : points) twips.push_back(static_cast<int>(std::lround(pt * 20.0)));
    return twips;
}

}  // namespace platform
