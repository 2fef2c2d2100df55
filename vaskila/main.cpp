// The heat and moisture program: one main window on the project named by the first argument.

#include "common/ProgramProfile.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"
#include "platform/core/SafeFile.h"
#include "platform/ui/Application.h"
#include "vaskila/ui/Tuusilampoform.h"

#include <exception>

int main(int argc, char** argv) {
    // A save past a file-size limit fails with its message instead of ending the program.
    platform::IgnoreWriteSignals();
    SetProgram(Program::Vaskila);
    platform::Application& app = platform::App();
    app.Initialize(argc, argv);
    app.SetTitle("Vaskila");
    app.SetHelpFile("Vaskila.hlp");
    try {
        Tuusilampoform form(nullptr, app.ExeName(), app.ParamStr(1));
        app.Run(form);
    } catch (const std::exception& e) {
        // Anything that reaches here is shown as the window system would, then the program ends.
        platform::Services().Messages().Show(e.what(), "Vaskila", platform::MessageButtons::Ok,
                                             platform::MessageIcon::Error);
    }
    app.Shutdown();
    return 0;
}
