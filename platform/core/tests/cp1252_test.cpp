#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, FinnishLettersAndEuroRoundTrip) {
    // Written as bytes so that the test does not depend on the compiler's execution charset.
    const std::string cp = "\xC4\xE4\xD6\xF6\xC5\xE5 \x80 \x96";
    const std::string utf8 = platform::Cp1252ToUtf8(cp);
    EXPECT_EQ(utf8, "\xC3\x84\xC3\xA4\xC3\x96\xC3\xB6\xC3\x85\xC3\xA5 \xE2\x82\xAC \xE2\x80\x93");
    bool lossy = true;
    EXPECT_EQ(platform::Utf8ToCp1252(utf8, '?', &lossy), cp);
    EXPECT_FALSE(lossy);
}

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(platform::Utf8ToCp1252(platform::Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnmappableAndMalformedInputBecomesReplacement) {
    struct Case {
        std::string utf8;
        std::string expected;
    };
    const Case cases[] = {
        {"\xE2\x88\x9E", "?"},          // infinity sign: not in the code page
        {"a\xC3", "a?"},                // truncated sequence at the end
        {"\xC0\xAF", "??"},             // overlong '/'
        {"\xF0\x9F\x98\x80x", "?x"},    // outside the BMP
        {"\xFF", "?"},                  // never valid in UTF-8
    };
    for (const auto& c : cases) {
        bool lossy = false;
        EXPECT_EQ(platform::Utf8ToCp1252(c.utf8, '?', &lossy), c.expected) << c.utf8;
        EXPECT_TRUE(lossy);
    }
}

TEST(Cp1252, IsUtf8TellsUtf8FromWindows1252) {
    const struct {
        std::string text;
        bool utf8;
    } cases[] = {
        {"plain ASCII", true},
        {"\xC3\x84ly \xE2\x82\xAC \xF0\x9F\x98\x80", true},  // 'Ä', euro, a letter past the BMP
        {"\xC4ly", false},                                   // Windows-1252 'Ä' before ASCII
        {"\xE4\xE4ni", false},                               // two Windows-1252 'ä'
        {"\x80 5", false},                                   // Windows-1252 euro
        {"a\xC3", false},                                    // cut short
        {"\xC0\xAF", false},                                 // overlong
        {"\xED\xA0\x80", false},                             // surrogate
        {"\xF4\x90\x80\x80", false},                         // past U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(platform::IsUtf8(c.text), c.utf8) << c.text;
}

TEST(Cp1252, SourceLiteralsAreCompiledToCp1252) {
    // The build compiles narrow literals to Windows-1252, so a Finnish word in the source is the
    // bytes the programs store in their files.
    EXPECT_EQ(std::string("Pääkäyttäjä"), std::string("P\xE4\xE4k\xE4ytt\xE4j\xE4"));
}

}  // namespace
