// The period dialog and the radiation row dialog: the order of the number checks, the unit of
// radiation, fixed names and durations, and cancel.

#include "kalvoneri/ui/DialogFields.h"
#include "kalvoneri/ui/TKosteusjalampo.h"
#include "kalvoneri/ui/TSateily1DLG.h"
#include "UiFixture.h"

#include <functional>

using kalvoneri_test::UiTest;
using platform::MessageIcon;

namespace {

// Fixture for the period dialog. The five-value buffer is what the dialog edits: index 0 through
// Edit6 (the duration), 1 through Edit3, 2 through Edit2 (the outdoor temperature), and 3 and 4
// are left alone by the tests.
class PeriodDialog : public UiTest {
protected:
    // Shows the period dialog on the buffer and name, with the script acting as the user.
    int Run(int editable, std::function<void(TKosteusjalampo&)> script) {
        // The script is registered before ShowModal, so it runs while the dialog is open and acts
        // for the user.
        services.modal.Script<TKosteusjalampo>(std::move(script));
        // A zero editable flag disables the name and duration fields, as the fixed-name test
        // checks.
        return platform::Form::New<TKosteusjalampo>(nullptr, editable, buffer, &name, &data)->ShowModal();
    }
    double buffer[5] = {744.0, 21.123456, -6.0, 7.0, 8.0};
    std::string name = "Tammikuu";
};

// Fixture for the radiation row dialog, opened on row 0 of data.radiation.
class RowDialog : public UiTest {
protected:
    int Run(std::function<void(TSateily1DLG&)> script) {
        services.modal.Script<TSateily1DLG>(std::move(script));
        return platform::Form::New<TSateily1DLG>(nullptr, &data.radiation, 0, buffer, &name, &data)->ShowModal();
    }
    // Index 1 (100) appears in Edit3 and index 2 is edited through Edit4. Index 0 stays 744
    // because the first field is disabled.
    double buffer[10] = {744.0, 100.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};
    std::string name = "1";  // a one-character period name from a file: fixed, so never refused
};

}  // namespace

TEST_F(PeriodDialog, OutdoorTemperatureTextsAreCheckedAndTheRefusalNamesTheField) {
    struct Case {
        const char* text;
        bool accepted;
        double value;
    };
    // The accepted range is -50 to 100, both ends included. A decimal comma is read like a point,
    // while overflow, nan, hex and empty text are refused.
    const Case cases[] = {{"-51", false, 0}, {"-50", true, -50},   {"100", true, 100},  {"100.01", false, 0},
                          {"12,5", true, 12.5}, {"abc", false, 0}, {"", false, 0},      {"1e400", false, 0},
                          {"nan", false, 0},  {"0x10", false, 0},  {"-6.00", true, -6.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A refused run overwrites the name with the cancel marker and may leave a message, so
        // each case starts from the same state.
        buffer[2] = -6.0;
        name = "Tammikuu";
        services.messages.shown.clear();
        const int result = Run(0, [&](TKosteusjalampo& d) {
            d.Edit2.SetText(c.text);
            d.okBTN.Click();
        });
        if (c.accepted) {
            EXPECT_EQ(result, platform::mrOk);
            EXPECT_TRUE(services.messages.shown.empty());
            EXPECT_DOUBLE_EQ(buffer[2], c.value);
            EXPECT_EQ(name, "Tammikuu");
        } else {
            // On a refusal the dialog closes with mrCancel after exactly one question message
            // captioned Text(21, 2).
            EXPECT_EQ(result, platform::mrCancel);
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, Text(221, 3)));
            EXPECT_EQ(services.messages.shown[0].caption, Text(21, 2));
            EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::Question);
            EXPECT_EQ(buffer[2], -6.0);  // nothing stored
            // Refusal and cancel both hand back Text(202, 3) as the name instead of the entered
            // one.
            EXPECT_EQ(name, Text(202, 3));
        }
    }
}

TEST_F(PeriodDialog, DurationLimitsAndFieldOrderWhenEditable) {
    Run(1, [&](TKosteusjalampo& d) {
        d.Edit6.SetText("1000000.01");
        d.Edit2.SetText("-99");  // also wrong, but checked after the duration
        d.okBTN.Click();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, d.Label6.Caption()));
        // The second click comes after the fix: 1000000 is accepted as the upper duration limit
        // and -5 lies within the temperature range.
        d.Edit6.SetText("1000000");
        d.Edit2.SetText("-5");
        d.Edit1.SetText("Tammikuu 2");
        d.okBTN.Click();
    });
    // The total count is still one, which proves the second click showed no message.
    EXPECT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(buffer[0], 1000000.0);
    EXPECT_EQ(buffer[2], -5.0);
    EXPECT_EQ(name, "Tammikuu 2");
}

