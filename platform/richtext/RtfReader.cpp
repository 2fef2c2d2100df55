#include "platform/richtext/RtfReader.h"

#include "platform/core/TextFile.h"
#include "platform/core/cp1252.h"

#include <algorithm>
#include <map>

namespace platform {
namespace {

// Bounds that keep a hostile file from growing the reader's tables.
constexpr int kMaxDepth = 256;           // nested groups followed; deeper ones share the top state
constexpr std::size_t kMaxFonts = 1024;
constexpr std::size_t kMaxColors = 1024;
constexpr std::size_t kMaxTabStops = 64;
constexpr std::size_t kMaxFontName = 255;
constexpr std::size_t kMaxParagraphs = 200000;  // text beyond these is not read
constexpr std::size_t kMaxRuns = 1000000;
constexpr std::size_t kMaxCells = 64;  // cells of one table row; more join the last one
constexpr long kMaxTwips = 31680;      // 22 inches, wider than any page

enum class Dest { Text, FontTable, ColorTable, Skip };

struct State {
    Dest dest = Dest::Text;
    RichFormat format;
    std::vector<int> tabStops;
    RichAlignment alignment = RichAlignment::Left;
    bool inTable = false;  // \intbl: the paragraph lies in a table cell
    int unicodeSkip = 1;  // \uc: characters of fallback after a \u character
};

class Parser {
public:
    explicit Parser(std::string_view data) : d_(data) {}

    int Run(RichDocument& out);
    const RtfLosses& Losses() const { return losses_; }

private:
    // Reads one control word or symbol after a backslash.
    void ControlWord();
    void Word(const std::string& word, bool hasParam, long param);
    void Text(unsigned char c);
    void EndParagraph();
    // Table rows: the row and cell words (true when the word was one), a paragraph mark inside a
    // cell, the end of a cell, the end of a row.
    bool TableWord(const std::string& w, bool hasParam, long param, bool on);
    void CellParagraph();
    void EndCell();
    void EndRow();
    // Ends a row still open (cells read, no \row yet) without the paragraph being read.
    void FlushPendingRow();
    bool AddRun(RichParagraph& p, RichRun run);
    void OpenGroup();
    void CloseGroup();
    void FontTableText(unsigned char c);
    int FontIndexOf(long number) const;

    std::string_view d_;
    std::size_t pos_ = 0;
    std::vector<State> stack_;
    int overflowDepth_ = 0;  // groups opened beyond kMaxDepth
    State st_;
    bool groupStart_ = false;   // the last token opened a group (for destinations)
    bool ignorable_ = false;    // \* seen at the start of this group
    int skipChars_ = 0;         // fallback characters still to skip after \u
    RtfLosses losses_;

