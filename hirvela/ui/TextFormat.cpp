#include "hirvela/ui/TextFormat.h"

#include "common/ZELsarakevektori.h"

#include <cstdarg>
#include <cstdio>

std::string FormatText(const char* format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

std::string RowText(const ZELsarakevektori& table, int row) {
    const char* text = table.GetText(row, 0);
    return text ? text : "";
}
