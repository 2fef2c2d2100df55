// The appliance dialog on the shipped new model: usage conversions between the bases, the annual
// bases, field limits by basis, the new appliance, the appliance library and the close box.

#include "kalvoneri/ui/TSlaiteDLG.h"
#include "UiFixture.h"

#include <functional>
#include <string>
#include <vector>

using kalvoneri_test::UiTest;

namespace {

// Fixture for the appliance dialog: each test drives one modal run through a script and then reads
// the appliance rows the dialog left in the shared data.
class ApplianceDialog : public UiTest {
protected:
    // Queues the script so the modal service plays it once the dialog shows, then passes the
    // request through io. The dialog writes its answer back into io: the tests expect 1 after a
    // stored OK and 0 after a refusal, cancel or the close box. Request -1 opens a new appliance
    // and OK adds a row; a row index opens that row. `space` goes to the dialog as given; the
    // new-appliance test passes 0 and finds 0 stored in kSpace.
    int Run(int request, std::function<void(TSlaiteDLG&)> script, int space = -1) {
        services.modal.Script<TSlaiteDLG>(std::move(script));
        int io = request;
        platform::Form::New<TSlaiteDLG>(nullptr, &data, &io, space)->ShowModal();
        return io;
    }
    double D(int row, int column) { return data.appliances.GetDouble(row, column); }
    int I(int row, int column) { return data.appliances.GetInt(row, column); }
    // Builds one library record: the name and three "?" texts; power, usage, a fixed 2.0 and the
    // heat load; and ints -1, the heat-load basis and the usage basis code. The library test shows
    // what each of these becomes in the dialog once the row is picked.
    void AddLibraryRow(const char* name, double power, double use, int code, double heat, int heatBasis) {
        const char* t[slaite::kTexts] = {name, "?", "?", "?"};
        double d[slaite::kDoubles] = {power, use, 2.0, heat};
        int i[slaite::kInts] = {-1, heatBasis, code};
        data.applianceLibrary.AddRow(t, d, i);
    }
};

}  // namespace

// The cases fit one scale of full use: 100 on basis 0, 24 on basis 1, 168 on basis 2 and 744 on
// basis 3. So 12 on basis 1 is 12 × 168 / 24 = 84 on basis 2, and 744 on basis 3 is 24 on basis 1.
// Results show three decimals, and BasisCode follows the new choice.
TEST_F(ApplianceDialog, UsageIsConvertedBetweenBases) {
    struct Case { int from; const char* value; int to; const char* expected; };
    const Case cases[] = {
        {1, "12", 2, "84.000"}, {0, "50", 1, "12.000"}, {1, "12", 0, "50.000"},
        {3, "744", 1, "24.000"}, {1, "25", 0, "?"},  // beyond the old basis: no value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " from " + std::to_string(c.from));
        // Every case starts a fresh new appliance and cancels, so no case leaves a row or a basis
        // that the next case would see.
        Run(-1, [&](TSlaiteDLG& d) {
            d.ComboBox1.UserSelect(c.from);
            d.CBpaallapros.SetText(c.value);
            d.ComboBox1.UserSelect(c.to);
            EXPECT_EQ(d.CBpaallapros.Text(), c.expected);
            EXPECT_EQ(d.BasisCode(), c.to);
            d.CANCELnappi.Click();
        });
    }
    // The heat-load basis runs the same step from a basis to itself: the usage stays.
    Run(-1, [&](TSlaiteDLG& d) {
        d.ComboBox1.UserSelect(1);
        d.CBpaallapros.SetText("7");
        // ComboBox3 is the heat-load basis, yet the usage text is still rewritten: a plain "7"
        // comes back as "7.000".
        d.ComboBox3.UserSelect(1);
        EXPECT_EQ(d.CBpaallapros.Text(), "7.000");
        EXPECT_EQ(d.BasisCode(), 1);
        d.CANCELnappi.Click();
    });
}

