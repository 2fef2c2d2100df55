#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/services/HelpService.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"
#include "platform/services/ShellService.h"

#include <string>

namespace platform {

namespace {

// A PDF that is there opens in the desktop's viewer (the shell tells when no viewer shows it);
// one that is missing, cannot be read or is no PDF is named with the reason. [file]
bool OpenPdfDocument(const std::string& pdf) {
    std::string reason = pdf.empty() ? std::string() : ReadFailureReason(pdf);
    if (!pdf.empty() && reason.empty()) {
        if (LowerExtensionOf(pdf) != ".pdf") reason = "Ohjeen pitää olla PDF-tiedosto.";
        else if (!BeginsAsPdf(pdf)) reason = "Tiedosto ei ole PDF-tiedosto.";
        else return Services().Shell().OpenDocument(pdf);
    }
    Services().Messages().Show("Ohje ei ole käytettävissä." +
                                   (pdf.empty() ? std::string() : "\n" + ReadFailureMessage(pdf, reason)),
                               "Ohje", MessageButtons::Ok, MessageIcon::Information);
    return false;
}

}  // namespace

bool OpenHelpDocument(const std::string& path, int context, const std::string& keyword) {
    if (LowerExtensionOf(path) != ".hlp") return OpenPdfDocument(path);
    // The help service opens the PDF that stands for the old help file; the program's own manual
    // is put back afterwards.
    HelpService& help = Services().Help();
    const std::string manual = help.Manual();
    help.SetManual(ChangeExtension(path, ".pdf"));
    const bool opened = context > 0 ? help.Context(context) : !keyword.empty() ? help.Keyword(keyword) : help.Contents();
    help.SetManual(manual);
    return opened;
}

std::string StartFailureMessage(const std::string& program) {
    std::string reason = ReadFailureReason(program);
    if (reason.empty())
        reason = !Executable(program) ? "Tiedosto ei ole käynnistettävä ohjelma."
                                                                  : "Ohjelma ei käynnistynyt.";
    return "Ohjelmaa ei voitu käynnistää:\n" + program + "\n\n" + reason;
}

}  // namespace platform
