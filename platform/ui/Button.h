#pragma once
// A push button. A button with a modal result ends its modal form with that result when pressed
// (after its OnClick, which may clear the form's result again to keep the form open).

#include <string>

#include "platform/ui/Control.h"

namespace platform {

class Button : public Control {
public:
    explicit Button(Control* parent, const std::string& caption = {});
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    // The default button answers Enter; the cancel button Escape.
    void SetDefault(bool isDefault);
    bool IsDefault() const { return default_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }
    bool Cancel() const { return cancel_; }
    // Presses the button as the user does (nothing happens while it is disabled or hidden).
    void Click();

private:
    std::string caption_;
    int modalResult_ = 0;
    bool cancel_ = false;
    bool default_ = false;
};

}  // namespace platform