// Switching the basis back and forth converts from the value as the user gave it: the text shown
// in between is rounded, but no rounding piles up, and OK after the round trip stores that value.
TEST_F(ApplianceDialog, UsageSwitchedAwayAndBackKeepsItsValue) {
    // typed is entered on basis 3; path lists the bases chosen after it, and shown lists the text
    // expected after each choice. Trace for "1": 1 × 168 / 744 = 0.2258 gives "0.226", and 1 × 24
    // / 744 = 0.0323 gives "0.032". Going back to 2 shows "0.226" again, not 0.032 × 7 = 0.224,
    // because every conversion starts from the typed 1.
    struct Case { const char* typed; std::vector<int> path; std::vector<const char*> shown; double stored; };
    const Case cases[] = {
        {"1", {2, 1, 2, 3}, {"0.226", "0.032", "0.226", "1.000"}, 1.0},
        {"0.1", {2, 1, 2, 3}, {"0.023", "0.003", "0.023", "0.100"}, 0.1},
        {"0.01", {2, 1, 0, 3}, {"0.002", "0.000", "0.001", "0.010"}, 0.01},
        {"744", {0, 1, 2, 3}, {"100.000", "24.000", "168.000", "744.000"}, 744.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Run(-1, [&](TSlaiteDLG& d) {
            // The space argument 0 makes OK store the row. The path ends on basis 3, which is why
            // the use code checked below is 3.
            d.ComboBox1.UserSelect(3);
            d.CBpaallapros.SetText(c.typed);
            for (std::size_t i = 0; i < c.path.size(); ++i) {
                d.ComboBox1.UserSelect(c.path[i]);
                EXPECT_EQ(d.CBpaallapros.Text(), c.shown[i]) << i;
            }
            d.OKnappi.Click();
        }, 0);
        // lastStoredRow is the row the OK wrote.
        const int row = data.appliances.lastStoredRow;
        EXPECT_EQ(D(row, slaite::kUse), c.stored);
        EXPECT_EQ(I(row, slaite::kUseCode), 3);
    }
    // A value typed in between is the new starting point.
    Run(-1, [&](TSlaiteDLG& d) {
        d.ComboBox1.UserSelect(3);
        d.CBpaallapros.SetText("1");
        d.ComboBox1.UserSelect(1);
        d.CBpaallapros.SetText("2");
        d.ComboBox1.UserSelect(3);
        // 2 typed on basis 1 becomes 2 × 744 / 24 = 62 on basis 3, so the earlier 1 no longer
        // counts.
        EXPECT_EQ(d.CBpaallapros.Text(), "62.000");
        d.CANCELnappi.Click();
    });
}

// Checks the defaults of a new appliance: the name is Text(323, 1) followed by a space, power
// 220.00, usage 100.000 on basis 0, the first ComboBox2 entry, and CBtila disabled. Choosing basis
// 1 turns the 100 into 24, and that value is stored with code 1, together with power 220 and count
// 1.
TEST_F(ApplianceDialog, NewApplianceIsStoredWithItsBasis) {
    EXPECT_EQ(Run(-1, [&](TSlaiteDLG& d) {
                  EXPECT_EQ(d.Enimi.Text(), Text(323, 1) + std::string(" "));
                  EXPECT_EQ(d.Caption(), Text(331, 1));
                  EXPECT_EQ(d.CBkulutusteho.Text(), "220.00");
                  EXPECT_EQ(d.CBpaallapros.Text(), "100.000");
                  EXPECT_EQ(d.ComboBox2.Text(), Text(324, 1));
                  EXPECT_FALSE(d.CBtila.Enabled());
                  d.ComboBox1.UserSelect(1);
                  d.OKnappi.Click();
              }, 0),
              1);
    const int row = data.appliances.lastStoredRow;
    // A new appliance is appended as the last row.
    EXPECT_EQ(row, data.appliances.RowCount() - 1);
    EXPECT_EQ(D(row, slaite::kUse), 24.0);
    EXPECT_EQ(I(row, slaite::kUseCode), 1);
    EXPECT_EQ(I(row, slaite::kSpace), 0);
    EXPECT_EQ(D(row, slaite::kPower), 220.0);
    EXPECT_EQ(D(row, slaite::kCount), 1.0);

    // Annual bases hide the usage, do not check it and store 0; entry 1 is the annual total.
    for (int entry : {1, 2}) {
        SCOPED_TRACE(entry);
        // Reopens the stored row. With an annual entry chosen the usage field is hidden and not
        // checked, so "abc" does not block OK. The use code is stored as entry + 10 (11 or 12) and
        // the usage as 0; reopening the row selects that entry again and hides ComboBox1.
        Run(row, [&](TSlaiteDLG& d) {
            d.ComboBox2.UserSelect(entry);
            EXPECT_FALSE(d.CBpaallapros.Visible());
            d.CBpaallapros.SetText("abc");
            d.OKnappi.Click();
        });
        EXPECT_EQ(I(row, slaite::kUseCode), entry + 10);
        EXPECT_EQ(D(row, slaite::kUse), 0.0);
        Run(row, [&](TSlaiteDLG& d) {
            EXPECT_EQ(d.ComboBox2.ItemIndex(), entry);
            EXPECT_FALSE(d.ComboBox1.Visible());
            d.CANCELnappi.Click();
        });
    }
    // ComboBox2 items come from section 324 in order (index 2 shows Text(324, 3) in the library
    // test), so this pins the shipped wording of entry 1.
    EXPECT_EQ(Text(324, 2), std::string("Vuotuinen kulutus [kWh]:"));
}

// Usage caps follow the basis: 744 passes on basis 3 but 745 fails, 101 fails on basis 0, and 168
// passes on basis 2. Heat 100 passes on heat basis 0 while 150 fails there but passes on basis 1.
// A decimal comma, an empty text and "nan" are all refused.
TEST_F(ApplianceDialog, LimitsDependOnTheBasis) {
    struct Case {
        int usageBasis;
        const char* usage;
        int heatBasis;
        const char* heat;
        bool stored;
    };
    const Case cases[] = {
        {3, "744", 0, "0", true},  {3, "745", 0, "0", false}, {0, "101", 0, "0", false},
        {0, "100", 0, "150", false}, {0, "100", 1, "150", true}, {2, "168", 0, "100", true},
        {1, "24,5", 0, "0", false}, {1, "", 0, "0", false},   {0, "nan", 0, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.usage) + " / " + c.heat);
        services.messages.shown.clear();
        const int rows = data.appliances.RowCount();
        std::string expected;
        // A refusal returns 0, adds no row and shows exactly one message that names the field's
        // basis combo.
        const int result = Run(-1, [&](TSlaiteDLG& d) {
            d.ComboBox1.UserSelect(c.usageBasis);
            d.ComboBox3.UserSelect(c.heatBasis);
            d.CBpaallapros.SetText(c.usage);
            d.KuormaCB.SetText(c.heat);
            d.OKnappi.Click();
            if (!c.stored) {
                // The label is read while the dialog is still open after the refused OK. Among the
                // failing cases, only those with heat 150 fail on the heat field, so they expect
                // the heat-basis text; all the others expect the usage-basis text.
                expected = std::string(c.heat) == "150" ? d.ComboBox3.Text() : d.ComboBox1.Text();
                // A refused OK leaves the dialog open, so the script has to cancel it itself.
                d.CANCELnappi.Click();
            }
        });
        EXPECT_EQ(result, c.stored ? 1 : 0);
        EXPECT_EQ(data.appliances.RowCount(), rows + (c.stored ? 1 : 0));
        if (!c.stored) {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, expected));
        }
    }
}

