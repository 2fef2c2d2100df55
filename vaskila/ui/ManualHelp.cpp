#include "vaskila/ui/ManualHelp.h"

#include "platform/core/Paths.h"
#include "platform/services/HelpService.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"
#include "platform/services/ShellService.h"
#include "vaskila/model/KAIKKI_data.h"

#include <string>
#include <vector>

namespace {

// Longest path the installation's texts may make.
constexpr std::size_t kMaxPath = 255;

// The viewer's arguments from a page text such as ` /A "page=1"`: split at blanks, quotes removed.
std::vector<std::string> PageArguments(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else if (c != '"') {
            word += c;
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

}  // namespace

int OpenManualAt(const KAIKKI_data& data, int pageLine, int helpContext) {
    const KieliSanasto& v = *data.vocabulary;
    const std::string folder = data.ProgramFolder();
    const std::string manual = platform::JoinPath(folder, v.Text(3101, 1));
    const std::string viewer = platform::JoinPath(folder, v.Text(3101, 2));
    // A manual that is there opens at its page in the viewer named beside it, or else in the
    // desktop's; one that is missing is named.
    if (manual.size() <= kMaxPath && platform::FileExists(manual) && platform::LowerExtensionOf(manual) == ".pdf" &&
        viewer.size() <= kMaxPath && platform::FileExists(viewer)) {
        std::vector<std::string> arguments{manual};
        for (std::string& a : PageArguments(v.Text(3102, pageLine))) arguments.push_back(std::move(a));
        if (platform::Services().Shell().StartProgram(viewer, arguments, {})) return 1;
        platform::Services().Messages().Show(platform::StartFailureMessage(viewer), "Ohje", platform::MessageButtons::Ok,
                                             platform::MessageIcon::Error);
        return 0;
    }
    return platform::OpenHelpDocument(manual, helpContext) ? 1 : 0;
}
