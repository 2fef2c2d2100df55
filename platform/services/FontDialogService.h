#pragma once
// The font dialog: a person picks a font, starting from the one the program shows. The font
// description lives here, below the controls that use it, so the dialog seam can take it.

#include <cstdint>
#include <string>

namespace platform {

// Colours as 0xRRGGBB.
using Rgb = std::uint32_t;

struct FontSpec {
    std::string name = "DejaVu Sans";
    double sizePt = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Rgb color = 0x000000;
    bool operator==(const FontSpec&) const = default;
};

class FontDialogService {
public:
    virtual ~FontDialogService() = default;
    // Shows the dialog with `font` chosen; true with the person's choice in `font` on OK, false
    // (and `font` unchanged) when cancelled.
    virtual bool Choose(FontSpec& font) = 0;
};

}  // namespace platform
