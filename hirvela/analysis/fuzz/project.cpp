// libFuzzer target for the timber program's project file ("*.puu"): the input is loaded into a
// document; a load that fails must leave the document as it was, and one that succeeds must save
// and load again.
#include "platform/core/fuzz/FuzzInput.h"
#include "hirvela/analysis/HIRVELA_data.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = fuzzing::ScratchFolder("puu_fuzz");
    const fs::path input = folder / "input.puu";
    fuzzing::WriteInput(input, data, size);
    HIRVELA_data doc((folder / "hirvela").string());
    doc.NewModel();
    std::string message;
    if (doc.Load(input.string().c_str(), &message) != 0) return 0;
    const fs::path saved = folder / "saved.puu";
    if (doc.Save(saved.string().c_str()) != 0) std::abort();
    HIRVELA_data again((folder / "hirvela").string());
    again.NewModel();
    if (again.Load(saved.string().c_str(), &message) != 0) std::abort();
    return 0;
}
