#pragma once
// Shared by the fuzzers (every <folder>/fuzz/<name>.cpp): the readers under test take files, so
// each input is written to a file in a scratch folder of its own under TMPDIR (scripts/fuzz.sh
// points TMPDIR into the build folder).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzing {

// A folder for this fuzzer process: <TMPDIR>/<name>_<pid>, made on the first call.
inline std::filesystem::path ScratchFolder(const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Writes the bytes as the whole file.
inline void WriteInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzzing
