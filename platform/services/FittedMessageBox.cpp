#include "platform/services/FittedMessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace platform {

namespace {
// Window managers draw titles larger than the application's text, in bold, and place an icon and
// up to three buttons beside them.
constexpr double kTitleFontScale = 1.25;
constexpr int kTitleBarExtras = 160;  // pixels: icon, buttons and margins

// The frame a window manager draws around a shown window (none without a window manager).
QMargins FrameOf(const QWidget& window) {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The frame a window about to be shown will get: the window manager has not framed it yet, so it
// is taken to be as that of its owner or of another shown window of the program.
QMargins ExpectedFrame(const QWidget& window, const QWidget* owner) {
    if (owner && owner->isVisible()) {
        const QMargins m = FrameOf(*owner);
        if (!m.isNull()) return m;
    }
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &window || !w->isVisible()) continue;
        const QMargins m = FrameOf(*w);
        if (!m.isNull()) return m;
    }
    return {};
}
}  // namespace

int FittedMessageBox::TitleBarWidth(const QString& title, const QFont& font) {
    QFont titleFont = font;
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * kTitleFontScale);
    return QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarExtras;
}

bool FittedMessageBox::FitTitle(QMessageBox& box) {
    int wanted = TitleBarWidth(box.windowTitle(), box.font());
    if (const QScreen* s = box.screen()) wanted = std::min(wanted, s->availableGeometry().width() - 40);
    if (wanted <= box.width()) return false;
    const QLayout* layout = box.layout();
    const int h = layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(wanted) : box.height();
    box.setFixedSize(wanted, h);
    return true;
}

QRect FittedMessageBox::PlaceFor(const QWidget& window) {
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner && !owner->isVisible()) owner = nullptr;
    QScreen* screen = owner ? owner->screen() : window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return window.geometry();
    const QRect area = screen->availableGeometry();
    const QMargins frame = ExpectedFrame(window, owner);
    QRect outer(QPoint(), window.size().grownBy(frame));
    outer.moveCenter(owner ? owner->frameGeometry().center() : area.center());
    // Wholly on the screen; a window larger than the screen keeps its title bar and left edge on it.
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())));
    // The window's own area goes there, inside the frame: a position given for the frame would be
    // taken for the window's own area by a window manager that has not framed the window yet.
    return QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window.size());
}

void FittedMessageBox::PlaceOnScreen(QWidget& window) {
    window.setGeometry(PlaceFor(window));
    // A window manager may frame the window before the place given here reaches it and put it at
    // the screen's corner, title bar above the screen. Once framed, a window that is not where it
    // belongs is moved there, with the real frame; a window already there is left alone.
    for (const int ms : {30, 150, 400}) {
        QTimer::singleShot(ms, &window, [w = &window] {
            const QRect place = PlaceFor(*w);
            if (w->isVisible() && w->geometry() != place) w->setGeometry(place);
        });
    }
}

bool FittedMessageBox::ScrollTallText() {
    if (scrolled_) return false;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!s || !label || !grid) return false;
    const QRect screenArea = s->availableGeometry();
    // Room for the title bar, the buttons and the margins besides the text.
    const int room = screenArea.height() * 2 / 3;
    // As wide as Qt lets a message box grow, less its icon and margins; long lines wrap.
    const int widest = (screenArea.width() <= 1024 ? screenArea.width() : std::min(screenArea.width() - 480, 1000)) - 120;
    label->setWordWrap(true);
    const int width = std::max(100, std::min(label->sizeHint().width(), widest));
    if (label->heightForWidth(width) <= room) return false;
    const int at = grid->indexOf(label);
    if (at < 0) return false;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setWidgetResizable(true);
    area->setWidget(label);
    area->setFixedSize(width + area->verticalScrollBar()->sizeHint().width(), room);
    grid->addWidget(area, row, column, rows, columns);
    scrolled_ = true;
    return true;
}

void FittedMessageBox::setVisible(bool visible) {
    // The box is sized and placed before its window is made, so that the window manager meets it
    // where it belongs; the show event places it again at its final size.
    if (visible && !isVisible() && !testAttribute(Qt::WA_WState_Created)) {
        ensurePolished();
        ScrollTallText();
        adjustSize();
        FitTitle(*this);
        setGeometry(PlaceFor(*this));
    }
    QMessageBox::setVisible(visible);
}

void FittedMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);  // sizes the box to its text
    FitTitle(*this);
    PlaceOnScreen(*this);
}

bool FittedMessageBox::event(QEvent* event) {
    // Qt sizes the box to its text again whenever its layout changes.
    const bool result = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        // A box that grows once shown is centred again at its new size.
        if (FitTitle(*this)) PlaceOnScreen(*this);
        // The new size asks for no further layout: the box and Qt would take turns for ever.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
    return result;
}

}  // namespace platform
