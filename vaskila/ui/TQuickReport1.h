#pragma once
// The printed report of one climate case: project data, the structure's main figures, the
// cross-section with the temperature and humidity profiles, the layer table (with the
// thermal-bridge table when it fits), and the temperature and humidity at every node of the
// current climate case with the condensation warning. One A4 page; a table with more rows than
// its box holds in the smallest readable type goes on over further pages, each continued table
// under its own header, and the first page says where its rows continue.
//
// Usage (the caller makes the chosen case current first):
//   data.cases->currentCase = choice - 1;
//   TQuickReport1 report;
//   report.Fill(&data);
//   report.Preview(mainWindow);      // or report.Print()

#include "vaskila/ui/QuickReportBase.h"

class TQuickReport1 : public QuickReportBase {
public:
    TQuickReport1();

    // Fills the page from the data root for its current climate case; parts whose data are
    // missing (no layers, no case) stay empty.
    void Fill(KAIKKI_data* data);
    // The report title and the captions from the printout language file.
    void ApplyTexts();

private:
    void FillLayerTable();
    void FillResults();
    // Moves the rows the first page's tables cannot hold onto further pages.
    void ContinueTables();
};
