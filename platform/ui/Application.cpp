#include "platform/ui/Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "platform/services/MessageService.h"
#include "platform/services/QtServices.h"
#include "platform/services/QtText.h"
#include "platform/services/Services.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowMap.h"

namespace platform {

Application& App() {
    static Application app;
    return app;
}

namespace {
// Qt's own words where its Finnish translation lacks them or says them otherwise: the file list's
// words, which the translation has under the file dialog's name while Qt asks for them under the
// icon provider's, and the cancel button, which the translation shortens to "Peru" while the
// programs' own buttons and every Finnish desktop read "Peruuta".
class FinnishWords : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (!context || !sourceText) return {};
        struct Word {
            const char* context;
            const char* english;
            const char* finnish;
        };
        static constexpr Word kWords[] = {
            {"QAbstractFileIconProvider", "Folder", "Kansio"},
            {"QAbstractFileIconProvider", "Drive", "Asema"},
            {"QAbstractFileIconProvider", "Shortcut", "Pikakuvake"},
            {"QAbstractFileIconProvider", "Unknown", "Tuntematon"},
            {"QPlatformTheme", "Cancel", "Peruuta"},
        };
        for (const Word& w : kWords)
            if (qstrcmp(context, w.context) == 0 && qstrcmp(sourceText, w.english) == 0)
                return QString::fromLatin1(w.finnish);
        return {};
    }
};

// The programs are Finnish: Qt's own dialogs and standard buttons (question boxes, file and font
// dialogs) speak Finnish too, from Qt's translation installed with it.
void LoadTranslation() {
    static QTranslator* translator = nullptr;
    if (translator || !QCoreApplication::instance()) return;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Finnish, QLocale::Finland), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return;
    }
    QCoreApplication::installTranslator(t);
    QCoreApplication::installTranslator(new FinnishWords(QCoreApplication::instance()));
    translator = t;
}
}  // namespace

namespace {
// Says why the program cannot start or goes no further: through the program's own message service
// when it installed one (a batch run's lines on standard error), else in a box where a person can
// answer it and a box can still be shown, else on standard error.
void TellWhyItEnds(const std::string& caption, const std::string& message, bool boxCanShow) {
    MessageService& messages = Services().Messages();
    if ((!boxCanShow || NoPersonCanAnswer()) && dynamic_cast<QtMessages*>(&messages))
        std::fprintf(stderr, "%s\n", Cp1252ToUtf8(message).c_str());
    else
        messages.Show(message, caption, MessageButtons::Ok, MessageIcon::Error);
}

void TellAtStart(const std::string& message) { TellWhyItEnds("K\xE4ynnistys", message, true); }

// Why the window system could not start, in words: the display it was to open cannot be reached
// or is not named, or the platform the caller chose does not start.
std::string DisplayNotReached() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string platform = chosen ? chosen : "";
    if (!platform.empty() && platform.find("xcb") == std::string::npos && platform.find("wayland") == std::string::npos)
        return "Ohjelma ei voi avata ikkunaansa: alusta \"" + platform + "\" (QT_QPA_PLATFORM) ei k\xE4ynnisty.";
    std::vector<std::string> named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value)
            named.push_back("\"" + std::string(value) + "\" (" + variable + ")");
    std::string words;
    if (named.empty())
        words = "n\xE4ytt\xF6\xE4 ei ole (DISPLAY ja WAYLAND_DISPLAY puuttuvat)";
    else if (named.size() == 1)
        words = "n\xE4ytt\xF6\xF6n " + named[0] + " ei saada yhteytt\xE4";
    else
        words = "n\xE4ytt\xF6ihin " + named[0] + " ja " + named[1] + " ei saada yhteytt\xE4";
    return "Ohjelma ei voi avata ikkunaansa: " + words + ".";
}

