#include "common/ZELsarakevektori.h"

#include "common/TextRoutines.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace {

constexpr std::size_t kMaxRowLine = 64 * 1024;

// "d.m.yyyy" of the file's last modification in local time, or "?" when it cannot be had.
std::string FileDateText(const char* path) {
    const std::optional<std::time_t> modified = platform::FileModifiedTime(path);
    std::tm local{};
    if (!modified || !::localtime_r(&*modified, &local)) return "?";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%u.%u.%u", static_cast<unsigned>(local.tm_mday),
                  static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_year + 1900));
    return buffer;
}

}  // namespace

ZELsarakevektori::ZELsarakevektori(int capacity_, int growth_) : RecordTable(capacity_, growth_) {}

ZELsarakevektori::~ZELsarakevektori() = default;

int ZELsarakevektori::SetLayout(int texts, int integers, int doubles) {
    SetCounts(texts, integers, doubles);
    DescribeColumns();
    SetLineTypes(nullptr);
    return 0;
}

int ZELsarakevektori::DescribeColumns() {
    textColumns.assign(static_cast<std::size_t>(textCount), TextColumn{});
    intColumns.assign(static_cast<std::size_t>(intCount), IntColumn{});
    doubleColumns.assign(static_cast<std::size_t>(doubleCount), DoubleColumn{});
    return 0;
}

void ZELsarakevektori::SetLineTypes(const int* list) { AssignLineTypes(list, {kFieldText, kFieldInt, kFieldDouble}); }

void ZELsarakevektori::SetLineTypes(const std::vector<int>& list) { AssignLineTypes(list); }

int ZELsarakevektori::ReadFile(const char* path, int mode) {
    // One row's worth of fields, kept from line to line as the reader fills them.
    std::vector<std::string> texts(static_cast<std::size_t>(textCount));
    std::vector<double> doubles(static_cast<std::size_t>(doubleCount), 0.0);
    std::vector<int> integers(static_cast<std::size_t>(intCount), 0);
    if (mode == 1) Clear();
    platform::LineReader reader;
    if (!path || !reader.Open(path)) return -1;
    if (lineTypes.empty()) return 0;
    reader.SetMaxLine(kMaxRowLine);
    fileName = path;
    fileDate = FileDateText(path);

    int result = 0;
    std::string line;
    for (int read = 0; read < maxLines; ++read) {
        if (!reader.Next(line)) break;
        if (line.size() >= 2 && line[0] == '/' && line[1] == '/') continue;
        // Keep the line end for the splitter: an empty line has an empty first field.
        line.push_back('\n');
        const int r = SplitTypedFields(separator, line, lineTypes, &texts, &doubles, &integers, 0);
        if (r < 0) {
            result = r;
            break;
        }
        if (AddBuiltRow(RowFromFields(texts, doubles, integers)) < 0) break;
    }
    if (result == 0 && reader.Failed()) result = -1;
    return result;
}

int ZELsarakevektori::WriteFile(const char* path) {
    if (path) fileName = path;
    std::string text;
    std::string line;
    for (int r = 0; r < count; ++r) {
        FormatRow(r, &line);
        text += line;
        text.push_back('\n');
    }
    return platform::WriteTextFile(fileName, text) ? 0 : -1;
}

int ZELsarakevektori::FormatRow(int row, std::string* out) const {
    const ZELalkio* r = Row(row);
    if (!r || lineTypes.empty()) return 0;
    std::string text;
    int length = 0;
    int ti = 0, di = 0, ii = 0;
    const std::size_t n = std::min(lineTypes.size() - 1, static_cast<std::size_t>(std::max(lineTypes[0], 0)));
    for (std::size_t k = 1; k <= n; ++k) {
        std::string f;
        int extra = 2;  // the separator and the end mark each field was measured with
        switch (lineTypes[k]) {
            case kFieldText: {
                const char* t = r->Text(ti++);
                f = t ? t : "?";
                if (!t) extra = 3;  // an absent text is measured as the field "?;"
                break;
            }
            case kFieldDouble: {
                const int column = di++;
                const int decimals = static_cast<std::size_t>(column) < doubleColumns.size()
                                         ? doubleColumns[static_cast<std::size_t>(column)].decimals
                                         : 3;
                const double v = r->Double(column);
                f = decimals < 0 ? platform::FormatExp(v) : platform::FormatFixed(v, decimals);
                // A value that rounds to zero is written "0.000", not "-0.000".
                if (f.size() > 1 && f[0] == '-' && f.find_first_not_of("0.", 1) == std::string::npos) f.erase(0, 1);
                break;
            }
            case kFieldInt:
                f = platform::FormatInt(r->Int(ii++));
                break;
            default:
                continue;
        }
        text += f;
        text.push_back(';');
        length += static_cast<int>(f.size()) + extra;
    }
    if (!text.empty() && text.back() == ';') text.pop_back();
    if (out) *out = std::move(text);
    return length;
}

int ZELsarakevektori::AddFromLine(const char* line) {
    if (textCount > 0) {
        std::vector<std::string> texts(static_cast<std::size_t>(textCount));
        std::vector<double> doubles(static_cast<std::size_t>(doubleCount), 0.0);
        std::vector<int> integers(static_cast<std::size_t>(intCount), 0);
        const int r = SplitTypedFields(';', line ? line : "", lineTypes, &texts, &doubles, &integers, 0);
        if (r < 0) return r;
        AddBuiltRow(RowFromFields(texts, doubles, integers));
        return 1;
    }
    // Rows of numbers only (the frame tables) are split straight into the new row's columns;
    // fields beyond the layout are dropped, as RowFromFields drops them.
    auto row = std::make_unique<ZELalkio>(textCount, doubleCount, intCount);
    const int r = SplitTypedFields(';', line ? line : "", lineTypes, nullptr, &row->doubles,
                                   &row->integers, 0);
    if (r < 0) return r;
    row->doubles.resize(static_cast<std::size_t>(doubleCount));
    row->integers.resize(static_cast<std::size_t>(intCount));
    AddBuiltRow(std::move(row));
    return 1;
}
