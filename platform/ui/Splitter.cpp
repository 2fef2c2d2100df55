#include "platform/ui/Splitter.h"

#include <QFrame>
#include <QMouseEvent>

#include <algorithm>

namespace platform {

Splitter::Splitter(Control* parent) : Control(parent, new QFrame) {
    Widget()->resize(4, 4);
    SetAlign(Dock::Left);
    SetCursor(Cursor::SizeWE);
}

Control* Splitter::Neighbour() const {
    if (!Parent()) return nullptr;
    Control* found = nullptr;
    for (Control* c : Parent()->Children()) {
        if (c == this) break;
        if (c->Align() == Align() && c->Visible()) found = c;
    }
    return found;
}

void Splitter::UserDrag(int delta) {
    Control* n = Neighbour();
    if (!n || delta == 0) return;
    switch (Align()) {
        case Dock::Left: n->SetWidth(std::max(minSize_, n->Width() + delta)); break;
        case Dock::Right: n->SetWidth(std::max(minSize_, n->Width() - delta)); break;
        case Dock::Top: n->SetHeight(std::max(minSize_, n->Height() + delta)); break;
        case Dock::Bottom: n->SetHeight(std::max(minSize_, n->Height() - delta)); break;
        default: break;
    }
}

bool Splitter::FilterEvent(QObject*, QEvent* event) {
    const bool vertical = Align() == Dock::Top || Align() == Dock::Bottom;
    switch (event->type()) {
        case QEvent::Enter:
            SetCursor(vertical ? Cursor::SizeNS : Cursor::SizeWE);
            return false;
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            dragging_ = m->button() == Qt::LeftButton;
            dragStart_ = vertical ? m->globalPosition().toPoint().y() : m->globalPosition().toPoint().x();
            return dragging_;
        }
        case QEvent::MouseMove: {
            if (!dragging_) return false;
            auto* m = static_cast<QMouseEvent*>(event);
            const int now = vertical ? m->globalPosition().toPoint().y() : m->globalPosition().toPoint().x();
            UserDrag(now - dragStart_);
            dragStart_ = now;
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!dragging_) return false;
            dragging_ = false;
            return true;
        default: return false;
    }
}

}  // namespace platform
