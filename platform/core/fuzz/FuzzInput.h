#pragma once
// Shared by the fuzzers (every <folder>/fuzz/<name>.cpp): the readers under test take files, so
// each input is written to a file in a scratch folder of its own under TMPDIR (scripts/fuzz.sh
// points TMPDIR into the build folder). A target tells an input that breaks its property through
// Broken: under libFuzzer that aborts, so that the input is kept as a finding; the same target in the
// test build (cmake/corpusmain.cpp runs it over its corpus) fails the test of that input instead.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// What Broken calls before it aborts; the corpus test sets one that throws, ending that input's run.
using BrokenHandler = void (*)(const std::string& why);
inline BrokenHandler& OnBroken() {
    static BrokenHandler handler = nullptr;
    return handler;
}

// The input under test breaks the target's property: says why and stops.
[[noreturn]] inline void Broken(const std::string& why) {
    if (OnBroken() != nullptr) OnBroken()(why);
    std::fprintf(stderr, "%s\n", why.c_str());
    std::abort();
}

}  // namespace fuzzing
