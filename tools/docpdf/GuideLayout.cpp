#include "tools/docpdf/GuideLayout.h"

#include "platform/graphics/PainterCanvas.h"
#include "platform/graphics/RecordingCanvas.h"
#include "platform/report/PageSink.h"
#include "platform/richtext/RichTextLayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

namespace docpdf {
namespace {

using platform::RichTextLines;

// The page, in mm: A4 with the text column 165 mm wide, running head above it and the page
// number below.
constexpr double kLeft = 25.0;
constexpr double kWidth = 165.0;
constexpr double kBodyTop = 24.0;
constexpr double kBodyBottom = 275.0;
constexpr double kHeadTop = 11.0;
constexpr double kHeadRule = 17.0;
constexpr double kFootTop = 282.0;

// Window pictures are taken at 96 dpi and printed at that size where the column holds them (a
// window's 9-point text then prints at 9 points, beside the guide's 10-point text). A picture is
// shrunk to the column down to kLeastPictureScale of its size; a wider one goes on a landscape
// page of its own (kLandscape...), where a 1280-pixel main window prints at about 80 %.
constexpr double kLeastPictureScale = 0.8;
constexpr double kPictureMaxHeight = 150.0;
constexpr double kLandscapeWidth = 297.0;
constexpr double kLandscapeHeight = 210.0;
constexpr double kLandscapeLeft = 12.0;
constexpr double kLandscapeColumn = kLandscapeWidth - 2 * kLandscapeLeft;
constexpr double kLandscapeHeadTop = 7.0;
constexpr double kLandscapeHeadRule = 12.5;
constexpr double kLandscapeBodyTop = 16.0;
constexpr double kLandscapeBodyBottom = 199.0;
constexpr double kLandscapeFootTop = 201.0;
constexpr double kCaptionGap = 2.0;
constexpr double kSpaceAfterPicture = 4.0;
// A picture waits for the next page only when at least this much room (mm) is left for text.
constexpr double kLeastRoomForText = 40.0;

constexpr platform::RichColor kHeadingColour = platform::RichRgb(0x1F, 0x3A, 0x68);
constexpr platform::Color kQuietColour{0x59, 0x59, 0x59};

// What a kind of text is set in, and the space above it.
struct Style {
    int halfPoints;
    bool bold;
    bool italic;
    platform::RichColor colour;
    double spaceBefore;  // mm
};

Style StyleOf(const Block& b) {
    switch (b.kind) {
        case BlockKind::Title:
            return {44, true, false, kHeadingColour, 0.0};
        case BlockKind::Heading:
            return {30, true, false, kHeadingColour, 8.0};
        case BlockKind::Subheading:
            return {23, true, false, kHeadingColour, 5.0};
        case BlockKind::ListItem:
            return {20, false, false, 0, 1.2};
        case BlockKind::Picture:
            return {18, false, true, 0, 4.0};
        case BlockKind::Paragraph:
            break;
    }
    return {20, b.term, false, 0, 2.6};
}

// The space between a block and the one before it: less under a heading or a term, which the
// block belongs to.
double SpaceBetween(const Block* before, const Block& block) {
    if (before == nullptr) return 0.0;
    if (before->kind == BlockKind::Heading) return 2.5;
    if (before->kind == BlockKind::Subheading || before->kind == BlockKind::Title) return 1.5;
    if (before->term) return 0.8;
    return StyleOf(block).spaceBefore;
}

// One pixel of the 96-dpi canvas in page units (0.01 mm).
constexpr double kPageUnitsPerPixel = 2540.0 / platform::kCanvasDpi;

double Mm(int pageUnits) { return pageUnits / static_cast<double>(platform::kPageUnitsPerMm); }

// Columns of the source's indentation to millimetres on the page.
double IndentMm(int columns) { return std::min(columns, 8) * 1.5; }

std::shared_ptr<const RichTextLines> LayOutText(
    const std::string& text, const Style& style, double widthMm,
    platform::RichAlignment alignment = platform::RichAlignment::Left) {
    platform::RichDocument doc;
    doc.fonts = {kGuideFont};
    platform::RichFormat f;
    f.halfPoints = style.halfPoints;
    f.bold = style.bold;
    f.italic = style.italic;
    f.color = style.colour;
    doc.AddLine(text, f);
    doc.paragraphs.back().alignment = alignment;
    // Measured in the page mapping, as the pages are drawn.
    platform::RecordingCanvas measure;
    measure.SetMapMode(platform::MapMode::HiMetric);
    auto lines =
        std::make_shared<RichTextLines>(platform::LayoutRichText(measure, doc, platform::MmX(widthMm)));
    // Lines set a fifth higher than the font's own height, for easier reading, and each a whole
    // number of the canvas' 96-dpi pixels high: the canvas places text on those pixels, so lines
    // of fractional height would stand unevenly apart.
    for (platform::RichLine& line : lines->lines) {
        const int ownPixels = std::max(1, static_cast<int>(std::lround(line.height / kPageUnitsPerPixel)));
        const int pixels = static_cast<int>(std::lround(ownPixels * 1.2));
        line.height = static_cast<int>(std::lround(pixels * kPageUnitsPerPixel));
        const int above = static_cast<int>(std::lround((pixels - ownPixels) / 2 * kPageUnitsPerPixel));
        for (platform::RichFragment& f : line.fragments) f.descent += above;
    }
    return lines;
}

double LinesHeight(const RichTextLines& lines, std::size_t from, std::size_t to) {
    return Mm(lines.Height(from, std::min(to, lines.size())));
}

// A block laid out for the column: its text lines and where they stand.
struct Laid {
    std::shared_ptr<const RichTextLines> lines;
    double left = kLeft;
    double width = kWidth;
    std::shared_ptr<const RichTextLines> marker;  // a list item's mark, set left of its first line
    double markerLeft = kLeft;
    // Pictures: the picture's size on the page.
    const platform::Bitmap* picture = nullptr;
    double pictureWidth = 0;
    double pictureHeight = 0;
    bool landscape = false;  // on a landscape page of its own
};

Laid LayOutBlock(const Block& b, int pictureNumber, const std::map<std::string, platform::Bitmap>& pictures) {
    Laid laid;
    const Style style = StyleOf(b);
    switch (b.kind) {
        case BlockKind::ListItem: {
            laid.markerLeft = kLeft + 3.0 + IndentMm(b.indent);
            laid.left = laid.markerLeft + (b.marker == "-" ? 4.5 : 6.0);
            laid.marker = LayOutText(b.marker == "-" ? "\x95" : b.marker, style, laid.left - laid.markerLeft);
            break;
        }
        case BlockKind::Paragraph:
            laid.left = kLeft + IndentMm(b.indent);
            break;
        case BlockKind::Picture: {
            laid.picture = &pictures.at(b.picture);
            const double ownWidth = platform::MmFromPixels(laid.picture->Width());
            const double ownHeight = platform::MmFromPixels(laid.picture->Height());
            laid.lines = LayOutText("Kuva " + std::to_string(pictureNumber) + ". " + b.text, style, kWidth,
                                    platform::RichAlignment::Center);
            const double caption = kCaptionGap + LinesHeight(*laid.lines, 0, laid.lines->size());
            // Upright in the column, no taller than an empty page holds with the caption.
            const double upright = std::min({1.0, kWidth / ownWidth, kPictureMaxHeight / ownHeight,
                                             (kBodyBottom - kBodyTop - caption) / ownHeight});
            const double landscape =
                std::min({1.0, kLandscapeColumn / ownWidth,
                          (kLandscapeBodyBottom - kLandscapeBodyTop - caption) / ownHeight});
            laid.landscape = upright < kLeastPictureScale && landscape > upright;
            const double scale = laid.landscape ? landscape : upright;
            laid.pictureWidth = ownWidth * scale;
            laid.pictureHeight = ownHeight * scale;
            return laid;
        }
        default:
            break;
    }
    laid.width = kLeft + kWidth - laid.left;
    laid.lines = LayOutText(b.text, style, laid.width);
    return laid;
}

// A picture's height with its caption, mm.
double PictureHeight(const Laid& laid) {
    return laid.pictureHeight + kCaptionGap + LinesHeight(*laid.lines, 0, laid.lines->size());
}

// The height a block needs at the top of what it is kept with: a picture whole with its caption,
// text its first two lines.
double HeadOfBlock(const Laid& laid) {
    if (laid.picture != nullptr) return PictureHeight(laid);
    return LinesHeight(*laid.lines, 0, 2);
}

// A position on a whole pixel of the canvas, so that every block's lines stand alike on it.
double Snapped(double mm) { return std::round(mm * 100.0 / kPageUnitsPerPixel) * kPageUnitsPerPixel / 100.0; }

// The pages being filled, top to bottom. A picture that does not fit the room left on a page,
// where that room is a good part of the page, waits for the top of the next page while the text
// after it fills the room; a picture for a landscape page waits for the end of the page, and gets
// that page before the next upright one. Pictures keep their order.
class Pages {
  public:
    explicit Pages(platform::Report& report) : report_(report) { AddUpright(); }

