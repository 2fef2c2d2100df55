#pragma once
// Printing: the user chooses a printer, then the program draws page after page.

#include <functional>
#include <string>

namespace platform {

struct PaintSurface;

// What a page drawer is told about the page.
struct PrintPage {
    int number = 1;        // 1-based
    PaintSurface* surface = nullptr;
    int widthPx = 0;       // printable area in device pixels
    int heightPx = 0;
    int dpi = 96;          // device pixels per inch
};

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // Shows the print dialog; false when the user cancels.
    virtual bool Choose() = 0;
    // Prints `pageCount` pages on the chosen printer as document `title`; `drawPage` draws each.
    // False when nothing could be printed. [file]
    virtual bool Print(const std::string& title, int pageCount,
                       const std::function<void(PrintPage&)>& drawPage) = 0;
};

}  // namespace platform
