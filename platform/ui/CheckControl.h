#pragma once
// What a check box and a radio button share: a caption, a checked state, and a click that comes
// either from the user or from code. Both run OnClick when Checked is set in code and changes,
// as a click does; how a button turns off differs, so each kind says that in SetChecked.

#include <string>
#include <QAbstractButton>

#include "platform/ui/Control.h"


namespace platform {

class CheckControl : public Control {
public:
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const;
    // Clicks the control as the user does: its state changes as the kind does and OnClick runs.
    void UserClick();

protected:
    CheckControl(Control* parent, QAbstractButton* button, const std::string& caption);
    QAbstractButton* Button() const;

private:
    std::string caption_;
};

}  // namespace platform
