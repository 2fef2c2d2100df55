#include "platform/pdf/PdfEngine.h"

#include "platform/core/Paths.h"
#include "platform/graphics/RecordingCanvas.h"
#include "platform/report/PageSink.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {
namespace {

Color ToColor(RichColor c) {
    return Color{static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                 static_cast<std::uint8_t>((c >> 16) & 0xFF)};
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

// The drawing of a rectangle or an ellipse with the pen and brush the engine had when it was placed.
auto BoxShape(const Rect& box, const Pen& pen, const Brush& brush, void (Canvas::*draw)(int, int, int, int)) {
    return [box, pen, brush, draw](Canvas& c, const auto&) {
        c.SetPen(pen);
        c.SetBrush(brush);
        (c.*draw)(box.left, box.top, box.right, box.bottom);
    };
}

// The characters [start, end) of a rich text, each paragraph break counting one character as in
// a rich edit; end < 0 means to the end.
RichDocument CharacterRange(const RichDocument& doc, int start, int end) {
    if (start <= 0 && end < 0) return doc;
    RichDocument out;
    out.fonts = doc.fonts;
    long pos = 0;
    const long from = std::max(0, start);
    const long to = end < 0 ? -1 : end;
    auto inside = [&](long p) { return p >= from && (to < 0 || p < to); };
    for (const RichParagraph& p : doc.paragraphs) {
        RichParagraph q;
        q.tabStops = p.tabStops;
        q.alignment = p.alignment;
        bool any = false;
        for (const RichRun& r : p.runs) {
            RichRun kept{{}, r.format};
            for (char c : r.text) {
                if (inside(pos)) kept.text.push_back(c), any = true;
                ++pos;
            }
            if (!kept.text.empty()) q.runs.push_back(std::move(kept));
        }
        const bool breakInside = inside(pos);
        ++pos;
        if (any || breakInside) out.paragraphs.push_back(std::move(q));
        if (to >= 0 && pos >= to) break;
    }
    return out;
}

}  // namespace

std::string ExpandPagePlaceholders(const std::string& text, int page, int count, const std::string& date,
                                   const std::string& time) {
    if (text.find("<%") == std::string::npos) return text;
    std::string out = text;
    ReplaceAll(out, "<%Pg#%>", std::to_string(page));
    ReplaceAll(out, "<%PgCnt%>", std::to_string(count));
    ReplaceAll(out, "<%ShortDate%>", date);
    ReplaceAll(out, "<%ShortTime%>", time);
    return out;
}

PdfEngine::PdfEngine() : measure_(std::make_unique<RecordingCanvas>()) {
    measure_->SetMapMode(MapMode::HiMetric);
}

PdfEngine::~PdfEngine() = default;

double PdfEngine::BandWidth() const { return Page.Width - Page.LeftMargin - Page.RightMargin; }

double PdfEngine::BandHeight() const {
    return Page.Height - Page.TopMargin - Page.BottomMargin - Page.HeaderHeight - Page.FooterHeight;
}

std::pair<double, double> PdfEngine::Origin() const {
    switch (band_) {
        case Band::Header: return {Page.LeftMargin, Page.TopMargin};
        case Band::Footer: return {Page.LeftMargin, Page.Height - Page.BottomMargin - Page.FooterHeight};
        case Band::Body: break;
    }
    return {Page.LeftMargin, Page.TopMargin + Page.HeaderHeight};
}

platform::Font PdfEngine::CanvasFont() const {
    platform::Font f;
    f.family = Font.Name;
    f.size = std::clamp(Font.Size, 1, PdfFont::kMaxSize);
    f.bold = Font.Bold;
    f.italic = Font.Italic;
    f.underline = Font.Underline;
    f.strikeOut = Font.StrikeOut;
    f.color = ToColor(Font.Color);
    return f;
}

platform::Pen PdfEngine::CanvasPen() const {
    platform::Pen p;
    p.color = ToColor(Pen.Color);
    // Pixels at the input resolution to the page mapping's 0.01 mm.
    const double mm = std::max(1, Pen.Width) * 25.4 / std::max(1, InputXRes);
    p.width = MmX(mm);
    static const PenStyle kStyles[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot,
                                       PenStyle::DashDotDot, PenStyle::Clear};
    p.style = kStyles[static_cast<int>(Pen.Style)];
    return p;
}

platform::Brush PdfEngine::CanvasBrush(bool filled) const {
    platform::Brush b;
    b.color = ToColor(Brush.Color);
    static const BrushStyle kStyles[] = {BrushStyle::Solid, BrushStyle::Clear, BrushStyle::Horizontal,
                                         BrushStyle::Vertical, BrushStyle::FDiagonal, BrushStyle::BDiagonal,
                                         BrushStyle::Cross, BrushStyle::DiagCross};
    b.style = filled ? kStyles[static_cast<int>(Brush.Style)] : BrushStyle::Clear;
    return b;
}

bool PdfEngine::OnPage(double x, double y) const {
    const auto [ox, oy] = Origin();
    return WithinPageReach(x) && WithinPageReach(y) && WithinPageReach(ox + x) && WithinPageReach(oy + y);
}

void PdfEngine::Record(Op op) {
    if (!open_) return;  // nothing to draw on before BeginDoc
    switch (band_) {
        case Band::Header: headers_.back().ops.push_back(std::move(op)); return;
        case Band::Footer: footers_.back().ops.push_back(std::move(op)); return;
        case Band::Body: pages_.back().push_back(std::move(op)); return;
    }
}

int PdfEngine::BeginDoc() {
    if (FileName.empty()) return kPdfNoFileName;
    if (open_) {
        // A document still open is written first, under the name it was begun with, so that
        // nothing drawn is lost.
        const std::string next = FileName;
        FileName = openFileName_;
        EndDoc();
        FileName = next;
    }
    openFileName_ = FileName;
    pages_.assign(1, {});
    headers_.clear();
    footers_.clear();
    band_ = Band::Body;
    inPara_ = false;
    open_ = true;
    return kPdfOk;
}

void PdfEngine::NewPage() {
    if (open_) pages_.emplace_back();
}

void PdfEngine::BeginHeader() {
    if (!open_) return;
    headers_.push_back({static_cast<int>(pages_.size()) - 1, {}});
    band_ = Band::Header;
}

void PdfEngine::EndHeader() {
    if (band_ == Band::Header) band_ = Band::Body;
}

void PdfEngine::BeginFooter() {
    if (!open_) return;
    footers_.push_back({static_cast<int>(pages_.size()) - 1, {}});
    band_ = Band::Footer;
}

void PdfEngine::EndFooter() {
    if (band_ == Band::Footer) band_ = Band::Body;
}

void PdfEngine::BeginPara() { inPara_ = true; }
void PdfEngine::EndPara() { inPara_ = false; }

double PdfEngine::TextWidth(const std::string& text) {
    measure_->SetFont(CanvasFont());
    return measure_->TextWidth(text) / static_cast<double>(kPageUnitsPerMm);
}

std::string PdfEngine::ReachingPart(const std::string& text, long long room, bool fromEnd) {
    // Short texts are kept whole without measuring. A text with page-number, date or time forms
    // may get narrower when they are filled in, never by a quarter: it keeps four times the room.
    constexpr std::size_t kShort = kShortText;
    if (text.size() <= kShort) return text;
    const long long wanted = (text.find("<%") != std::string::npos ? 4 : 1) * std::max(room, 0LL);
    measure_->SetFont(CanvasFont());
    for (std::size_t n = kShort; n < text.size(); n *= 2) {
        const std::string part = fromEnd ? text.substr(text.size() - n) : text.substr(0, n);
        if (measure_->TextWidth(part) > wanted) return part;
    }
    return text;
}

RichDocument PdfEngine::Paragraph(const std::string& text) const {
    RichDocument doc;
    doc.fonts = {Font.Name};
    RichFormat f;
    f.halfPoints = std::clamp(Font.Size, 1, PdfFont::kMaxSize) * 2;
    f.bold = Font.Bold;
    f.italic = Font.Italic;
    f.underline = Font.Underline;
    f.strikeOut = Font.StrikeOut;
    f.color = Font.Color;
    doc.AddLine(text, f);
    return doc;
}

void PdfEngine::NoteTextPlace(long long left, long long right, int top, const platform::Font& font) {
    measure_->SetFont(font);
    const long long bottom = static_cast<long long>(top) - measure_->TextHeight("Ag");
    textPastPaper_ = left < 0 || right > MmX(Page.Width) || top > 0 || bottom < MmY(Page.Height);
}

long long PdfEngine::PrintedWidth(const std::string& text, const platform::Font& font) {
    measure_->SetFont(font);
    // The forms are measured as the first page of a one-page document prints them: a text a
    // digit or two wider on later pages is not called past the paper for that.
    std::string expanded;
    if (text.find("<%") != std::string::npos) {
        const QDateTime now = QDateTime::currentDateTime();
        expanded = ExpandPagePlaceholders(text, 1, 1, now.toString(QStringLiteral("d.M.yyyy")).toStdString(),
                                          now.toString(QStringLiteral("H.mm")).toStdString());
    }
    const std::string_view printed = expanded.empty() ? std::string_view(text) : std::string_view(expanded);
    // A long text is measured piece by piece: its whole would be copied for the window system.
    long long width = 0;
    for (std::size_t at = 0; at < printed.size(); at += kMeasurePiece)
        width += measure_->TextWidth(printed.substr(at, kMeasurePiece));
    return width;
}

bool PdfEngine::TextOut(double x, double y, const std::string& text) {
    if (!OnPage(x, y)) return false;
    const auto [ox, oy] = Origin();
    if (inPara_) {
        // A paragraph: the text wrapped from x to the band's right edge, going on below. One that
        // begins off the paper, or right of the band's edge, shows nothing there.
        const double height = band_ == Band::Body ? BandHeight() - y : 1e6;
        DrawRichLines(Paragraph(text), x, y, BandWidth() - x, std::max(1.0, height), 0.0, 0xFFFFFF);
        textPastPaper_ = ox + x < 0 || x >= BandWidth() || oy + y < 0 || oy + y >= Page.Height;
        return true;
    }
    if (text.find('\t') != std::string::npos) return TabbedText(x, y, text, 0.0);
    const int lx = MmX(ox + x), ly = MmY(oy + y);
    const platform::Font font = CanvasFont();
    std::string kept = ReachingPart(text, static_cast<long long>(MmX(Page.Width)) - lx, false);
    // A text cut to what reaches the paper runs past its right edge.
    const long long width = kept.size() < text.size() ? MmX(Page.Width) - lx + 1 : PrintedWidth(kept, font);
    NoteTextPlace(lx, lx + width, ly, font);
    RecordText(lx, ly, font, std::move(kept));
    return true;
}

bool PdfEngine::TabbedText(double x, double y, const std::string& text, double anchor) {
    const auto [ox, oy] = Origin();
    const int lx = MmX(ox + x), ly = MmY(oy + y);
    const long long paper = MmX(Page.Width);
    // Laid out as a paragraph lays out its line, tabs at the same stops from the text's start, on
    // one line whatever its length. A long text is laid out as far as it can reach the paper.
    const long long reach = paper + std::llabs(lx) + paper;
    const int unbounded = MmX(kPageReachMm);
    RichTextLines laid;
    std::size_t length = text.size();
    for (std::size_t n = std::min(text.size(), kShortText);; n = std::min(text.size(), n * 2)) {
        laid = LayoutRichText(*measure_, Paragraph(text.substr(0, n)), unbounded);
        length = n;
        if (n == text.size() || laid.lines.empty() || laid.lines[0].fragments.empty()) break;
        const RichFragment& last = laid.lines[0].fragments.back();
        measure_->SetFont(last.font);
        if (last.x + measure_->TextWidth(last.text) > reach) break;
    }
    if (laid.lines.empty() || laid.lines[0].fragments.empty()) {
        NoteTextPlace(lx, lx, ly, CanvasFont());
        return true;
    }
    const std::vector<RichFragment>& pieces = laid.lines[0].fragments;
    long long width = pieces.back().x + PrintedWidth(pieces.back().text, pieces.back().font);
    // Only the start of a text wider than twice the paper was laid out: drawn from its start, where
    // its start belongs; aligned on its middle or end, no part of it is known to show, and none is drawn.
    if (length < text.size()) {
        textPastPaper_ = true;
        if (anchor != 0.0) return true;
        width = 0;
    }
    const long long left = lx - std::llround(anchor * static_cast<double>(width));
    if (length == text.size()) NoteTextPlace(left, left + width, ly, pieces.front().font);
    for (const RichFragment& piece : pieces)
        RecordText(static_cast<int>(left + piece.x), ly - piece.descent, piece.font, piece.text);
    return true;
}

void PdfEngine::RecordText(int lx, int ly, const platform::Font& font, std::string text) {
    Record([lx, ly, font, text = std::move(text)](Canvas& c, const PageInfo& page) {
        c.SetFont(font);
        c.SetBackgroundMode(BackgroundMode::Transparent);
        c.TextOut(lx, ly, ExpandPagePlaceholders(text, page.number, page.count, page.date, page.time));
    });
}

bool PdfEngine::TextOutAnchored(double x, double y, const std::string& text, double anchor) {
    if (!inPara_ && anchor != 0.0 && text.find('\t') != std::string::npos)
        return OnPage(x, y) && TabbedText(x, y, text, anchor);
    if (inPara_ || anchor == 0.0) {
        // A paragraph draws its text as given (its forms are not expanded), so its width is the
        // measure. A paragraph wraps at the band's right edge: a text wider than the band starts
        // at the band's left edge (or at x, when that lies left of it), not a part of its whole
        // length to the left, off the paper.
        if (anchor == 0.0) return TextOut(x, y, text);
        const double width = TextWidth(text);
        return TextOut(width > BandWidth() ? std::min(x, 0.0) : x - anchor * width, y, text);
    }
    if (!OnPage(x, y)) return false;
    const auto [ox, oy] = Origin();
    const int lx = MmX(ox + x), ly = MmY(oy + y);
    const platform::Font font = CanvasFont();
    if (anchor != 1.0 && text.size() > kShortText) {
        // A long centred text: its width is summed piece by piece (measuring costs little beside
        // drawing), and only the pieces that reach the paper are kept, drawn from where the first
        // of them begins. Its forms are measured as written, which for a text wider than the paper
        // moves nothing that shows.
        constexpr std::size_t kPiece = kMeasurePiece;
        measure_->SetFont(font);
        std::vector<long long> ends;
        long long total = 0;
        for (std::size_t at = 0; at < text.size(); at += kPiece) {
            total += measure_->TextWidth(std::string_view(text).substr(at, kPiece));
            ends.push_back(total);
        }
        const long long left = lx - std::llround(anchor * static_cast<double>(total));
        const long long paperRight = MmX(Page.Width);
        std::size_t first = 0;
        while (first + 1 < ends.size() && ends[first] < -left) ++first;
        std::size_t last = first;
        while (last + 1 < ends.size() && ends[last] < paperRight - left) ++last;
        if (first > 0) --first;  // a piece more on each side: a glyph may reach over its piece's edge
        if (last + 1 < ends.size()) ++last;
        const long long start = first == 0 ? 0 : ends[first - 1];
        NoteTextPlace(left, left + total, ly, font);
        RecordText(static_cast<int>(left + start), ly, font, text.substr(first * kPiece, (last - first + 1) * kPiece));
        return true;
    }
    // A right-aligned text ends at its place: its end reaches the paper, the rest lies left of it.
    const std::string kept = anchor == 1.0 ? ReachingPart(text, lx, true) : text;
    const long long width = kept.size() < text.size() ? static_cast<long long>(lx) + 1 : PrintedWidth(kept, font);
    const long long left = lx - std::llround(anchor * static_cast<double>(width));
    NoteTextPlace(left, left + width, ly, font);
    Record([lx, ly, font, text = kept, anchor](Canvas& c, const PageInfo& page) {
        c.SetFont(font);
        c.SetBackgroundMode(BackgroundMode::Transparent);
        // The page count is known only now; the page number is measured as wide as the count.
        const std::string widest = ExpandPagePlaceholders(text, page.count, page.count, page.date, page.time);
        const int left = lx - static_cast<int>(std::lround(anchor * c.TextWidth(widest)));
        c.TextOut(left, ly, ExpandPagePlaceholders(text, page.number, page.count, page.date, page.time));
    });
    return true;
}

void PdfEngine::NoteDrawingPlace(double x1, double y1, double x2, double y2) {
    const auto [ox, oy] = Origin();
    // A shape's outline on the paper's edge still shows: only what lies beyond it is cut.
    constexpr double kTolerance = 0.05;
    const auto outside = [](double v, double size) { return v < -kTolerance || v > size + kTolerance; };
    drawingCut_ = outside(ox + std::min(x1, x2), Page.Width) || outside(ox + std::max(x1, x2), Page.Width) ||
                  outside(oy + std::min(y1, y2), Page.Height) || outside(oy + std::max(y1, y2), Page.Height);
}

bool PdfEngine::Line(double x1, double y1, double x2, double y2) {
    if (!OnPage(x1, y1) || !OnPage(x2, y2)) return false;
    NoteDrawingPlace(x1, y1, x2, y2);
    const auto [ox, oy] = Origin();
    const Point a{MmX(ox + x1), MmY(oy + y1)}, b{MmX(ox + x2), MmY(oy + y2)};
    const platform::Pen pen = CanvasPen();
    Record([a, b, pen](Canvas& c, const PageInfo&) {
        c.SetPen(pen);
        c.MoveTo(a.x, a.y);
        c.LineTo(b.x, b.y);
    });
    return true;
}

bool PdfEngine::Rectangle(double x1, double y1, double x2, double y2, bool filled) {
    if (!OnPage(x1, y1) || !OnPage(x2, y2)) return false;
    NoteDrawingPlace(x1, y1, x2, y2);
    const auto [ox, oy] = Origin();
    const Rect box{MmX(ox + x1), MmY(oy + y1), MmX(ox + x2), MmY(oy + y2)};
    Record(BoxShape(box, CanvasPen(), CanvasBrush(filled), &Canvas::Rectangle));
    return true;
}

bool PdfEngine::Ellipse(double x1, double y1, double x2, double y2, bool filled) {
    if (!OnPage(x1, y1) || !OnPage(x2, y2)) return false;
    NoteDrawingPlace(x1, y1, x2, y2);
    const auto [ox, oy] = Origin();
    const Rect box{MmX(ox + x1), MmY(oy + y1), MmX(ox + x2), MmY(oy + y2)};
    Record(BoxShape(box, CanvasPen(), CanvasBrush(filled), &Canvas::Ellipse));
    return true;
}

bool PdfEngine::Polygon(const std::vector<std::pair<double, double>>& points, int lastIndex, bool filled) {
    const int last = std::min(lastIndex, static_cast<int>(points.size()) - 1);
    if (last < 1) return true;
    for (int i = 0; i <= last; ++i)
        if (!OnPage(points[static_cast<std::size_t>(i)].first, points[static_cast<std::size_t>(i)].second)) return false;
    drawingCut_ = false;
    for (int i = 0; i <= last && !drawingCut_; ++i) {
        const auto& p = points[static_cast<std::size_t>(i)];
        NoteDrawingPlace(p.first, p.second, p.first, p.second);
    }
    const auto [ox, oy] = Origin();
    std::vector<Point> pts;
    for (int i = 0; i <= last; ++i) {
        const auto& p = points[static_cast<std::size_t>(i)];
        pts.push_back({MmX(ox + p.first), MmY(oy + p.second)});
    }
    const platform::Pen pen = CanvasPen();
    const platform::Brush brush = CanvasBrush(filled);
    Record([pts, pen, brush](Canvas& c, const PageInfo&) {
        c.SetPen(pen);
        c.SetBrush(brush);
        c.Polygon(pts);
    });
    return true;
}

void PdfEngine::RecordImage(double x, double y, double width, double height, const Bitmap& picture) {
    NoteDrawingPlace(x, y, x + width, y + height);
    const auto [ox, oy] = Origin();
    const Rect box{MmX(ox + x), MmY(oy + y), MmX(ox + x + width), MmY(oy + y + height)};
    auto bitmap = std::make_shared<const Bitmap>(picture);
    Record([box, bitmap](Canvas& c, const PageInfo&) { c.StretchDraw(box.left, box.top, box.right, box.bottom, *bitmap); });
}

bool PdfEngine::DrawImage(double x, double y, const Bitmap& picture) {
    if (!OnPage(x, y)) return false;
    RecordImage(x, y, picture.Width() * 25.4 / std::max(1, InputXRes), picture.Height() * 25.4 / std::max(1, InputYRes),
                picture);
    return true;
}

bool PdfEngine::DrawImage(double x1, double y1, double x2, double y2, const Bitmap& picture) {
    if (!OnPage(x1, y1) || !OnPage(x2, y2)) return false;
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    const double boxW = std::abs(x2 - x1), boxH = std::abs(y2 - y1);
    const double ownW = picture.Width() * 25.4 / std::max(1, InputXRes);
    const double ownH = picture.Height() * 25.4 / std::max(1, InputYRes);
    double w = ownW, h = ownH;
    if (!ImageSettings.AutoSize && ImageSettings.Stretch) {
        w = boxW;
        h = boxH;
        if (ImageSettings.KeepAspectRatio && ownW > 0 && ownH > 0) {
            const double s = std::min(boxW / ownW, boxH / ownH);
            w = ownW * s;
            h = ownH * s;
        }
    }
    double x = left, y = top;
    if (ImageSettings.Center && !ImageSettings.AutoSize) {
        x = left + (boxW - w) / 2;
        y = top + (boxH - h) / 2;
    }
    RecordImage(x, y, w, h, picture);
    const bool pictureCut = drawingCut_;
    if (ImageSettings.Frame) Rectangle(left, top, left + boxW, top + boxH, false);
    drawingCut_ = drawingCut_ || pictureCut;
    return true;
}

bool PdfEngine::DrawRichText(const RichDocument& text, double x1, double y1, double x2, double y2, int startPos,
                             int endPos, RichColor backgroundColor) {
    if (!OnPage(x1, y1) || !OnPage(x2, y2)) return false;
    DrawRichLines(CharacterRange(text, startPos, endPos), std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1),
                  std::abs(y2 - y1), 0.0, backgroundColor);
    return true;
}

