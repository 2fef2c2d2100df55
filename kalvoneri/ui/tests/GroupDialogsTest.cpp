// The temperature group dialog and the radiation group dialog: carrying a changed temperature
// over to the other periods, writing and reading the database files, names, and damaged files.

#include "kalvoneri/model/RadiationDatabase.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/ui/TKosteusjalampo.h"
#include "kalvoneri/ui/TLjaKryhmaDLG.h"
#include "kalvoneri/ui/TSateily1DLG.h"
#include "kalvoneri/ui/TSunRyhmaDLG.h"
#include "platform/core/Numbers.h"
#include "platform/core/TextFile.h"
#include "UiFixture.h"

#include <filesystem>
#include <functional>
#include <vector>
#include <unistd.h>

using kalvoneri_test::UiTest;
using platform::AnswerNo;
using platform::AnswerYes;

namespace {

// Fixture for the temperature group dialog; after its SetUp the period table holds a second group,
// so tests can write to group 1 and read a file into group 2.
class GroupDialog : public UiTest {
protected:
    // When the base fixture marks the test as skipped, no group is added and the test body is
    // expected not to run.
    void SetUp() override {
        UiTest::SetUp();
        if (IsSkipped()) return;
        // Group 2 starts as a copy of the base group (group 0), so it has the same twelve periods,
        // names and hours.
        data.periods.CopyBaseGroup("Toinen ryhmä");  // group 2
    }
    // The script has to be registered before ShowModal, because the scripted modal service runs it
    // while the dialog is open; the model changes only through what the script clicks.
    void Run(int group, std::function<void(TLjaKryhmaDLG&)> script) {
        services.modal.Script<TLjaKryhmaDLG>(std::move(script));
        auto* dlg = platform::Form::New<TLjaKryhmaDLG>(nullptr, &data);
        dlg->SetGroup(&data.periods, group, &data.radiation);
        dlg->ShowModal();
    }
    // Changes period `period` of the dialog's group through the period dialog.
    void ChangePeriod(TLjaKryhmaDLG& d, int period, const char* indoor, const char* outdoor) {
        // This script is registered before the change button is clicked, so it runs inside the
        // nested period dialog. A null text leaves that field as the period dialog filled it, and
        // OK is clicked either way.
        services.modal.Script<TKosteusjalampo>([=](TKosteusjalampo& p) {
            if (indoor) p.Edit3.SetText(indoor);
            if (outdoor) p.Edit2.SetText(outdoor);
            p.okBTN.Click();
        });
        // Grid row `period` is that period, and row 0 is not a period; column 1 is the one
        // selected for editing.
        d.LjaKtaulukko.UserSelectCell(1, period);
        d.MuutaLjaK.Click();
    }
    double Indoor(int group, int p) const { return data.periods.IndoorTemperature(group, p); }
    double Outdoor(int group, int p) const { return data.periods.OutdoorTemperature(group, p); }
    // Writes straight into the model, bypassing the dialogs' range checks, so a test can plant
    // values no dialog would take, such as -60.
    void SetPeriod(int group, int p, double indoor, double outdoor) {
        const int row = data.periods.PeriodRow(group, p);
        data.periods.SetRowField(row, tarkhet::kIndoor, nullptr, &indoor, nullptr);
        data.periods.SetRowField(row, tarkhet::kOutdoor, nullptr, &outdoor, nullptr);
    }
};

// Fixture for the radiation group dialog; it adds no groups, so group 0 is the only one unless a
// test adds another.
class SunDialog : public UiTest {
protected:
    void Run(int group, std::function<void(TSunRyhmaDLG&)> script) {
        services.modal.Script<TSunRyhmaDLG>(std::move(script));
        auto* dlg = platform::Form::New<TSunRyhmaDLG>(nullptr, &data);
        // Binds the dialog to the radiation table, with the period table supplying the base
        // periods' names and hours.
        dlg->SetData(&data.radiation, &data.periods, group);
        dlg->ShowModal();
    }
};

}  // namespace

// The single queued Yes is consumed by the one question asked after the indoor value changes.
TEST_F(GroupDialog, ANewIndoorTemperatureGoesToEveryPeriodWhenAnsweredYes) {
    services.messages.QueueAnswer(AnswerYes);
    Run(1, [&](TLjaKryhmaDLG& d) {
        ChangePeriod(d, 1, "20", nullptr);
        // Checked inside the script, so the grid itself must show the carried value in column 3
        // for all twelve rows before the dialog closes.
        for (int p = 1; p <= 12; ++p) EXPECT_EQ(d.LjaKtaulukko.Cells(3, p), "20.00") << p;
    });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, Text(31, 13));
    EXPECT_EQ(services.messages.shown[0].buttons, platform::MessageButtons::YesNo);
}