    RichDocument doc_;
    bool haveFontTable_ = false;
    std::map<long, int> fontNumbers_;  // RTF font number -> index in doc_.fonts
    long currentFontNumber_ = -1;
    std::string fontName_;
    bool fontNameDone_ = false;
    std::vector<RichColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    RichParagraph para_;
    // The table row being read: its definition (\trowd, \trleft, \trgaph, \cellx; twips) and
    // the text of its cells so far.
    long rowLeft_ = 0;
    long cellGap_ = 0;
    std::vector<long> cellRight_;
    std::vector<RichRun> cellRuns_;
    std::vector<std::vector<RichRun>> rowCells_;
    std::size_t runs_ = 0;
    bool full_ = false;  // a limit was reached: the rest of the text is dropped
};

bool IsAlpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
int HexValue(unsigned char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

RichFormat DefaultFormat() {
    RichFormat f;
    f.halfPoints = 24;  // RTF's default size, 12 points
    return f;
}

int Parser::FontIndexOf(long number) const {
    auto it = fontNumbers_.find(number);
    return it == fontNumbers_.end() ? 0 : it->second;
}

void Parser::OpenGroup() {
    if (static_cast<int>(stack_.size()) >= kMaxDepth) {
        ++overflowDepth_;
    } else {
        stack_.push_back(st_);
    }
    groupStart_ = true;
    ignorable_ = false;
    skipChars_ = 0;
}

void Parser::CloseGroup() {
    if (st_.dest == Dest::FontTable && currentFontNumber_ >= 0) {
        // A font entry in braces ends with its group even without the ';'.
        if (!fontNameDone_ && !fontName_.empty()) FontTableText(';');
    }
    if (overflowDepth_ > 0) {
        --overflowDepth_;
    } else if (!stack_.empty()) {
        st_ = stack_.back();
        stack_.pop_back();
    }
    groupStart_ = false;
    skipChars_ = 0;
}

void Parser::FontTableText(unsigned char c) {
    if (c == ';') {
        if (currentFontNumber_ >= 0 && !fontNameDone_ && doc_.fonts.size() < kMaxFonts &&
            fontNumbers_.find(currentFontNumber_) == fontNumbers_.end()) {
            // Trailing blanks are not part of the name.
            while (!fontName_.empty() && fontName_.back() == ' ') fontName_.pop_back();
            fontNumbers_[currentFontNumber_] = static_cast<int>(doc_.fonts.size());
            doc_.fonts.push_back(fontName_);
        }
        fontNameDone_ = true;
        return;
    }
    if (!fontNameDone_ && fontName_.size() < kMaxFontName && c >= 0x20) fontName_.push_back(static_cast<char>(c));
}

void Parser::Text(unsigned char c) {
    if (skipChars_ > 0) {
        --skipChars_;
        return;
    }
    switch (st_.dest) {
        case Dest::Skip: return;
        case Dest::FontTable: FontTableText(c); return;
        case Dest::ColorTable:
            if (c == ';' && colors_.size() < kMaxColors) {
                colors_.push_back(RichRgb(red_, green_, blue_));
                red_ = green_ = blue_ = 0;
            }
            return;
        case Dest::Text: break;
    }
    if (full_) return;
    if (!para_.runs.empty() && para_.runs.back().format == st_.format) {
        para_.runs.back().text.push_back(static_cast<char>(c));
    } else if (++runs_ > kMaxRuns) {
        full_ = true;
    } else {
        para_.runs.push_back({std::string(1, static_cast<char>(c)), st_.format});
    }
}

void Parser::EndParagraph() {
    if (st_.dest != Dest::Text || full_) return;
    if (st_.inTable) {
        CellParagraph();  // a paragraph mark inside a table cell
        return;
    }
    // A row whose end mark is missing ends where the text leaves the table, before this paragraph.
    FlushPendingRow();
    if (doc_.paragraphs.size() >= kMaxParagraphs) {
        full_ = true;
        return;
    }
    para_.tabStops = st_.tabStops;
    para_.alignment = st_.alignment;
    doc_.paragraphs.push_back(std::move(para_));
    para_ = RichParagraph{};
}

bool Parser::AddRun(RichParagraph& p, RichRun run) {
    if (run.text.empty()) return true;
    if (!p.runs.empty() && p.runs.back().format == run.format) {
        p.runs.back().text += run.text;
        return true;
    }
    if (++runs_ > kMaxRuns) {
        full_ = true;
        return false;
    }
    p.runs.push_back(std::move(run));
    return true;
}

void Parser::CellParagraph() {
    // A cell of several paragraphs is shown on one line, its paragraphs apart by a blank.
    if (!cellRuns_.empty() && !para_.runs.empty()) cellRuns_.push_back({" ", para_.runs.front().format});
    for (RichRun& r : para_.runs) cellRuns_.push_back(std::move(r));
    para_.runs.clear();
}

void Parser::EndCell() {
    CellParagraph();
    if (rowCells_.size() < kMaxCells) {
        rowCells_.push_back(std::move(cellRuns_));
    } else if (!cellRuns_.empty()) {
        std::vector<RichRun>& last = rowCells_.back();
        last.push_back({" ", cellRuns_.front().format});
        for (RichRun& r : cellRuns_) last.push_back(std::move(r));
    }
    cellRuns_.clear();
}

void Parser::FlushPendingRow() {
    if (rowCells_.empty() && cellRuns_.empty()) return;
    RichParagraph following = std::move(para_);
    para_ = RichParagraph{};
    EndRow();
    para_ = std::move(following);
}

void Parser::EndRow() {
    // Text after the last cell mark is a cell too, so that nothing of the row is lost.
    if (!para_.runs.empty() || !cellRuns_.empty()) EndCell();
    if (rowCells_.empty() || full_) {
        rowCells_.clear();
        return;
    }
    if (doc_.paragraphs.size() >= kMaxParagraphs) {
        full_ = true;
        return;
    }
    // A row is one line: each cell's text begins at a tab stop on its column's left edge (the
    // previous cell's right bound, or the row's left edge, plus the gap before the text).
    RichParagraph row;
    int lastStop = -1;
    for (std::size_t i = 0; i < rowCells_.size(); ++i) {
        const std::vector<RichRun>& cell = rowCells_[i];
        const RichFormat format = cell.empty() ? st_.format : cell.front().format;
        long left = -1;
        if (i == 0)
            left = rowLeft_ + cellGap_;
        else if (i - 1 < cellRight_.size())
            left = cellRight_[i - 1] + cellGap_;
        const int stop = static_cast<int>(std::clamp(left, 0L, kMaxTwips));
        if (i > 0 || stop > 0) {
            if (left >= 0 && stop > lastStop && row.tabStops.size() < kMaxTabStops) {
                row.tabStops.push_back(stop);
                lastStop = stop;
            }
            if (!AddRun(row, {"\t", format})) break;
        }
        for (const RichRun& r : cell)
            if (!AddRun(row, r)) break;
    }
    doc_.paragraphs.push_back(std::move(row));
    rowCells_.clear();
}

bool Parser::TableWord(const std::string& w, bool hasParam, long param, bool on) {
    if (w == "cell" || w == "nestcell") {
        EndCell();
    } else if (w == "row" || w == "nestrow") {
        EndRow();
    } else if (w == "intbl") {
        st_.inTable = on;
    } else if (w == "trowd") {
        cellRight_.clear();
        rowLeft_ = 0;
        cellGap_ = 0;
    } else if (w == "trleft" && hasParam) {
        rowLeft_ = std::clamp(param, -kMaxTwips, kMaxTwips);
    } else if (w == "trgaph" && hasParam) {
        cellGap_ = std::clamp(param, 0L, kMaxTwips);
    } else if (w == "cellx" && hasParam) {
        if (cellRight_.size() < kMaxCells) cellRight_.push_back(std::clamp(param, -kMaxTwips, kMaxTwips));
    } else {
        if (w == "pard") st_.inTable = false;  // and the paragraph's other properties below
        return false;
    }
    return true;
}

void Parser::Word(const std::string& w, bool hasParam, long param) {
    const bool atGroupStart = groupStart_;
    groupStart_ = false;
    RichFormat& f = st_.format;

    // Destinations: groups whose text is not document text.
    if (atGroupStart || ignorable_) {
        if (w == "fonttbl") {
            st_.dest = Dest::FontTable;
            if (!haveFontTable_) {
                haveFontTable_ = true;
                doc_.fonts.clear();
                fontNumbers_.clear();
            }
            return;
        }
        if (w == "colortbl") {
            st_.dest = Dest::ColorTable;
            colors_.clear();
            red_ = green_ = blue_ = 0;
            return;
        }
        static const char* const kSkipped[] = {
            "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
            "footer", "footerl", "footerr", "footerf", "footnote", "listtable", "listoverridetable",
            "revtbl", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
            "datastore", "latentstyles", "fldinst", "pgdsctbl", "annotation", "atnid", "atnauthor",
            "shp", "shpinst", "nonshppict", "bkmkstart", "bkmkend", "panose", "falt"};
        // A picture or object in the document's text is passed over: counted, so that the
        // caller can tell the reader what is missing from the drawn text.
        if (st_.dest == Dest::Text && (w == "pict" || w == "shppict" || w == "object")) ++losses_.pictures;
        for (const char* s : kSkipped)
            if (w == s) {
                st_.dest = Dest::Skip;
                ignorable_ = false;
                return;
            }
        if (ignorable_) {  // an unknown {\* ...} destination is passed over whole
            st_.dest = Dest::Skip;
            ignorable_ = false;
            return;
        }
    }
    if (st_.dest == Dest::Skip) return;

    if (st_.dest == Dest::FontTable) {
        if (w == "f" && hasParam) {
            currentFontNumber_ = param;
            fontName_.clear();
            fontNameDone_ = false;
        }
        return;
    }
    if (st_.dest == Dest::ColorTable) {
        const int v = static_cast<int>(std::clamp(param, 0L, 255L));
        if (w == "red") red_ = v;
        else if (w == "green") green_ = v;
        else if (w == "blue") blue_ = v;
        return;
    }

    const bool on = !hasParam || param != 0;
    if (TableWord(w, hasParam, param, on)) return;
    if (w == "par" || w == "line" || w == "page" || w == "sect") EndParagraph();
    else if (w == "tab") Text('\t');
    else if (w == "pard") { st_.tabStops.clear(); st_.alignment = RichAlignment::Left; }
    else if (w == "tx" && hasParam) {
        if (st_.tabStops.size() < kMaxTabStops) st_.tabStops.push_back(static_cast<int>(std::clamp(param, 0L, 31680L)));
    }
    else if (w == "ql") st_.alignment = RichAlignment::Left;
    else if (w == "qc") st_.alignment = RichAlignment::Center;
    else if (w == "qr") st_.alignment = RichAlignment::Right;
    else if (w == "qj") st_.alignment = RichAlignment::Justify;
    else if (w == "plain") { const int font = FontIndexOf(0); f = DefaultFormat(); f.font = font; }
    else if (w == "f" && hasParam) f.font = FontIndexOf(param);
    else if (w == "fs" && hasParam) f.halfPoints = static_cast<int>(std::clamp<long>(param, kRtfMinHalfPoints, kRtfMaxHalfPoints));
    else if (w == "b") f.bold = on;
    else if (w == "i") f.italic = on;
    else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth") f.underline = on;
    else if (w == "ulnone") f.underline = false;
    else if (w == "strike")
        f.strikeOut = on;
    else if (w == "cf" && hasParam) {
        // Entry 0 is usually the automatic colour, an empty entry, which reads as black.
        f.color = (param >= 0 && static_cast<std::size_t>(param) < colors_.size()) ? colors_[static_cast<std::size_t>(param)] : 0;
    }
    else if (w == "uc" && hasParam) st_.unicodeSkip = static_cast<int>(std::clamp(param, 0L, 10L));
    else if (w == "u" && hasParam) {
        long cp = param < 0 ? param + 65536 : param;
        bool lost = cp < 0 || cp > 0xFFFF;
        const char32_t asked = lost ? 0xFFFD : static_cast<char32_t>(cp);
        if (lost) cp = '?';
        std::string utf8;
        const char32_t c = static_cast<char32_t>(cp);
        if (c < 0x80) utf8.push_back(static_cast<char>(c));
        else if (c < 0x800) { utf8.push_back(static_cast<char>(0xC0 | (c >> 6))); utf8.push_back(static_cast<char>(0x80 | (c & 0x3F))); }
        else { utf8.push_back(static_cast<char>(0xE0 | (c >> 12))); utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F))); utf8.push_back(static_cast<char>(0x80 | (c & 0x3F))); }
        bool notInCodePage = false;
        const std::string cp1252 = Utf8ToCp1252(utf8, '?', &notInCodePage);
        lost = lost || notInCodePage;
        // A character kept in the text as '?' is counted, so that whoever draws it can say so.
        if (lost && skipChars_ == 0 && st_.dest == Dest::Text && !full_ && losses_.notInCodePage++ == 0)
            losses_.first = asked;
        for (unsigned char b : cp1252) Text(b);
        skipChars_ = st_.unicodeSkip;
    }
    else if (w == "emdash") Text(0x97);
    else if (w == "endash") Text(0x96);
    else if (w == "bullet") Text(0x95);
    else if (w == "lquote") Text(0x91);
    else if (w == "rquote") Text(0x92);
    else if (w == "ldblquote") Text(0x93);
    else if (w == "rdblquote") Text(0x94);
    else if (w == "bin" && hasParam) {
        // Binary data: skipped, never past the end of the input.
        const std::size_t n = param > 0 ? static_cast<std::size_t>(param) : 0;
        pos_ += std::min(n, d_.size() - pos_);
    }
}

