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

// The sizes, in whole points, that the text a font is chosen for can carry where it goes (the
// file it is saved in, the page it is shown on).
struct FontSizes {
    int minPt = 1;
    int maxPt = 1;
    bool operator==(const FontSizes&) const = default;
};

class FontDialogService {
public:
    virtual ~FontDialogService() = default;
    // Shows the dialog with `font` chosen; true with the person's choice in `font` on OK, false
    // (and `font` unchanged) when cancelled. A size typed outside `sizes`, or one that is no whole
    // number, is refused with a message naming it and the dialog stays open: it is never cut or
    // replaced. A size left as the dialog showed it keeps the font's own size.
    virtual bool Choose(FontSpec& font, const FontSizes& sizes) = 0;
};

}  // namespace platform