// Outdoor values run from -9.5 in period 1 to 1.5 in period 12, with indoor fixed at 21.
TEST_F(GroupDialog, AnOutdoorChangeIsAddedToTheOtherPeriodsWhenAnsweredYes) {
    std::vector<double> before;
    for (int p = 1; p <= 12; ++p) {
        SetPeriod(1, p, 21.0, -10.5 + p);
        before.push_back(-10.5 + p);
    }
    services.messages.QueueAnswer(AnswerYes);
    // Period 3 was -10.5 + 3 = -7.5; typing -5.5 is a shift of +2.0, which the Yes answer adds to
    // every other period.
    Run(1, [&](TLjaKryhmaDLG& d) { ChangePeriod(d, 3, nullptr, "-5.5"); });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    // The question carries the shift itself, formatted to two decimals.
    EXPECT_EQ(services.messages.shown[0].text, Text(31, 14) + " (2.00 " + Text(31, 16) + ")");
    for (int p = 1; p <= 12; ++p) EXPECT_NEAR(Outdoor(1, p), before[p - 1] + 2.0, 1e-9) << p;
    EXPECT_EQ(Indoor(1, 5), 21.0);  // indoor untouched
}

// A shift that would take another period past what the period dialog takes shifts nothing and
// names that period and the rule; the typed value stays. A period already outside the rule (from a
// file) does not stop the shift.
TEST_F(GroupDialog, AnOutdoorShiftBeyondTheDialogsRuleShiftsNothing) {
    // Every period starts at -10, so a shift of -40 would put most of them at exactly -50, still
    // inside the typed range.
    for (int p = 1; p <= 12; ++p) SetPeriod(1, p, 21.0, -10.0);
    // Only period 2 would go past: -10.52 - 40 = -50.52, below the -50 limit.
    SetPeriod(1, 2, 21.0, -10.52);
    services.messages.QueueAnswer(AnswerYes);
    Run(1, [&](TLjaKryhmaDLG& d) {
        // The typed -50 is itself within the rule, so period 1 keeps it even though the shift is
        // refused.
        ChangePeriod(d, 1, nullptr, "-50");
        EXPECT_EQ(d.LjaKtaulukko.Cells(4, 1), "-50.00");
        EXPECT_EQ(d.LjaKtaulukko.Cells(4, 2), "-10.52");
    });
    // Two messages: the Yes/No question, then the refusal naming period 2.
    ASSERT_EQ(services.messages.shown.size(), 2u);
    const std::string told = services.messages.shown[1].text;
    EXPECT_NE(told.find("jakson 2 \"" + std::string(data.periods.GetText(data.periods.PeriodRow(1, 2), 0)) + "\""),
              std::string::npos) << told;
    // The message gives the value the shift would have produced, and the rule's allowed range as
    // text.
    EXPECT_NE(told.find("-50.52"), std::string::npos) << told;
    EXPECT_NE(told.find(valuerule::kTypedOutdoorTemperature.Allowed()), std::string::npos) << told;
    EXPECT_EQ(Outdoor(1, 1), -50.0);
    EXPECT_EQ(Outdoor(1, 2), -10.52);
    for (int p = 3; p <= 12; ++p) EXPECT_EQ(Outdoor(1, p), -10.0) << p;

    // -60 came from a file: a shift of +5 still moves every period.
    services.messages.shown.clear();
    // Period 3 is planted at -60, already outside the typed range; period 1 is at -50 from the
    // first part.
    SetPeriod(1, 3, 21.0, -60.0);
    services.messages.QueueAnswer(AnswerYes);
    // Typing -45 over -50 is a shift of +5; only the question is shown, because no period would be
    // pushed outside the rule by it.
    Run(1, [&](TLjaKryhmaDLG& d) { ChangePeriod(d, 1, nullptr, "-45"); });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    // -60 + 5 = -55, still outside the rule, but the shift goes through anyway.
    EXPECT_EQ(Outdoor(1, 3), -55.0);
    EXPECT_NEAR(Outdoor(1, 2), -5.52, 1e-9);
}

