#pragma once
// A tool-bar button. With a group index it stays down: pressing one button of a group raises the
// others of the same parent and group; with AllowAllUp a down button pressed again comes up.
// Setting Down in code runs nothing; a press runs OnClick.

#include <string>

#include "platform/ui/Control.h"

namespace platform {

class SpeedButton : public Control {
public:
    explicit SpeedButton(Control* parent, const std::string& caption = {});
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int GroupIndex() const { return group_; }
    void SetGroupIndex(int group);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow);
    bool Down() const { return down_; }
    void SetDown(bool down);
    // The picture on the button, from a BMP or PNG file; false when it cannot be read. [file]
    bool LoadGlyph(const std::string& path);
    void SetFlat(bool flat);
    // Presses the button as the user does.
    void Click();

private:
    void Show();
    std::string caption_;
    int group_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
};

}  // namespace platform
