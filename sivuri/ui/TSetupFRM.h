#pragma once
// The main window of the report program. In batch mode (no "XQ_user.dat" beside the program) it
// runs the whole job while it is first shown: the script's entry group 201 with recording on, then
// the PDF commands into their documents, and closes. In interactive mode it stays open for script
// authors: the script text, runs on request with their trace, and the PDF command window. A batch
// run shows neither the script text nor the trace in the window: nobody sees it.
//
// A batch run that cannot do its job (no "printout.dat", the row limit reached, a document that
// cannot be written or no document at all) writes a line per problem to standard error, each
// beginning "Previewer: ", and leaves a non-zero exitStatus for main. A file that cannot be read or
// written is named with the platform's reason. A script line passed over (an unknown function, arguments that
// do not evaluate, a missing picture) is one line on standard error naming its file, group, row
// and text; the documents are still written with everything else, and the status is
// kExitScriptError. A script without such lines writes nothing on standard error. Anything that
// stops the run inside (memory running out) ends it too: the line it was running is named, the
// documents ended before it are written, the status is kExitFailed.
//
// Usage (main):
//   TSetupFRM form(nullptr);
//   int code = platform::App().Run(form);
//   return code ? code : form.exitStatus;

#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "sivuri/ui/KAIKKI_data.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

class TSetupFRM : public platform::Form {
public:
    // Exit statuses of a batch run.
  enum {
      kExitOk = 0,
      kExitNoScript = 2,     // "printout.dat" missing, unreadable or without its entry group 201
      kExitRowLimit = 3,     // the run stopped at the row limit; only documents ended before it were written
      kExitScriptError = 4,  // script lines passed over (named on stderr); the documents were written
      kExitWriteFailed = 5,  // a document could not be written
      kExitNoDocument = 6,   // the script wrote no document
      kExitNoScreen = 7,     // the mode for script authors was asked for without a screen
      kExitFailed = 8,       // the run stopped on a failure inside it (memory ran out), named with its
                             // line where known; only documents ended before it were written
  };
  // The name that begins every line the program writes on standard error: the name the energy
  // program starts it by.
  static constexpr const char* kProgramName = "Previewer";
  static constexpr const char* kStderrPrefix = "Previewer: ";

  explicit TSetupFRM(platform::Form* owner);
  ~TSetupFRM() override;

  void ShowSetup();
  void FormShow();
  void FormClose(platform::CloseAction& action);
  void LoadDataBTNClick();
  void RunCommandsBTNClick();
  void Button1Click();
  void QuitBTNClick();

  KAIKKI_data* Data() const { return data_.get(); }

  platform::Panel Panel1{this};
  platform::Label Label2{&Panel1, "Creating the pdf document, please wait ..."};
  platform::Button LoadDataBTN{&Panel1, "Load the setup"};
  platform::Button RunCommandsBTN{&Panel1, "Run commands"};
  platform::Button Button1{&Panel1, "Show PDF commands"};
  platform::Button QuitBTN{&Panel1, "Quit"};
  platform::PageControl PageControl1{this};
  platform::TabSheet TabSheet1{&PageControl1, "Setup"};
  platform::Panel SetupPanel{&TabSheet1};
  platform::Label Label1{&SetupPanel, "Setup file:"};
  platform::Memo SetupMemo{&TabSheet1};
  platform::TabSheet TabSheet4{&PageControl1, "Commands"};
  platform::Memo CommandsMemo{&TabSheet4};

  std::string firstArgument;
  std::string secondArgument;
  // The batch run's result and what it reported on standard error.
  int exitStatus = kExitOk;
  std::vector<std::string> problems;

private:
    void RunBatch();
    void ShowTrace();
    void Report(int status, const std::string& problem);
    // Ends a batch run that something inside stopped: its line on standard error, kExitFailed.
    void ReportStop(std::exception_ptr failure) noexcept;
    // The message of a report script that is there but cannot be read: the file and why.
    std::string StartFileProblem() const;

    std::unique_ptr<KAIKKI_data> data_;
};