// Indoor is 20 everywhere; period 1 is at -10 and period p > 1 is at -20 + p.
TEST_F(GroupDialog, AnsweringNoThenYesShrinksEveryDifferenceByTheSameRatio) {
    for (int p = 1; p <= 12; ++p) SetPeriod(1, p, 20.0, p == 1 ? -10.0 : -20.0 + p);
    // The first question (add the shift) is answered No, so the dialog asks the second one, which
    // scales the differences, and that is answered Yes.
    services.messages.QueueAnswer(AnswerNo);
    services.messages.QueueAnswer(AnswerYes);
    Run(1, [&](TLjaKryhmaDLG& d) { ChangePeriod(d, 1, nullptr, "0"); });
    ASSERT_EQ(services.messages.shown.size(), 2u);
    // Period 1's difference from indoor goes from 30 to 20, a ratio of 2/3, shown as -33.33%.
    EXPECT_EQ(services.messages.shown[1].text, Text(31, 15) + " (-33.33%)");
    EXPECT_EQ(Outdoor(1, 1), 0.0);
    // Each to the 0.001 degrees the files keep, so the group saves and reads back as it is shown.
    for (int p = 2; p <= 12; ++p) {
        const double oldDifference = 20.0 - (-20.0 + p);
        // For example, p = 2: old difference 20 - (-18) = 38, new difference 25.333, so outdoor is
        // about -5.333; the 0.0005 tolerance is half the file's 0.001 step.
        EXPECT_NEAR(20.0 - Outdoor(1, p), oldDifference * 2.0 / 3.0, 0.0005) << p;
        EXPECT_TRUE(valuerule::kOutdoorTemperature.Accepts(Outdoor(1, p))) << p;
    }
}

// The file keeps temperatures to 0.001 degrees: a smaller change cannot be typed, and the same
// temperature typed again asks nothing.
TEST_F(GroupDialog, TheSameOutdoorTypedAgainAsksNothingAndTouchesOnlyItsPeriod) {
    // Period 1 already holds -10, so typing "-10.0" is not a change.
    SetPeriod(1, 1, 21.0, -10.0);
    const double old = Outdoor(1, 2);
    Run(1, [&](TLjaKryhmaDLG& d) { ChangePeriod(d, 1, nullptr, "-10.0"); });
    // No change means no question, and no other period is touched.
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(Outdoor(1, 1), -10.0);
    EXPECT_EQ(Outdoor(1, 2), old);
}

// The file written here is read back into group 2, so the test exercises both the save and the
// load paths.
TEST_F(GroupDialog, SavedGroupReadsBackIntoAnotherGroup) {
    // Group 1 cut to one period: Tammikuu, 744 h, 21 C indoor, -6 C outdoor.
    TarkHetVektori& t = data.periods;
    while (t.PeriodCount(1) > 1) t.DeleteRow(t.GroupHeaderIndex(1) + 2);
    // Deleting the row after the first period again and again leaves group 1 with a single period,
    // which SetRow then overwrites.
    const char* name[] = {"Tammikuu"};
    const double values[] = {744.0, 21.0, -6.0};
    // GroupHeaderIndex + 1 is the group's first period row; the values are hours, indoor, outdoor,
    // in that order.
    t.SetRow(t.GroupHeaderIndex(1) + 1, name, values, nullptr);
    const std::string file = Scratch() + "/lahti.csv";
    // The save path is queued before the dialog opens, so the save button's file request gets it
    // without a prompt.
    services.files.QueueSave(file);
    Run(1, [&](TLjaKryhmaDLG& d) {
        d.RyhmanNimiE.SetText("Lahti");
        d.SaveToDB.Click();
    });
    // The file puts the group name on a header line of -1.0 fields, then one line per period with
    // outdoor first, indoor second, hours last, each to 0.001.
    EXPECT_EQ(suite_test::ScratchFolder::Read(file), "Lahti;-1.0;-1.0;-1.0;-1.0;-1.0\r\nTammikuu;-6.000;21.000;90.0;50.0;744.000\r\n");
    EXPECT_EQ(services.files.requests.back().title, Text(152, 11));
    EXPECT_EQ(services.files.requests.back().filter, Text(232, 3));
    // Another file of the name, such as the start-up month list, is replaced only when the user says so.
    EXPECT_TRUE(services.files.requests.back().overwritePrompt);

    // Into group 2: the file's temperatures, the base's names and hours, the rest from the base.
    const std::string base2 = t.GetText(t.PeriodRow(0, 2), 0);
    // Group 2 is still the twelve-period copy of the base group made in SetUp.
    services.files.QueueOpen(file);
    Run(2, [&](TLjaKryhmaDLG& d) {
        d.HaeFromDB.Click();
        EXPECT_EQ(d.RyhmanNimiE.Text(), "Lahti");
        // 13 grid rows: row 0 plus twelve periods, because the group is filled out to the base
        // group's count.
        EXPECT_EQ(d.LjaKtaulukko.RowCount(), 13);
        d.OKnappi.Click();
    });
    // Period 1 takes the file's temperatures; periods 2-12 keep the base group's names and values.
    ASSERT_EQ(t.PeriodCount(2), 12);
    EXPECT_EQ(std::string(t.GetText(t.PeriodRow(2, 1), 0)), t.GetText(t.PeriodRow(0, 1), 0));
    EXPECT_EQ(t.TotalHours(2, 1), t.TotalHours(0, 1));
    EXPECT_EQ(Indoor(2, 1), 21.0);
    EXPECT_EQ(Outdoor(2, 1), -6.0);
    EXPECT_EQ(std::string(t.GetText(t.PeriodRow(2, 2), 0)), base2);
    EXPECT_EQ(std::string(t.GetText(t.GroupHeaderIndex(2), 0)), "Lahti");
    // The file of one period: the user is told of the eleven it lacked.
    ASSERT_EQ(services.messages.shown.size(), 1u);
    // The only message counts the eleven periods the file did not have.
    EXPECT_NE(services.messages.shown[0].text.find("puuttui 11 jakson"), std::string::npos);
}

