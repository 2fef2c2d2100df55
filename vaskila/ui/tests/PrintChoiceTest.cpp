// The dialog that chooses between the energy sheet and the report of one climate case, driven
// through the scripted services as a user would.
#include "vaskila/ui/TTulValDlg.h"

#include "common/ProgramProfile.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using vuitest::Id;

// A data root with three named climate cases; its vocabulary has the dialog's section unless told.
class PrintChoice : public ::testing::Test {
protected:
    explicit PrintChoice(bool withSection = true) : data("/nonexistent/Vaskila"), folder_("vaskila_printchoice") {
        if (withSection)
            vuitest::WriteLanguageFile(folder_.Dir() / "lang001.dat", {1401, 3001}, 6, {});
        else
            vuitest::WriteLanguageFile(folder_.Dir() / "lang001.dat", {3001}, 6, {});
        data.vocabulary->LoadMain((folder_.Dir() / "lang001.dat").string());
        for (const char* name : {"Tammikuu", "Helmikuu", "Maaliskuu"}) {
            const char* texts[] = {name};
            const double values[] = {-10.0, 20.0, 80.0, 40.0, 744.0};
            data.cases->AddRow(texts, values, nullptr);
        }
        data.cases->currentCase = 1;
    }

    // Runs the dialog with the main window's preset of 1 and the script; returns the choice.
    int Run(const std::function<void(TTulValDlg&)>& script) {
        services.modal.Script<TTulValDlg>(script);
        int choice = 1;
        platform::Form::New<TTulValDlg>(&window, &choice, &data)->ShowModal();
        platform::App().ProcessMessages();
        return choice;
    }

    ProgramScope scope{Program::Vaskila};
    platform::TestServices services;
    KAIKKI_data data;
    suite_test::ScratchFolder folder_;
    platform::Form window;
};

class PrintChoiceWithoutTexts : public PrintChoice {
protected:
    PrintChoiceWithoutTexts() : PrintChoice(false) {}
};

// Every way out of the dialog and what the caller, who preset 1, gets back.
TEST_F(PrintChoice, EachWayOutWritesTheChoice) {
    struct Case {
        const char* what;
        std::function<void(TTulValDlg&)> act;
        int expected;
        bool listEnabled;
    };
    const Case cases[] = {
        {"the current case", [](TTulValDlg& d) { d.Button1.Click(); }, 2, true},
        {"the third case",
         [](TTulValDlg& d) {
             d.ComboBox1.UserSelect(2);
             d.Button1.Click();
         },
         3, true},
        {"energy after choosing a case",
         [](TTulValDlg& d) {
             d.ComboBox1.UserSelect(2);
             d.RadioButton2.UserClick();
             d.Button1.Click();
         },
         0, false},
        {"energy, then one case again",
         [](TTulValDlg& d) {
             d.RadioButton2.UserClick();
             d.RadioButton1.UserClick();
             d.ComboBox1.UserSelect(0);
             d.Button1.Click();
         },
         1, true},
        {"cancel after choosing energy",
         [](TTulValDlg& d) {
             d.RadioButton2.UserClick();
             d.Button2.Click();
         },
         -1, false},
        // Escape, Alt+F4 or the window manager: the preset 1 must not print the first case.
        {"closed without a button", [](TTulValDlg&) {}, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> items;
        int shown = -2;
        bool caseChosen = false, labelEnabled = false, listEnabled = false;
        const int choice = Run([&](TTulValDlg& d) {
            for (int i = 0; i < d.ComboBox1.Items().Count(); ++i) items.push_back(d.ComboBox1.Items()[i]);
            shown = d.ComboBox1.ItemIndex();
            caseChosen = d.RadioButton1.Checked() && !d.RadioButton2.Checked();
            c.act(d);
            labelEnabled = d.Label1.Enabled();
            listEnabled = d.ComboBox1.Enabled();
        });
        EXPECT_EQ(choice, c.expected);
        EXPECT_EQ(items, (std::vector<std::string>{"Tammikuu", "Helmikuu", "Maaliskuu"}));
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(caseChosen);
        EXPECT_EQ(labelEnabled, c.listEnabled);
        EXPECT_EQ(listEnabled, c.listEnabled);
    }
}

// A current case that names no case shows the first one chosen; with no case at all, OK on the
// one-case choice must not read as the energy sheet.
TEST_F(PrintChoice, CurrentCaseOutsideTheSetShowsTheFirst) {
    for (int current : {-1, 3}) {
        SCOPED_TRACE(current);
        data.cases->currentCase = current;
        int shown = -2;
        const int choice = Run([&](TTulValDlg& d) {
            shown = d.ComboBox1.ItemIndex();
            d.Button1.Click();
        });
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(choice, 1);
    }
    data.cases->Clear();
    int items = -1;
    const int choice = Run([&](TTulValDlg& d) {
        items = d.ComboBox1.Items().Count();
        d.Button1.Click();
    });
    EXPECT_EQ(items, 0);
    EXPECT_EQ(choice, -1);
}

TEST_F(PrintChoice, CaptionsComeFromTheLanguageFile) {
    std::vector<std::string> captions;
    Run([&](TTulValDlg& d) {
        captions = {d.Caption(),         d.RadioButton1.Caption(), d.RadioButton2.Caption(),
                    d.Label1.Caption(),  d.Button1.Caption(),      d.Button2.Caption()};
        d.Button2.Click();
    });
    EXPECT_EQ(captions, (std::vector<std::string>{Id(1401, 1), Id(1401, 2), Id(1401, 3), Id(1401, 4),
                                                  Id(1401, 5), Id(1401, 6)}));
}

TEST_F(PrintChoiceWithoutTexts, FormCaptionsStayWithoutTheSection) {
    std::vector<std::string> captions;
    Run([&](TTulValDlg& d) {
        captions = {d.Caption(), d.RadioButton1.Caption(), d.RadioButton2.Caption(), d.Label1.Caption()};
        d.Button2.Click();
    });
    EXPECT_EQ(captions, (std::vector<std::string>{"Mit\xE4 tulostetaan ?", "L\xE4mp\xF6tila- ja kosteuslaskelmat",
                                                  "Energiankulutuslaskelmat", "Tulostettava tarkasteluhetki:"}));
}

}  // namespace
