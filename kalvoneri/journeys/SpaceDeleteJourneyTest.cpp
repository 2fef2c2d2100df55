// A space deleted with the Delete key in real windows: the question whether its own rows go too
// can be closed with Escape or answered "Peruuta", and the space, its rows and the results stay as
// they were; only "Kyllä" or "Ei" deletes the space.

#include "Journey.h"

#include <string>
#include <vector>

namespace {

using namespace kalvoneri_journey;

const char* const kQuestion = "~Poistetaanko myös tilan rakenneosat";

// Delete on the space's node, and the question it asks.
void AskToDelete(Program& p, const std::string& space) {
    ASSERT_TRUE(p.Click(kMain, "node", space)) << p.Describe();
    p.Settle();
    Screen::Get().Key("Delete");
    ASSERT_TRUE(p.WaitFor("", "label", kQuestion, 5000)) << p.Describe();
    p.Settle();
}

bool ClickAnswer(Program& p, const char* finnish, const char* english) {
    return p.Click("", "button", finnish) || p.Click("", "button", english);
}

TEST(SpaceDeleteJourney, ClosingTheQuestionKeepsTheSpace) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kFlats);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "3. kerros")) << p.Describe();
    ShowTree(p, true);
    const std::vector<std::string> tree = p.Texts(kMain, "node");
    const std::string results = ResultText(p);
    ASSERT_NE(Figures(results, "Vuosi"), "");

    // Escape closes the question: nothing is deleted.
    AskToDelete(p, "3. kerros");
    EXPECT_TRUE(p.Find("", "button", "Peruuta")) << p.Describe();
    p.Shot("space-delete-question");
    Screen::Get().Key("Escape");
    ASSERT_TRUE(platform::WaitUntil([&] { return !p.Find("", "label", kQuestion); }, 5000, 100)) << p.Describe();
    EXPECT_EQ(p.Texts(kMain, "node"), tree);
    EXPECT_EQ(ResultText(p), results) << "Escape on the question changed the model";
    p.Shot("space-delete-escaped");

    // "Peruuta" does the same.
    AskToDelete(p, "3. kerros");
    ASSERT_TRUE(p.Click("", "button", "Peruuta")) << p.Describe();
    ASSERT_TRUE(platform::WaitUntil([&] { return !p.Find("", "label", kQuestion); }, 5000, 100)) << p.Describe();
    EXPECT_EQ(p.Texts(kMain, "node"), tree);
    EXPECT_EQ(ResultText(p), results);

    // "Kyllä" deletes the space with its rows.
    AskToDelete(p, "3. kerros");
    ASSERT_TRUE(ClickAnswer(p, "Kyllä", "Yes")) << p.Describe();
    ASSERT_TRUE(platform::WaitUntil([&] { return !p.Find(kMain, "node", "3. kerros"); }, 5000, 100)) << p.Describe();
    EXPECT_TRUE(p.Find(kMain, "node", "2. kerros")) << p.Describe();
    p.Shot("space-deleted");
    ExpectMainWindowTakesInput(p);
}

}  // namespace
