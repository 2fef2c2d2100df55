// Pictures of the component, ventilation and appliance dialogs in real windows, on the rows of the
// detached-house template, for a person to look at: run under Xvfb with SUITE_SCREENSHOT_DIR
// naming the folder for the PNG files (skipped otherwise).

#include "kalvoneri/ui/TIvSyotto2.h"
#include "kalvoneri/ui/TRakosaForm.h"
#include "kalvoneri/ui/TSlaiteDLG.h"
#include "platform/services/QtServices.h"
#include "platform/ui/tests/ScreenshotFolder.h"
#include "UiFixture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {

// Each test gets the detached-house template loaded into data, with real modal windows and real
// message boxes installed over the fixture's services. The replaced services are kept in runner
// and messages so that TearDown can put them back before the base teardown.
class KalvoneriRowsScreenshot : public kalvoneri_test::UiTest {
protected:
    void SetUp() override {
        folder = suite_test::ScreenshotFolder();
        if (folder.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
        UiTest::SetUp();
        // The base setup can skip the test itself. Returning here leaves runner and messages
        // empty, so TearDown has nothing to reinstall.
        if (IsSkipped()) return;
        ASSERT_EQ(data.LoadProject(kalvoneri_test::kInstall + "/mallit/omakotitalo.ene", nullptr), 1);
        // Install hands back the service it replaces; keeping it is what lets TearDown restore the
        // earlier runner.
        runner = platform::Services().Install(std::unique_ptr<platform::ModalService>(new platform::QtModalRunner(true)));
        messages = platform::Services().Install(std::unique_ptr<platform::MessageService>(new platform::QtMessages));
    }
    void TearDown() override {
        // Only services actually replaced in SetUp are reinstalled, which covers a skip or an
        // assertion that stopped SetUp early.
        if (runner) platform::Services().Install(std::move(runner));
        if (messages) platform::Services().Install(std::move(messages));
        UiTest::TearDown();
    }
    // Shows the dialog modally; once it is up, `prepare` acts as the user, then the window is
    // written to `name` and closed as by its close box.
    void Picture(platform::Form& dialog, const std::string& name, std::function<void()> prepare = {}) {
        // The timer is armed before ShowModal because ShowModal does not return until the window
        // closes; the callback runs inside that modal loop about 500 ms later. The name and
        // prepare are copied into the callback, and the fixture is reached through the reference
        // capture.
        QTimer::singleShot(500, [&, name, prepare] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_NE(window, nullptr) << name;
            if (prepare) prepare();
            // Ten rounds of events with 20 ms pauses, about 200 ms in all, give the changes made
            // by prepare time to repaint before the grab.
            for (int i = 0; i < 10; ++i) {
                platform::App().ProcessMessages();
                QThread::msleep(20);
            }
            EXPECT_TRUE(suite_test::SavePng(window->grab().toImage(), folder / name)) << name;
            // Closing the window ends the modal loop that ShowModal is running, as the close box
            // would. Nothing is accepted, so the tests expect the request value to come back as 0.
            window->close();
        });
        dialog.ShowModal();
        // Runs the events left over once the modal loop has returned, before the next dialog is
        // opened.
        platform::App().ProcessMessages();
    }

    std::filesystem::path folder;
    std::unique_ptr<platform::ModalService> runner;
    std::unique_ptr<platform::MessageService> messages;
};

}  // namespace