// Each file below is loaded in turn; a failed load must leave the row count and the temperatures
// as they were, and show one message naming the path.
TEST_F(GroupDialog, AFileWithoutUsablePeriodsLeavesTheGroupAsItWas) {
    const std::string dir = Scratch();
    // The long lines hold no separators, so no field can be read from them.
    const std::string longLine(100000, 'x');
    const std::pair<const char*, std::string> files[] = {
        {"binary.csv", std::string("\x00\x01\xff\xfe;;\x80\n\x00", 9)},
        {"empty.csv", ""},
        {"long.csv", longLine + "\n" + longLine + "\n"},
        {"grouponly.csv", "Ryhmä;-1.0;-1.0;-1.0;-1.0;-1.0\n"},
        {"badnumber.csv", "Ryhmä;-1.0;-1.0;-1.0;-1.0;-1.0\nTammikuu;kylmä;21;90;50;744\n"},
    };
    for (const auto& [fileName, content] : files) {
        SCOPED_TRACE(fileName);
        const std::string path = dir + "/" + fileName;
        ASSERT_TRUE(platform::WriteTextFile(path, content));
        // Only the first and last periods are sampled as a check that nothing was written.
        const std::vector<double> before = {Outdoor(1, 1), Outdoor(1, 12)};
        const int rows = data.periods.count;
        services.messages.shown.clear();
        services.files.QueueOpen(path);
        Run(1, [&](TLjaKryhmaDLG& d) { d.HaeFromDB.Click(); });
        EXPECT_EQ(data.periods.count, rows);
        EXPECT_EQ(Outdoor(1, 1), before[0]);
        EXPECT_EQ(Outdoor(1, 12), before[1]);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_NE(services.messages.shown[0].text.find(path), std::string::npos);
    }
}

// An imported period is checked by the rules of a project's periods: the first refused is named
// by its line of the file, and the group stays as it was.
TEST_F(GroupDialog, APeriodTheRulesRefuseIsNamedByItsLine) {
    const std::string path = Scratch() + "/kuuma.csv";
    ASSERT_TRUE(platform::WriteTextFile(path, "[ kommentti ]\nKuuma;-1.0;-1.0;-1.0;-1.0;-1.0\nTammikuu;-5;21;90;50;744\n"
                                              "Helmikuu;-5;100000001;90;50;672\n"));
    const double before = Outdoor(1, 1);
    const int rows = data.periods.count;
    services.files.QueueOpen(path);
    Run(1, [&](TLjaKryhmaDLG& d) { d.HaeFromDB.Click(); });
    EXPECT_EQ(data.periods.count, rows);
    EXPECT_EQ(Outdoor(1, 1), before);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const std::string& text = services.messages.shown[0].text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_NE(text.find("rivi 4 (Helmikuu): sisälämpötila on 100000001; sallittu on -1e+36 ... 1e+36 °C"), std::string::npos) << text;
}

TEST_F(GroupDialog, AShortFileIsToldWithThePeriodsItLacked) {
    // Ten periods, each with the base group's hours, so the only message is about the two missing
    // periods and none about durations.
    std::string text = "Lyhyt;-1.0;-1.0;-1.0;-1.0;-1.0\n";
    for (int i = 1; i <= 10; ++i)
        text += "Jakso " + std::to_string(i) + ";-5.0;20.0;90.0;50.0;" + platform::FormatFixed(data.periods.TotalHours(0, i), 3) + "\n";
    const std::string path = Scratch() + "/lyhyt.csv";
    ASSERT_TRUE(platform::WriteTextFile(path, text));
    services.files.QueueOpen(path);
    Run(1, [&](TLjaKryhmaDLG& d) { d.HaeFromDB.Click(); });
    // The group still has twelve periods: 11 and 12 come from the base group.
    EXPECT_EQ(data.periods.PeriodCount(1), 12);
    EXPECT_EQ(Outdoor(1, 10), -5.0);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find(path + " puuttui 2 jakson lämpötilatiedot (10 jaksoa 12:sta luettiin)"),
              std::string::npos)
        << services.messages.shown[0].text;
}

