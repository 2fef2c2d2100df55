// libFuzzer target for the timber program's project file ("*.puu"): every input keeps the reader
// property (ProjectProperty.h): refused with a message, or a model that passes the document's
// whole check, saves, reads back to the same text, and gives finite results.
#include "platform/core/fuzz/FuzzInput.h"
#include "hirvela/analysis/fuzz/ProjectProperty.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = [] {
        const fs::path f = fuzzing::ScratchFolder("puu_fuzz");
        // The installed material table, so that duration classes and materials are checked too.
        fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "data/hirvela/Eurocode.dat", f / "Eurocode.dat",
                      fs::copy_options::overwrite_existing);
        // The installed section library, so that a project's section is found in the library it names.
        fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "data/hirvela/Sahattu_puutavara.pl1", f / "Sahattu_puutavara.pl1",
                      fs::copy_options::overwrite_existing);
        return f;
    }();
    static ProjectProperty property(folder);
    const std::string broken = property.Prove(std::string(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) fuzzing::Broken(broken);
    return 0;
}
