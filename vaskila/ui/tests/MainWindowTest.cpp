// The main window on a scratch program folder: a language file whose every text names its own
// (section, line), a default climate-case file, the scripted services.

#include "common/CSVTiedosto.h"
#include "common/TextRoutines.h"
#include "common/ProgramProfile.h"
#include "platform/core/TextFile.h"
#include "platform/core/tests/FileFaults.h"
#include "platform/core/tests/TestFiles.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/ValueRules.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/model/tests/TestSupport.h"
#include "vaskila/ui/Ljaksivu.h"
#include "vaskila/ui/Raksivu.h"
#include "vaskila/ui/TAsetuksetFRM.h"
#include "vaskila/ui/TKerrosPaikka.h"
#include "vaskila/ui/TLisaaKerrosDLG.h"
#include "vaskila/ui/TPintavastuksetFRM.h"
#include "vaskila/ui/Tuusilampoform.h"
#include "vaskila/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using vuitest::Id;
namespace fs = std::filesystem;

constexpr std::initializer_list<int> kSections = {101, 102, 103, 104, 200, 201, 211, 212, 221, 231, 301, 311,
                                                  401, 411, 501, 1101, 1102, 1103, 1104, 1201, 1301, 1401,
                                                  1501, 2001, 2003, 2004, 2101, 3001};

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : folder_("vaskila_main") {}

    // The language file with the given overrides and extra sections, the case file, the window.
    Tuusilampoform& Start(const std::string& startFile = "", vuitest::TextOverrides texts = {},
                          std::vector<int> extra = {}, bool withRecentFile = false) {
        texts[{2001, 2}] = "ilmasto.csv";
        std::vector<int> sections(kSections);
        sections.insert(sections.end(), extra.begin(), extra.end());
        WriteSections(folder_.Dir() / "lang001.dat", vuitest::StartSections(KAIKKI_data::kMainSections, sections), texts);
        vuitest::WriteSecondLanguageFile(folder_.Dir() / "lang101.dat");
        vuitest::WriteStartDataFiles(folder_.Dir());
        std::ofstream(folder_.Dir() / "ilmasto.csv") << vuitest::DefaultCasesText();
        if (withRecentFile) std::ofstream(folder_.Dir() / "lastfiles.dat") << "[ ==== 11 ==== ]\n[ ==== 999 ==== ]\n";
        window = std::make_unique<Tuusilampoform>(nullptr, Path("Vaskila"), startFile);
        window->Show();
        return *window;
    }
    static void WriteSections(const fs::path& path, const std::vector<int>& sections,
                              const vuitest::TextOverrides& texts) {
        std::ofstream out(path, std::ios::binary);
        out << "Test vocabulary\n";
        for (int section : sections) {
            int lines = 30;
            for (const auto& [key, text] : texts) {
                if (key.first == section && key.second < 0) lines = -key.second;  // line count override
            }
            out << "[ ==== " << section << " ==== ]\n";
            for (int line = 1; line <= lines; ++line) {
                auto it = texts.find({section, line});
                const std::string value = vuitest::StartValue(section, line);
                out << (it != texts.end() ? it->second : value.empty() ? Id(section, line) : value) << "\n";
            }
        }
    }
    std::string Path(const std::string& name) const { return (folder_.Dir() / name).string(); }
    // A project file written by the program: one layer of mineral wool, one winter case, and the
    // free text when one is given.
    std::string SavedProject(const std::string& name, const std::string& freeText = {}) const {
        KAIKKI_data d(Path("Vaskila"));
        const char* layer[] = {"Villa", nullptr, nullptr};
        const double values[] = {100.0, 0.04, 7.2e-4, 0.0, 0.0};
        const int ints[] = {1, 0, 1};
        d.structure->AddRow(layer, values, ints);
        const char* caseName[] = {"Talvi"};
        const double climate[] = {-10.0, 20.0, 80.0, 50.0, 1440.0};
        d.cases->AddRow(caseName, climate, nullptr);
        if (!freeText.empty()) d.projectTexts->SetText(4, freeText.c_str());
        EXPECT_EQ(d.SaveProject(Path(name)), 0);
        return Path(name);
    }
    // A project the precondition accepts: one layer and the default case.
    void AddLayer(double mm = 100.0) {
        const char* texts[] = {"Villa", nullptr, nullptr};
        const double values[] = {mm, 0.04, 7.2e-4, 0.0, 0.0};
        const int ints[] = {1, 0, 1};
        window->Data().structure->AddRow(texts, values, ints);
        window->RefreshStructure();
    }
    // Leaves the first of the default cases alone in the table and in its grid.
    void KeepOnlyTheFirstCase() {
        TLjaKvektori& cases = *window->Data().cases;
        while (cases.count > 1) cases.DeleteRow(cases.count - 1);
        window->RefreshResults();
    }
    std::vector<std::string> Recent() const {
        std::vector<std::string> paths;
        const CSVTiedosto& list = *window->Data().recentFiles;
        for (int i = 1; i <= list.LineCount(11); ++i) paths.push_back(list.Line(11, i));
        return paths;
    }

    ProgramScope scope{Program::Vaskila};
    platform::TestServices services;
    suite_test::ScratchFolder folder_;
    std::unique_ptr<Tuusilampoform> window;
};

TEST_F(MainWindowTest, StartsWithoutProjectOnTheDefaultCasesAndShowsHints) {
    Tuusilampoform& w = Start();
    // A project without a file is named as a new one.
    EXPECT_EQ(w.Caption(), "2001/1 2001/9");
    EXPECT_EQ(w.Data().currentFileName, "2001/9");
    EXPECT_EQ(w.PageControl1.ActivePage(), &w.TabSheet1);
    EXPECT_EQ(w.TabSheet2.Caption(), "301/1");
    EXPECT_EQ(w.Uusi1.Caption(), "101/6");
    EXPECT_EQ(w.LjaKtaulukko.RowCount(), 14);  // header, the twelve cases, "*"
    EXPECT_EQ(w.KaudenNimiE.Text(), "Sarja");
    EXPECT_EQ(w.MitalasketaanCB.ItemIndex(), 1);
    EXPECT_TRUE(w.Panel12.Visible());
    EXPECT_FALSE(w.MuutaKerros.Enabled());
    EXPECT_EQ(w.StatusText(0), "2001/8 = ? W/m2K");
    // Section 3003 is missing: its lines are not numbers and the built-in units stay.
    EXPECT_EQ(w.Data().structure->conductivityUnit, 1);
    EXPECT_TRUE(w.WmK1.Checked());

    platform::App().SetHint("Lis\xE4\xE4|Lis\xE4\xE4 uusi kerros");
    EXPECT_EQ(w.StatusText(1), "Lis\xE4\xE4 uusi kerros");
}

TEST_F(MainWindowTest, LongStartPathIsShortenedInTheCaption) {
    fs::create_directories(folder_.Dir() / std::string(180, 'k'));
    const std::string start = SavedProject(std::string(180, 'k') + "/seina.lam");
    Tuusilampoform& w = Start(start);
    EXPECT_EQ(w.Data().currentFileName, start);
    EXPECT_EQ(w.Caption(), "2001/1 " + start.substr(0, 3) + ".../seina.lam");
    EXPECT_EQ(w.Data().structure->count, 1);
    EXPECT_TRUE(services.messages.shown.empty());
}