TEST_F(GroupDialog, AFileLongerThanTheBaseGivesOnlyTheBasePeriods) {
    // Twenty periods at 100 h each; the hours differ from the base group's, so the message also
    // lists duration replacements.
    std::string text = "Pitkä;-1.0;-1.0;-1.0;-1.0;-1.0\n";
    for (int i = 1; i <= 20; ++i) text += "Jakso " + std::to_string(i) + ";-" + std::to_string(i) + ".0;20.0;90.0;50.0;100.0\n";
    const std::string path = Scratch() + "/long.csv";
    ASSERT_TRUE(platform::WriteTextFile(path, text));
    services.files.QueueOpen(path);
    Run(1, [&](TLjaKryhmaDLG& d) { d.HaeFromDB.Click(); });
    EXPECT_EQ(data.periods.PeriodCount(1), 12);
    // Period 12 is the file's twelfth line of periods (outdoor -12); periods 13-20 are dropped.
    EXPECT_EQ(Outdoor(1, 12), -12.0);
    // Hours come from the base group, not the file's 100.
    EXPECT_EQ(data.periods.TotalHours(1, 12), data.periods.TotalHours(0, 12));
    // The periods left out are named by their lines, and the durations the base group's replaced
    // by the period, the file's hours and the base group's.
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const std::string& told = services.messages.shown[0].text;
    EXPECT_NE(told.find(path + " on enemmän jaksoja kuin perusryhmässä (12). Näitä rivejä ei luettu:\n  rivi 14 (\"Jakso 13;"),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("rivi 21 (\"Jakso 20;"), std::string::npos) << told;
    EXPECT_EQ(told.find("rivi 22"), std::string::npos) << told;
    EXPECT_NE(told.find("jakso 1 (" + std::string(data.periods.GetText(data.periods.PeriodRow(0, 1), 0)) + "): tiedostossa 100 h, perusryhmässä " +
                        platform::FormatShortest(data.periods.TotalHours(0, 1)) + " h"),
              std::string::npos)
        << told;
    // This message is informational, because the import itself succeeded.
    EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Information);
}

TEST_F(GroupDialog, NamesThatCannotBeStoredAreRefusedAndTheNameWaitsForOk) {
    // Each name is typed and OK is clicked; section and line select the expected refusal text,
    // with 0 meaning the name is stored as `stored`.
    struct Case {
        std::string name;
        int section, line;  // the message; 0 when stored
        std::string stored;
    };
    const std::string hundred(100, 'n');
    // A 100-character name is stored cut to 59 characters; the other cases are refused.
    const std::vector<Case> cases = {{"L", 232, 5, ""},           {"", 232, 5, ""},
                                     {"Lahti;Kouvola", 232, 4, ""}, {"Lahti\r\nKouvola", 232, 4, ""},
                                     {"[Lahti]", 232, 4, ""},      {hundred, 0, 0, std::string(59, 'n')},
                                     {"Lahti", 0, 0, "Lahti"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before each run, so a refused name can be checked against whatever the previous
        // case stored.
        const std::string before = data.periods.GetText(data.periods.GroupHeaderIndex(1), 0);
        const double headerIndoor = data.periods.GetDouble(data.periods.GroupHeaderIndex(1), tarkhet::kIndoor);
        services.messages.shown.clear();
        Run(1, [&](TLjaKryhmaDLG& d) {
            d.RyhmanNimiE.SetText(c.name);
            d.OKnappi.Click();
        });
        const std::string after = data.periods.GetText(data.periods.GroupHeaderIndex(1), 0);
        if (c.section == 0) {
            EXPECT_TRUE(services.messages.shown.empty());
            EXPECT_EQ(after, c.stored);
            // The header keeps its numbers: only the name was changed.
            EXPECT_EQ(data.periods.GetDouble(data.periods.GroupHeaderIndex(1), tarkhet::kIndoor), headerIndoor);
        } else {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            // The refusal must carry the selected text and caption, and the header keeps its
            // earlier name.
            EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, Text(c.section, c.line)));
            EXPECT_EQ(services.messages.shown[0].caption, Text(21, 1));
            EXPECT_EQ(after, before);
        }
    }
    // Closing without OK drops a changed name.
    Run(1, [&](TLjaKryhmaDLG& d) { d.RyhmanNimiE.SetText("Hylätty"); });
    EXPECT_EQ(std::string(data.periods.GetText(data.periods.GroupHeaderIndex(1), 0)), "Lahti");
}

