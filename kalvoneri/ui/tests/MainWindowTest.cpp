// The main window on the laid-out installation: start-up, the template offer, the dispatch of the
// tree commands, the file commands and closing.

#include "kalvoneri/ui/TAsetuksetFRM.h"
#include "kalvoneri/ui/TIvSyotto2.h"
#include "kalvoneri/ui/TLjaKryhmaDLG.h"
#include "kalvoneri/ui/TEnerKulForm.h"
#include "kalvoneri/ui/TMainForm.h"
#include "kalvoneri/ui/TNoHeatForm.h"
#include "kalvoneri/ui/TPaaTiedotFRM.h"
#include "kalvoneri/ui/TPohjaMallitFRM.h"
#include "kalvoneri/ui/TProjektiTiedotFRM.h"
#include "kalvoneri/ui/TRakosaForm.h"
#include "kalvoneri/ui/TSlaiteDLG.h"
#include "kalvoneri/ui/TSunRyhmaDLG.h"
#include "kalvoneri/ui/tests/UiFixture.h"
#include "platform/core/StringList.h"
#include "platform/core/cp1252.h"
#include "platform/core/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>

namespace {

using kalvoneri_test::kInstall;

class MainWindow : public kalvoneri_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (IsSkipped()) return;
        platform::App().SetExeName(kInstall + "/Kalvoneri");
        platform::App().SetParams({});
    }
    void TearDown() override {
        Stop();
        platform::App().SetParams({});
        UiTest::TearDown();
    }
    // A scratch copy of the shipped detached-house template.
    std::string Example(const std::string& name = "talo.ene") {
        const std::string path = Scratch() + "/" + name;
        std::filesystem::copy_file(kInstall + "/mallit/omakotitalo.ene", path);
        return path;
    }
    void Stop() {
        if (!form) return;
        form->OnCloseQuery = nullptr;  // no exit question while the test ends
        form->Close();
        form.reset();
    }
    void Start(std::vector<std::string> params = {}) {
        platform::App().SetParams(std::move(params));
        form = std::make_unique<TMainForm>(nullptr);
        form->Show();
    }
    void SelectNode(int index) { form->HierarkiaPuu.SetSelected(form->HierarkiaPuu.Item(index)); }
    // The messages shown, but for the question about unsaved changes that DropChanges answered.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : services.messages.shown)
            if (m.text.find("tallentamattomia muutoksia") == std::string::npos) texts.push_back(m.text);
        return texts;
    }
    // The next command that replaces the model may let the changes made here go.
    void DropChanges() {
        if (form->HasUnsavedChanges()) services.messages.QueueAnswer(platform::AnswerYes);
    }

    // Every dialog the commands open closes at once, as by its close box.
    void CloseEveryDialog() {
        for (const char* name : {"TAsetuksetFRM", "TPaaTiedotFRM", "TProjektiTiedotFRM", "TLjaKryhmaDLG",
                                 "TSunRyhmaDLG", "TNoHeatForm"})
            services.modal.Script(name, [](platform::ModalTarget& t) { t.CloseModal(); });
    }
    // The weather data in the window's project: every temperature and radiation value.
    static std::vector<double> Weather(const KaikkiData& d) {
        std::vector<double> out;
        for (const ZELvektori* t : {static_cast<const ZELvektori*>(&d.periods), static_cast<const ZELvektori*>(&d.radiation)})
            for (int r = 0; r < t->count; ++r)
                for (int c = 0; c < 4; ++c) out.push_back(t->GetDouble(r, c));
        return out;
    }
    // The weather data a zone's file gives in a calculation model.
    std::vector<double> ZoneWeather(int model, int zone) {
        KaikkiData d;
        d.NewModel(kInstall + "/Kalvoneri");
        d.calculationModel = model;
        d.LoadWeatherData(zone);
        return Weather(d);
    }
    void ChooseModel(int model) { form->LaskentaMalliCB.UserSelect(model); }

    std::unique_ptr<TMainForm> form;
};

TEST_F(MainWindow, StartUpShowsTemperatureTreeAndResultsOnce) {
    const std::string example = Example();
    Start({example});
    EXPECT_EQ(form->data->projectFile.fileName, example);
    EXPECT_EQ(form->activeType, TMainForm::kTemperatureTree);
    EXPECT_EQ(form->AlkioRyhmaCB.ItemIndex(), 0);
    EXPECT_EQ(form->AlkioRyhmaCB.Items().Count(), 2);
    EXPECT_GT(form->HierarkiaPuu.Count(), 0);
    ASSERT_NE(form->results, nullptr);
    EXPECT_EQ(form->results->State(), platform::WindowState::Maximized);
    EXPECT_EQ(form->recalculations, 1);
    // The caption names the project, as every file command leaves it.
    const std::string caption = form->Caption();
    EXPECT_EQ(caption.rfind(Text(11, 3) + " ", 0), 0u) << caption;
    EXPECT_NE(caption.find("talo.ene"), std::string::npos) << caption;
    EXPECT_TRUE(form->Timer1.Enabled());

    // The first tick offers the templates once; cancelled, the argument's project stays.
    services.modal.Script<TPohjaMallitFRM>([](TPohjaMallitFRM& d) { d.Button2.Click(); });
    form->Timer1.Tick();
    form->Timer1.Tick();
    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_EQ(services.modal.shown.size(), 1u);
    EXPECT_EQ(form->data->projectFile.fileName, example);
    EXPECT_EQ(form->Caption(), caption);
}

// A chooser left without templates says which file it lacks; one with templates says nothing.
TEST_F(MainWindow, AnEmptyTemplateChooserNamesTheCatalogue) {
    Start();
    const std::string problem = "Tiedostoa ei voitu lukea:\n/x/mallit.dat\n\nTiedostoa ei ole.";
    form->data->templateCatalogueProblem = problem;
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "with templates");
        if (empty) form->data->templateCatalogue.Clear();
        services.messages.shown.clear();
        int listed = -1;
        services.modal.Script<TPohjaMallitFRM>([&](TPohjaMallitFRM& d) {
            listed = d.ListBox1.Items().Count();
            d.Button2.Click();
        });
        form->OpenTemplate();
        EXPECT_EQ(listed == 0, empty);
        if (!empty) {
            EXPECT_TRUE(services.messages.shown.empty());
            continue;
        }
        ASSERT_EQ(MessageTexts().size(), 1u);
        EXPECT_EQ(MessageTexts()[0].rfind(problem, 0), 0u) << MessageTexts()[0];
    }
}

TEST_F(MainWindow, ShortArgumentIsIgnored) {
    Start({"a.en"});
    EXPECT_EQ(form->data->projectFile.fileName, "");
}