void PdfEngine::DrawRichLines(const RichDocument& doc, double x, double y, double width, double height,
                              double nextTop, RichColor background) {
    NoteDrawingPlace(x, y, x + width, y + height);
    if (!open_) return;
    if (width <= 0) {
        drawingCut_ = drawingCut_ || !doc.paragraphs.empty();
        return;
    }
    const int widthUnits = MmX(width);
    auto lines = std::make_shared<const RichTextLines>(LayoutRichText(*measure_, doc, widthUnits));
    // In the header or footer the text stays in its band; in the body it goes on over new pages,
    // from the band's top (`nextTop`) down to where the box ends.
    const double bottom = y + height;
    const int firstHeight = MmX(height);
    const int nextHeight = MmX(std::max(1.0, bottom - nextTop));
    auto pages = PaginateLines(*lines, firstHeight, nextHeight);
    if (band_ != Band::Body) pages.resize(1);
    // Blank lines at the end of a text (the empty paragraph a rich-text file ends with) that do not
    // fit the box show nothing: they start no page of their own, which would hold only the band's
    // heading.
    auto blank = [&](std::size_t line) {
        for (const RichFragment& f : lines->lines[line].fragments)
            if (f.text.find_first_not_of(" \t") != std::string::npos) return false;
        return true;
    };
    while (pages.size() > 1) {
        const auto [from, to] = pages.back();
        bool allBlank = true;
        for (std::size_t l = from; l < to && allBlank; ++l) allBlank = blank(l);
        if (!allBlank) break;
        pages.pop_back();
    }
    // Lines that no page takes (a band holds only what fits it) do not show.
    for (std::size_t l = pages.empty() ? 0 : pages.back().second; l < lines->lines.size() && !drawingCut_; ++l)
        drawingCut_ = !blank(l);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) NewPage();
        const double top = i == 0 ? y : nextTop;
        const auto [ox, oy] = Origin();
        const Rect box{MmX(ox + x), MmY(oy + top), MmX(ox + x + width), MmY(oy + bottom)};
        const std::size_t from = pages[i].first, to = pages[i].second;
        const Color fill = ToColor(background);
        const bool paint = background != 0xFFFFFF;
        Record([lines, box, from, to, fill, paint](Canvas& c, const PageInfo&) {
            if (paint) {
                c.SetBrush({fill, BrushStyle::Solid});
                const int used = lines->Height(from, to);
                c.FillRect(box.left, box.top, box.right, box.top - used);
            }
            RichTextLines part;
            part.width = lines->width;
            part.lines.assign(lines->lines.begin() + static_cast<long>(from), lines->lines.begin() + static_cast<long>(to));
            DrawRichTextLines(c, part, 0, Rect{box.left, box.top, box.right, box.top - part.Height(0, part.size()) - 1});
        });
    }
}

