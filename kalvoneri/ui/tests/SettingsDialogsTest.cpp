// The calculation settings, the project settings and the template chooser on the shipped new
// model: what they show, what OK stores and refuses, and which template path the chooser gives.

#include "kalvoneri/ui/TAsetuksetFRM.h"
#include "kalvoneri/ui/TPaaTiedotFRM.h"
#include "kalvoneri/ui/TPohjaMallitFRM.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "UiFixture.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using kalvoneri_test::UiTest;

namespace {

// Fixture helpers that open each dialog modally on the shared `data` model, with a script acting
// as the user. They also take text snapshots of a file section and of the design-condition
// parameters, for before-and-after comparisons.
class Settings : public UiTest {
protected:
    // Shows the dialog with the script acting as the user.
    void RunSettings(std::function<void(TAsetuksetFRM&)> script) {
        // The script is queued before `ShowModal`, because the modal service runs it while the
        // form is shown. Queued afterwards, it would miss this dialog.
        services.modal.Script<TAsetuksetFRM>(std::move(script));
        platform::Form::New<TAsetuksetFRM>(nullptr, 0, &data)->ShowModal();
    }
    // `mode` picks which page of the project settings is shown; the tests use 1 and 2.
    void RunProject(int mode, std::function<void(TPaaTiedotFRM&)> script) {
        services.modal.Script<TPaaTiedotFRM>(std::move(script));
        platform::Form::New<TPaaTiedotFRM>(nullptr, mode, &data)->ShowModal();
    }
    std::string RunChooser(std::function<void(TPohjaMallitFRM&)> script) {
        services.modal.Script<TPohjaMallitFRM>(std::move(script));
        // The path starts out non-empty, so a result of "" proves that the chooser itself emptied
        // it, for example on cancel or when no file line exists.
        std::string path = "not emptied";
        platform::Form::New<TPohjaMallitFRM>(nullptr, &path, &data)->ShowModal();
        return path;
    }
    std::vector<std::string> Section(const CSVTiedosto& file, int section) {
        std::vector<std::string> lines;
        // Lines of a section are numbered from 1 up to `LineCount` inclusive, so an empty section
        // gives an empty vector.
        for (int i = 1; i <= file.LineCount(section); ++i) lines.emplace_back(file.Line(section, i));
        return lines;
    }
    // Reads the ten design-condition keys as "key=value" text, so a whole set can be compared in
    // one `EXPECT_EQ` before and after a refused OK.
    std::vector<std::string> Parameters() {
        std::vector<std::string> out;
        for (int key : {241, 242, 243, 244, 245, 246, 247, 248, 251, 252})
            out.push_back(std::to_string(key) + "=" + platform::FormatShortest(data.parameters.GetDouble(key)));
        return out;
    }
};

}  // namespace