TEST_F(MainWindow, ChosenTemplateShowsModelTreeAndSaveAsksForName) {
    Start();
    services.modal.Script<TPohjaMallitFRM>([](TPohjaMallitFRM& d) { d.Button1.Click(); });
    form->OpenTemplate();
    EXPECT_EQ(form->activeType, TMainForm::kModelTree);
    EXPECT_EQ(form->AlkioRyhmaCB.ItemIndex(), 1);
    EXPECT_EQ(form->data->projectFile.fileName, "");
    EXPECT_GT(form->data->components.count, 0);  // the template's walls, roof and windows
    EXPECT_GT(form->RichEdit1.Lines().Count(), 0);
    EXPECT_EQ(form->recalculations, 2);
    // The project is named as a new one is until it is saved.
    const std::string unnamed = Text(11, 3) + " " + Text(11, 4);
    EXPECT_EQ(form->Caption(), unnamed);
    form->FileNew();
    EXPECT_EQ(form->Caption(), unnamed);
    form->OpenTemplate();
    EXPECT_EQ(form->Caption(), unnamed);

    services.files.QueueSave(Scratch() + "/oma.txt");
    form->FileSave();
    ASSERT_EQ(services.files.requests.size(), 1u);
    // A name without the project extension gets it.
    EXPECT_EQ(form->data->projectFile.fileName, Scratch() + "/oma.ene");
    EXPECT_TRUE(std::filesystem::exists(Scratch() + "/oma.ene"));
    EXPECT_NE(form->Caption().find("oma.ene"), std::string::npos);
}

TEST_F(MainWindow, RefusedDeletesShowTheirMessageAndChangeNothing) {
    Start();
    // The temperature tree: its only group cannot go.
    SelectNode(1);
    int key = 46;  // Delete acts as the button does
    form->HierarkiaPuuKeyDown(key, platform::Shift{});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{Text(31, 9)});
    EXPECT_EQ(form->data->periods.GroupCount(), 2);

    // The combined tree: the only heated space cannot go.
    services.messages.shown.clear();
    form->AlkioRyhmaCB.SetItemIndex(1);
    form->AlkioRyhmaCBChange();
    ASSERT_EQ(form->activeType, TMainForm::kModelTree);
    SelectNode(1);
    const int spaces = form->data->spaces.count;
    form->PoistaNappiClick();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{Text(31, 3)});
    EXPECT_EQ(form->data->spaces.count, spaces);
    EXPECT_EQ(form->recalculations, 1);
}

TEST_F(MainWindow, FailedSaveKeepsNameAndSaysWhichFile) {
    const std::string example = Example();
    Start({example});
    const std::string caption = form->Caption();
    const std::string blocked = Scratch() + "/puuttuva/kansio/talo.ene";
    form->data->projectFile.fileName = blocked;
    form->FileSave();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find(blocked), std::string::npos);
    EXPECT_EQ(form->data->projectFile.fileName, blocked);
    EXPECT_EQ(form->Caption(), caption);
}

TEST_F(MainWindow, OpenRejectsOtherFilesAndExitAsksFirst) {
    Start();
    const std::string other = Scratch() + "/muu.txt";
    services.files.QueueOpen(other);
    form->FileOpen();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Tiedostoformaatti vanha tai tuntematon!!!"});

    const std::string example = Example();
    services.files.QueueOpen(example);
    form->FileOpen();
    EXPECT_EQ(form->data->projectFile.fileName, example);
    EXPECT_NE(form->Caption().find("talo.ene"), std::string::npos);
    EXPECT_GT(form->RichEdit1.Lines().Count(), 0);

    // A project as it was opened closes without a question, the results window before it.
    services.messages.shown.clear();
    form->FileExit();
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(form->results, nullptr);
    EXPECT_EQ(form->data->projectFile.fileName, example);
}

// OK in a dialog without a change leaves nothing unsaved: no question follows at "Aloita uusi".
TEST_F(MainWindow, OkWithoutAChangeLeavesTheModelAsOpened) {
    for (const char* name : {"omakotitalo.ene", "kerrostalo.ene"}) {
        SCOPED_TRACE(name);
        Stop();
        Start({kInstall + "/mallit/" + name});
        services.modal.Script<TAsetuksetFRM>([](TAsetuksetFRM& d) { d.OKnappi.Click(); });
        services.modal.Script<TPaaTiedotFRM>([](TPaaTiedotFRM& d) { d.okBTN.Click(); });
        services.modal.Script<TProjektiTiedotFRM>([](TProjektiTiedotFRM& d) { d.okBTN.Click(); });
        services.modal.Script<TNoHeatForm>([](TNoHeatForm& d) { d.okBTN.Click(); });
        services.modal.Script<TRakosaForm>([](TRakosaForm& d) { d.OKnappi.Click(); });
        services.modal.Script<TIvSyotto2>([](TIvSyotto2& d) { d.OKnappi.Click(); });
        services.modal.Script<TSlaiteDLG>([](TSlaiteDLG& d) { d.OKnappi.Click(); });
        services.modal.Script<TLjaKryhmaDLG>([](TLjaKryhmaDLG& d) { d.OKnappi.Click(); });
        services.modal.Script<TSunRyhmaDLG>([](TSunRyhmaDLG& d) { d.OKnappi.Click(); });
        for (const char* period : {"TKosteusjalampo", "TSateily1DLG"})
            services.modal.Script(period, [](platform::ModalTarget& t) { t.CloseModal(); });
        form->Laskentaasetukset1Click();
        form->Projektinptiedot1Click();
        if (form->data->calculationModel == 0) form->Projektintiedot1Click();
        EXPECT_FALSE(form->HasUnsavedChanges()) << "a settings dialog";
        for (int tree : {0, 1}) {
            form->AlkioRyhmaCB.SetItemIndex(tree);
            form->AlkioRyhmaCBChange();
            for (int i = 0; i < form->HierarkiaPuu.Count(); ++i) {
                form->HierarkiaPuu.SetSelected(form->HierarkiaPuu.Item(i));
                form->MuutaNappiClick();
                EXPECT_FALSE(form->HasUnsavedChanges()) << form->HierarkiaPuu.Item(i)->Text();
            }
        }
        EXPECT_TRUE(MessageTexts().empty()) << MessageTexts()[0];
    }
}

// Every command that replaces the model asks first when the model has changes not saved, with a
// question whose Enter and Escape keep the work; an unchanged or saved model goes without one.
TEST_F(MainWindow, CommandsThatDropTheModelAskOnlyForUnsavedChanges) {
    const std::string example = Example();
    struct Command {
        const char* what;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"Aloita uusi", [this] { form->FileNew(); }},
        {"Avaa", [this, example] {
             services.files.QueueOpen(example);
             form->FileOpen();
         }},
        {"mallipohja", [this] {
             services.modal.Script<TPohjaMallitFRM>([](TPohjaMallitFRM& d) { d.Button1.Click(); });
             form->OpenTemplate();
         }},
        {"Lopeta", [this] { form->FileExit(); }},
    };
    const std::string renamed = "Muutettu tila";
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        Stop();
        Start({example});
        services.messages.shown.clear();

        // Changed and not saved: No (what Escape answers) keeps the model as it is.
        form->data->spaces.Row(0)->SetText(0, (renamed + " " + c.what).c_str());
        ASSERT_TRUE(form->HasUnsavedChanges());
        services.messages.QueueAnswer(platform::AnswerNo);
        if (std::string(c.what) == "Avaa") form->FileOpen();  // asked before the file dialog opens
        else c.run();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(services.messages.shown[0].enter, platform::MessageDefault::Decline);
        EXPECT_NE(services.messages.shown[0].text.find("menetetään"), std::string::npos);
        EXPECT_EQ(std::string(form->data->spaces.GetText(0, 0)), renamed + " " + c.what);
        EXPECT_EQ(form->data->projectFile.fileName, example);
        EXPECT_NE(form->results, nullptr);

        // Saved: the command goes on without a question.
        form->FileSave();
        EXPECT_FALSE(form->HasUnsavedChanges());
        services.messages.shown.clear();
        c.run();
        EXPECT_TRUE(services.messages.shown.empty()) << services.messages.shown[0].text;
    }
    // Yes lets the changes go.
    Stop();
    Start({example});
    form->data->spaces.Row(0)->SetText(0, renamed.c_str());
    services.messages.QueueAnswer(platform::AnswerYes);
    form->FileNew();
    EXPECT_STRNE(form->data->spaces.GetText(0, 0), renamed.c_str());
    EXPECT_EQ(form->data->projectFile.fileName, "");
    EXPECT_FALSE(form->HasUnsavedChanges());
}

}  // namespace

