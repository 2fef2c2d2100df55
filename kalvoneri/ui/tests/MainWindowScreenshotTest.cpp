// The main window on the shipped detached-house template as a person sees it on a 1280 x 800 and a
// 1024 x 768 screen, with the temperature tree and with the combined model tree, in both
// calculation models: the tool bar and, on the smaller screen, the weather or settings menu show
// which commands each model offers. And the version box, as the real message box shows it.
#include "kalvoneri/ui/TMainForm.h"

#include "platform/services/QtServices.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/tests/ScreenshotFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>

namespace {

const std::string kInstalledProgram = std::string(SUITE_INSTALL_ROOT) + "/Kalvoneri";

class KalvoneriMainScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        dir = suite_test::ScreenshotFolder();
        if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
        if (!std::filesystem::exists(kInstalledProgram + "/lang001.dat"))
            GTEST_SKIP() << "no installation at " << kInstalledProgram;
        platform::App().SetExeName(kInstalledProgram + "/Kalvoneri");
        platform::App().SetParams({kInstalledProgram + "/mallit/omakotitalo.ene"});
        form = std::make_unique<TMainForm>(nullptr);
    }
    void TearDown() override {
        if (form) {
            form->OnCloseQuery = nullptr;
            form->Close();
            form.reset();
        }
        platform::App().SetParams({});
    }

    // The window filling a screen of the given size, shown and laid out.
    void ShowAt(int width, int height) {
        form->SetWindowState(platform::WindowState::Normal);
        form->Show();
        form->Timer1.SetEnabled(false);  // the template offer is not part of these pictures
        QWidget* window = form->Widget()->window();
        window->setGeometry(0, 0, width, height);
        suite_test::Settle();
    }

    // The window with one of its menus dropped down, as one picture.
    QImage WithMenuOpen(platform::MenuItem& item) {
        QWidget* window = form->Widget()->window();
        QMenu* menu = item.SubMenu();
        auto* bar = window->findChild<QMenuBar*>();
        if (menu == nullptr || bar == nullptr) return window->grab().toImage();
        const QRect title = bar->actionGeometry(menu->menuAction());
        menu->popup(bar->mapToGlobal(title.bottomLeft()));
        suite_test::Settle();
        QImage picture = window->grab().toImage();
        QPainter painter(&picture);
        painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
        painter.end();
        menu->hide();
        return picture;
    }

    std::filesystem::path dir;
    platform::TestServices services;
    std::unique_ptr<TMainForm> form;
};

TEST_F(KalvoneriMainScreenshot, DetachedHouseOnTwoScreens) {
    struct Scene {
        int width, height;
        int tree;
        int model;
        const char* name;
    };
    const Scene scenes[] = {
        {1280, 800, TMainForm::kTemperatureTree, 0, "main-1280-temperature-certificate.png"},
        {1280, 800, TMainForm::kTemperatureTree, 1, "main-1280-temperature-study.png"},
        {1280, 800, TMainForm::kModelTree, 0, "main-1280-model-certificate.png"},
        {1280, 800, TMainForm::kModelTree, 1, "main-1280-model-study.png"},
        {1024, 768, TMainForm::kTemperatureTree, 0, "main-1024-temperature-certificate.png"},
        {1024, 768, TMainForm::kTemperatureTree, 1, "main-1024-temperature-study.png"},
        {1024, 768, TMainForm::kModelTree, 0, "main-1024-model-certificate.png"},
        {1024, 768, TMainForm::kModelTree, 1, "main-1024-model-study.png"},
    };
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.name);
        ShowAt(s.width, s.height);
        form->data->calculationModel = s.model;
        form->Recalculate();
        form->SelectGroup(s.tree);
        suite_test::Settle();
        // The wide screen shows the whole tool bar; on the narrow one a menu is open over it.
        QImage picture = form->Widget()->window()->grab().toImage();
        if (s.width < 1280)
            picture = WithMenuOpen(s.tree == TMainForm::kTemperatureTree ? form->Stiedot1 : form->Asetukset1);
        EXPECT_TRUE(suite_test::SavePng(picture, dir / s.name));
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(KalvoneriMainScreenshot, VersionBox) {
    ShowAt(1280, 800);
    auto previous = platform::Services().Install(std::unique_ptr<platform::MessageService>(new platform::QtMessages));
    bool grabbed = false;
    // The box waits for its OK: a timer takes its picture and closes it once it is up.
    QTimer poll;
    poll.setInterval(200);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) return;
        poll.stop();
        grabbed = suite_test::SavePng(box->grab().toImage(), dir / "version-box.png");
        box->close();
    });
    poll.start();
    form->Ohjelmaversio1Click();
    platform::Services().Install(std::move(previous));
    EXPECT_TRUE(grabbed);
}

}  // namespace