TEST_F(GroupDialog, ASaveThatCannotBeWrittenSaysSoAndLeavesTheFile) {
    // The scratch folder itself is one save target; writing to a directory path has to fail.
    const std::string dir = Scratch();
    const std::string readOnly = dir + "/lukittu.csv";
    ASSERT_TRUE(platform::WriteTextFile(readOnly, "vanha\n"));
    // Owner read only, so an ordinary user cannot write to the file.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    // access() returns 0 for a user who can still write, in which case the read-only case is
    // skipped.
    const bool canTestReadOnly = ::access(readOnly.c_str(), W_OK) != 0;  // not as root
    for (const std::string& target : {dir, readOnly}) {
        if (target == readOnly && !canTestReadOnly) continue;
        SCOPED_TRACE(target);
        services.messages.shown.clear();
        services.files.QueueSave(target);
        Run(1, [&](TLjaKryhmaDLG& d) { d.SaveToDB.Click(); });
        // Each failed save shows exactly one message naming the target path.
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_NE(services.messages.shown[0].text.find(target), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    // The read-only file keeps its old contents, unchanged.
    EXPECT_EQ(suite_test::ScratchFolder::Read(readOnly), "vanha\n");
    // Write permission is given back after the checks.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

TEST_F(SunDialog, EnteredKilowattHoursAreStoredAsMegajoulesAndShownAgain) {
    // With unit 2, the dialog shows kWh/m2 while the model keeps MJ/m2.
    data.radiationUnit = 2;
    // GroupHeaderRow + 2 is the group's second period, which is grid row 2.
    const int row = data.radiation.GroupHeaderRow(0) + 2;
    const double hundred = 100.0;
    data.radiation.SetRowField(row, sateily::kNorth, nullptr, &hundred, nullptr);
    Run(0, [&](TSunRyhmaDLG& d) {
        // Row 0 of column 3 holds the unit heading for this unit.
        EXPECT_EQ(d.SUNtaulukko.Cells(3, 0), Text(313, 1));
        services.modal.Script<TSateily1DLG>([](TSateily1DLG& s) {
            s.Edit3.SetText("10");
            s.okBTN.Click();
        });
        // The radiation row dialog script is registered before Muuta is clicked, so it runs inside
        // that nested dialog.
        d.SUNtaulukko.UserSelectCell(1, 2);
        d.Muuta.Click();
        EXPECT_EQ(d.SUNtaulukko.Cells(3, 2), "10.00");
        // 100 MJ/m2 / 3.6 = 27.777..., shown as 27.78 kWh/m2.
        EXPECT_EQ(d.SUNtaulukko.Cells(4, 2), "27.78");  // north, the second column shown
        d.OKnappi.Click();
    });
    // 10 kWh/m2 × 3.6 = 36 MJ/m2 in the model.
    EXPECT_DOUBLE_EQ(data.radiation.GetDouble(row, sateily::kHorizontal), 36.0);
    // North was only displayed, never typed, so the model keeps exactly 100 rather than a value
    // converted back from 27.78.
    EXPECT_EQ(data.radiation.GetDouble(row, sateily::kNorth), 100.0);  // not edited: exact
}

TEST_F(SunDialog, AShortFileIsPaddedToTheBasePeriods) {
    const std::string path = Scratch() + "/lyhyt.sun";
    // Two periods in the short form (orientations 1-5) of the radiation file.
    ASSERT_TRUE(platform::WriteTextFile(path, "Lyhyt;-1;0;0;0;0;0\nA;1;10;20;30;40;50\nB;1;11;21;31;41;51\n"));
    // Unit 1 is set before the load.
    data.radiationUnit = 1;
    Run(0, [&](TSunRyhmaDLG& d) {
        services.files.QueueOpen(path);
        d.HaeFromDB.Click();
        EXPECT_EQ(d.RyhmanNimiE.Text(), "Lyhyt");
        d.OKnappi.Click();
    });
    const SateilyVektori& r = data.radiation;
    const TarkHetVektori& t = data.periods;
    // Padded to the base group's twelve periods.
    ASSERT_EQ(r.GroupRowCount(0), 12);
    const int h = r.GroupHeaderRow(0);
    // Row h + 2 is period B; its second number, 11, is the horizontal value.
    EXPECT_EQ(r.GetDouble(h + 2, sateily::kHorizontal), 11.0);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(std::string(r.GetText(h + i, 0)), t.GetText(t.PeriodRow(0, i), 0));
        // Names and hours come from the base group, not the file's "A", "B" and 1 h.
        EXPECT_EQ(r.GetDouble(h + i, 0), t.TotalHours(0, i));
        // Periods the file lacked are filled with zero radiation.
        if (i > 2) { EXPECT_EQ(r.GetDouble(h + i, sateily::kSouth), 0.0); }
    }
    EXPECT_EQ(std::string(r.GetText(h, 0)), "Lyhyt");
    // The user is told how many periods the file lacked, and that the durations are the base
    // group's.
    ASSERT_EQ(services.messages.shown.size(), 2u);
    // The messages are checked by index: the second one is about the durations and names the first
    // period replaced.
    EXPECT_NE(services.messages.shown[1].text.find("pituudet otettiin perusryhmästä tiedoston " + path +
                                                   " pituuksien tilalle:\n  jakso 1"),
              std::string::npos)
        << services.messages.shown[1].text;
    // The first message counts the ten missing periods.
    EXPECT_NE(services.messages.shown[0].text.find(path + " puuttui 10 jakson"), std::string::npos)
        << services.messages.shown[0].text;
    EXPECT_NE(services.messages.shown[0].text.find("(2 jaksoa 12:sta luettiin)"), std::string::npos)
        << services.messages.shown[0].text;
}

// A refused import leaves the group as it was and says why: a row out of its rule is named by its
// line, with the value and its unit as the file holds them, a damaged file by its name.
TEST_F(SunDialog, ARefusedImportLeavesTheGroupAsItWasAndSaysWhy) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> said;
    } cases[] = {
        {"suuri.sun", "Suuri;-1;0;0;0;0;0\nA;744;10;20;30;40;50\nB;672;1000000001;1e9;1e9;1e9;1e9\n",
         {"rivi 3 (B): säteily on 1000000001;", "sallittu on -1e+36 ... 1e+36 MJ/m2"}},
        {"rikki.sun", std::string("\x7f\x45\x4c\x46\x00\x01;;\n", 9), {}},
        // Radiation is never negative: a window's solar gain would be.
        {"negatiivinen.sun", "Testi;-1.0;1.0;-1.0;-1.0;-1.0;-1.0;-1.0;-1.0;-1.0;-1.0\nTammikuu;744;10;20;30;40;50;60;70;80;90\n"
                             "Helmikuu;672;10;-20;30;40;50;60;70;80;90\n",
         {"rivi 3 (Helmikuu): säteily on -20;", "sallittu on 0 ... 1e+36 MJ/m2"}},
    };
    // The model is kept in MJ/m2, so the limits in the messages are given in MJ/m2 regardless of
    // the kWh display.
    data.radiationUnit = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Scratch() + "/" + c.name;
        ASSERT_TRUE(platform::WriteTextFile(path, c.bytes));
        services.messages.shown.clear();
        const int rows = data.radiation.count;
        // January is sampled in column 2 as a check that nothing was written to the group.
        const double january = data.radiation.GetDouble(data.radiation.GroupHeaderRow(0) + 1, 2);
        Run(0, [&](TSunRyhmaDLG& d) {
            services.files.QueueOpen(path);
            d.HaeFromDB.Click();
        });
        // Each refused case leaves the row count and January as they were, and shows one message
        // naming the path plus every listed part.
        EXPECT_EQ(data.radiation.count, rows);
        EXPECT_EQ(data.radiation.GetDouble(data.radiation.GroupHeaderRow(0) + 1, 2), january);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        const std::string& text = services.messages.shown[0].text;
        EXPECT_NE(text.find(path), std::string::npos) << text;
        for (const std::string& part : c.said) EXPECT_NE(text.find(part), std::string::npos) << text;
    }
}