TEST_F(Settings, CalculationSettingsShowAndStore) {
    // With `tau0` set to 16, the second box must show "16" instead of a default.
    data.periods.tau0 = 16.0;
    RunSettings([&](TAsetuksetFRM& d) {
        EXPECT_EQ(d.Caption(), Text(342, 1));
        EXPECT_EQ(d.Label1.Caption(), Text(341, 7));
        EXPECT_TRUE(d.PageControl1.ActivePage() == &d.TabSheet1);
        EXPECT_EQ(d.ComboBox1.Text(), "1");
        EXPECT_EQ(d.ComboBox2.Text(), "16");
        EXPECT_EQ(d.ComboBox3.Text(), "0.07");
        // The currency list is filled from vocabulary section 343 but stays disabled, so a
        // currency is entered only as text.
        EXPECT_EQ(d.HintaYksikkoCB.Text(), "Euro");
        EXPECT_EQ(d.HintaYksikkoCB.Items().Count(), data.vocabulary.LineCount(343));
        EXPECT_FALSE(d.HintaYksikkoCB.Enabled());
        // A decimal comma is accepted: "0,9" is stored as 0.9.
        d.ComboBox1.SetText("0,9");
        d.ComboBox2.SetText("28");
        d.ComboBox3.SetText("0.125");
        d.HintaYksikkoCB.SetText(std::string(19, 'k'));  // as long as the project file keeps
        d.OKnappi.Click();
    });
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_DOUBLE_EQ(data.periods.a0, 0.9);
    EXPECT_DOUBLE_EQ(data.periods.tau0, 28.0);
    EXPECT_DOUBLE_EQ(data.energyPrice, 0.125);
    EXPECT_EQ(data.currency, std::string(19, 'k'));
    // One more is refused naming the currency, and nothing is stored.
    RunSettings([&](TAsetuksetFRM& d) {
        // The 20-character currency is refused. The a0 typed in the same OK is not stored either,
        // because a refused OK stores none of its fields.
        d.HintaYksikkoCB.SetText(std::string(20, 'k'));
        d.ComboBox1.SetText("0,5");
        d.OKnappi.Click();
        // A refusal leaves the dialog open, so the script must close it with Cancel.
        d.CANCELnappi.Click();
    });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("valuutta on 20 merkkiä pitkä"), std::string::npos);
    EXPECT_DOUBLE_EQ(data.periods.a0, 0.9);
    services.messages.shown.clear();

    // A price shown rounded keeps its stored value when only a0 changes; cancel stores nothing.
    data.energyPrice = 0.087;
    RunSettings([&](TAsetuksetFRM& d) {
        // The stored 0.087 is shown rounded to two decimals. Leaving the text as shown must not
        // store 0.09.
        EXPECT_EQ(d.ComboBox3.Text(), "0.09");
        d.ComboBox1.SetText("0.8");
        d.OKnappi.Click();
    });
    EXPECT_DOUBLE_EQ(data.energyPrice, 0.087);
    EXPECT_DOUBLE_EQ(data.periods.a0, 0.8);
    // Cancel discards the typed 0.5 and keeps the 0.8 stored above.
    RunSettings([&](TAsetuksetFRM& d) {
        d.ComboBox1.SetText("0.5");
        d.CANCELnappi.Click();
    });
    EXPECT_DOUBLE_EQ(data.periods.a0, 0.8);
}

TEST_F(Settings, CalculationSettingsRefuseBadInputNamingTheField) {
    // Each case names the field to type into by member pointer, the text to type, and the label
    // whose caption the refusal must carry.
    struct Case {
        platform::ComboBox TAsetuksetFRM::*box;
        const char* text;
        platform::Label TAsetuksetFRM::*label;  // null: accepted
    };
    using D = TAsetuksetFRM;
    // The cases pin down the edges. For a0, 0 and 100 pass while -0.1 and 100.5 fail, and so do
    // non-numbers, empty text, nan and 1e400. For tau0, 101 fails and "12,5" passes. A price of
    // 1000000 passes but 1000000.5 fails. An empty currency fails.
    const std::vector<Case> cases = {
        {&D::ComboBox1, "abc", &D::Label1},   {&D::ComboBox1, "", &D::Label1},
        {&D::ComboBox1, "nan", &D::Label1},   {&D::ComboBox1, "1e400", &D::Label1},
        {&D::ComboBox1, "100.5", &D::Label1}, {&D::ComboBox1, "-0.1", &D::Label1},
        {&D::ComboBox1, "100", nullptr},      {&D::ComboBox1, "0", nullptr},
        {&D::ComboBox2, "101", &D::Label2},   {&D::ComboBox2, "12,5", nullptr},
        {&D::ComboBox3, "abc", &D::Label3},   {&D::ComboBox3, "1000000.5", &D::Label3},
        {&D::ComboBox3, "1000000", nullptr},  {&D::HintaYksikkoCB, "", &D::Label4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The baseline is reset for each case, because accepted cases store their text. It also
        // differs from every case's text, so the checks below would catch a stray store.
        data.periods.a0 = 0.75;
        data.periods.tau0 = 15.0;
        data.energyPrice = 0.07;
        services.messages.shown.clear();
        std::string label;
        RunSettings([&](TAsetuksetFRM& d) {
            (d.*c.box).SetText(c.text);
            d.OKnappi.Click();
            // Only a refused OK leaves the dialog open. The label's caption is read while the form
            // is still shown, and then Cancel closes it.
            if (c.label) {
                label = (d.*c.label).Caption();
                d.CANCELnappi.Click();
            }
        });
        if (c.label == nullptr) {
            EXPECT_TRUE(services.messages.shown.empty());
            continue;
        }
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, label));
        EXPECT_EQ(services.messages.shown[0].caption, Text(21, 2));
        // A refused OK leaves all four stored values at the baseline, including the currency.
        EXPECT_DOUBLE_EQ(data.periods.a0, 0.75);
        EXPECT_DOUBLE_EQ(data.periods.tau0, 15.0);
        EXPECT_DOUBLE_EQ(data.energyPrice, 0.07);
        EXPECT_EQ(data.currency, "Euro");
    }
}

