#pragma once
// A check box. Setting Checked in code runs OnClick when the state changes, as a click does.

#include <string>

#include "platform/ui/CheckControl.h"

namespace platform {

class CheckBox : public CheckControl {
public:
    explicit CheckBox(Control* parent, const std::string& caption = {});
    void SetChecked(bool checked);
};

}  // namespace platform