TEST_F(KalvoneriRowsScreenshot, ComponentDialog) {
    ASSERT_GE(data.components.RowCount(), 1);
    Picture(*platform::Form::New<TRakosaForm>(nullptr, &data, 2, 1, 0, -1), "component-wall.png");

    // A new window from the shipped structure library (the templates have no windows).
    auto* window = platform::Form::New<TRakosaForm>(nullptr, &data, 1, 1, 0, 0);
    // The library combo, the two edits and the orientation combo are set while the dialog is up,
    // so the picture shows a filled-in new window.
    Picture(*window, "component-window.png", [&] {
        window->CBkirjastorakenne.UserSelect(1);
        window->Edit2.SetText("1.00");
        window->Edit3.SetText("2.4");
        window->SunJaSuuntaCB.UserSelect(2);
    });

    // A library of the test's own whose structure names a picture: a drawn layered wall.
    QImage wall(420, 300, QImage::Format_RGB32);
    wall.fill(Qt::white);
    {
        QPainter p(&wall);
        const QColor layers[] = {QColor(200, 170, 120), QColor(250, 230, 120), QColor(250, 230, 120),
                                 QColor(190, 190, 190)};
        // The four layers are drawn left to right from x = 40 with widths 40, 110, 110 and 40. The
        // last layer ends at x = 340, inside the 420-pixel picture.
        int x = 40;
        for (int i = 0; i < 4; ++i) {
            const int w = i == 1 || i == 2 ? 110 : 40;
            p.fillRect(x, 20, w, 260, layers[i]);
            p.setPen(Qt::black);
            p.drawRect(x, 20, w, 260);
            x += w;
        }
    }
    // The picture and the library file are both put in the scratch folder, and the structure row's
    // second text names the picture file.
    ASSERT_TRUE(wall.save(QString::fromStdString(scratch.File("seina.bmp")), "BMP"));
    RakOsaVektori& library = data.structureLibrary;
    // The library is emptied first so that the one added row is item 0, which the dialog's combo
    // selects for the picture.
    library.RecordTable::Clear();
    library.fileName = scratch.File("omat.rak");
    const char* t[rakosa::kTexts] = {"Puurankaseinä 250 mm", "seina.bmp", "?", "?", "?"};
    double d[rakosa::kDoubles] = {0.17, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int i[rakosa::kInts] = {2, 0, -1, -1, 0, 0};
    library.AddRow(t, d, i);
    auto* picture = platform::Form::New<TRakosaForm>(nullptr, &data, 1, 1, 0, 0);
    Picture(*picture, "component-picture.png", [&] { picture->CBkirjastorakenne.UserSelect(0); });
}

TEST_F(KalvoneriRowsScreenshot, VentilationDialog) {
    int request = -1;
    Picture(*platform::Form::New<TIvSyotto2>(nullptr, &data, &data.ventilation, &request, &data.periods,
                                             &data.spaces, 0),
            "ventilation-natural.png");
    int mechanical = -1, hotWater = -1;
    // The rows are scanned from last to first, so each index ends on the first row of its kind.
    // Both indexes stay -1 if the template has no such row, and the assertions below stop the
    // test.
    for (int r = data.ventilation.RowCount() - 1; r >= 0; --r) {
        if (data.ventilation.GetInt(r, iv::kKind) == iv::kMechanical) mechanical = r;
        if (data.ventilation.GetInt(r, iv::kKind) == iv::kHotWater) hotWater = r;
    }
    ASSERT_GE(mechanical, 0);
    ASSERT_GE(hotWater, 0);
    request = mechanical;
    Picture(*platform::Form::New<TIvSyotto2>(nullptr, &data, &data.ventilation, &request, &data.periods,
                                             &data.spaces, -1),
            "ventilation-mechanical.png");
    request = mechanical;
    auto* heatPump = platform::Form::New<TIvSyotto2>(nullptr, &data, &data.ventilation, &request, &data.periods,
                                                     &data.spaces, -1);
    // The same mechanical row is opened again, this time with item 2 of ComboBox6 chosen before
    // the grab.
    Picture(*heatPump, "ventilation-heatpump.png", [&] { heatPump->ComboBox6.UserSelect(2); });
    request = hotWater;
    Picture(*platform::Form::New<TIvSyotto2>(nullptr, &data, &data.ventilation, &request, &data.periods,
                                             &data.spaces, -1),
            "ventilation-hotwater.png");
    EXPECT_EQ(request, 0);  // closed by the close box: nothing stored
}

TEST_F(KalvoneriRowsScreenshot, ApplianceDialog) {
    int request = -1;
    Picture(*platform::Form::New<TSlaiteDLG>(nullptr, &data, &request, 0), "appliance-power.png");
    // Confirms that the first appliance row has use code 12 before the second dialog opens with
    // request set to 0.
    ASSERT_EQ(data.appliances.GetInt(0, slaite::kUseCode), 12);
    request = 0;
    Picture(*platform::Form::New<TSlaiteDLG>(nullptr, &data, &request, -1), "appliance-annual.png");
    EXPECT_EQ(request, 0);
}
