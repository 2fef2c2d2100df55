#pragma once
// Plays the recorded PDF commands of a script run on the PDF engine, in list order: fonts,
// colours, styles, text with alignment and page placeholders, lines, shapes, polygons, pictures,
// rich texts, pages, headers, footers, margins and documents. A document begins at a
// "PDFBeginDoc" record and is written when it ends (the engine writes through a temporary file
// and renames it into place, so an earlier file of that name survives a failed run).
//
// A list whose run stopped before its end (the interpreter's row limit, a failure inside it) is cut
// off: the documents that ended before the cut are written whole, and the one still open at the
// cut is neither drawn nor written. An older file under that name (the last print's) is kept as it
// was, and the run's message says it is not this run's output. A failure while the list is played
// ends the play in the same way.
//
// Usage:
//   platform::PdfEngine engine;
//   PdfCommandPlayer player(interpreter, engine);
//   player.Play();
//   for (const std::string& f : player.Failures()) ... "cannot write ..." ...
//
// Positions and sizes are millimetres relative to the band being drawn.

#include "platform/pdf/PdfEngine.h"
#include "sivuri/script/EnglishReasons.h"
#include "sivuri/script/ZELtulkki.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class PdfCommandPlayer {
public:
    // The most polygon points drawn at once.
  static constexpr int kMaxPolygonPoints = 20;

  PdfCommandPlayer(const ZELtulkki& interpreter, platform::PdfEngine& engine);
  virtual ~PdfCommandPlayer() = default;

  // Plays the whole PDF list; documents still open at its end are ended once.
  void Play();

  // What went wrong, one line each (a target that is a folder, the program or one of the script's
  // command files, a file that is no PDF document, a name holding '?', a file that could not be
  // written), each named by the script line that began its document.
  const std::vector<std::string>& Failures() const { return failures_; }
  // Commands that drew nothing or only part (a picture or rich-text file missing or unreadable, a
  // place too far outside the page, a text reaching past the paper's edge, a font size larger than
  // the engine draws, a colour value outside 0 ... 255, a drawing while no document is open), and texts that do not print as
  // written (characters that print as blanks, rich text with characters Windows-1252 lacks), each
  // named by the script line it came from, as ZELtulkki::FaultText.
  const std::vector<std::string>& PassedOver() const { return passedOver_; }
  // Documents written.
  int DocumentsWritten() const { return written_; }
  // The file of the document open when a cut-off list ended (not written), or empty.
  const std::string& CutDocument() const { return cutDocument_; }
  // What stopped the play before the list's end (memory ran out), naming the command's script
  // line; empty when it played to the end. The document open then is the cut document.
  const std::string& Failure() const { return failure_; }

  // "<PAGE>", "<PAGECOUNT>", "<DATE>" and "<TIME>" become the engine's page-number, page-count,
  // date and time forms; texts of any length are kept whole.
  static void ReplacePlaceholders(std::string& text);

protected:
    // Ends the engine's document (writes the file). Tests end it onto a recording page sink.
    virtual int EndDocument(platform::PdfEngine& engine) { return engine.EndDoc(); }

private:
    // One recorded command, by its kind: a setting of the font, pen, brush or pictures; a text or
    // shape; a picture or rich-text file; a page, band, document or margin.
    void PlayRecord(int row);
    // Whether a document is open to take a drawing command; the command is named when none is.
    bool InDocument(int row, int code);
    // The index of the last point a polygon record draws (above 2 when it draws one).
    int PolygonLast(int row) const;
    bool SetStyle(int row, int code);  // false: not a setting
    bool Draw(int row, int code);      // false: not a text or shape
    void DrawPicture(int row, int code);
    void DrawRichTextFile(int row, int code);
    void ArrangePages(int row, int code);
    // The colour of a colour record (ints 1 to 3: red, green, blue); a value outside 0 ... 255 is
  // taken as the nearest one it can be, and the line is named.
  platform::RichColor Colour(int row);
  // The record's number and integer columns.
    double D(int row, int column) const;
    int I(int row, int column) const;
    // Names the command as too far outside the page when the engine did not draw it.
    void Drawn(int row, bool done);
    // As Drawn, and names a shape, picture or rich text that the paper does not show whole.
    void ShapeDrawn(int row, bool done, Reason cut);
    // Whether the record's first `values` numbers lie within the page's reach; the command is
    // named when one does not.
    bool HeldByPage(int row, int values);
    void PassedOver(int row, const Said& what);
    // "<script line's place>: <what>; line: <line>" for a command.
    std::string LineText(int row, const Said& what) const;
    void BeginDocument(int row, const std::string& fileName);
    // Why an existing file is no PDF document to be replaced ("it begins otherwise", or the
    // platform's reason it cannot be read); empty for a PDF or an empty file.
    static std::string NoPdfReason(const std::string& fileName);
    // What an existing file is to the run, when it is the running program or one of the script's
    // command files ("the report script being run"); empty for any other file.
    std::string ScriptFileAt(const std::filesystem::path& target) const;
    // The number of records up to and with the last one that ends a document (PDFEndDoc or
    // PDFBeginDoc); 0 when there is none.
    int EndOfLastDocument() const;
    void EndOpenDocument();
    void DropCutDocument();
    // The record's file name, resolved against the program's folder unless it is a whole path.
    std::string FileOf(int row) const;
    void ComputeBand();

    const ZELtulkki& interpreter_;
    platform::PdfEngine& engine_;
    std::vector<std::string> failures_;
    std::vector<std::string> passedOver_;
    int written_ = 0;
    std::string cutDocument_;
    std::string failure_;

    // Render state (mm).
    double bandWidth_ = 0.0, bandHeight_ = 0.0;
    double richX1_ = 1.0, richY1_ = 1.0, richX2_ = 0.0, richY2_ = 0.0;
    int alignment_ = 1;
    std::vector<std::pair<double, double>> coordinates_;
    int openDocuments_ = 0;
    int openRow_ = -1;  // the command that began the open document
    int bandRow_ = -1;  // the header or footer begun and not yet ended, or -1
    // Why no document is open, for a drawing met then: none begun yet, the last one ended, or
    // the last one asked for was refused.
    enum class NoDocument { NotBegun, Ended, Refused };
    NoDocument noDocument_ = NoDocument::NotBegun;
};