    platform::ReportPage& Current() { return *report_.Page(report_.PageCount() - 1); }
    const std::vector<bool>& Landscape() const { return landscape_; }
    bool AtTop() const { return y_ <= kBodyTop; }
    double Room() const { return kBodyBottom - y_; }
    double Y() const { return y_; }
    void Advance(double mm) { y_ += mm; }
    // Space above a block; none at the top of a page.
    void Space(double mm) {
        if (!AtTop()) y_ += mm;
    }
    // A new page for the text, after the landscape pages of the pictures that wait for them, with
    // the upright pictures that wait for it at its top.
    void NewPage() {
        std::deque<Laid> waiting;
        waiting.swap(waiting_);
        while (!waiting.empty() && waiting.front().landscape) {
            LandscapePage(waiting.front());
            waiting.pop_front();
        }
        AddUpright();
        while (!waiting.empty() && !waiting.front().landscape &&
               (AtTop() || PictureHeight(waiting.front()) <= Room())) {
            Place(waiting.front());
            waiting.pop_front();
        }
        waiting_ = std::move(waiting);
    }
    // The lines [from, to) at the cursor, which moves under them when `advance`.
    void Lines(const Laid& laid, std::size_t from, std::size_t to, bool advance = true) {
        platform::ReportItem item;
        item.kind = platform::ReportItemKind::RichText;
        const double height = LinesHeight(*laid.lines, from, to);
        y_ = Snapped(y_);
        item.box = {laid.left, y_, laid.width, height};
        item.richLines = laid.lines;
        item.firstLine = from;
        item.endLine = to;
        Current().items.push_back(std::move(item));
        if (advance) y_ += height;
    }
    // True when a picture waits for a landscape page of its own.
    bool LandscapeWaits() const {
        for (const Laid& laid : waiting_)
            if (laid.landscape) return true;
        return false;
    }
    // True when the picture will not stand at the cursor: it waits for the next page.
    bool WouldWait(const Laid& laid, double space) const {
        const double height = PictureHeight(laid) + space;
        return laid.landscape || !waiting_.empty() ||
               (height > Room() && !AtTop() && Room() >= kLeastRoomForText);
    }
    // A picture centred in a thin frame with its caption under it, here or at the top of the
    // next page (or on a landscape page of its own).
    void Picture(const Laid& laid) {
        if (WouldWait(laid, 0.0)) {
            waiting_.push_back(laid);
            return;
        }
        while (PictureHeight(laid) > Room() && !AtTop()) NewPage();
        Place(laid);
    }
    // The pictures still waiting, after the last text.
    void Finish() {
        while (!waiting_.empty()) {
            const Laid laid = waiting_.front();
            waiting_.pop_front();
            if (laid.landscape) {
                LandscapePage(laid);
                continue;
            }
            if (landscape_.back() || (PictureHeight(laid) > Room() && !AtTop())) AddUpright();
            Place(laid);
        }
    }

