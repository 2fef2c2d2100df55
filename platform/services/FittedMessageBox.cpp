#include "platform/services/FittedMessageBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace platform {

namespace {
// Window managers draw titles larger than the application's text, in bold, and place an icon and
// up to three buttons beside them.
constexpr double kTitleFontScale = 1.25;
constexpr int kTitleBarExtras = 160;  // pixels: icon, buttons and margins
}  // namespace

int FittedMessageBox::TitleBarWidth(const QString& title, const QFont& font) {
    QFont titleFont = font;
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * kTitleFontScale);
    return QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarExtras;
}

void FittedMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);  // sizes the box to its text and places it
    FitTitle(true);
}

bool FittedMessageBox::event(QEvent* event) {
    // Qt sizes the box to its text again whenever its layout changes.
    const bool result = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        FitTitle(false);
        // The new size asks for no further layout: the box and Qt would take turns for ever.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
    return result;
}

void FittedMessageBox::FitTitle(bool keepCentred) {
    int wanted = TitleBarWidth(windowTitle(), font());
    if (const QScreen* s = screen()) wanted = std::min(wanted, s->availableGeometry().width() - 40);
    const int grow = wanted - width();
    if (grow <= 0) return;
    const int h =
        layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(wanted) : height();
    setFixedSize(wanted, h);
    if (keepCentred) move(x() - grow / 2, y());
}

}  // namespace platform
