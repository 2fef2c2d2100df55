/*
 * Turns values into the texts the windows show and sends a few common messages through the
 * platform message service. FormatText formats into a fixed 512-byte buffer. ReadableText rebuilds
 * a printf format one conversion at a time, so that only its %f and %F values can be swapped for
 * the exponent form; Readable does the same for a single number, and both use TooLongFixed to
 * decide. FieldText passes stored text through ShownText line by line. No state is kept between
 * calls except the set a caller passes to ShowInstalledPicture.
 */
#include "hirvela/ui/TextFormat.h"

#include "common/NameRules.h"
#include "common/TextRoutines.h"
#include "common/ZELsarakevektori.h"

#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/services/Services.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

#include <cstdarg>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <cstdio>
#include <cmath>
#include <cstring>

std::string FormatText(const char* format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    // vsnprintf writes at most 511 characters and always ends buf with a terminator, so a longer
    // result is cut there.
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

namespace {

constexpr double kLongestFixed = 1e12;  // from here on a fixed form has more than twelve whole digits

// Infinities and NaN fail isfinite, so they stay on the fixed path, where printf writes "inf" or
// "nan".
bool TooLongFixed(double value) { return std::isfinite(value) && std::fabs(value) >= kLongestFixed; }

std::string Exponent(double value) {
    char buf[64];
    // Four significant digits with trailing zeros dropped: 1234567890123.0 gives "1.235e+12" and
    // -3e12 gives "-3e+12".
    std::snprintf(buf, sizeof buf, "%.4g", value);
    return buf;
}

}  // namespace

std::string Readable(double value, int decimals) {
    if (TooLongFixed(value)) return Exponent(value);
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

std::string ReadableText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out;
    // Plain characters are copied as they are. Each '%' starts a conversion that is printed alone,
    // with its argument read at the type its letter needs; that is what lets the 'f' and 'F'
    // values be intercepted.
    for (const char* p = format; *p;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        // One conversion: flags, width, precision (either may be '*'), length, then its letter.
        std::string conversion = "%";
        // A '*' width or precision takes an int argument ahead of the value, as printf does, and
        // is handed back to snprintf in the same order.
        int stars[2] = {}, starCount = 0;
        bool wide = false;
        ++p;
        while (*p && !std::strchr("diouxXeEfFgGaAcs%", *p)) {
            if (*p == '*' && starCount < 2) stars[starCount++] = va_arg(args, int);
            // Integer conversions with an l, z, j or t length read a long long; all other integer
            // conversions read an int.
            if (*p == 'l' || *p == 'z' || *p == 'j' || *p == 't') wide = true;
            conversion += *p++;
        }
        // A format that ends inside a conversion stops the output there, and that unfinished
        // conversion is dropped.
        if (!*p) break;
        const char letter = *p++;
        conversion += letter;
        char buf[512];
        // Generic over the argument type, so one body prints strings, doubles and integers, with
        // any star values passed first.
        auto print = [&](auto value) {
            if (starCount == 2) std::snprintf(buf, sizeof buf, conversion.c_str(), stars[0], stars[1], value);
            else if (starCount == 1) std::snprintf(buf, sizeof buf, conversion.c_str(), stars[0], value);
            else std::snprintf(buf, sizeof buf, conversion.c_str(), value);
            out += buf;
        };
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
        switch (letter) {
            case '%':
                out += '%';
                break;
            case 's':
                print(va_arg(args, const char*));
                break;
            case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A': {
                const double value = va_arg(args, double);
                // Only fixed conversions switch form: "%.2f" with 2.5e13 gives "2.5e+13", and the
                // format's width and precision are ignored.
                if ((letter == 'f' || letter == 'F') && TooLongFixed(value)) out += Exponent(value);
                else print(value);
                break;
            }
            default:
                if (wide) print(va_arg(args, long long));
                else print(va_arg(args, int));
                break;
        }
#pragma GCC diagnostic pop
    }
    va_end(args);
    // Cut to 511 characters, the same limit FormatText has.
    if (out.size() > 511) out.resize(511);
    return out;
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
        // "\r\n" counts as one break. Without this step the '\n' would start an empty line of its
        // own, and ShownText would be called on it.
        if (stored[end] == '\r' && next < stored.size() && stored[next] == '\n') ++next;
        shown += stored.substr(end, next - end);
        start = next;
    }
}

namespace {

// A bitmap file states its own size in its header: one shorter than that was cut, and the picture
// reader would show the part that is there without a word.
bool CutBitmap(const std::string& path) {
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    unsigned char head[6] = {};
    // A file shorter than six bytes, or one that does not start with "BM", is not judged here and
    // is left to LoadFromFile.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[0] != 'B' || head[1] != 'M') return false;
    // Bytes 2 to 5 hold a little-endian size: 36 00 0C 00 gives 0x000C0036, which is 786486. The
    // top byte is widened first so the shift cannot reach the int sign bit.
    const std::uintmax_t stated = head[2] | (head[3] << 8) | (head[4] << 16) | (std::uintmax_t{head[5]} << 24);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(platform::NativePath(path), ec);
    return !ec && size < stated;
}

}  // namespace

void ShowInstalledPicture(platform::Image& image, const std::string& path, std::set<std::string>& told) {
    const bool cut = !path.empty() && CutBitmap(path);
    if (!path.empty() && !cut && image.LoadFromFile(path)) {
        image.Repaint();
        return;
    }
    // Any failure clears and repaints the image, so a picture shown earlier does not stay.
    image.Clear();
    image.Repaint();
    std::error_code ec;
    // Nothing is said for an empty path or a missing folder. insert returns false for a path
    // already in the set, so each path is reported once per set.
    if (path.empty() || !std::filesystem::is_directory(platform::NativePath(platform::FolderOf(path)), ec) ||
        !told.insert(path).second)
        return;
    platform::Services().Messages().Show(
        platform::ReadFailureMessage(path, cut ? "Kuvatiedosto on katkennut." : "Tiedosto ei ole luettava kuva.") +
            "\nOhjekuva jää näyttämättä.",
        kError,
        platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

std::string NameRefusal(const std::string& label, const std::string& name, std::size_t maxLength) {
    const std::string why = NameProblem(name, maxLength);
    if (why.empty()) return "";
    std::string head = label;
    while (!head.empty() && (head.back() == ':' || head.back() == ' ')) head.pop_back();
    return head.empty() ? why : head + ": " + why;
}

bool ShowEditOutcome(const EditOutcome& outcome, platform::MessageIcon refusedIcon, const char* refusedCaption,
                     platform::Control* focus) {
    auto& messages = platform::Services().Messages();
    if (!outcome.applied) {
        messages.Show(outcome.message, refusedCaption, platform::MessageButtons::Ok, refusedIcon);
        if (focus) focus->SetFocus();
        return false;
    }
    if (!outcome.message.empty())
        messages.Show(outcome.message, kNotice, platform::MessageButtons::Ok, platform::MessageIcon::Information);
    return true;
}