void Parser::ControlWord() {
    if (pos_ >= d_.size()) return;
    const unsigned char c = static_cast<unsigned char>(d_[pos_]);
    if (!IsAlpha(c)) {
        ++pos_;
        const bool atGroupStart = groupStart_;
        groupStart_ = false;
        switch (c) {
            case '\\': case '{': case '}': Text(c); break;
            case '~': Text(0xA0); break;
            case '_': Text('-'); break;
            case '-': break;  // optional hyphen
            case '*': if (atGroupStart) { ignorable_ = true; groupStart_ = true; } break;
            case '\'': {
                if (pos_ + 1 < d_.size()) {
                    const int hi = HexValue(static_cast<unsigned char>(d_[pos_]));
                    const int lo = HexValue(static_cast<unsigned char>(d_[pos_ + 1]));
                    if (hi >= 0 && lo >= 0) {
                        pos_ += 2;
                        Text(static_cast<unsigned char>(hi * 16 + lo));
                    }
                }
                break;
            }
            case '\n': case '\r': EndParagraph(); break;  // "\<newline>" is a paragraph mark
            default: break;
        }
        return;
    }
    std::string word;
    while (pos_ < d_.size() && IsAlpha(static_cast<unsigned char>(d_[pos_])) && word.size() < 32)
        word.push_back(d_[pos_++]);
    while (pos_ < d_.size() && IsAlpha(static_cast<unsigned char>(d_[pos_]))) ++pos_;  // over-long word
    bool neg = false, hasParam = false;
    long value = 0;
    if (pos_ < d_.size() && d_[pos_] == '-') { neg = true; ++pos_; }
    int digits = 0;
    while (pos_ < d_.size() && IsDigit(static_cast<unsigned char>(d_[pos_]))) {
        if (digits < 10) value = value * 10 + (d_[pos_] - '0');
        ++digits;
        ++pos_;
        hasParam = true;
    }
    if (neg) value = -value;
    if (pos_ < d_.size() && d_[pos_] == ' ') ++pos_;  // the delimiting blank
    Word(word, hasParam, value);
}

