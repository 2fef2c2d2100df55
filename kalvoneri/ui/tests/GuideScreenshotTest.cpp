// Page 1 of the energy program's user guide as Help opens it, for a person to check that nothing
// is cut at the right margin and that the Finnish letters are right.
#include "tools/docpdf/tests/GuidePage.h"

#include "platform/ui/tests/ScreenshotFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(KalvoneriGuideScreenshot, FirstPage) {
    const std::filesystem::path dir = suite_test::ScreenshotFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    const std::filesystem::path pdf = std::filesystem::path(SUITE_INSTALL_ROOT) / "Kalvoneri" / "Kalvoneri.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    EXPECT_TRUE(guide_test::SaveFirstPage(pdf, dir / "guide-page1.png"));
}
