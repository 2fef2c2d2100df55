#include "platform/services/QtServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QDate>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QImage>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Patience.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/services/AtomicFileDevice.h"
#include "platform/services/FittedMessageBox.h"
#include "platform/services/FontSize.h"
#include "platform/services/PaintSurface.h"
#include "platform/services/QtText.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"
#include "platform/services/WaitCursor.h"

namespace platform {

std::string ToQtFilter(const std::string& filter) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= filter.size()) {
        const size_t bar = filter.find('|', start);
        if (bar == std::string::npos) {
            parts.push_back(filter.substr(start));
            break;
        }
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::string out;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (!out.empty()) out += ";;";
        std::string patterns = parts[i + 1];
        for (char& c : patterns)
            if (c == ';') c = ' ';
        // A description that names its patterns already ("Projektit (*.lam)") keeps them once.
        const std::string named = "(" + patterns + ")";
        out += parts[i].ends_with(named) ? parts[i] : parts[i] + " " + named;
    }
    return out;
}

bool NoPersonCanAnswer() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

int QtMessages::Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                     MessageIcon icon) {
    return Show(text, caption, buttons, icon, MessageDefault::Accept);
}

int QtMessages::Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                     MessageIcon icon, MessageDefault enter) {
    if (NoPersonCanAnswer()) AbortUnscripted("message box without a display: \"" + caption + "\": \"" + text + "\"");
    AnswerPointer answering;
    FittedMessageBox box(QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // file names and user texts are never read as markup
    box.setWindowTitle(ToQt(caption));
    box.setText(ToQt(text));
    switch (icon) {
        case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
        case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
    }
    // The cancel button reads as a Finnish system box has it, also where Qt's translation is not
    // loaded ("Peru" there).
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) cancel->setText("Peruuta");
    if (enter == MessageDefault::Decline && buttons != MessageButtons::Ok)
        box.setDefaultButton(buttons == MessageButtons::YesNo ? QMessageBox::No : QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Ok: return AnswerOk;
        case QMessageBox::Yes: return AnswerYes;
        case QMessageBox::No: return AnswerNo;
        default: return buttons == MessageButtons::YesNo ? AnswerNo : AnswerCancel;
    }
}

