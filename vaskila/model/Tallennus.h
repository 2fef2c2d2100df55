#pragma once
// The TAB-separated text report of the heat and moisture program: project information, summary of
// the structure, layer tables, and either the transmission energy of every climate case or the
// temperature, vapour and condensation table of the current case. Labels come from the printout
// language file; numbers from the structure's calculation.
//
// Usage:
//   if (WriteUValueTextReport(path, data) != 0) { /* the file could not be written */ }
//   data.cases->currentCase = k;
//   WriteCondensationTextReport(path, data);
// The section writers append their part of the report to a text being built.

#include <string>

class KAIKKI_data;

// 0, or -1 when the file could not be written (nothing is left under that name then).
int WriteUValueTextReport(const std::string& path, const KAIKKI_data& data);
int WriteCondensationTextReport(const std::string& path, const KAIKKI_data& data);

void WriteReportHeader(std::string& out, const KAIKKI_data& data);
void WriteStructureSummary(std::string& out, const KAIKKI_data& data);
void WriteLayerTable(std::string& out, const KAIKKI_data& data);
void WriteEnergyTable(std::string& out, const KAIKKI_data& data);
void WriteCondensationTable(std::string& out, const KAIKKI_data& data);

// Today's date as the reports show it, "d.M.yyyy".
std::string ReportDate();
