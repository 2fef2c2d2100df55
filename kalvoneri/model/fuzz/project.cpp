// libFuzzer target for the energy program's project reader, current and older sections alike: any
// file given to LoadProject is refused with a message, or gives a model that keeps the model's own
// check, calculates to finite results, saves, and reads back to a model that saves to the same
// bytes (ProjectProperty.h). Built and run by scripts/fuzz.sh (make fuzz); the tests run it over its corpus. Each input
// and its saved copy live in a scratch folder of this process, removed when the process ends.
#include "ProjectProperty.h"
#include "common/ProgramProfile.h"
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
    static ProjectProperty run(scratch.folder);
    SetProgram(Program::Kalvoneri);
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (const std::string broken = ProveReaderProperty(run.property, input); !broken.empty())
        fuzzing::Broken("project reader property broken: " + broken);
    return 0;
}
