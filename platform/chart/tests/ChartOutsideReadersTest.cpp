// The results window's chart file - 600 x 400 pixels, 16 bits per pixel - and the chart as EMF,
// opened by ImageMagick and LibreOffice, look like the chart on the screen. Skipped when the
// reader is not installed.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include "SampleCharts.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Metafile.h"
#include "platform/graphics/tests/OutsideReaders.h"

namespace platform {
namespace {

class ChartOutsideReaders : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    Chart chart = testing::MonthlyEnergyChart();
    Bitmap screen{600, 400, 24};
    void SetUp() override { chart.Draw(screen.GetCanvas(), {0, 0, 600, 400}); }
};

TEST_F(ChartOutsideReaders, ImageMagickReadsTheSixteenBitChartPicture) {
    if (!testing::HaveImageMagick()) GTEST_SKIP() << "ImageMagick (convert) is not installed";
    Bitmap bmp(600, 400, 16);
    chart.Draw(bmp.GetCanvas(), {0, 0, 600, 400});
    ASSERT_EQ(bmp.SaveToFile(dir.filePath("pict1.bmp").toStdString()), Bitmap::kOk);
    QString info;
    ASSERT_TRUE(testing::RunTool("identify", {"-format", "%w %h %z", dir.filePath("pict1.bmp")}, &info));
    EXPECT_EQ(info.trimmed(), "600 400 8");  // read as 8 bits per channel from 5-6-5 pixels
    ASSERT_TRUE(testing::RunTool("convert", {dir.filePath("pict1.bmp"), dir.filePath("pict1.png")}));
    const QImage theirs(dir.filePath("pict1.png"));
    ASSERT_EQ(theirs.size(), QSize(600, 400));
    EXPECT_EQ(testing::PixelMismatch(screen.Image(), theirs), 0.0);
}

TEST_F(ChartOutsideReaders, LibreOfficeShowsTheChartEmfLikeTheScreen) {
    if (!testing::HaveLibreOffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    Metafile mf(600, 400);
    chart.Draw(mf.GetCanvas(), {0, 0, 600, 400});
    ASSERT_EQ(mf.SaveToFile(dir.filePath("chart.emf").toStdString()), Metafile::kOk);
    const QString profile = QUrl::fromLocalFile(dir.filePath("profile")).toString();
    ASSERT_TRUE(testing::RunTool("soffice",
                                 {"--headless", "-env:UserInstallation=" + profile, "--convert-to", "png",
                                  "--outdir", dir.path(), dir.filePath("chart.emf")},
                                 nullptr, 120000));
    const QImage theirs(dir.filePath("chart.png"));
    ASSERT_FALSE(theirs.isNull());
    const QRect ours = testing::InkBox(screen.Image());
    const QRect found = testing::InkBox(theirs);
    EXPECT_LT(
        testing::BlockMismatch(screen.Image(), theirs, found.left() - ours.left(), found.top() - ours.top()),
        0.02);
}

}  // namespace
}  // namespace platform
