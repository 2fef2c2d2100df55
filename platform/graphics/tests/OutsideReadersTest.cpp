// Our files opened by other programs: BMP and WMF by ImageMagick, EMF by LibreOffice. Each
// reader's picture must look like ours. A test skips when its reader is not installed.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include "OutsideReaders.h"
#include "SamplePictures.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Metafile.h"

namespace platform {
namespace {

using testing::BlockMismatch;
using testing::HaveImageMagick;
using testing::HaveLibreOffice;
using testing::InkBox;
using testing::PixelMismatch;
using testing::RunTool;

class OutsideReaders : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString Path(const char* name) { return dir.filePath(name); }
    Bitmap screen{640, 480, 24};
    void SetUp() override { testing::DrawWallSection(screen.GetCanvas(), 640, 480); }
};

TEST_F(OutsideReaders, ImageMagickReadsOurBmpAtEveryDepth) {
    if (!HaveImageMagick()) GTEST_SKIP() << "ImageMagick (convert) is not installed";
    for (int bits : {16, 24, 32}) {
        Bitmap bmp = screen;
        bmp.SetBitsPerPixel(bits);
        ASSERT_EQ(bmp.SaveToFile(Path("wall.bmp").toStdString()), Bitmap::kOk);
        ASSERT_TRUE(RunTool("convert", {Path("wall.bmp"), Path("wall.png")}));
        const QImage theirs(Path("wall.png"));
        ASSERT_EQ(theirs.size(), QSize(640, 480)) << bits;
        // 24 and 32 bits come back exact; 16 bits within the rounding of 5 and 6 bit levels.
        EXPECT_EQ(PixelMismatch(screen.Image(), theirs), 0.0) << bits;
    }
}

TEST_F(OutsideReaders, ImageMagickShowsOurWmfLikeTheScreen) {
    if (!HaveImageMagick()) GTEST_SKIP() << "ImageMagick (convert) is not installed";
    Metafile mf(640, 480);
    testing::DrawWallSection(mf.GetCanvas(), 640, 480);
    ASSERT_EQ(mf.SaveAsWmf(Path("wall.wmf").toStdString()), Metafile::kOk);
    ASSERT_TRUE(RunTool("convert", {"-density", "96", Path("wall.wmf"), "-background", "white", "-flatten",
                                    Path("wall.png")}));
    const QImage theirs(Path("wall.png"));
    theirs.save(QString::fromStdString((testing::PicturesFolder() / "wall-wmf-imagemagick.png").string()));
    ASSERT_EQ(theirs.size(), QSize(640, 480));
    // Its own font renderer and line rasteriser differ in single pixels; the picture agrees.
    EXPECT_LT(BlockMismatch(screen.Image(), theirs), 0.02);
}

TEST_F(OutsideReaders, LibreOfficeShowsOurEmfLikeTheScreen) {
    if (!HaveLibreOffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    Metafile mf(640, 480);
    testing::DrawWallSection(mf.GetCanvas(), 640, 480);
    ASSERT_EQ(mf.SaveToFile(Path("wall.emf").toStdString()), Metafile::kOk);
    const QString profile = QUrl::fromLocalFile(dir.filePath("profile")).toString();
    ASSERT_TRUE(RunTool("soffice",
                        {"--headless", "-env:UserInstallation=" + profile, "--convert-to", "png", "--outdir",
                         dir.path(), Path("wall.emf")},
                        nullptr, 120000));
    const QImage theirs(Path("wall.png"));
    ASSERT_FALSE(theirs.isNull());
    theirs.save(QString::fromStdString((testing::PicturesFolder() / "wall-emf-libreoffice.png").string()));
    // The picture is placed on a page: find it by its ink and compare it with ours, which has
    // ink starting at the same place within the frame.
    const QRect ours = InkBox(screen.Image());
    const QRect found = InkBox(theirs);
    EXPECT_NEAR(found.width(), ours.width(), 3);
    EXPECT_NEAR(found.height(), ours.height(), 3);
    EXPECT_LT(BlockMismatch(screen.Image(), theirs, found.left() - ours.left(), found.top() - ours.top()),
              0.02);
}

}  // namespace
}  // namespace platform