// The window system's messages. Qt ends a program whose display it cannot open at start with a
// fatal message of its own ("Reinstalling the application may fix this problem") and an abort; here
// the program says which display could not be reached and ends with its own status instead. Once
// the program runs, Qt ends it when its display goes away (the X server ends or the connection
// breaks) with exit(1) after a warning: the exit handlers would then tear the window system down
// over a connection that is gone, under windows that are still open, and crash. Here the program
// says that its display went away and ends at once with its own status. Every message goes where it
// went before too; a handler that the program installed sees a fatal one first.
QtMessageHandler messagesBefore = nullptr;
bool programsOwnMessages = false;  // the handler before is the program's, not Qt's built-in one
bool windowSystemStarted = false;

// Whether the X connection that the window system runs on is broken. Other platforms (the report
// program's print job on the offscreen one) have none to lose.
bool DisplayConnectionBroken() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    return connection && xcb_connection_has_error(connection) != 0;
}

std::string DisplayGone() {
    const char* display = std::getenv("DISPLAY");
    return std::string("Ohjelma p\xE4\xE4ttyi, koska sen n\xE4ytt\xF6\xF6n") +
           (display && *display ? " \"" + std::string(display) + "\" (DISPLAY)" : std::string()) +
           " ei en\xE4\xE4 saada yhteytt\xE4. Tallentamattomat muutokset eiv\xE4t s\xE4ilyneet.";
}

void WindowSystemMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!windowSystemStarted) {
        if (type != QtFatalMsg || programsOwnMessages) {
            messagesBefore(type, context, message);
            if (type != QtFatalMsg) return;
        }
        std::fprintf(stderr, "%s\n", Cp1252ToUtf8(DisplayNotReached()).c_str());
        std::_Exit(Application::kExitNoDisplay);
    }
    messagesBefore(type, context, message);
    if (!DisplayConnectionBroken()) return;
    // A file being written is lost with the rest: the safe writer puts only a finished file in
    // place of the earlier one, which stays as it was.
    TellWhyItEnds("N\xE4ytt\xF6", DisplayGone(), false);
    std::fflush(nullptr);
    std::_Exit(Application::kExitDisplayLost);
}
}  // namespace

void Application::Initialize(int& argc, char** argv) {
    if (!QApplication::instance()) {
        // Qt hands back its built-in handler when none was installed: the second call's answer,
        // after the first has put the built-in one back, tells it from one the program installed.
        messagesBefore = qInstallMessageHandler(nullptr);
        programsOwnMessages = messagesBefore != qInstallMessageHandler(WindowSystemMessage);
        ownApp_ = std::make_unique<QApplication>(argc, argv);
        windowSystemStarted = true;
    }
    // The program ends when its main form closes, not when the last window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    std::setlocale(LC_NUMERIC, "C");
    const QString exe = QCoreApplication::applicationFilePath();
    exeName_ = FromQt(exe);
    if (exeName_.empty() && argc > 0) exeName_ = argv[0];
    // The arguments are files: one whose name the programs' texts cannot carry is not opened
    // under another name; the program starts as without it.
    params_.clear();
    QStringList refused;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const std::optional<std::string> text = ExactFromQt(argument);
        params_.push_back(text ? *text : std::string());
        if (!text) refused << argument;
    }
    LoadTranslation();
    FitQtDialogs();
    StartWindowMap();
    // A program in a folder whose name its texts cannot carry would name none of its files.
    if (!exe.isEmpty() && !ExactFromQt(exe)) {
        TellAtStart(UncarriedNameMessage("Ohjelmaa ei voi k\xE4ytt\xE4\xE4 t\xE4st\xE4 kansiosta:", exe) +
                    " Siirr\xE4 ohjelma toiseen kansioon.");
        // The window system ends here, as at the end of main, not among the exit handlers after
        // its own globals are gone.
        Shutdown();
        std::exit(kExitFolderRefused);
    }
    // Nor would one whose folders' names hold a backslash: every path the programs build reads it as
    // a folder separator, so no data file beside the program would be found.
    const QString folder = exe.left(exe.lastIndexOf(u'/'));
    if (folder.contains(u'\\')) {
        TellAtStart("Ohjelmaa ei voi k\xE4ytt\xE4\xE4 t\xE4st\xE4 kansiosta:\n" + FromQt(folder) +
                    "\n\nKansion nimess\xE4 on kenoviiva (\\), jonka ohjelma lukee kansioiden erottimeksi, joten se ei "
                    "l\xF6yt\xE4isi tiedostojaan. Siirr\xE4 ohjelma toiseen kansioon.");
        Shutdown();
        std::exit(kExitFolderRefused);
    }
    for (const QString& argument : refused) TellAtStart(UncarriedNameMessage("Tiedostoa ei voi avata:", argument));
}

