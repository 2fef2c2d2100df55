#pragma once
// Message boxes of a batch run: nobody is there to answer them, so each becomes one line on
// standard error and the run goes on at once. Installed by the program for its batch mode, so that
// whatever the platform would ask (a document that the desktop could not open, an exception) is
// told without waiting for a person.
//
// Usage (main, batch mode):
//   platform::Services().Install(std::unique_ptr<platform::MessageService>(new BatchMessages("Previewer")));
//   if (platform::NoPersonCanAnswer())   // no screen: documents cannot be shown
//       platform::Services().Install(std::unique_ptr<platform::ShellService>(new ScreenlessShell));

#include "platform/services/MessageService.h"
#include "platform/services/ShellService.h"

#include <string>
#include <utility>
#include <vector>

class BatchMessages : public platform::MessageService {
  public:
    explicit BatchMessages(std::string program) : program_(std::move(program)) {}

    // Writes "<program>: <caption>: <text>" with the text's line breaks as blanks. Answers OK to
    // a plain message and Cancel or No to a question, so that nothing is done on nobody's word.
    int Show(const std::string& text, const std::string& caption, platform::MessageButtons buttons,
             platform::MessageIcon icon) override;

    // The line Show writes (Windows-1252).
    std::string Line(const std::string& text, const std::string& caption) const;

  private:
    std::string program_;
};

// The shell of a batch run without a screen: a document the script asks to open is not shown, and
// that is told through the message service (a line under the program's name), not left unsaid.
// The report program starts no programs.
class ScreenlessShell : public platform::ShellService {
  public:
    bool OpenDocument(const std::string& path) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingDir) override;
};
