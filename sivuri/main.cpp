// The report program: runs "printout.dat" from its own folder into PDF documents, or stays open
// for script authors when "XQ_user.dat" lies beside it.

#include "common/ProgramProfile.h"
#include "platform/services/Services.h"
#include "platform/ui/Application.h"
#include "sivuri/ui/BatchMessages.h"
#include "sivuri/ui/TSetupFRM.h"

#include <memory>

int main(int argc, char** argv) {
    SetProgram(Program::Sivuri);
    platform::Application& app = platform::App();
    app.Initialize(argc, argv);
    app.SetTitle("Sivuri");
    int status = 0;
    {
        TSetupFRM form(nullptr);
        // A batch run never waits for a person: what would be a message box (a PDF the desktop
        // could not open, also after the window has closed) is a line on standard error.
        if (!form.Data() || form.Data()->interactive == 0)
            platform::Services().Install(
                std::unique_ptr<platform::MessageService>(new BatchMessages("Previewer")));
        const int code = app.Run(form);
        status = code != 0 ? code : form.exitStatus;
    }
    app.Shutdown();
    return status;
}