// "A" is refused with Text(323, 5); a name holding a semicolon or a line break is refused with
// Text(232, 4). Each case shows one message, and after the cancel the result is 0.
TEST_F(ApplianceDialog, NamesThatAFileCannotCarryAreRefused) {
    for (const char* name : {"A", "Laite;2", "Laite\nx"}) {
        services.messages.shown.clear();
        EXPECT_EQ(Run(-1, [&](TSlaiteDLG& d) {
                      d.Enimi.SetText(name);
                      d.OKnappi.Click();
                      d.CANCELnappi.Click();
                  }),
                  0);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, std::string(name) == "A" ? Text(323, 5) : Text(232, 4)));
    }
}

TEST_F(ApplianceDialog, LibraryRowsCopyWhatTheyGive) {
    // The clear goes through the RecordTable base, so the library holds exactly the two rows added
    // below.
    data.applianceLibrary.RecordTable::Clear();
    AddLibraryRow("Valaistus", 5.256, 0.0, 12, 100.0, 0);
    AddLibraryRow("Kiuas", 6000, -1.0, 1, 50.0, 1);
    Run(-1, [&](TSlaiteDLG& d) {
        ASSERT_EQ(d.CBkirjastorakenne.Items().Count(), 2);
        // Row 0 carries code 12, which is annual entry 2 (2 + 10). Picking it selects that entry,
        // hides the usage and sets BasisCode 12.
        d.CBkirjastorakenne.UserSelect(0);
        EXPECT_EQ(d.Enimi.Text(), "Valaistus");
        EXPECT_EQ(d.ComboBox2.ItemIndex(), 2);
        EXPECT_EQ(d.ComboBox2.Text(), Text(324, 3));
        EXPECT_FALSE(d.CBpaallapros.Visible());
        EXPECT_EQ(d.BasisCode(), 12);
        // A negative usage keeps the dialog's basis and usage.
        d.ComboBox2.UserSelect(0);
        d.ComboBox1.UserSelect(1);
        d.CBpaallapros.SetText("5");
        // Row 1's usage is -1: basis 1 and the typed "5" stay exactly as the user left them, not
        // even reformatted. Power 6000 and heat 50 on heat basis 1 are copied in.
        d.CBkirjastorakenne.UserSelect(1);
        EXPECT_EQ(d.BasisCode(), 1);
        EXPECT_EQ(d.CBpaallapros.Text(), "5");
        EXPECT_EQ(d.CBkulutusteho.Text(), "6000.00");
        EXPECT_EQ(d.ComboBox3.ItemIndex(), 1);
        EXPECT_EQ(d.KuormaCB.Text(), "50.00");
        d.OKnappi.Click();
    });
    const int row = data.appliances.lastStoredRow;
    EXPECT_EQ(D(row, slaite::kPower), 6000.0);
    EXPECT_EQ(D(row, slaite::kUse), 5.0);
    EXPECT_EQ(I(row, slaite::kHeatLoadUnit), 1);
}