// Files that are no readable project, each named on the command line and then chosen with Open
// over a project in work: the message names the file and what is wrong and keeps the reader's code;
// the command line leaves the new project under the new name, Open leaves the project as it was.
TEST_F(MainWindowTest, UnreadableProjectIsNamedWithItsFaultAndLosesNothing) {
    const std::string good = SavedProject("hyva.lam");
    std::string bytes;
    ASSERT_TRUE(platform::ReadTextFile(good, bytes));
    auto write = [&](const std::string& name, const std::string& content) {
        std::ofstream(Path(name), std::ios::binary) << content;
        return Path(name);
    };
    fs::create_directory(folder_.Dir() / "kansio.lam");
    // The block of project texts (301) counting fewer texts than a project has.
    auto textsCounted = [&](char count) {
        std::string damaged = bytes;
        const std::size_t block = damaged.find(std::string("\x2d\x01\0\0", 4));
        EXPECT_NE(block, std::string::npos);
        if (block != std::string::npos) damaged.replace(block + 8, 4, std::string{count, 0, 0, 0});
        return damaged;
    };
    const struct {
        std::string path;
        std::string reason;
        int code;
    } cases[] = {
        {write("tyhja.lam", ""), "Tiedosto on tyhjä.", -3},
        {write("alku.lam", bytes.substr(0, 6)),
         "Tiedosto päättyy heti tunnisteen 11020 jälkeen kesken seuraavan lohkon otsikon.", -2},
        {write("loppu.lam", bytes.substr(0, bytes.size() - 6)),
         "Tiedosto päättyy lohkon 601 (laskentatapa) jälkeen kesken seuraavan lohkon otsikon.", -2},
        {write("ilman-loppua.lam", bytes.substr(0, bytes.size() - 8)),
         "Tiedosto päättyy lohkon 601 (laskentatapa) jälkeen: loppulohko (tunnus 0) puuttuu", -2},
        {write("tekstit.lam", textsCounted(1)), "Lohko 301 (lisätiedot) on vaurioitunut", -301},
        {write("muistio.lam", "ostoslista\nmaitoa\n"), "Tiedosto ei ole Vaskilan projektitiedosto.", -3},
        {Path("puuttuu.lam"), "Tiedostoa ei ole.", -1},
        {Path("kansio.lam"), "Nimellä on kansio, ei tiedosto.", -1},
        {write("vanha.inp", "ostoslista\n"), "Tiedosto ei ole Vaskilan projektitiedosto.", -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string code = "Virhekoodi " + std::to_string(c.code);
        window.reset();
        services.messages.shown.clear();
        Tuusilampoform& w = Start(c.path);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        const platform::ShownMessage& shown = services.messages.shown[0];
        EXPECT_NE(shown.text.find(c.path), std::string::npos) << shown.text;
        EXPECT_NE(shown.text.find(c.reason), std::string::npos) << shown.text;
        EXPECT_NE(shown.text.find("uuden projektin"), std::string::npos) << shown.text;
        EXPECT_EQ(shown.text.substr(shown.text.size() - code.size()), code);
        EXPECT_EQ(shown.icon, platform::MessageIcon::Error);
        EXPECT_EQ(shown.caption, "2001/5");
        EXPECT_EQ(w.Caption(), "2001/1 2001/9");
        EXPECT_EQ(w.Data().currentFileName, "2001/9");
        EXPECT_EQ(w.Data().structure->count, 0);
        EXPECT_EQ(w.Data().cases->count, KAIKKI_data::kDefaultCaseCount);  // the default cases

        AddLayer(123.0);
        const std::string caption = w.Caption();
        services.messages.shown.clear();
        services.files.QueueOpen(c.path);
        services.messages.QueueAnswer(platform::AnswerYes);  // the added layer may go
        w.Avaa1Click();
        ASSERT_EQ(services.messages.shown.size(), 2u);
        const std::string& again = services.messages.shown[1].text;
        EXPECT_NE(again.find(c.reason), std::string::npos) << again;
        EXPECT_EQ(again.find("uuden projektin"), std::string::npos) << again;
        EXPECT_EQ(again.substr(again.size() - code.size()), code);
        EXPECT_EQ(w.Caption(), caption);
        EXPECT_EQ(w.Data().structure->count, 1);
        EXPECT_TRUE(Recent().empty());
    }
}

TEST_F(MainWindowTest, LanguageFileDecidesModeAndModePanel) {
    {
        Tuusilampoform& w = Start("", {{{3200, 1}, "0"}}, {3200});
        EXPECT_EQ(w.Data().structure->calculationMode, 0);
        EXPECT_EQ(w.KuvanSisaltoCB.ItemIndex(), 6);
        EXPECT_FALSE(w.KuvanSisaltoCB.Enabled());
        EXPECT_FALSE(w.TarkasteluHetkiCB.Visible());
        EXPECT_FALSE(w.SBTNpa.Visible());
        EXPECT_TRUE(w.Chart1.Visible());
        EXPECT_FALSE(w.TulosKuvaPB.Visible());
    }
    window.reset();
    Tuusilampoform& w = Start("", {{{200, -2}, ""}});
    EXPECT_FALSE(w.Panel12.Visible());
    EXPECT_EQ(w.MitalasketaanCB.Items().Count(), 2);
}

TEST_F(MainWindowTest, SaveAfterNewAsksForNameAndRecentListKeepsFourNewestFirst) {
    Tuusilampoform& w = Start("", {}, {}, true);
    w.Uusi1Click();
    AddLayer();
    for (int i = 1; i <= 5; ++i) {
        services.files.QueueSave(Path("p" + std::to_string(i) + ".lam"));
        w.Tallennanimell1Click();
    }
    EXPECT_EQ(Recent(), (std::vector<std::string>{Path("p5.lam"), Path("p4.lam"), Path("p3.lam"), Path("p2.lam")}));
    EXPECT_TRUE(w.ViimeisinFile4.Visible());
    EXPECT_EQ(w.ViimeisinFile1.Caption(), "p5.lam");

    // Save writes to the structure's file; a re-save of an older entry moves it to the head.
    w.OpenRecentProject(Path("p3.lam"));
    w.Tallenna2Click();
    EXPECT_EQ(Recent(), (std::vector<std::string>{Path("p3.lam"), Path("p5.lam"), Path("p4.lam"), Path("p2.lam")}));
    CSVTiedosto stored;
    ASSERT_EQ(stored.Load(Path("lastfiles.dat")), 0);
    EXPECT_EQ(std::string(stored.Line(11, 1)), Path("p3.lam"));

    // Right after New the project has no file: Save asks for one.
    w.Uusi1Click();
    AddLayer();
    services.files.QueueCancel();
    w.Tallenna2Click();
    ASSERT_FALSE(services.files.requests.empty());
    EXPECT_EQ(services.files.requests.back().title, "2001/13");
    EXPECT_EQ(w.Caption(), "2001/1 2001/9");
}

TEST_F(MainWindowTest, WithoutRecentFileAtStartNoneIsWritten) {
    Tuusilampoform& w = Start();
    AddLayer();
    services.files.QueueSave(Path("a.lam"));
    w.Tallennanimell1Click();
    EXPECT_TRUE(fs::exists(Path("a.lam")));
    EXPECT_EQ(Recent().size(), 1u);
    EXPECT_FALSE(fs::exists(Path("lastfiles.dat")));
}

TEST_F(MainWindowTest, FailedOpenAndSaveAreShownAndChangeNothing) {
    Tuusilampoform& w = Start();
    AddLayer(123.0);
    w.Data().structure->weightUpper = 0.25;
    const std::string caption = w.Caption();

    std::ofstream(Path("vaara.LAM"), std::ios::binary) << "not a project file at all";
    services.files.QueueOpen(Path("vaara.LAM"));
    services.messages.QueueAnswer(platform::AnswerYes);
    w.Avaa1Click();
    ASSERT_EQ(services.messages.shown.size(), 2u);
    services.messages.shown.erase(services.messages.shown.begin());  // the question about the layer
    EXPECT_EQ(services.messages.shown[0].text,
              "Tiedostoa ei voitu lukea:\n" + Path("vaara.LAM") +
                  "\n\nTiedosto ei ole Vaskilan projektitiedosto.\n\nVirhekoodi -3");
    EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(w.Data().structure->count, 1);
    EXPECT_DOUBLE_EQ(w.Data().structure->weightUpper, 0.25);

    // Folders that cannot take the file: the save fails, and says which file and why.
    std::ofstream(Path("muistio.txt")) << "ei kansio\n";
    const struct {
        std::string path;
        std::string reason;
    } failures[] = {
        {Path("puuttuu/b.lam"), "Kansiota ei ole: " + Path("puuttuu")},
        {Path("muistio.txt/b.lam"), "Kansiota ei ole: " + Path("muistio.txt") + " on tiedosto, ei kansio."},
    };
    for (const auto& f : failures) {
        services.messages.shown.clear();
        services.files.QueueSave(f.path);
        w.Tallennanimell1Click();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].text,
                  "Tiedostoa ei voitu kirjoittaa:\n" + f.path + "\n\n" + f.reason +
                      "\nMitään ei kirjoitettu.\n\nVirhekoodi -1");
        EXPECT_EQ(services.messages.shown[0].caption, "2001/5");
    }
    EXPECT_TRUE(Recent().empty());
    EXPECT_EQ(w.Caption(), caption);

    // Nothing was saved, so New asks before the layer goes.
    services.messages.QueueAnswer(platform::AnswerYes);
    w.Uusi1Click();
    EXPECT_EQ(w.Data().structure->count, 0);
}

