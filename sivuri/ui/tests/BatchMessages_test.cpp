// Message boxes of a batch run: one line on standard error each, and no question is answered yes.

#include "sivuri/ui/BatchMessages.h"

#include "platform/services/TestServices.h"

#include <gtest/gtest.h>

namespace {

TEST(BatchMessages, EachBoxIsOneLineAndNoQuestionIsAnsweredYes) {
    BatchMessages messages("Previewer");
    EXPECT_EQ(messages.Line("Tiedostoa\n/x/tulos.pdf\nei voitu avata: ei ohjelmaa.", "Tiedoston avaus"),
              "Previewer: Tiedoston avaus: Tiedostoa /x/tulos.pdf ei voitu avata: ei ohjelmaa.");
    EXPECT_EQ(messages.Line("a\r\n\r\nb ", "c"), "Previewer: c: a b ");
    EXPECT_EQ(messages.Line("a\x1B[2J\x81\tb", "c"), "Previewer: c: a<0x1B>[2J<0x81>\tb");
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        messages.Show("Rivi\nkaksi", "Otsikko", platform::MessageButtons::Ok, platform::MessageIcon::Error),
        platform::AnswerOk);
    EXPECT_EQ(
        messages.Show("Poistetaanko?", "Q", platform::MessageButtons::YesNo, platform::MessageIcon::Question),
        platform::AnswerNo);
    EXPECT_EQ(messages.Show("Jatketaanko?", "Q", platform::MessageButtons::OkCancel,
                            platform::MessageIcon::Question),
              platform::AnswerCancel);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Previewer: Otsikko: Rivi kaksi\nPreviewer: Q: Poistetaanko?\nPreviewer: Q: Jatketaanko?\n");
}

// Without a screen a document the script asks to open is not shown, and that is told as a line.
TEST(BatchMessages, WithoutAScreenADocumentIsNotShownAndThatIsTold) {
    platform::TestServices services;
    ScreenlessShell shell;
    EXPECT_FALSE(shell.OpenDocument("/x/tulos.pdf"));
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].caption, "Tiedoston avaus");
    EXPECT_EQ(services.messages.shown[0].text, "Tiedostoa\n/x/tulos.pdf\nei avattu: näyttöä ei ole.");
    EXPECT_FALSE(shell.StartProgram("/bin/true", {}, ""));
}

}  // namespace
