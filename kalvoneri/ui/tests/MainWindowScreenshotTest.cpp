// The main window at 1280 x 800 on the shipped detached-house template: the combined model tree
// beside the results, as a person sees it after choosing the template.
#include "kalvoneri/ui/TMainForm.h"

#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/tests/ScreenshotFolder.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <string>

namespace {

TEST(KalvoneriMainScreenshot, DetachedHouse) {
    const std::filesystem::path dir = suite_test::ScreenshotFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    const std::string install = std::string(SUITE_INSTALL_ROOT) + "/Kalvoneri";
    platform::TestServices services;
    platform::App().SetExeName(install + "/Kalvoneri");
    platform::App().SetParams({install + "/mallit/omakotitalo.ene"});
    {
        TMainForm f(nullptr);
        f.SetWindowState(platform::WindowState::Normal);
        f.SetClientSize(1280, 800);
        f.Show();
        f.SelectGroup(TMainForm::kModelTree);
        f.HierarkiaPuu.FullExpand();
        suite_test::Settle();
        EXPECT_TRUE(suite_test::SavePng(f.Widget()->window()->grab().toImage(), dir / "main-window.png"));
        f.OnCloseQuery = nullptr;
        f.Close();
    }
    platform::App().SetParams({});
    EXPECT_TRUE(services.messages.shown.empty());
}

}  // namespace
