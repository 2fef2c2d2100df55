// One session of a person with the main window, through its handlers and scripted dialogs, on a
// scratch copy of the laid-out installation: the template chosen at start, a heated space and its
// wall added, the certificate settings, the study model with zone I, a printout, and the project
// saved, replaced by a new one and opened again with the same tree and the same yearly results.

#include "kalvoneri/ui/TEnerKulForm.h"
#include "kalvoneri/ui/TMainForm.h"
#include "kalvoneri/ui/TNoHeatForm.h"
#include "kalvoneri/ui/TPohjaMallitFRM.h"
#include "kalvoneri/ui/TProjektiTiedotFRM.h"
#include "kalvoneri/ui/TRakosaForm.h"
#include "kalvoneri/ui/tests/UiFixture.h"
#include "platform/core/TextFile.h"

#include <filesystem>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;
using kalvoneri_test::kInstall;

class MainWindowSession : public kalvoneri_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (IsSkipped()) return;
        // The installation's data files; the programs themselves are left out and a stand-in
        // takes the report program's place.
        program = fs::path(Scratch()) / "Kalvoneri";
        fs::create_directories(program);
        for (const auto& entry : fs::recursive_directory_iterator(kInstall)) {
            const fs::path target = program / fs::relative(entry.path(), kInstall);
            if (entry.is_directory()) {
                fs::create_directories(target);
            } else if (entry.path().filename() != "Kalvoneri" && entry.path().filename() != "Previewer") {
                fs::copy_file(entry.path(), target);
            }
        }
        fs::create_directories(program / "previewer");
        ASSERT_TRUE(platform::WriteTextFile((program / "previewer" / "Previewer").string(), "#!/bin/sh\nexit 0\n"));
        fs::permissions(program / "previewer" / "Previewer", fs::perms::owner_all);
        platform::App().SetExeName((program / "Kalvoneri").string());
        platform::App().SetParams({});
    }
    void TearDown() override {
        if (form) {
            form->OnCloseQuery = nullptr;
            form->Close();
            form.reset();
        }
        UiTest::TearDown();
    }

    platform::TreeView& Tree() { return form->HierarkiaPuu; }
    // Every node of the shown tree: level, icon and text.
    std::vector<std::string> Dump() {
        std::vector<std::string> out;
        std::function<void(platform::TreeNode*)> walk = [&](platform::TreeNode* n) {
            out.push_back(std::string(2 * n->Level(), ' ') + std::to_string(n->ImageIndex()) + " " + n->Text());
            for (int i = 0; i < n->Count(); ++i) walk(n->Item(i));
        };
        for (int t = 0; t < Tree().TopCount(); ++t) walk(Tree().Top(t));
        return out;
    }
    std::vector<std::string> BothTrees() {
        form->SelectGroup(TMainForm::kTemperatureTree);
        std::vector<std::string> all = Dump();
        form->SelectGroup(TMainForm::kModelTree);
        const std::vector<std::string> model = Dump();
        all.insert(all.end(), model.begin(), model.end());
        return all;
    }
    // The building's yearly figure of a result row, kWh.
    double Year(int code) const {
        double out[15] = {};
        form->data->resultsKwh.GetRow(code, 0, out);
        return out[0];
    }
    std::map<int, double> YearlyRows() const {
        std::map<int, double> rows;
        for (int code : {733, 600, 728, 734}) rows[code] = Year(code);
        return rows;
    }
    void PressKey(int key) { form->HierarkiaPuuKeyDown(key, platform::Shift{}); }

    fs::path program;
    std::unique_ptr<TMainForm> form;
};

