#include "sivuri/ui/TSetupFRM.h"

#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/cp1252.h"
#include "platform/services/Services.h"
#include "platform/ui/Application.h"
#include "sivuri/script/EnglishReasons.h"
#include "sivuri/script/ScriptText.h"
#include "sivuri/ui/ScriptWindowLayout.h"
#include "sivuri/ui/TZELpdfcommandsFRM.h"

#include <cstdio>
#include <iostream>
#include <new>
#include <set>

TSetupFRM::TSetupFRM(platform::Form* owner) : Form(owner) {
    SetCaption("Sivuri");
    SetClientSize(740, 493);

    LayOutScriptWindow(Panel1, PageControl1, SetupPanel, Label1, SetupMemo, CommandsMemo);
    Label2.SetBounds(8, 8, 400, 17);
    LoadDataBTN.SetBounds(8, 56, 120, 25);
    RunCommandsBTN.SetBounds(136, 56, 120, 25);
    Button1.SetBounds(264, 56, 140, 25);
    QuitBTN.SetBounds(412, 56, 90, 25);
    // The script's lines scroll too: a person reads them as written.
    SetupMemo.SetScrollBars(true, false);
    SetupMemo.SetWordWrap(false);
    // It shows the script as loaded, comments gone; a run reads the file, so text typed here would
    // neither run nor be kept.
    SetupMemo.SetReadOnly(true);

    LoadDataBTN.OnClick = [this] { LoadDataBTNClick(); };
    RunCommandsBTN.OnClick = [this] { RunCommandsBTNClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    QuitBTN.OnClick = [this] { QuitBTNClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };

    // The arguments are kept and change nothing.
    platform::Application& app = platform::App();
    firstArgument = app.ParamStr(1);
    secondArgument = app.ParamStr(2);
    data_ = std::make_unique<KAIKKI_data>(app.ExeName());
}

TSetupFRM::~TSetupFRM() = default;

void TSetupFRM::ShowSetup() {
    if (!data_) return;
    SetupMemo.Lines().Assign(data_->interpreter->File(0).lines.Lines());
}

void TSetupFRM::FormShow() {
    if (data_ && data_->interactive == 1) {
        ShowSetup();
        SetHeight(450);
        // A script that is missing or cannot be read is told, so that the author does not take an
        // empty setup for an empty script; the setup stays empty and the window waits.
        if (data_->startFile == KAIKKI_data::kStartFileUnreadable || data_->startFile == KAIKKI_data::kNoStartFile)
            platform::Services().Messages().Show(StartFileProblem(), "Sivuri", platform::MessageButtons::Ok,
                                                 platform::MessageIcon::Error);
        return;
    }
    // Nobody reads the script text or the trace of a batch run in the window, and a long script
    // would spend most of the run filling them: both stay empty. Whatever happens inside, the run
    // ends: a batch run that stopped and waited would wait for nobody.
    try {
        RunBatch();
    } catch (...) {
        ReportStop(std::current_exception());
    }
    Close();
}

void TSetupFRM::ReportStop(std::exception_ptr failure) noexcept {
    try {
        Report(kExitFailed, Say(Reason::kTheRunStopped, {ZELtulkki::StopReason(failure)}).Text());
    } catch (...) {
        // No room left even for the words: the line without them, written from its row as it stands.
        const std::string_view bare = ReportReasons()[static_cast<int>(Reason::kTheRunStoppedBare)].english;
        std::fputs(kStderrPrefix, stderr);
        std::fwrite(bare.data(), 1, bare.size(), stderr);
        std::fputc('\n', stderr);
    }
    exitStatus = kExitFailed;
}

void TSetupFRM::Report(int status, const std::string& problem) {
    if (exitStatus == kExitOk) exitStatus = status;
    problems.push_back(problem);
    // One line under the program's name, also for a message of several lines.
    std::string line;
    for (const char c : problem) {
        if (c == '\n' || c == '\r') {
            if (!line.empty() && line.back() != ' ') line.push_back(' ');
            continue;
        }
        line.push_back(c);
    }
    // A script line quoted in the message may hold any byte: control bytes are shown by number, so
    // that none reaches the terminal that reads the lines.
    std::cerr << kStderrPrefix << platform::Cp1252ToUtf8(ShownBytes(line, false)) << std::endl;
}

std::string TSetupFRM::StartFileProblem() const {
    const std::string script = platform::JoinPath(data_->ProgramFolder(), KAIKKI_data::kStartFile);
    const std::string tooLarge = ZELtulkki::TooLargeReason(script);
    return platform::ReadFailureMessage(script, tooLarge.empty() ? "Tiedosto ei ole tekstitiedosto." : tooLarge);
}

void TSetupFRM::RunBatch() {
    if (!data_) return;
    ZELtulkki& interpreter = *data_->interpreter;
    if (data_->startFile != KAIKKI_data::kStartFileLoaded) {
        Report(kExitNoScript, StartFileProblem());
        return;
    }
    // A script without its entry group would run no row and write nothing: say which file it is.
    if (!interpreter.File(0).HasSection(201)) {
        const std::string script = platform::JoinPath(data_->ProgramFolder(), KAIKKI_data::kStartFile);
        Report(kExitNoScript,
               platform::ReadFailureMessage(script, "Tiedostossa ei ole raportin aloitusryhmää 201."));
        return;
    }
    RunCommandsBTNClick();
    const bool limit = interpreter.RowLimitReached();
    if (limit)
        Report(kExitRowLimit, TZELpdfcommandsFRM::RowLimitText(interpreter));
    // Every line passed over is named once, by file, group and row, however often a loop met it.
    std::set<std::string> told;
    const auto tell = [this, &told](const std::string& fault) {
        if (told.insert(fault).second) Report(kExitScriptError, fault);
    };
    for (const std::string& fault : interpreter.Faults()) tell(fault);
    if (!interpreter.Failure().empty()) Report(kExitFailed, interpreter.Failure());

    // What the run kept for a reader (the trace and the variables' values, megabytes after a text
    // that kept doubling) is not needed to draw the recorded documents, and nobody reads it in a
    // batch run: it is given back first, so that the documents ended before a failure have the
    // memory to be drawn.
    interpreter.trace.DeleteSection(ZELtulkki::kTraceSection, 1);
    interpreter.variables.Clear();

    // The documents that ended before a cut are whole and are written; the one open at the cut
    // is not (the player says which).
    TZELpdfcommandsFRM window(this, &interpreter);
    window.Render();
    // A document refused or not written comes before the lines passed over after it (drawn while no
    // document was open): whoever reads the first lines reads the cause.
    for (const std::string& failure : window.Failures()) Report(kExitWriteFailed, failure);
    for (const std::string& passed : window.PassedOver()) tell(passed);
    if (!window.Failure().empty()) Report(kExitFailed, window.Failure());
    if (!window.CutDocument().empty()) Report(kExitRowLimit, TZELpdfcommandsFRM::CutDocumentText(window.CutDocument()));
    const bool failed = !interpreter.Failure().empty() || !window.Failure().empty();
    const bool noDocument = window.DocumentsWritten() == 0 && window.Failures().empty() && !limit && !failed;
    if (noDocument) Report(kExitNoDocument, Say(Reason::kNoDocument).Text());
    // A failure inside ranks first in the exit status, then a write failure, then a script that wrote
    // no document, then lines passed over; a run cut at the row limit stays a cut run.
    if (failed)
        exitStatus = kExitFailed;
    else if (!window.Failures().empty() && !limit)
        exitStatus = kExitWriteFailed;
    else if (noDocument)
        exitStatus = kExitNoDocument;
}

void TSetupFRM::LoadDataBTNClick() { ShowSetup(); }

void TSetupFRM::RunCommandsBTNClick() {
    if (!data_) return;
    ZELtulkki& interpreter = *data_->interpreter;
    const int record[3] = {1, 1, 1};
    interpreter.Run(201, record);
    if (data_->interactive != 1) return;
    // The trace names it too, but a run that stopped before its end is told at once.
    const std::string cause = !interpreter.Failure().empty() ? interpreter.Failure()
                              : interpreter.RowLimitReached() ? TZELpdfcommandsFRM::RowLimitText(interpreter)
                                                               : std::string();
    if (!cause.empty())
        platform::Services().Messages().Show("The script run stopped before its end:\n" + cause, "Sivuri",
                                             platform::MessageButtons::Ok, platform::MessageIcon::Error);
    ShowTrace();
}

void TSetupFRM::ShowTrace() {
    CommandsMemo.Lines().Clear();
    if (!(data_ && data_->interpreter->traceOn == 1)) return;
    try {
        CommandsMemo.Lines().Assign(data_->interpreter->trace.lines.Lines());
    } catch (const std::bad_alloc&) {
        // The trace holds every value a run gave its variables; after a run that ran out of memory
        // it may not fit once more into the window.
        CommandsMemo.Lines().Assign({"The trace is too large to show: out of memory"});
    }
}

void TSetupFRM::Button1Click() {
    if (!data_) return;
    if (data_->interactive == 1) {
        auto* window = platform::Form::New<TZELpdfcommandsFRM>(this, data_->interpreter.get());
        window->ShowModal();
        // The render names the commands it passed over in the trace.
        ShowTrace();
        return;
    }
    TZELpdfcommandsFRM window(this, data_->interpreter.get());
    window.Render();
}

void TSetupFRM::QuitBTNClick() { Close(); }

void TSetupFRM::FormClose(platform::CloseAction& /*action*/) { data_.reset(); }