std::string Application::ExeName() const {
    if (exeName_.empty() && QCoreApplication::instance())
        return FromQt(QCoreApplication::applicationFilePath());
    return exeName_;
}

std::string Application::ParamStr(int index) const {
    if (index == 0) return ExeName();
    if (index < 1 || index > ParamCount()) return {};
    return params_[static_cast<size_t>(index - 1)];
}

void Application::SetTitle(const std::string& title) {
    // The title stays ours: the window system would add it to every window caption.
    title_ = title;
}

void Application::SetHelpFile(const std::string& name) {
    helpFile_ = name;
    if (name.empty()) {
        Services().Help().SetManual({});
        return;
    }
    // Old help names use '\' as well as '/'.
    std::string plain = name;
    for (char& c : plain)
        if (c == '\\') c = '/';
    std::filesystem::path manual(plain);
    if (manual.is_relative()) manual = std::filesystem::path(ExeName()).parent_path() / manual;
    manual.replace_extension(".pdf");
    Services().Help().SetManual(manual.string());
}

bool Application::HelpContents() { return Services().Help().Contents(); }
bool Application::HelpContext(int contextNumber) { return Services().Help().Context(contextNumber); }
bool Application::HelpKeyword(const std::string& keyword) { return Services().Help().Keyword(keyword); }

void Application::SetHint(const std::string& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    Fire(onHint_);
}

void Application::SetHintHandler(Form* owner, std::function<void()> handler) {
    hintOwner_ = owner;
    onHint_ = std::move(handler);
}

void Application::DropHintHandler(const Form* owner) {
    if (owner != hintOwner_) return;
    hintOwner_ = nullptr;
    onHint_ = nullptr;
}

std::string Application::ShortHint(const std::string& hint) {
    const size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(0, bar);
}

std::string Application::LongHint(const std::string& hint) {
    const size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

void Application::ShowException(const std::string& what) {
    Services().Messages().Show(what, title_.empty() ? std::string("Virhe") : title_,
                               MessageButtons::Ok, MessageIcon::Error);
}

int Application::Run(Form& mainForm) {
    mainForm_ = &mainForm;
    terminated_ = false;
    mainForm.Show();
    // A main form may finish its work and close while it is being shown (batch runs).
    const int code = QApplication::instance() && !terminated_ ? QApplication::exec() : 0;
    mainForm_ = nullptr;
    return code;
}

void Application::RunShowingExceptions(Form& mainForm) {
    try {
        Run(mainForm);
    } catch (const std::exception& e) {
        ShowException(e.what());
    }
}

void Application::Shutdown() {
    // A document opened just before the end (a batch run) still gets its failure told.
    if (QApplication::instance()) WaitForDocumentOpeners(10000);
    mainForm_ = nullptr;
    onHint_ = nullptr;
    hintOwner_ = nullptr;
    // The window system's last messages, while it ends, go where they went before it started.
    if (ownApp_) qInstallMessageHandler(messagesBefore);
    ownApp_.reset();
}

void Application::Terminate() {
    terminated_ = true;
    QCoreApplication::quit();
}

void Application::ProcessMessages() { QCoreApplication::processEvents(); }

}  // namespace platform
