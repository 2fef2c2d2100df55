#pragma once
// A radio button; the radio buttons of one parent exclude each other. Setting Checked to true in
// code turns the others off and runs OnClick when the button was not checked, as a click does.

#include <string>

#include "platform/ui/Control.h"

namespace platform {

class RadioButton : public Control {
public:
    explicit RadioButton(Control* parent, const std::string& caption = {});
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const;
    void SetChecked(bool checked);
    void UserClick();

private:
    std::string caption_;
};

}  // namespace platform