int PdfEngine::EndDoc() {
    if (!open_) return kPdfNotOpen;
    // The file named when the document was begun (Windows-1252 text, as every name the
    // programs hold). A failure leaves its reason as LastWriteError for the caller's message.
    const std::string fileName = openFileName_;
    PdfFileSink sink(NativePath(fileName), std::filesystem::path(fileName).stem().string());
    const int result = EndDoc(sink);
    if (result == kPdfOk && Preferences.OpenAfterCreate && OpenDocument) OpenDocument(fileName);
    return result;
}

void PdfEngine::CancelDoc() {
    open_ = false;
    band_ = Band::Body;
    inPara_ = false;
    pages_.clear();
    headers_.clear();
    footers_.clear();
}

int PdfEngine::EndDoc(PageSink& sink) {
    if (!open_) return kPdfNotOpen;
    open_ = false;
    band_ = Band::Body;
    inPara_ = false;
    const QDateTime now = QDateTime::currentDateTime();
    PageInfo info;
    info.count = static_cast<int>(pages_.size());
    info.date = now.toString(QStringLiteral("d.M.yyyy")).toStdString();
    info.time = now.toString(QStringLiteral("H.mm")).toStdString();

    bool ok = true;
    for (std::size_t i = 0; i < pages_.size() && ok; ++i) {
        Canvas* canvas = sink.BeginPage(Page.Width, Page.Height);
        if (canvas == nullptr) {
            ok = false;
            break;
        }
        info.number = static_cast<int>(i) + 1;
        if (BackgroundColor != 0xFFFFFF) {
            canvas->SetBrush({ToColor(BackgroundColor), BrushStyle::Solid});
            canvas->FillRect(0, 0, MmX(Page.Width), MmY(Page.Height));
        }
        auto play = [&](const std::vector<Op>& ops) {
            for (const Op& op : ops) {
                canvas->SaveState();
                op(*canvas, info);
                canvas->RestoreState();
            }
        };
        // Every header and footer block given on or before this page.
        for (const BandOps& h : headers_)
            if (h.firstPage <= static_cast<int>(i)) play(h.ops);
        play(pages_[i]);
        for (const BandOps& f : footers_)
            if (f.firstPage <= static_cast<int>(i)) play(f.ops);
        sink.EndPage();
    }
    pages_.clear();
    headers_.clear();
    footers_.clear();
    if (!ok || !sink.Finish()) return kPdfWriteFailed;
    return kPdfOk;
}

}  // namespace platform
