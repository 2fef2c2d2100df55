#pragma once
// The PDF engine of the report program: documents of pages with margins, a header and a footer
// band, text, paragraphs, rich text, lines, shapes and pictures, written to a PDF file.
//
//   platform::PdfEngine pdf;
//   pdf.FileName = "raportti.pdf";
//   pdf.BeginDoc();
//   pdf.BeginFooter(); pdf.TextOut(0, 2, "Sivu <%Pg#%> / <%PgCnt%>"); pdf.EndFooter();
//   pdf.Font.Size = 12; pdf.TextOut(10, 10, "Otsikko");
//   pdf.NewPage(); ...
//   int rc = pdf.EndDoc();   // 0 written, negative on failure (below)
//
// Units are millimetres (96 dpi pictures give their size at InputXRes). Positions are relative to
// the band being drawn: the body band starts at the left margin below the top margin and the
// header; between BeginHeader and EndHeader the header band (below the top margin), between
// BeginFooter and EndFooter the footer band (above the bottom margin). What a header or footer
// block draws goes on the page where it was given and on every page after it. Texts are Windows-1252; the forms
// "<%Pg#%>", "<%PgCnt%>", "<%ShortDate%>" and "<%ShortTime%>" in a text become the page number,
// the page count, the date (d.M.yyyy) and the time (H.mm) when the document is written.
//
// Pages are kept until EndDoc, which writes the whole file through a temporary file beside it and
// renames it into place, so a failed run never leaves a half-written PDF under the final name.
//
// The drawing operations return false, and draw nothing, when a position or size lies beyond what
// the page can hold (kPageReachMm from the paper's corner, platform/report/PageSink.h): such a
// value comes from a script's arithmetic, and drawn at the paper's edge it would pass for a result.
// A line of text is kept only as far as it can reach the paper: a text of megabytes drawn on one
// line shows a hundred characters or so, and laying out the rest would take minutes. Whether a
// text reaches past the paper, so that some of it does not show, is told (TextPastPaper).

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/richtext/RichDocument.h"
#include "platform/richtext/RichTextLayout.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class PageSink;
class RecordingCanvas;

enum class PdfPenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class PdfBrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

struct PdfFont {
    // The largest size drawn (a letter of 1000 points is a third of a metre high); a larger Size
    // is drawn at this size.
    static constexpr int kMaxSize = 1000;
    std::string Name = "MS Sans Serif";
    int Size = 8;             // points, 1 to kMaxSize (the engine's default font is 11 pixels high at 96 dpi)
    RichColor Color = 0;      // red + 256 green + 65536 blue
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
};

struct PdfPen {
    RichColor Color = 0;
    PdfPenStyle Style = PdfPenStyle::Solid;
    int Width = 1;            // pixels at InputXRes
};

struct PdfBrush {
    RichColor Color = 0xFFFFFF;
    PdfBrushStyle Style = PdfBrushStyle::Solid;
};

struct PdfImageSettings {
    bool AutoSize = false;        // a picture in a rectangle keeps its own size at the rectangle's corner
    bool Center = false;          // centred in the rectangle
    bool Frame = false;           // the rectangle framed with the pen
    bool Stretch = true;          // scaled to the rectangle
    bool KeepAspectRatio = false; // when stretched, scaled to fit without distortion
};

// Page settings in millimetres.
struct PdfPage {
    double Width = 210.0;
    double Height = 297.000254000508;
    double TopMargin = 10.0;
    double BottomMargin = 10.0;
    double LeftMargin = 10.0;
    double RightMargin = 10.0;
    double HeaderHeight = 10.0;
    double FooterHeight = 10.0;
};

struct PdfPreferences {
    bool OpenAfterCreate = false;  // EndDoc hands the written file to OpenDocument
};

// Result codes of BeginDoc and EndDoc.
enum PdfResult {
    kPdfOk = 0,
    kPdfNoFileName = -1,    // FileName is empty
    kPdfNotOpen = -2,       // EndDoc without BeginDoc
    kPdfWriteFailed = -3,   // the file could not be written; an earlier file of that name is kept,
                            // and LastWriteError (platform/core/SafeFile.h) says why
};

class PdfEngine {
public:
    PdfEngine();
    ~PdfEngine();
    PdfEngine(const PdfEngine&) = delete;
    PdfEngine& operator=(const PdfEngine&) = delete;

    // Properties, read when an operation is recorded.
    PdfFont Font;
    PdfPen Pen;
    PdfBrush Brush;
    PdfImageSettings ImageSettings;
    RichColor BackgroundColor = 0xFFFFFF;  // paper colour of every page
    std::string FileName;
    PdfPreferences Preferences;
    PdfPage Page;
    int InputXRes = 96;
    int InputYRes = 96;
    // How the written file is opened when Preferences.OpenAfterCreate is on (the program hands it
    // to the shell service); nothing is opened without it.
    std::function<void(const std::string& fileName)> OpenDocument;

    // Starts a document for FileName; a document still open is ended (written) first. [file]
    int BeginDoc();
    int EndDoc();  // [file]
    // Ends the document onto any page sink (a printer, page images, a test's recorder) instead of
    // the file; FileName and OpenAfterCreate are not used.
    int EndDoc(PageSink& sink);
    // Drops the open document without writing anything (a run that was cut off before the
    // document ended); the file is not touched.
    void CancelDoc();
    bool IsOpen() const { return open_; }
    void NewPage();
    int PageCount() const { return static_cast<int>(pages_.size()); }

