// The space dialog on the shipped new model: where a new space goes, what OK refuses, cooling off,
// the temperature group and its spread to the rows of the space, unchanged rounded values, cancel.

#include "kalvoneri/ui/TNoHeatForm.h"
#include "UiFixture.h"

#include <functional>
#include <string>
#include <vector>

using kalvoneri_test::UiTest;

namespace {

// Fixture that runs the space dialog on the shared model and compares the space table as text
// before and after.
class SpaceDialog : public UiTest {
protected:
    // Shows the dialog for the request with the script acting as the user; returns the result.
    int Run(int request, std::function<void(TNoHeatForm&)> script) {
        services.modal.Script<TNoHeatForm>(std::move(script));
        // `io` carries the request in and the result out. On request, it is a row to change, -1
        // for a new heated space or -2 for a new other space. In the tests the result is 1 when OK
        // stored and 0 when the dialog closed without storing.
        int io = request;
        platform::Form::New<TNoHeatForm>(nullptr, &data, &data.spaces, &io, data.currency)->ShowModal();
        return io;
    }
    std::vector<std::string> Lines(ZELvektori& table) {
        std::vector<std::string> out(table.RowCount());
        // Renders each row to text so that whole tables compare with one `EXPECT_EQ`.
        for (int r = 0; r < table.RowCount(); ++r) table.FormatRow(r, &out[r], 6);
        return out;
    }
    // These three fields must be filled for a new space to pass OK. The values are 900, 750 and
    // 300.
    static void FillRequired(TNoHeatForm& d) {
        d.RakenneTilavuusE.SetText("900");
        d.NoHeatm3E.SetText("750");
        d.PintaAlam2E.SetText("300");
    }
    void AddOtherSpace(const char* name) {
        // The other space gets zeroed doubles, the given name and the kind `tila::kOther`.
        double d[tila::kDoubles] = {};
        const char* texts[] = {name};
        const int ints[] = {tila::kOther};
        data.spaces.AddRow(texts, d, ints);
    }
};

}  // namespace

TEST_F(SpaceDialog, NewHeatedSpaceGoesBeforeTheOtherSpacesAndMarksItsRow) {
    AddOtherSpace("Kellari");
    // The model's own space plus "Kellari".
    ASSERT_EQ(data.spaces.RowCount(), 2);
    const int result = Run(-1, [&](TNoHeatForm& d) {
        EXPECT_EQ(d.NoHeatNameE.Text(), Text(252, 4));
        // A new space starts with 8.00 in `SisaTehoCB` and the cooling box ticked.
        EXPECT_EQ(d.SisaTehoCB.Text(), "8.00");
        EXPECT_TRUE(d.CheckBox1.Checked());
        // The shipped information texts, read from RTF.
        EXPECT_TRUE(d.RichEdit1.Visible());
        EXPECT_TRUE(d.RichEdit2.Visible());
        EXPECT_NE(d.RichEdit1.Text().find("n50"), std::string::npos);
        EXPECT_EQ(d.EnergianHintaL.Caption(), Text(252, 6) + std::string(" [") + data.currency + "/kWh]:");
        d.NoHeatNameE.SetText("Porrashuone");
        FillRequired(d);
        d.okBTN.Click();
    });
    EXPECT_EQ(result, 1);
    ASSERT_EQ(data.spaces.RowCount(), 3);
    // The new heated space is stored at row 1, ahead of "Kellari", which moves to row 2.
    EXPECT_EQ(data.spaces.lastStoredRow, 1);
    EXPECT_EQ(data.spaces.insertedRow, -1);  // the references were moved with the spaces
    EXPECT_STREQ(data.spaces.GetText(1, 0), "Porrashuone");
    EXPECT_EQ(data.spaces.GetInt(1, 0), 1);
    EXPECT_STREQ(data.spaces.GetText(2, 0), "Kellari");
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(1, tila::kBuildingVolume), 900.0);
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(1, tila::kVolume), 750.0);
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(1, tila::kGrossArea), 300.0);
    // Defaults of a new space: heat capacity 40, cooling efficiency +0.7 (cooling on), temperature
    // group 1 and COP 3.
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(1, tila::kHeatCapacity), 40.0);
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(1, tila::kCoolingEfficiency), 0.7);
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(1, tila::kTemperatureGroup), 1.0);
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(1, tila::kCoolingCop), 3.0);
}

