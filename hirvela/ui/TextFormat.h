#pragma once
// printf-style texts of the timber program's pages, tables and reports (their formats are the
// program's own: "%.2f MPa (%.0f %%)" and the like). Longer results than 511 characters are cut.
#include <string>

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
