// The demonstration window: every control kind on one form, driven through the seams as a
// program's form test would drive its form. With SUITE_SCREENSHOT_DIR set to a folder, the
// screenshot test shows the window and saves it as demo.png there (`make screenshot` runs it under
// a virtual X display).
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "DemoForm.h"
#include "platform/services/QtServices.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"

namespace demo {
namespace {

using namespace platform;

// Each test gets test services whose clock is set to a fixed day, a picture folder under the
// temporary directory and a form that is already shown, so FormShow has run before the test body
// starts. TearDown destroys the form before deleting the folder its pictures were written to.
struct DemoFixture : ::testing::Test {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "ui_demo_pictures";
    TestServices services;
    std::unique_ptr<TDemoForm> form;
    void SetUp() override {
        std::filesystem::create_directories(folder);
        services.clock.today = Date{2026, 12, 14};
        form = std::make_unique<TDemoForm>(folder.string());
        form->Show();
    }
    void TearDown() override {
        form.reset();
        std::filesystem::remove_all(folder);
    }
};

TEST_F(DemoFixture, FirstShowFillsEveryControl) {
    TDemoForm& f = *form;
    EXPECT_EQ(f.events.front(), "FormShow");
    EXPECT_EQ(f.StatusBar1.PanelText(0), "Tänään 14.12.2026");
    EXPECT_EQ(f.Kuvakkeet.Count(), 4);
    EXPECT_FALSE(f.Image1.Empty());
    // Four layers, plus the header row and the "*" row.
    EXPECT_EQ(f.KerrosTaulukko.RowCount(), 6);
    // One root, plus five nodes under each of the two spaces.
    EXPECT_EQ(f.HierarkiaPuu.Count(), 11);
    EXPECT_EQ(f.HierarkiaPuu.Selected(), f.HierarkiaPuu.GetFirstNode());
    EXPECT_EQ(f.TapaCB.ItemIndex(), 1);
    EXPECT_EQ(f.YksikkoRG.ItemIndex(), 0);
    // Code set them: the check box, radio button, radio group and edit ran their handlers, the
    // combo and the page control did not.
    for (const char* ran : {"KosteusCheckClick", "SisaRBClick", "YksikkoRGClick", "NimiEChange"})
        EXPECT_NE(std::find(f.events.begin(), f.events.end(), ran), f.events.end()) << ran;
    // These two were also set by code, yet their change events stayed quiet.
    for (const char* quiet : {"TapaCBChange", "PageControl1Change"})
        EXPECT_EQ(std::find(f.events.begin(), f.events.end(), quiet), f.events.end()) << quiet;
    // Repeats Panel1Resize's arithmetic: half of the panel width less 12, then less 110.
    EXPECT_EQ(f.TapaCB.Width(), (f.Panel1.Width() - 12) / 2 - 110) << "the panel's resize handler ran";
}

TEST_F(DemoFixture, ModalDialogRefusesAnEmptyName) {
    TDemoForm& f = *form;
    // The script runs in place of the dialog's modal loop. The first OK, on an empty name, is
    // refused with one message. The second OK keeps "Alapohja".
    services.modal.Script<TNimiDLG>([](TNimiDLG& d) {
        EXPECT_EQ(d.NimiE.Text(), "Esimerkkiseinä");
        d.NimiE.SetText("");
        d.okBTN.Click();
        d.NimiE.SetText("Alapohja");
        d.okBTN.Click();
    });
    f.NimiBTN.Click();
    EXPECT_EQ(f.NimiE.Text(), "Alapohja");
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Anna nimi.");
    // Cancel ends with mrCancel, so the typed text is not copied back.
    services.modal.Script<TNimiDLG>([](TNimiDLG& d) {
        d.NimiE.SetText("Ei käy");
        d.cancelBTN.Click();
    });
    f.NimiBTN.Click();
    EXPECT_EQ(f.NimiE.Text(), "Alapohja");
}

TEST_F(DemoFixture, FileDialogsPrinterShellHelpAndClipboard) {
    TDemoForm& f = *form;
    // Queued answers are used in order: Open gets the path and Save gets a cancel. Save therefore
    // logs nothing and the last memo line stays the Open one.
    services.files.QueueOpen("/data/seina.lam");
    services.files.QueueCancel();
    f.Avaa1.Click();
    f.Tallenna1.Click();
    EXPECT_EQ(f.LokiMemo.Lines().ToVector().back(), "Avattu /data/seina.lam");
    ASSERT_EQ(services.files.requests.size(), 2u);
    EXPECT_TRUE(services.files.requests[0].mustExist);
    // Tallenna1Click does not set overwritePrompt, so the true value comes from the request's
    // default.
    EXPECT_TRUE(services.files.requests[1].overwritePrompt);
    EXPECT_EQ(services.files.requests[1].defaultExt, "lam");

    services.printer.QueueChoice(true);
    f.Tulosta1.Click();
    EXPECT_EQ(services.printer.pages.size(), 1u);

    // The exe name decides both the program that is started and its working folder.
    App().SetExeName("/opt/kalvoneri/Kalvoneri");
    f.OhjelmaBTN.Click();
    ASSERT_EQ(services.shell.started.size(), 1u);
    EXPECT_EQ(services.shell.started[0].program, "/opt/kalvoneri/Previewer");
    EXPECT_TRUE(services.shell.started[0].arguments.empty());
    EXPECT_EQ(services.shell.started[0].workingDir, "/opt/kalvoneri/previewer");

    f.Ohje1.Click();
    ASSERT_EQ(services.help.requests.size(), 1u);
    EXPECT_EQ(services.help.requests[0].context, 100);

    // The report is saved into the picture folder before it is opened, so the file exists.
    f.Raportti1.Click();
    ASSERT_EQ(services.shell.opened.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(services.shell.opened[0]));

    // Page 3 is made active before the copy, and afterwards the paint count is above zero.
    f.PageControl1.SetActivePage(&f.TabSheet3);
    f.Kopioi1.Click();
    EXPECT_GT(services.clipboard.image.width, 0);
    EXPECT_FALSE(services.clipboard.svg.empty());
    EXPECT_GT(f.paints, 0);
}

TEST_F(DemoFixture, RowMoveRefillsFromTheModelAndTimerFiresOnce) {
    TDemoForm& f = *form;
    // Drags row 4 (Tiiliverhous) to row 1. The handler reorders layers_ and refills the grid, so
    // column 0 still counts from 1.
    f.KerrosTaulukko.UserDragRow(4, 1);
    EXPECT_EQ(f.KerrosTaulukko.Cells(1, 1), "Tiiliverhous");
    EXPECT_EQ(f.KerrosTaulukko.Cells(1, 2), "Kipsilevy");
    EXPECT_EQ(f.KerrosTaulukko.Cells(0, 1), "1") << "numbers come from the refill";
    // The handler switches the timer off, so the second tick logs nothing.
    f.Timer1.Tick();
    f.Timer1.Tick();
    EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "Timer1Timer"), 1);
}