TEST_F(Settings, ProjectSettingsShowOnlyThePageOfTheirMode) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        RunProject(mode, [&](TPaaTiedotFRM& d) {
            // Only the page of the mode is visible and active, so mode 1 gives index 0 and mode 2
            // gives index 1.
            EXPECT_EQ(d.TabSheet1.TabVisible(), mode == 1);
            EXPECT_EQ(d.TabSheet2.TabVisible(), mode == 2);
            EXPECT_EQ(d.PageControl1.ActivePageIndex(), mode - 1);
            EXPECT_EQ(d.Caption(), Text(411, mode));
            EXPECT_EQ(d.Label12.Caption(), Text(411, 14));
            EXPECT_EQ(d.ComboBox1.Text(), "-32.0");
            EXPECT_EQ(d.ComboBox5.Text(), "21.00");
            EXPECT_EQ(d.ComboBox7.Text(), "2.0");   // 0.002 kW/m2 shown in W/m2
            EXPECT_EQ(d.ComboBox8.Text(), "0.00");  // no design flow until one is entered
            d.PeruutaBTN.Click();
        });
    }
}

TEST_F(Settings, ProjectSettingsStoreTextsAndDesignConditions) {
    // Section 100 gets a known line to show in `Memo1`. Section 101 is snapshotted because the
    // dialog does not edit it, and it must come back unchanged.
    data.projectTexts.AppendLine(100, "Vanha alku");
    const std::vector<std::string> middle = Section(data.projectTexts, 101);
    // A 100000-character line must be stored whole in section 102.
    const std::string longLine(100000, 'x');
    RunProject(2, [&](TPaaTiedotFRM& d) {
        EXPECT_EQ(d.Memo1.Lines().ToVector(), std::vector<std::string>{"Vanha alku"});
        d.Memo1.Lines().Assign({"Alku 1", "Alku 2"});
        d.Memo2.Lines().Assign({longLine});
        d.ComboBox1.SetText("-32");
        // Texts map to keys as follows: `ComboBox1` to 241, `ComboBox5` to 245, `ComboBox7` to
        // 247, `ComboBox8` to 248, `ComboBox9` to 251.
        d.ComboBox5.SetText("-31");
        d.ComboBox7.SetText("1.5");
        d.ComboBox8.SetText("0,25");
        d.ComboBox9.SetText("2.5");
        d.okBTN.Click();
    });
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(Section(data.projectTexts, 100), (std::vector<std::string>{"Alku 1", "Alku 2"}));
    EXPECT_EQ(Section(data.projectTexts, 101), middle);
    EXPECT_EQ(Section(data.projectTexts, 102), std::vector<std::string>{longLine});
    EXPECT_DOUBLE_EQ(data.parameters.GetDouble(241), -32.0);
    EXPECT_DOUBLE_EQ(data.parameters.GetDouble(245), -31.0);
    // The W/m2 texts are stored in kW/m2. For example, 1.5 becomes 0.0015, and "0,25" (decimal
    // comma) becomes 0.00025.
    EXPECT_DOUBLE_EQ(data.parameters.GetDouble(247), 0.0015);
    EXPECT_DOUBLE_EQ(data.parameters.GetDouble(248), 0.00025);
    EXPECT_DOUBLE_EQ(data.parameters.GetDouble(251), 2.5);
    RunProject(2, [&](TPaaTiedotFRM& d) {
        // Reopening shows the stored values converted back to the typed units.
        EXPECT_EQ(d.ComboBox7.Text(), "1.5");
        EXPECT_EQ(d.ComboBox8.Text(), "0.25");
        d.okBTN.Click();  // unchanged texts keep the stored values exactly
    });
    EXPECT_DOUBLE_EQ(data.parameters.GetDouble(247), 0.0015);
    EXPECT_DOUBLE_EQ(data.parameters.GetDouble(248), 0.00025);
}

