#include "platform/ui/RadioButton.h"

#include <QRadioButton>

#include "platform/ui/Events.h"

namespace platform {

RadioButton::RadioButton(Control* parent, const std::string& caption)
    : CheckControl(parent, new QRadioButton, caption) {}

void RadioButton::SetChecked(bool checked) {
    if (checked == Checked()) return;
    if (checked) {
        Button()->setChecked(true);  // the siblings turn off
        Fire(OnClick);
    } else {
        // An exclusive button refuses to turn itself off; nothing is clicked.
        Button()->setAutoExclusive(false);
        Button()->setChecked(false);
        Button()->setAutoExclusive(true);
    }
}

}  // namespace platform
