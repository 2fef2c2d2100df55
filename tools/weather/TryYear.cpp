#include "tools/weather/TryYear.h"

#include "tools/weather/SolarPosition.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace weather {
namespace {

constexpr int kHoursInYear = 8760;
constexpr int kFields = 12;
// A test reference year never has lines this long; longer ones are damage.
constexpr std::size_t kMaxLine = 1024;

// A whole field as a finite decimal number; no blanks, "inf", "nan" or hexadecimal.
bool ToNumber(const std::string& field, double& value) {
    if (field.empty()) return false;
    for (char c : field) {
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!ok) return false;
    }
    errno = 0;
    char* end = nullptr;
    value = std::strtod(field.c_str(), &end);
    return errno == 0 && end == field.c_str() + field.size() && std::isfinite(value);
}

// Reads one line of at most kMaxLine characters; a longer line makes the read fail, so a
// damaged file without line breaks is never taken into memory whole.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    char c;
    bool any = false;
    while (in.get(c)) {
        any = true;
        if (c == '\n') return true;
        if (line.size() >= kMaxLine) {
            tooLong = true;
            return true;
        }
        line.push_back(c);
    }
    return any;
}

}  // namespace

int ParseTryLine(const std::string& line, HourRecord& out) {
    if (line.size() > kMaxLine) return kTryBadLine;
    double v[kFields];
    std::size_t start = 0;
    for (int i = 0; i < kFields; ++i) {
        const std::size_t end = line.find(';', start);
        const std::string field =
            line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!ToNumber(field, v[i])) return kTryBadLine;
        if (end == std::string::npos) {
            if (i != kFields - 1) return kTryBadLine;
        } else {
            start = end + 1;
        }
    }
    // The range is checked on the numbers as read: converting a value beyond int (a month of
    // "1e300") is undefined.
    if (!(v[2] >= 1.0 && v[2] <= 12.0 && v[3] >= 1.0 && v[3] <= 31.0 && v[4] >= 0.0 && v[4] <= 23.0))
        return kTryBadDate;
    HourRecord r;
    r.month = static_cast<int>(v[2]);
    r.day = static_cast<int>(v[3]);
    r.hour = static_cast<int>(v[4]);
    if (v[2] != r.month || v[3] != r.day || v[4] != r.hour) return kTryBadDate;
    if (DayOfYear(r.month, r.day) == 0) return kTryBadDate;
    r.temperature = v[5];
    // Small negative irradiances are sensor offsets at night; they carry no energy.
    r.ghi = std::fmax(0.0, v[9]);
    r.dhi = std::fmax(0.0, v[10]);
    r.dni = std::fmax(0.0, v[11]);
    out = r;
    return kTryOk;
}

int ReadTryYear(const std::string& path, std::vector<HourRecord>& records, int* lineNumber) {
    records.clear();
    if (lineNumber) *lineNumber = 0;
    // Only a regular file: a device or a fifo would never end or never open.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return kTryCannotOpen;
    std::ifstream in(path, std::ios::binary);
    if (!in) return kTryCannotOpen;
    std::vector<HourRecord> rows;
    rows.reserve(kHoursInYear);
    std::string line;
    int n = 0;
    bool tooLong = false;
    while (ReadLine(in, line, tooLong)) {
        ++n;
        if (tooLong) {
            if (lineNumber) *lineNumber = n;
            return kTryBadLine;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line.rfind("STEP", 0) == 0) continue;
        if (rows.size() >= static_cast<std::size_t>(kHoursInYear)) return kTryWrongCount;
        HourRecord r;
        const int rc = ParseTryLine(line, r);
        if (rc != kTryOk) {
            if (lineNumber) *lineNumber = n;
            return rc;
        }
        rows.push_back(r);
    }
    if (rows.size() != static_cast<std::size_t>(kHoursInYear)) return kTryWrongCount;
    records = std::move(rows);
    return kTryOk;
}

}  // namespace weather
