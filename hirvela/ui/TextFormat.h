#pragma once
// printf-style texts of the timber program's pages, tables and reports (their formats are the
// program's own: "%.2f MPa (%.0f %%)" and the like). Longer results than 511 characters are cut.
// Also the texts that its windows share: message-box captions and a table row's name.
#include <string>

class ZELsarakevektori;

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The first text column of a table row; empty when the row has none.
std::string RowText(const ZELsarakevektori& table, int row);

// What a field shows of a stored name or text. The project file keeps an empty text (and an
// empty line of a multi-line one) as one blank; the field shows it empty, so that what the user
// types there is stored as typed.
std::string FieldText(const std::string& stored);

// Captions of the windows' message boxes.
inline constexpr const char* kError = "VIRHE";
inline constexpr const char* kNotice = "HUOMIO";
