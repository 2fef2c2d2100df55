#pragma once
// Program help. The manuals are PDF files beside the programs; the old help file name of a
// program maps to the PDF of the same base name. Without the manual the user is told that help is
// not available.

#include <string>

namespace platform {

class HelpService {
public:
    virtual ~HelpService() = default;
    // The manual to open, a full path; empty when the program has none.
    virtual void SetManual(const std::string& pdfPath) = 0;
    virtual std::string Manual() const = 0;
    // Each opens the manual (a PDF has no context numbers, so all three open it at its start) and
    // answers whether it could. [file]
    virtual bool Contents() = 0;
    virtual bool Context(int contextNumber) = 0;  // [file]
    virtual bool Keyword(const std::string& keyword) = 0;  // [file]
};

// Opens a help document a program or a library names: a PDF in the desktop's viewer, an old help
// file (.hlp) as the PDF of the same name beside it, at `context` or `keyword` when given. Every
// program's help goes through here, so that a document that is missing, cannot be read or is no
// PDF is named with the reason, as one that no viewer opens is named by the shell. True when the
// document was handed to a viewer. [file]
bool OpenHelpDocument(const std::string& path, int context = 0, const std::string& keyword = std::string());

}  // namespace platform
