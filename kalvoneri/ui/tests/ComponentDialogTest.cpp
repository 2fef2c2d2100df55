// The building-component dialog on the shipped new model: where a new row goes, the space and
// temperature lists, the radiation entries, what OK checks and stores, the structure library, the
// picture preview and the start of the heat and moisture program.

#include "kalvoneri/ui/RowDialogs.h"
#include "kalvoneri/ui/TRakosaForm.h"
#include "UiFixture.h"

#include <QImage>

#include <functional>
#include <string>
#include <vector>

using kalvoneri_test::UiTest;

namespace {

// Fixture for the component dialog. After the base SetUp the model holds three spaces (0 and 1
// heated, 2 unheated) and three components under space 0, in groups 1, 2 and 4 as rows 0, 1 and 2.
// The placement, space and radiation tests below depend on those row positions.
class ComponentDialog : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // When the base fixture has skipped the test, no rows are added.
        if (IsSkipped()) return;
        // Spaces: the heated space of the new model, a second heated one, then an unheated one.
        AddSpace("Asunto 2", tila::kHeated);
        // Kellari is space 2. The dialog's space list shows space n at index n + 1, so Kellari is
        // list entry 3.
        AddSpace("Kellari", tila::kOther);
        // Rows are added in group order. Yläpohja (group 1) is row 0, Ulkoseinä (group 2) is row
        // 1, and the group-4 window Ikkuna is row 2.
        AddComponent("Yläpohja", 1, 0);
        AddComponent("Ulkoseinä", 2, 0);
        AddComponent("Ikkuna", 4, 0);
    }
    // Only the name text and the kind integer are given; every double of the space stays zero.
    void AddSpace(const char* name, int kind) {
        double d[tila::kDoubles] = {};
        const char* texts[] = {name};
        data.spaces.AddRow(texts, d, &kind);
    }
    // The first double is the U value, which the tests read back through rakosa::kU. The first two
    // integers are the group and the space. The return value is the row index the table reports,
    // which later tests edit directly.
    int AddComponent(const char* name, int group, int space, double u = 0.25) {
        const char* t[rakosa::kTexts] = {name, "?", "?", "?", "?"};
        double d[rakosa::kDoubles] = {u, 10.0, 0, 0, 1.0};
        int i[rakosa::kInts] = {group, space, 0, -1, 0, 0};
        return data.components.AddRow(t, d, i);
    }
    // The script is registered before ShowModal because ShowModal returns only after the dialog
    // has closed. Each script must therefore end with OK or Cancel closing the dialog. A space of
    // -1 opens the dialog with no space given.
    void Run(int mode, int row, int space, std::function<void(TRakosaForm&)> script) {
        services.modal.Script<TRakosaForm>(std::move(script));
        platform::Form::New<TRakosaForm>(nullptr, &data, mode, 1, row, space)->ShowModal();
    }
    // Fills the name, the U value (Edit2, checked under UarvoL) and Edit3 (checked under AlaL)
    // with values OK accepts. Cases can then change a single field and meet a single refusal.
    static void FillRequired(TRakosaForm& d) {
        d.Edit1.SetText("Uusi yläpohja");
        d.Edit2.SetText("0.17");
        d.Edit3.SetText("25");
    }
    // Formats every row to text so two snapshots compare whole tables. Any changed, added or
    // removed row makes them differ.
    std::vector<std::string> Lines(ZELvektori& table) {
        std::vector<std::string> out(table.RowCount());
        for (int r = 0; r < table.RowCount(); ++r) table.FormatRow(r, &out[r], 6);
        return out;
    }
};

}  // namespace