// New, Open and a recent file ask before unsaved work goes: No keeps it, Yes carries on. A project
// just saved, opened or begun is dropped without a question.
TEST_F(MainWindowTest, UnsavedWorkIsAskedAboutBeforeNewOpenOrARecentFileDropsIt) {
    Tuusilampoform& w = Start();
    const std::string other = SavedProject("toinen.lam");
    w.Uusi1Click();  // nothing changed since the start: no question (an unscripted one fails)
    auto hasLayerOf = [&](double mm) {
        for (int i = 0; i < w.Data().structure->count; ++i)
            if (w.Data().structure->GetDouble(i, 0) == mm) return true;
        return false;
    };
    const struct {
        const char* name;
        std::function<void()> run;
    } commands[] = {
        {"new", [&] { w.Uusi1Click(); }},
        {"open",
         [&] {
             services.files.QueueOpen(other);
             w.Avaa1Click();
         }},
        {"recent", [&] { w.OpenRecentProject(other); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        AddLayer(77.0);
        services.messages.shown.clear();
        services.messages.QueueAnswer(platform::AnswerNo);
        c.run();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_NE(services.messages.shown[0].text.find("ei ole tallennettu"), std::string::npos);
        EXPECT_EQ(services.messages.shown[0].buttons, platform::MessageButtons::YesNo);
        EXPECT_TRUE(hasLayerOf(77.0));
        services.messages.QueueAnswer(platform::AnswerYes);
        c.run();
        EXPECT_FALSE(hasLayerOf(77.0));
    }
    // The opened project's set has no name: the field stands empty, not "?".
    EXPECT_EQ(w.KaudenNimiE.Text(), "");

    // A text typed on the texts page is unsaved work too; saved, it is not.
    w.LisatietoGrid.UserEditCell(1, 0, "Rivitalo");
    services.messages.QueueAnswer(platform::AnswerNo);
    w.Uusi1Click();
    EXPECT_EQ(w.LisatietoGrid.Cells(1, 0), "Rivitalo");
    services.files.QueueSave(Path("rivitalo.lam"));
    w.Tallennanimell1Click();
    w.Uusi1Click();
    EXPECT_EQ(w.Data().structure->count, 0);
}

// An older-format project saved in the new format lives in the ".lam" file from then on: the
// caption and the closing question name it.
TEST_F(MainWindowTest, OlderFileSavedAsLamIsTheFileTheWindowNames) {
    Tuusilampoform& w = Start();
    AddLayer();
    w.Data().structure->fileName = Path("vanha.inp");
    w.Data().currentFileName = Path("vanha.inp");
    services.messages.QueueAnswer(platform::AnswerOk);
    w.Tallenna2Click();
    ASSERT_TRUE(fs::exists(Path("vanha.lam")));
    EXPECT_EQ(w.Data().currentFileName, Path("vanha.lam"));
    bool canClose = true;
    services.messages.QueueAnswer(platform::AnswerNo);
    w.FormCloseQuery(canClose);
    EXPECT_NE(services.messages.shown.back().caption.find("vanha.lam"), std::string::npos);
    EXPECT_NE(w.Caption().find("vanha.lam"), std::string::npos);
}

// The reader is chosen by what a file holds, not by its name: a project saved as "projekti.dat"
// opens again as a project, and an older file of any name is saved beside itself as ".lam" after
// the question, never over itself (one already named ".lam" asks for a new name).
TEST_F(MainWindowTest, FilesOpenByWhatTheyHoldAndAnOlderFileIsNeverSavedOver) {
    Tuusilampoform& w = Start();
    AddLayer(123.0);
    services.files.QueueSave(Path("projekti.dat"));
    w.Tallennanimell1Click();
    ASSERT_TRUE(fs::exists(Path("projekti.dat")));
    w.Uusi1Click();
    ASSERT_EQ(w.Data().structure->count, 0);
    services.messages.shown.clear();
    services.files.QueueOpen(Path("projekti.dat"));
    w.Avaa1Click();
    EXPECT_TRUE(services.messages.shown.empty());
    ASSERT_EQ(w.Data().structure->count, 1);
    EXPECT_EQ(w.Data().structure->LayerThickness(0), 123.0);
    EXPECT_EQ(Recent().front(), Path("projekti.dat"));

    const std::string older = vtest::OlderFileBytes(11011, vtest::ExampleOlderFile(11011));
    for (const std::string name : {"vanha.dat", "vanha2"}) {
        SCOPED_TRACE(name);
        std::ofstream(Path(name), std::ios::binary) << older;
        services.files.QueueOpen(Path(name));
        w.Avaa1Click();
        ASSERT_EQ(w.Data().structure->count, 2);  // the layer of thickness 0 is dropped, with a word
        EXPECT_NE(services.messages.shown.back().text.find("Kerros 2 \"Tyhjä\" jätettiin pois: paksuus 0."), std::string::npos)
            << services.messages.shown.back().text;
        EXPECT_EQ(services.messages.shown.back().icon, platform::MessageIcon::Information);
        EXPECT_EQ(w.Data().currentFileName, Path(name));
        const std::string lam = Path(name == "vanha2" ? "vanha2.lam" : "vanha.lam");
        services.messages.QueueAnswer(platform::AnswerOk);
        w.Tallenna2Click();
        EXPECT_EQ(services.messages.shown.back().text, "2001/21\n\n" + lam);
        EXPECT_EQ(suite_test::ReadBytes(Path(name)), older);
        EXPECT_EQ(w.Data().currentFileName, lam);
        // Saved once, the project lives in its ".lam" file: the next save asks nothing.
        const std::size_t shown = services.messages.shown.size();
        w.Tallenna2Click();
        EXPECT_EQ(services.messages.shown.size(), shown);
        w.Uusi1Click();
        services.files.QueueOpen(lam);
        w.Avaa1Click();
        EXPECT_EQ(w.Data().structure->count, 2);
        EXPECT_EQ(w.Data().currentFileName, lam);
    }

    std::ofstream(Path("vanhin.lam"), std::ios::binary) << older;
    services.files.QueueOpen(Path("vanhin.lam"));
    w.Avaa1Click();
    ASSERT_EQ(w.Data().structure->count, 2);
    services.files.QueueSave(Path("uusi.lam"));
    w.Tallenna2Click();
    EXPECT_EQ(suite_test::ReadBytes(Path("vanhin.lam")), older);
    EXPECT_TRUE(fs::exists(Path("uusi.lam")));
    // Chosen again in the save dialog, the older file is still not written over.
    services.files.QueueOpen(Path("vanhin.lam"));
    w.Avaa1Click();
    EXPECT_FALSE(w.SaveProject(Path("vanhin.lam")));
    EXPECT_NE(services.messages.shown.back().text.find("vanhan muotoinen"), std::string::npos);
    EXPECT_EQ(suite_test::ReadBytes(Path("vanhin.lam")), older);
}

// Deleting a climate case asks first, naming the case; No keeps it.
TEST_F(MainWindowTest, CaseIsDeletedOnlyAfterTheQuestion) {
    Tuusilampoform& w = Start();
    KeepOnlyTheFirstCase();
    const char* name[] = {"Kesä"};
    const double climate[] = {15.0, 21.0, 70.0, 45.0, 2208.0};
    w.Data().cases->AddRow(name, climate, nullptr);
    w.RefreshResults();
    w.LjaKtaulukko.SetRow(2);
    services.messages.QueueAnswer(platform::AnswerNo);
    w.PoistaLjaKClick();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Poistetaanko tarkasteluhetki 2 \"Kesä\"?");
    EXPECT_EQ(w.Data().cases->count, 2);
    services.messages.QueueAnswer(platform::AnswerYes);
    w.PoistaLjaKClick();
    EXPECT_EQ(w.Data().cases->count, 1);
    EXPECT_EQ(services.messages.shown.size(), 2u);  // nothing more after the deletion
    EXPECT_STREQ(w.Data().cases->GetText(0, 0), "Talvi");
}

// A case file with a bad line: the message names the file, the line and the field or the line's
// length; the cases stay.
TEST_F(MainWindowTest, CaseImportWithABadLineNamesLineAndField) {
    const std::string fields = "\nRivillä on oltava nimi;ulkolämpötila;sisälämpötila;ulkoilman RH;sisäilman RH;tunnit.";
    const struct {
        std::string line;
        std::string reason;
        int code;
    } cases[] = {
        {"Helmikuu;-9;sisällä;85;35;672", "Rivi 2, kenttä 3 (sisälämpötila): arvo ei ole luku." + fields, -2},
        {"Helmikuu;-1e300;21;85;35;672",
         "Rivi 2, kenttä 2 (ulkolämpötila): luku on liian suuri; luvun on oltava väliltä -1e36...1e36." + fields, -2},
        {std::string(300, 'x') + ";-9;21;85;35;672",
         "Rivi 2: rivi on 316 merkkiä pitkä; rivillä saa olla enintään 254 merkkiä; tarkasteluhetken nimi on 300 "
         "merkkiä pitkä; sallittu on enintään 255 merkkiä, ei puolipistettä eikä rivinvaihtoa.", TLjaKvektori::kLineTooLong},
    };
    Tuusilampoform& w = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        services.messages.shown.clear();
        std::ofstream(Path("ilmasto2.csv")) << "Tammikuu;-8;21;85;35;744\n" << c.line << "\n";
        services.files.QueueOpen(Path("ilmasto2.csv"));
        w.HaeFromDBClick();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].text, "Tiedostoa ei voitu lukea:\n" + Path("ilmasto2.csv") + "\n\n" + c.reason +
                                                       "\nTarkasteluhetket ovat ennallaan.\n\nVirhekoodi " +
                                                       std::to_string(c.code));
        EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Error);
        EXPECT_EQ(w.Data().cases->count, KAIKKI_data::kDefaultCaseCount);
    }
}

// A file longer than the import takes: the cases of its first lines come in, and the user is told
// how many lines were left out.
TEST_F(MainWindowTest, CaseImportLongerThanTheLimitSaysHowManyLinesWereLeftOut) {
    Tuusilampoform& w = Start();
    {
        std::ofstream out(Path("vuosi.csv"));
        for (int i = 1; i <= 450; ++i) out << "Päivä " << i << ";-8;21;85;35;24\n";
    }
    services.files.QueueOpen(Path("vuosi.csv"));
    w.HaeFromDBClick();
    EXPECT_EQ(w.Data().cases->count, TLjaKvektori::kMaxTextFileLines);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text,
              "Tiedostosta luettiin vain 366 ensimmäistä riviä:\n" + Path("vuosi.csv") +
                  "\n\n84 riviä jäi lukematta: Tarkasteluhetket luetaan tiedostosta enintään 366 riviltä.");
    EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Information);
}

// Values the import takes clamped are named line by line; a UTF-8 file shows its letters.
TEST_F(MainWindowTest, CaseImportNamesTheValuesItTookClamped) {
    Tuusilampoform& w = Start();
    std::ofstream(Path("kesa.csv"), std::ios::binary) << "Kes\xC3\xA4kuu;15;21;70;45;720\nPakkanen;-60;25;0;150;24\n";
    services.files.QueueOpen(Path("kesa.csv"));
    w.HaeFromDBClick();
    ASSERT_EQ(w.Data().cases->count, 2);
    EXPECT_EQ(w.LjaKtaulukko.Cells(1, 1), "Kes\xE4kuu");
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text,
              Path("kesa.csv") + "\nTiedoston arvoja otettiin rajattuina: lämpötilat väliltä -50...100 °C, suhteelliset "
                                 "kosteudet väliltä 1...100 %.\nRivi 2 \"Pakkanen\": ulkolämpötila -60 °C otettiin arvona "
                                 "-50 °C, ulkoilman RH 0 % otettiin arvona 1 %, sisäilman RH 150 % otettiin arvona 100 %.");
    EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Information);

    // Nothing clamped, but a number read up to its blank: that alone is told.
    std::ofstream(Path("maalis.csv"), std::ios::binary) << "Maalis;1 5;21;80;40;744\n";
    services.files.QueueOpen(Path("maalis.csv"));
    w.HaeFromDBClick();
    ASSERT_EQ(services.messages.shown.size(), 2u);
    EXPECT_EQ(services.messages.shown[1].text,
              Path("maalis.csv") + "\nTiedoston rivejä luettiin toisin kuin ne on kirjoitettu: luku päättyy ensimmäiseen "
                                   "välilyöntiin, ja rivin kuudennen kentän jälkeinen teksti jätetään pois.\nRivi 1 "
                                   "\"Maalis\": ulkolämpötila \"1 5\" luettiin arvona 1 (luku päättyy ensimmäiseen "
                                   "välilyöntiin).");
}