// The printout texts show the empty-text marker empty and keep it when left as shown; the help
// button opens the user guide in both modes.
TEST_F(Settings, ProjectSettingsShowTheEmptyMarkerEmptyAndOhjeOpensTheGuide) {
    // A single space is the marker for an empty printout text.
    data.projectTexts.AppendLine(100, " ");
    data.projectTexts.AppendLine(102, " ");
    RunProject(1, [&](TPaaTiedotFRM& d) {
        EXPECT_EQ(d.Memo1.Text(), "");
        EXPECT_EQ(d.Memo2.Text(), "");
        // Only `Memo2` is changed, so `Memo1`, left empty as shown, must keep the marker while
        // section 102 takes the new line.
        d.Memo2.Lines().Assign({"Loppu"});
        // Help does not close the dialog, so the OK after it still stores.
        d.OhjeBTN.Click();
        d.okBTN.Click();
    });
    EXPECT_EQ(Section(data.projectTexts, 100), std::vector<std::string>{" "});
    EXPECT_EQ(Section(data.projectTexts, 102), std::vector<std::string>{"Loppu"});
    RunProject(2, [&](TPaaTiedotFRM& d) {
        d.OhjeBTN.Click();
        d.PeruutaBTN.Click();
    });
    const std::string guide = kalvoneri_test::kInstall + "/" + Text(3101, 1);
    EXPECT_EQ(services.shell.opened, (std::vector<std::string>{guide, guide}));
}

TEST_F(Settings, ProjectSettingsRefuseBadInputNamingTheField) {
    using D = TPaaTiedotFRM;
    struct Case {
        std::function<void(D&)> edit;
        platform::Label D::*label;  // null: accepted
        // For header-like printout lines, the whole message is compared exactly, not only checked
        // for the label.
        bool headerLine = false;    // refused with the rule's reason, not the label alone
    };
    // Builds an edit that types one text into one box chosen by member pointer.
    auto set = [](platform::ComboBox D::*box, const char* text) { return [box, text](D& d) { (d.*box).SetText(text); }; };
    // Sets outdoor (`ComboBox1`) and indoor (`ComboBox5`) together, because the indoor rule
    // depends on the outdoor value. With outdoor -32, indoor -31 passes in the storing test, but
    // -31.5 fails here.
    auto both = [](const char* outdoor, const char* indoor) {
        return [outdoor, indoor](D& d) {
            d.ComboBox1.SetText(outdoor);
            d.ComboBox5.SetText(indoor);
        };
    };
    const std::vector<Case> cases = {
        {set(&D::ComboBox1, "-50"), nullptr},
        {set(&D::ComboBox1, "-50.5"), &D::Label6},
        {set(&D::ComboBox1, "abc"), &D::Label6},
        {set(&D::ComboBox2, "0.01"), nullptr},
        {set(&D::ComboBox2, "0.005"), &D::Label3},
        {set(&D::ComboBox4, "1.01"), &D::Label5},
        {both("-32", "-31.5"), &D::Label7},
        {both("-32", "50"), nullptr},
        {set(&D::ComboBox5, "50.5"), &D::Label7},
        // With an outdoor temperature of 50 no indoor temperature can be above it.
        {both("50", "50"), &D::Label7},
        {both("49.5", "49.9"), &D::Label7},
        {set(&D::ComboBox6, "21.1"), &D::Label8},
        {set(&D::ComboBox7, "10"), nullptr},
        {set(&D::ComboBox7, "10.1"), &D::Label9},
        {set(&D::ComboBox8, "10000.5"), &D::Label11},
        {set(&D::ComboBox8, "nan"), &D::Label11},
        {set(&D::ComboBox9, "0.09"), &D::Label10},
        {set(&D::ComboBox10, "1e400"), &D::Label12},
        {set(&D::ComboBox10, ""), &D::Label12},
        // Printout lines that read as a section header would split the project file.
        {[](D& d) { d.Memo1.Lines().Assign({"Alku", "[ ==== 5 ==== ]"}); }, &D::Label1, true},
        {[](D& d) { d.Memo2.Lines().Assign({"[ ==== 101 ==== ] loppu"}); }, &D::Label2, true},
        {[](D& d) { d.Memo2.Lines().Assign({"Loppu", "[ ==== huom"}); }, &D::Label2, true},
    };
    // Snapshots taken once before the loop. Every refused case must leave section 100 and the
    // parameters exactly as they are here.
    const std::vector<std::string> texts = Section(data.projectTexts, 100), parameters = Parameters();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        services.messages.shown.clear();
        std::string label;
        // Even cases run in mode 1 and odd cases in mode 2, so refusals are checked from both
        // pages.
        RunProject(1 + static_cast<int>(i % 2), [&](D& d) {
            c.edit(d);
            d.okBTN.Click();
            if (c.label) {
                label = (d.*c.label).Caption();
                d.PeruutaBTN.Click();
            }
        });
        if (c.label == nullptr) {
            EXPECT_TRUE(services.messages.shown.empty());
            // An accepted case has stored its value, so the parameters are reset to keep the
            // snapshot valid for the next case.
            data.ResetParameters();
            continue;
        }
        ASSERT_EQ(services.messages.shown.size(), 1u);
        if (c.headerLine)
            EXPECT_EQ(services.messages.shown[0].text, FillIn(Text(32, 6), label));
        else
            EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, label));
        EXPECT_EQ(services.messages.shown[0].caption, Text(21, 2));
        EXPECT_EQ(Section(data.projectTexts, 100), texts);
        EXPECT_EQ(Parameters(), parameters);
    }
}