TEST_F(ApplianceDialog, UnreadableLibraryNamesTheFileAndKeepsTheLibraryInUse) {
    const std::string path = scratch.Write("rikki.sah", "Laite;?;?\n");
    const int rows = data.applianceLibrary.RowCount();
    const std::string inUse = data.applianceLibrary.fileName;
    ASSERT_GT(rows, 0);
    // The file service will answer the dialog's next open request with this path.
    services.files.QueueOpen(path);
    Run(-1, [&](TSlaiteDLG& d) {
        const std::string caption = d.BTNrakennekirjasto.Caption();
        d.BTNrakennekirjasto.Click();
        EXPECT_EQ(d.CBkirjastorakenne.Items().Count(), rows);
        // A failed load leaves the button caption, the hint (the library file in use) and the list
        // exactly as they were.
        EXPECT_EQ(d.BTNrakennekirjasto.Caption(), caption);
        EXPECT_EQ(d.BTNrakennekirjasto.Hint(), inUse);
        d.CANCELnappi.Click();
    });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    // rfind(…, 0) == 0 tests that the message begins with the read failure, the path and the line
    // number.
    EXPECT_EQ(services.messages.shown[0].text.rfind("Tiedostoa ei voitu lukea:\n" + path + "\n\nRivi 1 on ", 0), 0u)
        << services.messages.shown[0].text;
    EXPECT_EQ(data.applianceLibrary.RowCount(), rows);
    EXPECT_EQ(data.applianceLibrary.fileName, inUse);
}