namespace {

// Every shipped weather file holds the group counts that a zone's defaults may replace.
TEST_F(MainWindow, ShippedWeatherFilesHoldTheDefaultGroupCounts) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kInstall)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Saatiedot_", 0) != 0 || name.size() != 16) continue;
        ++files;
        data.calculationModel = name[10] - '1';
        data.LoadWeatherData(name[11] - '0');
        EXPECT_EQ(data.periods.GroupCount(), TMainForm::kDefaultTemperatureGroups) << name;
        EXPECT_EQ(data.radiation.GroupCount(), TMainForm::kDefaultRadiationGroups) << name;
    }
    EXPECT_GT(files, 0);
}

TEST_F(MainWindow, ZoneDefaultsOnlyForDefaultGroupCounts) {
    Start();
    form->data->calculationModel = 1;  // the study model has every zone
    form->LoadZoneWeather(4, true);
    EXPECT_DOUBLE_EQ(form->data->parameters.GetDouble(241), -38.0);
    EXPECT_EQ(form->activeType, TMainForm::kTemperatureTree);
    EXPECT_TRUE(services.messages.shown.empty());

    form->data->radiation.DeleteGroup(0);
    form->LoadZoneWeather(1, true);
    EXPECT_EQ(services.messages.shown.size(), 1u);
    EXPECT_DOUBLE_EQ(form->data->parameters.GetDouble(241), -38.0);
}

}  // namespace

namespace {

TEST_F(MainWindow, OpenAcceptsAnyCaseOfTheExtensionAndARejectedFileKeepsTheOpenProject) {
    Start();
    const std::string upper = Example("TALO.ENE");
    services.files.QueueOpen(upper);
    form->FileOpen();
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(form->data->projectFile.fileName, upper);
    ASSERT_GT(form->data->components.count, 0);

    // Unsaved work in the open project, then a file that only claims to be a project, and an empty
    // one: the message names each, and the project, its name, caption and file image stay.
    form->data->components.Row(0)->SetDouble(rakosa::kU, 0.5);
    const int components = form->data->components.count;
    const std::string caption = form->Caption();
    const std::vector<std::string> image = form->data->projectFile.lines.Lines();
    const std::string log = form->RichEdit1.Text();
    const std::string fake = Scratch() + "/vale.ene";
    ASSERT_TRUE(platform::WriteTextFile(fake, "ei projekti\n"));
    const std::string empty = Scratch() + "/tyhja.ene";
    ASSERT_TRUE(platform::WriteTextFile(empty, ""));
    // The project with a wall's area of -110 m2, which the component dialog would refuse.
    const std::string negative = Scratch() + "/negatiivinen.ene";
    {
        KaikkiData other;
        ASSERT_EQ(other.LoadProject(upper, nullptr), 1);
        int wall = 0;
        while (wall < other.components.count && other.components.GetInt(wall, rakosa::kGroup) != 2) ++wall;
        ASSERT_LT(wall, other.components.count);
        // The save writes no model its check refuses: the file gets the row as another program
        // could write it.
        ASSERT_EQ(other.SaveProject(negative), 0);
        const std::string valid = KaikkiData::RowLine(other.components, wall);
        other.components.Row(wall)->SetDouble(rakosa::kArea, -110.0);
        EXPECT_EQ(other.SaveProject(Scratch() + "/ei.ene"), -1);
        std::string text;
        ASSERT_TRUE(platform::ReadTextFile(negative, text));
        const std::size_t at = text.find(valid + "\n");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, valid.size(), KaikkiData::RowLine(other.components, wall));
        ASSERT_TRUE(platform::WriteTextFile(negative, text));
    }
    // A link that goes round in a loop, and a file beyond what the reader takes (a sparse one).
    const std::string loop = Scratch() + "/silmukka.ene";
    std::filesystem::create_symlink(loop, loop);
    const std::string large = Scratch() + "/suuri.ene";
    ASSERT_TRUE(platform::WriteTextFile(large, "x"));
    std::filesystem::resize_file(large, platform::StringList::kMaxFileBytes + 1);
    for (const std::string& path : {fake, empty, negative, loop, large}) {
        SCOPED_TRACE(path);
        services.messages.shown.clear();
        services.files.QueueOpen(path);
        DropChanges();
        form->FileOpen();
        ASSERT_EQ(MessageTexts().size(), 1u);
        EXPECT_EQ(MessageTexts()[0].rfind("Tiedostoa ei voitu lukea:\n" + path + "\n\n", 0), 0u) << MessageTexts()[0];
        const char* reason = path == empty      ? "Tiedosto on tyhjä."
                             : path == negative ? "Tiedostossa on arvo, jota ohjelma ei hyväksy:\nOsion 401 rivi "
                             : path == loop     ? "Symbolinen linkki kiertää kehää"
                             : path == large    ? "Tiedosto on liian suuri (33 Mt): ohjelma lukee tällaisesta tiedostosta enintään 32 Mt."
                                                : "Tiedostoformaatti vanha tai tuntematon";
        EXPECT_NE(MessageTexts()[0].find(reason), std::string::npos) << MessageTexts()[0];
        if (path == negative) {
            EXPECT_NE(MessageTexts()[0].find("pinta-ala on -110; sallittu on 0 ... 1e+36 m2, enintään 3 desimaalia"), std::string::npos);
        }
        EXPECT_NE(MessageTexts()[0].find("Avoin malli on ennallaan."), std::string::npos);
        EXPECT_EQ(form->data->projectFile.fileName, upper);
        EXPECT_EQ(form->data->projectFile.lines.Lines(), image);
        EXPECT_EQ(form->data->components.count, components);
        EXPECT_DOUBLE_EQ(form->data->components.GetDouble(0, rakosa::kU), 0.5);
        EXPECT_EQ(form->Caption(), caption);
        EXPECT_EQ(form->RichEdit1.Text(), log);
    }
}

