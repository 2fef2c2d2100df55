// Pictures of the results window in a real 1280 x 800 frame, for a person to look at, on the two
// shipped templates as the program calculates them; and the print job's report run through the
// report program, page 1 of each PDF and the chart picture it printed. Runs under Xvfb with
// SUITE_SCREENSHOT_DIR naming the folder for the PNG files (skipped otherwise).

#include "ResultsFixture.h"

#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "platform/ui/tests/ScreenshotFolder.h"

#include <QImage>
#include <QPixmap>
#include <QThread>
#include <QWidget>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class ResultsWindowScreenshot : public kalvoneri_test::UiTest {
protected:
    void SetUp() override {
        folder = suite_test::ScreenshotFolder();
        if (folder.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
        UiTest::SetUp();
    }
    void TearDown() override {
        if (form) {
            form->closing = 1;
            form->Close();
        }
        UiTest::TearDown();
    }
    void Open(const char* model) {
        ASSERT_EQ(data.LoadProject(kalvoneri_test::kInstall + "/mallit/" + model, nullptr), 1);
        engine.SetData(&data);
        engine.Calculate();
        frame.SetCaption("Kalvoneri");
        frame.SetFormStyle(platform::FormStyle::MdiFrame);
        frame.SetClientSize(1280, 800);
        frame.Show();
        form = platform::Form::New<TEnerKulForm>(&frame, &engine, &data);
        form->SetWindowState(platform::WindowState::Maximized);
        form->Show();
        form->RefreshResults(&data, &engine);
    }
    void View(int code) { EXPECT_TRUE(form->ChooseView(code)) << "no view " << code; }
    void Settle() {
        for (int i = 0; i < 15; ++i) {
            platform::App().ProcessMessages();
            QThread::msleep(20);
        }
    }
    void Grab(const char* name) {
        Settle();
        EXPECT_TRUE(suite_test::SavePng(frame.Widget()->grab().toImage(), folder / name)) << name;
    }
    // The print job into a copy of the installed report program's folder, then the program run
    // there; page 1 of its PDF is saved as a picture.
    void PrintAndRender(const char* pdf, const char* name) {
        const fs::path installed = fs::path(kalvoneri_test::kInstall) / "previewer";
        const fs::path work = fs::path(Scratch()) / "previewer";
        if (!fs::exists(installed / "Previewer")) return;
        fs::remove_all(work);
        fs::copy(installed, work, fs::copy_options::recursive);
        data.programPath = Scratch() + "/Kalvoneri";
        form->Tulostalaskelmat1Click();
        ASSERT_EQ(services.shell.started.size(), 1u);
        services.shell.started.clear();
        ASSERT_EQ(kalvoneri_test::RunReportProgram(work.string()), 0);
        const std::string stem = (folder / name).string();
        EXPECT_EQ(testtools::Run("pdftoppm -r 100 -f 1 -l 1 -singlefile -png '" + (work / pdf).string() + "' '" +
                                             stem + "'"),
                  0);
    }

    fs::path folder;
    TEnergiaLaskenta engine;
    platform::Form frame;
    TEnerKulForm* form = nullptr;
};

TEST_F(ResultsWindowScreenshot, DetachedHouse) {
    Open("omakotitalo.ene");
    View(734);
    Grab("results-house-734.png");
    View(11);
    Grab("results-house-11.png");
    View(1051);
    Grab("results-house-1051.png");
    View(734);
    form->SBTNmk.Click();
    Grab("results-house-734-euro.png");
    form->SBTNkwh.Click();
    View(12);  // not offered in the certificate model
    Grab("results-house-12.png");

    View(734);
    PrintAndRender("tulokset.pdf", "print-house-734-page1");
    const QImage chart(QString::fromStdString(Scratch() + "/previewer/pict1.bmp"));
    EXPECT_TRUE(suite_test::SavePng(chart, folder / "print-house-pict1.png"));
    View(1051);
    PrintAndRender("energiaselvitys.pdf", "print-house-1051-page1");
}

TEST_F(ResultsWindowScreenshot, BlockOfFlats) {
    Open("kerrostalo.ene");
    View(727);
    form->CBmitkatilat.UserSelect(0);
    Grab("results-flats-727.png");
    View(1053);
    Grab("results-flats-1053.png");
}

}  // namespace