  private:
    void AddUpright() {
        report_.AddPage();
        landscape_.push_back(false);
        y_ = kBodyTop;
    }
    // An upright picture at the cursor.
    void Place(const Laid& laid) {
        AddFramed(laid, kLeft + (kWidth - laid.pictureWidth) / 2, y_);
        y_ += laid.pictureHeight + kCaptionGap;
        Lines(laid, 0, laid.lines->size());
        y_ += kSpaceAfterPicture;
    }
    // A landscape page holding the picture and its caption, centred in its body.
    void LandscapePage(const Laid& laid) {
        report_.AddPage();
        landscape_.push_back(true);
        const double top =
            kLandscapeBodyTop + (kLandscapeBodyBottom - kLandscapeBodyTop - PictureHeight(laid)) / 2;
        AddFramed(laid, (kLandscapeWidth - laid.pictureWidth) / 2, top);
        Laid caption = laid;
        caption.left = (kLandscapeWidth - kWidth) / 2;
        caption.width = kWidth;
        const double saved = y_;
        y_ = top + laid.pictureHeight + kCaptionGap;
        Lines(caption, 0, laid.lines->size());
        y_ = saved;
    }
    void AddFramed(const Laid& laid, double left, double top) {
        platform::ReportItem& image =
            Current().AddImage(left, top, laid.pictureWidth, laid.pictureHeight, *laid.picture);
        image.frame = true;
        image.pen = {{0xA0, 0xA0, 0xA0}, 20, platform::PenStyle::Solid};
    }