TEST_F(SpaceDialog, BadInputIsRefusedWithItsMessageAndNothingChanges) {
    AddOtherSpace("Kellari");
    struct Case {
        int request;  // row to change, or -2 for a new other space
        const char* name;
        std::function<void(TNoHeatForm&)> edit;
        std::function<std::string(TNoHeatForm&)> message;
    };
    auto none = [](TNoHeatForm&) {};
    // Builds a message getter that returns a fixed vocabulary line.
    auto vocabulary = [this](int s, int l) { return [this, s, l](TNoHeatForm&) { return Text(s, l); }; };
    const std::vector<Case> cases = {
        {0, "", none, vocabulary(252, 1)},
        {0, "A", none, vocabulary(252, 1)},
        {0, "Tila;2", none, vocabulary(232, 4)},
        // A letter the code page lacks is refused for that reason alone.
        {0, "Tila \x81", none, [](TNoHeatForm&) { return valuerule::kTypedSpaceName.Problem("Tila \x81"); }},
        {0, "Kellari", none, vocabulary(252, 2)},
        {-2, "Kellari", FillRequired, vocabulary(252, 2)},
        {-2, "Autotalli", none, [](TNoHeatForm& d) { return d.RakenneTilavuusL.Caption(); }},
        {0, "Asunnot", [](TNoHeatForm& d) { d.ComboBox1.SetText("20.5"); },
         [](TNoHeatForm& d) { return d.N50L.Caption(); }},
        {0, "Asunnot", [](TNoHeatForm& d) { d.ComboBox1.SetText("0.05"); },
         [](TNoHeatForm& d) { return d.N50L.Caption(); }},
        {0, "Asunnot", [](TNoHeatForm& d) { d.EnergianHintaE.SetText("abc"); },
         [](TNoHeatForm& d) { return d.EnergianHintaL.Caption(); }},
        {0, "Asunnot", [](TNoHeatForm& d) { d.Kuorma2CB.SetText("100.5"); },
         [](TNoHeatForm& d) { return d.Kuorma2L.Caption(); }},
        // Cooling fields are checked also with the cooling system off.
        {0, "Asunnot",
         [](TNoHeatForm& d) {
             d.CheckBox1.SetChecked(false);
             d.ComboBox31.SetText("0.0");
         },
         [](TNoHeatForm& d) { return d.Jaahdytys1L.Caption(); }},
    };
    // Row 0 with every value in range, so that only the case's own field is wrong.
    Run(0, [&](TNoHeatForm& d) {
        d.NoHeatNameE.SetText("Asunnot");
        FillRequired(d);
        d.okBTN.Click();
    });
    ASSERT_STREQ(data.spaces.GetText(0, 0), "Asunnot");
    const auto before = Lines(data.spaces);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        services.messages.shown.clear();
        std::string expected;
        const int result = Run(c.request, [&](TNoHeatForm& d) {
            d.NoHeatNameE.SetText(c.name);
            c.edit(d);
            d.okBTN.Click();
            // The expected text is read from the form after the refused OK and before Cancel
            // closes it.
            expected = c.message(d);
            d.PeruutaBTN.Click();
        });
        // A refusal followed by Cancel returns 0, leaves the table unchanged and leaves no pending
        // insertion.
        EXPECT_EQ(result, 0);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, expected));
        EXPECT_EQ(Lines(data.spaces), before);
        EXPECT_EQ(data.spaces.insertedRow, -1);
    }
}