QString FinnishFileSize(qint64 bytes) {
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    // Qt's Finnish has "31 tavut" for bytes, where Finnish counts in the partitive: "31 tavua".
    if (bytes < 1024) return finnish.toString(bytes) + (bytes == 1 ? QStringLiteral(" tavu") : QStringLiteral(" tavua"));
    return finnish.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString FinnishFileDate(const QDateTime& time) {
    return QLocale(QLocale::Finnish, QLocale::Finland).toString(time, QLocale::ShortFormat);
}

namespace {

// The columns of Qt's file list.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// Qt's file list writes dates and sizes in the process locale, which the programs keep as it is
// for numbers ("15 Dec 2026 08:43", "1.66 KiB"); the list shows them as a Finnish user reads them.
class FinnishFileList : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex source = mapToSource(index);
        if (role == Qt::DisplayRole && files && source.isValid()) {
            if (index.column() == kSizeColumn && !files->isDir(source)) return FinnishFileSize(files->size(source));
            if (index.column() == kDateColumn) return FinnishFileDate(files->lastModified(source));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

QMimeDatabase::MatchMode FileListTypeMatch(const QFileInfo& file) {
    return file.isFile() && file.size() > 0 ? QMimeDatabase::MatchDefault : QMimeDatabase::MatchExtension;
}

namespace {

// The file list's types and icons, told as FileListTypeMatch says: Qt's own provider reads the
// start of any file whose name does not tell.
class TypesOfFilesWithContent : public QFileIconProvider {
  public:
    QIcon icon(const QFileInfo& info) const override {
        if (info.isDir()) return QFileIconProvider::icon(QAbstractFileIconProvider::Folder);
        return QIcon::fromTheme(ListedFileType(info).iconName(), QFileIconProvider::icon(QAbstractFileIconProvider::File));
    }
    QString type(const QFileInfo& info) const override {
        return info.isDir() ? QFileIconProvider::type(info) : ListedFileType(info).comment();
    }
    using QFileIconProvider::icon;

  private:
    static QMimeType ListedFileType(const QFileInfo& info) { return QMimeDatabase().mimeTypeForFile(info, FileListTypeMatch(info)); }
};

// Qt sizes the file list's columns for English texts ("10/29/81 02:02PM"): the Finnish date, size
// and text-file type get the room their longest forms take, so that none is cut short.
void WidenFileColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view || !view->header() || view->header()->count() <= kDateColumn) return;
    const QFontMetrics metrics(view->font());
    // Room for the cell's margins and the header's sort arrow.
    const int extra = 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 28;
    const QString longestDate = FinnishFileDate(QDateTime(QDate(2026, 12, 28), QTime(20, 58)));
    const QString longestSize = FinnishFileSize(1023);
    QHeaderView* header = view->header();
    header->resizeSection(kDateColumn, std::max(header->sectionSize(kDateColumn),
                                                metrics.horizontalAdvance(longestDate) + extra));
    header->resizeSection(kSizeColumn, std::max(header->sectionSize(kSizeColumn),
                                                metrics.horizontalAdvance(longestSize) + extra));
    // The programs' files are text files: their type reads "perustekstiasiakirja" in Finnish.
    header->resizeSection(kTypeColumn, std::max(header->sectionSize(kTypeColumn),
                                                metrics.horizontalAdvance(QStringLiteral("perustekstiasiakirja")) + extra));
    // The dialog grows, as far as the screen allows, until the list shows all its columns.
    int columns = 0;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c)) columns += header->sectionSize(c);
    const int missing = columns + view->verticalScrollBar()->sizeHint().width() + 2 * view->frameWidth() -
                        view->width();
    const QScreen* screen = dialog.screen();
    if (missing <= 0 || !screen) return;
    const int width = std::min(dialog.width() + missing, screen->availableGeometry().width() - 40);
    if (width <= dialog.width()) return;
    dialog.resize(width, dialog.height());
    FittedMessageBox::PlaceOnScreen(dialog);
}

// Qt's own dialogs fitted as the programs' own are: its message boxes (the file dialog's question
// before replacing a file) wide enough for their titles and placed on the screen, the file list's
// columns wide enough for their Finnish texts.
class QtDialogFitter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::LayoutRequest) || !object->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(object);
        if (!window->isWindow()) return false;
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box && !dynamic_cast<FittedMessageBox*>(box)) {
            // The box sizes itself to its text as it shows and whenever its layout changes; only
            // then is its size known.
            if (type == QEvent::LayoutRequest && !box->isVisible()) return false;
            static_cast<QObject*>(box)->event(event);
            const bool grew = FittedMessageBox::FitTitle(*box);
            // Placed at its final size: as it shows, and again when it grows once shown.
            if (type == QEvent::Show || grew) FittedMessageBox::PlaceOnScreen(*box);
            if (type != QEvent::Show) {
                // The new size asks for no further layout: the box and Qt would take turns for ever.
                QCoreApplication::removePostedEvents(box, QEvent::LayoutRequest);
            }
            return true;
        }
        if (type == QEvent::Show)
            if (auto* files = qobject_cast<QFileDialog*>(window)) WidenFileColumns(*files);
        return false;
    }
};

}  // namespace

void FitQtDialogs() {
    static QPointer<QObject> fitter;
    if (fitter || !QCoreApplication::instance()) return;
    fitter = new QtDialogFitter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(fitter);
}

namespace {

// Qt's dialogs take the default locale for what they show in words (file types); it is Finnish
// while one is open and the process's own again afterwards.
class FinnishWhileOpen {
  public:
    FinnishWhileOpen() : before_(QLocale()) {
        QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    }
    ~FinnishWhileOpen() { QLocale::setDefault(before_); }
    FinnishWhileOpen(const FinnishWhileOpen&) = delete;
    FinnishWhileOpen& operator=(const FinnishWhileOpen&) = delete;