TEST_F(SunDialog, AGroupMayKeepItsOwnNameButNotTakeAnothers) {
    const char* t[] = {"Toinen"};
    // Only the first element is -1.0; the other nine are value-initialized to 0.
    const double header[10] = {-1.0};
    const int none = -1;
    // Adds a second radiation group named "Toinen".
    data.radiation.AddRow(t, header, &none);
    const std::string own = data.radiation.GetText(data.radiation.GroupHeaderRow(0), 0);
    Run(0, [&](TSunRyhmaDLG& d) {
        d.RyhmanNimiE.SetText("Toinen");
        d.OKnappi.Click();
        // Taking another group's name is refused while the dialog stays open.
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].text, Text(312, 3));
        // A one-letter name is refused with a different text.
        d.RyhmanNimiE.SetText("x");
        d.OKnappi.Click();
        EXPECT_EQ(services.messages.shown.back().text, Text(312, 2));
        // The group's own name is accepted even though it already exists in the table.
        d.RyhmanNimiE.SetText(own);
        d.OKnappi.Click();
    });
    // Only the two refusals were shown.
    EXPECT_EQ(services.messages.shown.size(), 2u);
    // The stored name is the group's own name cut to at most 59 characters.
    EXPECT_EQ(std::string(data.radiation.GetText(data.radiation.GroupHeaderRow(0), 0)), own.substr(0, 59));
}

