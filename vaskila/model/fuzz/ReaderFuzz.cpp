// libFuzzer target for the binary readers of the heat and moisture program: the ".lam" project
// reader, the ".mab" library reader and the older-file readers, plus the text readers that share
// their files (material text, climate cases, saturation table). Built and run by run.sh, not by CI.
#include "common/ProgramProfile.h"
#include "vaskila/model/KAIKKI_data.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/vaskila_fuzz_" + std::to_string(::getpid()) + ".bin";
    SetProgram(Program::Vaskila);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    KAIKKI_data root("/tmp/Vaskila");
    root.LoadProject(path);
    root.structure->ImportLegacyFile(path);
    root.cases->ImportLegacyFile(path);
    root.library->ReadLibrary(path);
    root.library->ImportLibraryText(path);
    root.cases->ReadTextFile(path);
    root.structure->ReadSaturationTable(path);
    // Whatever was read must calculate.
    (void)root.structure->UValue();
    return 0;
}
