#pragma once
// The report program names what it could not do in English lines ("printout.dat, group 201,
// row 3: Picture file cannot be read: ..."); the platform words why a file could not be read,
// written or removed in Finnish, for the other programs' message boxes. These give the platform's
// reasons in English, so that a line keeps one language. The platform decides the reason; only its
// words are given here. A text that is no reason of the platform's comes back as it is.
//
// Every reason of the report program's own is one row of one table (Reason), in English and in
// Finnish: a reason is written only through Say, and a program that runs the report program shows
// its lines to a Finnish user through ReportLineInFinnish, from the same rows. A reason cannot be
// added without its Finnish: a new one is one enumerator and one row.
//
// Usage:
//   const std::string why = InEnglish(platform::ReadFailureReason(file));   // "the file is empty"
//   PassedOver(row, Say(Reason::kPictureMissing, {file}));                  // "Picture file missing: ..."
//   box.text += ReportLineInFinnish(line);   // "printout.dat, ryhmä 201, rivi 3: Asiakirjaa ... "

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The reason in English, without a full stop at its end (it stands inside a line's brackets).
std::string InEnglish(const std::string& platformReason);

// The report program's reasons, in the order a line is matched against them: a form comes before
// the more general ones it would also match.
enum class Reason {
    // How a line names its place ("<file>, group G, row R: <what>; line: <line>").
    kAtScriptLine,
    kQuotedLine,
    // Documents.
    kNameEmpty,
    kNotWrittenEarlierKept,
    kNotWritten,
    kRefusedQuestionMark,
    kRefusedCharacters,
    kRefusedNoPdf,
    kRefusedOwnFile,
    kTheProgramItself,
    kTheScript,
    kAnIncludedFile,
    kNoPdfStart,
    kControlByte,
    kUndefinedByte,
    kNoDocument,
    kCutDocument,
    kRowLimit,
    // A run that stopped inside.
    kRunStoppedWhileWriting,
    kRunStopped,
    kTheRunStopped,
    kTheRunStoppedBare,
    kOutOfMemory,
    kUnknownFailure,
    kTextValueTooLong,
    kRecordedTextTooLong,
    // The mode for script authors without a screen.
    kNeedsScreen,
    kNoDisplaySet,
    kDisplayNotReached,
    kPlatformShowsNone,
    kPlatformCannotStart,
    // Drawing.
    kOutsidePage,
    kTextPastPaper,
    kDrawingPastPaper,
    kRichTextCut,
    kTextBlanks,
    kHeaderNotEnded,
    kFooterNotEnded,
    kDrawnBeforeDocument,
    kDrawnAfterDocument,
    kDrawnWhileRefused,
    kFontTooLarge,
    kFontTooSmall,
    kColourOutside,
    kColourBelowZero,
    kPolygonCut,
    kPolygonNotDrawn,
    // Pictures and rich texts.
    kPictureMissing,
    kPictureTooLarge,
    kPictureUnreadable,
    kPictureBoxEmpty,
    kPixelsMissing,
    kNotAPictureTold,
    kNotAPicture,
    kRichTextMissing,
    kRichTextTooLarge,
    kRichTextUnreadable,
    kNotRichText,
    kRichTextDamaged,
    kRichTextLacksCharacters,
    kRichTextLacksCharacter,
    kRichTextPictures,
    kRichTextPicture,
    kRichTextBlanks,
    // Loading the script.
    kIncludeNameTooLong,
    kIncludeUnreadableWhy,
    kIncludeUnreadable,
    kIncludesItself,
    kTooManyFiles,
    kNotATextFile,
    kFileTooManyMegabytes,
    kFileTooManyLines,
    kCharactersLacking,
    // Running the script.
    kLineTooLong,
    kBlockNotClosed,
    kGroupMissing,
    kGroupHasNoRow,
    kUnknownFunction,
    kUnknownVariable,
    kUnknownIncludedFile,
    kWrongArgumentCount,
    kArgumentsDoNotEvaluate,
    kConditionDoesNotEvaluate,
    kConditionLacksOperand,
    kExpressionDoesNotEvaluate,
    kClosingBracketMissing,
    kNotFinite,
    kUnknownName,
    kDivisionByZero,
    kOperatorNotApplied,
    // A character that no Windows file name holds, in a list of what a name holds ("'*'").
    kWindowsNameCharacter,
    // The form of an older report program's lines ("Unknown function = PDFX(1)").
    kOlderForm,
    kCount
};

// One row: "{}" stands for a text given on (a path, a number, another reason), in the same order
// in both languages.
struct ReasonRow {
    Reason reason;
    std::string_view english;
    std::string_view finnish;
};
std::span<const ReasonRow> ReportReasons();

// A reason as the report program writes it. Only Say makes one, so that every reason written has
// its row.
class Said {
  public:
    const std::string& Text() const { return text_; }

  private:
    explicit Said(std::string text) : text_(std::move(text)) {}
    friend Said Say(Reason reason, std::initializer_list<std::string_view> fills);
    std::string text_;
};

// The reason's English with the fills in its gaps, in order.
Said Say(Reason reason, std::initializer_list<std::string_view> fills = {});

// A line the report program writes, in Finnish: its own reasons by their rows, the platform's
// reasons in the platform's words. Paths, numbers and script lines are kept; a text given in a gap
// is given in Finnish too (a list of reasons joined by ", " each one), and what has no row is kept
// as it is.
std::string ReportLineInFinnish(const std::string& line);
