// The heat and moisture program's questions and messages around saving, on a real X screen: an
// older project saved in the new form beside a project of that name, a library save under a new
// name that fails, recent files that are gone, and the closing question after a save.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/realwindow/RealWindow.h"
#include "vaskila/journeys/JourneySteps.h"

namespace {

using realwindow::Program;
using realwindow::Screen;
using vaskila_journey::AnswerBox;
using vaskila_journey::Command;
using vaskila_journey::kMainWindow;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An older project file (one climate period, one layer of mineral wool), little-endian.
std::string OlderProject() {
    std::string out;
    auto put = [&out](const auto& v) {
        char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        out.append(b, sizeof v);
    };
    std::string block;
    std::swap(out, block);
    for (double v : {-5.0, 21.0, 85.0, 35.0, 0.04, 0.13}) put(v);
    for (std::int16_t v : {1, 1, 3}) put(v);
    for (double v : {150.0, 0.04, 7.2e-4}) put(v);
    put(std::int16_t{6});
    out.append("Villa\0", 6);
    std::swap(out, block);
    put(std::int32_t{11001});
    put(std::int32_t{100});
    put(static_cast<std::int32_t>(block.size()));
    out += block;
    put(std::int32_t{0});
    put(std::int32_t{0});
    return out;
}

class SaveQuestionsJourney : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error(); }

    static Program Start(std::vector<std::string> args, const Program::Prepare& prepare = {}) {
        return Program::Installed("Vaskila", "Vaskila", std::move(args), {}, prepare);
    }
    // A path typed into the file dialog that has just opened (it takes the keys at once).
    static void TypeIntoFileDialog(Program& p, const std::string& path) {
        p.Settle();
        Screen::Get().Key("ctrl+a");
        Screen::Get().Type(path);
        Screen::Get().Key("Return");
        p.Settle();
    }
};

