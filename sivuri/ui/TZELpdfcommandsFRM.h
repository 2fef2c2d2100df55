#pragma once
// The PDF command window: plays the PDF commands a script run recorded on its PDF engine
// ("Create PDF printout", "Run commands") or lists them ("Show commands"). The program's batch run
// renders without showing it; script authors open it from the main window in interactive mode.
//
// Usage:
//   auto* w = platform::Form::New<TZELpdfcommandsFRM>(owner, &interpreter);
//   w->ShowModal();                 // interactive: the window frees itself when it closes
//   TZELpdfcommandsFRM batch(owner, &interpreter);
//   batch.Render();                 // batch: write the documents, then drop the window
//   batch.Failures();               // what could not be written

#include "platform/pdf/PdfEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RichEdit.h"
#include "sivuri/script/ZELtulkki.h"

#include <string>
#include <vector>

class TZELpdfcommandsFRM : public platform::Form {
public:
    TZELpdfcommandsFRM(platform::Form* owner, ZELtulkki* interpreter);

    // Plays the recorded PDF list on the engine. A render in the shown window reports what failed,
    // what stopped it, a document cut off and the commands passed over in a message box; the
    // commands passed over and what stopped it also go into the interpreter's trace as "ERROR:" lines.
    void Render();
    static void ReplacePlaceholders(std::string& text);
    const std::vector<std::string>& Failures() const { return failures_; }
    int DocumentsWritten() const { return written_; }
    // Commands of the render that drew nothing or only part, named by their script lines.
    const std::vector<std::string>& PassedOver() const { return passedOver_; }
    // The document left unwritten because the run stopped (the row limit, a failure) while it was open.
    const std::string& CutDocument() const { return cutDocument_; }
    // What stopped the render before the list's end (memory ran out), naming the script line.
    const std::string& Failure() const { return failure_; }
    // What the user is told about that document.
    static std::string CutDocumentText(const std::string& fileName);
    // What a run cut at the row limit is told by: where it stopped, so the rows after it were not run.
    static std::string RowLimitText(const ZELtulkki& interpreter);

    void FormShow();
    void FormClose(platform::CloseAction& action);
    void Button2Click();
    void Button3Click();
    void RunCommandsBTNClick();
    void Button1Click();
    void QuitBTNClick();

    platform::Panel Panel1{this};
    platform::Button Button2{&Panel1, "Create PDF printout"};
    platform::Button Button3{&Panel1, "Cancel"};
    platform::Button RunCommandsBTN{&Panel1, "Run commands"};
    platform::Button Button1{&Panel1, "Show commands"};
    platform::Button QuitBTN{&Panel1, "Quit"};
    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1, "Setup"};
    platform::Panel SetupPanel{&TabSheet1};
    platform::Label Label1{&SetupPanel, "Setup file:"};
    platform::Memo SetupMemo{&TabSheet1};
    platform::TabSheet TabSheet2{&PageControl1, "Temporary RTF"};
    platform::RichEdit RichEdit{&TabSheet2};
    platform::RichEdit RichEdit2{&TabSheet2};
    platform::TabSheet TabSheet3{&PageControl1, "Temporary Image"};
    platform::Image Image{&TabSheet3};
    platform::TabSheet TabSheet4{&PageControl1, "Commands"};
    platform::Memo CommandsMemo{&TabSheet4};
    platform::PdfEngine gtPDFEngine;

private:
    ZELtulkki* interpreter_;
    std::vector<std::string> failures_;
    std::vector<std::string> passedOver_;
    int written_ = 0;
    std::string cutDocument_;
    std::string failure_;
};
