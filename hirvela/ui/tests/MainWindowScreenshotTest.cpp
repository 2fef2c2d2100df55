// The main window at 1280 x 800 on a floor joist, one picture per page a person works on.
#include "hirvela/ui/Paaikkuna.h"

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
    platform::App().SetExeName(std::string(SUITE_INSTALL_ROOT) + "/Hirvela/Hirvela");
    platform::App().SetParams({});
    TpaaikkunaFRM f(nullptr);
    f.SetWindowState(platform::WindowState::Normal);
    f.SetClientSize(1280, 800);
    f.Show();
    f.LaskentaNormiCB.UserSelect(2);
    services.messages.shown.clear();
    // A 4000 mm joist at 600 mm spacing: dead and imposed load as line loads.
    HIRVELA_data& d = *f.Data;
    d.structure.DeleteBeyond(-1.0);
    d.structure.length = 4000;
    for (double x : {0.0, 4000.0}) {
        const char* texts[] = {" "};
        const int ints[] = {RakenneVektori::kSupport, 6111000};
        d.structure.AddRow(texts, &x, ints);
    }
    const struct { int loadCase; double q; const char* name; } loads[] = {{0, -0.3, "Omapaino"}, {2, -1.2, "Hyötykuorma"}};
    for (const auto& l : loads) {
        const char* texts[] = {l.name};
        const int ints[] = {l.loadCase, 2, 2, 1};
        const double values[] = {l.q, l.q, 0, 4000};
        d.loads.AddRow(texts, values, ints);
    }
    for (int r = 0; r < d.profiles.count; ++r)
        if (std::string(d.profiles.GetText(r, 0)) == "48*198") d.profiles.activeRow = r;
    d.settings.lateralBucklingChecks = 0;

    const struct { platform::TabSheet* page; const char* file; } pages[] = {
        {&f.RakenneTAB, "main-structure.png"}, {&f.KuormitusTAB, "main-loads.png"}, {&f.MitoitusTAB, "main-design.png"},
        {&f.TuloksetTAB, "main-results-diagram.png"}};
    for (const auto& p : pages) {
        f.PageControl1.UserSelectPage(p.page);
        Settle();
        EXPECT_TRUE(suite_test::SavePng(f.Widget()->window()->grab().toImage(), dir / p.file)) << p.file;
    }
    // The reactions of the combinations beside the structure picture.
    for (int i = 0; i < f.TuloslajiCB.Items().Count(); ++i)
        if (static_cast<int>(d.quantities[i]) == 101) f.TuloslajiCB.UserSelect(i);
    Settle();
    EXPECT_TRUE(suite_test::SavePng(f.Widget()->window()->grab().toImage(), dir / "main-results-reactions.png"));
    // The printout page with every part of the printout.
    f.PageControl1.UserSelectPage(&f.PrintTAB);
    Settle();
    EXPECT_TRUE(suite_test::SavePng(f.Widget()->window()->grab().toImage(), dir / "main-printout.png"));
    EXPECT_TRUE(services.messages.shown.empty());
}

}  // namespace