TEST_F(SpaceDialog, LimitsOfN50AreAcceptedAndOwnNameIsKept) {
    // The limits 0.1 and 20 pass, while 0.05 and 20.5 fail in the test above. "20,0" shows that a
    // decimal comma is accepted.
    for (const char* n50 : {"20", "0.1", "20,0"}) {
        SCOPED_TRACE(n50);
        const std::string name = data.spaces.GetText(0, 0);
        services.messages.shown.clear();
        EXPECT_EQ(Run(0, [&](TNoHeatForm& d) {
                      FillRequired(d);
                      d.ComboBox1.SetText(n50);
                      d.okBTN.Click();
                  }),
                  1);
        EXPECT_TRUE(services.messages.shown.empty());
        // Keeping the space's own unchanged name is not taken as a duplicate.
        EXPECT_EQ(data.spaces.GetText(0, 0), name);
        EXPECT_DOUBLE_EQ(data.spaces.GetDouble(0, tila::kLeakageN50), std::string(n50) == "0.1" ? 0.1 : 20.0);
    }
}

TEST_F(SpaceDialog, CoolingOffIsStoredNegativeAndShownBackUnticked) {
    // The space of a new model has no cooling system: its efficiency is stored as -0.7.
    ASSERT_DOUBLE_EQ(data.spaces.GetDouble(0, tila::kCoolingEfficiency), -0.7);
    Run(0, [&](TNoHeatForm& d) {
        EXPECT_FALSE(d.CheckBox1.Checked());
        EXPECT_FALSE(d.ComboBox31.Enabled());
        // While cooling is off, the box is disabled and shows the magnitude of the stored negative
        // value.
        EXPECT_EQ(d.ComboBox31.Text(), "0.70");
        d.CheckBox1.UserClick();
        EXPECT_TRUE(d.ComboBox31.Enabled());
        EXPECT_TRUE(d.ComboBox33.Enabled());
        d.ComboBox31.SetText("0.85");
        d.okBTN.Click();
    });
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(0, tila::kCoolingEfficiency), 0.85);
    Run(0, [&](TNoHeatForm& d) {
        EXPECT_TRUE(d.CheckBox1.Checked());
        // Unticking stores the typed efficiency negated: 0.85 becomes -0.85.
        d.CheckBox1.UserClick();
        EXPECT_FALSE(d.ComboBox32.Enabled());
        d.okBTN.Click();
    });
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(0, tila::kCoolingEfficiency), -0.85);
    Run(0, [&](TNoHeatForm& d) {
        EXPECT_FALSE(d.CheckBox1.Checked());
        EXPECT_FALSE(d.ComboBox31.Enabled());
        EXPECT_FALSE(d.ComboBox33.Enabled());
        EXPECT_EQ(d.ComboBox31.Text(), "0.85");
        d.PeruutaBTN.Click();
    });
}

TEST_F(SpaceDialog, UnchangedRoundedValuesKeepTheirStoredValues) {
    const double price = 0.087, capacity = 41.234, unset = 0.0;  // a coefficient not set shows 3.0
    // The price 0.087 shows as "0.09", and a COP of 0 shows as "3.0". After an OK with nothing
    // typed, price and capacity keep their exact values, while the COP comes back as 3.0.
    data.spaces.SetRowField(0, tila::kHeatingPrice, nullptr, &price, nullptr);
    data.spaces.SetRowField(0, tila::kHeatCapacity, nullptr, &capacity, nullptr);
    data.spaces.SetRowField(0, tila::kCoolingCop, nullptr, &unset, nullptr);
    Run(0, [&](TNoHeatForm& d) {
        EXPECT_EQ(d.EnergianHintaE.Text(), "0.09");
        EXPECT_EQ(d.ComboBox33.Text(), "3.0");
        d.okBTN.Click();
    });
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(0, tila::kHeatingPrice), 0.087);
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(0, tila::kHeatCapacity), 41.234);
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(0, tila::kCoolingCop), 3.0);
}

