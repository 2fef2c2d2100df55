// Pictures of sample charts for people to look at, in <build>/pictures: PNG from a bitmap, and
// the monthly chart also as a 600 x 400 16-bit BMP, an EMF and a WMF.

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "SampleCharts.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Metafile.h"

namespace platform {
namespace {

std::filesystem::path Folder() {
    const auto folder = std::filesystem::path(SUITE_INSTALL_ROOT).parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    return folder;
}

void SavePng(const Chart& chart, const std::string& name, int w, int h) {
    Bitmap bmp(w, h, 24);
    chart.Draw(bmp.GetCanvas(), {0, 0, w, h});
    ASSERT_TRUE(bmp.Image().save(QString::fromStdString((Folder() / name).string())));
}

TEST(ChartPictures, SampleChartsAsFiles) {
    SavePng(testing::MonthlyEnergyChart(), "chart-months.png", 600, 400);
    SavePng(testing::MonthlyColumnChart(), "chart-columns.png", 640, 400);
    SavePng(testing::EnergySharePie(), "chart-pie.png", 560, 360);
    SavePng(testing::MomentDiagram(), "chart-moment.png", 640, 360);
    SavePng(testing::ClimateCaseEnergy(), "chart-cases.png", 393, 300);

    const Chart months = testing::MonthlyEnergyChart();
    Bitmap bmp(600, 400, 16);
    months.Draw(bmp.GetCanvas(), {0, 0, 600, 400});
    ASSERT_EQ(bmp.SaveToFile((Folder() / "chart-months.bmp").string()), Bitmap::kOk);
    Metafile mf(600, 400);
    months.Draw(mf.GetCanvas(), {0, 0, 600, 400});
    ASSERT_EQ(mf.SaveToFile((Folder() / "chart-months.emf").string()), Metafile::kOk);
    ASSERT_EQ(mf.SaveAsWmf((Folder() / "chart-months.wmf").string()), Metafile::kOk);
}

}  // namespace
}  // namespace platform