// With space 1 given, list entry 2 is shown and locked, while the temperature list stays open at
// entry 1.
TEST_F(ComponentDialog, NewComponentUnderASpaceShowsItLockedAndGoesBehindItsGroup) {
    Run(1, 0, 1, [&](TRakosaForm& d) {
        EXPECT_EQ(d.Caption(), Text(181, 1));
        EXPECT_EQ(d.SisatilaCB.ItemIndex(), 2);
        EXPECT_FALSE(d.SisatilaCB.Enabled());
        EXPECT_TRUE(d.LampotilatCB.Enabled());
        EXPECT_EQ(d.LampotilatCB.ItemIndex(), 1);
        EXPECT_EQ(d.ComboBox1.Text(), "1.0");
        EXPECT_FALSE(d.SunJaSuuntaCB.Visible());  // group 1: no window fields
        FillRequired(d);
        d.OKnappi.Click();
    });
    // The new group-1 row is stored at index 1, behind Yläpohja and ahead of Ulkoseinä.
    // lastStoredRow reports that index.
    ASSERT_EQ(data.components.RowCount(), 4);
    EXPECT_EQ(data.components.lastStoredRow, 1);
    EXPECT_STREQ(data.components.GetText(1, 0), "Uusi yläpohja");
    EXPECT_EQ(data.components.GetInt(1, rakosa::kSpace), 1);
    EXPECT_EQ(data.components.GetInt(1, rakosa::kTemperatureGroup), 1);
    // A new row stores -1 as its second space.
    EXPECT_EQ(data.components.GetInt(1, rakosa::kSecondSpace), -1);
    EXPECT_DOUBLE_EQ(data.components.GetDouble(1, rakosa::kU), 0.17);
    EXPECT_DOUBLE_EQ(data.components.GetDouble(1, rakosa::kPieces), 1.0);
    // The four texts after the name are stored as "?".
    for (int t = 1; t < rakosa::kTexts; ++t) EXPECT_STREQ(data.components.GetText(1, t), "?");

    // Without a space the first space is shown and can be changed.
    Run(1, 0, -1, [&](TRakosaForm& d) {
        // With a space of -1, list entry 1 (space 0) is shown and the list can be changed.
        EXPECT_EQ(d.SisatilaCB.ItemIndex(), 1);
        EXPECT_TRUE(d.SisatilaCB.Enabled());
        d.CANCELnappi.Click();
    });
    // Cancel leaves the table at four rows.
    EXPECT_EQ(data.components.RowCount(), 4);
}

// Mode 2 edits row 0. The caption switches from Text(181, 1) to Text(181, 2).
TEST_F(ComponentDialog, UnheatedSpaceGreysTheTemperatureListAndStoresMinusOne) {
    Run(2, 0, -1, [&](TRakosaForm& d) {
        EXPECT_EQ(d.Caption(), Text(181, 2));
        d.SisatilaCB.UserSelect(3);  // Kellari
        // Choosing the unheated Kellari disables both the temperature list and its label.
        EXPECT_FALSE(d.LampotilatCB.Enabled());
        EXPECT_FALSE(d.LampotilaL.Enabled());
        d.SisatilaCB.UserSelect(2);
        EXPECT_TRUE(d.LampotilatCB.Enabled());
        // Returning to a heated space re-enables the list at entry 0, not at the entry shown
        // before.
        EXPECT_EQ(d.LampotilatCB.ItemIndex(), 0);
        d.SisatilaCB.UserSelect(3);
        d.OKnappi.Click();
    });
    // List entry 3 is stored as space 2, and the disabled temperature list as -1. The row keeps
    // index 0 because its group is unchanged.
    EXPECT_EQ(data.components.GetInt(0, rakosa::kSpace), 2);
    EXPECT_EQ(data.components.GetInt(0, rakosa::kTemperatureGroup), -1);
    EXPECT_EQ(data.components.lastStoredRow, 0);
    // Shown again for the unheated space, the list stays grey.
    Run(2, 0, -1, [&](TRakosaForm& d) {
        // The grey state is rebuilt from the stored space when the dialog opens, not only when the
        // user changes the selection.
        EXPECT_FALSE(d.LampotilatCB.Enabled());
        d.CANCELnappi.Click();
    });
}