// A humidity of 150 % is taken as 100 %, as the climate-case file is read, and a case of more hours
// than the dialog takes is kept: both are told in the one box after the import, the second by its
// field and line.
TEST_F(MainWindowTest, CaseImportTellsClampedValuesAndValuesBeyondTheDialogInOneBox) {
    Tuusilampoform& w = Start();
    std::ofstream(Path("pitka.csv"), std::ios::binary) << "Mittaus;0;0;50;50;-1\nKostea;5;21;150;40;720\n"
                                                       << "Vuosikymmen;5;21;80;40;2e9\n";
    services.files.QueueOpen(Path("pitka.csv"));
    w.HaeFromDBClick();
    ASSERT_EQ(w.Data().cases->count, 2);
    EXPECT_EQ(w.Data().cases->Row(1)->Double(TLjaKvektori::kDuration), 2e9);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const std::string& text = services.messages.shown[0].text;
    EXPECT_NE(text.find("Rivi 2 \"Kostea\": ulkoilman RH 150 % otettiin arvona 100 %."), std::string::npos) << text;
    EXPECT_NE(text.find("\n\nTiedostossa \"" + Path("pitka.csv") + "\" on arvo, jota ikkunat eivät ottaisi"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("- kenttä 6, rivi 3: kesto 2000000000 h; ikkunat ottavat 0 ... 1000000000 h"), std::string::npos) << text;
    EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Information);
}

// An older project whose period holds a humidity of 150 % opens with the one notice, naming the
// older file's place of the value.
TEST_F(MainWindowTest, OlderProjectOpensWithTheNoticeInItsOwnPlaces) {
    Tuusilampoform& w = Start();
    vtest::OlderFile older = vtest::ExampleOlderFile(11001);
    older.periods[0][3] = 150.0;
    std::ofstream(Path("kostea.dat"), std::ios::binary) << vtest::OlderFileBytes(11001, older);
    services.messages.shown.clear();
    services.files.QueueOpen(Path("kostea.dat"));
    w.Avaa1Click();
    ASSERT_EQ(w.Data().cases->count, 1);
    EXPECT_EQ(w.Data().cases->Row(0)->Double(TLjaKvektori::kIndoorHumidity), 150.0);
    // What the older reader left out, then the notice.
    ASSERT_EQ(services.messages.shown.size(), 2u);
    const std::string& notice = services.messages.shown[1].text;
    EXPECT_NE(notice.find("- 100/4, rivi 1: sisäilman suhteellinen kosteus 150 % (laskenta käyttää 100 %, kylläistä ilmaa); ikkunat ottavat"), std::string::npos)
        << notice;
    EXPECT_EQ(notice.find("201/"), std::string::npos) << notice;
}

// The library the program starts with is told of once; a project opened on the same library
// says nothing more of it.
TEST_F(MainWindowTest, ALibraryBeyondTheDialogsIsToldOnceAtStart) {
    fs::create_directories(folder_.Dir() / "lamda_n");
    TKerrosVektori library(15, 5);
    vtest::AddLayer(library, "Paksu levy", 20000.0, 0.2);
    ASSERT_EQ(library.WriteLibrary((folder_.Dir() / "lamda_n" / "materials.mab").string().c_str()), 0);
    const std::string project = SavedProject("seina.lam");
    Tuusilampoform& w = Start();
    ASSERT_EQ(w.Data().library->count, 1);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("- 101/6, rivi 1: paksuus 20000 mm"), std::string::npos)
        << services.messages.shown[0].text;
    EXPECT_NE(services.messages.shown[0].caption.find("materials.mab"), std::string::npos);
    services.files.QueueOpen(project);
    w.Avaa1Click();
    EXPECT_EQ(w.Data().structure->count, 1);
    EXPECT_EQ(services.messages.shown.size(), 1u);
}

// What the window holds it saves and opens again: every way of adding a layer or a case stops at
// what the project file keeps, with a word, and a free text pasted longer is cut back to it.
TEST_F(MainWindowTest, EveryWayOfAddingStopsAtWhatTheProjectFileKeeps) {
    Tuusilampoform& w = Start();
    KAIKKI_data& d = w.Data();
    const char* layer[] = {"Villa", nullptr, nullptr};
    const double values[] = {100.0, 0.04, 7.2e-4, 0.0, 0.0};
    const int ints[] = {1, 0, 1};
    while (d.structure->count < TKerrosVektori::kMaxLayers) d.structure->AddRow(layer, values, ints);
    const char* caseName[] = {"Kevät"};
    const double climate[] = {5.0, 20.0, 70.0, 40.0, 24.0};
    while (d.cases->count < TLjaKvektori::kMaxCases) d.cases->AddRow(caseName, climate, nullptr);
    FillKerrosGrid(w.KerrosTaulukko, d);
    FillLjaKGrid(&w, w.LjaKtaulukko, d);
    w.RefreshStructure();
    platform::Shift ctrl;
    ctrl.ctrl = true;
    struct Way {
        const char* what;
        std::function<void()> add;
        std::string message;
    };
    const std::string layers = "Rakenteessa on jo 200 kerrosta: uutta kerrosta ei lisätty.\nProjektitiedostoon mahtuu "
                               "enintään 200 kerrosta.";
    const std::string cases = "Tarkasteluhetkiä on jo 400: uutta tarkasteluhetkeä ei lisätty.\nProjektitiedostoon "
                              "mahtuu enintään 400 tarkasteluhetkeä.";
    const Way ways[] = {
        {"Lisää kerros", [&] { w.LisaaKerros.Click(); }, layers},
        {"the new-layer row", [&] { w.KerrosTaulukko.SetRow(w.KerrosTaulukko.RowCount() - 1); w.MuutaKerrosClick(); }, layers},
        {"a layer dropped with Control", [&] { w.KerrosTaulukko.UserDragRow(1, 2, ctrl); }, layers},
        {"Lisää tarkasteluhetki", [&] { w.LisaaLjaK.Click(); }, cases},
        {"a case dropped with Control", [&] { w.LjaKtaulukko.UserDragRow(1, 2, ctrl); }, cases},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        services.messages.shown.clear();
        way.add();
        EXPECT_EQ(d.structure->count, TKerrosVektori::kMaxLayers);
        EXPECT_EQ(d.cases->count, TLjaKvektori::kMaxCases);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].text, way.message);
        EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Information);
    }
    // A free text longer than the project keeps is cut back at once, with a word.
    services.messages.shown.clear();
    const std::size_t limit = static_cast<std::size_t>(vaskila::kProjectTextTypedRules[4].maxLength);
    w.LTmuutaMemo.SetText(std::string(limit - 5, 'x') + "\nyyyyyyyy");
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text.find(Id(501, 2) + ": enintään 100000 merkkiä."), 0u);
    // A line end counts one character, however the lines are separated.
    EXPECT_EQ(w.LTmuutaMemo.Text(), std::string(limit - 5, 'x') + "\nyyyy");

    services.files.QueueSave(Path("taysi.lam"));
    w.Tallennanimell1Click();
    KAIKKI_data back(Path("Vaskila"));
    ASSERT_EQ(back.LoadProject(Path("taysi.lam")), 0);
    EXPECT_EQ(back.ProjectImage(), d.ProjectImage());
}

// Texts a file gave longer than the page and the set-name field take typed open whole: a free text
// at its limit with its lines ended by LF (as another program may write them), short texts and a
// set name beyond what is typed. Unchanged they save as they were; typed anew the typed limit
// holds; one character beyond the file's limit is refused by the reader, and named.
TEST_F(MainWindowTest, LongerStoredTextsOpenAndSaveWhole) {
    const std::size_t limit = 250000;
    std::string text;
    while (text.size() + 81 <= limit) text += std::string(80, 'r') + "\n";
    text += std::string(limit - text.size(), 'z');
    ASSERT_EQ(text.size(), limit);
    const std::string saved = SavedProject("muistio.lam", text);
    {
        KAIKKI_data d(Path("Vaskila"));
        ASSERT_EQ(d.LoadProject(saved), 0);
        d.projectTexts->SetText(0, std::string(80, 'k').c_str());
        d.projectTexts->SetText(3, "Tunnus\tjota ei kirjoiteta kentt\xE4\xE4n n\xE4in pitk\xE4n\xE4");
        d.cases->setName = std::string(300, 's');
        ASSERT_EQ(d.SaveProject(saved), 0);
    }
    Tuusilampoform& w = Start();
    services.messages.shown.clear();
    w.OpenRecentProject(saved);
    // Opened whole, and named in the one notice of values the windows would not take typed.
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("202/1: tarkasteluhetkien nimi"), std::string::npos)
        << services.messages.shown[0].text;
    services.messages.shown.clear();
    EXPECT_EQ(platform::SplitLines(w.LTmuutaMemo.Text()), platform::SplitLines(text));
    EXPECT_EQ(w.LisatietoGrid.Cells(1, 0), std::string(80, 'k'));
    EXPECT_EQ(w.KaudenNimiE.Text(), std::string(300, 's'));
    services.files.QueueSave(Path("muistio2.lam"));
    w.Tallennanimell1Click();
    KAIKKI_data back(Path("Vaskila"));
    ASSERT_EQ(back.LoadProject(Path("muistio2.lam")), 0);
    EXPECT_EQ(back.ProjectImage(), w.Data().ProjectImage());
    EXPECT_EQ(std::string(back.projectTexts->Text(4)), text);  // its own line ends kept
    EXPECT_EQ(std::string(back.projectTexts->Text(0)), std::string(80, 'k'));
    EXPECT_EQ(back.cases->setName, std::string(300, 's'));

    // A text typed anew into a field that held a short one keeps the typed limit, with a word.
    w.LisatietoGrid.SetCells(1, 1, std::string(60, 'd'));
    w.LisatietoGrid.OnSetEditText(1, 1, w.LisatietoGrid.Cells(1, 1));
    EXPECT_EQ(w.LisatietoGrid.Cells(1, 1), std::string(50, 'd'));
    EXPECT_NE(services.messages.shown.back().text.find("enint\xE4\xE4n 50 merkki\xE4"), std::string::npos);

    // One character more than the file takes is refused by the reader, and named.
    const std::size_t fileLimit = static_cast<std::size_t>(vaskila::kProjectTextLimit);
    KAIKKI_data longer(Path("Vaskila"));
    longer.projectTexts->SetText(4, std::string(fileLimit + 1, 'z').c_str());
    EXPECT_NE(vaskila::ProjectTextsProblem(*longer.projectTexts).find(std::to_string(fileLimit + 1) + " merkki\xE4"),
              std::string::npos);
}

