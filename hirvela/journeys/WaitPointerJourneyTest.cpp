// The pointer while the section search works through a long library, as the X server shows it: the
// wait pointer from the click until the search ends, the normal pointer again afterwards.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;

// A library of 3000 sections far too small for the example's joist: the search tries every one.
void WriteLongLibrary(const std::string& folder) {
    std::ofstream out(folder + "/pitka.pl1", std::ios::binary);
    out << "// Koekirjasto: 3000 liian pientä poikkileikkausta.\n";
    for (int i = 0; i < 3000; ++i) {
        const int h = 20 + i % 40;
        out << "10*" << h << "-" << i << ";1;10;" << h << ";0;0;0;0;0;0;0;0\n";
    }
}

TEST(WaitPointerJourney, TheSectionSearchShowsTheWaitPointerUntilItEnds) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela =
        Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"}, {}, WriteLongLibrary);
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    // The long library, chosen by the design page's library button; its first section is active.
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Sahattu_puutavara.pl1")) << hirvela.Describe();
    ASSERT_EQ(WaitDialog(hirvela), "Profiilikirjaston avaus") << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, hirvela.Folder() + "/pitka.pl1"));
    ASSERT_TRUE(hirvela.WaitFor(kMain, "combo", "10*20-0")) << hirvela.Describe();
    const std::optional<Item> search = hirvela.WaitFor(kMain, "button", "Etsi seuraava sopiva");
    ASSERT_TRUE(search) << hirvela.Describe();

    // The normal pointer, over the button that starts the search.
    Screen::Get().MoveTo(search->Centre());
    hirvela.Settle();
    const Screen::Pointer normal = Screen::Get().PointerShape();
    ASSERT_FALSE(normal.image.isNull()) << "the X server shows no pointer";
    ASSERT_FALSE(normal.Waits());

    // Sampled as often as the X server answers (every few ms) from the click until the search's
    // closing box shows.
    Screen::Get().Click(search->Centre());
    const auto start = std::chrono::steady_clock::now();
    // "At once" is 300 ms of an idle machine: longer while the machine is busy.
    platform::Patience promptly(300), searching(60000);
    int samples = 0, waiting = 0;
    long long firstWaitMs = -1;
    bool late = false;
    bool ended = false;
    while (!ended && !searching.Over()) {
        for (int i = 0; i < 25; ++i) {
            if (firstWaitMs < 0) late = promptly.Over();
            if (Screen::Get().PointerShape().Waits()) {
                ++waiting;
                if (firstWaitMs < 0)
                    firstWaitMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                                      .count();
            }
            ++samples;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ended = hirvela.FindWindow("Viimeinen poikkileikkaus").has_value();
    }
    ASSERT_TRUE(ended) << "the search did not end\n" << hirvela.Describe();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // The box that ends the search shows the normal pointer, and the last samples may fall after
    // it came: most of the search, not all of it, is the wait.
    EXPECT_GE(waiting * 3, samples * 2) << waiting << " of " << samples << " samples in " << took.count()
                                        << " ms showed the wait pointer";
    EXPECT_GE(firstWaitMs, 0) << "the wait pointer never showed";
    // The click reaches the program and the search starts at once: the wait pointer with it.
    EXPECT_FALSE(late) << "the wait pointer came late: after " << firstWaitMs << " ms";

    // Afterwards, the normal pointer again.
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "Viimeinen poikkileikkaus", "OK"));
    Screen::Get().MoveTo(search->Centre());
    hirvela.Settle();
    EXPECT_EQ(Screen::Get().PointerShape().image, normal.image) << "the wait pointer stayed after the search";
}

}  // namespace