// Each radiation group contributes nine orientation entries after a single leading entry. Entry 0
// stores group 0, orientation 0. Any later entry e stores group (e - 1) / 9 and orientation (e -
// 1) % 9 + 1. For example, entry 9 gives group 0, orientation 9, and entry 10 gives group 1,
// orientation 1.
TEST_F(ComponentDialog, RadiationEntriesStoreGroupAndOrientation) {
    // A second radiation group, so that entries beyond the first nine exist.
    const char* t[] = {"Toinen"};
    double header[sateily::kDoubles] = {-1.0};
    data.radiation.AddRow(t, header, nullptr);
    ASSERT_GE(data.radiation.GroupCount(), 2);
    // Row 2 is the group-4 window, the only row that shows the radiation list.
    const int window = 2;
    struct Case { int entry, group, orientation; };
    for (Case c : {Case{0, 0, 0}, Case{9, 0, 9}, Case{10, 1, 1}}) {
        SCOPED_TRACE(c.entry);
        Run(2, window, -1, [&](TRakosaForm& d) {
            EXPECT_TRUE(d.SunJaSuuntaCB.Visible());
            // With the added group this is 1 + 9 × 2 = 19 entries.
            EXPECT_EQ(d.SunJaSuuntaCB.Items().Count(), 1 + 9 * data.radiation.GroupCount());
            d.SunJaSuuntaCB.UserSelect(c.entry);
            d.OKnappi.Click();
        });
        EXPECT_EQ(data.components.GetInt(window, rakosa::kRadiationGroup), c.group);
        EXPECT_EQ(data.components.GetInt(window, rakosa::kOrientation), c.orientation);
        // Reopening the row must select the same entry, so storing and showing round-trip for
        // every case.
        Run(2, window, -1, [&](TRakosaForm& d) {
            EXPECT_EQ(d.SunJaSuuntaCB.ItemIndex(), c.entry);
            d.CANCELnappi.Click();
        });
    }
}

// For a group-1 row, the window fields are neither parsed nor refused, even with "abc" typed into
// one of them.
TEST_F(ComponentDialog, OtherGroupsStoreZeroWindowValuesWithoutCheckingThem) {
    Run(1, 0, 0, [&](TRakosaForm& d) {
        FillRequired(d);
        d.ComboBox2.SetText("abc");
        d.ComboBox4.SetText("90");
        d.Edit21.SetText("5");
        d.OKnappi.Click();
    });
    EXPECT_TRUE(services.messages.shown.empty());
    const int row = data.components.lastStoredRow;
    // Every double from index 2 onward, apart from the piece count, is stored as 0.
    for (int c = 2; c < rakosa::kDoubles; ++c)
        if (c != rakosa::kPieces) {
            EXPECT_EQ(data.components.GetDouble(row, c), 0.0) << c;
        }
}

