// What a project holds is what it keeps, on a real X screen: the weights of the two resistance
// limits stay as the file holds them through "Avaa..." and "Tallenna"; a stored DeltaU explanation
// with a tab does not stop the surface-resistance dialog's OK; and a name pasted longer than its
// field takes is cut with a word, in the case dialog and in the set-name field.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/realwindow/RealWindow.h"
#include "vaskila/journeys/JourneySteps.h"

namespace {

using realwindow::Program;
using realwindow::Screen;
using vaskila_journey::AnswerFileDialog;
using vaskila_journey::Command;
using vaskila_journey::FileBytes;
using vaskila_journey::Holds;
using vaskila_journey::kMainWindow;

constexpr double kWeightLower = 0.3;
constexpr double kWeightUpper = 0.7;
constexpr const char* kExplanation = "Kiinnikkeet\t2 kpl/m2";

// A wall of mineral wool with a timber frame (its two resistance limits differ), with the weights
// and the DeltaU explanation of its calculation settings (block 501) and mode 1.
std::string FramedWall() {
    vaskila_journey::ProjectBytes out;
    vaskila_journey::WallStart(out);
    out.Block(111, [&] {
        out.I32(1);
        out.Record("Villa", {150.0, 0.04, 7.2e-4, 0.0, 30.0}, {5, 0, 1, 1});
        out.Record("Runko", {0.0, 0.12, 10.0, 0.0, 450.0}, {2, 0, 1});
    });
    vaskila_journey::JanuaryCase(out);
    out.Block(501, [&] {
        for (int unit = 0; unit < 5; ++unit) out.I32(1);
        for (double v : {0.01, kWeightLower, kWeightUpper}) out.F64(v);
        out.Text(kExplanation);
    });
    out.Block(601, [&] { out.I32(1); });
    out.End();
    return out.Bytes();
}

class ProjectKeepsJourney : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error(); }

    // The message that a pasted text was cut, holding `part`, pictured as `shot` and closed by its
    // own OK (not that of a dialog beneath it).
    static void TextCutTold(Program& p, const std::string& part, const std::string& shot) {
        const std::string message = "Liian pitkä teksti";
        ASSERT_TRUE(p.WaitWindow(message)) << p.Describe();
        p.Settle();
        p.Shot(shot, message);
        EXPECT_TRUE(p.Find(message, "label", "~" + part)) << p.Describe();
        ASSERT_TRUE(p.Click(message, "button", "OK")) << p.Describe();
        ASSERT_TRUE(p.WaitWindowGone(message)) << p.Describe();
        p.Settle();
    }

    static Program Framed() {
        return Program::Installed("Vaskila", "Vaskila", {"runko.lam"}, {}, [](const std::string& folder) {
            std::ofstream(folder + "/runko.lam", std::ios::binary) << FramedWall();
        });
    }
};

}  // namespace

// Started with the file, the wall shows the U of its own weights; "Uusi" and then "Avaa..." of the
// same file shows the same U, and "Tallenna" writes the file's weights back.
TEST_F(ProjectKeepsJourney, TheWeightsStayThroughOpenAndSave) {
    Program p = Framed();
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CloseOpenNotice(p, "ei sarkainta"));
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    const std::string started = vaskila_journey::UValue(p);
    ASSERT_FALSE(started.empty()) << p.Describe();

    Command(p, "Tiedosto", {"Uusi"});
    p.Settle();
    const std::string project = p.Folder() + "/runko.lam";
    Command(p, "Tiedosto", {"Avaa..."});
    AnswerFileDialog(p, "Avaa projekti", project);
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CloseOpenNotice(p, "ei sarkainta"));
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    EXPECT_EQ(vaskila_journey::UValue(p), started);
    p.Shot("weights-kept-through-open", kMainWindow);

    Command(p, "Tiedosto", {"Tallenna"});
    p.Settle();
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    const std::string saved = FileBytes(project);
    EXPECT_TRUE(Holds(saved, kWeightLower)) << "the save lost the lower limit's weight";
    EXPECT_TRUE(Holds(saved, kWeightUpper)) << "the save lost the upper limit's weight";
    p.End();
}

