/*
 * Wraps a Qt push button as a Control. Qt's clicked signal goes through Click, which sets the
 * parent form's modal result before OnClick runs.
 */
#include "platform/ui/Button.h"

#include <QPushButton>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"

namespace platform {

Button::Button(Control* parent, const std::string& caption) : Control(parent, new QPushButton) {
    Widget()->resize(75, 25);
    SetCaption(caption);
    // Host() is the connection's context, so the connection ends when the host is deleted at the
    // start of the Control destructor.
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, Host(),
                     [this] { Click(); });
}

void Button::SetCaption(const std::string& caption) {
    caption_ = caption;
    // '&' marks a keyboard accelerator in both window systems.
    static_cast<QPushButton*>(Widget())->setText(ToQt(caption));
}

void Button::SetDefault(bool isDefault) {
    default_ = isDefault;
    static_cast<QPushButton*>(Widget())->setDefault(isDefault);
}

void Button::Click() {
    if (!Enabled() || !Visible()) return;
    DispatchScope scope;
    // A button with no modal result leaves the form's result alone.
    if (modalResult_ != 0)
        if (Form* form = ParentForm()) form->SetModalResult(modalResult_);
    Fire(OnClick);
}

}  // namespace platform
