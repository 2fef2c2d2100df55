#pragma once
// A radio button; the radio buttons of one parent exclude each other. Setting Checked to true in
// code turns the others off and runs OnClick when the button was not checked, as a click does.

#include <string>

#include "platform/ui/CheckControl.h"

namespace platform {

class RadioButton : public CheckControl {
public:
    explicit RadioButton(Control* parent, const std::string& caption = {});
    void SetChecked(bool checked);
};

}  // namespace platform