// An older project saved with "Tallenna" becomes a .lam of the same name; when a project of that
// name is there, it is replaced only on "Kyllä", and "Ei" leaves it byte for byte.
TEST_F(SaveQuestionsJourney, OlderProjectSavedBesideAnExistingLamAsksBeforeReplacingIt) {
    Program p = Start({"vanha.inp"}, [](const std::string& folder) {
        std::ofstream(folder + "/vanha.inp", std::ios::binary) << OlderProject();
        std::filesystem::copy_file(folder + "/esimerkit/puurunkoseina.lam", folder + "/vanha.lam");
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    const std::string lam = p.Folder() + "/vanha.lam";
    const std::string before = Bytes(lam);
    ASSERT_FALSE(before.empty());

    // The first question asks about the new form and names the new file; the second says that a file has it.
    auto saveInNewForm = [&p] {
        Command(p, "Tiedosto", {"Tallenna"});
        ASSERT_TRUE(p.WaitFor("", "label", "~vanha.lam", 10000)) << p.Describe();
        p.Settle();
        ASSERT_TRUE(p.Click("", "button", "OK")) << p.Describe();
        p.Settle();
    };
    ASSERT_NO_FATAL_FAILURE(saveInNewForm());
    ASSERT_NO_FATAL_FAILURE(AnswerBox(p, "on jo olemassa", "Ei", "replace-lam-question"));
    EXPECT_EQ(Bytes(lam), before) << "the other project was replaced on Ei";

    ASSERT_NO_FATAL_FAILURE(saveInNewForm());
    ASSERT_NO_FATAL_FAILURE(AnswerBox(p, "on jo olemassa", "Kyllä"));
    const std::string after = Bytes(lam);
    EXPECT_NE(after, before);
    EXPECT_EQ(after.substr(0, 4), std::string("\x0c\x2b\x00\x00", 4));
    EXPECT_NE(p.FindWindow(kMainWindow)->Title().find("vanha.lam"), std::string::npos);
}

// A project saved under a name that is not ".lam" opens again as the project it is; an older
// project named ".dat" is saved beside itself as a ".lam" after the question, and stays as it was.
TEST_F(SaveQuestionsJourney, ProjectSavedAsDatOpensAgainAndAnOlderDatIsNotSavedOver) {
    Program p = Start({"esimerkit/puurunkoseina.lam"}, [](const std::string& folder) {
        std::ofstream(folder + "/vanha.dat", std::ios::binary) << OlderProject();
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    const std::string u = vaskila_journey::UValue(p);
    ASSERT_FALSE(u.empty());
    const std::string dat = p.Folder() + "/projekti.dat";
    Command(p, "Tiedosto", {"Tallenna nimellä..."});
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::AnswerFileDialog(p, "Tallenna projekti nimellä", dat));
    p.Settle();
    ASSERT_TRUE(std::filesystem::is_regular_file(dat));

    const std::string older = p.Folder() + "/vanha.dat";
    Command(p, "Tiedosto", {"Avaa..."});
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::AnswerFileDialog(p, "Avaa projekti", older));
    p.Settle();
    EXPECT_FALSE(p.Find("VIRHE", "label", "~Virhekoodi")) << p.Describe();
    EXPECT_NE(p.FindWindow(kMainWindow)->Title().find("vanha.dat"), std::string::npos);
    EXPECT_NE(vaskila_journey::UValue(p), u);

    Command(p, "Tiedosto", {"Avaa..."});
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::AnswerFileDialog(p, "Avaa projekti", dat));
    p.Settle();
    p.Shot("project-saved-as-dat-reopened");
    EXPECT_FALSE(p.Find("VIRHE", "label", "~Virhekoodi")) << p.Describe();
    EXPECT_NE(p.FindWindow(kMainWindow)->Title().find("projekti.dat"), std::string::npos);
    EXPECT_EQ(vaskila_journey::UValue(p), u);

    const std::string before = Bytes(older);
    Command(p, "Tiedosto", {"Avaa..."});
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::AnswerFileDialog(p, "Avaa projekti", older));
    p.Settle();
    Command(p, "Tiedosto", {"Tallenna"});
    ASSERT_TRUE(p.WaitFor("", "label", "~" + p.Folder() + "/vanha.lam", 10000)) << p.Describe();
    p.Settle();
    p.Shot("older-dat-saved-as-lam-question");
    ASSERT_TRUE(p.Click("", "button", "OK")) << p.Describe();
    p.Settle();
    EXPECT_EQ(Bytes(older), before) << "the older file was written over";
    EXPECT_EQ(Bytes(p.Folder() + "/vanha.lam").substr(0, 4), std::string("\x0c\x2b\x00\x00", 4));
    EXPECT_NE(p.FindWindow(kMainWindow)->Title().find("vanha.lam"), std::string::npos);
}

