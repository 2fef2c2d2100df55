#include "platform/report/ReportPreview.h"

#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/report/ReportOutput.h"
#include "platform/services/Services.h"
#include "platform/services/WaitCursor.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace platform {

namespace {
constexpr int kPreviewDpi = 96;  // pages at their paper size on a 96-dpi screen
}

ReportPageView::ReportPageView(Control* parent) : Control(parent, new QScrollArea) {
    auto* scroll = static_cast<QScrollArea*>(Widget());
    scroll->setAlignment(Qt::AlignHCenter);
    scroll->setBackgroundRole(QPalette::Dark);
}

void ReportPageView::SetPages(const std::vector<QImage>& pages) {
    auto* scroll = static_cast<QScrollArea*>(Widget());
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(12);
    for (const QImage& image : pages) {
        auto* label = new QLabel(column);
        label->setPixmap(QPixmap::fromImage(image));
        label->setFrameShape(QFrame::Box);
        layout->addWidget(label, 0, Qt::AlignHCenter);
    }
    scroll->setWidget(column);  // frees the previous column
}

ReportPreview::ReportPreview(Form* owner, const Report& report) : Form(owner), report_(report) {
    SetCaption(report.title);
    SetClientSize(900, 700);
    SetWindowState(WindowState::Maximized);
    ButtonPanel.SetAlign(Dock::Top);
    ButtonPanel.SetHeight(40);
    PrintBTN.SetBounds(8, 7, 110, 26);
    PdfBTN.SetBounds(126, 7, 200, 26);
    CloseBTN.SetBounds(334, 7, 90, 26);
    Pages.SetAlign(Dock::Client);
    {
        WaitCursor wait;
        images_ = ReportPageImages(report_, kPreviewDpi);
    }
    Pages.SetPages(images_);
    PrintBTN.OnClick = [this] { PrintClick(); };
    PdfBTN.OnClick = [this] { PdfClick(); };
    CloseBTN.SetModalResult(mrOk);
}

bool ReportPreview::PrintClick() { return ChooseAndPrintReport(report_); }

int ReportPreview::PdfClick() {
    FileDialogRequest request;
    request.title = "Tallenna PDF-tiedostoksi";
    request.filter = "PDF-tiedostot (*.pdf)|*.pdf";
    request.defaultExt = "pdf";
    if (!Services().FileDialogs().Save(request)) return 1;
    int written = -1;
    {
        WaitCursor wait;
        written = SaveReportPdf(report_, NativePath(request.fileName));
    }
    if (written == 0) return 0;
    Services().Messages().Show(WriteFailureMessage(request.fileName), "Virhe", MessageButtons::Ok,
                               MessageIcon::Error);
    return -1;
}

}  // namespace platform