// Each case changes one field after FillRequired. A refused case must show exactly one message and
// leave the table as it was. An accepted case must store the given U value.
TEST_F(ComponentDialog, FieldsAreCheckedInOrderAndNothingIsStoredOnAFailure) {
    struct Case {
        // Group list entry 0 is group 1, and entry 3 is the window group 4.
        int group;  // list index
        std::function<void(TRakosaForm&)> edit;
        std::function<std::string(TRakosaForm&)> message;  // empty: stored
        double u;
    };
    // Reads the label's caption from the open dialog at check time, so the expected text always
    // follows the label the dialog shows.
    auto label = [](platform::Label TRakosaForm::*l) { return [l](TRakosaForm& d) { return (d.*l).Caption(); }; };
    auto stored = [](TRakosaForm&) { return std::string(); };
    // Builds the expected message from a text table entry instead of a label.
    auto text = [this](int s, int line) { return [this, s, line](TRakosaForm&) { return Text(s, line); }; };
    const std::vector<Case> cases = {
        {0, [](TRakosaForm& d) { d.Edit2.SetText("0"); }, label(&TRakosaForm::UarvoL), 0},
        {0, [](TRakosaForm& d) { d.Edit2.SetText("1000.5"); }, label(&TRakosaForm::UarvoL), 0},
        {0, [](TRakosaForm& d) { d.Edit2.SetText("1000"); }, stored, 1000.0},
        // The file keeps a U value to 3 decimals: 0.0004 would be saved as 0 and refused at the next open.
        {0, [](TRakosaForm& d) { d.Edit2.SetText("0.0004"); }, label(&TRakosaForm::UarvoL), 0},
        {0, [](TRakosaForm& d) { d.Edit2.SetText("0.2345"); }, label(&TRakosaForm::UarvoL), 0},
        {0, [](TRakosaForm& d) { d.Edit2.SetText("0.001"); }, stored, 0.001},
        {0, [](TRakosaForm& d) { d.Edit2.SetText("0,5"); }, stored, 0.5},
        {0, [](TRakosaForm& d) { d.Edit2.SetText(""); }, label(&TRakosaForm::UarvoL), 0},
        {0, [](TRakosaForm& d) { d.Edit2.SetText("nan"); }, label(&TRakosaForm::UarvoL), 0},
        {0, [](TRakosaForm& d) { d.Edit3.SetText("1e400"); }, label(&TRakosaForm::AlaL), 0},
        {0, [](TRakosaForm& d) { d.Edit3.SetText("12,5"); }, stored, 0.17},
        {0, [](TRakosaForm& d) { d.ComboBox1.SetText("1000.1"); }, label(&TRakosaForm::MaaraL), 0},
        {3, [](TRakosaForm& d) { d.ComboBox2.SetText("1.01"); }, label(&TRakosaForm::GarvoL), 0},
        {3, [](TRakosaForm& d) { d.ComboBox4.SetText("46"); }, label(&TRakosaForm::HorisonttiL), 0},
        {3, [](TRakosaForm& d) { d.ComboBox6.SetText("60"); }, stored, 0.17},
        {3, [](TRakosaForm& d) { d.Edit32.SetText("x"); }, label(&TRakosaForm::VerhoL), 0},
        {0, [](TRakosaForm& d) { d.Edit1.SetText("A"); }, text(182, 1), 0},
        {0, [](TRakosaForm& d) { d.Edit1.SetText("Seinä;2"); }, text(232, 4), 0},
        {0, [](TRakosaForm& d) { d.Edit1.SetText("Seinä\nrivi"); }, text(232, 4), 0},
        {0, [](TRakosaForm& d) { d.Edit1.SetText("[ ==== 1 ==== ]"); }, text(232, 4), 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        services.messages.shown.clear();
        // Taken before each run so that a refused case can prove nothing changed.
        const auto before = Lines(data.components);
        std::string expected;
        Run(1, 0, 0, [&](TRakosaForm& d) {
            FillRequired(d);
            d.RakosaRyhmaCB.UserSelect(c.group);
            c.edit(d);
            d.OKnappi.Click();
            // The message is read while the dialog is still open, because the label lookup needs
            // the live form.
            expected = c.message(d);
            // A refusal leaves the dialog open; Cancel closes it so Run can return.
            if (!expected.empty()) d.CANCELnappi.Click();
        });
        if (expected.empty()) {
            EXPECT_TRUE(services.messages.shown.empty());
            // These cases show the accepted limits. A U value of 1000 passes but 1000.5 does not.
            // 0.001 passes but 0.0004 and 0.2345 do not. A comma decimal such as "0,5" is read as
            // 0.5.
            EXPECT_DOUBLE_EQ(data.components.GetDouble(data.components.lastStoredRow, rakosa::kU), c.u);
            // Removing the stored row restores the fixture's three rows before the next case takes
            // its snapshot.
            data.components.DeleteRow(data.components.lastStoredRow);
        } else {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, expected));
            EXPECT_EQ(Lines(data.components), before);
        }
    }
}

// The name is cut to 78 characters. A U value of 0.125, shown as "0.125" and left untouched, is
// stored again as 0.125 and not rounded.
TEST_F(ComponentDialog, LongNameIsCutAndUnchangedRoundedValuesKeepTheirDigits) {
    const int row = AddComponent("Ovi", 5, 0, 0.125);
    Run(2, row, -1, [&](TRakosaForm& d) {
        EXPECT_EQ(d.Edit2.Text(), "0.125");
        d.Edit1.SetText(std::string(100, 'x'));
        d.OKnappi.Click();
    });
    EXPECT_EQ(std::string(data.components.GetText(row, 0)), std::string(78, 'x'));
    EXPECT_DOUBLE_EQ(data.components.GetDouble(row, rakosa::kU), 0.125);
}

// A name longer than the dialog takes from the keyboard, as a project may give it, is shown whole
// and kept by OK; the same name typed anew is refused naming the limit.
TEST_F(ComponentDialog, ANameLongerThanTheDialogTakesIsKeptUntilChanged) {
    const std::string longName(120, 'r');
    const int row = AddComponent("Seinä", 2, 0, 0.25);
    // The name is set on the row directly, bypassing the dialog's 78-character limit.
    data.components.Row(row)->SetText(rakosa::kName, longName.c_str());
    const auto before = Lines(data.components);
    Run(2, row, -1, [&](TRakosaForm& d) {
        EXPECT_EQ(d.Edit1.Text(), longName);
        d.OKnappi.Click();
    });
    EXPECT_TRUE(services.messages.shown.empty());
    // OK with an unchanged overlong name stores the row exactly as it was and shows no message.
    EXPECT_EQ(Lines(data.components), before);
    Run(2, row, -1, [&](TRakosaForm& d) {
        d.Edit1.SetText("s" + longName.substr(1));
        d.OKnappi.Click();
        // A refusal keeps the dialog open (ModalResult 0) and needs Cancel. If the name were
        // accepted the dialog would already be closed, so the guard avoids a second close.
        if (d.ModalResult() == 0) d.CANCELnappi.Click();
    });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    // The refusal message has to contain the 78-character limit text.
    EXPECT_NE(services.messages.shown[0].text.find("enintään 78 merkkiä"), std::string::npos) << services.messages.shown[0].text;
    EXPECT_EQ(Lines(data.components), before);
}

