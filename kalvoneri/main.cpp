// The energy program: one frame window over the building's spaces, their components and the
// monthly results; a project named as the first argument is opened at start.

#include "common/ProgramProfile.h"
#include "kalvoneri/ui/TMainForm.h"
#include "platform/core/SafeFile.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    // A save past a file-size limit fails with its message instead of ending the program.
    platform::IgnoreWriteSignals();
    SetProgram(Program::Kalvoneri);
    platform::Application& app = platform::App();
    app.Initialize(argc, argv);
    app.SetTitle(TMainForm::kTitle);
    app.SetHelpFile("Kalvoneri.hlp");
    return platform::RunMainWindow<TMainForm>(app);
}
