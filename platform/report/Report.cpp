/*
 * Builds report pages out of positioned items and draws them on a canvas in the page mapping.
 * Pages hold items whose boxes are in millimetres; at draw time DrawItem turns each box into
 * logical units and draws the item by its kind, and text items go through MemoDocument and the
 * rich-text layout so that they wrap and align as rich text does. AddRichText lays a document out
 * once, splits its lines across pages, and gives each page an item that shares those laid-out
 * lines and shows only its own range of them.
 */
#include "platform/report/Report.h"

#include "platform/graphics/RecordingCanvas.h"
#include "platform/report/PageSink.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

Rect ToRect(const MmRect& r) { return MmBox(r.left, r.top, r.width, r.height); }

// The memo's lines as rich text in the item's font, so they wrap as rich text does.
RichDocument MemoDocument(const ReportItem& item, const std::vector<std::string>& lines) {
    RichDocument doc;
    doc.fonts = {item.font.family};
    RichFormat f;
    // Sizes are in half points, so a 10 pt font becomes 20.
    f.halfPoints = item.font.size * 2;
    f.bold = item.font.bold;
    f.italic = item.font.italic;
    f.underline = item.font.underline;
    f.color = RichRgb(item.font.color.r, item.font.color.g, item.font.color.b);
    const RichAlignment align = item.alignment == TextAlign::Center  ? RichAlignment::Center
                                : item.alignment == TextAlign::Right ? RichAlignment::Right
                                                                     : RichAlignment::Left;
    // Each line becomes its own paragraph with the same format, so the alignment has to be set on
    // every paragraph.
    for (const std::string& line : lines) {
        doc.AddLine(line, f);
        doc.paragraphs.back().alignment = align;
    }
    return doc;
}

// The item with its font made smaller, a point at a time, until its lines fit the box's height
// (not below kMinShrunkFontSize).
ReportItem ShrunkToFit(Canvas& canvas, const ReportItem& item, const std::vector<std::string>& lines,
                       int width, int height) {
    ReportItem fitted = item;
    // The loop stops at kMinShrunkFontSize even when the text still does not fit, and the clip set
    // by DrawText then cuts what overflows.
    while (fitted.font.size > kMinShrunkFontSize) {
        const RichTextLines laid =
            LayoutRichText(canvas, MemoDocument(fitted, lines), fitted.wordWrap ? width : 1 << 28);
        if (laid.Height(0, laid.size()) <= height) break;
        --fitted.font.size;
    }
    return fitted;
}

void DrawText(Canvas& canvas, const ReportItem& shown, const std::vector<std::string>& lines) {
    const Rect box = ToRect(shown.box);
    canvas.SaveState();
    canvas.IntersectClipRect(box.left, box.top, box.right, box.bottom);
    const int width = box.right - box.left;
    // The height is taken with abs because in the page mapping y goes up: a box from 20 mm to 30
    // mm down runs from -2000 to -3000, and its height is 1000.
    const ReportItem item =
        shown.shrinkToFit ? ShrunkToFit(canvas, shown, lines, width, std::abs(box.bottom - box.top)) : shown;
    if (item.wordWrap) {
        DrawRichTextLines(canvas, LayoutRichText(canvas, MemoDocument(item, lines), width), 0, box);
    } else {
        // Without word wrap a line is laid out as wide as it needs and cut by the clip; a centred
        // or right-aligned line is moved within the box by its own width.
        ReportItem left = item;
        left.alignment = TextAlign::Left;
        RichTextLines laid = LayoutRichText(canvas, MemoDocument(left, lines), 1 << 28);
        if (item.alignment != TextAlign::Left) {
            for (RichLine& line : laid.lines) {
                if (line.fragments.empty()) continue;
                const RichFragment& last = line.fragments.back();
                canvas.SetFont(last.font);
                // The line's used width is where its last fragment ends, since fragments are
                // placed left to right.
                const int used = last.x + canvas.TextWidth(last.text);
                // With a box 5000 units wide and a line using 3000, Right shifts the line by 2000
                // and Center by 1000. A line wider than the box gets a negative shift and is cut
                // by the clip on both sides.
                const int shift = item.alignment == TextAlign::Right ? width - used : (width - used) / 2;
                for (RichFragment& f : line.fragments) f.x += shift;
            }
        }
        DrawRichTextLines(canvas, laid, 0, box);
    }
    canvas.RestoreState();
}