// A value a file brought from beyond what the dialog takes (the file keeps a U value and an area up
// to 10 000 000) is shown and kept while its text is not changed; typed anew it is refused.
TEST_F(ComponentDialog, AStoredValueBeyondTheTypedRangeIsKeptUntilItIsChanged) {
    // A U value of 5000 and an area of 2,500,000 lie beyond the typed range but within what the
    // file keeps.
    const int row = AddComponent("Kevyt seinä", 2, 0, 5000.0);
    data.components.Row(row)->SetDouble(rakosa::kArea, 2500000.0);
    const auto before = Lines(data.components);
    Run(2, row, -1, [&](TRakosaForm& d) {
        // The stored value is shown with three decimals.
        EXPECT_EQ(d.Edit2.Text(), "5000.000");
        d.OKnappi.Click();
    });
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(Lines(data.components), before);

    // Typing "5000" is refused even though it equals the stored value. The range check applies to
    // changed text, not to the number it parses to.
    for (const char* typed : {"5000", "5000.001"}) {
        SCOPED_TRACE(typed);
        services.messages.shown.clear();
        std::string label;
        Run(2, row, -1, [&](TRakosaForm& d) {
            d.Edit2.SetText(typed);
            d.OKnappi.Click();
            // The label caption is taken before Cancel closes the form.
            label = d.UarvoL.Caption();
            d.CANCELnappi.Click();
        });
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, label));
        EXPECT_EQ(Lines(data.components), before);
    }
}

// Row 0 (group 1) moved to group 2 is stored behind Ulkoseinä, at index 1.
TEST_F(ComponentDialog, ChangedGroupMovesTheRowBehindItsNewGroup) {
    Run(2, 0, -1, [&](TRakosaForm& d) {
        d.RakosaRyhmaCB.UserSelect(1);  // group 2
        EXPECT_FALSE(d.SunJaSuuntaCB.Visible());
        // Window fields appear only while list entry 3 (group 4) is chosen, and hide again when
        // the selection leaves it.
        d.RakosaRyhmaCB.UserSelect(3);  // windows
        EXPECT_TRUE(d.SunJaSuuntaCB.Visible());
        d.RakosaRyhmaCB.UserSelect(1);
        d.OKnappi.Click();
    });
    EXPECT_STREQ(data.components.GetText(0, 0), "Ulkoseinä");
    EXPECT_STREQ(data.components.GetText(1, 0), "Yläpohja");
    EXPECT_EQ(data.components.GetInt(1, rakosa::kGroup), 2);
    EXPECT_EQ(data.components.lastStoredRow, 1);
}

