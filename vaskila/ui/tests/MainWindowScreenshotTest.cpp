// The main window on the shipped example project, for a person to look at: every page in both
// calculation modes at two window sizes. Runs only when SUITE_SCREENSHOT_DIR is set.
#include "platform/ui/tests/ScreenshotFolder.h"
#include "platform/ui/Application.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/ui/Tuusilampoform.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(VaskilaScreenshot, MainWindow) {
    const fs::path dir = suite_test::ScreenshotFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    const fs::path folder = fs::path(SUITE_INSTALL_ROOT) / "Vaskila";
    const struct {
        int width, height;
    } sizes[] = {{1280, 800}, {1024, 768}};
    for (const auto& size : sizes) {
        Tuusilampoform window(nullptr, (folder / "Vaskila").string(),
                              (folder / "esimerkit" / "puurunkoseina.lam").string());
        window.SetWindowState(platform::WindowState::Normal);
        // The client area of a window maximised on a screen of that size, less the frame and the panel.
        window.SetClientSize(size.width, size.height - 60);
        window.Show();
        ASSERT_GT(window.Data().structure->count, 0) << "build the installation data first";
        for (int mode : {1, 0}) {
            window.MitalasketaanCB.SetItemIndex(mode);
            window.MitalasketaanCBChange();
            for (int page = 0; page < 4; ++page) {
                window.PageControl1.SetActivePageIndex(page);
                suite_test::Settle();
                const std::string name = "main-" + std::to_string(size.width) + "x" + std::to_string(size.height) +
                                         "-mode" + std::to_string(mode) + "-page" + std::to_string(page + 1) + ".png";
                EXPECT_TRUE(suite_test::SavePng(window.Widget()->grab().toImage(), dir / name)) << name;
            }
        }
        window.Hide();
    }
}

}  // namespace