// A project text or a set name holding a letter the file cannot carry (typed, it reaches the
// program as a byte the code page lacks) is named at the save, which writes nothing; the project's
// texts stay as they were.
TEST_F(MainWindowTest, ATextTheFileCannotCarryIsNamedAndNothingIsSaved) {
    struct Case {
        const char* what;
        std::function<void(Tuusilampoform&)> type;
        const char* named;
    };
    const Case cases[] = {
        {"project text", [](Tuusilampoform& w) { w.LisatietoGrid.SetCells(1, 0, "Pajutie \x81"); }, "lis\xE4tieto 1"},
        {"free text", [](Tuusilampoform& w) { w.LTmuutaMemo.SetText("eka\n\x81"); }, "muut lis\xE4tiedot"},
        {"set name", [](Tuusilampoform& w) { w.KaudenNimiE.SetText("Sarja \x81"); }, "tarkasteluhetkien nimi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tuusilampoform& w = Start();
        AddLayer();
        const ZELalkio texts = *w.Data().projectTexts;
        const std::string setName = w.Data().cases->setName;
        c.type(w);
        services.messages.shown.clear();
        const std::string path = Path(std::string("merkit-") + c.what + ".lam");
        EXPECT_FALSE(w.SaveProject(path));
        EXPECT_FALSE(fs::exists(path));
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_NE(services.messages.shown[0].text.find(c.named), std::string::npos) << services.messages.shown[0].text;
        EXPECT_NE(services.messages.shown[0].text.find("Windows-1252"), std::string::npos) << services.messages.shown[0].text;
        for (int i = 0; i < KAIKKI_data::kProjectTexts; ++i)
            EXPECT_STREQ(w.Data().projectTexts->Text(i), texts.Text(i)) << i;
        EXPECT_EQ(w.Data().cases->setName, setName);
    }
}

// Two recent projects of one name in different folders are told apart by their paths.
TEST_F(MainWindowTest, RecentProjectsOfOneNameShowTheirPaths) {
    std::filesystem::create_directories(folder_.Dir());
    {
        std::ofstream out(folder_.Dir() / "lastfiles.dat");
        out << "[ ==== 11 ==== ]\n" << Path("a/proj.lam") << "\n" << Path("b/proj.lam") << "\n"
            << Path("c/muu.lam") << "\n[ ==== 999 ==== ]\n";
    }
    Tuusilampoform& w = Start();
    std::string first = Path("a/proj.lam"), second = Path("b/proj.lam");
    EXPECT_EQ(w.ViimeisinFile1.Caption(), ShortenPathForDisplay(first, 79));
    EXPECT_EQ(w.ViimeisinFile2.Caption(), ShortenPathForDisplay(second, 79));
    EXPECT_NE(w.ViimeisinFile1.Caption(), w.ViimeisinFile2.Caption());
    EXPECT_EQ(w.ViimeisinFile3.Caption(), "muu.lam");
}

// The short texts take no more characters than the project keeps: typed longer, the cell is cut
// at once and the user told, so what is seen is what comes back from the file.
TEST_F(MainWindowTest, ProjectTextsTypedTooLongAreCutInTheCellWithAWord) {
    Tuusilampoform& w = Start();
    AddLayer();
    for (int row : {0, 3}) w.LisatietoGrid.UserEditCell(1, row, std::string(60, 'k'));
    EXPECT_EQ(w.LisatietoGrid.Cells(1, 0), std::string(50, 'k'));
    EXPECT_EQ(w.LisatietoGrid.Cells(1, 3), std::string(20, 'k'));
    ASSERT_EQ(services.messages.shown.size(), 2u);
    EXPECT_EQ(services.messages.shown[0].text,
              "501/3: enintään 50 merkkiä.\nTeksti on lyhennetty 50 merkkiin.");
    services.files.QueueSave(Path("teksti.lam"));
    w.Tallennanimell1Click();
    w.Uusi1Click();
    EXPECT_EQ(w.LisatietoGrid.Cells(1, 0), "");
    w.OpenRecentProject(Path("teksti.lam"));
    EXPECT_EQ(w.LisatietoGrid.Cells(1, 0), std::string(50, 'k'));

    // A paste brings line breaks that typing cannot: each becomes a blank, and the text is cut to
    // what typing takes, the user told in one word naming the field and its rule.
    services.messages.shown.clear();
    w.LisatietoGrid.UserEditCell(1, 3, "Tun\r\nnus" + std::string(31, 'Z'));
    EXPECT_EQ(w.LisatietoGrid.Cells(1, 3), "Tun nus" + std::string(13, 'Z'));
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text,
              "501/6: teksti sisältää rivinvaihdon; sallittu on enintään 20 merkkiä, ei rivinvaihtoa.\n"
              "Rivinvaihdot muutettiin välilyönneiksi.\nTeksti on lyhennetty 20 merkkiin.");
    w.LisatietoGrid.UserEditCell(1, 3, "A\nB");
    EXPECT_EQ(w.LisatietoGrid.Cells(1, 3), "A B");
    services.files.QueueSave(Path("teksti.lam"));
    w.Tallennanimell1Click();
    w.OpenRecentProject(Path("teksti.lam"));
    EXPECT_EQ(w.LisatietoGrid.Cells(1, 3), "A B");
}

// Layer thicknesses from the thinnest film to the thickest layer show whole in the layer grid.
TEST_F(MainWindowTest, LayerGridShowsThinAndThickLayersWhole) {
    Tuusilampoform& w = Start();
    AddLayer(100.0);
    const int narrow = w.KerrosTaulukko.ColWidths(2);
    AddLayer(10000.0);
    AddLayer(0.001);
    EXPECT_EQ(w.KerrosTaulukko.Cells(2, 2), "10000.00");
    EXPECT_EQ(w.KerrosTaulukko.Cells(2, 3), "0.001");
    EXPECT_GT(w.KerrosTaulukko.ColWidths(2), narrow);
}

// Exit asks; that unsaved changes are lost is said only when there are some.
TEST_F(MainWindowTest, ExitAsksAndKeepsTheWindowOnNo) {
    Tuusilampoform& w = Start("", {{{2001, 3}, "Lopetetaanko ohjelma? Tallentamattomat muutokset menetet\xE4\xE4n."}});
    bool canClose = true;
    services.messages.QueueAnswer(platform::AnswerNo);
    w.FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(services.messages.shown.back().text, "Lopetetaanko ohjelma?");
    AddLayer();
    services.messages.QueueAnswer(platform::AnswerYes);
    w.FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_EQ(services.messages.shown.back().text, "Lopetetaanko ohjelma? Tallentamattomat muutokset menetet\xE4\xE4n.");
    // Right after a save there is nothing to lose again.
    services.files.QueueSave(Path("tallennettu.lam"));
    w.Tallennanimell1Click();
    services.messages.QueueAnswer(platform::AnswerNo);
    w.FormCloseQuery(canClose);
    EXPECT_EQ(services.messages.shown.back().text, "Lopetetaanko ohjelma?");
    // Library edits not in their file (a failed "Tallenna ja palaa") are named as a changed
    // project is, with the file they belong to.
    w.Data().libraryChanged = 1;
    w.Data().library->fileName = Path("kirjasto.mab");
    services.messages.QueueAnswer(platform::AnswerNo);
    w.FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(services.messages.shown.back().text, "Materiaalikirjaston muutoksia ei ole tallennettu:\n" +
                                                       Path("kirjasto.mab") +
                                                       "\n\nLopetetaanko ohjelma? Tallentamattomat muutokset menetet\xE4\xE4n.");
}

// With no library in use yet (the one at start is empty), a mode's library that cannot be read is
// named without saying that the library in use stays.
TEST_F(MainWindowTest, ModeLibraryRefusedAtStartClaimsNoLibraryInUse) {
    fs::create_directories(folder_.Dir() / "lamda_n");
    std::ofstream(folder_.Dir() / "lamda_n" / "materials.mab") << "ei kirjasto";
    Start();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const std::string& text = services.messages.shown[0].text;
    EXPECT_NE(text.find("materials.mab"), std::string::npos) << text;
    EXPECT_EQ(text.find("ennallaan"), std::string::npos) << text;
}

// A chart is written only as a metafile: another name is told so, and nothing is written.
TEST_F(MainWindowTest, ChartUnderAPictureNameIsToldWhichFormsAreWritten) {
    Tuusilampoform& w = Start();
    AddLayer();
    w.KuvanSisaltoCB.SetItemIndex(6);
    w.KuvanSisaltoCBChange();
    services.files.QueueSave(Path("kaavio.png"));
    w.Kuvatiedostoon1Click();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find(Path("kaavio.png")), std::string::npos);
    EXPECT_NE(services.messages.shown[0].text.find("\".wmf\" tai \".emf\""), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("kaavio.png")));
}

TEST_F(MainWindowTest, OutputNeedsAnIncludedLayerAndACase) {
    Tuusilampoform& w = Start();
    w.Esikatselu1Click();
    w.Tulostimelle1Click();
    w.Tekstitiedostoon1Click();
    ASSERT_EQ(services.messages.shown.size(), 3u);
    for (const auto& box : services.messages.shown) EXPECT_EQ(box.text, "2001/14");
    EXPECT_TRUE(services.printer.titles.empty());
    EXPECT_TRUE(services.files.requests.empty());
}

