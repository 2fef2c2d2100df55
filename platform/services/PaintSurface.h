#pragma once
// What a paint handler draws on. It hides the window system's painter from program code: the
// graphics layer builds its canvas over `painter`, program code only passes the surface on.

class QPainter;

namespace platform {

struct PaintSurface {
    QPainter* painter = nullptr;  // valid only during the paint call
    int width = 0;                // drawing area in device pixels
    int height = 0;
    int dpi = 96;                 // device pixels per inch (screen pictures use a fixed 96)
};

}  // namespace platform
