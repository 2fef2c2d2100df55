#include "hirvela/ui/HirvelaHelp.h"

#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"
#include "platform/services/HelpService.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"
#include "platform/ui/Application.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Whether a manual that can be read is no PDF (a text file under the manual's name): a PDF starts
// with "%PDF-". A manual that is missing or cannot be read is named by the help service itself.
bool ReadableButNoPdf(const std::string& manual) {
    if (manual.empty() || !platform::ReadFailureReason(manual).empty()) return false;
    std::FILE* file = platform::OpenRegularFileStream(manual);
    if (file == nullptr) return false;
    char head[5] = {};
    const std::size_t read = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    return read < sizeof head || std::memcmp(head, "%PDF-", sizeof head) != 0;
}

}  // namespace

bool HirvelaHelp(int contextNumber) {
    const std::string manual = platform::Services().Help().Manual();
    if (ReadableButNoPdf(manual)) {
        // Worded as the help service words a manual it cannot open.
        platform::Services().Messages().Show(
            "Ohje ei ole käytettävissä.\n" + platform::ReadFailureMessage(manual, "Tiedosto ei ole PDF-tiedosto."), "Ohje",
            platform::MessageButtons::Ok, platform::MessageIcon::Information);
        return false;
    }
    return platform::App().HelpContext(contextNumber);
}
