#pragma once
// The printed energy sheet: project data, the structure's main figures, the cross-section, the
// layer names and thicknesses, and a horizontal bar chart of the transmission energy of every
// climate case with their total. One A4 page.
//
// Usage:
//   TQuickReport2 report;
//   report.Fill(&data);
//   report.Preview(mainWindow);      // or report.Print()

#include "platform/chart/Chart.h"
#include "vaskila/ui/QuickReportBase.h"

#include <memory>

class TQuickReport2 : public QuickReportBase {
public:
    TQuickReport2();

    // Fills the page from the data root, then the chart.
    void Fill(KAIKKI_data* data);
    // The report title and the captions from the printout language file.
    void ApplyTexts();
    // One bar per climate case with a duration (first case at the top) and the total of the
    // positive energies in QRLabel13.
    void FillChart();

    // The chart of QRChart1 (one horizontal bar series).
    platform::Chart& Chart() { return *chart_; }

private:
    std::shared_ptr<platform::Chart> chart_;
};