TEST_F(MainWindowTest, EnergyModePrintsAndWritesWithoutAskingWhich) {
    Tuusilampoform& w = Start();
    AddLayer();
    w.MitalasketaanCB.SetItemIndex(0);
    w.MitalasketaanCBChange();
    services.printer.QueueChoice(true);
    w.Tulostimelle1Click();
    EXPECT_EQ(services.printer.titles.size(), 1u);
    EXPECT_TRUE(services.modal.shown.empty());

    // The chosen path reaches the shell whole, blanks and all; a report that cannot be written
    // is reported and opens nothing.
    const std::string report = Path("U arvo raportti.txt");
    services.files.QueueSave(report);
    w.Tekstitiedostoon1Click();
    EXPECT_TRUE(fs::exists(report));
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{report});
    services.files.QueueSave(Path("puuttuu/r.txt"));
    w.Tekstitiedostoon1Click();
    EXPECT_EQ(services.shell.opened.size(), 1u);
    ASSERT_FALSE(services.messages.shown.empty());
    EXPECT_EQ(services.messages.shown.back().icon, platform::MessageIcon::Error);
}

TEST_F(MainWindowTest, PictureFilesAndClipboardFollowTheView) {
    Tuusilampoform& w = Start();
    AddLayer();
    services.files.QueueSave(Path("kuva.bmp"));
    w.Kuvatiedostoon1Click();
    std::ifstream bmp(Path("kuva.bmp"), std::ios::binary);
    char magic[2] = {};
    bmp.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    w.ToClipBoard2Click();
    EXPECT_GT(services.clipboard.image.width, 0);
    EXPECT_TRUE(services.clipboard.svg.empty());

    w.KuvanSisaltoCB.SetItemIndex(6);
    w.KuvanSisaltoCBChange();
    const struct {
        const char* name;
        bool written;
    } files[] = {{"kaavio.wmf", true}, {"kaavio.EMF", true}, {"kaavio.png", false}};
    for (const auto& f : files) {
        services.files.QueueSave(Path(f.name));
        w.Kuvatiedostoon1Click();
        EXPECT_EQ(fs::exists(Path(f.name)), f.written) << f.name;
    }
    EXPECT_EQ(services.files.requests.back().defaultExt, "wmf");
    w.ToClipBoard2Click();
    EXPECT_NE(services.clipboard.svg.find("<svg"), std::string::npos);
}

TEST_F(MainWindowTest, HelpOpensTheGuideBesideTheProgram) {
    Tuusilampoform& w = Start("", {{{3101, 1}, "Vaskila.pdf"}}, {3101});
    w.Ohje1Click();
    EXPECT_TRUE(services.shell.opened.empty());  // no guide: nothing happens
    std::ofstream(Path("Vaskila.pdf")) << "%PDF-1.4\n";
    w.Ohje1Click();
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{Path("Vaskila.pdf")});
}

TEST_F(MainWindowTest, DroppedRowIsCopiedOnlyWithControlHeldAtTheDrop) {
    Tuusilampoform& w = Start();
    for (double mm : {10.0, 20.0, 30.0}) AddLayer(mm);
    auto thicknesses = [&w] {
        std::vector<double> t;
        for (int i = 0; i < w.Data().structure->count; ++i) t.push_back(w.Data().structure->GetDouble(i, 0));
        return t;
    };
    platform::Shift ctrl;
    ctrl.ctrl = true;
    w.KerrosTaulukko.UserDragRow(3, 1);
    EXPECT_EQ(thicknesses(), (std::vector<double>{30.0, 10.0, 20.0}));
    w.KerrosTaulukko.UserDragRow(3, 1, ctrl);
    EXPECT_EQ(thicknesses(), (std::vector<double>{20.0, 30.0, 10.0, 20.0}));
    // Control pressed in the window and released outside it: the next plain drop moves.
    int key = platform::VkControl;
    w.FormKeyDown(key, ctrl);
    w.KerrosTaulukko.UserDragRow(1, 4);
    EXPECT_EQ(thicknesses(), (std::vector<double>{30.0, 10.0, 20.0, 20.0}));

    // The one case dropped with Control onto the "*" row: copied next to itself.
    KeepOnlyTheFirstCase();
    w.LjaKtaulukko.UserDragRow(1, 2, ctrl);
    EXPECT_EQ(w.Data().cases->count, 2);
    EXPECT_EQ(w.LjaKtaulukko.RowCount(), 4);
}

TEST_F(MainWindowTest, DeleteKeyActsOnlyOnAFocusedGrid) {
    Tuusilampoform& w = Start();
    AddLayer();
    w.KerrosTaulukko.SetRow(1);
    w.Widget()->activateWindow();
    platform::App().ProcessMessages();
    w.KerrosTaulukko.SetFocus();
    if (!w.KerrosTaulukko.Focused()) GTEST_SKIP() << "this display gives no keyboard focus";
    services.messages.QueueAnswer(platform::AnswerYes);
    w.KerrosTaulukko.UserKeyDown(platform::VkDelete);
    EXPECT_EQ(w.Data().structure->count, 0);

    // The set name is typed in: Delete is the editor's, no case goes.
    w.PageControl1.SetActivePage(&w.TabSheet2);
    w.KaudenNimiE.SetFocus();
    w.KaudenNimiE.UserKeyDown(platform::VkDelete);
    EXPECT_EQ(w.Data().cases->count, KAIKKI_data::kDefaultCaseCount);
    KeepOnlyTheFirstCase();
    // The only case is never deleted; the grid's Delete says so.
    w.LjaKtaulukko.SetRow(1);
    w.LjaKtaulukko.SetFocus();
    w.LjaKtaulukko.UserKeyDown(platform::VkDelete);
    EXPECT_EQ(w.Data().cases->count, 1);
    EXPECT_EQ(services.messages.shown.back().text, "2001/4");
    // On the results page Delete does nothing.
    w.PageControl1.SetActivePage(&w.TabSheet3);
    w.TulosSG.SetFocus();
    const size_t boxes = services.messages.shown.size();
    w.TulosSG.UserKeyDown(platform::VkDelete);
    EXPECT_EQ(services.messages.shown.size(), boxes);
}

TEST_F(MainWindowTest, TextFileOpenedByMistakeIsReportedAndLosesNothing) {
    Tuusilampoform& w = Start();
    AddLayer();
    const char* texts[] = {"Kohde", " ", " ", " ", " "};
    w.Data().projectTexts->SetAll(texts, nullptr, nullptr);
    const std::string caption = w.Caption();
    std::ofstream(Path("muistio.txt")) << "ostoslista\nmaitoa\n";
    services.files.QueueOpen(Path("muistio.txt"));
    services.messages.QueueAnswer(platform::AnswerYes);
    w.Avaa1Click();
    ASSERT_EQ(services.messages.shown.size(), 2u);
    EXPECT_NE(services.messages.shown[1].text.find("\nVirhekoodi -"), std::string::npos);
    EXPECT_EQ(w.Data().structure->count, 1);
    EXPECT_EQ(w.Data().cases->count, KAIKKI_data::kDefaultCaseCount);
    EXPECT_STREQ(w.Data().projectTexts->Text(0), "Kohde");
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_TRUE(Recent().empty());
}

// The weights of the two resistance limits are the project's: every open keeps what the file
// holds, and the next save writes them again.
TEST_F(MainWindowTest, EveryOpenKeepsTheProjectsWeights) {
    const std::string path = Path("painot.lam");
    {
        KAIKKI_data d(Path("Vaskila"));
        ASSERT_EQ(d.OpenProject(SavedProject("painot.lam")), 0);
        d.structure->weightLower = 0.3;
        d.structure->weightUpper = 0.7;
        ASSERT_EQ(d.SaveProject(path), 0);
    }
    auto expectKept = [](const TKerrosVektori& s) {
        EXPECT_DOUBLE_EQ(s.weightLower, 0.3);
        EXPECT_DOUBLE_EQ(s.weightUpper, 0.7);
    };
    Tuusilampoform& started = Start(path);
    expectKept(*started.Data().structure);
    const double u = started.Data().structure->UValue();
    window.reset();

    Tuusilampoform& w = Start();
    services.files.QueueOpen(path);
    w.Avaa1Click();
    expectKept(*w.Data().structure);
    EXPECT_DOUBLE_EQ(w.Data().structure->UValue(), u);
    w.Tallenna2Click();
    KAIKKI_data back(Path("Vaskila"));
    ASSERT_EQ(back.OpenProject(path), 0);
    expectKept(*back.structure);
    // The mode's defaults come with a change of mode.
    w.MitalasketaanCB.SetItemIndex(1);
    w.MitalasketaanCBChange();
    EXPECT_DOUBLE_EQ(w.Data().structure->weightUpper, 0.0);
}

// The stored calculation mode is the project's, whether it is named on the command line or opened
// from the menu, and a save keeps it.
TEST_F(MainWindowTest, EveryOpenKeepsTheProjectsMode) {
    const std::string path = Path("tila0.lam");
    {
        KAIKKI_data d(Path("Vaskila"));
        ASSERT_EQ(d.OpenProject(SavedProject("tila0.lam")), 0);
        d.structure->calculationMode = 0;
        ASSERT_EQ(d.SaveProject(path), 0);
    }
    auto savedMode = [&] {
        KAIKKI_data back(Path("Vaskila"));
        EXPECT_EQ(back.OpenProject(path), 0);
        return back.structure->calculationMode;
    };
    {
        Tuusilampoform& started = Start(path);
        EXPECT_EQ(started.Data().structure->calculationMode, 0);
        EXPECT_EQ(started.MitalasketaanCB.ItemIndex(), 0);
        started.Tallenna2Click();
        EXPECT_EQ(savedMode(), 0);
    }
    window.reset();
    Tuusilampoform& w = Start();
    EXPECT_EQ(w.MitalasketaanCB.ItemIndex(), 1);
    services.files.QueueOpen(path);
    w.Avaa1Click();
    EXPECT_EQ(w.Data().structure->calculationMode, 0);
    EXPECT_EQ(w.MitalasketaanCB.ItemIndex(), 0);
    // Without a project the language file decides.
    window.reset();
    EXPECT_EQ(Start(Path("puuttuu.lam")).MitalasketaanCB.ItemIndex(), 1);
}

