#pragma once
// Where the screenshot tests of every program write their pictures: the folder that
// SUITE_SCREENSHOT_DIR names (made when missing), or none, in which case the test skips.
#include <QImage>
#include <QString>

#include <cstdlib>
#include <filesystem>

namespace suite_test {

inline std::filesystem::path ScreenshotFolder() {
    const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
    if (!dir || !*dir) return {};
    std::filesystem::create_directories(dir);
    return dir;
}

inline bool SavePng(const QImage& image, const std::filesystem::path& path) {
    return image.save(QString::fromStdString(path.string()), "PNG");
}

}  // namespace suite_test
