#pragma once
// The application object: program path and arguments, title, help file, the hint line and the
// message loop. A program's main is
//
//     int main(int argc, char** argv) {
//         platform::Application& app = platform::App();
//         app.Initialize(argc, argv);
//         app.SetHelpFile("Vaskila.hlp");
//         Tuusilampoform form;
//         const int code = app.Run(form);
//         app.Shutdown();
//         return code;
//     }
//
// Shutdown must come before main returns: the window system cannot be torn down among the
// exit handlers, after its own globals are gone.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace platform {

class Form;

class Application {
public:
    // The exit statuses of a program that cannot start: the name of its folder is one that its
    // texts cannot carry, or the display it was to open cannot be reached.
    static constexpr int kExitFolderRefused = 9;
    static constexpr int kExitNoDisplay = 7;
    // The exit status of a program whose display went away while it ran (its X server ended or the
    // connection broke): it says so on standard error and ends at once; what it had not saved is
    // lost with its windows.
    static constexpr int kExitDisplayLost = 10;

    // Starts the window system when it is not running yet (tests have it already) and keeps
    // numbers in the C locale. A program that cannot start says why (in a box, or on standard
    // error where no person can answer or the program installed its own message service) and
    // ends here with kExitFolderRefused or kExitNoDisplay. From here on, a program whose display
    // goes away ends with kExitDisplayLost, wherever it is.
    void Initialize(int& argc, char** argv);

    // Full path of the program file (the running executable until set); tests may point it at a
    // fixture folder.
    std::string ExeName() const;
    void SetExeName(const std::string& path) { exeName_ = path; }
    // Command-line arguments without the program: ParamStr(1) .. ParamStr(ParamCount());
    // ParamStr(0) is ExeName() and an index out of range gives "".
    int ParamCount() const { return static_cast<int>(params_.size()); }
    std::string ParamStr(int index) const;
    void SetParams(const std::vector<std::string>& params) { params_ = params; }

    std::string Title() const { return title_; }
    void SetTitle(const std::string& title);

    // The old help file name; the manual opened is the PDF of the same base name beside the
    // program ("Vaskila.hlp" -> "<program folder>/Vaskila.pdf").
    std::string HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string& name);
    bool HelpContents();  // [file]
    bool HelpContext(int contextNumber);  // [file]
    bool HelpKeyword(const std::string& keyword);  // [file]

    // The hint of the control under the mouse, "short|long"; the hint handler runs when it
    // changes. The handler belongs to a form and goes when that form is destroyed.
    std::string Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    void SetHintHandler(Form* owner, std::function<void()> handler);
    void DropHintHandler(const Form* owner);
    static std::string ShortHint(const std::string& hint);  // before the first '|'
    static std::string LongHint(const std::string& hint);   // after it, or the whole hint

    // The standard exception box.
    void ShowException(const std::string& what);

    // Shows the main form and runs the message loop until the main form closes.
    int Run(Form& mainForm);
    // Run, with an exception that escapes the main form shown in the standard exception box.
    void RunShowingExceptions(Form& mainForm);
    Form* MainForm() const { return mainForm_; }
    void Terminate();
    // Ends the window system that Initialize started; call it at the end of main, after every
    // form is gone.
    void Shutdown();
    bool Terminated() const { return terminated_; }
    // Handles pending window-system events (tests use it to let deferred work happen).
    void ProcessMessages();

private:
    std::unique_ptr<QApplication> ownApp_;
    std::string exeName_;
    std::vector<std::string> params_;
    std::string title_;
    std::string helpFile_;
    std::string hint_;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
    std::function<void()> onHint_;
    const Form* hintOwner_ = nullptr;
};

Application& App();

// The end of a program's main once the application is set up: its main window `MainForm`, built on
// no owner, runs until it closes (RunShowingExceptions), and the window system ends. The program's
// exit status.
template <class MainForm>
int RunMainWindow(Application& app) {
    {
        MainForm form(nullptr);
        app.RunShowingExceptions(form);
    }
    app.Shutdown();
    return 0;
}

}  // namespace platform
