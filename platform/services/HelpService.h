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
    // answers whether it could.
    virtual bool Contents() = 0;
    virtual bool Context(int contextNumber) = 0;
    virtual bool Keyword(const std::string& keyword) = 0;
};

}  // namespace platform