  private:
    QLocale before_;
};

// A name with a wildcard ("*.puu", "k?tto*") is a filter, never a file's name.
bool HoldsPattern(const QString& path) { return path.contains(u'*') || path.contains(u'?'); }

// Qt's file dialog would take "*.puu" (a program's preset name, or typed) as the chosen file and
// the program would write a file of that name. Here such a name filters the list instead, as a
// Windows dialog does, and the dialog stays open for a real name.
class FileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    // Shows only the files that match the patterns of `path`'s name (';' between patterns), in
    // its folder. False when the name holds no wildcard: it is a file's name.
    bool ApplyPattern(const QString& path) {
        const QFileInfo typed(path);
        const QString name = typed.fileName();
        if (!HoldsPattern(name)) return false;
        const QFileInfo folder(typed.path());
        if (folder.isDir() && folder.canonicalFilePath() != directory().canonicalPath()) setDirectory(typed.path());
        const QStringList patterns = name.split(u';', Qt::SkipEmptyParts);
        if (auto* files = findChild<QFileSystemModel*>()) {
            // The list of Qt's own dialog: the filter box keeps its choice, and choosing in it
            // again filters by it again.
            files->setNameFilters(patterns);
        } else {
            // The desktop's dialog: the patterns become a filter of its own and are chosen.
            QStringList filters = nameFilters();
            if (!filters.contains(name)) filters << name;
            setNameFilters(filters);
            selectNameFilter(name);
        }
        return true;
    }

    // Qt's own dialog greys its save button, without a word, for a name longer than the file
    // system takes. Here the button stays as for any other name, and accept() says why the name
    // cannot be used; every name the file system takes can be saved.
    void KeepAcceptForLongNames() {
        auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* button = buttons ? buttons->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save
                                                                                   : QDialogButtonBox::Open)
                                      : nullptr;
        if (!button) return;  // the desktop's own dialog
        acceptButton_ = button;
        button->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt greys the button again whenever it looks at the name; it is given back once Qt is done.
        if (watched == acceptButton_ && event->type() == QEvent::EnabledChange && !acceptButton_->isEnabled() &&
            ChosenNameTooLong())
            QTimer::singleShot(0, acceptButton_, [this] {
                if (acceptButton_ && ChosenNameTooLong()) acceptButton_->setEnabled(true);
            });
        return QFileDialog::eventFilter(watched, event);
    }

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty() && ApplyPattern(chosen.first())) return;
        if (ChosenNameTooLong()) {
            const QFileInfo file(chosen.first());
            // The name's beginning and end: the whole of it would run past any box.
            QString name = file.fileName();
            if (name.size() > 60) name = name.left(40) + QChar(0x2026) + name.right(16);
            Services().Messages().Show((acceptMode() == AcceptSave ? "Tiedostoon ei voi tallentaa:\n"
                                                                   : "Tiedostoa ei voi avata:\n") +
                                           ToCodePage(file.path(), '?') + "/" + ToCodePage(name, '?') + "\n\n" +
                                           TooLongNameReason(std::filesystem::path(QFile::encodeName(chosen.first()).toStdString())) +
                                           "\nValitse lyhyempi nimi.",
                                       FromQt(windowTitle()), MessageButtons::Ok, MessageIcon::Error);
            return;
        }
        QFileDialog::accept();
    }

  private:
    // The chosen name (with the extension the dialog adds) is longer than its folder takes, and no
    // file has it.
    bool ChosenNameTooLong() const {
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty() || QFileInfo(chosen.first()).fileName().isEmpty()) return false;
        const std::filesystem::path native(QFile::encodeName(chosen.first()).toStdString());
        return !QFileInfo::exists(chosen.first()) && NameTooLong(native);
    }

    QPointer<QPushButton> acceptButton_;
};

}  // namespace

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& r, bool save) {
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save || !r.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt asks before replacing a file unless told not to; "Ei" is its Enter answer.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
    if (!r.defaultExt.empty()) dialog.setDefaultSuffix(ToQt(r.defaultExt));
    const QStringList filters = ToQt(ToQtFilter(r.filter)).split(";;", Qt::SkipEmptyParts);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = r.filterIndex >= 1 && r.filterIndex <= filters.size() ? r.filterIndex : 1;
        dialog.selectNameFilter(filters[index - 1]);
    }
    if (!r.initialDir.empty()) dialog.setDirectory(ToQt(r.initialDir));
    if (!r.fileName.empty()) dialog.selectFile(ToQt(r.fileName));
}

