// The energy program's print job on a shipped template, for the report program's demonstration
// (scripts/run-sivuri.sh): the template is calculated and one result view printed, exactly as the
// results window prints it, into the "previewer" folder beside a program path in the work folder.
// The report program is not started here: the script runs it and checks how it ended.
//
//   printdemo <installation Kalvoneri folder> <work folder> <template> <view code>
//
// Exit status 0 when the print files were written, 1 otherwise (the reason on stderr).

#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "kalvoneri/ui/TEnerKulForm.h"
#include "platform/services/QtServices.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"
#include "platform/ui/Application.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Message boxes become lines on stderr; a message means the job failed.
class StderrMessages : public platform::MessageService {
public:
    int Show(const std::string& text, const std::string& caption, platform::MessageButtons,
             platform::MessageIcon) override {
        std::fprintf(stderr, "printdemo: %s: %s\n", caption.c_str(), text.c_str());
        failed = true;
        return platform::AnswerOk;
    }
    bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: printdemo <Kalvoneri folder> <work folder> <template> <view code>\n");
        return 1;
    }
    const std::string installed = argv[1], work = argv[2], model = argv[3];
    const int view = std::atoi(argv[4]);
    platform::Application& app = platform::App();
    app.Initialize(argc, argv);
    int status = 1;
    {
        auto* messages = new StderrMessages;
        platform::Services().Install(std::unique_ptr<platform::MessageService>(messages));
        platform::Services().Install(std::unique_ptr<platform::ShellService>(new platform::RecordingShell));
        platform::Services().Install(std::unique_ptr<platform::ClipboardService>(new platform::MemoryClipboard));

        KaikkiData data;
        data.NewModel(installed + "/Kalvoneri");
        if (data.LoadProject(installed + "/" + model, nullptr) != 1) {
            std::fprintf(stderr, "printdemo: cannot read %s/%s\n", installed.c_str(), model.c_str());
        } else {
            data.programPath = work + "/Kalvoneri";
            TEnergiaLaskenta engine;
            engine.SetData(&data);
            engine.Calculate();
            TEnerKulForm form(nullptr, &engine, &data);
            form.FormShow();
            form.RefreshResults(&data, &engine);
            if (!form.ChooseView(view)) {
                std::fprintf(stderr, "printdemo: no view %d\n", view);
            } else {
                form.Tulostalaskelmat1Click();
                status = messages->failed ? 1 : 0;
            }
        }
    }
    app.Shutdown();
    return status;
}