// A library row whose U value is 0 or whose count is negative leaves the corresponding field as
// typed. Other values are copied, and the group is taken from the row's integers.
TEST_F(ComponentDialog, LibraryRowsCopyOnlyTheValuesTheyGive) {
    RakOsaVektori& lib = data.structureLibrary;
    lib.RecordTable::Clear();
    // A 60-character file name makes the button caption shortened: "... / " then the folder name,
    // " / ", then the file name.
    lib.fileName = scratch.File(std::string(60, 'k') + ".rak");
    const char* t[rakosa::kTexts] = {"Kirjaston ikkuna", "?", "?", "?", "?"};
    double d[rakosa::kDoubles] = {0.0, 2.5, -1, -1, -1, 0.6, 0.8, 15};
    // Doubles 8 to 19 are set to 0.7. Edit21 must then show "0.700".
    for (int c = 8; c < 20; ++c) d[c] = 0.7;
    int i[rakosa::kInts] = {4, 0, -1, -1, 0, 0};
    lib.AddRow(t, d, i);
    Run(1, 0, 0, [&](TRakosaForm& f) {
        // A long path shows the library's folder and name; the hint holds the whole path.
        EXPECT_EQ(f.BTNrakennekirjasto.Caption(),
                  "... / " + scratch.Dir().filename().string() + " / " + std::string(60, 'k') + ".rak");
        EXPECT_EQ(f.BTNrakennekirjasto.Hint(), lib.fileName);
        f.Edit2.SetText("0.9");
        f.CBkirjastorakenne.UserSelect(0);
        EXPECT_EQ(f.Edit1.Text(), "Kirjaston ikkuna");
        EXPECT_EQ(f.Edit2.Text(), "0.9");      // U 0 keeps the field
        EXPECT_EQ(f.Edit3.Text(), "2.500");
        EXPECT_EQ(f.ComboBox1.Text(), "1.0");  // a negative count keeps it
        EXPECT_EQ(f.ComboBox2.Text(), "0.600");
        EXPECT_EQ(f.Edit21.Text(), "0.700");
        // Library group 4 selects list entry 3 and shows the window fields.
        EXPECT_EQ(f.RakosaRyhmaCB.ItemIndex(), 3);
        EXPECT_TRUE(f.SunJaSuuntaCB.Visible());
        EXPECT_EQ(f.PageControl1.ActivePageIndex(), 0);
        f.OKnappi.Click();
    });
    const int row = data.components.lastStoredRow;
    EXPECT_EQ(data.components.GetInt(row, rakosa::kGroup), 4);
    EXPECT_DOUBLE_EQ(data.components.GetDouble(row, rakosa::kG), 0.6);
    // The stored U value is the typed 0.9, while G comes from the library's 0.6.
    EXPECT_DOUBLE_EQ(data.components.GetDouble(row, rakosa::kU), 0.9);
}

// Each file is offered through the queued open dialog. A failed read must leave the library's row
// count and list entries as they were, and show one message naming the file.
TEST_F(ComponentDialog, UnreadableLibrariesKeepTheLibraryInUseAndNameTheFile) {
    const int rows = data.structureLibrary.RowCount();
    ASSERT_GT(rows, 0);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"binaari.rak", std::string("\x00\x01\x02\xff;;\x00", 7)},
        {"tyhja.rak", ""},
        {"pitka.rak", std::string(100000, 'a') + "\n"},
        {"kentat.rak", "Seinä;?;?;1.0;2.0;1\n"},
    };
    // The files are, in order, binary bytes, an empty file, one 100,000-character line, and a line
    // with too few fields.
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::string path = scratch.Write(name, bytes);
        services.messages.shown.clear();
        services.files.QueueOpen(path);
        Run(1, 0, 0, [&](TRakosaForm& d) {
            d.BTNrakennekirjasto.Click();
            EXPECT_EQ(d.CBkirjastorakenne.Items().Count(), rows);
            d.CANCELnappi.Click();
        });
        EXPECT_EQ(data.structureLibrary.RowCount(), rows);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        // rfind at position 0 checks that the message starts with the fixed prefix, the path and a
        // blank line.
        EXPECT_EQ(services.messages.shown[0].text.rfind("Tiedostoa ei voitu lukea:\n" + path + "\n\n", 0), 0u);
    }
    // The shipped library reads, and a name of 2,000 characters in it does no harm.
    std::string line = "Ikkuna;?;?;?;" + std::string(2000, 's') +
                       ";1.0;2.0;0;0;1;0.5;0.7;0;1;1;1;1;1;1;1;1;1;1;1;1;4;0;-1;-1;0;0\n";
    // The line has five texts, twenty numbers and six integers. The 2,000 characters sit in the
    // fifth text, the field that names the structure file, so the Vaskila button receives an
    // overlong file name.
    const std::string path = scratch.Write("oma.rak", line);
    services.files.QueueOpen(path);
    Run(1, 0, 0, [&](TRakosaForm& d) {
        d.BTNrakennekirjasto.Click();
        ASSERT_EQ(d.CBkirjastorakenne.Items().Count(), 1);
        d.CBkirjastorakenne.UserSelect(0);
        d.VaskilaBTN.Click();
        d.CANCELnappi.Click();
    });
}

