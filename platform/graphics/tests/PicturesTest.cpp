// Pictures for people to look at, written to <build>/pictures: the wall cross-section drawn on a
// bitmap (BMP and PNG), recorded into a metafile (EMF, WMF), played back, and as SVG.

#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "SamplePictures.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ClipboardPicture.h"
#include "platform/graphics/Metafile.h"
#include "platform/graphics/PainterCanvas.h"

namespace platform {
namespace {

TEST(Pictures, WallSectionFiles) {
    const auto folder = testing::PicturesFolder();
    Bitmap bmp(640, 480, 24);
    testing::DrawWallSection(bmp.GetCanvas(), 640, 480);
    ASSERT_EQ(bmp.SaveToFile((folder / "wall.bmp").string()), Bitmap::kOk);
    ASSERT_TRUE(bmp.Image().save(QString::fromStdString((folder / "wall.png").string())));

    Metafile mf(640, 480);
    testing::DrawWallSection(mf.GetCanvas(), 640, 480);
    ASSERT_EQ(mf.SaveToFile((folder / "wall.emf").string()), Metafile::kOk);
    ASSERT_EQ(mf.SaveAsWmf((folder / "wall.wmf").string()), Metafile::kOk);
    const ClipboardPicture pic = MakeClipboardPicture(mf);
    ASSERT_TRUE(pic.image.save(QString::fromStdString((folder / "wall-played.png").string())));

    // On an A4 page, 20 mm from the top-left corner, at the printer's resolution.
    QPdfWriter pdf(QString::fromStdString((folder / "wall.pdf").string()));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(600);
    QPainter painter(&pdf);
    painter.translate(20.0 / 25.4 * 600, 20.0 / 25.4 * 600);
    PainterCanvas page(painter);
    testing::DrawWallSection(page, 640, 480);
}

}  // namespace
}  // namespace platform
