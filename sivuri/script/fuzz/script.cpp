// libFuzzer target for report scripts: the input is the main command file of a print job, loaded
// with its includes (the shipped shared script lies beside it, as in the program's folder) and
// run from its entry group with every command list recording, under the interpreter's row limit.
// A run must end: the row limit stops every loop.
#include "platform/core/fuzz/FuzzInput.h"
#include "sivuri/script/ZELtulkki.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = [] {
        const fs::path dir = fuzzing::ScratchFolder("script_fuzz");
        std::error_code ec;
        fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "data" / "sivuri" / "yhteiset.dat", dir / "yhteiset.dat",
                      fs::copy_options::overwrite_existing, ec);
        return dir;
    }();
    const fs::path main = folder / "printout.dat";
    fuzzing::WriteInput(main, data, size);
    ZELtulkki interpreter((folder / "Previewer").string());
    if (interpreter.LoadMainFile(main.string().c_str()) != 0) return 0;
    const int record[3] = {1, 1, 1};
    interpreter.Run(201, record);
    if (interpreter.PassesOfLastRun() > interpreter.rowLimit + 1)
        fuzzing::Broken("the run went past the row limit: " + std::to_string(interpreter.PassesOfLastRun()) + " passes");
    return 0;
}
