#pragma once
// A check box. Setting Checked in code runs OnClick when the state changes, as a click does.

#include <string>

#include "platform/ui/Control.h"

namespace platform {

class CheckBox : public Control {
public:
    explicit CheckBox(Control* parent, const std::string& caption = {});
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const;
    void SetChecked(bool checked);
    // Clicks the box as the user does: the state flips and OnClick runs.
    void UserClick();

private:
    std::string caption_;
};

}  // namespace platform
