#include "platform/services/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

namespace {

// How many guards of each kind are alive. The pointer shown follows from them alone, through one
// override entry of our own, so that guards may end in any order (a busy pointer ends when a
// started program does, perhaps while a box is open).
struct PointerHolders {
    int waits = 0;
    int busy = 0;
    int answering = 0;
    bool overridden = false;
};

PointerHolders& Holders() {
    static PointerHolders holders;
    return holders;
}

void ShowPointer() {
    PointerHolders& h = Holders();
    if (!QGuiApplication::instance() || QCoreApplication::closingDown()) return;
    const bool none = h.answering > 0 || (h.waits == 0 && h.busy == 0);
    if (none) {
        if (h.overridden) QGuiApplication::restoreOverrideCursor();
        h.overridden = false;
        return;
    }
    const Qt::CursorShape shape = h.waits > 0 ? Qt::WaitCursor : Qt::BusyCursor;
    // The window system takes the new pointer at once, so a handler that works without returning
    // to the event loop still shows it.
    if (h.overridden)
        QGuiApplication::changeOverrideCursor(shape);
    else
        QGuiApplication::setOverrideCursor(shape);
    h.overridden = true;
}

void Count(int PointerHolders::*kind, int step) {
    Holders().*kind += step;
    ShowPointer();
}

}  // namespace

WaitCursor::WaitCursor() { Count(&PointerHolders::waits, 1); }
WaitCursor::~WaitCursor() { Count(&PointerHolders::waits, -1); }
BusyPointer::BusyPointer() { Count(&PointerHolders::busy, 1); }
BusyPointer::~BusyPointer() { Count(&PointerHolders::busy, -1); }
AnswerPointer::AnswerPointer() { Count(&PointerHolders::answering, 1); }
AnswerPointer::~AnswerPointer() { Count(&PointerHolders::answering, -1); }

}  // namespace platform
