// The energy program's project files in real windows: saved under a new name, replaced by a new
// model and opened again, the project gives the same results; a damaged project chosen in "Avaa"
// brings the format message and leaves the open project as it was.

#include "Journey.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace kalvoneri_journey;

// A file-size limit that the window map of the program takes and its project does not.
constexpr long long kSaveLimit = 6 * 1024;

TEST(FilesJourney, SaveAsNewAndReopenGiveTheSameResultsAndADamagedFileChangesNothing) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse, [](const std::string& folder) {
        std::ofstream(folder + "/rikki.ene", std::ios::binary) << "[ ==== 1 ==== ]\n3\n";
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string results = ResultText(p);
    ASSERT_NE(Figures(results, "Vuosi"), "");

    const std::string saved = p.Folder() + "/oma.ene";
    Command(p, "Tiedosto", "Tallenna nimellä...");
    p.Shot("save-as");
    ChooseFile(p, "Projektin tallentaminen", saved);
    ASSERT_TRUE(p.WaitWindow("oma.ene")) << "the caption does not name the file\n" << p.Describe();
    ASSERT_TRUE(std::filesystem::exists(saved));

    Command(p, "Tiedosto", "Aloita uusi");
    ASSERT_TRUE(p.WaitWindowGone("oma.ene")) << p.Describe();
    EXPECT_NE(ResultText(p), results);

    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", saved);
    ASSERT_TRUE(p.WaitWindow("oma.ene")) << p.Describe();
    EXPECT_EQ(ResultText(p), results);

    // A damaged project: the message names it; the open project, its caption and results stay.
    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", p.Folder() + "/rikki.ene");
    const auto message = p.WaitFor("", "label", "~Tiedostoformaatti vanha tai tuntematon");
    ASSERT_TRUE(message) << p.Describe();
    EXPECT_NE(message->text.find("rikki.ene"), std::string::npos) << message->text;
    p.Shot("damaged-project");
    ASSERT_TRUE(p.Click("", "button", "OK"));
    p.Settle();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    EXPECT_TRUE(p.FindWindow("oma.ene")) << p.Describe();
    EXPECT_EQ(ResultText(p), results);
    ShowTree(p, true);
    EXPECT_TRUE(p.Find(kMain, "node", "Asuinkerros")) << p.Describe();
    ExpectMainWindowTakesInput(p);
}

// Started as `make run` starts it, on the shipped template: with the chooser cancelled, the
// template opened is a new project, and "Tallenna" asks a name rather than rewriting the template;
// the same for a template opened by "Avaa...". The templates keep their bytes.
TEST(FilesJourney, ATemplateOpenedAsAProjectIsSavedOnlyUnderANameAsked) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = Program::Installed("Kalvoneri", "Kalvoneri", {"mallit/omakotitalo.ene"});
    const std::string house = HouseTemplate(p.Folder());
    const std::string flatsPath = p.Folder() + "/mallit/kerrostalo.ene";
    const std::string flats = FileBytes(flatsPath);
    ASSERT_FALSE(house.empty());
    ASSERT_TRUE(p.WaitWindow("Mallipohjat")) << p.Output();
    ASSERT_TRUE(p.Click("Mallipohjat", "button", "Peruuta")) << p.Describe();
    ASSERT_TRUE(p.WaitWindowGone("Mallipohjat"));
    EXPECT_TRUE(p.WaitWindow("Kalvoneri - Nimetön")) << "the template is named as a file\n" << p.Describe();
    ShowTree(p, true);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();

    for (const std::string& opened : {std::string("omakotitalo.ene"), std::string("kerrostalo.ene")}) {
        SCOPED_TRACE(opened);
        if (opened == "kerrostalo.ene") {
            ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
            ChooseFile(p, "Projektin avaaminen", flatsPath);
            ASSERT_TRUE(p.WaitWindow("Kalvoneri - Nimetön")) << p.Describe();
        }
        ASSERT_TRUE(p.Click(kMain, "button", "Tallenna"));
        ASSERT_TRUE(p.WaitWindow("Projektin tallentaminen")) << "Tallenna asked no name\n" << p.Describe();
        p.Shot("template-save-asks-" + opened.substr(0, opened.find('.')));
        Screen::Get().Key("Escape");
        ASSERT_TRUE(p.WaitWindowGone("Projektin tallentaminen")) << p.Describe();
        EXPECT_TRUE(p.FindWindow("Kalvoneri - Nimetön")) << p.Describe();
    }
    EXPECT_EQ(HouseTemplate(p.Folder()), house);
    EXPECT_EQ(FileBytes(flatsPath), flats);
    ExpectMainWindowTakesInput(p);
}

