/*
 * A check box whose SetChecked runs OnClick itself, because Qt's setChecked does not emit clicked.
 */
#include "platform/ui/CheckBox.h"

#include <QCheckBox>

#include "platform/ui/Events.h"

namespace platform {

CheckBox::CheckBox(Control* parent, const std::string& caption) : CheckControl(parent, new QCheckBox, caption) {}

void CheckBox::SetChecked(bool checked) {
    if (checked == Checked()) return;
    Button()->setChecked(checked);
    Fire(OnClick);
}

}  // namespace platform
