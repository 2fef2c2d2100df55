/*
 * Implements the scripted test doubles. Each one records what the program asked in a public vector
 * and answers from a queue the test filled beforehand, taking the front entry first. When a
 * question, file dialog, font dialog, printer choice or modal form finds no queued answer or
 * script, the unscripted handler gets a line naming the request, and the call answers as a cancel
 * would. Message boxes with only OK, the shell, help and the clipboard need no queue: they record
 * the call and answer at once. The printer draws every page into an in-memory image and keeps its
 * pixels.
 */
#include "platform/services/ScriptedServices.h"

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

#include "platform/services/PaintSurface.h"

namespace platform {

// Writes the request to standard error before aborting, so the crash output says what the code was
// waiting for.
void AbortUnscripted(const std::string& what) {
    std::fprintf(stderr, "unscripted interaction: %s\n", what.c_str());
    std::abort();
}

ScriptedMessages::ScriptedMessages(UnscriptedHandler unscripted)
    : unscripted_(std::move(unscripted)) {}

int ScriptedMessages::Show(const std::string& text, const std::string& caption,
                           MessageButtons buttons, MessageIcon icon) {
    // The short form records Enter as pressing the accepting button, so both overloads produce the
    // same kind of entry.
    return Show(text, caption, buttons, icon, MessageDefault::Accept);
}

int ScriptedMessages::Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                           MessageIcon icon, MessageDefault enter) {
    int answer = AnswerOk;
    // An OK-only box never takes a queued answer, so a test queues answers only for questions. For
    // example, an info box followed by a Yes/No question gives the first queued value to the
    // Yes/No.
    if (buttons != MessageButtons::Ok) {
        if (answers_.empty()) {
            // When no answer is queued, Yes/No answers No and every other non-OK set answers
            // Cancel. The TestServices handler only records a failure and returns, so this answer
            // still reaches the program.
            answer = buttons == MessageButtons::YesNo ? AnswerNo : AnswerCancel;
            unscripted_("question without a queued answer: \"" + caption + "\": \"" + text + "\"");
        } else {
            answer = answers_.front();
            answers_.pop_front();
        }
    }
    // Recorded after the answer is chosen, so the entry holds what the program actually received,
    // including the cancel-like default.
    shown.push_back({text, caption, buttons, icon, enter, answer});
    return answer;
}

ScriptedFileDialogs::ScriptedFileDialogs(UnscriptedHandler unscripted)
    : unscripted_(std::move(unscripted)) {}

bool ScriptedFileDialogs::Answer(FileDialogRequest& request, const char* kind) {
    // Recorded before answering, so requests keeps the program's title and filters even when the
    // answer is a cancel or is missing.
    requests.push_back(request);
    if (answers_.empty()) {
        unscripted_(std::string(kind) + " dialog without a queued answer: \"" + request.title + "\"");
        return false;
    }
    const FileDialogAnswer a = answers_.front();
    answers_.pop_front();
    // A cancel leaves the request untouched, as a dismissed dialog would.
    if (!a.accept) return false;
    request.fileName = a.fileName;
    // An answer's filterIndex of 0 keeps the program's own choice. For example, a request with
    // index 2 and an answer of 0 stays 2; an answer of 3 makes it 3.
    if (a.filterIndex > 0) request.filterIndex = a.filterIndex;
    return true;
}

ScriptedModal::ScriptedModal(UnscriptedHandler unscripted) : unscripted_(std::move(unscripted)) {}

int ScriptedModal::Run(ModalTarget& form) {
    // Scripts are found by class name, and Script<F> stores them under ClassNameOf(typeid(F)), so
    // that name must match what ModalClassName returns.
    const std::string name = form.ModalClassName();
    shown.push_back(name);
    auto it = scripts_.find(name);
    if (it == scripts_.end()) {
        unscripted_("modal form without a script: " + name + " \"" + form.ModalCaption() + "\"");
    } else {
        it->second(form);
    }
    // A modal result of 0 means the script left the form open. Closing it imitates the close box,
    // and the value returned is whatever CloseModal set.
    if (form.CurrentModalResult() == 0) form.CloseModal();
    return form.CurrentModalResult();
}

bool RecordingShell::OpenDocument(const std::string& path) {
    opened.push_back(path);
    return succeed;
}

