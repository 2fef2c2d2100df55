// libFuzzer target for the energy program's project reader: any file given to LoadProject must be
// read or rejected without a crash, and whatever was read must calculate, save and load again.
// Built and run by run.sh, not by CI.
#include "common/ProgramProfile.h"
#include "kalvoneri/model/TEnergiaLaskenta.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/kalvoneri_fuzz_" + std::to_string(::getpid()) + ".ene";
    static const std::string saved = "/tmp/kalvoneri_fuzz_" + std::to_string(::getpid()) + "_saved.ene";
    SetProgram(Program::Kalvoneri);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    KaikkiData model;
    model.NewModel("/tmp/kalvoneri_fuzz_no_program/Kalvoneri");  // no start files: the default space
    platform::StringList log;
    if (model.LoadProject(path, &log) != 1) return 0;
    TEnergiaLaskenta engine;
    engine.SetData(&model);
    engine.Calculate();
    if (model.SaveProject(saved) == 0) {
        KaikkiData again;
        again.LoadProject(saved, nullptr);
        std::remove(saved.c_str());
    }
    return 0;
}
