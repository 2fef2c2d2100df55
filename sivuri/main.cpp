// The report program: runs "printout.dat" from its own folder into PDF documents, or stays open
// for script authors when "XQ_user.dat" lies beside it.

#include "common/ProgramProfile.h"
#include "platform/ui/Application.h"
#include "sivuri/ui/TSetupFRM.h"


int main(int argc, char** argv) {
    SetProgram(Program::Sivuri);
    platform::Application& app = platform::App();
    app.Initialize(argc, argv);
    app.SetTitle("Sivuri");
    int status = 0;
    {
        TSetupFRM form(nullptr);
        const int code = app.Run(form);
        status = code != 0 ? code : form.exitStatus;
    }
    app.Shutdown();
    return status;
}