TEST_F(PeriodDialog, FixedNameAndDurationComeBackUnchangedAndUntouchedFieldsKeepTheirValue) {
    name = "1";  // too short to enter, but fixed here
    const int result = Run(0, [&](TKosteusjalampo& d) {
        EXPECT_FALSE(d.Edit1.Enabled());
        EXPECT_FALSE(d.Edit6.Enabled());
        // Edit3 shows buffer[1] rounded to two decimals.
        EXPECT_EQ(d.Edit3.Text(), "21.12");
        d.okBTN.Click();
    });
    EXPECT_EQ(result, platform::mrOk);
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(name, "1");
    EXPECT_EQ(buffer[0], 744.0);
    EXPECT_EQ(buffer[1], 21.123456);  // shown as 21.12, not written back rounded
    EXPECT_EQ(buffer[3], 7.0);
    EXPECT_EQ(buffer[4], 8.0);
}

TEST_F(PeriodDialog, EditableNamesFollowTheNameRule) {
    struct Case {
        const char* name;
        int section, line;  // the message, 0 when accepted
    };
    // One character and empty names get message 31/12. Semicolons, line breaks and bracketed
    // group-header forms get 232/4.
    const Case cases[] = {{"A", 31, 12}, {"", 31, 12}, {"Kausi;2", 232, 4}, {"Kausi\n2", 232, 4},
                          {"[ ==== 5 ==== ]", 232, 4}, {"[Kausi]", 232, 4}, {"Kausi 2", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.shown.clear();
        name = "Tammikuu";
        Run(1, [&](TKosteusjalampo& d) {
            d.Edit1.SetText(c.name);
            d.okBTN.Click();
        });
        if (c.section == 0) {
            EXPECT_TRUE(services.messages.shown.empty());
            EXPECT_EQ(name, c.name);
        } else {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, Text(c.section, c.line)));
            // Name refusals use the information icon, while number refusals use the question icon.
            EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::Information);
            EXPECT_EQ(name, Text(202, 3));
        }
    }
}

TEST_F(PeriodDialog, CancelGivesTheCancelMarkerAndLeavesTheBuffer) {
    Run(1, [](TKosteusjalampo& d) {
        d.Edit2.SetText("-20");
        // Peruuta closes without storing anything, even though Edit2 holds a valid value.
        d.Peruuta.Click();
    });
    EXPECT_EQ(name, Text(202, 3));
    EXPECT_EQ(buffer[2], -6.0);
}

TEST_F(RowDialog, KilowattHoursAreStoredAsMegajoulesAndUntouchedValuesStayExact) {
    // Unit 2 shows megajoules as kilowatt hours: 100 MJ / 3.6 = 27.78.
    data.radiationUnit = 2;
    Run([&](TSateily1DLG& d) {
        EXPECT_EQ(d.Edit3.Text(), "27.78");  // 100 MJ/m2
        EXPECT_EQ(d.Label3.Caption(), data.radiation.orientationNames[0] + " [kWh/m2]:");
        EXPECT_FALSE(d.Edit1.Enabled());
        d.Edit4.SetText("10");
        d.okBTN.Click();
    });
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(name, "1");
    // The untouched value stays exactly 100 and is not rebuilt from the shown 27.78, which would
    // give 100.008.
    EXPECT_EQ(buffer[1], 100.0);
    // The entered 10 kWh is stored as 10 × 3.6 = 36 MJ.
    EXPECT_DOUBLE_EQ(buffer[2], 36.0);
    EXPECT_EQ(buffer[0], 744.0);
}

TEST_F(RowDialog, ANegativeValueIsRefusedNamingItsField) {
    // Unit 1 shows the stored megajoules unchanged, with two decimals.
    data.radiationUnit = 1;
    Run([&](TSateily1DLG& d) {
        EXPECT_EQ(d.Edit3.Text(), "100.00");
        d.Edit7.SetText("-1");
        d.okBTN.Click();
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, d.Label7.Caption()));
        EXPECT_EQ(services.messages.shown[0].caption, Text(21, 2));
        EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::Question);
    });
    EXPECT_EQ(name, Text(202, 3));
    // After the refusal the row keeps its old value of 5 at index 5.
    EXPECT_EQ(buffer[5], 5.0);
}
