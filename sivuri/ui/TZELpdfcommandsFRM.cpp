/*
 * Plays a script run's recorded PDF commands on the window's own engine through a
 * PdfCommandPlayer, and keeps copies of what the player reports so the getters still answer after
 * the player is gone. Render also adds the passed-over commands and the stopping failure to the
 * interpreter's trace as "ERROR:" lines. Only in a shown window does it also list every problem in
 * one message box. Button1Click instead lists the recorded commands on the Commands page. Both
 * render buttons render and then close, and a closed window is freed.
 */
#include "sivuri/ui/TZELpdfcommandsFRM.h"

#include "platform/services/Services.h"
#include "sivuri/script/EnglishReasons.h"
#include "sivuri/ui/PdfCommandPlayer.h"
#include "sivuri/ui/ScriptWindowLayout.h"

#include <cstdio>

TZELpdfcommandsFRM::TZELpdfcommandsFRM(platform::Form* owner, ZELtulkki* interpreter)
    : Form(owner), interpreter_(interpreter) {
    SetCaption("ZELpdfcommandsFRM");
    SetClientSize(405, 446);
    SetBorderIcons(false);

    LayOutScriptWindow(Panel1, PageControl1, SetupPanel, Label1, SetupMemo, CommandsMemo);
    // The upper row renders or cancels, the lower row runs, lists or quits.
    Button2.SetBounds(8, 8, 160, 25);
    Button3.SetBounds(176, 8, 90, 25);
    RunCommandsBTN.SetBounds(8, 56, 120, 25);
    Button1.SetBounds(136, 56, 120, 25);
    QuitBTN.SetBounds(264, 56, 90, 25);
    RichEdit.SetAlign(platform::Dock::Top);
    RichEdit.SetHeight(140);
    RichEdit2.SetAlign(platform::Dock::Client);
    Image.SetBounds(0, 0, 100, 100);
    PageControl1.SetActivePage(&TabSheet4);

    // The design-time settings of the engine: A4 portrait in millimetres, 96 dpi input.
    gtPDFEngine.Page.Width = 210.0;
    gtPDFEngine.Page.Height = 297.000254000508;
    gtPDFEngine.InputXRes = 96;
    gtPDFEngine.InputYRes = 96;
    gtPDFEngine.Font.Name = "MS Sans Serif";
    gtPDFEngine.Font.Size = 8;  // 11 pixels at 96 dpi
    // A document the engine opens goes to the platform shell's OpenDocument with its path.
    gtPDFEngine.OpenDocument = [](const std::string& path) {
        platform::Services().Shell().OpenDocument(path);
    };

    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    RunCommandsBTN.OnClick = [this] { RunCommandsBTNClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    QuitBTN.OnClick = [this] { QuitBTNClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

std::string TZELpdfcommandsFRM::CutDocumentText(const std::string& fileName) {
    return Say(Reason::kCutDocument, {fileName}).Text();
}

std::string TZELpdfcommandsFRM::RowLimitText(const ZELtulkki& interpreter) {
    return Say(Reason::kRowLimit, {std::to_string(interpreter.rowLimit), interpreter.RowLimitPlace()}).Text();
}

void TZELpdfcommandsFRM::ReplacePlaceholders(std::string& text) {
    PdfCommandPlayer::ReplacePlaceholders(text);
}

void TZELpdfcommandsFRM::Render() {
    // Without an interpreter nothing is played, and the results keep what an earlier render left
    // (at first none).
    if (!interpreter_) return;
    // The player lives only for this call, so its lists are copied into the window's fields below.
    PdfCommandPlayer player(*interpreter_, gtPDFEngine);
    player.Play();
    failures_ = player.Failures();
    passedOver_ = player.PassedOver();
    written_ = player.DocumentsWritten();
    cutDocument_ = player.CutDocument();
    failure_ = player.Failure();
    for (const std::string& p : passedOver_)
        interpreter_->trace.AppendLine(ZELtulkki::kTraceSection, "ERROR: " + p);
    if (!failure_.empty()) interpreter_->trace.AppendLine(ZELtulkki::kTraceSection, "ERROR: " + failure_);
    // The row limit is read from the interpreter, so a cut run is told even when no document was
    // open at the cut.
    const bool limit = interpreter_->RowLimitReached();
    // An unshown window (the batch render) shows no box; its caller reports through the getters.
    if (Visible() && (limit || !failure_.empty() || !failures_.empty() || !cutDocument_.empty() || !passedOver_.empty())) {
        // The cause first: a run cut at the row limit explains the documents it never began.
        std::string text;
        if (limit) text += RowLimitText(*interpreter_) + "\n";
        if (!failure_.empty()) text += failure_ + "\n";
        if (!cutDocument_.empty()) text += CutDocumentText(cutDocument_) + "\n";
        for (const std::string& f : failures_) text += f + "\n";
        for (const std::string& p : passedOver_) text += p + "\n";
        platform::Services().Messages().Show(text, "Sivuri", platform::MessageButtons::Ok,
                                             platform::MessageIcon::Error);
    }
}

void TZELpdfcommandsFRM::Button1Click() {
    CommandsMemo.Lines().Clear();
    if (!interpreter_) return;
    const PdfCmdsVektori& list = interpreter_->pdfCommands;
    std::vector<std::string> lines;
    for (int r = 0; r < list.count; ++r) {
        // One line per record: code 5, text 2 "X", text 0 "ab", text 1 "c" and numbers 10, 20, 0,
        // 0, 0 give "Command 5 (X),ab,10.0,20.0,0.0,0.0,0.0", with the one-character text left
        // out.
        std::string line = "Command " + std::to_string(list.Code(r)) + " ";
        const char* name = list.GetText(r, 2);
        // A missing name shows as empty parentheses.
        line += "(" + std::string(name ? name : "") + ")";
        for (int t = 0; t < 2; ++t) {
            const char* text = list.GetText(r, t);
            if (text && std::string(text).size() >= 2) line += "," + std::string(text);
        }
        for (int c = 0; c < 5; ++c) {
            char number[64];
            std::snprintf(number, sizeof number, ",%.1f", list.GetDouble(r, c));
            line += number;
        }
        lines.push_back(line);
    }
    CommandsMemo.Lines().Assign(lines);
}

void TZELpdfcommandsFRM::Button2Click() {
    Render();
    Close();
}

void TZELpdfcommandsFRM::RunCommandsBTNClick() {
    Render();
    Close();
}

void TZELpdfcommandsFRM::Button3Click() { Close(); }

void TZELpdfcommandsFRM::QuitBTNClick() { Close(); }

void TZELpdfcommandsFRM::FormShow() {}

// Free has the platform release the window once it is closed, so one made with Form::New needs no
// delete.
void TZELpdfcommandsFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
