#pragma once
// A drawing area. OnPaint receives the surface to draw on; the graphics layer's canvas is built
// over it (`platform::Canvas canvas(surface)`), so program code never touches the window
// system's painter. Repaint() asks for a new paint; Snapshot() paints into an image for tests.

#include <functional>

#include "platform/services/PaintSurface.h"
#include "platform/ui/Control.h"

namespace platform {

class PaintBox : public Control {
public:
    explicit PaintBox(Control* parent);
    std::function<void(PaintSurface& surface)> OnPaint;
};

}  // namespace platform
