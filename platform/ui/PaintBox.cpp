#include "platform/ui/PaintBox.h"

#include <QPainter>
#include <QWidget>

#include "platform/ui/Events.h"

namespace platform {

namespace {
class PaintWidget : public QWidget {
public:
    PaintBox* box = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!box || !box->OnPaint) return;
        QPainter painter(this);
        PaintSurface surface{&painter, width(), height(), 96};
        Fire(box->OnPaint, surface);
    }
};
}  // namespace

PaintBox::PaintBox(Control* parent) : Control(parent, new PaintWidget) {
    static_cast<PaintWidget*>(Widget())->box = this;
    SetMouseClicks(true);
    Widget()->setMouseTracking(true);
    Widget()->resize(105, 105);
}

}  // namespace platform
