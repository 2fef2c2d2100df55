#pragma once
// A caption on a form. It sizes itself to its text unless it is docked.

#include <string>

#include "platform/ui/Control.h"

namespace platform {

class Label : public Control {
public:
    explicit Label(Control* parent, const std::string& caption = {});
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetWordWrap(bool wrap);
    void SetFont(const FontSpec& font) override;

private:
    void Fit();
    std::string caption_;
};

// Static texts behave as labels in these programs.
using StaticText = Label;

}  // namespace platform
