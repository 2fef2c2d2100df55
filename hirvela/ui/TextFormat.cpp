#include "hirvela/ui/TextFormat.h"

#include "common/TextRoutines.h"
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

std::string FieldText(const std::string& stored) {
    std::string shown;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = stored.find_first_of("\r\n", start);
        const std::string line =
            stored.substr(start, end == std::string::npos ? std::string::npos : end - start);
        shown += ShownText(line);
        if (end == std::string::npos) return shown;
        // The line break is kept as it stands ("\r\n" or a lone '\r' or '\n').
        std::size_t next = end + 1;
        if (stored[end] == '\r' && next < stored.size() && stored[next] == '\n') ++next;
        shown += stored.substr(end, next - end);
        start = next;
    }
}
