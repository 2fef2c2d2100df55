#pragma once
// Conversion between the programs' 8-bit Windows-1252 texts and Unicode (UTF-8), used where text
// crosses into the window system or the console and when the build converts installation data.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control characters of the same value, so every byte round-trips.
std::string Cp1252ToUtf8(std::string_view text);

// UTF-8 to Windows-1252. A character the code page cannot hold, or a malformed UTF-8 sequence,
// becomes `replacement` and sets *lossy when given.
std::string Utf8ToCp1252(std::string_view text, char replacement = '?', bool* lossy = nullptr);

// The byte a typed character becomes when Windows-1252 has no such character (Ł, Ω, Cyrillic): one of
// the five bytes the code page leaves undefined, so that the model's text rules can refuse the text
// naming its field instead of a '?' taking the letter's place without a word.
inline constexpr char kNotInCodePage = '\x81';

// Whether a byte is a character of Windows-1252: false for NUL and the five undefined bytes.
bool IsCodePageCharacter(char byte);
// The index of the first byte of the text that is no character of Windows-1252, or npos.
std::size_t FirstNotInCodePage(std::string_view text);

// True when the text is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF). Plain ASCII is; a Windows-1252 text with a letter such as 'Ä' followed by ASCII is not.
bool IsUtf8(std::string_view text);

}  // namespace platform
