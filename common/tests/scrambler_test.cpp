#include "common/ZELkryptaus.h"

#include <set>

#include <gtest/gtest.h>

namespace {

using platform::StringList;
using Lines = std::vector<std::string>;

const Lines kPlain = {"[ ==== 101 ==== ]", "Lämpötila;-32,5;1000", "", "Abc xyz 0123456789.,!?",
                      "ÅÄÖåäö€ ;:\t"};

TEST(ZELkryptaus, AlphabetsAreAsciiDisjointAndComplete) {
    const std::string plain = ZELkryptaus::kPlainAlphabet;
    const std::string sub = ZELkryptaus::kSubstituteAlphabet;
    ASSERT_EQ(plain.size(), 38u);
    ASSERT_EQ(sub.size(), 38u);
    std::set<char> all(plain.begin(), plain.end());
    all.insert(sub.begin(), sub.end());
    EXPECT_EQ(all.size(), 76u);
    for (char c : all) EXPECT_LT(static_cast<unsigned char>(c), 128u);
}

TEST(ZELkryptaus, EveryKeyRoundTripsAndKeepsLengths) {
    for (int key = 0; key < 38; ++key) {
        ZELkryptaus k;
        k.SetKey(key);
        StringList scrambled, back;
        k.Scramble(StringList(kPlain), scrambled);
        ASSERT_EQ(scrambled.Count(), static_cast<int>(kPlain.size()) + 1);
        EXPECT_EQ(scrambled.Get(0), "KORVANT-KRYPTING, version=1, key=" + std::to_string(key));
        for (std::size_t i = 0; i < kPlain.size(); ++i)
            EXPECT_EQ(scrambled.Get(static_cast<int>(i) + 1).size(), kPlain[i].size());
        EXPECT_NE(scrambled.Get(4), kPlain[3]);
        EXPECT_EQ(scrambled.Get(5).substr(0, 7), "\xC5\xC4\xD6\xE5\xE4\xF6\x80");  // Finnish letters pass
        ZELkryptaus().Unscramble(scrambled, back);
        EXPECT_EQ(back.Lines(), kPlain) << "key " << key;
    }
}

TEST(ZELkryptaus, HeaderKeysOutsideTheAlphabetReadAsZero) {
    ZELkryptaus k0;
    StringList scrambled;
    k0.Scramble(StringList(kPlain), scrambled);
    for (const char* header :
         {"KORVANT-KRYPTING, version=1, key=38", "KORVANT-KRYPTING, version=1, key=-4",
          "KORVANT-KRYPTING, version=1, key=abc", "KORVANT-KRYPTING, version=1, key=99999999999999999999",
          "KORVANT-KRYPTING, VERSION 1.0.1"}) {
        scrambled.Put(0, header);
        StringList back;
        ZELkryptaus().Unscramble(scrambled, back);
        EXPECT_EQ(back.Lines(), kPlain) << header;
    }
}

TEST(ZELkryptaus, NonHeaderLeavesOutputAndHeaderAloneGivesNothing) {
    StringList out(Lines{"kept"});
    ZELkryptaus().Unscramble(StringList(Lines{"plain first line", "x"}), out);
    EXPECT_EQ(out.Lines(), Lines{"kept"});
    ZELkryptaus().Unscramble(StringList(Lines{"KORVANT-KRYPTING, version=1, key=3"}), out);
    EXPECT_EQ(out.Count(), 0);
    out.Add("x");
    ZELkryptaus().Unscramble(StringList(), out);
    EXPECT_EQ(out.Count(), 0);
}

TEST(ZELkryptaus, FixedFormRoundTripsAndMatchesKeyZero) {
    StringList fixed, keyed, back;
    ZELkryptaus::ScrambleFixed(StringList(kPlain), fixed);
    EXPECT_EQ(fixed.Get(0), "KORVANT-KRYPTING, VERSION 1.0.1");
    ZELkryptaus().Scramble(StringList(kPlain), keyed);
    for (int i = 1; i < fixed.Count(); ++i) EXPECT_EQ(fixed.Get(i), keyed.Get(i));
    ZELkryptaus::UnscrambleFixed(fixed, back);
    EXPECT_EQ(back.Lines(), kPlain);
    EXPECT_TRUE(ZELkryptaus::IsScrambled(fixed));
    EXPECT_FALSE(ZELkryptaus::IsScrambled(StringList(Lines{"KORVANT-KRYPTING, VERSION 1.0.1"})));
    // The same list as input and output.
    StringList same(kPlain);
    ZELkryptaus::ScrambleFixed(same, same);
    ZELkryptaus().Unscramble(same, same);
    EXPECT_EQ(same.Lines(), kPlain);
}

}  // namespace
