#pragma once
// The results page of the heat and moisture program: the climate-case list, the picture-content
// list, the grid of node results with the highest relative humidity, and the bar chart of the
// transmission energy of every climate case. The main window owns the controls and calls these
// after every change; nothing is kept here, every call recalculates what it shows. Texts come
// from the main (screen) language file.
//
// Usage:
//   InitResultsPage(&form, &KuvanSisaltoCB, &TulosSG, data);   // when the window is first shown
//   FillCaseCombo(&TarkasteluHetkiCB, data);
//   FillEnergyChart(&Chart1, data);
//   ShowResults(&TulosSG, data, &StaticText4);
//
// The chart is made by MakeEnergyChart: one horizontal bar series, marks on, red, bars 95 % of
// their slot, no legend or title, foot "Energian kulutus ? kWh".

namespace platform {
class ComboBox;
class Form;
class StringGrid;
class Label;
using StaticText = Label;
class Chart;
class Canvas;
struct Rect;
}  // namespace platform
class KAIKKI_data;

// The case names in case order; selects the current case (the first when it is out of range).
int FillCaseCombo(platform::ComboBox* combo, KAIKKI_data& data);
// The seven picture contents and the grid's hint, column widths and header row.
int InitResultsPage(platform::Form* form, platform::ComboBox* contents, platform::StringGrid* grid,
                    KAIKKI_data& data);
// Headers of columns 2 and 3 for the structure's result humidity unit.
int SetResultGridUnitHeaders(platform::StringGrid* grid, KAIKKI_data& data);
// The profile of the current case in the grid, and the highest relative humidity in the text.
int ShowResults(platform::StringGrid* grid, KAIKKI_data& data, platform::StaticText* text);
// One bar per climate case (last case first) and the total in the foot.
int FillEnergyChart(platform::Chart* chart, KAIKKI_data& data);

// Sets up a chart as the results page shows the energy of the climate cases.
void MakeEnergyChart(platform::Chart& chart);
// Cuts each bar's case name that is wider than the names of a chart `width` wide may be at its
// end with "…" (measured in the canvas with the chart's label font), so that every bar is told by
// the start of its name rather than clipped at the chart's left edge.
void FitEnergyChartNames(platform::Chart& chart, platform::Canvas& canvas, int width);
// Draws the energy chart in a box of the canvas with its names fitted; the chart keeps its own.
void DrawEnergyChart(const platform::Chart& chart, platform::Canvas& canvas, const platform::Rect& box);
