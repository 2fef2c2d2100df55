#pragma once
// The preview window of a printed report: the pages as images, one under the other, with
// buttons to print and to save the report as a PDF file. It asks the user nothing itself: the
// program gives it the two actions (through the printer and file-dialog services) and shows it
// maximised and modal through the modal-form service.

#include "platform/report/Report.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace platform {

struct ReportPreviewActions {
    // Prints the report (the program asks for the printer and calls PrintReport); true when printed.
    std::function<bool(const Report&)> print;
    // The PDF file to save to, or nothing when the user cancelled.
    std::function<std::optional<std::filesystem::path>()> askPdfFile;
    // Tells the user that a PDF could not be written.
    std::function<void(const std::string& path)> pdfFailed;
};

class ReportPreview : public QDialog {
public:
    // The report must outlive the window.
    ReportPreview(const Report& report, ReportPreviewActions actions, QWidget* parent = nullptr);

    int PageCount() const { return static_cast<int>(pageLabels_.size()); }
    // The page images at the window's resolution.
    const std::vector<QImage>& PageImages() const { return images_; }

    // Button handlers (also called by tests).
    void PrintClick();
    // 0 saved, 1 cancelled, -1 the file could not be written.
    int SavePdfClick();

private:
    const Report& report_;
    ReportPreviewActions actions_;
    std::vector<QImage> images_;
    std::vector<QLabel*> pageLabels_;
    QPushButton* printButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace platform