TEST_F(Settings, StoredValuesBeyondTheTypedRangeAreKeptUntilChanged) {
    // Values a file brought from beyond what the dialog takes (inside what the file keeps) stay
    // while their fields are left as shown, also on a page hidden in this mode; a field emptied is
    // refused.
    struct Case {
        int key;
        double stored;
        int mode;
        const char* text;  // null: left as shown
        platform::Label TPaaTiedotFRM::*label;
    };
    using D = TPaaTiedotFRM;
    const std::vector<Case> cases = {
        {242, 5.0, 1, nullptr, &D::Label3},
        {242, 5.0, 2, "", &D::Label3},
        {247, 0.02, 2, nullptr, &D::Label9},  // shown as 20.0 W/m2, above the 10 that may be typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        data.ResetParameters();
        data.parameters.Set(c.key, c.stored);
        services.messages.shown.clear();
        std::string label;
        RunProject(c.mode, [&](D& d) {
            // A new printout line is typed in every case, showing that an accepted OK stores the
            // texts while a refused one stores nothing.
            d.Memo1.Lines().Assign({"Uusi alku"});
            if (c.text) d.ComboBox2.SetText(c.text);
            d.okBTN.Click();
            label = (d.*c.label).Caption();
            if (c.text) d.PeruutaBTN.Click();
        });
        if (c.text) {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, label));
            EXPECT_TRUE(Section(data.projectTexts, 100).empty());
        } else {
            EXPECT_TRUE(services.messages.shown.empty());
            EXPECT_EQ(Section(data.projectTexts, 100), std::vector<std::string>{"Uusi alku"});
        }
        // Both outcomes keep the out-of-range value, because it was never retyped.
        EXPECT_DOUBLE_EQ(data.parameters.GetDouble(c.key), c.stored);
    }
    services.messages.shown.clear();
    // An a0 of 500 is above the 100 that may be typed. An OK with the field untouched keeps it,
    // while an emptied field is refused and 500 stays.
    data.periods.a0 = 500.0;
    RunSettings([&](TAsetuksetFRM& d) { d.OKnappi.Click(); });
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_DOUBLE_EQ(data.periods.a0, 500.0);
    RunSettings([&](TAsetuksetFRM& d) {
        d.ComboBox1.SetText("");
        d.OKnappi.Click();
        d.CANCELnappi.Click();
    });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_DOUBLE_EQ(data.periods.a0, 500.0);
}

TEST_F(Settings, TemplateChooserOffersTheShippedCatalogue) {
    const std::string path = RunChooser([&](TPohjaMallitFRM& d) {
        EXPECT_EQ(d.Caption(), Text(381, 1));
        EXPECT_TRUE(d.ComboBox1.Visible());
        // The category box is filled from catalogue section 100 and the list from section 101 (the
        // first category). Both start on their first entry.
        EXPECT_EQ(d.ComboBox1.Items().ToVector(), Section(data.templateCatalogue, 100));
        EXPECT_EQ(d.ComboBox1.ItemIndex(), 0);
        EXPECT_EQ(d.ListBox1.Items().ToVector(), Section(data.templateCatalogue, 101));
        EXPECT_EQ(d.ListBox1.ItemIndex(), 0);
        d.ListBox1.UserSelect(1);
        // A double-click on the list chooses like the OK button. The second item's file line gives
        // `mallit/kerrostalo.ene` under the install folder.
        d.ListBox1DblClick();
    });
    EXPECT_EQ(path, platform::JoinPath(kalvoneri_test::kInstall, "mallit/kerrostalo.ene"));
    // `LoadProject` returns 1 for the shipped template.
    EXPECT_EQ(data.LoadProject(path, nullptr), 1);
    // `Button2` empties the path instead of leaving the seed text.
    EXPECT_EQ(RunChooser([](TPohjaMallitFRM& d) { d.Button2.Click(); }), "");
}

