// The main window at 1280 x 800 on the shipped example project, one picture per page a person
// works on, and the reactions beside the structure picture.
#include "hirvela/ui/Paaikkuna.h"

#include "hirvela/ui/Tuloksetsivu.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/tests/ScreenshotFolder.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QWidget>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using suite_test::Settle;

TEST(MainWindowScreenshot, Pages) {
    const fs::path dir = suite_test::ScreenshotFolder();
    if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    platform::TestServices services;
    const fs::path folder = fs::path(SUITE_INSTALL_ROOT) / "Hirvela";
    platform::App().SetExeName((folder / "Hirvela").string());
    platform::App().SetParams({(folder / "esimerkit" / "Valipohjan_palkki.puu").string()});
    // The program starts in its own folder, where the example finds its section library.
    struct InFolder {
        fs::path before = fs::current_path();
        explicit InFolder(const fs::path& folder) { fs::current_path(folder); }
        ~InFolder() { fs::current_path(before); }
    } inFolder(folder);
    TpaaikkunaFRM f(nullptr);
    f.SetWindowState(platform::WindowState::Normal);
    f.SetClientSize(1280, 800);
    f.Show();
    f.FormShow();
    platform::App().SetParams({});
    ASSERT_EQ(f.Data->loads.count, 2) << "the example project did not open";

    auto save = [&](const char* file) {
        Settle();
        EXPECT_TRUE(suite_test::SavePng(f.Widget()->window()->grab().toImage(), dir / file)) << file;
    };
    const struct { platform::TabSheet* page; const char* file; } pages[] = {
        {&f.RakenneTAB, "main-structure.png"}, {&f.KuormitusTAB, "main-loads.png"}, {&f.MitoitusTAB, "main-design.png"}};
    for (const auto& p : pages) {
        f.PageControl1.UserSelectPage(p.page);
        save(p.file);
    }
    f.PageControl1.UserSelectPage(&f.TuloksetTAB);
    const auto choose = [&](int quantity) {
        for (int i = 0; i < f.TuloslajiCB.Items().Count(); ++i)
            if (static_cast<int>(f.Data->quantities[i]) == quantity) f.TuloslajiCB.UserSelect(i);
    };
    choose(kQuantityMz);
    EXPECT_EQ(f.Data->chosenQuantity, kQuantityMz);
    save("main-results-mz.png");
    choose(kReactionsByCombination);
    save("main-results-reactions.png");
    // The printout page with every part of the printout.
    f.PageControl1.UserSelectPage(&f.PrintTAB);
    save("main-printout.png");
    EXPECT_TRUE(services.messages.shown.empty());
}

}  // namespace