    platform::Report& report_;
    std::vector<bool> landscape_;
    double y_ = kBodyTop;
    std::deque<Laid> waiting_;
};

// How many lines from `from` fit in `room` mm.
std::size_t LinesThatFit(const RichTextLines& lines, std::size_t from, double room) {
    std::size_t n = 0;
    double used = 0;
    while (from + n < lines.size()) {
        used += Mm(lines.lines[from + n].height);
        if (used > room) break;
        ++n;
    }
    return n;
}

// A text block at the cursor, broken over pages where it must be, with two lines or more on each
// side of a break where the block has them.
void PlaceText(Pages& pages, const Laid& laid) {
    const RichTextLines& lines = *laid.lines;
    std::size_t from = 0;
    bool markerDone = laid.marker == nullptr;
    while (from < lines.size()) {
        const std::size_t left = lines.size() - from;
        std::size_t fit = LinesThatFit(lines, from, pages.Room());
        if (fit < left) {
            if (left - fit == 1 && fit > 2) --fit;  // no single line alone at the top of the next page
            if ((fit < 2 && left >= 2) || fit == 0) {
                if (!pages.AtTop()) {
                    pages.NewPage();
                    continue;
                }
                fit = std::max<std::size_t>(fit, 1);
            }
        } else {
            fit = left;
        }
        if (!markerDone) {
            pages.Lines({laid.marker, laid.markerLeft, laid.left - laid.markerLeft}, 0, 1, false);
            markerDone = true;
        }
        pages.Lines(laid, from, from + fit);
        from += fit;
        if (from < lines.size()) pages.NewPage();
    }
}

// The title of every page after the first above a thin rule, and every page's number, across the
// width of the page's own column.
void AddPageFurniture(platform::Report& report, const std::string& runningHead,
                      const std::vector<bool>& landscape) {
    const int count = report.PageCount();
    for (int i = 0; i < count; ++i) {
        platform::ReportPage& page = *report.Page(i);
        const bool wide = landscape[static_cast<std::size_t>(i)];
        const double left = wide ? kLandscapeLeft : kLeft;
        const double width = wide ? kLandscapeColumn : kWidth;
        if (i > 0) {
            platform::ReportItem& head =
                page.AddLabel(left, wide ? kLandscapeHeadTop : kHeadTop, width, 5, runningHead);
            head.font = {kGuideFont, 8, false, true, false, kQuietColour};
            platform::ReportItem& rule = page.AddShape(left, wide ? kLandscapeHeadRule : kHeadRule, width, 0,
                                                       platform::ReportShape::HorizontalLine);
            rule.pen = {kQuietColour, 15, platform::PenStyle::Solid};
        }
        platform::ReportItem& number =
            page.AddLabel(left, wide ? kLandscapeFootTop : kFootTop, width, 5,
                          "Sivu " + std::to_string(i + 1) + "/" + std::to_string(count));
        number.font = {kGuideFont, 8, false, false, false, kQuietColour};
        number.alignment = platform::TextAlign::Center;
    }
}

}  // namespace

Guide LayOutGuide(const std::vector<Block>& blocks, const std::string& runningHead,
                  const std::map<std::string, platform::Bitmap>& pictures) {
    Guide guide;
    platform::Report& report = guide.report;
    report.title = runningHead;
    Pages pages(report);
    std::vector<Laid> laid;
    int pictureNumber = 0;
    for (const Block& b : blocks)
        laid.push_back(LayOutBlock(b, b.kind == BlockKind::Picture ? ++pictureNumber : 0, pictures));

    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        const double space = SpaceBetween(i > 0 ? &blocks[i - 1] : nullptr, b);
        // A section does not begin before the landscape pages of the one before it: its text
        // ends the page, so that its pictures are not pages away from it.
        if (b.kind == BlockKind::Heading && pages.LandscapeWaits() && !pages.AtTop()) pages.NewPage();
        // A heading or a term stays on the page with the start of what it heads, through a
        // subheading or term straight under it.
        const auto keepsWithNext = [&blocks](std::size_t k) {
            const Block& kb = blocks[k];
            return kb.kind == BlockKind::Heading || kb.kind == BlockKind::Subheading ||
                   (kb.kind == BlockKind::Paragraph && kb.term);
        };
        if (keepsWithNext(i) && i + 1 < blocks.size() && !pages.AtTop()) {
            double need = space;
            for (std::size_t k = i;;) {
                need += LinesHeight(*laid[k].lines, 0, laid[k].lines->size());
                if (k + 1 >= blocks.size()) break;
                need += SpaceBetween(&blocks[k], blocks[k + 1]);
                // A picture under it that will wait for the next page leaves it with the text after.
                std::size_t next = k + 1;
                while (next < blocks.size() && blocks[next].kind == BlockKind::Picture &&
                       pages.WouldWait(laid[next], need))
                    ++next;
                if (next >= blocks.size()) break;
                if (keepsWithNext(next)) {
                    k = next;
                    continue;
                }
                need += HeadOfBlock(laid[next]);
                break;
            }
            // Twice where the pictures that waited for the new page leave too little of it.
            while (need > pages.Room() && !pages.AtTop()) pages.NewPage();
        }
        // The space above the block, after any new page with the pictures that waited for it; a
        // picture that waits for the next page takes none here.
        if (b.kind != BlockKind::Picture || !pages.WouldWait(laid[i], space)) pages.Space(space);
        if (b.kind == BlockKind::Picture) {
            pages.Picture(laid[i]);
        } else {
            PlaceText(pages, laid[i]);
        }
        if (b.kind == BlockKind::Title) {
            // A rule under the title on page 1.
            pages.Advance(1.5);
            platform::ReportItem& rule =
                pages.Current().AddShape(kLeft, pages.Y(), kWidth, 0, platform::ReportShape::HorizontalLine);
            rule.pen = {{0x1F, 0x3A, 0x68}, 40, platform::PenStyle::Solid};
            pages.Advance(4.0);
        }
    }
    pages.Finish();
    guide.landscape = pages.Landscape();
    AddPageFurniture(report, runningHead, guide.landscape);
    return guide;
}

