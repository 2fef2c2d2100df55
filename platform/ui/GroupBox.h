#pragma once
// A captioned frame that holds other controls; the radio buttons inside one group box exclude each
// other and not those outside it. Children sit at SetBounds inside the frame (the caption takes
// about the top 16 pixels) or dock in it.

#include <string>

#include "platform/ui/Control.h"

namespace platform {

class GroupBox : public Control {
public:
    explicit GroupBox(Control* parent, const std::string& caption = {});
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    std::string caption_;
};

}  // namespace platform