// A project whose every layer is left out opens saying that nothing is computed, the results say
// why, and it saves as it came; the outputs still need an included layer.
TEST_F(MainWindowTest, ProjectWithoutAnIncludedLayerOpensSaysWhyAndSaves) {
    const std::string path = Path("pois.lam");
    {
        KAIKKI_data d(Path("Vaskila"));
        ASSERT_EQ(d.OpenProject(SavedProject("pois.lam")), 0);
        d.structure->Row(0)->SetInt(TKerrosVektori::kIncluded, 0);
        ASSERT_EQ(d.SaveProject(path), 0);
    }
    Tuusilampoform& w = Start();
    services.messages.shown.clear();
    services.files.QueueOpen(path);
    w.Avaa1Click();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("Yksikään kerros ei ole mukana laskennassa"), std::string::npos)
        << services.messages.shown[0].text;
    EXPECT_NE(w.StaticText4.Caption().find("yksikään kerros ei ole mukana laskennassa"), std::string::npos)
        << w.StaticText4.Caption();
    fs::remove(path);
    services.messages.shown.clear();
    w.Tallenna2Click();
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.shown[0].text;
    EXPECT_TRUE(fs::exists(path));
    w.Tulostimelle1Click();
    EXPECT_EQ(services.messages.shown.back().text, "2001/14");
}

// What the reader passed over and a value outside what the dialogs take are told in one notice.
// What the reader left out or passed over (a layer whose style marks it left out, bytes after the
// end block) and the stored values the dialogs would not take (a humidity of 150 %, a tab in a
// case name) are told in the one notice at open.
TEST_F(MainWindowTest, WhatTheReaderDidNotKeepIsToldInTheOneNotice) {
    const std::string path = Path("lisa.lam");
    int layers = 0;
    {
        KAIKKI_data d(Path("Vaskila"));
        ASSERT_EQ(d.OpenProject(SavedProject("lisa.lam")), 0);
        d.cases->Row(0)->SetDouble(TLjaKvektori::kIndoorHumidity, 150.0);
        d.cases->Row(0)->SetText(TLjaKvektori::kName, "Tammi\tkuu");
        ASSERT_EQ(d.structure->CopyLayer(0, 0), 0);
        layers = d.structure->count;
        d.structure->Row(0)->SetInt(TKerrosVektori::kStyle, 10000);
        std::string image = d.ProjectImage();
        image += "roskaa";
        std::ofstream(path, std::ios::binary) << image;
    }
    Tuusilampoform& w = Start();
    services.messages.shown.clear();
    services.files.QueueOpen(path);
    w.Avaa1Click();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const std::string& text = services.messages.shown[0].text;
    EXPECT_NE(text.find("Loppulohkon jälkeen on 6 tavua, joita ei lueta eikä tallenneta."), std::string::npos) << text;
    EXPECT_NE(text.find("- Lohko 111 (kerrokset), rivi 1"), std::string::npos) << text;
    EXPECT_NE(text.find("jätettiin pois"), std::string::npos) << text;
    EXPECT_NE(text.find("piirtotyyli 10000"), std::string::npos) << text;
    EXPECT_NE(text.find("sisäilman suhteellinen kosteus"), std::string::npos) << text;
    EXPECT_NE(text.find("- 201/1, rivi 1: tarkasteluhetken nimi \"Tammi\tkuu\""), std::string::npos) << text;
    EXPECT_EQ(w.Data().structure->count, layers - 1);
}

TEST_F(MainWindowTest, ModeSwitchSetsViewsWeightsAndKeepsThePage) {
    Tuusilampoform& w = Start();
    AddLayer();
    TKerrosVektori& s = *w.Data().structure;
    s.weightLower = 0.3;
    s.weightUpper = 0.7;
    w.PageControl1.SetActivePage(&w.TabSheet2);
    w.MitalasketaanCB.SetItemIndex(0);
    w.MitalasketaanCBChange();
    EXPECT_EQ(s.calculationMode, 0);
    EXPECT_DOUBLE_EQ(s.weightLower, 1.0);
    EXPECT_DOUBLE_EQ(s.weightUpper, 1.0);
    EXPECT_EQ(w.KuvanSisaltoCB.ItemIndex(), 6);
    EXPECT_FALSE(w.KuvanSisaltoCB.Enabled());
    EXPECT_FALSE(w.SBTNgm3.Visible());
    EXPECT_TRUE(w.Chart1.Visible());
    EXPECT_EQ(w.PageControl1.ActivePage(), &w.TabSheet2);
    w.MitalasketaanCB.SetItemIndex(1);
    w.MitalasketaanCBChange();
    EXPECT_DOUBLE_EQ(s.weightUpper, 0.0);
    EXPECT_EQ(w.KuvanSisaltoCB.ItemIndex(), 0);
    EXPECT_TRUE(w.KuvanSisaltoCB.Enabled());
    EXPECT_TRUE(w.TarkasteluHetkiCB.Visible());
    EXPECT_TRUE(w.TulosKuvaPB.Visible());
    EXPECT_FALSE(w.Chart1.Visible());
}

TEST_F(MainWindowTest, SelectedNodeUnitMarksAndButtonBar) {
    Tuusilampoform& w = Start();
    bool can = false;
    w.TulosSGSelectCell(0, 2, can);
    EXPECT_TRUE(can);
    EXPECT_EQ(w.Data().structure->selectedNode, -1);  // no layers: no node
    AddLayer();
    const struct {
        int row, node;
    } rows[] = {{1, 0}, {4, 3}, {9, 3}};  // one layer: nodes 0..3, the last row selects the last node
    for (const auto& r : rows) {
        w.TulosSGSelectCell(0, r.row, can);
        EXPECT_EQ(w.Data().structure->selectedNode, r.node) << r.row;
    }

    w.SetVapourUnit(3);
    EXPECT_TRUE(w.PAMlukuvastus1.Checked());
    EXPECT_FALSE(w.gmNhlp1.Checked());
    w.SetThermalUnit(5);  // out of range: stored, nothing checked
    EXPECT_EQ(w.Data().structure->conductivityUnit, 5);
    EXPECT_FALSE(w.WmK1.Checked() || w.m2KWvastus1.Checked());
    w.m2KWvastus1.Click();
    EXPECT_EQ(w.Data().structure->conductivityUnit, 2);
    EXPECT_TRUE(w.m2KWvastus1.Checked());

    // The bar undocked, so that its width is the one set here.
    w.Panel3.SetAlign(platform::Dock::None);
    w.Panel3.SetWidth(466);
    w.Panel3Resize();
    EXPECT_EQ(w.LisaaKerros.Left(), 4);
    EXPECT_EQ(w.MuutaKerros.Left(), 106);
    EXPECT_EQ(w.PoistaKerros.Left(), 208);
    EXPECT_EQ(w.PintaVastus.Left(), 312);
    EXPECT_EQ(w.MuutaKerros.Width(), 100);
    EXPECT_EQ(w.PintaVastus.Width(), 150);
    w.Panel3.SetWidth(150);
    w.Panel3Resize();  // too narrow: the buttons stay
    EXPECT_EQ(w.PintaVastus.Left(), 312);
}

// A set name pasted beyond what the field takes typed is cut with a word; one a file gave longer
// may be edited within its own length.
TEST_F(MainWindowTest, PastedSetNameBeyondTheFieldIsCutAndTold) {
    Tuusilampoform& w = Start();
    services.messages.shown.clear();
    w.KaudenNimiE.SetText(std::string(300, 'p'));
    EXPECT_EQ(w.KaudenNimiE.Text(), std::string(200, 'p'));
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find(": enintään 200 merkkiä.\nTeksti on lyhennetty 200 merkkiin."),
              std::string::npos)
        << services.messages.shown[0].text;
}

// Values far beyond what is typed (a file may hold them) show in a form that fits: the structure
// grid, the status bar and the surface-resistance dialog, which keeps the stored value on OK.
TEST_F(MainWindowTest, LargeAndSmallValuesShowInAFormThatFits) {
    Tuusilampoform& w = Start();
    AddLayer();
    TKerrosVektori& s = *w.Data().structure;
    s.rsi = 1e100;
    s.rse = 1e-100;
    s.deltaU = 1e100;
    w.RefreshStructure();
    EXPECT_EQ(w.TietojenPaikka.Cells(1, 1), "1.000e+100 W/m2K");
    EXPECT_EQ(w.TietojenPaikka.Cells(1, 2), "1.000e-100 m2K/W");
    EXPECT_EQ(w.TietojenPaikka.Cells(1, 3), "1.000e+100 m2K/W");
    EXPECT_EQ(w.StatusBar1.PanelText(0), "2001/8 = 1.000e+100 W/m2K");
    std::string shownRsi, shownDeltaU;
    services.modal.Script<TPintavastuksetFRM>([&](TPintavastuksetFRM& d) {
        shownRsi = d.Edit2.Text();
        shownDeltaU = d.Edit11.Text();
        d.Button2.Click();
    });
    platform::Form::New<TPintavastuksetFRM>(&w, 0, &w.Data())->ShowModal();
    platform::App().ProcessMessages();
    EXPECT_EQ(shownRsi, "1.000e+100");
    EXPECT_EQ(shownDeltaU, "1.000e+100");
    EXPECT_EQ(s.rsi, 1e100);
    EXPECT_EQ(s.rse, 1e-100);
    EXPECT_EQ(s.deltaU, 1e100);
}

