#pragma once
// The line scrambler of text files supplied with the installation (language files, report
// scripts). Each character found in one of two disjoint 38-character ASCII alphabets is swapped
// with the character at the same place in the other; everything else (Finnish letters included)
// passes unchanged, so line count and line lengths are preserved. Two forms exist:
//  - keyed (Kalvoneri): header "KORVANT-KRYPTING, version=%d, key=%d"; the key (0..37) rotates the
//    plain alphabet;
//  - fixed (Vaskila, Sivuri reads it): header "KORVANT-KRYPTING, VERSION 1.0.1", no rotation.
// Readers recognise a scrambled file by kHeaderMark at the start of its first line, when the file
// has more than one line.
//
// Usage:
//   ZELkryptaus k; k.SetKey(5);
//   platform::StringList plain, scrambled, back;
//   k.Scramble(plain, scrambled);                     // header + every line
//   ZELkryptaus().Unscramble(scrambled, back);        // key read from the header
//   ZELkryptaus::ScrambleFixed(plain, scrambled);  ZELkryptaus::UnscrambleFixed(scrambled, back);
//   if (ZELkryptaus::IsScrambled(lines)) ...

#include "platform/core/StringList.h"

#include <string>
#include <string_view>

class ZELkryptaus {
  public:
    static constexpr int kAlphabetLength = 38;
    static constexpr std::string_view kHeaderMark = "KORVANT-KRYPTIN";  // 15 characters
    static constexpr std::string_view kFixedHeader = "KORVANT-KRYPTING, VERSION 1.0.1";
    // The two alphabets: no common character, ASCII only.
    static const char kPlainAlphabet[kAlphabetLength + 1];
    static const char kSubstituteAlphabet[kAlphabetLength + 1];

    ZELkryptaus();

    // A key from 0 to 37 different from the current one rotates the plain alphabet left by it;
    // any other value changes nothing.
    void SetKey(int key);
    // Clears out, adds the keyed header, then every plain line scrambled.
    void Scramble(const platform::StringList& plain, platform::StringList& out);
    // When the first line is a header: the key after its last '=' (0 when none) is set with SetKey,
    // out is cleared and receives every later line unscrambled. Otherwise out stays as it was.
    void Unscramble(const platform::StringList& scrambled, platform::StringList& out);

    // Fixed form: header kFixedHeader, then every line; the reader skips the first line unseen.
    static void ScrambleFixed(const platform::StringList& plain, platform::StringList& out);
    static void UnscrambleFixed(const platform::StringList& scrambled, platform::StringList& out);

    // True when the list has more than one line and its first line begins with kHeaderMark.
    static bool IsScrambled(const platform::StringList& lines);

    // One line, keyed form with the current key.
    std::string ScrambleLine(std::string_view line) const;
    std::string UnscrambleLine(std::string_view line) const;

    int key = 0;
    int version = 1;

  private:
    std::string rotated_;  // the plain alphabet rotated left by the key
};
