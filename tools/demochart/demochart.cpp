// Draws the report program's demonstration chart: twelve monthly values as a bar chart in a
// 600 x 400 pixel, 24-bit BMP, the picture the energy program leaves beside its print job as
// "pict1.bmp". It uses the suite's own chart and bitmap code, as the energy program does.
//
//   demochart <values file> <bmp file>
//
// The values file holds twelve numbers, one a line, January first; lines beginning with "//"
// and blank lines are skipped. Exit 0 done, 1 bad values or the picture not written, 2 usage.
#include "platform/chart/Chart.h"
#include "platform/core/Numbers.h"
#include "platform/graphics/Bitmap.h"

#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The twelve values of the file, or an empty list with a message on stderr.
std::vector<double> ReadValues(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "demochart: cannot read %s\n", path);
        return {};
    }
    std::vector<double> values;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line) && lineNumber < 1000) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.rfind("//", 0) == 0) continue;
        double v = 0.0;
        if (!platform::ParseDouble(line, v) || v < 0.0 || v > 1e6) {
            std::fprintf(stderr, "demochart: %s line %d is not a value: %s\n", path, lineNumber, line.c_str());
            return {};
        }
        values.push_back(v);
    }
    if (values.size() != 12) {
        std::fprintf(stderr, "demochart: %s needs twelve values, not %zu\n", path, values.size());
        return {};
    }
    return values;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: demochart <values file> <bmp file>\n");
        return 2;
    }
    const std::vector<double> values = ReadValues(argv[1]);
    if (values.empty()) return 1;

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    std::setlocale(LC_NUMERIC, "C");

    static const char* const kMonths[12] = {"Tammi", "Helmi", "Maalis", "Huhti", "Touko", "Kesä",
                                            "Heinä", "Elo", "Syys", "Loka", "Marras", "Joulu"};
    platform::Chart chart;
    chart.legendVisible = false;
    chart.leftAxis.title = "kWh/m²";
    chart.leftAxis.valueFormat = "0";
    platform::ChartSeries& bars = chart.AddSeries(platform::SeriesKind::Bar);
    bars.color = platform::Color{31, 119, 180};
    for (int m = 0; m < 12; ++m) bars.Add(values[m], kMonths[m]);

    platform::Bitmap picture(600, 400, 24);
    chart.Draw(picture.GetCanvas(), {0, 0, 600, 400});
    if (picture.SaveToFile(argv[2]) != platform::Bitmap::kOk) {
        std::fprintf(stderr, "demochart: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
