#pragma once
// The preview window of a printed report: the pages as images, one under the other, with buttons
// to print and to save the report as a PDF file. It is a modal form, so it shows through the
// modal-form service (maximised on the screen, scripted by class in tests):
//
//   platform::ReportPreview preview(this, report);    // the report must outlive the window
//   preview.ShowModal();
//
// Printing asks for the printer through the printer service; saving asks for the file through the
// file-dialog service and tells the user when the file could not be written.

#include "platform/report/Report.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

#include <QImage>

#include <vector>

namespace platform {

// The scrolled column of page images.
class ReportPageView : public Control {
public:
    explicit ReportPageView(Control* parent);
    void SetPages(const std::vector<QImage>& pages);
};

class ReportPreview : public Form {  // [file]
public:
    ReportPreview(Form* owner, const Report& report);

    int PageCount() const { return static_cast<int>(images_.size()); }
    // The page images at the window's resolution (96 dpi: the paper's own size on the screen).
    const std::vector<QImage>& PageImages() const { return images_; }

    // Button handlers. PrintClick: true when printed. PdfClick: 0 saved, 1 cancelled, -1 the file
    // could not be written (the user has been told; a file already under that name is kept).
    bool PrintClick();
    int PdfClick();

    Panel ButtonPanel{this};
    Button PrintBTN{&ButtonPanel, "Tulosta..."};
    Button PdfBTN{&ButtonPanel, "Tallenna PDF-tiedostoksi..."};
    Button CloseBTN{&ButtonPanel, "Sulje"};
    ReportPageView Pages{this};

private:
    const Report& report_;
    std::vector<QImage> images_;
};

}  // namespace platform
