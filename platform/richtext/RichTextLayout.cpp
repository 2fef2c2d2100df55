#include "platform/richtext/RichTextLayout.h"

#include "platform/graphics/QtConvert.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace platform {
namespace {

constexpr int kDefaultTabTwips = 720;  // a rich edit's default tab interval, half an inch
constexpr int kTwipsPerPixel = 15;     // 1440 twips per inch over 96 pixels per inch

// One piece of a paragraph to place: a word, a run of blanks, or a tab.
struct Piece {
    enum Kind { Word, Blanks, Tab } kind;
    std::string_view text;  // in the run's text
    const RichFormat* format;
};

std::vector<Piece> SplitParagraph(const RichParagraph& p) {
    std::vector<Piece> pieces;
    for (const RichRun& run : p.runs) {
        const std::string& t = run.text;
        std::size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\t') {
                pieces.push_back({Piece::Tab, {}, &run.format});
                ++i;
                continue;
            }
            const bool blank = t[i] == ' ';
            std::size_t j = i;
            while (j < t.size() && t[j] != '\t' && (t[j] == ' ') == blank) ++j;
            pieces.push_back({blank ? Piece::Blanks : Piece::Word, std::string_view(t).substr(i, j - i), &run.format});
            i = j;
        }
    }
    return pieces;
}

class LineBuilder {
public:
    LineBuilder(Canvas& canvas, const RichDocument& doc, int width, double unitsPerPixelX,
                double unitsPerPixelY, RichTextLines& out)
        : canvas_(canvas), doc_(doc), width_(width), perPxX_(unitsPerPixelX), perPxY_(unitsPerPixelY), out_(out) {
        fonts_.reserve(kKeptFonts);
    }

    void Paragraph(const RichParagraph& p, const RichFormat& markFormat) {
        tabs_ = &p.tabStops;
        alignment_ = p.alignment;
        markFormat_ = markFormat;
        StartLine();
        wrapped_ = false;
        for (const Piece& piece : SplitParagraph(p)) {
            switch (piece.kind) {
                case Piece::Tab: Tab(*piece.format); break;
                case Piece::Blanks:
                    // Blanks where a line was wrapped are dropped; a paragraph's leading ones stay.
                    if (!wrapped_ || !line_.fragments.empty() || x_ > 0) Place(piece.text, *piece.format, true);
                    break;
                case Piece::Word: Word(piece.text, *piece.format); break;
            }
        }
        FinishLine();
    }

private:
    // What the layout keeps of a font: its line height and ascent (measured when first asked for)
    // and the widths of short texts, in logical units. Measuring goes through Qt's text shaping,
    // slow beside everything else here, and a document asks again and again for the same: every
    // line for its fonts' heights, and widths of the same gaps, common words and, in a narrow box,
    // single characters. Most often in the font asked for last, so the last few fonts' are kept.
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct FontInfo {
        Font font;
        int height = -1;  // -1 until measured
        int ascent = 0;
        std::unordered_map<std::string, int, StringHash, std::equal_to<>> widths;
    };
    static constexpr std::size_t kKeptFonts = 8;
    static constexpr std::size_t kKeptLength = 32;    // longer texts are measured each time
    static constexpr std::size_t kKeptWidths = 4096;  // a font's widths are forgotten past this

    FontInfo& Info(const Font& font) {
        for (FontInfo& f : fonts_)
            if (f.font == font) return f;
        if (fonts_.size() < kKeptFonts) return fonts_.emplace_back(FontInfo{font, -1, 0, {}});
        FontInfo& oldest = fonts_[nextFont_];
        nextFont_ = (nextFont_ + 1) % kKeptFonts;
        oldest = FontInfo{font, -1, 0, {}};
        return oldest;
    }

    const FontInfo& LineMetrics(const Font& font) {
        FontInfo& f = Info(font);
        if (f.height < 0) {
            canvas_.SetFont(font);
            f.height = canvas_.TextHeight("Ag");
            f.ascent = static_cast<int>(std::lround(qtconvert::TextAscentPixels(font) * perPxY_));
        }
        return f;
    }

    int Measure(std::string_view text, const Font& font) {
        if (text.size() > kKeptLength) {
            canvas_.SetFont(font);
            return canvas_.TextWidth(text);
        }
        auto& widths = Info(font).widths;
        if (const auto kept = widths.find(text); kept != widths.end()) return kept->second;
        canvas_.SetFont(font);
        const int width = canvas_.TextWidth(text);
        if (widths.size() >= kKeptWidths) widths.clear();
        widths.emplace(text, width);
        return width;
    }

    void StartLine() {
        line_ = RichLine{};
        x_ = 0;
        trailingBlank_ = 0;
    }