// A value a file brought from beyond what the row dialogs take is shown and kept while its field is
// not changed; typed anew, the same value is refused naming the field and the model keeps its own.
TEST_F(GroupDialog, AStoredTemperatureBeyondTheTypedRangeIsKeptUntilTypedAnew) {
    // -60 is planted below the -50 limit the period dialog takes.
    SetPeriod(1, 2, 21.0, -60.0);
    Run(1, [&](TLjaKryhmaDLG& d) {
        EXPECT_EQ(d.LjaKtaulukko.Cells(4, 2), "-60.00");
        // With both texts null, the period dialog is OK'd with its fields as filled; the untouched
        // stored value raises nothing.
        ChangePeriod(d, 2, nullptr, nullptr);
        EXPECT_TRUE(services.messages.shown.empty());
        EXPECT_EQ(Outdoor(1, 2), -60.0);
        // Typing the same -60 counts as new input and is refused.
        ChangePeriod(d, 2, nullptr, "-60");
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, Text(221, 3)));
        // The refusal names the outdoor field and gives its typed range, -50 ... 100.
        EXPECT_NE(services.messages.shown[0].text.find("-50 ... 100"), std::string::npos) << services.messages.shown[0].text;
        d.OKnappi.Click();
    });
    EXPECT_EQ(Outdoor(1, 2), -60.0);
    // The kept out-of-range value does not make the model report a problem.
    EXPECT_EQ(data.ModelProblem(), "");
}

TEST_F(SunDialog, AStoredRadiationBeyondTheTypedRangeIsKeptUntilTypedAnew) {
    data.radiationUnit = 2;
    const int row = data.radiation.GroupHeaderRow(0) + 1;
    // With unit 2, -3.6 MJ/m2 is shown as -3.6 / 3.6 = -1.00 kWh/m2.
    const double negative = -3.6;  // MJ/m2: -1 kWh/m2 shown
    data.radiation.SetRowField(row, sateily::kHorizontal, nullptr, &negative, nullptr);
    Run(0, [&](TSunRyhmaDLG& d) {
        d.SUNtaulukko.UserSelectCell(1, 1);
        services.modal.Script<TSateily1DLG>([](TSateily1DLG& s) {
            // The row dialog shows the stored value, converted to the display unit, and OK is
            // clicked without editing it.
            EXPECT_EQ(s.Edit3.Text(), "-1.00");
            s.okBTN.Click();
        });
        d.Muuta.Click();
        EXPECT_TRUE(services.messages.shown.empty());
        services.modal.Script<TSateily1DLG>([](TSateily1DLG& s) {
            // Typing -1 is new input, so it is checked against the rule and refused.
            s.Edit3.SetText("-1");
            s.okBTN.Click();
        });
        d.Muuta.Click();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        // The refusal names the horizontal orientation with the display unit.
        EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, data.radiation.orientationNames[0] + " [kWh/m2]:"));
        d.OKnappi.Click();
    });
    // The model keeps the original -3.6.
    EXPECT_EQ(data.radiation.GetDouble(row, sateily::kHorizontal), -3.6);
    EXPECT_EQ(data.ModelProblem(), "");
}

// A group's name longer than the dialog takes from the keyboard, as a project or a file may give it,
// is shown whole and kept by OK; a name typed that long is refused naming the limit.
TEST_F(GroupDialog, AGroupNameLongerThanTheDialogTakesIsKeptUntilChanged) {
    // 70 characters is more than the 59 the dialog accepts when a name is typed.
    const std::string longName(70, 'p');
    const int header = data.periods.GroupHeaderIndex(1);
    // Set directly on the header row, bypassing the dialog's limit.
    data.periods.SetRowField(header, 0, longName.c_str(), nullptr, nullptr);
    Run(1, [&](TLjaKryhmaDLG& d) {
        EXPECT_EQ(d.RyhmanNimiE.Text(), longName);
        d.OKnappi.Click();
    });
    EXPECT_TRUE(services.messages.shown.empty());
    // OK with the untouched long name stores it whole.
    EXPECT_EQ(std::string(data.periods.GetText(header, 0)), longName);
    Run(1, [&](TLjaKryhmaDLG& d) {
        // Same length, one character changed: this counts as a typed name, so the length limit
        // applies.
        d.RyhmanNimiE.SetText("q" + longName.substr(1));
        d.OKnappi.Click();
    });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("enintään 59 merkkiä"), std::string::npos) << services.messages.shown[0].text;
    // After the refusal the header keeps the earlier long name.
    EXPECT_EQ(std::string(data.periods.GetText(header, 0)), longName);
}
