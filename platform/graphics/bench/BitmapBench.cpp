// Cost of pictures: writing a BMP file's bytes at each depth, loading a few-byte run-length file
// that claims millions of rows (refused before any pixel is allocated), and loading the largest
// run-length picture that is taken.

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/tests/RunLengthBmp.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::testing::RunLengthBmp;

// The file in a folder of its own, removed afterwards.
struct ScratchFile {
    explicit ScratchFile(const std::string& bytes)
        : dir(fs::temp_directory_path() / ("bitmap-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
        path = (dir / "picture.bmp").string();
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~ScratchFile() { fs::remove_all(dir); }
    fs::path dir;
    std::string path;
};

// A 2000 x 1500 picture (a page at about 180 dpi) as BMP bytes, at state.range(0) bits per pixel.
void BM_WriteBmp(benchmark::State& state) {
    platform::Bitmap picture(2000, 1500, static_cast<int>(state.range(0)));
    picture.GetCanvas().Rectangle(100, 100, 1900, 1400);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = picture.ToBmpBytes();
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(bytes));
}

void LoadRunLength(benchmark::State& state, std::uint32_t width, std::uint32_t height, int expected) {
    const ScratchFile file(RunLengthBmp(width, height));
    for (auto _ : state) {
        platform::Bitmap picture;
        if (picture.LoadFromFile(file.path) != expected) {
            state.SkipWithError("unexpected load result");
            break;
        }
        benchmark::DoNotOptimize(picture.Width());
    }
}

void BM_LoadTallRunLengthClaim(benchmark::State& state) {
    LoadRunLength(state, 7, 4214082, platform::Bitmap::kTooLarge);
}
void BM_LoadLargestRunLength(benchmark::State& state) {
    LoadRunLength(state, platform::Bitmap::kMaxSide, platform::Bitmap::kMaxPixels / platform::Bitmap::kMaxSide,
                  platform::Bitmap::kOk);
}

BENCHMARK(BM_WriteBmp)->Arg(16)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTallRunLengthClaim)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLargestRunLength)->Unit(benchmark::kMillisecond);

}  // namespace
