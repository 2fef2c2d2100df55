// libFuzzer target for the energy program's project reader: any file given to LoadProject must be
// read or rejected without a crash, and whatever was read must calculate, save and load again.
// Built and run by scripts/fuzz.sh (make fuzz), not by CI. Each input and its saved copy live in a
// scratch folder of this process, emptied after every input and removed when the process ends.
#include "common/ProgramProfile.h"
#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "platform/core/fuzz/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The scratch folder, removed with everything in it when the fuzzer exits.
struct Scratch {
    fs::path folder = fuzzing::ScratchFolder("kalvoneri_project_fuzz");
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    const fs::path input = scratch.folder / "input.ene";
    const fs::path saved = scratch.folder / "saved.ene";
    SetProgram(Program::Kalvoneri);
    fuzzing::WriteInput(input, data, size);

    KaikkiData model;
    model.NewModel((scratch.folder / "no_program" / "Kalvoneri").string());  // no start files: the default space
    platform::StringList log;
    if (model.LoadProject(input.string(), &log) == 1) {
        TEnergiaLaskenta engine;
        engine.SetData(&model);
        engine.Calculate();
        if (model.SaveProject(saved.string()) == 0) {
            KaikkiData again;
            again.LoadProject(saved.string(), nullptr);
        }
    }
    std::error_code ignored;
    fs::remove(input, ignored);
    fs::remove(saved, ignored);
    return 0;
}
