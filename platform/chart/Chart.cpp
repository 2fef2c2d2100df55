// Chart model and drawing.

#include "platform/chart/Chart.h"

#include "platform/chart/ChartPainter.h"
#include "platform/chart/FormatFloat.h"

namespace platform {

int ChartSeries::Add(double value, std::string_view label, std::optional<Color> color) {
    return AddXY(static_cast<double>(points_.size()), value, label, color);
}

int ChartSeries::AddXY(double x, double y, std::string_view label, std::optional<Color> color) {
    points_.push_back(ChartPoint{x, y, std::string(label), color});
    return static_cast<int>(points_.size()) - 1;
}

const ChartPoint& ChartSeries::PointAt(int index) const {
    static const ChartPoint kEmpty{};
    if (index < 0 || index >= Count()) return kEmpty;
    return points_[static_cast<std::size_t>(index)];
}

Color ChartSeries::PointColor(int index) const {
    const ChartPoint& p = PointAt(index);
    return p.color ? *p.color : color;
}

std::string ChartSeries::FormatValue(double value) const { return FormatFloat(valueFormat, value); }

Chart::Chart() = default;

ChartSeries& Chart::AddSeries(SeriesKind kind) {
    series_.emplace_back(kind);
    return series_.back();
}

ChartSeries* Chart::Series(int index) {
    if (index < 0 || index >= SeriesCount()) return nullptr;
    return &series_[static_cast<std::size_t>(index)];
}

const ChartSeries* Chart::Series(int index) const {
    if (index < 0 || index >= SeriesCount()) return nullptr;
    return &series_[static_cast<std::size_t>(index)];
}

void Chart::Draw(Canvas& canvas, const Rect& box) const { ChartPainter(*this, canvas).Draw(box); }

}  // namespace platform