    void FinishLine() {
        // Blanks where the line ends are not drawn.
        while (!line_.fragments.empty()) {
            std::string& t = line_.fragments.back().text;
            while (!t.empty() && t.back() == ' ') t.pop_back();
            if (!t.empty()) break;
            line_.fragments.pop_back();
        }
        // Height and the fragments' drop from the line top so that they share one baseline.
        int ascent = 0, below = 0;
        std::vector<int> ascents;
        for (RichFragment& f : line_.fragments) {
            const FontInfo& m = LineMetrics(f.font);
            ascents.push_back(m.ascent);
            ascent = std::max(ascent, m.ascent);
            below = std::max(below, m.height - m.ascent);
        }
        if (line_.fragments.empty()) {
            line_.height = LineMetrics(RichFont(doc_, markFormat_)).height;
        } else {
            line_.height = ascent + below;
            for (std::size_t i = 0; i < line_.fragments.size(); ++i) line_.fragments[i].descent = ascent - ascents[i];
        }
        // Alignment moves the whole line; trailing blanks do not count.
        const int used = x_ - trailingBlank_;
        int shift = 0;
        if (alignment_ == RichAlignment::Center) shift = (width_ - used) / 2;
        if (alignment_ == RichAlignment::Right) shift = width_ - used;
        if (shift > 0)
            for (RichFragment& f : line_.fragments) f.x += shift;
        out_.lines.push_back(std::move(line_));
        StartLine();
    }

    // Next tab stop right of x, in logical units.
    int NextTab(int x) const {
        for (int t : *tabs_) {
            const int pos = static_cast<int>(std::lround(t / static_cast<double>(kTwipsPerPixel) * perPxX_));
            if (pos > x) return pos;
        }
        const double interval = kDefaultTabTwips / static_cast<double>(kTwipsPerPixel) * perPxX_;
        if (interval <= 0) return x + 1;
        return static_cast<int>(std::lround((std::floor(x / interval) + 1) * interval));
    }

    void Tab(const RichFormat& format) {
        int pos = NextTab(x_);
        if (pos > width_ && x_ > 0) {
            FinishLine();
            wrapped_ = true;
            pos = NextTab(0);
        }
        x_ = pos;
        trailingBlank_ = 0;
        lastFormat_ = nullptr;  // text after a tab starts a new fragment
        (void)format;
    }

    // The width of a word, or -1 where it is wider than the box. A long word is measured in
    // growing starts first: once a start is wider than the box, so is the word, and Qt's cost of
    // measuring a text grows faster than its length.
    int WordWidth(std::string_view word, const Font& font) {
        if (width_ > 0)
            for (std::size_t n = 1024; n < word.size(); n *= 4)
                if (Measure(word.substr(0, n), font) > width_) return -1;
        return Measure(word, font);
    }

    void Word(std::string_view word, const RichFormat& format) {
        const Font font = RichFont(doc_, format);
        const int w = WordWidth(word, font);
        if ((w < 0 || x_ + w > width_) && x_ > 0) {
            FinishLine();
            wrapped_ = true;
        }
        if (w >= 0 && (w <= width_ || width_ <= 0)) {
            Place(word, format, false, w);
            return;
        }
        // A word wider than the box: cut it where it stops fitting, line after line.
        std::size_t from = 0;
        while (from < word.size()) {
            const Cut cut = FittingPrefix(word.substr(from), font, width_ - x_, from == 0 ? w : -1);
            Place(word.substr(from, cut.length), format, false, cut.width);
            from += cut.length;
            if (from < word.size()) {
                FinishLine();
                wrapped_ = true;
            }
        }
    }

    struct Cut {
        std::size_t length;
        int width;
    };

    // The longest start of `text` (at least one character, so that every line takes some) no
    // wider than `room`; `width` is the whole text's where already measured, else -1. A start is
    // never narrower than a shorter one, so the length is searched, and only starts about as long
    // as the answer are measured: a long word costs in proportion to its length rather than its
    // square. The search begins where the characters' own widths, added up, reach the room (Qt's
    // width of the whole start differs from that sum by kerning and rounding only), goes on in
    // growing steps until one start fits and a longer one does not, and then halves between them.
    Cut FittingPrefix(std::string_view text, const Font& font, int room, int width) {
        if (width >= 0 && (width <= room || text.size() == 1)) return {text.size(), width};
        std::size_t guess = 0;
        for (long long sum = 0; guess < text.size(); ++guess) {
            sum += Measure(text.substr(guess, 1), font);
            if (sum > room) break;
        }
        std::size_t lo = 1;  // fits (one character always goes)
        std::size_t hi = width >= 0 ? text.size() : text.size() + 1;  // does not fit (past the end: none known)
        int loWidth = -1;    // the width of the first `lo` characters, once measured
        auto probe = [&](std::size_t n) {
            const int w = Measure(text.substr(0, n), font);
            if (w > room && n > 1) {
                hi = n;
                return false;
            }
            lo = n;
            loWidth = w;
            // One character wider than the room goes alone: two are wider still.
            if (w > room) hi = 2;
            return w <= room;
        };
        if (probe(std::clamp<std::size_t>(guess, 1, hi - 1)))
            for (std::size_t step = 1; hi - lo > 1; step *= 2)
                if (!probe(std::min(hi - 1, lo + step))) break;
        while (hi - lo > 1) probe(lo + (hi - lo) / 2);
        if (loWidth < 0) loWidth = Measure(text.substr(0, lo), font);
        return {lo, loWidth};
    }