TEST_F(MainWindow, ATemplateThatCannotBeReadKeepsTheOpenProject) {
    const std::string example = Example();
    Start({example});
    form->data->components.Row(0)->SetDouble(rakosa::kU, 0.5);
    const std::string caption = form->Caption();
    // The catalogue's first template, as the chooser finds it beside the program, is damaged.
    const std::string damaged = Scratch() + "/rikki.ene";
    ASSERT_TRUE(platform::WriteTextFile(damaged, "[ ==== 1 ==== ]\n6\n"));
    const std::string relative = std::filesystem::relative(damaged, kInstall).string();
    form->data->templateCatalogue.ReplaceLine(201, 1, relative);
    services.modal.Script<TPohjaMallitFRM>([](TPohjaMallitFRM& d) { d.Button1.Click(); });
    DropChanges();
    form->OpenTemplate();
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0].rfind("Tiedostoa ei voitu lukea:\n", 0), 0u);
    EXPECT_NE(MessageTexts()[0].find("Tiedostoformaatti vanha tai tuntematon"), std::string::npos);
    EXPECT_NE(MessageTexts()[0].find("rikki.ene"), std::string::npos);
    EXPECT_EQ(form->data->projectFile.fileName, example);
    EXPECT_DOUBLE_EQ(form->data->components.GetDouble(0, rakosa::kU), 0.5);
    EXPECT_EQ(form->Caption(), caption);
    EXPECT_EQ(form->recalculations, 1);
}

// A project with a parameter line that does not parse is refused naming the line, what is wrong
// and what is allowed, rather than opened without the line (a save would then lose the key):
// through "Avaa" the open model stays, from the command line a new model starts.
TEST_F(MainWindow, AParameterLineThatDoesNotParseRefusesTheProjectNamingIt) {
    std::string text;
    ASSERT_TRUE(platform::ReadTextFile(kInstall + "/mallit/omakotitalo.ene", text));
    const std::size_t at = text.find("\n246;5.00000\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 14, "\n246;abc\n");
    const std::string damaged = Scratch() + "/vajaa.ene";
    ASSERT_TRUE(platform::WriteTextFile(damaged, text));
    const std::string named = "Osion 705 rivi 27: poistoilman lämpötila (avain 246) on \"abc\", ei luku; sallittu on ";

    Start();
    const std::string before = form->data->projectFile.fileName;
    services.files.QueueOpen(damaged);
    form->FileOpen();
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find(named), std::string::npos) << MessageTexts()[0];
    EXPECT_NE(MessageTexts()[0].find("Avoin malli on ennallaan."), std::string::npos) << MessageTexts()[0];
    EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(form->data->projectFile.fileName, before);
    TearDown();

    services.messages.shown.clear();
    Start({damaged});
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find(named), std::string::npos) << MessageTexts()[0];
    EXPECT_NE(form->data->projectFile.fileName, damaged);

    // A sound file says nothing.
    services.messages.shown.clear();
    services.files.QueueOpen(Example());
    form->FileOpen();
    EXPECT_TRUE(services.messages.shown.empty());
}

// A project file that ends early opens with a message naming the parts it lacks; those parts
// start from a new model, not from the project that was open, and the caption still names the
// file, so the message warns before a save over it.
TEST_F(MainWindow, AProjectCutShortNamesTheMissingPartsAndStartsThemAfresh) {
    std::string whole;
    ASSERT_TRUE(platform::ReadTextFile(kInstall + "/mallit/omakotitalo.ene", whole));
    const std::string beforeRadiation = whole.substr(0, whole.find("[ ==== 302 ==== ]"));
    const std::string fromRadiation =
        "säteilyryhmät\nrakenneosat\nilmanvaihto ja lämmin käyttövesi\nsähkölaitteet\nenergian hinta, "
        "hyötysuhde "
        "ja lämpökuormien hyödyntäminen\nvaluutta\ntulostusasetukset\nenergiatodistuksen "
        "perustiedot\nlaskennan "
        "asetukset\ntulosteen tekstit\nenergiatodistuksen huomiot\nenergiatodistuksen toimenpide-ehdotukset\n"
        "järjestelmien tarkastusvuodet\nkulutustiedot";
    const std::string keep =
        " Jos tallennat mallin samalle tiedostolle, ne häviävät siitäkin; tallenna "
        "tarvittaessa uudella nimellä.";
    const struct {
        const char* name;
        std::string file;
        std::string message;  // %s: the file's path
    } cases[] = {
        {"before the radiation groups", beforeRadiation,
         "Tiedosto %s päättyy kesken. Siitä puuttuvat:\n\n" + fromRadiation +
             "\n\nNämä osat alkavat uuden mallin arvoista tai tyhjinä. Myös osa \"lämpötilaryhmät ja "
             "jaksot\" voi "
             "olla vajaa." +
             keep},
        {"before the location", whole.substr(0, whole.find("[ ==== 727 ==== ]")),
         "Tiedosto %s päättyy kesken. Siitä puuttuvat:\n\nkulutustiedot\n\nNämä osat alkavat uuden mallin "
         "arvoista "
         "tai tyhjinä. Myös osa \"järjestelmien tarkastusvuodet\" voi olla vajaa." +
             keep},
        // The template's first 254 lines: a consumption-data section of one line is whole, as a
        // project-text section of any number of lines is.
        {"the consumption data of one line", whole.substr(0, whole.find('\n', whole.find("[ ==== 727 ==== ]") + 18) + 1), ""},
    };
    Start({Example()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The open project has an address and a floor area of its own that the cut file lacks.
        form->data->projectTexts.ReplaceLine(101, 1, "Edellinen osoite");
        form->data->parameters.Set(204, 555.0);
        services.messages.shown.clear();
        const std::string cut = Scratch() + "/vajaa.ene";
        ASSERT_TRUE(platform::WriteTextFile(cut, c.file));
        services.files.QueueOpen(cut);
        DropChanges();
        form->FileOpen();
        std::string want = c.message;
        for (std::size_t at; (at = want.find("%s")) != std::string::npos;) want.replace(at, 2, cut);
        EXPECT_EQ(MessageTexts(), want.empty() ? std::vector<std::string>{} : std::vector<std::string>{want});
        EXPECT_EQ(form->data->projectFile.fileName, cut);
        EXPECT_NE(form->Caption().find("vajaa.ene"), std::string::npos);
        const bool textsRead = c.file.find("[ ==== 704 ==== ]") != std::string::npos;
        EXPECT_STREQ(form->data->projectTexts.Line(101, 1),
                     textsRead ? "Esimerkki: yksikerroksinen omakotitalo" : " ");
        EXPECT_EQ(form->data->parameters.GetDouble(204), 100.0);
    }
    // The shipped templates are whole.
    for (const char* name : {"omakotitalo.ene", "kerrostalo.ene"}) {
        services.messages.shown.clear();
        services.files.QueueOpen(kInstall + "/mallit/" + name);
        DropChanges();
        form->FileOpen();
        EXPECT_TRUE(MessageTexts().empty()) << name << ": " << MessageTexts()[0];
    }
}

TEST_F(MainWindow, SaveAsWritesTheProjectExtensionAndAFailedSaveKeepsTheFile) {
    Start();
    // "p" becomes p.ene, which "p.txt" wrote: replaced only after a question (the dialog asked
    // about "p", not about p.ene).
    for (const char* name : {"p.txt", "p", "q.Ene"}) {
        SCOPED_TRACE(name);
        if (std::string(name) == "p") services.messages.QueueAnswer(platform::AnswerYes);
        services.files.QueueSave(Scratch() + "/" + name);
        form->FileSaveAs();
        EXPECT_TRUE(services.files.requests.back().overwritePrompt);
    }
    EXPECT_TRUE(std::filesystem::exists(Scratch() + "/p.ene"));
    EXPECT_FALSE(std::filesystem::exists(Scratch() + "/p"));
    EXPECT_FALSE(std::filesystem::exists(Scratch() + "/p.txt"));
    EXPECT_TRUE(std::filesystem::exists(Scratch() + "/q.Ene"));
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find(Scratch() + "/p.ene on jo olemassa"), std::string::npos);
    services.messages.shown.clear();
    // Ei keeps the other project byte for byte, and the open project keeps its name.
    const std::string other = Scratch() + "/toinen.ene";
    ASSERT_TRUE(platform::WriteTextFile(other, "toinen projekti\n"));
    services.messages.QueueAnswer(platform::AnswerNo);
    services.files.QueueSave(Scratch() + "/toinen");
    form->FileSaveAs();
    std::string otherBytes;
    ASSERT_TRUE(platform::ReadTextFile(other, otherBytes));
    EXPECT_EQ(otherBytes, "toinen projekti\n");
    EXPECT_EQ(form->data->projectFile.fileName, Scratch() + "/q.Ene");
    services.messages.shown.clear();

    // Onto a folder named like a project: a message naming it, the last saved name stays.
    const std::string folder = Scratch() + "/kansio.ene";
    std::filesystem::create_directory(folder);
    services.files.QueueSave(folder);
    form->FileSaveAs();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find(folder), std::string::npos);
    EXPECT_NE(services.messages.shown[0].text.find("Samalla nimellä on jo kansio."), std::string::npos)
        << services.messages.shown[0].text;
    EXPECT_EQ(form->data->projectFile.fileName, Scratch() + "/q.Ene");
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // A cancelled dialog saves nothing and says nothing.
    services.files.QueueCancel();
    form->FileSaveAs();
    EXPECT_EQ(services.messages.shown.size(), 1u);

    // A read-only folder (where the system enforces it: not for the superuser): the message, and
    // the project already there is not touched.
    const std::string locked = Scratch() + "/lukittu";
    std::filesystem::create_directory(locked);
    const std::string kept = locked + "/talo.ene";
    ASSERT_TRUE(platform::WriteTextFile(kept, "vanha\n"));
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool enforced = !std::ofstream(locked + "/koe").is_open();
    if (enforced) {
        services.files.QueueSave(kept);
        form->FileSaveAs();
        EXPECT_EQ(services.messages.shown.size(), 2u);
        std::string text;
        ASSERT_TRUE(platform::ReadTextFile(kept, text));
        EXPECT_EQ(text, "vanha\n");
    }
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

