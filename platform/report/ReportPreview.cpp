#include "platform/report/ReportPreview.h"

#include "platform/core/cp1252.h"
#include "platform/report/ReportOutput.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace platform {

namespace {
constexpr int kPreviewDpi = 96;  // pages at their size on a 96-dpi screen
}

ReportPreview::ReportPreview(const Report& report, ReportPreviewActions actions, QWidget* parent)
    : QDialog(parent), report_(report), actions_(std::move(actions)) {
    setWindowTitle(QString::fromStdString(Cp1252ToUtf8(report.title)));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    printButton_ = new QPushButton(QString::fromUtf8("Tulosta..."), this);
    pdfButton_ = new QPushButton(QString::fromUtf8("Tallenna PDF-tiedostoksi..."), this);
    closeButton_ = new QPushButton(QString::fromUtf8("Sulje"), this);
    printButton_->setEnabled(static_cast<bool>(actions_.print));
    pdfButton_->setEnabled(static_cast<bool>(actions_.askPdfFile));
    buttons->addWidget(printButton_);
    buttons->addWidget(pdfButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);

    auto* scroll = new QScrollArea(this);
    auto* pages = new QWidget;
    auto* pagesLayout = new QVBoxLayout(pages);
    images_ = ReportPageImages(report_, kPreviewDpi);
    for (const QImage& image : images_) {
        auto* label = new QLabel(pages);
        label->setPixmap(QPixmap::fromImage(image));
        label->setFrameShape(QFrame::Box);
        pagesLayout->addWidget(label, 0, Qt::AlignHCenter);
        pageLabels_.push_back(label);
    }
    scroll->setWidget(pages);
    scroll->setAlignment(Qt::AlignHCenter);
    layout->addWidget(scroll, 1);

    connect(printButton_, &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(pdfButton_, &QPushButton::clicked, this, [this] { SavePdfClick(); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void ReportPreview::PrintClick() {
    if (actions_.print) actions_.print(report_);
}

int ReportPreview::SavePdfClick() {
    if (!actions_.askPdfFile) return 1;
    const std::optional<std::filesystem::path> path = actions_.askPdfFile();
    if (!path) return 1;
    if (SaveReportPdf(report_, *path) == 0) return 0;
    if (actions_.pdfFailed) actions_.pdfFailed(path->string());
    return -1;
}

}  // namespace platform
