/*
 * Converts between Windows-1252 bytes and UTF-8 and checks texts against both. Bytes below 0x80
 * and from 0xA0 up equal their code points, so only 0x80..0x9F go through kHigh. Cp1252ToUtf8
 * looks a byte up there by offset, and ToCp1252 searches the table for a code point. Utf8ToCp1252
 * decodes one sequence at a time, putting one replacement byte for each malformed byte or each
 * character the code page lacks. IsUtf8 only validates, refusing bad lead bytes, overlong forms,
 * surrogates and code points past U+10FFFF.
 */
#include "platform/core/cp1252.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Unicode code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one to three bytes; its callers pass only kHigh values or bytes 0xA0..0xFF. E.g. 0xE9
// gives 0xC3 0xA9 (0xE9>>6 = 3, 0xE9&0x3F = 0x29), and 0x800 gives 0xE0 0xA0 0x80.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Answers -1 for any code point that is neither below 0x80, in 0xA0..0xFF nor held by the 32-entry
// table.
int ToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    // Only a first guess at the size; the string still grows when more bytes are needed.
    out.reserve(text.size() + text.size() / 8);
    for (unsigned char c : text) {
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else if (c < 0xA0)
            AppendUtf8(out, kHigh[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
    return out;
}

bool IsCodePageCharacter(char byte) {
    switch (static_cast<unsigned char>(byte)) {
        // Control bytes other than NUL, such as tab, count as characters.
        case 0x00: case 0x81: case 0x8D: case 0x8F: case 0x90: case 0x9D: return false;
        default: return true;
    }
}

std::size_t FirstNotInCodePage(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsCodePageCharacter(text[i])) return i;
    return std::string_view::npos;
}

std::string Utf8ToCp1252(std::string_view text, char replacement, bool* lossy) {
    std::string out;
    out.reserve(text.size());
    bool lost = false;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        std::size_t len = 0;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        }
        // A byte that starts no known sequence leaves len 0, and a sequence running past the end
        // fails here before any continuation byte is read.
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms are malformed too.
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)))
            ok = false;
        // Only one byte is skipped, so the bytes after a broken lead are read again on their own:
        // "\xC3A" gives "?A".
        if (!ok) {
            out.push_back(replacement);
            lost = true;
            ++i;
            continue;
        }
        // A well-formed character outside the code page costs one replacement for the whole
        // sequence. "é" (0xC3 0xA9) decodes to 0xE9 and stays one byte.
        const int b = ToCp1252(cp);
        if (b < 0) {
            out.push_back(replacement);
            lost = true;
        } else {
            out.push_back(static_cast<char>(b));
        }
        i += len;
    }
    // When a pointer is given, it is written on every call, false included.
    if (lossy) *lossy = lost;
    return out;
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        char32_t cp = 0;
        // 0xC0 and 0xC1 can only start overlong two-byte forms, so they fall to the refusal below
        // with the lone continuation bytes 0x80..0xBF.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Two-byte forms need no lower bound here, since their leads already start at 0xC2.
        if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

}  // namespace platform