TEST_F(MainWindow, ZoneCommandsSetTheDesignTemperatureAndKeepTheZone) {
    Start();
    ChooseModel(1);
    ASSERT_EQ(form->data->calculationModel, 1);
    services.messages.shown.clear();
    form->AlkioRyhmaCB.UserSelect(1);
    ASSERT_EQ(form->activeType, TMainForm::kModelTree);

    form->LataavyhykkeenIIoletusstiedot1.Click();
    EXPECT_DOUBLE_EQ(form->data->parameters.GetDouble(241), -29.0);
    EXPECT_EQ(form->data->climateZone, 2);
    EXPECT_EQ(form->activeType, TMainForm::kTemperatureTree);
    EXPECT_EQ(form->AlkioRyhmaCB.ItemIndex(), 0);
    EXPECT_EQ(Weather(*form->data), ZoneWeather(1, 2));
    EXPECT_TRUE(services.messages.shown.empty());

    // With a third temperature group the defaults are refused, but the zone is still the one chosen.
    form->data->periods.CopyBaseGroup("Kellari");
    ASSERT_EQ(form->data->periods.GroupCount(), 3);
    const std::vector<double> before = Weather(*form->data);
    form->LataavyhykkeenIoletusstiedot1.Click();
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Säätietoja oletusmäärästä poikkeava määrä, vaihda säätiedot yksitellen!"});
    EXPECT_EQ(Weather(*form->data), before);
    EXPECT_DOUBLE_EQ(form->data->parameters.GetDouble(241), -29.0);
    EXPECT_EQ(form->data->climateZone, 1);
}

TEST_F(MainWindow, ZoneThreeInTheCertificateModelKeepsTheStudyZone) {
    Start();
    form->data->climateZone = 4;
    form->data->parameters.Set(241, 0.0);
    form->LataavyhykkeenIIIoletusstiedot1.Click();
    EXPECT_DOUBLE_EQ(form->data->parameters.GetDouble(241), -32.0);
    EXPECT_EQ(form->data->climateZone, 4);
    EXPECT_EQ(Weather(*form->data), ZoneWeather(0, 3));
}

TEST_F(MainWindow, CalculationModelSwitchesWeatherAndCommands) {
    Start();
    struct Enabled {
        bool zone1, zone2, zone3, zone4, power, certificate, w, ret;
        bool operator==(const Enabled&) const = default;
    };
    auto enabled = [&] {
        return Enabled{form->LataavyhykkeenIoletusstiedot1.Enabled(), form->LataavyhykkeenIIoletusstiedot1.Enabled(),
                       form->LataavyhykkeenIIIoletusstiedot1.Enabled(), form->LataavyhykkeenIVoletusstiedot1.Enabled(),
                       form->Tehonlaskennanasetukset1.Enabled(), form->Energiatodistuksenasetukset1.Enabled(),
                       form->SpeedButton9.Enabled(), form->SpeedButton8.Enabled()};
    };
    const Enabled certificate{false, false, true, false, false, true, false, true};
    const Enabled study{true, true, true, true, true, false, true, false};
    EXPECT_TRUE(enabled() == certificate);

    // To the study model with the kept zone IV: its data, and the reminder about the location.
    form->data->climateZone = 4;
    ChooseModel(1);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Varmista että säätiedot vastaavat sijaintipaikkakuntaa"});
    EXPECT_EQ(Weather(*form->data), ZoneWeather(1, 4));
    EXPECT_DOUBLE_EQ(form->data->parameters.GetDouble(241), -38.0);
    EXPECT_TRUE(enabled() == study);

    // "Aloita uusi" keeps the model and starts from zone III data, in zone III: no zone is kept
    // that the data does not show.
    DropChanges();
    form->FileNew();
    EXPECT_EQ(form->data->calculationModel, 1);
    EXPECT_EQ(form->data->climateZone, 3);
    EXPECT_DOUBLE_EQ(form->data->parameters.GetDouble(241), -32.0);
    EXPECT_EQ(Weather(*form->data), ZoneWeather(1, 3));

    // Back to the certificate model, answered No: the weather stays.
    form->LataavyhykkeenIVoletusstiedot1.Click();
    const std::vector<double> zone4 = Weather(*form->data);
    services.messages.shown.clear();
    services.messages.QueueAnswer(platform::AnswerNo);
    const int recalculations = form->recalculations;
    ChooseModel(0);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Vaihdetaanko malliin vyöhykkeen III oletussäätiedot?");
    EXPECT_EQ(form->data->calculationModel, 0);
    EXPECT_EQ(Weather(*form->data), zone4);
    EXPECT_TRUE(enabled() == certificate);
    EXPECT_EQ(form->recalculations, recalculations + 1);

    // Answered Yes: the certificate model's zone III data.
    ChooseModel(1);
    services.messages.QueueAnswer(platform::AnswerYes);
    ChooseModel(0);
    EXPECT_EQ(Weather(*form->data), ZoneWeather(0, 3));
}

