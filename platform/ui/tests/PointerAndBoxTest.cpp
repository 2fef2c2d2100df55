// The pointer while a command works, and message boxes wide enough for their titles, placed on
// the screen over their owners.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QScreen>
#include <QTimer>

#include <memory>
#include <string>

#include "platform/services/FittedMessageBox.h"
#include "platform/services/QtServices.h"
#include "platform/services/Services.h"
#include "platform/services/WaitCursor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"

namespace platform {
namespace {

int PointerShape() {
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : -1;
}

TEST(Pointer, WaitsWhileTheCommandWorksAndIsNormalWhileAPersonAnswers) {
    ASSERT_EQ(PointerShape(), -1);
    {
        WaitCursor wait;
        EXPECT_EQ(PointerShape(), Qt::WaitCursor);
        {
            BusyPointer busy;  // a program started meanwhile: the work still comes first
            EXPECT_EQ(PointerShape(), Qt::WaitCursor);
        }
        auto old = Services().Install(std::unique_ptr<ModalService>(new QtModalRunner(true)));
        Form dialog;
        Button ok(&dialog, "OK");
        ok.SetModalResult(mrOk);
        int shapeInDialog = 0;
        QTimer::singleShot(0, [&] {
            shapeInDialog = PointerShape();
            ok.Click();
        });
        EXPECT_EQ(dialog.ShowModal(), mrOk);
        Services().Install(std::move(old));
        EXPECT_EQ(shapeInDialog, -1);
        EXPECT_EQ(PointerShape(), Qt::WaitCursor) << "the wait pointer comes back after the dialog";
    }
    EXPECT_EQ(PointerShape(), -1);

    // A started program may end while a box is open: its busy pointer must not come back after.
    auto busy = std::make_unique<BusyPointer>();
    EXPECT_EQ(PointerShape(), Qt::BusyCursor);
    {
        AnswerPointer answering;
        busy.reset();
    }
    EXPECT_EQ(PointerShape(), -1);
}

TEST(MessageBoxSize, TheWholeTitleFitsBesideTheWindowButtons) {
    struct Case {
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        // A refusal box: the reason in the title over the field's label.
        {"Tarkista arvo: suhteellisen kosteuden on oltava yli 0 % ja enint\xc3\xa4\xc3\xa4n 100 %",
         "RH [%]:"},
        {"TIEDOSTOVIRHE",
         "Rivi\xc3\xa4 211 ei voitu lukea: tietom\xc3\xa4\xc3\xa4r\xc3\xa4 ei t\xc3\xa4sm\xc3\xa4\xc3\xa4"},
    };
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString title = QString::fromUtf8(c.title);
        QFont bold = QApplication::font();
        bold.setBold(true);
        // A window manager's bar: the title in bold, and room for an icon and three buttons.
        const int needed = std::min(QFontMetrics(bold).horizontalAdvance(title) + 100, screenWidth);
        QMessageBox plain;
        FittedMessageBox fitted;
        for (QMessageBox* box : {&plain, static_cast<QMessageBox*>(&fitted)}) {
            box->setWindowTitle(title);
            box->setText(QString::fromUtf8(c.text));
            box->show();
        }
        // Qt lays a box out again after it shows.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_GE(fitted.width(), needed) << "Qt's own box: " << plain.width();
        EXPECT_LE(fitted.width(), screenWidth);
        EXPECT_GE(fitted.width(), plain.width());
        EXPECT_NEAR(fitted.geometry().center().x(), plain.geometry().center().x(), 2) << "it stays centred";
    }
    // A box whose text is wider than its title keeps the width of its text.
    QMessageBox plain;
    FittedMessageBox fitted;
    const QString text = QString(60, QChar('x')) + QStringLiteral(" ") + QString(60, QChar('y'));
    for (QMessageBox* box : {&plain, static_cast<QMessageBox*>(&fitted)}) {
        box->setWindowTitle(QStringLiteral("Virhe"));
        box->setText(text);
        box->show();
    }
    QApplication::processEvents();
    EXPECT_EQ(fitted.size(), plain.size());
}

// A list of many refused lines scrolls inside the box: the box, its title bar and its buttons stay
// on the screen, and the whole text is still there to read.
TEST(MessageBoxSize, ATextTallerThanTheScreenScrollsInsideTheBox) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QString text;
    for (int i = 1; i <= 900; ++i) text += QStringLiteral("Rivi %1: komento ohitettiin\n").arg(i);
    FittedMessageBox tall;
    tall.setWindowTitle(QStringLiteral("Virhe"));
    tall.setText(text);
    tall.setStandardButtons(QMessageBox::Ok);
    tall.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_LE(tall.frameGeometry().height(), area.height());
    EXPECT_TRUE(area.contains(tall.geometry()));
    ASSERT_NE(tall.button(QMessageBox::Ok), nullptr);
    EXPECT_TRUE(tall.geometry().contains(tall.button(QMessageBox::Ok)->mapTo(&tall, QPoint()) + tall.geometry().topLeft()));
    EXPECT_EQ(tall.text(), text);
    // A short text stays as Qt lays it out.
    FittedMessageBox shortBox;
    shortBox.setText(QStringLiteral("Tallennettu."));
    EXPECT_FALSE(shortBox.ScrollTallText());
}

TEST(MessageBoxPlace, CentredOnItsOwnerAndWhollyOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* where;
        QPoint ownerAt;  // the owner's top left corner
        bool centred;    // the box can lie centred on its owner
    };
    const Case cases[] = {
        {"owner in the middle", area.center() - QPoint(200, 150), true},
        {"owner at the top left corner", area.topLeft(), false},
        {"owner past the bottom right corner", area.bottomRight() - QPoint(100, 60), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        QWidget owner;
        owner.setGeometry(QRect(c.ownerAt, QSize(400, 300)));
        owner.show();
        FittedMessageBox box(&owner);
        box.setWindowTitle(QStringLiteral("/home/suunnittelija/projektit/2026/Asuinkerrostalo_Rantakatu_12/"
                                          "ulkoseina_US1_lisaeristys.lam"));
        box.setText(QStringLiteral("Projektin muutoksia ei ole tallennettu."));
        box.show();
        QApplication::processEvents();
        EXPECT_GT(box.width(), owner.width()) << "the title widens the box past its owner";
        EXPECT_TRUE(area.contains(box.frameGeometry())) << "box at " << box.x() << "," << box.y();
        if (c.centred) {
            EXPECT_NEAR(box.frameGeometry().center().x(), owner.frameGeometry().center().x(), 1);
            EXPECT_NEAR(box.frameGeometry().center().y(), owner.frameGeometry().center().y(), 1);
        }
    }
}

}  // namespace
}  // namespace platform
