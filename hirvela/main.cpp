// The timber program: one main window over the member, its loads and its design; a project named
// as the first argument is opened at start.

#include "common/ProgramProfile.h"
#include "hirvela/ui/Paaikkuna.h"
#include "platform/core/SafeFile.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    // A save past a file-size limit fails with its message instead of ending the program.
    platform::IgnoreWriteSignals();
    SetProgram(Program::Hirvela);
    platform::Application& app = platform::App();
    app.Initialize(argc, argv);
    app.SetTitle("Hirvela");
    app.SetHelpFile("Hirvela_20.hlp");
    return platform::RunMainWindow<TpaaikkunaFRM>(app);
}
