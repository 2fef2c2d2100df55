// The report program: runs "printout.dat" from its own folder into PDF documents, or stays open
// for script authors when "XQ_user.dat" lies beside it.

#include "common/ProgramProfile.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/services/QtServices.h"
#include "platform/services/QtText.h"
#include "platform/services/Services.h"
#include "platform/ui/Application.h"
#include "sivuri/script/EnglishReasons.h"
#include "sivuri/ui/BatchMessages.h"
#include "sivuri/ui/KAIKKI_data.h"
#include "sivuri/ui/TSetupFRM.h"

#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The line of the mode for script authors that cannot have its screen, and why.
std::string NeedsScreen(const Said& why) { return Say(Reason::kNeedsScreen, {why.Text()}).Text(); }

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Why the screen that Qt was to open is not there: the display named cannot be reached, or the
// platform the caller chose shows nothing.
Said ScreenNotReached() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string platform = chosen ? chosen : "";
    if (platform.find("offscreen") != 0 && platform.find("minimal") != 0) {
        std::string named;
        if (wayland && *wayland) named = wayland;
        if (x && *x) named += (named.empty() ? "" : " or ") + std::string(x);
        if (!named.empty()) return Say(Reason::kDisplayNotReached, {named});
    }
    return Say(Reason::kPlatformShowsNone, {platform});
}

// Whether the run is in the mode for script authors, for the line that ends a run Qt cannot start.
bool authorMode = false;

// Qt's own warnings are lines on standard error too, each under the program's name and marked as
// Qt's, so that whoever reads the lines (the energy program after a print) can tell them from the
// program's own; Qt's debug notes are left out. Qt's fatal message (the platform the caller chose
// cannot start: a framebuffer or EGL device that is not there, a plugin Qt lacks) ends the run
// after its line with the status of a missing screen, not a core dump; in the mode for script
// authors with the program's own sentence of a missing screen after it.
void QtLine(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    std::string text = message.toStdString();
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    std::cerr << TSetupFRM::kStderrPrefix << "Qt: " << text << std::endl;
    if (type != QtFatalMsg) return;
    if (authorMode) {
        const char* chosen = std::getenv("QT_QPA_PLATFORM");
        std::cerr << TSetupFRM::kStderrPrefix << NeedsScreen(Say(Reason::kPlatformCannotStart, {chosen ? chosen : ""}))
                  << std::endl;
    }
    std::_Exit(TSetupFRM::kExitNoScreen);
}

}  // namespace

int main(int argc, char** argv) {
    // A caller that stops reading standard error early (a pipe closed after a few bytes) would end
    // the run by SIGPIPE before its documents are written, and a document past a file-size limit by
    // SIGXFSZ: the lines are then simply not read, and the document is named as not written.
    platform::IgnoreWriteSignals();
    SetProgram(Program::Sivuri);
    qInstallMessageHandler(QtLine);
    std::error_code ec;
    // The marker is looked for beside the running executable before the window system starts.
    const bool interactive =
        std::filesystem::is_regular_file(platform::ProgramFolder() / KAIKKI_data::kInteractiveMarker, ec);
    // A print job started on a server, in a terminal or by a build has no screen; it writes its
    // documents all the same, on Qt's offscreen platform, also when the display it names cannot be
    // reached. The displays named are tried in turn (Wayland first, as Qt would on such a desktop),
    // and offscreen last: a compositor that is not there, or a Qt without its Wayland plugin, leads
    // to the next one instead of Qt's fatal message. A print job never takes the platform a caller
    // chose (QT_QPA_PLATFORM): one that drives a framebuffer or an EGL device (eglfs, linuxfb,
    // minimalegl) ends the program from inside Qt when it finds no such device, before any other
    // could be tried, and a print job needs no screen at all.
    // Only the mode for script authors needs a screen, and says so when there is none or the one
    // named cannot be reached (Qt falls back to offscreen then, instead of aborting); it keeps a
    // platform the caller chose as it is.
    authorMode = interactive;
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (interactive && chosen && *chosen) {
        // The caller's choice stands.
    } else if (interactive && !HasDisplay()) {
        std::cerr << TSetupFRM::kStderrPrefix << NeedsScreen(Say(Reason::kNoDisplaySet)) << std::endl;
        return TSetupFRM::kExitNoScreen;
    } else {
        const char* x = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        std::string platforms;
        if (wayland && *wayland) platforms += "wayland;";
        if (x && *x) platforms += "xcb;";
        platforms += "offscreen";
        ::setenv("QT_QPA_PLATFORM", platforms.c_str(), 1);
    }
    // A print job's messages are lines on standard error from the start, so that one that refuses
    // to start (a folder whose name the texts cannot carry) never waits for a person either.
    if (!interactive)
        platform::Services().Install(
            std::unique_ptr<platform::MessageService>(new BatchMessages(TSetupFRM::kProgramName)));
    platform::Application& app = platform::App();
    int status = 0;
    try {
        // The arguments are kept and change nothing (the energy program gives none): Qt is given
        // none of them, so that none chooses its platform, style or display either.
        int qtArguments = argc > 0 ? 1 : 0;
        app.Initialize(qtArguments, argv);
        std::vector<std::string> arguments;
        for (int i = 1; i < argc; ++i) arguments.push_back(platform::FromQt(QString::fromLocal8Bit(argv[i])));
        app.SetParams(arguments);
        app.SetTitle("Sivuri");
        if (interactive && platform::NoPersonCanAnswer()) {
            std::cerr << TSetupFRM::kStderrPrefix << NeedsScreen(ScreenNotReached()) << std::endl;
            status = TSetupFRM::kExitNoScreen;
        } else {
            TSetupFRM form(nullptr);
            // A batch run never waits for a person: what would be a message box (a PDF the desktop
            // could not open, also after the window has closed) is a line on standard error, and
            // without a screen a document is not shown at all.
            if (!form.Data() || form.Data()->interactive == 0) {
                platform::Services().Install(
                    std::unique_ptr<platform::MessageService>(new BatchMessages(TSetupFRM::kProgramName)));
                if (platform::NoPersonCanAnswer())
                    platform::Services().Install(std::unique_ptr<platform::ShellService>(new ScreenlessShell));
            }
            const int code = app.Run(form);
            status = code != 0 ? code : form.exitStatus;
        }
    } catch (...) {
        // What fails before or around the run (the script too large to load) ends it the same way.
        std::cerr << TSetupFRM::kStderrPrefix
                  << Say(Reason::kTheRunStopped, {ZELtulkki::StopReason(std::current_exception())}).Text() << std::endl;
        status = TSetupFRM::kExitFailed;
    }
    app.Shutdown();
    return status;
}
