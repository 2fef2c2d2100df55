#include "common/TextRoutines.h"

#include "common/ProgramProfile.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Longest text ShortenPathForDisplay gives back.
constexpr std::size_t kMaxDisplayPath = 255;

bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::size_t LastSeparator(const std::string& text) { return text.find_last_of("\\/"); }

}  // namespace

namespace {

int ParseNumber(std::string& text, double* value, double minimum, double maximum, bool endsAtBlank, bool typed) {
    const ProgramProfile& profile = CurrentProfile();
    if (typed) {
        // A field's whole text is the number: a pasted "-1" line break "000" is no number, though
        // the line end a copied cell brings along is no part of it.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (text.find_first_of(std::string("\n\r\0", 3)) != std::string::npos) return -1;
    }
    // A C text ends at its first NUL; a line of user input at its first line feed.
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos) text[comma] = '.';
    const std::size_t lf = text.find('\n');
    if (lf != std::string::npos) text.resize(lf);
    if (endsAtBlank && text.size() > 1) {
        const std::size_t blank = text.find(' ', 1);
        if (blank != std::string::npos) text.resize(blank);
    }

    double v = 0.0;
    std::size_t used = 0;
    const platform::NumberStatus status = platform::ReadDouble(text, v, used);
    if (status == platform::NumberStatus::NotANumber) return -1;
    if (used != text.size()) return -1;
    // A number too large for a double lies outside every range.
    if (status == platform::NumberStatus::OutOfRange) return -2;

    const bool test = profile.alwaysTestRange || minimum < maximum;
    if (test && (v < minimum || v > maximum)) return -2;
    if (value) *value = v;
    return 0;
}

}  // namespace

int ParseBoundedNumber(std::string& text, double* value, double minimum, double maximum) {
    return ParseNumber(text, value, minimum, maximum, CurrentProfile().numberEndsAtBlank, false);
}

int ParseTypedNumber(std::string text, double* value, double minimum, double maximum) {
    return ParseNumber(text, value, minimum, maximum, false, true);
}

int ParseBoundedNumber(char* text, double* value, double minimum, double maximum) {
    if (!text) return -1;
    std::string copy(text);
    const int result = ParseBoundedNumber(copy, value, minimum, maximum);
    // The rewritten text is never longer than the original.
    std::memcpy(text, copy.c_str(), copy.size() + 1);
    return result;
}

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The common plain field, an optional sign and at most 15 digits with at most one decimal point
// or comma between digits, read straight. Its digits make an integer below 2^53 and its decimals
// a power of ten below 1e22, both exact as doubles, so their quotient is the correctly rounded
// value: the same double the full parser gives, and far inside every field range. Anything else
// (blanks, an exponent, more digits) goes to the full parser.
bool ReadPlainNumber(std::string_view field, double* value) {
    std::size_t i = 0;
    bool negative = false;
    if (!field.empty() && (field[0] == '-' || field[0] == '+')) {
        negative = field[0] == '-';
        i = 1;
    }
    long long mantissa = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9') {
            if (++digits > 15) return false;
            mantissa = mantissa * 10 + (c - '0');
            if (point) ++decimals;
        } else if ((c == '.' || c == ',') && !point && digits > 0) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits == 0 || (point && decimals == 0)) return false;
    double v = static_cast<double>(mantissa);
    if (decimals > 0) v /= kPowersOfTen[decimals];
    *value = negative ? -v : v;
    return true;
}

}  // namespace

