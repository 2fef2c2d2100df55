// libFuzzer target for the binary readers of the heat and moisture program: the ".lam" project
// reader, the ".mab" library reader and the older-file readers, plus the text readers that share
// their files (material text, climate cases, saturation table). Run by scripts/fuzz.sh.
#include "common/ProgramProfile.h"
#include "platform/core/fuzz/FuzzInput.h"
#include "vaskila/model/KAIKKI_data.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = fuzzing::ScratchFolder("vaskila_fuzz");
    static const std::string path = (folder / "input.bin").string();
    SetProgram(Program::Vaskila);
    fuzzing::WriteInput(path, data, size);

    KAIKKI_data root((folder / "Vaskila").string());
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