bool SaveGuidePdf(const Guide& guide, const std::filesystem::path& path) {
    const platform::Report& report = guide.report;
    if (report.PageCount() == 0) return false;
    platform::PdfFileSink sink(path, report.title);
    for (int i = 0; i < report.PageCount(); ++i) {
        const bool wide = guide.landscape[static_cast<std::size_t>(i)];
        platform::Canvas* canvas = sink.BeginPage(wide ? kLandscapeWidth : report.pageWidthMm,
                                                  wide ? kLandscapeHeight : report.pageHeightMm);
        if (canvas == nullptr) {
            sink.Finish();
            return false;
        }
        // The windows' pictures kept pixel for pixel: the PDF writer's default JPEG blurs their
        // small text. It asks the painter at the moment a picture is drawn, and the canvas hands
        // the painter back its own state after every item, so the items go one at a time, each
        // after the request.
        auto* painted = dynamic_cast<platform::PainterCanvas*>(canvas);
        for (const platform::ReportItem& item : report.Page(i)->items) {
            platform::Report one;
            one.AddPage().items.push_back(item);
            if (painted != nullptr) painted->Painter().setRenderHint(QPainter::LosslessImageRendering);
            one.DrawPage(*canvas, 0);
        }
        sink.EndPage();
    }
    return sink.Finish();
}

}  // namespace docpdf