TEST_F(MainWindowSession, TemplateEditSettingsStudyPrintSaveNewAndOpen) {
    constexpr int kInsert = 45;
    form = std::make_unique<TMainForm>(nullptr);
    form->Show();
    ASSERT_EQ(form->recalculations, 1);

    // The first tick offers the templates; the first is the detached house.
    services.modal.Script<TPohjaMallitFRM>([](TPohjaMallitFRM& d) { d.Button1.Click(); });
    form->Timer1.Tick();
    ASSERT_EQ(form->activeType, TMainForm::kModelTree);
    EXPECT_EQ(form->data->projectFile.fileName, "");
    const int spaces = form->data->spaces.count;
    const double houseTotal = Year(734);
    ASSERT_GT(houseTotal, 0.0);

    // Insert on the heading of the heated spaces adds one.
    services.modal.Script<TNoHeatForm>([](TNoHeatForm& d) {
        d.NoHeatNameE.SetText("Autotalli");
        d.RakenneTilavuusE.SetText("90");
        d.NoHeatm3E.SetText("75");
        d.PintaAlam2E.SetText("30");
        d.okBTN.Click();
    });
    Tree().SetSelected(Tree().Top(0));
    PressKey(kInsert);
    ASSERT_EQ(form->data->spaces.count, spaces + 1);
    const int garage = form->data->spaces.FindByName("Autotalli");
    ASSERT_GE(garage, 0);

    // And its wall, through Insert on the space's component heading.
    services.modal.Script<TRakosaForm>([](TRakosaForm& d) {
        d.Edit1.SetText("Ulkoseinä");
        d.RakosaRyhmaCB.UserSelect(1);  // exterior walls
        d.Edit2.SetText("0.5");
        d.Edit3.SetText("60");
        d.OKnappi.Click();
    });
    platform::TreeNode* garageNode = Tree().Top(0)->Item(garage);
    ASSERT_NE(garageNode, nullptr);
    ASSERT_EQ(garageNode->Text(), "Autotalli");
    Tree().SetSelected(garageNode->Item(0));
    PressKey(kInsert);
    EXPECT_EQ(form->data->components.CountInSpace(garage, -1), 1);
    EXPECT_GT(Year(734), houseTotal);

    // The certificate settings, accepted, recalculate.
    int before = form->recalculations;
    services.modal.Script<TProjektiTiedotFRM>([](TProjektiTiedotFRM& d) { d.okBTN.Click(); });
    form->Projektintiedot1Click();
    EXPECT_EQ(form->recalculations, before + 1);

    // The study model, then the default weather data of zone I.
    form->LaskentaMalliCB.SetItemIndex(1);
    form->LaskentaMalliCBChange();
    EXPECT_EQ(form->data->calculationModel, 1);
    form->LataavyhykkeenIoletusstiedot1Click();
    EXPECT_EQ(form->data->climateZone, 1);
    EXPECT_DOUBLE_EQ(form->data->parameters.GetDouble(241), -26.0);
    EXPECT_EQ(form->activeType, TMainForm::kTemperatureTree);

    // The yearly energy view printed: the files for the report program, which is started.
    ASSERT_NE(form->results, nullptr);
    ASSERT_TRUE(form->results->ChooseView(734));
    form->results->Tulostalaskelmat1Click();
    for (const char* name : {"pict1.bmp", "file1.rtf", "file2.rtf", "file3.rtf", "printout.dat"})
        EXPECT_TRUE(fs::exists(program / "previewer" / name)) << name;
    ASSERT_EQ(services.shell.started.size(), 1u);
    EXPECT_EQ(fs::path(services.shell.started[0].program).filename(), "Previewer");

    // Saved under a name without extension, replaced by a new model, opened again.
    const std::vector<std::string> trees = BothTrees();
    const std::map<int, double> rows = YearlyRows();
    services.files.QueueSave(Scratch() + "/talli");
    form->FileSaveAs();
    const std::string saved = Scratch() + "/talli.ene";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(form->data->projectFile.fileName, saved);

    form->FileNew();
    EXPECT_EQ(form->data->spaces.FindByName("Autotalli"), -1);
    EXPECT_NE(BothTrees(), trees);

    services.files.QueueOpen(saved);
    form->FileOpen();
    EXPECT_EQ(form->data->projectFile.fileName, saved);
    // The hidden log shows the file's text, line for line.
    EXPECT_EQ(form->RichEdit1.Lines().Count(), form->data->projectFile.lines.Count());
    EXPECT_EQ(BothTrees(), trees);
    EXPECT_EQ(YearlyRows(), rows);
    EXPECT_DOUBLE_EQ(form->data->parameters.GetDouble(241), -26.0);
    // Only the location reminder of the model switch was shown.
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Varmista että säätiedot vastaavat sijaintipaikkakuntaa");
}

}  // namespace
