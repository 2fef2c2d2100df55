#pragma once
// Where the screenshot tests of every program write their pictures: the folder that
// SUITE_SCREENSHOT_DIR names (made when missing), or none, in which case the test skips.
#include "platform/ui/Application.h"

#include <QImage>
#include <QString>
#include <QThread>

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

// Lets a shown window lay itself out and paint (about 0.4 s) before it is grabbed.
inline void Settle() {
    for (int i = 0; i < 20; ++i) {
        platform::App().ProcessMessages();
        QThread::msleep(20);
    }
}

}  // namespace suite_test