// The heat and moisture program is looked for in a Vaskila folder beside the folder of
// data.programPath. While that file is absent, the button is disabled.
TEST_F(ComponentDialog, VaskilaStartsOnTheLibraryStructureWithoutAShell) {
    // A program folder of the test's own, with the heat and moisture program beside it.
    data.programPath = scratch.Write("Kalvoneri/Kalvoneri", "");
    Run(1, 0, 0, [&](TRakosaForm& d) {
        EXPECT_FALSE(d.VaskilaBTN.Enabled());
        d.CANCELnappi.Click();
    });
    const std::string program = scratch.Write("Vaskila/Vaskila", "#!/bin/sh\n");
    // The structure file name contains a space and quotes, and it lives next to the library file.
    const std::string structure = scratch.Write("kirjasto/rakenne \"1\".lam", "x");
    RakOsaVektori& lib = data.structureLibrary;
    lib.RecordTable::Clear();
    lib.fileName = scratch.File("kirjasto/oma.rak");
    const char* t[rakosa::kTexts] = {"Seinä", "?", "?", "?", "rakenne \"1\".lam"};
    int i[rakosa::kInts] = {2, 0, -1, -1, 0, 0};
    // A null doubles array gives a row with only texts and integers.
    lib.AddRow(t, nullptr, i);
    Run(1, 0, 0, [&](TRakosaForm& d) {
        ASSERT_TRUE(d.VaskilaBTN.Enabled());
        d.CBkirjastorakenne.UserSelect(0);
        d.VaskilaBTN.Click();
        d.CANCELnappi.Click();
    });
    // Exactly one start must be requested.
    ASSERT_EQ(services.shell.started.size(), 1u);
    const auto& started = services.shell.started[0];
    EXPECT_EQ(std::filesystem::weakly_canonical(started.program), std::filesystem::weakly_canonical(program));
    ASSERT_EQ(started.arguments.size(), 1u);
    // The full structure path arrives as one argument with its quotes and space intact, as no
    // shell splits or quotes it.
    EXPECT_EQ(started.arguments[0], structure);
    // weakly_canonical lets the paths compare equal regardless of separators or relative parts.
    // The working directory must be the program's own folder.
    EXPECT_EQ(std::filesystem::weakly_canonical(started.workingDir), scratch.Dir() / "Vaskila");
}

// A picture smaller than the panel keeps its natural size and is centred. A larger one is scaled
// to fill the limiting side while keeping its proportions: 400x200 becomes 200x100. The fit is
// checked only when FitPicture returns true.
TEST(ComponentPicture, FitNeverEnlargesAndCentres) {
    struct Case { int w, h, pw, ph; bool fits; PictureFit expected; };
    const Case cases[] = {
        {100, 50, 200, 100, true, {49, 24, 100, 50}},   // smaller: centred at natural size
        {400, 200, 203, 203, true, {1, 50, 200, 100}},  // wider: width fills, centred in height
        {200, 400, 103, 203, true, {1, 1, 100, 200}},   // both fill exactly
        {5, 100, 200, 200, false, {}},                  // too small to fit
        {100, 100, 10, 200, false, {}},                 // panel too narrow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " in " + std::to_string(c.pw) + "x" +
                     std::to_string(c.ph));
        PictureFit fit;
        ASSERT_EQ(FitPicture(c.w, c.h, c.pw, c.ph, &fit), c.fits);
        if (!c.fits) continue;
        EXPECT_EQ(fit.left, c.expected.left);
        EXPECT_EQ(fit.top, c.expected.top);
        EXPECT_EQ(fit.width, c.expected.width);
        EXPECT_EQ(fit.height, c.expected.height);
    }
}

