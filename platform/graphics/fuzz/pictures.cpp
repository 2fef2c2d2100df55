// libFuzzer target for picture loading: reports and forms load BMP and PNG files named by scripts
// and users. The input is loaded as a bitmap; a picture that loads is drawn on and saved again.
#include "platform/core/fuzz/FuzzInput.h"
#include "platform/graphics/Bitmap.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = fuzzing::ScratchFolder("picture_fuzz");
    const fs::path input = folder / "input.bmp";
    fuzzing::WriteInput(input, data, size);
    platform::Bitmap picture;
    if (picture.LoadFromFile(input.string()) != platform::Bitmap::kOk) return 0;
    picture.GetCanvas().Rectangle(0, 0, 3, 3);
    if (picture.SaveToFile((folder / "saved.bmp").string()) != platform::Bitmap::kOk)
        fuzzing::Broken("a picture that loads cannot be saved again");
    return 0;
}