void DrawItem(Canvas& canvas, const ReportItem& item) {
    const Rect box = ToRect(item.box);
    canvas.SaveState();
    canvas.SetPen(item.pen);
    switch (item.kind) {
        case ReportItemKind::Label:
        case ReportItemKind::Memo:
            // A Clear brush means no background, so the text is drawn straight over whatever lies
            // beneath it.
            if (item.brush.style != BrushStyle::Clear) {
                canvas.SetBrush(item.brush);
                canvas.FillRect(box.left, box.top, box.right, box.bottom);
            }
            DrawText(canvas, item, item.kind == ReportItemKind::Label ? std::vector<std::string>{item.caption} : item.lines);
            break;
        case ReportItemKind::Shape:
            canvas.SetBrush(item.brush);
            switch (item.shape) {
                case ReportShape::Rectangle: canvas.Rectangle(box.left, box.top, box.right, box.bottom); break;
                case ReportShape::Ellipse: canvas.Ellipse(box.left, box.top, box.right, box.bottom); break;
                case ReportShape::HorizontalLine: {
                    // A line shape is drawn through the middle of its box, so the box's other
                    // dimension only decides where that line sits.
                    const int y = (box.top + box.bottom) / 2;
                    canvas.MoveTo(box.left, y);
                    canvas.LineTo(box.right, y);
                    break;
                }
                case ReportShape::VerticalLine: {
                    const int x = (box.left + box.right) / 2;
                    canvas.MoveTo(x, box.top);
                    canvas.LineTo(x, box.bottom);
                    break;
                }
            }
            break;
        case ReportItemKind::Image:
            if (item.picture && item.picture->Width() > 0 && item.picture->Height() > 0) {
                // This starts from the box size, which is kept as it is when the picture is
                // stretched without keeping its aspect ratio.
                double w = item.box.width, h = item.box.height;
                const double ownW = MmFromPixels(item.picture->Width()), ownH = MmFromPixels(item.picture->Height());
                if (!item.stretch) {
                    w = ownW;
                    h = ownH;
                } else if (item.keepAspectRatio) {
                    // Using the smaller ratio keeps the picture inside the box. For a 40×20 mm box
                    // and a 20×20 mm picture, s is min(2, 1) = 1, so the picture stays 20×20 and
                    // centring moves it 10 mm to the right.
                    const double s = std::min(item.box.width / ownW, item.box.height / ownH);
                    w = ownW * s;
                    h = ownH * s;
                }
                double x = item.box.left, y = item.box.top;
                if (item.center) {
                    x += (item.box.width - w) / 2;
                    y += (item.box.height - h) / 2;
                }
                const Rect r = MmBox(x, y, w, h);
                canvas.StretchDraw(r.left, r.top, r.right, r.bottom, *item.picture);
            }
            break;
        case ReportItemKind::Chart:
            if (item.chart) item.chart->Draw(canvas, box);
            break;
        case ReportItemKind::RichText:
            if (item.richLines) {
                RichTextLines part;
                part.width = item.richLines->width;
                // The range is clamped to the lines that exist, and from never goes past end, so
                // indices that are out of range draw nothing instead of reading past the lines.
                const std::size_t end = std::min(item.endLine, item.richLines->size());
                const std::size_t from = std::min(item.firstLine, end);
                part.lines.assign(item.richLines->lines.begin() + static_cast<long>(from),
                                  item.richLines->lines.begin() + static_cast<long>(end));
                // The bottom is the top minus the part's height, because y goes up in the page
                // mapping.
                DrawRichTextLines(canvas, part, 0, Rect{box.left, box.top, box.right, box.top - part.Height(0, part.size()) - 1});
            }
            break;
    }
    if (item.frame) {
        // The Clear brush makes the frame an outline only. It is drawn after the content, so it
        // lies on top of it.
        canvas.SetBrush({colors::kWhite, BrushStyle::Clear});
        canvas.Rectangle(box.left, box.top, box.right, box.bottom);
    }
    canvas.RestoreState();
}

}  // namespace

