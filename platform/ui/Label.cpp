#include "platform/ui/Label.h"

#include <QLabel>

#include "platform/services/QtText.h"

namespace platform {

Label::Label(Control* parent, const std::string& caption) : Control(parent, new QLabel) {
    SetMouseClicks(true);
    SetCaption(caption);
}

void Label::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QLabel*>(Widget())->setText(ToQt(caption));
    Fit();
}

void Label::SetWordWrap(bool wrap) { static_cast<QLabel*>(Widget())->setWordWrap(wrap); }

void Label::SetFont(const FontSpec& font) {
    Control::SetFont(font);
    Fit();
}

void Label::Fit() {
    if (Align() != Dock::None) return;
    QWidget* w = Widget();
    const QSize hint = w->sizeHint();
    SetBounds(Left(), Top(), hint.width(), hint.height());
}

}  // namespace platform