// Power is shown with two decimals, as "220.00" above shows, so 33.333 is displayed as 33.33. An
// OK without edits must still store 33.333 and 12.345 unrounded.
TEST_F(ApplianceDialog, UnchangedRoundedValuesKeepTheirDigits) {
    const char* t[slaite::kTexts] = {"Laite", "?", "?", "?"};
    double d[slaite::kDoubles] = {33.333, 12.345, 1.0, 0.0};
    int i[slaite::kInts] = {0, 0, 1};
    const int row = data.appliances.AddRow(t, d, i);
    EXPECT_EQ(Run(row, [](TSlaiteDLG& f) { f.OKnappi.Click(); }), 1);
    EXPECT_EQ(D(row, slaite::kPower), 33.333);
    EXPECT_EQ(D(row, slaite::kUse), 12.345);
}

// Values a file brought from beyond what the dialog takes (the file keeps them up to 10 000 000)
// are kept while their texts are not changed, also a heat load given in kWh/m2; typed anew
// each is refused naming its field.
TEST_F(ApplianceDialog, StoredValuesBeyondTheTypedRangesAreKeptUntilChanged) {
    const char* t[slaite::kTexts] = {"Sulatus", "?", "?", "?"};
    // Doubles in the fixture's order: power, usage, count, heat load. The power, count and heat
    // load lie beyond what the dialog takes when typed. The ints set heat basis 1 and usage basis
    // 0.
    double d[slaite::kDoubles] = {2500000.0, 10.0, 5000.0, 2000000.0};
    int i[slaite::kInts] = {0, 1, 0};
    const int row = data.appliances.AddRow(t, d, i);
    EXPECT_EQ(Run(row, [](TSlaiteDLG& f) { f.OKnappi.Click(); }), 1);
    EXPECT_TRUE(services.messages.shown.empty());
    for (int c = 0; c < slaite::kDoubles; ++c) EXPECT_EQ(D(row, c), d[c]) << c;

    // Each case points to one field, types it again (the power, count and heat load above) and
    // names the label the refusal must show. Retyping the stored value counts as a change, so OK
    // refuses; the row keeps every value.
    const struct {
        platform::ComboBox TSlaiteDLG::*box;
        const char* typed;
        std::function<std::string(TSlaiteDLG&)> label;
    } cases[] = {
        {&TSlaiteDLG::CBkulutusteho, "2500000", [](TSlaiteDLG& f) { return f.ComboBox2.Text(); }},
        {&TSlaiteDLG::CBmaara, "5000", [](TSlaiteDLG& f) { return f.MaaraL.Caption(); }},
        {&TSlaiteDLG::KuormaCB, "2000000", [](TSlaiteDLG& f) { return f.ComboBox3.Text(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        services.messages.shown.clear();
        std::string label;
        EXPECT_EQ(Run(row, [&](TSlaiteDLG& f) {
                      (f.*c.box).SetText(c.typed);
                      f.OKnappi.Click();
                      label = c.label(f);
                      f.CANCELnappi.Click();
                  }),
                  0);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, label));
        for (int k = 0; k < slaite::kDoubles; ++k) EXPECT_EQ(D(row, k), d[k]) << k;
    }
}

// Covers both a new appliance and stored row 0, each with Cancel and with the close box. All four
// runs report 0 and leave the row count as it was.
TEST_F(ApplianceDialog, CancelAndTheCloseBoxReportNothingStored) {
    for (int request : {-1, 0}) {
        for (bool closeBox : {false, true}) {
            const int rows = data.appliances.RowCount();
            EXPECT_EQ(Run(request, [&](TSlaiteDLG& d) {
                          if (closeBox)
                              d.Close();
                          else
                              d.CANCELnappi.Click();
                      }),
                      0);
            EXPECT_EQ(data.appliances.RowCount(), rows);
        }
    }
}