TEST_F(MainWindow, DataButtonsAndSettingsOpenTheirDialogsAndRecalculate) {
    Start();
    CloseEveryDialog();
    form->data->radiation.DeleteGroup(0);
    ASSERT_EQ(form->data->radiation.GroupCount(), 0);
    struct Case {
        const char* what;
        std::function<void()> command;
        std::vector<std::string> dialogs;
        int activeType;
    };
    const std::vector<Case> cases = {
        {"temperature data", [&] { form->SpeedButton1.Click(); }, {"TLjaKryhmaDLG"}, TMainForm::kTemperatureTree},
        // Without a radiation group one is made first, then opened.
        {"radiation data", [&] { form->SpeedButton2.Click(); }, {"TSunRyhmaDLG"}, TMainForm::kTemperatureTree},
        {"heated space", [&] { form->SpeedButton3.Click(); }, {"TNoHeatForm"}, TMainForm::kModelTree},
        {"calculation settings", [&] { form->Laskentaasetukset1.Click(); }, {"TAsetuksetFRM"}, TMainForm::kModelTree},
        {"printout texts", [&] { form->Projektinptiedot1.Click(); }, {"TPaaTiedotFRM"}, TMainForm::kModelTree},
        {"certificate", [&] { form->SpeedButton8.Click(); }, {"TProjektiTiedotFRM"}, TMainForm::kModelTree},
        {"certificate menu", [&] { form->Energiatodistuksenasetukset1.Click(); }, {"TProjektiTiedotFRM"},
         TMainForm::kModelTree},
        // Disabled in the certificate model.
        {"design power", [&] { form->SpeedButton9Click(); }, {"TPaaTiedotFRM"}, TMainForm::kModelTree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.modal.shown.clear();
        const int recalculations = form->recalculations;
        c.command();
        EXPECT_EQ(services.modal.shown, c.dialogs);
        EXPECT_EQ(form->recalculations, recalculations + 1);
        EXPECT_EQ(form->activeType, c.activeType);
    }
    EXPECT_EQ(form->data->radiation.GroupCount(), 1);
    EXPECT_EQ(form->data->radiation.GetText(0, 0), Text(143, 2) + " 1");

    // Other group counts open no dialog but still show the tree and recalculate.
    form->data->periods.CopyBaseGroup("Kellari");
    services.modal.shown.clear();
    form->SpeedButton1.Click();
    form->SpeedButton2.Click();  // one radiation group: its dialog
    EXPECT_EQ(services.modal.shown, std::vector<std::string>{"TSunRyhmaDLG"});
}

TEST_F(MainWindow, ManualOpensOnlyAnExistingPdfOrHelpFileAndTheDialogsOpenTheSameFile) {
    Start();
    // A program folder of the test's own, with its manual.
    const std::string folder = Scratch();
    form->data->programPath = folder + "/Kalvoneri";
    const std::string manual = folder + "/" + Text(3101, 1);
    form->Ohjelmaohjetiedosto1.Click();
    EXPECT_TRUE(services.shell.opened.empty());  // not there yet: named
    ASSERT_FALSE(services.messages.shown.empty());
    EXPECT_NE(services.messages.shown.back().text.find(manual + "\n\nTiedostoa ei ole."), std::string::npos);
    ASSERT_TRUE(platform::WriteTextFile(manual, "%PDF-1.4\n"));
    form->Ohjelmaohjetiedosto1.Click();
    ASSERT_EQ(services.shell.opened, std::vector<std::string>{manual});

    // A help button of a dialog opens the same file.
    services.modal.Script<TAsetuksetFRM>([](TAsetuksetFRM& d) {
        d.OHJEnappi.Click();
        d.CloseModal();
    });
    form->Laskentaasetukset1.Click();
    EXPECT_EQ(services.shell.opened, (std::vector<std::string>{manual, manual}));

    struct Case {
        const char* name;
        bool shell, help;
    };
    for (const Case& c : {Case{"Opas.PDF", true, false}, Case{"Opas.Pdf", true, false}, Case{"Opas.hlp", false, true},
                          Case{"Opas.txt", false, false}}) {
        SCOPED_TRACE(c.name);
        const std::string lang = folder + "/lang.dat";
        ASSERT_TRUE(platform::WriteTextFile(lang, std::string("[ ==== 3101 ==== ]\n") + c.name + "\n"));
        ASSERT_EQ(form->data->vocabulary.LoadMain(lang), 0);
        ASSERT_TRUE(platform::WriteTextFile(folder + "/" + c.name, "%PDF-1.4\n"));
        services.shell.opened.clear();
        services.help.requests.clear();
        form->Ohjelmaohjetiedosto1.Click();
        EXPECT_EQ(services.shell.opened.size(), c.shell ? 1u : 0u);
        ASSERT_EQ(services.help.requests.size(), c.help ? 1u : 0u);
        if (c.help) {
            EXPECT_EQ(services.help.requests[0].kind, platform::HelpRequest::Contents);
            EXPECT_EQ(services.help.requests[0].manual, folder + "/Opas.pdf");
        }
    }
}

TEST_F(MainWindow, VersionBoxAndNarrowSelectorPanel) {
    Start();
    form->Ohjelmaversio1.Click();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, Text(10, 2));
    EXPECT_EQ(services.messages.shown[0].caption, Text(10, 1));

    // The selector panel takes the left panel's width.
    form->Panel1.SetWidth(200);
    ASSERT_EQ(form->Panel2.Width(), 200);
    form->Panel2Resize();
    EXPECT_EQ(form->AlkioRyhmaCB.Width(), 190);
    EXPECT_EQ(form->LisaaNappi.Width(), 95);
    EXPECT_EQ(form->PoistaNappi.Left() + form->PoistaNappi.Width(), form->LisaaNappi.Left() + 190);
    form->Panel1.SetWidth(10);
    ASSERT_EQ(form->Panel2.Width(), 10);
    form->Panel2Resize();
    EXPECT_EQ(form->AlkioRyhmaCB.Width(), 190);
    EXPECT_EQ(form->MuutaNappi.Width(), 190);
    EXPECT_EQ(form->LisaaNappi.Width(), 95);
    EXPECT_EQ(form->PoistaNappi.Width(), 95);
}

}  // namespace

