#include "platform/ui/RadioButton.h"

#include <QRadioButton>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"

namespace platform {

namespace {
QRadioButton* Radio(const Control* c) { return static_cast<QRadioButton*>(c->Widget()); }
}

RadioButton::RadioButton(Control* parent, const std::string& caption)
    : Control(parent, new QRadioButton) {
    Widget()->resize(120, 20);
    SetCaption(caption);
    QObject::connect(Radio(this), &QRadioButton::clicked, Host(), [this] { Fire(OnClick); });
}

void RadioButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    Radio(this)->setText(ToQt(caption));
}

bool RadioButton::Checked() const { return Radio(this)->isChecked(); }

void RadioButton::SetChecked(bool checked) {
    if (checked == Checked()) return;
    if (checked) {
        Radio(this)->setChecked(true);  // the siblings turn off
        Fire(OnClick);
    } else {
        // An exclusive button refuses to turn itself off; nothing is clicked.
        Radio(this)->setAutoExclusive(false);
        Radio(this)->setChecked(false);
        Radio(this)->setAutoExclusive(true);
    }
}

void RadioButton::UserClick() {
    if (Enabled()) Radio(this)->click();
}

}  // namespace platform
