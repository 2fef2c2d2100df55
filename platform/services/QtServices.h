#pragma once
// The real services on Qt: what a person sees and answers when a program runs.

#include <QFileInfo>
#include <QMimeDatabase>
#include <QString>
#include <QtGlobal>
#include <QPrinter>

#include <memory>
#include <string>

#include "platform/services/ClipboardService.h"
#include "platform/services/ClockService.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/FontDialogService.h"
#include "platform/services/HelpService.h"
#include "platform/services/MessageService.h"
#include "platform/services/ModalService.h"
#include "platform/services/PrinterService.h"
#include "platform/services/ShellService.h"

class QDateTime;
class QFileDialog;

namespace platform {

// "Text files|*.txt|All|*.*" -> "Text files (*.txt);;All (*.*)"; a malformed filter (odd number
// of parts) drops its last incomplete part.
std::string ToQtFilter(const std::string& filter);

class QtMessages : public MessageService {
public:
    int Show(const std::string& text, const std::string& caption, MessageButtons buttons,
             MessageIcon icon) override;
    int Show(const std::string& text, const std::string& caption, MessageButtons buttons, MessageIcon icon,
             MessageDefault enter) override;
};

// Sizes and dates in the file dialog's list as a Finnish user reads them: "31 tavua", "1,7 kt",
// "28.12.2026 20.58".
QString FinnishFileSize(qint64 bytes);
QString FinnishFileDate(const QDateTime& time);

// Fits Qt's own dialogs as the programs' own are, for the whole program: its message boxes (the
// file dialog's question before replacing a file) show their whole titles and open centred on
// their owners, wholly on the screen; the file list's columns hold their Finnish texts.
void FitQtDialogs();

// How the file list tells a file's type: by its content only where the file has some (a file that
// reports no size, as /proc/kmsg does, may never end, and reading it would stop the dialog for good).
QMimeDatabase::MatchMode FileListTypeMatch(const QFileInfo& file);

// Sets up a file dialog as the request asks (what QtFileDialogs shows).
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save);

class QtFileDialogs : public FileDialogService {
public:
    bool Open(FileDialogRequest& request) override;
    bool Save(FileDialogRequest& request) override;
};

class QtModalRunner : public ModalService {
public:
    // Without a display (the offscreen platform of the tests) nobody can answer a form, so the
    // runner refuses at once, unless told that code will close the form.
    explicit QtModalRunner(bool allowWithoutDisplay = false) : allowWithoutDisplay_(allowWithoutDisplay) {}
    int Run(ModalTarget& form) override;

private:
    bool allowWithoutDisplay_;
};

// True on a platform where no person sees the windows (offscreen, minimal): a real dialog there
// would wait for ever, so the real services stop the program and say what was asked instead.
bool NoPersonCanAnswer();

// Opens documents through the desktop's opener (xdg-open) and tells the user, through the message
// service, which file could not be opened: when the opener is missing, cannot start or ends with an
// error. On a platform where nobody sees the windows it opens nothing.
class QtShell : public ShellService {
public:
    // `openWithoutDisplay` lets the tests of the opener run on the offscreen platform.
    explicit QtShell(bool openWithoutDisplay = false) : openWithoutDisplay_(openWithoutDisplay) {}
    bool OpenDocument(const std::string& path) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingDir) override;
    bool StartWatchedProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& workingDir, ProgramEnded onExit) override;

private:
    bool openWithoutDisplay_;
};

// Waits at most `milliseconds` (of an idle machine: platform::Patience) for the document openers
// still running, so that a program ending right after opening a document still tells when the
// opener failed.
void WaitForDocumentOpeners(int milliseconds);

// Opens the manual through the shell service and tells through the message service when it is
// missing, so it behaves the same in tests with their doubles.
class PdfHelp : public HelpService {
public:
    void SetManual(const std::string& pdfPath) override { manual_ = pdfPath; }
    std::string Manual() const override { return manual_; }
    bool Contents() override;
    bool Context(int contextNumber) override;
    bool Keyword(const std::string& keyword) override;

private:
    std::string manual_;
};

class QtClipboard : public ClipboardService {
public:
    void SetText(const std::string& cp1252) override;
    void SetRichText(const std::string& rtf, const std::string& plainCp1252) override;
    void SetImage(const ClipImage& image) override;
    void SetPicture(const ClipImage& image, const std::string& svg) override;
    std::string Text() const override;
};

class QtPrinter : public PrinterService {
public:
    QtPrinter();
    ~QtPrinter() override;
    bool Choose() override;
    bool Print(const std::string& title, int pageCount,
               const std::function<void(PrintPage&)>& drawPage) override;
    // The printer as the print dialog set it up (tests give it an output file).
    QPrinter& Device() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
};

class SystemClock : public ClockService {
public:
    Date Today() const override;
};

// The desktop's font dialog. It chooses family, size and style; the colour stays as it was.
class QtFontDialog : public FontDialogService {
public:
    bool Choose(FontSpec& font, const FontSizes& sizes) override;
};

}  // namespace platform