TEST_F(DemoFixture, EditableComboAndMousePosition) {
    TDemoForm& f = *form;
    EXPECT_EQ(f.MateriaaliCB.ItemIndex(), -1);
    f.MateriaaliCB.SetText("Oma materiaali");  // code: nothing runs
    EXPECT_EQ(f.MateriaaliCB.Text(), "Oma materiaali");
    // Only a user pick runs OnChange. The SetText call above logged nothing.
    f.MateriaaliCB.UserSelect(1);
    EXPECT_EQ(f.events.back(), "MateriaaliCBChange:Mineraalivilla");
    // The local position is in the paint box's own coordinates, and the global one is mapped from
    // it.
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 34), f.RakenneKuva.Widget()->mapToGlobal(QPointF(12, 34)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.RakenneKuva.Widget(), &move);
    EXPECT_EQ(f.Panel13.Caption(), "(12,34)");
}

TEST_F(DemoFixture, ClosingAsksAndObeysTheAnswer) {
    TDemoForm& f = *form;
    // Each Close goes through OnCloseQuery, which uses up one queued answer.
    services.messages.QueueAnswer(AnswerNo);
    f.Lopeta1.Click();
    EXPECT_TRUE(f.Visible());
    services.messages.QueueAnswer(AnswerYes);
    f.Lopeta1.Click();
    EXPECT_FALSE(f.Visible());
}

TEST(DemoScreenshot, SavesThePictureWhenAsked) {
    // `make screenshot` names the folder; the picture is demo.png in it.
    const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    const std::string target = (std::filesystem::path(dir) / "demo.png").string();
    const auto folder = std::filesystem::temp_directory_path() / "ui_demo_screenshot";
    std::filesystem::create_directories(folder);
    TestServices services;
    TDemoForm form(folder.string());
    form.Show();
    form.PageControl1.SetActivePage(&form.TabSheet2);
    // Gives the real event loop about 400 ms to lay out and paint the second page before grabbing
    // it.
    for (int i = 0; i < 20; ++i) {
        App().ProcessMessages();
        QThread::msleep(20);
    }
    const QPixmap page2 = form.Widget()->grab();
    form.PageControl1.SetActivePage(&form.TabSheet3);
    for (int i = 0; i < 10; ++i) App().ProcessMessages();
    const QPixmap page3 = form.Widget()->grab();
    form.PageControl1.SetActivePage(&form.TabSheet1);
    for (int i = 0; i < 10; ++i) App().ProcessMessages();
    const QPixmap page1 = form.Widget()->grab();

    // The name dialog through the real modal runner: a timer takes its picture and closes it by
    // its close box, as a person would.
    auto oldRunner = Services().Install(std::unique_ptr<ModalService>(new QtModalRunner(true)));
    QPixmap dialog;
    auto grabAndClose = [&dialog] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowTitle() != QString::fromUtf8(u8"Projektin nimi")) continue;
            if (dialog.isNull()) dialog = w->grab();
            w->close();
        }
    };
    // NimiBTN.Click blocks inside the dialog's modal loop, so timers queued before it must grab
    // and close the dialog from within that loop. Only the first grab is kept.
    QTimer::singleShot(300, grabAndClose);
    QTimer::singleShot(3000, grabAndClose);  // in case the first came too early
    form.NimiBTN.Click();
    Services().Install(std::move(oldRunner));
    EXPECT_FALSE(dialog.isNull());

    // The three pages and the dialog side by side in one picture.
    QPixmap all(page1.width() * 3 + 30 + std::max(dialog.width(), 1), page1.height());
    all.fill(Qt::darkGray);
    QPainter p(&all);
    p.drawPixmap(0, 0, page1);
    p.drawPixmap(page1.width() + 10, 0, page2);
    p.drawPixmap(2 * (page1.width() + 10), 0, page3);
    // The dialog sits 40 pixels down, after the third page and its gap.
    if (!dialog.isNull()) p.drawPixmap(3 * (page1.width() + 10), 40, dialog);
    p.end();
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(all.save(QString::fromLocal8Bit(target.c_str()), "PNG"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace demo
