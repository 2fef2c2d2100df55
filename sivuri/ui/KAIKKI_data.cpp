#include "sivuri/ui/KAIKKI_data.h"

#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"


KAIKKI_data::KAIKKI_data(const std::string& name)
    : interpreter(std::make_unique<ZELtulkki>(name)), programName(name) {
    LoadStartFiles();
}

std::string KAIKKI_data::ProgramFolder() const {
    const std::size_t cut = programName.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : programName.substr(0, cut);
}

int KAIKKI_data::LoadStartFiles() {
    startFile = kNoStartFile;
    if (programName.find_last_of("\\/") == std::string::npos) return startFile;
    const std::string folder = ProgramFolder();
    const std::string script = platform::JoinPath(folder, kStartFile);
    // A script that is there but cannot be read (a folder, no permission, empty) is told as such.
    if (platform::PathExists(script))
        startFile = platform::ReadFailureReason(script).empty() && interpreter->LoadMainFile(script.c_str()) == 0 &&
                            !interpreter->File(0).binary
                        ? kStartFileLoaded
                        : kStartFileUnreadable;
    if (platform::FileExists(platform::JoinPath(folder, kInteractiveMarker))) interactive = 1;
    return startFile;
}