namespace {

bool RunFileDialog(FileDialogRequest& r, bool save) {
    if (NoPersonCanAnswer()) AbortUnscripted("file dialog without a display: \"" + r.title + "\"");
    AnswerPointer answering;
    FinnishWhileOpen finnish;  // outlives the dialog and the threads of its file list
    TypesOfFilesWithContent types;  // so does the provider its file list asks
    FileDialog dialog(QApplication::activeWindow(), ToQt(r.title));
    dialog.setIconProvider(&types);
    dialog.setProxyModel(new FinnishFileList(&dialog));
    ConfigureFileDialog(dialog, r, save);
    dialog.KeepAcceptForLongNames();
    const QStringList filters = dialog.nameFilters();
    // A desktop's own dialog ends on a pattern without asking us: it opens again, filtered by it.
    // A name the programs' texts cannot carry is refused, and the dialog opens again.
    std::optional<std::string> chosen;
    while (!chosen) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        const QString file = dialog.selectedFiles().first();
        if (dialog.ApplyPattern(file)) continue;
        chosen = ExactFromQt(file);
        if (!chosen)
            Services().Messages().Show(UncarriedNameMessage(save ? "Tiedostoon ei voi tallentaa:" : "Tiedostoa ei voi avata:", file) +
                                           " Valitse toinen nimi tai kansio.",
                                       r.title, MessageButtons::Ok, MessageIcon::Error);
    }
    r.fileName = *chosen;
    r.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (r.filterIndex < 1) r.filterIndex = 1;
    return true;
}
}  // namespace

bool QtFileDialogs::Open(FileDialogRequest& request) { return RunFileDialog(request, false); }
bool QtFileDialogs::Save(FileDialogRequest& request) { return RunFileDialog(request, true); }

int QtModalRunner::Run(ModalTarget& form) {
    if (!allowWithoutDisplay_ && NoPersonCanAnswer())
        AbortUnscripted("modal form without a display: " + form.ModalClassName() + " \"" + form.ModalCaption() + "\"");
    return form.RunModalLoop();
}

