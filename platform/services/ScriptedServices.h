#pragma once
// Scripted doubles of the services for tests. Nothing in them waits for a person: a question, file
// dialog, printer choice or modal form that the test did not script calls the `unscripted` handler
// at once with a line that says what was asked (class and caption of a form, text of a question) and is answered as
// if cancelled. platform/services/TestServices.h installs all of them for one test.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/ClipboardService.h"
#include "platform/services/ClockService.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/FontDialogService.h"
#include "platform/services/HelpService.h"
#include "platform/services/MessageService.h"
#include "platform/services/ModalService.h"
#include "platform/services/PrinterService.h"
#include "platform/services/ShellService.h"
#include "platform/services/TypeName.h"

namespace platform {

using UnscriptedHandler = std::function<void(const std::string& what)>;

// The default handler: prints what was asked and aborts, for code run outside a test fixture.
void AbortUnscripted(const std::string& what);

struct ShownMessage {
    std::string text;
    std::string caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    MessageDefault enter = MessageDefault::Accept;  // the button Enter would have pressed
    int answer = 0;
};

// A box with only OK is recorded and answered OK without a queued answer; a question (OK/Cancel,
// Yes/No) takes the next queued answer.
class ScriptedMessages : public MessageService {
public:
    explicit ScriptedMessages(UnscriptedHandler unscripted = AbortUnscripted);
    void QueueAnswer(int answer) { answers_.push_back(answer); }
    int Show(const std::string& text, const std::string& caption, MessageButtons buttons,
             MessageIcon icon) override;
    int Show(const std::string& text, const std::string& caption, MessageButtons buttons, MessageIcon icon,
             MessageDefault enter) override;

    std::vector<ShownMessage> shown;
    size_t PendingAnswers() const { return answers_.size(); }

private:
    std::deque<int> answers_;
    UnscriptedHandler unscripted_;
};

struct FileDialogAnswer {
    bool accept = true;
    std::string fileName;
    int filterIndex = 0;  // 0: keep the request's index
};

class ScriptedFileDialogs : public FileDialogService {
public:
    explicit ScriptedFileDialogs(UnscriptedHandler unscripted = AbortUnscripted);
    void QueueOpen(const std::string& fileName, int filterIndex = 0) {
        answers_.push_back({true, fileName, filterIndex});
    }
    void QueueSave(const std::string& fileName, int filterIndex = 0) {
        answers_.push_back({true, fileName, filterIndex});
    }
    void QueueCancel() { answers_.push_back({false, {}, 0}); }
    bool Open(FileDialogRequest& request) override { return Answer(request, "open"); }
    bool Save(FileDialogRequest& request) override { return Answer(request, "save"); }

    std::vector<FileDialogRequest> requests;  // as the program filled them in
    size_t PendingAnswers() const { return answers_.size(); }

private:
    bool Answer(FileDialogRequest& request, const char* kind);
    std::deque<FileDialogAnswer> answers_;
    UnscriptedHandler unscripted_;
};

// Scripts for modal forms by class. A script sets the form's controls and presses its buttons as
// a person would; when it leaves the form open, the form is closed as by its close box.
class ScriptedModal : public ModalService {
public:
    explicit ScriptedModal(UnscriptedHandler unscripted = AbortUnscripted);
    // The script runs for every showing of a form of class `F` until replaced.
    template <class F>
    void Script(std::function<void(F&)> script) {
        scripts_[ClassNameOf(typeid(F))] = [script](ModalTarget& t) {
            if (auto* f = dynamic_cast<F*>(&t)) script(*f);
        };
    }
    void Script(const std::string& className, std::function<void(ModalTarget&)> script) {
        scripts_[className] = std::move(script);
    }
    int Run(ModalTarget& form) override;

    std::vector<std::string> shown;  // class names in the order the forms were shown

private:
    std::map<std::string, std::function<void(ModalTarget&)>> scripts_;
    UnscriptedHandler unscripted_;
};

struct StartedProgram {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingDir;
    // The exit report of a watched start (empty otherwise): a test calls it as the ended program.
    ShellService::ProgramEnded onExit;
};

class RecordingShell : public ShellService {
public:
    bool OpenDocument(const std::string& path) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingDir) override;
    bool StartWatchedProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& workingDir, ProgramEnded onExit) override;

    std::vector<std::string> opened;
    std::vector<StartedProgram> started;
    bool succeed = true;  // what the calls answer
};

struct HelpRequest {
    enum Kind { Contents, Context, Keyword } kind = Contents;
    int context = 0;
    std::string keyword;
    std::string manual;  // the manual it was to open
};

class RecordingHelp : public HelpService {
public:
    void SetManual(const std::string& pdfPath) override { manual_ = pdfPath; }
    std::string Manual() const override { return manual_; }
    bool Contents() override;
    bool Context(int contextNumber) override;
    bool Keyword(const std::string& keyword) override;

    std::vector<HelpRequest> requests;

private:
    std::string manual_;
};

class MemoryClipboard : public ClipboardService {
public:
    void SetText(const std::string& cp1252) override;
    void SetRichText(const std::string& rtf, const std::string& plainCp1252) override;
    void SetImage(const ClipImage& image) override;
    void SetPicture(const ClipImage& image, const std::string& svg) override;
    std::string Text() const override { return text; }

    std::string text;
    std::string rtf;
    ClipImage image;
    std::string svg;
    int changes = 0;

private:
    // Like the real clipboard, every setting replaces all earlier content.
    void Replace(std::string t, std::string r, ClipImage i, std::string s);
};

// Prints into memory: each page is drawn on an A4 image at 96 dpi (794 x 1123 pixels).
class RecordingPrinter : public PrinterService {
public:
    explicit RecordingPrinter(UnscriptedHandler unscripted = AbortUnscripted);
    void QueueChoice(bool accept) { choices_.push_back(accept); }
    bool Choose() override;
    bool Print(const std::string& title, int pageCount,
               const std::function<void(PrintPage&)>& drawPage) override;

    std::vector<std::string> titles;
    std::vector<ClipImage> pages;  // every page printed, in order

private:
    std::deque<bool> choices_;
    UnscriptedHandler unscripted_;
};

// Answers font dialogs from a queue: a font (OK) or a cancel.
class ScriptedFontDialog : public FontDialogService {
public:
    explicit ScriptedFontDialog(UnscriptedHandler unscripted = AbortUnscripted);
    void QueueFont(const FontSpec& font) { answers_.push_back({true, font}); }
    void QueueCancel() { answers_.push_back({false, {}}); }
    bool Choose(FontSpec& font, const FontSizes& sizes) override;

    std::vector<FontSpec> shownWith;    // the font each dialog started with
    std::vector<FontSizes> sizesGiven;  // the sizes each dialog was told to take
    size_t PendingAnswers() const { return answers_.size(); }

private:
    struct Answer {
        bool accept = false;
        FontSpec font;
    };
    std::deque<Answer> answers_;
    UnscriptedHandler unscripted_;
};

class FixedClock : public ClockService {
public:
    Date Today() const override { return today; }
    Date today{2024, 1, 15};
};

}  // namespace platform
