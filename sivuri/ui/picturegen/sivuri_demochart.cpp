// Draws the chart picture of the report program's demonstration job (pict1.bmp), as the energy
// program's print job leaves its chart beside the report script: 600 x 400 pixels, 16-bit. It shows
// the figures the job's result text (file2.rtf) holds, month by month: the outdoor temperature
// and the solar radiation on a horizontal surface, read from that text, so that the picture and
// the text show the same figures.
//
// Usage: sivuri_demochart <file2.rtf> <pict1.bmp>

#include "platform/chart/Chart.h"
#include "platform/graphics/Bitmap.h"
#include "platform/richtext/RtfReader.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Month {
    std::string name;  // "tammi": the month's name without "kuu"
    double temperature = 0.0;
    double radiation = 0.0;
};

// A number as the result text writes it, with a decimal comma; false when the cell holds none.
bool ReadNumber(std::string cell, double& value) {
    for (char& c : cell)
        if (c == ',') c = '.';
    char* end = nullptr;
    value = std::strtod(cell.c_str(), &end);
    return end != cell.c_str() && *end == '\0';
}

// The rows "<month>kuu<TAB><temperature><TAB><radiation>" of the text, in order.
std::vector<Month> Months(const std::vector<std::string>& lines) {
    std::vector<Month> months;
    for (const std::string& line : lines) {
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        Month m;
        m.name = line.substr(0, first);
        if (m.name.size() <= 3 || m.name.compare(m.name.size() - 3, 3, "kuu") != 0) continue;
        m.name.resize(m.name.size() - 3);
        if (!ReadNumber(line.substr(first + 1, second - first - 1), m.temperature) ||
            !ReadNumber(line.substr(second + 1), m.radiation))
            continue;
        months.push_back(m);
    }
    return months;
}

void DrawChart(platform::Canvas& canvas, const platform::Rect& box, const std::vector<Month>& months, bool temperature) {
    platform::Chart chart;
    chart.title.lines = {temperature ? "Ulkolämpötila (°C)" : "Säteily vaakapinnalle (kWh/m²)"};
    chart.legendVisible = false;
    platform::ChartSeries& s = chart.AddSeries(platform::SeriesKind::Bar);
    s.color = temperature ? platform::colors::kRed : platform::Color{230, 160, 0};
    s.marks.visible = true;
    s.valueFormat = temperature ? "0.0" : "0";
    for (const Month& m : months) s.Add(temperature ? m.temperature : m.radiation, m.name);
    chart.Draw(canvas, box);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sivuri_demochart <file2.rtf> <pict1.bmp>\n");
        return 2;
    }
    // Texts need a Qt application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::RichDocument text;
    if (platform::LoadRichEditFile(argv[1], text) != platform::kRtfOk) {
        std::fprintf(stderr, "sivuri_demochart: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<Month> months = Months(text.Lines());
    if (months.size() != 12) {
        std::fprintf(stderr, "sivuri_demochart: %s holds %zu months, not 12\n", argv[1], months.size());
        return 1;
    }
    platform::Bitmap picture(600, 400, 16);
    platform::Canvas& canvas = picture.GetCanvas();
    DrawChart(canvas, {0, 0, 600, 200}, months, true);
    DrawChart(canvas, {0, 200, 600, 400}, months, false);
    if (picture.SaveToFile(argv[2]) != platform::Bitmap::kOk) {
        std::fprintf(stderr, "sivuri_demochart: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