int SplitTypedFields(char separator, std::string_view line, const std::vector<int>& types,
                     std::vector<std::string>* texts, std::vector<double>* doubles,
                     std::vector<int>* integers, int mode) {
    std::size_t len = line.find('\0');
    if (len == std::string::npos) len = line.size();
    if (types.empty() || types[0] <= 0) return 0;
    const int n = std::min<long long>(types[0], static_cast<long long>(types.size()) - 1);
    // An empty line (or one a NUL byte ends at once) has fewer fields than the list asks for.
    if (len == 0 && n > 0) return -1;

    std::size_t pos = 0;
    std::size_t textSlot = 0, doubleSlot = 0, intSlot = 0;
    std::string field;
    for (int k = 1; k <= n; ++k) {
        const bool quotes = mode == 1 || mode == 2;
        bool open = quotes && pos < len && line[pos] == '"';
        bool closed = false;
        // A field without quotes runs to the separator or the line end and is used where it
        // stands; a quoted one is copied out character by character.
        std::string_view piece;
        bool inPlace = false;
        if (!open) {
            const std::size_t start = pos;
            while (pos < len && line[pos] != '\n' && line[pos] != separator) ++pos;
            piece = line.substr(start, pos - start);
            inPlace = true;
        } else {
            field.clear();
            while (pos < len) {
                const char c = line[pos];
                if (c == '\n') break;
                if (c == separator && !open) break;
                if (open && c == '"' && !field.empty()) {
                    open = false;
                    closed = true;
                }
                field.push_back(c);
                ++pos;
            }
        }
        if (pos < len) ++pos;  // the character that ended the field
        if (mode == 1 && closed) {
            TrimText(field);
            StripEnclosing(field, '"');
        }
        if (inPlace ? piece.empty() : field.empty()) return -1;
        const int type = types[static_cast<std::size_t>(k)];
        if (inPlace && type == kFieldText) field.assign(piece);

        // A number: the plain form read straight, any other through the full parser.
        auto number = [&](double limit, double* v) {
            if (inPlace && ReadPlainNumber(piece, v)) return *v >= -limit && *v <= limit;
            if (inPlace) field.assign(piece);
            return ParseBoundedNumber(field, v, -limit, limit) == 0;
        };
        switch (type) {
            case kFieldText:
                if (mode == 2) TrimText(field);
                if (texts) {
                    if (texts->size() <= textSlot) texts->resize(textSlot + 1);
                    (*texts)[textSlot] = field;
                }
                ++textSlot;
                break;
            case kFieldDouble: {
                double v = 0.0;
                if (!number(kFieldDoubleLimit, &v)) return -2;
                if (doubles) {
                    if (doubles->size() <= doubleSlot) doubles->resize(doubleSlot + 1);
                    (*doubles)[doubleSlot] = v;
                }
                ++doubleSlot;
                break;
            }
            case kFieldInt: {
                double v = 0.0;
                if (!number(kFieldIntLimit, &v)) return -2;
                if (integers) {
                    if (integers->size() <= intSlot) integers->resize(intSlot + 1);
                    (*integers)[intSlot] = static_cast<int>(std::floor(v));
                }
                ++intSlot;
                break;
            }
            default:
                break;
        }
    }
    return 0;
}

std::string& ShortenPathForDisplay(std::string& text, int mode) {
    std::string work = text.substr(0, kMaxDisplayPath);
    const std::size_t sep = LastSeparator(work);
    if (mode == -1 || (mode == -2 && CurrentProfile().shortenWithoutExtension)) {
        if (sep != std::string::npos) {
            work.erase(0, sep + 1);
            if (mode == -2) {
                const std::size_t dot = work.rfind('.');
                if (dot != std::string::npos) work.resize(dot);
            }
        }
    } else if (mode > 0 && work.size() > static_cast<std::size_t>(mode)) {
        if (sep != std::string::npos) work = work.substr(0, 3) + "..." + work.substr(sep);
    }
    if (work.size() > kMaxDisplayPath) work.resize(kMaxDisplayPath);
    text = work;
    return text;
}

void DigitList(const std::string& text, int* list) {
    if (!list) return;
    auto digitAt = [&](std::size_t i) {
        if (i >= text.size()) return 0;
        const char c = text[i];
        return c >= '0' && c <= '9' ? c - '0' : 0;
    };
    const int count = digitAt(0);
    list[0] = count;
    for (int i = 1; i <= count; ++i) list[i] = digitAt(static_cast<std::size_t>(i));
}

void DigitsOfNumber(int number, int* list) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", number);
    DigitList(buffer, list);
}

std::string& StripEnclosing(std::string& text, char character) {
    if (!text.empty() && text.front() == character) text.erase(0, 1);
    if (!text.empty() && text.back() == character) text.pop_back();
    return text;
}

std::string& TrimText(std::string& text) {
    std::size_t b = 0;
    while (b < text.size() && IsTrimmed(text[b])) ++b;
    std::size_t e = text.size();
    while (e > b && IsTrimmed(text[e - 1])) --e;
    text = text.substr(b, e - b);
    return text;
}