namespace {

// How long at most the pointer shows that a started program is coming up (milliseconds): a
// watched one until it ends, one left to run on its own for the moment its window takes.
constexpr int kStartingPointerMs = 10000;
constexpr int kDetachedPointerMs = 3000;

// The busy pointer from now until `ms` have passed or the holder is reset, whichever comes first.
std::shared_ptr<std::unique_ptr<BusyPointer>> BusyFor(int ms, QObject* context) {
    auto busy = std::make_shared<std::unique_ptr<BusyPointer>>(std::make_unique<BusyPointer>());
    QTimer::singleShot(ms, context, [busy] { busy->reset(); });
    return busy;
}

// How much of a watched program's standard error is kept for the caller.
constexpr qsizetype kKeptErrorBytes = 64 * 1024;

// Starts a program whose end is watched: `onExit` gets its exit status (-1 when it crashed or was
// killed). Without a parent, so that the program keeps running when this one ends first; the
// process object frees itself when the program has ended. Null when it could not be started.
// With `forwardErrors` what the program writes on standard error goes to this program's, and its
// start reaches `onExit` too. [file]
QProcess* StartWatched(const QString& program, const QStringList& arguments, const QString& workingDir,
                       ShellService::ProgramEnded onExit, bool forwardErrors = false) {
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setWorkingDirectory(workingDir);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    auto errors = std::make_shared<QByteArray>();
    if (forwardErrors) {
        QObject::connect(process, &QProcess::readyReadStandardError, process, [process, errors] {
            const QByteArray chunk = process->readAllStandardError();
            std::fwrite(chunk.constData(), 1, static_cast<std::size_t>(chunk.size()), stderr);
            std::fflush(stderr);
            if (errors->size() < kKeptErrorBytes) errors->append(chunk.left(kKeptErrorBytes - errors->size()));
        });
    } else {
        process->setStandardErrorFile(QProcess::nullDevice());
    }
    process->start();
    if (!process->waitForStarted(10000)) {
        delete process;
        return nullptr;
    }
    // The busy pointer shows that something is on its way until the program has done its work or
    // its window has had time to come up.
    auto busy = BusyFor(kStartingPointerMs, process);
    QObject::connect(process, &QProcess::finished, process,
                     [process, busy, errors, onExit = std::move(onExit)](int code, QProcess::ExitStatus status) {
                         busy->reset();
                         process->deleteLater();
                         if (onExit) onExit(status == QProcess::NormalExit ? code : -1, errors->toStdString());
                     });
    return process;
}

// The desktop's openers still running. A program that ends right after asking for a document (a
// batch run of the report program) waits a while for them, so that a failure is still told.
std::vector<QPointer<QProcess>>& RunningOpeners() {
    static std::vector<QPointer<QProcess>> openers;
    return openers;
}

void TellNotOpened(const std::string& path, const std::string& reason) {
    Services().Messages().Show("Tiedostoa\n" + path + "\nei voitu avata: " + reason, "Tiedoston avaus",
                               MessageButtons::Ok, MessageIcon::Error);
}

// What the exit status of xdg-open means for the user (its documented codes).
std::string OpenerFailure(int status) {
    switch (status) {
        case -1: return "avausohjelma xdg-open keskeytyi.";
        case 2: return "tiedostoa ei ole tai sitä ei voi lukea.";
        case 3: return "koneessa ei ole ohjelmaa, joka avaa tämän tiedostotyypin.";
        default: return "avausohjelma xdg-open päättyi virheeseen " + std::to_string(status) + ".";
    }
}

}  // namespace

bool QtShell::OpenDocument(const std::string& path) {
    const QString p = ToQt(path);
    // Where no person sees the windows (tools and tests on the offscreen platform) there is no
    // desktop to show the document on, and nobody to tell: a line on stderr says what was left.
    if (!openWithoutDisplay_ && NoPersonCanAnswer()) {
        std::fprintf(stderr, "document not opened without a display: %s\n", Cp1252ToUtf8(path).c_str());
        return false;
    }
    if (!QFileInfo(p).isFile()) {
        TellNotOpened(path, "tiedostoa ei ole.");
        return false;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        TellNotOpened(path, "työpöydän avausohjelmaa xdg-open ei löydy (paketti xdg-utils).");
        return false;
    }
    // xdg-open answers through its exit status, often only after it has tried every viewer it
    // knows, so its end is watched instead of waited for.
    QProcess* process = StartWatched(opener, {QFileInfo(p).absoluteFilePath()}, QString(), [path](int status, const std::string&) {
        if (status != 0) TellNotOpened(path, OpenerFailure(status));
    });
    if (!process) {
        TellNotOpened(path, "avausohjelma xdg-open ei käynnistynyt.");
        return false;
    }
    auto& openers = RunningOpeners();
    std::erase_if(openers, [](const QPointer<QProcess>& o) { return o.isNull(); });
    openers.emplace_back(process);
    return true;
}

void WaitForDocumentOpeners(int milliseconds) {
    // The opener tries every viewer it knows; on a busy machine that takes longer than on an idle
    // one, and its answer is still told. Only a viewer it opened and waits on is not waited for.
    Patience patience(milliseconds);
    for (const QPointer<QProcess>& opener : std::vector<QPointer<QProcess>>(RunningOpeners()))
        while (opener && opener->state() != QProcess::NotRunning && !opener->waitForFinished(100) && !patience.Over()) {
        }
    RunningOpeners().clear();
}

bool QtShell::StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingDir) {
    QStringList args;
    for (const std::string& a : arguments) args << ToQt(a);
    if (!QProcess::startDetached(ToQt(program), args, ToQt(workingDir))) return false;
    BusyFor(kDetachedPointerMs, QCoreApplication::instance());
    return true;
}