int Parser::Run(RichDocument& out) {
    std::size_t start = 0;
    while (start < d_.size() && (d_[start] == ' ' || d_[start] == '\r' || d_[start] == '\n' || d_[start] == '\t')) ++start;
    if (d_.substr(start, 5) != "{\\rtf") return kRtfNotRtf;
    pos_ = start;
    doc_.fonts.clear();
    st_.format = DefaultFormat();
    bool closedTop = false;
    while (pos_ < d_.size() && !closedTop) {
        const unsigned char c = static_cast<unsigned char>(d_[pos_]);
        if (c == '{') {
            ++pos_;
            OpenGroup();
        } else if (c == '}') {
            ++pos_;
            CloseGroup();
            closedTop = stack_.empty() && overflowDepth_ == 0;
        } else if (c == '\\') {
            ++pos_;
            ControlWord();
        } else {
            ++pos_;
            groupStart_ = false;
            if (c == '\r' || c == '\n') continue;
            if (c < 0x20 && c != '\t') continue;
            Text(c);
        }
    }
    // A row left without its end mark, and text after the last paragraph mark, are kept.
    if (!rowCells_.empty() || !cellRuns_.empty() || (st_.inTable && !para_.runs.empty())) EndRow();
    if (!para_.runs.empty()) EndParagraph();
    if (doc_.fonts.empty()) doc_.fonts.push_back("Arial");
    for (RichParagraph& p : doc_.paragraphs)
        for (RichRun& r : p.runs)
            if (r.format.font < 0 || static_cast<std::size_t>(r.format.font) >= doc_.fonts.size()) r.format.font = 0;
    out = std::move(doc_);
    return closedTop && !full_ ? kRtfOk : kRtfDamaged;
}

}  // namespace