namespace {

// A second heated space with a wall of its own, appended to the window's project.
void AddSpaceWithWall(KaikkiData& d) {
    double s[tila::kDoubles] = {};
    s[tila::kVolume] = 100.0;
    s[tila::kGrossArea] = 40.0;
    s[tila::kTemperatureGroup] = 1.0;
    const int kind = tila::kHeated;
    const char* name[] = {"Autotalli"};
    d.spaces.AddRow(name, s, &kind);
    const int space = d.spaces.count - 1;
    const char* t[rakosa::kTexts] = {"Autotallin seinä", "?", "?", "?", "?"};
    double c[rakosa::kDoubles] = {};
    c[rakosa::kU] = 0.17;
    c[rakosa::kArea] = 30.0;
    c[rakosa::kPieces] = 1.0;
    const int i[rakosa::kInts] = {2, space, 1, -1, 0, 0};
    d.components.AddRow(t, c, i);
}

int WallsOf(const KaikkiData& d, int space) {
    int n = 0;
    for (int r = 0; r < d.components.count; ++r)
        if (std::string(d.components.GetText(r, 0)) == "Autotallin seinä" && d.components.GetInt(r, rakosa::kSpace) == space)
            ++n;
    return n;
}

TEST_F(MainWindow, DeletedSpaceKeepsOrDropsItsComponentsAsAnswered) {
    struct Case {
        int answer;
        int keptWithoutSpace;
        std::vector<std::string> messages;
    };
    for (const Case& c : {Case{platform::AnswerNo, 1, {Text(31, 6)}}, Case{platform::AnswerYes, 0, {}}}) {
        SCOPED_TRACE(c.answer);
        Start();
        AddSpaceWithWall(*form->data);
        form->AlkioRyhmaCB.UserSelect(1);
        const int spaces = form->data->spaces.count;
        form->HierarkiaPuu.SetSelected(form->HierarkiaPuu.Top(0)->Item(spaces - 1));
        ASSERT_NE(form->HierarkiaPuu.Selected()->Text().find("Autotalli"), std::string::npos);
        services.messages.QueueAnswer(c.answer);
        const int recalculations = form->recalculations;
        form->PoistaNappiClick();
        ASSERT_GE(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].text, Text(31, 5));
        std::vector<std::string> after = MessageTexts();
        after.erase(after.begin());
        EXPECT_EQ(after, c.messages);
        EXPECT_EQ(form->data->spaces.count, spaces - 1);
        EXPECT_EQ(WallsOf(*form->data, -1), c.keptWithoutSpace);
        EXPECT_EQ(form->data->spaces.deletedRow, -1);
        EXPECT_EQ(form->data->spaces.deletedKind, -1);
        EXPECT_EQ(form->recalculations, recalculations + 1);
        services.messages.shown.clear();
        TearDown();
    }
}

// Both answers delete the space; closing the question (Escape, or Peruuta) keeps the space and
// its rows as they were.
TEST_F(MainWindow, ClosedSpaceDeletionQuestionKeepsTheSpace) {
    Start();
    AddSpaceWithWall(*form->data);
    form->AlkioRyhmaCB.UserSelect(1);
    const int spaces = form->data->spaces.count;
    form->HierarkiaPuu.SetSelected(form->HierarkiaPuu.Top(0)->Item(spaces - 1));
    const std::vector<std::string> before = form->data->ProjectText();
    const int recalculations = form->recalculations;
    services.messages.QueueAnswer(platform::AnswerCancel);
    form->PoistaNappiClick();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(form->data->spaces.count, spaces);
    EXPECT_EQ(WallsOf(*form->data, spaces - 1), 1);
    EXPECT_EQ(form->data->ProjectText(), before);
    EXPECT_EQ(form->recalculations, recalculations);
}

// The deletion names the rows that lost the group, or says that none used it: a wall on group 0
// without an orientation takes no radiation from it and is not changed.
TEST_F(MainWindow, DeletedRadiationGroupNamesTheWindowsThatUsedItOrThatNoneDid) {
    for (const int orientation : {2, 0}) {
        SCOPED_TRACE(orientation);
        Start();
        const char* t[rakosa::kTexts] = {"Ikkuna etelään", "?", "?", "?", "?"};
        double c[rakosa::kDoubles] = {};
        c[rakosa::kU] = 1.0;
        c[rakosa::kArea] = 2.0;
        c[rakosa::kPieces] = 3.0;
        const int i[rakosa::kInts] = {rakosa::kWindowGroup, 0, 1, -1, 0, orientation};
        form->data->components.AddRow(t, c, i);
        form->ShowGroup(TMainForm::kTemperatureTree);
        form->HierarkiaPuu.SetSelected(form->HierarkiaPuu.Top(1)->Item(0));
        form->PoistaNappiClick();
        EXPECT_EQ(form->data->radiation.GroupCount(), 0);
        ASSERT_EQ(MessageTexts().size(), 1u);
        if (orientation != 0) {
            EXPECT_EQ(MessageTexts()[0],
                      "Poistettu säteilyryhmä oli käytössä. Näiltä riveiltä poistettiin säteilyryhmä ja ilmansuunta, eikä "
                      "niille nyt lasketa aurinkokuormaa:\n- rakenneosa \"Ikkuna etelään\"\n\nTarkista ne.");
        } else {
            EXPECT_EQ(MessageTexts()[0], "Poistettua säteilyryhmää ei käyttänyt mikään rakenneosa: muut tiedot eivät muuttuneet.");
        }
        // The window faces no direction any more, so it gets no radiation.
        EXPECT_EQ(form->data->components.GetInt(0, rakosa::kOrientation), 0);
        EXPECT_EQ(form->data->components.GetInt(0, rakosa::kRadiationGroup), 0);
        EXPECT_EQ(form->data->radiation.deletedGroup, -1);
        services.messages.shown.clear();
        TearDown();
    }
}

