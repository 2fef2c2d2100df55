#pragma once
// A splitter between docked controls: dragging it resizes the control docked on the same edge
// just before it.

#include "platform/ui/Control.h"

namespace platform {

class Splitter : public Control {
public:
    // Docks left by default; dock it top or bottom for a horizontal bar.
    explicit Splitter(Control* parent);
    // Smallest size, in pixels, that dragging leaves the neighbour.
    void SetMinSize(int pixels) { minSize_ = pixels; }
    // Moves the splitter by `delta` pixels (right or down positive), as a drag does.
    void UserDrag(int delta);

protected:
    bool FilterEvent(QObject* watched, QEvent* event) override;

private:
    Control* Neighbour() const;
    int minSize_ = 30;
    bool dragging_ = false;
    int dragStart_ = 0;
};

}  // namespace platform