int ReadRtf(std::string_view data, RichDocument& doc, RtfLosses* losses) {
    if (losses) *losses = {};
    if (data.size() > kMaxRtfBytes) return kRtfTooLarge;
    Parser parser(data);
    const int result = parser.Run(doc);
    if (losses && result != kRtfNotRtf) *losses = parser.Losses();
    return result;
}

int LoadRtf(const std::filesystem::path& path, RichDocument& doc, RtfLosses* losses) {
    if (losses) *losses = {};
    std::string data;
    const int r = ReadFileBounded(path, kMaxRtfBytes, data);
    if (r != 0) return r == -3 ? kRtfTooLarge : kRtfCannotOpen;
    return ReadRtf(data, doc, losses);
}

int LoadRichEditFile(const std::filesystem::path& path, RichDocument& doc, RtfLosses* losses) {
    if (losses) *losses = {};
    std::string data;
    const int r = ReadFileBounded(path, kMaxRtfBytes, data);
    if (r != 0) return r == -3 ? kRtfTooLarge : kRtfCannotOpen;
    const int rtf = ReadRtf(data, doc, losses);
    if (rtf != kRtfNotRtf) return rtf;
    RichDocument plain;
    for (const std::string& line : SplitLines(data)) {
        if (plain.paragraphs.size() >= kMaxParagraphs) {
            doc = std::move(plain);
            return kRtfDamaged;
        }
        plain.AddLine(line);
    }
    doc = std::move(plain);
    return kRtfOk;
}

}  // namespace platform
