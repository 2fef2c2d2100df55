#pragma once
// A panel: holds and docks other controls; its caption shows centred where no control covers it.

#include <string>

#include "platform/ui/Control.h"

namespace platform {

enum class Bevel { None, Raised, Lowered };

class Panel : public Control {
public:
    explicit Panel(Control* parent, const std::string& caption = {});
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetBevel(Bevel bevel);

private:
    std::string caption_;
};

}  // namespace platform