// The guide names the toolbar's buttons as the window shows them, every one and no other: the
// list after "Työkalurivin painikkeet:", without what each parenthesis says of its buttons.
TEST_F(MainWindow, TheGuideNamesTheToolbarButtonsAsTheWindowShowsThem) {
    Start();
    std::ifstream in(std::filesystem::path(SUITE_SOURCE_DIR) / "data/kalvoneri/ohje/Kalvoneri.txt");
    std::string guide((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    guide = platform::Utf8ToCp1252(guide);
    const std::string intro = "Työkalurivin painikkeet:";
    const std::size_t at = guide.find(intro);
    ASSERT_NE(at, std::string::npos);
    std::string list = guide.substr(at + intro.size(), guide.find(").", at) + 1 - at - intro.size());
    for (std::size_t open; (open = list.find('(')) != std::string::npos;) list.erase(open, list.find(')', open) + 1 - open);
    std::replace(list.begin(), list.end(), '\n', ' ');
    std::vector<std::string> named;
    std::size_t from = 0;
    while (from < list.size()) {
        std::size_t comma = list.find(',', from), ja = list.find(" ja ", from);
        const std::size_t end = std::min(comma, ja);
        std::string name = list.substr(from, end == std::string::npos ? std::string::npos : end - from);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (!name.empty()) named.push_back(name);
        from = end == std::string::npos ? list.size() : end + (end == ja ? 4 : 1);
    }
    std::vector<std::string> shown;
    for (const platform::SpeedButton* b : {&form->SpeedButton4, &form->SpeedButton6, &form->SpeedButton1, &form->SpeedButton2,
                                           &form->SpeedButton3, &form->SpeedButton9, &form->SpeedButton8})
        shown.push_back(b->Caption());
    EXPECT_EQ(named, shown);
}

TEST_F(MainWindow, InsertAndEnterActAsTheButtons) {
    Start();
    form->AlkioRyhmaCB.UserSelect(1);
    services.modal.Script("TNoHeatForm", [](platform::ModalTarget& t) { t.CloseModal(); });
    // Insert on the heading of the heated spaces: a new space's dialog.
    form->HierarkiaPuu.SetSelected(form->HierarkiaPuu.Top(0));
    int key = 45;
    form->HierarkiaPuuKeyDown(key, platform::Shift{});
    // Enter on the space: the same dialog for changing it.
    form->HierarkiaPuu.SetSelected(form->HierarkiaPuu.Top(0)->Item(0));
    key = 13;
    form->HierarkiaPuuKeyDown(key, platform::Shift{});
    // Other keys do nothing.
    key = 65;
    form->HierarkiaPuuKeyDown(key, platform::Shift{});
    EXPECT_EQ(services.modal.shown, (std::vector<std::string>{"TNoHeatForm", "TNoHeatForm"}));
    EXPECT_EQ(form->data->spaces.count, 1);
    EXPECT_TRUE(services.messages.shown.empty());
}

// Names that are no project: each leaves a new model and no crash, from the command line with a
// message naming the file, through the dialog with the format message.
TEST_F(MainWindow, UnreadableProjectsLeaveANewModel) {
    const std::string folder = Scratch() + "/kansio.ene";
    std::filesystem::create_directory(folder);
    const std::string empty = Scratch() + "/tyhja.ene";
    ASSERT_TRUE(platform::WriteTextFile(empty, ""));
    const std::string binary = Scratch() + "/binaari.ene";
    {
        std::ofstream out(binary, std::ios::binary);
        for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 37) & 0xff));
    }
    const std::string longPath = Scratch() + "/" + std::string(300, 'a') + ".ene";
    for (const std::string& path : {folder, empty, binary, Scratch() + "/puuttuu.ene", longPath}) {
        SCOPED_TRACE(path.substr(path.size() - std::min<std::size_t>(path.size(), 20)));
        Start({path});
        EXPECT_EQ(form->data->projectFile.fileName, "");
        EXPECT_EQ(form->data->spaces.count, 1);  // the new model's default space
        ASSERT_EQ(MessageTexts().size(), 1u);
        EXPECT_EQ(MessageTexts()[0].rfind("Tiedostoa ei voitu lukea:\n" + path + "\n\n", 0), 0u) << MessageTexts()[0];
        EXPECT_NE(MessageTexts()[0].find("Ohjelma aloittaa uuden mallin."), std::string::npos);
        services.messages.shown.clear();

        services.files.QueueOpen(path);
        form->FileOpen();
        ASSERT_EQ(MessageTexts().size(), 1u);
        EXPECT_EQ(MessageTexts()[0].rfind("Tiedostoa ei voitu lukea:\n" + path + "\n\n", 0), 0u) << MessageTexts()[0];
        EXPECT_EQ(form->data->projectFile.fileName, "");
        EXPECT_EQ(form->data->spaces.count, 1);
        services.messages.shown.clear();
        TearDown();
    }
}

TEST_F(MainWindow, MissingLanguageAndWeatherFilesShowNoTextAndKeepTheGroups) {
    // A program folder with nothing in it.
    platform::App().SetExeName(Scratch() + "/Kalvoneri");
    Start();
    // One message names every start file that is missing.
    ASSERT_EQ(MessageTexts().size(), 1u);
    for (const char* name : {"lang001.dat", "lang101.dat", "default.kau", "Saatiedot_13.dat"})
        EXPECT_NE(MessageTexts()[0].find(Scratch() + "/" + name + "\n\nTiedostoa ei ole."), std::string::npos) << name;
    // Its caption and words are the program's own, not the missing file's.
    EXPECT_EQ(services.messages.shown[0].caption, "Kalvoneri");
    EXPECT_NE(MessageTexts()[0].find(KaikkiData::kNoLanguage), std::string::npos);
    services.messages.shown.clear();
    EXPECT_EQ(form->Caption(), std::string(KieliSanasto::kNoText) + " " + KieliSanasto::kNoText);
    EXPECT_EQ(form->Asetukset1.Caption(), KieliSanasto::kNoText);
    EXPECT_EQ(form->Ohje1.Caption(), KieliSanasto::kNoText);

    const std::vector<double> before = Weather(*form->data);
    form->data->calculationModel = 1;
    // Without its weather file a zone changes nothing, its design temperature included.
    EXPECT_FALSE(form->LoadZoneWeather(2, false));
    EXPECT_DOUBLE_EQ(form->data->parameters.GetDouble(241), -32.0);
    EXPECT_EQ(Weather(*form->data), before);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find(Scratch() + "/Saatiedot_22.dat"), std::string::npos);
    services.messages.shown.clear();
    form->Ohjelmaohjetiedosto1.Click();
    EXPECT_TRUE(services.shell.opened.empty());
}

}  // namespace

namespace {

// A space row that cannot be read refuses the file, naming its line and what it held; the open
// model stays.
TEST_F(MainWindow, ADamagedSpaceRowRefusesTheFileNamingItsLine) {
    std::string whole;
    ASSERT_TRUE(platform::ReadTextFile(kInstall + "/mallit/omakotitalo.ene", whole));
    const std::size_t row = whole.find('\n', whole.find("[ ==== 102 ==== ]")) + 1;
    whole.replace(row, whole.find('\n', row) - row, "Rikki");
    const std::string path = Scratch() + "/rikki.ene";
    ASSERT_TRUE(platform::WriteTextFile(path, whole));
    Start();
    const int components = form->data->components.count;
    services.messages.shown.clear();
    services.files.QueueOpen(path);
    form->FileOpen();
    ASSERT_EQ(MessageTexts().size(), 1u);
    const std::string told = MessageTexts()[0];
    EXPECT_NE(told.find("Osion 102 rivi 1: riviltä puuttuu kenttä tai se on tyhjä: \"Rikki\""), std::string::npos) << told;
    EXPECT_NE(told.find("Avoin malli on ennallaan."), std::string::npos) << told;
    EXPECT_EQ(form->data->components.count, components);
}

// An older version's file opens and says so, with what its rows lacked and what was taken; it is
// not called a file that ends early.
TEST_F(MainWindow, AnOlderFileSaysWhatItsRowsLacked) {
    const std::string path = Scratch() + "/vanha.ene";
    ASSERT_TRUE(platform::WriteTextFile(path, "[ ==== 1 ==== ]\n7\n[ ==== 2 ==== ]\n20\n[ ==== 101 ==== ]\n"
                                              "Vanha;100;2000;16;0;80;8;1\n[ ==== 501 ==== ]\nIV;?;0.9;150;220;60;17;2;0;1;0\n"));
    Start();
    services.messages.shown.clear();
    services.files.QueueOpen(path);
    form->FileOpen();
    ASSERT_EQ(MessageTexts().size(), 1u);
    const std::string told = MessageTexts()[0];
    EXPECT_NE(told.find("on ohjelman vanhemman version projekti"), std::string::npos) << told;
    EXPECT_NE(told.find("ilmanvuotoluku n50 0"), std::string::npos) << told;
    EXPECT_NE(told.find("käyntiaika 0 h/vrk"), std::string::npos) << told;
    EXPECT_EQ(told.find("päättyy kesken"), std::string::npos) << told;
    EXPECT_EQ(told.find("puuttuvat"), std::string::npos) << told;
    // Nothing was lost: the notice is information, not an error.
    EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(form->data->spaces.count, 1);
}

}  // namespace