bool QtShell::StartWatchedProgram(const std::string& program, const std::vector<std::string>& arguments,
                                  const std::string& workingDir, ProgramEnded onExit) {
    QStringList args;
    for (const std::string& a : arguments) args << ToQt(a);
    // What the program reports on standard error (a batch run's lines) reaches this program's.
    return StartWatched(ToQt(program), args, ToQt(workingDir), std::move(onExit), true) != nullptr;
}

// The manual is a PDF (Application gives it that extension); a missing one is named.
bool PdfHelp::Contents() { return OpenHelpDocument(manual_); }
bool PdfHelp::Context(int) { return OpenHelpDocument(manual_); }
bool PdfHelp::Keyword(const std::string&) { return OpenHelpDocument(manual_); }

namespace {
QImage ToQImage(const ClipImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.argb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return QImage();
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            out.setPixel(x, y, image.argb[static_cast<size_t>(y) * image.width + x]);
    return out;
}
}  // namespace

void QtClipboard::SetText(const std::string& cp1252) {
    QGuiApplication::clipboard()->setText(ToQt(cp1252));
}

void QtClipboard::SetRichText(const std::string& rtf, const std::string& plainCp1252) {
    auto* data = new QMimeData;
    const QByteArray bytes(rtf.data(), static_cast<qsizetype>(rtf.size()));
    data->setData("text/rtf", bytes);
    data->setData("application/rtf", bytes);
    data->setText(ToQt(plainCp1252));
    QGuiApplication::clipboard()->setMimeData(data);
}

void QtClipboard::SetImage(const ClipImage& image) {
    QGuiApplication::clipboard()->setImage(ToQImage(image));
}