// A saved project stores a picture under its folder from the separator after the folder, which
// reads like a path from the root; a picture elsewhere keeps its whole path.
TEST(ComponentPicture, StoredPathsAreFoundUnderTheProjectFolder) {
    // A project picture path that starts with either separator is joined to the project folder,
    // with backslashes changed to slashes, whether or not the file exists. An existing full path
    // or a drive path is returned unchanged.
    suite_test::ScratchFolder scratch("kalvoneri_pictures");
    const std::string project = scratch.File("projekti");
    scratch.Write("projekti/kuvat/a.bmp", "x");
    const std::string elsewhere = scratch.Write("muu.bmp", "x");
    const struct {
        std::string stored, expected;
    } cases[] = {
        {"/kuvat/a.bmp", project + "/kuvat/a.bmp"},
        {"\\kuvat\\a.bmp", project + "/kuvat/a.bmp"},  // with the other separator
        {"/kuvat/poistettu.bmp", project + "/kuvat/poistettu.bmp"},  // named where it was
        {elsewhere, elsewhere},
        {"C:\\kuvat\\a.bmp", "C:\\kuvat\\a.bmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProjectPicturePath(project, c.stored), c.expected) << c.stored;
}

// Each library row's second text names a picture beside the library file. Row 0 is a readable BMP,
// row 1 is text with a BMP name, row 2 is missing, and row 3 is a JPEG.
TEST_F(ComponentDialog, PicturesOfTheLibraryShowOrFallBackToThePlaceholder) {
    QImage bmp(64, 32, QImage::Format_RGB32);
    bmp.fill(Qt::red);
    ASSERT_TRUE(bmp.save(QString::fromStdString(scratch.File("kuva.bmp")), "BMP"));
    scratch.Write("tekstia.bmp", "not a picture");
    // A JPEG is a picture, but not one the program reads: the message says what it reads.
    ASSERT_TRUE(bmp.save(QString::fromStdString(scratch.File("kuva.jpg")), "JPEG"));
    RakOsaVektori& lib = data.structureLibrary;
    lib.RecordTable::Clear();
    lib.fileName = scratch.File("oma.rak");
    for (const char* picture : {"kuva.bmp", "tekstia.bmp", "puuttuu.bmp", "kuva.jpg"}) {
        const char* t[rakosa::kTexts] = {picture, picture, "?", "?", "?"};
        lib.AddRow(t, nullptr, nullptr);
    }
    const QImage placeholder = PlaceholderPicture();
    Run(1, 0, 0, [&](TRakosaForm& d) {
        d.CBkirjastorakenne.UserSelect(0);
        // A readable picture switches to page 1 and shows the full path, resolved against the
        // library's folder, at the picture's own size.
        EXPECT_EQ(d.PageControl1.ActivePageIndex(), 1);
        EXPECT_EQ(d.Ekuvannimi.Text(), scratch.File("kuva.bmp"));
        EXPECT_EQ(d.PictureWidth(), 64);
        EXPECT_EQ(d.PictureHeight(), 32);
        // Every failing row falls back to the placeholder and page 0, with a name of "?".
        for (int r : {1, 2, 3}) {
            services.messages.shown.clear();
            d.CBkirjastorakenne.UserSelect(r);
            EXPECT_EQ(d.Ekuvannimi.Text(), "?");
            EXPECT_EQ(d.PictureWidth(), placeholder.width());
            EXPECT_EQ(d.PageControl1.ActivePageIndex(), 0);
            // Only the JPEG row's message is checked. It lists BMP and PNG and must not mention
            // JPEG.
            if (r == 3) {
                ASSERT_EQ(services.messages.shown.size(), 1u);
                EXPECT_NE(services.messages.shown[0].text.find("lukee BMP- ja PNG-kuvia"), std::string::npos);
                EXPECT_EQ(services.messages.shown[0].text.find("JPEG"), std::string::npos) << services.messages.shown[0].text;
            }
        }
        d.CANCELnappi.Click();
    });
}

// The third library text is a document path relative to the library file, and BTNinfo opens it
// through the shell service.
TEST_F(ComponentDialog, InformationDocumentAndManualOpenThroughTheServices) {
    const std::string pdf = scratch.Write("ohjeet/ikkuna.pdf", "%PDF-1.4");
    RakOsaVektori& lib = data.structureLibrary;
    lib.RecordTable::Clear();
    lib.fileName = scratch.File("oma.rak");
    const char* t[rakosa::kTexts] = {"Ikkuna", "?", "ohjeet/ikkuna.pdf", "12", "?"};
    lib.AddRow(t, nullptr, nullptr);
    Run(1, 0, 0, [&](TRakosaForm& d) {
        // With no library row chosen, the click requests nothing. That is why exactly one open is
        // expected below.
        d.BTNinfo.Click();  // nothing chosen: nothing opens
        d.CBkirjastorakenne.UserSelect(0);
        d.BTNinfo.Click();
        d.CANCELnappi.Click();
    });
    ASSERT_EQ(services.shell.opened.size(), 1u);
    // Comparing as paths keeps separator differences from failing the check.
    EXPECT_EQ(std::filesystem::path(services.shell.opened[0]), std::filesystem::path(pdf));
}
