// The main window on the laid-out installation: start-up, the template offer, the dispatch of the
// tree commands, the file commands and closing.

#include "kalvoneri/ui/TEnerKulForm.h"
#include "kalvoneri/ui/TMainForm.h"
#include "kalvoneri/ui/TPohjaMallitFRM.h"
#include "kalvoneri/ui/tests/UiFixture.h"

#include <filesystem>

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
        if (form) {
            form->OnCloseQuery = nullptr;  // no exit question while the test ends
            form->Close();
            form.reset();
        }
        platform::App().SetParams({});
        UiTest::TearDown();
    }
    // A scratch copy of the shipped detached-house template.
    std::string Example(const std::string& name = "talo.ene") {
        const std::string path = Scratch() + "/" + name;
        std::filesystem::copy_file(kInstall + "/mallit/omakotitalo.ene", path);
        return path;
    }
    void Start(std::vector<std::string> params = {}) {
        platform::App().SetParams(std::move(params));
        form = std::make_unique<TMainForm>(nullptr);
        form->Show();
    }
    void SelectNode(int index) { form->HierarkiaPuu.SetSelected(form->HierarkiaPuu.Item(index)); }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : services.messages.shown) texts.push_back(m.text);
        return texts;
    }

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
    EXPECT_EQ(form->Caption(), Text(11, 1));
    EXPECT_TRUE(form->Timer1.Enabled());

    // The first tick offers the templates once; cancelled, the argument's project stays.
    services.modal.Script<TPohjaMallitFRM>([](TPohjaMallitFRM& d) { d.Button2.Click(); });
    form->Timer1.Tick();
    form->Timer1.Tick();
    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_EQ(services.modal.shown.size(), 1u);
    EXPECT_EQ(form->data->projectFile.fileName, example);
    EXPECT_EQ(form->Caption(), Text(11, 1));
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

    // No keeps the window and the project; Yes closes it and the results window before it.
    services.messages.QueueAnswer(platform::AnswerNo);
    form->FileExit();
    EXPECT_NE(form->results, nullptr);
    services.messages.QueueAnswer(platform::AnswerYes);
    form->FileExit();
    EXPECT_EQ(form->results, nullptr);
    EXPECT_EQ(form->data->projectFile.fileName, example);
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