// A project whose DeltaU explanation holds a tab, which the dialog would not take typed, opens
// naming it at its place in the file; OK with nothing changed in the surface-resistance dialog
// closes it without a word, and the save keeps the explanation.
TEST_F(ProjectKeepsJourney, AStoredTabDoesNotStopTheSurfaceResistanceDialog) {
    Program p = Framed();
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::CloseOpenNotice(p, "501/9: DeltaU:n selite", "stored-tab-named-at-open"));
    const std::string dialog = "Pintavastuksien";
    ASSERT_TRUE(p.Click(kMainWindow, "button", "Pintavastukset")) << p.Describe();
    ASSERT_TRUE(p.WaitWindow(dialog)) << p.Describe();
    p.Settle();
    p.Shot("stored-tab-in-explanation", dialog);
    ASSERT_TRUE(p.Click(dialog, "button", "OK")) << p.Describe();
    EXPECT_TRUE(p.WaitWindowGone(dialog)) << "OK without a change did not close the dialog\n" << p.Describe();
    p.Settle();
    EXPECT_FALSE(p.Find("", "label", "~sarkain")) << p.Describe();

    Command(p, "Tiedosto", {"Tallenna"});
    p.Settle();
    EXPECT_NE(FileBytes(p.Folder() + "/runko.lam").find(kExplanation), std::string::npos)
        << "the save lost the explanation";
    p.End();
}

// 300 characters copied from the free text and pasted into a case's name and into the set name:
// each is cut to what its field takes, and a message says so.
TEST_F(ProjectKeepsJourney, ALongPastedNameIsCutWithAWord) {
    Program p = Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"}, {});
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    const std::string name(300, 'n');
    ASSERT_TRUE(p.SelectTab(kMainWindow, "Lisätiedot", 5000)) << p.Describe();
    p.Settle();
    ASSERT_TRUE(p.Click(kMainWindow, "text", "~")) << p.Describe();
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type(name);
    Screen::Get().Key("ctrl+a");
    Screen::Get().Key("ctrl+c");
    p.Settle();

    ASSERT_NO_FATAL_FAILURE(vaskila_journey::OpenNewCaseDialog(p));
    const std::string dialog = vaskila_journey::kNewCaseDialog;
    ASSERT_TRUE(p.Click(dialog, "edit", "~", 0)) << p.Describe();
    Screen::Get().Key("ctrl+a");
    Screen::Get().Key("ctrl+v");
    TextCutTold(p, "Nimi: enintään 255 merkkiä", "pasted-case-name-cut");
    EXPECT_TRUE(p.Find(dialog, "edit", std::string(255, 'n'))) << p.Describe();
    ASSERT_TRUE(p.Click(dialog, "button", "Peruuta")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
    p.Settle();

    const auto setName = p.Find(kMainWindow, "edit", "~");
    ASSERT_TRUE(setName) << p.Describe();
    Screen::Get().Click(setName->Centre());
    Screen::Get().Key("ctrl+a");
    Screen::Get().Key("ctrl+v");
    TextCutTold(p, "enintään 200 merkkiä", "pasted-set-name-cut");
    EXPECT_TRUE(p.Find(kMainWindow, "edit", std::string(200, 'n'))) << p.Describe();
    p.End();
}

// A project whose case holds an indoor humidity of 150 % (the dialogs take up to 100 %) opens,
// and one notice names the value and what the dialogs take.
TEST_F(ProjectKeepsJourney, AStoredValueOutsideTheTypedRuleIsToldAtOpen) {
    Program p = Program::Installed("Vaskila", "Vaskila", {"kostea.lam"}, {}, [](const std::string& folder) {
        vaskila_journey::ProjectBytes out;
        vaskila_journey::WallStart(out);
        out.Block(111, [&] {
            out.I32(1);
            out.Record("Villa", {150.0, 0.04, 7.2e-4, 0.0, 30.0}, {5, 0, 1, 0});
        });
        out.Block(201, [&] {
            out.I32(1);
            out.Record("Kostea", {-10.0, 21.0, 90.0, 150.0, 744.0}, {});
        });
        out.End();
        std::ofstream(folder + "/kostea.lam", std::ios::binary) << out.Bytes();
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    ASSERT_TRUE(p.WaitFor("", "label", "~sisäilman suhteellinen kosteus", 10000)) << p.Describe();
    p.Settle();
    p.Shot("stored-value-outside-typed-rule-told");
    EXPECT_TRUE(p.Find("", "label", "~150")) << p.Describe();
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    ASSERT_TRUE(p.Click("kostea.lam", "button", "OK")) << p.Describe();
    p.Settle();
    EXPECT_FALSE(p.Find("", "label", "~sisäilman suhteellinen kosteus")) << p.Describe();
    p.End();
}