// A stored humidity of 150 % (the dialogs take up to 100 %) opens, is kept, and is named in one
// notice with what the dialogs take; a project of typed values opens without it.
TEST_F(MainWindowTest, StoredValuesOutsideTheTypedRulesAreToldAtOpen) {
    const std::string plain = SavedProject("tavallinen.lam");
    {
        KAIKKI_data d(Path("Vaskila"));
        ASSERT_EQ(d.OpenProject(plain), 0);
        d.cases->Row(0)->SetDouble(TLjaKvektori::kIndoorHumidity, 150.0);
        ASSERT_EQ(d.SaveProject(Path("kostea.lam")), 0);
    }
    Tuusilampoform& w = Start();
    services.messages.shown.clear();
    services.files.QueueOpen(plain);
    w.Avaa1Click();
    EXPECT_TRUE(services.messages.shown.empty()) << services.messages.shown[0].text;
    services.files.QueueOpen(Path("kostea.lam"));
    w.Avaa1Click();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const std::string& text = services.messages.shown[0].text;
    EXPECT_NE(text.find("sisäilman suhteellinen kosteus"), std::string::npos) << text;
    EXPECT_NE(text.find("150"), std::string::npos) << text;
    EXPECT_NE(text.find("0.0001 ... 100 %"), std::string::npos) << text;
    EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(w.Data().cases->Row(0)->Double(TLjaKvektori::kIndoorHumidity), 150.0);
}

TEST_F(MainWindowTest, OlderFormatNameIsSavedAsProjectOnlyWhenConfirmed) {
    Tuusilampoform& w = Start();
    AddLayer();
    w.KaudenNimiE.SetText("Sarja\r\nkaksi\trivi\u00e4");
    services.messages.QueueAnswer(platform::AnswerCancel);
    EXPECT_FALSE(w.SaveProject(Path("vanha.INP")));
    EXPECT_EQ(services.messages.shown.back().text, "2001/21\n\n" + Path("vanha.lam"));
    EXPECT_FALSE(fs::exists(Path("vanha.lam")));
    services.messages.QueueAnswer(platform::AnswerOk);
    EXPECT_TRUE(w.SaveProject(Path("vanha.inp")));
    EXPECT_TRUE(fs::exists(Path("vanha.lam")));
    EXPECT_FALSE(fs::exists(Path("vanha.inp")));
    EXPECT_EQ(w.Data().cases->setName, "Sarja  kaksi\trivi\u00e4");  // the file keeps the tab

    // The new name was never offered in a save dialog: a project already there is replaced only
    // after a second question, and "Ei" leaves it byte for byte.
    std::string before;
    ASSERT_TRUE(platform::ReadTextFile(Path("vanha.lam"), before));
    AddLayer(50.0);
    services.messages.QueueAnswer(platform::AnswerOk);
    services.messages.QueueAnswer(platform::AnswerNo);
    EXPECT_FALSE(w.SaveProject(Path("vanha.inp")));
    EXPECT_NE(services.messages.shown.back().text.find("on jo olemassa"), std::string::npos);
    std::string after;
    ASSERT_TRUE(platform::ReadTextFile(Path("vanha.lam"), after));
    EXPECT_EQ(after, before);
    services.messages.QueueAnswer(platform::AnswerOk);
    services.messages.QueueAnswer(platform::AnswerYes);
    EXPECT_TRUE(w.SaveProject(Path("vanha.inp")));
    ASSERT_TRUE(platform::ReadTextFile(Path("vanha.lam"), after));
    EXPECT_NE(after, before);
}

TEST_F(MainWindowTest, RecentListWithTooManyOrVanishedPathsIsHarmless) {
    std::filesystem::create_directories(folder_.Dir());
    {
        std::ofstream out(folder_.Dir() / "lastfiles.dat");
        out << "[ ==== 11 ==== ]\n";
        for (int i = 1; i <= 6; ++i) out << Path("poissa" + std::to_string(i) + ".lam") << "\n";
        out << "[ ==== 999 ==== ]\n";
    }
    Tuusilampoform& w = Start();
    EXPECT_TRUE(w.ViimeisinFile4.Visible());
    EXPECT_EQ(w.ViimeisinFile1.Caption(), "poissa1.lam");
    const std::string caption = w.Caption();
    // The file is gone, or is a folder now: it is named, and nothing else happens.
    fs::create_directory(Path("poissa3.lam"));
    for (auto click : {&Tuusilampoform::ViimeisinFile2Click, &Tuusilampoform::ViimeisinFile3Click}) {
        services.messages.shown.clear();
        (w.*click)();
        EXPECT_EQ(w.Caption(), caption);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        const std::string& text = services.messages.shown[0].text;
        EXPECT_EQ(text.find("Tiedostoa ei voitu lukea:\n" + Path(click == &Tuusilampoform::ViimeisinFile2Click
                                                                      ? "poissa2.lam"
                                                                      : "poissa3.lam")),
                  0u)
            << text;
        EXPECT_TRUE(text.find("Tiedostoa ei ole.") != std::string::npos ||
                    text.find("Nimellä on kansio") != std::string::npos)
            << text;
    }
    AddLayer();
    services.files.QueueSave(Path("uusi.lam"));
    w.Tallennanimell1Click();
    EXPECT_EQ(Recent().size(), 4u);
    EXPECT_EQ(Recent().front(), Path("uusi.lam"));
}

// A person's session: a new project, two layers through the dialogs, a case from a file, the
// results in Pa, a report, the project saved, a new one, and the saved one back from the list.
// Through the window's own grids: the results grid with its condensation column, and the project
// texts typed into every row, the building's name in the first.
TEST_F(MainWindowTest, EndToEndFromNewProjectToReopenedProject) {
    Tuusilampoform& w = Start();
    w.Uusi1Click();
    auto layer = [&](const std::vector<std::string>& cells, bool last) {
        services.modal.Script<TLisaaKerrosDLG>([cells](TLisaaKerrosDLG& d) {
            for (size_t i = 0; i < cells.size(); ++i) d.kerrostiedGRID.UserEditCell(2, static_cast<int>(i) + 1, cells[i]);
            d.LisaaOrMuuta.Click();
        });
        if (last) {
            services.modal.Script<TKerrosPaikka>([](TKerrosPaikka& p) {
                p.RadioButton2.UserClick();
                p.Button1.Click();
            });
        }
        w.LisaaKerrosClick();
    };
    layer({"Vaneri", "10", "0.13", "3.6e-6", "0", "0"}, false);
    layer({"Mineraalivilla", "150", "0.04", "7.2e-4", "0", "0"}, true);
    ASSERT_EQ(w.Data().structure->count, 2);
    EXPECT_EQ(w.Data().structure->GetText(0, 0), std::string("Vaneri"));

    std::ofstream(Path("talvi.csv")) << "[Testi]\nTalvijakso;0;0;50;50;-1\nTalvi;-10;20;80;50;1440\n";
    services.files.QueueOpen(Path("talvi.csv"));
    w.HaeFromDBClick();
    ASSERT_EQ(w.Data().cases->count, 1);
    w.SBTNpaClick();
    EXPECT_EQ(w.StatusText(0), "2001/8 = 0.250 W/m2K");
    std::string head, row3;
    for (int c = 0; c < w.TulosSG.ColCount(); ++c) {
        head += w.TulosSG.Cells(c, 0) + "|";
        row3 += w.TulosSG.Cells(c, 3) + "|";
    }
    EXPECT_EQ(head, "411/1|411/2|3001/3|3001/4|411/5|411/12|");
    // Node, T, saturation and actual pressure Pa, RH, and the condensation over the 1440 h, g/m2
    // (the saturation table beside the program holds the formula's values at whole degrees).
    EXPECT_EQ(row3, "2|-9.12|280|1101|100.0|6100.47|");

    const std::vector<std::string> texts = {"Rivitalo Koivukuja 3", "Insinööritoimisto Oy", "Ulkoseinä US1",
                                            "US-1"};
    EXPECT_EQ(w.LisatietoGrid.Row(), 0);
    for (int r = 0; r < 4; ++r) w.LisatietoGrid.UserEditCell(1, r, texts[r]);
    const std::string project = Path("seina.lam");
    services.files.QueueSave(project);
    w.Tallennanimell1Click();
    std::vector<std::string> grid;
    for (int r = 0; r < w.KerrosTaulukko.RowCount(); ++r) grid.push_back(w.KerrosTaulukko.Cells(1, r));
    w.Uusi1Click();
    EXPECT_EQ(w.Data().structure->count, 0);
    w.ViimeisinFile1Click();
    EXPECT_EQ(w.Data().structure->count, 2);
    EXPECT_EQ(w.Data().currentFileName, project);
    std::vector<std::string> again;
    for (int r = 0; r < w.KerrosTaulukko.RowCount(); ++r) again.push_back(w.KerrosTaulukko.Cells(1, r));
    EXPECT_EQ(again, grid);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(w.Data().projectTexts->Text(r), texts[r]);
        EXPECT_EQ(w.LisatietoGrid.Cells(1, r), texts[r]);
        EXPECT_EQ(w.LisatietoGrid.Cells(0, r), Id(501, r + 3));
    }
}

TEST_F(MainWindowTest, CalculationSettingsChangeTheStructureOnlyOnOk) {
    Tuusilampoform& w = Start();
    AddLayer();
    TKerrosVektori& s = *w.Data().structure;
    services.modal.Script<TAsetuksetFRM>([](TAsetuksetFRM& d) {
        d.RadioButton2.UserClick();
        d.PeruutaBTN.Click();
    });
    w.Laskentaasetukset1Click();
    EXPECT_EQ(s.bridgeArrangement, 1);
    services.modal.Script<TAsetuksetFRM>([](TAsetuksetFRM& d) {
        d.RadioButton3.UserClick();
        d.okBTN.Click();
    });
    w.Laskentaasetukset1Click();
    EXPECT_EQ(s.bridgeArrangement, 3);
}

}  // namespace