// A listed template is handed on even when it is missing, so that the reader names it and why;
// an empty line or a template without a file line gives no path.
TEST_F(Settings, TemplateChooserHandsOnListedFilesAndNoPathForEmptyOrUnlistedOnes) {
    const std::string notProject = Scratch() + "/roskaa.ene";
    std::ofstream(notProject) << "ei projekti\n";
    // Catalogue file lines are joined to the install folder, so the scratch file is listed
    // relative to it.
    const std::string relative = std::filesystem::relative(notProject, kalvoneri_test::kInstall).string();
    // Category k takes its names from section 101+k and its files from 201+k, matched by position.
    // "Tyhjä rivi" meets an empty line, and "Ilman tiedostoa" has no fourth line in section 201.
    data.templateCatalogue.SetLines(platform::StringList(std::vector<std::string>{
        "[ ==== 100 ==== ]", "Asunnot", "Toimistot",
        "[ ==== 101 ==== ]", "Puuttuva", "Tyhjä rivi", "Roskaa", "Ilman tiedostoa",
        "[ ==== 102 ==== ]", "Toimisto",
        "[ ==== 201 ==== ]", "mallit/ei_ole.ene", "", relative,
        "[ ==== 202 ==== ]", "mallit/omakotitalo.ene"}));
    struct Case {
        int category, item;
        std::string path;
    };
    const std::vector<Case> cases = {
        {0, 0, platform::JoinPath(kalvoneri_test::kInstall, "mallit/ei_ole.ene")}, {0, 1, ""}, {0, 3, ""},
        {0, 2, platform::JoinPath(kalvoneri_test::kInstall, relative)},
        {1, 0, platform::JoinPath(kalvoneri_test::kInstall, "mallit/omakotitalo.ene")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const std::string path = RunChooser([&](TPohjaMallitFRM& d) {
            d.ComboBox1.UserSelect(c.category);
            // Changing category refills the list and puts the selection back on its first item.
            EXPECT_EQ(d.ListBox1.Items().Count(), c.category == 0 ? 4 : 1);
            EXPECT_EQ(d.ListBox1.ItemIndex(), 0);
            d.ListBox1.UserSelect(c.item);
            d.Button1.Click();
        });
        EXPECT_EQ(path, c.path);
    }
    // A file that is not a project is handed on, and the model refuses it whole.
    const std::string before = data.spaces.GetText(0, 0);
    // `LoadProject` returns 0 for the non-project file, and the first space name is left as it
    // was.
    EXPECT_EQ(data.LoadProject(platform::JoinPath(kalvoneri_test::kInstall, relative), nullptr), 0);
    EXPECT_EQ(data.spaces.GetText(0, 0), before);
}

TEST_F(Settings, TemplateChooserWithoutCategoriesOffersTheFirstList) {
    // Without section 100 the category box is hidden, and the list and files come from sections
    // 101 and 201.
    data.templateCatalogue.SetLines(platform::StringList(std::vector<std::string>{
        "[ ==== 101 ==== ]", "Omakotitalo", "[ ==== 201 ==== ]", "mallit/omakotitalo.ene"}));
    EXPECT_EQ(RunChooser([&](TPohjaMallitFRM& d) {
                  EXPECT_FALSE(d.ComboBox1.Visible());
                  EXPECT_EQ(d.ListBox1.Items().ToVector(), std::vector<std::string>{"Omakotitalo"});
                  d.Button1.Click();
              }),
              platform::JoinPath(kalvoneri_test::kInstall, "mallit/omakotitalo.ene"));
    // Nothing at all in the catalogue: nothing to choose, no path.
    data.templateCatalogue.Clear();
    EXPECT_EQ(RunChooser([&](TPohjaMallitFRM& d) {
                  EXPECT_EQ(d.ListBox1.Items().Count(), 0);
                  d.Button1.Click();
              }),
              "");
}