ReportItem& ReportPage::AddLabel(double left, double top, double width, double height, const std::string& caption) {
    ReportItem item;
    item.kind = ReportItemKind::Label;
    item.box = {left, top, width, height};
    item.caption = caption;
    // A label is a single line that is cut by its box and never wraps.
    item.wordWrap = false;
    items.push_back(std::move(item));
    return items.back();
}

ReportItem& ReportPage::AddMemo(double left, double top, double width, double height,
                                const std::vector<std::string>& lines) {
    ReportItem item;
    item.kind = ReportItemKind::Memo;
    item.box = {left, top, width, height};
    item.lines = lines;
    items.push_back(std::move(item));
    return items.back();
}

ReportItem& ReportPage::AddShape(double left, double top, double width, double height, ReportShape shape) {
    ReportItem item;
    item.kind = ReportItemKind::Shape;
    item.box = {left, top, width, height};
    item.shape = shape;
    items.push_back(std::move(item));
    return items.back();
}

ReportItem& ReportPage::AddImage(double left, double top, double width, double height, const Bitmap& picture) {
    ReportItem item;
    item.kind = ReportItemKind::Image;
    item.box = {left, top, width, height};
    item.picture = std::make_shared<const Bitmap>(picture);
    items.push_back(std::move(item));
    return items.back();
}

ReportItem& ReportPage::AddChart(double left, double top, double width, double height,
                                 std::shared_ptr<const Chart> chart) {
    ReportItem item;
    item.kind = ReportItemKind::Chart;
    item.box = {left, top, width, height};
    item.chart = std::move(chart);
    items.push_back(std::move(item));
    return items.back();
}

// This returns the first item with the name, or nullptr when there is none.
ReportItem* ReportPage::Find(std::string_view name) {
    for (ReportItem& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

const ReportItem* ReportPage::Find(std::string_view name) const {
    // The const overload reuses the non-const search and hands back its pointer as const.
    return const_cast<ReportPage*>(this)->Find(name);
}

ReportPage& Report::AddPage() {
    pages_.emplace_back();
    return pages_.back();
}

ReportPage* Report::Page(int index) {
    // An index outside the pages gives nullptr, so DrawPage draws nothing for it.
    return index >= 0 && index < PageCount() ? &pages_[static_cast<std::size_t>(index)] : nullptr;
}

const ReportPage* Report::Page(int index) const {
    return index >= 0 && index < PageCount() ? &pages_[static_cast<std::size_t>(index)] : nullptr;
}

int Report::AddRichText(const RichDocument& text, int pageIndex, const MmRect& firstBox, const MmRect& nextBox) {
    // A negative index is treated as 0, and empty pages are added until the starting page exists.
    pageIndex = std::max(0, pageIndex);
    while (PageCount() <= pageIndex) AddPage();
    // Measured in the page mapping, as every page is drawn.
    RecordingCanvas measure;
    measure.SetMapMode(MapMode::HiMetric);
    // The text is laid out once, at the first box's width, and that layout is shared by every item
    // made below.
    auto lines = std::make_shared<const RichTextLines>(LayoutRichText(measure, text, MmX(firstBox.width)));
    // Each entry is a range of lines: the first range fits the first box's height and later ranges
    // fit the next box's height.
    const auto pages = PaginateLines(*lines, MmX(firstBox.height), MmX(nextBox.height));
    int page = pageIndex;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            ++page;
            if (PageCount() <= page) AddPage();
        }
        ReportItem item;
        item.kind = ReportItemKind::RichText;
        // Later pages keep the first box's width because the lines were already wrapped to it.
        // Only the position and height come from nextBox.
        item.box = i == 0 ? firstBox : MmRect{nextBox.left, nextBox.top, firstBox.width, nextBox.height};
        item.richLines = lines;
        item.firstLine = pages[i].first;
        item.endLine = pages[i].second;
        pages_[static_cast<std::size_t>(page)].items.push_back(std::move(item));
    }
    // This returns the last page the text reaches. When there are no ranges at all, it returns the
    // starting page.
    return page;
}

void Report::DrawPage(Canvas& canvas, int index) const {
    const ReportPage* page = Page(index);
    if (page == nullptr) return;
    // Items are drawn in the order they were added, so later items cover earlier ones.
    for (const ReportItem& item : page->items) DrawItem(canvas, item);
}

}  // namespace platform