// Started under a file-size limit (as a shell's `ulimit -f` or a batch system sets it) smaller than
// the project, "Tallenna nimellä" fails as on a full disk: the box names the file and the limit, no
// file and no temporary file is left, and the program goes on with the project open as it was.
TEST(FilesJourney, ASaveAsUnderAFileSizeLimitSaysWhyAndTheProjectStaysOpen) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    const realwindow::FileSizeLimited limited("Kalvoneri", kSaveLimit);
    Program p = StartOn(kHouse, limited.prepare, limited.exe);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string results = ResultText(p);
    const std::string caption = p.FindWindow(kMain)->Title();

    const std::string target = p.Folder() + "/oma.ene";
    Command(p, "Tiedosto", "Tallenna nimellä...");
    ChooseFile(p, "Projektin tallentaminen", target);
    const auto message = p.WaitFor("", "label", "~Tallennus epäonnistui.");
    ASSERT_TRUE(message) << p.Describe();
    EXPECT_NE(message->text.find(target), std::string::npos) << message->text;
    EXPECT_NE(message->text.find("(tiedostokoon raja)"), std::string::npos) << message->text;
    p.Shot("save-past-file-size-limit");
    ASSERT_TRUE(p.Click("", "button", "OK"));
    p.Settle();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    EXPECT_EQ(p.FindWindow(kMain)->Title(), caption);
    EXPECT_EQ(ResultText(p), results);
    EXPECT_FALSE(std::filesystem::exists(target));
    for (const auto& entry : std::filesystem::directory_iterator(p.Folder()))
        EXPECT_EQ(entry.path().filename().string().rfind(".~sf", 0), std::string::npos) << entry.path();
    ExpectMainWindowTakesInput(p);
}

// A renamed space is work not saved: "Aloita uusi" asks first, Escape keeps the work, and "Kyllä"
// lets it go.
TEST(FilesJourney, ANewModelAfterAnEditAsksFirstAndEscapeKeepsTheWork) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    ShowTree(p, true);
    ASSERT_TRUE(p.DoubleClick(kMain, "node", "Asuinkerros")) << p.Describe();
    ASSERT_EQ(ModalTitle(p), "Lämmitetty tila") << p.Describe();
    TypeInto(p, "Lämmitetty tila", "Asuinkerros", "Yläkerros");
    ASSERT_TRUE(p.Click("Lämmitetty tila", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("Lämmitetty tila")) << p.Describe();
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Yläkerros", 5000)) << p.Describe();

    Command(p, "Tiedosto", "Aloita uusi");
    ASSERT_TRUE(p.WaitFor("", "label", "~tallentamattomia muutoksia", 10000)) << p.Describe();
    p.Shot("new-model-question");
    Screen::Get().Key("Escape");
    ASSERT_TRUE(platform::WaitUntil([&] { return !p.Find("", "label", "~tallentamattomia muutoksia"); }, 5000, 100))
        << "the question stayed\n" << p.Describe();
    p.Settle();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    EXPECT_TRUE(p.Find(kMain, "node", "Yläkerros")) << "the work was thrown away\n" << p.Describe();

    Command(p, "Tiedosto", "Aloita uusi");
    ASSERT_TRUE(p.WaitFor("", "label", "~tallentamattomia muutoksia", 10000)) << p.Describe();
    ASSERT_TRUE(p.Click("", "button", "Kyllä") || p.Click("", "button", "Yes")) << p.Describe();
    ASSERT_TRUE(p.WaitWindow("Kalvoneri - Nimetön")) << p.Describe();
    ShowTree(p, true);
    EXPECT_FALSE(p.Find(kMain, "node", "Yläkerros")) << p.Describe();
}

}  // namespace
