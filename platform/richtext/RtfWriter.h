#pragma once
// Writes rich text as RTF, the form the programs' rich edits save and the report program reads.
// Characters outside 7-bit ASCII are written as \'xx of Windows-1252, so the file is plain ASCII.

#include "platform/richtext/RichDocument.h"

#include <filesystem>
#include <string>

namespace platform {

std::string WriteRtf(const RichDocument& doc);

// Saves through a temporary file beside the target, renamed into place when complete, so a
// failed save never leaves a cut file under the name. 0 saved, -1 the file cannot be written. [file]
int SaveRtf(const std::filesystem::path& path, const RichDocument& doc);

}  // namespace platform