void QtClipboard::SetPicture(const ClipImage& image, const std::string& svg) {
    auto* data = new QMimeData;
    data->setImageData(ToQImage(image));
    data->setData("image/svg+xml", QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string QtClipboard::Text() const { return FromQt(QGuiApplication::clipboard()->text()); }

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setPageSize(QPageSize(QPageSize::A4));
}

QtPrinter::~QtPrinter() = default;

bool QtPrinter::Choose() {
    if (NoPersonCanAnswer()) AbortUnscripted("printer dialog without a display");
    AnswerPointer answering;
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

namespace {

// Draws the pages on a paged device (a printer, or a PDF writer for a print to a file).
bool DrawPages(QPagedPaintDevice& device, int resolution, int pageCount,
               const std::function<void(PrintPage&)>& drawPage) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRect area = device.pageLayout().paintRectPixels(resolution);
    for (int page = 1; page <= pageCount; ++page) {
        if (page > 1) device.newPage();
        PaintSurface surface{&painter, area.width(), area.height(), resolution};
        PrintPage p{page, &surface, area.width(), area.height(), resolution};
        painter.save();
        drawPage(p);
        painter.restore();
    }
    return painter.end();
}

}  // namespace

bool QtPrinter::Print(const std::string& title, int pageCount,
                      const std::function<void(PrintPage&)>& drawPage) {
    if (pageCount < 1 || !drawPage) return false;
    WaitCursor wait;
    printer_->setDocName(ToQt(title));
    if (printer_->outputFormat() != QPrinter::PdfFormat || printer_->outputFileName().isEmpty())
        return DrawPages(*printer_, printer_->resolution(), pageCount, drawPage);
    // Printed to a file: Qt's printer would write it itself and pass over a full disk, so the
    // pages go to a PDF writer that writes through the safe writer; a failed file leaves any
    // earlier one as it was and LastWriteError says why.
    // The programs do not tell a failed print from a cancelled one, so the file is named here.
    // The file keeps the name the user gave it, whatever its characters; the message names it as
    // far as the programs' texts can show it.
    const QString chosen = printer_->outputFileName();
    const std::string path = FromQt(chosen);
    AtomicFile file(std::filesystem::path(chosen.toUtf8().toStdString()));
    bool written = file.Open();
    if (written) {
        AtomicFileDevice device(file);
        {
            QPdfWriter writer(&device);
            writer.setPageLayout(printer_->pageLayout());
            writer.setResolution(printer_->resolution());
            writer.setTitle(ToQt(title));
            writer.setCreator(printer_->creator());
            written = DrawPages(writer, printer_->resolution(), pageCount, drawPage);
        }
        written = written && !device.Failed() && file.Commit();
    }
    if (!written) {
        file.Discard();
        Services().Messages().Show(WriteFailureMessage(path), "Tulostus", MessageButtons::Ok, MessageIcon::Error);
    }
    return written;
}

Date SystemClock::Today() const {
    const QDate d = QDate::currentDate();
    return Date{d.year(), d.month(), d.day()};
}

namespace {

// Qt's own font dialog, with a size box that takes what is typed. Qt's box lets only 1 to 512
// through and drops a key that would make more digits than 512 has, so 2000 became 200 without a
// word, and an empty box or a 0 left the size it had. Here the size is checked on OK against the
// sizes the text can carry; a refused one is named in a message and the dialog stays open with it.
class SizeCheckedFontDialog : public QFontDialog {
public:
    SizeCheckedFontDialog(const QFont& start, const FontSizes& sizes, QWidget* parent)
        : QFontDialog(start, parent), sizes_(sizes) {
        // The desktop's own dialog would keep its own rules for the size.
        setOption(QFontDialog::DontUseNativeDialog);
        for (QLineEdit* edit : findChildren<QLineEdit*>())
            if (qobject_cast<const QIntValidator*>(edit->validator())) size_ = edit;
        if (size_) {
            size_->setValidator(nullptr);
            shown_ = size_->text();
        }
    }

    // The size taken from the box; none when the box still shows the size it opened with.
    std::optional<int> TypedPoints() const { return typed_; }

protected:
    void done(int result) override {
        if (result == QDialog::Accepted && size_ && size_->text() != shown_) {
            const TypedFontSize size = ReadTypedFontSize(FromQt(size_->text()), sizes_);
            if (!size.accepted) {
                Services().Messages().Show(size.refusal, "Fontti", MessageButtons::Ok, MessageIcon::Error);
                size_->setFocus();
                size_->selectAll();
                return;
            }
            typed_ = size.points;
        }
        QFontDialog::done(result);
    }

private:
    FontSizes sizes_;
    QLineEdit* size_ = nullptr;
    QString shown_;
    std::optional<int> typed_;
};

}  // namespace

bool QtFontDialog::Choose(FontSpec& font, const FontSizes& sizes) {
    if (NoPersonCanAnswer()) AbortUnscripted("font dialog without a display: \"" + font.name + "\"");
    QFont start(ToQt(font.name));
    start.setPointSizeF(font.sizePt > 0 ? font.sizePt : 9.0);
    start.setBold(font.bold);
    start.setItalic(font.italic);
    start.setUnderline(font.underline);
    // The dialog selects the style by its name; for a family whose upright style is named
    // otherwise ("Book" of DejaVu Sans) it would open on the first style listed, often an oblique
    // one, and OK would make the text slanted. Name the plainest style of the wanted weight and
    // slant (the shortest name: "Book" before "Condensed").
    QString style;
    const int weight = font.bold ? QFont::Bold : QFont::Normal;
    for (const QString& s : QFontDatabase::styles(start.family()))
        if (QFontDatabase::italic(start.family(), s) == font.italic &&
            QFontDatabase::weight(start.family(), s) == weight && (style.isEmpty() || s.size() < style.size()))
            style = s;
    if (!style.isEmpty()) start.setStyleName(style);
    AnswerPointer answering;
    SizeCheckedFontDialog dialog(start, sizes, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return false;
    const QFont chosen = dialog.selectedFont();
    // A family whose name the programs' texts cannot carry could not be found again by that name.
    const std::optional<std::string> family = ExactFromQt(chosen.family());
    if (!family) {
        Services().Messages().Show(UncarriedNameMessage("Fonttia ei voi k\xE4ytt\xE4\xE4:", chosen.family()) +
                                       " Valitse toinen fontti.",
                                   "Fontti", MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    font.name = *family;
    if (const std::optional<int> points = dialog.TypedPoints()) font.sizePt = *points;
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.underline = chosen.underline();
    return true;
}

}  // namespace platform