// The library, imported from its text file, saved under a new name into a folder that is a file:
// the message names the file and why, and the library keeps the name it had.
TEST_F(SaveQuestionsJourney, FailedLibrarySaveUnderANewNameChangesNoName) {
    Program p = Start({"esimerkit/puurunkoseina.lam"}, [](const std::string& folder) {
        std::ofstream(folder + "/helpedit.key") << "";
        std::ofstream(folder + "/muistio.txt") << "ei kansio\n";
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    const std::string text = p.Folder() + "/materials-src/lamda_n/materials.txt";
    const std::string target = p.Folder() + "/muistio.txt/uusi.mab";

    Command(p, "Tietokannat", {"Materiaalikirjasto..."});
    ASSERT_TRUE(p.WaitWindow("Materiaalikirjasto")) << p.Describe();
    p.Settle();
    ASSERT_TRUE(p.Click("Materiaalikirjasto", "button", "Lue CSV:stä")) << p.Describe();
    ASSERT_NO_FATAL_FAILURE(TypeIntoFileDialog(p, text));
    ASSERT_TRUE(p.WaitFor("Materiaalikirjasto", "button", "~materials.txt", 5000)) << p.Describe();
    ASSERT_TRUE(p.Click("Materiaalikirjasto", "button", "Tallenna ja palaa")) << p.Describe();
    ASSERT_NO_FATAL_FAILURE(TypeIntoFileDialog(p, target));
    ASSERT_TRUE(p.WaitWindow("VIRHE")) << p.Describe();
    p.Settle();
    p.Shot("failed-library-save", "VIRHE");
    EXPECT_TRUE(p.Find("VIRHE", "label", "~" + target)) << p.Describe();
    EXPECT_TRUE(p.Find("VIRHE", "label", "~muistio.txt on tiedosto, ei kansio")) << p.Describe();
    ASSERT_TRUE(p.Click("VIRHE", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("VIRHE"));
    ASSERT_TRUE(p.WaitWindowGone("Materiaalikirjasto")) << p.Describe();

    // Opened again, the library still names its text file, not the file that was never written.
    Command(p, "Tietokannat", {"Materiaalikirjasto..."});
    ASSERT_TRUE(p.WaitWindow("Materiaalikirjasto")) << p.Describe();
    p.Settle();
    EXPECT_TRUE(p.Find("Materiaalikirjasto", "button", "~materials.txt")) << p.Describe();
    EXPECT_FALSE(p.Find("Materiaalikirjasto", "button", "~uusi.mab")) << p.Describe();
    EXPECT_FALSE(std::filesystem::exists(target));
    // The import was never written: closing asks before the edits are left unsaved.
    ASSERT_TRUE(p.CloseBox("Materiaalikirjasto"));
    ASSERT_NO_FATAL_FAILURE(
        vaskila_journey::AnswerBox(p, "Materiaalikirjaston muutoksia ei ole tallennettu", "Kyllä"));
    ASSERT_TRUE(p.WaitWindowGone("Materiaalikirjasto")) << p.Describe();
}

// A recent file that is gone, or is a folder now, is named when clicked; the project stays open.
TEST_F(SaveQuestionsJourney, RecentFileThatIsGoneIsNamed) {
    Program p = Start({"esimerkit/puurunkoseina.lam"}, [](const std::string& folder) {
        std::filesystem::create_directory(folder + "/kansio.lam");
        std::ofstream(folder + "/lastfiles.dat") << "[ ==== 11 ==== ]\n"
                                                 << folder << "/poissa.lam\n"
                                                 << folder << "/kansio.lam\n"
                                                 << "[ ==== 999 ==== ]\n";
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    const std::string caption = p.FindWindow(kMainWindow)->Title();
    const struct {
        const char* item;
        const char* reason;
    } cases[] = {{"poissa.lam", "Tiedostoa ei ole."}, {"kansio.lam", "Nimellä on kansio, ei tiedosto."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Command(p, "Tiedosto", {c.item});
        ASSERT_TRUE(p.WaitWindow("VIRHE")) << p.Describe();
        p.Settle();
        EXPECT_TRUE(p.Find("VIRHE", "label", "~" + p.Folder() + "/" + c.item)) << p.Describe();
        EXPECT_TRUE(p.Find("VIRHE", "label", std::string("~") + c.reason)) << p.Describe();
        ASSERT_TRUE(p.Click("VIRHE", "button", "OK"));
        ASSERT_TRUE(p.WaitWindowGone("VIRHE"));
        EXPECT_EQ(p.FindWindow(kMainWindow)->Title(), caption);
    }
}

// Right after a save the closing question says nothing of lost changes; after an edit it does.
TEST_F(SaveQuestionsJourney, ClosingAfterASaveSpeaksOfNoLostChanges) {
    Program p = Start({"esimerkit/puurunkoseina.lam"});
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    Command(p, "Tiedosto", {"Tallenna"});
    p.Settle();
    Command(p, "Tiedosto", {"LOPETA"});
    ASSERT_TRUE(p.WaitFor("", "label", "Lopetetaanko ohjelma?", 10000)) << p.Describe();
    EXPECT_FALSE(p.Find("", "label", "~menetetään")) << p.Describe();
    ASSERT_TRUE(p.Click("", "button", "Ei")) << p.Describe();
    p.Settle();

    ASSERT_TRUE(p.SelectTab(kMainWindow, "Lisätiedot", 5000)) << p.Describe();
    p.Settle();
    ASSERT_NO_FATAL_FAILURE(vaskila_journey::TypeProjectText(p, "Kohde", "Paritalo Pajutie 7"));
    Command(p, "Tiedosto", {"LOPETA"});
    ASSERT_TRUE(p.WaitFor("", "label", "~Tallentamattomat muutokset menetetään.", 10000)) << p.Describe();
    p.Settle();
    ASSERT_TRUE(p.Click("", "button", "Kyllä")) << p.Describe();
    // "Kyllä" ends the program.
    EXPECT_TRUE(p.Exits());
}

}  // namespace
