#include "sivuri/ui/PdfCommandPlayer.h"

#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/cp1252.h"
#include "platform/graphics/Bitmap.h"
#include "platform/report/PageSink.h"
#include "platform/richtext/RichDocument.h"
#include "platform/richtext/RtfReader.h"
#include "sivuri/script/EnglishReasons.h"
#include "sivuri/script/ScriptText.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <set>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The characters besides '?' that no Windows file name holds; '/' and '\' part its folders.
constexpr std::string_view kNotInWindowsNames = "<>:\"|*";

// The bytes of a text that name no letter (NoLetter), each once, in order, with what it is; empty
// when there are none. In a text the PDF shows them as blanks. With `windowsName`, also the
// characters that no Windows file name holds.
std::string BlankBytes(std::string_view text, bool tabToo = false, bool windowsName = false) {
    std::set<unsigned char> found;
    for (const char c : text)
        if (NoLetter(c, tabToo) || (windowsName && kNotInWindowsNames.find(c) != std::string_view::npos))
            found.insert(static_cast<unsigned char>(c));
    std::string out;
    for (const unsigned char b : found) {
        const std::string number = ByteNumber(b);
        const Said what = kNotInWindowsNames.find(static_cast<char>(b)) != std::string_view::npos
                              ? Say(Reason::kWindowsNameCharacter, {std::string(1, static_cast<char>(b))})
                          : b < 0x20 || b == 0x7F ? Say(Reason::kControlByte, {number})
                                                  : Say(Reason::kUndefinedByte, {number});
        out += (out.empty() ? "" : ", ") + what.Text();
    }
    return out;
}

// What keeps a file from being read: the platform's reason when the file itself is at fault
// (empty, a folder, no permission), else what the reader found.
std::string ContentReason(const std::string& file, const Said& found) {
    const std::string reason = platform::ReadFailureReason(file);
    return reason.empty() ? found.Text() : InEnglish(reason);
}

// A document that could not be written, with the platform's reason, and that an earlier file of
// its name is unchanged when there is one.
Said NotWritten(const std::string& file, int osError) {
    return Say(platform::FileExists(file) ? Reason::kNotWrittenEarlierKept : Reason::kNotWritten,
               {file, InEnglish(platform::WriteFailureReason(file, osError))});
}

}  // namespace

