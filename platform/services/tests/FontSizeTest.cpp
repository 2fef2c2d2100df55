#include <gtest/gtest.h>

#include "platform/services/FontSize.h"

namespace platform {
namespace {

// The size box takes what was typed: a size is taken whole at both ends of the range, and any
// other text is refused with a message that names it as typed and the sizes allowed.
TEST(TypedFontSize, TakesTheRangeAndNamesWhatItRefuses) {
    const FontSizes sizes{1, 1638};
    const std::string allowed = "\nSallitut arvot: kokonaisluku 1 ... 1638 pt.";
    struct Case {
        const char* typed;
        int points;           // 0: refused
        const char* refusal;  // the message's first line
    };
    const Case cases[] = {
        {"1", 1, ""},
        {"1638", 1638, ""},
        {" 12 ", 12, ""},
        {"2000", 0, "Fontin koko: \"2000\" ei ole sallittu arvo."},
        {"1639", 0, "Fontin koko: \"1639\" ei ole sallittu arvo."},
        {"0", 0, "Fontin koko: \"0\" ei ole sallittu arvo."},
        {"-5", 0, "Fontin koko: \"-5\" ei ole sallittu arvo."},
        {"10,5", 0, "Fontin koko: \"10,5\" ei ole sallittu arvo."},
        {"99999999999", 0, "Fontin koko: \"99999999999\" ei ole sallittu arvo."},
        {"12pt", 0, "Fontin koko: \"12pt\" ei ole luku."},
        {"", 0, "Fontin koko: arvo puuttuu."},
        {"  ", 0, "Fontin koko: arvo puuttuu."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedFontSize size = ReadTypedFontSize(c.typed, sizes);
        EXPECT_EQ(size.accepted, c.points != 0);
        if (c.points != 0) {
            EXPECT_EQ(size.points, c.points);
            EXPECT_EQ(size.refusal, "");
        } else {
            EXPECT_EQ(size.refusal, c.refusal + allowed);
        }
    }
    // The range is the caller's.
    EXPECT_FALSE(ReadTypedFontSize("73", FontSizes{6, 72}).accepted);
    EXPECT_EQ(ReadTypedFontSize("5", FontSizes{6, 72}).refusal,
              "Fontin koko: \"5\" ei ole sallittu arvo.\nSallitut arvot: kokonaisluku 6 ... 72 pt.");
}

}  // namespace
}  // namespace platform