bool RecordingShell::StartProgram(const std::string& program,
                                  const std::vector<std::string>& arguments,
                                  const std::string& workingDir) {
    started.push_back({program, arguments, workingDir, {}});
    return succeed;
}

bool RecordingShell::StartWatchedProgram(const std::string& program,
                                         const std::vector<std::string>& arguments,
                                         const std::string& workingDir,
                                         ProgramEnded onExit) {
    // The exit report is kept only for a successful start; a failed start stores an empty
    // function, so a test has no report to call.
    started.push_back({program, arguments, workingDir, succeed ? std::move(onExit) : nullptr});
    return succeed;
}

bool RecordingHelp::Contents() {
    // Each request stores the manual set at the time of the call, so a test can check which manual
    // it would have opened. Help calls always report success.
    requests.push_back({HelpRequest::Contents, 0, {}, manual_});
    return true;
}
bool RecordingHelp::Context(int contextNumber) {
    requests.push_back({HelpRequest::Context, contextNumber, {}, manual_});
    return true;
}
bool RecordingHelp::Keyword(const std::string& keyword) {
    requests.push_back({HelpRequest::Keyword, 0, keyword, manual_});
    return true;
}

// Every setter clears the formats it does not supply. The changes counter rises on each setting,
// even when the content is identical.
void MemoryClipboard::Replace(std::string t, std::string r, ClipImage i, std::string s) {
    text = std::move(t);
    rtf = std::move(r);
    image = std::move(i);
    svg = std::move(s);
    ++changes;
}
void MemoryClipboard::SetText(const std::string& cp1252) { Replace(cp1252, {}, {}, {}); }
void MemoryClipboard::SetRichText(const std::string& rtfText, const std::string& plainCp1252) {
    // The plain copy goes into text, so Text() returns it after a rich-text copy.
    Replace(plainCp1252, rtfText, {}, {});
}
void MemoryClipboard::SetImage(const ClipImage& picture) { Replace({}, {}, picture, {}); }
void MemoryClipboard::SetPicture(const ClipImage& picture, const std::string& svgText) {
    Replace({}, {}, picture, svgText);
}

ScriptedFontDialog::ScriptedFontDialog(UnscriptedHandler unscripted) : unscripted_(std::move(unscripted)) {}

bool ScriptedFontDialog::Choose(FontSpec& font, const FontSizes& sizes) {
    // The starting font and sizes are recorded before answering, so they are kept even for a
    // cancelled or unscripted dialog.
    shownWith.push_back(font);
    sizesGiven.push_back(sizes);
    if (answers_.empty()) {
        unscripted_("font dialog without a queued answer: \"" + font.name + "\"");
        return false;
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    // A cancel leaves the program's font unchanged.
    if (a.accept) font = a.font;
    return a.accept;
}

RecordingPrinter::RecordingPrinter(UnscriptedHandler unscripted)
    : unscripted_(std::move(unscripted)) {}

bool RecordingPrinter::Choose() {
    if (choices_.empty()) {
        unscripted_("printer dialog without a queued choice");
        return false;
    }
    // A queued false stands for the user cancelling the printer dialog.
    const bool accept = choices_.front();
    choices_.pop_front();
    return accept;
}

bool RecordingPrinter::Print(const std::string& title, int pageCount,
                             const std::function<void(PrintPage&)>& drawPage) {
    // With fewer than one page or no drawing function, nothing is printed and no title is
    // recorded.
    if (pageCount < 1 || !drawPage) return false;
    titles.push_back(title);
    constexpr int kWidth = 794, kHeight = 1123;  // A4 at 96 dpi
    for (int page = 1; page <= pageCount; ++page) {
        // A fresh white image for each page, so one page's drawing never shows on the next.
        QImage image(kWidth, kHeight, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintSurface surface{&painter, kWidth, kHeight, 96};
        PrintPage p{page, &surface, kWidth, kHeight, 96};
        drawPage(p);
        // The painter must end before the pixels are read, so that all drawing is in the image.
        painter.end();
        ClipImage out{kWidth, kHeight, {}};
        out.argb.reserve(static_cast<size_t>(kWidth) * kHeight);
        // Pixels are copied row by row, so (x, y) lands at index y*794 + x. For example, (10, 2)
        // is at 1598.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) out.argb.push_back(image.pixel(x, y));
        pages.push_back(std::move(out));
    }
    return true;
}

}  // namespace platform