// Whether the file's first 64 kB hold a NUL byte: then it is no text and no rich text, whatever
// the reader would make of it.
static bool HoldsNul(const std::string& file) {
    std::ifstream in(platform::NativePath(file), std::ios::binary);
    std::string bytes(64 * 1024, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes.find('\0') != std::string::npos;
}

namespace {

// A file that is not there as a file: "missing", or what is there instead (a folder ...).
Said Unreadable(Reason missing, Reason unreadable, const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::exists(platform::NativePath(file), ec)) return Say(missing, {file});
    return Say(unreadable, {file, InEnglish(platform::ReadFailureReason(file))});
}

// What a library writes straight onto standard error while a picture is read: libpng's messages
// about a damaged file reach no handler of the program's, and would stand on standard error
// without the program's name. Kept instead, to be told as the reason the picture was not drawn.
// The pipe never blocks the writer: what does not fit is dropped.
class StderrCapture {
  public:
    StderrCapture() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
        std::fflush(stderr);
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved_ < 0 || ::dup2(ends[1], STDERR_FILENO) < 0) {
            if (saved_ >= 0) ::close(saved_);
            saved_ = -1;
            ::close(ends[0]);
        } else {
            read_ = ends[0];
        }
        ::close(ends[1]);
    }
    ~StderrCapture() {
        Restore();
        if (read_ >= 0) ::close(read_);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Puts standard error back and gives what was written meanwhile, its lines joined by blanks.
    std::string Take() {
        Restore();
        std::string text;
        char buffer[1024];
        ssize_t n;
        while (read_ >= 0 && (n = ::read(read_, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
        for (char& c : text)
            if (c == '\n' || c == '\r') c = ' ';
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }

  private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    int saved_ = -1;
    int read_ = -1;
};

}  // namespace

PdfCommandPlayer::PdfCommandPlayer(const ZELtulkki& interpreter, platform::PdfEngine& engine)
    : interpreter_(interpreter), engine_(engine) {}

void PdfCommandPlayer::ReplacePlaceholders(std::string& text) {
    ReplaceAll(text, "<PAGE>", "<%Pg#%>");
    ReplaceAll(text, "<PAGECOUNT>", "<%PgCnt%>");
    ReplaceAll(text, "<DATE>", "<%ShortDate%>");
    ReplaceAll(text, "<TIME>", "<%ShortTime%>");
}

void PdfCommandPlayer::ComputeBand() {
    const platform::PdfPage& p = engine_.Page;
    bandWidth_ = p.Width - p.LeftMargin - p.RightMargin;
    bandHeight_ = p.Height - p.TopMargin - p.BottomMargin - p.HeaderHeight - p.FooterHeight;
    richX2_ = bandWidth_ - 2.0;
    richY2_ = bandHeight_ - 2.0;
}

std::string PdfCommandPlayer::FileOf(int row) const {
    const char* text = interpreter_.pdfCommands.GetText(row, 0);
    std::string name = text ? text : "";
    if (!ZELtulkki::IsAbsoluteName(name))
        interpreter_.ResolvePath(name, ZELtulkki::kProgramFolder, ZELtulkki::kResolveAlways);
    return name;
}

void PdfCommandPlayer::Play() {
    ComputeBand();
    richX1_ = richY1_ = 1.0;
    alignment_ = 1;
    coordinates_.clear();
    openDocuments_ = 0;
    openRow_ = -1;
    bandRow_ = -1;
    noDocument_ = NoDocument::NotBegun;
    cutDocument_.clear();
    failure_.clear();
    // A run that stopped before its end recorded the document open then only in part, and it is
    // not written: the records after the last one that ends a document (PDFEndDoc, or PDFBeginDoc,
    // which ends the one open) are not drawn, however many the run recorded before it stopped.
    const int count = interpreter_.Cut() ? EndOfLastDocument() : interpreter_.pdfCommands.count;
    int row = 0;
    // Anything that throws (memory running out) ends the play at its command: the documents
    // written before it stay, the one open then is not written.
    try {
        for (; row < count; ++row) PlayRecord(row);
        if (openDocuments_ > 0) {
            if (interpreter_.Cut())
                DropCutDocument();
            else
                EndOpenDocument();
        }
    } catch (...) {
        const std::string why = ZELtulkki::StopReason(std::current_exception());
        failure_ = row < count ? LineText(row, Say(Reason::kRunStopped, {why}))
                               : Say(Reason::kRunStoppedWhileWriting, {why, engine_.FileName}).Text();
        if (openDocuments_ > 0) DropCutDocument();
    }
    coordinates_.clear();
}

int PdfCommandPlayer::EndOfLastDocument() const {
    for (int row = interpreter_.pdfCommands.count; row > 0; --row)
        if (const int code = interpreter_.pdfCommands.Code(row - 1); code == 129 || code == 130) return row;
    return 0;
}

void PdfCommandPlayer::BeginDocument(int row, const std::string& fileName) {
    // The file is replaced only when the new document is written; a target that exists but is no
    // regular file (a folder, a device) is refused, and what follows has no document to go to.
    std::error_code ec;
    const std::filesystem::path target = platform::NativePath(fileName);
    const bool exists = std::filesystem::exists(target, ec);
    // A name of blanks only is no name either (a file called "   " nobody would find).
    const bool blank = target.filename().string().find_first_not_of(" \t") == std::string::npos;
    // A document under the name of the running program or of a command file of the script would
    // put a PDF in its place, and every later print job would fail: refused as a place that
    // cannot be written, what is drawn until the next document going nowhere.
    const std::string own = exists ? ScriptFileAt(target) : std::string();
    const bool regular = exists && std::filesystem::is_regular_file(target, ec);
    // Only a PDF document is replaced (or an empty file, which holds nothing): a name that is
    // mistyped or points elsewhere ("../lang001.dat") would turn any other file into a PDF.
    const std::string other = regular && own.empty() ? NoPdfReason(fileName) : "";
    // A '?' in the file's name stands where the script had a letter that Windows-1252 lacks (or is
    // one that no Windows file name holds): the document would be written under a name nobody
    // asked for.
    const bool question = target.filename().string().find('?') != std::string::npos;
    // Nor does one hold a control byte (a tab, an escape) or one of < > : " | *, and a byte that
    // Windows-1252 leaves undefined names no letter: a name that nobody could type, find again or
    // take to Windows. Only the file's own name is looked at: its folders are as the script gives
    // them ("C:\raportit\a.pdf" keeps its drive).
    const std::string noLetters = BlankBytes(target.filename().string(), true, true);
    if (blank || !own.empty() || (exists && !regular) || !other.empty() || question || !noLetters.empty()) {
        // The line is named, with the reason: the name is empty, the file is the program's or the
        // script's own, the file is no PDF, the name holds '?' or bytes that name no letter, or the
        // platform's reason from the path (a folder or a device under the name).
        failures_.push_back(LineText(
            row, blank              ? Say(Reason::kNameEmpty)
                 : !noLetters.empty() ? Say(Reason::kRefusedCharacters, {ShownBytes(fileName, true), noLetters})
                 : !own.empty()       ? Say(Reason::kRefusedOwnFile, {fileName, own})
                 : question           ? Say(Reason::kRefusedQuestionMark, {fileName})
                 : !other.empty()     ? Say(Reason::kRefusedNoPdf, {fileName, other})
                                      : NotWritten(fileName, 0)));
        if (openDocuments_ > 0) EndOpenDocument();
        noDocument_ = NoDocument::Refused;
        return;
    }
    if (openDocuments_ > 0 && engine_.IsOpen()) {
        // The engine writes a document still open before it begins the next one; do it here so
        // that its result is known.
        EndOpenDocument();
    }
    engine_.FileName = fileName;
    if (engine_.BeginDoc() == platform::kPdfOk) {
        ++openDocuments_;
        openRow_ = row;
        bandRow_ = -1;
    } else {
        noDocument_ = NoDocument::Refused;
    }
}

std::string PdfCommandPlayer::NoPdfReason(const std::string& fileName) {
    if (platform::BeginsAsPdf(fileName)) return "";
    std::error_code ec;
    if (std::filesystem::file_size(platform::NativePath(fileName), ec) == 0 && !ec) return "";
    const std::string unreadable = platform::ReadFailureReason(fileName);
    return unreadable.empty() ? Say(Reason::kNoPdfStart).Text() : InEnglish(unreadable);
}

void PdfCommandPlayer::EndOpenDocument() {
    const std::string name = engine_.FileName;
    // A header or footer left open takes everything drawn after it onto every page: named at the
    // line that began it.
    if (bandRow_ >= 0) {
        const bool header = interpreter_.pdfCommands.Code(bandRow_) == 131;
        PassedOver(bandRow_, Say(header ? Reason::kHeaderNotEnded : Reason::kFooterNotEnded));
        bandRow_ = -1;
    }
    const int result = EndDocument(engine_);
    if (openDocuments_ > 0) --openDocuments_;
    noDocument_ = NoDocument::Ended;
    if (result == platform::kPdfOk)
        ++written_;
    else if (result == platform::kPdfWriteFailed)  // the writer's reason, at the line that began the document
        failures_.push_back(openRow_ >= 0 ? LineText(openRow_, NotWritten(name, platform::LastWriteError()))
                                          : NotWritten(name, platform::LastWriteError()).Text());
}

void PdfCommandPlayer::DropCutDocument() {
    // The engine writes a document only when it ends, so the cut one never reached the disk: an
    // earlier file of its name (the last print's) stays as it was, and the run's message says that
    // it is not this run's document.
    cutDocument_ = engine_.FileName;
    engine_.CancelDoc();
    bandRow_ = -1;
    openDocuments_ = 0;
}

std::string PdfCommandPlayer::ScriptFileAt(const std::filesystem::path& target) const {
    std::error_code ec;
    const auto same = [&](const std::string& file) {
        return !file.empty() && std::filesystem::equivalent(target, platform::NativePath(file), ec);
    };
    if (same(interpreter_.programName)) return Say(Reason::kTheProgramItself).Text();
    for (int f = 0; f < interpreter_.fileCount; ++f)
        if (same(interpreter_.File(f).fileName)) return Say(f == 0 ? Reason::kTheScript : Reason::kAnIncludedFile).Text();
    return std::string();
}

std::string PdfCommandPlayer::LineText(int row, const Said& what) const {
    const CommandSource* source = interpreter_.pdfCommands.Source(row);
    const char* name = interpreter_.pdfCommands.GetText(row, 2);
    return source ? ZELtulkki::FaultText(source->where, what, source->line)
                  : ZELtulkki::FaultText("PDF command " + std::to_string(row + 1), what, name ? name : "");
}

void PdfCommandPlayer::PassedOver(int row, const Said& what) { passedOver_.push_back(LineText(row, what)); }

platform::RichColor PdfCommandPlayer::Colour(int row) {
    int rgb[3] = {I(row, 1), I(row, 2), I(row, 3)};
    std::string asked, drawn;
    for (int& v : rgb) {
        asked += (asked.empty() ? "" : "; ") + std::to_string(v);
        v = std::clamp(v, 0, 255);
        drawn += (drawn.empty() ? "" : "; ") + std::to_string(v);
    }
    if (asked != drawn) PassedOver(row, Say(Reason::kColourOutside, {asked, drawn}));
    return platform::RichRgb(rgb[0], rgb[1], rgb[2]);
}

double PdfCommandPlayer::D(int row, int column) const { return interpreter_.pdfCommands.GetDouble(row, column); }
int PdfCommandPlayer::I(int row, int column) const { return interpreter_.pdfCommands.GetInt(row, column); }

void PdfCommandPlayer::Drawn(int row, bool done) {
    // A drawing the engine refused lies too far outside the page; the line is named, as one whose
    // arguments do not evaluate.
    if (!done) PassedOver(row, Say(Reason::kOutsidePage));
}

void PdfCommandPlayer::ShapeDrawn(int row, bool done, Reason cut) {
    Drawn(row, done);
    // What the paper does not show of a shape, picture or rich text is named as a text's is.
    if (done && engine_.DrawingCut()) PassedOver(row, Say(cut));
}

bool PdfCommandPlayer::HeldByPage(int row, int values) {
    for (int c = 0; c < values; ++c)
        if (!platform::WithinPageReach(D(row, c))) {
            PassedOver(row, Say(Reason::kOutsidePage));
            return false;
        }
    return true;
}

int PdfCommandPlayer::PolygonLast(int row) const {
    const int count = static_cast<int>(coordinates_.size());
    int n = I(row, 1);
    if (n >= count) n = count - 1;
    return std::min(n, kMaxPolygonPoints - 1);
}

bool PdfCommandPlayer::InDocument(int row, int code) {
    static constexpr int kDrawings[] = {108, 118, 119, 120, 123, 124, 125, 127, 128, 135, 136};
    if (engine_.IsOpen() || std::find(std::begin(kDrawings), std::end(kDrawings), code) == std::end(kDrawings))
        return true;
    if (code == 123) {
        // A polygon takes its points with it whether or not it is drawn; one of too few points
        // would draw nothing anyway.
        const bool draws = PolygonLast(row) > 2;
        coordinates_.clear();
        if (!draws) return false;
    }
    // What is drawn while no document is open goes into no file: named, as a line that could not
    // be drawn is.
    PassedOver(row, Say(noDocument_ == NoDocument::NotBegun ? Reason::kDrawnBeforeDocument
                        : noDocument_ == NoDocument::Ended  ? Reason::kDrawnAfterDocument
                                                            : Reason::kDrawnWhileRefused));
    return false;
}

void PdfCommandPlayer::PlayRecord(int row) {
    const int code = interpreter_.pdfCommands.Code(row);
    if (!InDocument(row, code)) return;
    if (code == 124 || code == 125)
        DrawPicture(row, code);
    else if (code == 127 || code == 128)
        DrawRichTextFile(row, code);
    else if (!SetStyle(row, code) && !Draw(row, code))
        ArrangePages(row, code);
}

bool PdfCommandPlayer::SetStyle(int row, int code) {
    const PdfCmdsVektori& list = interpreter_.pdfCommands;
    platform::PdfEngine& e = engine_;
    switch (code) {
    case 101: {
        const char* name = list.GetText(row, 0);
        e.Font.Name = name ? name : "";
        return true;
    }
    case 102:
        // A size the engine cannot draw would be drawn at another size than asked: not taken.
        if (I(row, 1) > platform::PdfFont::kMaxSize)
            PassedOver(row, Say(Reason::kFontTooLarge, {std::to_string(platform::PdfFont::kMaxSize)}));
        else
            e.Font.Size = I(row, 1);
        return true;
    case 103: e.Font.Color = Colour(row); return true;
    case 104:
        e.Font.Bold = I(row, 1) > 0;
        e.Font.Italic = I(row, 2) > 0;
        e.Font.Underline = I(row, 3) > 0;
        e.Font.StrikeOut = I(row, 4) > 0;
        return true;
    case 105: alignment_ = I(row, 1); return true;
    case 109: e.Pen.Color = Colour(row); return true;
    case 110: e.Brush.Color = Colour(row); return true;
    case 111: {
        static const platform::PdfPenStyle kPens[] = {
            platform::PdfPenStyle::Solid, platform::PdfPenStyle::Dash, platform::PdfPenStyle::Dot,
            platform::PdfPenStyle::DashDot, platform::PdfPenStyle::DashDotDot};
        if (I(row, 1) >= 1 && I(row, 1) <= 5) e.Pen.Style = kPens[I(row, 1) - 1];
        return true;
    }
    case 112: {
        static const platform::PdfBrushStyle kBrushes[] = {
            platform::PdfBrushStyle::Solid,      platform::PdfBrushStyle::Clear,
            platform::PdfBrushStyle::Horizontal, platform::PdfBrushStyle::Vertical,
            platform::PdfBrushStyle::FDiagonal,  platform::PdfBrushStyle::BDiagonal,
            platform::PdfBrushStyle::Cross,      platform::PdfBrushStyle::DiagCross};
        if (I(row, 1) >= 1 && I(row, 1) <= 8) e.Brush.Style = kBrushes[I(row, 1) - 1];
        return true;
    }
    case 113: e.ImageSettings.AutoSize = I(row, 1) != 0; return true;
    case 114: e.ImageSettings.Center = I(row, 1) != 0; return true;
    case 115: e.ImageSettings.Frame = I(row, 1) != 0; return true;
    case 116: e.ImageSettings.Stretch = I(row, 1) != 0; return true;
    case 117: e.ImageSettings.KeepAspectRatio = I(row, 1) != 0; return true;
    case 137: e.BackgroundColor = Colour(row); return true;
    case 138: e.Preferences.OpenAfterCreate = I(row, 1) != 0; return true;
    default: return false;
    }
}

bool PdfCommandPlayer::Draw(int row, int code) {
    const PdfCmdsVektori& list = interpreter_.pdfCommands;
    platform::PdfEngine& e = engine_;
    switch (code) {
    case 106: e.BeginPara(); return true;
    case 107: e.EndPara(); return true;
    case 108: {
        const char* raw = list.GetText(row, 0);
        std::string text = raw ? raw : "";
        ReplacePlaceholders(text);
        const double x = D(row, 0);
        // Centred and right-aligned text is measured as it is printed, page numbers included.
        const bool drawn = alignment_ == 2 || alignment_ == 3
                               ? e.TextOutAnchored(x, D(row, 1), text, alignment_ == 2 ? 0.5 : 1.0)
                               : e.TextOut(x, D(row, 1), text);
        Drawn(row, drawn);
        // What the paper cannot show of a text is named as a place off the page is.
        if (drawn && e.TextPastPaper()) PassedOver(row, Say(Reason::kTextPastPaper));
        if (const std::string blanks = BlankBytes(text); drawn && !blanks.empty())
            PassedOver(row, Say(Reason::kTextBlanks, {blanks}));
        return true;
    }
    case 118: ShapeDrawn(row, e.Line(D(row, 0), D(row, 1), D(row, 2), D(row, 3)), Reason::kDrawingPastPaper); return true;
    case 119: ShapeDrawn(row, e.Ellipse(D(row, 0), D(row, 1), D(row, 2), D(row, 3), I(row, 1) >= 1), Reason::kDrawingPastPaper); return true;
    case 120: ShapeDrawn(row, e.Rectangle(D(row, 0), D(row, 1), D(row, 2), D(row, 3), I(row, 1) >= 1), Reason::kDrawingPastPaper); return true;
    case 121: coordinates_.clear(); return true;
    case 122: coordinates_.emplace_back(D(row, 0), D(row, 1)); return true;
    case 123: {
        // At most 20 points; a polygon needs at least four (a triangle closes on its first).
        const int n = PolygonLast(row);
        const int added = static_cast<int>(coordinates_.size());
        if (n > 2) {
            std::vector<std::pair<double, double>> points(coordinates_.begin(), coordinates_.begin() + n + 1);
            ShapeDrawn(row, e.Polygon(points, n, I(row, 2) > 0), Reason::kDrawingPastPaper);
            // Points the script asked for past what a polygon takes are left out: named.
            if (std::min(I(row, 1), added - 1) >= kMaxPolygonPoints)
                PassedOver(row, Say(Reason::kPolygonCut,
                                    {std::to_string(kMaxPolygonPoints), std::to_string(kMaxPolygonPoints),
                                     std::to_string(std::min(I(row, 1) + 1, added) - kMaxPolygonPoints)}));
        } else {
            PassedOver(row, Say(Reason::kPolygonNotDrawn, {std::to_string(std::max(n + 1, 0))}));
        }
        coordinates_.clear();
        return true;
    }
    default: return false;
    }
}

void PdfCommandPlayer::DrawPicture(int row, int code) {
    const std::string file = FileOf(row);
    if (!platform::FileExists(file) || !platform::ReadFailureReason(file).empty()) {
        PassedOver(row, Unreadable(Reason::kPictureMissing, Reason::kPictureUnreadable, file));
        return;
    }
    platform::Bitmap picture;
    StderrCapture libraryLines;
    const int loaded = picture.LoadFromFile(file);
    const std::string told = libraryLines.Take();
    // Memory that cannot hold a picture ends the play as memory running out anywhere else.
    if (loaded == platform::Bitmap::kOutOfMemory) throw std::bad_alloc();
    if (loaded == platform::Bitmap::kTooLarge) {
        PassedOver(row, Say(Reason::kPictureTooLarge, {file, std::to_string(platform::Bitmap::kMaxSide),
                                                       std::to_string(platform::Bitmap::kMaxPixels)}));
        return;
    }
    if (loaded == platform::Bitmap::kPixelsMissing) {
        PassedOver(row, Say(Reason::kPictureUnreadable, {file, Say(Reason::kPixelsMissing).Text()}));
        return;
    }
    if (loaded != platform::Bitmap::kOk) {
        const Said found = told.empty() ? Say(Reason::kNotAPicture) : Say(Reason::kNotAPictureTold, {told});
        PassedOver(row, Say(Reason::kPictureUnreadable, {file, ContentReason(file, found)}));
        return;
    }
    if (code == 124)
        ShapeDrawn(row, engine_.DrawImage(D(row, 0), D(row, 1), picture), Reason::kDrawingPastPaper);
    else {
        const bool done = engine_.DrawImage(D(row, 0), D(row, 1), D(row, 2), D(row, 3), picture);
        ShapeDrawn(row, done, Reason::kDrawingPastPaper);
        // Stretched to a box of no width or no height, the picture shows nothing: named, as rich
        // text in such a box is.
        const platform::PdfImageSettings& look = engine_.ImageSettings;
        if (done && look.Stretch && !look.AutoSize && (D(row, 0) == D(row, 2) || D(row, 1) == D(row, 3)))
            PassedOver(row, Say(Reason::kPictureBoxEmpty));
    }
}

void PdfCommandPlayer::DrawRichTextFile(int row, int code) {
    const std::string file = FileOf(row);
    if (!platform::FileExists(file) || !platform::ReadFailureReason(file).empty()) {
        PassedOver(row, Unreadable(Reason::kRichTextMissing, Reason::kRichTextUnreadable, file));
        return;
    }
    if (HoldsNul(file)) {
        PassedOver(row, Say(Reason::kRichTextUnreadable, {file, Say(Reason::kNotRichText).Text()}));
        return;
    }
    platform::RichDocument doc;
    platform::RtfLosses losses;
    const int read = platform::LoadRichEditFile(platform::NativePath(file), doc, &losses);
    if (read == platform::kRtfTooLarge) {
        PassedOver(row, Say(Reason::kRichTextTooLarge, {file, std::to_string(platform::kMaxRtfBytes >> 20)}));
        return;
    }
    if (read != platform::kRtfOk && read != platform::kRtfDamaged) {
        PassedOver(row, Say(Reason::kRichTextUnreadable, {file, ContentReason(file, Say(Reason::kNotRichText))}));
        return;
    }
    // A damaged file is drawn as far as it could be read, and named.
    if (read == platform::kRtfDamaged) PassedOver(row, Say(Reason::kRichTextDamaged, {file}));
    // Characters that do not print as the file has them are named, the text drawn all the same.
    if (losses.notInCodePage > 0) {
        char first[16];
        std::snprintf(first, sizeof first, "U+%04X", static_cast<unsigned>(losses.first));
        PassedOver(row, Say(losses.notInCodePage == 1 ? Reason::kRichTextLacksCharacter : Reason::kRichTextLacksCharacters,
                            {std::to_string(losses.notInCodePage), first, file}));
    }
    if (losses.pictures > 0)
        PassedOver(row, Say(losses.pictures == 1 ? Reason::kRichTextPicture : Reason::kRichTextPictures,
                            {std::to_string(losses.pictures), file}));
    std::string text;
    for (const platform::RichParagraph& p : doc.paragraphs)
        for (const platform::RichRun& r : p.runs) text += r.text;
    if (const std::string blanks = BlankBytes(text); !blanks.empty())
        PassedOver(row, Say(Reason::kRichTextBlanks, {blanks, file}));
    if (code == 127) {
        ShapeDrawn(row, engine_.DrawRichText(doc, richX1_, richY1_, richX2_, richY2_, 0, -1, 0xFFFFFF), Reason::kRichTextCut);
    } else {
        const double x2 = D(row, 2) < 0 ? bandWidth_ : D(row, 2);
        const double y2 = D(row, 3) < 0 ? bandHeight_ : D(row, 3);
        ShapeDrawn(row, engine_.DrawRichText(doc, D(row, 0), D(row, 1), x2, y2, 0, -1, 0xFFFFFF), Reason::kRichTextCut);
    }
}

void PdfCommandPlayer::ArrangePages(int row, int code) {
    platform::PdfEngine& e = engine_;
    switch (code) {
    case 126: e.NewPage(); break;
    case 129: BeginDocument(row, FileOf(row)); break;
    case 130:
        // An end without a document changes nothing.
        if (openDocuments_ > 0) EndOpenDocument();
        break;
    case 131:
    case 133:
        if (code == 131)
            e.BeginHeader();
        else
            e.BeginFooter();
        if (e.IsOpen()) bandRow_ = row;
        break;
    case 132:
    case 134:
        if (code == 132)
            e.EndHeader();
        else
            e.EndFooter();
        if (bandRow_ >= 0 && interpreter_.pdfCommands.Code(bandRow_) == code - 1) bandRow_ = -1;
        break;
    case 135: Drawn(row, e.Line(0, e.Page.HeaderHeight - 1, bandWidth_, e.Page.HeaderHeight - 1)); break;
    case 136: Drawn(row, e.Line(0, 1, bandWidth_, 1)); break;
    case 139:
        // Margins the page cannot hold would carry everything after them off it: not taken.
        if (!HeldByPage(row, 4)) break;
        e.Page.TopMargin = D(row, 0);
        e.Page.BottomMargin = D(row, 1);
        e.Page.LeftMargin = D(row, 2);
        e.Page.RightMargin = D(row, 3);
        ComputeBand();
        break;
    case 140:
        // The band height and the rich-text box keep their size until the margins change.
        if (!HeldByPage(row, 2)) break;
        e.Page.HeaderHeight = D(row, 0);
        e.Page.FooterHeight = D(row, 1);
        break;
    default: break;
    }
}
