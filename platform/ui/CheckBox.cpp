#include "platform/ui/CheckBox.h"

#include <QCheckBox>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"

namespace platform {

namespace {
QCheckBox* Box(const Control* c) { return static_cast<QCheckBox*>(c->Widget()); }
}

CheckBox::CheckBox(Control* parent, const std::string& caption) : Control(parent, new QCheckBox) {
    Widget()->resize(120, 20);
    SetCaption(caption);
    // `clicked` comes only from the user; code changes run OnClick in SetChecked.
    QObject::connect(Box(this), &QCheckBox::clicked, Host(), [this] { Fire(OnClick); });
}

void CheckBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    Box(this)->setText(ToQt(caption));
}

bool CheckBox::Checked() const { return Box(this)->isChecked(); }

void CheckBox::SetChecked(bool checked) {
    if (checked == Checked()) return;
    Box(this)->setChecked(checked);
    Fire(OnClick);
}

void CheckBox::UserClick() {
    if (Enabled()) Box(this)->click();
}

}  // namespace platform
