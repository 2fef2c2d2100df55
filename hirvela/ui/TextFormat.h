#pragma once
// printf-style texts of the timber program's pages, tables and reports (their formats are the
// program's own: "%.2f MPa (%.0f %%)" and the like). Longer results than 511 characters are cut.
// Also the texts that its windows share: message-box captions and a table row's name.
#include <string>

class ZELsarakevektori;

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The first text column of a table row; empty when the row has none.
std::string RowText(const ZELsarakevektori& table, int row);

// Captions of the windows' message boxes.
inline constexpr const char* kError = "VIRHE";
inline constexpr const char* kNotice = "HUOMIO";