    // A tab goes on to the next stop every half inch from the text's start, as in a paragraph.
    bool TextOut(double x, double y, const std::string& text);
    double TextWidth(const std::string& text);
    // Text whose point `anchor` of its width (0 left, 0.5 centre, 1 right) lies at x. A text that
    // holds page-number forms is measured with both forms replaced by the digits of the
    // document's page count, and the date and time forms by their values, so that it sits at one
    // place on every page and where a plain text of its printed width would sit. In a paragraph, a
    // text wider than the band starts at the band's left edge and wraps.
    bool TextOutAnchored(double x, double y, const std::string& text, double anchor);
    // Text given between BeginPara and EndPara is wrapped at the band's right edge and goes on
    // below, on new pages when the band is full.
    void BeginPara();
    void EndPara();
    // Whether the last text drawn (TextOut, TextOutAnchored) reaches past the paper's edge, so
    // that some of it does not show: placed beyond an edge, running past one, or carried past it
    // by a tab; in a paragraph, one that begins off the paper or right of the band.
    bool TextPastPaper() const { return textPastPaper_; }
    // Whether some of the last shape, picture or rich text drawn does not show: it reaches past
    // the paper's edge, or (rich text) its box holds no room for some of its lines.
    bool DrawingCut() const { return drawingCut_; }

    bool Line(double x1, double y1, double x2, double y2);
    bool Rectangle(double x1, double y1, double x2, double y2, bool filled);
    bool Ellipse(double x1, double y1, double x2, double y2, bool filled);
    // The points 0 to lastIndex (mm pairs), closed; nothing for fewer than two points.
    bool Polygon(const std::vector<std::pair<double, double>>& points, int lastIndex, bool filled);

    // The document keeps a copy of the picture until it is written; std::bad_alloc when memory
    // cannot hold it (nothing is recorded then).
    // A picture at its own size (InputXRes, InputYRes) with its top-left corner at (x, y).
    bool DrawImage(double x, double y, const Bitmap& picture);
    // A picture in a rectangle, placed by ImageSettings.
    bool DrawImage(double x1, double y1, double x2, double y2, const Bitmap& picture);
    // Rich text in a rectangle, characters startPos to endPos (-1: to the end; every paragraph
    // counts one character for its break), on a background colour (0xFFFFFF: none). Text longer
    // than the rectangle goes on over new pages, in the same columns from the band's top down to
    // the rectangle's bottom.
    bool DrawRichText(const RichDocument& text, double x1, double y1, double x2, double y2, int startPos,
                      int endPos, RichColor backgroundColor);

    void BeginHeader();
    void EndHeader();
    void BeginFooter();
    void EndFooter();

    // Band sizes in mm from the page settings.
    double BandWidth() const;
    double BandHeight() const;

private:
    enum class Band { Body, Header, Footer };
    struct PageInfo {
        int number = 1;
        int count = 1;
        std::string date;
        std::string time;
    };
    using Op = std::function<void(Canvas&, const PageInfo&)>;
    struct BandOps {
        int firstPage = 0;  // drawn from this page on
        std::vector<Op> ops;
    };

    void Record(Op op);
    // Whether a point (mm in the band being drawn) lies within the page's reach.
    bool OnPage(double x, double y) const;
    // Origin of the band being drawn, in mm from the paper's top-left corner.
    std::pair<double, double> Origin() const;
    platform::Font CanvasFont() const;
    // The part of a long text that can reach the paper when it is drawn from its start (or, for a
    // text that ends at its place, from its end): `room` page units of it, and some more.
    std::string ReachingPart(const std::string& text, long long room, bool fromEnd);
    // Texts up to this many characters are kept whole, whatever their place.
    static constexpr std::size_t kShortText = 256;
    // Long texts are measured in pieces of this many characters.
    static constexpr std::size_t kMeasurePiece = 4096;
    // A line of text at (lx, ly) in the page mapping, its forms filled in for each page.
    void RecordText(int lx, int ly, const platform::Font& font, std::string text);
    // The text as one paragraph in the engine's font.
    RichDocument Paragraph(const std::string& text) const;
    // A line of text holding tabs, laid out as a paragraph lays out its line; `anchor` as for
    // TextOutAnchored.
    bool TabbedText(double x, double y, const std::string& text, double anchor);
    // The width of a text as printed, its page forms as on a one-page document's page.
    long long PrintedWidth(const std::string& text, const platform::Font& font);
    // Notes whether a line of text from `left` to `right` with its top at `top` (page mapping)
    // reaches past the paper.
    void NoteTextPlace(long long left, long long right, int top, const platform::Font& font);
    platform::Pen CanvasPen() const;
    platform::Brush CanvasBrush(bool filled) const;
    void RecordImage(double x, double y, double width, double height, const Bitmap& picture);
    void DrawRichLines(const RichDocument& doc, double x1, double y1, double x2, double y2, double nextTop,
                       RichColor background);

    bool open_ = false;
    std::string openFileName_;  // FileName when the open document was begun
    Band band_ = Band::Body;
    bool inPara_ = false;
    bool textPastPaper_ = false;
    bool drawingCut_ = false;
    // Notes whether the box from (x1, y1) to (x2, y2), mm in the band being drawn, reaches past
    // the paper.
    void NoteDrawingPlace(double x1, double y1, double x2, double y2);
    std::vector<std::vector<Op>> pages_;
    std::vector<BandOps> headers_;
    std::vector<BandOps> footers_;
    std::unique_ptr<RecordingCanvas> measure_;  // text is measured in the page mapping
};

// The placeholders of a text replaced for one page.
std::string ExpandPagePlaceholders(const std::string& text, int page, int count, const std::string& date,
                                   const std::string& time);

}  // namespace platform
