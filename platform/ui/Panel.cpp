#include "platform/ui/Panel.h"

#include <QFrame>
#include <QPainter>

#include "platform/services/QtText.h"

namespace platform {

namespace {
class PanelWidget : public QFrame {
public:
    QString caption;

protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (caption.isEmpty()) return;
        QPainter p(this);
        p.drawText(rect(), Qt::AlignCenter, caption);
    }
};
}  // namespace

Panel::Panel(Control* parent, const std::string& caption) : Control(parent, new PanelWidget) {
    SetMouseClicks(true);
    Widget()->resize(185, 41);
    SetBevel(Bevel::Raised);
    SetCaption(caption);
}

void Panel::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<PanelWidget*>(Widget())->caption = ToQt(caption);
    Widget()->update();
}

void Panel::SetBevel(Bevel bevel) {
    auto* f = static_cast<QFrame*>(Widget());
    switch (bevel) {
        case Bevel::None: f->setFrameStyle(QFrame::NoFrame); break;
        case Bevel::Raised: f->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
        case Bevel::Lowered: f->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    }
}

}  // namespace platform
