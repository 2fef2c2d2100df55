// libFuzzer target for the RTF reader: the rich texts of reports and forms come from outside
// files. The input is read as RTF from memory and, as a rich edit loads a file, from a file; what
// was read is written back as RTF and read again, which must succeed.
#include "platform/core/fuzz/FuzzInput.h"
#include "platform/richtext/RichDocument.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("rtf_fuzz_" + std::to_string(::getpid()) + ".rtf");
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    platform::RichDocument doc;
    if (platform::ReadRtf(input, doc) == platform::kRtfOk) {
        platform::RichDocument again;
        if (platform::ReadRtf(platform::WriteRtf(doc), again) != platform::kRtfOk)
            fuzzing::Broken("what was read, written back as RTF, is refused");
    }
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    platform::RichDocument fromFile;
    platform::LoadRichEditFile(file, fromFile);
    return 0;
}
