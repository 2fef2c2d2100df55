#pragma once
// A printed report: pages of paper (A4 portrait unless told) holding labels, memos, framed
// shapes, pictures, charts and rich text, placed in millimetres from the paper's top-left corner.
// The same pages go to the preview window, a printer or a PDF file (ReportOutput.h).
//
//   platform::Report report;
//   report.title = "Energialaskelma";
//   platform::ReportPage& page = report.AddPage();
//   page.AddLabel(MmFromPixels(24), MmFromPixels(8), 90, 14, "Kohde").frame = true;
//   page.AddMemo(10, 40, 60, 50, {"U-arvo", "Paksuus"});
//   page.AddChart(10, 100, 100, 150, chart);          // a platform::Chart, drawn when printed
//   report.AddRichText(text, 0, {10, 160, 190, 120}, {10, 20, 190, 257});  // goes on over new pages
//
// Texts are Windows-1252. Positions of the programs' 96-dpi forms convert with MmFromPixels.

#include "platform/chart/Chart.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/richtext/RichDocument.h"
#include "platform/richtext/RichTextLayout.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Pixels of a 96-dpi form to millimetres.
constexpr double MmFromPixels(double pixels) { return pixels * 25.4 / 96.0; }

// A box in millimetres from the paper's top-left corner.
struct MmRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

enum class ReportItemKind { Label, Memo, Shape, Image, Chart, RichText };
enum class ReportShape { Rectangle, Ellipse, HorizontalLine, VerticalLine };

// The smallest font a memo that shrinks to fit its box is drawn in.
constexpr int kMinShrunkFontSize = 6;

struct ReportItem {
    ReportItemKind kind = ReportItemKind::Label;
    std::string name;  // the program's name for the item, so it can find and fill it later
    MmRect box;
    Font font{"Arial", 10};
    TextAlign alignment = TextAlign::Left;
    bool frame = false;       // a frame around the box in the pen
    Pen pen;                  // frame and shape outline; width in 0.01 mm (0: one pixel)
    Brush brush{colors::kWhite, BrushStyle::Clear};  // background of text boxes, fill of shapes
    // Label: one line; Memo: lines, wrapped at the box's width when wordWrap is on.
    std::string caption;
    std::vector<std::string> lines;
    bool wordWrap = true;
    // Memo: when its lines are taller than the box, they are drawn in a smaller font (down to
    // kMinShrunkFontSize points) rather than cut off at the foot; memos of one table that hold the
    // same number of lines shrink alike, so their rows stay level.
    bool shrinkToFit = false;
    ReportShape shape = ReportShape::Rectangle;
    // Image: the picture, stretched to the box or at its own size (96 dpi) at the top-left.
    std::shared_ptr<const Bitmap> picture;
    bool stretch = true;
    bool keepAspectRatio = false;
    bool center = false;
    std::shared_ptr<const Chart> chart;
    // Rich text: the lines [firstLine, endLine) of a laid-out text.
    std::shared_ptr<const RichTextLines> richLines;
    std::size_t firstLine = 0;
    std::size_t endLine = 0;
};

class ReportPage {
public:
    ReportItem& AddLabel(double left, double top, double width, double height, const std::string& caption);
    ReportItem& AddMemo(double left, double top, double width, double height, const std::vector<std::string>& lines);
    ReportItem& AddShape(double left, double top, double width, double height, ReportShape shape);
    ReportItem& AddImage(double left, double top, double width, double height, const Bitmap& picture);
    ReportItem& AddChart(double left, double top, double width, double height, std::shared_ptr<const Chart> chart);
    // The first item of that name; nullptr when there is none.
    ReportItem* Find(std::string_view name);
    const ReportItem* Find(std::string_view name) const;
    std::vector<ReportItem> items;
};

class Report {
public:
    std::string title;               // the preview window's caption and the PDF's title
    double pageWidthMm = 210.0;      // A4 portrait
    double pageHeightMm = 297.0;

    ReportPage& AddPage();
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // nullptr out of range.
    ReportPage* Page(int index);
    const ReportPage* Page(int index) const;
    void Clear() { pages_.clear(); }

    // Rich text from page `pageIndex` (added when missing) in `firstBox`; what does not fit goes
    // on in `nextBox` of new pages after it (pages are added as needed, or the following existing
    // pages are used). Returns the index of the last page used.
    int AddRichText(const RichDocument& text, int pageIndex, const MmRect& firstBox, const MmRect& nextBox);

    // Draws page `index` on a canvas in the page mapping (PageSink.h); nothing out of range.
    void DrawPage(Canvas& canvas, int index) const;

private:
    std::vector<ReportPage> pages_;
};

}  // namespace platform
