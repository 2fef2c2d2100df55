/*
 * Shared base of the check kinds. It sets the caption on the Qt button and sends the user's clicks
 * to OnClick.
 */
#include "platform/ui/CheckControl.h"

#include <QAbstractButton>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"

namespace platform {

CheckControl::CheckControl(Control* parent, QAbstractButton* button, const std::string& caption)
    : Control(parent, button) {
    Widget()->resize(120, 20);
    SetCaption(caption);
    // `clicked` comes only from the user; code changes run OnClick in SetChecked.
    QObject::connect(button, &QAbstractButton::clicked, Host(), [this] { Fire(OnClick); });
}

QAbstractButton* CheckControl::Button() const { return static_cast<QAbstractButton*>(Widget()); }

void CheckControl::SetCaption(const std::string& caption) {
    caption_ = caption;
    Button()->setText(ToQt(caption));
}

bool CheckControl::Checked() const { return Button()->isChecked(); }

void CheckControl::UserClick() {
    // click() emits clicked, so OnClick runs through the connection made in the constructor. A
    // disabled control does nothing.
    if (Enabled()) Button()->click();
}

}  // namespace platform