    void Place(std::string_view text, const RichFormat& format, bool blank, int width = -1) {
        const Font font = RichFont(doc_, format);
        if (width < 0) width = Measure(text, font);
        if (lastFormat_ != nullptr && *lastFormat_ == format && !line_.fragments.empty()) {
            line_.fragments.back().text += text;
        } else {
            RichFragment f;
            f.x = x_;
            f.text = text;
            f.font = font;
            line_.fragments.push_back(std::move(f));
        }
        lastFormat_ = &format;
        x_ += width;
        trailingBlank_ = blank ? trailingBlank_ + width : 0;
    }

    Canvas& canvas_;
    const RichDocument& doc_;
    int width_;
    double perPxX_, perPxY_;
    RichTextLines& out_;
    const std::vector<int>* tabs_ = nullptr;
    RichAlignment alignment_ = RichAlignment::Left;
    RichFormat markFormat_;
    RichLine line_;
    int x_ = 0;
    int trailingBlank_ = 0;
    bool wrapped_ = false;  // the current line began where a paragraph was wrapped
    const RichFormat* lastFormat_ = nullptr;
    std::vector<FontInfo> fonts_;
    std::size_t nextFont_ = 0;  // the kept font replaced next, once all places are taken
};

}  // namespace

int RichTextLines::Height(std::size_t from, std::size_t to) const {
    int h = 0;
    for (std::size_t i = from; i < to && i < lines.size(); ++i) h += lines[i].height;
    return h;
}

Font RichFont(const RichDocument& doc, const RichFormat& format) {
    Font f;
    if (format.font >= 0 && static_cast<std::size_t>(format.font) < doc.fonts.size())
        f.family = doc.fonts[static_cast<std::size_t>(format.font)];
    else if (!doc.fonts.empty())
        f.family = doc.fonts[0];
    f.size = std::max(1, static_cast<int>(std::lround(format.halfPoints / 2.0)));
    f.bold = format.bold;
    f.italic = format.italic;
    f.underline = format.underline;
    f.strikeOut = format.strikeOut;
    f.color = Color{static_cast<std::uint8_t>(format.color & 0xFF), static_cast<std::uint8_t>((format.color >> 8) & 0xFF),
                    static_cast<std::uint8_t>((format.color >> 16) & 0xFF)};
    return f;
}

RichTextLines LayoutRichText(Canvas& canvas, const RichDocument& doc, int width) {
    RichTextLines out;
    out.width = width;
    canvas.SaveState();
    const double perPxX = std::abs(canvas.LogicalPerPixelX());
    const double perPxY = std::abs(canvas.LogicalPerPixelY());
    LineBuilder builder(canvas, doc, width, perPxX, perPxY, out);
    // An empty paragraph takes the size of the text before it; one of blanks only, its own.
    RichFormat mark;
    for (const RichParagraph& p : doc.paragraphs) {
        if (!p.runs.empty()) mark = p.runs.back().format;
        builder.Paragraph(p, mark);
    }
    canvas.RestoreState();
    return out;
}

std::size_t FitLines(const RichTextLines& lines, std::size_t from, int height) {
    std::size_t n = 0;
    int used = 0;
    while (from + n < lines.size()) {
        used += lines.lines[from + n].height;
        if (used > height && n > 0) break;
        ++n;
        if (used > height) break;
    }
    return n;
}

std::size_t DrawRichTextLines(Canvas& canvas, const RichTextLines& lines, std::size_t from, const Rect& box) {
    const int down = canvas.LogicalPerPixelY() < 0 ? -1 : 1;
    const int left = std::min(box.left, box.right);
    const int top = down > 0 ? std::min(box.top, box.bottom) : std::max(box.top, box.bottom);
    const int height = std::abs(box.bottom - box.top);
    const std::size_t n = FitLines(lines, from, height);
    canvas.SaveState();
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    int y = 0;
    for (std::size_t i = from; i < from + n; ++i) {
        const RichLine& line = lines.lines[i];
        for (const RichFragment& f : line.fragments) {
            canvas.SetFont(f.font);
            canvas.SetBackgroundMode(BackgroundMode::Transparent);
            canvas.TextOut(left + f.x, top + down * (y + f.descent), f.text);
        }
        y += line.height;
    }
    canvas.RestoreState();
    return from + n;
}

std::vector<std::pair<std::size_t, std::size_t>> PaginateLines(const RichTextLines& lines, int firstHeight,
                                                              int nextHeight) {
    std::vector<std::pair<std::size_t, std::size_t>> pages;
    std::size_t from = 0;
    do {
        const std::size_t n = FitLines(lines, from, pages.empty() ? firstHeight : nextHeight);
        pages.emplace_back(from, from + n);
        from += n;
    } while (from < lines.size());
    return pages;
}

}  // namespace platform
