#pragma once
// Everything that leaves the process: opening documents with their default program and starting
// programs. Programs are started directly with an argument vector, never through a command
// interpreter, so no file name can turn into a command.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens a document (PDF, RTF, text) with the desktop's default program. False when it cannot.
    // The shell itself tells the user which file could not be opened, also when the opener fails
    // after this has returned, so callers do not tell it again. [file]
    virtual bool OpenDocument(const std::string& path) = 0;
    // Starts `program` with `arguments` in `workingDir` (empty: the current folder) and returns at
    // once without waiting. False when the program could not be started. [file]
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingDir) = 0;
    // As StartProgram, and when the program has ended, `onExit` runs on the user-interface thread
    // with its exit status (-1 when it crashed or was killed), so that a caller that does not wait
    // can still tell the user that the program failed. False when it could not be started. A shell
    // that cannot watch its programs starts it as StartProgram does and never reports. What the
    // program writes on standard error goes to this program's standard error and, as UTF-8 text,
    // to `onExit` (its first 64 KiB), so that the caller can show what went wrong.
    using ProgramEnded = std::function<void(int status, const std::string& errors)>;
    virtual bool StartWatchedProgram(const std::string& program, const std::vector<std::string>& arguments,  // [file]
                                     const std::string& workingDir, ProgramEnded onExit) {
        (void)onExit;
        return StartProgram(program, arguments, workingDir);
    }
};

// The one wording of a program that could not be started, for every program's message box: the
// program and the reason in words (it is missing, a folder, not a program one can run).
//   "Ohjelmaa ei voitu käynnistää:\n<program>\n\n<reason>"
std::string StartFailureMessage(const std::string& program);

}  // namespace platform
