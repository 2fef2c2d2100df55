#pragma once
// The system clipboard: text, rich text, pictures (an image, with an SVG form for programs that
// take vector pictures).

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A picture in memory, 32-bit ARGB pixels row by row from the top.
struct ClipImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void SetText(const std::string& cp1252) = 0;
    // Rich text: the RTF document and its plain form for programs that take only text.
    virtual void SetRichText(const std::string& rtf, const std::string& plainCp1252) = 0;
    virtual void SetImage(const ClipImage& image) = 0;
    // A picture both as an image and as SVG (UTF-8 document text).
    virtual void SetPicture(const ClipImage& image, const std::string& svg) = 0;
    virtual std::string Text() const = 0;
};

}  // namespace platform