TEST_F(SpaceDialog, TemperatureGroupBeyondTheGroupsAndItsSpreadToTheRowsOfTheSpace) {
    data.periods.CopyBaseGroup("Toinen");
    data.periods.CopyBaseGroup("Kolmas");
    const int groups = data.periods.GroupCount();
    ASSERT_GE(groups, 3);
    // One component and one row of each ventilation kind in space 0, one component in no space.
    auto component = [&](int space) {
        const char* t[] = {"Seinä", "?", "?", "?", "?"};
        double d[20] = {};
        const int i[] = {2, space, 1, -1, 0, 0};
        return data.components.AddRow(t, d, i);
    };
    auto ventilation = [&](int kind) {
        const char* t[] = {"Iv", "?"};
        double d[10] = {};
        // Ventilation ints hold the kind at index 0 and the group at index 2. Only kind 2 sets
        // index 3, to 0, which must survive the spread.
        const int i[] = {kind, 0, 1, kind == 2 ? 0 : -1};
        return data.ventilation.AddRow(t, d, i);
    };
    const int wall = component(0), loose = component(-1);
    const int natural = ventilation(1), mechanical = ventilation(2), water = ventilation(3);

    // The stored group is beyond the groups that exist. The list offers `groups - 1` entries, and
    // OK stores group 1 from entry 0.
    const double beyond = groups + 3.0;
    data.spaces.SetRowField(0, tila::kTemperatureGroup, nullptr, &beyond, nullptr);
    services.messages.QueueAnswer(platform::AnswerNo);  // the group changes from the stored one
    Run(0, [&](TNoHeatForm& d) {
        EXPECT_EQ(d.ComboBox23.Items().Count(), groups - 1);
        EXPECT_EQ(d.ComboBox23.ItemIndex(), 0);
        FillRequired(d);
        d.okBTN.Click();
    });
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(0, tila::kTemperatureGroup), 1.0);

    // Answered No: the space changes, its rows do not.
    services.messages.QueueAnswer(platform::AnswerNo);
    // Entry 1 stores group 2. After the No answer, the wall keeps group 1.
    Run(0, [&](TNoHeatForm& d) { d.ComboBox23.UserSelect(1); d.okBTN.Click(); });
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(0, tila::kTemperatureGroup), 2.0);
    EXPECT_EQ(data.components.GetInt(wall, 2), 1);

    // After a Yes, group 3 spreads to the wall and to the kind 1 and kind 2 rows of space 0. The
    // loose component and the kind 3 row keep group 1.
    services.messages.QueueAnswer(platform::AnswerYes);
    Run(0, [&](TNoHeatForm& d) { d.ComboBox23.UserSelect(2); d.okBTN.Click(); });
    EXPECT_DOUBLE_EQ(data.spaces.GetDouble(0, tila::kTemperatureGroup), 3.0);
    EXPECT_EQ(data.components.GetInt(wall, 2), 3);
    EXPECT_EQ(data.components.GetInt(loose, 2), 1);
    EXPECT_EQ(data.ventilation.GetInt(natural, 2), 3);
    EXPECT_EQ(data.ventilation.GetInt(mechanical, 2), 3);
    EXPECT_EQ(data.ventilation.GetInt(water, 2), 1);
    EXPECT_EQ(data.ventilation.GetInt(mechanical, 3), 0);
}

TEST_F(SpaceDialog, CancelAndTheCloseBoxChangeNothing) {
    const auto spaces = Lines(data.spaces);
    // Both ways of closing are tried, on an existing space (0) and on a new one (-1). Each returns
    // 0 and leaves the table and pending insertion untouched.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        for (int request : {0, -1}) {
            EXPECT_EQ(Run(request, [&](TNoHeatForm& d) {
                          d.NoHeatNameE.SetText("Muutettu");
                          FillRequired(d);
                          d.CheckBox1.UserClick();
                          if (closeBox)
                              d.Close();
                          else
                              d.PeruutaBTN.Click();
                      }),
                      0);
            EXPECT_EQ(Lines(data.spaces), spaces);
            EXPECT_EQ(data.spaces.insertedRow, -1);
        }
    }
}
