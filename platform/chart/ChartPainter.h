#pragma once
// The drawing of one chart onto a canvas: layout of titles, legend and plot, axes with their
// scales and labels, the series and their value marks. All in 96-dpi device pixels.

#include <string>
#include <vector>

#include "platform/chart/AxisScale.h"
#include "platform/chart/Chart.h"

namespace platform {

class ChartPainter {
  public:
    ChartPainter(const Chart& chart, Canvas& canvas) : chart_(chart), c_(canvas) {}
    // `box` in the canvas' logical units.
    void Draw(const Rect& box);

  private:
    struct LegendItem {
        std::string text;
        Color color;
    };

    Rect DrawTexts(Rect area);
    Rect DrawLegend(Rect area);
    std::vector<LegendItem> LegendItems() const;
    void DrawPie(const ChartSeries& series, Rect area);
    // Bar, line and point charts, in steps that share one layout.
    struct Cartesian;
    void DrawCartesian(Rect area);
    void SortSeries(Cartesian& g) const;
    void FindRanges(Cartesian& g) const;
    bool LayOutPlot(Cartesian& g);
    void DrawPlotFrame(const Cartesian& g);
    void DrawAxisLabels(const Cartesian& g);
    void DrawSeries(const Cartesian& g);
    void DrawValueMarks(const Cartesian& g);
    void DrawMark(const ChartSeries& series, const std::string& text, Point anchor, int side,
                  const Rect* across = nullptr);
    int MarkExtent(const ChartSeries& series, const std::string& text, bool width);
    std::string MarkText(const ChartSeries& series, const ChartPoint& point) const;

    const Chart& chart_;
    Canvas& c_;
    Rect box_;  // the whole chart in device pixels
    std::vector<const ChartSeries*> active_;
};

}  // namespace platform
