#include "common/ZELkryptaus.h"

#include "platform/core/Numbers.h"

#include <climits>

// Lower-case letters, digits, '.' and ',' against upper-case letters and twelve signs: no common
// character, and none of Windows-1252's letters beyond ASCII, so Finnish letters pass through.
const char ZELkryptaus::kPlainAlphabet[kAlphabetLength + 1] = "abcdefghijklmnopqrstuvwxyz0123456789.,";
const char ZELkryptaus::kSubstituteAlphabet[kAlphabetLength + 1] = "ZYXWVUTSRQPONMLKJIHGFEDCBA!#$%&*+-:?@_";

namespace {

const std::string_view kPlain(ZELkryptaus::kPlainAlphabet, ZELkryptaus::kAlphabetLength);
const std::string_view kSubstitute(ZELkryptaus::kSubstituteAlphabet, ZELkryptaus::kAlphabetLength);

// Swaps c between the two alphabets: searched first in `first`, then in `second`.
char Swap(char c, std::string_view first, std::string_view second) {
    const std::size_t j = first.find(c);
    if (j != std::string_view::npos) return second[j];
    const std::size_t k = second.find(c);
    if (k != std::string_view::npos) return first[k];
    return c;
}

std::string SwapLine(std::string_view line, std::string_view first, std::string_view second) {
    std::string out(line);
    for (char& c : out) c = Swap(c, first, second);
    return out;
}

}  // namespace

ZELkryptaus::ZELkryptaus() : rotated_(kPlain) {}

void ZELkryptaus::SetKey(int k) {
    if (k < 0 || k >= kAlphabetLength || k == key) return;
    key = k;
    rotated_ = std::string(kPlain.substr(static_cast<std::size_t>(k))) +
               std::string(kPlain.substr(0, static_cast<std::size_t>(k)));
}

std::string ZELkryptaus::ScrambleLine(std::string_view line) const {
    return SwapLine(line, rotated_, kSubstitute);
}

std::string ZELkryptaus::UnscrambleLine(std::string_view line) const {
    // The same swap with the searches in the other order, which undoes ScrambleLine.
    std::string out(line);
    for (char& c : out) c = Swap(c, kSubstitute, rotated_);
    return out;
}

void ZELkryptaus::Scramble(const platform::StringList& plain, platform::StringList& out) {
    platform::StringList result;
    result.Add("KORVANT-KRYPTING, version=" + platform::FormatInt(version) +
               ", key=" + platform::FormatInt(key));
    for (const auto& line : plain.Lines()) result.Add(ScrambleLine(line));
    out = std::move(result);
}

void ZELkryptaus::Unscramble(const platform::StringList& scrambled, platform::StringList& out) {
    if (scrambled.Count() >= 1) {
        const std::string& header = scrambled.Get(0);
        if (header.compare(0, kHeaderMark.size(), kHeaderMark) != 0) return;
        const std::size_t eq = header.rfind('=');
        long k = 0;
        if (eq != std::string::npos) k = platform::ParseLeadingInt(std::string_view(header).substr(eq + 1));
        SetKey(k < INT_MIN || k > INT_MAX ? -1 : static_cast<int>(k));
    }
    platform::StringList result;
    for (int i = 1; i < scrambled.Count(); ++i) result.Add(UnscrambleLine(scrambled.Get(i)));
    out = std::move(result);
}

void ZELkryptaus::ScrambleFixed(const platform::StringList& plain, platform::StringList& out) {
    platform::StringList result;
    result.Add(kFixedHeader);
    for (const auto& line : plain.Lines()) result.Add(SwapLine(line, kPlain, kSubstitute));
    out = std::move(result);
}

void ZELkryptaus::UnscrambleFixed(const platform::StringList& scrambled, platform::StringList& out) {
    platform::StringList result;
    for (int i = 1; i < scrambled.Count(); ++i) result.Add(SwapLine(scrambled.Get(i), kSubstitute, kPlain));
    out = std::move(result);
}

bool ZELkryptaus::IsScrambled(const platform::StringList& lines) {
    return lines.Count() > 1 && lines.Get(0).compare(0, kHeaderMark.size(), kHeaderMark) == 0;
}
